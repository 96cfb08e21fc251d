// The zoom object: its state machine fed with mouse events, the drag rotations on the view's
// root object, the zoom window and the zoom to constructions with their focal margin.
#include "cad/document/tests/view_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace cad::document {
namespace {

using testing::ShownViewTest;

TEST(ZoomFactorTest, FocalMarginAndItsGuardBelowTwo) {
  struct TCase {
    std::uint16_t Brennweite;
    double Factor;
  };
  // 1 / (ln(b) * 0.154 - 0.1): b = 100: ln 100 = 4.605170, * 0.154 = 0.709196, - 0.1 = 0.609196,
  // 1 / 0.609196 = 1.641509. b = 2: 0.693147 * 0.154 - 0.1 = 0.006745 -> 148.26 (positive, kept).
  // b = 1: ln 1 = 0 -> -0.1, b = 0: ln 0 = -inf: neither is positive -> 1.
  const TCase cases[] = {{100, 1.641509}, {2, 148.26}, {1, 1.0}, {0, 1.0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Brennweite);
    EXPECT_NEAR(ZoomSelectedFactor(c.Brennweite), c.Factor, c.Factor * 1e-4);
  }
}

/// Brings the zoom object into aStatus the way the user does.
void EnterStatus(TCAD_Zoom& zoom, TCADZoom_Status aStatus) {
  bool handled = false;
  switch (aStatus) {
    case TCADZoom_Status::zsNothing: break;
    case TCADZoom_Status::zsWindow_FROM: zoom.ZoomFenster_Start(); break;
    case TCADZoom_Status::zsWindow_TO:
      zoom.ZoomFenster_Start();
      zoom.ZoomFenster_Point({10, 20, 0});
      break;
    case TCADZoom_Status::zsPan_From: zoom.Pan_Start(); break;
    case TCADZoom_Status::zsPan_TO:
      zoom.Pan_Start();
      zoom.Pan_Point({10, 20});
      break;
    case TCADZoom_Status::zsPanNew:
      zoom.MouseInteraction().EnablePan(TMouseButton::mbMiddle);
      zoom.HandleMouseDown(TMouseButton::mbMiddle, ssMiddle, 10, 20, handled);
      break;
    case TCADZoom_Status::zsRotateNew:
      zoom.MouseInteraction().EnableRotate(TRotateNewMode::rmXandY, TMouseButton::mbRight);
      zoom.HandleMouseDown(TMouseButton::mbRight, ssRight, 10, 20, handled);
      break;
  }
}

/// The zoom object of a document without a view: nothing but its state machine.
class ZoomStateTest : public ::testing::Test {
 protected:
  TCAD_Document Doc;
  TCAD_Zoom& Zoom() { return Doc.Zoom(); }
  ZoomStateTest() {
    Doc.New(true);
    Zoom().AnyMouseButtonDown = [] { return false; };
  }
};

TEST_F(ZoomStateTest, EveryStatusAnswersPressMoveReleaseAndCancel) {
  using S = TCADZoom_Status;
  enum TEvent { evPress, evMove, evRelease, evCancel };
  struct TCase {
    S From;
    TEvent Event;
    S To;
    bool Handled;  // press and move only
  };
  // Left press at (30, 40), a move there with no button down, the release there, Zoom_Cancel.
  const TCase cases[] = {
      {S::zsNothing, evPress, S::zsNothing, false},        {S::zsNothing, evMove, S::zsNothing, false},
      {S::zsNothing, evRelease, S::zsNothing, false},      {S::zsNothing, evCancel, S::zsNothing, false},
      {S::zsWindow_FROM, evPress, S::zsWindow_TO, true},   {S::zsWindow_FROM, evMove, S::zsWindow_FROM, false},
      {S::zsWindow_FROM, evRelease, S::zsWindow_FROM, false}, {S::zsWindow_FROM, evCancel, S::zsNothing, false},
      {S::zsWindow_TO, evPress, S::zsNothing, true},       {S::zsWindow_TO, evMove, S::zsWindow_TO, true},
      {S::zsWindow_TO, evRelease, S::zsNothing, false},    {S::zsWindow_TO, evCancel, S::zsNothing, false},
      {S::zsPan_From, evPress, S::zsPan_TO, true},         {S::zsPan_From, evMove, S::zsPan_From, false},
      {S::zsPan_From, evRelease, S::zsPan_From, false},    {S::zsPan_From, evCancel, S::zsNothing, false},
      {S::zsPan_TO, evPress, S::zsNothing, true},          {S::zsPan_TO, evMove, S::zsPan_TO, false},
      {S::zsPan_TO, evRelease, S::zsPan_TO, false},        {S::zsPan_TO, evCancel, S::zsNothing, false},
      {S::zsPanNew, evPress, S::zsPanNew, true},           {S::zsPanNew, evMove, S::zsNothing, false},
      {S::zsPanNew, evRelease, S::zsNothing, false},       {S::zsPanNew, evCancel, S::zsNothing, false},
      {S::zsRotateNew, evPress, S::zsRotateNew, true},     {S::zsRotateNew, evMove, S::zsNothing, false},
      {S::zsRotateNew, evRelease, S::zsNothing, false},    {S::zsRotateNew, evCancel, S::zsNothing, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(core::EnumName(c.From)) + " event " + std::to_string(c.Event));
    TCAD_Document doc;
    doc.New(true);
    TCAD_Zoom& zoom = doc.Zoom();
    zoom.AnyMouseButtonDown = [] { return false; };
    EnterStatus(zoom, c.From);
    bool handled = false;
    ASSERT_EQ(zoom.ZoomStatus(), c.From);
    switch (c.Event) {
      case evPress: zoom.HandleMouseDown(TMouseButton::mbLeft, ssLeft, 30, 40, handled); break;
      case evMove: zoom.HandleMouseMove(0, 30, 40, handled); break;
      case evRelease: zoom.HandleMouseUp(TMouseButton::mbLeft, 0, 30, 40); break;
      case evCancel: zoom.Zoom_Cancel(); break;
    }
    EXPECT_EQ(zoom.ZoomStatus(), c.To);
    if (c.Event == evPress || c.Event == evMove) { EXPECT_EQ(handled, c.Handled); }
    // The band follows the mouse only while the window waits for its second corner.
    if (c.From == S::zsWindow_TO && c.Event == evMove) {
      EXPECT_TRUE(zoom.ZoomRect().Dragging());
      EXPECT_EQ(zoom.ZoomRect().ZoomEndPoint(), (core::TPoint{30, 40}));
    }
    // Every way out of a window or button pan gives the snap options back once.
    if (c.To == S::zsNothing && c.From != S::zsNothing && c.From != S::zsPanNew && c.From != S::zsRotateNew) {
      EXPECT_EQ(doc.FangStack().Count(), 0);
    }
  }
}

TEST_F(ZoomStateTest, NothingBoundLeavesAPressUnhandledAndStickyDragsArmEveryButton) {
  bool handled = true;
  Zoom().HandleMouseDown(TMouseButton::mbRight, ssRight, 1, 1, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);
  handled = true;
  Zoom().HandleMouseDown(TMouseButton::mbLeft, ssLeft, 1, 1, handled);
  EXPECT_FALSE(handled);
  Zoom().PanNew_Activate(true);
  Zoom().HandleMouseDown(TMouseButton::mbLeft, ssLeft, 1, 1, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(Zoom().ZoomStatus(), TCADZoom_Status::zsPanNew);
  Zoom().HandleMouseUp(TMouseButton::mbLeft, 0, 1, 1);
  // Still armed: the state stays that of the pan.
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csPan);
  Zoom().PanNew_Deactivate();
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csNone);
}

TEST_F(ZoomStateTest, CursorStatesAreReportedExceptWhenAStickyDragStaysArmed) {
  std::vector<std::pair<TCursorState, TCursorState>> changes;
  Zoom().MouseInteraction().OnCurrentStateChanged = [&](TCursorState a, TCursorState b) { changes.emplace_back(a, b); };
  Zoom().RotateNew_Activate(false);
  Zoom().RotateNew_Stop();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], std::make_pair(TCursorState::csRotateXandY, TCursorState::csNone));
  changes.clear();
  Zoom().RotateNew_Activate(true);
  Zoom().RotateNew_Start(0, 0);
  Zoom().RotateNew_Stop();
  // Armed and back to none: the step out of the rotation is not reported.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(TCursorState::csNone, TCursorState::csRotateXandY));
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csNone);
}

/// The matrix of a fresh frame turned as the expected rotation turns it.
core::Matrix Turned(const std::function<void(TGLBaseSceneObject&)>& aTurn) {
  TGLBaseSceneObject o;
  aTurn(o);
  return o.Matrix();
}

void ExpectSameFrame(const TGLBaseSceneObject& a, const core::Matrix& mb) {
  const core::Matrix ma = a.Matrix();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(ma.val[r][c], mb.val[r][c], 1e-5) << r << "," << c;
}

class RotateTest : public ShownViewTest {
 protected:
  TCAD_Zoom& Zoom() { return Doc->Zoom(); }
  TGLBaseSceneObject& Root() { return View().RootGLObject(); }
  RotateTest() { Doc->Zoom().AnyMouseButtonDown = [] { return true; }; }
  void Press(int x, int y, TMouseButton b = TMouseButton::mbRight) {
    bool handled = false;
    Zoom().HandleMouseDown(b, ssRight, x, y, handled);
    EXPECT_TRUE(handled);
  }
  void MoveTo(int x, int y) {
    bool handled = false;
    Zoom().HandleMouseMove(ssRight, x, y, handled);
  }
};

TEST_F(RotateTest, LimitedRotationAboutXAndZ) {
  Zoom().MouseInteraction().EnableRotateXZ(-60, 30, -360, 360, 1.0, TMouseButton::mbRight);
  Press(100, 100);
  ASSERT_EQ(Zoom().ZoomStatus(), TCADZoom_Status::zsRotateNew);
  // 20 pixels up: d1 = 0.6 * 1.0 * (100 - 80) = 12 degrees about X.
  MoveTo(100, 80);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 12.0);
  ExpectSameFrame(Root(), Turned([](TGLBaseSceneObject& o) { o.Pitch(12); }));
  // 100 more up would be 60 degrees; only 30 - 12 = 18 are left.
  MoveTo(100, -20);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 30.0);
  ExpectSameFrame(Root(), Turned([](TGLBaseSceneObject& o) { o.Pitch(30); }));
  MoveTo(100, -500);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 30.0);
  // Far down: to -60 and no further.
  MoveTo(100, 1000);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), -60.0);
  Zoom().HandleMouseUp(TMouseButton::mbRight, 0, 100, 1000);
  EXPECT_EQ(Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);

  // Horizontal: 10 pixels to the left roll by 0.6 * 10 = 6 degrees about the own Z axis.
  View().Reset_Matrix();
  Zoom().RotateNew_ResetAngles();
  Press(100, 100);
  MoveTo(90, 100);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle2(), 6.0);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 0.0);
  ExpectSameFrame(Root(), Turned([](TGLBaseSceneObject& o) { o.Roll(6); }));
}

TEST_F(RotateTest, ResetAnglesGivesTheFullRangeBackWithoutTurningBack) {
  Zoom().MouseInteraction().EnableRotateXZ(-60, 30, -360, 360, 1.0, TMouseButton::mbRight);
  Press(0, 100);
  MoveTo(0, 0);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 30.0);
  const core::Matrix turned = Root().Matrix();
  Zoom().RotateNew_ResetAngles();
  EXPECT_EQ(Root().Matrix(), turned);
  MoveTo(0, -20);
  EXPECT_DOUBLE_EQ(Zoom().RotateNewCurrentAngle1(), 12.0);
  ExpectSameFrame(Root(), Turned([](TGLBaseSceneObject& o) { o.Pitch(42); }));
}

TEST_F(RotateTest, XorYFixesTheAxisWithTheFirstMove) {
  Zoom().MouseInteraction().EnableRotate(TRotateNewMode::rmXorY, TMouseButton::mbRight);
  Zoom().RotateNewAngleMod = 1.0;
  Press(100, 100);
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csRotateXorYPending);
  // Mostly horizontal: about Y by 10 degrees counter-clockwise (the rotation matrix's sense, a
  // turn by -10: the front moves right with the mouse); the vertical share does not turn.
  MoveTo(110, 104);
  EXPECT_EQ(Zoom().RotateNewDirection(), TRotateNewDirection::rdY);
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csRotateY);
  MoveTo(110, 150);
  ExpectSameFrame(Root(), Turned([](TGLBaseSceneObject& o) { o.Turn(-10); }));
  Zoom().HandleMouseUp(TMouseButton::mbRight, 0, 110, 150);
  EXPECT_EQ(Zoom().RotateNewDirection(), TRotateNewDirection::rdNone);
  EXPECT_EQ(Zoom().MouseInteraction().CurrentState(), TCursorState::csNone);
}

TEST_F(RotateTest, CursorAndAxesFollowTheState) {
  TMouseInteraction& mi = Zoom().MouseInteraction();
  QWidget* gl = View().ClientAreaGL();
  mi.EnablePan(TMouseButton::mbMiddle);
  mi.EnableRotate(TRotateNewMode::rmLimited, TMouseButton::mbRight);
  struct TCase {
    TCursorState State;
    Qt::CursorShape Cursor;
    bool Axes;
  };
  const TCase cases[] = {{TCursorState::csPan, Qt::SizeAllCursor, false},
                         {TCursorState::csRotateLimited, Qt::PointingHandCursor, true},
                         {TCursorState::csRotateX, Qt::ArrowCursor, true},  // not in UpdateCursors
                         {TCursorState::csNone, Qt::ArrowCursor, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(core::EnumName(c.State));
    mi.SetCurrentState(c.State);
    EXPECT_EQ(gl->cursor().shape(), c.Cursor);
    EXPECT_EQ(View().ClientAreaCamera().ShowAxes, c.Axes);
  }
  // The pan press shows its cursor, the release the default.
  Zoom().AnyMouseButtonDown = [] { return true; };
  Press(10, 10, TMouseButton::mbMiddle);
  EXPECT_EQ(gl->cursor().shape(), Qt::SizeAllCursor);
  Zoom().HandleMouseUp(TMouseButton::mbMiddle, 0, 10, 10);
  EXPECT_EQ(gl->cursor().shape(), Qt::ArrowCursor);
}

class ZoomWindowTest : public ShownViewTest {
 protected:
  ZoomWindowTest() : ShownViewTest(800, 600) {}
  void ZoomWindow(int x1, int y1, int x2, int y2) {
    Doc->Zoom().ZoomFenster_Start();
    Doc->Zoom().ZoomFenster_Point({double(x1), double(y1), 0});
    Doc->Zoom().ZoomFenster_Point({double(x2), double(y2), 0});
    EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);
    Render();
  }
};

TEST_F(ZoomWindowTest, OrthogonalWindowFitsAndCentres) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  ShowAll();
  // The viewer is the panel less the button strip: 800 x (600 - strip).
  ASSERT_EQ(W(), 800);
  ASSERT_GE(H(), 400);
  const core::TPoint3D middle = View().Screen_to_CAD3D({200, H() - 150}, core::TPoint3D{}, core::UnitZ3D);
  const double scale = View().ClientAreaCamera().SceneScale;
  // (100, 100)-(300, 200): factor = 800 / 200 = 4; H >= 100 * 4 keeps it.
  ZoomWindow(100, 100, 300, 200);
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, 4.0 * scale, 1e-9 * scale);
  const core::TPoint s = View().CAD_to_Screen(middle, nullptr);
  EXPECT_NEAR(s.x, W() / 2, 1);
  EXPECT_NEAR(s.y, H() / 2, 1);
  // Corners on one horizontal line: nothing is zoomed.
  ZoomWindow(100, 100, 300, 100);
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, 4.0 * scale, 1e-9 * scale);
}

TEST_F(ZoomWindowTest, PerspectiveWindowCentresAnOffCentreBox) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  View().ClientAreaCamera().CameraStyle = TGLCameraStyle::csPerspective;
  ShowAll();
  View().Zoom_Alles(Doc->CurrentSpace());
  Render();
  // A box in the upper left quarter: its middle (150, 120) is far from the middle's row.
  const core::TPoint3D middle = View().Screen_to_CAD3D({150, H() - 120}, core::TPoint3D{}, core::UnitZ3D);
  const double scale = View().ClientAreaCamera().SceneScale;
  ZoomWindow(100, 80, 200, 160);
  const core::TPoint s = View().CAD_to_Screen(middle, nullptr);
  EXPECT_NEAR(s.x, W() / 2, 1);
  EXPECT_NEAR(s.y, H() / 2, 1);
  // factor = 800 / 100 = 8, but H < 80 * 8, so factor = H / 80.
  ASSERT_LT(H(), 640);
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, H() / 80.0 * scale, 1e-9 * scale);
  EXPECT_TRUE(std::isfinite(View().ClientAreaCamera().Position().x));
}

class PerspectiveFitTest : public ShownViewTest {
 protected:
  /// The largest share of the viewer's width or height the drawing's limits take on screen.
  double LimitsShare() {
    TCAD_ViewDimensions own, *limits = &own;
    View().UpdateLimit(false, limits);
    const core::TCubePoints cube = limits->GetCubePoints();
    const core::Matrix ocs = View().GetCurrentOCS();
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (int i = 0; i < 8; ++i) {
      const core::TPoint s = View().CAD_to_Screen(cube.GetItem(i), &ocs);
      minX = std::min(minX, double(s.x)), maxX = std::max(maxX, double(s.x));
      minY = std::min(minY, double(s.y)), maxY = std::max(maxY, double(s.y));
    }
    return std::max((maxX - minX) / W(), (maxY - minY) / H());
  }
};

// The fit measures through the camera it has just centred, not through the last frame: from
// the report scene's start scale 1.0E-8 (everything on one pixel), after a zoom nobody drew, or
// from a fresh fit, one drawing in one viewer gets one scale.
TEST_F(PerspectiveFitTest, OneScaleWhateverWasDrawnBefore) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  AddLine({-100, 100, -50}, {100, -100, 30});
  View().ClientAreaCamera().CameraStyle = TGLCameraStyle::csPerspective;
  View().RotateAxis(TArtRotation::rotX, 30.0);
  View().RotateAxis(TArtRotation::rotZ, 20.0);
  ShowAll();
  const double fitted = View().ClientAreaCamera().SceneScale;
  // Both 5 % margins: the cube's and the zoom's, 0.95 * 0.95 of the tighter side.
  EXPECT_NEAR(LimitsShare(), 0.9025, 2.0 / std::min(W(), H()));
  struct TCase {
    const char* Name;
    double Before;  // the scale the fit starts from, nothing drawn since
  };
  for (const TCase& c : {TCase{"start scale", 1.0E-8}, TCase{"zoomed in", 4.0 * fitted},
                         TCase{"zoomed out", 0.01 * fitted}, TCase{"fitted", fitted}}) {
    SCOPED_TRACE(c.Name);
    View().ClientAreaCamera().SceneScale = c.Before;
    View().Zoom_Alles(Doc->CurrentSpace());
    EXPECT_NEAR(View().ClientAreaCamera().SceneScale, fitted, fitted * 1e-4);
    // The projections answer for the new camera before its first frame.
    EXPECT_NEAR(LimitsShare(), 0.9025, 2.0 / std::min(W(), H()));
    Render();
  }
}

class ZoomSelectedTest : public ShownViewTest {};

TEST_F(ZoomSelectedTest, TheBoxGrowsByTheFocalMarginAboutItsMiddle) {
  AddLine({10, 20, 0}, {110, 70, 0});
  ShowAll();
  cad::object::TIntegerList ids;
  ids.NewItem(Doc->CurrentConstruction()->ID());
  // The fit of the bare box, then of the box the zoom object widens.
  View().Zoom_SelectedNew(Doc->CurrentSpace(), {10, 20, 0}, {110, 70, 0});
  const double bare = View().ClientAreaCamera().SceneScale;
  Doc->Zoom().Zoom_Selected(ids, false);
  // The orthogonal fit scales with 1 / extent: 1 / 1.641509.
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, bare / 1.641509, bare * 1e-5);
  // Gated by the detail flag when asked.
  View().Zoom_SelectedNew(Doc->CurrentSpace(), {10, 20, 0}, {110, 70, 0});
  Doc->Zoom().Zoom_Selected(ids, true);
  EXPECT_DOUBLE_EQ(View().ClientAreaCamera().SceneScale, bare);
  // A focal value of 1 gives the factor 1: the bare fit, nothing infinite.
  Doc->Zoom().SetBrennweite(1);
  Doc->Zoom().Zoom_SelectedNew(Doc->CurrentConstruction()->ID());
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, bare, bare * 1e-9);
  const core::TPoint3D p = View().ClientAreaCamera().Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(ZoomSelectedTest, WithoutEntitiesItZoomsToAll) {
  AddLine({0, 0, 0}, {100, 50, 0});
  ShowAll();
  const double all = View().ClientAreaCamera().SceneScale;
  View().Zoom(3.0);
  cad::object::TIntegerList ids;
  ids.NewItem(-99999);
  Doc->Zoom().Zoom_Selected(ids, false);
  EXPECT_DOUBLE_EQ(View().ClientAreaCamera().SceneScale, all);
}

}  // namespace
}  // namespace cad::document
