#pragma once
// OpenGL contexts of the kit and off-screen pictures.
//
// Every context the kit makes (views and export views) joins one share group, Qt's global
// share context, so display lists, glyph lists and textures compiled in one are valid in all.
// PrepareOpenGL must run before the application object is created: it sets the surface
// format (compatibility profile, GL 2.1 or later, depth 24, stencil 8) and turns on context
// sharing.

#include "cad/document/gl_mesa.h"
#include "cad/document/gl_scene.h"

#include <QImage>
#include <QSurfaceFormat>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace cad::document {

QSurfaceFormat SuiteSurfaceFormat();
/// Before QGuiApplication/QApplication: default format and shared contexts.
void PrepareOpenGL();

/// A context of the kit's share group on an invisible surface, with its GL door and state
/// cache. Raises std::runtime_error when no context of at least GL 2.1 can be had.
class TGLOffscreenContext {
 public:
  TGLOffscreenContext();
  ~TGLOffscreenContext();
  TGLOffscreenContext(const TGLOffscreenContext&) = delete;
  TGLOffscreenContext& operator=(const TGLOffscreenContext&) = delete;

  void MakeCurrent();
  void DoneCurrent();
  QOpenGLContext& Context() const { return *FContext; }
  TGLMesa& GL() { return *FGL; }
  TGLStateCache& States() { return *FStates; }

 private:
  std::unique_ptr<QOffscreenSurface> FSurface;
  std::unique_ptr<QOpenGLContext> FContext;
  std::unique_ptr<TGLMesa> FGL;
  std::unique_ptr<TGLStateCache> FStates;
};

/// Renders a scene through a camera into a framebuffer of a fixed size and hands the picture
/// back as a QImage (the export views' bitmap).
class TGLMemoryViewer {
 public:
  TGLMemoryViewer(int aWidth, int aHeight);
  ~TGLMemoryViewer();

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TGLSceneBuffer& Buffer() { return FBuffer; }
  TGLOffscreenContext& Context() { return FContext; }

  /// One frame; the context stays current afterwards, so GL can be read back or names freed.
  void Render(TGLScene& aScene, const TGLCamera& aCamera);
  /// One frame through another buffer (a view's, whose projections then describe this
  /// picture), with aView as the frame's view.
  void Render(TGLScene& aScene, const TGLCamera& aCamera, TGLSceneBuffer& aBuffer, const TGLRenderView* aView);
  /// The last frame, top row first, opaque 24-bit RGB.
  QImage Picture();
  /// Render, then Picture.
  QImage RenderToImage(TGLScene& aScene, const TGLCamera& aCamera);

 private:
  int FWidth, FHeight;
  TGLOffscreenContext FContext;
  std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
  TGLSceneBuffer FBuffer;
};

}  // namespace cad::document
