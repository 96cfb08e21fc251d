/*
 * Runs one free-layout calculator over all combinations of a result, then turns the flags it
 * collected into messages; the calculator is set up once per call, before the loop.
 */
#include "engines/forces/calc_forces.h"

#include "core/base/tolerance.h"

#include <cmath>
#include <numbers>

namespace engines::forces {

using calc::TDuebelPlausibilityType;

double TCalcForces::Diameter(const calc::TCalcParameterForces& aCalcParameter,
                             const calc::TCalcDuebelForces& aCalcDuebel) {
  if (!aCalcParameter.FUseSpannungsquerschnitt || core::IsZero(aCalcDuebel.CrossSectionStress()))
    return aCalcDuebel.CoreDiameter();
  // Solves A = pi d² / 4 for d: a stress cross-section of 157 mm² gives a diameter of about 14.14
  // mm.
  return std::sqrt(4 * aCalcDuebel.CrossSectionStress() / std::numbers::pi);
}

bool TCalcForces::Calc(const calc::TCalcParameterForces& aCalcParameter, const calc::TCalcDuebelForces& aCalcDuebel,
                       calc::TDuebelResult& aDuebelResult) {
  TFreieDuebelCalc& calc = *FFreieDuebelCalc;
  calc.InitPosition(aCalcParameter, Diameter(aCalcParameter, aCalcDuebel));
  for (calc::TLastKombination* combination : *aDuebelResult.LastKombinationen()) {
    calc.CalcSchnittkraefte(*combination);
    // Only the front row of an edge takes shear along it.
    if (!aCalcParameter.FParallelLoadsOnlyFirstRow) continue;
    // Runs after CalcSchnittkraefte, which has just refilled this list; with no result there is
    // nothing to strip.
    if (const calc::TLastfallResult* governing = combination->LastfallResult())
      for (calc::TSchnittkraefte* set : *governing->FSchnittkraftList)
        if (set->SKType()->SKNachweisType() == calc::TSKNachweisType::skEdge) set->RemoveLoadsParallelFromBackRows();
  }
  // Flags pile up over all combinations, so a problem met in three of them still gives one
  // message.
  for (TDuebelPlausibilityType type :
       {TDuebelPlausibilityType::ptCalcSchnittkraftZug, TDuebelPlausibilityType::ptCalcSchnittkraftQuer,
        TDuebelPlausibilityType::ptAnchorKerndurchmesser, TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus})
    if (calc.HasPlausibilities(type)) aDuebelResult.PlausibilityList()->AddError("", type);
  return !calc.HasPlausibilities();
}

}  // namespace engines::forces
