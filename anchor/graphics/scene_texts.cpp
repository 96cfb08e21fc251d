#include "anchor/graphics/scene_texts.h"

#include "cad/geometry/coordinate_helpers.h"
#include "core/geometry/point_utils.h"

namespace anchor::graphics {

using cad::document::TUniversalCADList;
using cad::document::TUniversalCADObject;

TCameraFacing CameraFacing(const core::Matrix& aOCS) {
  TCameraFacing facing;
  core::TPoint3D x;
  cad::geometry::WorldZAxisInMatrixFrame(aOCS, facing.Normal);
  cad::geometry::WorldXAxisInMatrixFrame(aOCS, x);
  // The screen's horizontal in the object coordinates of the screen normal.
  core::TPoint3D ocsX;
  cad::geometry::ArbitraryAxisPoint(facing.Normal, x, ocsX);
  ocsX.z = 0.0;
  facing.Angle = core::VectorAngleXY(ocsX);
  return facing;
}

namespace {

// Object to world coordinates in full precision. The kit's FromOcsToWcs inverts in single
// precision; texts turned before every frame would creep by its rounding. The object system of
// a unit axis is orthonormal: its inverse is the transpose, whose columns are the images of
// the world axes.
core::TPoint3D OcsToWcs(const core::TPoint3D& p, const core::TPoint3D& aAxis) {
  const core::TPoint3D r0 = core::UnitX3D.FromWcsToOcs(aAxis);
  const core::TPoint3D r1 = core::UnitY3D.FromWcsToOcs(aAxis);
  const core::TPoint3D r2 = core::UnitZ3D.FromWcsToOcs(aAxis);
  return {p.Dot(r0), p.Dot(r1), p.Dot(r2)};
}

}  // namespace

void TurnTextToCamera(cad::entities::TMText_& aText, const TCameraFacing& aFacing, double aExtraAngle) {
  // Most frames are drawn without a turn of the view: a text that faces the camera already is
  // left alone, since every change parses and measures it again.
  const double angle = aFacing.Angle + aExtraAngle;
  // (The entity's own rule for an unchanged extrusion.)
  if (aText.Angle() == angle && core::SamePoint3D(aText.Extrusion(), aFacing.Normal.Normalize(), 1e-10)) return;
  const core::TPoint3D world = OcsToWcs(aText.P1(), aText.Extrusion());
  // The entity keeps its extrusion normalised (and an almost equal one unchanged): P1 goes
  // into the coordinates of the extrusion it really has, or the text would creep.
  aText.SetExtrusion(aFacing.Normal);
  aText.SetP1(world.FromWcsToOcs(aText.Extrusion()));
  aText.SetAngle(angle);
  aText.ForceRebuildExtents();
}

void TurnGroupTextsToCamera(TUniversalCADObject& aGroup, const TCameraFacing& aFacing, double aExtraAngle) {
  const TUniversalCADList* constructions = aGroup.ChildList();
  if (!constructions) return;
  for (const auto& construction : constructions->Items()) {
    if (!construction->HasObjectEntities(true)) continue;
    const cad::entities::TCAD_EntityList& list = *construction->Entities();
    for (int i = 0; i < list.Count(); ++i)
      if (auto* text = dynamic_cast<cad::entities::TMText_*>(list.GetItem(i)))
        TurnTextToCamera(*text, aFacing, aExtraAngle);
  }
}

void TurnDocumentTextsToCamera(cad::document::TCAD_Document& aDocument, const TCameraFacing& aFacing,
                               double aExtraAngle) {
  for (const auto& floor : aDocument.Floors->Items()) {
    if (!floor->ChildList()) continue;
    for (const auto& group : floor->ChildList()->Items()) TurnGroupTextsToCamera(*group, aFacing, aExtraAngle);
  }
}

}  // namespace anchor::graphics
