// Off-screen pictures through Mesa: pixel probes of the test drawing. These tests need an X
// display (the test run gives them one); without a context they fail, they do not skip.
#include "cad/document/gl_offscreen.h"

#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"

#include <gtest/gtest.h>

#include <QOpenGLContext>

#include <cstdlib>

namespace cad::document {
namespace {

using testing::TTestDrawing;
using testing::TTestShape;

constexpr int kSize = 200;

class GLOffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::EnsureGuiApplication(); }

  // The test drawing's colours are plain vertex colours: no lighting.
  static std::unique_ptr<TGLMemoryViewer> UnlitViewer() {
    auto viewer = std::make_unique<TGLMemoryViewer>(kSize, kSize);
    viewer->Buffer().Lighting = false;
    return viewer;
  }
};

// Window coordinates count from the lower left, picture rows from the top.
QColor WindowPixel(const QImage& image, int x, int y) { return image.pixelColor(x, image.height() - 1 - y); }

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// Whether a pixel within one of (x, y) satisfies the test.
template <class F>
bool NearPixel(const QImage& image, int x, int y, F test) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (test(WindowPixel(image, x + dx, y + dy))) return true;
  return false;
}

TEST_F(GLOffscreenTest, ContextIsSharedCompatibilityWithDepthAndStencil) {
  TGLMemoryViewer viewer(16, 16);
  const QSurfaceFormat format = viewer.Context().Context().format();
  EXPECT_GE(format.version(), qMakePair(2, 1));
  EXPECT_FALSE(viewer.Context().Context().isOpenGLES());
  EXPECT_TRUE(QOpenGLContext::areSharing(&viewer.Context().Context(), QOpenGLContext::globalShareContext()));
  GLint depth = 0, stencil = 0;
  TGLScene empty;
  viewer.Render(empty, TGLCamera());
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
}

TEST_F(GLOffscreenTest, PixelProbesOfTheTestDrawing) {
  TTestDrawing drawing;
  drawing.AddStandardShapes();
  const QImage image = UnlitViewer()->RenderToImage(drawing.Scene, drawing.Camera);
  ASSERT_EQ(image.size(), QSize(kSize, kSize));

  for (const auto& [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}})
    EXPECT_EQ(WindowPixel(image, x, y), QColor(Qt::white)) << x << "," << y;

  // The strip's world points (-80, -60), (-20, -60), (-20, -20) land, moved by the root's
  // (5, 5) and centred, on window (25, 45), (85, 45), (85, 85).
  EXPECT_TRUE(NearPixel(image, 55, 45, IsRed));
  EXPECT_TRUE(NearPixel(image, 85, 65, IsRed));
  EXPECT_FALSE(NearPixel(image, 55, 65, IsRed));

  // The opaque quad (10, 10)..(60, 50) covers window x 115..165, y 115..155: pixels 115..164
  // and 115..154.
  int minX = kSize, maxX = -1, minY = kSize, maxY = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (IsBlue(WindowPixel(image, x, y))) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_NEAR(minX, 115, 1);
  EXPECT_NEAR(maxX, 164, 1);
  EXPECT_NEAR(minY, 115, 1);
  EXPECT_NEAR(maxY, 154, 1);

  // Green at alpha 0.5 over white: (0.5, 1, 0.5) = (127.5, 255, 127.5).
  const QColor blended = WindowPixel(image, 160, 55);
  EXPECT_NEAR(blended.red(), 128, 2);
  EXPECT_EQ(blended.green(), 255);
  EXPECT_NEAR(blended.blue(), 128, 2);
}

TEST_F(GLOffscreenTest, SameDrawingRenderedTwiceGivesTheSamePicture) {
  TTestDrawing drawing;
  drawing.AddStandardShapes();
  const auto viewer = UnlitViewer();
  const QImage first = viewer->RenderToImage(drawing.Scene, drawing.Camera);
  const QImage second = viewer->RenderToImage(drawing.Scene, drawing.Camera);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, QImage());
}

TEST_F(GLOffscreenTest, EntityColourIsEmissiveSoLightingDoesNotChangeIt) {
  TTestDrawing drawing;
  TTestShape* quad = drawing.Add(std::make_unique<TTestShape>(
      GL_QUADS, std::vector<core::TPoint3D>{{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}},
      TVector4f{1.0f, 0.0f, 0.0f, 1.0f}));
  entities::TGLQRTFaceProperties face(nullptr);
  face.ZTSetColor(clRed);
  quad->Face = &face;
  TGLMemoryViewer viewer(kSize, kSize);
  viewer.Buffer().AmbientColor = {0.0f, 0.0f, 0.0f, 1.0f};
  QColor pixels[2];
  for (bool lighting : {false, true}) {
    viewer.Buffer().Lighting = lighting;
    pixels[lighting] = WindowPixel(viewer.RenderToImage(drawing.Scene, drawing.Camera), 105, 105);
  }
  EXPECT_EQ(pixels[0], QColor(Qt::red));
  EXPECT_EQ(pixels[1], pixels[0]);
}

TEST_F(GLOffscreenTest, ListCompiledInOneViewDrawsInAnother) {
  TTestDrawing drawing;
  TTestShape* quad = drawing.Add(std::make_unique<TTestShape>(
      GL_QUADS, std::vector<core::TPoint3D>{{-20, -20, 0}, {20, -20, 0}, {20, 20, 0}, {-20, 20, 0}},
      TVector4f{0.0f, 0.0f, 1.0f, 1.0f}));
  quad->SetObjectStyle({});
  const auto view = UnlitViewer(), exportView = UnlitViewer();
  const QImage shown = view->RenderToImage(drawing.Scene, drawing.Camera);
  const QImage exported = exportView->RenderToImage(drawing.Scene, drawing.Camera);
  EXPECT_EQ(quad->Builds, 1);  // the export view called the view's list
  EXPECT_TRUE(IsBlue(WindowPixel(exported, 105, 105)));
  EXPECT_EQ(exported, shown);
}

}  // namespace
}  // namespace cad::document
