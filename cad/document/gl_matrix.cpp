/*
 * Builds the fixed-function matrices in C++ and carries points between eye and window coordinates
 * without asking GL. Points are rows multiplied from the left, so translations sit in row 3 and
 * the perspective w comes from column 3. EyeToWindow projects, divides by w and scales to the
 * viewport; WindowToEye undoes these steps in reverse through InvertMatrix. Points that cannot be
 * mapped come back as NaN, which callers have to test for.
 */
#include "cad/document/gl_matrix.h"

#include "core/geometry/matrix_utils.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace cad::document {

core::Matrix MatrixFromGL(const double* m) {
  core::Matrix r;
  // Element 12, GL's x translation, lands in val[12 / 4][12 % 4] = val[3][0].
  for (int i = 0; i < 16; ++i) r.val[i / 4][i % 4] = m[i];
  return r;
}

void MatrixToGL(const core::Matrix& aMatrix, double* m) {
  for (int i = 0; i < 16; ++i) m[i] = aMatrix.val[i / 4][i % 4];
}

// The stored-drawing inversion (Matrix::CADInvert) rounds to single, too coarse for picking.
bool InvertMatrix(const core::Matrix& aMatrix, core::Matrix& aResult) {
  const double d = core::MatrixDeterminant(aMatrix);
  // Only an exact zero, an infinity or a NaN is refused; a nearly singular matrix still gets an
  // inverse, with large elements.
  if (d == 0.0 || !std::isfinite(d)) return false;
  // Worked out in a copy and stored last, so aMatrix and aResult may be the same object. A scale
  // by 2 on three axes has determinant 8 and adjoint diagonal 4, 4, 4, 8, giving 0.5, 0.5, 0.5, 1.
  core::Matrix inverse = aMatrix;
  core::MatrixAdjoint(inverse);
  core::MatrixScaleElements(inverse, 1.0 / d);
  aResult = inverse;
  return true;
}

core::Matrix GLRotationMatrix(double angle, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length == 0.0) return core::IdentityMatrix;
  return core::TMatrixUtils::RotateMatrix(angle * std::numbers::pi / 180.0,
                                          core::TPoint3D(x / length, y / length, z / length));
}

core::Matrix GLOrthoMatrix(double left, double right, double bottom, double top, double zNear, double zFar) {
  core::Matrix m = core::IdentityMatrix;
  m.val[0][0] = 2.0 / (right - left);
  m.val[1][1] = 2.0 / (top - bottom);
  m.val[2][2] = -2.0 / (zFar - zNear);
  m.val[3][0] = -(right + left) / (right - left);
  m.val[3][1] = -(top + bottom) / (top - bottom);
  m.val[3][2] = -(zFar + zNear) / (zFar - zNear);
  return m;
}

core::Matrix GLFrustumMatrix(double left, double right, double bottom, double top, double zNear, double zFar) {
  // The elements not set below, val[3][3] among them, must be zero, so this relies on what a
  // default core::Matrix holds.
  core::Matrix m;
  m.val[0][0] = 2.0 * zNear / (right - left);
  m.val[1][1] = 2.0 * zNear / (top - bottom);
  m.val[2][0] = (right + left) / (right - left);
  m.val[2][1] = (top + bottom) / (top - bottom);
  m.val[2][2] = -(zFar + zNear) / (zFar - zNear);
  // Makes w equal to -z, the distance in front of the eye. With zNear 1 and zFar 3, z = -1 gives
  // (2 - 3) / 1 = -1 and z = -3 gives (6 - 3) / 3 = 1.
  m.val[2][3] = -1.0;
  m.val[3][2] = -2.0 * zFar * zNear / (zFar - zNear);
  return m;
}

namespace {

std::array<double, 4> RowTimes(const std::array<double, 4>& v, const core::Matrix& M) {
  std::array<double, 4> r{};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k) r[c] += v[k] * M.val[k][c];
  return r;
}

}  // namespace

core::TPoint3D EyeToWindow(const core::TPoint3D& aEye, const core::Matrix& aProjection,
                           const TGLViewport& aViewport) {
  const auto clip = RowTimes({aEye.x, aEye.y, aEye.z, 1.0}, aProjection);
  // Tested before the division: a negative w would mirror a point behind the eye into the picture.
  if (clip[3] <= 0.0) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
  }
  const double x = clip[0] / clip[3], y = clip[1] / clip[3], z = clip[2] / clip[3];
  // In a viewport 800 wide starting at 0, a normalised x of 0.5 lands on 1.5 * 0.5 * 800 = 600.
  return {aViewport[0] + (x + 1.0) * 0.5 * aViewport[2], aViewport[1] + (y + 1.0) * 0.5 * aViewport[3],
          (z + 1.0) * 0.5};
}

core::TPoint3D WindowToEye(const core::TPoint3D& aWindow, const core::Matrix& aProjection,
                           const TGLViewport& aViewport) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  core::Matrix inverse;
  // The viewport sizes are divisors below, so they are checked along with the inversion. Window x
  // 600 of 800 goes back to 2 * 600 / 800 - 1 = 0.5.
  if (aViewport[2] == 0 || aViewport[3] == 0 || !InvertMatrix(aProjection, inverse)) return {nan, nan, nan};
  const std::array<double, 4> ndc{2.0 * (aWindow.x - aViewport[0]) / aViewport[2] - 1.0,
                                  2.0 * (aWindow.y - aViewport[1]) / aViewport[3] - 1.0, 2.0 * aWindow.z - 1.0,
                                  1.0};
  const auto eye = RowTimes(ndc, inverse);
  // A w of zero stands for a point at infinity, which has no eye coordinates.
  if (eye[3] == 0.0) return {nan, nan, nan};
  return {eye[0] / eye[3], eye[1] / eye[3], eye[2] / eye[3]};
}

}  // namespace cad::document
