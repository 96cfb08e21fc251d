#pragma once
// The one door to OpenGL and GLU: every gl*/glu* call the kit makes goes through TGLApi.
//
// Two back ends implement it: TGLMesa calls the real library in the current context, and
// TGLRecorder keeps the matrix stack in software and logs what would be drawn, so that
// drawing code is tested without a display. The method names are the GL names without
// the gl/glu prefix and take the GL enumerants.
//
// Matrices passed as double[16] are in GL's element order, which is the kit's row-vector
// core::Matrix read row by row (translation in elements 12..14).

#include "core/geometry/point3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>
#include <vector>

namespace cad::document {

/// The client-side state of a GLU quadric; each quadric call gets it whole.
struct TGLQuadric {
  GLenum DrawStyle = GLU_FILL;
  GLenum Normals = GLU_SMOOTH;
  GLenum Orientation = GLU_OUTSIDE;
  bool Texture = false;
  friend bool operator==(const TGLQuadric&, const TGLQuadric&) = default;
};

/// One contour of a polygon handed to the tessellator.
using TGLContour = std::vector<core::TPoint3D>;

/// Where the tessellator's primitives go.
class TGLTessSink {
 public:
  virtual ~TGLTessSink() = default;
  virtual void Begin(GLenum mode) = 0;
  virtual void Vertex(GLdouble x, GLdouble y, GLdouble z) = 0;
  virtual void End() = 0;
  /// True asks for separate triangles only (no fans or strips).
  virtual bool TrianglesOnly() const { return false; }
};

/// Fills the polygon bounded by the contours through the GLU tessellator (software, no
/// context needed) and hands its primitives to aSink. The normal (0, 0, 0) lets the
/// tessellator find the plane itself. False when the tessellator reported an error (what it
/// emitted up to then stays emitted).
bool TessellateContours(const std::vector<TGLContour>& contours, TGLTessSink& aSink,
                        GLenum windingRule = GLU_TESS_WINDING_ODD, const core::TPoint3D& normal = {});

class TGLApi {
 public:
  TGLApi();
  virtual ~TGLApi();
  TGLApi(const TGLApi&) = delete;
  TGLApi& operator=(const TGLApi&) = delete;

  /// True when names of lists, textures and queries made through this door are valid
  /// through aOther as well (the same context or one of its share group).
  virtual bool SharesWith(const TGLApi& aOther) const = 0;
  /// Expires with the door; handles use it to know whether their names can still be freed.
  std::weak_ptr<const void> AliveToken() const { return FAlive; }

  // Matrices.
  virtual void MatrixMode(GLenum mode) = 0;
  virtual void LoadIdentity() = 0;
  virtual void LoadMatrixd(const GLdouble* m) = 0;
  virtual void MultMatrixd(const GLdouble* m) = 0;
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void Translated(GLdouble x, GLdouble y, GLdouble z) = 0;
  virtual void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) = 0;
  virtual void Scaled(GLdouble x, GLdouble y, GLdouble z) = 0;
  virtual void Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
                     GLdouble zFar) = 0;
  virtual void Frustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
                       GLdouble zFar) = 0;
  /// gluOrtho2D.
  virtual void Ortho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) = 0;
  virtual void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) = 0;

  // Fixed-function state.
  virtual void Enable(GLenum cap) = 0;
  virtual void Disable(GLenum cap) = 0;
  virtual void BlendFunc(GLenum sfactor, GLenum dfactor) = 0;
  virtual void DepthFunc(GLenum func) = 0;
  virtual void DepthMask(GLboolean flag) = 0;
  virtual void AlphaFunc(GLenum func, GLclampf ref) = 0;
  virtual void LineWidth(GLfloat width) = 0;
  virtual void PointSize(GLfloat size) = 0;
  virtual void LineStipple(GLint factor, GLushort pattern) = 0;
  virtual void PolygonMode(GLenum face, GLenum mode) = 0;
  virtual void PolygonOffset(GLfloat factor, GLfloat units) = 0;
  virtual void ShadeModel(GLenum mode) = 0;
  virtual void CullFace(GLenum mode) = 0;
  virtual void FrontFace(GLenum mode) = 0;
  virtual void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) = 0;
  virtual void StencilFunc(GLenum func, GLint ref, GLuint mask) = 0;
  virtual void StencilOp(GLenum fail, GLenum zfail, GLenum zpass) = 0;
  virtual void StencilMask(GLuint mask) = 0;
  virtual void Scissor(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
  virtual void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) = 0;
  virtual void ClearDepth(GLclampd depth) = 0;
  virtual void ClearStencil(GLint s) = 0;
  virtual void Clear(GLbitfield mask) = 0;
  /// Only GL_LINE_BIT (the line width) is kept by the recorder; the real library keeps all.
  virtual void PushAttrib(GLbitfield mask) = 0;
  virtual void PopAttrib() = 0;

  // Immediate mode.
  virtual void Begin(GLenum mode) = 0;
  virtual void End() = 0;
  virtual void Vertex3d(GLdouble x, GLdouble y, GLdouble z) = 0;
  void Vertex3d(const core::TPoint3D& p) { Vertex3d(p.x, p.y, p.z); }
  void Vertex2d(GLdouble x, GLdouble y) { Vertex3d(x, y, 0.0); }
  virtual void Normal3d(GLdouble x, GLdouble y, GLdouble z) = 0;
  virtual void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) = 0;
  void Color4fv(const GLfloat* c) { Color4f(c[0], c[1], c[2], c[3]); }
  virtual void TexCoord2d(GLdouble s, GLdouble t) = 0;

  // Materials and lights.
  virtual void Materialfv(GLenum face, GLenum pname, const GLfloat* params) = 0;
  virtual void Materialf(GLenum face, GLenum pname, GLfloat param) = 0;
  virtual void ColorMaterial(GLenum face, GLenum mode) = 0;
  virtual void Lightfv(GLenum light, GLenum pname, const GLfloat* params) = 0;
  virtual void Lightf(GLenum light, GLenum pname, GLfloat param) = 0;
  virtual void LightModelfv(GLenum pname, const GLfloat* params) = 0;
  virtual void LightModeli(GLenum pname, GLint param) = 0;

  // Display lists. GenLists, DeleteLists, NewList and EndList are never compiled into a list.
  virtual GLuint GenLists(GLsizei range) = 0;
  virtual void DeleteLists(GLuint list, GLsizei range) = 0;
  virtual void NewList(GLuint list, GLenum mode) = 0;
  virtual void EndList() = 0;
  virtual void CallList(GLuint list) = 0;
  /// The offset glCallLists adds to its names (glCallList ignores it).
  virtual void ListBase(GLuint base) = 0;
  /// True when the name is a compiled list; executed at once, never compiled.
  virtual bool IsList(GLuint list) const = 0;

  // Textures.
  virtual GLuint GenTexture() = 0;
  virtual void DeleteTexture(GLuint texture) = 0;
  virtual void BindTexture(GLenum target, GLuint texture) = 0;
  /// RGBA, 8 bits a channel, rows bottom up.
  virtual void TexImage2D(GLsizei width, GLsizei height, const void* rgba) = 0;
  virtual void TexParameteri(GLenum target, GLenum pname, GLint param) = 0;
  virtual void TexEnvi(GLenum target, GLenum pname, GLint param) = 0;
  virtual void TexGeni(GLenum coord, GLenum pname, GLint param) = 0;
  virtual void TexGenfv(GLenum coord, GLenum pname, const GLfloat* params) = 0;
  /// The bound 2D texture, level 0, RGBA, from the frame's pixels (x, y from the lower left).
  virtual void CopyTexImage2D(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
  virtual GLint MaxTextureSize() = 0;

  /// The depth (0..1) of the frame at a pixel (x, y from the lower left).
  virtual GLfloat ReadDepth(GLint x, GLint y) = 0;

  // Occlusion queries.
  virtual GLuint GenQuery() = 0;
  virtual void DeleteQuery(GLuint query) = 0;
  virtual void BeginQuery(GLenum target, GLuint query) = 0;
  virtual void EndQuery(GLenum target) = 0;
  /// GL_QUERY_RESULT of the query (waits for it).
  virtual GLuint QueryResult(GLuint query) = 0;

  // GLU quadrics.
  virtual void Disk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) = 0;
  virtual void PartialDisk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                           GLdouble startAngle, GLdouble sweepAngle) = 0;
  virtual void Cylinder(const TGLQuadric& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                        GLint stacks) = 0;
  virtual void Sphere(const TGLQuadric& q, GLdouble radius, GLint slices, GLint stacks) = 0;

  virtual void Flush() = 0;
  virtual void Finish() = 0;

  /// TessellateContours drawing its triangles through Begin/Vertex3d/End of this door.
  bool TessPolygon(const std::vector<TGLContour>& contours, GLenum windingRule = GLU_TESS_WINDING_ODD,
                   const core::TPoint3D& normal = {});

 private:
  std::shared_ptr<const void> FAlive;
};

}  // namespace cad::document
