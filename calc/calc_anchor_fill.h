#pragma once
// Filling the calculation anchors from the product anchor of a candidate. A missing product
// anchor (nullptr) leaves the calculation anchor as it is.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_duebel_forces.h"
#include "model/enums/duebel_types.h"

namespace model {
class TCustomDuebel;
class TCustomDuebel_ACI318;
class TDuebel_ACI318_Mechanical;
class TDuebel_ACI318_Adhesive;
}  // namespace model

namespace calc {

/// The fields every calculation anchor takes: installation kinds, bonded, load transfer.
void FillCalcAnchor(const model::TCustomDuebel* aDuebel, TCustomCalcAnchor& aAnchor);
void FillCalcAnchorForces(const model::TCustomDuebel* aDuebel, TCalcDuebelForces& aAnchor);

/// The common ACI 318 fields from the anchor and its current data set (EAnchorDataMissing when
/// the anchor has none).
void FillCalcAnchorACI318(const model::TCustomDuebel_ACI318* aDuebel, TCustomCalcDuebelACI318& aAnchor);
void FillCalcAnchorACI318Mechanic(const model::TDuebel_ACI318_Mechanical* aDuebel,
                                  TCalcDuebelACI318_Mechanic& aAnchor);
/// The bond data depend on the site: inspection and concrete condition select phi, kappa and
/// the bond stresses, the temperatures the range (none found: bond stresses and k_sust stay 0).
void FillCalcAnchorACI318Adhesive(const model::TDuebel_ACI318_Adhesive* aDuebel, TCalcDuebelACI318_Adhesive& aAnchor,
                                  model::TUnitSystem aUnitSystem, model::TACI_Inspection aInspection,
                                  model::TACI_ConcreteCondition aConcreteCondition, double aShortTermTemperature,
                                  double aLongTermTemperature, bool aCracked);

}  // namespace calc
