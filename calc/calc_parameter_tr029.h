#pragma once
// Parameters of the TR 029 / EN 1992-4 calculation (unit CalcParameterTR029).

#include "calc/calc_parameter_beton_ec.h"

namespace calc {

#define TCalcParameterTR029_FIELDS(X, X_FIELD, ...) \
  X_FIELD(F, double, ShortTimeTemperature, 0.0) /* short-term temperature of the base material */ \
  X_FIELD(F, double, LongTimeTemperature, 0.0) /* long-term temperature of the base material */

class TCalcParameterTR029 : public TCalcParameterBetonEC {
 public:
  CALC_FIELD_MEMBERS(TCalcParameterTR029_FIELDS)
};

CALC_FIELDS_DESCRIBE(TCalcParameterTR029, "CalcParameterTR029", TCalcParameterBetonEC, TCalcParameterTR029_FIELDS)

}  // namespace calc
