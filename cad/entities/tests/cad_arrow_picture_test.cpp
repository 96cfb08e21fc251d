// Straight and curved arrows drawn off screen through Mesa (400 x 400, orthogonal): the
// pixels of shaft, tip and tube against the background. Needs an X display (the test run
// gives it one).
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_round_arrow.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

constexpr int kSize = 400;
// The test drawing moves its root, and with it the entity, by (5, 5, 0).
const TPoint3D kRootOffset{5.0, 5.0, 0.0};

class ArrowPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  void SetUp() override { Doc.Globals->SetFillmode(1); }

  // Draws the entity seen from the side (along +y, z up) or from above and answers the
  // colours at the entity's local points.
  std::vector<QColor> Pixels(TCAD_Entity& aEntity, bool aSideView, const std::vector<TPoint3D>& aPoints) {
    document::testing::EnsureGuiApplication();
    document::testing::TTestDrawing drawing;
    if (aSideView) {
      drawing.Camera.SetPosition({0.0, -100.0, 0.0});
      drawing.Camera.SetOrientation({0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
    }
    drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { aEntity.Render(rci, {}); });
    document::TGLMemoryViewer viewer(kSize, kSize);
    // The entity's colour is its material's emission: lit drawing shows it.
    viewer.Buffer().Lighting = true;
    const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);
    std::vector<QColor> colours;
    for (const TPoint3D& p : aPoints) {
      const TPoint3D w = viewer.Buffer().WorldToScreen(p + kRootOffset);
      const int x = static_cast<int>(std::floor(w.x)), y = kSize - 1 - static_cast<int>(std::floor(w.y));
      EXPECT_TRUE(x >= 0 && x < kSize && y >= 0 && y < kSize) << p.x << " " << p.y << " " << p.z;
      colours.push_back(image.pixelColor(std::clamp(x, 0, kSize - 1), std::clamp(y, 0, kSize - 1)));
    }
    return colours;
  }
  static bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
};

TEST_F(ArrowPicture, StraightArrowFillsItsShaftAndEndsAtItsApex) {
  // The scene's force arrow standing on the origin: shaft radius 3 up to 100, tip 15 wide and
  // 50 long; colour 1 is red.
  TArrow_* a = List.AddArrow(1, 1.0, 0, core::UnitZ3D, 16, 3.0, 15.0, 50.0, 100.0, {});
  a->SetColIndex(1);
  const std::vector<QColor> c = Pixels(*a, true, {{0, 0, 50}, {0, 0, 140}, {12, 0, 102}, {20, 0, 150}, {-10, 0, 50}});
  EXPECT_TRUE(IsRed(c[0]));  // the shaft's middle
  EXPECT_TRUE(IsRed(c[1]));  // the tip, 10 below the apex (3 wide there)
  EXPECT_TRUE(IsRed(c[2]));  // the tip's wide end, beyond the shaft
  EXPECT_EQ(c[3], QColor(Qt::white));  // 20 beside the apex
  EXPECT_EQ(c[4], QColor(Qt::white));  // beside the shaft
}

TEST_F(ArrowPicture, CurvedArrowFillsItsDrawnTube) {
  // The scene's moment arrow from above: radius 50, shaft value 2 (a tube of 4), tip 8 x 50.
  TRoundArrow_* a = List.AddRoundArrow(1, 1.0, 0, core::UnitZ3D, 32, 0.0, 180.0, 50.0, 2.0, 8.0, 50.0, {});
  a->SetColIndex(1);
  const std::vector<QColor> c = Pixels(*a, false, {{0, 50, 0}, {0, 52.5, 0}, {-50, -30, 0}, {0, 0, 0}, {0, -50, 0}});
  EXPECT_TRUE(IsRed(c[0]));  // the tube at 90 degrees
  EXPECT_TRUE(IsRed(c[1]));  // 2.5 off its centre line: inside the drawn radius 4
  EXPECT_TRUE(IsRed(c[2]));  // the tip below the end at 180 degrees
  EXPECT_EQ(c[3], QColor(Qt::white));  // the centre
  EXPECT_EQ(c[4], QColor(Qt::white));  // the lower half, where the arc does not run
}

}  // namespace
}  // namespace cad::entities
