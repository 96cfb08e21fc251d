#include "core/geometry/matrix_utils.h"

namespace core {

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

}  // namespace core
