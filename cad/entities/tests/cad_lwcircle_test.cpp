// Light-weight circle, disc, sphere and construction line: outlines, setters, the GLU calls and
// strips they draw against the recorder, snaps, intersections, extents, XML and copies.
#include "cad/entities/cad_lwcircle.h"
#include "cad/entities/cad_xline.h"

#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_xml.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::entities {
namespace {

using document::TGLRecord;
using document::TGLRecordKind;
using testing::ExpectPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

class LWCircleTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TLWCircle_* LW(double R, double T = 0.0, const TPoint3D& P1 = {}, double Angle = 0.0) {
    return List.AddLWCircle(1, 1.0, 0, core::UnitZ3D, T, Angle, P1, R);
  }
  TDisc_* Disc(double R, double Inner, double T = 0.0) {
    return List.AddDisc(1, 1.0, 0, core::UnitZ3D, T, 0.0, {}, R, Inner);
  }
  static TFangContextInfo Context(std::uint8_t aWidth = 255) {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = aWidth;
    return c;
  }
  TFangResult Snap(TCAD_Entity& aEntity, int aOSMode, const TPoint& aPick, const TFangContextInfo& aContext) {
    Doc.Globals->SetOSMode(static_cast<std::int16_t>(aOSMode));
    TFangResult result;
    aEntity.ClosestVertex(aPick, aContext, result);
    return result;
  }
  static std::vector<TGLRecord> Quadrics(const TRecording& rec) { return rec.GL.Records(TGLRecordKind::rkQuadric); }
  static std::vector<TGLRecord> Draw(TCAD_Entity& aEntity, std::vector<TGLRecord>* aQuadrics = nullptr) {
    TRecording rec;
    aEntity.Render(rec.rci, {});
    EXPECT_TRUE(rec.GL.Errors().empty());
    if (aQuadrics) *aQuadrics = Quadrics(rec);
    return rec.Primitives();
  }
};

TEST_F(LWCircleTest, OutlineSettersClampAndNotifyOnlyOnChange) {
  TLWCircle_* c = LW(10.0);
  EXPECT_EQ(c->EntityKind(), 38);
  EXPECT_EQ(c->SortOrder(), 32);
  EXPECT_EQ(c->Stacks(), 1);
  ASSERT_EQ(c->VirtualPoints().size(), 33u);
  ExpectPoint(c->VirtualPoints().back(), c->VirtualPoints().front(), 1e-12);
  int events = 0;
  c->SetOnDataChange([&](TGLPersistent*) { ++events; });
  c->SetRadius(10.0);
  EXPECT_EQ(events, 0);
  c->SetSegments(2);
  EXPECT_EQ(c->Segments(), 3);
  EXPECT_EQ(c->VirtualPoints().size(), 4u);
  c->SetLoops(-5);
  EXPECT_EQ(c->Loops(), 1);
  EXPECT_EQ(events, 1);  // the loops were 1 already
}

TEST_F(LWCircleTest, AngleTurnsTheOutlineAboutTheCentre) {
  // Angle 90 degrees at (5, 0, 0): the outline's first point (10, 0) turns to (0, 10), plus P1.
  TLWCircle_* c = LW(10.0, 0.0, {5, 0, 0}, 90.0);
  const std::vector<TGLRecord> strips = Draw(*c);
  ASSERT_EQ(strips.size(), 1u);
  ASSERT_EQ(strips[0].Vertices.size(), 33u);
  ExpectPoint(strips[0].Vertices[0], {5, 10, 0}, 1e-9);
  TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
  ASSERT_TRUE(c->Max_Min_Extents(eMax, eMin));
  ExpectPoint(eMax, {15, 10, 0}, 1e-9);
  ExpectPoint(eMin, {-5, -10, 0}, 1e-9);
}

TEST_F(LWCircleTest, DrawingByThicknessAndFill) {
  // Zero thickness, filled: a disk each way round, so both faces show.
  TLWCircle_* c = LW(10.0);
  c->SetZTFlag(1);
  std::vector<TGLRecord> q;
  Draw(*c, &q);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].Quadric, "Disk");
  EXPECT_EQ(q[0].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_EQ(q[1].QuadricState.Orientation, GLenum(GLU_INSIDE));
  EXPECT_EQ(q[0].Args, (std::vector<double>{0, 10, 32, 1}));
  // Negative thickness: the wall from z = -3 up to 0, the bottom cap (at 0) facing up, the top
  // (at -3) facing down, so both face away from the solid.
  c->SetThickness(-3.0);
  Draw(*c, &q);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].Quadric, "Cylinder");
  EXPECT_EQ(q[0].Args, (std::vector<double>{10, 10, 3, 32, 1}));
  EXPECT_NEAR(q[0].ModelView.val[3][2], -3.0, 1e-12);
  EXPECT_EQ(q[1].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_EQ(q[2].QuadricState.Orientation, GLenum(GLU_INSIDE));
  EXPECT_NEAR(q[2].ModelView.val[3][2], -3.0, 1e-12);
  // 1e-10 is a wall for the drawing (above 1e-12) but offers no top snap points (not above
  // 1e-8): the centre snap finds the centre alone.
  c->SetThickness(1e-10);
  Draw(*c, &q);
  EXPECT_EQ(q.front().Quadric, "Cylinder");
  TFangResult r = Snap(*c, 4, {0, 0}, Context());
  EXPECT_EQ(r.Entity, c);
  ExpectPoint(r.closest_vertex, {0, 0, 0});
  // Wire frame, thickness 4 in 2 stacks: bottom, two raised outlines and 33 verticals.
  c->SetZTFlag(0);
  c->SetThickness(4.0);
  c->SetStacks(2);
  const std::vector<TGLRecord> wire = Draw(*c, &q);
  EXPECT_TRUE(q.empty());
  ASSERT_EQ(wire.size(), 3u + 33u);
  EXPECT_NEAR(wire[1].Vertices[0].z, 2.0, 1e-12);
  EXPECT_NEAR(wire[2].Vertices[0].z, 4.0, 1e-12);
}

TEST_F(LWCircleTest, ZeroRadiusWithItsOwnMaterialDrawsNoWall) {
  TLWCircle_* c = LW(0.0, 2.0);
  c->SetZTFlag(1);
  c->SetPrivateBrush("Holz");
  std::vector<TGLRecord> q;
  EXPECT_TRUE(Draw(*c, &q).empty());  // every wall quad is degenerate
  for (const TGLRecord& d : q) EXPECT_EQ(d.Args.at(1), 0.0);  // caps of radius 0
}

TEST_F(LWCircleTest, CentreAndQuadrantSnaps) {
  TLWCircle_* c = LW(10.0);
  const std::vector<std::pair<TPoint, TPoint3D>> cases = {
      {{0, 1}, {0, 0, 0}}, {{9, 1}, {10, 0, 0}}, {{1, 9}, {0, 10, 0}}, {{-9, 0}, {-10, 0, 0}}, {{0, -9}, {0, -10, 0}}};
  for (const auto& [pick, expected] : cases) {
    SCOPED_TRACE(::testing::Message() << pick.x << "," << pick.y);
    const TFangResult r = Snap(*c, 4 + 16, pick, Context());
    ASSERT_EQ(r.Entity, c);
    ExpectPoint(r.closest_vertex, expected, 1e-9);
  }
  TFangContextInfo editing = Context();
  editing.ExcludeEntity = c;
  const TFangResult excluded = Snap(*c, 4 + 16, {9, 0}, editing);
  EXPECT_TRUE(excluded.EntityList.empty());
  EXPECT_EQ(excluded.Entity, nullptr);
}

TEST_F(LWCircleTest, IntersectionsByPartnerKind) {
  // Radius 5 at (0, 0) and at (8, 0): x = 4, y = +-sqrt(25 - 16) = +-3. The pick (4, 2) is
  // nearer to (4, 3) than to (4, -3).
  TLWCircle_* a = LW(5.0);
  TLWCircle_* b = LW(5.0, 0.0, {8, 0, 0});
  TFangResult r;
  r.EntityList = {a, b};
  ASSERT_TRUE(a->IsIntersection({4, 2}, 0, Context(), r));
  EXPECT_EQ(r.Entity, a);
  EXPECT_EQ(r.OsModeFlag, 32);
  ExpectPoint(r.closest_vertex, {4, 3, 0}, 1e-9);
  // An analytic circle of radius 5 at (0, 8) meets a at y = 4, x = +-3.
  TCircle_* circle = List.AddCircle(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {0, 8, 0}, 5.0);
  r = {};
  r.EntityList = {a, circle};
  ASSERT_TRUE(a->IsIntersection({3, 4}, 0, Context(), r));
  ExpectPoint(r.closest_vertex, {3, 4, 0}, 1e-9);
  // From the circle's side the light-weight one meets the same way.
  r = {};
  r.EntityList = {circle, a};
  ASSERT_TRUE(circle->IsIntersection({-3, 4}, 0, Context(), r));
  ExpectPoint(r.closest_vertex, {-3, 4, 0}, 1e-9);
  // Ellipses are not intersected, from either side; the excluded partner is skipped.
  TEllipse_* ellipse = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, 2 * std::numbers::pi, {3, 0, 0},
                                       {4, 0, 0}, 0.5);
  r = {};
  r.EntityList = {a, ellipse};
  EXPECT_FALSE(a->IsIntersection({5, 0}, 0, Context(), r));
  r.EntityList = {ellipse, a};
  EXPECT_FALSE(ellipse->IsIntersection({5, 0}, 0, Context(), r));
  TFangContextInfo editing = Context();
  editing.ExcludeEntity = b;
  r = {};
  r.EntityList = {a, b};
  EXPECT_FALSE(a->IsIntersection({4, 3}, 0, editing, r));
  // A line through the disc meets its outer circle; the disc itself offers nothing.
  TDisc_* disc = Disc(5.0, 2.0);
  TLine_* line = List.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-10, 0, 0}, {10, 0, 0});
  r = {};
  r.EntityList = {line, disc};
  ASSERT_TRUE(line->IsIntersection({6, 0}, 0, Context(), r));
  ExpectPoint(r.closest_vertex, {5, 0, 0}, 1e-9);
  r.EntityList = {disc, line};
  EXPECT_FALSE(disc->IsIntersection({5, 0}, 0, Context(), r));
}

TEST_F(LWCircleTest, DiscInnerRadiusRedrawsAtOnce) {
  TDisc_* d = Disc(10.0, 0.0);
  EXPECT_EQ(d->EntityKind(), 39);
  EXPECT_EQ(d->SortOrder(), 31);
  ASSERT_EQ(d->InnerPoints().size(), 33u);
  ExpectPoint(d->InnerPoints()[7], {0, 0, 0});
  int events = 0;
  d->SetOnDataChange([&](TGLPersistent*) { ++events; });
  d->SetInnerRadius(5.0);
  EXPECT_EQ(events, 1);
  ExpectPoint(d->InnerPoints().front(), {5, 0, 0}, 1e-12);
  std::vector<TGLRecord> strips = Draw(*d);
  ASSERT_EQ(strips.size(), 2u);
  ExpectPoint(strips[1].Vertices[0], {5, 0, 0}, 1e-12);
  d->SetSegments(16);
  EXPECT_EQ(d->VirtualPoints().size(), 17u);
  EXPECT_EQ(d->InnerPoints().size(), 17u);
  // Filled tube: outer wall outwards, inner wall towards the axis, ring caps.
  d->SetZTFlag(1);
  d->SetThickness(2.0);
  std::vector<TGLRecord> q;
  Draw(*d, &q);
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[1].Quadric, "Cylinder");
  EXPECT_EQ(q[1].Args.at(0), 5.0);
  EXPECT_EQ(q[1].QuadricState.Orientation, GLenum(GLU_INSIDE));
  EXPECT_EQ(q[2].Args, (std::vector<double>{5, 10, 16, 1}));
  // A plain light-weight circle leaves the disc's hole alone; a pick in the hole is a hit.
  d->Assign(*LW(3.0));
  EXPECT_EQ(d->Radius(), 3.0);
  EXPECT_EQ(d->InnerRadius(), 5.0);
  d->SetThickness(0.0);
  d->Assign(*Disc(10.0, 4.0));
  EXPECT_EQ(d->InnerRadius(), 4.0);
  EXPECT_TRUE(d->Is_Point_Inside_Object3D({0, 0}, Context()));
}

TEST_F(LWCircleTest, SphereDrawsMeasuresAndSnapsAtItsCentre) {
  TSphere_* s = List.AddSphere(1, 1.0, 0, core::UnitZ3D, {100, 0, 0}, 5.0);
  EXPECT_EQ(s->EntityKind(), 36);
  EXPECT_EQ(s->SortOrder(), 12);
  std::vector<TGLRecord> q;
  Draw(*s, &q);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].Quadric, "Sphere");
  EXPECT_EQ(q[0].Args, (std::vector<double>{5, 32, 32}));
  EXPECT_NEAR(q[0].ModelView.val[3][0], 100.0, 1e-12);
  TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
  ASSERT_TRUE(s->Max_Min_Extents(eMax, eMin));
  ExpectPoint(eMax, {105, 5, 5});
  ExpectPoint(eMin, {95, -5, -5});
  // The excluded sphere is not listed but still offers its centre.
  TFangContextInfo editing = Context(10);
  editing.ExcludeEntity = s;
  const TFangResult r = Snap(*s, 8, {101, 1}, editing);
  EXPECT_TRUE(r.EntityList.empty());
  EXPECT_EQ(r.Entity, s);
  EXPECT_EQ(r.OsModeFlag, 8);
  ExpectPoint(r.closest_vertex, {100, 0, 0});
  int events = 0;
  s->SetOnDataChange([&](TGLPersistent*) { ++events; });
  s->SetRadius(5.0 + 1e-13);
  EXPECT_EQ(events, 0);
  s->SetSegments(0);
  EXPECT_EQ(s->Segments(), 0);
  EXPECT_EQ(events, 1);
}

TEST_F(LWCircleTest, ConstructionLineIsDrawnButNeverFoundOrMeasured) {
  TXLine_* x = List.AddXLine(1, 1.0, 0, core::UnitZ3D, 0.0, {1, 2, 3}, {0, 0, 7});
  EXPECT_EQ(x->EntityKind(), 37);
  EXPECT_EQ(x->SortOrder(), 21);
  ExpectPoint(x->P2(), {0, 0, 1});
  std::vector<TGLRecord> strips = Draw(*x);
  ASSERT_EQ(strips.size(), 1u);
  ExpectPoint(strips[0].Vertices.at(0), {1, 2, 3});
  ExpectPoint(strips[0].Vertices.at(1), {1, 2, 3});
  x->SetLength(100.0);
  strips = Draw(*x);
  ExpectPoint(strips[0].Vertices.at(0), {1, 2, -47});
  ExpectPoint(strips[0].Vertices.at(1), {1, 2, 53});
  ExpectPoint(x->CalculatedP1(), {1, 2, -47});
  // Thickness 2 along +Z on a line along X: a closed rectangle 2 high.
  TXLine_* flat = List.AddXLine(1, 1.0, 0, core::UnitZ3D, 2.0, {0, 0, 0}, {1, 0, 0});
  flat->SetLength(10.0);
  strips = Draw(*flat);
  ASSERT_EQ(strips[0].Vertices.size(), 5u);
  ExpectPoint(strips[0].Vertices[2], {5, 0, 2});
  ExpectPoint(strips[0].Vertices[4], strips[0].Vertices[0]);
  // Never picked, selected, snapped or moved.
  const TFangContextInfo c = Context();
  EXPECT_FALSE(x->IsTouchRect3D(c, {-100, -100}, {100, 100}));
  EXPECT_FALSE(x->IsInsideRect3D(c, {-100, -100}, {100, 100}));
  EXPECT_FALSE(x->Is_Point_Inside_Object3D({1, 2}, c));
  TFangResult r;
  x->ClosestVertex({1, 2}, c, r);
  EXPECT_TRUE(r.EntityList.empty());
  int events = 0;
  x->SetOnChange([&](TGLPersistent*) { ++events; });
  x->Move_({5, 5, 5});
  EXPECT_EQ(events, 0);
  ExpectPoint(x->P1(), {1, 2, 3});
  // Zoom to all over construction lines only: no extents, the box stays as given.
  TPoint3D eMax{7, 7, 7}, eMin{-7, -7, -7};
  EXPECT_FALSE(List.max_min_extents(eMax, eMin));
  ExpectPoint(eMax, {7, 7, 7});
  ExpectPoint(eMin, {-7, -7, -7});
}

TEST_F(LWCircleTest, FactoryXMLAndCopiesKeepTheKindsValues) {
  TLWCircle_* lw = LW(2.5, 1.5, {1, 2, 0}, 30.0);
  lw->SetSegments(12);
  lw->SetLoops(3);
  Disc(6.0, 2.0, 0.5);  // checked through the list below
  TSphere_* sphere = List.AddSphere(1, 1.0, 0, core::UnitZ3D, {3, 0, 0}, 4.0);
  sphere->SetSegments(10);
  TXLine_* xline = List.AddXLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 1, 0}, {1, 0, 0});
  xline->SetLength(40.0);
  const auto check = [&](TCAD_EntityList& aList, int aFirst) {
    const auto* l = dynamic_cast<const TLWCircle_*>(aList.GetItem(aFirst));
    const auto* d = dynamic_cast<const TDisc_*>(aList.GetItem(aFirst + 1));
    const auto* s = dynamic_cast<const TSphere_*>(aList.GetItem(aFirst + 2));
    const auto* x = dynamic_cast<const TXLine_*>(aList.GetItem(aFirst + 3));
    ASSERT_TRUE(l && d && s && x);
    EXPECT_EQ(l->Radius(), 2.5);
    EXPECT_EQ(l->Segments(), 12);
    EXPECT_EQ(l->Loops(), 3);
    EXPECT_EQ(l->Angle(), 30.0);
    EXPECT_EQ(l->VirtualPoints().size(), 13u);
    ExpectPoint(l->P1(), {1, 2, 0});
    EXPECT_EQ(d->Radius(), 6.0);
    EXPECT_EQ(d->InnerRadius(), 2.0);
    ExpectPoint(d->InnerPoints().front(), {2, 0, 0}, 1e-12);
    EXPECT_EQ(s->Radius(), 4.0);
    EXPECT_EQ(s->Segments(), 10);
    ExpectPoint(s->P1(), {3, 0, 0});
    EXPECT_EQ(x->Length(), 40.0);
    ExpectPoint(x->P2(), {1, 0, 0});
  };
  pugi::xml_document xml;
  ASSERT_TRUE(List.SaveToXML(xml, "drawing"));
  TCAD_EntityList back(&Doc);
  ASSERT_TRUE(back.LoadFromXML(xml.child("entitylist")));
  ASSERT_EQ(back.Count(), 4);
  check(back, 0);
  TCAD_EntityList copies(&Doc);
  for (int i = 0; i < List.Count(); ++i) ASSERT_NE(copies.CopyItem(*List.GetItem(i)), nullptr);
  check(copies, 0);
  for (std::uint8_t kind : {36, 37, 38, 39}) EXPECT_EQ(List.NewItem(kind)->EntityKind(), kind);
}

}  // namespace
}  // namespace cad::entities
