#include "cad/geometry/coordinate_helpers.h"

#include "cad/geometry/tests/geometry_test_support.h"
#include "core/geometry/matrix_utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad::geometry {
namespace {

using testing::PointNear;

void ExpectRows(const Matrix& M, const TPoint3D& r0, const TPoint3D& r1, const TPoint3D& r2, double aTol = 1e-12) {
  const TPoint3D rows[3] = {r0, r1, r2};
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(PointNear({M.val[r][0], M.val[r][1], M.val[r][2]}, rows[r], aTol)) << "row " << r;
    EXPECT_EQ(M.val[r][3], 0.0);
  }
  EXPECT_EQ(M.val[3][0], 0.0);
  EXPECT_EQ(M.val[3][1], 0.0);
  EXPECT_EQ(M.val[3][2], 0.0);
  EXPECT_EQ(M.val[3][3], 1.0);
}

TEST(ArbitraryAxisTransform, WorldZKeepsTheIdentity) {
  TPoint3D ocs;
  Matrix M;
  Matrix inverse;
  ArbitraryAxisTransform({0, 0, 1}, {1.5, -2, 7}, ocs, M, inverse);
  EXPECT_EQ(M, core::IdentityMatrix);
  EXPECT_EQ(inverse, core::IdentityMatrix);
  EXPECT_TRUE(PointNear(ocs, {1.5, -2, 7}, 0));
}

TEST(ArbitraryAxisTransform, NegativeZTakesWorldYAsHelper) {
  // W = Y: Ax = Y x (0,0,-1) = (-1,0,0), Ay = N x Ax = (0,1,0). The OCS point of P is
  // (P.Ax, P.Ay, P.N) = (-1, 2, -3) for P = (1, 2, 3).
  TPoint3D ocs;
  Matrix M;
  Matrix inverse;
  ArbitraryAxisTransform({0, 0, -1}, {1, 2, 3}, ocs, M, inverse);
  ExpectRows(M, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  EXPECT_TRUE(PointNear(ocs, {-1, 2, -3}, 1e-12));
  TPoint3D only;
  ArbitraryAxisPoint({0, 0, -1}, {1, 2, 3}, only);
  EXPECT_TRUE(PointNear(only, ocs, 0));
}

TEST(ArbitraryAxisTransform, TheOneSixtyFourthTestIsStrict) {
  struct Case {
    TPoint3D N;
    TPoint3D Ax;  // expected first row
  };
  const double l = std::hypot(1.0, 0.01);
  const Case cases[] = {
      // |N.x| = 1/64 is not below 1/64: W = Z, Ax = Z x N = (0, 1/64, 0), normalised (0, 1, 0).
      {{1.0 / 64.0, 0, 1}, {0, 1, 0}},
      // Both below 1/64: W = Y, Ax = Y x N = (1, 0, -0.01), normalised.
      {{0.01, 0.01, 1}, {1 / l, 0, -0.01 / l}},
      // Just below on x alone with y = 0: W = Y, Ax = (1, 0, -x) normalised.
      {{0.015625 - 1e-9, 0, 1}, {1 / std::hypot(1.0, 0.015625 - 1e-9), 0, -(0.015625 - 1e-9) / std::hypot(1.0, 0.015625 - 1e-9)}},
  };
  for (const Case& c : cases) {
    TPoint3D ocs;
    Matrix M;
    Matrix inverse;
    ArbitraryAxisTransform(c.N, {0, 0, 0}, ocs, M, inverse);
    EXPECT_TRUE(PointNear({M.val[0][0], M.val[0][1], M.val[0][2]}, c.Ax, 1e-12)) << c.N.x;
    // The third row is N as given, not normalised.
    EXPECT_TRUE(PointNear({M.val[2][0], M.val[2][1], M.val[2][2]}, c.N, 0));
  }
}

TEST(ArbitraryAxisTransform, TheInverseMapsWorldIntoTheFrame) {
  // N = (1, 0, 0): W = Z, Ax = Z x X = (0, 1, 0), Ay = X x Ax = (0, 0, 1). World (3, 4, 5) has the
  // OCS coordinates (P.Ax, P.Ay, P.N) = (4, 5, 3).
  TPoint3D ocs;
  Matrix M;
  Matrix inverse;
  ArbitraryAxisTransform({1, 0, 0}, {3, 4, 5}, ocs, M, inverse);
  ExpectRows(M, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_TRUE(PointNear(ocs, {4, 5, 3}, 1e-6));
  EXPECT_TRUE(PointNear(core::PointTransform(ocs, M), {3, 4, 5}, 1e-6));
}

TEST(WorldAxisInMatrixFrame, IdentityTranslationRotationAndSingular) {
  TPoint3D z;
  TPoint3D x;
  WorldZAxisInMatrixFrame(core::IdentityMatrix, z);
  WorldXAxisInMatrixFrame(core::IdentityMatrix, x);
  EXPECT_TRUE(PointNear(z, {0, 0, 1}, 1e-7));
  EXPECT_TRUE(PointNear(x, {1, 0, 0}, 1e-7));

  // Translation (1, 2, 3): the inverse adds (-1, -2, -3). Z: (-1, -2, -2) / 3; X: (0, -2, -3) / sqrt 13.
  const Matrix moved = core::TMatrixUtils::TranslateMatrix({1, 2, 3});
  WorldZAxisInMatrixFrame(moved, z);
  WorldXAxisInMatrixFrame(moved, x);
  EXPECT_TRUE(PointNear(z, {-1.0 / 3, -2.0 / 3, -2.0 / 3}, 1e-6));
  const double r13 = std::sqrt(13.0);
  EXPECT_TRUE(PointNear(x, {0, -2 / r13, -3 / r13}, 1e-6));

  // A quarter turn about Z (rows (0,1,0), (-1,0,0)) maps X to Y; its inverse maps X to -Y.
  Matrix turn = core::IdentityMatrix;
  turn.val[0][0] = 0;
  turn.val[0][1] = 1;
  turn.val[1][0] = -1;
  turn.val[1][1] = 0;
  WorldXAxisInMatrixFrame(turn, x);
  EXPECT_TRUE(PointNear(x, {0, -1, 0}, 1e-7));

  // Singular: the single inversion substitutes the identity.
  WorldZAxisInMatrixFrame(Matrix{}, z);
  EXPECT_TRUE(PointNear(z, {0, 0, 1}, 0));
}

TEST(SingleConversions, RoundToSingleAndWiden) {
  Matrix m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m.val[r][c] = 0.1 * (r * 4 + c + 1);
  TMatrix4f single;
  MatrixToSingle(m, single);
  Matrix back;
  MatrixFromSingle(single, back);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(single.val[r][c], static_cast<float>(m.val[r][c]));
      EXPECT_EQ(back.val[r][c], static_cast<double>(static_cast<float>(m.val[r][c])));
    }
  MatrixToSingle(m, single);  // an output may be handed in again
  Matrix copy;
  MatrixCopy(m, copy);
  EXPECT_EQ(copy, m);

  TVector3f v;
  PointToSingleVector({0.1, 0.2, 0.3}, v);
  EXPECT_EQ(v, (TVector3f{0.1f, 0.2f, 0.3f}));
  TPoint3D p;
  SingleVectorToPoint(v, p);
  EXPECT_EQ(p.x, static_cast<double>(0.1f));
  TPoint3D q;
  PointCopy(p, q);
  EXPECT_TRUE(PointNear(q, p, 0));
}

}  // namespace
}  // namespace cad::geometry
