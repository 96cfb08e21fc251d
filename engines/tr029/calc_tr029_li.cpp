#include "engines/tr029/calc_tr029_li.h"

namespace engines::tr029 {

std::unique_ptr<TCalcTR029> NewCalcTR029(const calc::TCustomCalcParameter& aParameter) {
  using model::TBemessungsmethodeType;
  if (aParameter.FBemessungsmethode == TBemessungsmethodeType::Li ||
      aParameter.FBemessungsmethode == TBemessungsmethodeType::Buhler)
    return std::make_unique<TCalcTR029Li>();
  return std::make_unique<TCalcTR029>();
}

}  // namespace engines::tr029
