/*
 * Spares GL repeated state calls and ties each context object's name to the door that made it. The
 * state cache compares a request with what it last sent and calls GL only when they differ or the
 * value is unknown. A handle keeps a name, the door's address and a weak token, and tests the
 * token before using the address. CompileListHandle relies on such a handle to record a display
 * list only when one is needed.
 */
#include "cad/document/gl_context.h"

#include <algorithm>

namespace cad::document {

// The table is indexed by the enum's value, so it must follow the declaration order of TGLState.
// The assert catches a missing entry but not two swapped ones.
GLenum GLStateCap(TGLState aState) {
  static constexpr GLenum kCaps[] = {GL_ALPHA_TEST,   GL_BLEND,          GL_COLOR_MATERIAL,      GL_CULL_FACE,
                                     GL_DEPTH_TEST,   GL_DITHER,         GL_LIGHTING,            GL_LINE_SMOOTH,
                                     GL_LINE_STIPPLE, GL_NORMALIZE,      GL_POINT_SMOOTH,        GL_POLYGON_OFFSET_FILL,
                                     GL_POLYGON_OFFSET_LINE, GL_POLYGON_SMOOTH, GL_STENCIL_TEST, GL_TEXTURE_2D};
  static_assert(std::size(kCaps) == core::EnumCount<TGLState>());
  return kCaps[static_cast<std::size_t>(aState)];
}

// Makes no GL call; it stores values that no valid request equals, so the next setter of each kind
// goes through. FBlendFunc can keep its old pair because FBlendKnown is tested first.
void TGLStateCache::Invalidate() {
  FStates.fill(-1);
  FMaterials = {};
  FPolygonModes = {};
  FBlendKnown = false;
  FDepthMask = -1;
  FLineWidth = -1.0f;
  FPointSize = -1.0f;
}

void TGLStateCache::Enable(TGLState aState) {
  auto& s = FStates[static_cast<std::size_t>(aState)];
  if (s == 1) return;
  FGL.Enable(GLStateCap(aState));
  s = 1;
}

void TGLStateCache::Disable(TGLState aState) {
  auto& s = FStates[static_cast<std::size_t>(aState)];
  if (s == 0) return;
  FGL.Disable(GLStateCap(aState));
  s = 0;
}

bool TGLStateCache::IsEnabled(TGLState aState) const { return FStates[static_cast<std::size_t>(aState)] == 1; }

void TGLStateCache::SetGLMaterialColors(GLenum aFace, const TVector4f& emission, const TVector4f& ambient,
                                        const TVector4f& diffuse, const TVector4f& specular, GLfloat shininess) {
  // Each face is compared and sent by itself: if GL_FRONT_AND_BACK is asked for and the front
  // already has these values, only the back gets calls.
  for (int i = 0; i < 2; ++i) {
    const GLenum face = i == 0 ? GL_FRONT : GL_BACK;
    if (aFace != face && aFace != GL_FRONT_AND_BACK) continue;
    TMaterial& m = FMaterials[i];
    if (!m.Known || m.Emission != emission) FGL.Materialfv(face, GL_EMISSION, emission.data());
    if (!m.Known || m.Ambient != ambient) FGL.Materialfv(face, GL_AMBIENT, ambient.data());
    if (!m.Known || m.Diffuse != diffuse) FGL.Materialfv(face, GL_DIFFUSE, diffuse.data());
    if (!m.Known || m.Specular != specular) FGL.Materialfv(face, GL_SPECULAR, specular.data());
    if (!m.Known || m.Shininess != shininess) FGL.Materialf(face, GL_SHININESS, shininess);
    m = {true, emission, ambient, diffuse, specular, shininess};
  }
}

void TGLStateCache::SetPolygonMode(GLenum aFace, GLenum aMode) {
  const bool front = aFace == GL_FRONT || aFace == GL_FRONT_AND_BACK;
  const bool back = aFace == GL_BACK || aFace == GL_FRONT_AND_BACK;
  // A face not asked for counts as matching. With the front at GL_LINE and the back at GL_FILL,
  // asking GL_FILL for both calls GL, while asking it for GL_BACK returns here.
  if ((!front || FPolygonModes[0] == aMode) && (!back || FPolygonModes[1] == aMode)) return;
  FGL.PolygonMode(aFace, aMode);
  if (front) FPolygonModes[0] = aMode;
  if (back) FPolygonModes[1] = aMode;
}

void TGLStateCache::SetBlendFunc(GLenum sfactor, GLenum dfactor) {
  if (FBlendKnown && FBlendFunc[0] == sfactor && FBlendFunc[1] == dfactor) return;
  FGL.BlendFunc(sfactor, dfactor);
  FBlendFunc = {sfactor, dfactor};
  FBlendKnown = true;
}

void TGLStateCache::SetDepthMask(bool aFlag) {
  if (FDepthMask == (aFlag ? 1 : 0)) return;
  FGL.DepthMask(aFlag ? GL_TRUE : GL_FALSE);
  FDepthMask = aFlag ? 1 : 0;
}

void TGLStateCache::SetLineWidth(GLfloat aWidth) {
  if (FLineWidth == aWidth) return;
  FGL.LineWidth(aWidth);
  FLineWidth = aWidth;
}

void TGLStateCache::SetPointSize(GLfloat aSize) {
  if (FPointSize == aSize) return;
  FGL.PointSize(aSize);
  FPointSize = aSize;
}

GLuint TGLContextHandle::Handle() const { return FAlive.expired() ? 0 : FName; }

// Handle() must come first: it is 0 once the door is gone, and FGL may be dereferenced only while
// the door lives.
bool TGLContextHandle::IsValidFor(const TGLApi& aGL) const {
  return Handle() != 0 && FGL->SharesWith(aGL);
}

GLuint TGLContextHandle::AllocateHandle(TGLApi& aGL) {
  if (IsValidFor(aGL)) return FName;
  DestroyHandle();
  switch (FKind) {
    case TGLHandleKind::hkList: FName = aGL.GenLists(1); break;
    case TGLHandleKind::hkTexture: FName = aGL.GenTexture(); break;
    case TGLHandleKind::hkQuery: FName = aGL.GenQuery(); break;
  }
  // When GL gives no name, FGL stays null and FName 0, so the next call tries again.
  if (FName != 0) {
    FGL = &aGL;
    FAlive = aGL.AliveToken();
  }
  return FName;
}

void TGLContextHandle::DestroyHandle() {
  if (FName != 0 && !FAlive.expired()) {
    switch (FKind) {
      case TGLHandleKind::hkList: FGL->DeleteLists(FName, 1); break;
      case TGLHandleKind::hkTexture: FGL->DeleteTexture(FName); break;
      case TGLHandleKind::hkQuery: FGL->DeleteQuery(FName); break;
    }
  }
  FName = 0;
  FGL = nullptr;
  FAlive.reset();
}

GLuint CompileListHandle(TGLListHandle& aHandle, bool& aNeedsCompile, TRenderContextInfo& rci,
                         const std::function<void()>& build) {
  TGLApi& gl = rci.gl();
  if (aHandle.IsValidFor(gl) && !aNeedsCompile) return aHandle.Handle();
  const GLuint name = aHandle.AllocateHandle(gl);
  if (name == 0) return 0;
  gl.NewList(name, GL_COMPILE);
  try {
    build();
  } catch (...) {
    gl.EndList();
    // The name is already allocated, so IsValidFor would accept it next time; without the flag an
    // unfinished list could be returned as ready.
    aNeedsCompile = true;
    throw;
  }
  gl.EndList();
  aNeedsCompile = false;
  return name;
}

}  // namespace cad::document
