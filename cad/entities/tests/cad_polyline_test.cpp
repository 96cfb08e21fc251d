// 3D polyline: virtual and frame points, the drawing against the recorder, the picks,
// snapping, moving and the XML.
#include "cad/entities/cad_polyline.h"
#include "cad/entities/tests/test_entity.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

class PolylineTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  // Vertices with their bulges and flag words.
  struct TV {
    TPoint3D P;
    double Bulge = 0.0;
    std::int32_t Flag = 0;
  };
  TPolyline_* Add(const std::vector<TV>& aVertices, std::uint8_t aFlag70, double aThickness = 0.0) {
    core::TVertexList vertices;
    for (const TV& v : aVertices) {
      core::TZTVertex& z = vertices.NewItem();
      z.SetP(v.P);
      z.SetBulge(v.Bulge);
      z.SetFlag70(v.Flag);
    }
    return List.AddPolyLine(1, 1.0, 0, core::UnitZ3D, {}, aThickness, &vertices, 0.0, 0.0, aFlag70);
  }
  TFangContextInfo Context() const {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = 4;
    return c;
  }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    return rec.Primitives();
  }
};

constexpr std::int32_t kFrame = core::TZTVertex::kSplineFrameFlag;

TEST_F(PolylineTest, SplineFitEndsAndFrame) {
  const std::vector<TV> spline = {{{0, 0, 0}, 0, kFrame}, {{1, 1, 0}}, {{2, 1, 0}}, {{3, 0, 0}, 0, kFrame}};
  // Open: the frame's end vertices stay in the drawn chain.
  TPolyline_* open = Add(spline, TPolyline_::kSplineFit | TPolyline_::k3DPolyline);
  EXPECT_EQ(open->VirtualPoints().size(), 4u);
  EXPECT_EQ(open->SplineFramePoints(), (core::TPointList{{0, 0, 0}, {3, 0, 0}}));
  // Closed: in the frame only.
  TPolyline_* closed = Add(spline, TPolyline_::kClosed | TPolyline_::kSplineFit | TPolyline_::k3DPolyline);
  EXPECT_EQ(closed->VirtualPoints(), (core::TPointList{{1, 1, 0}, {2, 1, 0}}));
  // Without the fit bits every vertex is drawn.
  EXPECT_EQ(Add(spline, TPolyline_::k3DPolyline)->VirtualPoints().size(), 4u);
  // Without the 3D bit only the frame, and only when the document asks for it.
  TPolyline_* frameOnly = Add(spline, TPolyline_::kSplineFit);
  EXPECT_TRUE(Draw(*frameOnly).empty());
  Doc.Globals->SetSPLFrame(1);
  const std::vector<TGLRecord> drawn = Draw(*frameOnly);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Vertices.size(), 2u);
}

TEST_F(PolylineTest, ClosingSegmentAndThickness) {
  const std::vector<TV> square = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
  const std::uint8_t closed = TPolyline_::kClosed | TPolyline_::k3DPolyline;
  std::vector<TGLRecord> drawn = Draw(*Add(square, closed));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Vertices.size(), 5u);
  std::vector<TV> ring = square;
  ring.push_back({{0, 0, 0}});
  drawn = Draw(*Add(ring, closed));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Vertices.size(), 5u);  // ends meet: not doubled
  // Thickness 2: base, top and one edge per virtual point.
  drawn = Draw(*Add(square, closed, 2.0));
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[1].Vertices[0].z, 2.0);
  // 1e-13 draws and bounds like 0 ...
  TPolyline_* thin = Add({{{0, 0, 0}}, {{10, 0, 0}}}, TPolyline_::k3DPolyline, 1e-13);
  EXPECT_EQ(Draw(*thin).size(), 1u);
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(thin->Max_Min_Extents(emax, emin));
  EXPECT_EQ(emax.z, 0.0);
  // ... but the hit tests see its (flat) wall, which an open polyline of thickness 0 lacks.
  EXPECT_TRUE(thin->Is_Point_Inside_Object3D({5, 0}, Context()));
  thin->SetThickness(0.0);
  EXPECT_FALSE(thin->Is_Point_Inside_Object3D({5, 0}, Context()));
  // A closed one contains its inside.
  EXPECT_TRUE(Add(square, closed)->Is_Point_Inside_Object3D({5, 5}, Context()));
  EXPECT_FALSE(Add(square, TPolyline_::k3DPolyline)->Is_Point_Inside_Object3D({5, 5}, Context()));
}

TEST_F(PolylineTest, TwoPointsAreTouchedAndSnapped) {
  Doc.Globals->SetOSMode(1);
  TPolyline_* two = Add({{{0, 0, 0}}, {{10, 0, 0}}}, TPolyline_::k3DPolyline);
  EXPECT_TRUE(two->IsTouchRect3D(Context(), {4, 2}, {6, -2}));
  for (const auto& [pick, end] : std::vector<std::pair<TPoint, TPoint3D>>{{{1, 1}, {0, 0, 0}}, {{9, 0}, {10, 0, 0}}}) {
    TFangResult r;
    r.SquareDistance = 1 << 30;
    two->ClosestVertex(pick, Context(), r);
    EXPECT_EQ(r.Entity, two);
    EXPECT_EQ(r.OsModeFlag, 1);
    testing::ExpectNearPoint(r.closest_vertex, end);
  }
}

TEST_F(PolylineTest, SnapMode3OnBulges) {
  // Bulges (0, 0.5, 0): end points at the three vertices, a mid point only on the straight
  // segment 0-1 at (5, 0).
  Doc.Globals->SetOSMode(3);
  TPolyline_* p = Add({{{0, 0, 0}}, {{10, 0, 0}, 0.5}, {{20, 0, 0}}}, TPolyline_::k3DPolyline);
  const auto snap = [&](const TPoint& pick) {
    TFangResult r;
    r.SquareDistance = 1 << 30;
    p->ClosestVertex(pick, Context(), r);
    return r;
  };
  TFangResult r = snap({5, 1});
  EXPECT_EQ(r.OsModeFlag, 2);
  testing::ExpectNearPoint(r.closest_vertex, {5, 0, 0});
  // No mid point after the bulged vertex: the nearer end (d^2 = 25 + 1 to either, the
  // earlier wins) is taken.
  r = snap({15, 1});
  EXPECT_EQ(r.OsModeFlag, 1);
  testing::ExpectNearPoint(r.closest_vertex, {10, 0, 0});
  r = snap({19, 0});
  EXPECT_EQ(r.OsModeFlag, 1);
  testing::ExpectNearPoint(r.closest_vertex, {20, 0, 0});
}

TEST_F(PolylineTest, InsideRectangleAndEditing) {
  TPolyline_* p = Add({{{0, 0, 0}}, {{10, 5, 0}}}, TPolyline_::k3DPolyline);
  EXPECT_TRUE(p->IsInsideRect3D(Context(), {-1, 6}, {11, -1}));
  EXPECT_TRUE(p->IsInsideRect3D(Context(), {11, -1}, {-1, 6}));
  EXPECT_FALSE(p->IsInsideRect3D(Context(), {1, 6}, {11, -1}));
  EXPECT_TRUE(Add({}, 0)->IsInsideRect3D(Context(), {0, 0}, {1, 1}));
  int notices = 0;
  p->SetOnDataChange([&](TGLPersistent*) { ++notices; });
  p->SetP1({1e-11, 0, 0});
  EXPECT_EQ(notices, 0);
  p->SetP1({1, 0, 0});
  EXPECT_EQ(notices, 1);
  p->AddPoint({20, 0, 0});
  EXPECT_EQ(p->VirtualPoints().size(), 3u);
  p->Move_({1, 2, 3});
  testing::ExpectNearPoint(p->VertexList().Items(2).P(), {21, 2, 3});
  testing::ExpectNearPoint(p->P1(), {1, 0, 0});
  core::TPoint3DList points;
  points.Add({1, 1, 0});
  points.Add({2, 2, 0});
  TPolyline_* fromPoints = List.AddPolyLine(1, 1.0, 0, core::UnitZ3D, {}, 0.0, points, 0.0, 0.0, 8);
  EXPECT_EQ(fromPoints->PolyPoints(), points.ToPointList());
  TPolyline_ copy(1, 1.0, true, core::UnitZ3D, {}, 0.0, nullptr, 0.0, 0.0, 0, 0, 0, 0, &List);
  copy.Assign(*p);
  EXPECT_EQ(copy.VirtualPoints(), p->VirtualPoints());
}

TEST_F(PolylineTest, WidthsSurviveXML) {
  TPolyline_* p = Add({{{0, 0, 0}, 0.5}, {{4, 0, 0}}}, TPolyline_::kClosed | TPolyline_::k3DPolyline, 1.0);
  p->SetStartWidth(0.25);
  p->SetEndWidth(1.5);
  p->SetP1({1, 2, 3});
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  const auto& q = dynamic_cast<const TPolyline_&>(*back.GetItem(0));
  EXPECT_EQ(q.StartWidth(), 0.25);
  EXPECT_EQ(q.EndWidth(), 1.5);
  EXPECT_EQ(q.P1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(q.Flag70(), 9);
  EXPECT_EQ(q.VertexList().Items(0).Bulge(), 0.5);
  EXPECT_EQ(q.VirtualPoints(), p->VirtualPoints());
  EXPECT_NE(dynamic_cast<TPolyline_*>(List.NewItem(21)), nullptr);
}

TEST_F(PolylineTest, NodeChangesRestructureTheOwnerOnly) {
  TPolyline_* p = Add({{{0, 0, 0}}, {{1, 0, 0}}}, TPolyline_::k3DPolyline);
  TGLPolyLineNodes nodes(p);
  TGLPolyLineNode& node = nodes.AddNode({1, 2, 3});
  EXPECT_EQ(node.StartWidth(), 1.0);
  EXPECT_EQ(node.EndWidth(), 1.0);
  node.SetEndWidth(0.5);
  TGLPolyLineNode copy(nullptr);
  copy.Assign(node);
  EXPECT_EQ(copy.EndWidth(), 0.5);
  EXPECT_EQ(copy.Point(), (TPoint3D{1, 2, 3}));
  EXPECT_THROW(copy.Assign(nodes), core::EConvertError);
  // A node sender leaves the virtual points as they are, even after a direct vertex edit.
  p->VertexList().Items(1).SetP({5, 0, 0});
  p->NotifyChange(&node);
  EXPECT_EQ(p->VirtualPoints().back(), (TPoint3D{1, 0, 0}));
  p->NotifyChange(p);
  EXPECT_EQ(p->VirtualPoints().back(), (TPoint3D{5, 0, 0}));
}

}  // namespace
}  // namespace cad::entities
