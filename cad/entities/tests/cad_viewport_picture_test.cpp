// A viewport drawn off screen through Mesa: the model shows inside the window at the view's
// scale, around the view centre, and nothing of it outside the window. Needs an X display
// (the test run gives it one).
#include "cad/entities/cad_viewport.h"

#include "cad/document/cad_objects.h"
#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

class ViewportPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList Sheet{&Doc};
  void SetUp() override { Doc.Globals->SetFillmode(1); }

  // Sheet (x, y) shows at window pixel (105 + x, 105 + y), rows counted from the bottom.
  static QColor Pixel(const QImage& aImage, double x, double y) {
    return aImage.pixelColor(static_cast<int>(105 + x), kSize - 1 - static_cast<int>(105 + y));
  }
  static QImage Draw(TCAD_Entity& aEntity) {
    document::testing::EnsureGuiApplication();
    document::testing::TTestDrawing drawing;
    drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { aEntity.Render(rci, {}); });
    document::TGLMemoryViewer viewer(kSize, kSize);
    return viewer.RenderToImage(drawing.Scene, drawing.Camera);
  }
  static bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
  static bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
};

TEST_F(ViewportPicture, ModelAtAFifthInsideTheWindowOnly) {
  TCAD_EntityList& model = *Doc.CurrentConstruction()->Entities();
  // Corners in order round the outline (no thickness: drawn as a face).
  // A red sheet far larger than the window, and a blue square from the view centre (10, 10)
  // to (60, 60), nearer the eye.
  model.AddSolid(1, 1.0, 0, {-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}, core::UnitZ3D,
                 0.0)->SetColIndex(1);
  model.AddSolid(1, 1.0, 0, {10, 10, 1}, {60, 10, 1}, {60, 60, 1}, {10, 60, 1}, core::UnitZ3D, 0.0)->SetColIndex(5);
  // An 80 x 40 window round the sheet origin showing 200 model units in its height: a fifth.
  TViewport_* v = Sheet.AddViewport(1.0, 0, core::UnitZ3D, "VP");
  v->SetWidth(80);
  v->SetHeight(40);
  v->SetViewDir({0, 0, 1});
  v->SetViewCenter({10, 10});
  v->SetViewHeight(200);
  v->NotifyChange(v);
  const QImage image = Draw(*v);
  // The blue square runs from the window centre to (10, 10) on the sheet.
  EXPECT_TRUE(IsBlue(Pixel(image, 0.5, 0.5)));
  EXPECT_TRUE(IsBlue(Pixel(image, 9.5, 9.5)));
  EXPECT_TRUE(IsRed(Pixel(image, 11.5, 11.5)));
  EXPECT_TRUE(IsRed(Pixel(image, -1.5, -1.5)));
  EXPECT_TRUE(IsRed(Pixel(image, 35.5, 15.5)));
  // Outside the window nothing of the model.
  for (const auto& [x, y] : {std::pair{45.5, 0.5}, std::pair{-45.5, 0.5}, std::pair{0.5, 25.5}, std::pair{0.5, -25.5},
                             std::pair{80.5, 80.5}})
    EXPECT_FALSE(IsRed(Pixel(image, x, y))) << x << ", " << y;
}

}  // namespace
}  // namespace cad::entities
