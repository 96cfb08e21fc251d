/*
 * Embeds a CAD form in a panel and offers the operations with which a scene is drawn, picked and
 * highlighted. Drawing is stateful: AddGroup and AddConstruction choose the current group and
 * construction, and the entity methods go through Entities into that construction. Clicks and
 * hovers arrive through callbacks on the document and its pick tool, and both leave their target
 * in fCurConstruction. Before a frame is drawn, another callback turns the texts to the camera and
 * draws the axis cross. The callbacks capture this object, so the destructor unhooks them before
 * the form goes.
 */
#include "anchor/graphics/custom_grafik.h"

#include "anchor/graphics/scene_texts.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_round_arrow.h"
#include "cad/entities/cad_text.h"
#include "core/format/number_format.h"
#include "core/geometry/point_utils.h"

#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>
#include <vector>

namespace anchor::graphics {

using cad::document::TArtRotation;
using cad::document::TCAD_View;
using cad::document::TMouseButton;
using cad::document::TUniversalCADObject;
using cad::entities::TCAD_EntityList;
using core::TPoint3D;

// Read while a scene is being constructed, so it has to be set before that; changing it later does
// not touch existing scenes.
bool TCustomGrafik::AntiAliasing = true;

namespace {

// Every Add operation draws with line-type scale 1 and visible.
constexpr double kLTScale = 1.0;
constexpr std::uint8_t kVisible = 0;
constexpr int kDuebelColor = 44;
constexpr int kMassColor = 7;
constexpr int kMassHighlightColor = 1;
constexpr double kMassTextHeight = 35.0;
// Serves both as the distance of a dimension text from its line and as the length of the end
// marks.
constexpr double kMassOffset = 20.0;

// The groups whose labels a click or hover prefers over what they overlap.
constexpr char kGroupMassketten[] = "gMassketten";
constexpr char kGroupLoads[] = "gLoads";

// The group a construction belongs to, or null.
const TUniversalCADObject* GroupOf(const TUniversalCADObject* aObject) {
  const TUniversalCADObject* parent = aObject ? aObject->ParentObject() : nullptr;
  if (!parent) return nullptr;
  // Two type codes count as a group; a parent of another kind, such as a floor, yields null.
  const int type = parent->TypID();
  return type == 2 || type == cad::document::ObjectTypeGroup ? parent : nullptr;
}

}  // namespace

TCustomGrafik::TCustomGrafik(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary) {
  // Comes first: the two steps after it reach the view and the pick tool through the form's
  // document.
  CreateCADForm(panelOwner, glMaterialLibrary);
  InitView();
  InitConstructionPicking();
}

TCustomGrafik::~TCustomGrafik() {
  // The cross holds a plain pointer to the form's document, so it is dropped while the form still
  // stands.
  FCoordinateAxes.reset();
  if (Doc()) {
    // Nothing of this object may run once it is gone.
    Doc()->OnBeforeRender = nullptr;
    Doc()->OnMouseMoving = nullptr;
    Doc()->Fang().OnConstructionsSelected = nullptr;
  }
  // The panel may have freed the form already (QPointer is then null).
  delete fCADForm.data();
}

void TCustomGrafik::init() {
  InitDocZoom();
  ResetView(false);
  FCoordinateAxes = std::make_unique<TCoordinateAxes>(Doc());
  // The cross names the design axes: x along scene Z, y along scene X, z along scene Y.
  FCoordinateAxes->SetDirectionsArrow(core::UnitZ3D, core::UnitX3D, core::UnitY3D);
  // The cross was already built along its default axes by its constructor. SetDirectionsArrow only
  // stores, so this second Build is what makes the new directions appear.
  FCoordinateAxes->Build();
}

void TCustomGrafik::CreateCADForm(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary) {
  fCADForm = new cad::document::TCADMainForm(panelOwner);
  // Qt::Widget embeds the form in the panel instead of opening a window. Changing window flags
  // hides a widget in Qt, which is why it is made visible again below.
  fCADForm->setWindowFlags(Qt::Widget);
  if (panelOwner) {
    QLayout* layout = panelOwner->layout();
    // A layout the panel already has is reused, since Qt allows one layout per widget. A new one
    // gets no margins, so the form fills the panel.
    if (!layout) {
      layout = new QVBoxLayout(panelOwner);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
    }
    layout->addWidget(fCADForm);
  }
  fCADForm->ChangeToZeltra(false, 0);
  fCADForm->setVisible(true);
  if (glMaterialLibrary) Doc()->SetMaterialLibrary(glMaterialLibrary);
}

TCAD_View& TCustomGrafik::View() const {
  TCAD_View* view = Doc() ? Doc()->CurrentView() : nullptr;
  // Callers take the reference without a check, so a missing document or view ends here with an
  // exception.
  if (!view) throw std::logic_error("The scene has no view");
  return *view;
}

void TCustomGrafik::InitView() {
  TCAD_View& view = View();
  view.ClientAreaCamera().CameraStyle = cad::document::TGLCameraStyle::csPerspective;
  view.ClientAreaCamera().CameraZDistance = 1500.0f;
  view.SetCameraFocallength(1000.0f);
  // Qt takes a surface format only until the widget's GL context exists, so the four samples are
  // requested during setup.
  if (AntiAliasing) {
    QSurfaceFormat format = view.ClientAreaGL()->format();
    format.setSamples(4);
    view.ClientAreaGL()->setFormat(format);
  }
  QPalette palette = view.scrollpanel_unten()->palette();
  palette.setColor(QPalette::Window, Qt::white);
  view.scrollpanel_unten()->setPalette(palette);
  // Without auto fill Qt would not paint the palette's white window colour for this widget.
  view.scrollpanel_unten()->setAutoFillBackground(true);
  view.setToolTip({});
  view.ClientAreaGL()->setToolTip({});
  // On the document's event, which the view's before-render event fires after the font
  // manager's list was emptied.
  Doc()->OnBeforeRender = [this](cad::entities::TRenderContextInfo& rci, bool s, bool c) {
    DoViewBeforeRender(rci, s, c);
  };
}

void TCustomGrafik::InitConstructionPicking() {
  cad::document::TCAD_Fang& fang = Doc()->Fang();
  fang.DrawAfterSearchForConstruction = false;
  fang.SetSearchType(cad::document::TCADSearch_Type::ftObject);
  fang.SetFangStyle(cad::document::TCADFang_Style::fsRed_and_Bold);
  fang.OnConstructionsSelected = [this](cad::document::TCAD_Fang*) { DoConstructionsSelected(); };
  Doc()->OnMouseMoving = [this](cad::document::TShiftState shift, int x, int y) { DoMouseMoving(shift, x, y); };
  fang.SelectionPrioryList.NewItem(0);
  fang.SelectionColor = 1;
}

void TCustomGrafik::InitDocZoom() {
  fIsZoomed = false;
  cad::document::TMouseInteraction& mouse = Doc()->Zoom().MouseInteraction();
  mouse.EnablePan(TMouseButton::mbLeft);
  mouse.EnableRotateXZ(-60.0, 30.0, -360.0, 360.0, 1.0, TMouseButton::mbRight);
}

void TCustomGrafik::ResetView(bool doResetAngles) {
  TCAD_View& view = View();
  // The turns add to the current matrix, so starting from a reset one makes repeated calls end at
  // the same 60 and -30 degrees. The zoom comes last because it has to fit the scene as turned.
  view.Reset_Matrix();
  view.RotateAxis(TArtRotation::rotX, 60.0);
  view.RotateAxis(TArtRotation::rotY, 0.0);
  view.RotateAxis(TArtRotation::rotZ, -30.0);
  if (doResetAngles) Doc()->Zoom().RotateNew_ResetAngles();
  view.Zoom_Alles(nullptr);
}

// Selects the named object alone and redraws. An unknown name empties the selection and returns
// without a redraw or a change to fCurConstructionName.
void TCustomGrafik::HighlightConstruction(const std::string& construction) {
  cad::document::TCAD_Fang& fang = Doc()->Fang();
  TUniversalCADObject* found = Doc()->Floors->SearchObjectByName(construction, false, false);
  if (!found) {
    fang.SelectedConstr.Clear();
    return;
  }
  // Remembers the name of the last click or hover target, not of the object being highlighted.
  // With no target the earlier name stays.
  if (fCurConstruction) fCurConstructionName = fCurConstruction->Name();
  fang.SelectedConstr.Clear();
  fang.SelectedConstr.NewItem(found->ID());
  Doc()->Draw();
}

void TCustomGrafik::HighlightConstruction(const TUniversalCADObject* construction) {
  // The lookup goes by name, not by pointer, so where two objects share a name the search decides
  // which one is highlighted.
  HighlightConstruction(construction ? construction->Name() : std::string());
}

// Picks and hits are lists of IDs, and this turns one into its object. The result can be null,
// which GroupOf accepts.
TUniversalCADObject* TCustomGrafik::ObjectOfID(int aID) const {
  return Doc() ? Doc()->Floors->SearchObjectByID(aID, false) : nullptr;
}

void TCustomGrafik::DoConstructionsSelected() {
  cad::object::TIntegerList& selected = Doc()->Fang().SelectedConstr;
  // Taking the focus makes an open in-place editor leave, which clears the selection: the
  // click's picks are kept first.
  const std::vector<int> picked = selected.Items();
  View().setFocus();
  if (picked.empty()) {
    // A click on nothing: what a hover left behind must not be taken for the click's target.
    fCurConstruction = nullptr;
    return;
  }
  // The first dimension or load label; without one the first pick.
  int chosen = picked.front();
  // With picks 12, 40 and 41, where 40 lies in gLoads and 12 in neither label group, 40 is chosen
  // and the search stops. If no pick is a label, 12 stays.
  for (int id : picked) {
    const TUniversalCADObject* group = GroupOf(ObjectOfID(id));
    if (group && (group->Name() == kGroupMassketten || group->Name() == kGroupLoads)) {
      chosen = id;
      break;
    }
  }
  fCurConstruction = ObjectOfID(chosen);
  // The selection is cut down to the chosen construction. This also puts the pick back when the
  // focus change emptied the list, as Count is then 0.
  if (selected.Count() != 1 || selected.Get(0) != chosen) {
    selected.Clear();
    selected.NewItem(chosen);
  }
}

bool TCustomGrafik::IsZoomBusy() const {
  return Doc() && Doc()->Zoom().ZoomStatus() != cad::document::TCADZoom_Status::zsNothing;
}

bool TCustomGrafik::ConstructionsAtPoint(int X, int Y, cad::object::TIntegerList& aList) {
  return Doc()->Fang().IsConstructionAtPoint(X, Y, &aList);
}

void TCustomGrafik::DoMouseMoving(cad::document::TShiftState /*Shift*/, int X, int Y) {
  // While a pan, turn or zoom is running the hover target and the stored mouse point stay as they
  // were.
  if (IsZoomBusy()) return;
  cad::object::TIntegerList hits;
  if (ConstructionsAtPoint(X, Y, hits) && hits.Count() > 0) {
    fCurConstruction = nullptr;
    if (hits.Count() == 1) {
      fCurConstruction = ObjectOfID(hits.Get(0));
    } else {
      // The first hit that has a group ends the loop. If none has one, fCurConstruction stays null
      // although something was hit.
      for (int id : hits.Items()) {
        TUniversalCADObject* hit = ObjectOfID(id);
        const TUniversalCADObject* group = GroupOf(hit);
        if (!group) continue;
        fCurConstruction = group->Name() == kGroupMassketten ? hit : ObjectOfID(hits.Get(0));
        break;
      }
    }
  } else {
    // Over empty space the target is cleared together with the tooltip and cursor that belonged to
    // it.
    fCurConstruction = nullptr;
    if (QWidget* panel = ParentPanel()) panel->setToolTip({});
    View().ClientAreaGL()->unsetCursor();
  }
  fAktMousePoint = {X, Y};
}

void TCustomGrafik::DoViewBeforeRender(cad::entities::TRenderContextInfo& rci, bool renderSelf,
                                       bool renderChildren) {
  TurnAllTextsToCamera();
  // A frame can be drawn before init has made the cross; the scene's texts are turned even then.
  if (!FCoordinateAxes) return;
  // Must precede Render, or the letters would be drawn with the facing of the previous frame.
  FCoordinateAxes->RotateTextToCamera();
  FCoordinateAxes->Render(rci, renderSelf, renderChildren);
}

void TCustomGrafik::TurnAllTextsToCamera() {
  if (!Doc()) return;
  // The facing is the same for the whole document, so it is worked out once. The extra angle is 0
  // here and 180 for the cross, because the scene is not drawn with a half turn.
  const TCameraFacing facing = CameraFacing(View().GetCurrentOCS());
  TurnDocumentTextsToCamera(*Doc(), facing, 0.0);
}

void TCustomGrafik::TurnTextsToCamera(TUniversalCADObject& group) {
  TurnGroupTextsToCamera(group, CameraFacing(View().GetCurrentOCS()), 0.0);
}

// Finds a group by name or creates it on the current floor. A found group becomes current and
// keeps its content, so the caller has to clear it if it is to start empty. The pick flag is
// overwritten in both cases.
TUniversalCADObject* TCustomGrafik::AddGroup(const std::string& groupName, bool shellFang) {
  cad::document::TCAD_Document& doc = *Doc();
  TUniversalCADObject* group = doc.Floors->SearchObjectByName(groupName, false, false);
  if (group)
    doc.SetCurrentGroup(group);
  else
    group = doc.CurrentFloor()->ChildList()->NewGroup(groupName);
  group->SetShellFang(shellFang);
  return group;
}

TUniversalCADObject* TCustomGrafik::AddConstruction(const std::string& name, int sortOrder) {
  cad::document::TCAD_Document& doc = *Doc();
  // For a name already in use sortOrder is ignored, and the object keeps its own order and pick
  // flag. If the name belongs to something other than a construction, it is returned and the
  // current construction does not change.
  if (TUniversalCADObject* found = doc.Floors->SearchObjectByName(name, false, false)) {
    // A second item with the same name (two anchors with one number) must not draw into
    // whatever construction happens to be current.
    if (found->TypID() == cad::document::ObjectTypeConstruction) {
      doc.SetCurrentConstruction(found);
      if (TUniversalCADObject* group = found->ParentObject()) doc.SetCurrentGroup(group);
    }
    return found;
  }
  TUniversalCADObject* construction = doc.CurrentGroup()->ChildList()->NewConstruction(name);
  // A negative sort order doubles as the mark for not pickable: 2001 can be picked, -1 cannot.
  construction->SetShellFang(sortOrder > -1);
  construction->SetSortOrder(sortOrder);
  return construction;
}

// Gives access to the current construction's entity list. The colour is state of the document that
// the next added entity takes up, so it is set here on each call, right before the add.
TCAD_EntityList& TCustomGrafik::Entities(int colorIndex) {
  cad::document::TCAD_Document& doc = *Doc();
  TUniversalCADObject* construction = doc.CurrentConstruction();
  if (!construction || !construction->Entities()) throw std::logic_error("The scene has no current construction");
  doc.SetCurrentColIndex(static_cast<std::int16_t>(colorIndex));
  return *construction->Entities();
}

cad::entities::TLine_* TCustomGrafik::AddLine(int colorIndex, const TPoint3D& p1, const TPoint3D& p2,
                                              bool enableLightning) {
  cad::entities::TLine_* line = Entities(colorIndex).AddLine(1, kLTScale, kVisible, core::UnitZ3D, 0.0, p1, p2);
  line->EnableLightning(enableLightning);
  return line;
}

// The outline's points are flat, so its height comes from flag38; AddLangloch sets the same value
// from a z coordinate.
cad::entities::TCAD_Entity* TCustomGrafik::AddLWPolyline(int colorIndex, const core::TPointList& pointList,
                                                         const core::TBulgeList& bulgeList, double thickness,
                                                         double flag38, const std::string& brush) {
  cad::entities::TLWPolyline_* polyline = Entities(colorIndex).AddLWPolyLine(
      4, kLTScale, kVisible, core::UnitZ3D, thickness, pointList, bulgeList, 0, flag38, 0.0);
  polyline->SetPrivateBrush(brush);
  polyline->SetZTFlag(7);
  return polyline;
}

cad::entities::TCircle_* TCustomGrafik::AddCircle(int colorIndex, const TPoint3D& center, double radius,
                                                  double thickness) {
  cad::entities::TCircle_* circle =
      Entities(colorIndex).AddCircle(1, kLTScale, kVisible, core::UnitZ3D, thickness, 0.0, center, radius);
  circle->SetZTFlag(1);
  return circle;
}

void TCustomGrafik::AddDuebel(int /*colorIndex*/, const TPoint3D& center, double radius, double thickness) {
  // The caller's colour is ignored: these circles are drawn in kDuebelColor.
  AddCircle(kDuebelColor, center, radius, thickness);
}

void TCustomGrafik::AddMutter(int colorIndex, const core::TPointList& points, double thickness) {
  Entities(colorIndex)
      .AddLWPolyLine(4, kLTScale, kVisible, core::UnitZ3D, thickness, points, {}, 1, 0.0, 1.0)
      ->SetZTFlag(7);
}

void TCustomGrafik::AddLangloch(int colorIndex, const TPoint3D& center, const core::TPointList& points,
                                const core::TBulgeList& bulges) {
  cad::entities::TLWPolyline_* hole =
      Entities(colorIndex).AddLWPolyLine(4, kLTScale, kVisible, core::UnitZ3D, 0.0, points, bulges, 1, 0.0, 1.0);
  hole->SetZTFlag(7);
  // Just above the plate, so that the hole shows on it.
  hole->SetFlag38(center.z + 1.0);
  // Unlit, the hole keeps one flat colour whichever way the scene is turned.
  hole->EnableLightning(false);
}

cad::entities::TArrow_* TCustomGrafik::AddPfeil(int colorIndex, const TPoint3D& p1, const TPoint3D& extrusion,
                                                double length) {
  // p1 is passed on unconverted. AddArrow expects it in the frame of the extrusion, as AddAxis of
  // the axis cross prepares it, so callers with an extrusion other than z must convert it first.
  return Entities(colorIndex).AddArrow(1, kLTScale, kVisible, extrusion, 16, 3.0, 15.0, 50.0, length, p1);
}

cad::entities::TRoundArrow_* TCustomGrafik::AddPfeil_rund(int colorIndex, const TPoint3D& p1,
                                                          const TPoint3D& extrusion) {
  return Entities(colorIndex)
      .AddRoundArrow(1, kLTScale, kVisible, extrusion, 32, 0.0, 180.0, 50.0, 2.0, 8.0, 50.0, p1);
}

cad::entities::TSolid_* TCustomGrafik::AddSolid(int colorIndex, const TPoint3D& p1, const TPoint3D& p2,
                                                const TPoint3D& p3, const TPoint3D& p4, const TPoint3D& extrusion) {
  return Entities(colorIndex).AddSolid(1, kLTScale, kVisible, p1, p2, p3, p4, extrusion, 1.0);
}

cad::entities::TSolid_* TCustomGrafik::AddSolid_with_Brush(int colorIndex, const core::TPoint3DList& fourPoints,
                                                           const TPoint3D& extrusion, const std::string& brush) {
  // Checked before anything is drawn; points after the fourth are ignored.
  if (fourPoints.Count() < 4) throw std::invalid_argument("A solid needs four points");
  return AddSolid_with_Brush(colorIndex, fourPoints[0], fourPoints[1], fourPoints[2], fourPoints[3], extrusion,
                             brush);
}

cad::entities::TSolid_* TCustomGrafik::AddSolid_with_Brush(int colorIndex, const TPoint3D& pnt1,
                                                           const TPoint3D& pnt2, const TPoint3D& pnt3,
                                                           const TPoint3D& pnt4, const TPoint3D& extrusion,
                                                           const std::string& brush) {
  cad::entities::TSolid_* solid =
      Entities(colorIndex).AddSolid(1, kLTScale, kVisible, pnt1, pnt2, pnt3, pnt4, extrusion, 0.0);
  solid->SetPrivateBrush(brush);
  return solid;
}

// The z extrusion is just a starting orientation, as the texts are turned to the camera before a
// frame. param71 is the attachment point, for example 1 for top left and 8 for bottom centre.
cad::entities::TMText_* TCustomGrafik::AddText(int colorIndex, const TPoint3D& p1, const std::string& text,
                                               double height, double rotation, int param71) {
  cad::entities::TMText_* mtext =
      Entities(colorIndex).AddMText(1, kLTScale, kVisible, core::UnitZ3D, 0.0, rotation, p1, p1, kTextPrefix + text,
                                    "", height, 1000.0, 1.0, 1.0, 1.0, 0.0, param71, 0, 0);
  mtext->EnableLightning(false);
  return mtext;
}

// Draws a dimension from p1 to p2: the value into the current construction, the lines into a new
// one beside it. That new construction is current afterwards, so call AddConstruction before
// drawing anything else, or it becomes unpickable too.
void TCustomGrafik::AddMasskette(const TPoint3D& p1, const TPoint3D& p2, double value, bool oppositeSide,
                                 bool highlight) {
  // An exact comparison: the slightest difference in z selects the spatial form with its full end
  // marks.
  const bool planar = p1.z == p2.z;
  const double a = planar ? core::VectorAngleXY(p2 - p1) : 0.0;
  const TPoint3D m = (p1 + p2) * 0.5;
  TPoint3D anchor;
  int attachment = 8;  // bottom centre
  if (!planar) {
    anchor = m + TPoint3D{kMassOffset, -kMassOffset, 0.0};
    attachment = 1;  // top left
  } else if (p2.x > p1.x) {
    anchor = m + TPoint3D{0.0, kMassOffset, 0.0};
  } else if (!oppositeSide) {
    anchor = m + TPoint3D{kMassOffset, 0.0, 0.0};
  } else {
    anchor = m - TPoint3D{kMassOffset, 0.0, 0.0};
  }
  // Has to happen before the new construction is made, so that the text stays in the pickable one.
  // The value gets four significant digits: 12.3456 becomes 12.35.
  AddText(highlight ? kMassHighlightColor : kMassColor, anchor, core::FormatFloat("%.4g", value), kMassTextHeight,
          0.0, attachment);

  // Only the text can be picked: the lines go into a construction the pick tool ignores.
  cad::document::TCAD_Document& doc = *Doc();
  const std::string name = doc.CurrentConstruction()->Name() + "_";
  doc.CurrentGroup()->ChildList()->NewConstruction(name)->SetShellFang(false);

  AddLine(kMassColor, p1, p2, false);
  const auto mark = [&](const TPoint3D& end, double angle) {
    AddLine(kMassColor, end, end.NewPointPolar(kMassOffset, angle), false);
  };
  if (planar) {
    // The direction toward the other end is left out because the line already covers it. With a =
    // 0, p1 gets marks at 90, 180 and 270 degrees and p2 at 270, 0 and 90.
    for (double angle : {a + 90.0, a + 180.0, a + 270.0}) mark(p1, angle);
    for (double angle : {a + 270.0, a, a + 90.0}) mark(p2, angle);
    return;
  }
  // With ends at different heights both get marks along x, y and z in both directions, so they can
  // be seen from above as well as from the side.
  const TPoint3D up{0.0, 0.0, kMassOffset};
  for (double angle : {90.0, 180.0, 270.0, 0.0}) mark(p1, angle);
  AddLine(kMassColor, p1, p1 + up, false);
  AddLine(kMassColor, p1, p1 - up, false);
  for (double angle : {270.0, 0.0, 90.0, 180.0}) mark(p2, angle);
  AddLine(kMassColor, p2, p2 + up, false);
  AddLine(kMassColor, p2, p2 - up, false);
}

}  // namespace anchor::graphics
