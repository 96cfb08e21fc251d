/*
 * Emulates a fixed-function OpenGL in memory and logs what would be drawn. Calls that change state
 * or draw are mostly wrapped as closures and handed to Command, which runs them, stores them in
 * the list being compiled, or does both. Drawing closures take a Snapshot of the current state,
 * complete it and append it to FLog. EndList files the stored closures under the list's name, and
 * Replay later runs them against the state of that moment. Misuse such as an unbalanced stack adds
 * a text to FErrors and leaves the state as it was.
 */
#include "cad/document/gl_recorder.h"

#include "cad/document/gl_matrix.h"
#include "core/geometry/matrix_utils.h"

#include <algorithm>

namespace cad::document {

namespace {

// GL nests CallList at least 64 deep and stops there; a list calling itself ends as well.
constexpr std::size_t kMaxListNesting = 64;

// Reads four floats for a colour but only p[0] for the shininess; other names change nothing.
void SetMaterial(TGLRecordedMaterial& m, GLenum pname, const GLfloat* p) {
  auto copy = [p](TGLColor4& c) { std::copy(p, p + 4, c.begin()); };
  switch (pname) {
    case GL_AMBIENT: copy(m.Ambient); break;
    case GL_DIFFUSE: copy(m.Diffuse); break;
    case GL_SPECULAR: copy(m.Specular); break;
    case GL_EMISSION: copy(m.Emission); break;
    case GL_SHININESS: m.Shininess = p[0]; break;
    case GL_AMBIENT_AND_DIFFUSE: copy(m.Ambient); copy(m.Diffuse); break;
    default: break;
  }
}

}  // namespace

TGLRecorder::TGLRecorder() {
  // Each stack starts with one identity matrix and PopMatrix refuses to remove the last, so back()
  // is valid on all three. The depth therefore starts at 1, not 0.
  for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) FStacks[mode] = {core::IdentityMatrix};
  // GL starts with dithering enabled.
  FEnabled.insert(GL_DITHER);
}

TGLRecorder::~TGLRecorder() = default;

// Returns copies, so the result outlives ClearLog and further recording.
std::vector<TGLRecord> TGLRecorder::Records(TGLRecordKind kind) const {
  std::vector<TGLRecord> result;
  for (const TGLRecord& r : FLog)
    if (r.Kind == kind) result.push_back(r);
  return result;
}

std::size_t TGLRecorder::CountOf(TGLRecordKind kind) const {
  return static_cast<std::size_t>(
      std::count_if(FLog.begin(), FLog.end(), [kind](const TGLRecord& r) { return r.Kind == kind; }));
}

// at() throws std::out_of_range for a mode other than the three set up in the constructor. The
// reference points into the stack, so a later push or pop can invalidate it.
const core::Matrix& TGLRecorder::CurrentMatrix(GLenum mode) const { return FStacks.at(mode).back(); }

std::size_t TGLRecorder::StackDepth(GLenum mode) const { return FStacks.at(mode).size(); }

// Closures must hold their arguments by value, since a stored one runs long after the call that
// made it. None of them calls Command again, so a list called during GL_COMPILE_AND_EXECUTE is
// stored as a single call and its contents are not copied into the new list.
void TGLRecorder::Command(TCommand command) {
  if (FCompiling != 0) {
    FCompiled.push_back(command);
    if (FCompileMode != GL_COMPILE_AND_EXECUTE) return;
  }
  command();
}

std::vector<core::Matrix>& TGLRecorder::Stack() { return FStacks[FMatrixMode]; }

// GL post-multiplies in column-vector form; in row-vector form the new factor comes first.
void TGLRecorder::Multiply(const core::Matrix& m) {
  // Translated(10, 0, 0) followed by Scaled(2, 2, 2) leaves scale times translation. The point (1,
  // 0, 0) is scaled to 2 first and then moved to 12, as in GL.
  core::Matrix& top = Stack().back();
  top = core::MatrixMultiply(m, top);
}

// Copies the state as it is now, so later changes do not alter a record already logged. List gets
// the innermost list being replayed; the callers that log list operations overwrite it with their
// own name.
TGLRecord TGLRecorder::Snapshot(TGLRecordKind kind) const {
  TGLRecord r;
  r.Kind = kind;
  r.List = FReplaying.empty() ? 0 : FReplaying.back();
  r.ModelView = CurrentMatrix(GL_MODELVIEW);
  r.Color = FColor;
  r.FrontMaterial = FFront;
  r.BackMaterial = FBack;
  r.LineWidth = FLineWidth;
  r.PointSize = FPointSize;
  r.PolygonModeFront = FPolygonModeFront;
  r.PolygonModeBack = FPolygonModeBack;
  r.Blend = IsEnabled(GL_BLEND);
  r.BlendSrc = FBlendSrc;
  r.BlendDst = FBlendDst;
  r.DepthTest = IsEnabled(GL_DEPTH_TEST);
  r.DepthMask = FDepthMask;
  r.Lighting = IsEnabled(GL_LIGHTING);
  r.Texture2D = IsEnabled(GL_TEXTURE_2D);
  r.Texture = FTexture;
  return r;
}

void TGLRecorder::MatrixMode(GLenum mode) {
  Command([this, mode] {
    // Only modes that have a stack are accepted, so Stack() never creates an empty one through
    // operator[].
    if (FStacks.count(mode)) FMatrixMode = mode;
    else Error("MatrixMode: invalid enum");
  });
}

void TGLRecorder::LoadIdentity() {
  Command([this] { Stack().back() = core::IdentityMatrix; });
}

void TGLRecorder::LoadMatrixd(const GLdouble* m) {
  // Converted at once, because the caller's array need not exist any more when a compiled command
  // runs.
  const core::Matrix matrix = MatrixFromGL(m);
  Command([this, matrix] { Stack().back() = matrix; });
}

void TGLRecorder::MultMatrixd(const GLdouble* m) {
  const core::Matrix matrix = MatrixFromGL(m);
  Command([this, matrix] { Multiply(matrix); });
}

void TGLRecorder::PushMatrix() {
  Command([this] {
    auto& stack = Stack();
    // The smallest depth GL guarantees for the projection and texture stacks.
    const std::size_t limit = FMatrixMode == GL_MODELVIEW ? 32 : 2;
    // The size includes the current matrix. With a limit of 2 the first push succeeds and the
    // second is reported as an overflow, leaving the stack unchanged.
    if (stack.size() >= limit) Error("PushMatrix: stack overflow");
    else stack.push_back(stack.back());
  });
}

void TGLRecorder::PopMatrix() {
  Command([this] {
    auto& stack = Stack();
    if (stack.size() <= 1) Error("PopMatrix: stack underflow");
    else stack.pop_back();
  });
}

void TGLRecorder::Translated(GLdouble x, GLdouble y, GLdouble z) {
  Command([this, x, y, z] { Multiply(core::TMatrixUtils::TranslateMatrix({x, y, z})); });
}

void TGLRecorder::Rotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
  Command([this, angle, x, y, z] { Multiply(GLRotationMatrix(angle, x, y, z)); });
}

void TGLRecorder::Scaled(GLdouble x, GLdouble y, GLdouble z) {
  Command([this, x, y, z] { Multiply(core::TMatrixUtils::ScaleMatrix(core::TPoint3D(x, y, z))); });
}

void TGLRecorder::Ortho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  Command([=, this] { Multiply(GLOrthoMatrix(l, r, b, t, n, f)); });
}

void TGLRecorder::Frustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  Command([=, this] { Multiply(GLFrustumMatrix(l, r, b, t, n, f)); });
}

// Goes through Ortho and so puts one command into a list, with the near and far values gluOrtho2D
// uses.
void TGLRecorder::Ortho2D(GLdouble l, GLdouble r, GLdouble b, GLdouble t) { Ortho(l, r, b, t, -1.0, 1.0); }

void TGLRecorder::Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  Command([=, this] { FViewport = {x, y, width, height}; });
}

void TGLRecorder::Enable(GLenum cap) {
  Command([this, cap] { FEnabled.insert(cap); });
}

void TGLRecorder::Disable(GLenum cap) {
  Command([this, cap] { FEnabled.erase(cap); });
}

void TGLRecorder::BlendFunc(GLenum sfactor, GLenum dfactor) {
  Command([=, this] {
    FBlendSrc = sfactor;
    FBlendDst = dfactor;
  });
}

// An empty body here and below means that the call is accepted but leaves nothing behind, neither
// in the log nor in a list being compiled.
void TGLRecorder::DepthFunc(GLenum) {}

void TGLRecorder::DepthMask(GLboolean flag) {
  Command([this, flag] { FDepthMask = flag; });
}

void TGLRecorder::AlphaFunc(GLenum, GLclampf) {}

void TGLRecorder::LineWidth(GLfloat width) {
  Command([this, width] { FLineWidth = width; });
}

void TGLRecorder::PointSize(GLfloat size) {
  Command([this, size] { FPointSize = size; });
}

void TGLRecorder::LineStipple(GLint, GLushort) {}

void TGLRecorder::PolygonMode(GLenum face, GLenum mode) {
  Command([=, this] {
    // GL_FRONT_AND_BACK passes both tests and sets both sides.
    if (face == GL_FRONT || face == GL_FRONT_AND_BACK) FPolygonModeFront = mode;
    if (face == GL_BACK || face == GL_FRONT_AND_BACK) FPolygonModeBack = mode;
  });
}

void TGLRecorder::PolygonOffset(GLfloat, GLfloat) {}
void TGLRecorder::ShadeModel(GLenum) {}
void TGLRecorder::CullFace(GLenum) {}
void TGLRecorder::FrontFace(GLenum) {}
void TGLRecorder::ColorMask(GLboolean, GLboolean, GLboolean, GLboolean) {}
void TGLRecorder::StencilFunc(GLenum, GLint, GLuint) {}
void TGLRecorder::StencilOp(GLenum, GLenum, GLenum) {}
void TGLRecorder::StencilMask(GLuint) {}
void TGLRecorder::Scissor(GLint x, GLint y, GLsizei width, GLsizei height) { ScissorBox = {x, y, width, height}; }
void TGLRecorder::ClearColor(GLclampf, GLclampf, GLclampf, GLclampf) {}
void TGLRecorder::ClearDepth(GLclampd) {}
void TGLRecorder::ClearStencil(GLint) {}

// The line width is the only value saved, and PopAttrib restores it only if the mask has
// GL_LINE_BIT. Width 1, push with that bit, width 3, pop gives 1 again; other state keeps its
// latest value across the pair.
void TGLRecorder::PushAttrib(GLbitfield mask) {
  Command([this, mask] { FAttribs.push_back({mask, FLineWidth}); });
}

void TGLRecorder::PopAttrib() {
  Command([this] {
    if (FAttribs.empty()) return Error("PopAttrib: attribute stack underflow");
    if (FAttribs.back().Mask & GL_LINE_BIT) FLineWidth = FAttribs.back().LineWidth;
    FAttribs.pop_back();
  });
}

void TGLRecorder::Clear(GLbitfield mask) {
  Command([this, mask] {
    TGLRecord r = Snapshot(TGLRecordKind::rkClear);
    r.Mode = mask;
    FLog.push_back(std::move(r));
  });
}

void TGLRecorder::Begin(GLenum mode) {
  Command([this, mode] {
    // A nested Begin is reported and dropped, and the primitive already open goes on collecting
    // vertices.
    if (FInPrimitive) {
      Error("Begin: inside Begin/End");
      return;
    }
    FInPrimitive = true;
    // The state is fixed here. A line width or material changed before End shows up in the next
    // record, not in this one; only the colour is still updated, by Color4f.
    FPrimitive = Snapshot(TGLRecordKind::rkPrimitive);
    FPrimitive.Mode = mode;
  });
}

void TGLRecorder::End() {
  Command([this] {
    if (!FInPrimitive) {
      Error("End: without Begin");
      return;
    }
    FInPrimitive = false;
    // Counting happens at End, so a primitive belongs to the query that is active when it is
    // finished.
    if (FActiveQuery) ++FQueries[FActiveQuery];
    FLog.push_back(std::move(FPrimitive));
    // The record was moved from, so it is put back to its defaults.
    FPrimitive = {};
  });
}

void TGLRecorder::Vertex3d(GLdouble x, GLdouble y, GLdouble z) {
  Command([=, this] {
    if (!FInPrimitive) return;  // GL ignores a vertex outside Begin/End
    // The matrices are read when the command runs, not when it is compiled. One list called under
    // two model-view matrices therefore logs two different sets of vertices.
    const core::TPoint3D eye = core::PointTransformHomogeneous({x, y, z}, CurrentMatrix(GL_MODELVIEW));
    FPrimitive.Vertices.push_back(eye);
    FPrimitive.Window.push_back(EyeToWindow(eye, CurrentMatrix(GL_PROJECTION), FViewport));
  });
}

void TGLRecorder::Normal3d(GLdouble, GLdouble, GLdouble) {}

void TGLRecorder::Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  Command([=, this] {
    FColor = {red, green, blue, alpha};
    // With colour material on, the colour is the material's as well.
    if (IsEnabled(GL_COLOR_MATERIAL)) SetMaterial(FFront, GL_AMBIENT_AND_DIFFUSE, FColor.data());
    // A record has one colour for all its vertices. Red, a vertex, blue, a vertex, End is logged
    // as blue.
    if (FInPrimitive) FPrimitive.Color = FColor;
  });
}

void TGLRecorder::TexCoord2d(GLdouble, GLdouble) {}

void TGLRecorder::Materialfv(GLenum face, GLenum pname, const GLfloat* params) {
  TGLColor4 p{};
  // A shininess pointer may refer to a single float, so no more than one is read for it. The
  // values are copied now because the command may run after the caller's array is gone.
  std::copy(params, params + (pname == GL_SHININESS ? 1 : 4), p.begin());
  RecordMaterial(face, pname, p);
}

void TGLRecorder::Materialf(GLenum face, GLenum pname, GLfloat param) { RecordMaterial(face, pname, {param}); }

void TGLRecorder::RecordMaterial(GLenum face, GLenum pname, const TGLColor4& p) {
  Command([=, this] {
    if (face == GL_FRONT || face == GL_FRONT_AND_BACK) SetMaterial(FFront, pname, p.data());
    if (face == GL_BACK || face == GL_FRONT_AND_BACK) SetMaterial(FBack, pname, p.data());
  });
}

void TGLRecorder::ColorMaterial(GLenum, GLenum) {}
void TGLRecorder::Lightfv(GLenum, GLenum, const GLfloat*) {}
void TGLRecorder::Lightf(GLenum, GLenum, GLfloat) {}
void TGLRecorder::LightModelfv(GLenum, const GLfloat*) {}
void TGLRecorder::LightModeli(GLenum, GLint) {}

// Takes consecutive names and returns the first: from a counter of 1, a range of 3 reserves 1, 2
// and 3 and leaves 4. The counter never steps back, so deleted names are not handed out again. A
// reserved name has no contents yet, so IsList stays false until EndList. This acts at once, even
// while a list is being compiled.
GLuint TGLRecorder::GenLists(GLsizei range) {
  if (range <= 0) return 0;
  const GLuint first = FNextList;
  for (GLsizei i = 0; i < range; ++i) FListNames.insert(FNextList++);
  return first;
}

// Drops the names together with their contents. Names that do not exist are passed over.
void TGLRecorder::DeleteLists(GLuint list, GLsizei range) {
  for (GLsizei i = 0; i < range; ++i) {
    FListNames.erase(list + i);
    FLists.erase(list + i);
  }
}

void TGLRecorder::NewList(GLuint list, GLenum mode) {
  // A refused NewList returns before anything is touched, so the list already being compiled
  // continues undisturbed.
  if (FCompiling != 0) {
    Error("NewList: inside NewList");
    return;
  }
  // FCompiling uses 0 for "no list open", so 0 cannot serve as a list name.
  if (list == 0) {
    Error("NewList: list 0");
    return;
  }
  FListNames.insert(list);
  // From here on Command stores what it is given, until EndList sets this back to 0.
  FCompiling = list;
  FCompileMode = mode;
  FCompiled.clear();
  TGLRecord r = Snapshot(TGLRecordKind::rkNewList);
  r.List = list;
  r.Mode = mode;
  FLog.push_back(std::move(r));
}

void TGLRecorder::EndList() {
  if (FCompiling == 0) {
    Error("EndList: without NewList");
    return;
  }
  TGLRecord r = Snapshot(TGLRecordKind::rkEndList);
  r.List = FCompiling;
  // The old contents are replaced only now. Until EndList, calling a list that is being redefined
  // still replays its previous commands.
  FLists[FCompiling] = std::move(FCompiled);
  FCompiled.clear();
  FCompiling = 0;
  FLog.push_back(std::move(r));
}

void TGLRecorder::Replay(GLuint list) {
  // The call is logged before the list is looked up, so calls to missing lists and calls cut off
  // by the nesting limit appear in the log too.
  TGLRecord r = Snapshot(TGLRecordKind::rkCallList);
  r.List = list;
  FLog.push_back(std::move(r));
  auto found = FLists.find(list);
  // A list that holds nothing but a call to itself runs 64 levels deep. The 65th call is logged
  // and returns here, so the log gets 65 rkCallList records.
  if (found == FLists.end() || FReplaying.size() >= kMaxListNesting) return;
  // A copy: a replayed command may compile nothing, but may delete or redefine lists.
  const std::vector<TCommand> commands = found->second;
  // While the name is on this stack, Snapshot tags primitives and quadrics with it. With nested
  // lists the innermost one counts, and the pop gives the outer list its tag back.
  FReplaying.push_back(list);
  // State set by the commands stays set after the list ends, as in GL; nothing is restored here.
  for (const TCommand& command : commands) command();
  FReplaying.pop_back();
}

void TGLRecorder::CallList(GLuint list) {
  Command([this, list] { Replay(list); });
}

// The base is only logged. CallList uses its name as given and does not add the base.
void TGLRecorder::ListBase(GLuint base) {
  Command([this, base] {
    TGLRecord r = Snapshot(TGLRecordKind::rkListBase);
    r.List = base;
    FLog.push_back(std::move(r));
  });
}


GLuint TGLRecorder::GenTexture() {
  FTextures.insert(FNextTexture);
  return FNextTexture++;
}

void TGLRecorder::DeleteTexture(GLuint texture) {
  FTextures.erase(texture);
  // Deleting the bound texture falls back to texture 0, as GL does.
  if (FTexture == texture) FTexture = 0;
}

void TGLRecorder::BindTexture(GLenum, GLuint texture) {
  // There is a single binding whatever the target, and the name is not checked against FTextures.
  Command([this, texture] { FTexture = texture; });
}

void TGLRecorder::TexImage2D(GLsizei, GLsizei, const void*) {}
void TGLRecorder::TexParameteri(GLenum, GLenum, GLint) {}
void TGLRecorder::TexEnvi(GLenum, GLenum, GLint) {}
void TGLRecorder::TexGeni(GLenum, GLenum, GLint) {}

void TGLRecorder::TexGenfv(GLenum coord, GLenum pname, const GLfloat* params) {
  // Tested before params is read, since other names may come with fewer than four values.
  if (pname != GL_EYE_PLANE && pname != GL_OBJECT_PLANE) return;
  const TGLColor4 plane{params[0], params[1], params[2], params[3]};
  Command([=, this] { FTexGenPlanes[{coord, pname}] = plane; });
}

// A plane that was never set reads as four zeros.
TGLColor4 TGLRecorder::TexGenPlane(GLenum coord, GLenum pname) const {
  const auto it = FTexGenPlanes.find({coord, pname});
  return it == FTexGenPlanes.end() ? TGLColor4{0.0f, 0.0f, 0.0f, 0.0f} : it->second;
}

// Names start at 1, which leaves 0 in FActiveQuery to mean that no query is running.
GLuint TGLRecorder::GenQuery() {
  FQueries[FNextQuery] = 0;
  return FNextQuery++;
}

void TGLRecorder::DeleteQuery(GLuint query) {
  FQueries.erase(query);
  if (FActiveQuery == query) FActiveQuery = 0;
}

void TGLRecorder::BeginQuery(GLenum, GLuint query) {
  Command([this, query] {
    // Checked when the command runs, so a query deleted after a list was compiled is reported at
    // replay.
    if (!FQueries.count(query)) {
      Error("BeginQuery: unknown query");
      return;
    }
    // Beginning a query again restarts its count at 0.
    FQueries[query] = 0;
    FActiveQuery = query;
  });
}

void TGLRecorder::EndQuery(GLenum) {
  Command([this] { FActiveQuery = 0; });
}

// The recorder cannot count samples; it answers the number of primitives drawn in the query.
GLuint TGLRecorder::QueryResult(GLuint query) {
  // An unknown or deleted query answers 0, the same as one in which nothing was drawn.
  auto found = FQueries.find(query);
  return found == FQueries.end() ? 0 : found->second;
}

// The closure owns copies of the name, settings and arguments. It copies args into the record
// rather than moving them, because a list may replay it many times. No vertices are generated, so
// Vertices and Window stay empty for a quadric.
void TGLRecorder::RecordQuadric(const char* name, const TGLQuadric& q, std::vector<double> args) {
  Command([this, name = std::string(name), q, args = std::move(args)] {
    TGLRecord r = Snapshot(TGLRecordKind::rkQuadric);
    r.Quadric = name;
    r.Args = args;
    r.QuadricState = q;
    // A quadric counts as one primitive however many slices it has: a Begin/End pair and a sphere
    // in one query give 2.
    if (FActiveQuery) ++FQueries[FActiveQuery];
    FLog.push_back(std::move(r));
  });
}

void TGLRecorder::Disk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) {
  RecordQuadric("Disk", q, {inner, outer, double(slices), double(loops)});
}

void TGLRecorder::PartialDisk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                              GLdouble startAngle, GLdouble sweepAngle) {
  // The integer counts are stored as doubles among the other arguments, so here Args[2] is slices,
  // Args[4] the start angle and Args[5] the sweep.
  RecordQuadric("PartialDisk", q, {inner, outer, double(slices), double(loops), startAngle, sweepAngle});
}

void TGLRecorder::Cylinder(const TGLQuadric& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                           GLint stacks) {
  RecordQuadric("Cylinder", q, {base, top, height, double(slices), double(stacks)});
}

void TGLRecorder::Sphere(const TGLQuadric& q, GLdouble radius, GLint slices, GLint stacks) {
  RecordQuadric("Sphere", q, {radius, double(slices), double(stacks)});
}

}  // namespace cad::document
