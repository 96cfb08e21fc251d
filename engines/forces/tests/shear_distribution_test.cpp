// Shear and torsion of a free layout: the distribution over an arrangement, the edge force
// sets, the near-edge cases and the subset search of the most unfavourable anchors.

#include "engines/forces/calc_freie_duebel.h"
#include "engines/forces/freie_duebel_anordnung.h"
#include "engines/forces/freie_duebel_edge.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using calc::TDuebelPlausibilityType;
using engines::forces::TFreieDuebelAnordnung;
using engines::forces::TFreieDuebelCalc;
using engines::forces::TFreieDuebelEdge;

using TAnchor = std::array<double, 3>;  // x, y (mm), slot angle; negative: a round hole

// A set of one force per anchor at the anchors' positions.
std::unique_ptr<calc::TSchnittkraefte> SetOf(const calc::TCalcParameterDuebelPoint2DList& aAnchors) {
  auto set = std::make_unique<calc::TSchnittkraefte>();
  for (const calc::TCalcParameterAnchorPoint2D* p : aAnchors) {
    auto f = std::make_unique<calc::TSchnittkraft>();
    f->Setx(p->Fx);
    f->Sety(p->Fy);
    set->Add(std::move(f));
  }
  return set;
}

std::unique_ptr<calc::TCalcParameterDuebelPoint2DList> Anchors(std::initializer_list<TAnchor> aPoints) {
  auto list = std::make_unique<calc::TCalcParameterDuebelPoint2DList>();
  for (const auto& p : aPoints) list->NewPoint(p[0], p[1], p[2] >= 0, p[2] >= 0 ? p[2] : 0);
  return list;
}

const std::initializer_list<TAnchor> kSquare = {{-100, -100, -1}, {100, -100, -1}, {100, 100, -1}, {-100, 100, -1}};

TEST(DistributeShear, EccentricShearOnFourAnchors) {
  // Vy = 20 kN at (0, 50) on (+-100, +-100): centre (0, 0), IP = 4 * 100² + 4 * 100² = 80000.
  // e = Vy (C.y - P.y) = -1000 kN mm, t = -0.0125 kN/mm. Anchor (100, 100): Vy = 20/4 + 0.0125 * 100
  // = 6.25, Vz = -0.0125 * 100 = -1.25; anchor (-100, -100): Vy = 3.75, Vz = 1.25.
  const auto anchors = Anchors(kSquare);
  TFreieDuebelAnordnung a(anchors.get());
  a.SetupAll(false);
  EXPECT_DOUBLE_EQ(a.TorsionsSchwerpunkt().x, 0);
  EXPECT_DOUBLE_EQ(a.TorsionsSchwerpunkt().y, 0);
  EXPECT_DOUBLE_EQ(a.IP(), 80000);
  const auto set = SetOf(*anchors);
  ASSERT_TRUE(a.DistributeShear({0, 50}, *set, 20, 0));
  EXPECT_DOUBLE_EQ((*set)[2]->Vy(), 6.25);
  EXPECT_DOUBLE_EQ((*set)[2]->Vz(), -1.25);
  EXPECT_DOUBLE_EQ((*set)[2]->VyiVy(), 5);
  EXPECT_DOUBLE_EQ((*set)[0]->Vy(), 3.75);
  EXPECT_DOUBLE_EQ((*set)[0]->Vz(), 1.25);
  EXPECT_NEAR(set->GetSum_Vy(), 20, 1e-12);
  EXPECT_NEAR(set->GetSum_Vz(), 0, 1e-12);

  // Mx = 8 kNm: t = 8000 / 80000 = 0.1 kN/mm; anchor (100, 100) gets (-10, 10).
  ASSERT_TRUE(a.DistributeTorsion(*set, 8));
  EXPECT_DOUBLE_EQ((*set)[2]->VyiMx(), -10);
  EXPECT_DOUBLE_EQ((*set)[2]->VziMx(), 10);
  EXPECT_DOUBLE_EQ((*set)[2]->Vy(), -3.75);  // the shear shares stay
}

TEST(DistributeShear, FailsWithoutWritingWhenNothingCanCarry) {
  // One anchor: shear through it is fine, eccentric shear or torsion has no polar moment.
  const auto one = Anchors({{0, 0, -1}});
  TFreieDuebelAnordnung a(one.get());
  a.SetupAll(false);
  const auto set = SetOf(*one);
  EXPECT_TRUE(a.DistributeShear({0, 0}, *set, 10, 5));
  EXPECT_DOUBLE_EQ((*set)[0]->Vy(), 10);
  EXPECT_FALSE(a.DistributeShear({0, 50}, *set, 3, 0));
  EXPECT_FALSE(a.DistributeTorsion(*set, 1));
  EXPECT_TRUE(a.DistributeTorsion(*set, 0));
  EXPECT_DOUBLE_EQ((*set)[0]->Vy(), 10);  // untouched by the failures
  EXPECT_DOUBLE_EQ((*set)[0]->Vz(), 5);

  // Both anchors slotted in z with the annular gap: nothing takes Vz.
  const auto slotted = Anchors({{0, 0, 90}, {100, 0, 270}});
  TFreieDuebelAnordnung b(slotted.get());
  b.SetupAll(false);
  const auto set2 = SetOf(*slotted);
  EXPECT_FALSE(b.DistributeShear({50, 0}, *set2, 0, 1));
  EXPECT_TRUE(b.DistributeShear({50, 0}, *set2, 4, 0));
  EXPECT_DOUBLE_EQ((*set2)[1]->Vy(), 2);
}

TEST(FreieDuebelEdge, ShearTowardsAndAlongTheEdge) {
  // Bottom edge (0, 0) -> (1000, 0), normal (0, -1): towards the edge is -Vz, along it Vy.
  // Anchor 0 on the edge line is in front; anchor 1 behind it.
  const auto anchors = Anchors({{300, 0, -1}, {300, 200, -1}});
  TFreieDuebelEdge edge(0);
  edge.FindFrontAnchors({0, 0}, {1000, 0}, true, *anchors);
  const auto set = SetOf(*anchors);
  (*set)[0]->SetVyiVy(3);
  (*set)[0]->SetVziVz(-4);
  const std::vector<int> front = {0};
  edge.AssignEdgeForces(*set, &front);
  EXPECT_DOUBLE_EQ((*set)[0]->VsenkRand(), 4);
  EXPECT_DOUBLE_EQ((*set)[0]->VparRand(), 3);
  EXPECT_TRUE((*set)[0]->VollTragfaehig());
  EXPECT_FALSE((*set)[1]->VollTragfaehig());
  EXPECT_DOUBLE_EQ((*set)[1]->AbstandRand(), 200);
  EXPECT_DOUBLE_EQ((*set)[1]->AbstandP1(), 300);
  EXPECT_TRUE(TFreieDuebelEdge::IsLoaded(*set));
  // Shear away from the edge only does not load it.
  (*set)[0]->SetVyiVy(0);
  (*set)[0]->SetVziVz(4);
  edge.AssignEdgeForces(*set, nullptr);
  EXPECT_TRUE((*set)[1]->VollTragfaehig());
  EXPECT_FALSE(TFreieDuebelEdge::IsLoaded(*set));
}

// ---------------------------------------------------------------- the calculation object

struct TLoad {
  double Vy = 0, Vz = 0, Mx = 0;
};

// A member (-500, -500) .. (xRight, 500) whose listed edges (0 bottom, 1 right, 2 top, 3 left)
// are finite, load point P, Es/Ecm = 7, d = 16 mm.
struct TCase {
  calc::TCalcParameterForces p;
  TCase(std::initializer_list<TAnchor> aAnchors, std::initializer_list<int> aFinite,
        model::TBemessungsmethodeType aMethod = model::TBemessungsmethodeType::Default, bool aRingspalt = false,
        core::TPoint2D aP = {0, 0}, double aBottom = -500, double aRight = 150) {
    p.FEs = 210000;
    p.FEcm = 30000;
    p.FBemessungsmethode = aMethod;
    calc::TCalcParameterGeometry& g = *p.FGeometry;
    for (const auto& a : aAnchors) g.FAnchorGroup->FPoints->NewPoint(a[0], a[1], a[2] >= 0, a[2] >= 0 ? a[2] : 0);
    g.FAnchorGroup->FRingspalt = aRingspalt;
    g.FAnchorPlate->FLastangriffspunkt->Fx = aP.x;
    g.FAnchorPlate->FLastangriffspunkt->Fy = aP.y;
    calc::TCalcParameterMember& m = *g.FMember;
    for (const auto& q : {core::TPoint2D(-500, aBottom), {aRight, aBottom}, {aRight, 500}, {-500, 500}})
      m.FPoints->NewPoint(q.x, q.y);
    for (int i = 0; i < 4; ++i)
      m.FEdges->New(i, (i + 1) % 4, std::find(aFinite.begin(), aFinite.end(), i) == aFinite.end());
  }
  std::unique_ptr<calc::TLastKombination> Run(TFreieDuebelCalc& calc, const TLoad& l) const {
    calc.InitPosition(p, 16);
    auto k = std::make_unique<calc::TLastKombination>();
    k->Init(0, l.Vy, l.Vz, l.Mx, 0, 0, model::TLoadKind::lkNone, model::TLoadType::ltNormal, 1, 1.0, true, 1.0, false,
            1.0, false, 1.0, false);
    calc.CalcSchnittkraefte(*k);
    return k;
  }
};

calc::TSchnittkraftList& Sets(const calc::TLastKombination& k, int aResult = 0) {
  return *(*k.FLastfallResultList)[aResult]->FSchnittkraftList;
}

TEST(CalcShearWithEdges, EveryAnchorTakesTheShearWithoutAnnularGap) {
  // Vz = 20 kN centric on the square, right edge x = 150 (normal (1, 0)): 5 kN each, all along
  // the edge; distances 250 (anchors 0, 3) and 50 (1, 2), positions from (150, -500).
  TFreieDuebelCalc calc;
  const auto k = TCase(kSquare, {1}).Run(calc, {0, 20});
  EXPECT_FALSE(calc.HasPlausibilities());
  ASSERT_EQ(k->FLastfallResultList->Count(), 1);
  ASSERT_EQ(Sets(*k).Count(), 2);
  const calc::TSchnittkraefte& edge = *Sets(*k)[1];
  EXPECT_EQ(edge.SKType()->SKNachweisType(), calc::TSKNachweisType::skEdge);
  EXPECT_EQ(edge.SKType()->EdgeIndex(), 1);
  const double distance[] = {250, 50, 50, 250}, position[] = {400, 400, 600, 600};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(edge[i]->VparRand(), 5) << i;
    EXPECT_DOUBLE_EQ(edge[i]->VsenkRand(), 0) << i;
    EXPECT_DOUBLE_EQ(edge[i]->AbstandRand(), distance[i]) << i;
    EXPECT_DOUBLE_EQ(edge[i]->AbstandP1(), position[i]) << i;
    EXPECT_TRUE(edge[i]->VollTragfaehig());
  }
  // Shear away from the edge: the edge set is not stored.
  const auto away = TCase(kSquare, {1}).Run(calc, {-20, 0});
  EXPECT_EQ(Sets(*away).Count(), 1);
}

TEST(CalcShearWithEdges, TheFrontRowTakesTheShearTowardsTheEdge) {
  // Method Li with the annular gap: the front pair (2, 1) takes Vy = 20 towards the right edge,
  // 10 kN each; the other two take none of it. Anchor 3 has a slot in z (along the edge): it
  // still takes Vy, not Vz, and is marked parallel.
  TFreieDuebelCalc calc;
  const auto k = TCase({{-100, -100, -1}, {100, -100, -1}, {100, 100, -1}, {-100, 100, 90}}, {1},
                       model::TBemessungsmethodeType::Li, true)
                     .Run(calc, {20, 0});
  EXPECT_FALSE(calc.HasPlausibilities());
  ASSERT_EQ(Sets(*k).Count(), 2);
  const calc::TSchnittkraefte& def = *Sets(*k)[0];
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(def[i]->Vy(), 5) << i;
  const calc::TSchnittkraefte& edge = *Sets(*k)[1];
  const double senk[] = {0, 10, 10, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(edge[i]->VsenkRand(), senk[i]) << i;
    EXPECT_EQ(edge[i]->VollTragfaehig(), senk[i] > 0) << i;
    EXPECT_EQ(edge[i]->IsSlottedHoleParallel(), i == 3) << i;
    EXPECT_FALSE(edge[i]->IsSlottedHoleVertical()) << i;
  }
}

TEST(CalcShearWithEdges, AFrontRowThatCannotCarryRaisesTheShearFlag) {
  // Anchor 0 (100, 0) is the only front anchor of the right edge and the only one taking Vz
  // (the others are slotted in z). The group carries Vy = 10 at (0, 50) (centre (100, 0),
  // IP = 2 * 100² = 20000); anchor 0 alone has no polar moment for the eccentricity. The edge
  // set must not keep the group's shares as if it were solved.
  TFreieDuebelCalc calc;
  TCase c({{100, 0, -1}, {0, -100, 90}, {0, 100, 90}}, {1}, model::TBemessungsmethodeType::Li, true, {0, 50});
  c.Run(calc, {10, 0});
  EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftQuer));
  // Centric, the front anchor takes it all.
  TFreieDuebelCalc centric;
  c.p.FGeometry->FAnchorPlate->FLastangriffspunkt->Fy = 0;
  const auto k = c.Run(centric, {10, 0});
  EXPECT_FALSE(centric.HasPlausibilities());
  EXPECT_DOUBLE_EQ((*Sets(*k)[1])[0]->VsenkRand(), 10);
}

TEST(CalcShearWithEdges, NearEdgeCasesShareTheTorsionOverThePair) {
  // Method Buhler, annular gap, anchors (-100, 0) and (100, 0), bottom edge y = -100 (normal
  // (0, -1)): a front pair at distance 100, positions 400 and 600. Mx = 2 kNm on IP = 20000:
  // t = 0.1, VziMx = -10 and +10, towards the edge (-Vz) +10 and -10.
  // Near-edge: t = Mx IPz / IP = 2; without the group's torsion the set starts at 0; the pair
  // (pm = 500, cm = 100, g = 2 * 100², m = 20) gives -2 (400 - 500) / 20 = +10 and -10 again.
  // The near-edge set comes before the edge set.
  TFreieDuebelCalc calc;
  const auto k = TCase({{-100, 0, -1}, {100, 0, -1}}, {0}, model::TBemessungsmethodeType::Buhler, true, {0, 0}, -100)
                     .Run(calc, {0, 0, 2});
  EXPECT_FALSE(calc.HasPlausibilities());
  ASSERT_EQ(Sets(*k).Count(), 3);
  const calc::TSchnittkraefte& near = *Sets(*k)[1];
  const calc::TSchnittkraefte& edge = *Sets(*k)[2];
  EXPECT_TRUE(near.SKType()->ForRandnahOnly());
  EXPECT_FALSE(edge.SKType()->ForRandnahOnly());
  for (const calc::TSchnittkraefte* s : {&near, &edge}) {
    EXPECT_NEAR((*s)[0]->VsenkRand(), 10, 1e-12);
    EXPECT_NEAR((*s)[1]->VsenkRand(), -10, 1e-12);
    EXPECT_NEAR((*s)[0]->VparRand(), 0, 1e-12);
  }
}

TEST(CalcShearWithEdges, NoNearEdgeCasesWithoutAPolarMoment) {
  // Anchor 1 (0, 100) is slotted in y: the group's Vy list is anchor 0, its Vz list both at
  // x = 0, so IP = 0 while the centric Vz is carried. The near-edge ratio is undefined then.
  TFreieDuebelCalc calc;
  const auto k = TCase({{0, 0, -1}, {0, 100, 0}}, {0}, model::TBemessungsmethodeType::Buhler, true, {0, 0}, -50)
                     .Run(calc, {0, -10});
  EXPECT_FALSE(calc.HasPlausibilities());
  for (const calc::TSchnittkraefte* s : Sets(*k)) {
    EXPECT_FALSE(s->SKType()->ForRandnahOnly());
    for (const calc::TSchnittkraft* f : *s) EXPECT_FALSE(std::isnan(f->VsenkRand()) || std::isnan(f->VparRand()));
  }
}

TEST(CalcShearWithEdges, OneAnchorWithEccentricShear) {
  TFreieDuebelCalc calc;
  const auto k = TCase({{0, 0, -1}}, {}, model::TBemessungsmethodeType::Default, false, {0, 50}).Run(calc, {10, 0});
  EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftQuer));
  EXPECT_EQ((*Sets(*k)[0])[0]->Vy(), 0.0);  // the fresh set keeps its zeros
}

// ---------------------------------------------------------------- subset search

// The shear taken by the most unfavourable anchors, right edge finite.
struct TScrewCase : TCase {
  TScrewCase(std::initializer_list<TAnchor> aAnchors, core::TPoint2D aP)
      : TCase(aAnchors, {1}, model::TBemessungsmethodeType::Default, false, aP) {
    p.FAbweichungQuerkraftUnguenstigsteDuebel = true;
  }
};

TEST(CalcShearScrewAnchors, SinglesAndPairsAreAlwaysLookedAt) {
  // Vy = 20 at (0, -100): anchors 0 and 1 (y = -100) carry it alone; every pair carries it.
  // Results: {0}, {1}, then the six pairs in lexicographic order; each with its edge set.
  // Pair (0, 1): centre (0, -100), no eccentricity, 10 kN each, towards the right edge.
  TFreieDuebelCalc calc;
  const auto k = TScrewCase(kSquare, {0, -100}).Run(calc, {20, 0});
  EXPECT_FALSE(calc.HasPlausibilities());
  ASSERT_EQ(k->FLastfallResultList->Count(), 8);
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ((*k->FLastfallResultList)[r]->Kombinationsindex(), r + 1);
    ASSERT_EQ(Sets(*k, r).Count(), 2);
    EXPECT_NEAR(Sets(*k, r)[0]->GetSum_Vy(), 20, 1e-9);
  }
  EXPECT_DOUBLE_EQ((*Sets(*k, 0)[0])[0]->Vy(), 20);
  EXPECT_DOUBLE_EQ((*Sets(*k, 1)[0])[1]->Vy(), 20);
  const calc::TSchnittkraefte& pair = *Sets(*k, 2)[0];
  const double vy[] = {10, 10, 0, 0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(pair[i]->Vy(), vy[i]) << i;
  // The edge set of a subset is stored loaded or not; only the subset's anchors carry.
  const calc::TSchnittkraefte& edge = *Sets(*k, 2)[1];
  EXPECT_EQ(edge.SKType()->EdgeIndex(), 1);
  EXPECT_TRUE(edge[0]->VollTragfaehig());
  EXPECT_FALSE(edge[2]->VollTragfaehig());
  EXPECT_DOUBLE_EQ(edge[1]->VsenkRand(), 10);
  // Last pair (2, 3).
  EXPECT_DOUBLE_EQ((*Sets(*k, 7)[0])[3]->Vy(), 10);
}

TEST(CalcShearScrewAnchors, NoShearGivesTheStartingSetAndNoFlag) {
  TFreieDuebelCalc calc;
  const auto k = TScrewCase(kSquare, {0, 0}).Run(calc, {});
  EXPECT_FALSE(calc.HasPlausibilities());
  ASSERT_EQ(k->FLastfallResultList->Count(), 1);
  EXPECT_EQ(Sets(*k).Count(), 1);
}

TEST(CalcShearScrewAnchors, NoSubsetCarriesTheShear) {
  // One anchor with eccentric shear.
  TFreieDuebelCalc one;
  const auto k = TScrewCase({{0, 0, -1}}, {0, 50}).Run(one, {10, 0});
  EXPECT_TRUE(one.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftQuer));
  ASSERT_EQ(k->FLastfallResultList->Count(), 1);
  EXPECT_EQ((*Sets(*k)[0])[0]->Vy(), 0.0);

  // 12 anchors, all slotted in y: nothing takes Vy, whatever the subset. The search stops after
  // the subsets of at most 4 anchors, 12 + 66 + 220 + 495 = 793 of them, instead of trying
  // all 2^12 - 1 = 4095.
  TFreieDuebelCalc many;
  TScrewCase c({}, {0, 0});
  for (int i = 0; i < 12; ++i) c.p.FGeometry->FAnchorGroup->FPoints->NewPoint(-400 + 20.0 * i, 0, true, 0);
  const auto k12 = c.Run(many, {10, 0});
  EXPECT_EQ(many.EvaluatedArrangements(), 12 + 66 + 220 + 495);
  EXPECT_TRUE(many.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftQuer));
  EXPECT_EQ(k12->FLastfallResultList->Count(), 1);
}

}  // namespace
