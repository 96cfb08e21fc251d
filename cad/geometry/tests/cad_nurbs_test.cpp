#include "cad/geometry/cad_nurbs.h"

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/tests/geometry_test_support.h"
#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad::geometry {
namespace {

using testing::ListNear;
using testing::PointNear;

void Load(TNurbs& aNurbs, int aOrder, const TPointList& aPoints, const TDoubleArray& aWeights,
          const TDoubleArray& aKnots) {
  aNurbs.SetOrdnung(aOrder);
  aNurbs.ControlPoints().GetFromPointList(aPoints, aWeights);
  aNurbs.Knots().GetFromDoubleArray(aKnots);
}

// Knots 0,0,0,0,1,2,3,3,3,3 and control points (0,0), (1,2), (3,2), (4,0), (5,1), (6,3).
// At u = 0.5 the Cox-de Boor recursion gives N0..N3 = 1/8, 19/32, 25/96, 1/48:
//   x = 19/32 + 3 * 25/96 + 4/48 = 35/24, y = 2 * (19/32 + 25/96) = 41/24.
// At u = 1.5: N1..N4 = 1/32, 15/32, 15/32, 1/32:
//   x = (1 + 45 + 60 + 5) / 32 = 111/32, y = (2 + 30 + 1) / 32 = 33/32.
TEST(TNurbs, CurvePointOfACubicBSpline) {
  TNurbs nurbs;
  Load(nurbs, 4, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, 1, 0}, {6, 3, 0}}, {1, 1, 1, 1, 1, 1},
       {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(0.5), {35.0 / 24, 41.0 / 24, 0}, 1e-14));
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(1.5), {111.0 / 32, 33.0 / 32, 0}, 1e-14));
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(0), {0, 0, 0}, 1e-14));
  // Every basis function is 0 at the last knot.
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(3), {0, 0, 0}, 0));
}

TEST(TNurbs, CurvePointOfBezierAndCircle) {
  // Cubic Bezier (0,0), (1,2), (3,2), (4,0) at 1/2: (0 + 3 + 9 + 4) / 8 = 2, (6 + 6) / 8 = 1.5.
  TNurbs cubic;
  Load(cubic, 4, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}}, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  EXPECT_TRUE(PointNear(cubic.CurvePoint(0.5), {2, 1.5, 0}, 1e-14));

  // Quadratic Bezier (0,0), (1,2), (2,0): basis (1-u)^2, 2u(1-u), u^2. At 1/2: (1, 1);
  // at 1/4: 0.375 * (1,2) + 0.0625 * (2,0) = (0.5, 0.75).
  TNurbs quadratic;
  Load(quadratic, 3, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
  EXPECT_TRUE(PointNear(quadratic.CurvePoint(0.5), {1, 1, 0}, 1e-14));
  EXPECT_TRUE(PointNear(quadratic.CurvePoint(0.25), {0.5, 0.75, 0}, 1e-14));

  // A quarter of the unit circle as a rational quadratic: (1,0), (1,1), (0,1), middle weight
  // cos 45 degrees. At 1/2 the weighted basis is 1/4, sqrt2/4, 1/4: (1/4 + sqrt2/4) / (1/2 + sqrt2/4)
  // = sqrt2/2 in x and y. Every parameter lies on the circle.
  const double w = std::numbers::sqrt2 / 2;
  TNurbs arc;
  Load(arc, 3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1}, {0, 0, 0, 1, 1, 1});
  EXPECT_TRUE(PointNear(arc.CurvePoint(0.5), {w, w, 0}, 1e-14));
  for (double u : {0.0, 0.1, 0.25, 0.7, 0.99}) {
    const TPoint3D p = arc.CurvePoint(u);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-14) << u;
  }
  // At 1/4: weighted basis 9/16, 3w/8, 1/16: x = (9/16 + 3w/8) / (10/16 + 3w/8).
  const double den = 10.0 / 16 + 3 * w / 8;
  EXPECT_TRUE(PointNear(arc.CurvePoint(0.25), {(9.0 / 16 + 3 * w / 8) / den, (3 * w / 8 + 1.0 / 16) / den, 0}, 1e-14));
}

TEST(TNurbs, NurbSplineFlattensWithinTheTolerance) {
  const double w = std::numbers::sqrt2 / 2;
  TNurbs arc;
  Load(arc, 3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1}, {0, 0, 0, 1, 1, 1});
  const TPointList points = arc.NurbSpline(0.001);
  ASSERT_GT(points.size(), 3u);
  EXPECT_TRUE(PointNear(points.front(), {1, 0, 0}, 0));
  EXPECT_TRUE(PointNear(points.back(), arc.CurvePoint(1 - 0.001), 0));  // the last knot less the tolerance
  double previous = -1;
  for (const TPoint3D& p : points) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-14);
    const double angle = std::atan2(p.y, p.x);
    EXPECT_GT(angle, previous);  // increasing parameter order
    previous = angle;
  }
  // A chord of the unit circle that spans the angle a deviates 1 - cos(a/2) at its middle; no
  // tested piece may exceed the tolerance, and a 90 degree arc at 0.001 needs about 8 pieces.
  EXPECT_GE(points.size(), 9u);

  // A straight control polygon: the midpoint lies on the chord, nothing in between.
  TNurbs line;
  Load(line, 4, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  EXPECT_EQ(line.NurbSpline(0.01).size(), 2u);

  TNurbs empty;
  EXPECT_TRUE(empty.NurbSpline(0.001).empty());
}

TEST(TNurbs, AToleranceOfZeroEnds) {
  // The end parameter is the last knot itself, where the curve point is the origin; the curve
  // starts elsewhere, so the pieces never lie on their chords.
  TNurbs quadratic;
  Load(quadratic, 3, {{1, 0, 0}, {1, 2, 0}, {2, 0, 0}}, {1, 1, 1}, {0, 0, 0, 1, 1, 1});
  const TPointList points = quadratic.NurbSpline(0);
  EXPECT_GT(points.size(), 2u);
  EXPECT_LE(points.size(), (2u << kMaxSubdivisionDepth) + 1);

  TPoint3DList flat;
  FlattenBezier({0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, 0.0, flat);
  EXPECT_GT(flat.Count(), 1000);
  EXPECT_LT(flat.Count(), 2 << kMaxSubdivisionDepth);
}

TEST(TNurbs, NurbSpline2WithoutFitPointsUsesTheFixedTolerance) {
  const double w = std::numbers::sqrt2 / 2;
  TNurbs arc;
  Load(arc, 3, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1}, {0, 0, 0, 1, 1, 1});
  const TPointList expected = arc.NurbSpline(0.001);
  for (const TPointList& fit : {TPointList{}, TPointList{{5, 5, 5}}}) {
    TPoint3DList out;
    out.Add(9, 9, 9);  // appended to, not cleared
    arc.NurbSpline2(0.5, fit, out);
    ASSERT_EQ(out.Count(), static_cast<int>(expected.size()) + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_TRUE(PointNear(out[static_cast<int>(i) + 1], expected[i], 0));
  }
}

TEST(TNurbs, NurbSpline2BuildsBezierSpansThroughTheFitPoints) {
  // The fit example: control points (0,0), (1/3,0), (1,2), (5/3,0), (2,0) on the knots
  // 0,0,0,0,1,2,2,2,2; the intervals are 1 and 1. Span 0: b1 = C0 = (1/3,0),
  // b2 = (C0 + C1) / 2 = (2/3,1); span 1: b1 = (C1 + C2) / 2 = (4/3,1), b2 = C2 = (5/3,0).
  // The span midpoints (0 + 1 + 2 + 1, 0 + 0 + 3 + 1) / 8 = (1/2, 1/2) and (3/2, 1/2) lie on the
  // chords, so only the fit points come out.
  TNurbs nurbs;
  Load(nurbs, 4, {{0, 0, 0}, {1.0 / 3, 0, 0}, {1, 2, 0}, {5.0 / 3, 0, 0}, {2, 0, 0}}, {1, 1, 1, 1, 1},
       {0, 0, 0, 0, 1, 2, 2, 2, 2});
  TPoint3DList out;
  out.Add(9, 9, 9);
  nurbs.NurbSpline2(0.001, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, out);
  EXPECT_TRUE(ListNear(out, {{9, 9, 9}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0));
  // Below a negative tolerance every piece is halved down to the depth bound, so the output is
  // the full subdivision of exactly these spans.
  TPoint3D spans[2][4] = {{{0, 0, 0}, {1.0 / 3, 0, 0}, {2.0 / 3, 1, 0}, {1, 1, 0}},
                          {{1, 1, 0}, {4.0 / 3, 1, 0}, {5.0 / 3, 0, 0}, {2, 0, 0}}};
  TPoint3DList all;
  nurbs.NurbSpline2(-1, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, all);
  TPoint3DList subdivided;
  for (const auto& b : spans) {
    subdivided.Add(b[0]);
    FlattenBezier(b[0], b[1], b[2], b[3], -1, subdivided);
  }
  subdivided.Add(2, 0, 0);
  EXPECT_EQ(subdivided.Count(), 2 * ((2 << kMaxSubdivisionDepth) - 1) + 3);
  EXPECT_TRUE(ListNear(all, std::vector<TPoint3D>(subdivided.begin(), subdivided.end()), 1e-15));

  // Four fit points on the knots 0,0,0,0,1,2,3,3,3,3 with C = (0,0), (6/5,4/3), (9/5,4/3), (3,0):
  // span 0: b1 = C0, b2 = (C0 + C1) / 2 = (3/5, 2/3); span 1: s = 3, b1 = (2 C1 + C2) / 3 = (7/5, 4/3),
  // b2 = (C1 + 2 C2) / 3 = (8/5, 4/3); span 2: b1 = (C2 + C3) / 2 = (12/5, 2/3), b2 = C3.
  TNurbs four;
  Load(four, 4, {{0, 0, 0}, {0, 0, 0}, {1.2, 4.0 / 3, 0}, {1.8, 4.0 / 3, 0}, {3, 0, 0}, {3, 0, 0}},
       {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
  const TPointList fit = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
  TPoint3DList flattened;
  four.NurbSpline2(0.001, fit, flattened);
  TPoint3DList expected;
  expected.Add(fit[0]);
  FlattenBezier(fit[0], {0, 0, 0}, {0.6, 2.0 / 3, 0}, fit[1], 0.001, expected);
  expected.Add(fit[1]);
  FlattenBezier(fit[1], {1.4, 4.0 / 3, 0}, {1.6, 4.0 / 3, 0}, fit[2], 0.001, expected);
  expected.Add(fit[2]);
  FlattenBezier(fit[2], {2.4, 2.0 / 3, 0}, {3, 0, 0}, fit[3], 0.001, expected);
  expected.Add(fit[3]);
  ASSERT_GT(expected.Count(), 10);
  EXPECT_TRUE(ListNear(flattened, std::vector<TPoint3D>(expected.begin(), expected.end()), 1e-15));
  for (const TPoint3D& f : fit) EXPECT_TRUE(flattened.Contains(f));
}

TEST(TNurbs, NurbSpline2EdgeSpans) {
  // Two fit points with a non-zero interval: one span with b1 = cp[1] and b2 = cp[2]; its control
  // polygon is straight, so only the fit points come out.
  TNurbs straight;
  Load(straight, 4, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  TPoint3DList out;
  straight.NurbSpline2(0.001, {{0, 0, 0}, {3, 0, 0}}, out);
  EXPECT_TRUE(ListNear(out, {{0, 0, 0}, {3, 0, 0}}));

  // The same span bent: the output is the Bezier (0,0), cp[1], cp[2], (3,0) flattened.
  TNurbs bent;
  Load(bent, 4, {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}}, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  out.Clear();
  bent.NurbSpline2(0.001, {{0, 0, 0}, {3, 0, 0}}, out);
  TPoint3DList expected;
  expected.Add(0, 0, 0);
  FlattenBezier({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}, 0.001, expected);
  expected.Add(3, 0, 0);
  EXPECT_TRUE(ListNear(out, std::vector<TPoint3D>(expected.begin(), expected.end()), 0));

  // A span whose control polygon has no length contributes its first point only.
  TNurbs point;
  Load(point, 4, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  out.Clear();
  point.NurbSpline2(0.001, {{1, 1, 0}, {1, 1, 0}}, out);
  EXPECT_TRUE(ListNear(out, {{1, 1, 0}, {1, 1, 0}}));

  // Too few control points: the list's index error before anything is appended.
  TNurbs shortList;
  Load(shortList, 4, {{0, 0, 0}, {1, 2, 0}}, {1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
  out.Clear();
  EXPECT_THROW(shortList.NurbSpline2(0.001, {{0, 0, 0}, {3, 0, 0}}, out), core::EArgumentOutOfRangeException);
  EXPECT_EQ(out.Count(), 0);
}

TEST(TNurbsLists, IndexRules) {
  TNurbsControlList list;
  list.SetNCP(5, {1, 2, 3, 4});  // beyond the list: appended
  EXPECT_EQ(list.Count(), 1);
  list.SetNCP(0, {5, 6, 7, 8});  // replaced
  EXPECT_EQ(list.GetNCP(0).w, 8);
  EXPECT_THROW(list.SetNCP(-1, {}), core::EArgumentOutOfRangeException);
  EXPECT_THROW(list.GetNCP(1), core::EArgumentOutOfRangeException);
  EXPECT_THROW(list.GetFromPointList(TPointList{{0, 0, 0}, {1, 1, 1}}, TDoubleArray{1}),
               core::EArgumentOutOfRangeException);
  list.GetFromPointList(TPointList{{2, 3, 4}}, TDoubleArray{0.5});
  const TPoint4D p = list.GetNCP(0);
  EXPECT_EQ(p.x, 2);  // stored as given, not multiplied by the weight
  EXPECT_EQ(p.w, 0.5);
  TNurbsKnotList knots;
  knots.SetNKP(3, 1.5);
  knots.SetNKP(0, 2.5);
  EXPECT_EQ(knots.GetNKP(0), 2.5);
  EXPECT_THROW(knots.GetNKP(1), core::EArgumentOutOfRangeException);
}

TEST(SplineControlPointsFromFitPoints, ThreeFitPoints) {
  // Intervals 1 and 1. ctrl[1] = F0 + T0 / 3 = (1/3,0,0); ctrl[3] = F2 + T1 / 3 = (5/3,0,0);
  // ctrl[2] = (2 F1 - ctrl[1] / 2 - ctrl[3] / 2) / 1 = (2 - 1/6 - 5/6, 2, 0) = (1, 2, 0).
  TPointList4D ctrl(5, TPoint4D{9, 9, 9, 7});
  const TPointList fit = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  const TDoubleArray knots = {0, 0, 0, 0, 1, 2, 2, 2, 2};
  TPointList4D& result = SplineControlPointsFromFitPoints(ctrl, fit, knots, {1, 0, 0}, {-1, 0, 0});
  EXPECT_EQ(&result, &ctrl);
  EXPECT_TRUE(PointNear({ctrl[1].x, ctrl[1].y, ctrl[1].z}, {1.0 / 3, 0, 0}, 1e-15));
  EXPECT_TRUE(PointNear({ctrl[2].x, ctrl[2].y, ctrl[2].z}, {1, 2, 0}, 1e-15));
  EXPECT_TRUE(PointNear({ctrl[3].x, ctrl[3].y, ctrl[3].z}, {5.0 / 3, 0, 0}, 1e-15));
  // The end points and every weight are the caller's.
  EXPECT_EQ(ctrl[0].x, 9);
  EXPECT_EQ(ctrl[4].x, 9);
  for (const TPoint4D& p : ctrl) EXPECT_EQ(p.w, 7);

  // With the ends at the fit points and weights 1 the curve passes through F1 at u = 1:
  // there N1..N3 = 1/4, 1/2, 1/4, and (1/12 + 1/2 + 5/12, 1) = (1, 1).
  ctrl[0] = {0, 0, 0, 1};
  ctrl[4] = {2, 0, 0, 1};
  for (TPoint4D& p : ctrl) p.w = 1;
  TNurbs nurbs;
  nurbs.ControlPoints().GetFromPointList(ctrl);
  nurbs.Knots().GetFromDoubleArray(knots);
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(1), {1, 1, 0}, 1e-15));

  // Intervals that sum to nothing give the middle fit point.
  TPointList4D flat(5);
  SplineControlPointsFromFitPoints(flat, fit, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0}, {-1, 0, 0});
  EXPECT_TRUE(PointNear({flat[2].x, flat[2].y, flat[2].z}, {1, 1, 0}, 0));
}

TEST(SplineControlPointsFromFitPoints, FourFitPointsSolveTheTridiagonalSystem) {
  // Knots 0,0,0,0,1,2,3,3,3,3: intervals 1, 1, 1, zero tangents, so ctrl[1] = F0, ctrl[4] = F3.
  // Rows: (7/6, 1/3; 1/3, 7/6) with 7/6 = 1/2 + 2/3 and 1/3 = 1/(1+1+1);
  // right sides 2 F1 - ctrl[1] / 2 = (2, 2) and 2 F2 - ctrl[4] / 2 = (2.5, 2). The determinant is
  // 5/4, so x = 4/5 * (7/6 * 2 - 1/3 * 2.5, -1/3 * 2 + 7/6 * 2.5) = (6/5, 9/5) and
  // y = 4/5 * (7/6 * 2 - 2/3, -2/3 + 7/6 * 2) = (4/3, 4/3).
  const TPointList fit = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
  const TDoubleArray knots = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
  TPointList4D ctrl(6, TPoint4D{0, 0, 0, 1});
  SplineControlPointsFromFitPoints(ctrl, fit, knots, {0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(PointNear({ctrl[1].x, ctrl[1].y, ctrl[1].z}, {0, 0, 0}, 1e-15));
  EXPECT_TRUE(PointNear({ctrl[2].x, ctrl[2].y, ctrl[2].z}, {6.0 / 5, 4.0 / 3, 0}, 1e-14));
  EXPECT_TRUE(PointNear({ctrl[3].x, ctrl[3].y, ctrl[3].z}, {9.0 / 5, 4.0 / 3, 0}, 1e-14));
  EXPECT_TRUE(PointNear({ctrl[4].x, ctrl[4].y, ctrl[4].z}, {3, 0, 0}, 1e-15));
  // The curve interpolates: at u = 1 the basis is 1/4, 7/12, 1/6 on ctrl[1..3].
  ctrl[0] = {0, 0, 0, 1};
  ctrl[5] = {3, 0, 0, 1};
  TNurbs nurbs;
  nurbs.ControlPoints().GetFromPointList(ctrl);
  nurbs.Knots().GetFromDoubleArray(knots);
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(1), {1, 1, 0}, 1e-14));
  EXPECT_TRUE(PointNear(nurbs.CurvePoint(2), {2, 1, 0}, 1e-14));

  // And through NurbsCurvePoints, which loads the same data: the polyline runs through every fit point.
  TPoint3DList out;
  NurbsCurvePoints(fit, ctrl, knots, 3, 0.001, out);
  for (const TPoint3D& f : fit) EXPECT_TRUE(out.Contains(f));
  EXPECT_TRUE(PointNear(out.First(), fit.front(), 0));
  EXPECT_TRUE(PointNear(out.Last(), fit.back(), 0));
}

TEST(SplineControlPointsFromFitPoints, TooLittleDataIsAnError) {
  TPointList4D ctrl(3);
  EXPECT_THROW(SplineControlPointsFromFitPoints(ctrl, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 0, 0, 0, 1, 1, 1, 1},
                                                {1, 0, 0}, {1, 0, 0}),
               core::EArgumentOutOfRangeException);
}

}  // namespace
}  // namespace cad::geometry
