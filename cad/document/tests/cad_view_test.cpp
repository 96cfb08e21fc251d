// The view panel, its camera and view memory, the host form with the kit's messages, and
// the bitmap and metafile exports, on Mesa under the test's X server.
#include "cad/document/cad_main_form.h"
#include "cad/document/cad_sync.h"
#include "cad/document/cad_view.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/view_fixture.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <set>

namespace cad::document {
namespace {

int ViewCount() {
  int n = 0;
  for (QWidget* w : QApplication::allWidgets())
    if (dynamic_cast<TCAD_View*>(w)) ++n;
  return n;
}

/// A document shown in a panel of 400 x 300.
class ViewTest : public testing::ShownViewTest {
 protected:
  void ShowAndRender() { Show(); }
  void AddRedLine(const core::TPoint3D& a, const core::TPoint3D& b) {
    Doc->SetCurrentColIndex(1);
    Doc->CurrentConstruction()->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, a, b);
  }
};

TEST(ViewDimensionsTest, ScaleFromLimitsFitsTheLongerSide) {
  TCAD_ViewDimensions limits;
  // X [0, 100], Y [0, 50] in 400 x 200: f = 200 / 50 = 4, r = 2; 400 >= 100 * 4, so
  // e = dy * r = 100 and the scale is 100 / 100 = 1.
  limits.Init(100, 50, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(limits.CalculateScaleFromLimits(400, 200), 1.0);
  // Upright window 200 x 400: r = 0.5, f = 8, 200 < 800: e = dx * H / W = 200 -> 0.5.
  EXPECT_DOUBLE_EQ(limits.CalculateScaleFromLimits(200, 400), 0.5);
  limits.Init(3, 7, 5, 3, 7, 0);
  EXPECT_DOUBLE_EQ(limits.CalculateScaleFromLimits(400, 200), 1.0);
}

TEST(ViewMemoryTest, KeepsTheNewestHundredViews) {
  TCADCamera camera;
  camera.Initialize();
  TGLBaseSceneObject root;
  for (int i = 0; i < 105; ++i) {
    camera.SceneScale = i;
    camera.AddViewMemoryItem(root);
  }
  EXPECT_EQ(camera.Viewmemory().Count(), 100);
  EXPECT_FLOAT_EQ(camera.Viewmemory().Pop()->Scenescale, 104.0f);
  EXPECT_EQ(camera.Viewmemory().Count(), 99);
}

TEST(CameraTest, InitialiseAndCentreOnLimits) {
  TCADCamera camera;
  camera.Initialize();
  EXPECT_DOUBLE_EQ(camera.DepthOfView, 2000.0);
  EXPECT_EQ(camera.CameraStyle, TGLCameraStyle::csOrthogonal);
  EXPECT_DOUBLE_EQ(camera.Position().z, 1000.0);
  TCAD_ViewDimensions limits;
  limits.Init(10, 20, 5, 0, 0, -5);
  camera.CenterCameraWithLimits(limits);
  // Centre (5, 10); depth (5 - -5) + 100 + 1000; z = 5 + 1000.
  EXPECT_DOUBLE_EQ(camera.Position().x, 5.0);
  EXPECT_DOUBLE_EQ(camera.Position().y, 10.0);
  EXPECT_DOUBLE_EQ(camera.Position().z, 1005.0);
  EXPECT_DOUBLE_EQ(camera.DepthOfView, 1110.0);
  camera.Centermode = TCenterMode::cmPoint;
  camera.OnGetCenterPoint = [] { return core::TPoint3D{1, 2, 3}; };
  camera.CenterCameraWithLimits(limits);
  EXPECT_DOUBLE_EQ(camera.Position().x, 1.0);
  EXPECT_DOUBLE_EQ(camera.Position().y, 2.0);
}

TEST_F(ViewTest, ProjectionIsZeroBeforeTheFirstFrame) {
  EXPECT_EQ(View().CAD_to_Screen({10, 10, 0}, nullptr), (core::TPoint{0, 0}));
  EXPECT_EQ(View().Screen_to_CAD3D({10, 10}, core::TPoint3D{}, core::UnitZ3D), (core::TPoint3D{}));
}

TEST_F(ViewTest, ButtonLayoutFollowsTheVisibleBits) {
  View().SetScrollsVisible(true);
  View().SetVisibleZoomButtons(zbZoomAlles | zbZoomFenster | zbPan);
  EXPECT_EQ(View().VisibleZoomButtons(), 37);
  EXPECT_EQ(View().Button(0)->x(), 0);
  EXPECT_EQ(View().Button(2)->x(), 15);
  EXPECT_EQ(View().Button(5)->x(), 30);
  EXPECT_TRUE(View().Button(1)->isHidden());
  // (3 visible + 1) * 19.
  EXPECT_EQ(View().ScrollBar_unten()->x(), 76);
  EXPECT_EQ(View().Button(0)->toolTip().toStdString(), "Zoom Alles");
  EXPECT_EQ(View().Button(0)->statusTip().toStdString(), "Komplette Zeichnung anzeigen");
  EXPECT_FALSE(View().Button(0)->icon().isNull());
  View().SetScrollsVisible(false);
  View().SetVisibleZoomButtons(0);
  EXPECT_TRUE(View().scrollpanel_unten()->isHidden());
  EXPECT_EQ(View().ScrollBar_rechts()->maximum(), 1000);
  EXPECT_EQ(View().ScrollBar_rechts()->pageStep(), 917);
}

TEST_F(ViewTest, ZoomLargerThenSmallerRestoresTheScaleAndPreviousNeedsTwoViews) {
  TCADCamera& camera = View().ClientAreaCamera();
  camera.Viewmemory().Clear();
  const double scale = camera.SceneScale;
  View().Zoom_Vorher();  // nothing stored
  View().Zoom_Groesser();
  EXPECT_DOUBLE_EQ(camera.SceneScale, scale * 1.25);
  View().Zoom_Vorher();  // one stored view: nothing
  EXPECT_DOUBLE_EQ(camera.SceneScale, scale * 1.25);
  View().Zoom_Kleiner();
  EXPECT_NEAR(camera.SceneScale, scale, 1e-12);
  // Two views stored: previous brings back the one before the last zoom.
  View().Zoom_Vorher();
  EXPECT_NEAR(camera.SceneScale, scale * 1.25, 1e-6);
}

TEST_F(ViewTest, StandardViewsTurnTheRootObject) {
  int zoomAll = 0;
  View().OnZoomAllesBtnClick = [&](QObject* sender) {
    EXPECT_EQ(sender, nullptr);
    ++zoomAll;
  };
  View().Ansicht(TViewDirection::vdFront);
  // Pitched by 90 degrees: the drawing's z axis lies in the screen plane, its y axis along
  // the line of sight.
  const core::Matrix front = View().GetCurrentOCS();
  EXPECT_NEAR(std::fabs(front.val[2][2]), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(front.val[1][2]), 1.0, 1e-9);
  EXPECT_NEAR(front.val[0][0], 1.0, 1e-9);
  View().Ansicht(TViewDirection::vdTop);
  EXPECT_EQ(View().GetCurrentOCS(), core::IdentityMatrix);
  EXPECT_EQ(zoomAll, 2);
}

// Where each standard view puts the drawing's axes on the screen, through the camera: from the
// origin to 10 units along x, y and z, in pixels (right, down), 0 where the axis runs along the
// line of sight. A CAD front view shows z upwards and x to the right, the right view y to the
// right, the back view x to the left, the bottom view y upwards and x to the left.
TEST_F(ViewTest, StandardViewsShowTheDrawingFromTheirSide) {
  AddRedLine({-10, -10, -10}, {10, 10, 10});
  ShowAndRender();
  struct TRow {
    TViewDirection Direction;
    int X[2], Y[2], Z[2];  // screen sign of each axis: right, down
  };
  const TRow rows[] = {
      {TViewDirection::vdTop, {1, 0}, {0, -1}, {0, 0}},   {TViewDirection::vdFront, {1, 0}, {0, 0}, {0, -1}},
      {TViewDirection::vdBack, {-1, 0}, {0, 0}, {0, -1}}, {TViewDirection::vdRight, {0, 0}, {1, 0}, {0, -1}},
      {TViewDirection::vdLeft, {0, 0}, {-1, 0}, {0, -1}}, {TViewDirection::vdBottom, {-1, 0}, {0, -1}, {0, 0}},
  };
  const auto sign = [](long v) { return v > 2 ? 1 : v < -2 ? -1 : 0; };
  for (const TRow& r : rows) {
    SCOPED_TRACE(core::EnumName(r.Direction));
    View().Ansicht(r.Direction);
    View().Zoom_Alles(Doc->CurrentSpace());
    View().ClientAreaGL()->grabFramebuffer();
    const core::TPoint o = View().CAD_to_Screen({0, 0, 0}, nullptr);
    const core::TPoint x = View().CAD_to_Screen({10, 0, 0}, nullptr), y = View().CAD_to_Screen({0, 10, 0}, nullptr),
                       z = View().CAD_to_Screen({0, 0, 10}, nullptr);
    EXPECT_EQ(sign(x.x - o.x), r.X[0]);
    EXPECT_EQ(sign(x.y - o.y), r.X[1]);
    EXPECT_EQ(sign(y.x - o.x), r.Y[0]);
    EXPECT_EQ(sign(y.y - o.y), r.Y[1]);
    EXPECT_EQ(sign(z.x - o.x), r.Z[0]);
    EXPECT_EQ(sign(z.y - o.y), r.Z[1]);
  }
}

TEST_F(ViewTest, ZoomAllFitsTheDrawingAndScrollBarsShowOnlyOutsideTheMiddle) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  View().SetScrollsVisible(true);
  View().SetVisibleZoomButtons(zbZoomAlles);
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  View().ReSet_ScrollParams();
  // Fitted across with a 5 % margin, the line spans more than the middle 80 % of the width;
  // 50 units of height take 0.95 * W / 100 * 50, about half of the viewer's height, inside
  // its middle 80 %: the horizontal bar shows, the vertical one does not.
  const core::TPoint a = View().CAD_to_Screen({0, 0, 0}, nullptr), b = View().CAD_to_Screen({100, 50, 0}, nullptr);
  const int W = View().ViewerWidth();
  EXPECT_NEAR(a.x, 0.025 * W, 2.0);
  EXPECT_NEAR(b.x, 0.975 * W, 2.0);
  EXPECT_NEAR(a.y - b.y, 0.95 * W / 2.0, 2.0);  // window rows count downwards
  EXPECT_FALSE(View().ScrollBar_unten()->isHidden());
  EXPECT_TRUE(View().ScrollBar_rechts()->isHidden());
  // Three times as high: now it is fitted by the height and spans it.
  AddRedLine({0, 0, 0}, {0, 150, 0});
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  View().ReSet_ScrollParams();
  EXPECT_FALSE(View().ScrollBar_rechts()->isHidden());
  View().Zoom(0.5);
  View().ClientAreaGL()->grabFramebuffer();
  View().ReSet_ScrollParams();
  EXPECT_TRUE(View().ScrollBar_unten()->isHidden());
  EXPECT_TRUE(View().ScrollBar_rechts()->isHidden());
  // Far below the window the row stays in range (it counts downwards from the height).
  const core::TPoint far = View().CAD_to_Screen({20, -1e15, 0}, nullptr);
  EXPECT_EQ(far.y, std::numeric_limits<std::int32_t>::max());
  // The drawing plane back from the window: the projected origin lands on the origin.
  const core::TPoint o = View().CAD_to_Screen({20, 10, 0}, nullptr);
  const core::TPoint3D back =
      View().Screen_to_CAD3D({o.x, View().ViewerHeight() - o.y}, core::TPoint3D{}, core::UnitZ3D);
  EXPECT_NEAR(back.x, 20.0, 0.5);
  EXPECT_NEAR(back.y, 10.0, 0.5);
}

TEST_F(ViewTest, ZoomToABoxFitsItWithoutMargin) {
  ShowAndRender();
  View().Zoom_SelectedNew(Doc->CurrentSpace(), {0, 0, 0}, {10, 10, 0});
  View().ClientAreaGL()->grabFramebuffer();
  // A square box in a landscape viewer fills the height: e = 10 * W / H, scale 100 / e.
  const int W = View().ViewerWidth(), H = View().ViewerHeight();
  EXPECT_NEAR(View().ClientAreaCamera().SceneScale, 100.0 * H / (10.0 * W), 1e-9);
  const core::TPoint top = View().CAD_to_Screen({5, 10, 0}, nullptr), bottom = View().CAD_to_Screen({5, 0, 0}, nullptr);
  EXPECT_NEAR(bottom.y - top.y, H, 1.0);
  EXPECT_NEAR(top.x, W / 2.0, 1.0);
}

TEST_F(ViewTest, ThePointUnderAPixelLiesOnTheDrawnFace) {
  Doc->SetCurrentColIndex(5);
  Doc->CurrentConstruction()->Entities()->Add3DFace(1, 1.0, core::UnitZ3D, 0, {0, 0, 5}, {100, 0, 5}, {100, 50, 5},
                                                     {0, 50, 5}, 0);
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  const core::TPoint at = View().CAD_to_Screen({30, 20, 5}, nullptr);
  const core::TPoint3D p = View().Screen_to_CAD3D(at, nullptr);
  EXPECT_NEAR(p.x, 30.0, 0.5);
  EXPECT_NEAR(p.y, 20.0, 0.5);
  EXPECT_NEAR(p.z, 5.0, 0.01);
}

TEST_F(ViewTest, TransformedLimitsFollowTheViewOrientation) {
  AddRedLine({0, 0, 0}, {10, 5, 2});
  TCAD_ViewDimensions box;
  TCAD_ViewDimensions* given = &box;
  Doc->UpdateTLimit(true, given);
  EXPECT_DOUBLE_EQ(box.X().Max(), 10.0);
  EXPECT_DOUBLE_EQ(box.Y().Max(), 5.0);
  // Seen from the front the drawing's y runs along the line of sight and its z upwards:
  // the turned box spans 0 .. 2 in y and 5 in depth.
  View().Ansicht(TViewDirection::vdFront);
  Doc->UpdateTLimit(true, given);
  EXPECT_NEAR(box.X().Max() - box.X().Min(), 10.0, 1e-9);
  EXPECT_NEAR(box.Y().Max() - box.Y().Min(), 2.0, 1e-9);
  EXPECT_NEAR(box.Z().Max() - box.Z().Min(), 5.0, 1e-9);
  // The untransformed limits stay the drawing's own.
  Doc->UpdateTLimit(false, given);
  EXPECT_DOUBLE_EQ(box.Y().Max(), 5.0);
}

TEST_F(ViewTest, MouseMovesOfTheViewMoveTheSelectedConstructions) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  TCAD_ViewDimensions* limits = nullptr;
  Doc->UpdateTLimit(false, limits);
  Doc->Fang().SelectedConstr.NewItem(Doc->CurrentConstruction()->ID());
  // Start at the window point of (20, 10) and move the mouse to that of (40, 10): whole
  // raster steps of 1, so the line moves by 20 (give or take the pixel rounding).
  const core::TPoint from = View().CAD_to_Screen({20, 10, 0}, nullptr), to = View().CAD_to_Screen({40, 10, 0}, nullptr);
  Doc->StartMoving(View().Screen_to_CAD3D({from.x, View().ViewerHeight() - from.y}, core::TPoint3D{}, core::UnitZ3D),
                   20, 10);
  int moves = 0;
  Doc->OnMouseMoving = [&](TShiftState, int x, int y) {
    EXPECT_EQ(x, to.x);
    EXPECT_EQ(y, to.y);
    ++moves;
  };
  View().Mouse_Move(0, to.x, to.y);
  EXPECT_EQ(moves, 1);
  EXPECT_NEAR(Doc->HorzDiff(), 20.0, 1.0);
  EXPECT_DOUBLE_EQ(Doc->VertDiff(), 0.0);
}

TEST_F(ViewTest, LightsOfTheDrawingShineInTheViewUntilItGoes) {
  entities::TLight_* light = Doc->CurrentConstruction()->Entities()->AddLight(
      1, 1.0, 0, {0, 0, 100}, true, 0, 0, 180, 0, 1, clWhite, clWhite, clBlack, TLightStyle::lsOmni, {0, 0, -1});
  EXPECT_EQ(light->Host(), &View());
  EXPECT_EQ(View().LightSourceCount(), 1);
  // An export copies the light and frees its copy; the drawing's light stays.
  QImage bitmap(50, 50, QImage::Format_RGB32);
  Doc->DrawBitmap2(bitmap, 1.0, true);
  EXPECT_EQ(View().LightSourceCount(), 1);
  EXPECT_EQ(light->Host(), &View());
  // The panel goes first and takes the view along: the light takes its source back.
  Panel.reset();
  EXPECT_EQ(Doc->CurrentView(), nullptr);
  EXPECT_EQ(light->Host(), nullptr);
  EXPECT_EQ(light->LightSource().ClassName(), "TGLLightSource");
}

TEST_F(ViewTest, ScrollingMovesTheCameraByItsShareOfTheLimits) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  const core::TPoint3D before = View().ClientAreaCamera().Position();
  // 100 of 1000 steps of the horizontal bar: a tenth of the X range of 100.
  QScrollBar* bar = View().ScrollBar_unten();
  bar->setValue(500);
  View().ScrollBars_Scroll(bar, TScrollCode::scTrack, 600);
  EXPECT_NEAR(View().ClientAreaCamera().Position().x - before.x, 10.0, 1e-4);
  // The vertical bar runs the other way: down the bar is down the drawing.
  bar = View().ScrollBar_rechts();
  bar->setValue(500);
  View().ScrollBars_Scroll(bar, TScrollCode::scTrack, 600);
  EXPECT_NEAR(View().ClientAreaCamera().Position().y - before.y, -5.0, 1e-4);
}

TEST_F(ViewTest, ButtonsReachTheDocument) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  View().Ansicht(TViewDirection::vdFront);
  View().Button(7)->click();  // origin: unrotated, then zoom to all
  EXPECT_EQ(View().GetCurrentOCS(), core::IdentityMatrix);
  View().Button(2)->click();  // zoom window: waits for its first corner
  EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsWindow_FROM);
  EXPECT_TRUE(View().ZoomFensterSBtn()->isChecked());
  View().Button(3)->click();  // zoom larger cancels the window first
  EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);
  EXPECT_FALSE(View().ZoomFensterSBtn()->isChecked());
  View().Button(5)->click();  // pan: the next click starts it, the one after ends it
  EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsPan_From);
  EXPECT_TRUE(View().PanSBtn()->isChecked());
  Doc->DoCADViewMouseDown(TMouseButton::mbLeft, ssLeft, 10, 10);
  EXPECT_EQ(View().ViewStatus(), TCADViewStatus::vsPan);
  Doc->DoCADViewMouseDown(TMouseButton::mbLeft, ssLeft, 20, 10);
  EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsNothing);
  EXPECT_EQ(View().ViewStatus(), TCADViewStatus::vsNothing);
  EXPECT_FALSE(View().PanSBtn()->isChecked());
}

// A double click on the drawing area reaches the owner's OnDblClick with the view as sender,
// before the press that comes with it; without a handler only the press arrives.
TEST_F(ViewTest, ADoubleClickOnTheDrawingReachesOnDblClick) {
  QOpenGLWidget* area = View().ClientAreaGL();
  ASSERT_NE(area, nullptr);
  for (bool handled : {true, false}) {
    SCOPED_TRACE(handled);
    std::vector<std::string> log;
    QObject* sender = nullptr;
    View().OnDblClick = nullptr;
    if (handled)
      View().OnDblClick = [&](QObject* aSender) {
        sender = aSender;
        log.push_back("double");
      };
    View().OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) {
      log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(12, 7), area->mapToGlobal(QPointF(12, 7)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &dbl);
    const std::vector<std::string> expected =
        handled ? std::vector<std::string>{"double", "down 12,7"} : std::vector<std::string>{"down 12,7"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(sender, handled ? static_cast<QObject*>(&View()) : nullptr);
  }
  View().OnMouseDown = nullptr;
}

TEST_F(ViewTest, LocksCountHoldersAndTryLockRefusesWhileHeld) {
  EXPECT_TRUE(View().TryLock());
  EXPECT_EQ(View().LockCount(), 1);
  EXPECT_FALSE(View().TryLock());
  View().Lock();  // the same thread may enter again
  EXPECT_EQ(View().LockCount(), 2);
  View().UnLock();
  View().UnLock();
  EXPECT_EQ(View().LockCount(), 0);
  View().BeginUpdate();
  View().BeginUpdate();
  View().EndUpdate();
  EXPECT_EQ(View().PaintLock(), 1);
  View().EndUpdate();
  EXPECT_EQ(View().PaintLock(), 0);
}

// One thread takes the view with TryLock and, holding it, reads the count and unlocks; the other
// does the same with Lock. Taken in those two orders the global lock and the view's lock must
// never wait on each other: both threads finish well within the time limit.
TEST_F(ViewTest, TryLockAndLockFromTwoThreadsNeverDeadlock) {
  TCAD_View& view = View();
  std::atomic<int> tried{0}, taken{0};
  std::atomic<bool> lockDone{false};
  // TryLock goes on while the other thread locks and until it has held the lock itself a few
  // times: on a loaded machine the other thread may hold the lock at every try it makes.
  auto byTryLock = [&] {
    while (!lockDone || tried < 100) {
      if (!view.TryLock()) continue;
      ++tried;
      EXPECT_GE(view.LockCount(), 1);
      view.UnLock();
    }
  };
  auto byLock = [&] {
    for (int i = 0; i < 20000; ++i) {
      view.Lock();
      ++taken;
      EXPECT_GE(view.LockCount(), 1);
      view.UnLock();
    }
    lockDone = true;
  };
  auto first = std::async(std::launch::async, byTryLock);
  auto second = std::async(std::launch::async, byLock);
  // A deadlocked future would also block its destructor: end the process with the finding.
  for (auto* f : {&first, &second})
    if (f->wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      std::fprintf(stderr, "TCAD_View locking deadlocked between TryLock and Lock\n");
      std::_Exit(1);
    }
  EXPECT_EQ(taken.load(), 20000);
  EXPECT_GE(tried.load(), 100);
  EXPECT_EQ(view.LockCount(), 0);
}

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }
bool IsWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

TEST_F(ViewTest, BitmapExportDrawsTheLineOnWhiteAndLeavesNothingBehind) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  View().AddLightSource(std::make_unique<TGLLightSource>());
  // A zoom window waiting for its corner and a snapped point: neither reaches the export.
  Doc->Zoom().ZoomFenster_Start();
  Doc->Zoom().ZoomFenster_Point({10, 10, 0});
  Doc->Zoom().PrepareZoomrect({150, 80});
  Doc->Fang().SetFangPunkt({50, 25, 0}, 1);
  const int viewsBefore = ViewCount();
  QImage bitmap(200, 100, QImage::Format_RGB32);
  Doc->DrawBitmap2(bitmap, 1.05, true);
  ASSERT_EQ(bitmap.size(), QSize(200, 100));
  EXPECT_EQ(ViewCount(), viewsBefore);
  EXPECT_EQ(View().LightSourceCount(), 1);
  // Zoom to all: X [0, 100], Y [0, 50] in 200 x 100 gives scale 1 * 0.95, times 1.05 =
  // 0.9975; the 200 pixels show 100 / 0.9975 = 100.25 units, 1.995 px a unit, centred on
  // (50, 25): x = 100 + (X - 50) * 1.995, row = 50 - (Y - 25) * 1.995. The line runs
  // corner to corner, through rows 50 - (x - 100) / 2.
  for (int x : {30, 60, 100, 140, 170}) {
    SCOPED_TRACE(x);
    const int row = static_cast<int>(std::lround(50.0 - (x - 100) / 2.0));
    bool red = false;
    for (int dy = -1; dy <= 1; ++dy) red = red || IsRed(bitmap.pixel(x, row + dy));
    EXPECT_TRUE(red);
    EXPECT_TRUE(IsWhite(bitmap.pixel(x, row < 50 ? row + 20 : row - 20)));
  }
  EXPECT_TRUE(IsWhite(bitmap.pixel(5, 5)));
  EXPECT_TRUE(IsWhite(bitmap.pixel(195, 95)));
  // No rubber band and no marker (both light blue).
  int blue = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) {
      const QRgb c = bitmap.pixel(x, y);
      if (qBlue(c) > 200 && qRed(c) < 200) ++blue;
    }
  EXPECT_EQ(blue, 0);
}

/// Notes where the view of each frame puts its point.
class TProbe : public entities::testing::TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  std::vector<core::TPoint> Seen;
  std::vector<const TGLRenderView*> Views;
  void BuildList(TRenderContextInfo& rci, entities::TParentDrawStates states) override {
    Views.push_back(rci.View);
    if (rci.View) Seen.push_back(rci.View->CAD_to_Screen(P1, nullptr));
    TTestEntity::BuildList(rci, states);
  }
};

TEST_F(ViewTest, AnExportProjectsWithItsOwnViewAndLeavesTheMainOneAlone) {
  entities::testing::TTestKindRegistration registration;
  AddRedLine({0, 0, 0}, {100, 50, 0});
  auto probe = std::make_unique<TProbe>(Doc->CurrentConstruction()->Entities());
  TProbe& p = *probe;
  p.P1 = p.P2 = {50, 25, 0};
  Doc->CurrentConstruction()->Entities()->AddEntity(std::move(probe));
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  const core::Matrix projection = View().Buffer().ProjectionMatrix();
  const core::TPoint onScreen = View().CAD_to_Screen({50, 25, 0}, nullptr);
  p.Seen.clear();
  p.Views.clear();
  QImage bitmap(200, 100, QImage::Format_RGB32);
  Doc->DrawBitmap2(bitmap, 1.0, true);
  // The middle of the drawing lands in the middle of the picture, not where the document's
  // view shows it.
  ASSERT_FALSE(p.Seen.empty());
  for (const TGLRenderView* v : p.Views) EXPECT_NE(v, &View());
  EXPECT_NEAR(p.Seen.back().x, 100, 1);
  EXPECT_NEAR(p.Seen.back().y, 50, 1);
  EXPECT_NE(onScreen, p.Seen.back());
  EXPECT_EQ(View().Buffer().ProjectionMatrix(), projection);
  EXPECT_EQ(View().CAD_to_Screen({50, 25, 0}, nullptr), onScreen);
}

TEST_F(ViewTest, TextsAndPointSymbolsExportAtTheExportsScaleWhateverTheMainViewShows) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  Entities().AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {10, 20, 0}, {10, 20, 0}, "Anker", "Standard", 8.0, 1.0,
                     0.0, 0, 0, 0);
  // A cross of 10 % of the visible extent: its size comes from the frame's projection.
  Doc->Globals->SetPDMode(3);
  Doc->Globals->SetPDSize(-10.0);
  Entities().AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {70, 10, 0});
  ShowAndRender();
  View().Zoom_Alles(Doc->CurrentSpace());
  View().ClientAreaGL()->grabFramebuffer();
  QImage before(300, 200, QImage::Format_RGB32);
  Doc->DrawBitmap2(before, 1.0, true);
  // The main view now shows everything four times larger; the export must not follow it.
  View().Zoom(4.0);
  View().ClientAreaGL()->grabFramebuffer();
  const core::Matrix projection = View().Buffer().ProjectionMatrix();
  QImage after(300, 200, QImage::Format_RGB32);
  Doc->DrawBitmap2(after, 1.0, true);
  EXPECT_EQ(before, after);
  EXPECT_EQ(View().Buffer().ProjectionMatrix(), projection);
  int drawn = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) drawn += after.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 0);
}

TEST_F(ViewTest, ForcedMouseMovesReachTheOwnerAlsoWhilePanning) {
  std::vector<std::pair<int, int>> moves;
  View().OnMouseMove = [&](TShiftState, int x, int y) { moves.emplace_back(x, y); };
  View().Mouse_Move(0, 1, 2);
  View().SetViewStatus(TCADViewStatus::vsPan);
  View().Mouse_Move(0, 3, 4);  // the pan's start point only
  EXPECT_EQ(moves.size(), 1u);
  View().ForceMouseMoveEvent = true;
  View().Mouse_Move(0, 5, 6);
  EXPECT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves.back(), std::make_pair(5, 6));
}

QImage Played(const TMetafile& aPage) {
  QImage image(aPage.Width, aPage.Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.drawPicture(0, 0, aPage.Picture);
  return image;
}

TEST_F(ViewTest, PagedMetafilesJoinIntoTheSinglePicture) {
  AddRedLine({0, 0, 0}, {100, 50, 0});
  TMetafile single;
  single.Width = 200;
  single.Height = 100;
  Doc->DrawMetafile(single, 1.0);
  const QImage whole = Played(single);
  EXPECT_TRUE(IsWhite(whole.pixel(5, 5)));
  std::array<TMetafile, 4> pages;
  TMetafilePrint print;
  for (TMetafile& page : pages) {
    page.Width = 100;
    page.Height = 50;
    print.mfiles.push_back(&page);
  }
  print.mcols = 2;
  print.mrows = 2;
  const int viewsBefore = ViewCount();
  Doc->DrawMetafile(print, 1.0);
  EXPECT_EQ(ViewCount(), viewsBefore);
  // Pages run row by row: page 1 is column 1 of row 0, page 2 column 0 of row 1.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QImage tile = Played(pages[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tile, whole.copy((i % 2) * 100, (i / 2) * 50, 100, 50));
  }
  // An empty grid is refused before anything is drawn.
  print.mcols = 0;
  const QImage before = Played(pages[0]);
  EXPECT_THROW(Doc->DrawMetafile(print, 1.0), std::invalid_argument);
  EXPECT_EQ(Played(pages[0]), before);
}

TEST(HostFormTest, FormsShareMessageNumbersAndTheStopEvent) {
  testing::EnsureGuiApplication();
  TCADMainForm a, b;
  EXPECT_EQ(a.windowTitle().toStdString(), "Zeltra");
  EXPECT_EQ(a.size(), QSize(589, 313));
  const TKitMessages& m = KitMessages();
  EXPECT_EQ(RegisterWindowMessage("ZT_ABORTFANG"), m.ZT_ABORTFANG);
  EXPECT_EQ(RegisterWindowMessage("Zeltra Stop Drawing Window Message"), m.StopDrawingMessage);
  const std::set<unsigned> numbers{m.ZT_STEP, m.ZT_ABORTFANG, m.ZT_KWELSAVE, m.ZT_NEWDOCUMENT, m.ZT_ABORTALL,
                                   m.ZT_LAYERAKT, m.ZT_ENABLEFANG, m.ZT_EBENE, m.ZT_DRAWBUTTONUP,
                                   m.ZT_CADVIEWPOPUP, m.ZT_DRAW, m.ZT_CONSTRUCTIONSSELECTED,
                                   m.ZT_CONSTRUCTIONSSELECTED2, m.ZT_MOUSEMOVE, m.ZT_REFRESHLINKS,
                                   m.ZT_LINKEDLISTINDEXREQUEST, m.ZT_ISLINKEDREQUEST, m.ZT_Help};
  EXPECT_EQ(numbers.size(), 18u);
  EXPECT_GE(*numbers.begin(), 0xC000u);
  EXPECT_EQ(OpenEvent("ZT Stop Drawing"), &StopDrawingEvent());
  EXPECT_TRUE(StopDrawingEvent().ManualReset());
  EXPECT_EQ(OpenEvent("no such event"), nullptr);
}

TEST(HostFormTest, StopMessageSetsTheEventWhichStaysSet) {
  testing::EnsureGuiApplication();
  TCADMainForm form;
  form.ChangeToZeltra(false, 0);
  StopDrawingEvent().ResetEvent();
  TKitMessageEvent stop(KitMessages().StopDrawingMessage, 0, 0);
  QCoreApplication::sendEvent(form.Document()->CurrentView(), &stop);
  EXPECT_TRUE(StopDrawingEvent().WaitFor(0));
  EXPECT_TRUE(StopDrawingEvent().IsSet());  // manual reset: the wait leaves it set
  StopDrawingEvent().ResetEvent();
  TKitMessageEvent other(KitMessages().ZT_DRAW, 0, 0);
  QCoreApplication::sendEvent(form.Document()->CurrentView(), &other);
  EXPECT_FALSE(StopDrawingEvent().IsSet());
}

TEST(HostFormTest, SwitchesReuseTheOneViewAndLayOutTheButtons) {
  testing::EnsureGuiApplication();
  TCADMainForm form;
  form.ChangeToZeltra(false, 0);
  TCAD_Document* doc = form.Document();
  TCAD_View* view = doc->CurrentView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ScrollBar_rechts()->isHidden());
  EXPECT_TRUE(view->ScrollBar_unten()->isHidden());
  EXPECT_TRUE(view->scrollpanel_unten()->isHidden());
  EXPECT_EQ(doc->Mainhandle(), &form);
  form.ChangeToZeltra(false, 0);
  form.ChangeToDrawing(true);
  EXPECT_EQ(form.Document(), doc);
  EXPECT_EQ(doc->CurrentView(), view);
  int views = 0;
  for (QWidget* child : form.findChildren<QWidget*>())
    if (dynamic_cast<TCAD_View*>(child)) ++views;
  EXPECT_EQ(views, 1);
  EXPECT_EQ(view->VisibleZoomButtons(), 29);
  for (int i : {0, 2, 3, 4}) EXPECT_FALSE(view->Button(i)->isHidden()) << i;
  EXPECT_EQ(view->Button(0)->x(), 0);
  EXPECT_EQ(view->Button(2)->x(), 15);
  EXPECT_EQ(view->Button(3)->x(), 30);
  EXPECT_EQ(view->Button(4)->x(), 45);
  EXPECT_FALSE(view->ScrollBar_rechts()->isHidden());
  EXPECT_FALSE(view->ScrollBar_unten()->isHidden());
  // The new drawing of each switch: the standard tree again.
  EXPECT_NE(doc->CurrentConstruction(), nullptr);
}

TEST(HostFormTest, ClosingCallsOnFormCloseOnce) {
  testing::EnsureGuiApplication();
  TCADMainForm form;
  int closed = 0;
  form.OnFormClose = [&](TCADMainForm* sender) {
    EXPECT_EQ(sender, &form);
    ++closed;
  };
  form.show();
  form.close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace cad::document
