#pragma once
// A point in the plane whose coordinates are lengths with their own units.

#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"
#include "core/units/quantity_values.h"

namespace calc {

class TGeometryPoint2D {
 public:
  /// x and y 0 in the display length unit.
  TGeometryPoint2D() = default;
  TGeometryPoint2D(double X, double Y, core::TLengthUnit aUnit) : FX(X, aUnit), FY(Y, aUnit) {}
  virtual ~TGeometryPoint2D() = default;
  TGeometryPoint2D(const TGeometryPoint2D&) = delete;
  TGeometryPoint2D& operator=(const TGeometryPoint2D&) = delete;

  core::TLengthValue& X() { return FX; }
  const core::TLengthValue& X() const { return FX; }
  core::TLengthValue& Y() { return FY; }
  const core::TLengthValue& Y() const { return FY; }

  /// (x, y) in the display length unit.
  core::TPoint2D AsPoint2D() const { return {FX.Value(), FY.Value()}; }
  core::TPoint2D AsPoint2D(core::TLengthUnit aUnit) const { return {FX.GetValueIn(aUnit), FY.GetValueIn(aUnit)}; }
  /// (x, y, 0) in the display length unit.
  core::TPoint3D AsPoint3D() const { return {FX.Value(), FY.Value(), 0.0}; }
  core::TPoint3D AsPoint3D(core::TLengthUnit aUnit, double Z) const {
    return {FX.GetValueIn(aUnit), FY.GetValueIn(aUnit), Z};
  }

  /// Copies x and y with their units.
  virtual void Assign(const TGeometryPoint2D& Source);
  /// Adds the deltas in aUnit; both coordinates end up in aUnit.
  void Move(double aDeltaX, double aDeltaY, core::TLengthUnit aUnit);
  /// x and y of the point in aUnit; z is ignored.
  void FromPoint3D(const core::TPoint3D& aPoint3D, core::TLengthUnit aUnit);

 protected:
  core::TLengthValue FX;
  core::TLengthValue FY;  // declared last, freed first
};

}  // namespace calc
