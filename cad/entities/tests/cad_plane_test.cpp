// The plane: its quad and tile strips with their texture coordinates, the scope limit, snaps
// and hit tests, its window rectangle, XML and copies.
#include "cad/entities/cad_plane.h"

#include "cad/document/tests/gl_test_scene.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/tests/test_entity.h"
#include "core/geometry/matrix_utils.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::ExpectPoint;
using testing::TopView;
using testing::TStandardDocument;

// The recorder keeps no texture coordinates; this one lists them in call order.
class TTexRecorder : public document::TGLRecorder {
 public:
  void TexCoord2d(GLdouble s, GLdouble t) override { Tex.push_back({s, t}); }
  std::vector<std::pair<double, double>> Tex;
};

struct TTexRecording {
  TTexRecorder GL;
  document::TGLStateCache States{GL};
  TRenderContextInfo rci;
  TTexRecording() {
    rci.GL = &GL;
    rci.GLStates = &States;
  }
};

class PlaneTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TPlane_* Plane(float W, float H, const TPoint3D& P1 = {}) { return List.AddPlane(1, 1.0, 0, core::UnitZ3D, P1, W, H); }
  static TFangContextInfo Context(std::uint8_t aWidth = 4) {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = aWidth;
    return c;
  }
};

TEST_F(PlaneTest, FreshPlaneDrawsADegenerateQuadWithTheDefaultScope) {
  TPlane_ fresh(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, {}, 0, 0, 0, &List);
  EXPECT_EQ(fresh.EntityKind(), 34);
  EXPECT_EQ(fresh.SortOrder(), 70);
  EXPECT_EQ(fresh.Width(), 0.0f);
  EXPECT_EQ(fresh.XTiles(), 1u);
  EXPECT_EQ(fresh.Style(), (TPlaneStyles{TPlaneStyle::psSingleQuad, TPlaneStyle::psTileTexture}));
  TTexRecording rec;
  fresh.Render(rec.rci, {});
  const std::vector<TGLRecord> p = rec.GL.Records(document::TGLRecordKind::rkPrimitive);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Mode, GLenum(GL_QUADS));
  for (const TPoint3D& v : p[0].Vertices) ExpectPoint(v, {0, 0, 0});
  // Tiled over one tile of scope 0.1: s and t from 0 to 0.1 (single precision).
  ASSERT_EQ(rec.GL.Tex.size(), 4u);
  EXPECT_NEAR(rec.GL.Tex[0].first, 0.1, 1e-7);
  EXPECT_NEAR(rec.GL.Tex[0].second, 0.1, 1e-7);
  EXPECT_EQ(rec.GL.Tex[2], (std::pair<double, double>{0.0, 0.0}));
}

TEST_F(PlaneTest, TileStripsAndTheirTextureRange) {
  // 3 x 2 tiles: two strips of (3 + 1) x 2 = 8 vertices. s runs from XOffset 0.5 to
  // 3 x 0.1 + 0.5 = 0.8.
  TPlane_* plane = Plane(6.0f, 4.0f);
  plane->SetStyle({TPlaneStyle::psTileTexture});
  plane->SetXTiles(3);
  plane->SetYTiles(2);
  plane->SetXOffset(0.5f);
  TTexRecording rec;
  plane->Render(rec.rci, {});
  const std::vector<TGLRecord> p = rec.GL.Records(document::TGLRecordKind::rkPrimitive);
  ASSERT_EQ(p.size(), 2u);
  for (const TGLRecord& strip : p) {
    EXPECT_EQ(strip.Mode, GLenum(GL_TRIANGLE_STRIP));
    EXPECT_EQ(strip.Vertices.size(), 8u);
  }
  ExpectPoint(p[0].Vertices[0], {-3, 0, 0}, 1e-6);  // (0 dx - hw, 1 dy - hh)
  ExpectPoint(p[1].Vertices[7], {3, 0, 0}, 1e-6);
  double sMin = 1e9, sMax = -1e9;
  for (const auto& [s, t] : rec.GL.Tex) {
    sMin = std::min(sMin, s);
    sMax = std::max(sMax, s);
  }
  EXPECT_NEAR(sMin, 0.5, 1e-6);
  EXPECT_NEAR(sMax, 0.8, 1e-6);
  // No tiles along X would divide by zero: one tile is drawn, the stored count stays 0.
  plane->SetXTiles(0);
  TTexRecording one;
  plane->Render(one.rci, {});
  const std::vector<TGLRecord> q = one.GL.Records(document::TGLRecordKind::rkPrimitive);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].Vertices.size(), 4u);
  ExpectPoint(q[0].Vertices[2], {3, 0, 0}, 1e-6);
  EXPECT_EQ(plane->XTiles(), 0u);
}

TEST_F(PlaneTest, ScopeIsLimitedToOneAndRebuildsOnce) {
  TPlane_* plane = Plane(2.0f, 2.0f);
  int changes = 0, data = 0;
  plane->SetOnChange([&](TGLPersistent*) { ++changes; });
  plane->SetOnDataChange([&](TGLPersistent*) { ++data; });
  plane->SetXScope(2.0f);
  EXPECT_EQ(plane->XScope(), 1.0f);
  EXPECT_EQ(changes, 1);
  plane->SetWidth(2.0f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data, 0);
}

TEST_F(PlaneTest, SnapsHitTestsAndExtents) {
  // 20 x 10 at (10, 0): corners (0..20, -5..5).
  TPlane_* plane = Plane(20.0f, 10.0f, {10, 0, 0});
  TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
  ASSERT_TRUE(plane->Max_Min_Extents(eMax, eMin));
  ExpectPoint(eMax, {20, 5, 0});
  ExpectPoint(eMin, {0, -5, 0});
  const TFangContextInfo c = Context();
  EXPECT_TRUE(plane->IsTouchRect3D(c, {19, 1}, {21, -1}));
  EXPECT_FALSE(plane->IsTouchRect3D(c, {9, 1}, {11, -1}));  // wholly inside the picture
  EXPECT_TRUE(plane->IsInsideRect3D(c, {21, 6}, {-1, -6}));
  EXPECT_FALSE(plane->IsInsideRect3D(c, {19, 6}, {-1, -6}));
  // The middle of the plane is found through the inside test.
  Doc.Globals->SetOSMode(1);
  TFangResult mid;
  plane->ClosestVertex({10, 0}, c, mid);
  ASSERT_EQ(mid.EntityList.size(), 1u);
  // At (20, 3) with a square of 8 the corner (20, 5) is 2 pixels away, the right edge's
  // midpoint (20, 0) 3: the corner wins.
  Doc.Globals->SetOSMode(1 + 2);
  TFangResult r;
  plane->ClosestVertex({20, 3}, Context(8), r);
  ASSERT_EQ(r.Entity, plane);
  EXPECT_EQ(r.OsModeFlag, 1);
  ExpectPoint(r.closest_vertex, {20, 5, 0});
  // A tie: a 0 x 0 plane has its corners and midpoints at one pixel, the corner is offered
  // first and keeps it.
  TPlane_* dot = Plane(0.0f, 0.0f, {50, 50, 0});
  TFangResult tie;
  dot->ClosestVertex({50, 50}, Context(8), tie);
  EXPECT_EQ(tie.OsModeFlag, 1);
  // The excluded plane still offers its points.
  TFangContextInfo editing = Context(8);
  editing.ExcludeEntity = plane;
  TFangResult ex;
  plane->ClosestVertex({20, 1}, editing, ex);
  EXPECT_TRUE(ex.EntityList.empty());
  EXPECT_EQ(ex.Entity, plane);
  ExpectPoint(ex.closest_vertex, {20, 0, 0});
}

// A view that shifts the world by (0, 50, 0).
class TShiftedView : public document::TGLRenderView {
 public:
  TPoint CAD_to_Screen(const TPoint3D&, const core::Matrix*) const override { return {}; }
  core::Matrix GetCurrentOCS() const override { return core::TMatrixUtils::TranslateMatrix({0, 50, 0}); }
};

TEST_F(PlaneTest, ScreenRectThroughTheViewBeingRendered) {
  TPlane_* plane = Plane(20.0f, 10.0f, {10, 0, 0});
  document::TGLRecorder gl;
  document::TGLStateCache states(gl);
  TRenderContextInfo rci{&gl, &states};
  EXPECT_EQ(plane->ScreenRect(rci), TScreenRect{});  // no buffer
  // An orthogonal frame of 200 x 200 at one pixel per unit, camera on +Z: world (x, y) is
  // window (100 + x, 100 + y). Corners x 0..20, y -5..5: Left 100, Right 120; Top 200 - 105,
  // Bottom 200 - 95. No view: the world as it stands.
  document::testing::TTestDrawing drawing;
  document::TGLSceneBuffer buffer;
  buffer.Render(rci, drawing.Scene, drawing.Camera, 200, 200);
  rci.Buffer = &buffer;
  rci.ViewPortWidth = rci.ViewPortHeight = 200;
  EXPECT_EQ(plane->ScreenRect(rci), (TScreenRect{100, 95, 120, 105}));
  // The view being rendered moves it up 50 pixels (down in window rows).
  TShiftedView view;
  rci.View = &view;
  EXPECT_EQ(plane->ScreenRect(rci), (TScreenRect{100, 45, 120, 55}));
}

TEST_F(PlaneTest, XMLAndCopiesKeepThePlaneValues) {
  TPlane_* plane = Plane(6.5f, 4.0f, {1, 2, 0});
  plane->SetXOffset(0.25f);
  plane->SetYScope(0.5f);
  plane->SetXTiles(3);
  plane->SetYTiles(7);
  plane->SetStyle({TPlaneStyle::psTileTexture});
  plane->SetNoZWrite(true);
  const auto check = [](const TCAD_Entity* aEntity) {
    const auto* p = dynamic_cast<const TPlane_*>(aEntity);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Width(), 6.5f);
    EXPECT_EQ(p->Height(), 4.0f);
    EXPECT_EQ(p->XOffset(), 0.25f);
    EXPECT_EQ(p->YScope(), 0.5f);
    EXPECT_EQ(p->XScope(), 0.1f);
    EXPECT_EQ(p->XTiles(), 3u);
    EXPECT_EQ(p->YTiles(), 7u);
    EXPECT_EQ(p->Style(), TPlaneStyles{TPlaneStyle::psTileTexture});
    EXPECT_TRUE(p->NoZWrite());
    ExpectPoint(p->P1(), {1, 2, 0});
  };
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  check(back.GetItem(0));
  TCAD_EntityList copies(&Doc);
  check(copies.CopyItem(*plane));
  EXPECT_NE(dynamic_cast<TPlane_*>(List.NewItem(34)), nullptr);
}

}  // namespace
}  // namespace cad::entities
