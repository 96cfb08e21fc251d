#pragma once
// Builders of transformation matrices in the row-vector convention (p' = (x, y, z, 1) * M),
// their older transposed variants, and the product of optional matrices.

#include "core/base/tolerance.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point3d.h"

#include <optional>

namespace core {

class TMatrixUtils {
 public:
  TMatrixUtils() = delete;

  /// A heap matrix set to the identity; release it with Deallocate_Matrix.
  static pMatrix Allocate_Matrix();
  /// Frees m and sets it to null.
  static void Deallocate_Matrix(pMatrix& m);

  /// Identity with row 3 = (aDirection, 1).
  static Matrix TranslateMatrix(const TPoint3D& aDirection);
  static Matrix ScaleMatrix(double aFactor);
  static Matrix ScaleMatrix(const TPoint3D& p);
  /// Rotation about the axis through the origin; counter-clockwise for positive angles, the
  /// same sense as TPoint3D::Rotate.
  static Matrix RotateMatrix(Extended AngleInRad, const TPoint3D& aAxis);
  /// Identity whose upper 3x3 has the three vectors as columns: applied to a world point it
  /// yields the point's coordinates along the axes (world to local for orthonormal axes).
  static Matrix TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy, const TPoint3D& aAxisz);
};

/// The transposed (column-vector) forms: under Transform they turn, or map, the other way.
class TMatrixUtilsLegacy : public TMatrixUtils {
 public:
  /// The three vectors as rows: local to world under the row-vector convention.
  static Matrix CreateTransformation(const TPoint3D& aAxisx, const TPoint3D& aAxisy, const TPoint3D& aAxisz);
  // Cosine and sine are taken as passed; nothing checks that they belong to one angle.
  static Matrix XRotateMatrix(double cos_a, double sin_a);
  static Matrix YRotateMatrix(double cos_a, double sin_a);
  static Matrix ZRotateMatrix(double cos_a, double sin_a);
};

/// The product A * B of two optional matrices, by value: a missing operand counts as the
/// identity (the other one is answered); nothing when both are missing.
std::optional<Matrix> MultiplyMatrixPtr(const Matrix* A, const Matrix* B);

}  // namespace core
