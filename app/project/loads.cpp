/*
 * Resets the loads of a case to zero and its load options to their defaults.
 */
#include "app/project/loads.h"

namespace app {

void TLoads::Init() {
  using core::TForceUnit;
  using core::TMomentUnit;
  // Both loops pass this one unit system, with zero given for either unit of each pair.
  const model::TUnitSystem unitSystem = UnitSystem();
  for (core::TForceValue* force : {&FN_u, &FV_uy, &FV_uz})
    SetUnitSystemDefault(unitSystem, *force, 0, TForceUnit::fu_lbf, 0, TForceUnit::fu_kN);
  for (core::TMomentValue* moment : {&FM_ux, &FM_uy, &FM_uz})
    SetUnitSystemDefault(unitSystem, *moment, 0, TMomentUnit::mu_lbf_ft, 0, TMomentUnit::mu_kNm);
  FACI_LoadFactor = model::TAmerica_LoadFactors::lfACI318_Section_9_2;
  FBuiltUpGroutPads = false;
  FSustainedLoad = false;
  FThroughHoleOk = true;
}

}  // namespace app
