// Light-weight polylines drawn off screen through Mesa: filled faces seen from above and from
// below, and the top of a prism. Needs an X display (the test run gives it one).
#include "cad/entities/cad_lwpolyline.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

// The square spans -25 .. 15 round the root's origin, which sits at (5, 5): its centre is
// window pixel (100, 100) from either side.
const core::TPointList kSquare = {{-30, -30, 0}, {10, -30, 0}, {10, 10, 0}, {-30, 10, 0}};

QColor CentrePixel(TLWPolyline_& aEntity, bool aFromBelow) {
  document::testing::EnsureGuiApplication();
  document::testing::TTestDrawing drawing;
  if (aFromBelow) {
    drawing.Camera.SetPosition({0.0, 0.0, -100.0});
    drawing.Camera.SetOrientation({0.0, 0.0, 1.0}, {0.0, 1.0, 0.0});
  }
  drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { aEntity.Render(rci, {}); });
  document::TGLMemoryViewer viewer(kSize, kSize);
  // The entity's colour is its material's emission: lit drawing shows it.
  viewer.Buffer().Lighting = true;
  const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);
  return image.pixelColor(kSize / 2, kSize - 1 - kSize / 2);
}

class LWPolylinePicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TLWPolyline_* Square(double aThickness, int aZTFlag) {
    TLWPolyline_* p = List.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, aThickness, kSquare, {}, 1, 0.0, 0.0);
    p->SetColIndex(1);
    p->SetZTFlag(aZTFlag);
    return p;
  }
  void SetUp() override { Doc.Globals->SetFillmode(1); }
};

TEST_F(LWPolylinePicture, FilledSquareFromAboveAndBelow) {
  TLWPolyline_* face = Square(0.0, TLWPolyline_::kFillTop);
  // Colour 1 is red.
  for (bool below : {false, true}) {
    const QColor c = CentrePixel(*face, below);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);
  }
  // Without the face bits only the outline is drawn.
  face->SetZTFlag(0);
  EXPECT_EQ(CentrePixel(*face, false), QColor(Qt::white));
}

TEST_F(LWPolylinePicture, PrismFillsItsTop) {
  EXPECT_GT(CentrePixel(*Square(2.0, 7), false).red(), 200);
  EXPECT_LT(CentrePixel(*Square(2.0, 7), false).green(), 60);
  // Walls only: seen from above they are edges, the middle stays empty.
  EXPECT_EQ(CentrePixel(*Square(2.0, TLWPolyline_::kWalls), false), QColor(Qt::white));
}

}  // namespace
}  // namespace cad::entities
