// ACI 318 design cases worked out by hand, calculated by the calculation thread against the
// real libraries on anchors of the sample product database (their imperial data sets): the
// edge-breakout eccentricity of a row, k_cp from the product, c_Na of seismic bond, the 0.75 of
// ACI 318-08 in the high seismic design categories and the group pry-out of a narrow member
// (its cone at the reduced depth, k_cp at the anchor's).
//
// Common data (in, lbf, psi): cracked concrete f'c = 4000 psi (sqrt = 63.245553), member 8 in
// thick, load factors of section 9.2 (phi concrete in shear 0.70 without reinforcement).
// Anchor 402 (1/2" wedge): d_a 0.5, h_ef 3.25, k_cr 17, V_sa 6740, V_eq 5750, k_cp "2".
// Anchor 501 (3/8" adhesive): d_a 0.375, h_ef from 2.375, k_cr 17, tau_cr 1035 and tau_uncr
// 1930 psi (dry, periodic inspection, up to 110/75 °F) with n 0.1, kappa 1.0, phi 0.55,
// alpha_N,seis 0.75, k_cp "if(hef<2,5;1;2)" (1 below 2.5 in, 2 from there).

#include "engines/aci318/tests/sample_range.h"
#include "engines/aci318/tests/thread_run_aci318.h"

#include "calc/nachweise_aci318.h"
#include "calc/result.h"
#include "model/anchors/anchor_data_aci318.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace calc;
using engines::aci318::test_support::RunACI318Thread;
using engines::aci318::test_support::TSampleRangeACI318;

using TSetUp = std::function<void(app::TAnchorPosition&)>;

void Inches(core::TLengthValue& aValue, double aIn) { aValue.SetValueAndUnit(aIn, core::TLengthUnit::lu_in, true); }
void Pounds(core::TForceValue& aValue, double aLbf) { aValue.SetValueAndUnit(aLbf, core::TForceUnit::fu_lbf, true); }

// The common data above, and a pair of anchors aS apart along y when aS > 0.
void Member(app::TAnchorPosition& p, double aS = 0.0) {
  p.Material().SetACI_CompressiveStrength(model::TACI_ConcreteCompressiveStrength::ccs4000);
  p.Material().SetIsCracked(true);
  p.Material().MaxShortTermTemperature().SetValueAndUnit(100.0, core::TTemperatureUnit::tu_GradFahrenheit, true);
  p.Material().MaxLongTermTemperature().SetValueAndUnit(70.0, core::TTemperatureUnit::tu_GradFahrenheit, true);
  Inches(p.Geometry().Concrete().Thickness(), 8.0);
  if (aS > 0.0) {
    p.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da2_0);
    Inches(p.Geometry().AnchorGroup().Achsabstand_Sy1(), aS);
    p.Geometry().AnchorGroup().GeneratePositions();
  }
}

void EdgeBottom(app::TAnchorPosition& p, double aC) {
  p.Geometry().Concrete().SetEdgeBottom(true);
  Inches(p.Geometry().Concrete().EdgeDistanceBottom(), aC);
}

// The result of one sample anchor (by product ID), whose data set aProduct may change first.
std::unique_ptr<TDuebelResult> Calculate(int aAnchorId, const TSetUp& aSetUp,
                                         const std::function<void(model::TCustomAnchorData_ACI318&)>& aProduct = {},
                                         model::TDesignMethodACI318Type aEdition =
                                             model::TDesignMethodACI318Type::dmACI318_14) {
  TSampleRangeACI318 range(model::TUnitSystem::usImperial);
  model::TCustomDuebel_ACI318* anchor = nullptr;
  for (model::TCustomDuebel_ACI318* a : range.Anchors())
    if (a->ID() == aAnchorId) anchor = a;
  EXPECT_NE(anchor, nullptr) << aAnchorId;
  if (!anchor) return std::make_unique<TDuebelResult>();
  if (aProduct) aProduct(*anchor->Current());
  auto copy = std::make_unique<TDuebelResult>();
  RunACI318Thread(
      model::TUnitSystem::usImperial,
      [&](app::TAnchorPosition& p) {
        p.SetDesignMethodACI318(aEdition);
        aSetUp(p);
      },
      {anchor},
      [&](TCalcThread& t) {
        EXPECT_FALSE(t.Failed()) << t.FailureMessage();
        ASSERT_EQ(t.CalcResult()->DuebelResultList()->Count(), 1);
        EXPECT_TRUE(copy->FromJson((*t.CalcResult()->DuebelResultList())[0]->ToJson()));
      });
  return copy;
}

std::string Messages(const TDuebelResult& aResult) {
  std::string text;
  for (const TDuebelPlausibilityItem* item : *aResult.PlausibilityList()) text += item->Text() + "\n";
  return text;
}

// The verification of that class in the governing combination's list, as C.
template <class C>
const C& Find(const TDuebelResult& aResult, const std::string& aClassName) {
  static const C none;
  const TLastKombination* k = aResult.LastKombinationen()->First();
  if (k && k->LastfallResult())
    for (const TCustomNachweis* v : *k->LastfallResult()->FNachweise)
      if (v->ClassType().ClassName == aClassName)
        if (const C* c = dynamic_cast<const C*>(v)) return *c;
  ADD_FAILURE() << "no " << aClassName << "\n" << Messages(aResult);
  return none;
}

TEST(ACI318HandCases, EdgeBreakoutEccentricityOfARow) {
  // Anchor 402, pair 5 in apart along the bottom edge at c_a1 = 5 in (c_min2 5 in lets the pair
  // be closer than s_min2). l_e = h_ef = 3.25 (< 8 d_a); V_b = 7 (3.25/0.5)^0.2 sqrt(0.5)
  // 63.245553 5^1.5 = 7 * 1.454061 * 0.707107 * 63.245553 * 11.180340 = 5089.21 lbf (below
  // 9 * 63.245553 * 11.180340 = 6363.96). A_Vc = (7.5 + 5 + 7.5) * 7.5 = 150, A_Vc0 = 4.5 * 25 =
  // 112.5; psi_ed,V = 1 (no side edge), psi_c,V = 1 (cracked), psi_h,V = 1 (1.5 c_a1 = 7.5 < 8).
  // The shear towards the edge of anchor i is V_z/2 +- T/s (torsion T); away from the edge it
  // counts 0. e_V = |sum V (mean position - V-weighted position)| / sum V, psi_ec,V =
  // 1 / (1 + 2 e_V / 15).
  struct Row {
    const char* what;
    double vz, mx;           // lbf (towards the edge: negative z), torsion lbf·in
    double load, eV, psiEc;  // lbf, in
  };
  const Row rows[] = {
      // Torsion only: +1000 and -1000 (dropped): e_V = s/2 = 2.5, psi = 1 / (1 + 5/15) = 0.75;
      // V_cbg = 4/3 * 0.75 * 5089.21 = 5089.21, capacity 0.70 V_cbg = 3562.45 lbf, 28.071 %.
      {"opposite", 0.0, 5000.0, 1000.0, 2.5, 0.75},
      // 1500 and 500: weighted position 0.25 s from the mean, e_V = 1.25, psi = 1 / (1 + 2.5/15) =
      // 6/7; capacity 4071.37 lbf, 49.123 %.
      {"unequal", -2000.0, 2500.0, 2000.0, 1.25, 6.0 / 7.0},
      // 1000 and 1000: no eccentricity; capacity 4749.93 lbf, 42.106 %.
      {"equal", -2000.0, 0.0, 2000.0, 0.0, 1.0},
  };
  const double vb = 5089.214;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto result = Calculate(402, [&](app::TAnchorPosition& p) {
      Member(p, 5.0);
      EdgeBottom(p, 5.0);
      Pounds(p.Loads().V_uz(), r.vz);
      p.Loads().M_ux().SetValueAndUnit(r.mx, core::TMomentUnit::mu_lbf_in, true);
    });
    const auto& v = Find<TCustomConcreteEdgeFailure_ACI318>(*result, "TConcreteEdgeFailure_ACI318_14");
    EXPECT_DOUBLE_EQ(v.Fc_a1, 5.0);
    EXPECT_NEAR(v.FV_ua, r.load, 1e-6);
    EXPECT_NEAR(v.FeV, r.eV, 1e-9);
    EXPECT_NEAR(v.FPsi_ecV, r.psiEc, 1e-12);
    EXPECT_NEAR(v.FV_b, vb, 0.001);
    EXPECT_NEAR(v.FA_Vc, 150.0, 1e-9);
    const double vcb = 150.0 / 112.5 * r.psiEc * vb;
    EXPECT_NEAR(v.FV_cb, vcb, 0.001);
    EXPECT_NEAR(v.FCapacity, 0.70 * vcb, 0.001);
    EXPECT_NEAR(v.FEta, r.load * 100.0 / (0.70 * vcb), 1e-3);
  }
}

TEST(ACI318HandCases, PryoutFactorComesFromTheProduct) {
  // One anchor, no edge, 1000 lbf shear: group pry-out V_cpg = k_cp N_cbg, N_cbg = N_b (A_Nc =
  // A_Nc0, every psi 1), capacity 0.70 V_cpg.
  // 402 with k_cp "1,0" at h_ef 3 in: N_b = 17 * 63.245553 * 3^1.5 = 1075.1744 * 5.196152 =
  // 5586.77 lbf; V_cpg = 5586.77, capacity 3910.74 lbf (a k_cp of 2 would double it).
  {
    const auto result = Calculate(
        402, [](app::TAnchorPosition& p) { Member(p), Pounds(p.Loads().V_uy(), 1000.0); },
        [](model::TCustomAnchorData_ACI318& d) {
          d.Setk_cp("1,0");
          dynamic_cast<model::TAnchorData_ACI318_Mechanical&>(d).Seth_ef(3.0);
        });
    const auto& v = Find<TCustomPryoutFailure_Group_ACI318>(*result, "TPryoutFailure_Group_Mechanical_ACI318_14");
    EXPECT_DOUBLE_EQ(v.Fh_ef, 3.0);
    EXPECT_DOUBLE_EQ(v.Fk_cp, 1.0);
    EXPECT_NEAR(v.FN_cbg, 5586.77, 0.01);
    EXPECT_NEAR(v.FV_cpg, 5586.77, 0.01);
    EXPECT_NEAR(v.FCapacity, 3910.74, 0.01);
    EXPECT_NEAR(v.FEta, 25.571, 1e-3);
  }
  // 501 at h_ef,min 2.375 in, whose k_cp is 1 below 2.5 in and 2 from there: concrete N_b =
  // 1075.1744 * 2.375^1.5 = 1075.1744 * 3.660122 = 3935.27; bond tau_cr' = 1035 * 1.6^0.1 = 1035 *
  // 1.048122 = 1084.807 psi, N_ba = 2.375 * 0.375 * 1084.807 * pi = 3035.27 (no edge: A_Na = A_Na0,
  // every psi 1). The smaller (bond) governs with k_cp(2.375) = 1: V_cpg = 3035.27, capacity
  // 0.70 * 3035.27 = 2124.69 lbf (a k_cp of 2 would double it).
  {
    const auto result = Calculate(501, [](app::TAnchorPosition& p) { Member(p), Pounds(p.Loads().V_uy(), 1000.0); });
    const auto& v = Find<TCustomPryoutFailure_Group_Adhesive_ACI318>(*result, "TPryoutFailure_Group_Adhesive_ACI318_14");
    EXPECT_DOUBLE_EQ(v.Fh_ef, 2.375);
    EXPECT_NEAR(v.FTau, 1084.807, 0.001);
    EXPECT_NEAR(v.FN_cbg, 3935.27, 0.01);
    EXPECT_NEAR(v.FN_ag, 3035.27, 0.01);
    EXPECT_DOUBLE_EQ(v.Fk_cp, 1.0);
    EXPECT_NEAR(v.FV_cpg, 3035.27, 0.01);
    EXPECT_NEAR(v.FCapacity, 2124.69, 0.01);
  }
}

TEST(ACI318HandCases, SeismicBondSpacingFromTheUnreducedBondStress) {
  // 501 pair 4 in apart, SDC D (cracked), 1000 lbf tension, h_ef 2.375 (the depth stays: every
  // verification below 100 %). c_Na = 10 d_a sqrt(kappa tau_uncr' / 1100) with tau_uncr' = 1930 *
  // 1.048122 = 2022.88 psi: s_Na = 7.5 * sqrt(1.838978) = 7.5 * 1.356089 = 10.17067 in;
  // alpha_N,seis reduces the bond stress only: tau = 0.75 * 1084.807 = 813.605 psi.
  // A_Na / A_Na0 = (10.17067 + 4) / 10.17067 = 1.393288; N_ba = 2.375 * 0.375 * 813.605 * pi =
  // 2276.45; N_a = 3171.75; capacity 0.55 * 0.75 * N_a = 1308.35 lbf: 76.432 %. (s_Na from 0.75 tau_uncr'
  // would be 8.808 in and overstate N_a by 4.4 %.)
  const auto result = Calculate(501, [](app::TAnchorPosition& p) {
    Member(p, 4.0);
    p.Seismic().SetCategoryACI(model::TACI_SeismicCategory::scD);
    Pounds(p.Loads().N_u(), 1000.0);
  });
  const auto& v = Find<TCustomBondStrengthFailure_ACI318>(*result, "TBondStrengthFailure_Seismic_ACI318_14");
  EXPECT_DOUBLE_EQ(v.Fh_ef, 2.375);
  EXPECT_NEAR(v.Fs_Na, 10.17067, 1e-5);
  EXPECT_NEAR(v.FTau, 813.605, 0.001);
  EXPECT_NEAR(v.FA_Na / v.FA_Na0, 1.393288, 1e-6);
  EXPECT_NEAR(v.FN_a, 3171.75, 0.01);
  EXPECT_NEAR(v.FCapacity, 1308.35, 0.01);
  EXPECT_NEAR(v.FEta, 76.432, 1e-3);
}

TEST(ACI318HandCases, Edition2008TakesThreeQuartersOfPhiInSeismicShear) {
  // ACI 318-08 D.3.3.3, SDC D, anchor 402 alone 4 in from the bottom edge, 1000 lbf shear
  // towards it, no tension:
  // steel: V_eq 5750 * 0.65 * 0.75 = 2803.13 lbf;
  // edge: V_b = 3641.545 (the 2008 formula), A_Vc = A_Vc0 = 72, V_cb = 3641.545, 0.70 * 0.75 * V_cb =
  //   1911.81 lbf;
  // pry-out: N_b = 1075.1744 * 3.25^1.5 = 1075.1744 * 5.859020 = 6299.47; A_Nc = 9.75 * (4 + 4.875) =
  //   86.53125, A_Nc0 = 95.0625, psi_ed,N = 0.7 + 0.3 * 4 / 4.875 = 0.946154; N_cbg = 0.910256 *
  //   0.946154 * 6299.47 = 5425.37, V_cpg = 2 N_cbg = 10850.74, 0.70 * 0.75 * V_cpg = 5696.64 lbf.
  const auto result = Calculate(
      402,
      [](app::TAnchorPosition& p) {
        Member(p);
        EdgeBottom(p, 4.0);
        p.Seismic().SetCategoryACI(model::TACI_SeismicCategory::scD);
        Pounds(p.Loads().V_uz(), -1000.0);
      },
      {}, model::TDesignMethodACI318Type::dmACI318_08);
  const auto& steel =
      Find<TSteelFailureShear_ACI318>(*result, "TSteelFailure_Mechanic_SeismicShear_ACI318_08");
  EXPECT_NEAR(steel.FPhi, 0.4875, 1e-12);
  EXPECT_NEAR(steel.FCapacity, 2803.125, 1e-6);
  const auto& edge = Find<TCustomConcreteEdgeFailure_ACI318>(*result, "TConcreteEdgeFailure_Seismic_ACI318_08");
  EXPECT_NEAR(edge.FPhi, 0.525, 1e-12);
  EXPECT_NEAR(edge.FV_cb, 3641.545, 0.01);
  EXPECT_NEAR(edge.FCapacity, 1911.81, 0.01);
  const auto& pryout =
      Find<TCustomPryoutFailure_Group_ACI318>(*result, "TPryoutFailure_Group_Mechanical_Seismic_ACI318_08");
  EXPECT_NEAR(pryout.FN_cbg, 5425.37, 0.01);
  EXPECT_NEAR(pryout.FCapacity, 0.525 * 2.0 * pryout.FN_cbg, 1e-6);
  EXPECT_NEAR(pryout.FCapacity, 5696.64, 0.01);
}

// Anchor alone 3 in from the left, right and bottom edges, 1000 lbf shear (500 lbf for the
// adhesive anchor, whose depth must stay at its start).
void ThreeEdges(app::TAnchorPosition& p, double aShear) {
  Member(p);
  app::TConcrete& c = p.Geometry().Concrete();
  c.SetEdgeLeft(true);
  c.SetEdgeRight(true);
  EdgeBottom(p, 3.0);
  Inches(c.EdgeDistanceLeft(), 3.0);
  Inches(c.EdgeDistanceRight(), 3.0);
  Pounds(p.Loads().V_uy(), aShear);
}

TEST(ACI318HandCases, GroupPryoutOfANarrowMemberTakesTheReducedDepthInTheConeOnly) {
  // One anchor 3 in from three edges: within 1.5 h_ef of three sides, so the cone takes h'_ef =
  // max(c_a,max / 1.5, s / 3) = 3 / 1.5 = 2 in. A_Nc = 6 * 6 = 36 = A_Nc0 = (3 h'_ef)^2 (9 h_ef^2 =
  // 95.06 for 402 would give 38 % of it); psi_ed,N = 0.7 + 0.3 * 3 / 3 = 1; N_b = 1075.1744 *
  // 2^1.5 = 3041.05 = N_cbg. k_cp follows the anchor's depth, not h'_ef (at 2 in the formula
  // "if(hef<2,5;1;2)" gives 1 and halves the capacity).
  //   402 (h_ef 3.25 in), 1000 lbf, k_cp "2" or the formula: 2; V_cpg = 2 N_cbg = 6082.10,
  //   capacity 0.70 * V_cpg = 4257.47 lbf (2128.74 with the formula at h'_ef).
  //   501 with h_ef,min 3 in (the depth stays: every verification below 100 %), 500 lbf: the bond
  //   part at h_ef,Na = 3 in: s_Na = 20 d_a sqrt(tau_uncr' / 1100) = 7.5 * sqrt(2022.88 / 1100) =
  //   10.17067, c_Na = 5.08534; A_Na = 6 * (3 + 5.08534) = 48.5120, A_Na0 = 103.4425; psi_ed,Na =
  //   0.7 + 0.3 * 3 / 5.08534 = 0.876979; N_ba = 3 * 0.375 * 1084.807 * pi = 3834.02; N_ag =
  //   0.468976 * 0.876979 * 3834.02 = 1576.86 governs, with k_cp at its depth 3 in: 2; V_cpg =
  //   3153.73, capacity 0.70 * V_cpg = 2207.61 lbf, 22.649 % (1103.80 with k_cp at h'_ef).
  using TProduct = std::function<void(model::TCustomAnchorData_ACI318&)>;
  const auto kcp = [](const char* aFormula) -> TProduct {
    return [aFormula](model::TCustomAnchorData_ACI318& d) { d.Setk_cp(aFormula); };
  };
  struct Row {
    const char* what;
    int anchor;
    double shear;
    TProduct product;
    const char* cls;
    double vcpg, capacity, eta;
  };
  const Row rows[] = {
      {"402, k_cp 2", 402, 1000.0, kcp("2"), "TPryoutFailure_Group_Mechanical_ACI318_14", 6082.10, 4257.47, 23.488},
      {"402, k_cp by the depth", 402, 1000.0, kcp("if(hef<2,5;1;2)"), "TPryoutFailure_Group_Mechanical_ACI318_14",
       6082.10, 4257.47, 23.488},
      {"501, the bond governs", 501, 500.0,
       [](model::TCustomAnchorData_ACI318& d) { dynamic_cast<model::TAnchorData_ACI318_Adhesive&>(d).Seth_ef_min(3.0); },
       "TPryoutFailure_Group_Adhesive_ACI318_14", 3153.73, 2207.61, 22.649},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto result = Calculate(r.anchor, [&](app::TAnchorPosition& p) { ThreeEdges(p, r.shear); }, r.product);
    const auto& v = Find<TCustomPryoutFailure_Group_ACI318>(*result, r.cls);
    EXPECT_DOUBLE_EQ(v.Fh_ef, 2.0);
    EXPECT_NEAR(v.FA_Nc, 36.0, 1e-9);
    EXPECT_NEAR(v.FA_Nc0, 36.0, 1e-9);
    EXPECT_NEAR(v.Fpsi_edN, 1.0, 1e-12);
    EXPECT_NEAR(v.FN_cbg, 3041.05, 0.01);
    EXPECT_DOUBLE_EQ(v.Fk_cp, 2.0);
    EXPECT_NEAR(v.FV_cpg, r.vcpg, 0.01);
    EXPECT_NEAR(v.FCapacity, r.capacity, 0.01);
    EXPECT_NEAR(v.FEta, r.eta, 1e-3);
    if (const auto* b = dynamic_cast<const TCustomPryoutFailure_Group_Adhesive_ACI318*>(&v)) {
      EXPECT_DOUBLE_EQ(b->Fh_efNA, 3.0);
      EXPECT_NEAR(b->Fs_crNa, 10.17067, 1e-5);
      EXPECT_NEAR(b->FA_Na, 48.5120, 1e-4);
      EXPECT_NEAR(b->Fpsi_edNa, 0.876979, 1e-6);
      EXPECT_NEAR(b->FN_ag, 1576.86, 0.01);
    }
  }
}

TEST(ACI318HandCases, AFailureInsideTheLibraryMarksTheCandidateWithItsReason) {
  // A k_cp formula the parser cannot read ends the library's call with its reason; the
  // candidate is then neither valid nor adequate and says why.
  const auto result = Calculate(
      402, [](app::TAnchorPosition& p) { Member(p), Pounds(p.Loads().V_uy(), 1000.0); },
      [](model::TCustomAnchorData_ACI318& d) { d.Setk_cp("foo(hef)"); });
  const std::string messages = Messages(*result);
  EXPECT_NE(messages.find("AnchorEngine.ACI318.so: the calculation of this anchor failed."), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("CalcACI318_14_Mech: "), std::string::npos) << messages;
  EXPECT_TRUE(result->PlausibilityList()->HasErrorOrHigher());
  EXPECT_FALSE(result->IsValid());
  EXPECT_FALSE(result->IsAdequate());
}

}  // namespace
