// The scene shown in a 600 x 400 panel on Mesa (X platform only; skipped elsewhere): the
// white frame with the axis cross in its corner, the mouse bindings, texts read upright.
#include "anchor/graphics/tests/scene_fixture.h"
#include "cad/document/cad_zoom.h"

#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace anchor::graphics {
namespace {

using cad::entities::TMText_;
using core::TPoint3D;
using testing::EntitiesOf;

class ShownSceneTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform with OpenGL";
    Panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.get()));
    Frame();
  }
  QImage Frame() { return View().ClientAreaGL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
    QMouseEvent e(type, at, View().ClientAreaGL()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(View().ClientAreaGL(), &e);
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint by) {
    Send(QEvent::MouseButtonPress, button, button, from);
    for (int i = 1; i <= 4; ++i) Send(QEvent::MouseMove, Qt::NoButton, button, from + by * i / 4);
    Send(QEvent::MouseButtonRelease, button, Qt::NoButton, from + by);
  }
};

TEST_F(ShownSceneTest, WhiteFrameWithTheAxisCrossInTheBottomLeftCorner) {
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    View().Zoom(zoom);
    const QImage image = Frame();
    ASSERT_EQ(image.size(), QSize(600, 400));
    EXPECT_EQ(image.pixel(599, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 200), qRgb(255, 255, 255));
    const testing::TArrowPixels n = testing::ArrowPixels(image);
    EXPECT_GT(n.Red, 0);
    EXPECT_GT(n.Green, 0);
    EXPECT_GT(n.Blue, 0);
    EXPECT_EQ(n.Outside, 0);
  }
}

TEST_F(ShownSceneTest, LeftDragPansRightDragRotatesWithinTheLimits) {
  const core::TPoint before = View().CAD_to_Screen({0, 0, 0}, nullptr);
  Drag(Qt::LeftButton, {300, 200}, {60, 0});
  Frame();
  const core::TPoint after = View().CAD_to_Screen({0, 0, 0}, nullptr);
  EXPECT_GT(std::abs(after.x - before.x), 20);
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle1(), 0.0);

  Drag(Qt::RightButton, {300, 300}, {0, -250});
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle1(), 30.0);
  Drag(Qt::RightButton, {300, 50}, {0, 350});
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle1(), -60.0);
}

// Every text's baseline, from its insertion point 100 units along its angle, stays on one
// pixel row: the text reads horizontally whatever the turn of the view.
TEST_F(ShownSceneTest, TextsReadHorizontallyAfterAResetAndADrag) {
  Grafik->AddGroup("Bemassung", true);
  Grafik->AddConstruction("2001", 2001);
  Grafik->AddMasskette({0, 0, 0}, {300, 0, 0}, 300, false, false);
  Grafik->AddConstruction("2002", 2002);
  Grafik->AddMasskette({0, 0, 0}, {0, 0, 200}, 200, false, false);
  std::vector<TMText_*> texts;
  for (const char* name : {"2001", "2002"}) texts.push_back(EntitiesOf<TMText_>(*Find(name)).at(0));

  const auto check = [&] {
    Frame();  // turns the texts
    Frame();  // the projections of the frame they were turned for
    for (TMText_* t : texts) {
      const TPoint3D p = t->P1().FromOcsToWcs(t->Extrusion());
      const double a = t->Angle() * M_PI / 180.0;
      const TPoint3D d = TPoint3D{std::cos(a), std::sin(a), 0.0}.FromOcsToWcs(t->Extrusion());
      const core::TPoint s0 = View().CAD_to_Screen(p, nullptr), s1 = View().CAD_to_Screen(p + d * 100.0, nullptr);
      EXPECT_GT(std::abs(s1.x - s0.x), 5);
      EXPECT_LE(std::abs(s1.y - s0.y), 1);
    }
  };
  Grafik->ResetView(true);
  check();
  Drag(Qt::RightButton, {300, 200}, {20, 0});
  check();
  Drag(Qt::RightButton, {300, 200}, {0, 20});
  check();
}

TEST(CollapsedSceneTest, AZeroSizedPanelRendersWithoutACrash) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform with OpenGL";
  TCustomGrafik::AntiAliasing = false;
  QWidget panel;
  panel.resize(600, 400);
  auto grafik = TCustomGrafik::Create<TCustomGrafik>(&panel, nullptr);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // The panel collapses: the view's viewer goes to no pixels at all.
  grafik->CADForm()->setMinimumSize(0, 0);
  panel.resize(0, 0);
  QCoreApplication::processEvents();
  grafik->Doc()->CurrentView()->ClientAreaGL()->grabFramebuffer();
  grafik->ResetView(true);
  grafik->Doc()->CurrentView()->ClientAreaGL()->grabFramebuffer();
}

}  // namespace
}  // namespace anchor::graphics

namespace anchor::graphics {
namespace {

// The view as the program makes it, with four samples: the cross still shows in its corner.
TEST(MultisampledSceneTest, TheCrossShowsWithAntiAliasing) {
  if (!testing::HasGLPlatform()) GTEST_SKIP() << "needs the X platform with OpenGL";
  TCustomGrafik::AntiAliasing = true;
  QWidget panel;
  panel.resize(600, 400);
  auto grafik = TCustomGrafik::Create<TCustomGrafik>(&panel, nullptr);
  TCustomGrafik::AntiAliasing = false;
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  const QImage image =
      grafik->Doc()->CurrentView()->ClientAreaGL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(600, 400));
  int coloured = 0;
  for (int y = image.height() - 80; y < image.height(); ++y)
    for (int x = 0; x < 80; ++x) {
      const QRgb p = image.pixel(x, y);
      coloured += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 60;
    }
  EXPECT_GT(coloured, 0);
  EXPECT_EQ(image.pixel(599, 0), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace anchor::graphics
