#include "core/base/errors.h"
#include "core/geometry/convex_hull.h"
#include "core/geometry/cube_points.h"
#include "core/geometry/duebelpoint2d.h"
#include "core/geometry/poly_face.h"
#include "core/geometry/polygon.h"
#include "core/geometry/render_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace core;

void ExpectNear(const TPoint2D& a, const TPoint2D& e, double tol = 1e-12) {
  EXPECT_NEAR(a.x, e.x, tol);
  EXPECT_NEAR(a.y, e.y, tol);
}

void ExpectPolygon(const TPointList2D& actual, const TPointList2D& expected, double tol = 1e-12) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(actual[i], expected[i], tol);
  }
}

const TPolygon kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(Polygon, UnitSquareAreaCentroidAndMoments) {
  // Unit square about the origin: Ix = int y^2 = 1/3, Iy = 1/3, Ixy = int xy = 1/4; about the
  // centre b h^3 / 12 = 1/12 twice and 0.
  EXPECT_DOUBLE_EQ(kSquare.Flaeche(), 1.0);
  ExpectNear(kSquare.Schwerpunkt(), {0.5, 0.5});
  EXPECT_DOUBLE_EQ(kSquare.Ix({0, 0}), 1.0 / 3);
  EXPECT_DOUBLE_EQ(kSquare.Iy({0, 0}), 1.0 / 3);
  EXPECT_DOUBLE_EQ(kSquare.Ixy({0, 0}), 1.0 / 4);
  EXPECT_DOUBLE_EQ(kSquare.Ix({0.5, 0.5}), 1.0 / 12);
  EXPECT_DOUBLE_EQ(kSquare.Iy({0.5, 0.5}), 1.0 / 12);
  EXPECT_NEAR(kSquare.Ixy({0.5, 0.5}), 0.0, 1e-15);

  // Rectangle 2 x 1 at (1,1)-(3,2): about its centre (2, 1.5) Ix = 2 * 1^3/12 = 1/6,
  // Iy = 1 * 2^3/12 = 2/3.
  const TPolygon rect{{1, 1}, {3, 1}, {3, 2}, {1, 2}};
  EXPECT_DOUBLE_EQ(rect.Flaeche(), 2.0);
  ExpectNear(rect.Schwerpunkt(), {2, 1.5});
  EXPECT_NEAR(rect.Ix({2, 1.5}), 1.0 / 6, 1e-12);
  EXPECT_NEAR(rect.Iy({2, 1.5}), 2.0 / 3, 1e-12);
  EXPECT_EQ(TPolygon().Flaeche(), 0.0);
  ExpectNear(TPolygon().Schwerpunkt(), ZeroPoint2D, 0);
}

TEST(Polygon, CentroidForEitherOrientation) {
  const TPolygon cw{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  EXPECT_DOUBLE_EQ(cw.Flaeche(), -1.0);
  ExpectNear(cw.Schwerpunkt(), {0.5, 0.5});
  ExpectNear(cw.AllMomentValues({0, 0}).SchwerPunkt, {0.5, 0.5});
  // Triangle (0,0), (0,3), (3,0) clockwise: area -4.5, centroid the corners' mean (1, 1).
  const TPolygon tri{{0, 0}, {0, 3}, {3, 0}};
  EXPECT_DOUBLE_EQ(tri.Flaeche(), -4.5);
  ExpectNear(tri.Schwerpunkt(), {1, 1});
  // Collinear points have no area and no centroid.
  ExpectNear(TPolygon{{0, 0}, {1, 1}, {2, 2}}.Schwerpunkt(), ZeroPoint2D, 0);
}

TEST(Polygon, AllMomentValuesOfTheUnitSquare) {
  // About the origin, int x^p y^q over [0,1]^2 = 1 / ((p+1)(q+1)).
  const TMomentValues m = kSquare.AllMomentValues({0, 0});
  EXPECT_DOUBLE_EQ(m.INTx0y0, 1.0);
  EXPECT_DOUBLE_EQ(m.INTx1y0, 1.0 / 2);
  EXPECT_DOUBLE_EQ(m.INTx0y1, 1.0 / 2);
  EXPECT_DOUBLE_EQ(m.INTx2y0, 1.0 / 3);
  EXPECT_DOUBLE_EQ(m.INTx1y1, 1.0 / 4);
  EXPECT_DOUBLE_EQ(m.INTx0y2, 1.0 / 3);
  EXPECT_DOUBLE_EQ(m.INTx3y0, 1.0 / 4);
  EXPECT_DOUBLE_EQ(m.INTx2y1, 1.0 / 6);
  EXPECT_DOUBLE_EQ(m.INTx1y2, 1.0 / 6);
  EXPECT_DOUBLE_EQ(m.INTx0y3, 1.0 / 4);
  ExpectNear(m.SchwerPunkt, {0.5, 0.5});

  // About the centre: the odd moments vanish, int x^2 = 1/12, int x^2 y = 0.
  const TMomentValues c = kSquare.AllMomentValues({0.5, 0.5});
  EXPECT_NEAR(c.INTx1y0, 0, 1e-15);
  EXPECT_NEAR(c.INTx2y0, 1.0 / 12, 1e-15);
  EXPECT_NEAR(c.INTx1y1, 0, 1e-15);
  EXPECT_NEAR(c.INTx2y1, 0, 1e-15);
  ExpectNear(c.SchwerPunkt, {0.5, 0.5});

  // Clockwise: every integral changes sign.
  const TMomentValues r = TPolygon{{0, 1}, {1, 1}, {1, 0}, {0, 0}}.AllMomentValues({0, 0});
  EXPECT_DOUBLE_EQ(r.INTx0y0, -1.0);
  EXPECT_DOUBLE_EQ(r.INTx2y1, -1.0 / 6);

  TMomentValues empty = TPolygon().AllMomentValues({3, 3});
  EXPECT_EQ(empty.INTx0y0, 0.0);
  ExpectNear(empty.SchwerPunkt, ZeroPoint2D, 0);
  empty.INTx0y3 = 5;
  empty.ClearValues();
  EXPECT_EQ(empty.INTx0y3, 0.0);
}

TEST(Polygon, CutByALine) {
  TPolygon cut;
  kSquare.CutAboveLine(TGerade(1, 0, -0.5), cut);  // keeps x <= 0.5
  ExpectPolygon(cut, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}});
  EXPECT_DOUBLE_EQ(cut.Flaeche(), 0.5);

  // A vertex on the line stays and makes no crossing point: the diagonal x + y - 1 = 0
  // keeps the lower-left triangle.
  kSquare.CutAboveLine(TGerade(1, 1, -1), cut);
  ExpectPolygon(cut, {{0, 0}, {1, 0}, {0, 1}});

  // Wholly on the positive side: empty.
  kSquare.CutAboveLine(TGerade(1, 0, 5), cut);  // x + 5 > 0 everywhere
  EXPECT_TRUE(cut.empty());

  // An explicitly closed polygon gives an explicitly closed result.
  const TPolygon closed{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  closed.CutAboveLine(TGerade(0, 1, -0.5), cut);  // keeps y <= 0.5
  ExpectPolygon(cut, {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}, {0, 0}});

  // In place.
  TPolygon p = kSquare;
  p.CutAboveLine(TGerade(1, 0, -0.25));
  EXPECT_DOUBLE_EQ(p.Flaeche(), 0.25);
}

TEST(Polygon, CutByARectangle) {
  TPolygon cut;
  kSquare.CutOutsideRect(TDblRect(-1, 2, 2, -1), cut);  // wholly inside: unchanged
  ExpectPolygon(cut, kSquare);
  kSquare.CutOutsideRect(TDblRect(5, 7, 6, 6), cut);  // wholly outside: empty
  EXPECT_TRUE(cut.empty());
  // Left 0.5, Top 0.5, Right 2, Bottom -1: the quarter [0.5,1] x [0,0.5].
  kSquare.CutOutsideRect(TDblRect(0.5, 0.5, 2, -1), cut);
  EXPECT_DOUBLE_EQ(cut.Flaeche(), 0.25);
  ExpectNear(cut.Schwerpunkt(), {0.75, 0.25});
  TPolygon p = kSquare;
  p.CutOutsideRect(TDblRect(0, 1, 0.5, 0));
  EXPECT_DOUBLE_EQ(p.Flaeche(), 0.5);
}

TEST(Polygon, UnboundedRectangleKeepsEverything) {
  const double inf = std::numeric_limits<double>::infinity();
  TPolygon cut;
  kSquare.CutOutsideRect(TDblRect(-inf, inf, inf, -inf), cut);
  ExpectPolygon(cut, kSquare, 0);
  // One finite side only: x <= 0.25.
  kSquare.CutOutsideRect(TDblRect(-inf, inf, 0.25, -inf), cut);
  EXPECT_DOUBLE_EQ(cut.Flaeche(), 0.25);
}

TEST(Polygon, HoleJoinedByABridge) {
  // The 4 x 4 square [0,4]² with the hole [1,2] x [1,2] run clockwise, joined to the outline by
  // a bridge from (0,0) run both ways: area 16 - 1 = 15; the first moment about the origin is
  // 16 * 2 - 1 * 1.5 = 30.5, so the centroid is 30.5 / 15 in x and y; about the origin
  // Ix = int y² = 4 * 4³/3 - (2³ - 1³)/3 * 1 = 256/3 - 7/3 = 83.
  const TPolygon p{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {0, 0}};
  EXPECT_DOUBLE_EQ(p.Flaeche(), 15);
  ExpectNear(p.Schwerpunkt(), {30.5 / 15, 30.5 / 15});
  EXPECT_NEAR(p.Ix({0, 0}), 83, 1e-12);
  // Cut at x = 1.5 through the hole: 1.5 * 4 - 0.5 * 1 = 5.5 is left.
  TPolygon cut;
  p.CutAboveLine(TGerade(1, 0, -1.5), cut);
  EXPECT_NEAR(cut.Flaeche(), 5.5, 1e-12);
  // And at x = 3, past the hole: 12 - 1 = 11.
  p.CutAboveLine(TGerade(1, 0, -3), cut);
  EXPECT_NEAR(cut.Flaeche(), 11, 1e-12);
}

TEST(Polygon, PointRelationshipLineAndRotation) {
  using R = TPointInPolygonRelationship;
  EXPECT_EQ(kSquare.IsPointInPolygon({1, 1}), R::piOnEdge);     // a vertex
  EXPECT_EQ(kSquare.IsPointInPolygon({0, 0.3}), R::piOnEdge);   // on the closing edge
  EXPECT_EQ(kSquare.IsPointInPolygon({0.5, 0.5}), R::piInside);
  EXPECT_EQ(kSquare.IsPointInPolygon({2, 0.5}), R::piOutside);
  EXPECT_EQ(kSquare.IsPointInPolygon({0.5, 2}), R::piOutside);
  EXPECT_EQ(EnumName(R::piOutside), "piOutside");

  TGerade g(0, 1, -2);
  EXPECT_EQ(g.Value(5, 2), 0.0);
  EXPECT_EQ(g.Value(TPoint2D(0, 3)), 1.0);
  g.SetKonstanten(1, 2, 3);
  EXPECT_EQ(g.Value(1, 1), 6.0);
  g.Clear();
  EXPECT_EQ(g.A() + g.B() + g.C(), 0.0);

  TPolygon p = kSquare;
  p.Rotate({0, 0}, 90);
  ExpectNear(p[1], {0, 1});
  p.SortByVector({0, 1});
  EXPECT_LE(p.front().y, p.back().y);
  EXPECT_NEAR(p.back().y, 1, 1e-12);
}

TEST(ConvexHull, MonotoneChain) {
  const struct {
    const char* what;
    TPointList2D in;
    bool keep;
    TPointList2D hull;
  } cases[] = {
      {"square and centre", {{0.5, 0.5}, {1, 1}, {0, 0}, {0, 1}, {1, 0}}, false, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"duplicates", {{1, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {1 + 1e-13, 0}, {0, 1}},
       false, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"two points", {{2, 1}, {0, 0}}, false, {{0, 0}, {2, 1}}},
      {"collinear dropped", {{2, 0}, {0, 0}, {1, 0}}, false, {{0, 0}, {2, 0}}},
      // Kept, each point once (the chain back would pass (1, 0) again).
      {"collinear kept", {{2, 0}, {0, 0}, {1, 0}}, true, {{0, 0}, {1, 0}, {2, 0}}},
      {"edge midpoints kept", {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}}, true,
       {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}}},
      {"edge midpoints dropped", {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}}, false,
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      // |cross| = 2 * 1e-7 <= 1e-6: counts as on the edge.
      {"near-collinear dropped", {{0, 0}, {1, -1e-7}, {2, 0}, {1, 1}}, false, {{0, 0}, {2, 0}, {1, 1}}},
      {"near-collinear kept", {{0, 0}, {1, -1e-7}, {2, 0}, {1, 1}}, true, {{0, 0}, {1, -1e-7}, {2, 0}, {1, 1}}},
      {"single", {{3, 4}}, false, {{3, 4}}},
      {"empty", {}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPointList2D result{{9, 9}};
    ConvexHull2D(c.in, c.keep, result);
    ExpectPolygon(result, c.hull, 0);
  }
  // Result and input may be the same array.
  TPointList2D same{{1, 1}, {0, 0}, {1, 0}, {0, 1}, {0.5, 0.5}};
  ConvexHull2D(same, false, same);
  EXPECT_EQ(same.size(), 4u);
}

TEST(CubePoints, CornersAndExtents) {
  TCubePoints cube;
  EXPECT_EQ(cube.MinX(), 0.0);
  cube.Initialize({0, 1, 2}, {10, 5, 4});
  EXPECT_EQ(cube.GetItem(0), TPoint3D(0, 1, 2));
  EXPECT_EQ(cube.GetItem(7), TPoint3D(10, 5, 4));
  EXPECT_EQ(cube.GetItem(6), TPoint3D(0, 5, 4));  // bits 1 and 2: y and z from the maximum
  EXPECT_THROW(cube.GetItem(8), EArgumentOutOfRangeException);
  EXPECT_THROW(cube.SetItem(-1, ZeroPoint3D), EArgumentOutOfRangeException);
  cube.Transform(IdentityMatrix);
  EXPECT_EQ(cube.GetItem(5), TPoint3D(10, 1, 4));
  EXPECT_EQ(cube.MaxZ(), 4);
  EXPECT_EQ(cube.MinY(), 1);
  cube.SetItem(3, {1e12, 0, 0});
  EXPECT_EQ(cube.MaxX(), 1e12);

  const TPointList corners = BoxCornerPoints({0, 1, 2}, {10, 5, 4});
  ASSERT_EQ(corners.size(), 8u);
  EXPECT_EQ(corners[1], TPoint3D(10, 1, 2));
  EXPECT_EQ(corners[4], TPoint3D(0, 1, 4));
}

TEST(CubePoints, ZoomScales) {
  TCubePoints cube;
  cube.Initialize({0, 0, 0}, {10, 5, 0});
  // 200 x 100: w = 10 * 100 / 5 = 200 <= 200, ratio 2: e = 5 * 2 = 10, scale 100 / 10.
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePoints(200, 100), 10.0);
  // 100 x 200: w = 400 > 100, ratio 0.5: e = 10 * 200 / 100 = 20, scale 5.
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePoints(100, 200), 5.0);
  // 400 x 100 (height limits, ratio 4): e = 5 * 4 = 20, scale 5.
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePoints(400, 100), 5.0);

  // A projection that draws 10 pixels per unit: 100 x 50 pixels. In 200 x 100 both fit by 2,
  // less the 5 percent margin: 1.9.
  Matrix ocs = IdentityMatrix;
  ocs.val[3][0] = 7;  // handed through to the projection as it is
  int calls = 0;
  const coord_convert toScreen = [&](const TPoint3D& p, pMatrix m) {
    ++calls;
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(*m, ocs);
    return TPoint{static_cast<std::int32_t>(std::lround(p.x * 10)), static_cast<std::int32_t>(std::lround(p.y * 10))};
  };
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePointsPerspective(200, 100, toScreen, ocs), 2 * 0.95);
  EXPECT_EQ(calls, 8);
  // All corners in one screen column: sx is the plain width (1), sy = 100 / 50 = 2.
  const coord_convert column = [](const TPoint3D& p, pMatrix) {
    return TPoint{0, static_cast<std::int32_t>(std::lround(p.y * 10))};
  };
  EXPECT_DOUBLE_EQ(cube.CalculateScaleFromCubePointsPerspective(1, 100, column, ocs), 0.95);

  // No x and y extent (a single point, or a box in z only): scale 1 from both.
  TCubePoints flat;
  flat.Initialize({3, 3, 0}, {3, 3, 9});
  EXPECT_EQ(flat.CalculateScaleFromCubePoints(200, 100), 1.0);
  EXPECT_EQ(flat.CalculateScaleFromCubePointsPerspective(200, 100, toScreen, ocs), 1.0);
}

TEST(SharedTypes, SmallRecordsOfOtherSubsystems) {
  EXPECT_EQ(EnumCount<TRenderMode>(), 3u);
  EXPECT_EQ(EnumName(TRenderMode::rmTransparentOnly), "rmTransparentOnly");
  EXPECT_EQ(EnumOrdinal(TRenderMode::rmSolidOnly), 1);
  TPolyFace face;
  EXPECT_EQ(face.nf, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  TFaceList faces{face, {{1, 2, 3, 4}}};
  EXPECT_EQ(faces[1].nf[3], 4);
  TDuebelpoint2d d{1.5, -2};
  EXPECT_EQ(d.x + d.y, -0.5);
  TDoubleArray values{1, 2};
  EXPECT_EQ(values.size(), 2u);
}

}  // namespace
