// Glyphs drawn off screen through Mesa: where the ink of a run lands. Needs an X display (the
// test run gives it one).
#include "cad/entities/glqrt_text.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

// Window coordinates count from the lower left, picture rows from the top.
QColor WindowPixel(const QImage& image, int x, int y) { return image.pixelColor(x, image.height() - 1 - y); }

TEST(TextPicture, GlyphInkStaysInsideItsProjectedBlackBox) {
  document::testing::EnsureGuiApplication();
  document::testing::TTestDrawing drawing;
  TFontManager fonts;
  TGLTextItem run(&fonts);
  run.SetText("H");
  const double height = 10.0;
  drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) {
    document::TGLApi& gl = rci.gl();
    run.DoRender(rci);
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
    gl.PushMatrix();
    gl.Scaled(height, height, height);
    run.BuildList(rci);
    gl.PopMatrix();
  });
  document::TGLMemoryViewer viewer(kSize, kSize);
  viewer.Buffer().Lighting = false;
  const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);
  ASSERT_NE(run.TextFontEntry(), nullptr);
  document::TGlyphData h;
  ASSERT_TRUE(run.TextFontEntry()->glyphMetricsDict.TryGetValue(u'H', h));

  // The glyph origin is the root's origin, window pixel (105, 105); one unit is one pixel.
  const document::TGlyphMetricsFloat& m = h.GlyphMetricsFloat;
  const double left = 105 + m.gmfptGlyphOrigin.x * height, right = left + m.gmfBlackBoxX * height;
  const double top = 105 + m.gmfptGlyphOrigin.y * height, bottom = top - m.gmfBlackBoxY * height;
  int inside = 0, outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (WindowPixel(image, x, y) == QColor(Qt::white)) continue;
      // Pixel (x, y) covers x..x+1, y..y+1.
      const bool in = x + 1 >= left - 1 && x <= right + 1 && y + 1 >= bottom - 1 && y <= top + 1;
      (in ? inside : outside)++;
    }
  // The two stems and the bar of an H about 7 pixels tall cover a good part of its box.
  EXPECT_GT(inside, static_cast<int>(0.3 * m.gmfBlackBoxX * m.gmfBlackBoxY * height * height));
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace cad::entities
