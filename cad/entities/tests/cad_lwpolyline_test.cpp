// Light-weight polyline: virtual points of straight and bulged chains, the drawing of
// outlines, faces, walls and wire frames against the recorder, the picks, snapping, moving,
// copying and the XML.
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/tests/test_entity.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

const core::TPointList kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

class LWPolylineTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TLWPolyline_* Add(const core::TPointList& aPoints, const core::TBulgeList& aBulges, std::int16_t aFlag70,
                    double aThickness = 0.0) {
    return List.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, aThickness, aPoints, aBulges, aFlag70, 0.0, 0.0);
  }
  TFangContextInfo Context(core::coord_convert aView = TopView()) const {
    TFangContextInfo c;
    c.map_fn = std::move(aView);
    c.Fangrectwidth = 4;
    return c;
  }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    return rec.Primitives();
  }
};

TEST_F(LWPolylineTest, VirtualPoints) {
  // Closed square: four vertices and the closing point.
  TLWPolyline_* square = Add(kSquare, {}, 1);
  ASSERT_EQ(square->VirtualPoints().size(), 5u);
  EXPECT_EQ(square->VirtualPoints().back(), kSquare[0]);
  // A half circle (bulge 1, sweep pi): 32 x pi / 2 pi = 16 samples after the start vertex's
  // point; bulge 0.01 sweeps 4 atan(0.01) = 0.04 rad: 32 x 0.04 / 2 pi rounds to 0, so the
  // minimum of 4 samples.
  struct TCase {
    double Bulge;
    std::int32_t Segments;
    std::size_t Samples;
  };
  for (const TCase& c : {TCase{1.0, 32, 16}, TCase{0.01, 32, 4}, TCase{1.0, 288, 16}, TCase{1.0, 8, 4}}) {
    SCOPED_TRACE(c.Segments);
    TLWPolyline_* arc = Add({{0, 0, 0}, {2, 0, 0}}, {c.Bulge}, 0);
    arc->SetSegments(c.Segments);
    ASSERT_EQ(arc->VirtualPoints().size(), 1 + c.Samples);
    testing::ExpectNearPoint(arc->VirtualPoints().back(), {2, 0, 0});
    if (c.Samples == 16) {
      // Bulge 1 turns counter-clockwise from (0,0) to (2,0) about (1,0): below the chord,
      // through (1, -1); the samples nearest it are 84 degrees round, y = -0.995.
      double lowest = 0.0;
      for (const TPoint3D& p : arc->VirtualPoints()) lowest = std::min(lowest, p.y);
      EXPECT_NEAR(lowest, -1.0, 0.02);
    }
  }
  // A bulge read from a file may be absurd: the chain stays finite and ends at the vertex.
  for (double bulge : {1e300, -1e300, 1e-300}) {
    SCOPED_TRACE(bulge);
    TLWPolyline_* wild = Add({{0, 0, 0}, {2, 0, 0}}, {bulge}, 1);
    for (const TPoint3D& p : wild->VirtualPoints()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  // A copy takes the sampling with it.
  TLWPolyline_* eight = Add({{0, 0, 0}, {2, 0, 0}}, {1.0}, 0);
  eight->SetSegments(8);
  TLWPolyline_* copy = Add({}, {}, 0);
  copy->Assign(*eight);
  EXPECT_EQ(copy->VirtualPoints().size(), 5u);
  EXPECT_TRUE(copy->hasBulges());
}

TEST_F(LWPolylineTest, APolylineWithoutVerticesHasNoVirtualPoints) {
  // Created empty, as a reader or the factory makes it, then filled and emptied again: the
  // chain is only expanded while there is a first vertex.
  TLWPolyline_* empty = Add({}, {}, 1);
  EXPECT_TRUE(empty->VirtualPoints().empty());
  empty->AddPoint({1, 2, 0}, 0.0);
  empty->NotifyChange(nullptr);
  // Closed with one vertex: the vertex and the closing point at it.
  EXPECT_EQ(empty->VirtualPoints(), (core::TPointList{{1, 2, 0}, {1, 2, 0}}));
  empty->DeletePoint(0);
  EXPECT_TRUE(empty->VirtualPoints().empty());
  auto neutral = TLWPolyline_::NewNeutral(&List);
  EXPECT_TRUE(dynamic_cast<TLWPolyline_&>(*neutral).VirtualPoints().empty());
}

TEST_F(LWPolylineTest, FlatOutlineAndFaces) {
  Doc.Globals->SetFillmode(1);
  TLWPolyline_* square = Add(kSquare, {}, 1);
  square->SetZTFlag(0);
  std::vector<TGLRecord> drawn = Draw(*square);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINE_STRIP));
  EXPECT_EQ(drawn[0].Vertices.size(), 5u);  // the closing point is not doubled
  // Face bit 1 or 2: filled from both sides, 100 each.
  for (int bit : {1, 2}) {
    square->SetZTFlag(bit);
    EXPECT_NEAR(testing::FilledArea(Draw(*square)), 200.0, 1e-9);
  }
  // An open chain with different ends is an outline whatever the bits.
  TLWPolyline_* open = Add(kSquare, {}, 0);
  open->SetZTFlag(7);
  drawn = Draw(*open);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Vertices.size(), 4u);
  // The line polygon mode clears the face bits.
  Doc.Globals->SetFillmode(0);
  square->SetZTFlag(1);
  drawn = Draw(*square);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINE_STRIP));
}

TEST_F(LWPolylineTest, WallsInStacks) {
  Doc.Globals->SetFillmode(1);
  for (double thickness : {2.0, -2.0}) {
    SCOPED_TRACE(thickness);
    TLWPolyline_* wall = Add({{0, 0, 0}, {4, 0, 0}}, {}, 0, thickness);
    wall->SetZTFlag(TLWPolyline_::kWalls);
    wall->SetStacks(4);
    const std::vector<TGLRecord> drawn = Draw(*wall);
    // One strip each way, 2 x (4 + 1) vertices at z 0, 0.5, 1, 1.5, 2 (downwards when negative).
    ASSERT_EQ(drawn.size(), 2u);
    for (const TGLRecord& r : drawn) {
      EXPECT_EQ(r.Mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
      ASSERT_EQ(r.Vertices.size(), 10u);
      std::multiset<double> levels;
      for (const TPoint3D& v : r.Vertices) levels.insert(v.z / (thickness / 2.0));
      EXPECT_EQ(levels, (std::multiset<double>{0, 0, 0.5, 0.5, 1, 1, 1.5, 1.5, 2, 2}));
    }
  }
}

TEST_F(LWPolylineTest, PrismAndWireFrame) {
  TLWPolyline_* prism = Add(kSquare, {}, 1, 2.0);
  prism->SetZTFlag(7);
  // Filled: eight wall strips (two per side), bottom and top each filled from both sides.
  Doc.Globals->SetFillmode(1);
  std::vector<TGLRecord> drawn = Draw(*prism);
  std::size_t strips = 0;
  for (const TGLRecord& r : drawn) strips += r.Mode == GL_TRIANGLE_STRIP && r.Vertices.size() == 4;
  EXPECT_GE(strips, 8u);
  // Walls 4 sides x 2 ways x 10 x 2, faces 4 x 100.
  EXPECT_NEAR(testing::FilledArea(drawn), 4 * 2 * 20.0 + 400.0, 1e-9);
  // Line mode: vertical edges at the five virtual points, the base and the top outline.
  Doc.Globals->SetFillmode(0);
  drawn = Draw(*prism);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINES));
  EXPECT_EQ(drawn[0].Vertices.size(), 10u);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(drawn[i].Mode, static_cast<GLenum>(GL_LINE_STRIP));
    EXPECT_EQ(drawn[i].Vertices.size(), 5u);
    EXPECT_EQ(drawn[i].Vertices[2].z, i == 1 ? 0.0 : 2.0);
  }
  // Stacks 3 adds the outlines at 2/3 and 4/3.
  prism->SetStacks(3);
  EXPECT_EQ(Draw(*prism).size(), 5u);
}

TEST_F(LWPolylineTest, MoveRaisesTheElevation) {
  TLWPolyline_* p = Add(kSquare, {}, 1);
  p->Move_({1, 2, 3});
  EXPECT_EQ(p->Flag38(), 3.0);
  testing::ExpectNearPoint(p->VertexList().Items(0).P(), {1, 2, 0});
  testing::ExpectNearPoint(p->VirtualPoints().front(), {1, 2, 0});
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(p->Max_Min_Extents(emax, emin));
  testing::ExpectNearPoint(emin, {1, 2, 3});
  testing::ExpectNearPoint(emax, {11, 12, 3});
}

TEST_F(LWPolylineTest, WidthsAndPointEditing) {
  TLWPolyline_* p = List.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, 0.0, kSquare, {}, 0, 0.0, 1.0);
  EXPECT_FALSE(p->hasWidths());  // Flag43 alone
  EXPECT_FALSE(p->hasBulges());
  p->VertexList().Items(2).SetEndwidth(0.5);
  EXPECT_TRUE(p->hasWidths());
  p->InsertPoint(1, {5, -1, 0}, 0.5);
  EXPECT_THROW(p->InsertPoint(9, {}, 0.0), core::EArgumentOutOfRangeException);
  EXPECT_THROW(p->DeletePoint(9), core::EArgumentOutOfRangeException);
  ASSERT_EQ(p->VertexList().Count(), 5);
  EXPECT_EQ(p->VertexList().Items(1).Bulge(), 0.5);
  int notices = 0;
  p->SetOnDataChange([&](TGLPersistent*) { ++notices; });
  p->DeletePoint(1);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(p->VirtualPoints().size(), 4u);
  p->SetFlag43(1.0);
  EXPECT_EQ(notices, 1);
}

TEST_F(LWPolylineTest, Picks) {
  // Two vertices: a rectangle across the segment touches it.
  TLWPolyline_* two = Add({{0, 0, 0}, {10, 0, 0}}, {}, 0);
  EXPECT_TRUE(two->IsTouchRect3D(Context(), {4, 2}, {6, -2}));
  EXPECT_FALSE(two->IsTouchRect3D(Context(), {4, 5}, {6, 3}));
  EXPECT_FALSE(two->Is_Point_Inside_Object3D({5, 0}, Context()));
  TLWPolyline_* box = Add(kSquare, {}, 1, 4.0);
  EXPECT_TRUE(box->Is_Point_Inside_Object3D({5, 5}, Context()));
  EXPECT_TRUE(box->Is_Point_Inside_Object3D({5, 3}, Context(testing::FrontView())));  // a wall
  EXPECT_FALSE(box->Is_Point_Inside_Object3D({5, 5}, Context(testing::FrontView())));
  // The top edge, seen from the front at z 4.
  EXPECT_TRUE(box->IsTouchRect3D(Context(testing::FrontView()), {4, 5}, {6, 3}));
  EXPECT_TRUE(box->IsInsideRect3D(Context(), {-1, 11}, {11, -1}));
  EXPECT_TRUE(box->IsInsideRect3D(Context(), {11, -1}, {-1, 11}));
  EXPECT_FALSE(box->IsInsideRect3D(Context(), {1, 11}, {11, -1}));
  EXPECT_TRUE(Add({}, {}, 0)->IsInsideRect3D(Context(), {0, 0}, {1, 1}));
}

TEST_F(LWPolylineTest, SnapsOnVertices) {
  Doc.Globals->SetOSMode(3);
  // Bulges (0, 0.5, 0), open: three end points, one mid point between vertices 0 and 1.
  TLWPolyline_* p = Add({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0.0, 0.5, 0.0}, 0);
  const auto snap = [&](TLWPolyline_* e, const TPoint& pick, const TFangContextInfo& fci) {
    TFangResult r;
    r.SquareDistance = 1 << 30;
    e->ClosestVertex(pick, fci, r);
    return r;
  };
  TFangResult r = snap(p, {5, 0}, Context());
  EXPECT_EQ(r.OsModeFlag, 2);
  testing::ExpectNearPoint(r.closest_vertex, {5, 0, 0});
  // No mid point on the arc; the arc's chain touches the pick square at its top (bulge 0.5:
  // sagitta 10 x 0.5 / 2 = 2.5 to the right of travel, below y 0), so the vertex wins.
  r = snap(p, {15, -1}, Context());
  EXPECT_NE(r.OsModeFlag, 2);
  // Thickness 3, seen from the front: the top end offers (10, 0, 3).
  TLWPolyline_* thick = Add({{0, 0, 0}, {10, 0, 0}}, {}, 0, 3.0);
  Doc.Globals->SetOSMode(1);
  r = snap(thick, {10, 3}, Context(testing::FrontView()));
  EXPECT_EQ(r.Entity, thick);
  testing::ExpectNearPoint(r.closest_vertex, {10, 0, 3});
  r = snap(thick, {10, 0}, Context(testing::FrontView()));
  testing::ExpectNearPoint(r.closest_vertex, {10, 0, 0});
}

TEST_F(LWPolylineTest, XMLRoundTrip) {
  TLWPolyline_* p = Add({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, {0.0, 0.25, 0.0}, 1, 1.5);
  p->SetFlag38(2.5);
  p->SetFlag43(0.75);
  p->SetSegments(12);
  p->VertexList().Items(1).SetStartwidth(0.25);
  p->VertexList().Items(1).SetEndwidth(1.5);
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  const auto& q = dynamic_cast<const TLWPolyline_&>(*back.GetItem(0));
  EXPECT_EQ(q.Flag70(), 1);
  EXPECT_EQ(q.Flag38(), 2.5);
  EXPECT_EQ(q.Flag43(), 0.75);
  EXPECT_EQ(q.Segments(), 12);
  EXPECT_EQ(q.Thickness(), 1.5);
  ASSERT_EQ(q.VertexList().Count(), 3);
  EXPECT_EQ(q.VertexList().Items(1).Bulge(), 0.25);
  EXPECT_EQ(q.VertexList().Items(1).Startwidth(), 0.25);
  EXPECT_EQ(q.VertexList().Items(1).Endwidth(), 1.5);
  EXPECT_EQ(q.VirtualPoints(), p->VirtualPoints());
  EXPECT_EQ(dynamic_cast<TLWPolyline_*>(List.NewItem(12))->Segments(), 32);
}

}  // namespace
}  // namespace cad::entities
