#pragma once
// Builders of transformation matrices in the row-vector convention (p' = (x, y, z, 1) * M).

#include "core/geometry/matrix.h"
#include "core/geometry/point3d.h"

namespace core {

class TMatrixUtils {
 public:
  TMatrixUtils() = delete;

  /// Identity whose upper 3x3 has the three vectors as columns: applied to a world point it
  /// yields the point's coordinates along the axes (world to local for orthonormal axes).
  static Matrix TransformationMatrix(const TPoint3D& aAxisx, const TPoint3D& aAxisy, const TPoint3D& aAxisz);
};

}  // namespace core
