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

void TurnTextToCamera(cad::entities::TMText_& aText, const TCameraFacing& aFacing, double aExtraAngle) {
  const core::TPoint3D world = aText.P1().FromOcsToWcs(aText.Extrusion());
  aText.SetP1(world.FromWcsToOcs(aFacing.Normal));
  aText.SetAngle(aFacing.Angle + aExtraAngle);
  aText.SetExtrusion(aFacing.Normal);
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
