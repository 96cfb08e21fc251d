// Factor rules of the ACI 318 calculation against values worked out by hand from ACI 318
// (-08 D.4.4 / -11 D.4.3 / -14 17.3.3 for phi, D.3.7 / 17.2.7 for f'c, D.3.6 for lambda_a,
// D.5.2 / D.5.5 / D.6.2 for psi, D.5.5.1 for s_Na and c_Na).

#include "engines/aci318/factors_aci318.h"

#include "core/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines::aci318 {
namespace {

using calc::TCalcDuebelACI318_Adhesive;
using calc::TCalcDuebelACI318_Mechanic;
using calc::TCustomCalcParameterACI318;
using model::TACI_AnchorCategory;
using model::TAmerica_LoadFactors;
using model::TSteelDuctility;
using model::TUnitSystem;

constexpr double kPsiToNmm2 = 0.0068947573;  // 1 lbf / in² = 4.448222 N / 645.16 mm²

void SetStrength(TCustomCalcParameterACI318& p, double aValue, core::TStressUnit aUnit) {
  p.FMaterial->FCompressiveStrength.SetValueAndUnit(aValue, aUnit, true);
}

TEST(PhiACI318, SteelByDuctilityAndLoadFactorSet) {
  struct Case { TAmerica_LoadFactors lf; TSteelDuctility d; double tension, shear; };
  // ACI 318 D.4.3 (a)/(b) with the 9.2 (and 5.3) combinations, D.4.4 with Appendix C.
  const Case cases[] = {
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TSteelDuctility::sdDuctile, 0.75, 0.65},
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TSteelDuctility::sdBrittle, 0.65, 0.60},
      {TAmerica_LoadFactors::lfACI318_Section_5_3, TSteelDuctility::sdDuctile, 0.75, 0.65},
      {TAmerica_LoadFactors::lfACI318_Section_5_3, TSteelDuctility::sdBrittle, 0.65, 0.60},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TSteelDuctility::sdDuctile, 0.80, 0.75},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TSteelDuctility::sdBrittle, 0.70, 0.65},
      {TAmerica_LoadFactors::lfCSA_23_3, TSteelDuctility::sdDuctile, 0.0, 0.0},
      {static_cast<TAmerica_LoadFactors>(17), TSteelDuctility::sdDuctile, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    TCalcDuebelACI318_Mechanic a;
    a.FSteelDuctility = c.d;
    EXPECT_DOUBLE_EQ(a.Get_phi_Steel_Tension(c.lf), c.tension) << static_cast<int>(c.lf);
    EXPECT_DOUBLE_EQ(a.Get_phi_Steel_Shear(c.lf), c.shear) << static_cast<int>(c.lf);
  }
}

TEST(PhiACI318, ConcreteByCategoryConditionAB) {
  // Condition B (without supplementary reinforcement) / A (with), per D.4.3 (c) and D.4.4 (c).
  struct Case { TAmerica_LoadFactors lf; TACI_AnchorCategory cat; double b, a; };
  const Case cases[] = {
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TACI_AnchorCategory::acPostInstalled_Cat1, 0.65, 0.75},
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TACI_AnchorCategory::acPostInstalled_Cat2, 0.55, 0.65},
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TACI_AnchorCategory::acPostInstalled_Cat3, 0.45, 0.55},
      {TAmerica_LoadFactors::lfACI318_Section_9_2, TACI_AnchorCategory::acCastIn, 0.70, 0.75},
      {TAmerica_LoadFactors::lfACI318_Section_5_3, TACI_AnchorCategory::acPostInstalled_Cat2, 0.55, 0.65},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TACI_AnchorCategory::acPostInstalled_Cat1, 0.75, 0.85},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TACI_AnchorCategory::acPostInstalled_Cat2, 0.65, 0.75},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TACI_AnchorCategory::acPostInstalled_Cat3, 0.55, 0.65},
      {TAmerica_LoadFactors::lfACI318_Appendix_C, TACI_AnchorCategory::acCastIn, 0.75, 0.85},
      {TAmerica_LoadFactors::lfCSA_23_3, TACI_AnchorCategory::acCastIn, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    TCalcDuebelACI318_Adhesive a;
    a.FfAnchorCategory = c.cat;
    EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Tension(c.lf, false), c.b);
    EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Tension(c.lf, true), c.a);
  }
  TCalcDuebelACI318_Adhesive a;
  a.FfAnchorCategory = static_cast<TACI_AnchorCategory>(9);
  EXPECT_EQ(a.Get_phi_Concrete_Tension(TAmerica_LoadFactors::lfACI318_Section_9_2, false), 0.0);
  // Shear, any category: 0.70 / 0.75 (9.2, 5.3), 0.75 / 0.85 (Appendix C).
  EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Shear(TAmerica_LoadFactors::lfACI318_Section_9_2, false), 0.70);
  EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Shear(TAmerica_LoadFactors::lfACI318_Section_5_3, true), 0.75);
  EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Shear(TAmerica_LoadFactors::lfACI318_Appendix_C, false), 0.75);
  EXPECT_DOUBLE_EQ(a.Get_phi_Concrete_Shear(TAmerica_LoadFactors::lfACI318_Appendix_C, true), 0.85);
  EXPECT_EQ(a.Get_phi_Concrete_Shear(TAmerica_LoadFactors::lfCSA_23_3, true), 0.0);
}

TEST(PhiACI318, CsaSetHasNoPhiFactors) {
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  p.FLoads->FLoadFactors = TAmerica_LoadFactors::lfCSA_23_3;
  EXPECT_FALSE(TFactorsACI318(p, a, TEditionACI318::ed2011).HasPhiFactors());
  p.FLoads->FLoadFactors = TAmerica_LoadFactors::lfACI318_Appendix_C;
  EXPECT_TRUE(TFactorsACI318(p, a, TEditionACI318::ed2011).HasPhiFactors());
}

TEST(PhiACI318, ZeroCapacityIsNotPossibleNeverPassed) {
  // With CSA A23.3 every phi is 0, so every capacity is 0: the step must not report 0 % (passed).
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  p.FLoads->FLoadFactors = TAmerica_LoadFactors::lfCSA_23_3;
  const TFactorsACI318 f(p, a, TEditionACI318::ed2014);
  calc::TCustomNachweis n;
  n.FCapacity = f.GetPhiSteelTension() * 50.0;
  TFactorsACI318::SetUtilisation(n, 10.0);
  // Performed and not possible, so that it keeps its candidate from being valid.
  EXPECT_LT(n.FEta, 0.0);
  EXPECT_TRUE(n.FNachweisGefuehrt);
  EXPECT_TRUE(calc::IsNachweisNichtMoeglich(n));
  EXPECT_NE(f.UnsupportedLoadFactorsText().find("lfCSA_23_3"), std::string::npos);
  p.FLoads->FLoadFactors = static_cast<TAmerica_LoadFactors>(12);
  EXPECT_NE(f.UnsupportedLoadFactorsText().find("12"), std::string::npos);
  // 0.75 * 40 = 30 kN capacity for 15 kN: 50 %.
  p.FLoads->FLoadFactors = TAmerica_LoadFactors::lfACI318_Section_9_2;
  n.FCapacity = f.GetPhiSteelTension() * 40.0;
  TFactorsACI318::SetUtilisation(n, 15.0);
  EXPECT_DOUBLE_EQ(n.FEta, 50.0);
  EXPECT_TRUE(n.FNachweisGefuehrt);
}

TEST(SeismicACI318, Edition2008AppliesThreeQuartersToEveryStrength) {
  // ACI 318-08 D.3.3.3: SDC C to F -> 0.75 phi for every strength, whatever the tension or
  // shear type (those options came with 2011).
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::sta;
  p.FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssb;
  const TFactorsACI318 f08(p, a, TEditionACI318::ed2008);
  EXPECT_EQ(f08.GetSeismicStrengthFactor(), 0.75);
  EXPECT_EQ(f08.GetSeismicTensionFactor(), 0.75);
  EXPECT_EQ(f08.GetSeismicShearFactor(), 0.75);
  const TFactorsACI318 f11(p, a, TEditionACI318::ed2011);
  EXPECT_EQ(f11.GetSeismicTensionFactor(), 1.0);
  EXPECT_EQ(f11.GetSeismicShearFactor(), 1.0);
  // The 0.75 follows the design category alone: shear only, with no seismic tension type.
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stNone;
  EXPECT_EQ(f08.GetSeismicStrengthFactor(), 0.75);
  EXPECT_EQ(f08.GetSeismicShearFactor(), 0.75);
  // psi_cp,N and N_eq of a static combination still ask for a seismic tension type; a seismic
  // combination of the category takes the seismic steps, N_eq among them.
  EXPECT_FALSE(f08.IsSeismicDesign());
  EXPECT_TRUE(f08.IsSeismicCategory08());
  EXPECT_FALSE(f11.IsSeismicCategory08());
  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scB;
  EXPECT_EQ(f08.GetSeismicStrengthFactor(), 1.0);
  EXPECT_FALSE(f08.IsSeismicCategory08());
}

TEST(ConcreteStrengthACI318, LimitsByCategoryAndForBond) {
  // 9000 psi: post-installed limited to 8000 psi, cast-in keeps 9000 (limit 10000), bond 8000.
  TCustomCalcParameterACI318 p;
  p.FUnitSystem = TUnitSystem::usImperial;
  SetStrength(p, 9000.0, core::TStressUnit::su_psi);
  TCalcDuebelACI318_Adhesive a;
  a.FfAnchorCategory = TACI_AnchorCategory::acPostInstalled_Cat2;
  EXPECT_NEAR(TFactorsACI318(p, a, TEditionACI318::ed2014).Get_f_c(), 8000.0, 1e-9);
  EXPECT_NEAR(TFactorsACI318(p, a, TEditionACI318::ed2014).GetBondStrength_f_c(), 8000.0, 1e-9);
  a.FfAnchorCategory = TACI_AnchorCategory::acCastIn;
  EXPECT_NEAR(TFactorsACI318(p, a, TEditionACI318::ed2014).Get_f_c(), 9000.0, 1e-9);
  SetStrength(p, 11000.0, core::TStressUnit::su_psi);
  EXPECT_NEAR(TFactorsACI318(p, a, TEditionACI318::ed2014).Get_f_c(), 10000.0, 1e-9);
  a.FfAnchorCategory = static_cast<TACI_AnchorCategory>(7);
  EXPECT_EQ(TFactorsACI318(p, a, TEditionACI318::ed2014).Get_f_c(), 0.0);

  // Metric: 60 N/mm² for bond is taken as 55; post-installed limit 8000 psi = 55.158 N/mm².
  p.FUnitSystem = TUnitSystem::usMetric;
  SetStrength(p, 60.0, core::TStressUnit::su_N_mm2);
  a.FfAnchorCategory = TACI_AnchorCategory::acPostInstalled_Cat1;
  const TFactorsACI318 f(p, a, TEditionACI318::ed2011);
  EXPECT_NEAR(f.GetBondStrength_f_c(), 55.0, 1e-9);
  EXPECT_NEAR(f.Get_f_c(), 8000.0 * kPsiToNmm2, 1e-3);
  EXPECT_NEAR(f.GetMinStrength(), 2500.0 * kPsiToNmm2, 1e-4);  // 17.237 N/mm²
}

TEST(ConcreteFactorsACI318, K1K2GroutAndSeismicByUnitSystem) {
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  const TFactorsACI318 metric(p, a, TEditionACI318::ed2011);
  EXPECT_EQ(metric.Get_k1(), 0.6);  // D.6.2.2: 0.6 (SI) / 7 (in-lb)
  EXPECT_EQ(metric.Get_k2(), 3.7);  // D.6.2.2: 3.7 (SI) / 9 (in-lb)
  EXPECT_EQ(metric.GetGroutFactor(), 1.0);
  p.FLoads->FBuiltUpGroutPads = true;
  EXPECT_EQ(metric.GetGroutFactor(), 0.8);  // D.6.1.3
  p.FUnitSystem = TUnitSystem::usImperial;
  EXPECT_EQ(metric.Get_k1(), 7.0);
  EXPECT_EQ(metric.Get_k2(), 9.0);

  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scC;
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::sta;
  EXPECT_TRUE(metric.IsSeismicDesign());
  EXPECT_EQ(metric.GetSeismicTensionFactor(), 1.0);
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stD;
  EXPECT_EQ(metric.GetSeismicTensionFactor(), 0.75);
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stNone;
  EXPECT_FALSE(metric.IsSeismicDesign());
  p.FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stb;
  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scB;
  EXPECT_FALSE(metric.IsSeismicDesign());
  EXPECT_EQ(metric.GetSeismicShearFactor(), 1.0);
  // ACI 318-11 D.3.3.5: no seismic factor on a shear strength, whatever the shear type.
  p.FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
  p.FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  EXPECT_EQ(metric.GetSeismicShearFactor(), 1.0);
}

TEST(LambdaACI318, LightweightByEditionAndAnchorType) {
  TCustomCalcParameterACI318 p;
  p.FMaterial->FLambda = 0.85;
  TCalcDuebelACI318_Adhesive adhesive;
  TCalcDuebelACI318_Mechanic mechanic;
  EXPECT_EQ(TFactorsACI318(p, adhesive, TEditionACI318::ed2011).Get_lambda_a(false), 1.0);  // normal weight
  p.FMaterial->FConcreteType = model::TACI_ConcreteType::Sand_lightweightConcrete;
  // 2008: lambda for both modes.
  EXPECT_DOUBLE_EQ(TFactorsACI318(p, adhesive, TEditionACI318::ed2008).Get_lambda_a(true), 0.85);
  EXPECT_DOUBLE_EQ(TFactorsACI318(p, adhesive, TEditionACI318::ed2008).Get_lambda_a(false), 0.85);
  // 2011 adhesive without product values: 0.8 lambda = 0.68 (concrete), 0.6 lambda = 0.51 (bond).
  const TFactorsACI318 f11(p, adhesive, TEditionACI318::ed2011);
  EXPECT_DOUBLE_EQ(f11.Get_lambda_a(true), 0.68);
  EXPECT_DOUBLE_EQ(f11.Get_lambda_a(false), 0.51);
  adhesive.FLambda_Concrete = 0.9;
  adhesive.FLambda_BondStrength = 0.7;
  EXPECT_DOUBLE_EQ(f11.Get_lambda_a(true), 0.9);
  EXPECT_DOUBLE_EQ(f11.Get_lambda_a(false), 0.7);
  // Mechanical: undercut keeps lambda, others 0.8 lambda unless the product gives one.
  const TFactorsACI318 m14(p, mechanic, TEditionACI318::ed2014);
  EXPECT_DOUBLE_EQ(m14.Get_lambda_a(true), 0.68);
  mechanic.FInstallationType = model::TInstallationType::itUndercut;
  EXPECT_DOUBLE_EQ(m14.Get_lambda_a(true), 0.85);
}

TEST(PsiACI318, AtAndBeyondTheirLimits) {
  using F = TFactorsACI318;
  // psi_ec,N = 1/(1 + 2 e'/x) per axis: e' = 50, x = 300 -> 0.75; both axes 0.75 * 0.75.
  EXPECT_DOUBLE_EQ(F::Get_psi_ec_N(50.0, 0.0, 300.0), 0.75);
  EXPECT_DOUBLE_EQ(F::Get_psi_ec_N(50.0, 50.0, 300.0), 0.5625);
  EXPECT_DOUBLE_EQ(F::Get_psi_ec_N(-50.0, 0.0, 300.0), 1.0);  // never above 1
  EXPECT_DOUBLE_EQ(F::Get_psi_ec_Shear(75.0, 300.0), 1.0 / 1.5);
  // psi_ed,N = 0.7 + 0.3 c/(1.5 hef): c = 75, 1.5 hef = 150 -> 0.85; at c = 1.5 hef exactly 1.
  EXPECT_DOUBLE_EQ(F::Get_psi_ed_N(75.0, 150.0), 0.85);
  EXPECT_DOUBLE_EQ(F::Get_psi_ed_N(150.0, 150.0), 1.0);
  EXPECT_DOUBLE_EQ(F::Get_psi_ed_N(10000.0, 150.0), 1.0);  // no edge
  // psi_ed,V = 0.7 + 0.3 c_a2/(1.5 c_a1): c_a2 = 75, c_a1 = 100 -> 0.85.
  EXPECT_DOUBLE_EQ(F::Get_psi_ed_V(75.0, 100.0), 0.85);
  EXPECT_DOUBLE_EQ(F::Get_psi_ed_V(200.0, 100.0), 1.0);
  // psi_h,V = sqrt(1.5 c_a1 / h): c_a1 = 200, h = 150 -> sqrt 2; thick member -> 1.
  EXPECT_DOUBLE_EQ(F::Get_psi_h_V(200.0, 150.0), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(F::Get_psi_h_V(200.0, 400.0), 1.0);

  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  const TFactorsACI318 f(p, a, TEditionACI318::ed2011);
  EXPECT_EQ(f.Get_psi_c_V(), 1.0);  // cracked, no reinforcement
  p.FMaterial->FReinforcementShear = true;
  EXPECT_EQ(f.Get_psi_c_V(), 1.2);
  p.FMaterial->FReinforcementShearStirrups = true;
  EXPECT_EQ(f.Get_psi_c_V(), 1.4);
  // psi_cp,N: cracked -> 1; uncracked max(1.5 hef, c_a,min) / c_ac, at most 1.
  EXPECT_EQ(f.Get_psi_cp_N(300.0, 100.0, 100.0), 1.0);
  p.FMaterial->FCracked = false;
  EXPECT_DOUBLE_EQ(f.Get_psi_cp_N(300.0, 100.0, 100.0), 0.5);   // 150 / 300
  EXPECT_DOUBLE_EQ(f.Get_psi_cp_N(300.0, 240.0, 100.0), 0.8);   // 240 / 300
  EXPECT_DOUBLE_EQ(f.Get_psi_cp_N(300.0, 400.0, 100.0), 1.0);
  EXPECT_EQ(f.Get_psi_c_V(), 1.4);  // uncracked
  a.FIsPostInstalledAnchor = false;
  EXPECT_EQ(f.Get_psi_cp_N(300.0, 100.0, 100.0), 1.0);
}

// The sample adhesive anchor of both data sets: tau_uncr 12 N/mm² = 1740.45 psi at
// f'c,test 2500 psi, n 0.1, d_a 12 mm = 0.4724 in, kappa = k_sust = 1.
struct SampleAdhesive {
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Adhesive a;
  explicit SampleAdhesive(TUnitSystem aUnits) {
    p.FUnitSystem = aUnits;
    p.FMaterial->FCracked = false;
    const bool metric = aUnits == TUnitSystem::usMetric;
    a.FTau_uncr = metric ? 12.0 : 12.0 / kPsiToNmm2;
    a.Fd = metric ? 12.0 : 12.0 / 25.4;
    a.Fn_uncr = 0.1;
    a.Fk_phi_bondstrength = 1.0;
    a.Fk_sust = 1.0;
    a.Fk_ucr = metric ? 10.0 : 24.0;  // 24 in-lb = 10 SI (ACI 318 D.5.2.2)
    a.Fk_cr = metric ? 7.0 : 17.0;
    SetStrength(p, 4000.0, core::TStressUnit::su_psi);  // 27.58 N/mm²
  }
};

std::unique_ptr<calc::TSchnittkraefte> TwoAnchors(double aN1, double aN2, double aVz1, double aVz2) {
  auto set = std::make_unique<calc::TSchnittkraefte>(true);
  const double x[] = {0.0, 100.0}, n[] = {aN1, aN2}, vz[] = {aVz1, aVz2};
  for (int i = 0; i < 2; ++i) {
    auto s = std::make_unique<calc::TSchnittkraft>();
    s->Fx = x[i];
    s->FN = n[i];
    s->FVziVz = vz[i];
    s->FDuebelIndex = i + 1;
    set->Add(std::move(s));
  }
  return set;
}

TEST(PsiACI318, EccentricitiesOfAForceSet) {
  // Tension 30 at x = 0 and 10 at x = 100: resultant at 1000 / 40 = 25, centroid 50, e' = 25;
  // with x = 3 hef = 300: 1 / (1 + 50 / 300) = 6/7.
  EXPECT_NEAR(TFactorsACI318::Get_psi_ec_N(*TwoAnchors(30.0, 10.0, 0.0, 0.0), 300.0), 6.0 / 7.0, 1e-12);
  EXPECT_NEAR(TFactorsACI318::Get_psi_ec_N(*TwoAnchors(20.0, 20.0, 0.0, 0.0), 300.0), 1.0, 1e-12);
  // Shear Vz 30 at x = 0 and 10 at x = 100: its line x = 25 (direction (0, 40)), the shear
  // anchors' centroid at x = 50, e = 25: again 6/7.
  EXPECT_NEAR(TFactorsACI318::Get_psi_ec_Shear(*TwoAnchors(0.0, 0.0, 30.0, 10.0), 300.0), 6.0 / 7.0, 1e-12);
  EXPECT_NEAR(TFactorsACI318::Get_psi_ec_Shear(*TwoAnchors(0.0, 0.0, 10.0, 10.0), 300.0), 1.0, 1e-12);
}

TEST(BondACI318, TauNormalisedAndSNaCNaMetricByHand) {
  // tau' = 12 (27.58 / 17.24)^0.1 = 12 * 1.6^0.1 = 12 * 1.04811 = 12.577 N/mm²
  // 2011: s_Na = 20 * 12 * sqrt(12.577 / 7.6) = 240 * 1.28642 = 308.7 mm, c_Na = 154.4 mm
  SampleAdhesive s(TUnitSystem::usMetric);
  const TFactorsACI318 f(s.p, s.a, TEditionACI318::ed2011);
  EXPECT_NEAR(f.GetTau_uncr(), 12.577, 1e-3);
  EXPECT_NEAR(f.Get_s_Na(100.0), 308.7, 0.05);
  EXPECT_NEAR(f.Get_c_Na(100.0), 154.4, 0.05);
  // 2008: 20 * 12 * sqrt(12.577 / 9.88) = 240 * 1.12827 = 270.8 mm, below 3 hef = 300.
  const TFactorsACI318 f08(s.p, s.a, TEditionACI318::ed2008);
  EXPECT_NEAR(f08.Get_s_Na(100.0), 270.8, 0.05);
  EXPECT_NEAR(f08.Get_s_Na(80.0), 240.0, 1e-9);  // limited to 3 hef
  // c_Na comes from the unreduced bond stress (ACI 318-14 17.4.5.1d): neither a seismic
  // alpha_N,seis nor k_sust of a sustained load shortens it; kappa does (0.64: 0.8 of s_Na).
  s.a.FAlpha_n_seis = 0.5;
  s.p.FLoads->FSustainedLoad = true;
  s.a.Fk_sust = 0.25;
  EXPECT_NEAR(f.Get_s_Na(100.0), 308.7, 0.05);
  EXPECT_NEAR(f08.Get_s_Na(100.0), 270.8, 0.05);
  s.a.Fk_phi_bondstrength = 0.64;
  EXPECT_NEAR(f.Get_s_Na(100.0), 308.7 * 0.8, 0.05);
}

TEST(BondACI318, ImperialAndMetricSetsGiveTheSameFactorsAndLengths) {
  SampleAdhesive m(TUnitSystem::usMetric);
  SampleAdhesive i(TUnitSystem::usImperial);
  for (TEditionACI318 e : {TEditionACI318::ed2008, TEditionACI318::ed2011, TEditionACI318::ed2014}) {
    const TFactorsACI318 fm(m.p, m.a, e);
    const TFactorsACI318 fi(i.p, i.a, e);
    // 17.24 N/mm² and 2500 psi are the same strength to 0.02 %, so the normalisations agree.
    EXPECT_NEAR(fi.GetTau_uncr() * kPsiToNmm2, fm.GetTau_uncr(), 2e-3);
    // The SI constants of ACI 318 are rounded: 1100 psi = 7.584 N/mm² against 7.6 and 1450 psi =
    // 9.997 N/mm² against 9.88, so s_Na agrees to sqrt(7.6 / 7.584) - 1 = 0.1 % (2011/14) and
    // sqrt(9.997 / 9.88) - 1 = 0.6 % (2008).
    const double sm = fm.Get_s_Na(101.6);
    EXPECT_NEAR(fi.Get_s_Na(4.0) * 25.4, sm, (e == TEditionACI318::ed2008 ? 0.007 : 0.0015) * sm);
    // c_ac = hef (tau_k / tau_ref)^0.4 (3.1 - 0.7 h/hef), h = 2 hef.
    EXPECT_NEAR(fi.Get_c_ac(8.0, 4.0) * 25.4, fm.Get_c_ac(203.2, 101.6), 0.3);
    EXPECT_DOUBLE_EQ(fi.Get_lambda_a(true), fm.Get_lambda_a(true));
    EXPECT_NEAR(fi.Get_f_c() * kPsiToNmm2, fm.Get_f_c(), 1e-6);
  }
}

TEST(BondACI318, CacByHand) {
  // Metric, uncracked, hef 100, h 200: tau_max = 10 / (pi 12) sqrt(100 * 27.579) = 0.26526 * 52.516
  // = 13.93 N/mm² > tau' 12.577, so tau_k = 12.577; (12.577 / 8)^0.4 = 1.1985;
  // c_ac = 100 * 1.1985 * (3.1 - 0.7 * 2) = 100 * 1.1985 * 1.7 = 203.7 mm.
  SampleAdhesive s(TUnitSystem::usMetric);
  const TFactorsACI318 f(s.p, s.a, TEditionACI318::ed2014);
  EXPECT_NEAR(f.GetTau_max(false, 100.0), 13.93, 0.01);
  EXPECT_NEAR(f.Get_c_ac(200.0, 100.0), 203.7, 0.1);
  // h / hef above 2.4 is taken as 2.4: 3.1 - 1.68 = 1.42.
  EXPECT_NEAR(f.Get_c_ac(500.0, 100.0), 100.0 * 1.1985 * 1.42, 0.1);
  // psi_cp,Na (2011/14): min(1, max(c_a,min, c_Na) / c_ac) = 154.4 / 203.7 = 0.758.
  EXPECT_NEAR(f.Get_psi_cp_Na(50.0, 154.4, 200.0, 100.0), 154.4 / 203.7, 1e-3);
  s.p.FMaterial->FCracked = true;
  EXPECT_EQ(f.Get_psi_cp_Na(50.0, 154.4, 200.0, 100.0), 1.0);
  // Mechanical anchors take their product c_ac.
  TCalcDuebelACI318_Mechanic mech;
  mech.Fccr = 180.0;
  EXPECT_EQ(TFactorsACI318(s.p, mech, TEditionACI318::ed2014).Get_c_ac(200.0, 100.0), 180.0);
}

TEST(BondACI318, GroupFactor2008ByHand) {
  // n = 4, tau = 12.577, tau_max = 13.93: psi_g0 = 2 - 1 * (0.9029)^1.5 = 2 - 0.8579 = 1.1421;
  // s = s_Na / 4 -> 1.1421 + 0.5 * (1 - 1.1421) = 1.0711.
  SampleAdhesive s(TUnitSystem::usMetric);
  const TFactorsACI318 f(s.p, s.a, TEditionACI318::ed2008);
  EXPECT_NEAR(f.Get_psi_g_Na(4, 67.7, 270.8, 100.0), 1.0711, 1e-3);
  EXPECT_EQ(f.Get_psi_g_Na(1, 67.7, 270.8, 100.0), 1.0);
  EXPECT_EQ(f.Get_psi_g_Na(4, 0.0, 270.8, 100.0), 1.0);
  // s is taken up to s_Na: at s_Na and beyond, 1.1421 + 1 * (1 - 1.1421) = 1 (s = 280 as it stands
  // would give 1.1421 - sqrt(280 / 270.8) * 0.1421 = 0.9976, less than a single anchor).
  for (const double s : {270.8, 280.0, 541.6}) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(f.Get_psi_g_Na(4, s, 270.8, 100.0), 1.0, 1e-12);
  }
}

TEST(EdgeBreakoutACI318, BasicStrengthByHand) {
  // Metric, normal weight: 0.6 (100/12)^0.2 sqrt 12 * 1 * sqrt 25 * 100^1.5
  //  = 0.6 * 1.52817 * 3.46410 * 5 * 1000 = 15881 N; 2011 cap 3.7 * 5 * 1000 = 18500 N (not governing).
  TCustomCalcParameterACI318 p;
  TCalcDuebelACI318_Mechanic a;
  const auto v08 = TFactorsACI318(p, a, TEditionACI318::ed2008).Get_V_b(100.0, 12.0, 25.0, 100.0);
  EXPECT_NEAR(v08.V_b, 15881.0, 1.0);
  EXPECT_EQ(v08.k1, 0.6);
  // le = 2000: first term 0.6 * (2000/12)^0.2 * 3.46410 * 5000 = 0.6 * 2.78206 * 17320.5 = 28912 N > 18500 N, so 2011 takes 18500.
  const auto v11 = TFactorsACI318(p, a, TEditionACI318::ed2011).Get_V_b(2000.0, 12.0, 25.0, 100.0);
  EXPECT_NEAR(v11.V_b, 18500.0, 1e-6);
  EXPECT_EQ(v11.k2, 3.7);
  EXPECT_NEAR(TFactorsACI318(p, a, TEditionACI318::ed2008).Get_V_b(2000.0, 12.0, 25.0, 100.0).V_b, 28912.0, 1.0);
}

TEST(FormulaFieldsACI318, SameValuesUnderEveryLocale) {
  TCalcDuebelACI318_Mechanic a;
  a.Fd_bit = 14.0;
  a.Fh_min = "hef+30";
  a.Fk_cp = "2,0";
  EXPECT_DOUBLE_EQ(a.Get_h_min(100.0), 130.0);
  EXPECT_DOUBLE_EQ(a.Get_k_cp(40.0), 2.0);
  EXPECT_DOUBLE_EQ(a.Get_k_cp(400.0), 2.0);
  const core::TFormatSettings saved = core::GetFormatSettings();
  for (char16_t decimal : {u',', u'.'}) {
    core::TFormatSettings s = saved;
    s.DecimalSeparator = decimal;
    s.ThousandSeparator = decimal == u',' ? u'.' : u',';
    core::SetFormatSettings(s);
    a.Fh_min = "1,5*hef+2,0*d0";
    EXPECT_DOUBLE_EQ(a.Get_h_min(100.0), 178.0);  // 150 + 28
    a.Fh_min = "1.5*hef+2.0*d0";
    EXPECT_DOUBLE_EQ(a.Get_h_min(100.0), 178.0);
    a.Fk_cp = "IF(hef<63,5;1,0;2,0)";
    EXPECT_DOUBLE_EQ(a.Get_k_cp(50.0), 1.0);
    EXPECT_DOUBLE_EQ(a.Get_k_cp(100.0), 2.0);
  }
  core::SetFormatSettings(saved);
}

}  // namespace
}  // namespace engines::aci318
