#pragma once
// Parameters of the TR 029 / EN 1992-4 calculation (unit CalcParameterTR029).

#include "calc/calc_parameter_beton_ec.h"

namespace calc {

class TCalcParameterTR029 : public TCalcParameterBetonEC {
 public:
  double FShortTimeTemperature = 0.0;  // short-term temperature of the base material
  double FLongTimeTemperature = 0.0;   // long-term temperature of the base material
};

PERSIST_CLASS(TCalcParameterTR029, "CalcParameterTR029", TCalcParameterBetonEC) {
  d.Field("FShortTimeTemperature", &TCalcParameterTR029::FShortTimeTemperature);
  d.Field("FLongTimeTemperature", &TCalcParameterTR029::FLongTimeTemperature);
}

}  // namespace calc
