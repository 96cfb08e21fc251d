/*
 * Sets up GL state for a named material before drawing and takes part of it back afterwards.
 * TGLMaterialLibrary looks the name up, and the material then sends its face colours, blending,
 * texture and texture matrix to GL in that order. Face, blend and texture switches go through the
 * render context's GLStates, while texture binding and matrix calls go straight to its gl(). The
 * library remembers the applied material in one pointer, so UnApplyMaterial needs no name and must
 * follow its ApplyMaterial before the next one.
 */
#include "cad/document/gl_material.h"

#include <stdexcept>

namespace cad::document {

// pmFill leaves the switch and shares the final return, so a value outside the enum also gives
// GL_FILL.
GLenum GLPolygonMode(TPolygonMode aMode) {
  switch (aMode) {
    case TPolygonMode::pmLines: return GL_LINE;
    case TPolygonMode::pmPoints: return GL_POINT;
    case TPolygonMode::pmFill: break;
  }
  return GL_FILL;
}

void TGLFaceProperties::Assign(const TGLPersistent& Source) {
  const auto* source = dynamic_cast<const TGLFaceProperties*>(&Source);
  // The next line dereferences source, so this relies on AssignError not returning.
  if (!source) AssignError(Source);
  *this = *source;
}

void TGLFaceProperties::Apply(TRenderContextInfo& rci, GLenum aFace) const {
  rci.GLStates->SetGLMaterialColors(aFace, Emission, Ambient, Diffuse, Specular, Shininess);
  rci.GLStates->SetPolygonMode(aFace, GLPolygonMode(PolygonMode));
}

void TGLTexture::SetImage(int aWidth, int aHeight, std::vector<std::uint8_t> aRGBA) {
  // Negative sizes are refused first because the cast to size_t would turn them into huge numbers.
  // A 2 by 3 picture needs 2 * 3 * 4 = 24 bytes. Size 0 by 0 with no data passes and leaves
  // HasImage false. The throw comes before any member changes, so the old picture survives a
  // refused one.
  if (aWidth < 0 || aHeight < 0 ||
      aRGBA.size() != static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight) * 4u)
    throw std::invalid_argument("texture picture size does not match its data");
  FWidth = aWidth;
  FHeight = aHeight;
  FRGBA = std::move(aRGBA);
  // The GL texture still holds the previous picture; clearing the flag makes the next Apply upload
  // again under the same name.
  FUploaded = false;
}

void TGLTexture::Apply(TRenderContextInfo& rci) {
  if (Disabled || !HasImage()) return;
  TGLApi& gl = rci.gl();
  // Read before AllocateHandle, because a name made by that call would already count as valid
  // afterwards. A new name has no picture in GL even when FUploaded is still true from another
  // share group.
  const bool fresh = !FHandle.IsValidFor(gl);
  const GLuint name = FHandle.AllocateHandle(gl);
  if (name == 0) return;
  gl.BindTexture(GL_TEXTURE_2D, name);
  if (fresh || !FUploaded) {
    // GL's default minifying filter expects mipmaps, and only level 0 is uploaded, so without
    // GL_LINEAR the texture would be incomplete and have no effect.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl.TexImage2D(FWidth, FHeight, FRGBA.data());
    FUploaded = true;
  }
  // Indexed by the enum value, so the order must match the TGLTextureMode declaration: tmModulate,
  // the second, picks GL_MODULATE.
  static constexpr GLint kModes[] = {GL_DECAL, GL_MODULATE, GL_BLEND, GL_REPLACE};
  gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, kModes[static_cast<int>(TextureMode)]);
  rci.GLStates->Enable(TGLState::stTexture2D);
}

void TGLTexture::UnApply(TRenderContextInfo& rci) {
  // The same test as in Apply, so Disabled and the picture must not change between the two calls.
  if (Disabled || !HasImage()) return;
  rci.GLStates->Disable(TGLState::stTexture2D);
  rci.gl().BindTexture(GL_TEXTURE_2D, 0);
}

bool TGLLibMaterial::TextureMatrixUsed() const {
  return !Texture.Disabled && Texture.HasImage() &&
         (TextureScale != core::TPoint3D(1.0, 1.0, 1.0) || TextureOffset != core::TPoint3D());
}

void TGLLibMaterial::Apply(TRenderContextInfo& rci) {
  TGLStateCache& states = *rci.GLStates;
  FrontProperties.Apply(rci, GL_FRONT);
  BackProperties.Apply(rci, GL_BACK);
  switch (BlendingMode) {
    case TBlendingMode::bmOpaque:
      states.Disable(TGLState::stBlend);
      break;
    case TBlendingMode::bmTransparency:
      states.Enable(TGLState::stBlend);
      states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case TBlendingMode::bmAdditive:
      states.Enable(TGLState::stBlend);
      states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
  Texture.Apply(rci);
  if (TextureMatrixUsed()) {
    TGLApi& gl = rci.gl();
    gl.MatrixMode(GL_TEXTURE);
    gl.LoadIdentity();
    // GL multiplies on the right, so the call issued last acts first: with scale 2 and offset 0.5,
    // a coordinate of 0.25 becomes 0.25 * 2 + 0.5 = 1.
    gl.Translated(TextureOffset.x, TextureOffset.y, TextureOffset.z);
    gl.Scaled(TextureScale.x, TextureScale.y, TextureScale.z);
    gl.MatrixMode(GL_MODELVIEW);
  }
}

bool TGLLibMaterial::UnApply(TRenderContextInfo& rci) {
  if (TextureMatrixUsed()) {
    TGLApi& gl = rci.gl();
    gl.MatrixMode(GL_TEXTURE);
    gl.LoadIdentity();
    gl.MatrixMode(GL_MODELVIEW);
  }
  Texture.UnApply(rci);
  if (BlendingMode != TBlendingMode::bmOpaque) rci.GLStates->Disable(TGLState::stBlend);
  return false;
}

TGLLibMaterial* TGLMaterialLibrary::Materials(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return FMaterials[static_cast<std::size_t>(aIndex)].get();
}

TGLLibMaterial* TGLMaterialLibrary::Add(const std::string& aName) {
  FMaterials.push_back(std::make_unique<TGLLibMaterial>(aName));
  return FMaterials.back().get();
}

TGLLibMaterial* TGLMaterialLibrary::LibMaterialByName(const std::string& aName) const {
  for (const auto& m : FMaterials)
    if (m->Name() == aName) return m.get();
  return nullptr;
}

void TGLMaterialLibrary::Clear() {
  FMaterials.clear();
  // FApplied points into the vector just emptied; resetting it keeps a later UnApplyMaterial from
  // using a destroyed material.
  FApplied = nullptr;
}

bool TGLMaterialLibrary::ApplyMaterial(const std::string& aName, TRenderContextInfo& rci) {
  TGLLibMaterial* material = LibMaterialByName(aName);
  if (!material) return false;
  material->Apply(rci);
  FApplied = material;
  return true;
}

bool TGLMaterialLibrary::UnApplyMaterial(TRenderContextInfo& rci) {
  if (!FApplied) return false;
  TGLLibMaterial* material = FApplied;
  const bool again = material->UnApply(rci);
  // The pointer is kept while another pass is wanted, so the caller can draw again and call once
  // more.
  if (!again) FApplied = nullptr;
  return again;
}

}  // namespace cad::document
