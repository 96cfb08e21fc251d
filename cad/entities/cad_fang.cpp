#include "cad/entities/cad_fang.h"

namespace cad::entities {

bool Check_closest_vertex(const core::TPoint& aOwnPoint, const core::TPoint& aSearchPoint,
                          TFangResult& aFangResult, int aOsmodeflag, const core::TPoint3D& aPoint) {
  // In double: 32-bit squares overflow for points projected far off screen.
  const double dx = static_cast<double>(aSearchPoint.x) - aOwnPoint.x;
  const double dy = static_cast<double>(aSearchPoint.y) - aOwnPoint.y;
  const double d = dx * dx + dy * dy;
  if (!(d < aFangResult.SquareDistance)) return false;
  aFangResult.SquareDistance = d;
  aFangResult.OsModeFlag = aOsmodeflag;
  aFangResult.closest_vertex = aPoint;
  return true;
}

}  // namespace cad::entities
