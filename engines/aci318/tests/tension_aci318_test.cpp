// The tension verifications of the ACI 318 library through the built lib/AnchorEngine.ACI318.so,
// against values worked out by hand from ACI 318-08 D.5 / -11 D.5 / -14 17.4 (steel), D.5.2 /
// 17.4.2 (breakout), D.5.3 / 17.4.3 (pull-out), D.5.5 / 17.4.5 (bond) and D.5.5.2 / 17.3.1.2
// (sustained tension), in both unit systems.

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/exports.h"
#include "engines/aci318/tests/aci318_case.h"

#include "calc/engine_exports.h"
#include "calc/nachweise_aci318.h"
#include "engines/common/tests/test_sets.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace calc;
using namespace engines::aci318::test_support;
using engines::common::test_support::TAnchor;
using model::TLoadType;
using model::TUnitSystem;

TEST(ACI318Tension, MechanicalSingleAnchorByHandInBothUnitSystems) {
  // N_b = k_c √f'c h_ef^1.5 = 17 · 63.2456 · 8 = 8601.40 lbf; no edges, one anchor: A_Nc/A_Nc0
  // and every psi 1, so phi N_cb = 0.65 · 8601.40 = 5590.91 lbf and 4000 lbf use 71.545 %.
  // Pull-out: N_p,cr (4000 / 2500)^0.5 = 5000 · 1.264911 = 6324.56 lbf, phi 0.65 -> 4110.96 lbf,
  // 97.301 %. Steel: 0.75 · 10000 = 7500 lbf, 53.333 %.
  for (TUnitSystem units : {TUnitSystem::usImperial, TUnitSystem::usMetric}) {
    SCOPED_TRACE(static_cast<int>(units));
    const bool metric = units == TUnitSystem::usMetric;
    const double force = metric ? kKnPerLbf : 1.0;
    TCase c(CalcACI318_14_MechName, TKind::Mech, units);
    MechanicalSample(c);
    c.Combination({{.x = 0, .y = 0, .N = 4000.0 * force}});
    ASSERT_EQ(c.Run(), 0);
    EXPECT_TRUE(c.Errors().empty());

    const auto& b = c.Get<TConcreteBreakoutTension_ACI318_14>();
    EXPECT_NEAR(b.FN_b / force, 8601.40, 0.01);
    EXPECT_DOUBLE_EQ(b.FA_Nc / b.FA_Nc0, 1.0);
    EXPECT_DOUBLE_EQ(b.Fpsi_edN * b.Fpsi_ecN * b.Fpsi_cpN * b.Fpsi_cN, 1.0);
    EXPECT_DOUBLE_EQ(b.Fcamin, 10000.0);
    EXPECT_DOUBLE_EQ(b.FPhi, 0.65);
    EXPECT_NEAR(b.FCapacity / force, 5590.91, 0.01);
    EXPECT_NEAR(b.eta(), 71.545, 0.001);
    EXPECT_EQ(b.FMassgebendeDuebel, "1");
    EXPECT_EQ(b.FUnitSystem, units);

    const auto& p = c.Get<TPulloutFailureTension_ACI318_14>();
    EXPECT_NEAR(p.Ff_c_Factor, 1.264911, 1e-6);
    EXPECT_NEAR(p.FNp_fc / force, 6324.56, 0.01);
    EXPECT_NEAR(p.FCapacity / force, 4110.96, 0.01);
    EXPECT_NEAR(p.eta(), 97.301, 0.001);
    EXPECT_NEAR(p.FMinStrength, metric ? 2500.0 * kNmm2PerPsi : 2500.0, 1e-9);

    const auto& s = c.Get<TSteelFailureTension_ACI318_14>();
    EXPECT_NEAR(s.FCapacity / force, 7500.0, 1e-6);
    EXPECT_NEAR(s.eta(), 53.333, 0.001);
    EXPECT_EQ(c.List().Count(), 5);  // and the empty steel shear and the interaction
    // The depth is the anchor's, in the unit of the call.
    EXPECT_EQ(c.result->HefOptimiert().InternalUnit(), metric ? core::TLengthUnit::lu_mm : core::TLengthUnit::lu_in);
  }
}

TEST(ACI318Tension, PulloutNormalisesWithTheExponentOfTheProduct) {
  // N_p,fc = N_p (f'c / 2500)^n with f'c = 4000 psi: 1.6^n; capacity 0.65 N_p,fc for 4000 lbf.
  // The exponent of the concrete state is taken: n_cr in cracked, n_uncr in uncracked concrete.
  struct Row { bool cracked; double nCr, nUncr, factor, capacity; };
  const Row rows[] = {
      {true, 0.5, 0.3, 1.264911, 4110.96},   // 5000 * 1.264911 * 0.65
      {true, 0.3, 0.5, 1.151426, 3742.13},   // 1.6^0.3 = exp(0.3 * 0.470004) = 1.151426
      {true, 0.0, 0.5, 1.0, 3250.00},        // no normalisation
      {false, 0.5, 0.3, 1.151426, 5238.99},  // 7000 * 1.151426 * 0.65
      {false, 0.5, 0.7, 1.389581, 6322.60},  // 1.6^0.7 = 1.389581
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.nCr) + " " + std::to_string(r.nUncr) + (r.cracked ? " cracked" : ""));
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.parameter->FMaterial->FCracked = r.cracked;
    c.mech.Fn_cr = r.nCr;
    c.mech.Fn_uncr = r.nUncr;
    c.Combination({{.x = 0, .y = 0, .N = 4000.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& p = c.Get<TPulloutFailureTension_ACI318_14>();
    EXPECT_DOUBLE_EQ(p.Fn, r.cracked ? r.nCr : r.nUncr);
    EXPECT_NEAR(p.Ff_c_Factor, r.factor, 1e-6);
    EXPECT_NEAR(p.FCapacity, r.capacity, 0.01);
    EXPECT_NEAR(p.eta(), 4000.0 * 100.0 / r.capacity, 1e-3);
  }
}

TEST(ACI318Tension, AdhesiveSingleAnchorByHandInBothUnitSystems) {
  // (27.58 / 17.24)^0.1 = 1.048107, tau = 7 · 1.048107 = 7.33675 N/mm²;
  // N_ba = tau pi d_a h_ef = 7.33675 · pi · 12 · 100 = 27.6589 kN; one anchor, no edges, cracked:
  // every psi and A_Na/A_Na0 are 1, phi N_ba = 0.65 · 27.6589 = 17.978 kN, 8 kN -> 44.498 %;
  // sustained 0.55 · 17.978 = 9.888 kN for 5 kN sustained -> 50.566 %.
  // s_Na = 20 d_a √(tau_uncr / 7.6) = 240 √(12.5773 / 7.6) = 308.74 mm.
  for (TUnitSystem units : {TUnitSystem::usMetric, TUnitSystem::usImperial}) {
    SCOPED_TRACE(static_cast<int>(units));
    const bool metric = units == TUnitSystem::usMetric;
    const double force = metric ? 1.0 : 1.0 / kKnPerLbf, len = metric ? 1.0 : 1.0 / kMmPerIn;
    const double stress = metric ? 1.0 : 1.0 / kNmm2PerPsi;
    TCase c(CalcACI318_14_ChemName, TKind::Chem, units);
    AdhesiveSample(c);
    c.Combination({{.x = 0, .y = 0, .N = 8.0 * force}}, TLoadType::ltNormal, {5.0 * force});
    ASSERT_EQ(c.Run(), 0);
    EXPECT_TRUE(c.Errors().empty());
    // The reference strengths 17.24 N/mm² and 2500 psi differ by 2e-4: 2e-5 in tau.
    const double rel = metric ? 1e-6 : 5e-5;
    const auto& b = c.Get<TBondStrengthFailure_ACI318_14>();
    EXPECT_NEAR(b.FTau / stress, 7.33675, 7.33675 * rel);
    EXPECT_NEAR(b.FN_ba / force, 27.6589, 27.6589 * rel + 1e-4);
    EXPECT_DOUBLE_EQ(b.FA_Na / b.FA_Na0, 1.0);
    EXPECT_DOUBLE_EQ(b.Fpsi_edNa * b.Fpsi_ecNa * b.Fpsi_cpNa, 1.0);
    // s_Na: 1100 psi and 7.6 N/mm² are the code's own pair, 0.2 % apart: 0.1 % in s_Na.
    EXPECT_NEAR(b.Fs_Na / len, 308.74, metric ? 0.01 : 0.5);
    EXPECT_NEAR(b.FCapacity / force, 17.978, 17.978 * rel + 5e-4);
    EXPECT_NEAR(b.eta(), 44.498, 44.498 * rel + 5e-4);
    const auto& s = c.Get<TBondStrengthSustainedFailure_ACI318_14>();
    EXPECT_DOUBLE_EQ(s.FFactor_Sustained, 0.55);
    EXPECT_NEAR(s.FCapacity / force, 9.888, 9.888 * rel + 5e-4);
    EXPECT_NEAR(s.eta(), 50.566, 50.566 * rel + 5e-4);
    // Steel 0.75 · 50 = 37.5 kN; breakout N_b = 7.1 √27.58 · 100^1.5 = 37.287 kN, · 0.65 = 24.236.
    EXPECT_NEAR(c.Get<TSteelFailureTension_ACI318_14>().eta(), 8.0 / 37.5 * 100.0, 1e-6);
    EXPECT_NEAR(c.Get<TConcreteBreakoutTension_ACI318_14>().FCapacity / force, 24.236, 24.236 * rel + 5e-4);
    EXPECT_EQ(c.List().Count(), 6);  // and the empty steel shear and the interaction
    EXPECT_NEAR(c.result->HefOptimiert().StoredValue() / len, 100.0, 1e-9);
  }
}

TEST(ACI318Tension, Adhesive2008UsesTheGroupFactorFormAndThreeQuartersForSustained) {
  // ACI 318-08 (AC308): N_a0 = tau kappa pi d h_ef = 27.6589 kN, psi_g,Na 1 for one anchor,
  // phi N_a = 17.978 kN; s_Na = min(3 h_ef, 20 d √(12.5773 / 9.88)) = min(300, 270.78).
  // Sustained: the largest total tension 8 kN against 0.65 · 0.75 · 27.6589 = 13.484 kN, 59.33 %.
  TCase c(CalcACI318_08_ChemName, TKind::Chem, TUnitSystem::usMetric);
  AdhesiveSample(c);
  c.Combination({{.x = 0, .y = 0, .N = 8.0}}, TLoadType::ltNormal, {5.0});
  ASSERT_EQ(c.Run(), 0);
  const auto& b = c.Get<TBondStrengthFailure_ACI318_08>();
  EXPECT_NEAR(b.FN_a0, 27.6589, 1e-4);
  EXPECT_DOUBLE_EQ(b.Fpsi_gNa, 1.0);
  EXPECT_NEAR(b.Fs_Na, 270.78, 0.01);
  EXPECT_NEAR(b.FCapacity, 17.978, 5e-4);
  const auto& s = c.Get<TBondStrengthSustainedFailure_ACI318_08>();
  EXPECT_DOUBLE_EQ(s.FN_ua, 8.0);
  EXPECT_NEAR(s.FCapacity, 13.484, 5e-4);
  EXPECT_NEAR(s.eta(), 59.33, 0.005);
}

TEST(ACI318Tension, Adhesive2008GroupFactorEndsAtOneWhereTheGroupSpansMoreThanSNa) {
  // AC308 / ACI 318-08 bond of a group: psi_g,Na = psi_g,Na0 + (s / s_Na)^0.5 (1 - psi_g,Na0) with
  // s not above s_Na, so the factor never falls below 1. The adhesive sample (metric, cracked):
  //   tau_cr' = 7.336750, tau_uncr' = 12.577286 N/mm², s_Na = 20 * 12 * sqrt(12.577286 / 9.88) =
  //   270.7860 mm, tau_max = 7.1 / (12 pi) sqrt(100 * 27.58) = 9.890639 N/mm².
  // Three anchors at x = 0, 140 and 280 mm, 3 kN each: neighbours 140 mm apart, so one bond group
  // whose extent, 280 mm, exceeds s_Na. n = 3: psi_g,Na0 = sqrt 3 - (sqrt 3 - 1) (7.336750 /
  // 9.890639)^1.5 = 1.732051 - 0.732051 * 0.638882 = 1.264358.
  //   With s = 280 as it stands: 1.264358 + sqrt(280 / 270.7860) (1 - 1.264358) = 0.995540 (< 1);
  //   with s = s_Na: 1.264358 - 0.264358 = 1.
  //   A_Na / A_Na0 = (270.7860 + 280) / 270.7860 = 2.034027; psi_ec,Na 1 (equal loads), psi_ed,Na 1
  //   (edges 10 m away), psi_p,Na 1 (cracked): N_a = 2.034027 * 27.65890 = 56.25894 kN, Φ 0.65:
  //   36.56831 kN.
  // The largest spacing is the group's extent where three or four edges are finite (with the
  // bottom edge open the extent along x counts) and the longest hull side capped at s_Na
  // otherwise: all three members give 1.
  struct Row { const char* name; bool bottom, right, top, left; };
  const Row rows[] = {{"four finite edges", true, true, true, true},
                      {"three, the bottom open", false, true, true, true},
                      {"two finite edges", false, true, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TCase c(CalcACI318_08_ChemName, TKind::Chem, TUnitSystem::usMetric);
    AdhesiveSample(c);
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -10000, -10000, 10000, 10000,
                                                 r.bottom, r.right, r.top, r.left);
    c.Combination({{.x = 0, .y = 0, .N = 3.0}, {.x = 140, .y = 0, .N = 3.0}, {.x = 280, .y = 0, .N = 3.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& b = c.Get<TBondStrengthFailure_ACI318_08>();
    EXPECT_NEAR(b.Fs_Na, 270.7860, 1e-4);
    EXPECT_NEAR(b.FA_Na / b.FA_Na0, 2.034027, 1e-6);
    EXPECT_DOUBLE_EQ(b.Fpsi_gNa, 1.0);
    EXPECT_NEAR(b.FN_a, 56.25894, 1e-5);
    EXPECT_NEAR(b.FCapacity, 36.56831, 1e-5);
  }
}

TEST(ACI318Tension, BreakoutGroupsAndTheGoverningCopy) {
  // h_ef 4 in: squares of 12 in. Anchors 8 in apart form one group: A_Nc = (12 + 8) · 12 = 240,
  // A_Nc0 = 144; 3000 and 1000 lbf put the resultant 2 in from the centroid:
  // psi_ec = 1 / (1 + 2 · 2 / 12) = 0.75; N_cb = 240/144 · 0.75 · 8601.40 = 10751.74 lbf,
  // phi 0.65 -> 6988.63 lbf for 4000 lbf: 57.236 %.
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.Combination({{.x = 0, .y = 0, .N = 3000.0}, {.x = 8, .y = 0, .N = 1000.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& b = c.Get<TConcreteBreakoutTension_ACI318_14>();
    EXPECT_DOUBLE_EQ(b.FA_Nc, 240.0);
    EXPECT_DOUBLE_EQ(b.Fpsi_ecN, 0.75);
    EXPECT_EQ(b.Fn, 2);
    EXPECT_DOUBLE_EQ(b.FN_ua, 4000.0);
    EXPECT_NEAR(b.FCapacity, 6988.63, 0.01);
    EXPECT_NEAR(b.eta(), 57.236, 0.001);
    EXPECT_EQ(b.FMassgebendeDuebel, "1, 2");
  }
  // 16 in (4 h_ef) apart: two groups of one anchor each; the copy is the more loaded anchor 2
  // (3000 lbf / 5590.91 = 53.658 %), and it is the only breakout verification added.
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.Combination({{.x = 0, .y = 0, .N = 1000.0}, {.x = 16, .y = 0, .N = 3000.0}});
    ASSERT_EQ(c.Run(), 0);
    int breakouts = 0;
    for (const TCustomNachweis* v : c.List()) breakouts += v->IsClass<TConcreteBreakout_ACI318>();
    EXPECT_EQ(breakouts, 1);
    const auto& b = c.Get<TConcreteBreakoutTension_ACI318_14>();
    EXPECT_EQ(b.FMassgebendeDuebel, "2");
    EXPECT_NEAR(b.eta(), 53.658, 0.001);
  }
}

TEST(ACI318Tension, EdgesAndTheNarrowMemberDepth) {
  // One anchor 3 in from one edge (h_ef 4 in): A_Nc = (6 + 3) · 12 = 108, psi_ed = 0.7 + 0.3 · 3/6
  // = 0.85; N_cb = 108/144 · 0.85 · 8601.40 = 5483.39 lbf.
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -3, -100, 100, 100, false, false,
                                                 false, true);
    c.Combination({{.x = 0, .y = 0, .N = 1000.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& b = c.Get<TConcreteBreakoutTension_ACI318_14>();
    EXPECT_DOUBLE_EQ(b.Fcamin, 3.0);
    EXPECT_DOUBLE_EQ(b.FA_Nc, 108.0);
    EXPECT_DOUBLE_EQ(b.Fpsi_edN, 0.85);
    EXPECT_NEAR(b.FN_cb, 5483.39, 0.01);
  }
  // In a 10 in wide strip (edges 5 in each side, 3 in from the end): three sides closer than
  // 1.5 h_ef = 6, so h'_ef = max(c_a,max / 1.5, s / 3) = 5 / 1.5 = 3.333 in.
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -3, -5, 100, 5, true, false, true,
                                                 true);
    c.Combination({{.x = 0, .y = 0, .N = 1000.0}});
    ASSERT_EQ(c.Run(), 0);
    EXPECT_NEAR(c.Get<TConcreteBreakoutTension_ACI318_14>().Fh_ef_, 5.0 / 1.5, 1e-12);
  }
}

TEST(ACI318Tension, SeismicFactorsByEdition) {
  // Seismic design category D, tension type stb (or sta), 4000 lbf on the mechanical sample.
  // 2011/2014: stb 0.75 on breakout and pull-out, steel phi N_sa; sta 1.0 and steel still
  // phi N_sa (the 1.2 is the ductility comparison). 2008: 0.75 phi on every strength in SDC C-F.
  // Pull-out uses N_eq = 4500 lbf in SDC D: · 1.264911 = 5692.10, · 0.65 = 3699.87 lbf.
  struct Row {
    const char* entry;
    model::TACI_SeismicTensionType type;
    double breakoutFactor, steelPhi;
  };
  const Row rows[] = {
      {CalcACI318_14_MechName, model::TACI_SeismicTensionType::stb, 0.75, 0.75},
      {CalcACI318_14_MechName, model::TACI_SeismicTensionType::sta, 1.0, 0.75},
      {CalcACI318_11_MechName, model::TACI_SeismicTensionType::stb, 0.75, 0.75},
      {CalcACI318_11_MechName, model::TACI_SeismicTensionType::sta, 1.0, 0.75},
      {CalcACI318_08_MechName, model::TACI_SeismicTensionType::sta, 0.75, 0.5625},
      {CalcACI318_08_MechName, model::TACI_SeismicTensionType::stb, 0.75, 0.5625},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.entry) + " " + std::string(core::EnumName(r.type)));
    TCase c(r.entry, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
    c.parameter->FLoads->FSeismicTensionType = r.type;
    c.Combination({{.x = 0, .y = 0, .N = 4000.0}}, TLoadType::ltSeismic);
    c.Combination({{.x = 0, .y = 0, .N = 4000.0}});
    ASSERT_EQ(c.Run(), 0);
    const TNachweisList& list = c.List(0);
    ASSERT_EQ(list.Count(), 5);  // and the empty steel shear and the interaction
    const auto* steel = NachweisAs<TSteelFailureSeismicTension_ACI318>(*list[0]);
    const auto* breakout = NachweisAs<TConcreteBreakout_Seismic_ACI318>(*list[1]);
    const auto* pullout = NachweisAs<TPulloutFailure_Seismic_ACI318>(*list[2]);
    ASSERT_TRUE(steel && breakout && pullout);
    EXPECT_TRUE(steel->IsSeismic());
    EXPECT_FALSE(steel->FConsiderPhiSteel);
    EXPECT_DOUBLE_EQ(steel->FPhi, r.steelPhi);
    EXPECT_NEAR(steel->FCapacity, r.steelPhi * 10000.0, 1e-9);
    EXPECT_DOUBLE_EQ(breakout->FPhi_Seismic, r.breakoutFactor);
    EXPECT_NEAR(breakout->FCapacity, 5590.91 * r.breakoutFactor, 0.01);
    EXPECT_DOUBLE_EQ(pullout->FPhi_Seismic, r.breakoutFactor);
    EXPECT_NEAR(pullout->FN_p, 4500.0, 1e-9);
    EXPECT_NEAR(pullout->FCapacity, 3699.87 * r.breakoutFactor, 0.01);
    // The static combination of a seismic design also uses N_eq.
    EXPECT_NEAR(c.Get<TPulloutFailure_ACI318>(1).FN_p, 4500.0, 1e-9);
  }
}

TEST(ACI318Tension, SeismicBondReducesTheBondStress) {
  // alpha_N,seis 0.8, stb (0.75): tau = 0.8 · 7.33675 = 5.86940; s_Na from the unreduced bond
  // stress, 240 √(12.5773 / 7.6) = 308.74 mm (ACI 318-14 17.4.5.1d: alpha_N,seis reduces the
  // bond stress, not c_Na); N_ba = 0.8 · 27.6589 = 22.1270 kN; phi · 0.75 · N_ba = 10.7869 kN.
  // Sustained: 0.55 · 0.65 · 22.1270 = 7.9104 kN.
  TCase c(CalcACI318_14_ChemName, TKind::Chem, TUnitSystem::usMetric);
  AdhesiveSample(c);
  c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  c.Combination({{.x = 0, .y = 0, .N = 4.0}}, TLoadType::ltSeismic, {2.0});
  ASSERT_EQ(c.Run(), 0);
  const auto& b = c.Get<TBondStrengthFailure_Seismic_ACI318_14>();
  EXPECT_NEAR(b.FTau_BondStrength, 7.33675, 1e-5);
  EXPECT_DOUBLE_EQ(b.FAlpha_N_seis, 0.8);
  EXPECT_NEAR(b.FTau, 5.86940, 1e-5);
  EXPECT_NEAR(b.Fs_Na, 308.74, 0.01);
  EXPECT_DOUBLE_EQ(b.Fphi_seismic, 0.75);
  EXPECT_NEAR(b.FCapacity, 10.7869, 1e-4);
  const auto& s = c.Get<TBondStrengthSustainedFailure_Seismic_ACI318_14>();
  EXPECT_NEAR(s.FCapacity, 7.9104, 1e-4);
}

TEST(ACI318Tension, AdhesiveDepthGrowsUntilBondFits) {
  // phi N_ba(h) = 0.65 · 7.33675 · pi · 12 · h / 1000 = 0.179785 h kN; 20 kN need h >= 111.24:
  // 111 mm gives 100.22 %, 112 mm 99.33 %. Breakout at 112 mm: 0.65 · 7.1 √27.58 · 112^1.5 / 1000
  // = 28.73 kN (69.6 %).
  TCase c(CalcACI318_14_ChemName, TKind::Chem, TUnitSystem::usMetric);
  AdhesiveSample(c);
  c.Combination({{.x = 0, .y = 0, .N = 20.0}}, TLoadType::ltNormal, {5.0});
  ASSERT_EQ(c.Run(), 0);
  EXPECT_DOUBLE_EQ(c.result->HefOptimiert().StoredValue(), 112.0);
  const auto& b = c.Get<TBondStrengthFailure_ACI318_14>();
  EXPECT_DOUBLE_EQ(b.Fh_ef, 112.0);
  EXPECT_NEAR(b.eta(), 99.33, 0.005);
}

TEST(ACI318Tension, WithoutTensionOnlyAnEmptySteelAndPulloutAreAdded) {
  TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(c);
  c.Combination({{.x = 0, .y = 0, .N = 0.0}});
  ASSERT_EQ(c.Run(), 0);
  const TNachweisList& list = c.List();
  ASSERT_EQ(list.Count(), 4);  // steel, pull-out, empty steel shear, interaction; no group, so no breakout
  for (const TCustomNachweis* v : list) {
    EXPECT_FALSE(v->NachweisGefuehrt());
    EXPECT_EQ(v->eta(), 0.0);
  }
  // Adhesive: no bond, no breakout, no sustained verification without tension.
  TCase a(CalcACI318_14_ChemName, TKind::Chem, TUnitSystem::usMetric);
  AdhesiveSample(a);
  a.Combination({{.x = 0, .y = 0, .N = -3.0}});
  ASSERT_EQ(a.Run(), 0);
  ASSERT_EQ(a.List().Count(), 4);
  EXPECT_TRUE(a.List()[0]->NachweisGefuehrt());  // steel under compression
  EXPECT_FALSE(a.List()[1]->NachweisGefuehrt());  // sustained: no tension
}

TEST(ACI318Tension, WhatIsNotVerifiedNeverReadsAsPassed) {
  // Fire has no ACI 318 verification; CSA A23.3 has no phi factors here.
  TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(c);
  c.parameter->FLoads->FLoadFactors = model::TAmerica_LoadFactors::lfCSA_23_3;
  c.Combination({{.x = 0, .y = 0, .N = 1000.0, .Vy = 500.0}});
  c.Combination({{.x = 0, .y = 0, .N = 1000.0}}, TLoadType::ltFire);
  ASSERT_EQ(c.Run(), 0);
  const std::vector<std::string> errors = c.Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Load combination 2 is not verified: the ACI 318 calculation has no verification for fire loads.");
  EXPECT_NE(errors[1].find("lfCSA_23_3"), std::string::npos);
  EXPECT_TRUE(c.List(0).NachweisNichtMoeglich());
  EXPECT_EQ(c.List(1).Count(), 0);
}

TEST(ACI318Tension, EveryEntryPointCreatesItsEditionsClasses) {
  // The class each edition's steps create, read back by the host from the result JSON.
  struct Row { const char* entry; TKind kind; std::vector<const TNachweisClassInfo*> classes; };
  const Row rows[] = {
      {CalcACI318_08_MechName, TKind::Mech,
       {&TSteelFailureTension_ACI318_08::StaticClass(), &TConcreteBreakoutTension_ACI318_08::StaticClass(),
        &TPulloutFailureTension_ACI318_08::StaticClass(), &TSteelFailureShear_ACI318_08::StaticClass(),
        &TInteraktionACI318::StaticClass()}},
      {CalcACI318_11_MechName, TKind::Mech,
       {&TSteelFailureTension_ACI318_11::StaticClass(), &TConcreteBreakoutTension_ACI318_11::StaticClass(),
        &TPulloutFailureTension_ACI318_11::StaticClass(), &TSteelFailureShear_ACI318_11::StaticClass(),
        &TInteraktionACI318::StaticClass()}},
      {CalcACI318_08_ChemName, TKind::Chem,
       {&TSteelFailureTension_ACI318_08::StaticClass(), &TConcreteBreakoutTension_ACI318_08::StaticClass(),
        &TBondStrengthFailure_ACI318_08::StaticClass(), &TBondStrengthSustainedFailure_ACI318_08::StaticClass(),
        &TSteelFailureShear_ACI318_08::StaticClass(), &TInteraktionACI318::StaticClass()}},
      {CalcACI318_11_ChemName, TKind::Chem,
       {&TSteelFailureTension_ACI318_11::StaticClass(), &TConcreteBreakoutTension_ACI318_11::StaticClass(),
        &TBondStrengthFailure_ACI318_11::StaticClass(), &TBondStrengthSustainedFailure_ACI318_11::StaticClass(),
        &TSteelFailureShear_ACI318_11::StaticClass(), &TInteraktionACI318::StaticClass()}},
  };
  for (const Row& r : rows) {
    for (auto method : {model::TBemessungsmethodeType::Default, model::TBemessungsmethodeType::Li}) {
      SCOPED_TRACE(r.entry);
      TCase c(r.entry, r.kind, TUnitSystem::usMetric);
      if (r.kind == TKind::Mech) MechanicalSample(c);
      else AdhesiveSample(c);
      c.parameter->FBemessungsmethode = method;
      c.Combination({{.x = 0, .y = 0, .N = 2.0}}, TLoadType::ltNormal, {1.0});
      ASSERT_EQ(c.Run(), 0);
      const TNachweisList& list = c.List();
      ASSERT_EQ(list.Count(), static_cast<int>(r.classes.size()));
      for (std::size_t i = 0; i < r.classes.size(); ++i)
        EXPECT_EQ(&list[static_cast<int>(i)]->ClassType(), r.classes[i]) << r.classes[i]->ClassName;
    }
  }
}

TEST(ACI318Tension, LiAndBuhlerChooseTheRowWiseClassesFrom2011On) {
  using namespace engines::aci318;
  EXPECT_NE(dynamic_cast<TCalcACI318_Li_Mechanical_11*>(CreateCalcACI318(TEditionACI318::ed2011, false, true).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TCalcACI318_Li_Adhesive_14*>(CreateCalcACI318(TEditionACI318::ed2014, true, true).get()),
            nullptr);
  EXPECT_EQ(dynamic_cast<TCalcACI318_Li_Adhesive_14*>(CreateCalcACI318(TEditionACI318::ed2014, true, false).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TCalcACI318_Mechanical_08*>(CreateCalcACI318(TEditionACI318::ed2008, false, true).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TCalcACI318_Adhesive_08*>(CreateCalcACI318(TEditionACI318::ed2008, true, true).get()),
            nullptr);
}

}  // namespace
