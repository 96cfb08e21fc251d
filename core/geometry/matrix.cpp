#include "core/geometry/matrix.h"

#include <cmath>

namespace core {

Matrix MatrixMultiply(const Matrix& A, const Matrix& B) {
  Matrix r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += A.val[i][k] * B.val[k][j];
      r.val[i][j] = s;
    }
  return r;
}

Matrix Matrix::MatrixMultiply(const Matrix& aMatrix) const { return core::MatrixMultiply(*this, aMatrix); }

double Determinant3x3(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                      double c2, double c3) {
  return a1 * (b2 * c3 - b3 * c2) - b1 * (a2 * c3 - a3 * c2) + c1 * (a2 * b3 - a3 * b2);
}

namespace {

// The minor of element [row][col]: the 3x3 determinant left when that row and column go.
double Minor(const Matrix& M, int row, int col) {
  double m[3][3];
  for (int i = 0, r = 0; i < 4; ++i) {
    if (i == row) continue;
    for (int j = 0, c = 0; j < 4; ++j) {
      if (j == col) continue;
      m[r][c++] = M.val[i][j];
    }
    ++r;
  }
  // Determinant3x3 takes columns; the determinant of the transpose is the same.
  return Determinant3x3(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
}

}  // namespace

double MatrixDeterminant(const Matrix& M) {
  double d = 0.0;
  for (int j = 0; j < 4; ++j) {
    const double term = M.val[0][j] * Minor(M, 0, j);
    d += (j % 2 == 0) ? term : -term;
  }
  return d;
}

void MatrixAdjoint(Matrix& M) {
  Matrix adj;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double cofactor = Minor(M, i, j);
      adj.val[j][i] = ((i + j) % 2 == 0) ? cofactor : -cofactor;
    }
  M = adj;
}

void MatrixScaleElements(Matrix& M, double f) {
  for (auto& row : M.val)
    for (double& e : row) e *= f;
}

bool Matrix::CADInvert(float Epsilon) {
  const double d = MatrixDeterminant(*this);
  if (std::fabs(d) >= static_cast<double>(Epsilon)) {
    for (auto& row : val)
      for (double& e : row) e = static_cast<double>(static_cast<float>(e));
    MatrixAdjoint(*this);
    MatrixScaleElements(*this, 1.0 / d);
    return true;
  }
  *this = IdentityMatrix;
  return false;
}

}  // namespace core
