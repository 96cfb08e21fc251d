#pragma once
// The 4x4 transformation matrix.
//
// Row-vector convention: a point is transformed as (x, y, z, 1) * M, so the translation sits
// in row 3 and a product A * B applies A first.

namespace core {

struct Matrix {
  double val[4][4]{};

  /// Self * aMatrix: transforming by the product applies Self first, then aMatrix.
  Matrix MatrixMultiply(const Matrix& aMatrix) const;

  /// Inverts in place by adjugate and determinant. The adjugate is formed from the elements
  /// rounded to single precision (the determinant from the full values), as stored drawings
  /// expect. When |determinant| < Epsilon the matrix becomes the identity and the answer is
  /// false, so callers can tell a singular matrix from one whose inverse is the identity.
  bool CADInvert(float Epsilon);

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

using pMatrix = Matrix*;

inline constexpr Matrix IdentityMatrix{{{1.0, 0.0, 0.0, 0.0},
                                        {0.0, 1.0, 0.0, 0.0},
                                        {0.0, 0.0, 1.0, 0.0},
                                        {0.0, 0.0, 0.0, 1.0}}};

/// A * B.
Matrix MatrixMultiply(const Matrix& A, const Matrix& B);

/// The determinant of the 3x3 matrix with the columns (a1, a2, a3), (b1, b2, b3), (c1, c2, c3).
double Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                      double c2, double c3);

/// Cofactor expansion along row 0.
double MatrixDeterminant(const Matrix& M);

/// Replaces M by its adjugate (the transposed matrix of signed cofactors).
void MatrixAdjoint(Matrix& M);

/// Multiplies all sixteen elements by f.
void MatrixScaleElements(Matrix& M, double f);

}  // namespace core
