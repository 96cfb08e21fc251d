#include "core/geometry/matrix.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using namespace core;

void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, double tol = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectNear(const TPoint2D& actual, const TPoint2D& expected, double tol = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

Matrix Diagonal(double a, double b, double c, double d) {
  Matrix m;
  m.val[0][0] = a;
  m.val[1][1] = b;
  m.val[2][2] = c;
  m.val[3][3] = d;
  return m;
}

TEST(Point3D, EqualityIsRelativeButTwoDimensionalEqualityIsExact) {
  // 3D: per coordinate |a - b| <= max(min(|a|,|b|) * 1e-12, 1e-12).
  EXPECT_TRUE(TPoint3D(1, 2, 3) == TPoint3D(1, 2, 3 + 1e-13));
  EXPECT_FALSE(TPoint3D(1, 2, 3) == TPoint3D(1, 2, 3 + 1e-11));  // 3e-12 allowed at 3
  EXPECT_TRUE(TPoint3D(1e6, 0, 0) == TPoint3D(1e6 + 1e-7, 0, 0));  // 1e6 * 1e-12 = 1e-6
  EXPECT_TRUE(TPoint3D(1, 2, 3) != TPoint3D(1, 2.1, 3));
  EXPECT_TRUE(TPoint3D(1, 2, 3).Equals(TPoint3D(1, 2, 3.25), 0.5f));
  EXPECT_FALSE(TPoint3D(1, 2, 3).Equals(TPoint3D(1, 2, 3.75), 0.5f));

  // 2D operator = uses 1e-40: in effect exact.
  EXPECT_FALSE(TPoint2D(1, 2) == TPoint2D(1, 2 + 1e-13));
  EXPECT_TRUE(TPoint2D(1, 2) != TPoint2D(1, 2 + 1e-13));
  EXPECT_TRUE(TPoint2D(1, 2) == TPoint2D(1, 2));
  // Equals with epsilon 0 is absolute 1e-16: 1e-17 passes, 1e-15 not.
  EXPECT_TRUE(TPoint2D(0, 0).Equals(TPoint2D(1e-17, 0)));
  EXPECT_FALSE(TPoint2D(0, 0).Equals(TPoint2D(1e-15, 0)));
  EXPECT_TRUE(TPoint2D(1, 1).Equals(TPoint2D(1.2, 0.9), 0.25f));
}

TEST(Point3D, NormalizeAnglesAndLengths) {
  EXPECT_EQ(ZeroPoint3D.Normalize(), ZeroPoint3D);
  ExpectNear(TPoint3D(1e-13, 0, 0).Normalize(), UnitX3D);
  EXPECT_EQ(TPoint3D(1e-13, 0, 0).NormalizeOrOrigin(), ZeroPoint3D);
  ExpectNear(TPoint3D(3, 0, 4).NormalizeOrOrigin(), {0.6, 0, 0.8});
  EXPECT_DOUBLE_EQ(TPoint3D(3, 0, 4).Norm(), 25.0);
  EXPECT_DOUBLE_EQ(TPoint3D(3, 0, 4).VectorLength(), 5.0);

  EXPECT_NEAR(TPoint3D(0, -1, 0).AngleInDegree(), 90.0, 1e-12);
  EXPECT_NEAR(TPoint3D(-1, 0, 0).AngleInDegree(), 180.0, 1e-12);
  EXPECT_NEAR(TPoint2D(0, -1).AngleInDegree(), -90.0, 1e-12);
  EXPECT_EQ(TPoint2D(1e-13, -1e-13).AngleInRad(), 0.0);  // both zero within 1e-12

  // Dot80 keeps what double loses: 1e16 + 1 - 1e16 is 1 in 64 mantissa bits, 0 in 53.
  const TPoint3D a(1e16, 1, -1e16), ones(1, 1, 1);
  EXPECT_EQ(a.Dot80(ones), 1.0L);
  EXPECT_EQ(a.Dot(ones), 1.0);
  ExpectNear(UnitX3D.Cross(UnitY3D), UnitZ3D, 0);
  EXPECT_EQ(TPoint2D(1, 0).Cross(TPoint2D(0, 1)), 1.0);

  // Halves go to the even neighbour.
  ExpectNear(TPoint3D(0.5, 1.5, -2.5).Round(), {0, 2, -2}, 0);
  ExpectNear(TPoint3D(2.4, -0.6, 7).NewPointPolar(2, 90), {2.4, 1.4, 7});
}

TEST(Point3D, ArithmeticOperatorsAndCopies) {
  const TPoint3D p(1, 2, 3), q(4, 6, 8);
  ExpectNear(p + q, {5, 8, 11}, 0);
  ExpectNear(p - q, {-3, -4, -5}, 0);
  ExpectNear(p.SubtractFrom(q), {3, 4, 5}, 0);
  ExpectNear(p.VectorTo(q), {3, 4, 5}, 0);
  ExpectNear(2.0 * p, p * 2.0, 0);
  ExpectNear(q / 2.0, {2, 3, 4}, 0);
  ExpectNear(-p, {-1, -2, -3}, 0);
  ExpectNear(p.Scale(q), {4, 12, 24}, 0);
  ExpectNear(p.Middle(q), {2.5, 4, 5.5}, 0);
  EXPECT_DOUBLE_EQ(p.Distance(q), std::sqrt(50.0));
  EXPECT_DOUBLE_EQ(p.Distance2D(q, TConversionStategy2D3D::csIgnoreZ), 5.0);
  ExpectNear(p.DecZ(1).IncX(1).SetY(0).NegX(), {-2, 0, 2}, 0);
  ExpectNear(p.Move(UnitZ3D, 2), {1, 2, 5}, 0);
  TPoint3D a = p, b = q;
  TPoint3D::Swap(a, b);
  ExpectNear(a, q, 0);
  ExpectNear(b, p, 0);
  EXPECT_EQ(p.ToPoint4d(2).w, 2.0);
}

TEST(Point3D, ConversionStrategies) {
  const TPoint3D p(1, 2, 3);
  ExpectNear(TPoint2D::FromPoint3D(p, TConversionStategy2D3D::csIgnoreX), {2, 3}, 0);
  ExpectNear(TPoint2D::FromPoint3D(p, TConversionStategy2D3D::csIgnoreY), {1, 3}, 0);
  ExpectNear(Point3DTo2D(p, TConversionStategy2D3D::csIgnoreZ), {1, 2}, 0);
  ExpectNear(TPoint2D::FromPoint3D(p, static_cast<TConversionStategy2D3D>(7)), ZeroPoint2D, 0);
  ExpectNear(TPoint2D(1, 2).ToPoint3D(TConversionStategy2D3D::csIgnoreX), {0, 1, 2}, 0);
  ExpectNear(TPoint2D(1, 2).ToPoint3D(TConversionStategy2D3D::csIgnoreY), {1, 0, 2}, 0);
  ExpectNear(TPoint2D(1, 2).ToPoint3D(TConversionStategy2D3D::csIgnoreZ), {1, 2, 0}, 0);
  ExpectNear(TPoint2D(1, 2).ToPoint3D(static_cast<TConversionStategy2D3D>(-1)), ZeroPoint3D, 0);
  ExpectNear(TPoint2D(1, 2).ToPoint3D(5.0), {1, 2, 5}, 0);
  EXPECT_EQ(EnumName(TConversionStategy2D3D::csIgnoreZ), "csIgnoreZ");
}

TEST(Point3D, LinesAndSegments) {
  const TPoint3D L1(0, 0, 0), L2(10, 0, 0);
  EXPECT_TRUE(L1.IsOnLineSegment(L1, L2));
  EXPECT_TRUE(TPoint3D(4, 0, 0).IsOnLineSegment(L1, L2));
  EXPECT_FALSE(TPoint3D(11, 0, 0).IsOnLineSegment(L1, L2));  // on the line beyond L2
  EXPECT_FALSE(TPoint3D(4, 1e-3, 0).IsOnLineSegment(L1, L2));
  // The cosine test is quadratic in the offset: 1e-6 off at 4 leaves 1 + cos ~ 9e-14 <= 1e-12.
  EXPECT_TRUE(TPoint3D(4, 1e-6, 0).IsOnLineSegment(L1, L2));

  const TPoint3D p(3, 4, 0);
  ExpectNear(p.PerpendicularToLine(L1, L2), {3, 0, 0});
  EXPECT_DOUBLE_EQ(p.DistanceToLine(L1, L2), 4.0);
  // L1 = L2: the foot is the point itself and the distance 0.
  ExpectNear(p.PerpendicularToLine(L2, L2), p, 0);
  EXPECT_EQ(p.DistanceToLine(L2, L2), 0.0);
  EXPECT_DOUBLE_EQ(p.DistanceToLineSegment(L2, L2), std::sqrt(49.0 + 16.0));

  // Foot beyond L2: the end point is nearest.
  ExpectNear(TPoint3D(13, 4, 0).ClosestPointOnLineSegment(L1, L2), L2, 0);
  EXPECT_DOUBLE_EQ(TPoint3D(13, 4, 0).DistanceToLineSegment(L1, L2), 5.0);
  ExpectNear(p.ClosestPointOnLineSegment(L1, L2), {3, 0, 0});
  ExpectNear(p.ClosestPointOnLineSegment(L2, L2), L2, 0);  // equal distances: L1
  EXPECT_DOUBLE_EQ(p.DistanceToLineSegment(L1, L2), 4.0);

  // 2D: L1 and L2 one point only when exactly equal.
  const TPoint2D q(3, 4);
  ExpectNear(q.PerpendicularToLine({1, 1}, {1, 1}), q, 0);
  ExpectNear(q.PerpendicularToLine({0, 0}, {10, 0}), {3, 0});
  EXPECT_TRUE(TPoint2D(10, 0).IsOnLineSegment({0, 0}, {10, 0}));
  EXPECT_FALSE(TPoint2D(-1, 0).IsOnLineSegment({0, 0}, {10, 0}));
  ExpectNear(TPoint2D(-3, 4).ClosestPointOnLineSegment({0, 0}, {10, 0}), {0, 0}, 0);
  EXPECT_DOUBLE_EQ(TPoint2D(-3, 4).DistanceToLineSegment({0, 0}, {10, 0}), 5.0);
}

TEST(Point3D, Rotations) {
  // 90 degrees about z through (1, 1, 0): (2, 1) -> (1, 2); the sense is counter-clockwise.
  ExpectNear(TPoint3D(2, 1, 5).Rotate({1, 1, 0}, {0, 0, 3}, 90), {1, 2, 5});
  // About x: y turns into z.
  ExpectNear(UnitY3D.Rotate(ZeroPoint3D, UnitX3D, 90), UnitZ3D);
  // A point on the axis stays.
  ExpectNear(TPoint3D(0, 0, 7).Rotate(ZeroPoint3D, UnitZ3D, 33), {0, 0, 7});
  ExpectNear(TPoint2D(2, 1).Rotate({1, 1}, 90), {1, 2});
  ExpectNear(TPoint2D(2, 1).Rotate({1, 1}, -90), {1, 0});
}

TEST(Matrix, ProductAppliesTheLeftOperandFirst) {
  Matrix translate = IdentityMatrix;
  translate.val[3][0] = 1;
  const Matrix scale = Diagonal(2, 2, 2, 1);
  // (0,0,0) translated to (1,0,0), then scaled to (2,0,0).
  ExpectNear(PointTransform(ZeroPoint3D, translate.MatrixMultiply(scale)), {2, 0, 0}, 0);
  ExpectNear(PointTransform(ZeroPoint3D, MatrixMultiply(scale, translate)), {1, 0, 0}, 0);
}

TEST(Matrix, HomogeneousTransformDividesByW) {
  Matrix affine = Diagonal(2, 3, 4, 1);
  affine.val[3][0] = 1;
  const TPoint3D p(1, 1, 1);
  ExpectNear(PointTransformHomogeneous(p, affine), PointTransform(p, affine), 0);
  ExpectNear(p.TransformUnscaled(affine), p.Transform(affine), 0);
  Matrix perspective = IdentityMatrix;
  perspective.val[2][3] = 1;  // w = z + 1 = 2
  ExpectNear(PointTransformHomogeneous({2, 4, 1}, perspective), {1, 2, 0.5}, 0);
}

TEST(Matrix, DeterminantAndAdjoint) {
  EXPECT_EQ(Determinant3x3(1, 0, 0, 0, 1, 0, 0, 0, 1), 1.0);
  // Columns (2,0,1), (1,3,0), (0,1,4): 2*(12-0) - 1*(0-1) + 0 = 25.
  EXPECT_EQ(Determinant3x3(2, 0, 1, 1, 3, 0, 0, 1, 4), 25.0);
  EXPECT_EQ(MatrixDeterminant(Diagonal(2, 3, 4, 5)), 120.0);
  Matrix m = Diagonal(2, 3, 4, 5);
  MatrixAdjoint(m);  // adj of a diagonal matrix: det / d_i on the diagonal
  EXPECT_EQ(m, Diagonal(60, 40, 30, 24));
  MatrixScaleElements(m, 0.5);
  EXPECT_EQ(m, Diagonal(30, 20, 15, 12));
}

TEST(Matrix, CADInvertReportsSingularMatrices) {
  // diag(2, 4, 8) with the translation (1, 2, 3): the inverse scales by (1/2, 1/4, 1/8) and
  // translates by (-1/2, -2/4, -3/8); every element is exact in single precision.
  Matrix m = Diagonal(2, 4, 8, 1);
  m.val[3][0] = 1;
  m.val[3][1] = 2;
  m.val[3][2] = 3;
  Matrix inv = m;
  EXPECT_TRUE(inv.CADInvert(1e-40f));
  Matrix expected = Diagonal(0.5, 0.25, 0.125, 1);
  expected.val[3][0] = -0.5;
  expected.val[3][1] = -0.5;
  expected.val[3][2] = -0.375;
  EXPECT_EQ(inv, expected);
  ExpectNear(TPoint3D(3, 6, 11).UnTransform(m), {1, 1, 1}, 0);

  // The identity inverts to itself and says so.
  Matrix id = IdentityMatrix;
  EXPECT_TRUE(id.CADInvert(1e-40f));
  EXPECT_EQ(id, IdentityMatrix);

  // Singular: the identity results, and the answer tells it apart.
  Matrix singular = Diagonal(1, 0, 1, 1);
  EXPECT_FALSE(singular.CADInvert(1e-40f));
  EXPECT_EQ(singular, IdentityMatrix);
  // |det| = 1e-3 below the epsilon 1e-2 counts as singular too.
  Matrix small = Diagonal(0.1, 0.1, 0.1, 1);
  EXPECT_FALSE(small.CADInvert(1e-2f));
  // UnTransform by a singular matrix is the identity transform.
  ExpectNear(TPoint3D(1, 2, 3).UnTransform(Diagonal(1, 0, 1, 1)), {1, 2, 3}, 0);
}

TEST(Matrix, CADInvertFormsTheAdjugateInSinglePrecision) {
  // diag(0.1, 1, 1, 1): d = 0.1 from the double value; the adjugate's [1][1] is the
  // single-precision 0.1 (0.100000001490116...), so the inverse's [1][1] is 0.1f / 0.1, not 1.
  Matrix m = Diagonal(0.1, 1, 1, 1);
  ASSERT_TRUE(m.CADInvert(1e-40f));
  const double f = static_cast<double>(0.1f);
  EXPECT_EQ(m.val[1][1], f * (1.0 / 0.1));
  EXPECT_NE(m.val[1][1], 1.0);
  EXPECT_EQ(m.val[0][0], 1.0 * (1.0 / 0.1));
}

TEST(Ocs, TransformationMatrixHasTheAxesAsColumns) {
  const Matrix m = TMatrixUtils::TransformationMatrix({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  EXPECT_EQ(m.val[0][0], 1);
  EXPECT_EQ(m.val[1][0], 2);
  EXPECT_EQ(m.val[2][0], 3);
  EXPECT_EQ(m.val[0][2], 7);
  EXPECT_EQ(m.val[2][2], 9);
  EXPECT_EQ(m.val[3][3], 1);
  EXPECT_EQ(m.val[3][0], 0);
  // A world point maps to its dot products with the axes.
  ExpectNear(PointTransform({1, 0, 1}, m), {4, 10, 16}, 0);
}

TEST(Ocs, WorldToObjectCoordinates) {
  const TPoint3D p(1, 2, 3);
  ExpectNear(p.FromWcsToOcs(UnitZ3D), p, 0);
  // The extrusion is used as passed: only x and y axes are normalised.
  ExpectNear(p.FromWcsToOcs({0, 0, 2}), {1, 2, 6}, 0);
  // N = -z: Ax = Y x N = (-1, 0, 0), Ay = N x Ax = (0, 1, 0).
  ExpectNear(p.FromWcsToOcs(NegUnitZ3D), {-1, 2, -3}, 0);

  // The 1/64 rule. With N = (0.015, 0, 1) (x below 1/64): Ax = Y x N ~ (1, 0, -0.015), so the
  // world y axis keeps its place: (0, 1, 0) -> (0, 1, 0).
  ExpectNear(UnitY3D.FromWcsToOcs({0.015, 0, 1}), {0, 1, 0});
  // With N = (1/64, 0, 1) (not strictly below): Ax = Z x N = (0, 1/64, 0) -> (0, 1, 0),
  // so the world y axis becomes the object x axis: (0, 1, 0) -> (1, 0, 0).
  ExpectNear(UnitY3D.FromWcsToOcs({0.015625, 0, 1}), {1, 0, 0});
  // Same on the y component: below the limit Ax = Y x N = (1, 0, 0), at it Ax = Z x N ~ (-1, 0, 0).
  ExpectNear(UnitX3D.FromWcsToOcs({0, 0.015, 1}), {1, 0, 0});
  ExpectNear(UnitX3D.FromWcsToOcs({0, 0.015625, 1}), {-1, 0, 0});
}

TEST(Ocs, ObjectToWorldUndoesWorldToObject) {
  // The inverse goes through the single-precision adjugate: about 1e-7 relative.
  const TPoint3D axes[] = {{1, 1, 1}, {0, 0, -1}, {0.01, -0.01, 1}, {0.6, 0, 0.8}, {0, 3, 0}};
  const TPoint3D p(12.5, -3.25, 7);
  for (const TPoint3D& n : axes) {
    ExpectNear(p.FromWcsToOcs(n).FromOcsToWcs(n), p, 1e-5);
    // Orthonormal axes: lengths survive.
    const TPoint3D unit = n.Normalize();
    EXPECT_NEAR(p.FromWcsToOcs(unit).VectorLength(), p.VectorLength(), 1e-12);
  }
  ExpectNear(p.FromOcsToWcs(UnitZ3D), p, 0);
}

TEST(DblRect, ContainmentIncludesEdgesAndCorners) {
  const TDblRect r(0, 2, 4, 1);  // Left, Top, Right, Bottom; y up
  for (const TPoint2D& p : {TPoint2D(0, 1), TPoint2D(4, 2), TPoint2D(0, 2), TPoint2D(4, 1), TPoint2D(2, 1),
                            TPoint2D(2, 2), TPoint2D(0, 1.5), TPoint2D(4, 1.5), TPoint2D(2, 1.5)})
    EXPECT_TRUE(r.IsPoint2DinRect(p)) << p.x << "," << p.y;
  EXPECT_FALSE(r.IsPoint2DinRect({2, 2.0000001}));
  EXPECT_FALSE(r.IsPoint2DinRect({-1e-300, 1.5}));
  EXPECT_FALSE(TDblRect(0, 0, 4, 1).IsPoint2DinRect({2, 0.5}));  // Bottom > Top: empty
  EXPECT_EQ(r.TopLeft(), TPoint2D(0, 2));
  EXPECT_EQ(r.BottomRight(), TPoint2D(4, 1));
}

}  // namespace
