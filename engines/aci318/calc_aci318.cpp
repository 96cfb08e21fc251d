/*
 * Drives an ACI 318 verification from the load combinations down to the single steps. Calc stores
 * the inputs, SelectLastkombination points the current lists at one combination, and RunSteps
 * splits its forces into subsets and fills those lists. Mechanical anchors pass through this once
 * per combination at a fixed depth. Adhesive anchors repeat it while the shared depth
 * FEinschraubtiefe grows, until the ultimate combinations agree on one depth, and again if the
 * user has set a depth. CreateCalcACI318 picks the class for the edition.
 */
#include "engines/aci318/calc_aci318.h"

#include "core/base/tolerance.h"
#include "core/format/number_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engines::aci318 {

using model::TLoadType;

bool TCustomCalcACI318::Calc(const calc::TCustomCalcParameterACI318& aCalcParameter, calc::TCustomCalcDuebelACI318& aDuebel,
                             calc::TDuebelResult& aResult) {
  const bool ok = common::TCustomCalc::Calc(aCalcParameter, aResult);
  // Only borrowed: Factors() and the steps dereference it, so the anchor must outlive the
  // calculation and no step may run before this assignment.
  FDuebel = &aDuebel;
  return ok;
}

const calc::TCustomCalcParameterACI318& TCustomCalcACI318::Parameter() const {
  return static_cast<const calc::TCustomCalcParameterACI318&>(CalcParameter());
}

TFactorsACI318 TCustomCalcACI318::Factors() const { return TFactorsACI318(Parameter(), *FDuebel, FEdition); }

TForceSubsets TCustomCalcACI318::BuildSubsets(const calc::TSchnittkraftList& aForces) {
  TForceSubsets subsets;
  const calc::TSchnittkraefte* set = aForces.GetDefaultSchnittkraft();
  // Without a default set the subsets are empty but not null, because RunSteps dereferences all
  // three.
  if (!set) {
    subsets.A = std::make_unique<calc::TSchnittkraefte>();
    subsets.B = std::make_unique<calc::TSchnittkraefte>();
    subsets.C = std::make_unique<calc::TSchnittkraefte>();
    return subsets;
  }
  subsets.A = GetSchnittkraefteAxial(*set);
  subsets.B = GetSchnittkraefteZug(*set);
  subsets.C = GetSchnittkraefteQuer(*set);
  return subsets;
}

namespace {
constexpr double kMaxDepthSteps = 100000.0;

// RunSteps and MarkNotVerified both ask this function, so a load type that is skipped is also the
// one reported as not verified.
bool HasSteps(TLoadType aLoadType) {
  return aLoadType == TLoadType::ltSeismic || aLoadType == TLoadType::ltNormal ||
         aLoadType == TLoadType::ltStaendig || aLoadType == TLoadType::ltVeraenderlich;
}
}  // namespace

// Needs the current lists set by SelectLastkombination. Tension and shear choose their seismic
// form separately: a seismic combination outside the 2008 rule, with tension type stNone and a
// shear type other than ssNone, runs the static tension steps and then the seismic shear steps.
void TCustomCalcACI318::RunSteps(const calc::TSchnittkraftList& aForces, TLoadType aLoadType) {
  const bool seismic = aLoadType == TLoadType::ltSeismic;
  if (!HasSteps(aLoadType)) return;  // fire, dynamic, accidental: no ACI 318 verification
  const TForceSubsets s = BuildSubsets(aForces);
  const auto& loads = *Parameter().FLoads;
  // The tension and shear types choose the seismic steps from 2011 on; ACI 318-08 D.3.3.3 takes
  // 0.75 phi on every strength of a seismic combination in SDC C to F, whatever they say.
  const bool seismic08 = seismic && Factors().IsSeismicCategory08();
  if (seismic && (seismic08 || loads.FSeismicTensionType != model::TACI_SeismicTensionType::stNone)) {
    CalcSteelFailureSeismicTension(*s.A);
    CalcConcreteBreakoutSeismic(*s.B);
    CalcAnchorTensionSeismic(*s.B);
  } else {
    CalcSteelFailureTension(*s.A);
    CalcConcreteBreakout(*s.B);
    CalcAnchorTension(*s.B);
  }
  if (seismic && (seismic08 || loads.FSeismicShearType != model::TACI_SeismicShearType::ssNone))
    CalcSeismicShear(*s.C, aForces);
  else
    CalcStaticShear(*s.C, aForces);
  // Pruning and interaction work on the verifications of the steps above, so they have to come
  // last.
  EntferneNichtMassgebende(aLoadType);
  Interaktion(seismic);
}

// On false the current lists still point where they did before, so the caller must skip the steps
// for this combination.
bool TCustomCalcACI318::SelectLastkombination(const calc::TLastKombination& aCombination,
                                              const calc::TSchnittkraftList*& aForces) {
  calc::TLastfallResult* lastfall = aCombination.LastfallResult();
  if (!lastfall || !lastfall->FSchnittkraftList || !lastfall->FNachweise || !lastfall->FBetonkantenNachweise)
    return false;
  FCurNachweisList = lastfall->FNachweise.get();
  FCurrentBetonkantenList = lastfall->FBetonkantenNachweise.get();
  aForces = lastfall->FSchnittkraftList.get();
  return true;
}

void TCustomCalcACI318::AddError(const std::string& aText) {
  if (calc::TDuebelPlausibilityList* list = DuebelResult().PlausibilityList())
    list->AddError(aText, model::TDuebelPlausibilityType::ptNone);
}

void TCustomCalcACI318::MarkNotVerified(const calc::TLastKombination& aCombination) {
  // The combination stays without verifications; without this note the candidate would read
  // as passed for it.
  if (HasSteps(aCombination.LoadType())) return;
  AddError("Load combination " + std::to_string(aCombination.Lastkombinationsnummer()) +
           " is not verified: the ACI 318 calculation has no verification for " +
           common::TCustomCalc::LoadTypeText(aCombination.LoadType()) + " loads.");
}

void TCustomCalcACI318::CheckLoadFactors() {
  if (!Factors().HasPhiFactors()) AddError(Factors().UnsupportedLoadFactorsText());
}

void TCustomCalcACI318::StoreDepth(calc::TLengthCustomValue& aValue, double aDepth) const {
  // Nothing is converted: the depth is already in the unit of the unit system, and only the
  // matching unit is attached.
  switch (Parameter().FUnitSystem) {
    case model::TUnitSystem::usMetric: aValue.SetValueAndUnit(aDepth, core::TLengthUnit::lu_mm); break;
    case model::TUnitSystem::usImperial: aValue.SetValueAndUnit(aDepth, core::TLengthUnit::lu_in); break;
  }
}

// --- mechanical anchors ---

bool TCalcACI318_Mechanical::Calc(const calc::TCustomCalcParameterACI318& aCalcParameter,
                                  calc::TCustomCalcDuebelACI318& aDuebel, calc::TDuebelResult& aResult) {
  TCustomCalcACI318::Calc(aCalcParameter, aDuebel, aResult);
  // The cast is unchecked, so the caller must pair this class with a mechanical anchor.
  FEinschraubtiefe = static_cast<const calc::TCalcDuebelACI318_Mechanic&>(aDuebel).h_ef();
  bool evaluated = false;
  // Serviceability combinations are verified as ultimate ones: conservative, kept.
  if (calc::TLastKombinationList* list = aResult.LastKombinationen()) {
    for (int i = 0; i < list->Count(); ++i) {
      const calc::TLastKombination& combination = *(*list)[i];
      const calc::TSchnittkraftList* forces = nullptr;
      if (!SelectLastkombination(combination, forces)) continue;
      CalcLastkombination(*forces, combination.LoadType(), combination.LastanteilKleiner20Prozent());
      MarkNotVerified(combination);
      // Also set for a load type without steps; false means that no combination had lists to fill.
      evaluated = true;
    }
  }
  CheckLoadFactors();
  // Nothing is optimised for mechanical anchors, so the optimised and the user-defined depth both
  // receive h_ef.
  calc::TLengthCustomValue depth = aResult.HefOptimiert();
  StoreDepth(depth, FEinschraubtiefe);
  aResult.SetHefOptimiert(depth);
  aResult.SetHefNutzerdefiniert(depth);
  aResult.CheckVerdicts();
  return evaluated;
}

void TCalcACI318_Mechanical::CalcLastkombination(const calc::TSchnittkraftList& aForces, TLoadType aLoadType, bool) {
  RunSteps(aForces, aLoadType);
}

// --- adhesive anchors ---

const calc::TCalcDuebelACI318_Adhesive& TCalcACI318_Adhesive::Adhesive() const {
  return static_cast<const calc::TCalcDuebelACI318_Adhesive&>(*FDuebel);
}

// Example with a step of 0.5, a product formula h_min = c + 2, a member of 8 and h_ef,max 10: c
// starts at 8, needs 10 and shrinks to 6, where 8 fits. A missing member counts as thickness 0,
// which leads to the lower bound.
double TCalcACI318_Adhesive::GetHefMax() const {
  const calc::TCalcDuebelACI318_Adhesive& duebel = Adhesive();
  const auto& geometry = CalcParameter().FGeometry;
  const double h = geometry && geometry->FMember ? geometry->FMember->FThickness : 0.0;
  const double step = Factors().GetHefMaxStep();
  const double lower = std::max(duebel.h_ef_min(), 0.0);
  double c = std::min(h, duebel.h_ef_max());
  if (!std::isfinite(c)) return lower;  // a thickness that is no number: no optimisation
  // Reduce until the minimum member thickness fits; a formula that never fits stops at h_ef,min.
  while (c > lower && duebel.Get_h_min(c) > h) c -= step;
  c = std::max(c, lower);
  return std::min(c, duebel.h_ef_max());
}

void TCalcACI318_Adhesive::CheckDepthRange() const {
  // The optimisation walks the range in 1 mm (1/8 in) steps: a range that is no number, starts
  // below zero or spans more than 100 000 steps comes from damaged data and would not end.
  const double hMin = Adhesive().h_ef_min(), hMax = Adhesive().h_ef_max();
  // A reversed range gives a negative quotient and passes; CalcLastkombination then evaluates the
  // start depth once.
  if (std::isfinite(hMin) && std::isfinite(hMax) && hMin >= 0.0 &&
      (hMax - hMin) / Factors().GetHefStep() <= kMaxDepthSteps)
    return;
  throw std::invalid_argument("The embedment depth range of the anchor (h_ef,min " + core::FormatGeneral(hMin) +
                              ", h_ef,max " + core::FormatGeneral(hMax) + ") cannot be optimised.");
}

bool TCalcACI318_Adhesive::Calc(const calc::TCustomCalcParameterACI318& aCalcParameter,
                                calc::TCustomCalcDuebelACI318& aDuebel, calc::TDuebelResult& aResult) {
  TCustomCalcACI318::Calc(aCalcParameter, aDuebel, aResult);
  calc::TLastKombinationList* list = aResult.LastKombinationen();
  if (!list || list->IsEmpty()) return false;
  CheckLoadFactors();
  // Has to precede the first evaluation, whose loop relies on a finite range.
  CheckDepthRange();
  FFesteEinschraubtiefe = false;
  FEinschraubtiefe = Adhesive().h_ef_min();
  // -1 marks a combination as not yet evaluated; it cannot equal a start depth, which was just
  // checked to be zero or more.
  std::vector<double> recorded(static_cast<std::size_t>(list->Count()), -1.0);
  EvaluateCombinations(recorded);
  calc::TLengthCustomValue depth = aResult.HefOptimiert();
  StoreDepth(depth, FEinschraubtiefe);
  aResult.SetHefOptimiert(depth);
  const calc::TCalcParameterAnchorGroup* group =
      CalcParameter().FGeometry ? CalcParameter().FGeometry->FAnchorGroup.get() : nullptr;
  if (!group || !group->FIsUserEinbindetiefe) {
    aResult.SetHefNutzerdefiniert(depth);
    aResult.CheckVerdicts();
    return true;
  }
  // The second pass replaces the verifications with those at the user's depth. The recorded depths
  // carry over: with 80 optimised and 80 entered nothing is recalculated, with 100 entered every
  // ultimate combination is.
  FFesteEinschraubtiefe = true;
  FEinschraubtiefe = group->FHefNutzerdefiniert;
  EvaluateCombinations(recorded);
  calc::TLengthCustomValue user = aResult.HefNutzerdefiniert();
  StoreDepth(user, group->FHefNutzerdefiniert);
  aResult.SetHefNutzerdefiniert(user);
  aResult.CheckVerdicts();
  return true;
}

// Example from a start depth of 60: combination 0 fits at 60, combination 1 needs 75. next() then
// returns 0 again, which is evaluated from 75 upwards, before combination 2 starts there. While
// optimising, the depth never decreases and is bounded, so the loop ends.
void TCalcACI318_Adhesive::EvaluateCombinations(std::vector<double>& aRecordedDepths) {
  const calc::TLastKombinationList& list = *DuebelResult().LastKombinationen();
  // Only ultimate-limit-state combinations; a deeper depth found later brings the earlier ones
  // back, so all end at one common depth.
  auto next = [&]() {
    for (int i = 0; i < list.Count(); ++i)
      if (list[i]->GrenzZustand() == model::TGrenzZustandType::gzTragfaehigkeit &&
          !core::SameValue(aRecordedDepths[static_cast<std::size_t>(i)], FEinschraubtiefe))
        return i;
    return list.Count();
  };
  for (int i = next(); i < list.Count(); i = next()) {
    const calc::TLastKombination& combination = *list[i];
    const calc::TSchnittkraftList* forces = nullptr;
    if (SelectLastkombination(combination, forces)) {
      CalcLastkombination(*forces, combination.LoadType(), combination.LastanteilKleiner20Prozent());
      MarkNotVerified(combination);
    }
    // Recorded even if the combination had nothing to fill; otherwise next() would return the same
    // index forever.
    aRecordedDepths[static_cast<std::size_t>(i)] = FEinschraubtiefe;
  }
}

void TCalcACI318_Adhesive::CalcLastkombination(const calc::TSchnittkraftList& aForces, TLoadType aLoadType, bool) {
  auto evaluate = [&]() {
    // Each depth starts with empty lists, or MaxEta() would still see the utilisations of the
    // shallower depths.
    FCurNachweisList->Clear();
    FCurrentBetonkantenList->Clear();
    RunSteps(aForces, aLoadType);
  };
  if (FFesteEinschraubtiefe) {
    evaluate();
    return;
  }
  // From the start depth in whole steps; h_max itself is the last depth tried, so a design that
  // fits only there is found. A start at or above h_max is evaluated once.
  const double hMax = GetHefMax();
  const double step = Factors().GetHefStep();
  const double start = FEinschraubtiefe;
  // With start 60, step 1 and a maximum of 62.5 the depths tried are 60, 61, 62 and 62.5.
  // Multiplying by k avoids summing up rounding errors, and the max with start keeps a depth that
  // earlier combinations already required.
  for (int k = 0;; ++k) {
    const double h = std::min(start + k * step, hMax);
    FEinschraubtiefe = std::max(h, start);
    evaluate();
    if (FCurNachweisList->MaxEta() <= CalcParameter().FUtilisationMax) break;
    // At the maximum the search stops even if the utilisation is still too high; those
    // verifications stay in the list and show it.
    if (FEinschraubtiefe >= hMax) break;
  }
}

// --- edition classes ---

void TCalcACI318_Adhesive::CalcAnchorTension(const calc::TSchnittkraefte& aSet) {
  // Where mechanical anchors check pull-out, adhesive anchors check bond and then bond under
  // sustained load.
  CalcBondStrengthFailure(aSet);
  CalcBondStrengthSustainedFailure(aSet);
}

void TCalcACI318_Adhesive::CalcAnchorTensionSeismic(const calc::TSchnittkraefte& aSet) {
  CalcBondStrengthFailureSeismic(aSet);
  CalcBondStrengthSustainedFailureSeismic(aSet);
}

// aLi has no effect for the 2008 edition, which returns its normal classes.
std::unique_ptr<TCustomCalcACI318> CreateCalcACI318(TEditionACI318 aEdition, bool aAdhesive, bool aLi) {
  switch (aEdition) {
    case TEditionACI318::ed2008:
      if (aAdhesive) return std::make_unique<TCalcACI318_Adhesive_08>();
      return std::make_unique<TCalcACI318_Mechanical_08>();
    case TEditionACI318::ed2011:
      if (aAdhesive) {
        if (aLi) return std::make_unique<TCalcACI318_Li_Adhesive_11>();
        return std::make_unique<TCalcACI318_Adhesive_11>();
      }
      if (aLi) return std::make_unique<TCalcACI318_Li_Mechanical_11>();
      return std::make_unique<TCalcACI318_Mechanical_11>();
    case TEditionACI318::ed2014:
      if (aAdhesive) {
        if (aLi) return std::make_unique<TCalcACI318_Li_Adhesive_14>();
        return std::make_unique<TCalcACI318_Adhesive_14>();
      }
      if (aLi) return std::make_unique<TCalcACI318_Li_Mechanical_14>();
      return std::make_unique<TCalcACI318_Mechanical_14>();
  }
  // Reached only by a value outside the enumerators, since each case returns.
  throw std::invalid_argument("unknown ACI 318 edition");
}

}  // namespace engines::aci318
