#pragma once
// Position of the steel profile attached to the anchor plate.

#include "app/project/custom_parameter.h"
#include "core/geometry/point2d.h"
#include "core/units/quantity_values.h"

namespace app {

class TProfile : public TCustomParameter {
  APP_VALUE_PROPERTY(core::TLengthValue, PositionY);
  APP_VALUE_PROPERTY(core::TLengthValue, PositionZ);

 public:
  void Init() override;
  /// (PositionY, PositionZ) in the display length unit.
  core::TPoint2D ToPoint2D() const { return {FPositionY.Value(), FPositionZ.Value()}; }

  PERSIST_FRIEND(TProfile);
};
PERSIST_CLASS(TProfile, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FPositionY", &TProfile::FPositionY);
  d.Field("FPositionZ", &TProfile::FPositionZ);
}

}  // namespace app
