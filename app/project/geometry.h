#pragma once
// Member geometry of a design case: anchor group, concrete member and anchor plate.

#include <memory>

#include "app/project/anchor_group.h"
#include "app/project/anchor_plate.h"
#include "app/project/concrete.h"
#include "app/project/custom_parameter.h"
#include "core/geometry/point3d.h"

namespace app {

class TGeometry : public TCustomParameter {
 public:
  TGeometry();

  TAnchorGroup& AnchorGroup() const { return *FAnchorGroup; }
  TConcrete& Concrete() const { return *FConcrete; }
  TAnchorPlate& AnchorPlate() const { return *FAnchorPlate; }

  /// Initialises the anchor group, the concrete member and the plate.
  void Init() override;

  /// The concrete outline in aUnit as four points (lower left first, counter-clockwise): a
  /// side without an edge lies 10 m from the origin, a side with one at its edge distance
  /// beyond the outermost anchor.
  core::TPointList GetConcretePoints(core::TLengthUnit aUnit) const;

 protected:
  std::unique_ptr<TAnchorGroup> FAnchorGroup;
  std::unique_ptr<TConcrete> FConcrete;
  std::unique_ptr<TAnchorPlate> FAnchorPlate;

  PERSIST_FRIEND(TGeometry);
};
PERSIST_CLASS(TGeometry, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FAnchorGroup", &TGeometry::FAnchorGroup);
  d.Field("FConcrete", &TGeometry::FConcrete);
  d.Field("FAnchorPlate", &TGeometry::FAnchorPlate);
}

}  // namespace app
