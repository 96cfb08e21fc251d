// A hatch whose boundary is a line and a spline, filled off screen through Mesa: the fill
// reaches the curve and stops there. Needs an X display (the test run gives it one).
#include "cad/entities/cad_hatch.h"
#include "cad/entities/cad_spline.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

class SplinePicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  void SetUp() override { Doc.Globals->SetFillmode(1); }

  // World (x, y) shows at window pixel (105 + x, 105 + y), rows counted from the bottom.
  static QColor Pixel(const QImage& aImage, const TPoint3D& p) {
    return aImage.pixelColor(static_cast<int>(105 + p.x), kSize - 1 - static_cast<int>(105 + p.y));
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

TEST_F(SplinePicture, HatchFillsUpToTheSplineEdge) {
  THatch_* h = List.AddHatch(1, 1.0, 0, core::UnitZ3D, "", 0.0, {}, 1);
  h->SetColIndex(1);
  TCAD_EntityList* path = h->AddPath(THatch_::kExternalPath);
  path->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-60, -40, 0}, {60, -40, 0});
  TSpline_* edge = path->AddSpline(1, 1.0, 0, core::UnitZ3D, {}, {}, 0, 3);
  edge->SetFitPoints({{60, -40, 0}, {0, 50, 0}, {-60, -40, 0}});
  h->NotifyChange(h);
  const QImage image = Draw(*h);
  // Across the curve at a quarter and three quarters of its points: 4 units inwards (towards
  // (0, -10)) filled, 4 units outwards empty. The straight chords between the fit points
  // would leave the inner probes outside.
  const core::TPointList& curve = edge->GetSplinePoints();
  ASSERT_GT(curve.size(), 8u);
  for (std::size_t i : {curve.size() / 4, curve.size() / 2, 3 * curve.size() / 4}) {
    const TPoint3D q = curve[i];
    const TPoint3D in = (TPoint3D{0, -10, 0} - q).Normalize().Scale(4.0);
    EXPECT_TRUE(IsRed(Pixel(image, q + in))) << i;
    EXPECT_EQ(Pixel(image, q - in), QColor(Qt::white)) << i;
  }
  EXPECT_TRUE(IsRed(Pixel(image, {0.5, -30.5, 0})));
  EXPECT_EQ(Pixel(image, {0.5, -50.5, 0}), QColor(Qt::white));
}

}  // namespace
}  // namespace cad::entities
