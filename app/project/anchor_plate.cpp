#include "app/project/anchor_plate.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

// n points on the ellipse W x L, scaled per axis so that the outline spans exactly W by L.
core::TPointList MakePolygon(int n, double aStartAngle, double W, double L) {
  std::vector<double> angles(static_cast<std::size_t>(n));
  double xmin = std::numeric_limits<double>::max(), xmax = -std::numeric_limits<double>::max();
  double ymin = xmin, ymax = xmax;
  for (int i = 0; i < n; ++i) {
    const double a = aStartAngle + i * 2 * std::numbers::pi / n;
    angles[static_cast<std::size_t>(i)] = a;
    const double x = std::cos(a) * W / 2, y = std::sin(a) * L / 2;
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  // A plate of no width or length has no span to scale by; its outline collapses to the axis.
  const double fx = xmax > xmin ? W / (xmax - xmin) : 0.0;
  const double fy = ymax > ymin ? L / (ymax - ymin) : 0.0;
  core::TPointList points;
  points.reserve(angles.size());
  for (double a : angles) points.emplace_back(std::cos(a) * fx * (W / 2), std::sin(a) * fy * (L / 2), 0.0);
  return points;
}

}  // namespace

void TAnchorPlate::Init() {
  using core::TLengthUnit;
  const model::TUnitSystem unitSystem = UnitSystem();
  SetUnitSystemDefault(unitSystem, FWidth, 10, TLengthUnit::lu_in, 250, TLengthUnit::lu_mm);
  SetUnitSystemDefault(unitSystem, FLength, 10, TLengthUnit::lu_in, 250, TLengthUnit::lu_mm);
  SetUnitSystemDefault(unitSystem, FThickness, 0.375, TLengthUnit::lu_in, 10, TLengthUnit::lu_mm);
  SetUnitSystemDefault(unitSystem, FStandOffDistance, 1, TLengthUnit::lu_in, 25, TLengthUnit::lu_mm);
  FShape = model::TAnchorPlateShape::apsViereck;
  FVisible = true;
  FStandOffType = model::TDuebelBiegungType::dbtNone;
  FStandOffRestraint = 2.0;
}

core::TPointList TAnchorPlate::GetPoints(core::TLengthUnit aUnit) const {
  const double width = FWidth.GetValueIn(aUnit);
  switch (FShape) {
    case model::TAnchorPlateShape::apsKreis:
      return MakePolygon(32, std::numbers::pi, width, width);
    case model::TAnchorPlateShape::apsEllipse:
      return MakePolygon(32, std::numbers::pi, width, FLength.GetValueIn(aUnit));
    default:
      return MakePolygon(4, 5 * std::numbers::pi / 4, width, FLength.GetValueIn(aUnit));
  }
}

}  // namespace app
