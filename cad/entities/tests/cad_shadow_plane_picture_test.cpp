// The shadow plane drawn off screen through Mesa with a stencil buffer: a square caster over
// the plane with a point light above darkens the plane under it, once per pixel however many
// casters overlap. Needs an X display.
#include "cad/entities/cad_shadow_plane.h"

#include "cad/document/cad_objects.h"
#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/document/tests/view_fixture.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <functional>

namespace cad::entities {
namespace {

constexpr int kSize = 400;

// A white point light at (0, 0, 100).
TLight_* LightAbove(TCAD_EntityList& aList) {
  return aList.AddLight(1, 1.0, 0, {0, 0, 100}, true, 0, 0, 180, 0, 1, document::clWhite, document::clWhite,
                        document::clBlack, document::TLightStyle::lsOmni, {0, 0, -1});
}
// A white plane of 300 x 300 at the origin facing +z, shadowing black at alpha 0.5.
TShadowPlane_& AddPlane(TCAD_EntityList& aList) {
  auto owned = std::make_unique<TShadowPlane_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{}, 0, 0, 0, &aList);
  TShadowPlane_& plane = *owned;
  aList.AddEntity(std::move(owned));
  plane.SetWidth(300.0f);
  plane.SetHeight(300.0f);
  plane.SetColIndex(7);  // white
  plane.SetShadowColor({0.0f, 0.0f, 0.0f, 0.5f});
  return plane;
}

class ShadowPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  document::TUniversalCADObject* Casters = nullptr;
  TShadowPlane_* Plane = nullptr;

  void SetUp() override {
    Doc.Globals->SetFillmode(1);
    Casters = Doc.Floors->NewConstruction("Schatten");
    Casters->PrepareEntityList();
    Plane = &AddPlane(List);
    Plane->SetShadowingObject(Casters);
  }
  // A box of side 2 h from height z to z + 2 centred on (x, y).
  void Caster(double x, double y, double h, double z) {
    Casters->Entities()
        ->AddSolid(1, 1.0, 0, {x - h, y - h, z}, {x + h, y - h, z}, {x - h, y + h, z}, {x + h, y + h, z},
                   core::UnitZ3D, 2.0)
        ->SetColIndex(1);  // red where it is drawn itself; the shadow pass draws it in the shadow colour
  }
  // The picture from (0, 0, 100) looking down; world (x, y) shows at pixel (200 + x, 199 - y).
  QImage Picture(const std::function<void(document::TGLApi&)>& aUnderlay = {}) {
    document::testing::EnsureGuiApplication();
    document::testing::TTestDrawing drawing;
    drawing.Camera.DepthOfView = 400.0;
    drawing.Camera.SetPosition({0.0, 0.0, 100.0});
    drawing.Root->SetPosition({0.0, 0.0, 0.0});  // the casters are drawn in world coordinates
    drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) {
      if (aUnderlay) aUnderlay(rci.gl());
      Plane->Render(rci, {});
    });
    document::TGLMemoryViewer viewer(kSize, kSize);
    viewer.Buffer().Lighting = false;
    return viewer.RenderToImage(drawing.Scene, drawing.Camera);
  }
  static int Grey(const QImage& aImage, double x, double y) {
    return aImage.pixelColor(200 + static_cast<int>(x), kSize - 1 - (200 + static_cast<int>(y))).red();
  }
};

TEST_F(ShadowPicture, ADarkerPatchUnderTheCasterOnlyWithALightAndOnce) {
  // The box of half side 20 from z = 20 to 22 under a light at z = 100: its bottom falls to
  // half side 20 x 100 / 80 = 25, its top to 20 x 100 / 78 = 25.6. Black at alpha 0.5 over
  // white is grey 128.
  Caster(0, 0, 20, 20);
  QImage image = Picture();
  EXPECT_GT(Grey(image, 0, 0), 230);  // no light yet: the plane alone
  Plane->SetShadowedLight(LightAbove(List));
  image = Picture();
  EXPECT_NEAR(Grey(image, 0, 0), 128, 8);
  EXPECT_NEAR(Grey(image, 22, 0), 128, 8);  // inside 25, outside the caster's own 20
  EXPECT_GT(Grey(image, 40, 0), 230);
  // Two overlapping casters darken their common shadow once.
  Caster(10, 0, 20, 20);
  image = Picture();
  // The second box's shadow spans (10 -+ 20) x 1.25 = -12.5 to 37.5: x = 5 lies in both,
  // x = -22 in the first only; both stay at 128 rather than 64.
  EXPECT_EQ(Grey(image, 5, 0), Grey(image, -22, 0));
  EXPECT_NEAR(Grey(image, 5, 0), 128, 8);
}

TEST_F(ShadowPicture, TransparentKeepsWhatIsBehindAndStillShadows) {
  // A red square below the plane (z = -1): the drawn plane hides it; a transparent one only
  // marks the stencil, so the red stays and the shadow (black at alpha 0.5) halves it.
  Caster(0, 0, 20, 20);
  Plane->SetShadowedLight(LightAbove(List));
  const auto red = [](document::TGLApi& gl) {
    gl.Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    gl.Begin(GL_QUADS);
    for (const TPoint3D& p : {TPoint3D{-150, -150, -1}, {150, -150, -1}, {150, 150, -1}, {-150, 150, -1}})
      gl.Vertex3d(p);
    gl.End();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
  };
  const auto at = [](const QImage& aImage, int x, int y) { return aImage.pixelColor(200 + x, kSize - 1 - (200 + y)); };
  QImage image = Picture(red);
  EXPECT_EQ(at(image, 40, 0), QColor(Qt::white));
  Plane->SetShadowOptions(Plane->ShadowOptions() + TShadowPlaneOptions{TShadowPlaneOption::spoTransparent});
  image = Picture(red);
  EXPECT_EQ(at(image, 40, 0), QColor(Qt::red));
  for (int x : {0, 22}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(at(image, x, 0).red(), 128, 8);
    EXPECT_EQ(at(image, x, 0).green(), 0);
  }
}

// The document's off-screen picture draws the shadow as its screen frame does.
class ShadowExport : public document::testing::ShownViewTest {
 public:
  ShadowExport() : ShownViewTest(400, 400) {}
};

TEST_F(ShadowExport, DrawBitmap2ShowsTheShadowOfTheScreenFrame) {
  Doc->Globals->SetFillmode(1);
  TCAD_EntityList& list = Entities();
  TShadowPlane_& shadow = AddPlane(list);
  shadow.SetShadowedLight(LightAbove(list));
  document::TUniversalCADObject* casters = Doc->Floors->NewConstruction("Schatten");
  casters->PrepareEntityList();
  casters->Entities()->AddSolid(1, 1.0, 0, {-20, -20, 20}, {20, -20, 20}, {-20, 20, 20}, {20, 20, 20},
                                core::UnitZ3D, 2.0);
  shadow.SetShadowingObject(casters);
  ShowAll();
  // The frame as stored, premultiplied: the blended shadow leaves the frame's alpha below 1,
  // which the shown widget does not use, and which unpremultiplied reading would scale up.
  const QImage screen = View().ClientAreaGL()->grabFramebuffer();
  ASSERT_EQ(screen.format(), QImage::Format_ARGB32_Premultiplied);
  QImage bitmap(screen.width(), screen.height(), QImage::Format_RGB32);
  Doc->DrawBitmap2(bitmap, 1.0, true);
  // Both zoom to all over the same box in the same size: the same pixels. The caster (half
  // side 20) covers the middle; its shadow reaches 25 (see above), so 22.5 lies in it.
  for (const TPoint3D& p : {TPoint3D{22.5, 0, 0}, TPoint3D{0, -22.5, 0}, TPoint3D{100, 0, 0}}) {
    const core::TPoint at = View().CAD_to_Screen(p, nullptr);
    SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y << " at " << at.x << ", " << at.y);
    EXPECT_EQ(bitmap.pixel(at.x, at.y) & RGB_MASK, screen.pixel(at.x, at.y) & RGB_MASK);
  }
  const core::TPoint dark = View().CAD_to_Screen({22.5, 0, 0}, nullptr);
  const core::TPoint lit = View().CAD_to_Screen({100, 0, 0}, nullptr);
  EXPECT_LT(qRed(bitmap.pixel(dark.x, dark.y)) + 20, qRed(bitmap.pixel(lit.x, lit.y)));
}

}  // namespace
}  // namespace cad::entities
