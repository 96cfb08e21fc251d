// A textured solid drawn off screen through Mesa: the cap generates its texture coordinates
// from the object plane, and the material's texture scale (0.002, as the scene's materials
// have) stretches a generated checker over the drawing. Needs an X display.
#include "cad/entities/cad_face.h"

#include "cad/document/gl_offscreen.h"
#include "cad/document/tests/gl_test_env.h"
#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

constexpr int kSize = 200;

class SolidPicture : public ::testing::Test, public testing::TStandardDocument {
 protected:
  void SetUp() override { Doc.Globals->SetFillmode(1); }
};

// 64 x 64 texels in 8 x 8 cells, red where the cell indices add up even, else blue.
std::vector<std::uint8_t> Checker() {
  std::vector<std::uint8_t> rgba;
  for (int row = 0; row < 64; ++row)
    for (int col = 0; col < 64; ++col) {
      const bool red = (row / 8 + col / 8) % 2 == 0;
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(red ? 255 : 0), 0, static_cast<std::uint8_t>(red ? 0 : 255),
                               255});
    }
  return rgba;
}

TEST_F(SolidPicture, TexturedCapShowsTheChecker) {
  document::TGLLibMaterial* beton = Doc.MaterialLibrary()->Add("Beton");
  beton->Texture.SetImage(64, 64, Checker());
  beton->Texture.Disabled = false;
  beton->Texture.TextureMode = document::TGLTextureMode::tmReplace;
  beton->TextureScale = {0.002, 0.002, 0.002};
  TCAD_EntityList list(&Doc);
  // A solid's corners run as a strip: (-90,-90), (90,-90), (-90,90), (90,90); thickness 2.
  TSolid_* solid = list.AddSolid(1, 1.0, 0, {-90, -90, 0}, {90, -90, 0}, {-90, 90, 0}, {90, 90, 0}, core::UnitZ3D, 2.0);
  solid->SetColIndex(1);  // an own colour: the material draws (by layer would take the layer colour)
  solid->SetPrivateBrush("Beton");
  ASSERT_EQ(solid->MaterialInfo().LibMaterial, beton);

  document::testing::EnsureGuiApplication();
  document::testing::TTestDrawing drawing;
  drawing.Root->SetOnRender([&](document::TRenderContextInfo& rci, bool, bool) { solid->Render(rci, {}); });
  document::TGLMemoryViewer viewer(kSize, kSize);
  viewer.Buffer().Lighting = true;
  const QImage image = viewer.RenderToImage(drawing.Scene, drawing.Camera);
  // The top cap's first edge runs along +x, so s = x and t = y, scaled by 0.002: a cell of 8
  // texels (1/8 of the texture) is 0.125 / 0.002 = 62.5 units wide. x in [0, 62.5) is cell 0,
  // x in [-62.5, 0) wraps to cell 7. World (x, y) shows at window pixel (105 + x, 105 + y).
  struct TProbe {
    int X, Y;
    bool Red;
  };
  for (const TProbe& p : {TProbe{31, 31, true}, TProbe{-31, 31, false}, TProbe{31, -31, false},
                          TProbe{-31, -31, true}, TProbe{80, 31, false}}) {
    SCOPED_TRACE(std::to_string(p.X) + " " + std::to_string(p.Y));
    const QColor c = image.pixelColor(105 + p.X, kSize - 1 - (105 + p.Y));
    EXPECT_GT(p.Red ? c.red() : c.blue(), 200);
    EXPECT_LT(p.Red ? c.blue() : c.red(), 60);
    EXPECT_LT(c.green(), 60);
  }
}

}  // namespace
}  // namespace cad::entities
