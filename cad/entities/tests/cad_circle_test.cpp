// Quadric base, circle and arc: outlines, setters, extents, snaps, hit tests and the GLU
// calls they make against the recorder.
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::entities {
namespace {

using document::TGLRecord;
using document::TGLRecordKind;
using testing::ExpectPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

constexpr double kPi = std::numbers::pi;

class CircleTest : public ::testing::Test, public TStandardDocument {
 protected:
  TCAD_EntityList List{&Doc};
  TCircle_* Circle(double R, double T = 0.0, const TPoint3D& P1 = {}) {
    return List.AddCircle(1, 1.0, 0, core::UnitZ3D, T, 0.0, P1, R);
  }
  TArc_* Arc(double R, double S, double E, double T = 0.0) {
    return List.AddArc(1, 1.0, 0, core::UnitZ3D, T, S, E, {}, R);
  }
  // A pick square wide enough to touch everything near the origin, so that the snap answer
  // is the nearest of all candidates offered.
  static TFangContextInfo Context(std::uint8_t aWidth = 255) {
    TFangContextInfo c;
    c.map_fn = TopView();
    c.Fangrectwidth = aWidth;
    return c;
  }
  TFangResult Snap(TCircle_& aEntity, int aOSMode, const TPoint& aPick, const TPoint3D* aLast = nullptr) {
    Doc.Globals->SetOSMode(static_cast<std::int16_t>(aOSMode));
    TFangContextInfo c = Context();
    c.P = aLast;
    TFangResult result;
    aEntity.ClosestVertex(aPick, c, result);
    return result;
  }
  static std::vector<TGLRecord> Quadrics(const TRecording& rec) { return rec.GL.Records(TGLRecordKind::rkQuadric); }
};

TEST_F(CircleTest, NewCircleHasItsDefaultsAndAClosedOutline) {
  TCircle_* c = Circle(2.5);
  EXPECT_EQ(c->EntityKind(), 3);
  EXPECT_EQ(c->Segments(), 32);
  EXPECT_EQ(c->Loops(), 1);
  EXPECT_EQ(c->TopRadius(), 2.5);
  EXPECT_EQ(c->Normals(), TNormalSmoothing::nsSmooth);
  EXPECT_EQ(c->NormalDirection(), TNormalDirection::ndOutside);
  const core::TPointList& vp = c->VirtualPoints();
  ASSERT_EQ(vp.size(), 33u);
  ExpectPoint(vp.front(), {2.5, 0, 0}, 1e-12);
  ExpectPoint(vp.back(), vp.front(), 1e-12);
  EXPECT_TRUE(c->IsFullCircle());
  EXPECT_EQ(c->SortOrder(), 32);
}

TEST_F(CircleTest, SettersClampAndNotifyOnlyOnChange) {
  TCircle_* c = Circle(1.0);
  int events = 0;
  c->SetOnDataChange([&](TGLPersistent*) { ++events; });
  c->SetSegments(2);
  EXPECT_EQ(c->Segments(), 3);
  EXPECT_EQ(c->VirtualPoints().size(), 4u);  // the outline follows
  EXPECT_EQ(events, 1);
  c->SetSegments(3);
  EXPECT_EQ(events, 1);
  c->SetLoops(0);
  EXPECT_EQ(c->Loops(), 1);
  EXPECT_EQ(events, 1);  // 1 already
  c->SetRadius(1.0);
  EXPECT_EQ(events, 1);
  c->SetRadius(2.0);
  EXPECT_EQ(events, 2);
  ExpectPoint(c->VirtualPoints().front(), {2, 0, 0});
  // The quadric settings: one notice for a change, none for the same value.
  c->SetNormalDirection(TNormalDirection::ndInside);
  c->SetNormalDirection(TNormalDirection::ndInside);
  EXPECT_EQ(events, 3);
}

TEST_F(CircleTest, ArcOutlines) {
  // 32 segments per turn: a quarter is 8 segments (9 points), a half 16 (17 points).
  struct TCase {
    double S, E;
    std::size_t Count;
    TPoint3D First, Last;
  };
  const TCase cases[] = {
      {0.0, kPi / 2, 9, {3, 0, 0}, {0, 3, 0}},
      {3 * kPi / 2, kPi / 2, 17, {0, -3, 0}, {0, 3, 0}},
  };
  for (const TCase& c : cases) {
    TArc_* arc = Arc(3.0, c.S, c.E);
    const core::TPointList& vp = arc->VirtualPoints();
    ASSERT_EQ(vp.size(), c.Count);
    ExpectPoint(vp.front(), c.First);
    ExpectPoint(vp.back(), c.Last);
  }
  // The half arc from 3pi/2 passes angle 2pi at its middle point (8 x pi/16 = pi/2 on).
  ExpectPoint(List.GetItem(1) ? static_cast<TArc_*>(List.GetItem(1))->VirtualPoints()[8] : TPoint3D{}, {3, 0, 0});
}

TEST_F(CircleTest, HatchBoundaryArcIsClockwiseWithoutTheDirectionBit) {
  // Without bit 128 the quarter 0..pi/2 is read mirrored: 2pi - pi/2 = 3pi/2 to 2pi - 0.
  TCAD_EntityList boundary{&Doc, TEntityListType::eltHatchlist};
  TArc_* arc = boundary.AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi / 2, {}, 1.0);
  ASSERT_EQ(arc->VirtualPoints().size(), 9u);
  ExpectPoint(arc->VirtualPoints().front(), {0, -1, 0});
  ExpectPoint(arc->VirtualPoints().back(), {1, 0, 0});
  arc->SetZTFlag(TArc_::kCounterClockwiseFlag);
  ExpectPoint(arc->VirtualPoints().front(), {1, 0, 0});
  ExpectPoint(arc->VirtualPoints().back(), {0, 1, 0});
}

TEST_F(CircleTest, IsFullCircle) {
  struct TCase {
    double S, E;
    bool Full;
  };
  for (const TCase& c : {TCase{0.0, 2 * kPi, true}, TCase{1.0, 1.0 + 2 * kPi, true}, TCase{0.0, kPi, false}}) {
    SCOPED_TRACE(c.E);
    EXPECT_EQ(Arc(1.0, c.S, c.E)->IsFullCircle(), c.Full);
  }
}

TEST_F(CircleTest, ExtentsFromBoundingSquaresAndOutlinePoints) {
  TCircle_* c = Circle(1.0, 0.0, {5, 5, 0});
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  ASSERT_TRUE(c->Max_Min_Extents(emax, emin));
  ExpectPoint(emin, {4, 4, 0});
  ExpectPoint(emax, {6, 6, 0});
  c->SetThickness(2.0);
  c->SetTopRadius(0.5);
  emax = core::MinPoint3D;
  emin = core::MaxPoint3D;
  ASSERT_TRUE(c->Max_Min_Extents(emax, emin));
  ExpectPoint(emin, {4, 4, 0});
  ExpectPoint(emax, {6, 6, 2});
  // The quarter arc of radius 2 at the origin, from its 9 points: (0,0) .. (2,2).
  TArc_* arc = Arc(2.0, 0.0, kPi / 2, 1.0);
  emax = core::MinPoint3D;
  emin = core::MaxPoint3D;
  ASSERT_TRUE(arc->Max_Min_Extents(emax, emin));
  ExpectPoint(emin, {0, 0, 0});
  ExpectPoint(emax, {2, 2, 1});
}

TEST_F(CircleTest, ArcQuadrantMidpointAndPerpendicularSnaps) {
  // The pick lies on a point that must not be offered; the nearest offered one wins.
  struct TCase {
    double S, E;
    int OSMode;
    TPoint Pick;
    TPoint3D Expected;
  };
  const TCase cases[] = {
      {kPi / 4, 3 * kPi / 4, 16, {10, 0}, {0, 10, 0}},      // only the quadrant at pi/2
      {7 * kPi / 4, kPi / 4, 16, {0, 10}, {10, 0, 0}},      // only the quadrant at 2pi
      {7 * kPi / 4, kPi / 4, 2, {0, 10}, {10, 0, 0}},       // midpoint at (7pi/4 + 9pi/4) / 2
      {0.0, kPi / 2, 1, {3, 8}, {0, 10, 0}},                // ends (10,0) and (0,10): (0,10) nearer
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.S << " " << c.OSMode);
    TArc_* arc = Arc(10.0, c.S, c.E);
    const TFangResult r = Snap(*arc, c.OSMode, c.Pick);
    ASSERT_EQ(r.Entity, arc);
    EXPECT_EQ(r.OsModeFlag, c.OSMode);
    ExpectPoint(r.closest_vertex, c.Expected);
  }
  // The last point (10,0,0) lies at 0 degrees, outside pi/2 .. pi: no perpendicular foot.
  const TPoint3D last{10, 0, 0};
  TArc_* arc = Arc(2.0, kPi / 2, kPi);
  EXPECT_EQ(Snap(*arc, 128, {2, 0}, &last).Entity, nullptr);
  // An arc with equal angles offers nothing and is not even collected.
  TArc_* none = Arc(2.0, 1.0, 1.0);
  const TFangResult r = Snap(*none, 1, {2, 0});
  EXPECT_TRUE(r.EntityList.empty());
}

TEST_F(CircleTest, CircleCentreQuadrantAndPerpendicularSnaps) {
  const TPoint3D last{10, 0, 0};
  TCircle_* c = Circle(2.0);
  TFangResult r = Snap(*c, 128, {0, 5}, &last);
  ASSERT_EQ(r.Entity, c);
  ExpectPoint(r.closest_vertex, {2, 0, 0});
  r = Snap(*c, 4, {1, 1});
  ExpectPoint(r.closest_vertex, {0, 0, 0});
  // Extruded R 2, TR 1, T 3: the top quadrants lie on the top circle.
  c->SetThickness(3.0);
  c->SetTopRadius(1.0);
  for (const TPoint3D& top : {TPoint3D{1, 0, 3}, TPoint3D{0, 1, 3}, TPoint3D{-1, 0, 3}, TPoint3D{0, -1, 3}}) {
    r = Snap(*c, 16, {static_cast<int>(top.x), static_cast<int>(top.y)});
    ASSERT_EQ(r.Entity, c);
    ExpectPoint(r.closest_vertex, top);
    EXPECT_EQ(r.SquareDistance, 0.0);
  }
  // The edited circle offers nothing.
  TFangContextInfo editing = Context();
  editing.ExcludeEntity = c;
  TFangResult excluded;
  c->ClosestVertex({2, 0}, editing, excluded);
  EXPECT_TRUE(excluded.EntityList.empty());
  EXPECT_EQ(excluded.Entity, nullptr);
}

TEST_F(CircleTest, PointInsideAndRectangleTests) {
  const TFangContextInfo c = Context();
  TCircle_* circle = Circle(10.0);
  EXPECT_TRUE(circle->Is_Point_Inside_Object3D({0, 0}, c));
  EXPECT_FALSE(circle->Is_Point_Inside_Object3D({12, 0}, c));
  EXPECT_TRUE(circle->IsInsideRect3D(c, {-11, -11}, {11, 11}));
  EXPECT_FALSE(circle->IsInsideRect3D(c, {-9, -11}, {11, 11}));
  EXPECT_TRUE(circle->IsTouchRect3D(c, {9, -1}, {11, 1}));
  EXPECT_FALSE(circle->IsTouchRect3D(c, {-2, -2}, {2, 2}));  // inside, not touching the outline
  // A flat open arc has no inside; crossing its outline selects it.
  TArc_* arc = Arc(10.0, 0.0, kPi);
  EXPECT_FALSE(arc->Is_Point_Inside_Object3D({0, 5}, c));
  EXPECT_TRUE(arc->IsTouchRect3D(c, {-1, 9}, {1, 11}));
  // The top view sees an extruded arc's walls edge-on; a full turn is inside like a circle.
  EXPECT_TRUE(Arc(10.0, 0.0, 2 * kPi)->Is_Point_Inside_Object3D({0, 5}, c));
}

TEST_F(CircleTest, FilledDiscDrawsTwoDisksOfOppositeOrientation) {
  TCircle_* c = Circle(10.0);
  c->SetZTFlag(1);
  EXPECT_EQ(c->GetPolygonMode(), Doc.Globals->Fillmode() == 0 ? GLenum(GL_LINE) : GLenum(GL_FILL));
  TRecording rec;
  c->Render(rec.rci, {});
  std::vector<TGLRecord> disks = Quadrics(rec);
  ASSERT_EQ(disks.size(), 2u);
  for (const TGLRecord& d : disks) {
    EXPECT_EQ(d.Quadric, "Disk");
    EXPECT_EQ(d.Args, (std::vector<double>{0, 10, 32, 1}));
    EXPECT_EQ(d.QuadricState.DrawStyle, GLenum(GLU_FILL));
    EXPECT_EQ(d.QuadricState.Normals, GLenum(GLU_SMOOTH));
    EXPECT_FALSE(d.QuadricState.Texture);
  }
  EXPECT_EQ(disks[0].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_EQ(disks[1].QuadricState.Orientation, GLenum(GLU_INSIDE));
  // The settings reach the GLU state: flat normals, inside first.
  c->SetNormals(TNormalSmoothing::nsFlat);
  c->SetNormalDirection(TNormalDirection::ndInside);
  TRecording again;
  c->Render(again.rci, {});
  disks = Quadrics(again);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0].QuadricState.Normals, GLenum(GLU_FLAT));
  EXPECT_EQ(disks[0].QuadricState.Orientation, GLenum(GLU_INSIDE));
  EXPECT_EQ(disks[1].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  // Not filled: GL_LINE and one closed strip of 33 vertices (32 steps, then (R,0,0)).
  c->SetZTFlag(0);
  EXPECT_EQ(c->GetPolygonMode(), GLenum(GL_LINE));
  TRecording outline;
  c->Render(outline.rci, {});
  ASSERT_EQ(outline.Primitives().size(), 1u);
  EXPECT_EQ(outline.Primitives()[0].Vertices.size(), 33u);
  EXPECT_TRUE(Quadrics(outline).empty());
}

TEST_F(CircleTest, FilledConeDrawsItsWallAndBothCaps) {
  // R 2, TR 1, T 3: bands = ceil(3 / (2 pi 2)) = ceil(0.239) = 1.
  TCircle_* c = Circle(2.0, 3.0);
  c->SetTopRadius(1.0);
  c->SetZTFlag(1);
  TRecording rec;
  c->Render(rec.rci, {});
  const std::vector<TGLRecord> q = Quadrics(rec);
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[0].Quadric, "Cylinder");
  EXPECT_EQ(q[0].Args, (std::vector<double>{2, 1, 3, 32, 1}));
  EXPECT_EQ(q[0].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_EQ(q[1].Quadric, "Disk");  // the bottom cap faces down
  EXPECT_EQ(q[1].Args, (std::vector<double>{0, 2, 32, 1}));
  EXPECT_EQ(q[1].QuadricState.Orientation, GLenum(GLU_INSIDE));
  EXPECT_EQ(q[2].Args, (std::vector<double>{0, 1, 32, 1}));  // the top cap at z = 3
  EXPECT_EQ(q[2].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_NEAR(q[2].ModelView.val[3][2] - q[1].ModelView.val[3][2], 3.0, 1e-12);
  // Downwards (T -3): the wall is drawn from z = -3 with the radii swapped.
  c->SetThickness(-3.0);
  TRecording down;
  c->Render(down.rci, {});
  const std::vector<TGLRecord> d = Quadrics(down);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].Args, (std::vector<double>{1, 2, 3, 32, 1}));
  EXPECT_EQ(d[1].QuadricState.Orientation, GLenum(GLU_OUTSIDE));
  EXPECT_EQ(d[2].QuadricState.Orientation, GLenum(GLU_INSIDE));
}

TEST_F(CircleTest, DegenerateExtrusionsDrawWithoutDividingByZero) {
  // Radius 0 with a thickness: the flat outline, no cylinder.
  TCircle_* c = Circle(0.0, 2.0);
  c->SetZTFlag(1);
  TRecording rec;
  EXPECT_NO_THROW(c->Render(rec.rci, {}));
  for (const TGLRecord& r : Quadrics(rec)) EXPECT_NE(r.Quadric, "Cylinder");
  // A textured band of zero sweep draws nothing; of zero radius its flat outline.
  TArc_* zeroSweep = Arc(2.0, 1.0, 1.0, 2.0);
  zeroSweep->SetZTFlag(1);
  TRecording sweep;
  zeroSweep->Render(sweep.rci, {});
  EXPECT_TRUE(sweep.Primitives().empty());
  TArc_* zeroRadius = Arc(0.0, 0.0, kPi, 2.0);
  zeroRadius->SetZTFlag(1);
  TRecording radius;
  zeroRadius->Render(radius.rci, {});
  ASSERT_EQ(radius.Primitives().size(), 1u);
  EXPECT_EQ(radius.Primitives()[0].Mode, GLenum(GL_LINE_STRIP));
}

TEST_F(CircleTest, TexturedArcBandQuadsRiseByStacks) {
  // A half arc R 1, T 2, two stacks: 16 segments x 2 stacks, each quad two-sided.
  // vb of the second band = |2 / 2| / (1 x pi) = 1/pi; dv = 1 / (2 pi).
  TArc_* arc = Arc(1.0, 0.0, kPi, 2.0);
  arc->SetZTFlag(1);
  arc->SetStacks(2);
  TRecording rec;
  arc->Render(rec.rci, {});
  const std::vector<TGLRecord> strips = rec.Primitives();
  ASSERT_EQ(strips.size(), 64u);
  EXPECT_EQ(strips[0].Mode, GLenum(GL_TRIANGLE_STRIP));
  // The second band is translated by one band height.
  ExpectPoint(strips[32].Vertices[0], {1, 0, 1});
  ExpectPoint(strips[32].Vertices[2], {1, 0, 2});
}

TEST_F(CircleTest, OutlineBandOfAnArc) {
  // A quarter arc (9 points), T 2, one stack: base and top strips, then 9 verticals.
  TArc_* arc = Arc(1.0, 0.0, kPi / 2, 2.0);
  TRecording rec;
  arc->Render(rec.rci, {});
  const std::vector<TGLRecord> drawn = rec.Primitives();
  ASSERT_EQ(drawn.size(), 11u);
  ExpectPoint(drawn[1].Vertices[0], {1, 0, 2});
  ExpectPoint(drawn[10].Vertices[1], {0, 1, 2});
}

TEST_F(CircleTest, MovesCopiesAndTheFactory) {
  TCircle_* c = Circle(1.0, 0.0, {1, 2, 0});
  c->Move_({3, 0, 1});
  ExpectPoint(c->P1(), {4, 2, 1});
  // Under extrusion -Z the OCS x axis is -X: a world move of +3 in x is -3 in the OCS.
  TCircle_* flipped = List.AddCircle(1, 1.0, 0, {0, 0, -1}, 0.0, 0.0, {0, 0, 0}, 1.0);
  flipped->Move_({3, 0, 0});
  ExpectPoint(flipped->P1().FromOcsToWcs(flipped->Extrusion()), {3, 0, 0});

  TArc_* arc = Arc(2.0, 0.5, 1.5, 1.0);
  arc->SetSegments(16);
  TCAD_Entity* copy = List.NewItem(TArc_::kKind);
  ASSERT_NE(dynamic_cast<TArc_*>(copy), nullptr);
  copy->Assign(*arc);
  const auto* a = static_cast<TArc_*>(copy);
  EXPECT_EQ(a->Radius(), 2.0);
  EXPECT_EQ(a->EndAngle(), 1.5);
  EXPECT_EQ(a->Angle(), 0.5);
  EXPECT_EQ(a->Segments(), 16);
  EXPECT_EQ(a->VirtualPoints().size(), arc->VirtualPoints().size());
  EXPECT_EQ(a->SortOrder(), 34);
  ASSERT_NE(dynamic_cast<TCircle_*>(List.NewItem(TCircle_::kKind)), nullptr);
  EXPECT_EQ(List.NewItem(TCircle_::kKind)->EntityKind(), 3);
}

TEST_F(CircleTest, EllipseOutlines) {
  // P(t) = a cos t u + b sin t v with a = |P2| = 4, b = 0.5 x 4 = 2, u = P2 / a.
  TEllipse_* full = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, 2 * kPi, {}, {4, 0, 0}, 0.5);
  const core::TPointList& vp = full->VirtualPoints();
  ASSERT_EQ(vp.size(), 33u);
  ExpectPoint(vp[0], {4, 0, 0});
  ExpectPoint(vp[8], {0, 2, 0});  // t = 8 x 2pi / 32 = pi/2
  ExpectPoint(vp[16], {-4, 0, 0});
  ExpectPoint(vp[32], vp[0]);
  EXPECT_EQ(full->SortOrder(), 33);
  // Segments do not enter the outline.
  full->SetSegments(8);
  EXPECT_EQ(full->VirtualPoints().size(), 33u);
  // Half: round(32 x pi / 2pi) = 16 points, (4,0,0) to (-4,0,0).
  TEllipse_* half = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi, {}, {4, 0, 0}, 0.5);
  ASSERT_EQ(half->VirtualPoints().size(), 16u);
  ExpectPoint(half->VirtualPoints().front(), {4, 0, 0});
  ExpectPoint(half->VirtualPoints().back(), {-4, 0, 0});
  // Across the major axis end, 3pi/2 to pi/2: 16 points from P(3pi/2) = (0,-2) to (0,2), through (4,0).
  TEllipse_* across = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 3 * kPi / 2, kPi / 2, {}, {4, 0, 0}, 0.5);
  ASSERT_EQ(across->VirtualPoints().size(), 16u);
  ExpectPoint(across->VirtualPoints().front(), {0, -2, 0});
  ExpectPoint(across->VirtualPoints().back(), {0, 2, 0});
  // Steps of pi/15 from 3pi/2: points 7 and 8 straddle t = 2pi by pi/30, at
  // (4 cos(pi/30), -/+ 2 sin(pi/30)) = (3.978, -/+0.209).
  ExpectPoint(across->VirtualPoints()[7], {4 * std::cos(kPi / 30), -2 * std::sin(kPi / 30), 0});
  ExpectPoint(across->VirtualPoints()[8], {4 * std::cos(kPi / 30), 2 * std::sin(kPi / 30), 0});
  // P2 (0,4,0): the major axis is Y, so P(0) = (0,4,0) and P(pi/2) = 2 (-sin 90, cos 90) = (-2,0,0).
  TEllipse_* turned = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, 2 * kPi, {}, {0, 4, 0}, 0.5);
  ExpectPoint(turned->PointAt(0.0), {0, 4, 0});
  ExpectPoint(turned->PointAt(kPi / 2), {-2, 0, 0});
  ExpectPoint(turned->VirtualPoints()[8], {-2, 0, 0});
  // SetP2 within 1e-10 sends nothing.
  int events = 0;
  turned->SetOnDataChange([&](TGLPersistent*) { ++events; });
  turned->SetP2({1e-11, 4, 0});
  EXPECT_EQ(events, 0);
  turned->SetP2({4, 0, 0});
  EXPECT_EQ(events, 1);
  ExpectPoint(turned->VirtualPoints()[0], {4, 0, 0});
}

TEST_F(CircleTest, HalfEllipseSnaps) {
  // a = 8, b = 4 (pixels of the top view): midpoint P(pi/2) = (0,4); axis ends P(0), P(pi/2), P(pi).
  TEllipse_* half = List.AddEllipse(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi, {}, {8, 0, 0}, 0.5);
  TFangResult r = Snap(*half, 2, {1, 5});
  ASSERT_EQ(r.Entity, half);
  EXPECT_EQ(r.OsModeFlag, 2);
  ExpectPoint(r.closest_vertex, {0, 4, 0});
  for (const TPoint3D& end : {TPoint3D{8, 0, 0}, TPoint3D{0, 4, 0}, TPoint3D{-8, 0, 0}}) {
    r = Snap(*half, 16, {static_cast<int>(end.x), static_cast<int>(end.y)});
    ASSERT_EQ(r.Entity, half);
    EXPECT_EQ(r.OsModeFlag, 16);
    ExpectPoint(r.closest_vertex, end);
  }
  // P(3pi/2) = (0,-4) is no axis end of the upper half: picking there, (0,4) at distance 8
  // beats (+-8,0) at sqrt(80).
  r = Snap(*half, 16, {0, -4});
  ExpectPoint(r.closest_vertex, {0, 4, 0});
  // No perpendicular foot, and the arc's quadrant rule does not apply to kind 8.
  const TPoint3D last{0, -10, 0};
  EXPECT_EQ(Snap(*half, 128, {0, -4}, &last).Entity, nullptr);
  EXPECT_NE(dynamic_cast<TEllipse_*>(List.NewItem(TEllipse_::kKind)), nullptr);
}

TEST_F(CircleTest, DashedCirclesWalkTheirOutlinesWhereTheyStand) {
  // "Dashed line" (5, -5) on a circle of radius 10 at (50, 50): every dash piece lies on the
  // world circle |p - (50, 50)| = 10 (within the chord's sagitta 10 (1 - cos(pi/32)) = 0.048).
  TCircle_* c = Circle(10.0, 0.0, {50, 50, 0});
  c->SetLineTypeID(1);
  TRecording rec;
  c->Render(rec.rci, {});
  ASSERT_NE(c->LTypeElist(), nullptr);
  ASSERT_GT(c->LTypeElist()->Count(), 4);
  for (int i = 0; i < c->LTypeElist()->Count(); ++i) {
    const auto* piece = dynamic_cast<const TLine_*>(c->LTypeElist()->GetItem(i));
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->P1().Distance({50, 50, 0}), 10.0, 0.05);
  }
  // A dashed cone adds the top circle as a path of its own, raised by the thickness.
  c->SetThickness(4.0);
  c->SetTopRadius(5.0);
  TRecording cone;
  c->Render(cone.rci, {});
  bool top = false;
  for (int i = 0; i < c->LTypeElist()->Count(); ++i)
    if (const auto* piece = dynamic_cast<const TLine_*>(c->LTypeElist()->GetItem(i)))
      top = top || (std::fabs(piece->P1().z - 4.0) < 1e-9 && std::fabs(piece->P1().Distance({50, 50, 4}) - 5.0) < 0.05);
  EXPECT_TRUE(top);
  // The arc walks its open outline: pieces of the quarter at (50, 50) stay in the first quadrant.
  TArc_* arc = List.AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, kPi / 2, {50, 50, 0}, 10.0);
  arc->SetLineTypeID(1);
  TRecording quarter;
  arc->Render(quarter.rci, {});
  ASSERT_NE(arc->LTypeElist(), nullptr);
  ASSERT_GT(arc->LTypeElist()->Count(), 0);
  for (int i = 0; i < arc->LTypeElist()->Count(); ++i)
    if (const auto* piece = dynamic_cast<const TLine_*>(arc->LTypeElist()->GetItem(i))) {
      EXPECT_GE(piece->P1().x, 50 - 1e-9);
      EXPECT_GE(piece->P1().y, 50 - 1e-9);
    }
}

}  // namespace
}  // namespace cad::entities
