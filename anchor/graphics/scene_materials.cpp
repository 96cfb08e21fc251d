/*
 * Generates the surface pictures of the scene in memory and stores them, with their colours, as
 * named entries of a material library. SetSceneMaterials empties the library and then calls
 * Textured once per material. Textured adds the entry, has SurfacePicture compute the RGBA pixels
 * and returns the entry so that its colours can be set. No state is kept between calls: a picture
 * depends only on its size, surface kind and seed.
 */
#include "anchor/graphics/scene_materials.h"

#include "cad/document/gl_material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace anchor::graphics {

namespace {

using cad::document::TGLLibMaterial;
using cad::document::TVector4f;

// Texture coordinates run in millimetres: one picture every 500 mm.
constexpr double kTextureScale = 0.002;

enum class TSurface { Concrete, Cut, Steel };

// A light grey picture (modulating the lit colour only a little): coarse value noise for the
// surface's grain, fine noise on top; concrete gets dark pores, steel horizontal brush marks
// and its alpha from the intensity.
std::vector<std::uint8_t> SurfacePicture(int aWidth, int aHeight, TSurface aSurface, std::uint32_t aSeed) {
  // The order of the draws is part of the picture: coarse grid, streaks, then pixels row by row.
  // The streaks are drawn for concrete and cuts too, so leaving them out there would shift all
  // later values.
  std::mt19937 random(aSeed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  constexpr int kCell = 16;
  // Interpolation reads one grid node beyond the pixel's cell, hence the 2 extra. For width 269
  // there are 16 + 2 = 18 columns; x = 268 lies in cell 16 and reads column 17, the last.
  const int cols = aWidth / kCell + 2, rows = aHeight / kCell + 2;
  std::vector<double> coarse(static_cast<std::size_t>(cols) * rows);
  for (double& v : coarse) v = unit(random);
  std::vector<double> streak(static_cast<std::size_t>(aHeight));
  for (double& v : streak) v = unit(random);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(aWidth) * aHeight * 4);
  for (int y = 0; y < aHeight; ++y)
    for (int x = 0; x < aWidth; ++x) {
      const double fx = double(x) / kCell, fy = double(y) / kCell;
      const int cx = int(fx), cy = int(fy);
      const double tx = fx - cx, ty = fy - cy;
      const auto at = [&](int i, int j) { return coarse[static_cast<std::size_t>(j) * cols + i]; };
      // Bilinear blend of the four surrounding nodes, so grain stays within 0 ... 1.
      const double grain = (at(cx, cy) * (1 - tx) + at(cx + 1, cy) * tx) * (1 - ty) +
                           (at(cx, cy + 1) * (1 - tx) + at(cx + 1, cy + 1) * tx) * ty;
      const double fine = unit(random);
      double v = 0;
      switch (aSurface) {
        case TSurface::Concrete:
          // Gives 205 ... 255, and about one pixel in a hundred is 70 darker, at lowest 135.
          v = 205 + 30 * grain + 20 * fine - (unit(random) < 0.01 ? 70 : 0);
          break;
        case TSurface::Cut:
          v = 180 + 55 * grain + 20 * fine;
          break;
        case TSurface::Steel:
          // One streak value serves a whole row, which makes the marks horizontal.
          v = 215 + 25 * streak[static_cast<std::size_t>(y)] + 15 * fine;
          break;
      }
      const auto c = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * aWidth + x) * 4];
      p[0] = p[1] = p[2] = c;
      p[3] = aSurface == TSurface::Steel ? c : 255;
    }
  return rgba;
}

TGLLibMaterial& Textured(cad::document::TGLMaterialLibrary& aLibrary, const char* aName, int aWidth, int aHeight,
                         TSurface aSurface, std::uint32_t aSeed) {
  TGLLibMaterial& m = *aLibrary.Add(aName);
  m.Texture.SetImage(aWidth, aHeight, SurfacePicture(aWidth, aHeight, aSurface, aSeed));
  m.Texture.Disabled = false;
  // Both directions share one scale, so pictures that aren't square are stretched: 269 x 380
  // pixels cover 500 x 500 mm.
  m.TextureScale = {kTextureScale, kTextureScale, 1.0};
  return m;
}

}  // namespace

void SetSceneMaterials(cad::document::TGLMaterialLibrary& aLibrary) {
  aLibrary.Clear();
  TGLLibMaterial& kante = Textured(aLibrary, "Kante", 269, 380, TSurface::Cut, 1);
  // Only the emission is set here; the other colours stay as the library created them.
  kante.FrontProperties.Emission = TVector4f{0.392f, 0.392f, 0.392f, 1.0f};

  TGLLibMaterial& stahl = Textured(aLibrary, "Stahl", 512, 512, TSurface::Steel, 2);
  stahl.FrontProperties.Ambient = TVector4f{0.125f, 0.125f, 0.298f, 1.0f};
  stahl.FrontProperties.Diffuse = TVector4f{0.075f, 0.075f, 0.196f, 1.0f};
  stahl.FrontProperties.Emission = TVector4f{0.149f, 0.149f, 0.200f, 1.0f};
  stahl.FrontProperties.Specular = TVector4f{0.506f, 0.565f, 0.847f, 0.651f};
  stahl.FrontProperties.Shininess = 128.0f;
  stahl.BackProperties.Ambient = TVector4f{0.357f, 0.365f, 0.365f, 1.0f};
  stahl.BackProperties.Diffuse = TVector4f{0.518f, 0.518f, 0.518f, 1.0f};
  stahl.BackProperties.Specular = TVector4f{0.278f, 0.286f, 0.310f, 1.0f};
  stahl.BackProperties.Shininess = 128.0f;

  TGLLibMaterial& beton = Textured(aLibrary, "Beton", 253, 380, TSurface::Concrete, 3);
  beton.FrontProperties.Ambient = TVector4f{0.263f, 0.263f, 0.263f, 1.0f};
  beton.FrontProperties.Diffuse = TVector4f{0.294f, 0.294f, 0.294f, 1.0f};
  beton.FrontProperties.Emission = TVector4f{0.278f, 0.271f, 0.271f, 1.0f};
  beton.FrontProperties.Specular = TVector4f{0.380f, 0.373f, 0.373f, 1.0f};
}

}  // namespace anchor::graphics
