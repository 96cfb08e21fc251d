// The shear verifications of the ACI 318 library: steel with lever arm, edge breakout, pry-out
// and the tension-shear interaction, against values worked out by hand from ACI 318-14 17.5 /
// -11 D.6 / -08 D.6, in both unit systems.

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/exports.h"
#include "engines/aci318/tests/aci318_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace calc;
using namespace engines::aci318::test_support;

// A second set of the combination: the anchors of edge 0 (the bottom side y = y0).
void AddEdgeSet(TCase& c, const std::vector<TAnchor>& aAnchors, int aCombination = 0) {
  TLastKombination& k = *(*c.result->LastKombinationen())[aCombination];
  std::unique_ptr<TSchnittkraefte> set = engines::common::test_support::Set(aAnchors);
  set->SKType()->FSKNachweisType = TSKNachweisType::skEdge;
  set->SKType()->FEdgeIndex = 0;
  (*k.FLastfallResultList)[0]->FSchnittkraftList->Add(std::move(set));
}

TEST(ACI318Shear, EdgeBreakoutOfOneAnchorByHandInBothUnitSystems) {
  // ACI 318-14, d_a 0.5 in, h_ef 4 in, l_e = min(h_ef, 8 d_a) = 4 in, c_a1 4 in, h 12 in,
  // f'c 4000 psi cracked, no edge reinforcement:
  //   imperial V_b = min(7 (4/0.5)^0.2 √0.5 √4000 4^1.5, 9 √4000 4^1.5) = min(3795.96, 4553.68)
  //   A_Vc = A_Vc0 = 4.5 c_a1² = 72 in² (c_a2 far, h ≥ 1.5 c_a1), every psi 1, phi 0.70:
  //   phi V_cb = 2657.17 lbf; perpendicular 2000 lbf -> 75.268 %; parallel: 2 phi V_cb =
  //   5314.34 lbf; at 45°: phi V_cb / √(cos² + sin²/4) = 2657.17 / 0.790569 = 3361.06 lbf.
  //   metric (c_a1 = l_e = 101.6 mm, d_a 12.7 mm, f'c = 4000 · 0.00689476 = 27.5790 N/mm²), the SI
  //   form with the library's k1 0.6 and k2 3.7: (l_e/d_a)^0.2 = 8^0.2 = 1.515717, √d_a = 3.563706,
  //   √f'c = 5.251574, c_a1^1.5 = 1024.0957;
  //   k1 term 0.6 · 1.515717 · 3.563706 = 3.240941 < k2 3.7, so V_b = 3.240941 · 5.251574 ·
  //   1024.0957 = 17430.15 N = 17.4302 kN (the k2 bound 19.8990 kN); phi V_cb = 0.70 · 17.4302 =
  //   12.2011 kN; parallel 24.4022 kN; at 45°: 12.2011 / √(0.5 + 0.5 / 4) = 12.2011 / 0.790569 =
  //   15.4331 kN. The SI constants are rounded: 3.2 % above the imperial 2657.17 lbf = 11.8196 kN.
  struct Row { double vsenk, vpar, capacityImperial, capacityMetric; };
  const Row rows[] = {
      {2000.0, 0.0, 2657.17, 12.2011},
      {0.0, 2000.0, 5314.34, 24.4022},
      {2000.0 / std::numbers::sqrt2, 2000.0 / std::numbers::sqrt2, 3361.06, 15.4331},
  };
  for (TUnitSystem units : {TUnitSystem::usImperial, TUnitSystem::usMetric}) {
    const bool metric = units == TUnitSystem::usMetric;
    const double len = metric ? kMmPerIn : 1.0, force = metric ? kKnPerLbf : 1.0;
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(units)) + " " + std::to_string(r.vpar));
      TCase c(CalcACI318_14_MechName, TKind::Mech, units);
      MechanicalSample(c);
      c.parameter->FGeometry->FMember->FThickness = 12.0 * len;
      engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -100 * len, -4 * len,
                                                   100 * len, 100 * len, true, false, false, false);
      const double v = std::hypot(r.vsenk, r.vpar) * force;
      c.Combination({{.x = 0, .y = 0, .Vy = v}});
      AddEdgeSet(c, {{.x = 0, .y = 0, .Vy = v, .c = 4 * len, .p1 = 100 * len, .vsenk = r.vsenk * force,
                      .vpar = r.vpar * force}});
      ASSERT_EQ(c.Run(), 0);
      const auto& e = c.Get<TConcreteEdgeFailure_ACI318_14>();
      EXPECT_NEAR(e.Fh_ef, 4.0 * len, 1e-9);
      EXPECT_NEAR(e.Fc_a1, 4.0 * len, 1e-9);
      EXPECT_NEAR(e.FA_Vc / e.FA_Vc0, 1.0, 1e-9);
      EXPECT_NEAR(e.FV_b / force, metric ? 17.4302 / kKnPerLbf : 3795.96, metric ? 0.02 : 0.01);
      const double capacity = metric ? r.capacityMetric : r.capacityImperial;
      EXPECT_NEAR(e.FCapacity, capacity, capacity * 2e-5);
      EXPECT_NEAR(e.eta(), 2000.0 * force * 100.0 / capacity, 0.01);
      EXPECT_TRUE(e.NachweisGefuehrt());
    }
  }
}

TEST(ACI318Shear, EdgeBreakoutAlongTheEdgeTakesNoSideEdgeFactor) {
  // ACI 318-14 17.5.2.1 (c): for the shear parallel to the edge V_cb is taken twice, with
  // psi_ed,V = 1.0; the side edge reduces only the part towards the edge. The anchor of the
  // hand case above (V_b = 3795.955 lbf, c_a1 4 in, h 12 in, phi 0.70) with a side edge
  // c_a2 = 3 in away: A_Vc = (3 + 6) * 6 = 54, A_Vc0 = 72; psi_ed,V = 0.7 + 0.3 * 3 / 6 = 0.85;
  // V_cb = 0.75 * 0.85 * 3795.955 = 2419.92 (the perpendicular value, as printed).
  //   perpendicular: 0.70 V_cb = 1693.94 lbf, 2000 lbf -> 118.068 %;
  //   parallel: 2 * 0.70 * 0.75 * 1.0 * 3795.955 = 3985.75 lbf -> 50.179 % (with psi_ed,V 0.85:
  //     3387.89, 59.03 %);
  //   45°: 1 / sqrt((0.707107 / 1693.94)^2 + (0.707107 / 3985.75)^2) = 2204.74 lbf -> 90.713 %
  //     (2142.69 with psi_ed,V in both terms).
  // The same holds in a seismic combination, in ACI 318-08 (whose SDC D takes 0.75 phi = 0.525:
  // every capacity times 0.75) and in the row-wise form of the Li method, one anchor a row.
  struct Row { double vsenk, vpar, capacity, eta; };
  const Row rows[] = {
      {2000.0, 0.0, 1693.94, 118.068},
      {0.0, 2000.0, 3985.75, 50.179},
      {2000.0 / std::numbers::sqrt2, 2000.0 / std::numbers::sqrt2, 2204.74, 90.713},
  };
  struct Config {
    const char* entry;
    TLoadType type;
    model::TBemessungsmethodeType method;
    double phi;
  };
  const Config configs[] = {
      {CalcACI318_14_MechName, TLoadType::ltNormal, model::TBemessungsmethodeType::Default, 0.70},
      {CalcACI318_14_MechName, TLoadType::ltSeismic, model::TBemessungsmethodeType::Default, 0.70},
      {CalcACI318_14_MechName, TLoadType::ltNormal, model::TBemessungsmethodeType::Li, 0.70},
      {CalcACI318_11_MechName, TLoadType::ltSeismic, model::TBemessungsmethodeType::Li, 0.70},
      {CalcACI318_08_MechName, TLoadType::ltNormal, model::TBemessungsmethodeType::Default, 0.70},
      {CalcACI318_08_MechName, TLoadType::ltSeismic, model::TBemessungsmethodeType::Default, 0.525},
  };
  for (const Config& k : configs)
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(k.entry) + " type " + std::to_string(static_cast<int>(k.type)) + " method " +
                   std::to_string(static_cast<int>(k.method)) + " V_par " + std::to_string(r.vpar));
      TCase c(k.entry, TKind::Mech, TUnitSystem::usImperial);
      MechanicalSample(c);
      c.parameter->FBemessungsmethode = k.method;
      c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
      c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
      c.parameter->FGeometry->FMember->FThickness = 12.0;
      // The bottom edge starts at the left edge, 3 in from the anchor.
      engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -3, -4, 100, 100, true, false,
                                                   false, true);
      c.Combination({{.x = 0, .y = 0, .Vy = 2000.0}}, k.type);
      AddEdgeSet(c, {{.x = 0, .y = 0, .Vy = 2000.0, .c = 4, .p1 = 3, .vsenk = r.vsenk, .vpar = r.vpar}});
      ASSERT_EQ(c.Run(), 0);
      const TCustomConcreteEdgeFailure_ACI318* e = nullptr;
      for (const TCustomNachweis* v : c.List())
        if (const auto* found = NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*v)) e = found;
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->ClassType().ClassName.find("_Li_") != std::string::npos,
                k.method == model::TBemessungsmethodeType::Li) << e->ClassType().ClassName;
      EXPECT_EQ(e->ClassType().ClassName.find("Seismic") != std::string::npos, k.type == TLoadType::ltSeismic)
          << e->ClassType().ClassName;
      EXPECT_NEAR(e->Fc_a2, 3.0, 1e-9);
      EXPECT_NEAR(e->FA_Vc, 54.0, 1e-9);
      EXPECT_NEAR(e->FPsi_edV, 0.85, 1e-12);
      EXPECT_NEAR(e->FV_cb, 2419.92, 0.01);
      EXPECT_NEAR(e->FPhi, k.phi, 1e-12);
      EXPECT_NEAR(e->FCapacity, r.capacity * k.phi / 0.70, 0.01);
      EXPECT_NEAR(e->eta(), r.eta * 0.70 / k.phi, 0.001);
    }
}

TEST(ACI318Shear, EdgeRowEccentricityCountsTheParallelShears) {
  // ACI 318-14 17.5.2.5: e'_V of a row is the distance of its shear resultant from the row's
  // centroid: the moment of the perpendicular shears about the mean position along the edge and
  // that of the parallel shears about the mean edge distance, over the resultant,
  //   e'_V = |ΣV⊥ (p_mean - p_V) - ΣV∥ (c_V - c_mean)| / sqrt(ΣV⊥² + ΣV∥²),
  // psi_ec,V = 1 / (1 + 2 e'_V / (3 c_a1)). Both rows: ΣV⊥ 2000, ΣV∥ 1000 lbf, load 2236.07 lbf,
  // alpha = atan(0.5) = 26.565°, capacity 0.70 V_cbg / sqrt(cos² + sin² / 4) = 0.70 V_cbg /
  // 0.921954; psi_ed,V = psi_h,V = 1 (h 20 in).
  //   In one row (c 4 in, p1 98 and 102): V⊥ 1500 / 500, V∥ 500 / 500; p_V = 99, so the moment is
  //   2000 * 1 = 2000 and e'_V = 2000 / 2236.07 = 0.894427 (2000 / ΣV⊥ would give 1.0): psi
  //   = 1 / (1 + 1.788854 / 12) = 0.870268, V_cbg = 96 / 72 * psi * 3795.955 = 4404.66, capacity
  //   3344.27 lbf, 66.863 %.
  //   A group of the Li method over two edge distances (c 4 and 8 in at p1 100): V⊥ 1000 / 1000,
  //   V∥ 1000 / 0; the perpendicular shears are centred, the parallel one acts 2 in in front of
  //   the mean edge distance 6: moment 1000 * 2 = 2000, e'_V = 0.894427 (0 without the parallel
  //   moment, 1.0 over ΣV⊥): c_a1 8, A_Vc = A_Vc0 = 288, V_b = 474.4943 * 8^1.5 = 10736.58;
  //   psi = 1 / (1 + 1.788854 / 24) = 0.930635, V_cbg = 9991.83, capacity 7586.37 lbf, 29.475 %.
  struct Row {
    const char* what;
    model::TBemessungsmethodeType method;
    std::vector<TAnchor> anchors;
    double ca1, area, psi, capacity, eta;
  };
  using model::TBemessungsmethodeType;
  const Row rows[] = {
      {"one row",
       TBemessungsmethodeType::Default,
       {{.x = -2, .y = 0, .Vy = std::hypot(1500.0, 500.0), .c = 4, .p1 = 98, .vsenk = 1500, .vpar = 500},
        {.x = 2, .y = 0, .Vy = std::hypot(500.0, 500.0), .c = 4, .p1 = 102, .vsenk = 500, .vpar = 500}},
       4, 96, 0.870268, 3344.27, 66.863},
      {"two edge distances",
       TBemessungsmethodeType::Li,
       {{.x = 0, .y = 0, .Vy = std::hypot(1000.0, 1000.0), .c = 4, .p1 = 100, .vsenk = 1000, .vpar = 1000},
        {.x = 0, .y = 4, .Vy = 1000, .c = 8, .p1 = 100, .vsenk = 1000}},
       8, 288, 0.930635, 7586.37, 29.475},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.parameter->FBemessungsmethode = r.method;
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -100, -4, 100, 100, true, false,
                                                 false, false);
    c.Combination(r.anchors);
    AddEdgeSet(c, r.anchors);
    ASSERT_EQ(c.Run(), 0);
    const TCustomConcreteEdgeFailure_ACI318* e = nullptr;
    for (const TCustomNachweis* v : *(*(*c.result->LastKombinationen())[0]->FLastfallResultList)[0]->FBetonkantenNachweise)
      if (const auto* row = NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*v); row && row->MassgebendeDuebel() == "1, 2")
        e = row;
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->FeV, 0.894427, 1e-6);
    EXPECT_NEAR(e->FPsi_ecV, r.psi, 1e-6);
    EXPECT_NEAR(e->Fc_a1, r.ca1, 1e-9);
    EXPECT_NEAR(e->FA_Vc, r.area, 1e-9);
    EXPECT_NEAR(e->FV_ua, 2236.07, 0.01);
    EXPECT_NEAR(e->FCapacity, r.capacity, 0.01);
    EXPECT_NEAR(e->eta(), r.eta, 0.001);
  }
}

TEST(ACI318Shear, LeverArmByHandAndTheGroutPadThreshold) {
  // ACI 318-14, d_a 0.5 in, f_u 125000 psi, N_sa 10000 lbf (phi 0.75), alpha_M 2, plate 0.5 in:
  //   M_s0 = 1.2 π 0.5³ / 32 · 125000 = 1840.78 lbf in; N 1500 lbf: ratio 1500 / 7500 = 0.2,
  //   M_s = 0.8 M_s0 = 1472.62; stand-off 1 in without clamping: e = 0.25 + 1 + 0.25 = 1.5 in,
  //   V_sa = 2 · 1472.62 / 1.5 = 1963.50 lbf, phi 0.65 -> 1276.27 lbf; 500 lbf -> 39.176 %.
  //   Metric the same converted (M_s0 0.207979 kN m, e 38.1 mm, V_sa 8.7340 kN).
  //   Grout pad 0.3 in: e = 0.25 + 0.3 + 0.25 = 0.8 in, V_sa = 3681.55, phi 2393.01 -> 20.894 %.
  struct Row { model::TDuebelBiegungType kind; double distance; bool verified; double eta; };
  using model::TDuebelBiegungType;
  const Row rows[] = {
      {TDuebelBiegungType::dbtAbstandOhneKlemmung, 1.0, true, 39.176},
      {TDuebelBiegungType::dbtUnterfuetterung, 0.3, true, 20.894},    // above 1/8 in and 0.5 d_a
      {TDuebelBiegungType::dbtUnterfuetterung, 0.2, false, 0.0},      // not above 0.5 d_a
      {TDuebelBiegungType::dbtUnterfuetterung, 0.1, false, 0.0},      // not above 1/8 in
      {TDuebelBiegungType::dbtNone, 1.0, false, 0.0},
  };
  for (TUnitSystem units : {TUnitSystem::usImperial, TUnitSystem::usMetric}) {
    const bool metric = units == TUnitSystem::usMetric;
    const double len = metric ? kMmPerIn : 1.0, force = metric ? kKnPerLbf : 1.0;
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(units)) + " " + std::to_string(r.distance));
      TCase c(CalcACI318_14_MechName, TKind::Mech, units);
      MechanicalSample(c);
      c.mech.Ffu = metric ? 125000.0 * kNmm2PerPsi : 125000.0;
      c.mech.FV_sa = 6000.0 * force;
      auto& group = *c.parameter->FGeometry->FAnchorGroup;
      group.FDuebelBiegung = r.kind;
      group.FMountingDistance = r.distance * len;
      group.FAlphaM = 2.0;
      c.parameter->FGeometry->FAnchorPlate->FThickness = 0.5 * len;
      c.Combination({{.x = 0, .y = 0, .N = 1500.0 * force, .Vy = 500.0 * force}});
      ASSERT_EQ(c.Run(), 0);
      const TSteelFailureLeverArmShear_ACI318_14* v = c.List().GetNachweisByClass<TSteelFailureLeverArmShear_ACI318_14>();
      ASSERT_EQ(v != nullptr, r.verified);
      if (!v) continue;
      EXPECT_NEAR(v->FMs0, metric ? 0.207979 : 1840.78, metric ? 1e-5 : 0.01);
      EXPECT_NEAR(v->eta(), r.eta, 0.002);
    }
  }
}

TEST(ACI318Shear, LeverArmWithoutStrengthIsNeverPassed) {
  // Tension above phi N_sa: nothing is left for bending, eta +inf, which is no number to pass
  // on: not possible. f_u 0: V_sa = 0, the verification is not possible (not a pass at 0 %)
  // and the plausibility list says so. Either way the candidate fails.
  for (double fu : {125000.0, 0.0}) {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.mech.Ffu = fu;
    c.mech.FV_sa = 6000.0;
    c.parameter->FGeometry->FAnchorGroup->FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandOhneKlemmung;
    c.parameter->FGeometry->FAnchorGroup->FMountingDistance = 1.0;
    c.Combination({{.x = 0, .y = 0, .N = fu > 0 ? 8000.0 : 1000.0, .Vy = 500.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& v = c.Get<TSteelFailureLeverArmShear_ACI318_14>();
    EXPECT_EQ(v.eta(), -1.0);
    EXPECT_TRUE(v.NachweisGefuehrt());
    EXPECT_EQ(v.FCapacity, 0.0);
    EXPECT_TRUE(c.List().NachweisNichtMoeglich());
    if (fu > 0) {
      EXPECT_EQ(c.Errors(), std::vector<std::string>{"Verification not possible: "
                                                     "nkStahlversagenLeverArmShear_ACI318_14 in load combination 1, "
                                                     "the utilisation is ∞."});
    } else {
      ASSERT_FALSE(c.Errors().empty());
      EXPECT_NE(c.Errors()[0].find("lever arm"), std::string::npos);
    }
    EXPECT_FALSE(c.result->IsValid());
    EXPECT_FALSE(c.result->IsAdequate());
  }
}

TEST(ACI318Shear, PryoutOfGroupsAndOfSingleAnchorsByHand) {
  // ACI 318-14 imperial, the mechanical sample: N_b = 17 √4000 4^1.5 = 8601.40 lbf, k_cp 2
  // (h_ef ≥ 2.5 in), phi 0.70, no edges, cracked (psi 1).
  //   One anchor, 3000 lbf: V_cpg = 2 N_b = 17202.8, phi -> 12041.96 lbf, 24.913 %; no
  //   single-anchor form (the shear has one direction).
  //   Two anchors 3 in apart along x, shears +1000 / -500 along y (alternating): each anchor's
  //   share of A_Nc = 15 · 12 / 2 = 90 in², A_Nc0 = 144: N_cb = 0.625 N_b = 5375.88,
  //   V_cp = 10751.75, phi -> 7526.22 lbf; the anchor with 1000 lbf governs: 13.287 %.
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.Combination({{.x = 0, .y = 0, .Vy = 3000.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& g = c.Get<TPryoutFailure_Group_Mechanical_ACI318_14>();
    EXPECT_NEAR(g.FCapacity, 12041.96, 0.01);
    EXPECT_NEAR(g.eta(), 24.913, 0.001);
    EXPECT_EQ(c.List().GetNachweisByClass<TPryoutFailure_Anchor_Mechanical_ACI318_14>(), nullptr);
  }
  {
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.Combination({{.x = 0, .y = 0, .Vy = 1000.0}, {.x = 3, .y = 0, .Vy = -500.0}});
    ASSERT_EQ(c.Run(), 0);
    const auto& a = c.Get<TPryoutFailure_Anchor_Mechanical_ACI318_14>();
    EXPECT_NEAR(a.FA_Nc, 90.0, 1e-6);
    EXPECT_NEAR(a.FCapacity, 7526.22, 0.01);
    EXPECT_NEAR(a.eta(), 13.287, 0.001);
  }
}

TEST(ACI318Shear, SingleAnchorPryoutOfANarrowMemberTakesTheReducedDepthThroughout) {
  // ACI 318-14 17.4.2.3: h'_ef replaces h_ef in N_b, A_Nc and A_Nc0 alike. The mechanical sample
  // (h_ef 4 in, k_cp 2), two anchors at x = -2 and 2 in a member 12 in wide (edges 4 in left and
  // right of the pair, 5 in below it, none above), opposite shears of 1000 lbf (a torsion): three
  // edges within 1.5 h_ef = 6, so h'_ef = max(c_a,max / 1.5, s / 3) = max(5 / 1.5, 4 / 3) =
  // 3.33333 in. The group carries no resultant shear; each anchor:
  //   N_b = 17 * 63.245553 * 3.33333^1.5 = 6543.30; psi_ed,N = 0.7 + 0.3 * 4 / 5 = 0.94;
  //   cone of the pair at side 3 h'_ef = 10: 12 (cut at both sides) * 10 (5 below, 5 above) = 120,
  //   the anchor's share A_Nc = 60, A_Nc0 = 100; N_cb = 0.6 * 0.94 * 6543.30 = 3690.42;
  //   V_cp = 2 N_cb = 7380.85, capacity 0.70 V_cp = 5166.59 lbf, 19.355 %.
  // (At the unreduced side 12: A_Nc 66, A_Nc0 144, N_cb 2819.07, capacity 3946.70 lbf.)
  TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(c);
  engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -6, -5, 6, 100, true, true, false,
                                               true);
  c.Combination({{.x = -2, .y = 0, .Vy = 1000.0}, {.x = 2, .y = 0, .Vy = -1000.0}});
  ASSERT_EQ(c.Run(), 0);
  const auto& a = c.Get<TPryoutFailure_Anchor_Mechanical_ACI318_14>();
  EXPECT_NEAR(a.Fh_ef, 10.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(a.Fk_cp, 2.0);
  EXPECT_NEAR(a.FN_b, 6543.30, 0.01);
  EXPECT_NEAR(a.Fpsi_edN, 0.94, 1e-12);
  EXPECT_NEAR(a.FA_Nc, 60.0, 1e-9);
  EXPECT_NEAR(a.FA_Nc0, 100.0, 1e-9);
  EXPECT_NEAR(a.FN_cb, 3690.42, 0.01);
  EXPECT_NEAR(a.FV_cp, 7380.85, 0.01);
  EXPECT_NEAR(a.FCapacity, 5166.59, 0.01);
  EXPECT_NEAR(a.eta(), 19.355, 0.001);
}

TEST(ACI318Shear, Edition2008TakesThreeQuartersInTheDesignCategoryWithoutSeismicTension) {
  // ACI 318-08 D.3.3.3, SDC D, shear only (no seismic tension type): the seismic shear steps
  // take 0.75 phi all the same. One anchor of the mechanical sample with V_eq 5000 lbf, 1000 lbf:
  // steel 5000 * 0.65 * 0.75 = 2437.5 lbf; pry-out 2 N_b = 17202.79, 0.70 * 0.75 -> 9031.46 lbf.
  // SDC B: no factor, 3250 and 12041.95 lbf.
  struct Row { model::TACI_SeismicCategory sdc; double factor, steel, pryout; };
  const Row rows[] = {{model::TACI_SeismicCategory::scD, 0.75, 2437.5, 9031.46},
                      {model::TACI_SeismicCategory::scB, 1.0, 3250.0, 12041.95}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.sdc));
    TCase c(CalcACI318_08_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.mech.FV_eq = 5000.0;
    c.parameter->FLoads->FACI_SeismicCategory = r.sdc;
    c.parameter->FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stNone;
    c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
    c.Combination({{.x = 0, .y = 0, .Vy = 1000.0}}, model::TLoadType::ltSeismic);
    ASSERT_EQ(c.Run(), 0);
    const auto& s = c.Get<TSteelFailure_Mechanic_SeismicShear_ACI318_08>();
    EXPECT_NEAR(s.FPhi, 0.65 * r.factor, 1e-12);
    EXPECT_NEAR(s.FCapacity, r.steel, 1e-6);
    const auto& g = c.Get<TPryoutFailure_Group_Mechanical_Seismic_ACI318_08>();
    EXPECT_DOUBLE_EQ(g.Fphi_Seismic, r.factor);
    EXPECT_NEAR(g.FCapacity, r.pryout, 0.01);
  }
}

// One mechanical anchor (Category 1, k_c 17, ductile, load factors of 9.2) 5 in from the bottom
// edge, no other edge within 1.5 c_a1 = 7.5 in, member 12 in, 4000 psi cracked without edge
// reinforcement, SDC D: d_a 0.625, h_ef 3.5, V_sa 9000, V_eq 8000, N_sa 15000, N_p,cr 5000, N_eq
// 4000 lbf (n 0.5), k_cp 2; a seismic combination with tension aN and shear aV towards the edge,
// with the seismic tension and shear types given.
// By hand (lbf):
//   V_b = 7 (3.5/0.625)^0.2 √0.625 √4000 5^1.5 = 7 · 1.411368 · 0.790569 · 63.245553 · 11.180340
//     = 5522.82 (the 2011/2014 bound 9 √4000 5^1.5 = 6363.96 does not govern); A_Vc = 15 · 7.5 =
//     112.5 = A_Vc0, every psi 1: V_cb = 5522.82;
//   N_b = 17 √4000 3.5^1.5 = 7040.13; A_Nc = (5 + 5.25) · 10.5 = 107.625, A_Nc0 = 110.25,
//     psi_ed,N = 0.7 + 0.3 · 5 / 5.25 = 0.985714: N_cb = 6774.33, V_cp = 2 N_cb = 13548.67.
void SeismicEdgeCase(TCase& c, double aN, double aV, model::TACI_SeismicCategory aSdc,
                     model::TACI_SeismicTensionType aTension, model::TACI_SeismicShearType aShear) {
  MechanicalSample(c);
  c.mech.Fd = 0.625;
  c.mech.Fh_ef = 3.5;
  c.mech.FV_sa = 9000.0;
  c.mech.FV_eq = 8000.0;
  c.mech.FN_sa = 15000.0;
  c.mech.FN_p_cr = 5000.0;
  c.mech.FN_eq = 4000.0;
  c.parameter->FGeometry->FMember->FThickness = 12.0;
  engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -100, -5, 100, 100, true, false,
                                               false, false);
  c.parameter->FLoads->FACI_SeismicCategory = aSdc;
  c.parameter->FLoads->FSeismicTensionType = aTension;
  c.parameter->FLoads->FSeismicShearType = aShear;
  c.Combination({{.x = 0, .y = 0, .N = aN, .Vy = aV}}, TLoadType::ltSeismic);
  AddEdgeSet(c, {{.x = 0, .y = 0, .Vy = aV, .c = 5, .p1 = 100, .vsenk = aV}});
}

TEST(ACI318Shear, Edition2008SeismicCombinationTakesThreeQuartersWhateverTheTypes) {
  // ACI 318-08 D.3.3.3: in SDC C to F every design strength of a seismic combination is
  // 0.75 phi times its nominal strength, also with tension and shear types "none" (those options
  // came with 2011), and pull-out takes the seismic N_eq. 1500 lbf shear, 0 or 1000 lbf tension:
  //   steel in shear 0.75 · 0.65 · V_eq 8000 = 3900 (the static steps: 0.65 · 9000 = 5850);
  //   edge 0.75 · 0.70 · 5522.82 = 2899.48 (static 3865.97); pry-out 0.75 · 0.70 · 13548.67 =
  //   7113.05 (static 9484.07);
  //   steel in tension 0.75 · 0.75 · 15000 = 8437.5 -> 11.852 %; breakout 0.75 · 0.65 · 6774.33 =
  //   3302.49 -> 30.280 %; pull-out 0.75 · 0.65 · 4000 = 1950 · (4000/2500)^0.5 1.264911 = 2466.58
  //   -> 40.542 %, which governs the tension side.
  // SDC B: no seismic design, the types choose as in the later editions: static steps.
  for (const double n : {0.0, 1000.0}) {
    SCOPED_TRACE(n);
    TCase c(CalcACI318_08_MechName, TKind::Mech, TUnitSystem::usImperial);
    SeismicEdgeCase(c, n, 1500.0, model::TACI_SeismicCategory::scD, model::TACI_SeismicTensionType::stNone,
                    model::TACI_SeismicShearType::ssNone);
    ASSERT_EQ(c.Run(), 0);
    const auto& steel = c.Get<TSteelFailure_Mechanic_SeismicShear_ACI318_08>();
    EXPECT_DOUBLE_EQ(steel.FV_sa, 8000.0);
    EXPECT_NEAR(steel.FCapacity, 3900.0, 1e-9);
    const auto& edge = c.Get<TConcreteEdgeFailure_Seismic_ACI318_08>();
    EXPECT_NEAR(edge.FV_cb, 5522.82, 0.01);
    EXPECT_NEAR(edge.FCapacity, 2899.48, 0.01);
    const auto& pryout = c.Get<TPryoutFailure_Group_Mechanical_Seismic_ACI318_08>();
    EXPECT_NEAR(pryout.FN_cbg, 6774.33, 0.01);
    EXPECT_NEAR(pryout.FCapacity, 7113.05, 0.01);
    EXPECT_EQ(c.List().GetNachweisByClass<TSteelFailureShear_ACI318_08>(), nullptr);
    if (n == 0.0) continue;
    const auto& tension = c.Get<TSteelFailureSeismicTension_ACI318_08>();
    EXPECT_NEAR(tension.FCapacity, 8437.5, 1e-9);
    EXPECT_NEAR(tension.eta(), 11.852, 0.001);
    const auto& breakout = c.Get<TConcreteBreakoutSeismicTension_ACI318_08>();
    EXPECT_NEAR(breakout.FCapacity, 3302.49, 0.01);
    EXPECT_NEAR(breakout.eta(), 30.280, 0.001);
    const auto& pullout = c.Get<TPulloutFailure_Seismic_ACI318_08>();
    EXPECT_DOUBLE_EQ(pullout.FN_p, 4000.0);
    EXPECT_NEAR(pullout.FCapacity, 1950.0 * 1.264911, 0.001);
    EXPECT_NEAR(pullout.eta(), 40.542, 0.001);
    EXPECT_NEAR(c.List().betaN(), 40.542, 0.001);
  }
  TCase b(CalcACI318_08_MechName, TKind::Mech, TUnitSystem::usImperial);
  SeismicEdgeCase(b, 1000.0, 1500.0, model::TACI_SeismicCategory::scB, model::TACI_SeismicTensionType::stNone,
                  model::TACI_SeismicShearType::ssNone);
  ASSERT_EQ(b.Run(), 0);
  EXPECT_NEAR(b.Get<TSteelFailureShear_ACI318_08>().FCapacity, 5850.0, 1e-9);
  EXPECT_NEAR(b.Get<TConcreteEdgeFailure_ACI318_08>().FCapacity, 3865.97, 0.01);
  EXPECT_NEAR(b.Get<TPulloutFailureTension_ACI318_08>().FN_p, 5000.0, 1e-9);
}

TEST(ACI318Shear, SeismicCombinationOf2011And2014WithTypesNoneTakesTheStaticSteps) {
  // From 2011 on the tension and shear types choose the seismic steps; with both "none" a seismic
  // combination in SDC D is verified by the static steps, without the 0.75 of ACI 318-08 D.3.3.3
  // and with the static pull-out strength. The case above, 1000 lbf tension and 1500 lbf shear:
  //   steel in shear 0.65 * V_sa 9000 = 5850; edge 0.70 * 5522.82 = 3865.97; pry-out 0.70 *
  //   13548.67 = 9484.07; pull-out N_p,cr 5000 (not N_eq 4000).
  for (const char* entry : {CalcACI318_11_MechName, CalcACI318_14_MechName}) {
    SCOPED_TRACE(entry);
    TCase c(entry, TKind::Mech, TUnitSystem::usImperial);
    SeismicEdgeCase(c, 1000.0, 1500.0, model::TACI_SeismicCategory::scD, model::TACI_SeismicTensionType::stNone,
                    model::TACI_SeismicShearType::ssNone);
    ASSERT_EQ(c.Run(), 0);
    const TCustomNachweis* steel = nullptr;
    const TCustomConcreteEdgeFailure_ACI318* edge = nullptr;
    const TCustomPryoutFailure_Group_ACI318* pryout = nullptr;
    const TPulloutFailure_ACI318* pull = nullptr;
    for (const TCustomNachweis* v : c.List()) {
      // The interaction keeps its seismic class in every seismic combination.
      if (!NachweisAs<TCustomNachweisInteraktion>(*v)) {
        EXPECT_EQ(v->ClassType().ClassName.find("Seismic"), std::string::npos) << v->ClassType().ClassName;
      }
      if (NachweisAs<TSteelFailureShear_ACI318>(*v)) steel = v;
      if (const auto* e = NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*v)) edge = e;
      if (const auto* p = NachweisAs<TCustomPryoutFailure_Group_ACI318>(*v)) pryout = p;
      if (const auto* p = NachweisAs<TPulloutFailure_ACI318>(*v)) pull = p;
    }
    ASSERT_TRUE(steel && edge && pryout && pull);
    EXPECT_NEAR(steel->FCapacity, 5850.0, 1e-9);
    EXPECT_NEAR(edge->FCapacity, 3865.97, 0.01);
    EXPECT_NEAR(pryout->FCapacity, 9484.07, 0.01);
    EXPECT_DOUBLE_EQ(pull->FN_p, 5000.0);
  }
}

TEST(ACI318Shear, SeismicShearStrengthsOf2011And2014TakeNoThreeQuarters) {
  // ACI 318-11 D.3.3.5 / 318-14 17.2.3.5 reduce no shear strength (the 0.75 of D.3.3.4.4 /
  // 17.2.3.4.4 is for concrete-governed tension): with the types the host passes (legacy), the
  // seismic edge breakout and pry-out equal the static ones; steel takes V_eq. The case above with
  // 1500 lbf towards the edge: steel 0.65 · 8000 = 5200; edge 0.70 · 5522.82 = 3865.97; pry-out
  // 0.70 · 13548.67 = 9484.07 (0.75 of it, 7113.05, was the old pry-out).
  for (const char* entry : {CalcACI318_11_MechName, CalcACI318_14_MechName}) {
    SCOPED_TRACE(entry);
    TCase c(entry, TKind::Mech, TUnitSystem::usImperial);
    SeismicEdgeCase(c, 0.0, 1500.0, model::TACI_SeismicCategory::scD, model::TACI_SeismicTensionType::stLegacy,
                    model::TACI_SeismicShearType::ssLegacy);
    c.Combination({{.x = 0, .y = 0, .Vy = 1500.0}});  // the static twin
    AddEdgeSet(c, {{.x = 0, .y = 0, .Vy = 1500.0, .c = 5, .p1 = 100, .vsenk = 1500.0}}, 1);
    ASSERT_EQ(c.Run(), 0);
    const TNachweisList& seismic = c.List(0);
    const TNachweisList& normal = c.List(1);
    const auto* steel = seismic.GetNachweisByClass<TSteelFailure_Mechanic_SeismicShear_ACI318>();
    ASSERT_NE(steel, nullptr);
    EXPECT_NEAR(steel->FCapacity, 5200.0, 1e-9);
    const TCustomConcreteEdgeFailure_ACI318* edge[2] = {};
    const TCustomPryoutFailure_Group_ACI318* pryout[2] = {};
    for (int i = 0; i < 2; ++i)
      for (const TCustomNachweis* v : i == 0 ? seismic : normal) {
        if (const auto* e = NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*v)) edge[i] = e;
        if (const auto* p = NachweisAs<TCustomPryoutFailure_Group_ACI318>(*v)) pryout[i] = p;
      }
    ASSERT_TRUE(edge[0] && edge[1] && pryout[0] && pryout[1]);
    EXPECT_TRUE(edge[0]->IsSeismic());
    EXPECT_TRUE(pryout[0]->IsSeismic());
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(edge[i]->FCapacity, 3865.97, 0.01);
      EXPECT_NEAR(pryout[i]->FCapacity, 9484.07, 0.01);
    }
    EXPECT_DOUBLE_EQ(NachweisAs<TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318>(*pryout[0])->Fphi_Seismic, 1.0);
  }
  // The single-anchor form: the mechanical sample's pair 3 in apart with +1000 / -500 lbf along y
  // (alternating): N_cb = 90 / 144 · 8601.40 = 5375.88, V_cp = 10751.75, 0.70 V_cp = 7526.22 lbf as
  // in the static case. The adhesive group: phi V_cpg with the seismic factor 1.
  TCase a(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(a);
  a.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  a.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
  a.Combination({{.x = 0, .y = 0, .Vy = 1000.0}, {.x = 3, .y = 0, .Vy = -500.0}}, TLoadType::ltSeismic);
  ASSERT_EQ(a.Run(), 0);
  const auto& single = a.Get<TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14>();
  EXPECT_DOUBLE_EQ(single.Fphi_Seismic, 1.0);
  EXPECT_NEAR(single.FCapacity, 7526.22, 0.01);
  TCase g(CalcACI318_11_ChemName, TKind::Chem, TUnitSystem::usMetric);
  AdhesiveSample(g);
  g.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  g.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
  g.Combination({{.x = 0, .y = 0, .Vy = 2.0}}, TLoadType::ltSeismic);
  ASSERT_EQ(g.Run(), 0);
  const auto& group = g.Get<TPryoutFailure_Group_Adhesive_Seismic_ACI318_11>();
  EXPECT_DOUBLE_EQ(group.FPhi_Seismic, 1.0);
  EXPECT_NEAR(group.FCapacity, 0.70 * group.FV_cpg, 1e-12);
}

// The adhesive sample in SDC D with the seismic types the host passes; steel strong in shear
// (V_sa 100 kN, alpha_V,seis 1), so that the pry-out is what the case looks at.
void AdhesiveSdcD(TCase& c) {
  AdhesiveSample(c);
  c.chem.FV_sa = 100.0;
  c.chem.FAlpha_v_seis = 1.0;
  c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
  c.parameter->FLoads->FSeismicTensionType = model::TACI_SeismicTensionType::stLegacy;
  c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
}

// The governing group's adhesive pry-out verification of the first combination, or null.
const TCustomPryoutFailure_Group_Adhesive_ACI318* AdhesiveGroupPryout(const TCase& c) {
  const TCustomPryoutFailure_Group_Adhesive_ACI318* g = nullptr;
  for (const TCustomNachweis* v : c.List())
    if (const auto* p = NachweisAs<TCustomPryoutFailure_Group_Adhesive_ACI318>(*v)) g = p;
  return g;
}

TEST(ACI318Shear, Edition2008AdhesiveGroupPryoutTakesTheShearEccentricityAlsoInSeismic) {
  // ACI 318-08 D.6.3 with the bond strength of the 2008 adhesive method; D.3.3.3 scales the
  // seismic strength and changes no factor. The adhesive sample (metric), cracked f'c 27.58:
  //   tau_cr' = 7 (27.58 / 17.24)^0.1 = 7 * 1.048107 = 7.336750, tau_uncr' = 12.577286 N/mm²;
  //   s_Na = 20 * 12 * sqrt(12.577286 / 9.88) = 270.7860 mm (< 3 h_ef = 300).
  // A pair at x = 0 and 150 mm, V_z 15 and 5 kN: the shear's resultant lies at x = 37.5, its
  // line 37.5 mm from the centroid x = 75 (the tension's eccentricity is 0: there is none).
  //   concrete: N_b = 7.1 sqrt(27.58) 100^1.5 = 37.28683 kN, A_Nc / A_Nc0 = 450 * 300 / 300² = 1.5,
  //     psi_ec,N = 1 / (1 + 75 / 300) = 0.8: N_cbg = 44.74420 kN;
  //   bond: N_a0 = 100 * 12 * 7.336750 * pi = 27.65890 kN; A_Na / A_Na0 = (s + 150) / s = 1.553943;
  //     tau_max = 7.1 / (12 pi) sqrt(100 * 27.58) = 9.890639, psi_g,Na0 = sqrt 2 - (sqrt 2 - 1)
  //     (7.336750 / 9.890639)^1.5 = 1.149581, psi_g,Na = 1.149581 + sqrt(150 / s) (1 - 1.149581) =
  //     1.038252; psi_ec,Na = 1 / (1 + 75 / 270.7860) = 0.783103.
  //   static: N_ag = 1.553943 * 1.038252 * 0.783103 * 27.65890 = 34.94551 kN governs, V_cpg = 2 N_ag,
  //     capacity 0.70 * 69.89103 = 48.92372 kN, 20 kN -> 40.880 %;
  //   seismic (SDC D): alpha_N,seis 0.8 on the bond stress: N_ag = 27.95641 kN, capacity 0.75 * 0.70 *
  //     2 * 27.95641 = 29.35423 kN -> 68.133 %. With the tension's factor (1) it would be N_ag =
  //     35.69954, capacity 37.48452 kN, 53.355 %: 27.7 % too much.
  // Oblique shear: both shears turned by 45° (V_y = V_z). The line of action through x = 37.5 runs
  // at 45°, its distance from the centroid is e = 37.5 / sqrt 2 = 26.516504 (the foot of the
  // perpendicular 18.75 from the centroid along x and along y); the factors are those of that
  // distance:
  //   concrete: psi_ec,N = 1 / (1 + 53.033009 / 300) = 0.849779, N_cbg = 1.5 * 0.849779 * 37.28683 =
  //     47.52834 kN;
  //   bond: psi_ec,Na = 1 / (1 + 53.033009 / 270.7860) = 0.836226, N_ag = 1.553943 * 1.038252 *
  //     0.836226 * 27.65890 = 37.31612 kN governs: capacity 0.70 * 2 * 37.31612 = 52.24257 kN ->
  //     38.283 %; seismic N_ag = 0.8 * 37.31612 = 29.85290, capacity 0.525 * 2 * 29.85290 = 31.34554 kN
  //     -> 63.805 %.
  //   Per axis, as for tension (psi_x psi_y with e_x = e_y = 18.75), it would be bond 0.878360² =
  //     0.771516, N_ag 34.42845, capacity 48.19983 kN, 41.494 % (concrete 0.888889² = 0.790123).
  struct Row { TLoadType type; double angle, tau, psiN, ncbg, psiNa, nag, capacity, eta; };
  const Row rows[] = {
      {TLoadType::ltNormal, 0.0, 7.336750, 0.8, 44.74420, 0.783103, 34.94551, 48.92372, 40.880},
      {TLoadType::ltSeismic, 0.0, 0.8 * 7.336750, 0.8, 44.74420, 0.783103, 27.95641, 29.35423, 68.133},
      {TLoadType::ltNormal, 45.0, 7.336750, 0.849779, 47.52834, 0.836226, 37.31612, 52.24257, 38.283},
      {TLoadType::ltSeismic, 45.0, 0.8 * 7.336750, 0.849779, 47.52834, 0.836226, 29.85290, 31.34554, 63.805},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + " at " + std::to_string(r.angle));
    const double sy = std::sin(r.angle * std::numbers::pi / 180.0), sz = std::cos(r.angle * std::numbers::pi / 180.0);
    TCase c(CalcACI318_08_ChemName, TKind::Chem, TUnitSystem::usMetric);
    AdhesiveSdcD(c);
    c.Combination({{.x = 0, .y = 0, .Vy = 15.0 * sy, .Vz = 15.0 * sz}, {.x = 150, .y = 0, .Vy = 5.0 * sy, .Vz = 5.0 * sz}},
                  r.type);
    ASSERT_EQ(c.Run(), 0);
    const TCustomPryoutFailure_Group_Adhesive_ACI318* g = AdhesiveGroupPryout(c);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->IsSeismic(), r.type == TLoadType::ltSeismic);
    EXPECT_NEAR(g->FV_ua, 20.0, 1e-9);
    EXPECT_NEAR(g->Fs_crNa, 270.7860, 1e-4);
    EXPECT_NEAR(g->FTau, r.tau, 1e-6);
    EXPECT_NEAR(g->FPsi_ecN, r.psiN, 1e-6);
    EXPECT_NEAR(g->FN_cbg, r.ncbg, 1e-5);
    EXPECT_NEAR(g->Fpsi_ecNa, r.psiNa, 1e-6);
    EXPECT_NEAR(g->FA_Na / g->FA_Na0, 1.553943, 1e-6);
    const auto* g08 = NachweisAs<TPryoutFailure_Group_Adhesive_ACI318_08>(*g);
    ASSERT_NE(g08, nullptr);
    EXPECT_NEAR(g08->Fpsi_gNa, 1.038252, 1e-6);
    EXPECT_NEAR(g->FN_ag, r.nag, 1e-5);
    EXPECT_NEAR(g->FCapacity, r.capacity, 1e-5);
    EXPECT_NEAR(g->eta(), r.eta, 1e-3);
  }
}

TEST(ACI318Shear, Edition2008AdhesiveGroupPryoutIsThatOfTheGroupsOwnAnchors) {
  // ACI 318-08 D.6.3: a group's pry-out strength is the smaller of its own N_ag and N_cbg; the bond
  // area of another group of the same shear set adds nothing to it. The adhesive sample (metric,
  // cracked, tau_cr' 7.336750 N/mm², s_Na 270.7860 mm, c_Na 135.3930 mm, N_a0 27.65890 kN, N_b
  // 37.28683 kN) with four anchors at x = -75, 75, 925 and 1075 mm: two pairs 850 mm apart, more
  // than 3 h_ef = 300 and s_Na, so two groups with separate cones and bond areas.
  //   The plate's load, V_z -20 kN at x = 0, is 500 mm from the anchors' centroid x = 500: each anchor
  //   takes -5 kN and the torsion 20 * 500 = 10000 kN mm over sum r² = 2 (575² + 425²) = 1022500 mm²,
  //   10000 * 575 / 1022500 = 5.623472 and 10000 * 425 / 1022500 = 4.156479 kN: V_z = -10.623472,
  //   -9.156479, -0.843521 and +0.623472 kN. The pair at ±75 carries 19.779951 kN.
  //   Its shear acts at x = (10.623472 * -75 + 9.156479 * 75) / -19.779951 = -5.562423 mm, e = 5.562423
  //   from its centroid x = 0 (over the whole set the line runs through x = 0, 500 mm from the set's
  //   centroid: psi_ec,Na would be 1 / (1 + 1000 / 270.7860) = 0.213085).
  //   concrete: A_Nc / A_Nc0 = 450 * 300 / 300² = 1.5, psi_ec,N = 1 / (1 + 11.124845 / 300) = 0.964243,
  //     N_cbg = 1.5 * 0.964243 * 37.28683 = 53.93036 kN;
  //   bond: A_Na = (270.7860 + 150) * 270.7860 = 113942.97 mm², / A_Na0 73325.05 = 1.553943; psi_g,Na of
  //     the pair (n 2, s 150) 1.038252 as in the case above; psi_ec,Na = 1 / (1 + 11.124845 / 270.7860)
  //     = 0.960538; psi_ed,Na = 1: N_ag = 1.553943 * 1.038252 * 0.960538 * 27.65890 = 42.86344 kN
  //     governs, V_cpg = 2 N_ag, capacity 0.70 * 2 * 42.86344 = 60.00882 kN -> 19.779951 / 60.00882 =
  //     32.962 %;
  //   seismic (SDC D): alpha_N,seis 0.8 in the basic strength, N_a0 = 0.8 * 27.65890 = 22.12712 kN,
  //     N_ag = 0.8 * 42.86344 = 34.29075 kN governs, capacity 0.75 * 0.70 * 2 *
  //     34.29075 = 36.00529 kN -> 54.936 %.
  //   With the bond area of the whole set (227885.95 mm², ratio 3.107886, psi_g,Na of four anchors
  //   with s_max capped at s_Na: 1) N_ag would be 82.56849 kN and N_cbg 53.93036 would govern:
  //   capacity 75.50250 kN, 26.198 % (25.8 % too much); seismic 0.525 * 2 * 53.93036 = 56.62688 kN.
  //   A right edge 100 mm beyond the far pair (x = 1175) is 1100 mm from the loaded pair: its
  //   psi_ed,Na stays 1 (over the set c_a,min 100 would give 0.7 + 0.3 * 100 / 135.3930 = 0.921577).
  struct Row { TLoadType type; bool edge; double na0, nag, capacity, eta; };
  const Row rows[] = {{TLoadType::ltNormal, false, 27.65890, 42.86344, 60.00882, 32.962},
                      {TLoadType::ltSeismic, false, 22.12712, 34.29075, 36.00529, 54.936},
                      {TLoadType::ltNormal, true, 27.65890, 42.86344, 60.00882, 32.962}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(r.type)) + (r.edge ? " with the edge" : ""));
    TCase c(CalcACI318_08_ChemName, TKind::Chem, TUnitSystem::usMetric);
    AdhesiveSdcD(c);
    if (r.edge)
      engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -10000, -10000, 1175, 10000,
                                                   false, true, false, false);
    c.Combination({{.x = -75, .y = 0, .Vz = -10.623472},
                   {.x = 75, .y = 0, .Vz = -9.156479},
                   {.x = 925, .y = 0, .Vz = -0.843521},
                   {.x = 1075, .y = 0, .Vz = 0.623472}},
                  r.type);
    ASSERT_EQ(c.Run(), 0);
    const TCustomPryoutFailure_Group_Adhesive_ACI318* g = AdhesiveGroupPryout(c);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FMassgebendeDuebel, "1, 2");
    EXPECT_EQ(g->IsSeismic(), r.type == TLoadType::ltSeismic);
    EXPECT_NEAR(g->FV_ua, 19.779951, 1e-6);
    EXPECT_NEAR(g->FPsi_ecN, 0.964243, 1e-6);
    EXPECT_NEAR(g->FN_cbg, 53.93036, 1e-5);
    EXPECT_NEAR(g->FA_Na, 113942.97, 0.01);
    EXPECT_NEAR(g->FA_Na / g->FA_Na0, 1.553943, 1e-6);
    EXPECT_NEAR(g->Fpsi_ecNa, 0.960538, 1e-6);
    EXPECT_DOUBLE_EQ(g->Fpsi_edNa, 1.0);
    const auto* g08 = NachweisAs<TPryoutFailure_Group_Adhesive_ACI318_08>(*g);
    ASSERT_NE(g08, nullptr);
    EXPECT_NEAR(g08->FN_a0, r.na0, 1e-5);
    EXPECT_NEAR(g08->Fpsi_gNa, 1.038252, 1e-6);
    EXPECT_NEAR(g->FN_ag, r.nag, 1e-5);
    EXPECT_DOUBLE_EQ(g->Fk_cp, 2.0);
    EXPECT_NEAR(g->FV_cpg, 2.0 * r.nag, 2e-5);
    EXPECT_NEAR(g->FCapacity, r.capacity, 1e-5);
    EXPECT_NEAR(g->eta(), r.eta, 1e-3);
  }
}

TEST(ACI318Shear, Edition2008AdhesiveGroupPryoutFactorEndsAtOneBeyondSNa) {
  // The bond part of a 318-08 group pry-out takes psi_g,Na with s not above s_Na. The adhesive
  // sample (metric, cracked, tau_cr' 7.336750 N/mm², s_Na 270.7860 mm, N_a0 27.65890 kN, N_b
  // 37.28683 kN), a pair at x = 0 and 280 mm with V_z 10 kN each: 280 < 3 h_ef = 300, one group;
  // the shear acts at the centroid (psi_ec 1); edges 10 m away (psi_ed 1); cracked (psi_p 1).
  //   n = 2: psi_g,Na0 = sqrt 2 - (sqrt 2 - 1) (7.336750 / 9.890639)^1.5 = 1.149581; with s = 280 as it
  //   stands psi_g,Na = 1.149581 + sqrt(280 / 270.7860) (1 - 1.149581) = 0.997476, with s = s_Na 1.
  //   bond: the squares of side s_Na around the two anchors lie 280 - 270.7860 = 9.214 mm apart, so
  //     A_Na = 2 s_Na², A_Na / A_Na0 = 2; N_ag = 2 * 27.65890 = 55.31779 kN (55.17817 with 0.997476);
  //   concrete: A_Nc / A_Nc0 = (300 + 280) * 300 / 300² = 1.933333, N_cbg = 72.08787 kN;
  //   V_cpg = 2 * 55.31779 = 110.63559 kN, capacity 0.70 * 110.63559 = 77.44491 kN, 20 kN -> 25.825 %.
  // The pair 150 mm apart keeps its factor below s_Na: 1.149581 + sqrt(150 / 270.7860) (1 -
  // 1.149581) = 1.038252.
  struct Row { const char* name; double x2; bool bottom, right, top, left; double psiG; };
  const Row rows[] = {{"four finite edges", 280, true, true, true, true, 1.0},
                      {"three, the bottom open", 280, false, true, true, true, 1.0},
                      {"two finite edges", 280, false, true, false, true, 1.0},
                      {"four finite edges, 150 mm", 150, true, true, true, true, 1.038252}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TCase c(CalcACI318_08_ChemName, TKind::Chem, TUnitSystem::usMetric);
    AdhesiveSample(c);
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -10000, -10000, 10000, 10000,
                                                 r.bottom, r.right, r.top, r.left);
    c.Combination({{.x = 0, .y = 0, .Vz = 10.0}, {.x = r.x2, .y = 0, .Vz = 10.0}});
    ASSERT_EQ(c.Run(), 0);
    const TCustomPryoutFailure_Group_Adhesive_ACI318* g = AdhesiveGroupPryout(c);
    ASSERT_NE(g, nullptr);
    const auto* g08 = NachweisAs<TPryoutFailure_Group_Adhesive_ACI318_08>(*g);
    ASSERT_NE(g08, nullptr);
    EXPECT_NEAR(g->Fs_crNa, 270.7860, 1e-4);
    EXPECT_DOUBLE_EQ(g->Fpsi_ecNa, 1.0);
    EXPECT_DOUBLE_EQ(g->Fpsi_edNa, 1.0);
    EXPECT_NEAR(g08->Fpsi_gNa, r.psiG, 1e-6);
    if (r.x2 == 280) {
      EXPECT_NEAR(g->FA_Na / g->FA_Na0, 2.0, 1e-9);
      EXPECT_NEAR(g->FN_ag, 55.31779, 1e-5);
      EXPECT_NEAR(g->FN_cbg, 72.08787, 1e-5);
      EXPECT_NEAR(g->FCapacity, 77.44491, 1e-5);
      EXPECT_NEAR(g->eta(), 25.825, 1e-3);
    }
  }
}

TEST(ACI318Shear, SingleAdhesiveAnchorPryoutUsesItsOwnBondArea) {
  // Two adhesive anchors 50 mm apart with alternating shear: the single-anchor bond strength
  // takes the anchor's share of the set's bond area, s (s/2 + 25) for s > 50 mm, not the
  // set's s (s + 50), in every edition and design situation. Every psi is 1 here (no edges,
  // cracked), so N_a = A_Na / s² · N_a0 (2008) or N_ba (2011/2014).
  struct Row { const char* entry; bool seismic; };
  const Row rows[] = {{CalcACI318_08_ChemName, false}, {CalcACI318_08_ChemName, true},
                      {CalcACI318_14_ChemName, false}, {CalcACI318_14_ChemName, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.entry) + (r.seismic ? " seismic" : ""));
    TCase c(r.entry, TKind::Chem, TUnitSystem::usMetric);
    AdhesiveSample(c);
    c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
    c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
    c.Combination({{.x = 0, .y = 0, .Vy = 2.0}, {.x = 50, .y = 0, .Vy = -1.0}},
                  r.seismic ? TLoadType::ltSeismic : TLoadType::ltNormal);
    ASSERT_EQ(c.Run(), 0);
    const TCustomPryoutFailure_Anchor_Adehsive_ACI318* a = nullptr;
    for (const TCustomNachweis* v : c.List())
      if (const auto* p = NachweisAs<TCustomPryoutFailure_Anchor_Adehsive_ACI318>(*v)) a = p;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->IsSeismic(), r.seismic);
    const double s = a->Fs_crNa;
    ASSERT_GT(s, 50.0);
    EXPECT_NEAR(a->FA_Na, s * (s / 2.0 + 25.0), 1e-6 * s * s);
    EXPECT_NEAR(a->FA_Na0, s * s, 1e-9);
    double basic = 0.0;
    if (const auto* e = NachweisAs<TPryoutFailure_Anchor_Adhesive_ACI318_08>(*a)) basic = e->FN_a0;
    if (const auto* e = NachweisAs<TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14>(*a)) basic = e->FN_ba;
    EXPECT_NEAR(a->FN_a, a->FA_Na / a->FA_Na0 * basic, 1e-9);
  }
}

TEST(ACI318Shear, NoSteelStrengthInShearFailsTheCandidate) {
  // The mechanical sample with V_sa 0 and tension 3000 lbf / shear 500 lbf: steel in tension
  // 3000 / 7500 = 40 % passes, steel in shear has phi V_sa = 0.65 · 0 = 0 against 500 lbf.
  // Not possible, the interaction with it too, and the candidate is not valid, although every
  // other verification would pass.
  TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(c);
  c.mech.FV_sa = 0.0;
  c.Combination({{.x = 0, .y = 0, .N = 3000.0, .Vy = 500.0}});
  ASSERT_EQ(c.Run(), 0);
  const auto& v = c.Get<TSteelFailureShear_ACI318_14>();
  EXPECT_TRUE(v.NachweisGefuehrt());
  EXPECT_EQ(v.eta(), -1.0);
  EXPECT_NEAR(c.Get<TSteelFailureTension_ACI318_14>().eta(), 40.0, 1e-9);
  EXPECT_EQ(c.Get<TInteraktionACI318>().eta(), -1.0);
  EXPECT_EQ(c.Errors(), std::vector<std::string>{"Verification not possible: nkStahlversagenShear_ACI318_14 in load "
                                                 "combination 1, the capacity is 0."});
  EXPECT_FALSE(c.result->IsValid());
  EXPECT_FALSE(c.result->IsAdequate());
}

TEST(ACI318Shear, InteractionByTheLargestUtilisations) {
  // (beta_N + beta_V) / 1.2 when both exceed 20 %: 60 / 40 -> 83.333 %; at 20 exactly it is not
  // carried out; a verification that is not possible makes the interaction -1.
  // Imperial, the mechanical sample: steel tension phi N_sa = 7500 lbf, steel shear phi V_sa
  // = 0.65 · 6000 = 3900 lbf govern when the concrete strengths are large (h 20 in, no edges).
  struct Row { double betaN, betaV, eta; bool carried; double fu; };
  const Row rows[] = {
      {60.0, 40.0, 83.333, true, 1.0},
      {60.0, 20.0, 0.0, false, 1.0},
      {20.0, 60.0, 0.0, false, 1.0},
      {0.0, 60.0, 0.0, false, 1.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.betaN) + " / " + std::to_string(r.betaV));
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.mech.FN_sa = 1000.0;  // steel governs tension: phi N_sa = 750 lbf
    c.mech.FV_sa = 1000.0;  // and shear: phi V_sa = 650 lbf
    c.Combination({{.x = 0, .y = 0, .N = 7.5 * r.betaN, .Vy = 6.5 * r.betaV}});
    ASSERT_EQ(c.Run(), 0);
    EXPECT_NEAR(c.List().betaN(), r.betaN, 1e-9);
    EXPECT_NEAR(c.List().betaV(), r.betaV, 1e-9);
    const auto& i = c.Get<TInteraktionACI318>();
    EXPECT_EQ(i.NachweisGefuehrt(), r.carried);
    EXPECT_NEAR(i.eta(), r.eta, 0.001);
    EXPECT_EQ(i.Interaktion120Prozent(), r.carried);
  }
  // Not possible: a lever arm with f_u 0.
  TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
  MechanicalSample(c);
  c.mech.FV_sa = 6000.0;
  c.parameter->FGeometry->FAnchorGroup->FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandOhneKlemmung;
  c.Combination({{.x = 0, .y = 0, .N = 3000.0, .Vy = 2000.0}});
  ASSERT_EQ(c.Run(), 0);
  EXPECT_EQ(c.Get<TInteraktionACI318>().eta(), -1.0);
}

TEST(ACI318Shear, RowWiseEdgeBreakoutOfTheLiClassesByHand) {
  // ACI 318-14 imperial, design method Li, the mechanical sample (d_a 0.5 in, l_e 4 in, cracked
  // 4000 psi, h 20 in, phi 0.70), edge 0 of 200 in with real ends; p1 along the edge from its start:
  //   A: c 4 in, p1 100, V⊥ 1000 lbf;  B: c 4 in, p1 120, V⊥ 1500 lbf;  C: c 8 in, p1 100 (behind
  //   A), V⊥ 1000 lbf.
  // Rows by edge distance, each with the anchors at it or nearer: row 4 {A, B}, row 8 {A, B, C}.
  // Within a row, cones overlap when |Δp1| ≤ 1.5 (c_i + c_j): A-B 20 > 12, B-C 20 > 18, A-C 0 ≤ 18,
  // so the groups are {A}, {B} (row 4) and {A, C}, {B} (row 8). Without the perpendicular-load
  // transfer each group carries its own anchors' V⊥; no parallel part, alpha 0.
  //   V_b = 7 · 8^0.2 · √0.5 · √4000 · c^1.5 = 474.4943 c^1.5 (below 9 √4000 c^1.5).
  //   {A}, {B}: c_a1 4, A_Vc = 12 · 6 = 72 = A_Vc0, c_a2 ≥ 94 > 1.5 c_a1 and h > 1.5 c_a1 (psi 1):
  //     phi V_cb = 0.70 · 3795.95 = 2657.17 lbf; A 1000 -> 37.634 %, B 1500 -> 56.451 %.
  //   {A, C}: A's cone (94..106) lies inside C's (88..112): A_Vc = 12 · 24 = 288 = 4.5 · 8², c_a1 8,
  //     psi_ec 1 (equal loads, centroid on the resultant): phi V_cb = 0.70 · 10736.58 = 7515.61 lbf;
  //     2000 lbf -> 26.611 %.
  // The governing copy is B's at 56.451 %. The static and the seismic slot are the same here.
  struct Row { TLoadType type; const TNachweisClassInfo* cls; };
  const Row rows[] = {{TLoadType::ltNormal, &TConcreteEdgeFailure_Li_ACI318_14::StaticClass()},
                      {TLoadType::ltSeismic, &TConcreteEdgeFailure_Li_Seismic_ACI318_14::StaticClass()}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls->ClassName);
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.parameter->FBemessungsmethode = model::TBemessungsmethodeType::Li;
    c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
    c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
    engines::common::test_support::SetRectMember(*c.parameter->FGeometry->FMember, -100, -4, 100, 100, true, false,
                                                 false, false);
    const std::vector<TAnchor> anchors = {
        {.x = 0, .y = 0, .Vy = 1000, .c = 4, .p1 = 100, .vsenk = 1000},
        {.x = 20, .y = 0, .Vy = 1500, .c = 4, .p1 = 120, .vsenk = 1500},
        {.x = 0, .y = 4, .Vy = 1000, .c = 8, .p1 = 100, .vsenk = 1000},
    };
    c.Combination(anchors, r.type);
    AddEdgeSet(c, anchors);
    ASSERT_EQ(c.Run(), 0);
    const TLastfallResult& lastfall = *(*(*c.result->LastKombinationen())[0]->FLastfallResultList)[0];
    struct Expected { std::string anchors; double ca1, area, capacity, eta; };
    const std::vector<Expected> expected = {{"1, 3", 8, 288, 7515.61, 26.611},
                                            {"1", 4, 72, 2657.17, 37.634},
                                            {"2", 4, 72, 2657.17, 56.451},
                                            {"2", 4, 72, 2657.17, 56.451}};
    const TNachweisList& edges = *lastfall.FBetonkantenNachweise;
    ASSERT_EQ(edges.Count(), 4);
    std::vector<const TCustomConcreteEdgeFailure_ACI318*> found;
    for (const TCustomNachweis* v : edges) {
      EXPECT_EQ(&v->ClassType(), r.cls);
      found.push_back(NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*v));
      ASSERT_NE(found.back(), nullptr);
    }
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->FEta < b->FEta; });
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      const TCustomConcreteEdgeFailure_ACI318& e = *found[i];
      EXPECT_EQ(e.MassgebendeDuebel(), expected[i].anchors);
      EXPECT_NEAR(e.Fc_a1, expected[i].ca1, 1e-9);
      EXPECT_NEAR(e.FA_Vc, expected[i].area, 1e-9);
      EXPECT_NEAR(e.FA_Vc0, expected[i].area, 1e-9);
      EXPECT_NEAR(e.FCapacity, expected[i].capacity, 0.01);
      EXPECT_NEAR(e.eta(), expected[i].eta, 0.001);
      EXPECT_EQ(e.fn, expected[i].anchors == "1, 3" ? 2 : 1);
    }
    const TCustomNachweis* governing = nullptr;
    for (const TCustomNachweis* v : c.List())
      if (&v->ClassType() == r.cls) governing = v;
    ASSERT_NE(governing, nullptr);
    EXPECT_NEAR(governing->eta(), 56.451, 0.001);
    EXPECT_EQ(NachweisAs<TCustomConcreteEdgeFailure_ACI318>(*governing)->MassgebendeDuebel(), "2");
  }
}

TEST(ACI318Shear, PruningRemovesASingleAnchorPryoutEqualToTheGroups) {
  // ACI 318-14 imperial, the mechanical sample, shears +1000 / -500 lbf along y (alternating).
  // 20 in apart (more than 3 h_ef = 12 in): two groups of one anchor, the single-anchor shares
  // A_Nc = 144 in² = A_Nc0 as well, so both forms give phi V = 0.70 · 2 · 8601.40 = 12041.96 lbf
  // and 1000 lbf -> 8.304 %: the single-anchor result is removed, static and seismic alike
  // (seismic the same: no seismic factor on a 2014 shear strength).
  // 3 in apart the group {both} and the single anchor differ (the single one at 13.287 %, see
  // above): both stay.
  struct Row { double spacing; TLoadType type; bool pruned; double groupEta; };
  const Row rows[] = {{20.0, TLoadType::ltNormal, true, 8.304},
                      {20.0, TLoadType::ltSeismic, true, 8.304},
                      {3.0, TLoadType::ltNormal, false, -1.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.spacing) + (r.type == TLoadType::ltSeismic ? " seismic" : ""));
    TCase c(CalcACI318_14_MechName, TKind::Mech, TUnitSystem::usImperial);
    MechanicalSample(c);
    c.parameter->FLoads->FACI_SeismicCategory = model::TACI_SeismicCategory::scD;
    c.parameter->FLoads->FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;
    c.Combination({{.x = 0, .y = 0, .Vy = 1000.0}, {.x = r.spacing, .y = 0, .Vy = -500.0}}, r.type);
    ASSERT_EQ(c.Run(), 0);
    const bool seismic = r.type == TLoadType::ltSeismic;
    const TCustomNachweis* group = nullptr;
    const TCustomNachweis* single = nullptr;
    for (const TCustomNachweis* v : c.List()) {
      if (&v->ClassType() == (seismic ? &TPryoutFailure_Group_Mechanical_Seismic_ACI318_14::StaticClass()
                                      : &TPryoutFailure_Group_Mechanical_ACI318_14::StaticClass()))
        group = v;
      if (&v->ClassType() == (seismic ? &TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14::StaticClass()
                                      : &TPryoutFailure_Anchor_Mechanical_ACI318_14::StaticClass()))
        single = v;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(single == nullptr, r.pruned);
    if (r.groupEta > 0.0) {
      EXPECT_NEAR(group->eta(), r.groupEta, 0.001);
    }
    if (single) {
      EXPECT_NEAR(single->eta(), 13.287, 0.001);
    }
  }
}

}  // namespace
