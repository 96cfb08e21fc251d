#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

using namespace core;

constexpr double kPi = std::numbers::pi;

void ExpectNear(const TPoint3D& a, const TPoint3D& e, double tol = 1e-12) {
  EXPECT_NEAR(a.x, e.x, tol);
  EXPECT_NEAR(a.y, e.y, tol);
  EXPECT_NEAR(a.z, e.z, tol);
}

TEST(MatrixUtils, BuildersFollowTheRowVectorConvention) {
  ExpectNear(PointTransform({1, 2, 3}, TMatrixUtils::TranslateMatrix({10, 20, 30})), {11, 22, 33}, 0);
  ExpectNear(PointTransform({1, 2, 3}, TMatrixUtils::ScaleMatrix(2)), {2, 4, 6}, 0);
  ExpectNear(PointTransform({1, 2, 3}, TMatrixUtils::ScaleMatrix(TPoint3D(1, 10, 100))), {1, 20, 300}, 0);
  EXPECT_EQ(TMatrixUtils::ScaleMatrix(2).val[3][3], 1.0);

  // A quarter turn about z takes x to y: counter-clockwise.
  ExpectNear(PointTransform(UnitX3D, TMatrixUtils::RotateMatrix(kPi / 2, {0, 0, 5})), UnitY3D);
  // The same sense as Rodrigues' rotation of a point, for any axis.
  const TPoint3D axis(1, 2, 3), p(0.3, -1.2, 2.5);
  const double angle = 0.7;
  ExpectNear(PointTransform(p, TMatrixUtils::RotateMatrix(angle, axis)),
             p.Rotate(ZeroPoint3D, axis, angle * 180 / kPi), 1e-12);

  // The legacy forms are the transposes: they turn the other way.
  ExpectNear(PointTransform(UnitX3D, TMatrixUtilsLegacy::ZRotateMatrix(0, 1)), NegUnitY3D, 0);
  ExpectNear(PointTransform(UnitY3D, TMatrixUtilsLegacy::XRotateMatrix(0, 1)), NegUnitZ3D, 0);
  ExpectNear(PointTransform(UnitZ3D, TMatrixUtilsLegacy::YRotateMatrix(0, 1)), NegUnitX3D, 0);
  const TPoint3D ax(0, 1, 0), ay(-1, 0, 0), az(0, 0, 1);
  const Matrix toLocal = TMatrixUtils::TransformationMatrix(ax, ay, az);
  const Matrix toWorld = TMatrixUtilsLegacy::CreateTransformation(ax, ay, az);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(toLocal.val[i][j], toWorld.val[j][i]);
  // Local (1, 0, 0) is the x axis (0, 1, 0) in the world; and back.
  ExpectNear(PointTransform(UnitX3D, toWorld), ax, 0);
  ExpectNear(PointTransform(ax, toLocal), UnitX3D, 0);

  pMatrix heap = TMatrixUtils::Allocate_Matrix();
  EXPECT_EQ(*heap, IdentityMatrix);
  TMatrixUtils::Deallocate_Matrix(heap);
  EXPECT_EQ(heap, nullptr);
}

TEST(MatrixUtils, MultiplyMatrixPtrReturnsTheProductByValue) {
  const Matrix a = TMatrixUtils::TranslateMatrix({1, 0, 0});
  const Matrix b = TMatrixUtils::ScaleMatrix(2);
  EXPECT_FALSE(MultiplyMatrixPtr(nullptr, nullptr).has_value());
  EXPECT_EQ(*MultiplyMatrixPtr(&a, nullptr), a);
  EXPECT_EQ(*MultiplyMatrixPtr(nullptr, &b), b);
  // Two products held at once stay apart (no shared result matrix).
  const auto ab = MultiplyMatrixPtr(&a, &b);
  const auto ba = MultiplyMatrixPtr(&b, &a);
  ExpectNear(PointTransform(ZeroPoint3D, *ab), {2, 0, 0}, 0);  // translate, then scale
  ExpectNear(PointTransform(ZeroPoint3D, *ba), {1, 0, 0}, 0);  // scale, then translate
}

TEST(PointUtils, ArcPointCounts) {
  // Counter-clockwise 0 .. pi/2 with 8 segments: N(8 * 0.25) + 1 = 3 points at 0, pi/4, pi/2.
  const TPointList ccw = TPointUtils::GetArcPoints({1, 1, 7}, 2, 0, kPi / 2, 8, false);
  ASSERT_EQ(ccw.size(), 3u);
  ExpectNear(ccw[0], {3, 1, 7});
  ExpectNear(ccw[1], {1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 7});
  ExpectNear(ccw[2], {1, 3, 7});
  // Clockwise: S is raised to 2 pi and the arc sweeps down to pi/2, D = -3 pi/2:
  // N(8 * 0.75) + 1 = 7 points, pi/4 apart.
  const TPointList cw = TPointUtils::GetArcPoints(1, 0, kPi / 2, 8, true);
  ASSERT_EQ(cw.size(), 7u);
  ExpectNear(cw[0], {1, 0, 0});
  ExpectNear(cw[2], {0, -1, 0});  // 2 pi - 2 * pi/4 = 3 pi/2
  ExpectNear(cw[6], {0, 1, 0});
  // A full turn: aSegments points, the last repeating the first.
  const TPointList full = TPointUtils::GetArcPoints(1, 0, 2 * kPi, 12, false);
  ASSERT_EQ(full.size(), 12u);
  ExpectNear(full.back(), full.front());
  // Both angles above 2 pi are brought down once: the same arc as 0.1 .. 0.5.
  const TPointList high = TPointUtils::GetArcPoints(1, 2 * kPi + 0.1, 2 * kPi + 0.5, 36, false);
  ExpectNear(high.front(), {std::cos(0.1), std::sin(0.1), 0});
  // A tiny arc still has its two ends; a non-finite one has no points.
  EXPECT_EQ(TPointUtils::GetArcPoints(1, 0, 1e-3, 8, false).size(), 2u);
  EXPECT_TRUE(TPointUtils::GetArcPoints(1, 0, std::numeric_limits<double>::infinity(), 8, false).empty());
  EXPECT_TRUE(TPointUtils::GetArcPoints(1, 0, std::nan(""), 8, false).empty());
}

TEST(PointUtils, CirclesPolygonsAndSquares) {
  const TPointList c = TPointUtils::GetCirclePoints(2, 4);
  ASSERT_EQ(c.size(), 5u);
  ExpectNear(c[0], {2, 0, 0});
  ExpectNear(c[1], {0, 2, 0});
  ExpectNear(c[2], {-2, 0, 0});
  ExpectNear(c[3], {0, -2, 0});
  ExpectNear(c[4], {2, 0, 0});
  // No segments: no points (rather than a division by zero).
  for (int segments : {0, -3}) {
    EXPECT_TRUE(TPointUtils::GetCirclePoints(2, segments).empty());
    EXPECT_TRUE(TPointUtils::GetRegularPolygon(segments, 2, 0).empty());
  }
  const TPointList2D c2 = TPointUtils::GetCirclePoints(TPoint2D(1, 1), 1, 2);
  ASSERT_EQ(c2.size(), 3u);
  EXPECT_NEAR(c2[1].x, 0, 1e-12);
  TPoint2DList target;
  target.Add(9, 9);
  TPointUtils::GetCirclePoints(target, {0, 0}, 1, 3);
  EXPECT_EQ(target.Count(), 4);
  ExpectNear(TPointUtils::GetCirclePoints({0, 0, 4}, 1, 3)[1], {-0.5, std::sqrt(3.0) / 2, 4});

  const TPointList diamond = TPointUtils::GetRegularPolygon(4, 2, kPi / 2);
  ASSERT_EQ(diamond.size(), 4u);
  ExpectNear(diamond[0], {0, 1, 0});
  ExpectNear(diamond[1], {-1, 0, 0});

  const TPointList sq = TPointUtils::GetSquarePoints({1, 2, 3}, 2);
  ASSERT_EQ(sq.size(), 4u);
  ExpectNear(sq[0], {0, 1, 3}, 0);
  ExpectNear(sq[1], {2, 1, 3}, 0);
  ExpectNear(sq[2], {2, 3, 3}, 0);
  ExpectNear(sq[3], {0, 3, 3}, 0);
}

TEST(PointUtils, PointInPolygonWithOnEdgeAnswer) {
  const TPointList2D square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const struct {
    TPoint2D p;
    double eps;
    int expected;
  } cases[] = {
      {{0.5, 0.5}, 0, 1},   {{2, 0.5}, 0, -1},   {{0.5, 0}, 0, 0},     {{1, 0.5}, 0, 0},
      {{0, 0}, 0, 0},       {{0.5, 1}, 0, 0},    {{-0.5, 0.5}, 0, -1}, {{0.5, 1.5}, 0, -1},
      {{1.05, 0.5}, 0, -1}, {{1.05, 0.5}, 0.1, 0}, {{0.5, -0.05}, 0.1, 0}, {{2, 0}, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointInPolygon2D(square, c.p, c.eps), c.expected) << c.p.x << "," << c.p.y << " eps " << c.eps;
  // Clockwise order answers the same.
  const TPointList2D cw{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  EXPECT_EQ(PointInPolygon2D(cw, {0.5, 0.5}, 0), 1);
  EXPECT_EQ(PointInPolygon2D({}, {0.5, 0.5}, 0), -1);

  EXPECT_DOUBLE_EQ(PolygonSignedDistance(square, {0.5, 0.5}), 0.5);
  EXPECT_DOUBLE_EQ(PolygonSignedDistance(square, {2, 0.5}), -1.0);
  EXPECT_DOUBLE_EQ(PolygonSignedDistance(square, {0.2, 0.5}), 0.2);
  EXPECT_EQ(PolygonSignedDistance(square, {1, 0.5}), 0.0);
  EXPECT_EQ(PolygonSignedDistance({}, {0, 0}), -std::numeric_limits<double>::max());
}

TEST(PointUtils, EvenOddTest) {
  // An L shape: the notch (1.5, 1.5) is outside, the foot (1.5, 0.5) inside.
  const TPointList l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  EXPECT_TRUE(PointInPolygon({1.5, 0.5, 9}, l));
  EXPECT_TRUE(PointInPolygon({0.5, 1.5, 0}, l));
  EXPECT_FALSE(PointInPolygon({1.5, 1.5, 0}, l));
  EXPECT_FALSE(PointInPolygon({3, 0.5, 0}, l));
  EXPECT_FALSE(PointInPolygon({0.5, 0.5, 0}, {}));
}

TEST(PointUtils, AnglesAndRotation) {
  EXPECT_DOUBLE_EQ(NormalizeAngleRad(-0.5), 2 * kPi - 0.5);
  EXPECT_EQ(NormalizeAngleRad(2 * kPi), 2 * kPi);
  EXPECT_DOUBLE_EQ(NormalizeAngleRad(3 * kPi), kPi);
  EXPECT_EQ(NormalizeAngleRad(0), 0);
  // Non-finite angles come back as they are instead of looping for ever.
  EXPECT_TRUE(std::isinf(NormalizeAngleRad(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(NormalizeAngleRad(std::nan(""))));
  const double far = NormalizeAngleRad(1e12);
  EXPECT_GE(far, 0);
  EXPECT_LE(far, 2 * kPi);

  const struct {
    TPoint3D v;
    double degrees;
  } angles[] = {
      {{0, -1, 0}, 270}, {{1e-9, 1e-9, 0}, 0}, {{0, 0, 1}, 90}, {{1, 1, 0}, 45},
      {{-1, -1, 0}, 225}, {{-3, 0, 0}, 180}, {{2, 0, 0}, 0},   {{1, -1, 0}, 315},
  };
  for (const auto& a : angles) EXPECT_NEAR(VectorAngleXY(a.v), a.degrees, 1e-9) << a.v.x << "," << a.v.y;

  EXPECT_NEAR(AngleAtVertex({1, 0, 0}, {0, 1, 0}, ZeroPoint3D), 90, 1e-12);
  EXPECT_NEAR(AngleAtVertex({1, 0, 0}, {-1, 0, 0}, ZeroPoint3D), 180, 1e-12);
  EXPECT_EQ(AngleAtVertex({1, 0, 0}, ZeroPoint3D, ZeroPoint3D), 0);

  // About (1, 1, 5) by 90 degrees: (2, 1) goes to (1, 2), at the centre's z.
  TPoint3D r;
  RotatePoint2D({1, 1, 5}, {2, 1, 0}, r, 90);
  ExpectNear(r, {1, 2, 5});
  RotatePoint2D({1, 1, 5}, {1, 1 + 1e-11, 5}, r, 90);  // the centre itself within 1e-10
  ExpectNear(r, {1, 1, 5}, 0);

  EXPECT_TRUE(SamePoint3D({1, 2, 3}, {1, 2, 3 + 1e-11}, 1e-10));
  EXPECT_FALSE(SamePoint3D({1, 2, 3}, {1, 2, 3 + 1e-9}, 1e-10));
  EXPECT_FALSE(SamePoint3D({1, 2, 3}, {1, 2, 3 + 1e-15}, 0));  // 0 means 1e-16
}

TEST(PointUtils, BitFlags) {
  EXPECT_FALSE(IsBitSet(std::uint8_t{255}, 9));
  EXPECT_TRUE(IsBitSet(std::uint8_t{255}, 7));
  std::uint8_t small = 0x0F;
  SetBit(small, 9, true);
  EXPECT_EQ(small, 0x0F);
  SetBit(small, 0, false);
  SetBit(small, 7, true);
  EXPECT_EQ(small, 0x8E);
  // The 32-bit forms take the bit number mod 32.
  std::int32_t flags = 0;
  SetBit(flags, 33, true);
  EXPECT_EQ(flags, 2);
  EXPECT_TRUE(IsBitSet(flags, 1));
  SetBit(flags, 31, true);
  EXPECT_LT(flags, 0);
  EXPECT_TRUE(IsBitSet(flags, -1));  // -1 mod 32 as the processor shifts: bit 31
  std::uint32_t u = 0xFFFFFFFFu;
  SetBit(u, 4, false);
  EXPECT_EQ(u, 0xFFFFFFEFu);
}

TEST(PointUtils, BoxCornersAndListHelpers) {
  const TPoint3D a(1, 2, 3), b(4, 5, 6);
  const TPointList corners = BoxCornersFromPoints(a, b);
  ASSERT_EQ(corners.size(), 8u);
  ExpectNear(corners[0], {4, 5, 6}, 0);
  ExpectNear(corners[1], {1, 5, 6}, 0);
  ExpectNear(corners[2], {4, 2, 6}, 0);
  ExpectNear(corners[4], {4, 5, 3}, 0);
  ExpectNear(corners[7], {1, 2, 3}, 0);
  TPointList moved;
  Matrix half = IdentityMatrix;
  half.val[3][3] = 2;  // w = 2 halves every corner
  GetTransformedBoxCorners(a, b, half, moved);
  ASSERT_EQ(moved.size(), 8u);
  ExpectNear(moved[7], {0.5, 1, 1.5}, 0);

  TPointList pts{{0, 0, 0}, {2, 4, 6}};
  ExpectNear(PointListCenter(pts), {1, 2, 3}, 0);
  ExpectNear(PointListCenter({}), ZeroPoint3D, 0);
  PointListMove(pts, 1, 1, 1);
  PointListMove(pts, {0, 0, -1});
  ExpectNear(pts[1], {3, 5, 6}, 0);
  const TPointList turned = PointListRotate(pts, ZeroPoint3D, UnitZ3D, 180);
  ExpectNear(turned[1], {-3, -5, 6});
  ExpectNear(pts[1], {3, 5, 6}, 0);  // the input stays
}

}  // namespace
