// An aligned dimension drawn off screen through Mesa (200 x 200, one pixel per unit): the
// dimension line, a head and the text are drawn, the space around them stays background.
// Needs an X display (the test run gives it one).
#include "cad/entities/cad_dimension.h"

#include "cad/document/cad_tables.h"
#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

class DimensionPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  void SetUp() override { Doc.Globals->SetFillmode(1); }

  // The colour at world point (x, y): window pixel (100 + x + 5, 100 + y + 5).
  static QColor At(const QImage& image, double x, double y) {
    const int wx = static_cast<int>(std::floor(100 + x + 5)), wy = static_cast<int>(std::floor(100 + y + 5));
    return image.pixelColor(wx, kSize - 1 - wy);
  }
  static bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
};

TEST_F(DimensionPicture, LineHeadsAndTextAreDrawnTheSpaceAboveIsBackground) {
  document::testing::EnsureGuiApplication();
  // The standard style at scale 4: heads 10 long, text 10 high, its centre (1.25 + 0.625) * 4
  // = 7.5 above the line. Coordinates sit on pixel centres.
  document::TCAD_DimStyle& style = Doc.Globals->Dimstyle();
  style.SetDIMSCALE(4.0);
  style.SetDIMTAD(1);
  TDimensionAligned_* d = List.AddDimensionAligned({80.5, 0.5, 0}, {-79.5, -39.5, 0}, {80.5, -39.5, 0});
  d->SetColIndex(1);  // red
  document::testing::TTestDrawing drawing;
  drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { d->Render(rci, {}); });
  document::TGLMemoryViewer viewer(kSize, kSize);
  viewer.Buffer().Lighting = true;
  const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);

  EXPECT_TRUE(IsRed(At(image, -40, 0.5)));   // the dimension line
  EXPECT_TRUE(IsRed(At(image, 40, 0.5)));
  EXPECT_TRUE(IsRed(At(image, -73, 0.5)));   // inside the head at A, before the line starts
  EXPECT_TRUE(IsRed(At(image, -79.5, -20)));  // the extension line through P2
  // Ink inside the text's box (about 20 x 10 round (0.5, 8)), nothing far above it.
  int ink = 0;
  for (int y = 3; y <= 13; ++y)
    for (int x = -12; x <= 12; ++x) ink += At(image, x, y) != QColor(Qt::white) ? 1 : 0;
  EXPECT_GT(ink, 15);
  for (double x : {-60.0, -20.0, 0.5, 20.0, 60.0}) {
    EXPECT_EQ(At(image, x, 30), QColor(Qt::white)) << x;   // between the extension lines, above
    EXPECT_EQ(At(image, x, -20), QColor(Qt::white)) << x;  // between the line and the points
  }
}

}  // namespace
}  // namespace cad::entities
