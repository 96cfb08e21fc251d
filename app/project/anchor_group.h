#pragma once
// The anchor group of a design case: a standard arrangement placed at a reference point on
// the plate, turned by an angle, with four spacings and the resulting anchors.
//
// Coordinates: y horizontal on the plate, z vertical, as the plate outline. A positive change
// of the rotation angle turns the group clockwise in the (y, z) plane.

#include <cstdint>
#include <vector>

#include "app/project/custom_parameter.h"
#include "persistence/generic_lists.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"
#include "core/units/quantity_values.h"
#include "model/enums/anchor_types.h"
#include "persistence/legacy/markers.h"

namespace app {

/// One anchor of the group.
class TAnchorPositionItem : public TCustomParameter {
  MODEL_PROPERTY(std::int32_t, ID, 0);  // number within the group, 0 .. count-1 after generation

 public:
  core::TLengthValue& Y() { return FPositionY; }
  const core::TLengthValue& Y() const { return FPositionY; }
  core::TLengthValue& Z() { return FPositionZ; }
  const core::TLengthValue& Z() const { return FPositionZ; }

 protected:
  core::TLengthValue FPositionY;
  core::TLengthValue FPositionZ;
  MODEL_PROPERTY(model::TLangloch, Langloch, model::TLangloch::llNone);  // slotted plate hole

 public:
  /// Y and Z := 0 mm; ID and slotted hole stay.
  void Init() override;
  /// Y := aPoint.x, Z := aPoint.y, both in millimetres.
  void SetPoint(const core::TPoint2D& aPoint);
  /// (Y, Z) in aUnit.
  core::TPoint2D ToPoint2D(core::TLengthUnit aUnit) const;
  /// 90 for a vertical slotted hole, 0 otherwise.
  double LanglochAngleInDeg() const;

  PERSIST_FRIEND(TAnchorPositionItem);
};
PERSIST_CLASS(TAnchorPositionItem, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FID", &TAnchorPositionItem::FID);
  d.Field("FPositionY", &TAnchorPositionItem::FPositionY);
  d.Field("FPositionZ", &TAnchorPositionItem::FPositionZ);
  d.Field("FLangloch", &TAnchorPositionItem::FLangloch);
}

class TAnchorPositionItemList : public persistence::TObjectList<TAnchorPositionItem> {};
// In the text form {"@Items": [{"@Type": ..., anchor fields}, ...]}; a document's items replace
// the anchors, a list object without "@Items" leaves them.
PERSIST_CLASS(TAnchorPositionItemList, APP_PROJECT_UNIT, persistence::TObjectList<TAnchorPositionItem>) {
  d.Attributes(persistence::legacy::PersistObjectList(false));
}

class TAnchorGroup : public TCustomParameter {
 public:
  TAnchorGroup() = default;

 protected:
  model::TAnchorArrangement FArrangement = model::TAnchorArrangement::da1_0;
  TAnchorPositionItemList FPositions;  // in generation order
  core::TLengthValue FPositionY;       // reference point of the group: the arrangement's centre
  core::TLengthValue FPositionZ;
  double FRotationAngle = 0.0;  // degrees
  // A spacing the user changes regenerates the anchors; derived spacings are written silently.
  core::TLengthValue FSy1{[this] { SpacingChanged(); }};
  core::TLengthValue FSy2{[this] { SpacingChanged(); }};
  core::TLengthValue FSz1{[this] { SpacingChanged(); }};
  core::TLengthValue FSz2{[this] { SpacingChanged(); }};

 public:
  model::TAnchorArrangement Arrangement() const { return FArrangement; }
  /// A new arrangement resets the rotation and the spacings and regenerates the anchors; the
  /// current one changes nothing.
  void SetArrangement(model::TAnchorArrangement aValue);

  TAnchorPositionItemList& Positions() { return FPositions; }
  const TAnchorPositionItemList& Positions() const { return FPositions; }

  const core::TLengthValue& PositionY() const { return FPositionY; }
  const core::TLengthValue& PositionZ() const { return FPositionZ; }
  /// Moves the group, anchors included, to aValue (display length unit).
  void SetPositionY(double aValue);
  void SetPositionZ(double aValue);
  /// Takes the reference point in the units given, without moving the anchors (a file
  /// brings its anchors along).
  void SetStoredPosition(double aY, double aZ, core::TLengthUnit aUnitY, core::TLengthUnit aUnitZ) {
    FPositionY.SetValueAndUnit(aY, aUnitY, true);
    FPositionZ.SetValueAndUnit(aZ, aUnitZ, true);
  }

  double RotationAngle() const { return FRotationAngle; }
  /// Whether the anchors stand in the arrangement's layout turned by 90 or 270 degrees, whose
  /// spacings run along the other axis; at any other angle the unturned layout is turned, and
  /// its own spacings make the group.
  bool IsLayoutTurned() const;
  /// Turns the anchors about the reference point to aValue degrees.
  void SetRotationAngle(double aValue);

  core::TLengthValue& Achsabstand_Sy1() { return FSy1; }
  core::TLengthValue& Achsabstand_Sy2() { return FSy2; }
  core::TLengthValue& Achsabstand_Sz1() { return FSz1; }
  core::TLengthValue& Achsabstand_Sz2() { return FSz2; }
  const core::TLengthValue& Achsabstand_Sy1() const { return FSy1; }
  const core::TLengthValue& Achsabstand_Sy2() const { return FSy2; }
  const core::TLengthValue& Achsabstand_Sz1() const { return FSz1; }
  const core::TLengthValue& Achsabstand_Sz2() const { return FSz2; }

  /// A single anchor at the origin (reference point and rotation reset in the two unit systems).
  void Init() override;

  std::size_t Count() const { return FPositions.Count(); }
  /// The first anchor with that ID; nullptr when there is none.
  TAnchorPositionItem* GetPositionById(std::int32_t aID) const;

  bool IsSingleAnchor() const;
  bool IsZweierOderDreierGruppe() const;
  bool HasLangloecher() const;

  /// Extents of the anchors in the display length unit. An empty group has no extent: it
  /// answers its reference point.
  double Left() const;
  double Right() const;
  double Bottom() const;
  double Top() const;

  double MaxAchsabstandY() const;
  double MaxAchsabstandZ() const;
  /// Sy1, Sy2, Sz1, Sz2 in this order, without those that are zero.
  std::vector<core::TLengthValue*> Achsabstaende();

  /// Centre of the anchors' bounding box in millimetres as (y, z, 0); the origin when empty.
  core::TPoint3D GetCenter() const;
  /// (PositionY, PositionZ) in the display length unit.
  core::TPoint2D ToPoint2D() const { return {FPositionY.Value(), FPositionZ.Value()}; }

  /// Rebuilds the anchors of the arrangement from reference point, spacings and rotation.
  void GeneratePositions();
  /// The spacings of the arrangement for the unit system's base spacing; regenerates.
  void SetDefaultSpacings();
  /// Slotted holes of the arrangement for the current rotation.
  void SetSlottedHoles();
  /// Spacings derived from the anchors, written silently.
  void RecalcSpacings();
  /// Turns every anchor about the reference point from the stored angle to aAngle and stores it.
  void RotateTo(double aAngle);
  /// Moves every anchor by (aDY, aDZ) in the display length unit.
  void MovePositions(double aDY, double aDZ);

 protected:
  void SpacingChanged();

 private:
  std::int32_t NextFreeID() const;
  // Turns every anchor by aDeltaDeg (clockwise for positive values) about the reference point.
  void TurnPositions(double aDeltaDeg);

  PERSIST_FRIEND(TAnchorGroup);
};

PERSIST_CLASS(TAnchorGroup, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FArrangement", &TAnchorGroup::FArrangement);
  d.Field("FPositions", &TAnchorGroup::FPositions);
  d.Field("FPositionY", &TAnchorGroup::FPositionY);
  d.Field("FPositionZ", &TAnchorGroup::FPositionZ);
  d.Field("FRotationAngle", &TAnchorGroup::FRotationAngle);
  d.Field("FSy1", &TAnchorGroup::FSy1);
  d.Field("FSy2", &TAnchorGroup::FSy2);
  d.Field("FSz1", &TAnchorGroup::FSz1);
  d.Field("FSz2", &TAnchorGroup::FSz2);
}

}  // namespace app
