/*
 * Builds the 3D scene of an anchor position from its model and leads clicks in the scene back to
 * the model's inputs. A rebuild clears the floor, derives all dimensions in millimetres into
 * FMasse and then runs the Build methods, which add groups, constructions and entities to whatever
 * group and construction is current. A construction's SortOrder carries the identifier of a page
 * value; a click uses it to open the floating editor or to toggle a concrete edge, hovering uses
 * it to compose a hint. Rebuilds asked for during a pick are postponed through FInPick and
 * FRebuildPending, because they free the constructions being walked. The picture exports reset the
 * view for the drawing and put the user's rotation back afterwards.
 */
#include "anchor/graphics/grafik.h"

#include "app/forms/custom_editors.h"
#include "app/forms/cx_editors.h"
#include "app/language_resources.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"
#include "app/project/load_predicates.h"
#include "app/project/page_values.h"
#include "cad/document/cad_view.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_text.h"
#include "cad/geometry/coordinate_helpers.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "core/geometry/matrix_utils.h"

#include "core/units/quantity_values.h"

#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QOpenGLWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace anchor::graphics {

using core::TLengthUnit;
using core::TPoint3D;
using model::TAnchorPlateShape;

namespace {

constexpr int kColorLines = 7;
constexpr int kColorAnchor = 44;
constexpr int kColorLanglochColor = 177;
constexpr int kColorNut = 251;
constexpr int kColorPlateOutline = 252;
constexpr int kColorOffset = 254;
constexpr int kColorGroupCentre = 255;
constexpr double kLoadTextHeight = 35.0;
// The anchor numbers: white on the dark steel of the plate, the lines' black on the concrete
// where no plate is shown; large enough to read beside the nut at the view's usual zoom.
constexpr int kColorAnchorNumberOnPlate = 255;
constexpr double kAnchorNumberHeight = 30.0;

double Mm(const core::TLengthValue& v) { return v.GetValueIn(TLengthUnit::lu_mm); }
double ExtentMm(double aDisplayValue) { return core::TLengthValue::GetValueIn(aDisplayValue, TLengthUnit::lu_mm); }

// One load component: its input, its constructions and how its arrow and label sit.
struct TLoadComponent {
  const char* Name;
  // Given to the label's construction, so a click on the text opens this load's editor; the arrow
  // gets -1 instead.
  int SortOrder;
  // Direction of a positive load in scene axes. The model's y and z lie in the plate as scene x
  // and y, and the model's x is the scene's z, normal to the plate.
  TPoint3D Axis;
  bool Round;
  int Attachment;
};
// The index into this table is the k used by LoadArrowPoint, LoadInput, LoadName and the drawn
// flags in BuildLoads: N, Vy, Vz, Mx, My, Mz. Reordering one of them means reordering them all.
constexpr TLoadComponent kLoads[6] = {
    {"cTensile", app::tagLoadN, {0, 0, 1}, false, 4},        {"cShearY", app::tagLoadVy, {1, 0, 0}, false, 1},
    {"cShearZ", app::tagLoadVz, {0, 1, 0}, false, 6},         {"cBendingMomentX", app::tagLoadMx, {0, 0, 1}, true, 7},
    {"cBendingMomentY", app::tagLoadMy, {1, 0, 0}, true, 9},  {"cBendingMomentZ", app::tagLoadMz, {0, 1, 0}, true, 4},
};

}  // namespace

// Collects every dimension the Build methods share, converted to millimetres, so that they agree
// on heights and edges. Without a plate the heights zA and zM fall to the concrete surface at 0.
TGrafikMasse GrafikMasse(const app::TAnchorPosition& aCase) {
  const app::TGeometry& geometry = aCase.Geometry();
  const app::TAnchorPlate& plate = geometry.AnchorPlate();
  const app::TConcrete& concrete = geometry.Concrete();
  const app::TAnchorGroup& group = geometry.AnchorGroup();
  TGrafikMasse m;
  m.PlateVisible = plate.Visible();
  m.W = Mm(plate.Width());
  // A circle takes its width as length too, so later code can treat it as a square box.
  m.L = plate.Shape() == TAnchorPlateShape::apsKreis ? m.W : Mm(plate.Length());
  m.tP = Mm(plate.Thickness());
  // A very thin plate is still drawn 4 mm thick, and anchors must sit on that drawn surface: a
  // thickness of 2 gives zA 4 and h 4.5. BuildAnchorPlate uses the same minimum.
  m.zA = m.PlateVisible ? std::max(m.tP, 4.0) : 0.0;
  // Half a millimetre above the surface keeps the centre marks from lying in the same plane as the
  // plate.
  m.h = m.zA + 0.5;
  m.zM = m.PlateVisible ? m.tP + 5.0 : 0.0;
  m.T = Mm(concrete.Thickness());
  // D is the depth that is drawn, T the value that was entered. A thickness of 0 still shows a 50
  // mm slab, while T stays 0 and makes the dimension chain highlight itself.
  m.D = std::max(m.T, 50.0);
  m.yL = ExtentMm(group.Left());
  m.yR = ExtentMm(group.Right());
  m.zB = ExtentMm(group.Bottom());
  m.zT = ExtentMm(group.Top());
  // An edge nearer than the cut-off shows at its true distance; everything else is cut 300 mm
  // beyond the plate.
  const double cutY = m.W / 2 + 300, cutZ = m.L / 2 + 300;
  // Edge distances count from the outermost anchor, so the group's extent is added to them. With a
  // plate width of 200 the cut lies at 400; with Left at -80 an edge distance of 150 gives 150 +
  // 80 = 230 and xLeft is -230. Without an edge 2000 + 80 is cut to 400 and xLeft is -400.
  m.xLeft = -std::min(concrete.EdgeLeft() ? Mm(concrete.EdgeDistanceLeft()) - m.yL : 2000 - m.yL, cutY);
  m.xRight = std::min(concrete.EdgeRight() ? Mm(concrete.EdgeDistanceRight()) + m.yR : m.yR + 2000, cutY);
  m.yBottom = -std::min(concrete.EdgeBottom() ? Mm(concrete.EdgeDistanceBottom()) - m.zB : 2000 - m.zB, cutZ);
  m.yTop = std::min(concrete.EdgeTop() ? Mm(concrete.EdgeDistanceTop()) + m.zT : m.zT + 2000, cutZ);
  return m;
}

// Gives the point where the arrow of load k is placed, in scene coordinates. N and Mx sit over the
// profile, the others stand outside the plate. BuildMittelpunkte also calls it with 0 to mark
// where N acts.
TPoint3D LoadArrowPoint(const app::TAnchorPosition& aCase, const TGrafikMasse& m, int k) {
  const double py = Mm(aCase.Profile().PositionY()), pz = Mm(aCase.Profile().PositionZ());
  const double t = m.PlateVisible ? m.tP : 0.0;
  const app::TLoads& loads = aCase.Loads();
  switch (k) {
    // A negative load turns its arrow round, so the point moves 150 mm further out. The label
    // offsets in BuildLoads undo this shift.
    case 0: return {py, pz, t + (loads.N_u().Value() < 0 ? 300.0 : 150.0)};
    // For a plate width of 200 this is 100 + 215 = 315 for a positive shear force and 465 for a
    // negative one.
    case 1: return {m.W / 2 + 215 + (loads.V_uy().Value() < 0 ? 150.0 : 0.0), pz, t + 100};
    case 2: return {py, m.L / 2 + 215 + (loads.V_uz().Value() < 0 ? 150.0 : 0.0), t + 100};
    case 3: return {py, pz, 450};
    case 4: return {-m.W / 2 - 215, pz, t + 100};
    case 5: return {py, -m.L / 2 - 215, t + 100};
    default: return {};
  }
}

std::string LoadName(const app::TAnchorPosition& aCase, int k) {
  const std::span<const app::TLoadName> names = app::LoadNames();
  // The sign is tested before the cast, since a negative k would turn into a huge index. An index
  // outside the list gives an empty name.
  if (k < 0 || static_cast<std::size_t>(k) >= names.size()) return {};
  return app::LoadSpelling(names[static_cast<std::size_t>(k)], &aCase).Scene;
}

// Draws a cut through the concrete as a ragged line of n points: both ends exact, those between
// pushed sideways at random. The exact ends let neighbouring sides meet at the corners. Fewer than
// two points give the straight line.
core::TPointList BrokenEdgePoints(const TPoint3D& a, const TPoint3D& b, int n, double m, std::mt19937& aRandom) {
  core::TPointList points;
  if (n < 2) return {a, b};
  const TPoint3D delta = b - a;
  const double length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
  // Coinciding ends have no direction; the zero vector avoids a division by zero and leaves the
  // inner points on a.
  const TPoint3D u = length > 0 ? delta * (1.0 / length) : TPoint3D{};
  // The direction turned clockwise by a quarter in the plane. BuildConcrete runs round the slab
  // clockwise seen from above, so this points into the concrete and the ragged line stays within
  // the slab's rectangle.
  const TPoint3D q{u.y, -u.x, u.z};
  const double step = length / n;
  std::uniform_int_distribution<int> r(0, 9);
  points.push_back(a);
  // The random digit scales the offset from 0 to 0.9 times m, so with m = 10 a point moves inward
  // by 0 to 9 mm.
  for (int i = 1; i <= n - 2; ++i) points.push_back(a + u * (i * step) + q * (r(aRandom) * 0.1 * m));
  points.push_back(b);
  return points;
}

// Replaces both lists with the closed outline of a slotted hole around c, lying along x or, when
// vertical, along y.
void LanglochOutline(const TPoint3D& c, double w, bool vertical, core::TPointList& points, core::TBulgeList& bulges) {
  using core::TMatrixUtils;
  points = {{-1.5 * w, 0.5 * w, 0}, {1.5 * w, 0.5 * w, 0}, {1.5 * w, -0.5 * w, 0}, {-1.5 * w, -0.5 * w, 0}};
  // A bulge belongs to the segment starting at its point, and -1 is a clockwise half circle. The
  // two short sides thus become round ends pointing outwards: w = 10 gives straight sides of 30
  // and a total length of 40.
  bulges = {0, -1, 0, -1};
  const core::Matrix move = TMatrixUtils::TranslateMatrix(c);
  const core::Matrix turn = TMatrixUtils::RotateMatrix(vertical ? std::numbers::pi / 2 : 0.0, core::UnitZ3D);
  const core::Matrix m = *core::MultiplyMatrixPtr(&turn, &move);
  for (TPoint3D& p : points) {
    p = core::PointTransformHomogeneous(p, m);
    // The outline is kept flat; BuildAnchors passes the height separately through the centre
    // point.
    p.z = 0;
  }
}

namespace {

// A load input's value in its display unit and its text with unit, shortest form.
struct TLoadInput {
  // BuildLoads uses this for its sign, which picks the arrow's direction and the label's place;
  // the number on screen comes from Text.
  double Value;
  std::string Text;
};
template <class V>
TLoadInput Input(const V& v) {
  return {v.Value(), v.AsString(true, true, false, 0)};
}
TLoadInput LoadInput(const app::TAnchorPosition& aCase, int k) {
  const app::TLoads& l = aCase.Loads();
  switch (k) {
    case 0: return Input(l.N_u());
    case 1: return Input(l.V_uy());
    case 2: return Input(l.V_uz());
    case 3: return Input(l.M_ux());
    case 4: return Input(l.M_uy());
    default: return Input(l.M_uz());
  }
}

}  // namespace

namespace {

// What a pickable construction means: the binder its click goes to, by its page value.
enum class TBinder { None, Geometry, Loads, Edge };

// Decides what a click on a construction leads to. Identifiers without a page value, or whose
// value has no use in the scene, give None, and OpenEditor then closes any open editor.
TBinder BinderOf(int aIdentifier) {
  const app::TPageValue* value = app::PageValueOf(aIdentifier);
  if (!value || value->Scene == app::TSceneUse::None) return TBinder::None;
  // Tested before the page, because a toggle is switched by the click itself and must not open a
  // number editor.
  if (value->Scene == app::TSceneUse::Toggle) return TBinder::Edge;
  return value->Page == app::TValuePage::Loads ? TBinder::Loads : TBinder::Geometry;
}

// Null while no host is registered or no position is current, so callers test the result before
// using it.
app::TAnchorPosition* CurrentCase() {
  const app::IAnchorModelHost* host = app::GetAnchorModelHost();
  return host ? host->GetCurrentPosition() : nullptr;
}

}  // namespace

// Composes the hover text from the value's name and its unit, such as a name b with unit mm giving
// "b [mm]". The text is empty when the identifier means nothing in the scene.
std::string ConstructionHintText(const app::TAnchorPosition* aCase, int aIdentifier) {
  const app::TPageValue* m = app::PageValueOf(aIdentifier);
  if (!m || m->Scene == app::TSceneUse::None) return {};
  std::string text;
  // A load's name depends on the position, so it is spelled the same way as the label in the scene
  // instead of coming from the fixed language texts.
  if (m->HintID == app::kHintLoadName) {
    const app::TLoadName* load = app::LoadNameOf(m->Tag);
    if (!load) return {};
    text = app::LoadSpelling(*load, aCase).Scene;
  } else if (m->HintID != 0) {
    text = app::GetLanguageText(m->HintID);
  } else {
    return {};
  }
  const std::string unit = app::UnitTraits(m->Unit).UnitText(std::nullopt);
  if (unit.empty()) return text;
  return text + " [" + unit + "]";
}

TGrafik::TGrafik(QWidget* panelOwner, cad::document::TGLMaterialLibrary* glMaterialLibrary,
                 std::unique_ptr<app::TCustomEditors> editorsGeometry, std::unique_ptr<app::TCustomEditors> editorsLoads)
    : TCustomGrafik(panelOwner, glMaterialLibrary),
      FEditorsGeometry(std::move(editorsGeometry)),
      FEditorsLoads(std::move(editorsLoads)) {
  cad::document::TCAD_View& view = *Doc()->CurrentView();
  view.DrawFramebufferToPanel = true;
  // Either set of editors may be null. Leaving the floating editor hides it through this callback,
  // which captures this and is therefore removed again in the destructor.
  for (app::TCustomEditors* editors : {FEditorsGeometry.get(), FEditorsLoads.get()})
    if (editors) editors->SetOnGrafikEditExit([this](QObject*) { HideEditor(); });
  // The one editor is a child of the view and is shared by all values; OpenEditor binds it to the
  // value that was clicked.
  FEdit = new app::TcxCurrencyEdit(&view);
  FEdit->hide();
  FEdit->resize(kEditWidth, kEditHeight);
  // Held as a replaceable function, so the position of the editor and of the hint need not come
  // from the real mouse.
  GlobalCursorPos = [] { return QCursor::pos(); };
}

TGrafik::~TGrafik() {
  // The editor goes first: leaving it must not reach a binder or this scene any more.
  for (app::TCustomEditors* editors : {FEditorsGeometry.get(), FEditorsLoads.get()})
    if (editors) editors->SetOnGrafikEditExit({});
  if (FEdit) {
    // Deleting a focused editor can still make it report a loss of focus; with its signals blocked
    // that reaches no binder.
    FEdit->blockSignals(true);
    delete FEdit.data();
  }
  FEditorsLoads.reset();
  FEditorsGeometry.reset();
  // The view got this object as event filter in ZoomAll; removing a filter that was never
  // installed does nothing.
  if (Doc() && Doc()->CurrentView()) Doc()->CurrentView()->removeEventFilter(this);
}

QPoint TGrafik::CursorPos() const { return GlobalCursorPos ? GlobalCursorPos() : QCursor::pos(); }

void TGrafik::DoConstructionsSelected() {
  // The pick tool walks the scene after this returns: nothing may rebuild it in between.
  const bool wasInPick = std::exchange(FInPick, true);
  struct TPickEnd {
    bool& Flag;
    bool Was;
    // Puts back the previous value instead of false, so a nested call does not end the protection
    // of the outer one. As a destructor it also runs on the early return below and on an
    // exception.
    ~TPickEnd() { Flag = Was; }
  } pickEnd{FInPick, wasInPick};
  TCustomGrafik::DoConstructionsSelected();
  if (!fCurConstruction) {
    if (FEdit) FEdit->hide();
    return;
  }
  if (BinderOf(fCurConstruction->SortOrder()) == TBinder::Edge)
    ToggleEdge();
  else
    OpenEditor(fCurConstruction->SortOrder());
}

void TGrafik::DoMouseMoving(cad::document::TShiftState Shift, int X, int Y) {
  TCustomGrafik::DoMouseMoving(Shift, X, Y);
  // While a zoom is running the hint is left as it is, neither shown nor hidden.
  if (IsZoomBusy()) return;
  if (fCurConstruction)
    ShowConstructionHint(ConstructionHintText(CurrentCase(), fCurConstruction->SortOrder()));
  else
    HideHint();
}

void TGrafik::OpenEditor(int aIdentifier) {
  if (!FEdit) return;
  const TBinder binder = BinderOf(aIdentifier);
  app::TCustomEditors* editors = nullptr;
  if (binder == TBinder::Geometry) editors = FEditorsGeometry.get();
  if (binder == TBinder::Loads) editors = FEditorsLoads.get();
  if (binder != TBinder::Geometry && binder != TBinder::Loads) {
    // Nothing to edit: an editor still bound to the previous value would write into it.
    HideEditor();
    return;
  }
  // The binding comes before the editor is shown, so it appears with the new value already in
  // place.
  if (editors) editors->InitCxCurrencyEdit_Grafik(FEdit, aIdentifier);
  cad::document::TCAD_View& view = *Doc()->CurrentView();
  // The editor is a child of the view, so the global mouse position is converted to view
  // coordinates before centring on it: at x = 250 an editor 100 wide starts at 200.
  const QPoint at = view.mapFromGlobal(CursorPos());
  FEdit->move(at.x() - FEdit->width() / 2, at.y() - FEdit->height() / 2);
  FEdit->show();
  FEdit->raise();
  // With the focus here, CommitEditor can later take the value by clearing the focus.
  FEdit->setFocus();
}

// Flips the concrete edge behind the clicked side between a real edge and a cut, tells the project
// which value changed and asks for a rebuild.
void TGrafik::ToggleEdge() {
  if (!fCurConstruction) return;
  const int identifier = fCurConstruction->SortOrder();
  app::TAnchorPosition* position = CurrentCase();
  if (!position) return;
  app::TConcrete& concrete = position->Geometry().Concrete();
  switch (identifier) {
    case app::tagEdgeLeft: concrete.SetEdgeLeft(!concrete.EdgeLeft()); break;
    case app::tagEdgeRight: concrete.SetEdgeRight(!concrete.EdgeRight()); break;
    case app::tagEdgeBottom: concrete.SetEdgeBottom(!concrete.EdgeBottom()); break;
    case app::tagEdgeTop: concrete.SetEdgeTop(!concrete.EdgeTop()); break;
    // An identifier that is no edge changes nothing, so there is no notification and no rebuild.
    default: return;
  }
  // The notification is queued, so its receivers do not run inside the pick. Without a project the
  // edge is still switched and redrawn.
  if (const app::IAnchorProjectHost* projects = app::GetAnchorProjectHost())
    if (app::TAnchorProject* project = projects->GetProject()) project->QueueNotifyChange(identifier);
  // The pick tool still walks the scene after this callback: the rebuild, which frees every
  // construction, waits until it has returned.
  PostRebuild(false);
}

// Runs one rebuild from the event loop however many were requested before it. The wish to keep the
// editor open adds up: one request with true is enough, and Aktualisize resets it.
void TGrafik::PostRebuild(bool aKeepEditor) {
  FKeepEditor = FKeepEditor || aKeepEditor;
  if (FRebuildPending) return;
  FRebuildPending = true;
  // Having this as the timer's context drops the call if the scene is destroyed first.
  QTimer::singleShot(0, this, [this] {
    // Cleared before the rebuild, because Aktualisize may find a pick in progress and must then be
    // able to post itself again.
    FRebuildPending = false;
    Aktualisize();
  });
}

void TGrafik::HideEditor() {
  if (FEdit) {
    // Only hides: a focused editor losing the focus here must not report to its binder.
    const QSignalBlocker blocker(FEdit.data());
    FEdit->hide();
  }
  // The selection goes together with the editor, so no construction stays marked as being edited.
  if (Doc()) Doc()->Fang().SelectedConstr.Clear();
}

void TGrafik::ShowConstructionHint(const std::string& aText) {
  cad::document::TCAD_View& view = *Doc()->CurrentView();
  // Mouse moves arrive in quick succession over the same construction; the visible tooltip is
  // touched when the text changes, not at every move.
  const bool changed = aText != FHint || !FShowHint;
  FHint = aText;
  FShowHint = true;
  view.setToolTip(QString::fromStdString(aText));
  view.ClientAreaGL()->setCursor(Qt::PointingHandCursor);
  // A hint already up follows the construction under the mouse.
  if (changed && QToolTip::isVisible()) {
    if (aText.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(CursorPos(), view.toolTip(), &view);
  }
}

void TGrafik::HideHint() {
  cad::document::TCAD_View& view = *Doc()->CurrentView();
  // Remembered before the reset, so a tooltip that did not come from this scene is left alone.
  const bool wasShown = FShowHint;
  FHint.clear();
  FShowHint = false;
  view.setToolTip({});
  view.ClientAreaGL()->unsetCursor();
  if (wasShown && QToolTip::isVisible()) QToolTip::hideText();
}

// Takes over a value still being typed before the view changes. A hidden or unmodified editor has
// nothing to hand over.
void TGrafik::CommitEditor() {
  if (!FEdit || !FEdit->isVisible() || !FEdit->isModified()) return;
  // Cleared first: if the exit handler leads back here, the second call stops at the test above
  // and the value is not reported twice.
  FEdit->setModified(false);
  if (FEdit->hasFocus()) {
    // Leaving the editor is the binder's exit path: the value is taken, then reported.
    FEdit->clearFocus();
  } else {
    // Without the focus there is no loss of focus to trigger the exit path, so its two steps are
    // done by hand: check the text first, then report.
    FEdit->ValidateEdit();
    emit FEdit->Exit();
  }
}

void TGrafik::Zoom(double factor) {
  // Committing must come before hiding: HideEditor blocks the editor's signals, and CommitEditor
  // ignores an editor that is not visible.
  CommitEditor();
  HideEditor();
  Doc()->CurrentView()->Zoom(factor);
}

void TGrafik::ZoomAll() {
  cad::document::TCAD_View& view = *Doc()->CurrentView();
  // Updates are held until EndUpdate, so the rebuild that a committed value may cause and the fit
  // appear together.
  view.BeginUpdate();
  CommitEditor();
  HideEditor();
  view.Zoom_Alles(nullptr);
  if (!FResizeHandlerInstalled) {
    // Installed at the first fit and only once. From then on a change of the view's size asks for
    // another fit.
    view.installEventFilter(this);
    FResizeHandlerInstalled = true;
  }
  // Fit once more after the events waiting now (a pending layout may still resize the
  // view), without processing them here: that let resizes and clicks run inside this call.
  if (!FRefitPending) {
    FRefitPending = true;
    QTimer::singleShot(0, this, [this] {
      FRefitPending = false;
      // By the time the timer fires the document or its view may be gone.
      if (!Doc() || !Doc()->CurrentView()) return;
      Doc()->CurrentView()->Zoom_Alles(nullptr);
      Doc()->CurrentView()->Invalidate();
    });
  }
  view.EndUpdate();
  view.Invalidate();
}

// Watches resizes of the view without consuming them; the event goes on to its normal handling.
bool TGrafik::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::Resize && Doc() && aWatched == Doc()->CurrentView()) PostZoomAllRequest();
  return QObject::eventFilter(aWatched, aEvent);
}

// Folds a burst of resize events into one signal, emitted from the event loop after the view has
// finished its own resizing. The flag is cleared before emitting, so a resize caused by a receiver
// can request again.
void TGrafik::PostZoomAllRequest() {
  if (FZoomAllRequestPending) return;
  FZoomAllRequestPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FZoomAllRequestPending = false;
        emit zoomAllRequested();
      },
      Qt::QueuedConnection);
}

// The root object's frame holds the user's rotation. It is saved by value, so the ResetView in an
// export cannot alter the copy.
TGrafik::TRootFrame TGrafik::SaveRootMatrix() const {
  const auto& root = Doc()->CurrentView()->RootGLObject();
  return {root.Position(), root.Direction(), root.Up(), root.Scale()};
}

void TGrafik::RestoreRootMatrix(const TRootFrame& aFrame) {
  auto& root = Doc()->CurrentView()->RootGLObject();
  root.SetPosition(aFrame.Position);
  // Direction and up vector are set in one call, since together they define the rotation.
  root.SetOrientation(aFrame.Direction, aFrame.Up);
  root.SetScale(aFrame.Scale);
  Doc()->CurrentView()->Invalidate();
}

void TGrafik::DrawToBitmap2(QImage& aBitmap) {
  TCoordinateAxes* axes = CoordinateAxes();
  const bool axesVisible = axes && axes->Visible();
  const TRootFrame frame = SaveRootMatrix();
  // Put back even when the picture fails: the user's rotation and the axes stay.
  struct TRestore {
    TGrafik& Self;
    TCoordinateAxes* Axes;
    bool Visible;
    TRootFrame Frame;
    ~TRestore() {
      if (Axes) Axes->SetVisible(Visible);
      Self.RestoreRootMatrix(Frame);
    }
  } restore{*this, axes, axesVisible, frame};
  // The axes are an aid on screen and do not belong in the picture; the guard above shows them
  // again if they were visible.
  if (axes) axes->SetVisible(false);
  ResetView(false);
  // The export renders without the view's before-frame step: the texts face the picture's
  // camera from here (the next frame on screen turns them back).
  TurnAllTextsToCamera();
  Doc()->DrawBitmap2(aBitmap, kPictureZoom, true);
}

void TGrafik::DrawToMetafile(cad::document::TMetafile& metafile) {
  const TRootFrame frame = SaveRootMatrix();
  struct TRestore {
    TGrafik& Self;
    TRootFrame Frame;
    // Runs when the method is left in any way, so the user's rotation returns even if drawing
    // throws.
    ~TRestore() { Self.RestoreRootMatrix(Frame); }
  } restore{*this, frame};
  ResetView(false);
  // Must follow ResetView, because the texts are turned towards the camera as it stands after the
  // reset.
  TurnAllTextsToCamera();
  Doc()->DrawMetafile(metafile, 1.0);
}

// Rebuilds the scene for the current position, or postpones this while a pick is walking it. With
// no current position the existing scene stays as it is.
void TGrafik::Aktualisize() {
  if (FInPick) {
    // True keeps the editor open, as the pick in progress may just have opened it and the late
    // rebuild would otherwise hide it.
    PostRebuild(true);
    return;
  }
  if (const app::TAnchorPosition* position = CurrentCase()) Aktualisize(*position);
  FKeepEditor = false;
}

void TGrafik::Aktualisize(const app::TAnchorPosition& aCase) {
  cad::document::TCAD_Document& doc = *Doc();
  cad::document::TCAD_View& view = *doc.CurrentView();
  view.BeginUpdate();
  // Everything of the previous build goes: nothing may keep pointing into it.
  doc.CurrentFloor()->ChildList()->Clear();
  // The cleared list held the constructions these pointers refer to, so they are reset before the
  // first Build method adds anything.
  doc.SetCurrentGroup(nullptr);
  doc.SetCurrentConstruction(nullptr);
  fCurConstruction = nullptr;
  // The same seed at each rebuild gives the same ragged edges, so the cuts do not jump when some
  // other value changes.
  FRandom.seed(kCutSeed);
  // Must come before the Build methods, all of which but the light read their heights and edges
  // from it.
  FMasse = GrafikMasse(aCase);

  BuildLight();
  BuildAnchors(aCase);
  BuildMassketten(aCase);
  BuildLoads(aCase);
  BuildConcrete(aCase);
  BuildAnchorPlate(aCase);
  BuildMittelpunkte(aCase);

  // Only the first build fits the view; later ones keep the zoom the user has chosen.
  if (!fIsZoomed) {
    view.Zoom_Alles(nullptr);
    fIsZoomed = true;
  }
  view.ReSetCamera(false);
  if (FEdit && !FKeepEditor) FEdit->hide();
  doc.Fang().SelectedConstr.Clear();
  view.EndUpdate();
}

void TGrafik::BuildLight() {
  AddGroup("gLight", false);
  AddConstruction("cLight", -1);
  const persistence::TColor grey = persistence::RGBColor(0xC0, 0xC0, 0xC0);
  Doc()->CurrentConstruction()->Entities()->AddLight(1, 1.0, 0, {200, -400, 600}, true, 0, 0, 60, 0, 1, grey, grey,
                                                       persistence::TColor(0), cad::document::TLightStyle::lsSpot,
                                                       {-0.2, 0.4, -1.0});
}

void TGrafik::BuildAnchors(const app::TAnchorPosition& aCase) {
  AddGroup("gAnchors", true);
  for (const auto& item : aCase.Geometry().AnchorGroup().Positions()) {
    AddConstruction("cAnchor " + std::to_string(item->ID() + 1), -1);
    // The anchor's y and z in the model become x and y of the scene, at the height of the drawn
    // plate surface.
    const TPoint3D c{Mm(item->Y()), Mm(item->Z()), FMasse.zA};
    if (item->Langloch() != model::TLangloch::llNone) {
      core::TPointList points;
      core::TBulgeList bulges;
      LanglochOutline(c, 10, item->Langloch() == model::TLangloch::llVertical, points, bulges);
      AddLangloch(kColorLanglochColor, c, points, bulges);
    }
    AddDuebel(kColorAnchor, c, 5, 10);
    core::TPointList nut;
    for (int i = 0; i < 6; ++i) {
      // Six corners, 60 degrees apart on a radius of 10, form the hexagon of the nut. Their z is
      // cleared since AddMutter gets the height as its own argument.
      TPoint3D p = c.NewPointPolar(10, i * 60.0);
      p.z = 0;
      nut.push_back(p);
    }
    AddMutter(kColorNut, nut, FMasse.zA + 5);
    // IDs count from 0 and the labels from 1. The text stands 20 mm to the side of the anchor and
    // 10 mm above it, clear of the nut.
    AddText(FMasse.PlateVisible ? kColorAnchorNumberOnPlate : kColorLines, c + TPoint3D{20, -20, 10},
            std::to_string(item->ID() + 1), kAnchorNumberHeight, 0, 8);
  }
}

void TGrafik::AddOffsetLeg(const TPoint3D& from, const TPoint3D& to, const std::string& text) {
  cad::entities::TLine_* line = AddLine(kColorOffset, from, to, false);
  line->SetLineTypeID(1);
  line->SetLineTypeScale(0.5);
  // The label sits at the middle of the leg and 10 mm higher: a leg from x = 0 to x = 40 has its
  // text at 20.
  AddText(kColorOffset, (from + to) * 0.5 + TPoint3D{0, 0, 10}, text, 20, 0, 8);
}

void TGrafik::BuildMassketten(const app::TAnchorPosition& aCase) {
  const app::TGeometry& geometry = aCase.Geometry();
  const app::TAnchorPlate& plate = geometry.AnchorPlate();
  const app::TConcrete& concrete = geometry.Concrete();
  const app::TAnchorGroup& group = geometry.AnchorGroup();
  const TGrafikMasse& m = FMasse;
  const double W = m.W, L = m.L, zM = m.zM;
  AddGroup("gMassketten", true);
  // Gives each dimension a construction of its own, so it can be picked by its identifier. The end
  // points are in millimetres while value is in the display unit, so the printed number is not
  // measured from the points.
  const auto chain = [&](const char* name, int id, const TPoint3D& p1, const TPoint3D& p2, double value,
                         bool opposite = false, bool highlight = false) {
    AddConstruction(name, id);
    AddMasskette(p1, p2, value, opposite, highlight);
  };
  if (m.PlateVisible) {
    // Rectangle and ellipse have two independent dimensions. A circle gets the width alone, under
    // an identifier of its own.
    if (plate.Shape() == TAnchorPlateShape::apsViereck || plate.Shape() == TAnchorPlateShape::apsEllipse) {
      chain("cAnchorPlateWidth", app::tagPlateWidth, {-W / 2, -L / 2 - 65, zM}, {W / 2, -L / 2 - 65, zM}, plate.Width().Value());
      chain("cAnchorPlateLength", app::tagPlateLength, {-W / 2 - 65, -L / 2, zM}, {-W / 2 - 65, L / 2, zM}, plate.Length().Value(),
            true);
    } else if (plate.Shape() == TAnchorPlateShape::apsKreis) {
      chain("cAnchorPlateWidth", app::tagPlateWidth2, {-W / 2, -L / 2 - 65, zM}, {W / 2, -L / 2 - 65, zM}, plate.Width().Value());
    }
  }
  // Drawn along the depth D but labelled with the entered thickness, so a thickness of 0 shows a
  // highlighted 0 beside the 50 mm slab.
  chain("cMKConcreteThickness", app::tagConcreteThickness, {W / 2 + 65, m.yBottom - 1, -m.D}, {W / 2 + 65, m.yBottom - 1, 0},
        concrete.Thickness().Value(), false, m.T == 0);
  // The chain ends at the drawn side, which may be cut short: an edge 1000 away on a plate 200
  // wide is drawn only to 400 from the centre, yet the label still says 1000.
  if (concrete.EdgeLeft())
    chain("cMKEdgeLeft", app::tagEdgeDistanceLeft, {m.xLeft, L / 2 + 140, zM}, {m.yL, L / 2 + 140, zM}, concrete.EdgeDistanceLeft().Value());
  if (concrete.EdgeRight())
    chain("cMKEdgeRight", app::tagEdgeDistanceRight, {m.yR, L / 2 + 140, zM}, {m.xRight, L / 2 + 140, zM},
          concrete.EdgeDistanceRight().Value());
  if (concrete.EdgeBottom())
    chain("cMKEdgeBottom", app::tagEdgeDistanceBottom, {W / 2 + 140, m.yBottom, zM}, {W / 2 + 140, m.zB, zM},
          concrete.EdgeDistanceBottom().Value());
  if (concrete.EdgeTop())
    chain("cMKEdgeTop", app::tagEdgeDistanceTop, {W / 2 + 140, m.yTop, zM}, {W / 2 + 140, m.zT, zM}, concrete.EdgeDistanceTop().Value());

  // The y spacings follow each other from the left anchor: with yL = -100, Sy1 = 120 and yR = 100
  // the first chain runs from -100 to 20 and the second from 20 to 100. In z the first counts down
  // from the top and the second up from the bottom. A spacing of zero has no chain.
  const double sy1 = Mm(group.Achsabstand_Sy1()), sy2 = Mm(group.Achsabstand_Sy2());
  const double sz1 = Mm(group.Achsabstand_Sz1()), sz2 = Mm(group.Achsabstand_Sz2());
  if (!core::IsZero(sy1))
    chain("cAchsabstandSy1", app::tagAnchorSpacingY1, {m.yL, L / 2 + 65, zM}, {m.yL + sy1, L / 2 + 65, zM},
          group.Achsabstand_Sy1().Value());
  if (!core::IsZero(sy2))
    chain("cAchsabstandSy2", app::tagAnchorSpacingY2, {m.yL + sy1, L / 2 + 65, zM}, {m.yR, L / 2 + 65, zM},
          group.Achsabstand_Sy2().Value());
  if (!core::IsZero(sz1))
    chain("cAchsabstandSz1", app::tagAnchorSpacingZ1, {W / 2 + 65, m.zT, zM}, {W / 2 + 65, m.zT - sz1, zM},
          group.Achsabstand_Sz1().Value());
  if (!core::IsZero(sz2))
    chain("cAchsabstandSz2", app::tagAnchorSpacingZ2, {W / 2 + 65, m.zB, zM}, {W / 2 + 65, m.zB + sz2, zM},
          group.Achsabstand_Sz2().Value());

  // The offset legs join the current construction (the last chain's lines): not pickable.
  const auto text = [](const core::TLengthValue& v) { return v.AsString(false, true, false, 0); };
  const double gy = Mm(group.PositionY()), gz = Mm(group.PositionZ());
  if (gy != 0 || gz != 0) {
    // The group's offset runs first along y of the scene and then along x: for 30 and 20 from (0,
    // 0) over (0, 20) to (30, 20). A leg of length zero is left out.
    const TPoint3D o{0, 0, m.h + 1};
    const TPoint3D corner{0, gz, m.h + 1};
    if (gz != 0) AddOffsetLeg(o, corner, text(group.PositionZ()));
    if (gy != 0) AddOffsetLeg(corner, corner + TPoint3D{gy, 0, 0}, text(group.PositionY()));
  }
  const double py = Mm(aCase.Profile().PositionY()), pz = Mm(aCase.Profile().PositionZ());
  if (py != 0 || pz != 0) {
    // The profile's offset takes the other way round the corner and lies 1 mm higher, so the two
    // paths stay distinguishable when both offsets are equal.
    const TPoint3D o{0, 0, m.h + 2};
    const TPoint3D corner{py, 0, m.h + 2};
    if (py != 0) AddOffsetLeg(o, corner, text(aCase.Profile().PositionY()));
    if (pz != 0) AddOffsetLeg(corner, corner + TPoint3D{0, pz, 0}, text(aCase.Profile().PositionZ()));
  }
}

void TGrafik::BuildLoads(const app::TAnchorPosition& aCase) {
  AddGroup("gLoads", true);
  const bool plate = FMasse.PlateVisible;
  // Indexed like kLoads. The normal force is shown in every case, the moments about y and z only
  // with a plate to carry them, and the rest depend on the position or the anchor arrangement.
  const bool drawn[6] = {true,
                         app::IsLoadVyUsed(aCase),
                         app::IsLoadVzUsed(aCase),
                         app::IsLoadMxUsed(aCase.Geometry().AnchorGroup().Arrangement()),
                         plate,
                         plate};
  for (int k = 0; k < 6; ++k) {
    if (!drawn[k]) continue;
    const TLoadComponent& c = kLoads[k];
    const TLoadInput input = LoadInput(aCase, k);
    const double v = input.Value;
    const TPoint3D p = LoadArrowPoint(aCase, FMasse, k);
    const int s = SignOf(v);
    const TPoint3D d = c.Axis * static_cast<double>(s);
    TPoint3D label;
    switch (k) {
      // Takes back the 150 mm by which a negative force moves its point, so the label keeps its
      // height: 300 - 150 equals the 150 of a positive one.
      case 0: label = p + TPoint3D{30, 0, v < 0 ? -150.0 : 0.0}; break;
      // Both signs put the text at the same x: 215 + 100 for a positive force and 215 + 150 - 50
      // for a negative one are both 315 beyond the plate's edge. The next case does the same in y.
      case 1: label = p + (v < 0 ? TPoint3D{-50, -30, 0} : TPoint3D{100, -30, 0}); break;
      case 2: label = p + (v < 0 ? TPoint3D{-30, -50, 0} : TPoint3D{-30, 100, 0}); break;
      case 3: label = p + TPoint3D{60, 30, 0}; break;
      case 4: label = p + TPoint3D{-30, 30, 0}; break;
      default: label = p + TPoint3D{90, 0, 0}; break;
    }
    // Label and arrow are separate constructions; the label alone carries the identifier that
    // leads to the editor.
    AddConstruction(c.Name, c.SortOrder);
    AddText(kColorLines, label, LoadName(aCase, k) + " = " + input.Text, kLoadTextHeight, 0,
            c.Attachment);
    AddConstruction(std::string(c.Name) + "Arrow", -1);
    TPoint3D ocs;
    // The arrow is drawn in the coordinate system belonging to its direction d, so its scene point
    // p is converted into that system first.
    cad::geometry::ArbitraryAxisPoint(d, p, ocs);
    if (c.Round)
      AddPfeil_rund(kColorLines, ocs, d);
    else
      AddPfeil(kColorLines, ocs, d, 100);
  }
}

void TGrafik::BuildConcrete(const app::TAnchorPosition& aCase) {
  const app::TConcrete& concrete = aCase.Geometry().Concrete();
  const TGrafikMasse& m = FMasse;
  cad::document::TUniversalCADObject* group = AddGroup("gConcrete", true);
  Doc()->SetCurrentColIndex(kColorLines);
  group->ChildList()->Clear();
  const TPoint3D LB{m.xLeft, m.yBottom, 0}, RB{m.xRight, m.yBottom, 0};
  const TPoint3D LT{m.xLeft, m.yTop, 0}, RT{m.xRight, m.yTop, 0};
  struct TSide {
    const char* Name;
    int SortOrder;
    // True for a real concrete edge, drawn straight; false for a cut through concrete that goes
    // on, drawn ragged.
    bool Edge;
    TPoint3D From, To;
    // The wall spans from Elevation to Elevation plus Thickness. For D = 200 both -200 with +200
    // and 0 with -200 cover the full depth, seen from opposite ends.
    double Elevation, Thickness;
  };
  // In the order of the cover's outline: bottom, left, top, right.
  const TSide sides[4] = {
      {"cConcreteBottom", app::tagEdgeBottom, concrete.EdgeBottom(), RB, LB, -m.D, m.D},
      {"cConcreteLeft", app::tagEdgeLeft, concrete.EdgeLeft(), LB, LT, 0, -m.D},
      {"cConcreteTop", app::tagEdgeTop, concrete.EdgeTop(), LT, RT, -m.D, m.D},
      {"cConcreteRight", app::tagEdgeRight, concrete.EdgeRight(), RT, RB, -m.D, m.D},
  };
  core::TPointList outline;
  for (const TSide& side : sides) {
    AddConstruction(side.Name, side.SortOrder);
    const core::TPointList points =
        side.Edge ? core::TPointList{side.From, side.To} : BrokenEdgePoints(side.From, side.To, 20, 10, FRandom);
    // The material tells the two kinds of side apart: the concrete surface for a real edge,
    // another one for a cut.
    AddLWPolyline(kColorLines, points, {}, side.Thickness, side.Elevation, side.Edge ? "Beton" : "Kante");
    // Reusing the very points of the walls makes cover and ground fit their ragged edges;
    // generating them again would draw new random numbers. The end of one side is the start of the
    // next, so each corner appears twice.
    outline.insert(outline.end(), points.begin(), points.end());
  }
  AddConstruction("cConcreteCover", -1);
  AddLWPolyline(kColorLines, outline, {}, 0, 0, "Beton");
  // The same outline again at the underside of the slab closes the body from below.
  AddConstruction("cConcreteGround", -1);
  AddLWPolyline(kColorLines, outline, {}, 0, -m.D, "Beton");
}

void TGrafik::BuildAnchorPlate(const app::TAnchorPosition& aCase) {
  if (!FMasse.PlateVisible) return;
  // Equals FMasse.zA for a visible plate, the height at which the anchors were placed.
  const double tA = std::max(FMasse.tP, 4.0);
  AddGroup("gAnchorPlate", false);
  AddConstruction("cAnchorPlate", -1);
  const core::TPointList points = aCase.Geometry().AnchorPlate().GetPoints(TLengthUnit::lu_mm);
  cad::entities::TCAD_EntityList& list = *Doc()->CurrentConstruction()->Entities();
  Doc()->SetCurrentColIndex(kColorLines);
  cad::entities::TLWPolyline_* body = list.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, tA, points, {}, 1, 0, 1.0);
  body->SetZTFlag(7);
  body->SetPrivateBrush("Stahl");
  Doc()->SetCurrentColIndex(kColorPlateOutline);
  // A second polyline over the same points in the outline colour; with lighting off its colour
  // does not vary with the view.
  cad::entities::TLWPolyline_* outline = list.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, tA, points, {}, 1, 0, 1.0);
  outline->EnableLightning(false);
}

void TGrafik::BuildMittelpunkte(const app::TAnchorPosition& aCase) {
  const TGrafikMasse& m = FMasse;
  AddGroup("gMittelpunkte", false);
  if (m.PlateVisible) {
    AddConstruction("cCenterAnchorPlate", -1);
    const TPoint3D centre{0, 0, m.h};
    // Each arm of the cross runs diagonally, so 15 is divided by the root of 2: about 10.6 in x
    // and in y.
    const double r = 15 / std::numbers::sqrt2;  // 15 along the diagonal
    AddLine(kColorLines, centre + TPoint3D{-r, -r, 0}, centre + TPoint3D{r, r, 0}, false);
    AddLine(kColorLines, centre + TPoint3D{r, -r, 0}, centre + TPoint3D{-r, r, 0}, false);
  }
  const app::TAnchorGroup& group = aCase.Geometry().AnchorGroup();
  // An empty group has no centre to mark.
  if (group.Count() > 0) {
    AddConstruction("cCenterAnchorGroup", -1);
    TPoint3D g = group.GetCenter();
    // The centre is lifted from the anchors' plane to the height shared by all marks.
    g.z = m.h;
    AddLine(kColorGroupCentre, g - TPoint3D{15, 0, 0}, g + TPoint3D{15, 0, 0}, false);
    AddLine(kColorGroupCentre, g - TPoint3D{0, 15, 0}, g + TPoint3D{0, 15, 0}, false);
    Doc()->SetCurrentColIndex(kColorGroupCentre);
    cad::entities::TCircle_* circle =
        Doc()->CurrentConstruction()->Entities()->AddCircle(1, 1.0, 0, core::UnitZ3D, 0, 9, g, 10);
    circle->SetSegments(6);
    circle->SetZTFlag(3);
  }
  AddConstruction("cCenterLastN", -1);
  // Index 0 is the normal force, so the mark follows the profile's offset and the sign of N. With
  // a plate 20 thick, a positive N and an offset of 20 in y, p is (20, 0, 170) and its foot e is
  // (20, 0, 20.5).
  const TPoint3D p = LoadArrowPoint(aCase, m, 0);
  const TPoint3D e{p.x, p.y, m.h};
  // Three lines: the line of action from the arrow's point down to e, and a cross through e
  // reaching 30 mm to each side.
  for (const auto& [a, b] : {std::pair{p, e}, std::pair{e - TPoint3D{30, 0, 0}, e + TPoint3D{30, 0, 0}},
                             std::pair{e - TPoint3D{0, 30, 0}, e + TPoint3D{0, 30, 0}}}) {
    cad::entities::TLine_* line = AddLine(kColorLines, a, b, false);
    line->SetLineWidth(2);
    line->SetLineTypeID(1);
    line->SetLineTypeScale(2.5);
  }
}

}  // namespace anchor::graphics
