/*
 * Supplies the coefficients, material strengths and modification factors from which the ACI 318
 * steps build their capacities. Each value is derived on request from the calculation parameters,
 * the anchor and the edition given to the constructor, and the methods call one another: the
 * characteristic spacing and the critical edge distance, for instance, rest on the bond stresses,
 * which rest on the limited concrete strength. Lengths and stresses must come in the unit system
 * of the parameters, because several formulas have separate constants for metric and imperial.
 * SetUtilisation closes a verification once its capacity is set.
 */
#include "engines/aci318/factors_aci318.h"

#include "engines/common/custom_calc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engines::aci318 {

using model::TACI_AnchorCategory;
using model::TACI_SeismicCategory;
using model::TACI_SeismicTensionType;
using model::TUnitSystem;

namespace {

double StrengthIn(const calc::TStressRecord& aValue, core::TStressUnit aUnit) { return aValue.GetValueIn(aUnit); }

}  // namespace

// The casts settle the anchor kind once; later methods branch on which pointer is set. Both point
// into aDuebel, so the anchor must outlive this object.
TFactorsACI318::TFactorsACI318(const calc::TCustomCalcParameterACI318& aParameter,
                               const calc::TCustomCalcDuebelACI318& aDuebel, TEditionACI318 aEdition)
    : FParameter(aParameter),
      FDuebel(aDuebel),
      FMechanic(dynamic_cast<const calc::TCalcDuebelACI318_Mechanic*>(&aDuebel)),
      FAdhesive(dynamic_cast<const calc::TCalcDuebelACI318_Adhesive*>(&aDuebel)),
      FEdition(aEdition) {}

bool TFactorsACI318::IsMetric() const { return FParameter.FUnitSystem == TUnitSystem::usMetric; }

// Uses the steel tension factor as a probe: a value of zero or less means the chosen load factors
// have no reduction factors, the case UnsupportedLoadFactorsText describes.
bool TFactorsACI318::HasPhiFactors() const { return FDuebel.Get_phi_Steel_Tension(FParameter.FLoads->FLoadFactors) > 0.0; }

// For constants that are given in psi: imperial passes them through, metric gets N/mm².
double TFactorsACI318::Convert_psi(double aPsi) const {
  return IsMetric() ? calc::TStressRecord::ConvertValue(aPsi, core::TStressUnit::su_psi, core::TStressUnit::su_N_mm2) : aPsi;
}

double TFactorsACI318::Get_k_c() const { return Get_k_c(FParameter.FMaterial->FCracked); }
double TFactorsACI318::Get_k_c(bool aCracked) const { return aCracked ? FDuebel.Fk_cr : FDuebel.Fk_ucr; }

// The strength is compared with its limit in psi and converted afterwards, so one set of limits
// serves both unit systems. Post-installed anchors with 9000 psi concrete are calculated with 8000
// psi, about 55.2 N/mm². An unlisted category yields 0.0 and with it no concrete strength.
double TFactorsACI318::Get_f_c() const {
  double limit = 0.0;
  switch (FDuebel.FfAnchorCategory) {
    case TACI_AnchorCategory::acPostInstalled_Cat1:
    case TACI_AnchorCategory::acPostInstalled_Cat2:
    case TACI_AnchorCategory::acPostInstalled_Cat3: limit = 8000.0; break;
    case TACI_AnchorCategory::acCastIn: limit = 10000.0; break;
    default: return 0.0;
  }
  const double fc = std::min(StrengthIn(FParameter.FMaterial->FCompressiveStrength, core::TStressUnit::su_psi), limit);
  return Convert_psi(fc);
}

double TFactorsACI318::GetMinStrength() const { return Convert_psi(2500.0); }
// k1 and k2 belong to the unit system of the shear formula in Get_V_b and must be switched
// together with it.
double TFactorsACI318::Get_k1() const { return IsMetric() ? 0.6 : 7.0; }
double TFactorsACI318::Get_k2() const { return IsMetric() ? 3.7 : 9.0; }
double TFactorsACI318::GetGroutFactor() const { return FParameter.FLoads->FBuiltUpGroutPads ? 0.8 : 1.0; }

double TFactorsACI318::GetPhiSteelTension() const { return FDuebel.Get_phi_Steel_Tension(FParameter.FLoads->FLoadFactors); }
double TFactorsACI318::GetPhiSteelShear() const { return FDuebel.Get_phi_Steel_Shear(FParameter.FLoads->FLoadFactors); }
double TFactorsACI318::GetPhiConcreteTension() const {
  return FDuebel.Get_phi_Concrete_Tension(FParameter.FLoads->FLoadFactors, FParameter.FMaterial->FReinforcementTension);
}
double TFactorsACI318::GetPhiConcreteShear() const {
  return FDuebel.Get_phi_Concrete_Shear(FParameter.FLoads->FLoadFactors, false);
}
// Passes false for the reinforcement, so reinforcement in tension changes the breakout factor but
// not this one.
double TFactorsACI318::GetPhiPullout() const {
  return FDuebel.Get_phi_Concrete_Tension(FParameter.FLoads->FLoadFactors, false);
}

double TFactorsACI318::GetSeismicStrengthFactor() const { return IsHighSeismicCategory() ? 0.75 : 1.0; }

// In 2008 the seismic category decides; from 2011 on the chosen seismic tension type does,
// whatever the category.
double TFactorsACI318::GetSeismicTensionFactor() const {
  if (FEdition == TEditionACI318::ed2008) return GetSeismicStrengthFactor();
  switch (FParameter.FLoads->FSeismicTensionType) {
    case TACI_SeismicTensionType::stb:
    case TACI_SeismicTensionType::stC:
    case TACI_SeismicTensionType::stD:
    case TACI_SeismicTensionType::stLegacy: return 0.75;
    default: return 1.0;
  }
}

double TFactorsACI318::GetSeismicShearFactor() const {
  if (FEdition == TEditionACI318::ed2008) return GetSeismicStrengthFactor();
  return 1.0;
}

void TFactorsACI318::SetUtilisation(calc::TCustomNachweis& aNachweis, double aLoad) {
  // A load against no capacity is a verification that was due and is not possible: it keeps
  // its candidate from passing.
  if (!aNachweis.HasCapacity()) {
    aNachweis.FEta = -1.0;
    aNachweis.FNachweisGefuehrt = true;
    return;
  }
  // In percent: a load of 30 against a capacity of 40 gives 75.
  aNachweis.FEta = aLoad * 100.0 / aNachweis.FCapacity;
  aNachweis.FNachweisGefuehrt = true;
}

std::string TFactorsACI318::UnsupportedLoadFactorsText() const {
  const auto lf = FParameter.FLoads->FLoadFactors;
  std::string name(core::EnumName(lf));
  // A value without a name is shown as its number, so the message still identifies it.
  if (name.empty()) name = std::to_string(static_cast<int>(lf));
  return "The load factors " + name +
         " have no strength reduction factors in the ACI 318 design: the verifications are not possible.";
}

bool TFactorsACI318::IsHighSeismicCategory() const {
  const auto sdc = FParameter.FLoads->FACI_SeismicCategory;
  return sdc == TACI_SeismicCategory::scC || sdc == TACI_SeismicCategory::scD || sdc == TACI_SeismicCategory::scE ||
         sdc == TACI_SeismicCategory::scF;
}

bool TFactorsACI318::IsSeismicCategory08() const {
  return FEdition == TEditionACI318::ed2008 && IsHighSeismicCategory();
}

// Needs both a category from C to F and a chosen tension type; a high category alone is not
// enough.
bool TFactorsACI318::IsSeismicDesign() const {
  return IsHighSeismicCategory() && FParameter.FLoads->FSeismicTensionType != TACI_SeismicTensionType::stNone;
}

// Normal weight concrete gives 1.0. For lightweight concrete 2008 uses lambda as it is; later
// editions prefer the product's own value and otherwise reduce lambda, except for undercut
// anchors. With lambda = 0.75 the fallback is 0.6 for concrete and 0.45 for bond. aConcrete makes
// a difference for adhesive anchors only.
double TFactorsACI318::Get_lambda_a(bool aConcrete) const {
  const auto& m = *FParameter.FMaterial;
  if (!m.IsLightWeightConcrete()) return 1.0;
  const double lambda = m.FLambda;
  if (FEdition == TEditionACI318::ed2008) return lambda;
  if (FMechanic) {
    if (FMechanic->FInstallationType == model::TInstallationType::itUndercut) return lambda;
    return FDuebel.FLambda_Concrete > 0.0 ? FDuebel.FLambda_Concrete : 0.8 * lambda;
  }
  if (FAdhesive && !aConcrete)
    return FAdhesive->FLambda_BondStrength > 0.0 ? FAdhesive->FLambda_BondStrength : 0.6 * lambda;
  return FDuebel.FLambda_Concrete > 0.0 ? FDuebel.FLambda_Concrete : 0.8 * lambda;
}

// The two directions are multiplied. An eccentricity of 1 in one direction with aX = 12 gives 1 /
// (1 + 2/12) = 0.86. aX is 3 h_ef for breakout and s_Na for bond.
double TFactorsACI318::Get_psi_ec_N(double aEx, double aEy, double aX) {
  return std::min(1.0, 1.0 / (1.0 + 2.0 * aEx / aX)) * std::min(1.0, 1.0 / (1.0 + 2.0 * aEy / aX));
}

// The eccentricity is the distance between the tension resultant and the centroid of the tensioned
// anchors, taken without sign along each axis.
double TFactorsACI318::Get_psi_ec_N(const calc::TSchnittkraefte& aSet, double aX) {
  const core::TPoint2D r = common::TCustomCalc::GetZugResultierende(aSet);
  const core::TPoint2D c = common::TCustomCalc::GetZugDuebelSchwerpunkt(aSet);
  return Get_psi_ec_N(std::abs(r.x - c.x), std::abs(r.y - c.y), aX);
}

double TFactorsACI318::Get_psi_ec_Shear(const calc::TSchnittkraefte& aSet, double aX) {
  double sumVy = 0.0, sumVz = 0.0;
  const core::TPoint2D centre = common::TCustomCalc::GetQuerkraftSchwerpunkt(aSet, sumVy, sumVz);
  const core::TPoint2D c = common::TCustomCalc::GetQuerkraftDuebelSchwerpunkt(aSet);
  const double length = std::hypot(sumVy, sumVz);
  // Perpendicular from the centroid to the line through the centre along (ΣVy, ΣVz).
  const double e = length > 0.0 ? std::abs((c.x - centre.x) * sumVz - (c.y - centre.y) * sumVy) / length : 0.0;
  return Get_psi_ec_Shear(e, aX);
}

double TFactorsACI318::Get_psi_ec_Shear(double aE, double aX) { return std::min(1.0, 1.0 / (1.0 + 2.0 * aE / aX)); }

// aX is the edge distance from which the edge has no influence: aCaMin = 3 with aX = 6 gives 0.85,
// and 6 or more gives 1.0.
double TFactorsACI318::Get_psi_ed_N(double aCaMin, double aX) { return std::min(1.0, 0.7 + 0.3 * aCaMin / aX); }

// Reduces only post-installed anchors in uncracked concrete without splitting reinforcement and
// outside a seismic design. With h_ef = 4, c_ac = 10 and c_a,min = 5 it is max(0.6, 0.5) = 0.6.
double TFactorsACI318::Get_psi_cp_N(double aCac, double aCaMin, double aHef) const {
  const auto& m = *FParameter.FMaterial;
  if (!FDuebel.FIsPostInstalledAnchor || m.FCracked || IsSeismicDesign() || m.FReinforcementSplitting) return 1.0;
  return std::min(1.0, std::max(1.5 * aHef / aCac, aCaMin / aCac));
}

double TFactorsACI318::Get_psi_ed_V(double aCa2, double aCa1) { return std::min(1.0, 0.7 + 0.3 * aCa2 / (1.5 * aCa1)); }

// Raises the strength of members thinner than 1.5 c_a1: c_a1 = 6 and a thickness of 4 give sqrt(9
// / 4) = 1.5. Thicker ones stay at 1.0.
double TFactorsACI318::Get_psi_h_V(double aCa1, double aH) { return std::max(1.0, std::sqrt(1.5 * aCa1 / aH)); }

// Uncracked concrete is decided first; reinforcement counts only in cracked concrete.
double TFactorsACI318::Get_psi_c_V() const {
  const auto& m = *FParameter.FMaterial;
  if (!m.FCracked) return 1.4;
  if (!m.FReinforcementShear) return 1.0;
  return m.FReinforcementShearStirrups ? 1.4 : 1.2;
}

// Also stores the eccentricity in v. The caller must have set v.Fc_a1 before, since it is the
// divisor.
double TFactorsACI318::Get_psi_ec_V(const calc::TSchnittkraefte& aRow, calc::TCustomConcreteEdgeFailure_ACI318& v) {
  v.FeV = common::TCustomCalc::GetEdgeShearEccentricity(aRow);
  return v.FeV == 0.0 ? 1.0 : 1.0 / (1.0 + 2.0 * v.FeV / (3.0 * v.Fc_a1));
}

// Mechanical anchors bring the distance as product data. For adhesive anchors it follows from the
// uncracked bond stress, capped by the stress at which concrete breakout would govern. The
// thickness ratio stops at 2.4: at the reference stress, a depth of 4 in a member of 8 gives 1.7 *
// 4 = 6.8.
double TFactorsACI318::Get_c_ac(double aH, double aDepth) const {
  if (FMechanic) return FMechanic->Fccr;
  if (!FAdhesive) return 0.0;
  const double kappa = FAdhesive->Fk_phi_bondstrength;
  const double tau_k = std::min(kappa * GetTau_uncr(), kappa * GetTau_max(false, aDepth));
  const double tau_ref = IsMetric() ? 8.0 : 1160.0;
  return aDepth * std::pow(tau_k / tau_ref, 0.4) * (3.1 - 0.7 * std::min(aH / aDepth, 2.4));
}

TFactorsACI318::TVb TFactorsACI318::Get_V_b(double aLe, double aDa, double aFc, double aCa1) const {
  TVb r{};
  r.lambda = Get_lambda_a(true);
  r.k1 = Get_k1();
  r.k2 = Get_k2();
  const double ca1 = std::pow(aCa1, 1.5);
  r.V_b = r.k1 * std::pow(aLe / aDa, 0.2) * std::sqrt(aDa) * r.lambda * std::sqrt(aFc) * ca1;
  // From 2011 on a second formula without the anchor diameter caps the value, which takes effect
  // for large diameters.
  if (FEdition != TEditionACI318::ed2008) r.V_b = std::min(r.V_b, r.k2 * r.lambda * std::sqrt(aFc) * ca1);
  return r;
}

// The limit for bond does not depend on the anchor category, unlike that of Get_f_c.
double TFactorsACI318::GetBondStrength_f_c() const {
  const auto& fc = FParameter.FMaterial->FCompressiveStrength;
  if (IsMetric()) return std::min(StrengthIn(fc, core::TStressUnit::su_N_mm2), 55.0);
  return std::min(StrengthIn(fc, core::TStressUnit::su_psi), 8000.0);
}

namespace {
// Bond stress normalised from the product's reference strength (17.24 N/mm² = 2500 psi).
double Normalised(double aTau, double aN, double aFc, model::TUnitSystem aUnits) {
  // Reference and strength must be in the same unit, hence the two cases. A stress of 1000 psi
  // with an exponent of 0.1 becomes 1072 psi in 5000 psi concrete.
  switch (aUnits) {
    case model::TUnitSystem::usMetric: return aTau * std::pow(aFc / 17.24, aN);
    case model::TUnitSystem::usImperial: return aTau * std::pow(aFc / 2500.0, aN);
  }
  return aTau;
}
}  // namespace

double TFactorsACI318::GetTau_uncr() const {
  if (!FAdhesive) return 0.0;
  return Normalised(FAdhesive->FTau_uncr, FAdhesive->Fn_uncr, GetBondStrength_f_c(), FParameter.FUnitSystem);
}

double TFactorsACI318::GetTau_cr() const {
  if (!FAdhesive) return 0.0;
  return Normalised(FAdhesive->FTau_cr, FAdhesive->Fn_cr, GetBondStrength_f_c(), FParameter.FUnitSystem);
}

double TFactorsACI318::GetTau() const { return FParameter.FMaterial->FCracked ? GetTau_cr() : GetTau_uncr(); }

// The bond stress at which the bond strength reaches the breakout strength. With k = 24, d = 0.5,
// a depth of 4 and f_c = 2500 it is about 1528 psi.
double TFactorsACI318::GetTau_max(bool aCracked, double aDepth) const {
  return Get_k_c(aCracked) / (std::numbers::pi * FDuebel.Fd) * std::sqrt(aDepth * Get_f_c());
}

double TFactorsACI318::Get_kappa() const { return FAdhesive ? FAdhesive->Fk_phi_bondstrength : 0.0; }
double TFactorsACI318::GetConditionPhi() const { return FAdhesive ? FAdhesive->FConditionPhi : 0.0; }
// Without a sustained load the factor is neutral, whatever the anchor kind.
double TFactorsACI318::Get_k_sust() const {
  if (!FParameter.FLoads->FSustainedLoad) return 1.0;
  return FAdhesive ? FAdhesive->Fk_sust : 0.0;
}

double TFactorsACI318::Get_s_Na(double aHef) const {
  const bool ed2008 = FEdition == TEditionACI318::ed2008;
  // The reference bond stress of the formula: 1450 psi (9.88 N/mm²) in 2008, 1100 psi
  // (7.6 N/mm²) from 2011 on.
  const double ref = ed2008 ? (IsMetric() ? 9.88 : 1450.0) : (IsMetric() ? 7.6 : 1100.0);
  // Uses the uncracked stress even in cracked concrete. With d = 0.5, kappa = 1 and a stress equal
  // to the reference, s is 10; in 2008 a depth of 3 limits it to 9.
  const double s = 20.0 * FDuebel.Fd * std::sqrt(Get_kappa() * GetTau_uncr() / ref);
  return ed2008 ? std::min(3.0 * aHef, s) : s;
}

// In 2008 splitting reinforcement is not considered; from 2011 on it lifts the reduction just as
// cracked concrete does. With c_a,min = 5, c_Na = 6 and c_ac = 10 both branches give 0.6.
double TFactorsACI318::Get_psi_cp_Na(double aCaMin, double aCNa, double aH, double aDepth) const {
  const auto& m = *FParameter.FMaterial;
  const double cac = Get_c_ac(aH, aDepth);
  if (FEdition == TEditionACI318::ed2008) {
    if (m.FCracked || aCaMin >= cac) return 1.0;
    return std::max(aCaMin, aCNa) / cac;
  }
  if (m.FCracked || m.FReinforcementSplitting) return 1.0;
  return std::min(1.0, std::max(aCaMin, aCNa) / cac);
}

double TFactorsACI318::Get_psi_g_Na(int aN, double aS, double aSNa, double aDepth) const {
  if (aN <= 1 || aS == 0.0) return 1.0;
  const double rootN = std::sqrt(static_cast<double>(aN));
  const double ratio = GetTau() / GetTau_max(FParameter.FMaterial->FCracked, aDepth);
  // The lower bound of 1.0 takes hold once the stress exceeds the maximum, where the expression
  // would drop below 1.
  const double psi_g0 = std::max(1.0, rootN - (rootN - 1.0) * std::pow(ratio, 1.5));
  // s is not taken above s_Na: anchors that far apart no longer share a bond area, so the
  // factor ends at 1.0 and never falls below it. The largest spacing of a member with three or
  // four finite edges is the group's full extent, which can exceed s_Na.
  const double s = std::min(aS, aSNa);
  return psi_g0 + std::sqrt(s / aSNa) * (1.0 - psi_g0);
}

}  // namespace engines::aci318
