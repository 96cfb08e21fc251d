#pragma once
// Multi-line texts of a scene turned toward the camera: each keeps its world position and
// gets the screen's normal and the screen's horizontal as its baseline, so it reads upright
// whatever the rotation of the view. The scene builder and the axis cross share it.

#include "cad/document/cad_document.h"
#include "cad/entities/cad_text.h"
#include "core/geometry/matrix.h"

namespace anchor::graphics {

/// The normal and the baseline angle (degrees, in the normal's object coordinates) that face
/// the camera of a view whose drawing orientation is aOCS.
struct TCameraFacing {
  core::TPoint3D Normal;
  double Angle = 0.0;
};
TCameraFacing CameraFacing(const core::Matrix& aOCS);

/// One text: P1 carried into the new object coordinates, Angle := facing angle + aExtraAngle.
void TurnTextToCamera(cad::entities::TMText_& aText, const TCameraFacing& aFacing, double aExtraAngle);
/// Every multi-line text of the constructions (with entities of their own) of aGroup.
void TurnGroupTextsToCamera(cad::document::TUniversalCADObject& aGroup, const TCameraFacing& aFacing,
                            double aExtraAngle);
/// Every group of every floor of aDocument.
void TurnDocumentTextsToCamera(cad::document::TCAD_Document& aDocument, const TCameraFacing& aFacing,
                               double aExtraAngle);

}  // namespace anchor::graphics
