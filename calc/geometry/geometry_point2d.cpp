/*
 * Changes a point's two lengths in place, each coordinate handled independently of the other.
 */
#include "calc/geometry/geometry_point2d.h"

namespace calc {

void TGeometryPoint2D::Assign(const TGeometryPoint2D& Source) {
  FX.Assign(Source.FX);
  FY.Assign(Source.FY);
}

void TGeometryPoint2D::Move(double aDeltaX, double aDeltaY, core::TLengthUnit aUnit) {
  // Converting before adding keeps the sum in one unit: 1 cm moved by 5 mm becomes 15 mm.
  FX.SetValueAndUnit(FX.GetValueIn(aUnit) + aDeltaX, aUnit);
  FY.SetValueAndUnit(FY.GetValueIn(aUnit) + aDeltaY, aUnit);
}

void TGeometryPoint2D::FromPoint3D(const core::TPoint3D& aPoint3D, core::TLengthUnit aUnit) {
  FX.SetValueAndUnit(aPoint3D.x, aUnit);
  FY.SetValueAndUnit(aPoint3D.y, aUnit);
}

}  // namespace calc
