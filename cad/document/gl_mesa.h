/*
 * Implements the TGLApi interface with direct OpenGL and GLU calls, most of them one-line
 * forwards. Calls act on the context current on the calling thread, and the object does not check
 * that there is one. Only the deleting methods first run the make-current callback, because
 * handles may be released when nothing is being drawn. The GLU shapes share one quadric object,
 * created on demand and configured again before each shape. GL errors are not read or reported
 * here.
 */
#pragma once
// The GL door to the real library: every call goes to OpenGL/GLU in the current context.
// The owner of the context (a view or an off-screen viewer) makes it current before drawing;
// the names of lists, textures and queries are valid across the context's share group.

#include "cad/document/gl_api.h"

#include <functional>

namespace cad::document {

// The object holds no copy of the GL state, so several objects used with one context see each
// other's changes.
class TGLMesa : public TGLApi {
 public:
  /// aShareGroup identifies the group of contexts that share names (any stable address);
  /// aMakeCurrent, when given, makes a context of the group current before names are freed,
  /// so handles can be released outside a drawing pass.
  explicit TGLMesa(const void* aShareGroup, std::function<void()> aMakeCurrent = {});
  // Frees the shared quadric; the contexts themselves belong to their owner.
  ~TGLMesa() override;

  // Tells whether names made through one object may be used through the other.
  bool SharesWith(const TGLApi& aOther) const override;
  const void* ShareGroup() const { return FShareGroup; }

  // Chooses the stack that the matrix calls below act on. The mode stays until changed, which is
  // why TGLLibMaterial goes back to GL_MODELVIEW after setting its texture matrix.
  void MatrixMode(GLenum mode) override { glMatrixMode(mode); }
  void LoadIdentity() override { glLoadIdentity(); }
  // Reads 16 doubles in the order MatrixToGL writes them, translation in elements 12 to 14.
  void LoadMatrixd(const GLdouble* m) override { glLoadMatrixd(m); }
  void MultMatrixd(const GLdouble* m) override { glMultMatrixd(m); }
  // Every push needs its pop on the same stack; the stacks have a limited depth, and GL ignores a
  // push beyond it and records an error.
  void PushMatrix() override { glPushMatrix(); }
  void PopMatrix() override { glPopMatrix(); }
  // Multiplies the current matrix on the right, as Rotated and Scaled do, so the transformation
  // issued last is applied to the vertices first.
  void Translated(GLdouble x, GLdouble y, GLdouble z) override { glTranslated(x, y, z); }
  void Rotated(GLdouble a, GLdouble x, GLdouble y, GLdouble z) override { glRotated(a, x, y, z); }
  void Scaled(GLdouble x, GLdouble y, GLdouble z) override { glScaled(x, y, z); }
  // Multiplies the current matrix instead of replacing it, so LoadIdentity normally comes first.
  // Frustum and Ortho2D work the same way.
  void Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) override {
    glOrtho(l, r, b, t, n, f);
  }
  // Both n and f must be positive distances, unlike in Ortho, where they may be zero or negative.
  void Frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) override {
    glFrustum(l, r, b, t, n, f);
  }
  void Ortho2D(GLdouble l, GLdouble r, GLdouble b, GLdouble t) override { gluOrtho2D(l, r, b, t); }
  void Viewport(GLint x, GLint y, GLsizei w, GLsizei h) override { glViewport(x, y, w, h); }

  void Enable(GLenum cap) override { glEnable(cap); }
  void Disable(GLenum cap) override { glDisable(cap); }
  void BlendFunc(GLenum s, GLenum d) override { glBlendFunc(s, d); }
  void DepthFunc(GLenum func) override { glDepthFunc(func); }
  // Also governs Clear: with GL_FALSE set, clearing the depth buffer leaves it as it was.
  void DepthMask(GLboolean flag) override { glDepthMask(flag); }
  void AlphaFunc(GLenum func, GLclampf ref) override { glAlphaFunc(func, ref); }
  void LineWidth(GLfloat width) override { glLineWidth(width); }
  // Saves the state groups named in mask until the matching PopAttrib; the two must be balanced.
  void PushAttrib(GLbitfield mask) override { glPushAttrib(mask); }
  void PopAttrib() override { glPopAttrib(); }
  void PointSize(GLfloat size) override { glPointSize(size); }
  // Takes effect only while GL_LINE_STIPPLE is enabled. Bits are used from the lowest up, each for
  // factor pixels: pattern 0x00FF with factor 2 draws 16 pixels, then skips 16.
  void LineStipple(GLint factor, GLushort pattern) override { glLineStipple(factor, pattern); }
  void PolygonMode(GLenum face, GLenum mode) override { glPolygonMode(face, mode); }
  void PolygonOffset(GLfloat factor, GLfloat units) override { glPolygonOffset(factor, units); }
  void ShadeModel(GLenum mode) override { glShadeModel(mode); }
  void CullFace(GLenum mode) override { glCullFace(mode); }
  void FrontFace(GLenum mode) override { glFrontFace(mode); }
  void ColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) override { glColorMask(r, g, b, a); }
  void StencilFunc(GLenum func, GLint ref, GLuint mask) override { glStencilFunc(func, ref, mask); }
  void StencilOp(GLenum fail, GLenum zfail, GLenum zpass) override { glStencilOp(fail, zfail, zpass); }
  void StencilMask(GLuint mask) override { glStencilMask(mask); }
  void Scissor(GLint x, GLint y, GLsizei width, GLsizei height) override { glScissor(x, y, width, height); }
  void ClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) override { glClearColor(r, g, b, a); }
  void ClearDepth(GLclampd depth) override { glClearDepth(depth); }
  void ClearStencil(GLint s) override { glClearStencil(s); }
  // The clear values must be set beforehand. The scissor box, while enabled, and the colour, depth
  // and stencil masks all limit what is cleared.
  void Clear(GLbitfield mask) override { glClear(mask); }

  // Until End, GL accepts little beyond vertices and their attributes; state changes such as
  // Enable or BindTexture are errors there.
  void Begin(GLenum mode) override { glBegin(mode); }
  void End() override { glEnd(); }
  using TGLApi::Vertex3d;
  // An override hides any other Vertex3d overloads of the base class; the using-declaration above
  // keeps them callable.
  void Vertex3d(GLdouble x, GLdouble y, GLdouble z) override { glVertex3d(x, y, z); }
  // Sets the current normal, which later vertices take over, so it has to precede the vertices it
  // is meant for. Color4f and TexCoord2d behave alike.
  void Normal3d(GLdouble x, GLdouble y, GLdouble z) override { glNormal3d(x, y, z); }
  void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override { glColor4f(r, g, b, a); }
  void TexCoord2d(GLdouble s, GLdouble t) override { glTexCoord2d(s, t); }

  void Materialfv(GLenum face, GLenum pname, const GLfloat* params) override { glMaterialfv(face, pname, params); }
  void Materialf(GLenum face, GLenum pname, GLfloat param) override { glMaterialf(face, pname, param); }
  // Has an effect only while GL_COLOR_MATERIAL is enabled; from then on Color4f changes the chosen
  // material colours.
  void ColorMaterial(GLenum face, GLenum mode) override { glColorMaterial(face, mode); }
  // A GL_POSITION is transformed by the modelview matrix of this moment, so the view must be
  // loaded before the light is placed.
  void Lightfv(GLenum light, GLenum pname, const GLfloat* params) override { glLightfv(light, pname, params); }
  void Lightf(GLenum light, GLenum pname, GLfloat param) override { glLightf(light, pname, param); }
  void LightModelfv(GLenum pname, const GLfloat* params) override { glLightModelfv(pname, params); }
  void LightModeli(GLenum pname, GLint param) override { glLightModeli(pname, param); }

  // Returns the first of range consecutive names, or 0 when none could be made.
  GLuint GenLists(GLsizei range) override { return glGenLists(range); }
  void DeleteLists(GLuint list, GLsizei range) override;
  // Records the following calls until EndList. Lists cannot be nested, though a list may call
  // another one.
  void NewList(GLuint list, GLenum mode) override { glNewList(list, mode); }
  void EndList() override { glEndList(); }
  void CallList(GLuint list) override { glCallList(list); }
  // Offsets the names used by glCallLists only; CallList takes its name as it is.
  void ListBase(GLuint base) override { glListBase(base); }
  bool IsList(GLuint list) const override { return glIsList(list) == GL_TRUE; }

  GLuint GenTexture() override;
  void DeleteTexture(GLuint texture) override;
  // Name 0 goes back to the default texture, as TGLTexture::UnApply does.
  void BindTexture(GLenum target, GLuint texture) override { glBindTexture(target, texture); }
  void TexImage2D(GLsizei width, GLsizei height, const void* rgba) override;
  void TexParameteri(GLenum target, GLenum pname, GLint param) override { glTexParameteri(target, pname, param); }
  void TexEnvi(GLenum target, GLenum pname, GLint param) override { glTexEnvi(target, pname, param); }
  void TexGeni(GLenum coord, GLenum pname, GLint param) override { glTexGeni(coord, pname, param); }
  void TexGenfv(GLenum coord, GLenum pname, const GLfloat* params) override { glTexGenfv(coord, pname, params); }
  // Copies from the lower left corner x, y of the current read buffer into level 0 of the bound
  // texture, replacing its previous size and contents.
  void CopyTexImage2D(GLint x, GLint y, GLsizei w, GLsizei h) override {
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, x, y, w, h, 0);
  }
  GLint MaxTextureSize() override {
    // Stays 0 if GL gives no answer, for example without a current context.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
  }
  GLfloat ReadDepth(GLint x, GLint y) override {
    // Starts at the far end of the depth range, so a read that fails looks like empty background.
    // The result is the 0..1 depth that WindowToEye expects, and x and y count from the lower
    // left.
    GLfloat depth = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
  }

  GLuint GenQuery() override;
  void DeleteQuery(GLuint query) override;
  // Only one query may be active per target, so EndQuery must come before the next BeginQuery on
  // it.
  void BeginQuery(GLenum target, GLuint query) override;
  void EndQuery(GLenum target) override;
  GLuint QueryResult(GLuint query) override;

  void Disk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) override;
  void PartialDisk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                   GLdouble startAngle, GLdouble sweepAngle) override;
  void Cylinder(const TGLQuadric& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                GLint stacks) override;
  void Sphere(const TGLQuadric& q, GLdouble radius, GLint slices, GLint stacks) override;

  // Hands the pending commands over without waiting, whereas Finish returns only when they are
  // complete.
  void Flush() override { glFlush(); }
  void Finish() override { glFinish(); }

 private:
  // Returns the shared quadric set up from q, or null when GLU cannot create one; valid until the
  // next shape changes its settings.
  GLUquadric* Quadric(const TGLQuadric& q);
  void EnsureCurrent() const;

  const void* FShareGroup;
  // May be empty; EnsureCurrent tests it before calling.
  std::function<void()> FMakeCurrent;
  // Owned; null until the first shape is drawn.
  GLUquadric* FQuadric = nullptr;
};

}  // namespace cad::document
