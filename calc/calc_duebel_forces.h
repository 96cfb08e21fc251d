#pragma once
// The calculation anchor of the resulting-forces library (unit CalcDuebelForces).

#include "calc/calc_duebel.h"

namespace calc {

#define TCalcDuebelForces_FIELDS(X, X_FIELD, ...) \
  X(F, double, CoreDiameter, 0.0) /* the product anchor's Kerndurchmesser */ \
  X(F, double, CrossSectionStress, 0.0) /* the product anchor's Spannungsquerschnitt */

class TCalcDuebelForces : public TCustomCalcAnchor {
 public:
  CALC_FIELD_MEMBERS(TCalcDuebelForces_FIELDS)
};

CALC_FIELDS_DESCRIBE(TCalcDuebelForces, "CalcDuebelForces", TCustomCalcAnchor, TCalcDuebelForces_FIELDS)

}  // namespace calc
