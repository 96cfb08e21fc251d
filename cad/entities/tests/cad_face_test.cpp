// 3D face and solid: normals, drawing against the recorder, snapping and the rectangle and
// hull picks under a top and a side view, moving, the creation methods and the XML.
#include "cad/entities/cad_face.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

using document::TGLRecord;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

const TPoint3D kSquare[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

class FaceTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TFangContextInfo Context(core::coord_convert aView = TopView()) const {
    TFangContextInfo c;
    c.map_fn = std::move(aView);
    c.Fangrectwidth = 4;
    return c;
  }
  T3DFace_* Face(const TPoint3D (&c)[4]) { return List.Add3DFace(1, 1.0, core::UnitZ3D, 0, c[0], c[1], c[2], c[3], 0); }
  TSolid_* Solid(const TPoint3D (&c)[4], double aThickness) {
    return List.AddSolid(1, 1.0, 0, c[0], c[1], c[2], c[3], core::UnitZ3D, aThickness);
  }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    return rec.Primitives();
  }
};

void ExpectSameDrawing(const std::vector<TGLRecord>& a, const std::vector<TGLRecord>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].Mode, b[i].Mode);
    ASSERT_EQ(a[i].Vertices.size(), b[i].Vertices.size());
    for (std::size_t j = 0; j < a[i].Vertices.size(); ++j) testing::ExpectNearPoint(a[i].Vertices[j], b[i].Vertices[j]);
  }
}

TEST(FaceNormalTest, Table) {
  // u = P2 - P1 (P3 - P1 when P2 repeats P1), v = P4 - P1 (P3 - P1 when P4 repeats P1), n = u x v.
  struct TCase {
    std::array<TPoint3D, 4> Corners;
    TPoint3D Normal;
  };
  const TCase cases[] = {
      {{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, {0, 0, 1}},   // (1,0,0) x (0,1,0)
      {{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}, {0, 0, -1}},  // clockwise
      {{{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}}, {0, 0, 1}},   // all equal: no edges
      {{{{0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 0, 5}}}, {1, 0, 0}},   // P2 = P1: (0,3,0) x (0,0,5)
      {{{{0, 0, 0}, {4, 0, 0}, {0, 0, 2}, {0, 0, 0}}}, {0, -1, 0}},  // P4 = P1: (4,0,0) x (0,0,2)
      {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, {0, 0, 1}},   // collinear
  };
  for (const TCase& c : cases) testing::ExpectNearPoint(T3DFace_::FaceNormal(c.Corners), c.Normal);
}

TEST_F(FaceTest, FilledBothSidesOrOutline) {
  T3DFace_* face = Face(kSquare);
  EXPECT_EQ(face->ZTFlag() & 3, 3);
  EXPECT_EQ(face->EntityKind(), 13);
  // Fillmode 0: the closed outline only.
  Doc.Globals->SetFillmode(0);
  std::vector<TGLRecord> drawn = Draw(*face);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Mode, static_cast<GLenum>(GL_LINE_LOOP));
  EXPECT_EQ(drawn[0].Vertices.size(), 4u);
  // Fillmode 1: front and back are tessellated, no outline; the filled area counts each side
  // once (square 10 x 10: 100 per side).
  Doc.Globals->SetFillmode(1);
  for (const TGLRecord& r : Draw(*face)) EXPECT_NE(r.Mode, static_cast<GLenum>(GL_LINE_LOOP));
  EXPECT_NEAR(testing::FilledArea(Draw(*face)), 200.0, 1e-9);
  // Only the front bit: one side.
  face->SetZTFlag(1);
  EXPECT_NEAR(testing::FilledArea(Draw(*face)), 100.0, 1e-9);
  // A triangle (P4 = P3) fills half the square on each side.
  T3DFace_* triangle = Face({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0}});
  EXPECT_NEAR(testing::FilledArea(Draw(*triangle)), 100.0, 1e-9);
}

TEST_F(FaceTest, SolidPrismAndItsMirror) {
  Doc.Globals->SetFillmode(1);
  TSolid_* up = Solid(kSquare, 2.0);
  EXPECT_EQ(up->ZTFlag() & 3, 3);
  const std::vector<TGLRecord> drawn = Draw(*up);
  // Four walls and two caps, each a strip of four.
  ASSERT_EQ(drawn.size(), 6u);
  for (const TGLRecord& r : drawn) {
    EXPECT_EQ(r.Mode, static_cast<GLenum>(GL_TRIANGLE_STRIP));
    EXPECT_EQ(r.Vertices.size(), 4u);
  }
  // Bottom cap reversed (P2 P1 P4 P3), top cap at z 2.
  EXPECT_EQ(drawn[4].Vertices[0], (TPoint3D{10, 0, 0}));
  EXPECT_EQ(drawn[4].Vertices[3], (TPoint3D{10, 10, 0}));
  EXPECT_EQ(drawn[5].Vertices[0], (TPoint3D{0, 0, 2}));
  EXPECT_EQ(drawn[5].Vertices[2], (TPoint3D{10, 10, 2}));
  // Thickness -2 on the corners draws exactly the prism of +2 built two lower.
  const TPoint3D lower[4] = {{0, 0, -2}, {10, 0, -2}, {10, 10, -2}, {0, 10, -2}};
  ExpectSameDrawing(Draw(*Solid(kSquare, -2.0)), Draw(*Solid(lower, 2.0)));
  // Thickness 0 draws like the face.
  ExpectSameDrawing(Draw(*Solid(kSquare, 0.0)), Draw(*Face(kSquare)));
  // All corners equal: no wall, no cap.
  EXPECT_TRUE(Draw(*Solid({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 2.0)).empty());
}

TEST_F(FaceTest, ExtentsIncludeTheTop) {
  TSolid_* solid = Solid(kSquare, -3.0);
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(solid->Max_Min_Extents(emax, emin));
  testing::ExpectNearPoint(emin, {0, 0, -3});
  testing::ExpectNearPoint(emax, {10, 10, 0});
}

TEST_F(FaceTest, SnapsCornersMidsAndFeet) {
  Doc.Globals->SetOSMode(3);
  T3DFace_* face = Face(kSquare);
  const TFangContextInfo fci = Context();
  struct TCase {
    TPoint Pick;
    int Flag;
    TPoint3D Point;
  };
  const TCase cases[] = {
      {{1, 1}, 1, {0, 0, 0}},    // d^2 2 to the corner
      {{5, 1}, 2, {5, 0, 0}},    // the mid point of P1P2
      {{9, 5}, 2, {10, 5, 0}},   // of P2P3
      {{1, 6}, 2, {0, 5, 0}},    // of P4P1
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Flag);
    TFangResult result;
    result.SquareDistance = 1 << 30;
    face->ClosestVertex(c.Pick, fci, result);
    EXPECT_EQ(result.Entity, face);
    EXPECT_EQ(result.OsModeFlag, c.Flag);
    testing::ExpectNearPoint(result.closest_vertex, c.Point);
    ASSERT_EQ(result.EntityList.size(), 1u);
  }
  // Away from every edge: no touch, nothing collected.
  TFangResult none;
  none.SquareDistance = 1 << 30;
  face->ClosestVertex({5, 5}, fci, none);
  EXPECT_TRUE(none.EntityList.empty());
  EXPECT_EQ(none.Entity, nullptr);
  // Perpendicular from (3, -4) onto P1P2 ends at (3, 0).
  Doc.Globals->SetOSMode(128);
  const TPoint3D last{3, -4, 0};
  TFangContextInfo withLast = fci;
  withLast.P = &last;
  TFangResult foot;
  foot.SquareDistance = 1 << 30;
  face->ClosestVertex({3, 1}, withLast, foot);
  EXPECT_EQ(foot.OsModeFlag, 128);
  testing::ExpectNearPoint(foot.closest_vertex, {3, 0, 0});
}

TEST_F(FaceTest, TriangleMidPoints) {
  // P4 = P3: mid points of P1P2, P2P3, P3P4 (= P3) and P4P1 (= P3P1).
  Doc.Globals->SetOSMode(2);
  T3DFace_* tri = Face({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 10, 0}});
  for (const auto& [pick, point] : std::vector<std::pair<TPoint, TPoint3D>>{
           {{5, 1}, {5, 0, 0}}, {{5, 4}, {5, 5, 0}}, {{1, 9}, {0, 10, 0}}, {{1, 5}, {0, 5, 0}}}) {
    TFangResult result;
    result.SquareDistance = 1 << 30;
    tri->ClosestVertex(pick, Context(), result);
    EXPECT_EQ(result.OsModeFlag, 2);
    testing::ExpectNearPoint(result.closest_vertex, point);
  }
}

TEST_F(FaceTest, RectangleAndHullPicks) {
  TSolid_* solid = Solid(kSquare, 5.0);
  const TFangContextInfo front = Context(testing::FrontView());
  // Seen from the front the solid spans x 0..10, z 0..5.
  EXPECT_TRUE(solid->IsInsideRect3D(front, {-1, 6}, {11, -1}));
  // Only the top corners leave the rectangle.
  EXPECT_FALSE(solid->IsInsideRect3D(front, {-1, 4}, {11, -1}));
  // The top edge alone touches a strip at z 5; the bottom face alone would not.
  EXPECT_TRUE(solid->IsTouchRect3D(front, {3, 6}, {4, 4}));
  T3DFace_* face = Face(kSquare);
  EXPECT_FALSE(face->IsTouchRect3D(Context(), {3, 6}, {4, 4}));
  EXPECT_TRUE(face->IsTouchRect3D(Context(), {-1, 6}, {1, 4}));
  EXPECT_TRUE(face->Is_Point_Inside_Object3D({5, 5}, Context()));
  EXPECT_TRUE(face->Is_Point_Inside_Object3D({10, 5}, Context()));  // on the edge
  EXPECT_FALSE(face->Is_Point_Inside_Object3D({11, 5}, Context()));
  EXPECT_TRUE(solid->Is_Point_Inside_Object3D({5, 5}, front));
  EXPECT_FALSE(face->Is_Point_Inside_Object3D({5, 5}, TFangContextInfo{}));
}

TEST_F(FaceTest, SettersMoveAndAssign) {
  T3DFace_* face = Face(kSquare);
  int notices = 0;
  face->SetOnDataChange([&](TGLPersistent*) { ++notices; });
  face->SetP2({10, 1e-11, 0});
  EXPECT_EQ(notices, 0);
  face->SetP2({10, 1, 0});
  EXPECT_EQ(notices, 1);
  face->SetFlag70(5);
  face->SetFlag70(5);
  EXPECT_EQ(notices, 2);
  face->Move_({1, 2, 3});
  testing::ExpectNearPoint(face->P1(), {1, 2, 3});
  testing::ExpectNearPoint(face->P2(), {11, 3, 3});
  // Extrusion -Z: the arbitrary-axis rule gives Ax = (-1, 0, 0), Ay = (0, 1, 0), so the world
  // vector (1, 2, 3) is (-1, 2, -3) in object coordinates.
  T3DFace_* flipped = List.Add3DFace(1, 1.0, core::NegUnitZ3D, 0, {}, {}, {}, {}, 0);
  flipped->Move_({1, 2, 3});
  testing::ExpectNearPoint(flipped->P1(), {-1, 2, -3});
  TSolid_* solid = Solid(kSquare, 4.0);
  TSolid_ copy(1, 1.0, true, {}, {}, {}, {}, core::UnitZ3D, 0.0, 0, 0, 0, &List);
  copy.Assign(*solid);
  EXPECT_EQ(copy.Thickness(), 4.0);
  EXPECT_EQ(copy.PolyPoints(), solid->PolyPoints());
  copy.Assign(*face);
  EXPECT_EQ(copy.Flag70(), 5);
  testing::ExpectNearPoint(copy.P1(), {1, 2, 3});
}

TEST_F(FaceTest, FactoryAndXMLRoundTrip) {
  EXPECT_NE(dynamic_cast<T3DFace_*>(List.NewItem(13)), nullptr);
  EXPECT_NE(dynamic_cast<TSolid_*>(List.NewItem(14)), nullptr);
  List.Clear();
  T3DFace_* face = List.Add3DFace(1, 1.0, core::UnitZ3D, 0, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-1, -2, 0.5}, 0x10F);
  EXPECT_EQ(face->Flag70(), 0x0F);  // the low byte
  Solid(kSquare, 2.5);
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 2);
  const auto& f = dynamic_cast<const T3DFace_&>(*back.GetItem(0));
  EXPECT_EQ(f.PolyPoints(), face->PolyPoints());
  EXPECT_EQ(f.Flag70(), 0x0F);
  const auto& s = dynamic_cast<const TSolid_&>(*back.GetItem(1));
  EXPECT_EQ(s.Thickness(), 2.5);
  EXPECT_EQ(s.P3(), kSquare[2]);
  // An element written before the corners were stored still loads, corners at the origin.
  pugi::xml_document old;
  ASSERT_TRUE(old.load_string("<entitylist><entity kind='13'><int name='FLayerID' value='0'/></entity></entitylist>"));
  ASSERT_TRUE(back.LoadFromXML(old.child("entitylist")));
  ASSERT_EQ(back.Count(), 1);
  const auto& o = dynamic_cast<const T3DFace_&>(*back.GetItem(0));
  EXPECT_EQ(o.P1(), TPoint3D{});
  EXPECT_EQ(o.P4(), TPoint3D{});
  EXPECT_EQ(o.Flag70(), 0);
}

}  // namespace
}  // namespace cad::entities
