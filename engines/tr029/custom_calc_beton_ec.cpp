#include "engines/tr029/custom_calc_beton_ec.h"

namespace engines::tr029 {

bool TCustomCalcBetonEC::Calc(calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) {
  const bool result = TCustomCalcBeton::Calc(aCalcParameter, aDuebelResult);
  FDuebel = aDuebelResult.CustomDuebel();
  return result;
}

}  // namespace engines::tr029
