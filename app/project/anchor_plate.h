#pragma once
// The anchor plate of a design case.

#include "app/project/custom_parameter.h"
#include "core/geometry/point3d.h"
#include "core/units/quantity_values.h"

namespace app {

class TAnchorPlate : public TCustomParameter {
  MODEL_PROPERTY(model::TAnchorPlateShape, Shape, model::TAnchorPlateShape::apsViereck);
  APP_VALUE_PROPERTY(core::TLengthValue, Width);   // along y
  APP_VALUE_PROPERTY(core::TLengthValue, Length);  // along z
  APP_VALUE_PROPERTY(core::TLengthValue, Thickness);
  MODEL_PROPERTY(bool, Visible, true);
  MODEL_PROPERTY(model::TDuebelBiegungType, StandOffType, model::TDuebelBiegungType::dbtNone);
  APP_VALUE_PROPERTY(core::TLengthValue, StandOffDistance);
  MODEL_PROPERTY(double, StandOffRestraint, 2.0);

 public:
  void Init() override;

  /// The plate outline in aUnit, centred on the origin, z = 0: 32 points for a circle or an
  /// ellipse (from the point at angle π on), the four corners from the lower left for every
  /// other shape.
  core::TPointList GetPoints(core::TLengthUnit aUnit) const;

  PERSIST_FRIEND(TAnchorPlate);
};
PERSIST_CLASS(TAnchorPlate, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FShape", &TAnchorPlate::FShape);
  d.Field("FWidth", &TAnchorPlate::FWidth);
  d.Field("FLength", &TAnchorPlate::FLength);
  d.Field("FThickness", &TAnchorPlate::FThickness);
  d.Field("FVisible", &TAnchorPlate::FVisible);
  d.Field("FStandOffType", &TAnchorPlate::FStandOffType);
  d.Field("FStandOffDistance", &TAnchorPlate::FStandOffDistance);
  d.Field("FStandOffRestraint", &TAnchorPlate::FStandOffRestraint);
}

}  // namespace app
