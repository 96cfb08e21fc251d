/*
 * Moves matrices and points between double and single precision, inverts a 4x4 single matrix, and
 * derives coordinate frames from a matrix or an extrusion direction. The world axis routines
 * narrow the matrix to singles, invert it there, widen the result and transform the axis with it,
 * so they carry float precision. The extrusion routines build their frame directly in the kit's
 * own types. No state is kept between calls.
 */
#include "cad/geometry/coordinate_helpers.h"

#include <cmath>
#include <exception>

namespace cad::geometry {

namespace {

// The axis rule's threshold: an extrusion within 1/64 of the Z axis takes world Y as helper.
constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

float Det3(float a1, float a2, float a3, float b1, float b2, float b3, float c1, float c2, float c3) {
  return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

// The 3x3 minor of M without row r and column c.
float Minor(const TMatrix4f& M, int r, int c) {
  float m[9];
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 4; ++j) {
      if (j == c) continue;
      m[k++] = M.val[i][j];
    }
  }
  // The minor goes in transposed, column by column, which leaves a determinant unchanged.
  return Det3(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]);
}

void WorldAxisInMatrixFrame(const Matrix& M, const TPoint3D& aAxis, TPoint3D& aResult) {
  try {
    TMatrix4f single;
    MatrixToSingle(M, single);
    // A determinant near zero yields the identity instead of an exception, so the result is then
    // the normalised axis itself.
    InvertMatrix4f(single);
    Matrix inverse;
    MatrixFromSingle(single, inverse);
    aResult = core::PointTransform(aAxis, inverse).Normalize();
  } catch (const std::exception&) {
    aResult = aAxis;
  }
}

}  // namespace

void InvertMatrix4f(TMatrix4f& M) {
  float det = 0.0f;
  for (int c = 0; c < 4; ++c) det += ((c % 2) ? -1.0f : 1.0f) * M.val[0][c] * Minor(M, 0, c);
  if (std::fabs(det) < 1e-40f) {
    M = TMatrix4f{};
    for (int i = 0; i < 4; ++i) M.val[i][i] = 1.0f;
    return;
  }
  TMatrix4f inverse;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)  // adjugate: transposed cofactors
      inverse.val[c][r] = (((r + c) % 2) ? -1.0f : 1.0f) * Minor(M, r, c) / det;
  M = inverse;
}

void MatrixToSingle(const Matrix& aMatrix, TMatrix4f& aResult) {
  const Matrix m = aMatrix;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) aResult.val[r][c] = static_cast<float>(m.val[r][c]);
}

void MatrixFromSingle(const TMatrix4f& aMatrix, Matrix& aResult) {
  const TMatrix4f m = aMatrix;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) aResult.val[r][c] = m.val[r][c];
}

void MatrixCopy(const Matrix& aSource, Matrix& aDest) { aDest = aSource; }

void PointToSingleVector(const TPoint3D& aPoint, TVector3f& aResult) {
  aResult = {static_cast<float>(aPoint.x), static_cast<float>(aPoint.y), static_cast<float>(aPoint.z)};
}

void SingleVectorToPoint(const TVector3f& aVector, TPoint3D& aResult) {
  aResult = {aVector.x, aVector.y, aVector.z};
}

void PointCopy(const TPoint3D& aSource, TPoint3D& aDest) { aDest = aSource; }

void WorldZAxisInMatrixFrame(const Matrix& M, TPoint3D& aResult) {
  WorldAxisInMatrixFrame(M, core::UnitZ3D, aResult);
}

void WorldXAxisInMatrixFrame(const Matrix& M, TPoint3D& aResult) {
  WorldAxisInMatrixFrame(M, core::UnitX3D, aResult);
}

void ArbitraryAxisTransform(const TPoint3D& N, const TPoint3D& P, TPoint3D& aOcsPoint, Matrix& M, Matrix& aInverse) {
  // N and P are copied first, so aOcsPoint may be the same object as either of them.
  const TPoint3D n = N;
  const TPoint3D p = P;
  Matrix frame = core::IdentityMatrix;
  if (!n.Equals(core::UnitZ3D, 0.0f)) {
    const TPoint3D w =
        (std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit) ? core::UnitY3D : core::UnitZ3D;
    // For N = (0, 0, -1) the helper is Y, which gives Ax = (-1, 0, 0) and Ay = (0, 1, 0).
    const TPoint3D ax = w.Cross(n).Normalize();
    const TPoint3D ay = n.Cross(ax).Normalize();
    const TPoint3D* rows[3] = {&ax, &ay, &n};
    for (int r = 0; r < 3; ++r) {
      frame.val[r][0] = rows[r]->x;
      frame.val[r][1] = rows[r]->y;
      frame.val[r][2] = rows[r]->z;
    }
  }
  Matrix inverse = frame;
  inverse.CADInvert(1e-40f);
  // M and aInverse may be one matrix, as in ArbitraryAxisPoint: both are filled from locals and
  // the point below uses the local inverse, so the overwrite does not disturb it.
  M = frame;
  aInverse = inverse;
  aOcsPoint = core::PointTransform(p, inverse);
}

void ArbitraryAxisPoint(const TPoint3D& N, const TPoint3D& P, TPoint3D& aOcsPoint) {
  Matrix scratch;
  ArbitraryAxisTransform(N, P, aOcsPoint, scratch, scratch);
}

}  // namespace cad::geometry
