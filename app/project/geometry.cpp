/*
 * Owns the anchor group, concrete and plate of a design case and derives the concrete outline from
 * the first two.
 */
#include "app/project/geometry.h"

namespace app {

TGeometry::TGeometry()
    : FAnchorGroup(std::make_unique<TAnchorGroup>()),
      FConcrete(std::make_unique<TConcrete>()),
      FAnchorPlate(std::make_unique<TAnchorPlate>()) {}

void TGeometry::Init() {
  FAnchorGroup->Init();
  FConcrete->Init();
  FAnchorPlate->Init();
}

core::TPointList TGeometry::GetConcretePoints(core::TLengthUnit aUnit) const {
  using core::TLengthValue;
  const auto fromMm = [aUnit](double v) { return TLengthValue::ConvertValue(v, core::TLengthUnit::lu_mm, aUnit); };
  // Group bounds and edge distances are summed as display-unit numbers and converted afterwards.
  // In millimetres, a right bound of 100 with an edge distance of 250 puts xmax at 350.
  const auto fromDisplay = [aUnit](double v) { return TLengthValue::ConvertValue(v, TLengthValue::GlobalUnit(), aUnit); };
  // A side without an edge stays 10000 mm from the origin, standing for concrete that runs on.
  double xmin = fromMm(-10000), ymin = fromMm(-10000), xmax = fromMm(10000), ymax = fromMm(10000);
  const TConcrete& c = *FConcrete;
  const TAnchorGroup& g = *FAnchorGroup;
  if (c.EdgeLeft()) xmin = fromDisplay(g.Left() - c.EdgeDistanceLeft().Value());
  if (c.EdgeRight()) xmax = fromDisplay(g.Right() + c.EdgeDistanceRight().Value());
  if (c.EdgeBottom()) ymin = fromDisplay(g.Bottom() - c.EdgeDistanceBottom().Value());
  if (c.EdgeTop()) ymax = fromDisplay(g.Top() + c.EdgeDistanceTop().Value());
  return {{xmin, ymin, 0}, {xmax, ymin, 0}, {xmax, ymax, 0}, {xmin, ymax, 0}};
}

}  // namespace app
