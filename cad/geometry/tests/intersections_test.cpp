#include "cad/geometry/intersections.h"

#include "cad/geometry/tests/geometry_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::geometry {
namespace {

using testing::ListNear;
using testing::PointNear;

constexpr double kPi = std::numbers::pi;
const TPoint3D Z{0, 0, 1};

TEST(Cross2D, UsesOnlyXAndY) { EXPECT_EQ(Cross2D({1, 2, 9}, {3, 4, -9}), 1 * 4 - 3 * 2); }

TEST(IntersectLinePlane, PointParallelAndInPlane) {
  // From (0,0,5) downwards onto z = 1: t = -(5 - 1) / (|n| * (-1)) = 4 along the unit direction.
  // The plane scaled by 2 gives the same point: the equation is divided by the normal's length.
  TPoint3D pt;
  EXPECT_EQ(IntersectLinePlane({0, 0, 5}, {0, 0, -2}, {0, 0, 1, -1}, pt), 1);
  EXPECT_TRUE(PointNear(pt, {0, 0, 1}));
  EXPECT_EQ(IntersectLinePlane({0, 0, 5}, {0, 0, -2}, {0, 0, 2, -2}, pt), 1);
  EXPECT_TRUE(PointNear(pt, {0, 0, 1}));
  EXPECT_EQ(IntersectLinePlane({1, 1, 1}, {1, 0, 0}, {0, 0, 1, -1}, pt), 2);
  EXPECT_TRUE(PointNear(pt, {1, 1, 1}, 0));
  EXPECT_EQ(IntersectLinePlane({0, 0, 2}, {1, 0, 0}, {0, 0, 1, -1}, pt), 0);
}

TEST(IntersectRayPlane, OnlyHitsInFrontOfTheOrigin) {
  TPoint3D pt{9, 9, 9};
  EXPECT_TRUE(IntersectRayPlane({0, 0, 5}, {0, 0, -3}, {0, 0, 2}, {7, 7, 1}, pt));
  EXPECT_TRUE(PointNear(pt, {0, 0, 1}, 1e-6));
  pt = {9, 9, 9};
  EXPECT_FALSE(IntersectRayPlane({0, 0, 5}, {0, 0, 3}, {0, 0, 1}, {0, 0, 1}, pt));  // behind
  EXPECT_FALSE(IntersectRayPlane({0, 0, 5}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, pt));  // parallel
  EXPECT_FALSE(IntersectRayPlane({0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, pt));  // t = 0 is no hit
  EXPECT_TRUE(PointNear(pt, {9, 9, 9}, 0));
}

// Line 1 along x, line 2 along y through x = 0.5 at height h: u = (1,0,0), v = (0,2,0),
// w = (-0.5, 1, -h); a = 1, b = 0, c = 4, d = -0.5, f = -2, det = 4; s = t = 0.5 and
// q = h^2. They meet while h^8 <= 1e-5, i.e. h <= 0.2371.
TEST(ClosestPointsLines3D, MeetWithinAboutPoint237WhateverTheScale) {
  struct Case {
    double h;
    bool meet;
  };
  for (const Case& c : {Case{0.0, true}, Case{0.2, true}, Case{0.237, true}, Case{0.238, false}, Case{0.3, false}}) {
    TPoint3D pt{9, 9, 9};
    Extended s = -1;
    Extended t = -1;
    EXPECT_EQ(ClosestPointsLines3D({0, 0, 0}, {1, 0, 0}, {0.5, -1, c.h}, {0.5, 1, c.h}, pt, s, t, true, 1e-10L), c.meet)
        << c.h;
    if (c.meet) {
      EXPECT_TRUE(PointNear(pt, {0.5, 0, 0}, 1e-15));  // on the first line, not between the lines
      EXPECT_NEAR(static_cast<double>(s), 0.5, 1e-15);
      EXPECT_NEAR(static_cast<double>(t), 0.5, 1e-15);
    } else {
      EXPECT_TRUE(PointNear(pt, {9, 9, 9}, 0));
    }
  }
}

TEST(ClosestPointsLines3D, SegmentsParallelAndDegenerateLines) {
  TPoint3D pt;
  Extended s;
  Extended t;
  // The second segment (0.5,1)-(0.5,2) reaches the first line at t = -1.
  EXPECT_TRUE(ClosestPointsLines3D({0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, 2, 0}, pt, s, t, false, 1e-10L));
  EXPECT_NEAR(static_cast<double>(t), -1, 1e-15);
  EXPECT_FALSE(ClosestPointsLines3D({0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}, {0.5, 2, 0}, pt, s, t, true, 1e-10L));
  // Collinear: the projection of P3 on the first line with t = 0.
  EXPECT_TRUE(ClosestPointsLines3D({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, pt, s, t, true, 1e-10L));
  EXPECT_TRUE(PointNear(pt, {1, 0, 0}));
  EXPECT_NEAR(static_cast<double>(s), 0.5, 1e-15);
  EXPECT_EQ(t, 0);
  // Collinear beyond the first segment: s = 1.5.
  EXPECT_TRUE(ClosestPointsLines3D({0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, pt, s, t, false, 1e-10L));
  EXPECT_FALSE(ClosestPointsLines3D({0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, pt, s, t, true, 1e-10L));
  // Parallel 0.1 apart: q^4 = 1e-8 passes the distance test, but parallel lines must coincide.
  EXPECT_FALSE(ClosestPointsLines3D({0, 0, 0}, {2, 0, 0}, {0, 0.1, 0}, {2, 0.1, 0}, pt, s, t, false, 1e-10L));
  // A line of two equal points.
  EXPECT_FALSE(ClosestPointsLines3D({1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, pt, s, t, false, 1e-10L));
  EXPECT_TRUE(IntersectLines3D({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, pt, true, 1e-10L));
  EXPECT_TRUE(PointNear(pt, {1, 1, 0}));
}

// Circle R = 5 about the origin, line y = 3 from x = -10 with D = (20, 0, 0): V = (-10, 3),
// a = 400, D.V = -200, disc = 200^2 - (109 - 25) * 400 = 6400, root 80; t = 0.7 gives (4, 3)
// and t = 0.3 gives (-4, 3).
TEST(IntersectLineCircle, SecantTangentAndMiss) {
  TPoint3DList list;
  EXPECT_TRUE(IntersectLineCircle({-10, 3, 0}, {20, 0, 0}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_TRUE(ListNear(list, {{4, 3, 0}, {-4, 3, 0}}));
  // y = 5: disc = 40000 - (125 - 25) * 400 = 0, one point.
  list.Clear();
  EXPECT_TRUE(IntersectLineCircle({-10, 5, 0}, {20, 0, 0}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_TRUE(ListNear(list, {{0, 5, 0}}));
  // y = 6: disc = 40000 - 111 * 400 < 0.
  list.Clear();
  EXPECT_FALSE(IntersectLineCircle({-10, 6, 0}, {20, 0, 0}, {0, 0, 0}, Z, 5, list, true));
  // A line of one point, even on the circle.
  EXPECT_FALSE(IntersectLineCircle({5, 0, 0}, {0, 0, 0}, {0, 0, 0}, Z, 5, list, false));
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntersectLineCircle, TheSegmentWindow) {
  // D = (5, 0, 0): disc = 2500 - 84 * 25 = 400, root 20, t = 2.8 and 1.2: both beyond the end.
  TPoint3DList list;
  EXPECT_FALSE(IntersectLineCircle({-10, 3, 0}, {5, 0, 0}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(IntersectLineCircle({-10, 3, 0}, {5, 0, 0}, {0, 0, 0}, Z, 5, list, false));
  EXPECT_TRUE(ListNear(list, {{4, 3, 0}, {-4, 3, 0}}));

  struct Case {
    double t;  // the parameter of (-4, 3) on a segment of length 8 along x
    int count;
  };
  // (4, 3) lies at t + 1 on the same segment: counted while t + 1 <= 1.00001.
  for (const Case& c : {Case{-0.000005, 2}, Case{-0.00002, 1}, Case{0.000005, 2}, Case{0.00002, 1}}) {
    list.Clear();
    IntersectLineCircle({-4 - 8 * c.t, 3, 0}, {8, 0, 0}, {0, 0, 0}, Z, 5, list, true);
    EXPECT_EQ(list.Count(), c.count) << c.t;
  }
  // The far end: (-4, 3) at t = 1.000005 from (-10, 3) still counts, (4, 3) far beyond does not.
  list.Clear();
  EXPECT_TRUE(IntersectLineCircle({-10, 3, 0}, {6 / 1.000005, 0, 0}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_TRUE(ListNear(list, {{-4, 3, 0}}, 1e-6));
}

TEST(IntersectLineCircle, CrossingThePlane) {
  // Down from (3, 4, 10): the plane z = 0 is pierced at (3, 4, 0), on the circle, even though the
  // segment ends at z = 9; upwards the hit lies behind the start.
  TPoint3DList list;
  EXPECT_TRUE(IntersectLineCircle({3, 4, 10}, {0, 0, -1}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_TRUE(ListNear(list, {{3, 4, 0}}, 1e-6));
  list.Clear();
  EXPECT_FALSE(IntersectLineCircle({3, 4, 10}, {0, 0, 1}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_FALSE(IntersectLineCircle({1, 1, 10}, {0, 0, -1}, {0, 0, 0}, Z, 5, list, true));
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntersectLineCircle, InTheFrameOfAnotherExtrusion) {
  // N = (0,0,-1): OCS = (-x, y, -z). World centre (1,0,0) is OCS (-1,0,0). Line (-10,0,0) + t (20,0,0)
  // is OCS (10,0,0) + t (-20,0,0): V = (11,0,0), disc = 220^2 - (121 - 4) * 400 = 1600, root 40,
  // t = 0.65 -> OCS (-3,0,0) = world (3,0,0), t = 0.45 -> OCS (1,0,0) = world (-1,0,0).
  TPoint3DList list;
  EXPECT_TRUE(IntersectLineCircle({-10, 0, 0}, {20, 0, 0}, {-1, 0, 0}, {0, 0, -1}, 2, list, true));
  EXPECT_TRUE(ListNear(list, {{3, 0, 0}, {-1, 0, 0}}, 1e-9));
}

TEST(IntersectLineArc, OnlyThePointsWithinTheSweep) {
  struct Case {
    double start;
    double end;
    std::vector<TPoint3D> expected;
  };
  // The line y = 0 meets the circle R = 5 at (5,0) and (-5,0).
  const Case cases[] = {
      {0, kPi / 2, {{5, 0, 0}}},              // the start point passes (cross product 0)
      {kPi / 2, kPi, {{-5, 0, 0}}},           // the end point passes
      {kPi, 3 * kPi / 2, {{-5, 0, 0}}},
      {kPi / 4, 3 * kPi / 4, {}},             // both outside the sweep
      {0, 2 * kPi, {{5, 0, 0}, {-5, 0, 0}}},  // a chord of length 0 keeps everything
  };
  for (const Case& c : cases) {
    TPoint3DList list;
    EXPECT_EQ(IntersectLineArc({-10, 0, 0}, {20, 0, 0}, {0, 0, 0}, Z, 5, c.start, c.end, list, true),
              !c.expected.empty());
    EXPECT_TRUE(ListNear(list, c.expected, 1e-9)) << c.start << " " << c.end;
  }
}

// The arc R 1 from angle 0 to pi/2 (S = (1,0), E = (0,1)) and the line y = -d from x = -2 to 2:
// a = 16, dv = -8, disc = 64 - 16 (3 + d^2), rounded to 8 places 16, so t = 0.75 gives (1, -d)
// (and t = 0.25 gives (-1, -d), far outside the sweep). The side test of (1, -d) is
// (Q - S) x (E - S) = (0, -d) x (-1, 1) = 0 - (-1)(-d) = -d: it passes within 1e-5 for the
// arc; the bulge with the same chord takes 1e-10.
TEST(IntersectLineArc, ThePointJustBeforeTheStartPassesWithinTheSideTolerance) {
  struct Case {
    double d;
    bool arc, bulge;  // (1, -d) kept
  };
  const Case cases[] = {
      {-1e-6, true, true},   // inside the sweep (side test +1e-6)
      {1e-6, true, false},   // 1e-6 before the start
      {9e-6, true, false},
      {2e-5, false, false},  // beyond 1e-5
      {1e-11, true, true},   // within 1e-10 for both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    const std::vector<TPoint3D> hit{{1, -c.d, 0}};
    TPoint3DList list;
    EXPECT_EQ(IntersectLineArc({-2, -c.d, 0}, {4, 0, 0}, {0, 0, 0}, Z, 1, 0, kPi / 2, list, true), c.arc);
    EXPECT_TRUE(ListNear(list, c.arc ? hit : std::vector<TPoint3D>{}, 1e-12));
    list.Clear();
    EXPECT_EQ(IntersectLineBulge({-2, -c.d, 0}, {4, 0, 0}, {0, 0, 0}, Z, 1, {1, 0, 0}, {0, 1, 0}, true, list, true),
              c.bulge);
    EXPECT_TRUE(ListNear(list, c.bulge ? hit : std::vector<TPoint3D>{}, 1e-12));
  }
}

TEST(IntersectLineBulge, TheDirectionFlagPicksTheSide) {
  // S = (5,0), E = (-5,0) about the origin; x = 0 meets at (0,5) and (0,-5). Counter-clockwise from S
  // to E is the upper half; a negative bulge runs clockwise from S to E, the lower half.
  TPoint3DList list;
  EXPECT_TRUE(IntersectLineBulge({0, -10, 0}, {0, 20, 0}, {0, 0, 0}, Z, 5, {5, 0, 0}, {-5, 0, 0}, true, list, true));
  EXPECT_TRUE(ListNear(list, {{0, 5, 0}}));
  list.Clear();
  EXPECT_TRUE(IntersectLineBulge({0, -10, 0}, {0, 20, 0}, {0, 0, 0}, Z, 5, {5, 0, 0}, {-5, 0, 0}, false, list, true));
  EXPECT_TRUE(ListNear(list, {{0, -5, 0}}));
}

TEST(IntersectPlanes, CommonLineOfTwoPlanes) {
  // z = 2 and x = 3: m11 = m22 = 1, m12 = 0, k1 = 2, k2 = 3, L0 = (3, 0, 2), Ld = Z x X = (0, 1, 0).
  TPoint3D L0;
  TPoint3D Ld;
  EXPECT_TRUE(IntersectPlanes({0, 0, 2}, Z, {0, 0, 3}, {1, 0, 0}, L0, Ld));
  EXPECT_TRUE(PointNear(L0, {3, 0, 2}));
  EXPECT_TRUE(PointNear(Ld, {0, 1, 0}));
  EXPECT_FALSE(IntersectPlanes({0, 0, 2}, Z, {0, 0, 3}, Z, L0, Ld));
  EXPECT_FALSE(IntersectPlanes({0, 0, 2}, Z, {0, 0, 3}, {0, 0, -1}, L0, Ld));  // det = 0
}

TEST(IntersectCircles, CoplanarCases) {
  struct Case {
    const char* name;
    TPoint3D c2;
    double r1;
    double r2;
    std::vector<TPoint3D> expected;
  };
  const Case cases[] = {
      // Touching from outside: C1 + V * 3 / 5.
      {"outside", {5, 0, 0}, 3, 2, {{3, 0, 0}}},
      // Touching from inside: dist 2 = 5 - 3, C1 + V * 5 / 2.
      {"inside", {2, 0, 0}, 5, 3, {{5, 0, 0}}},
      // Within the touching tolerance 1e-10.
      {"tolerance", {5 + 5e-11, 0, 0}, 3, 2, {{3, 0, 0}}},
      {"apart", {5 + 1e-9, 0, 0}, 3, 2, {}},
      // Nested: a circle of radius 1 whose centre lies 1 inside a circle of radius 5.
      {"nested", {1, 0, 0}, 5, 1, {}},
      {"concentric", {0, 0, 0}, 5, 5, {}},
      // R = 5 twice, 6 apart: k = 0.5, h = sqrt(25/36 - 1/4) = 2/3, W = (0, -6, 0):
      // (3,0) + W h = (3,-4), then (3,4).
      {"secant", {6, 0, 0}, 5, 5, {{3, -4, 0}, {3, 4, 0}}},
  };
  for (const Case& c : cases) {
    TPoint3DList list;
    EXPECT_EQ(IntersectCircles({0, 0, 0}, Z, c.c2, Z, c.r1, c.r2, list), !c.expected.empty()) << c.name;
    EXPECT_TRUE(ListNear(list, c.expected, 1e-9)) << c.name;
  }
}

TEST(IntersectCircles, ParallelPlanesAtAnotherElevationHaveNoPoint) {
  // 3D distance sqrt 10 would lie between |3 - 2| and 3 + 2, but the planes are 1 apart.
  TPoint3DList list;
  EXPECT_FALSE(IntersectCircles({0, 0, 0}, Z, {3, 0, 1}, Z, 3, 2, list));
  EXPECT_EQ(list.Count(), 0);
  // Opposite normals: OCS (-5,0,0) of (0,0,-1) is world (5,0,0): touching at (3,0,0).
  EXPECT_TRUE(IntersectCircles({0, 0, 0}, Z, {-5, 0, 0}, {0, 0, -1}, 3, 2, list));
  EXPECT_TRUE(ListNear(list, {{3, 0, 0}}, 1e-9));
  // Opposite normals at another elevation: world z 1 is OCS z -1 of (0,0,-1).
  list.Clear();
  EXPECT_FALSE(IntersectCircles({0, 0, 0}, Z, {-3, 0, -1}, {0, 0, -1}, 3, 2, list));
}

// R 1 about (0,0,0) and about (1,0,dz): k = 0.5, h = sqrt(1 - 1/4) = 0.8660254, W = (0,-1,0),
// points (0.5, -/+0.8660254). With the same normal the planes may differ by 1e-10 at most;
// opposite normals ((-1, 0, -dz) in the OCS of -Z is world (1, 0, dz)) keep 1e-5.
TEST(IntersectCircles, ElevationToleranceOfParallelPlanes) {
  struct Case {
    double dz;
    bool same, opposite;
  };
  const Case cases[] = {
      {0.0, true, true}, {5e-11, true, true}, {1e-9, false, true}, {1e-6, false, true}, {2e-5, false, false},
  };
  const double h = std::sqrt(0.75);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dz);
    TPoint3DList list;
    EXPECT_EQ(IntersectCircles({0, 0, 0}, Z, {1, 0, c.dz}, Z, 1, 1, list), c.same);
    ASSERT_EQ(list.Count(), c.same ? 2 : 0);
    if (c.same) {
      EXPECT_NEAR(list[0].x, 0.5, 1e-9);
      EXPECT_NEAR(list[0].y, -h, 1e-9);
      EXPECT_NEAR(list[1].y, h, 1e-9);
    }
    list.Clear();
    EXPECT_EQ(IntersectCircles({0, 0, 0}, Z, {-1, 0, -c.dz}, {0, 0, -1}, 1, 1, list), c.opposite);
    ASSERT_EQ(list.Count(), c.opposite ? 2 : 0);
    if (c.opposite) {
      EXPECT_NEAR(list[0].x, 0.5, 1e-9);
      EXPECT_NEAR(list[1].y, h, 1e-9);
    }
  }
}

TEST(IntersectCircles, OppositeObliqueNormals) {
  // N1 = (0.6, 0, 0.8): W = Z, Ax = (0,1,0), Ay = N x Ax = (-0.8, 0, 0.6). OCS (0,0,2) is world
  // (1.2, 0, 1.6); the circle R 2 about OCS (5,0,2) = world (1.2, 5, 1.6) touches it at world
  // (1.2, 3, 1.6). In the OCS of N2 = -N1 (Ax = (0,-1,0), Ay = (-0.8, 0, 0.6)) that centre is
  // (-5, 0, -2).
  const TPoint3D N1{0.6, 0, 0.8};
  const TPoint3D N2{-0.6, 0, -0.8};
  TPoint3DList list;
  EXPECT_TRUE(IntersectCircles({0, 0, 2}, N1, {-5, 0, -2}, N2, 3, 2.5, list));
  ASSERT_EQ(list.Count(), 2);
  // R 3 and 2.5 with centres 5 apart: k = (9 - 6.25) / 25 / 2 + 0.5 = 0.555, h = sqrt(9/25 - k^2);
  // the points lie at OCS (2.775, -/+ 5h, 2), world (1.2 - 0.8 * y, 2.775, 1.6 + 0.6 * y).
  const double h = std::sqrt(9.0 / 25 - 0.555 * 0.555);
  EXPECT_TRUE(PointNear(list[0], {1.2 + 0.8 * 5 * h, 2.775, 1.6 - 0.6 * 5 * h}, 1e-6));
  EXPECT_TRUE(PointNear(list[1], {1.2 - 0.8 * 5 * h, 2.775, 1.6 + 0.6 * 5 * h}, 1e-6));
  list.Clear();
  // One unit further along -N2 = N1 in the second OCS is one unit off the first plane.
  EXPECT_FALSE(IntersectCircles({0, 0, 2}, N1, {-5, 0, -3}, N2, 3, 2.5, list));
}

TEST(IntersectCircles, CrossingPlanes) {
  // Circle 1: R 5 in z = 0. Circle 2: N = (0,1,0) (OCS x = -world x, y = world z), world centre
  // (3,0,0) = OCS (-3,0,0), R 2. The planes meet in the x axis; circle 1 there at x = -5, 5,
  // circle 2 at x = 1, 5: the common point is (5, 0, 0).
  TPoint3DList list;
  list.Add(7, 7, 7);
  EXPECT_TRUE(IntersectCircles({0, 0, 0}, Z, {-3, 0, 0}, {0, 1, 0}, 5, 2, list));
  EXPECT_TRUE(ListNear(list, {{7, 7, 7}, {5, 0, 0}}, 1e-9));
  // R 4: circle 2 at x = -1, 7; nothing in common.
  EXPECT_FALSE(IntersectCircles({0, 0, 0}, Z, {-3, 0, 0}, {0, 1, 0}, 5, 4, list));
}

// Circles R 5 about (0,0) and (6,0) meet at (3,-4) and (3,4): on circle 1 at -53.13 and 53.13
// degrees, on circle 2 at 233.13 and 126.87 degrees.
TEST(IntersectCircleArc, FiltersOnTheArc) {
  TPoint3DList list;
  EXPECT_FALSE(IntersectCircleArc({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, 0, kPi / 2, list));
  EXPECT_TRUE(IntersectCircleArc({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, kPi / 2, kPi, list));
  EXPECT_TRUE(ListNear(list, {{3, 4, 0}}));
  list.Clear();
  EXPECT_TRUE(IntersectCircleBulge({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, {6, 5, 0}, {6, -5, 0}, true, list));
  EXPECT_TRUE(ListNear(list, {{3, -4, 0}, {3, 4, 0}}));
  list.Clear();
  EXPECT_FALSE(IntersectCircleBulge({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, {6, 5, 0}, {6, -5, 0}, false, list));
}

TEST(IntersectArcs, AppendToWhatTheListHeld) {
  // Arc 1 from -90 to 90 degrees and arc 2 from 90 to 270 degrees both hold both points.
  TPoint3DList list;
  list.Add(9, 9, 9);
  EXPECT_TRUE(IntersectArcs({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, -kPi / 2, kPi / 2, kPi / 2, 3 * kPi / 2, list));
  EXPECT_TRUE(ListNear(list, {{9, 9, 9}, {3, -4, 0}, {3, 4, 0}}));
  // Arc 1 from 0 to 90 degrees holds only (3,4).
  list.Clear();
  EXPECT_TRUE(IntersectArcs({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, 0, kPi / 2, kPi / 2, 3 * kPi / 2, list));
  EXPECT_TRUE(ListNear(list, {{3, 4, 0}}));
  // Arc 2 from 270 to 90 degrees (through 0) lies to the right of x = 6: nothing.
  list.Clear();
  EXPECT_FALSE(IntersectArcs({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, -kPi / 2, kPi / 2, -kPi / 2, kPi / 2, list));
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntersectArcs, BulgeVariantsAppendToo) {
  TPoint3DList list;
  list.Add(9, 9, 9);
  EXPECT_TRUE(IntersectArcBulge({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, -kPi / 2, kPi / 2, {6, 5, 0}, {6, -5, 0}, true, list));
  EXPECT_TRUE(ListNear(list, {{9, 9, 9}, {3, -4, 0}, {3, 4, 0}}));
  list.Clear();
  list.Add(9, 9, 9);
  EXPECT_TRUE(
      IntersectBulges({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, {0, -5, 0}, {0, 5, 0}, {6, 5, 0}, {6, -5, 0}, true, true, list));
  EXPECT_TRUE(ListNear(list, {{9, 9, 9}, {3, -4, 0}, {3, 4, 0}}));
  // Bulge 1 clockwise from (0,-5) to (0,5) is the left half of circle 1: nothing.
  list.Clear();
  EXPECT_FALSE(
      IntersectBulges({0, 0, 0}, Z, {6, 0, 0}, Z, 5, 5, {0, -5, 0}, {0, 5, 0}, {6, 5, 0}, {6, -5, 0}, false, true, list));
}

TEST(IntersectLinePolygon, EdgesOfASquare) {
  const TPointList square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  TPoint3DList list;
  list.Add(5, 5, 5);  // emptied first
  // The diagonal meets every edge at a corner: each corner once.
  EXPECT_TRUE(IntersectLinePolygon({0, 0, 0}, {1, 1, 0}, square, list, true));
  EXPECT_TRUE(ListNear(list, {{0, 0, 0}, {1, 1, 0}}));
  // The same with the first point repeated at the end (the closing edge has length 0).
  TPointList closed = square;
  closed.push_back(square.front());
  EXPECT_TRUE(IntersectLinePolygon({0, 0, 0}, {1, 1, 0}, closed, list, true));
  EXPECT_TRUE(ListNear(list, {{0, 0, 0}, {1, 1, 0}}));
  // y = 0.5 across: the parallel edges 0.5 away do not count.
  EXPECT_TRUE(IntersectLinePolygon({-1, 0.5, 0}, {2, 0.5, 0}, square, list, true));
  EXPECT_TRUE(ListNear(list, {{1, 0.5, 0}, {0, 0.5, 0}}));
  // Segments bound the line too.
  EXPECT_FALSE(IntersectLinePolygon({-1, 0.5, 0}, {-0.5, 0.5, 0}, square, list, true));
  EXPECT_TRUE(IntersectLinePolygon({-1, 0.5, 0}, {-0.5, 0.5, 0}, square, list, false));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(IntersectLinePolygon({0, 0, 0}, {1, 1, 0}, {}, list, true));
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntersectLinePolygon, TheEdgeWindow) {
  // One edge (0,0)-(1,0), both ways round; a vertical line just beyond its end at x = 1 + e has
  // t = 1 + e on the edge: counted while e <= 1e-8.
  const TPointList edge = {{0, 0, 0}, {1, 0, 0}};
  struct Case {
    double e;
    int count;
  };
  for (const Case& c : {Case{5e-9, 1}, Case{2e-8, 0}}) {
    TPoint3DList list;
    IntersectLinePolygon({1 + c.e, -1, 0}, {1 + c.e, 1, 0}, edge, list, false);
    EXPECT_EQ(list.Count(), c.count) << c.e;
  }
}

}  // namespace
}  // namespace cad::geometry
