/*
 * Resets the product filter and tests it against those same defaults, so both methods have to
 * change together.
 */
#include "app/project/filter.h"

namespace app {

void TFilter::Init() {
  FIsMechanical = FIsAdhesive = FIsRebar = FIsThreadedRod = true;
  FDiameterType = model::TAnchorDiameterType::adFractional;
}

bool TFilter::GetFiltered() const {
  return !(FIsMechanical && FIsAdhesive && FIsRebar && FIsThreadedRod &&
           FDiameterType == model::TAnchorDiameterType::adFractional);
}

}  // namespace app
