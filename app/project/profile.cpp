/*
 * Resets the profile's two coordinates to zero, naming an inch and a millimetre default for the
 * unit system in force.
 */
#include "app/project/profile.h"

namespace app {

void TProfile::Init() {
  using core::TLengthUnit;
  const model::TUnitSystem unitSystem = UnitSystem();
  SetUnitSystemDefault(unitSystem, FPositionY, 0, TLengthUnit::lu_in, 0, TLengthUnit::lu_mm);
  SetUnitSystemDefault(unitSystem, FPositionZ, 0, TLengthUnit::lu_in, 0, TLengthUnit::lu_mm);
}

}  // namespace app
