/*
 * Builds three arrows with letters in a private document and draws that document over a frame of
 * the parent's view. The setters for directions, colours, texts and lighting just store values;
 * Build turns them into entities, so a change shows after the next Build. In a frame
 * RotateTextToCamera has to run before Render, and both read the parent's current rotation through
 * ParentOCS. The parent document is held by plain pointer and must outlive its use here.
 */
#include "anchor/graphics/coordinate_axes.h"

#include "anchor/graphics/scene_texts.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_text.h"

namespace anchor::graphics {

using cad::document::TUniversalCADObject;
using core::TPoint3D;

namespace {

constexpr char kLetterFont[] = "\\fArial|b0|i0|c0|p34;";

}  // namespace

TCoordinateAxes::TCoordinateAxes(cad::document::TCAD_Document* aCadDocument)
    : FParentCadDocument(aCadDocument), FCadDocument(std::make_unique<cad::document::TCAD_Document>()) {
  FCadDocument->New(true);
  // The arrow directions have no default in the class, unlike the text directions, so they are set
  // before the first Build reads them.
  SetDirectionsArrow(core::UnitX3D, core::UnitY3D, core::UnitZ3D);
  Build();
}

TCoordinateAxes::~TCoordinateAxes() = default;

void TCoordinateAxes::SetDirectionsArrow(const TPoint3D& aDirectionArrowX, const TPoint3D& aDirectionArrowY,
                                         const TPoint3D& aDirectionArrowZ) {
  // UnitX is stored as (-1, 0, 0) and the half turn about z in Render brings it back to (1, 0, 0).
  // UnitZ is stored as (0, 0, -1) and that turn leaves it there.
  FDirectionArrowX = (-aDirectionArrowX).Normalize();
  FDirectionArrowY = (-aDirectionArrowY).Normalize();
  FDirectionArrowZ = (-aDirectionArrowZ).Normalize();
}

void TCoordinateAxes::SetDirectionsText(const TPoint3D& aDirectionTextX, const TPoint3D& aDirectionTextY,
                                        const TPoint3D& aDirectionTextZ) {
  FDirectionTextX = aDirectionTextX.Normalize();
  FDirectionTextY = aDirectionTextY.Normalize();
  FDirectionTextZ = aDirectionTextZ.Normalize();
}

void TCoordinateAxes::SetColorsArrow(int aColorArrowX, int aColorArrowY, int aColorArrowZ) {
  FColorArrowX = aColorArrowX;
  FColorArrowY = aColorArrowY;
  FColorArrowZ = aColorArrowZ;
}

void TCoordinateAxes::SetColorsText(int aColorTextX, int aColorTextY, int aColorTextZ) {
  FColorTextX = aColorTextX;
  FColorTextY = aColorTextY;
  FColorTextZ = aColorTextZ;
}

void TCoordinateAxes::SetTexts(const std::string& aTextX, const std::string& aTextY, const std::string& aTextZ) {
  FTextX = aTextX;
  FTextY = aTextY;
  FTextZ = aTextZ;
}

void TCoordinateAxes::SetEnableLightning(bool aEnableLightningArrows, bool aEnableLightningTexts) {
  FEnableLightningArrows = aEnableLightningArrows;
  FEnableLightningTexts = aEnableLightningTexts;
}

void TCoordinateAxes::SetVisibility(bool aVisibleX, bool aVisibleY, bool aVisibleZ, bool aRebuild) {
  FVisibleX = aVisibleX;
  FVisibleY = aVisibleY;
  FVisibleZ = aVisibleZ;
  // Pass false when more setters follow, so that one later Build picks up the lot.
  if (aRebuild) Build();
}

void TCoordinateAxes::Build() {
  cad::document::TCAD_Document& doc = *FCadDocument;
  cad::document::TUniversalCADList& floor = *doc.CurrentFloor()->ChildList();
  TUniversalCADObject* group = floor.SearchObjectByName(kName, true, false);
  if (!group) group = floor.NewGroup(kName);
  doc.SetCurrentGroup(group);
  // A new group comes with a standard construction: the cross keeps exactly one.
  doc.SetCurrentConstruction(nullptr);
  // Emptying the reused group keeps repeated builds from stacking crosses on top of each other.
  // AddAxis draws into the current construction, so the new one must exist before the first axis.
  group->ChildList()->Clear();
  group->SetShellFang(false);
  group->ChildList()->NewConstruction(kName)->SetShellFang(false);

  if (FVisibleX) AddAxis(FDirectionArrowX, FDirectionTextX, FColorArrowX, FColorTextX, FTextX);
  if (FVisibleY) AddAxis(FDirectionArrowY, FDirectionTextY, FColorArrowY, FColorTextY, FTextY);
  if (FVisibleZ) AddAxis(FDirectionArrowZ, FDirectionTextZ, FColorArrowZ, FColorTextZ, FTextZ);
}

void TCoordinateAxes::AddAxis(const TPoint3D& a, const TPoint3D& t, int aColorArrow, int aColorText,
                              const std::string& aText) {
  cad::document::TCAD_Document& doc = *FCadDocument;
  cad::entities::TCAD_EntityList& list = *doc.CurrentConstruction()->Entities();

  // Entity points are given in the frame of their own extrusion. With a of length 1 the arrow
  // starts 1/30 along the axis, which is (0, 0, 1/30) in a's frame.
  const TPoint3D b = (a * (1.0 / 30.0)).FromWcsToOcs(a);
  doc.SetCurrentColIndex(static_cast<std::int16_t>(aColorArrow));
  cad::entities::TArrow_* arrow =
      list.AddArrow(1, 1.0, 0, a, 16, 1.0 / 30.0, 1.0 / 15.0, 1.0 / 6.0, 0.45, b);
  arrow->EnableLightning(FEnableLightningArrows);
  // The pointed tail: a cone from the arrow's foot back to the origin.
  const TPoint3D tail = b.FromOcsToWcs(a).FromWcsToOcs(-a);
  // The circle is extruded by 1/30 along -a from a base of radius 1/30. With the top radius set to
  // 0 it ends in a point exactly at the origin.
  cad::entities::TCircle_* cone = list.AddCircle(1, 1.0, 0, -a, 1.0 / 30.0, 0.0, tail, 1.0 / 30.0);
  cone->SetTopRadius(0.0);
  cone->SetZTFlag(1);
  cone->EnableLightning(FEnableLightningArrows);

  // The letter's point is converted with t, not a, because the text is extruded along t.
  const TPoint3D letter = (a * 0.85).FromWcsToOcs(t);
  doc.SetCurrentColIndex(static_cast<std::int16_t>(aColorText));
  // The rotation of 180 offsets the half turn in Render, and attachment 5 (middle centre) centres
  // the letter on its point.
  cad::entities::TMText_* text = list.AddMText(1, 1.0, 0, t, 0.0, 180.0, letter, letter, kLetterFont + aText, "",
                                              0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 5, 0, 0);
  text->EnableLightning(FEnableLightningTexts);
}

TCoordinateAxes::TPlacement TCoordinateAxes::Placement(int cx, int cy) const {
  TPlacement p;
  const double k = FScale * kPixels;
  const double sx = k / cx, sy = k / cy;
  // This relies on the enum listing the positions row by row: dpBottomLeft is 6, so column 0 and
  // row 2.
  const int column = static_cast<int>(FPosition) % 3;  // left, centre, right
  const int row = static_cast<int>(FPosition) / 3;     // top, middle, bottom
  p.X = column == 0 ? sx - 1.0 : (column == 1 ? -sx / 2.0 : 1.0 - sx);
  p.Y = row == 0 ? 1.0 - sy : (row == 1 ? -sy / 2.0 : sy - 1.0);
  p.ScaleX = sx;
  p.ScaleY = sy;
  p.ScaleZ = 2.0 * k / (cx + cy);
  return p;
}

core::Matrix TCoordinateAxes::ParentOCS() const {
  const cad::document::TCAD_View* view = FParentCadDocument ? FParentCadDocument->CurrentView() : nullptr;
  return view ? view->GetCurrentOCS() : core::IdentityMatrix;
}

void TCoordinateAxes::Render(cad::entities::TRenderContextInfo& RCI, bool RenderSelf, bool RenderChildren) {
  if (!FVisible) return;
  const int cx = RCI.ViewPortWidth, cy = RCI.ViewPortHeight;
  if (cx <= 0 || cy <= 0) return;
  const TPlacement p = Placement(cx, cy);
  cad::document::TGLApi& gl = RCI.gl();
  // The first push acts on whichever matrix is current, so the frame must arrive with GL_MODELVIEW
  // selected. With both matrices at identity the placement is in normalised device coordinates,
  // free of the scene's camera and zoom.
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);

  // OpenGL applies the last call to the vertices first: parent rotation, half turn, scaling, then
  // the shift into the corner. Scaling before the rotation would distort the cross as the view
  // turns.
  gl.Translated(p.X, p.Y, 0.0);
  gl.Scaled(p.ScaleX, p.ScaleY, p.ScaleZ);
  gl.Rotated(180.0, 0.0, 0.0, 1.0);
  const core::Matrix root = ParentOCS();
  gl.MultMatrixd(&root.val[0][0]);
  FCadDocument->Render(RCI, RenderSelf, RenderChildren);

  // Both stacks are popped in their own mode, and GL_MODELVIEW is left selected as it was on
  // entry.
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.PopMatrix();
}

void TCoordinateAxes::RotateTextToCamera() {
  TurnDocumentTextsToCamera(*FCadDocument, CameraFacing(ParentOCS()), 180.0);
}

}  // namespace anchor::graphics
