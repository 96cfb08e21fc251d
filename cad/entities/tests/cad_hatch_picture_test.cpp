// Hatches drawn off screen through Mesa: the solid fill of a square with a square island, and
// pattern lines that stay inside the boundary. Needs an X display (the test run gives it one).
#include "cad/entities/cad_hatch.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

class HatchPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  void SetUp() override { Doc.Globals->SetFillmode(1); }

  // A 120 x 120 square round the origin with a 40 x 40 island.
  THatch_* SquareWithIsland(bool aSolid) {
    THatch_* h = List.AddHatch(1, 1.0, 0, core::UnitZ3D, "", 0.0, {}, aSolid ? 1 : 0);
    h->SetColIndex(1);
    for (const auto& [half, flag] : {std::pair{60.0, THatch_::kExternalPath}, std::pair{20.0, 0}}) {
      TCAD_EntityList* path = h->AddPath(flag);
      const TPoint3D c[4] = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
      for (int i = 0; i < 4; ++i) path->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, c[i], c[(i + 1) % 4]);
    }
    h->NotifyChange(h);
    return h;
  }

  // World (x, y) shows at window pixel (105 + x, 105 + y), rows counted from the bottom.
  static QColor Pixel(const QImage& aImage, double x, double y) {
    return aImage.pixelColor(static_cast<int>(105 + x), kSize - 1 - static_cast<int>(105 + y));
  }
  static QImage Draw(THatch_& aHatch) {
    document::testing::EnsureGuiApplication();
    document::testing::TTestDrawing drawing;
    drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { aHatch.Render(rci, {}); });
    document::TGLMemoryViewer viewer(kSize, kSize);
    viewer.Buffer().Lighting = true;
    return viewer.RenderToImage(drawing.Scene, drawing.Camera);
  }
  static bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
};

TEST_F(HatchPicture, SolidFillLeavesTheIslandEmpty) {
  const QImage image = Draw(*SquareWithIsland(true));
  EXPECT_TRUE(IsRed(Pixel(image, 40.5, 0.5)));   // between the square and the island
  EXPECT_TRUE(IsRed(Pixel(image, -0.5, 45.5)));
  EXPECT_EQ(Pixel(image, 0.5, 0.5), QColor(Qt::white));  // the island's centre
  EXPECT_EQ(Pixel(image, 80.5, 0.5), QColor(Qt::white));  // outside
}

TEST_F(HatchPicture, PatternLinesStayInside) {
  THatch_* h = SquareWithIsland(false);
  THatch_::THatchpatterndata line;
  line.PatternLineBasePoint = {0.0, 5.5};  // rows through pixel centres
  line.PatternLineOffset = {0.0, 10.0};
  h->SetPatternLineData({line});
  const QImage image = Draw(*h);
  EXPECT_TRUE(IsRed(Pixel(image, 40.5, 5.5)));  // on a line between square and island
  EXPECT_TRUE(IsRed(Pixel(image, -40.5, 45.5)));
  EXPECT_EQ(Pixel(image, 40.5, 10.5), QColor(Qt::white));  // between two lines
  EXPECT_EQ(Pixel(image, 0.5, 5.5), QColor(Qt::white));    // the line's course through the island
  EXPECT_EQ(Pixel(image, 80.5, 5.5), QColor(Qt::white));   // its extension beyond the boundary
}

}  // namespace
}  // namespace cad::entities
