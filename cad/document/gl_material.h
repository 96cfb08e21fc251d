#pragma once
// The material library: named materials with front and back face colours, a blending mode
// and an optional texture with its scale and offset. Drawing code brackets what it draws
// with ApplyMaterial and UnApplyMaterial; UnApply answers true while another pass is wanted.

#include "cad/document/gl_scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad::document {

SUITE_ENUM(TPolygonMode, pmFill, pmLines, pmPoints)
GLenum GLPolygonMode(TPolygonMode aMode);

/// The scene graph's face colours of a material.
class TGLFaceProperties : public TGLPersistent {
 public:
  std::string ClassName() const override { return "TGLFaceProperties"; }
  void Assign(const TGLPersistent& Source) override;

  TVector4f Ambient{0.2f, 0.2f, 0.2f, 1.0f};
  TVector4f Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  TVector4f Specular{0.0f, 0.0f, 0.0f, 1.0f};
  TVector4f Emission{0.0f, 0.0f, 0.0f, 1.0f};
  GLfloat Shininess = 0.0f;
  TPolygonMode PolygonMode = TPolygonMode::pmFill;

  void Apply(TRenderContextInfo& rci, GLenum aFace) const;
};

SUITE_ENUM(TBlendingMode, bmOpaque, bmTransparency, bmAdditive)
SUITE_ENUM(TGLTextureMode, tmDecal, tmModulate, tmBlend, tmReplace)

/// An RGBA picture (rows bottom up, 8 bits a channel) bound as a 2D texture while its
/// material is applied.
class TGLTexture {
 public:
  bool Disabled = true;
  TGLTextureMode TextureMode = TGLTextureMode::tmModulate;

  /// Takes the picture; sizes must match the data (4 bytes a pixel), else std::invalid_argument.
  void SetImage(int aWidth, int aHeight, std::vector<std::uint8_t> aRGBA);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool HasImage() const { return FWidth > 0 && FHeight > 0; }
  TGLTextureHandle& Handle() { return FHandle; }

  /// Binds the texture (uploading the picture when its name is new or the picture changed).
  void Apply(TRenderContextInfo& rci);
  void UnApply(TRenderContextInfo& rci);

 private:
  int FWidth = 0, FHeight = 0;
  std::vector<std::uint8_t> FRGBA;
  bool FUploaded = false;
  TGLTextureHandle FHandle;
};

class TGLLibMaterial {
 public:
  explicit TGLLibMaterial(std::string aName) : FName(std::move(aName)) {}

  const std::string& Name() const { return FName; }
  TGLFaceProperties FrontProperties;
  TGLFaceProperties BackProperties;
  TBlendingMode BlendingMode = TBlendingMode::bmOpaque;
  TGLTexture Texture;
  /// Texture coordinates are scaled by this, then moved by the offset (texture matrix).
  core::TPoint3D TextureScale{1.0, 1.0, 1.0};
  core::TPoint3D TextureOffset{0.0, 0.0, 0.0};

  void Apply(TRenderContextInfo& rci);
  /// Restores what Apply changed; false: no further pass.
  bool UnApply(TRenderContextInfo& rci);

 private:
  bool TextureMatrixUsed() const;
  std::string FName;
};

class TGLMaterialLibrary {
 public:
  int Count() const { return static_cast<int>(FMaterials.size()); }
  TGLLibMaterial* Materials(int aIndex) const;
  /// A new material of that name (names are not checked for uniqueness: the first wins).
  TGLLibMaterial* Add(const std::string& aName);
  /// Null when there is none of that name (names compare exactly).
  TGLLibMaterial* LibMaterialByName(const std::string& aName) const;
  void Clear();

  /// False (nothing applied) for an unknown name.
  bool ApplyMaterial(const std::string& aName, TRenderContextInfo& rci);
  /// Un-applies the material applied last; false when none is applied or no pass follows.
  bool UnApplyMaterial(TRenderContextInfo& rci);

 private:
  std::vector<std::unique_ptr<TGLLibMaterial>> FMaterials;
  TGLLibMaterial* FApplied = nullptr;
};

}  // namespace cad::document
