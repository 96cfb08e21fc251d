#pragma once
// The calculation anchor of the resulting-forces library (unit CalcDuebelForces).

#include "calc/calc_duebel.h"

namespace calc {

class TCalcDuebelForces : public TCustomCalcAnchor {
 public:
  CALC_PROPERTY(double, CoreDiameter, 0.0);        // the product anchor's Kerndurchmesser
  CALC_PROPERTY(double, CrossSectionStress, 0.0);  // the product anchor's Spannungsquerschnitt
};

PERSIST_CLASS(TCalcDuebelForces, "CalcDuebelForces", TCustomCalcAnchor) {
  d.Field("FCoreDiameter", &TCalcDuebelForces::FCoreDiameter);
  d.Field("FCrossSectionStress", &TCalcDuebelForces::FCrossSectionStress);
}

}  // namespace calc
