#include "core/base/errors.h"
#include "core/geometry/vertex_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace core;

constexpr double kPi = std::numbers::pi;
const double kS3 = std::sqrt(3.0) / 2;  // sin 60 degrees

void ExpectNear(const TPoint3D& a, const TPoint3D& e, double tol = 1e-12) {
  EXPECT_NEAR(a.x, e.x, tol);
  EXPECT_NEAR(a.y, e.y, tol);
  EXPECT_NEAR(a.z, e.z, tol);
}

void ExpectChain(const TPointList& actual, const TPointList& expected, double tol = 1e-12) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(actual[i], expected[i], tol);
  }
}

TEST(BulgeToArc, CentreAndRadiusOfBulgedSegments) {
  // Chord (0,0)-(2,0), bulge 1 (a half circle): sagitta 1, the arc's midpoint (1,-1) to the
  // right of the chord, radius 1, centre (1, 0). Bulge -1 mirrors the midpoint to (1, 1).
  for (double bulge : {1.0, -1.0}) {
    TPoint3D c;
    double r = 0;
    BulgeToArc({0, 0, 0}, {2, 0, 0}, c, r, bulge);
    ExpectNear(c, {1, 0, 0});
    EXPECT_NEAR(r, 1, 1e-12);
  }
  // A quarter arc from (1,0) to (0,1): bulge tan(90/4 degrees); centre the origin, radius 1.
  TPoint3D c;
  double r = 0;
  BulgeToArc({1, 0, 0}, {0, 1, 0}, c, r, std::tan(kPi / 8));
  ExpectNear(c, ZeroPoint3D);
  EXPECT_NEAR(r, 1, 1e-12);
  // Bulge 0 writes nothing.
  c = {7, 7, 7};
  r = 7;
  BulgeToArc({0, 0, 0}, {2, 0, 0}, c, r, 0.0);
  ExpectNear(c, {7, 7, 7}, 0);
  EXPECT_EQ(r, 7);

  EXPECT_EQ(CircleRadiusFrom3Points({0, 0, 0}, {2, 0, 0}, {3, 0, 0}), 0.0);  // collinear, angle 0
  // Right angle at (0,1) over the chord (-1,0)-(1,0): the unit circle.
  EXPECT_NEAR(CircleRadiusFrom3Points({-1, 0, 0}, {1, 0, 0}, {0, 1, 0}), 1, 1e-12);
}

TEST(BulgeToArc, ArcAnglesRunCounterClockwise) {
  double s = 0, e = 0;
  GetArcAngles({1, 0, 0}, {0, 0, 0}, {2, 0, 0}, s, e);
  EXPECT_NEAR(s, kPi, 1e-12);
  EXPECT_NEAR(e, 2 * kPi, 1e-12);  // raised from 0
  GetArcAngles(ZeroPoint3D, {0, -1, 0}, {1, 0, 0}, s, e);
  EXPECT_NEAR(s, 1.5 * kPi, 1e-12);
  EXPECT_NEAR(e, 2 * kPi, 1e-12);
}

TEST(ArcPointList, CountsAndEnds) {
  TPointList arc{{9, 9, 9}};
  ArcPointList({0, 0, 2}, 8, 1, 0, kPi / 2, arc);  // N(8 * 0.25) = 2, at least 4
  ASSERT_EQ(arc.size(), 4u);
  ExpectNear(arc.front(), {1, 0, 2});
  ExpectNear(arc.back(), {0, 1, 2});
  ArcPointList(ZeroPoint3D, 16, 1, 0, 2 * kPi, arc);  // full circle: the segment count
  EXPECT_EQ(arc.size(), 16u);
  ArcPointList(ZeroPoint3D, 8, 1, 0, 3 * kPi, arc);  // N(8 * 1.5) = 12
  EXPECT_EQ(arc.size(), 12u);
  ArcPointList(ZeroPoint3D, 0, 1, 0, kPi, arc);  // no segments: still the minimum of four
  EXPECT_EQ(arc.size(), 4u);
  // A sweep that is not finite, or needs more points than any drawing can use: none.
  ArcPointList(ZeroPoint3D, 8, 1, 0, std::numeric_limits<double>::infinity(), arc);
  EXPECT_TRUE(arc.empty());
  ArcPointList(ZeroPoint3D, 255, 1, 0, 1e9, arc);
  EXPECT_TRUE(arc.empty());
}

TEST(VertexList, PolylineExpansion) {
  TVertexList half;
  half.AddPoint({0, 0, 0}, 1);
  half.AddPoint({2, 0, 0}, 0);
  // The arc about (1,0) from pi to 2 pi with N(8 * 0.5) = 4 points: the lower half circle;
  // its first point repeats (0, 0), its last stands for (2, 0).
  ExpectChain(half.GetPolylinePoints(0, 8),
              {{0, 0, 0}, {0, 0, 0}, {0.5, -kS3, 0}, {1.5, -kS3, 0}, {2, 0, 0}});
  // Bulge -1: the upper half, walked from (0,0) to (2,0) (clockwise).
  half.Items(0).SetBulge(-1);
  ExpectChain(half.GetPolylinePoints(0, 8),
              {{0, 0, 0}, {0, 0, 0}, {0.5, kS3, 0}, {1.5, kS3, 0}, {2, 0, 0}});

  TVertexList tri;
  tri.AddPoint({0, 0, 0}, 0);
  tri.AddPoint({1, 0, 0}, 1e-13);  // zero within 1e-12: straight
  tri.AddPoint({0, 1, 0}, 0);
  ExpectChain(tri.GetPolylinePoints(1, 8), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
  ExpectChain(tri.GetPolylinePoints(0, 8), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // The exact-zero overload takes 1e-13 for an arc: more points between the 2nd and 3rd.
  EXPECT_GT(tri.GetPolylinePoints(std::uint8_t{0}, false, 8).size(), 3u);

  // Closing segment with a bulge: the last vertex's bulge arcs back to the first.
  TVertexList closed;
  closed.AddPoint({2, 0, 0}, 0);
  closed.AddPoint({0, 0, 0}, 1);
  ExpectChain(closed.GetPolylinePoints(1, 8),
              {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.5, -kS3, 0}, {1.5, -kS3, 0}, {2, 0, 0}});

  // An empty list has no first vertex: a range error, not an empty chain.
  EXPECT_THROW(TVertexList().GetPolylinePoints(1, 8), EArgumentOutOfRangeException);
  EXPECT_THROW(TVertexList().GetPolylinePoints(std::uint8_t{1}, true, 8), EArgumentOutOfRangeException);
}

TEST(VertexList, SplineFrameFilter) {
  TVertexList l;
  l.AddPoint({0, 0, 0}, 0);
  l.AddPoint({1, 0, 0}, 1);  // a frame point; the segment from it to (2,0) is an arc
  l.Items(1).SetFlag70(TZTVertex::kSplineFrameFlag);
  l.AddPoint({2, 0, 0}, 0);
  // The segment ending at the frame point gives nothing; the arc from it has
  // N(8 * 0.5) = 4 points about (1.5, 0) from angle pi to 2 pi.
  ExpectChain(l.GetPolylinePoints(std::uint8_t{0}, false, 8),
              {{0, 0, 0}, {1, 0, 0}, {1.25, -0.5 * kS3, 0}, {1.75, -0.5 * kS3, 0}, {2, 0, 0}});
  // With frames, the frame point itself comes in as well.
  const TPointList withFrame = l.GetPolylinePoints(std::uint8_t{0}, true, 8);
  ASSERT_EQ(withFrame.size(), 6u);
  ExpectNear(withFrame[1], {1, 0, 0});
  ExpectNear(withFrame[3], {1.25, -0.5 * kS3, 0});
  ExpectNear(withFrame[5], {2, 0, 0});

  // A frame point first: left out at the start and on closing unless frames are wanted.
  TVertexList f;
  f.AddPoint({0, 0, 0}, 0);
  f.Items(0).SetFlag70(TZTVertex::kSplineFrameFlag);
  f.AddPoint({1, 0, 0}, 0);
  ExpectChain(f.GetPolylinePoints(std::uint8_t{1}, false, 8), {{1, 0, 0}});
  ExpectChain(f.GetPolylinePoints(std::uint8_t{1}, true, 8), {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
}

TEST(VertexList, OwnershipCopiesAndTransforms) {
  TZTVertex plain;
  ExpectNear(plain.Extrusion(), ZeroPoint3D, 0);
  TVertexList l;
  TZTVertex& v = l.NewItem();
  ExpectNear(v.Extrusion(), UnitZ3D, 0);
  EXPECT_EQ(v.Flag70(), 0);
  v.SetP({1, 0, 0});
  v.Sethandle("1F");
  v.SetStartwidth(0.5);
  v.SetFlag74(3);
  EXPECT_TRUE(l.AddPoint({0, 2, 0}, 0.25));

  TVertexList copy;
  copy.AddPoint({5, 5, 5}, 0);
  copy.Assign(&l);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(0).handle(), "1F");
  EXPECT_EQ(copy.Items(0).Startwidth(), 0.5);
  EXPECT_EQ(copy.Items(0).Flag74(), 3);
  copy.Items(0).SetX(9);  // a deep copy
  EXPECT_EQ(l.Items(0).X(), 1);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);

  EXPECT_EQ(l.ToBulgeList(), (TBulgeList{0, 0.25}));
  l.Rotate(90);  // about the world z axis
  ExpectNear(l.Items(0).P(), {0, 1, 0});
  ExpectNear(l.Items(1).P(), {-2, 0, 0});
  l.Move({1, 1, 1});
  ExpectNear(l.ToPointList()[1], {-1, 1, 1});
  l.FromWcsToOcs({0, 0, 2});
  ExpectNear(l.Items(1).P(), {-1, 1, 2});
  l.FromOcsToWcs({0, 0, 2});
  ExpectNear(l.Items(1).P(), {-1, 1, 1}, 1e-7);

  l.Insert(0, std::make_unique<TZTVertex>());
  EXPECT_EQ(l.Count(), 3);
  EXPECT_THROW(l.Insert(4, std::make_unique<TZTVertex>()), EArgumentOutOfRangeException);
  EXPECT_THROW(l.Items(3), EArgumentOutOfRangeException);
  l.Delete(0);
  EXPECT_THROW(l.Delete(2), EArgumentOutOfRangeException);
  EXPECT_EQ(l.Count(), 2);
}

TEST(Ellipse, ArcPointsByParameter) {
  TPointList pts;
  EllipseArcPointsAtOrigin({2, 0, 0}, 0.5, 0, 2 * kPi, pts);
  ASSERT_EQ(pts.size(), 33u);
  ExpectNear(pts.front(), {2, 0, 0});
  ExpectNear(pts[8], {0, 1, 0});  // parameter pi/2: the minor radius 0.5 * 2 along +y
  ExpectNear(pts.back(), pts.front());

  // 0 .. pi/2: N(32 * 0.25) = 8 points from the major to the minor end.
  EllipseArcPointsAtOrigin({2, 0, 0}, 0.5, 0, kPi / 2, pts);
  ASSERT_EQ(pts.size(), 8u);
  ExpectNear(pts.front(), {2, 0, 0});
  ExpectNear(pts.back(), {0, 1, 0});

  // A major axis along +y carries its z: parameter 0 at (0, |M|), pi/2 at (-r, 0).
  const TPoint3D major(0, 3, 1);
  const double len = std::sqrt(10.0);
  EllipseArcPoints({10, 20, 30}, major, 0.5, 0, kPi / 2, pts);
  ExpectNear(pts.front(), {10, 20 + len, 31});
  ExpectNear(pts.back(), {10 - 0.5 * len, 20, 31});
  // A tiny sweep still has four points; a non-finite one none.
  EllipseArcPointsAtOrigin({1, 0, 0}, 1, 0, 1e-3, pts);
  EXPECT_EQ(pts.size(), 4u);
  EllipseArcPointsAtOrigin({1, 0, 0}, 1, 0, std::nan(""), pts);
  EXPECT_TRUE(pts.empty());
}

TEST(PointListBounds2D, ExtremesOrZeros) {
  double a = 1, b = 1, c = 1, d = 1;
  PointListBounds2D({}, a, b, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
  PointListBounds2D({{3, -1, 9}, {-2, 4, -9}, {1, 1, 0}}, a, b, c, d);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 4);
}

TEST(VertexList, ModuleTexts) {
  EXPECT_EQ(StandardObjectName, "Standard");
  EXPECT_EQ(StandardGroupName, "Standard");
  EXPECT_EQ(StandardConstructionName, "Standard");
  EXPECT_EQ(SCannotDeleteLayer, "Can not delete layer");
  EXPECT_EQ(SCannotDeleteStyle, "Can not delete style");
  EXPECT_EQ(SCannotDeleteLType, "Can not delete LType");
  EXPECT_EQ(SModelSpaceName, "Modellbereich");
  TVertexList l;
  l.SetID(4);
  l.SetParentID(-2);
  EXPECT_EQ(l.ID(), 4);
  EXPECT_EQ(l.ParentID(), -2);
}

}  // namespace
