/*
 * Sets the defaults of the concrete member and collects the distances of its active edges.
 */
#include "app/project/concrete.h"

namespace app {

void TConcrete::Init() {
  using core::TLengthUnit;
  const model::TUnitSystem unitSystem = UnitSystem();
  for (core::TLengthValue* value :
       {&FThickness, &FEdgeDistanceLeft, &FEdgeDistanceRight, &FEdgeDistanceBottom, &FEdgeDistanceTop})
    SetUnitSystemDefault(unitSystem, *value, 10, TLengthUnit::lu_in, 250, TLengthUnit::lu_mm);
  // With an unknown unit system the flags stay too, so Init changes nothing at all.
  if (IsKnownUnitSystem(unitSystem)) FEdgeLeft = FEdgeRight = FEdgeBottom = FEdgeTop = false;
}

// The pointers lead into this object: writing through them edits it, and they must not outlive it.
std::vector<core::TLengthValue*> TConcrete::EdgeDistances() {
  std::vector<core::TLengthValue*> result;
  if (FEdgeLeft) result.push_back(&FEdgeDistanceLeft);
  if (FEdgeRight) result.push_back(&FEdgeDistanceRight);
  if (FEdgeBottom) result.push_back(&FEdgeDistanceBottom);
  if (FEdgeTop) result.push_back(&FEdgeDistanceTop);
  return result;
}

}  // namespace app
