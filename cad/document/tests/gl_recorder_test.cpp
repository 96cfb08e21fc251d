// The recording GL back end, the scene maths, the state cache, context handles and the
// material library: everything that needs no display.
#include "cad/document/gl_recorder.h"

#include "cad/document/gl_material.h"
#include "cad/document/gl_matrix.h"
#include "cad/document/gl_scene.h"
#include "cad/document/tests/gl_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::document {
namespace {

void ExpectPoint(const core::TPoint3D& actual, const core::TPoint3D& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(GLRecorderTest, HarnessLogsOpaqueBeforeBlendedWithVerticesAfterTheMatrixStack) {
  testing::TTestDrawing drawing;
  drawing.AddStandardShapes();
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  TGLSceneBuffer buffer;
  buffer.Lighting = false;
  buffer.Render(rci, drawing.Scene, drawing.Camera, 200, 200);

  const auto primitives = gl.Records(TGLRecordKind::rkPrimitive);
  ASSERT_EQ(primitives.size(), 3u);
  EXPECT_EQ(primitives[0].Mode, GLenum(GL_LINE_STRIP));
  EXPECT_EQ(primitives[1].Mode, GLenum(GL_QUADS));
  EXPECT_EQ(primitives[2].Mode, GLenum(GL_QUADS));
  EXPECT_FALSE(primitives[0].Blend);
  EXPECT_FALSE(primitives[1].Blend);
  EXPECT_TRUE(primitives[2].Blend);
  EXPECT_EQ(primitives[2].BlendSrc, GLenum(GL_SRC_ALPHA));
  EXPECT_EQ(primitives[2].BlendDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(primitives[0].Color, (TGLColor4{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(primitives[2].Color, (TGLColor4{0.0f, 1.0f, 0.0f, 0.5f}));
  EXPECT_TRUE(primitives[0].DepthTest);
  EXPECT_FALSE(primitives[0].Lighting);
  // Back faces culled: a face drawn once for each side shows only the side toward the eye.
  EXPECT_TRUE(gl.IsEnabled(GL_CULL_FACE));

  // Eye coordinates: root (+5, +5, 0), then the camera at z = 100 looking down -z:
  // (-80, -60, 0) -> (-75, -55, -100).
  const auto& strip = primitives[0];
  ASSERT_EQ(strip.Vertices.size(), 3u);
  ExpectPoint(strip.Vertices[0], {-75.0, -55.0, -100.0});
  ExpectPoint(strip.Vertices[1], {-15.0, -55.0, -100.0});
  ExpectPoint(strip.Vertices[2], {-15.0, -15.0, -100.0});
  // Window: x = 100 + xe, y = 100 + ye at one pixel per unit; depth of an orthogonal
  // projection with near 1 and far 200: zndc = (-2 ze - 201) / 199 = -1/199 at ze = -100,
  // window z = (1 + zndc) / 2 = 99/199.
  ExpectPoint(strip.Window[0], {25.0, 45.0, 99.0 / 199.0});
  ExpectPoint(strip.Window[2], {85.0, 85.0, 99.0 / 199.0});
  // The blended quad at z = 1: ze = -99, zndc = (198 - 201) / 199, window z = 98/199.
  ExpectPoint(primitives[2].Window[0], {135.0, 35.0, 98.0 / 199.0});
  EXPECT_EQ(gl.StackDepth(GL_MODELVIEW), 1u);
  EXPECT_TRUE(gl.Errors().empty());
}

TEST(GLRecorderTest, MatrixStackComposesLikeGL) {
  TGLRecorder gl;
  gl.Begin(GL_POINTS);
  gl.Vertex3d(1.0, 0.0, 0.0);
  gl.End();
  gl.PushMatrix();
  // M = T(1, 0, 0) * R(90 about z) * S(2, 2, 2): (1, 0, 0) -> S (2, 0, 0) -> R (0, 2, 0) -> T (1, 2, 0).
  gl.Translated(1.0, 0.0, 0.0);
  gl.Rotated(90.0, 0.0, 0.0, 1.0);
  gl.Scaled(2.0, 2.0, 2.0);
  gl.Begin(GL_POINTS);
  gl.Vertex3d(1.0, 0.0, 0.0);
  gl.End();
  gl.PopMatrix();
  gl.Begin(GL_POINTS);
  gl.Vertex3d(0.0, 0.0, 3.0);
  gl.End();
  const auto points = gl.Records(TGLRecordKind::rkPrimitive);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[0].Vertices[0], {1.0, 0.0, 0.0});
  ExpectPoint(points[1].Vertices[0], {1.0, 2.0, 0.0});
  ExpectPoint(points[2].Vertices[0], {0.0, 0.0, 3.0});
  // The same product through MultMatrixd of the kit's matrix handed over as it is.
  double m[16];
  MatrixToGL(points[1].ModelView, m);
  gl.LoadMatrixd(m);
  gl.Begin(GL_POINTS);
  gl.Vertex3d(0.0, 1.0, 0.0);  // S (0, 2, 0) -> R (-2, 0, 0) -> T (-1, 0, 0)
  gl.End();
  ExpectPoint(gl.Log().back().Vertices[0], {-1.0, 0.0, 0.0});

  gl.PopMatrix();
  ASSERT_EQ(gl.Errors().size(), 1u);
  EXPECT_EQ(gl.Errors()[0], "PopMatrix: stack underflow");
}

TEST(GLRecorderTest, ListsReplayTheirCommandsUnderTheCurrentMatrix) {
  TGLRecorder gl;
  const GLuint inner = gl.GenLists(2), outer = inner + 1;
  gl.NewList(inner, GL_COMPILE);
  gl.LineWidth(3.0f);
  gl.Begin(GL_LINES);
  gl.Vertex3d(0.0, 0.0, 0.0);
  gl.Vertex3d(1.0, 0.0, 0.0);
  gl.End();
  gl.EndList();
  gl.NewList(outer, GL_COMPILE);
  gl.Translated(0.0, 10.0, 0.0);
  gl.CallList(inner);
  gl.EndList();
  // Compiling draws nothing and changes no state.
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkPrimitive), 0u);
  EXPECT_EQ(gl.CurrentMatrix(GL_MODELVIEW), core::IdentityMatrix);

  gl.Translated(5.0, 0.0, 0.0);
  gl.CallList(outer);
  const auto lines = gl.Records(TGLRecordKind::rkPrimitive);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].List, inner);
  EXPECT_EQ(lines[0].LineWidth, 3.0f);
  ExpectPoint(lines[0].Vertices[1], {6.0, 10.0, 0.0});
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkCallList), 2u);

  gl.DeleteLists(inner, 2);
  EXPECT_EQ(gl.ListCount(), 0u);
  gl.ClearLog();
  gl.CallList(outer);  // a deleted list draws nothing
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkPrimitive), 0u);
}

TEST(GLRecorderTest, ListCallingItselfStopsAtTheNestingLimit) {
  TGLRecorder gl;
  const GLuint list = gl.GenLists(1);
  gl.NewList(list, GL_COMPILE);
  gl.Begin(GL_POINTS);
  gl.Vertex3d(0.0, 0.0, 0.0);
  gl.End();
  gl.CallList(list);
  gl.EndList();
  gl.CallList(list);
  EXPECT_EQ(gl.CountOf(TGLRecordKind::rkPrimitive), 64u);
}

TEST(GLRecorderTest, MisuseIsReportedNotExecuted) {
  TGLRecorder gl;
  gl.EndList();
  gl.NewList(gl.GenLists(1), GL_COMPILE);
  gl.NewList(gl.GenLists(1), GL_COMPILE);
  gl.EndList();
  gl.End();
  const std::vector<std::string> expected{"EndList: without NewList", "NewList: inside NewList", "End: without Begin"};
  EXPECT_EQ(gl.Errors(), expected);
}

TEST(GLRecorderTest, QuadricCallsAreLoggedWithArgumentsAndSettings) {
  TGLRecorder gl;
  TGLQuadric q;
  q.Orientation = GLU_INSIDE;
  q.Normals = GLU_FLAT;
  const GLuint list = gl.GenLists(1);
  gl.NewList(list, GL_COMPILE);
  gl.Disk(q, 1.0, 2.0, 16, 1);
  gl.Cylinder(q, 1.0, 0.5, 3.0, 12, 2);
  gl.EndList();
  gl.Translated(0.0, 0.0, 7.0);
  gl.CallList(list);
  gl.Sphere({}, 4.0, 8, 8);
  gl.PartialDisk({}, 0.0, 1.0, 10, 1, 45.0, 90.0);

  const auto quadrics = gl.Records(TGLRecordKind::rkQuadric);
  ASSERT_EQ(quadrics.size(), 4u);
  EXPECT_EQ(quadrics[0].Quadric, "Disk");
  EXPECT_EQ(quadrics[0].Args, (std::vector<double>{1.0, 2.0, 16.0, 1.0}));
  EXPECT_EQ(quadrics[0].QuadricState, q);
  EXPECT_EQ(quadrics[0].List, list);
  EXPECT_EQ(quadrics[0].ModelView.val[3][2], 7.0);
  EXPECT_EQ(quadrics[1].Quadric, "Cylinder");
  EXPECT_EQ(quadrics[1].Args, (std::vector<double>{1.0, 0.5, 3.0, 12.0, 2.0}));
  EXPECT_EQ(quadrics[2].Quadric, "Sphere");
  EXPECT_EQ(quadrics[2].List, 0u);
  EXPECT_EQ(quadrics[3].Args, (std::vector<double>{0.0, 1.0, 10.0, 1.0, 45.0, 90.0}));
}

// The area covered by the triangles of the logged primitives (in the xy plane).
double TriangleArea(const std::vector<TGLRecord>& primitives) {
  auto area = [](const core::TPoint3D& a, const core::TPoint3D& b, const core::TPoint3D& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
  };
  double sum = 0.0;
  for (const auto& p : primitives) {
    const auto& v = p.Vertices;
    for (std::size_t i = 2; i < v.size(); ++i) {
      if (p.Mode == GL_TRIANGLES && i % 3 == 2) sum += area(v[i - 2], v[i - 1], v[i]);
      else if (p.Mode == GL_TRIANGLE_FAN) sum += area(v[0], v[i - 1], v[i]);
      else if (p.Mode == GL_TRIANGLE_STRIP) sum += area(v[i - 2], v[i - 1], v[i]);
    }
  }
  return sum;
}

TEST(GLRecorderTest, TessellatorRunsWithoutAContext) {
  TGLRecorder gl;
  // A 4 x 4 square with a 2 x 2 hole (odd winding): 16 - 4 = 12.
  const std::vector<TGLContour> square{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                                       {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}};
  EXPECT_TRUE(gl.TessPolygon(square));
  EXPECT_NEAR(TriangleArea(gl.Records(TGLRecordKind::rkPrimitive)), 12.0, 1e-9);

  // A bow tie crosses itself: the tessellator adds the crossing point (2, 1) and fills both
  // triangles, 2 * (4 * 1 / 2) = 4.
  gl.ClearLog();
  EXPECT_TRUE(gl.TessPolygon({{{0, 0, 0}, {4, 2, 0}, {4, 0, 0}, {0, 2, 0}}}));
  EXPECT_NEAR(TriangleArea(gl.Records(TGLRecordKind::rkPrimitive)), 4.0, 1e-9);
  EXPECT_TRUE(gl.Errors().empty());
}

// --- state cache ---

class TCountingRecorder : public TGLRecorder {
 public:
  int Enables = 0, Disables = 0, Materials = 0, Widths = 0;
  void Enable(GLenum cap) override {
    ++Enables;
    TGLRecorder::Enable(cap);
  }
  void Disable(GLenum cap) override {
    ++Disables;
    TGLRecorder::Disable(cap);
  }
  void Materialfv(GLenum face, GLenum pname, const GLfloat* params) override {
    ++Materials;
    TGLRecorder::Materialfv(face, pname, params);
  }
  void LineWidth(GLfloat width) override {
    ++Widths;
    TGLRecorder::LineWidth(width);
  }
};

TEST(GLStateCacheTest, SkipsWhatIsAlreadySetAndForgetsOnInvalidate) {
  TCountingRecorder gl;
  TGLStateCache states(gl);
  // Unknown at first: even a Disable reaches GL.
  states.Disable(TGLState::stBlend);
  states.Disable(TGLState::stBlend);
  states.Enable(TGLState::stBlend);
  states.Enable(TGLState::stBlend);
  EXPECT_EQ(gl.Disables, 1);
  EXPECT_EQ(gl.Enables, 1);
  EXPECT_TRUE(gl.IsEnabled(GL_BLEND));

  const TVector4f red{1, 0, 0, 1}, grey{0.2f, 0.2f, 0.2f, 1}, black{0, 0, 0, 1};
  states.SetGLMaterialColors(GL_FRONT, red, grey, grey, black, 0.0f);
  EXPECT_EQ(gl.Materials, 4);
  states.SetGLMaterialColors(GL_FRONT, red, grey, grey, black, 0.0f);
  EXPECT_EQ(gl.Materials, 4);
  states.SetGLMaterialColors(GL_FRONT_AND_BACK, black, grey, grey, black, 0.0f);
  EXPECT_EQ(gl.Materials, 4 + 1 + 4);  // front: emission only; back: all four

  states.SetLineWidth(2.0f);
  states.SetLineWidth(2.0f);
  EXPECT_EQ(gl.Widths, 1);
  states.Invalidate();
  states.SetLineWidth(2.0f);
  states.Enable(TGLState::stBlend);
  EXPECT_EQ(gl.Widths, 2);
  EXPECT_EQ(gl.Enables, 2);
}

// --- context handles ---

class TListObject : public entities::TGLQRTSceneObject {
 public:
  int Builds = 0;
  TListObject() { SetObjectStyle({}); }
  void BuildList(TRenderContextInfo& rci, entities::TParentDrawStates) override {
    ++Builds;
    rci.gl().Begin(GL_POINTS);
    rci.gl().Vertex3d(0.0, 0.0, 0.0);
    rci.gl().End();
  }
};

TEST(GLContextHandleTest, AListIsRemadeInAContextOutsideItsShareGroup) {
  TGLRecorder first, second;
  TGLStateCache firstStates(first), secondStates(second);
  TRenderContextInfo a{&first, &firstStates}, b{&second, &secondStates};
  TListObject object;
  object.Render(a, {});
  object.Render(b, {});
  EXPECT_EQ(object.Builds, 2);
  // The name of the first context was freed there, not called in the second.
  EXPECT_EQ(first.ListCount(), 0u);
  EXPECT_EQ(second.ListCount(), 1u);
  EXPECT_EQ(second.CountOf(TGLRecordKind::rkPrimitive), 1u);
  EXPECT_TRUE(object.ListHandle().IsValidFor(second));
}

TEST(GLContextHandleTest, AHandleOutlivingItsContextForgetsItsName) {
  TListObject object;
  {
    TGLRecorder gl;
    TGLStateCache states(gl);
    TRenderContextInfo rci{&gl, &states};
    object.Render(rci, {});
    ASSERT_NE(object.ListHandle().Handle(), 0u);
  }
  EXPECT_EQ(object.ListHandle().Handle(), 0u);
  object.DestroyHandle();  // nothing to free, nothing touched
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  object.Render(rci, {});
  EXPECT_EQ(object.Builds, 2);
}

TEST(GLContextHandleTest, TextureAndQueryHandles) {
  TGLRecorder gl;
  TGLQueryHandle query;
  const GLuint name = query.AllocateHandle(gl);
  EXPECT_EQ(query.AllocateHandle(gl), name);  // already valid: no new name
  gl.BeginQuery(GL_SAMPLES_PASSED, name);
  gl.Sphere({}, 1.0, 4, 4);
  gl.Begin(GL_POINTS);
  gl.End();
  gl.EndQuery(GL_SAMPLES_PASSED);
  EXPECT_EQ(gl.QueryResult(name), 2u);
  TGLTextureHandle texture;
  EXPECT_NE(texture.AllocateHandle(gl), 0u);
  texture.DestroyHandle();
  EXPECT_EQ(texture.Handle(), 0u);
}

// --- camera, buffer and screen projection ---

TEST(GLCameraTest, OrthogonalAndPerspectiveProjectionsByHand) {
  TGLCamera camera;
  camera.SetPosition({10.0, 0.0, 50.0});
  camera.CameraStyle = TGLCameraStyle::csOrthogonal;
  camera.FocalLength = 2.0;
  camera.SceneScale = 2.0;  // 4 pixels per unit
  camera.NearPlaneBias = 1.0;
  camera.DepthOfView = 101.0;
  const TGLViewport viewport{0, 0, 400, 200};
  // World (15, 5, 0): eye (5, 5, -50); x = 200 + 4 * 5 = 220, y = 100 + 4 * 5 = 120;
  // zndc = (-2 * -50 - 102) / 100 = -0.02, window z = 0.49.
  const core::TPoint3D eye = core::PointTransform({15.0, 5.0, 0.0}, camera.ViewMatrix());
  ExpectPoint(eye, {5.0, 5.0, -50.0});
  ExpectPoint(EyeToWindow(eye, camera.ProjectionMatrix(400, 200), viewport), {220.0, 120.0, 0.49});

  // Perspective: the extent at the eye distance d is d times that at distance 1, so at 50
  // the point (5, 5) is 5 / 50 units at distance 1: x = 200 + 4 * 0.1 = 200.4, y = 100.4.
  camera.CameraStyle = TGLCameraStyle::csPerspective;
  const core::TPoint3D window = EyeToWindow(eye, camera.ProjectionMatrix(400, 200), viewport);
  EXPECT_NEAR(window.x, 200.4, 1e-9);
  EXPECT_NEAR(window.y, 100.4, 1e-9);
  // Behind the eye there is no window point.
  EXPECT_TRUE(std::isnan(EyeToWindow({0.0, 0.0, 5.0}, camera.ProjectionMatrix(400, 200), viewport).x));
}

TEST(GLCameraTest, TurnedCameraLooksAlongItsDirection) {
  TGLCamera camera;
  camera.SetPosition({0.0, 0.0, 0.0});
  camera.SetOrientation({1.0, 0.0, 0.0}, {0.0, 0.0, 1.0});  // looking along +x, z up
  // A point ahead on +x lies on the eye's -z axis; +z is the eye's +y; the eye's right
  // is direction x up = (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
  ExpectPoint(core::PointTransform({7.0, 0.0, 0.0}, camera.ViewMatrix()), {0.0, 0.0, -7.0});
  ExpectPoint(core::PointTransform({0.0, 0.0, 2.0}, camera.ViewMatrix()), {0.0, 2.0, 0.0});
  ExpectPoint(core::PointTransform({0.0, -3.0, 0.0}, camera.ViewMatrix()), {3.0, 0.0, 0.0});
}

TEST(GLSceneBufferTest, ScreenProjectionNeedsAFrameAndRoundTrips) {
  TGLSceneBuffer buffer;
  EXPECT_EQ(buffer.ProjectionMatrix(), core::Matrix{});
  EXPECT_EQ(buffer.ModelViewMatrix(), core::Matrix{});
  EXPECT_TRUE(std::isnan(buffer.ScreenToWorld({10.0, 10.0, 0.5}).x));

  testing::TTestDrawing drawing;
  drawing.Camera.CameraStyle = TGLCameraStyle::csPerspective;
  drawing.Camera.FocalLength = 100.0;
  drawing.Camera.SetPosition({3.0, -4.0, 60.0});
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  buffer.Render(rci, drawing.Scene, drawing.Camera, 320, 240);
  EXPECT_EQ(rci.ViewPortWidth, 320);
  // What GL got is what the buffer projects with.
  EXPECT_EQ(buffer.ProjectionMatrix(), drawing.Camera.ProjectionMatrix(320, 240));
  const core::TPoint3D world{12.5, -7.25, 3.0};
  const core::TPoint3D screen = buffer.WorldToScreen(world);
  ExpectPoint(buffer.ScreenToWorld(screen), world, 1e-7);
  // The camera's own axis point falls on the viewport centre.
  const core::TPoint3D centre = buffer.WorldToScreen({3.0, -4.0, 0.0});
  EXPECT_NEAR(centre.x, 160.0, 1e-9);
  EXPECT_NEAR(centre.y, 120.0, 1e-9);
}

TEST(GLSceneObjectTest, MatrixFromFrameAndBack) {
  TGLSceneObject object;
  object.SetPosition({1.0, 2.0, 3.0});
  object.SetScale({2.0, 3.0, 4.0});
  object.Roll(90.0);  // up (0, 1, 0) tips towards right: (1, 0, 0); right becomes (0, -1, 0)
  const core::Matrix m = object.Matrix();
  // (1, 0, 0) -> right * 2 + position = (1, 0, 3); (0, 1, 0) -> up * 3 + position = (4, 2, 3).
  ExpectPoint(core::PointTransform({1.0, 0.0, 0.0}, m), {1.0, 0.0, 3.0});
  ExpectPoint(core::PointTransform({0.0, 1.0, 0.0}, m), {4.0, 2.0, 3.0});
  TGLSceneObject copy;
  copy.SetMatrix(m);
  ExpectPoint(core::PointTransform({0.0, 1.0, 1.0}, copy.Matrix()), core::PointTransform({0.0, 1.0, 1.0}, m));
  // A parallel up is refused.
  copy.SetOrientation({0.0, 0.0, 1.0}, {0.0, 0.0, 2.0});
  ExpectPoint(copy.Up(), object.Up());
}

// --- material library ---

TEST(GLMaterialLibraryTest, ApplyAndUnApplyBlendingTextureAndTextureScale) {
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  TGLMaterialLibrary library;
  TGLLibMaterial* glass = library.Add("glass");
  glass->FrontProperties.Emission = {0.0f, 0.0f, 1.0f, 0.5f};
  glass->BlendingMode = TBlendingMode::bmTransparency;
  glass->Texture.Disabled = false;
  glass->Texture.SetImage(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
  glass->TextureScale = {4.0, 2.0, 1.0};
  EXPECT_THROW(glass->Texture.SetImage(2, 2, {0, 0, 0, 0}), std::invalid_argument);

  EXPECT_FALSE(library.ApplyMaterial("stone", rci));
  ASSERT_TRUE(library.ApplyMaterial("glass", rci));
  gl.Begin(GL_QUADS);
  gl.End();
  const TGLRecord drawn = gl.Log().back();
  EXPECT_TRUE(drawn.Blend);
  EXPECT_EQ(drawn.BlendDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(drawn.FrontMaterial.Emission, (TGLColor4{0.0f, 0.0f, 1.0f, 0.5f}));
  EXPECT_TRUE(drawn.Texture2D);
  EXPECT_NE(drawn.Texture, 0u);
  EXPECT_EQ(gl.CurrentMatrix(GL_TEXTURE).val[0][0], 4.0);
  EXPECT_EQ(gl.CurrentMatrix(GL_TEXTURE).val[1][1], 2.0);

  EXPECT_FALSE(library.UnApplyMaterial(rci));
  EXPECT_FALSE(gl.IsEnabled(GL_BLEND));
  EXPECT_FALSE(gl.IsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(gl.CurrentMatrix(GL_TEXTURE), core::IdentityMatrix);
  EXPECT_FALSE(library.UnApplyMaterial(rci));  // nothing applied any more
  EXPECT_EQ(library.LibMaterialByName("glass"), glass);
  EXPECT_EQ(library.LibMaterialByName("Glass"), nullptr);
}

}  // namespace
}  // namespace cad::document
