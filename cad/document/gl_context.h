#pragma once
// What drawing code holds of a GL context: the state cache, the handles of context objects
// (display lists, textures, occlusion queries) and the render context info handed down the
// draw recursion.

#include "cad/document/gl_api.h"
#include "core/base/enums.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"

#include <array>
#include <functional>
#include <memory>

namespace cad::document {

class TGLSceneBuffer;
class TGLCamera;

using TVector4f = std::array<GLfloat, 4>;

/// The switches the state cache keeps.
SUITE_ENUM(TGLState, stAlphaTest, stBlend, stColorMaterial, stCullFace, stDepthTest, stDither, stLighting,
           stLineSmooth, stLineStipple, stNormalize, stPointSmooth, stPolygonOffsetFill, stPolygonOffsetLine,
           stPolygonSmooth, stStencilTest, stTexture2D)

/// The GL capability of a state.
GLenum GLStateCap(TGLState aState);

/// Skips GL calls that would set what is already set. It starts knowing nothing (the first
/// request of each kind always reaches GL); Invalidate forgets again, for when foreign code
/// (a painter, another library) drew in between.
class TGLStateCache {
 public:
  explicit TGLStateCache(TGLApi& aGL) : FGL(aGL) { Invalidate(); }

  TGLApi& GL() const { return FGL; }
  void Invalidate();

  void Enable(TGLState aState);
  void Disable(TGLState aState);
  /// The cached value; false when unknown.
  bool IsEnabled(TGLState aState) const;

  /// aFace GL_FRONT, GL_BACK or GL_FRONT_AND_BACK.
  void SetGLMaterialColors(GLenum aFace, const TVector4f& emission, const TVector4f& ambient,
                           const TVector4f& diffuse, const TVector4f& specular, GLfloat shininess);
  void SetPolygonMode(GLenum aFace, GLenum aMode);
  void SetBlendFunc(GLenum sfactor, GLenum dfactor);
  void SetDepthMask(bool aFlag);
  void SetLineWidth(GLfloat aWidth);
  void SetPointSize(GLfloat aSize);

 private:
  struct TMaterial {
    bool Known = false;
    TVector4f Emission{}, Ambient{}, Diffuse{}, Specular{};
    GLfloat Shininess = 0.0f;
  };
  TGLApi& FGL;
  std::array<signed char, core::EnumCount<TGLState>()> FStates{};  // -1 unknown, 0 off, 1 on
  std::array<TMaterial, 2> FMaterials{};                          // front, back
  std::array<GLenum, 2> FPolygonModes{};                          // 0 unknown
  std::array<GLenum, 2> FBlendFunc{};
  bool FBlendKnown = false;
  signed char FDepthMask = -1;
  GLfloat FLineWidth = -1.0f, FPointSize = -1.0f;
};

/// The view that renders a frame, as drawing code asks it: its projection of drawing points
/// to window pixels (y downwards) and its drawing orientation. An export's temporary view is
/// its own, so nothing drawn for an export reaches the document's view.
class TGLRenderView {
 public:
  virtual ~TGLRenderView() = default;
  /// P through OCS (the current OCS when null) to window pixels; (0, 0) before any frame.
  virtual core::TPoint CAD_to_Screen(const core::TPoint3D& P, const core::Matrix* OCS) const = 0;
  virtual core::Matrix GetCurrentOCS() const = 0;
};

/// What every Render and BuildList gets: the door, its state cache and the frame's setting.
struct TRenderContextInfo {
  TGLApi* GL = nullptr;
  TGLStateCache* GLStates = nullptr;
  TGLSceneBuffer* Buffer = nullptr;
  const TGLCamera* Camera = nullptr;
  int ViewPortWidth = 0;
  int ViewPortHeight = 0;
  /// Drawing without materials or colours (shadow and outline passes).
  bool IgnoreMaterials = false;
  /// Materials leave the blending state alone.
  bool IgnoreBlendingRequests = false;
  /// The view of the frame; null when the frame has none (a bare buffer, the recorder).
  const TGLRenderView* View = nullptr;

  TGLApi& gl() const { return *GL; }
};

SUITE_ENUM(TGLHandleKind, hkList, hkTexture, hkQuery)

/// One context object's name. The name is made on AllocateHandle through the door passed
/// and freed through the same door; a name is only meaningful in its share group, so asking
/// for it through a door of another group frees the old one and makes a new name there.
/// A handle whose door is gone forgets its name without freeing (the context took it along).
class TGLContextHandle {
 public:
  explicit TGLContextHandle(TGLHandleKind aKind) : FKind(aKind) {}
  ~TGLContextHandle() { DestroyHandle(); }
  TGLContextHandle(const TGLContextHandle&) = delete;
  TGLContextHandle& operator=(const TGLContextHandle&) = delete;

  TGLHandleKind Kind() const { return FKind; }
  /// The name, 0 while none is allocated (or its door is gone).
  GLuint Handle() const;
  /// True when Handle() is a name valid through aGL.
  bool IsValidFor(const TGLApi& aGL) const;
  /// The name valid through aGL, made now when needed.
  GLuint AllocateHandle(TGLApi& aGL);
  void DestroyHandle();

 private:
  TGLHandleKind FKind;
  GLuint FName = 0;
  TGLApi* FGL = nullptr;
  std::weak_ptr<const void> FAlive;
};

class TGLListHandle : public TGLContextHandle {
 public:
  TGLListHandle() : TGLContextHandle(TGLHandleKind::hkList) {}
};

class TGLTextureHandle : public TGLContextHandle {
 public:
  TGLTextureHandle() : TGLContextHandle(TGLHandleKind::hkTexture) {}
};

class TGLQueryHandle : public TGLContextHandle {
 public:
  TGLQueryHandle() : TGLContextHandle(TGLHandleKind::hkQuery) {}
};

/// The lazy list compilation of scene objects: answers the list's name for rci's door,
/// compiling it first (NewList, build, EndList) when it has no name there yet or
/// aNeedsCompile is set. EndList runs even when build raises; the exception then
/// propagates and aNeedsCompile stays set, so the next call compiles again. On success
/// aNeedsCompile is cleared.
GLuint CompileListHandle(TGLListHandle& aHandle, bool& aNeedsCompile, TRenderContextInfo& rci,
                         const std::function<void()>& build);

}  // namespace cad::document
