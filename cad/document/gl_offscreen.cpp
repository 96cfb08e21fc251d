/*
 * Sets up OpenGL contexts that share one group and renders scenes into a framebuffer that can be
 * read back as an image. PrepareOpenGL has to come first, then the application object, then any
 * TGLOffscreenContext, whose constructor throws if that order was not kept. TGLMemoryViewer owns
 * such a context and makes it current at the start of each operation that touches the framebuffer.
 * A frame passes from Render through a TGLSceneBuffer into the framebuffer, and Picture copies it
 * out from there.
 */
#include "cad/document/gl_offscreen.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <stdexcept>

namespace cad::document {

QSurfaceFormat SuiteSurfaceFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setAlphaBufferSize(8);
  return format;
}

// Qt builds the global share context while the application object is being constructed, and takes
// the default format for it. Settings made later would not reach that context.
void PrepareOpenGL() {
  QSurfaceFormat::setDefaultFormat(SuiteSurfaceFormat());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

TGLOffscreenContext::TGLOffscreenContext() {
  if (!QCoreApplication::instance()) throw std::runtime_error("OpenGL needs the application object");
  // Without the global share context each context would keep its names to itself, and a
  // list compiled in one view would draw garbage in another.
  QOpenGLContext* share = QOpenGLContext::globalShareContext();
  if (!share)
    throw std::runtime_error("OpenGL contexts must be shared: call PrepareOpenGL before the application object");
  FContext = std::make_unique<QOpenGLContext>();
  FContext->setFormat(SuiteSurfaceFormat());
  FContext->setShareContext(share);
  if (!FContext->create()) throw std::runtime_error("Could not create an OpenGL context");
  // In Qt, create() can succeed even when sharing was refused, so the group membership is tested
  // separately.
  if (!QOpenGLContext::areSharing(FContext.get(), share))
    throw std::runtime_error("The OpenGL context could not join the shared context group");
  // After create() the format describes the context actually obtained, not the one requested. The
  // pair compares major first, then minor: 2.0 is refused, while 2.1 and 3.0 pass.
  const auto version = FContext->format().version();
  if (FContext->isOpenGLES() || version < qMakePair(2, 1))
    throw std::runtime_error("OpenGL 2.1 or later is needed");
  FSurface = std::make_unique<QOffscreenSurface>();
  // The surface takes the obtained format, because makeCurrent needs a surface compatible with the
  // context.
  FSurface->setFormat(FContext->format());
  FSurface->create();
  if (!FSurface->isValid()) throw std::runtime_error("Could not create an off-screen surface");
  MakeCurrent();
  // The callback accepts any current context of the same share group and switches only when there
  // is none or a foreign one. It captures this, so the object must stay at its address.
  FGL = std::make_unique<TGLMesa>(FContext->shareGroup(), [this] {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current || current->shareGroup() != FContext->shareGroup()) MakeCurrent();
  });
  FStates = std::make_unique<TGLStateCache>(*FGL);
}

TGLOffscreenContext::~TGLOffscreenContext() {
  // Teardown runs against construction order: the state cache was built on *FGL, and the callback
  // given to FGL uses FContext.
  FStates.reset();
  FGL.reset();
  // doneCurrent leaves the thread with no current context, so it is called only if this context is
  // the current one; another view's context stays in place.
  if (FContext && QOpenGLContext::currentContext() == FContext.get()) FContext->doneCurrent();
}

void TGLOffscreenContext::MakeCurrent() {
  if (!FContext->makeCurrent(FSurface.get())) throw std::runtime_error("Could not make the OpenGL context current");
}

void TGLOffscreenContext::DoneCurrent() { FContext->doneCurrent(); }

// FContext is constructed before the body runs, so a failure to get OpenGL is reported ahead of a
// bad size.
TGLMemoryViewer::TGLMemoryViewer(int aWidth, int aHeight) : FWidth(aWidth), FHeight(aHeight) {
  if (aWidth <= 0 || aHeight <= 0) throw std::invalid_argument("The picture needs a width and a height");
  FContext.MakeCurrent();
  // A framebuffer object does not use the depth and stencil bits of the surface, so it needs its
  // own attachment for both.
  FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(aWidth, aHeight,
                                                            QOpenGLFramebufferObject::CombinedDepthStencil);
  if (!FFramebuffer->isValid()) throw std::runtime_error("Could not create the off-screen frame buffer");
}

TGLMemoryViewer::~TGLMemoryViewer() {
  // Framebuffer objects are not shared between contexts, even within a share group, so this one is
  // released with its own context current.
  FContext.MakeCurrent();
  FFramebuffer.reset();
}

void TGLMemoryViewer::Render(TGLScene& aScene, const TGLCamera& aCamera) { Render(aScene, aCamera, FBuffer, nullptr); }

void TGLMemoryViewer::Render(TGLScene& aScene, const TGLCamera& aCamera, TGLSceneBuffer& aBuffer,
                             const TGLRenderView* aView) {
  FContext.MakeCurrent();
  FFramebuffer->bind();
  TRenderContextInfo rci;
  rci.GL = &FContext.GL();
  rci.GLStates = &FContext.States();
  rci.View = aView;
  // Qt or other code may have touched the context since the last frame.
  rci.GLStates->Invalidate();
  aBuffer.Render(rci, aScene, aCamera, FWidth, FHeight);
  FContext.GL().Finish();
}

// Read as opaque 24-bit colour: the frame buffer's alpha is what blending left there, not
// a transparency of the picture (taken as one, it would lighten every blended pixel).
QImage TGLMemoryViewer::Picture() {
  // Another context or framebuffer may have been bound since the frame was drawn, so both are
  // selected again before reading.
  FContext.MakeCurrent();
  FFramebuffer->bind();
  // With a width of 5, a row holds 15 bytes of colour and takes 16 in the image. The pack
  // alignment below makes GL step by the same 16.
  QImage image(FWidth, FHeight, QImage::Format_RGB888);
  // Rows of both are padded to 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, FWidth, FHeight, GL_RGB, GL_UNSIGNED_BYTE, image.bits());
  // GL delivers the bottom row first and QImage keeps the top row first, so the picture is flipped
  // vertically.
  return image.mirrored();
}

QImage TGLMemoryViewer::RenderToImage(TGLScene& aScene, const TGLCamera& aCamera) {
  Render(aScene, aCamera);
  return Picture();
}

}  // namespace cad::document
