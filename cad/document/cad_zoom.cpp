/*
 * Turns mouse presses, moves and releases into window zooms, pans and rotations of the document's
 * current view, and draws the rubber band while a zoom window is dragged. The handlers at the zoom
 * object's entry read one shared status, FZoom_Status, which says which gesture is waiting for a
 * point or running. The mouse interaction maps buttons to gestures and keeps the cursor state that
 * goes with them; arming a gesture sets that state, and a press then starts the drag. Two sticky
 * flags outlive a drag, so the next press starts it again without a new activation. The fitting
 * zooms for selections work out a box here and leave the camera work to the view.
 */
#include "cad/document/cad_zoom.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

#include "core/geometry/point_utils.h"

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace cad::document {

// Maps window pixels (y downwards) to the range -1 to 1 with y upwards, so both matrices must be
// the identity, as RenderInWindowFrame sets them. In a 200 x 100 window the pixel (50, 25) becomes
// 2*50/200-1 = -0.5 and 2*75/100-1 = 0.5. A size of zero or less counts as 1, which keeps the
// division defined.
void RenderWindowStrip(TGLApi& gl, GLenum aMode, const core::TPoint* aPoints, int aCount, int W, int H) {
  const double w = W > 0 ? W : 1, h = H > 0 ? H : 1;
  gl.Begin(aMode);
  for (int i = 0; i < aCount; ++i) gl.Vertex3d(2.0 * aPoints[i].x / w - 1.0, 2.0 * (h - aPoints[i].y) / h - 1.0, 0.0);
  gl.End();
}

// Runs draw with identity projection and modelview matrices and puts both back afterwards. The
// pops have to mirror the pushes, each under its own matrix mode, and the mode is left at
// modelview. Lighting is off during draw so that the plain colours appear as given.
void RenderInWindowFrame(TGLApi& gl, const std::function<void()>& draw) {
  gl.MatrixMode(GL_MODELVIEW);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_MODELVIEW);
  gl.Disable(GL_LIGHTING);
  draw();
  gl.Enable(GL_LIGHTING);
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.PopMatrix();
}

void TZoomrect::Render(TGLApi& gl, int ViewWidth, int ViewHeight) const {
  if (!FDragging) return;
  RenderInWindowFrame(gl, [&] {
    gl.Color4f(0.5f, 0.5f, 1.0f, 0.0f);
    gl.LineWidth(3.0f);
    gl.PointSize(10.0f);
    // The corners go round the box, not in pairs: the line loop joins neighbours and closes from
    // the last to the first, so another order would draw crossing diagonals.
    const core::TPoint corners[4] = {FStartPoint, {FStartPoint.x, FEndPoint.y}, FEndPoint, {FEndPoint.x, FStartPoint.y}};
    RenderWindowStrip(gl, GL_LINE_LOOP, corners, 4, ViewWidth, ViewHeight);
  });
}

void TCustomZoomRect::RenderZoomrect(TRenderContextInfo& rci) const {
  // The state cache does not see the switches made here.
  FZoomRect.Render(rci.gl(), rci.ViewPortWidth, rci.ViewPortHeight);
  if (rci.GLStates) rci.GLStates->Invalidate();
}

// Runs for each mouse move while the second corner is awaited. The end point is stored before the
// drag begins, so the first frame drawn already has a current corner.
void TCustomZoomRect::PrepareZoomrect(const core::TPoint& Point) {
  FZoomRect.SetZoomEndPoint(Point);
  FZoomRect.BeginDrag();
  InvalidateView();
}

// Keeps the corner twice: unrounded in FP1 for the comparisons with the second corner, and rounded
// to whole pixels for the drawn rectangle.
void TCustomZoomRect::StartWindow(const core::TPoint3D& P1) {
  FP1 = P1;
  FZoomRect.SetZoomStartPoint({static_cast<std::int32_t>(std::nearbyint(P1.x)),
                               static_cast<std::int32_t>(std::nearbyint(P1.y))});
}

// Fills both rounded corners whatever the answer; false means that the box has no width or no
// height. The test uses the unrounded values, so x = 10.2 and x = 10.4 count as different although
// both round to pixel 10.
bool TCustomZoomRect::SecondCorner(const core::TPoint3D& P2, core::TPoint& aFirst, core::TPoint& aSecond) const {
  const auto round = [](const core::TPoint3D& p) {
    return core::TPoint{static_cast<std::int32_t>(std::nearbyint(p.x)), static_cast<std::int32_t>(std::nearbyint(p.y))};
  };
  aFirst = round(FP1);
  aSecond = round(P2);
  return P2.x != FP1.x && P2.y != FP1.y;
}

void TCustomZoomRect::InvalidateView() const {
  if (FDocument && FDocument->CurrentView()) FDocument->CurrentView()->Invalidate();
}

// --- mouse interaction ---

TMouseInteraction::TMouseInteraction(TCAD_Document* aDocument) : FCADDocument(aDocument) { UpdateAxes(); }

// Setting the state already held does nothing, not even a cursor update. The new state is stored
// before the cursor and axes are updated, because both read FCurrentState. The event comes last
// and gets the old and the new state.
void TMouseInteraction::SetCurrentState(TCursorState aValue) {
  if (aValue == FCurrentState) return;
  const TCursorState old = FCurrentState;
  FCurrentState = aValue;
  UpdateCursorAndAxes();
  if (!OnCurrentStateChanged) return;
  if (FCADDocument) {
    const TCAD_Zoom& zoom = FCADDocument->Zoom();
    // A sticky drag stays armed: leaving its state is not news.
    if (zoom.RotateNewSticky() && IsRotation(old) && !IsRotation(aValue)) return;
    // The same for a pan. Callers that want the end of a sticky drag reported must clear the
    // sticky flag before they change the state, as PanNew_Deactivate and RotateNew_Deactivate do.
    if (zoom.PanNewSticky() && old == TCursorState::csPan && aValue != TCursorState::csPan) return;
  }
  OnCurrentStateChanged(old, aValue);
}

// The two sets are independent: UpdateCursors decides which states show a cursor of their own,
// BindActions which gestures a mouse button may start.
void TMouseInteraction::EnablePan(TMouseButton aPanButton) {
  UpdateCursors.Include(TCursorState::csPan);
  BindActions.Include(TButtonAction::baPan);
  PanMouseButton = aPanButton;
}

void TMouseInteraction::DisablePan() {
  UpdateCursors.Exclude(TCursorState::csPan);
  BindActions.Exclude(TButtonAction::baPan);
}

// Adds the cursors of the given mode without removing those of a mode enabled earlier;
// DisableRotate clears them together.
void TMouseInteraction::EnableRotate(TRotateNewMode aRotateMode, TMouseButton aRotateButton) {
  switch (aRotateMode) {
    case TRotateNewMode::rmXandY: UpdateCursors.Include(TCursorState::csRotateXandY); break;
    case TRotateNewMode::rmXorY:
      UpdateCursors.Include(TCursorState::csRotateX);
      UpdateCursors.Include(TCursorState::csRotateY);
      break;
    case TRotateNewMode::rmLimited: UpdateCursors.Include(TCursorState::csRotateLimited); break;
  }
  BindActions.Include(TButtonAction::baRotate);
  RotationMouseButton = aRotateButton;
  RotationMode = aRotateMode;
}

void TMouseInteraction::DisableRotate() {
  UpdateCursors = UpdateCursors - TUpdateCursors{TCursorState::csRotateXandY, TCursorState::csRotateX,
                                                 TCursorState::csRotateY, TCursorState::csRotateLimited};
  BindActions.Exclude(TButtonAction::baRotate);
}

// Replaces both sets instead of adding to them and leaves the button assignments as they are.
void TMouseInteraction::EnablePanAndRotate() {
  UpdateCursors = {TCursorState::csPan, TCursorState::csRotateXandY, TCursorState::csRotateX, TCursorState::csRotateY,
                   TCursorState::csRotateLimited};
  BindActions = {TButtonAction::baPan, TButtonAction::baRotate};
  RotationMode = TRotateNewMode::rmXorY;
}

// The mode and the button are set even without a document, but the limits live in the document's
// zoom object and are then dropped.
void TMouseInteraction::EnableRotateLimited(const core::TPoint3D& aAxis1, const core::TPoint3D& aAxis2,
                                            double aMinAngle1, double aMaxAngle1, double aMinAngle2,
                                            double aMaxAngle2, double aSpeedMod, TMouseButton aRotateButton) {
  EnableRotate(TRotateNewMode::rmLimited, aRotateButton);
  if (!FCADDocument) return;
  TCAD_Zoom& zoom = FCADDocument->Zoom();
  zoom.RotateNewMinAngle1 = aMinAngle1;
  zoom.RotateNewMaxAngle1 = aMaxAngle1;
  zoom.RotateNewMinAngle2 = aMinAngle2;
  zoom.RotateNewMaxAngle2 = aMaxAngle2;
  zoom.RotateNewAngleMod = aSpeedMod;
  zoom.RotateNewAxis1 = aAxis1.Normalize();
  // RotateNew compares the second axis exactly with the six unit directions, so it must lie along
  // a coordinate axis. Normalizing lets {0, 0, 5} match as {0, 0, 1}.
  zoom.RotateNewAxis2 = aAxis2.Normalize();
}

void TMouseInteraction::EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY, double aSpeedMod,
                                       TMouseButton aRotateButton) {
  EnableRotateLimited({1, 0, 0}, {0, 1, 0}, aMinX, aMaxX, aMinY, aMaxY, aSpeedMod, aRotateButton);
}

void TMouseInteraction::EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                                       TMouseButton aRotateButton) {
  EnableRotateLimited({1, 0, 0}, {0, 0, 1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

// As EnableRotateXZ with the second axis reversed: the same horizontal drag turns the other way,
// and the z limits count about the negative z axis.
void TMouseInteraction::EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                                        TMouseButton aRotateButton) {
  EnableRotateLimited({1, 0, 0}, {0, 0, -1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

// Arms the gesture bound to aButton for one drag; HandleMouseDown then sees the new status and
// starts it. An armed sticky gesture has precedence and switches the bindings off. If pan and
// rotation share a button, both blocks run and the rotation's status, set last, wins.
void TMouseInteraction::MouseDown(int, int, TMouseButton aButton) {
  if (!FCADDocument) return;
  TCAD_Zoom& zoom = FCADDocument->Zoom();
  const auto sticky = [&zoom] { return zoom.RotateNewSticky() || zoom.PanNewSticky(); };
  if (!sticky() && BindActions.Contains(TButtonAction::baPan) && aButton == PanMouseButton) {
    zoom.PanNew_Activate(false);
    zoom.FZoom_Status = TCADZoom_Status::zsPanNew;
  }
  if (!sticky() && BindActions.Contains(TButtonAction::baRotate) && aButton == RotationMouseButton) {
    zoom.RotateNew_Activate(false);
    zoom.FZoom_Status = TCADZoom_Status::zsRotateNew;
  }
}

// The pending state, in which the axis is not chosen yet, counts as a rotation too.
bool TMouseInteraction::IsRotation(TCursorState aState) {
  return aState != TCursorState::csNone && aState != TCursorState::csPan;
}

Qt::CursorShape TMouseInteraction::StateCursor() const {
  if (!UpdateCursors.Contains(FCurrentState)) return CursorDefault;
  switch (FCurrentState) {
    case TCursorState::csPan: return CursorPan;
    case TCursorState::csRotateXandY: return CursorRotateXandY;
    case TCursorState::csRotateX: return CursorRotateX;
    case TCursorState::csRotateY: return CursorRotateY;
    case TCursorState::csRotateXorYPending: return CursorRotateXorYPending;
    case TCursorState::csRotateLimited: return CursorRotateLimited;
    case TCursorState::csNone: break;
  }
  return CursorDefault;
}

void TMouseInteraction::UpdateCursor() {
  TCAD_View* view = FCADDocument ? FCADDocument->CurrentView() : nullptr;
  // An empty set leaves the viewer's cursor alone, while a set that merely lacks the present state
  // makes StateCursor answer CursorDefault.
  if (!view || !view->Initialized() || UpdateCursors.Empty()) return;
  // Qt releases the mouse grab itself when the button goes up.
  view->ClientAreaGL()->setCursor(StateCursor());
}

// Sets the camera's flag without asking for a repaint, so a change shows with the next frame. An
// armed rotation already counts, before any button is pressed.
void TMouseInteraction::UpdateAxes() {
  TCAD_View* view = FCADDocument ? FCADDocument->CurrentView() : nullptr;
  if (!view || !view->Initialized()) return;
  bool show;
  if (ShowAxes.Contains(TShowAxes::saAllways) ||
      (ShowAxes.Contains(TShowAxes::saPan) && FCurrentState == TCursorState::csPan))
    show = true;
  else
    show = ShowAxes.Contains(TShowAxes::saRotate) && IsRotation(FCurrentState);
  view->ClientAreaCamera().ShowAxes = show;
}

// --- zoom object ---

double ZoomSelectedFactor(std::uint16_t aBrennweite) {
  // ln(0) is -inf: the denominator is then not positive either.
  const double denominator = std::log(static_cast<double>(aBrennweite)) * 0.154 - 0.1;
  // For 50 the denominator is 3.912 * 0.154 - 0.1 = 0.502 and the factor about 1.99; for 100 it is
  // about 1.64. The factor falls below 1 from about 1265 upwards. For 0 and 1 the denominator is
  // not positive and the factor is 1.
  return denominator > 0.0 && std::isfinite(denominator) ? 1.0 / denominator : 1.0;
}

// The button query is a callable with Qt's global button state as its default. The zoom and pan
// methods use Document() without testing it, so they need a document.
TCAD_Zoom::TCAD_Zoom(TCAD_Document* aDocument)
    : TCustomZoomRect(aDocument),
      AnyMouseButtonDown([] { return QGuiApplication::mouseButtons() != Qt::NoButton; }),
      FMouseInteraction(aDocument) {}

// An empty callable counts as no button down, which makes HandleMouseMove end a drag that is not
// sticky.
bool TCAD_Zoom::ButtonDown() const { return AnyMouseButtonDown && AnyMouseButtonDown(); }

void TCAD_Zoom::HandleMouseDown(TMouseButton Button, TShiftState, int X, int Y, bool& Handled) {
  if (Button != TMouseButton::mbLeft) {
    // A pan still running is closed before the bindings are looked at, so this press can start a
    // gesture of its own.
    if (FZoom_Status == TCADZoom_Status::zsPanNew) PanNew_Stop();
    FMouseInteraction.MouseDown(X, Y, Button);
    Handled = true;
  } else {
    Handled = true;
    // While a zoom window is open a left press is one of its corners and nothing else: the
    // bindings must not see it, or they would replace the status.
    if (FZoom_Status == TCADZoom_Status::zsWindow_TO || FZoom_Status == TCADZoom_Status::zsWindow_FROM) {
      ZoomFenster_Point({double(X), double(Y), 0.0});
      return;
    }
    FMouseInteraction.MouseDown(X, Y, Button);
    if (FZoom_Status == TCADZoom_Status::zsPan_TO) {
      Pan_Stop();
      return;
    }
    if (FZoom_Status == TCADZoom_Status::zsPan_From) {
      Pan_Point({X, Y});
      return;
    }
  }
  // The bindings have just set the status for a one-time drag; a sticky flag starts the drag even
  // though the status went back to zsNothing after the last one. Rotation is asked first. Handled
  // was set to true above and falls back to false when the press started nothing.
  if (FZoom_Status == TCADZoom_Status::zsRotateNew || FRotateNewSticky) RotateNew_Start(X, Y);
  else if (FZoom_Status == TCADZoom_Status::zsPanNew || FPanNewSticky) PanNew_Start();
  else Handled = false;
}

void TCAD_Zoom::HandleMouseMove(TShiftState, int X, int Y, bool& Handled) {
  // A release may not have reached HandleMouseUp. A drag that is not sticky therefore ends at the
  // first move without a button down, before this move could turn the drawing.
  if (FZoom_Status == TCADZoom_Status::zsRotateNew && !FRotateNewSticky && !ButtonDown()) RotateNew_Stop();
  if (FZoom_Status == TCADZoom_Status::zsPanNew && !FPanNewSticky && !ButtonDown()) PanNew_Stop();
  if (FZoom_Status == TCADZoom_Status::zsWindow_TO) {
    PrepareZoomrect({X, Y});
    Handled = true;
  }
  if (FZoom_Status == TCADZoom_Status::zsRotateNew) {
    RotateNew(X, Y);
    Handled = true;
  }
}

// Serves two ways of drawing a window. After press, drag and release the release point is the
// second corner; after a plain click it equals the first corner, so the window stays open for a
// second click.
void TCAD_Zoom::HandleMouseUp(TMouseButton, TShiftState, int X, int Y) {
  const core::TPoint3D p{double(X), double(Y), 0.0};
  if (FZoom_Status == TCADZoom_Status::zsWindow_TO && !core::SamePoint3D(p, FirstCorner(), 1e-10)) ZoomFenster_Point(p);
  if (FZoom_Status == TCADZoom_Status::zsRotateNew) RotateNew_Stop();
  if (FZoom_Status == TCADZoom_Status::zsPanNew) PanNew_Stop();
}

// The Fang options are saved before the search type is set to ftNone; the other way round the
// saved options would already hold ftNone. Each start needs one of the stop methods, which restore
// them.
void TCAD_Zoom::BeginButtonMode(TCADZoom_Status aStatus) {
  if (TCAD_View* view = Document()->CurrentView())
    (aStatus == TCADZoom_Status::zsPan_From ? view->PanSBtn() : view->ZoomFensterSBtn())->setChecked(true);
  FZoom_Status = aStatus;
  Document()->SaveFangOptions();
  Document()->Fang().SetSearchType(TCADSearch_Type::ftNone);
}

void TCAD_Zoom::ZoomFenster_Start() { BeginButtonMode(TCADZoom_Status::zsWindow_FROM); }

// The first call stores a corner, the second zooms, and in any other status the point is ignored.
// A second point level with the first in x or y closes the mode without zooming.
void TCAD_Zoom::ZoomFenster_Point(const core::TPoint3D& P1) {
  if (FZoom_Status == TCADZoom_Status::zsWindow_FROM) {
    StartWindow(P1);
    FZoom_Status = TCADZoom_Status::zsWindow_TO;
  } else if (FZoom_Status == TCADZoom_Status::zsWindow_TO) {
    const core::TPoint3D first = FirstCorner();
    if (P1.x == first.x || P1.y == first.y) ZoomFenster_Stop();
    else ZoomWindow(first, P1);
  }
}

void TCAD_Zoom::ZoomWindow(const core::TPoint3D& P1, const core::TPoint3D& P2) {
  // The mode is ended first, so the button, the status and the Fang options are restored on the
  // early returns below as well.
  ZoomFenster_Stop();
  TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  const int minx = round(std::min(P1.x, P2.x)), maxx = round(std::max(P1.x, P2.x));
  const int miny = round(std::min(P1.y, P2.y)), maxy = round(std::max(P1.y, P2.y));
  // Corners that differ by less than a pixel can coincide after rounding; leaving here prevents a
  // division by zero below.
  if (maxx == minx || maxy == miny) return;
  const int W = view->ViewerWidth(), H = view->ViewerHeight();
  // The smaller of the two ratios is taken so that the whole box fits. A 200 x 300 box in an 800 x
  // 600 window gives 800/200 = 4, but 300 * 4 exceeds 600, so the factor is 600/300 = 2.
  double factor = double(W) / (maxx - minx);
  if (H < (maxy - miny) * factor) factor = double(H) / (maxy - miny);
  TCADCamera& camera = view->ClientAreaCamera();
  const TGLSceneBuffer& buffer = view->Buffer();
  // The box's middle in window pixels (y downwards).
  const int cx = round(minx + (maxx - minx) / 2.0);
  const int cyDown = round(miny + (maxy - miny) / 2.0);
  core::TPoint3D shift;
  bool ok = false;
  if (camera.CameraStyle != TGLCameraStyle::csOrthogonal) {
    // The middle of the box (not its lower edge plus half its height) measured from the
    // bottom, where the buffer counts rows.
    const core::TPoint3D a = view->Screen_to_CAD3D({cx, H - cyDown}, core::TPoint3D{}, core::UnitZ3D);
    // The window's middle on the same plane, z = 0 of the drawing. Both points are read before the
    // camera changes, so the shift is measured in the picture in which the box was drawn.
    const core::TPoint3D b = view->Screen_to_CAD3D({W / 2, H / 2}, core::TPoint3D{}, core::UnitZ3D);
    // Both answered in the drawing's frame: back into the scene's by the root's matrix.
    const core::Matrix m = view->RootGLObject().Matrix();
    // This is a - b, the way from the window's middle to the box's middle.
    const core::TPoint3D d = b.Subtract(a).Scale(-1.0);
    // The direction is multiplied as a row vector by the 3x3 part of the matrix; the translation
    // does not apply to a direction. The z part is dropped, so the camera moves only sideways and
    // up or down.
    shift = {d.x * m.val[0][0] + d.y * m.val[1][0] + d.z * m.val[2][0],
             d.x * m.val[0][1] + d.y * m.val[1][1] + d.z * m.val[2][1], 0.0};
    ok = true;
  } else {
    const core::TPoint3D a = buffer.ScreenToWorld({double(cx), double(H - cyDown), 0.0});
    // The middle row is flipped the same way as the box's: with H = 601 row 300 from the top
    // becomes 301 from the bottom, so a box centred in the window gives no shift.
    const core::TPoint3D b = buffer.ScreenToWorld({double(W / 2), double(H - H / 2), 0.0});
    // If the conversion yields no finite point the camera stays in place, but the scale below is
    // still applied.
    ok = std::isfinite(a.x) && std::isfinite(b.x);
    shift = {a.x - b.x, a.y - b.y, 0.0};
  }
  if (ok) camera.SetPosition(camera.Position().Add(shift));
  camera.SceneScale *= factor;
  view->ReSetCamera(false);
  view->Invalidate();
}

// Releases the button and resets both the zoom and the view status. The view is handed back,
// possibly null, for the caller's remaining steps.
TCAD_View* TCAD_Zoom::EndButtonMode(bool aPan) {
  TCAD_View* view = Document()->CurrentView();
  if (view) (aPan ? view->PanSBtn() : view->ZoomFensterSBtn())->setChecked(false);
  FZoom_Status = TCADZoom_Status::zsNothing;
  if (view) view->SetViewStatus(TCADViewStatus::vsNothing);
  return view;
}

void TCAD_Zoom::ZoomFenster_Stop() {
  EndButtonMode(false);
  Document()->ContinueEvents();
  Document()->RestoreFangOptions();
  ZoomRect().Enddrag();
}

// Plays the two clicks of a window zoom, so a range without width or height ends without zooming
// and the order of the bounds does not matter.
void TCAD_Zoom::Zoom_Bereich(int minx, int maxx, int miny, int maxy) {
  // Window pixels, as ZoomFenster_Point takes them.
  ZoomFenster_Start();
  ZoomFenster_Point({double(minx), double(maxy), 0.0});
  ZoomFenster_Point({double(maxx), double(miny), 0.0});
}

void TCAD_Zoom::Pan_Start() {
  BeginButtonMode(TCADZoom_Status::zsPan_From);
  if (TCAD_View* view = Document()->CurrentView()) {
    // The shape must be read before the hand replaces it, as Pan_Stop puts it back.
    FNotPanCursor = view->ClientAreaGL()->cursor().shape();
    view->ClientAreaGL()->setCursor(Qt::PointingHandCursor);
  }
}

// The point itself is not used: the first press merely moves the mode on and puts the view into
// its pan status. The next left press ends it through Pan_Stop.
void TCAD_Zoom::Pan_Point(const core::TPoint&) {
  if (FZoom_Status != TCADZoom_Status::zsPan_From) return;
  FZoom_Status = TCADZoom_Status::zsPan_TO;
  if (TCAD_View* view = Document()->CurrentView()) view->SetViewStatus(TCADViewStatus::vsPan);
}

void TCAD_Zoom::Pan_Stop() {
  TCAD_View* view = EndButtonMode(true);
  Document()->RestoreFangOptions();
  if (view) view->ClientAreaGL()->setCursor(FNotPanCursor);
}

void TCAD_Zoom::PanNew_Activate(bool aSticky) {
  // The flag is set before the state changes, because SetCurrentState reads it to decide whether
  // to report the change.
  FPanNewSticky = aSticky;
  FMouseInteraction.SetCurrentState(TCursorState::csPan);
  if (TCAD_View* view = Document()->CurrentView()) view->ForceMouseMoveEvent = true;
}

void TCAD_Zoom::PanNew_Start() {
  FZoom_Status = TCADZoom_Status::zsPanNew;
  if (TCAD_View* view = Document()->CurrentView()) view->SetViewStatus(TCADViewStatus::vsPan);
  FMouseInteraction.SetCurrentState(TCursorState::csPan);
}

void TCAD_Zoom::PanNew_Stop() {
  FZoom_Status = TCADZoom_Status::zsNothing;
  if (TCAD_View* view = Document()->CurrentView()) {
    view->SetViewStatus(TCADViewStatus::vsNothing);
    view->ForceMouseMoveEvent = false;
  }
  // A sticky pan keeps csPan and its cursor between drags; the next press starts again through the
  // flag.
  if (!FPanNewSticky) FMouseInteraction.SetCurrentState(TCursorState::csNone);
}

void TCAD_Zoom::PanNew_Deactivate() {
  // Cleared before the stop, which would otherwise keep csPan.
  FPanNewSticky = false;
  PanNew_Stop();
}

namespace {
// With rmXorY the axis is not known until the first move, hence the pending state.
TCursorState ArmedRotationState(TRotateNewMode aMode) {
  switch (aMode) {
    case TRotateNewMode::rmXorY: return TCursorState::csRotateXorYPending;
    case TRotateNewMode::rmLimited: return TCursorState::csRotateLimited;
    case TRotateNewMode::rmXandY: break;
  }
  return TCursorState::csRotateXandY;
}
}  // namespace

// Leaves FZoom_Status alone: for a one-time drag MouseDown sets it next, and for a sticky one
// HandleMouseDown goes by the flag.
void TCAD_Zoom::RotateNew_Activate(bool aSticky) {
  FRotateNewSticky = aSticky;
  FMouseInteraction.SetCurrentState(ArmedRotationState(RotateNewMode()));
}

void TCAD_Zoom::RotateNew_Start(int aX, int aY) {
  FZoom_Status = TCADZoom_Status::zsRotateNew;
  // The press is the origin of the first move's distance, so the drawing does not jump when the
  // drag begins.
  FRotateNewLastPos = {aX, aY};
  FRotateNewDirection = TRotateNewDirection::rdNone;
  FMouseInteraction.SetCurrentState(ArmedRotationState(RotateNewMode()));
}

// Each call turns the drawing by the distance from the last position, not from the start of the
// drag.
void TCAD_Zoom::RotateNew(int aX, int aY) {
  TCAD_View* view = Document()->CurrentView();
  const TRotateNewMode mode = RotateNewMode();
  const int dx = aX - FRotateNewLastPos.x, dy = aY - FRotateNewLastPos.y;
  // The axis is chosen once per drag by its first move and holds until RotateNew_Stop. A mostly
  // horizontal move turns about Y, a mostly vertical one about X, and a tie goes to Y: a move by
  // (3, -3) picks Y.
  if (mode == TRotateNewMode::rmXorY && FRotateNewDirection == TRotateNewDirection::rdNone) {
    if (std::abs(dx) >= std::abs(dy)) {
      FRotateNewDirection = TRotateNewDirection::rdY;
      FMouseInteraction.SetCurrentState(TCursorState::csRotateY);
    } else {
      FRotateNewDirection = TRotateNewDirection::rdX;
      FMouseInteraction.SetCurrentState(TCursorState::csRotateX);
    }
  }
  if (view) {
    TGLBaseSceneObject& root = view->RootGLObject();
    // About the parent's axes: the screen's horizontal and vertical, by the matrix that turns
    // counter-clockwise, the opposite sense of RotateAbsolute: a drag down brings the top of
    // the drawing forward.
    if (mode == TRotateNewMode::rmXandY || FRotateNewDirection == TRotateNewDirection::rdX)
      root.RotateAbsolute({1, 0, 0}, -dy * RotateNewAngleMod);
    if (mode == TRotateNewMode::rmXandY || FRotateNewDirection == TRotateNewDirection::rdY)
      root.RotateAbsolute({0, 1, 0}, -dx * RotateNewAngleMod);
    if (mode == TRotateNewMode::rmLimited) {
      // Uses the same senses as the free modes, slowed by 0.6. With a RotateNewAngleMod of 0.5, a
      // drag 40 pixels upwards gives 0.6 * 0.5 * 40 = 12.
      double d1 = 0.6 * RotateNewAngleMod * (FRotateNewLastPos.y - aY);
      double d2 = 0.6 * RotateNewAngleMod * (FRotateNewLastPos.x - aX);
      // Cuts the step so that the running total stays within its limits. With limits -30 and 30
      // and a total of 25, a step of 12 becomes 5 and the next one in that direction 0. If new
      // limits exclude the present total, the next move brings it back inside.
      d1 = std::min(std::max(d1, RotateNewMinAngle1 - FRotateNewLimitedAngle1), RotateNewMaxAngle1 - FRotateNewLimitedAngle1);
      d2 = std::min(std::max(d2, RotateNewMinAngle2 - FRotateNewLimitedAngle2), RotateNewMaxAngle2 - FRotateNewLimitedAngle2);
      const core::TPoint3D axis1{static_cast<float>(RotateNewAxis1.x), static_cast<float>(RotateNewAxis1.y),
                                 static_cast<float>(RotateNewAxis1.z)};
      root.RotateAbsolute(axis1, d1);
      // The first axis turns through RotateAbsolute, the second through the root's own Pitch, Turn
      // or Roll, with the sign reversed for a negative axis.
      const core::TPoint3D& a2 = RotateNewAxis2;
      if (a2 == core::TPoint3D{1, 0, 0}) root.Pitch(d2);
      else if (a2 == core::TPoint3D{-1, 0, 0}) root.Pitch(-d2);
      else if (a2 == core::TPoint3D{0, 1, 0}) root.Turn(d2);
      else if (a2 == core::TPoint3D{0, -1, 0}) root.Turn(-d2);
      else if (a2 == core::TPoint3D{0, 0, 1}) root.Roll(d2);
      else if (a2 == core::TPoint3D{0, 0, -1}) root.Roll(-d2);
      // The cut steps are added, not the requested ones. RotateNew_Start does not reset the
      // totals, so the limits hold across several drags.
      FRotateNewLimitedAngle1 += d1;
      FRotateNewLimitedAngle2 += d2;
    }
  }
  // Moved on even when a limit cut the step, so dragging back from the limit acts at once.
  FRotateNewLastPos = {aX, aY};
  if (view) {
    view->ReSetCamera(true);
    view->Invalidate();
  }
}

// A sticky rmXorY drag goes back to pending, since the next drag chooses its axis anew. The other
// modes go to csNone, and a sticky flag still starts the next press.
void TCAD_Zoom::RotateNew_Stop() {
  FZoom_Status = TCADZoom_Status::zsNothing;
  FRotateNewDirection = TRotateNewDirection::rdNone;
  const bool pending = FRotateNewSticky && RotateNewMode() == TRotateNewMode::rmXorY;
  FMouseInteraction.SetCurrentState(pending ? TCursorState::csRotateXorYPending : TCursorState::csNone);
}

void TCAD_Zoom::RotateNew_Deactivate() {
  FRotateNewSticky = false;
  RotateNew_Stop();
}

void TCAD_Zoom::Rotate_Stop() {
  TCAD_View* view = Document()->CurrentView();
  if (view) view->RotateSBtn()->setChecked(false);
  FZoom_Status = TCADZoom_Status::zsNothing;
  Document()->RestoreFangOptions();
  if (view) {
    view->Invalidate();
    view->ClientAreaGL()->setCursor(FNotPanCursor);
  }
}

void TCAD_Zoom::Zoom_Cancel() {
  switch (FZoom_Status) {
    case TCADZoom_Status::zsPan_From:
    case TCADZoom_Status::zsPan_TO:
    case TCADZoom_Status::zsWindow_FROM:
    case TCADZoom_Status::zsWindow_TO:
      // These four states were entered through BeginButtonMode and hold saved Fang options, so the
      // window's stop method serves the pan too; the pan button is released below. Other states
      // have nothing saved.
      ZoomFenster_Stop();
      break;
    default:
      break;
  }
  FZoom_Status = TCADZoom_Status::zsNothing;
  if (TCAD_View* view = Document()->CurrentView()) view->PanSBtn()->setChecked(false);
  FMouseInteraction.SetCurrentState(TCursorState::csNone);
}

void TCAD_Zoom::Zoom_Alles() {
  TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  view->CenterPicture();
  view->Zoom_Alles(Document()->CurrentSpace());
}

void TCAD_Zoom::ZoomAllesBtnClick() {
  Zoom_Cancel();
  Zoom_Alles();
}

// The pending gesture is cancelled before the view changes, because a first window corner already
// taken is a pixel of the old picture.
void TCAD_Zoom::Zoom_Vorher() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Vorher();
}

void TCAD_Zoom::Zoom_Groesser() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Groesser();
}

void TCAD_Zoom::Zoom_Kleiner() {
  Zoom_Cancel();
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Kleiner();
}

void TCAD_Zoom::Ansicht(TViewDirection ViewDirection) {
  if (TCAD_View* view = Document()->CurrentView()) view->Ansicht(ViewDirection);
}

// Answers false when no listed object has entities; the whole drawing has then been fitted
// instead, and the caller must not use the box.
bool TCAD_Zoom::SelectionBox(const cad::object::TIntegerList& SelectionList, core::TPoint3D& emin,
                             core::TPoint3D& emax) {
  const TUniversalCADList& tree = *Document()->Floors;
  const auto any = std::any_of(SelectionList.Items().begin(), SelectionList.Items().end(), [&tree](int id) {
    const TUniversalCADObject* node = tree.SearchObjectByID(id, false);
    return node && node->HasObjectEntities(false);
  });
  if (!any) {
    Zoom_Alles();
    return false;
  }
  constexpr double kBig = 2147483647.0;
  // The box starts inside out, so the first object's limits replace every bound.
  emax = {-kBig, -kBig, -kBig};
  emin = {kBig, kBig, kBig};
  for (int id : SelectionList.Items())
    if (TUniversalCADObject* node = tree.SearchObjectByID(id, false)) node->UpdateLimits(emax, emin, true);
  // Stretches the box about its middle: a range of 100 to 200 with a factor of 2 has the middle
  // 150 and becomes 50 to 250.
  const double f = ZoomSelectedFactor(FBrennweite);
  const core::TPoint3D middle = emin.Add(emax).Scale(0.5);
  emin = middle.Add(emin.Subtract(middle).Scale(f));
  emax = middle.Add(emax.Subtract(middle).Scale(f));
  return true;
}

void TCAD_Zoom::Zoom_Selected(const cad::object::TIntegerList& SelectionList, bool OnlyIfZoomDetailAvailable) {
  // Tested before SelectionBox, which may itself zoom to the whole drawing.
  if (OnlyIfZoomDetailAvailable && !FZoomDetailAvailable) return;
  core::TPoint3D emin, emax;
  if (!SelectionBox(SelectionList, emin, emax)) return;
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_Selected(Document()->CurrentSpace(), emin, emax);
}

void TCAD_Zoom::Zoom_SelectedNew(const cad::object::TIntegerList& SelectionList) {
  core::TPoint3D emin, emax;
  if (!SelectionBox(SelectionList, emin, emax)) return;
  if (TCAD_View* view = Document()->CurrentView()) view->Zoom_SelectedNew(Document()->CurrentSpace(), emin, emax);
}

// An ID that is not found ends in Zoom_Alles, through SelectionBox.
void TCAD_Zoom::Zoom_SelectedNew(int ID) {
  cad::object::TIntegerList list;
  list.NewItem(ID);
  Zoom_SelectedNew(list);
}

void TCAD_Zoom::Pan_ToConstructions(const cad::object::TIntegerList& Selection) {
  TCAD_View* view = Document()->CurrentView();
  if (!view) return;
  core::TPoint3D emax{-1e10, -1e10, -1e10}, emin{1e10, 1e10, 1e10};
  const core::Matrix ocs = view->GetCurrentOCS();
  for (int id : Selection.Items())
    if (TUniversalCADObject* node = Document()->Floors->SearchObjectByID(id, false)) node->UpdateLimits(emax, emin, true);
  const core::TPoint s1 = view->CAD_to_Screen(emax, &ocs), s2 = view->CAD_to_Screen(emin, &ocs);
  const int w = view->ViewerWidth(), h = view->ViewerHeight();
  // The size on the screen decides: a selection that fits into the window is moved to its middle
  // at the present scale, a larger one is zoomed.
  if (std::abs(s1.x - s2.x) <= w && std::abs(s1.y - s2.y) <= h) {
    const core::TPoint3D c{(emin.x + emax.x) / 2.0, (emin.y + emax.y) / 2.0, 0.0};
    // The pan runs from the box's middle to the window's middle. With the box's middle at pixel
    // (100, 80) in an 800 x 600 window it goes to (400, 300), a move by (300, 220).
    view->SetAktPanStartpunkt(view->CAD_to_Screen(c, &ocs));
    view->Pan(w / 2, h / 2);
  } else {
    // With true the view stays as it is unless FZoomDetailAvailable is set.
    Zoom_Selected(Selection, true);
  }
}

}  // namespace cad::document
