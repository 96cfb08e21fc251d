#pragma once
// The recording back end of the GL door: no context, no display. It keeps the three matrix
// stacks, the viewport and the fixed-function state in software and appends one TGLRecord to
// Log() for every primitive (Begin..End), quadric, clear and list operation, together with
// the state it would be drawn with. Display lists are kept as recorded commands and replayed
// by CallList, so a list drawn twice logs its primitives twice, tagged with the list's name.

#include "cad/document/gl_api.h"
#include "core/base/enums.h"
#include "core/geometry/matrix.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace cad::document {

SUITE_ENUM(TGLRecordKind, rkPrimitive, rkQuadric, rkClear, rkNewList, rkEndList, rkCallList, rkListBase)

using TGLColor4 = std::array<GLfloat, 4>;

struct TGLRecordedMaterial {
  TGLColor4 Ambient{0.2f, 0.2f, 0.2f, 1.0f};
  TGLColor4 Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  TGLColor4 Specular{0.0f, 0.0f, 0.0f, 1.0f};
  TGLColor4 Emission{0.0f, 0.0f, 0.0f, 1.0f};
  GLfloat Shininess = 0.0f;
  friend bool operator==(const TGLRecordedMaterial&, const TGLRecordedMaterial&) = default;
};

struct TGLRecord {
  TGLRecordKind Kind = TGLRecordKind::rkPrimitive;
  /// Primitive mode (GL_LINE_STRIP, ...), the compile mode of NewList, the mask of Clear.
  GLenum Mode = 0;
  /// NewList/EndList/CallList: the list; ListBase: the base. Primitives and quadrics: the innermost list being
  /// replayed when they were drawn, 0 when drawn directly.
  GLuint List = 0;
  /// Primitive vertices after the model-view matrix (eye coordinates).
  std::vector<core::TPoint3D> Vertices;
  /// The same after projection and viewport: window pixels, y upwards, z in 0..1.
  std::vector<core::TPoint3D> Window;
  /// Quadric: "Disk", "PartialDisk", "Cylinder" or "Sphere", its arguments in call order,
  /// its GLU settings and the model-view matrix it was drawn under.
  std::string Quadric;
  std::vector<double> Args;
  TGLQuadric QuadricState;
  core::Matrix ModelView = core::IdentityMatrix;

  TGLColor4 Color{1.0f, 1.0f, 1.0f, 1.0f};
  TGLRecordedMaterial FrontMaterial;
  TGLRecordedMaterial BackMaterial;
  GLfloat LineWidth = 1.0f;
  GLfloat PointSize = 1.0f;
  GLenum PolygonModeFront = GL_FILL;
  GLenum PolygonModeBack = GL_FILL;
  bool Blend = false;
  GLenum BlendSrc = GL_ONE;
  GLenum BlendDst = GL_ZERO;
  bool DepthTest = false;
  GLboolean DepthMask = GL_TRUE;
  bool Lighting = false;
  bool Texture2D = false;
  GLuint Texture = 0;
};

class TGLRecorder : public TGLApi {
 public:
  TGLRecorder();
  ~TGLRecorder() override;

  const std::vector<TGLRecord>& Log() const { return FLog; }
  void ClearLog() { FLog.clear(); }
  /// The log entries of one kind, in order.
  std::vector<TGLRecord> Records(TGLRecordKind kind) const;
  std::size_t CountOf(TGLRecordKind kind) const;

  bool IsEnabled(GLenum cap) const { return FEnabled.count(cap) != 0; }
  const core::Matrix& CurrentMatrix(GLenum mode) const;
  std::size_t StackDepth(GLenum mode) const;
  /// Names of the lists that exist (generated and not deleted).
  std::size_t ListCount() const { return FListNames.size(); }
  bool IsList(GLuint list) const override { return FLists.count(list) != 0; }
  /// Errors GL would have raised (unbalanced stacks, lists nested in lists, ...), in order.
  const std::vector<std::string>& Errors() const { return FErrors; }

  bool SharesWith(const TGLApi& aOther) const override { return &aOther == this; }

  void MatrixMode(GLenum mode) override;
  void LoadIdentity() override;
  void LoadMatrixd(const GLdouble* m) override;
  void MultMatrixd(const GLdouble* m) override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translated(GLdouble x, GLdouble y, GLdouble z) override;
  void Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) override;
  void Scaled(GLdouble x, GLdouble y, GLdouble z) override;
  void Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar) override;
  void Frustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
               GLdouble zFar) override;
  void Ortho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) override;
  void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) override;

  void Enable(GLenum cap) override;
  void Disable(GLenum cap) override;
  void BlendFunc(GLenum sfactor, GLenum dfactor) override;
  void DepthFunc(GLenum func) override;
  void DepthMask(GLboolean flag) override;
  void AlphaFunc(GLenum func, GLclampf ref) override;
  void LineWidth(GLfloat width) override;
  void PointSize(GLfloat size) override;
  void LineStipple(GLint factor, GLushort pattern) override;
  void PolygonMode(GLenum face, GLenum mode) override;
  void PolygonOffset(GLfloat factor, GLfloat units) override;
  void ShadeModel(GLenum mode) override;
  void CullFace(GLenum mode) override;
  void FrontFace(GLenum mode) override;
  void ColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) override;
  void StencilFunc(GLenum func, GLint ref, GLuint mask) override;
  void StencilOp(GLenum fail, GLenum zfail, GLenum zpass) override;
  void StencilMask(GLuint mask) override;
  /// Kept in ScissorBox.
  void Scissor(GLint x, GLint y, GLsizei width, GLsizei height) override;
  void ClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) override;
  void ClearDepth(GLclampd depth) override;
  void ClearStencil(GLint s) override;
  void Clear(GLbitfield mask) override;
  void PushAttrib(GLbitfield mask) override;
  void PopAttrib() override;
  std::size_t AttribDepth() const { return FAttribs.size(); }

  void Begin(GLenum mode) override;
  void End() override;
  using TGLApi::Vertex3d;
  void Vertex3d(GLdouble x, GLdouble y, GLdouble z) override;
  void Normal3d(GLdouble x, GLdouble y, GLdouble z) override;
  void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) override;
  void TexCoord2d(GLdouble s, GLdouble t) override;

  void Materialfv(GLenum face, GLenum pname, const GLfloat* params) override;
  void Materialf(GLenum face, GLenum pname, GLfloat param) override;
  void ColorMaterial(GLenum face, GLenum mode) override;
  void Lightfv(GLenum light, GLenum pname, const GLfloat* params) override;
  void Lightf(GLenum light, GLenum pname, GLfloat param) override;
  void LightModelfv(GLenum pname, const GLfloat* params) override;
  void LightModeli(GLenum pname, GLint param) override;

  GLuint GenLists(GLsizei range) override;
  void DeleteLists(GLuint list, GLsizei range) override;
  void NewList(GLuint list, GLenum mode) override;
  void EndList() override;
  void CallList(GLuint list) override;
  void ListBase(GLuint base) override;

  GLuint GenTexture() override;
  void DeleteTexture(GLuint texture) override;
  void BindTexture(GLenum target, GLuint texture) override;
  void TexImage2D(GLsizei width, GLsizei height, const void* rgba) override;
  void TexParameteri(GLenum target, GLenum pname, GLint param) override;
  void TexEnvi(GLenum target, GLenum pname, GLint param) override;
  void TexGeni(GLenum coord, GLenum pname, GLint param) override;
  /// GL_EYE_PLANE and GL_OBJECT_PLANE of GL_S, GL_T, GL_R and GL_Q are kept.
  void TexGenfv(GLenum coord, GLenum pname, const GLfloat* params) override;
  /// Nothing is copied; the texture counts as defined.
  void CopyTexImage2D(GLint, GLint, GLsizei, GLsizei) override {}
  GLint MaxTextureSize() override { return 4096; }
  /// The depth SetDepth gave (1, the far plane, unless set).
  GLfloat ReadDepth(GLint, GLint) override { return FDepth; }
  void SetDepth(GLfloat aDepth) { FDepth = aDepth; }
  TGLColor4 TexGenPlane(GLenum coord, GLenum pname) const;

  GLuint GenQuery() override;
  void DeleteQuery(GLuint query) override;
  void BeginQuery(GLenum target, GLuint query) override;
  void EndQuery(GLenum target) override;
  GLuint QueryResult(GLuint query) override;

  void Disk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) override;
  void PartialDisk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                   GLdouble startAngle, GLdouble sweepAngle) override;
  void Cylinder(const TGLQuadric& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                GLint stacks) override;
  void Sphere(const TGLQuadric& q, GLdouble radius, GLint slices, GLint stacks) override;

  void Flush() override {}
  void Finish() override {}

  /// The last scissor box set (x, y, width, height).
  std::array<GLint, 4> ScissorBox{};

 private:
  using TCommand = std::function<void()>;
  // Runs a command now, or stores it in the list being compiled (and runs it as well with
  // GL_COMPILE_AND_EXECUTE).
  void Command(TCommand command);
  void Error(const std::string& text) { FErrors.push_back(text); }
  std::vector<core::Matrix>& Stack();
  void Multiply(const core::Matrix& m);
  TGLRecord Snapshot(TGLRecordKind kind) const;
  void RecordMaterial(GLenum face, GLenum pname, const TGLColor4& p);
  void RecordQuadric(const char* name, const TGLQuadric& q, std::vector<double> args);
  void Replay(GLuint list);

  std::vector<TGLRecord> FLog;
  std::vector<std::string> FErrors;
  GLenum FMatrixMode = GL_MODELVIEW;
  std::map<GLenum, std::vector<core::Matrix>> FStacks;
  std::array<GLint, 4> FViewport{0, 0, 0, 0};
  std::set<GLenum> FEnabled;

  TGLColor4 FColor{1.0f, 1.0f, 1.0f, 1.0f};
  TGLRecordedMaterial FFront, FBack;
  GLfloat FLineWidth = 1.0f, FPointSize = 1.0f;
  GLenum FPolygonModeFront = GL_FILL, FPolygonModeBack = GL_FILL;
  GLenum FBlendSrc = GL_ONE, FBlendDst = GL_ZERO;
  GLboolean FDepthMask = GL_TRUE;
  GLuint FTexture = 0;
  struct TAttribs {
    GLbitfield Mask;
    GLfloat LineWidth;
  };
  std::vector<TAttribs> FAttribs;
  std::map<std::pair<GLenum, GLenum>, TGLColor4> FTexGenPlanes;

  bool FInPrimitive = false;
  TGLRecord FPrimitive;

  std::set<GLuint> FListNames;
  std::map<GLuint, std::vector<TCommand>> FLists;
  GLuint FNextList = 1;
  GLuint FCompiling = 0;
  GLenum FCompileMode = GL_COMPILE;
  std::vector<TCommand> FCompiled;
  std::vector<GLuint> FReplaying;

  std::set<GLuint> FTextures;
  GLuint FNextTexture = 1;
  std::map<GLuint, GLuint> FQueries;
  GLuint FNextQuery = 1;
  GLfloat FDepth = 1.0f;
  GLuint FActiveQuery = 0;
};

}  // namespace cad::document
