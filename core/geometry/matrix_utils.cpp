#include "core/geometry/matrix_utils.h"

#include <cmath>

namespace core {

pMatrix TMatrixUtils::Allocate_Matrix() { return new Matrix(IdentityMatrix); }

void TMatrixUtils::Deallocate_Matrix(pMatrix& m) {
  delete m;
  m = nullptr;
}

Matrix TMatrixUtils::TranslateMatrix(const TPoint3D& aDirection) {
  Matrix m = IdentityMatrix;
  m.val[3][0] = aDirection.x;
  m.val[3][1] = aDirection.y;
  m.val[3][2] = aDirection.z;
  return m;
}

Matrix TMatrixUtils::ScaleMatrix(double aFactor) { return ScaleMatrix(TPoint3D(aFactor, aFactor, aFactor)); }

Matrix TMatrixUtils::ScaleMatrix(const TPoint3D& p) {
  Matrix m = IdentityMatrix;
  m.val[0][0] = p.x;
  m.val[1][1] = p.y;
  m.val[2][2] = p.z;
  return m;
}

Matrix TMatrixUtils::RotateMatrix(Extended AngleInRad, const TPoint3D& aAxis) {
  const TPoint3D k = aAxis.Normalize();
  const Extended c = std::cos(AngleInRad), s = std::sin(AngleInRad), t = 1.0L - c;
  const Extended kx = k.x, ky = k.y, kz = k.z;
  Matrix m = IdentityMatrix;
  m.val[0][0] = static_cast<double>(kx * kx * t + c);
  m.val[0][1] = static_cast<double>(kx * ky * t + kz * s);
  m.val[0][2] = static_cast<double>(kx * kz * t - ky * s);
  m.val[1][0] = static_cast<double>(kx * ky * t - kz * s);
  m.val[1][1] = static_cast<double>(ky * ky * t + c);
  m.val[1][2] = static_cast<double>(ky * kz * t + kx * s);
  m.val[2][0] = static_cast<double>(kx * kz * t + ky * s);
  m.val[2][1] = static_cast<double>(ky * kz * t - kx * s);
  m.val[2][2] = static_cast<double>(kz * kz * t + c);
  return m;
}

Matrix TMatrixUtils::TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                          const TPoint3D& aAxisz) {
  Matrix m = IdentityMatrix;
  const TPoint3D* axes[3] = {&aAxisx, &aAxisy, &aAxisz};
  for (int col = 0; col < 3; ++col) {
    m.val[0][col] = axes[col]->x;
    m.val[1][col] = axes[col]->y;
    m.val[2][col] = axes[col]->z;
  }
  return m;
}

Matrix TMatrixUtilsLegacy::CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy,
                                                const TPoint3D& aAxisz) {
  Matrix m = IdentityMatrix;
  const TPoint3D* axes[3] = {&aAxisx, &aAxisy, &aAxisz};
  for (int row = 0; row < 3; ++row) {
    m.val[row][0] = axes[row]->x;
    m.val[row][1] = axes[row]->y;
    m.val[row][2] = axes[row]->z;
  }
  return m;
}

Matrix TMatrixUtilsLegacy::XRotateMatrix(double cos_a, double sin_a) {
  Matrix m = IdentityMatrix;
  m.val[1][1] = cos_a;
  m.val[1][2] = -sin_a;
  m.val[2][1] = sin_a;
  m.val[2][2] = cos_a;
  return m;
}

Matrix TMatrixUtilsLegacy::YRotateMatrix(double cos_a, double sin_a) {
  Matrix m = IdentityMatrix;
  m.val[0][0] = cos_a;
  m.val[0][2] = sin_a;
  m.val[2][0] = -sin_a;
  m.val[2][2] = cos_a;
  return m;
}

Matrix TMatrixUtilsLegacy::ZRotateMatrix(double cos_a, double sin_a) {
  Matrix m = IdentityMatrix;
  m.val[0][0] = cos_a;
  m.val[0][1] = -sin_a;
  m.val[1][0] = sin_a;
  m.val[1][1] = cos_a;
  return m;
}

std::optional<Matrix> MultiplyMatrixPtr(const Matrix* A, const Matrix* B) {
  if (!B) return A ? std::optional<Matrix>(*A) : std::nullopt;
  if (!A) return *B;
  return MatrixMultiply(*A, *B);
}

}  // namespace core
