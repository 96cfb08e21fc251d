// The EC concrete-failure factors, the edge geometry of a row and the edge-failure resistance,
// against values worked out by hand from the formulas.

#include "calc/calc_parameter_tr029.h"
#include "calc/nachweise_tr029.h"
#include "engines/tr029/calc_tr029.h"
#include "engines/common/tests/test_sets.h"
#include "model/anchors/duebel_tr029.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engines::tr029 {
namespace {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;
using model::TBetonType;

constexpr double kPi = std::numbers::pi;

using common::test_support::Set;
using common::test_support::TAnchor;

// An edge row: the anchors of edge 0.
std::unique_ptr<TSchnittkraefte> Row(const std::vector<common::test_support::TAnchor>& aAnchors) {
  auto set = Set(aAnchors);
  set->FSKType->SetSKNachweisType(calc::TSKNachweisType::skEdge);
  set->FSKType->SetEdgeIndex(0);
  return set;
}

// The calculation at an embedment depth the test chooses.
class TCalc : public TCalcTR029 {
 public:
  void SetEinschraubtiefe(double aValue) { FEinschraubtiefe = aValue; }
};

// A TR 029 calculation bound to an anchor (dnom 12, hef 110) and C25/30 (fck,cube 30), over a
// rectangular member whose bottom side (edge 0, w long) and its two neighbours are edges.
class EcFactors : public ::testing::Test {
 protected:
  EcFactors() {
    FAnchor.Sethef(110.0);
    FAnchor.Setdnom(12.0);
    FResult.SetCustomDuebel(&FAnchor);
    FParameter.FConcrete->FFck_cube = 30.0;
    SetMember(1000.0, 400.0);
  }
  void SetMember(double aW, double aH) {
    calc::TCalcParameterMember& m = *FParameter.FGeometry->FMember;
    common::test_support::SetRectMember(m, 0, 0, aW, 5000, true, true, false, true);
    m.FThickness = aH;
  }
  /// Binds the objects (no load combination: nothing is calculated) at hef 110.
  TCalc& Calculation(TBetonType aTyp = TBetonType::btGerissen) {
    FParameter.FConcrete->FTyp = aTyp;
    FCalc.Calc(FParameter, FResult);
    FCalc.SetEinschraubtiefe(110.0);
    return FCalc;
  }

  model::TDuebel_TR029 FAnchor;
  calc::TCalcParameterTR029 FParameter;
  calc::TDuebelResult FResult;
  TCalc FCalc;
};

TEST_F(EcFactors, K1AndReinforcementFactors) {
  using model::TRandbewehrungType;
  using model::TFlaechenbewehrungType;
  struct TCase {
    TBetonType typ;
    TRandbewehrungType edge;
    TFlaechenbewehrungType area;
    double hef;
    double psiReV, psiReN;
    bool psiReNCalced;
  };
  // ψre,N with dense reinforcement: min(1, 0.5 + hef/200): hef 60 gives 0.8, hef 110 gives 1.
  const std::vector<TCase> cases = {
      {TBetonType::btGerissen, TRandbewehrungType::rbtNone, TFlaechenbewehrungType::fbtNone, 110, 1.0, 1.0, false},
      {TBetonType::btGerissen, TRandbewehrungType::rbtGerade, TFlaechenbewehrungType::fbtNormal, 110, 1.2, 1.0, false},
      {TBetonType::btGerissen, TRandbewehrungType::rbtAufhaenge, TFlaechenbewehrungType::fbtDicht, 60, 1.4, 0.8, true},
      {TBetonType::btGerissen, TRandbewehrungType::rbtAufhaenge, TFlaechenbewehrungType::fbtDicht, 110, 1.4, 1.0, true},
      {TBetonType::btUngerissen, TRandbewehrungType::rbtAufhaenge, TFlaechenbewehrungType::fbtDicht, 60, 1.0, 0.8,
       true},
      {TBetonType::btUngerissen, TRandbewehrungType::rbtGerade, TFlaechenbewehrungType::fbtNone, 60, 1.0, 1.0, false},
  };
  for (const TCase& c : cases) {
    FParameter.FReinforcement->FEdgeReinforcement = c.edge;
    FParameter.FReinforcement->FAreaReinforcement = c.area;
    TCalc& calc = Calculation(c.typ);
    calc.SetEinschraubtiefe(c.hef);
    EXPECT_EQ(calc.GetPsiReV(), c.psiReV);
    bool calced = !c.psiReNCalced;
    EXPECT_NEAR(calc.GetPsiReN(calced), c.psiReN, 1e-12);
    EXPECT_EQ(calced, c.psiReNCalced);
    EXPECT_EQ(calc.IsCracked(), c.typ == TBetonType::btGerissen);
  }
  EXPECT_EQ(FCalc.GetK1Betonausbruch(true), 7.2);
  EXPECT_EQ(FCalc.GetK1Betonausbruch(false), 10.1);
  EXPECT_EQ(FCalc.GetK1Betonkantenbruch(true), 1.7);
  EXPECT_EQ(FCalc.GetK1Betonkantenbruch(false), 2.4);
  EXPECT_FALSE(FCalc.SpaltenNichtErforderlich(*Set({}), 100));
}

TEST_F(EcFactors, PsiAlphaVByLoadAngle) {
  struct TCase {
    double degrees, psi;
  };
  // 1 / sqrt(cos² αV + (sin αV / 2.5)²), at least 1:
  //   0°: 1; 45°: 1/sqrt(0.5 + 0.08) = 1.313064; 90°: 2.5; 180°: 1.
  for (const TCase& c : std::vector<TCase>{{0, 1.0}, {45, 1.313064}, {90, 2.5}, {180, 1.0}})
    EXPECT_NEAR(Calculation().GetPsiAlphaV(c.degrees * kPi / 180.0), c.psi, 1e-6) << c.degrees;
}

TEST_F(EcFactors, PsiEcNFromTheTensionEccentricity) {
  struct TCase {
    const char* name;
    std::vector<TAnchor> anchors;
    double eNx, eNy, psiX, psiY;
  };
  const double s = 330;
  const std::vector<TCase> cases = {
      // symmetric: the resultant lies at the centroid
      {"centric", {{0, 0, 5}, {200, 0, 5}}, 0, 0, 1, 1},
      // resultant x = 200 × 5 / 15 = 66.667, centroid 100: eN,x = 33.333;
      // ψ = 1 / (1 + 2 × 33.333 / 330) = 0.831933
      {"eccentric in x", {{0, 0, 10}, {200, 0, 5}}, 100.0 / 3.0, 0, 0.831933, 1},
      // resultant 660 × 3/4 = 495, centroid 330: eN = 165 = s/2, ψ = 0.5; the anchor in
      // compression counts for neither
      {"s/2 in y", {{0, 0, 1}, {0, 660, 3}, {0, 2000, -8}}, 0, 165, 1, 0.5},
  };
  for (const TCase& c : cases) {
    double eNx = -1, eNy = -1, psiX = -1, psiY = -1;
    const double psi = Calculation().CalcPsiEcN(*Set(c.anchors), s, eNx, eNy, psiX, psiY);
    EXPECT_NEAR(eNx, c.eNx, 1e-9) << c.name;
    EXPECT_NEAR(eNy, c.eNy, 1e-9) << c.name;
    EXPECT_NEAR(psiX, c.psiX, 1e-6) << c.name;
    EXPECT_NEAR(psiY, c.psiY, 1e-6) << c.name;
    EXPECT_NEAR(psi, c.psiX * c.psiY, 1e-6) << c.name;
  }
}

TEST_F(EcFactors, PsiEcNOfPryoutFromTheShearEccentricity) {
  // Vz 10 at x = 0 and 5 at x = 200: the line of action x = 1000/15 = 66.667, the shear
  // centroid (100, 0): ex = 33.333, ψ = 1 / (1 + 66.667/330) = 0.831933.
  double ex = -1, ey = -1;
  EXPECT_NEAR(Calculation().CalcPsiEcNShear(*Set({{0, 0, 0, 0, 10}, {200, 0, 0, 0, 5}}), 330, ex, ey), 0.831933, 1e-6);
  EXPECT_NEAR(ex, 100.0 / 3.0, 1e-9);
  EXPECT_NEAR(ey, 0.0, 1e-9);
  // Oblique shear (3, 4) on both anchors at (0, 0) and (200, 0): the line runs through the
  // centroid itself, no eccentricity.
  EXPECT_NEAR(Calculation().CalcPsiEcNShear(*Set({{0, 0, 0, 3, 4}, {200, 0, 0, 3, 4}}), 330, ex, ey), 1.0, 1e-12);
  EXPECT_NEAR(std::hypot(ex, ey), 0.0, 1e-9);
  // Oblique (6, 8) at (0, 0) and (3, 4) at (200, 0): the line of action runs through
  // (200 · 5/15, 0) = (66.667, 0) in the direction (0.6, 0.8); the foot from the centroid
  // (100, 0) lies 33.333 · 0.6 = 20 along it, at (78.667, 16): ex = 21.333, ey = 16, the
  // distance 26.667. ψ = 1 / (1 + 53.333/330) = 0.860870; per component 1 / (1 + 42.667/330) =
  // 0.885510 and 1 / (1 + 32/330) = 0.911602, for the record only.
  double psiX = -1, psiY = -1;
  EXPECT_NEAR(Calculation().CalcPsiEcNShear(*Set({{0, 0, 0, 6, 8}, {200, 0, 0, 3, 4}}), 330, ex, ey, psiX, psiY),
              0.860870, 1e-6);
  EXPECT_NEAR(ex, 64.0 / 3.0, 1e-9);
  EXPECT_NEAR(ey, 16.0, 1e-9);
  EXPECT_NEAR(psiX, 0.885510, 1e-6);
  EXPECT_NEAR(psiY, 0.911602, 1e-6);
}

TEST_F(EcFactors, PsiEcVAndLoadAngleOfARow) {
  calc::TNachweisBetonkantenbruchTR029 v;
  // Perpendicular shear 10 at p1 = 400 and 0 at 600 (c1 100): mean p1 500, pV 400,
  // M = 10 × 100 = 1000, eV = 100, ψec,V = 1 / (1 + 200/300) = 0.6.
  const auto eccentric = Row({{0, 0, 0, 0, 0, 100, 400, 10}, {0, 0, 0, 0, 0, 100, 600, 0}});
  EXPECT_NEAR(Calculation().CalcPsiEcV(*eccentric, v, 100), 0.6, 1e-12);
  EXPECT_NEAR(v.FeV, 100, 1e-12);
  Calculation().CalcAlphaVVsd(*eccentric, v);
  EXPECT_EQ(v.FalphaV, 0.0);
  EXPECT_EQ(v.FVsd, 10.0);
  EXPECT_EQ(v.FNumberOfAlternatingLoadAnchor, 2);  // the anchor without shear towards the edge
  // Equal shear on both: centric.
  const auto centric = Row({{0, 0, 0, 0, 0, 100, 400, 5}, {0, 0, 0, 0, 0, 100, 600, 5}});
  EXPECT_EQ(Calculation().CalcPsiEcV(*centric, v, 100), 1.0);
  EXPECT_EQ(v.FeV, 0.0);
  // Perpendicular 3, parallel 4: αV = atan(4/3) = 0.927295, VSd = 5; ψα,V =
  // 1/sqrt(0.36 + (0.8/2.5)²) = 1/sqrt(0.4624) = 1.470588.
  calc::TNachweisBetonkantenbruchTR029 w;
  const auto oblique = Row({{0, 0, 0, 0, 0, 100, 500, 3, false, 4}});
  Calculation().CalcAlphaVVsd(*oblique, w);
  EXPECT_NEAR(w.FalphaV, 0.927295, 1e-6);
  EXPECT_EQ(w.FVsd, 5.0);
  EXPECT_EQ(w.FNumberOfAlternatingLoadAnchor, -1);
  EXPECT_NEAR(Calculation().GetPsiAlphaV(w.FalphaV), 1.470588, 1e-6);
  // Parallel shear only: αV = π/2.
  Calculation().CalcAlphaVVsd(*Row({{0, 0, 0, 0, 0, 100, 500, 0, false, 4}}), w);
  EXPECT_EQ(w.FalphaV, kPi / 2);
}

// V0Rk,c of a single anchor, c1 = 100, dnom = 12, hef = 110, fck,cube = 30, cracked (k1 1.7):
//   lf = min(110, 8 × 12) = 96; α = 0.1 × (96/100)^0.5 = 0.097980; β = 0.1 × (12/100)^0.2 = 0.065439;
//   12^α = 1.275715, 96^β = 1.348076; V0Rk,c = 1.7 × 1.275715 × 1.348076 × √30 × 100^1.5 / 1000
//   = 16.013 kN. With the uncapped hef (α = 0.104881) it would be 16.435 kN.
// Uncracked, hef = 80 (lf = hef): α = 0.089443, 12^α = 1.248891, 80^β = 1.332083,
//   2.4 × 1.248891 × 1.332083 × 5.477226 = 21.869 kN.
TEST_F(EcFactors, BasicEdgeResistanceCapsTheInfluenceLength) {
  calc::TNachweisBetonkantenbruchTR029 v;
  v.Fdnom = 12;
  Calculation().CalcVRkc0(v, 1.7, 100);
  EXPECT_EQ(v.Flf, 96);
  EXPECT_EQ(v.Fhef, 110);
  EXPECT_NEAR(v.Falpha, 0.0979796, 1e-7);
  EXPECT_NEAR(v.Fbeta, 0.0654389, 1e-7);
  EXPECT_EQ(v.Ffck_cube, 30);
  EXPECT_NEAR(v.FVrkc0, 16.013, 0.0005);
  Calculation(TBetonType::btUngerissen).SetEinschraubtiefe(80);
  FCalc.CalcVRkc0(v, FCalc.GetK1Betonkantenbruch(false), 100);
  EXPECT_EQ(v.Flf, 80);
  EXPECT_NEAR(v.FVrkc0, 21.869, 0.0005);
}

TEST_F(EcFactors, EdgeResistanceOfASingleAnchor) {
  // Edge 1000 long, anchor at p1 = 500, c1 = 100, h = 400, shear 10 towards the edge: Ac,V =
  // A0c,V = 450 cm², c2 = 500: ψs,V = 1, ψh,V = max(1, (150/400)^0.5) = 1, ψα,V = ψec,V =
  // ψre,V = 1, so VRk,c = V0Rk,c = 16.013 kN.
  const auto row = Row({{0, 0, 0, 0, 0, 100, 500, 10}});
  calc::TNachweisBetonkantenbruchTR029 v;
  TCalcTR029& calc = Calculation();
  calc.CalcBetonkantenbruchGeometrie(*row, v);
  ASSERT_TRUE(v.FNachweisGefuehrt);
  EXPECT_EQ(v.Fdnom, 12);
  EXPECT_EQ(v.FAcv, 450);
  EXPECT_EQ(v.Fc2, 500);
  EXPECT_EQ(v.Fc1, 100);
  EXPECT_EQ(v.Fc1_, 100);
  EXPECT_FALSE(v.FIsSchmalesBauteil);
  EXPECT_EQ(v.MassgebendeDuebel(), "1");
  calc.CalcAlphaVVsd(*row, v);
  calc.CalcVRkc(*row, v, 1.7, v.Fc1);
  EXPECT_EQ(v.FAcv0, 450);
  EXPECT_EQ(v.FPsisv, 1);
  EXPECT_EQ(v.FPsihv, 1);
  EXPECT_EQ(v.FPsiav, 1);
  EXPECT_EQ(v.FPsiecv, 1);
  EXPECT_EQ(v.FPsirev, 1);
  EXPECT_EQ(v.Fh, 400);
  EXPECT_NEAR(v.FVrkc, 16.013, 0.0005);

  // Near the end (p1 = 100) of a member 120 thick with straight edge bars in cracked concrete:
  //   Ac,V = min(150, 120) × (250 - 0) = 30 000 mm² = 300 cm²; c2 = 100: ψs,V = 0.7 + 0.3 ×
  //   100/150 = 0.9; ψh,V = (150/120)^0.5 = 1.118034; ψre,V = 1.2;
  //   VRk,c = 16.013 × 300/450 × 0.9 × 1.118034 × 1.2 = 12.890 kN.
  SetMember(1000, 120);
  FParameter.FReinforcement->FEdgeReinforcement = model::TRandbewehrungType::rbtGerade;
  const auto nearEnd = Row({{0, 0, 0, 0, 0, 100, 100, 10}});
  calc::TNachweisBetonkantenbruchTR029 w;
  TCalcTR029& thin = Calculation();
  thin.CalcBetonkantenbruchGeometrie(*nearEnd, w);
  thin.CalcAlphaVVsd(*nearEnd, w);
  thin.CalcVRkc(*nearEnd, w, 1.7);
  EXPECT_EQ(w.FAcv, 300);
  EXPECT_EQ(w.Fc2, 100);
  EXPECT_NEAR(w.FPsisv, 0.9, 1e-12);
  EXPECT_NEAR(w.FPsihv, 1.118034, 1e-6);
  EXPECT_EQ(w.FPsirev, 1.2);
  EXPECT_NEAR(w.FVrkc, 12.890, 0.0005);
}

TEST_F(EcFactors, NarrowThinMemberIsCalculatedWithC1Prime) {
  // Edge 300 long, anchor at p1 = 150, c1 = 150, h = 150: the cone [-75, 375] reaches past both
  // ends and 1.5 c1 = 225 > h: narrow and thin. c1' = max(150/1.5, 150/1.5, 0/3) = 100.
  // At c1' = 100: V0Rk,c = 16.013 (as above), A0c,V = 450 cm², Ac,V = min(150, 150) × 300 =
  // 450 cm², ψs,V = 0.7 + 0.3 × 150/150 = 1, ψh,V = (150/150)^0.5 = 1: VRk,c = 16.013 kN.
  SetMember(300, 150);
  const auto row = Row({{0, 0, 0, 0, 0, 150, 150, 10}});
  calc::TNachweisBetonkantenbruchTR029 v;
  TCalcTR029& calc = Calculation();
  calc.CalcBetonkantenbruchGeometrie(*row, v);
  ASSERT_TRUE(v.FNachweisGefuehrt);
  EXPECT_TRUE(v.FIsSchmalesBauteil);
  EXPECT_EQ(v.Fc1, 150);
  EXPECT_EQ(v.Fc1_, 100);
  calc.CalcAlphaVVsd(*row, v);
  calc.CalcVRkc(*row, v, 1.7);
  EXPECT_EQ(v.FAcv0, 450);
  EXPECT_EQ(v.FAcv, 450);
  EXPECT_NEAR(v.FVrkc, 16.013, 0.0005);
}

TEST_F(EcFactors, EdgeFailureFarFromEveryEdgeIsNotRequired) {
  // A row of up to four anchors is not verified when m = min(c2 left, c2 right, c1) is at least
  // 10 hef and at least 60 dnom. One anchor in the middle of an edge 4000 long (c2 = 2000 on
  // both sides), so c1 decides m. Each limit is pinned on both sides where it governs alone.
  struct TCase {
    double hef, dnom, c1;
    bool required;
  };
  const TCase cases[] = {
      // hef 60, dnom 10: max(600, 600) = 600; "at least" the limit omits, as the approval's
      // "greater than" does in effect.
      {60, 10, 700, false},
      {60, 10, 600, false},
      {60, 10, 590, true},
      // hef 100, dnom 10: 10 hef = 1000 governs over 60 dnom = 600; c1 = 650 lies 6.5 hef
      // from the edge and must be verified.
      {100, 10, 1000, false},
      {100, 10, 990, true},
      {100, 10, 650, true},
      // hef 60, dnom 12: 60 dnom = 720 governs over 10 hef = 600; c1 = 500 lies 41.7 dnom away.
      {60, 12, 720, false},
      {60, 12, 710, true},
      {60, 12, 500, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hef " << c.hef << ", dnom " << c.dnom << ", c1 " << c.c1);
    FAnchor.Setdnom(c.dnom);
    SetMember(4000, 2000);
    TCalc& calc = Calculation();
    calc.SetEinschraubtiefe(c.hef);
    calc::TNachweisBetonkantenbruchTR029 v;
    v.FEta = 50;
    calc.CalcBetonkantenbruchGeometrie(*Row({{0, 0, 0, 0, 0, c.c1, 2000, 10}}), v);
    EXPECT_EQ(v.FNachweisGefuehrt, c.required);
    if (!c.required) {
      EXPECT_EQ(v.FEta, 0);
      EXPECT_EQ(v.Fc1, 0);
    } else {
      EXPECT_EQ(v.Fc1, c.c1);
    }
  }

  // The row of anchors 100 apart at c1 = 700 (hef 60, dnom 10: limit 600, c2 ≥ 1500): four
  // anchors are not verified, five always are.
  FAnchor.Setdnom(10);
  SetMember(4000, 2000);
  const std::vector<TAnchor> five{{0, 0, 0, 0, 0, 700, 1500, 1},
                                  {0, 0, 0, 0, 0, 700, 1600, 1},
                                  {0, 0, 0, 0, 0, 700, 1700, 1},
                                  {0, 0, 0, 0, 0, 700, 1800, 1},
                                  {0, 0, 0, 0, 0, 700, 1900, 1}};
  for (std::size_t n : {4u, 5u}) {
    SCOPED_TRACE(testing::Message() << n << " anchors");
    TCalc& calc = Calculation();
    calc.SetEinschraubtiefe(60);
    calc::TNachweisBetonkantenbruchTR029 v;
    calc.CalcBetonkantenbruchGeometrie(*Row(std::vector<TAnchor>(five.begin(), five.begin() + n)), v);
    EXPECT_EQ(v.FNachweisGefuehrt, n == 5);
    EXPECT_EQ(v.MassgebendeDuebel(), n == 5 ? "1, 2, 3, 4, 5" : "1, 2, 3, 4");
  }
}

TEST_F(EcFactors, RequiredSeismicDisplacements) {
  using model::TErdbebenVerfahrenType;
  struct TCase {
    TErdbebenVerfahrenType verfahren;
    bool userDefined;
    double deltaN, deltaV;
  };
  calc::TCalcParameterSeismic& seismic = *FParameter.FBelastung->FSeismic;
  seismic.FDLSZugkraft = 4.0;
  seismic.FDLSQuerkraft = 6.0;
  // the user's limits; the approval's own seismic displacement (2.5 and 3.5 passed in); TR 045: 3 mm
  for (const TCase& c : std::vector<TCase>{{TErdbebenVerfahrenType::evtCustom, false, 4.0, 6.0},
                                           {TErdbebenVerfahrenType::evtETA, true, 4.0, 6.0},
                                           {TErdbebenVerfahrenType::evtETA, false, 2.5, 3.5},
                                           {TErdbebenVerfahrenType::evtTR045, false, 3.0, 3.0}}) {
    seismic.FErdbebenVerfahren = c.verfahren;
    seismic.FIsVerschiebungBenutzerdefiniert = c.userDefined;
    EXPECT_EQ(Calculation().GetDeltaNReq(2.5), c.deltaN);
    EXPECT_EQ(Calculation().GetDeltaVReq(3.5), c.deltaV);
  }
}

TEST_F(EcFactors, DnomFromTheProduct) {
  EXPECT_EQ(Calculation().GetDnom(), 12);
  FAnchor.Setdnom(0);
  FAnchor.SetDurchmesser("M16");
  EXPECT_EQ(Calculation().GetDnom(), 16);
}

}  // namespace
}  // namespace engines::tr029
