// The force-set services of the calculation base against small cases worked out by hand.

#include "engines/common/custom_calc.h"

#include "engines/common/tests/test_sets.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engines::common {
namespace {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;
using calc::TSchnittkraftList;

constexpr double kInf = std::numeric_limits<double>::infinity();

using test_support::Set;
using test_support::TAnchor;

std::vector<int> Indices(const TSchnittkraefte& aSet) {
  std::vector<int> result;
  for (const TSchnittkraft* s : aSet) result.push_back(s->FDuebelIndex);
  return result;
}

std::vector<std::vector<int>> Indices(const TSchnittkraftList& aList) {
  std::vector<std::vector<int>> result;
  for (const TSchnittkraefte* s : aList) result.push_back(Indices(*s));
  return result;
}

void GiveGeometry(TSchnittkraefte& aSet) {
  aSet.FHasSchwerpunktDruck = true;
  aSet.FSchwerpunktDruck = {11.0, 12.0};
  aSet.FNulllinienPunkt1 = {1.0, 2.0};
  aSet.FNulllinienPunkt2 = {3.0, 4.0};
  aSet.SetBetonkraft(7.5);
  aSet.FHasSchwerpunktZug = true;
  aSet.FSchwerpunktZug = {21.0, 22.0};
  aSet.FSKType->SetSKNachweisType(calc::TSKNachweisType::skEdge);
  aSet.FSKType->SetEdgeIndex(2);
}

void ExpectGeometry(const TSchnittkraefte& aSet) {
  EXPECT_TRUE(aSet.FHasSchwerpunktDruck);
  EXPECT_EQ(aSet.FSchwerpunktDruck, (core::TPoint2D{11.0, 12.0}));
  EXPECT_EQ(aSet.FNulllinienPunkt1, (core::TPoint2D{1.0, 2.0}));
  EXPECT_EQ(aSet.FNulllinienPunkt2, (core::TPoint2D{3.0, 4.0}));
  EXPECT_EQ(aSet.FBetonKraft, 7.5);
  EXPECT_TRUE(aSet.FHasSchwerpunktZug);
  EXPECT_EQ(aSet.FSchwerpunktZug, (core::TPoint2D{21.0, 22.0}));
}

TEST(ForceSubsets, AxialTensionAndShearSetsReferToTheSourceForces) {
  // 1: tension; 2: 5e-7 kN, not a load; 3: compression; 4: shear only.
  auto set = Set({{0, 0, 5.0}, {100, 0, 5e-7, 1.0}, {0, 100, -3.0}, {100, 100, 0.0, 0.0, 2e-6}});
  GiveGeometry(*set);

  const auto a = TCustomCalc::GetSchnittkraefteAxial(*set);
  const auto b = TCustomCalc::GetSchnittkraefteZug(*set);
  const auto c = TCustomCalc::GetSchnittkraefteQuer(*set);
  EXPECT_EQ(Indices(*a), (std::vector<int>{1, 3}));
  EXPECT_EQ(Indices(*b), (std::vector<int>{1}));
  EXPECT_EQ(Indices(*c), (std::vector<int>{2, 4}));
  EXPECT_FALSE(a->OwnsObjects());
  EXPECT_EQ((*a)[1], (*set)[2]);  // the very force object, not a copy

  ExpectGeometry(*a);
  ExpectGeometry(*b);
  // The shear set takes the kind only.
  EXPECT_EQ(c->FSKType->SKNachweisType(), calc::TSKNachweisType::skEdge);
  EXPECT_EQ(c->FSKType->EdgeIndex(), 2);
  EXPECT_FALSE(c->FHasSchwerpunktDruck);
  EXPECT_EQ(c->FBetonKraft, 0.0);
  EXPECT_EQ(a->FSKType->SKNachweisType(), calc::TSKNachweisType::skDefault);
}

TEST(ForceResultants, TensionAndShearPointsByHand) {
  // Tension: N 10 at (0,0) and 30 at (100,0), compression at (0,100) ignored. Nsdg = 40;
  // resultant x = (10·0 + 30·100)/40 = 75, y = 0; mean of the tensioned anchors (50, 0).
  auto set = Set({{0, 0, 10.0, 2.0}, {100, 50, 30.0, 2.0, 4.0}, {0, 100, -5.0}});
  (*set)[1]->Fy = 0.0;
  EXPECT_EQ(TCustomCalc::GetZugResultierende(*set), (core::TPoint2D{75.0, 0.0}));
  EXPECT_EQ(TCustomCalc::GetZugDuebelSchwerpunkt(*set), (core::TPoint2D{50.0, 0.0}));

  // Shear: Vy 2 at (0,0), (Vy 2, Vz 4) at (100,50): ΣVy = 4, ΣVz = 4;
  // x = ΣVz·x/ΣVz = 4·100/4 = 100, y = ΣVy·y/ΣVy = (2·0 + 2·50)/4 = 25.
  (*set)[1]->Fy = 50.0;
  double vy = 0.0, vz = 0.0;
  EXPECT_EQ(TCustomCalc::GetQuerkraftSchwerpunkt(*set, vy, vz), (core::TPoint2D{100.0, 25.0}));
  EXPECT_EQ(vy, 4.0);
  EXPECT_EQ(vz, 4.0);
  // The anchor at (0,100) carries no shear: mean of (0,0) and (100,50).
  EXPECT_EQ(TCustomCalc::GetQuerkraftDuebelSchwerpunkt(*set), (core::TPoint2D{50.0, 25.0}));
}

TEST(ForceResultants, WithoutTensionOrShearTheOrigin) {
  auto set = Set({{40, 60, -2.0, 0.0, 3.0}, {80, 60, -1.0, 0.0, 0.0}});
  EXPECT_EQ(TCustomCalc::GetZugResultierende(*set), (core::TPoint2D{0.0, 0.0}));
  EXPECT_EQ(TCustomCalc::GetZugDuebelSchwerpunkt(*set), (core::TPoint2D{0.0, 0.0}));
  double vy = 0.0, vz = 0.0;
  // ΣVy = 0: its coordinate is 0; ΣVz = 3 at x = 40.
  EXPECT_EQ(TCustomCalc::GetQuerkraftSchwerpunkt(*set, vy, vz), (core::TPoint2D{40.0, 0.0}));
}

// A calculation over a rectangular member -500..1000 × -500..1000 whose four sides are edges
// (finite or not as asked), for the services that read the parameters.
class CalcServices : public ::testing::Test {
 protected:
  void SetMember(bool aMaxX, bool aMinX, bool aMaxY, bool aMinY) {
    test_support::SetRectMember(*FParameter.FGeometry->FMember, -500, -500, 1000, 1000, aMinY, aMaxX, aMaxY, aMinX);
  }
  TCustomCalc& Calculation() {
    FCalc.Calc(FParameter, FResult);
    return FCalc;
  }

  calc::TCustomCalcParameter FParameter;
  calc::TDuebelResult FResult;
  TCustomCalc FCalc;
};

TEST_F(CalcServices, LargestSpacingByTheFiniteEdges) {
  // Anchors spread 300 along x and 150 along y.
  auto set = Set({{0, 0}, {300, 0}, {300, 150}, {0, 150}});
  SetMember(true, true, true, true);
  EXPECT_EQ(Calculation().GetSmax(*set, 250.0), 300.0);  // 4 edges: the larger extent, no cap
  SetMember(false, true, true, true);
  EXPECT_EQ(Calculation().GetSmax(*set, 250.0), 150.0);  // 3 edges, x side open: extent in y
  SetMember(true, true, false, true);
  EXPECT_EQ(Calculation().GetSmax(*set, 250.0), 300.0);  // 3 edges, y side open: extent in x
  SetMember(true, true, false, false);
  // Two edges: the longest hull side (300; the diagonal is no side), capped at s.
  EXPECT_EQ(Calculation().GetSmax(*set, 1000.0), 300.0);
  EXPECT_EQ(Calculation().GetSmax(*set, 250.0), 250.0);
  EXPECT_EQ(Calculation().GetSmax(*Set({{0, 0}}), 250.0), 0.0);
}

TEST(Spacing, MeanSpacingIsHullPerimeterPerVertex) {
  // 300 × 150: perimeter 900 over 4 vertices = 225.
  auto rect = Set({{0, 0}, {300, 0}, {300, 150}, {0, 150}, {150, 75}});
  EXPECT_EQ(TCustomCalc::GetSMittel(*rect, 1000.0), 225.0);
  EXPECT_EQ(TCustomCalc::GetSMittel(*rect, 200.0), 200.0);
  // Two anchors 100 apart: the hull's two sides are 100 each, over two vertices.
  EXPECT_EQ(TCustomCalc::GetSMittel(*Set({{0, 0}, {0, 100}}), 1000.0), 100.0);
  EXPECT_EQ(TCustomCalc::GetSMittel(*Set({{0, 0}}), 1000.0), 0.0);
  EXPECT_EQ(TCustomCalc::GetSMittel(*Set({}), 1000.0), 0.0);
}

TEST_F(CalcServices, LeverArmForEachStandOffKind) {
  using B = model::TDuebelBiegungType;
  // d = 12, stand-off 10, plate 20 thick (plate term 10), or a user lever arm of 7.
  struct TCase {
    B kind;
    double plain, constructive, user;
  };
  const TCase cases[] = {
      {B::dbtNone, 0, 0, 0},
      {B::dbtAbstandOhneBiegung, 0, 0, 0},
      {B::dbtNichttragendeZwischenschicht, kInf, kInf, kInf},
      {B::dbtUnterfuetterung, 6 + 10 + 10, 6 + 10, 6 + 10 + 7},
      {B::dbtAbstandOhneKlemmung, 26, 16, 23},
      {B::dbtBiegung, 26, 16, 23},
      {B::dbtAbstandMitKlemmung, 10 + 10, 10, 10 + 7},
      {B::dbtOhneUnterfuetterung, 10, 0, 7},
  };
  calc::TCalcParameterAnchorGroup& group = *FParameter.FGeometry->FAnchorGroup;
  calc::TCalcParameterAnchorPlate& plate = *FParameter.FGeometry->FAnchorPlate;
  group.FMountingDistance = 10.0;
  plate.FThickness = 20.0;
  plate.FUserDefinedLeverArmValue = 7.0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(core::EnumName(c.kind)));
    group.FDuebelBiegung = c.kind;
    group.FConstructiveMeasures = false;
    plate.FIsUserDefinedLeverArm = false;
    EXPECT_EQ(Calculation().GetHebelarm(12.0), c.plain);
    group.FConstructiveMeasures = true;
    plate.FIsUserDefinedLeverArm = true;  // constructive measures win over the user's arm
    EXPECT_EQ(Calculation().GetHebelarm(12.0), c.constructive);
    group.FConstructiveMeasures = false;
    EXPECT_EQ(Calculation().GetHebelarm(12.0), c.user);
  }
}

TEST(SplitGroups, SquaresOverlappingWithAnAreaJoin) {
  // hef = 100, side 3·hef = 300: exactly 300 apart the squares only touch.
  auto apart = Set({{0, 0}, {300, 0}});
  GiveGeometry(*apart);
  TSchnittkraftList groups;
  TCustomCalc::SplitGroups(*apart, groups, 300.0);
  EXPECT_EQ(Indices(groups), (std::vector<std::vector<int>>{{1}, {2}}));

  auto close = Set({{0, 0}, {299.99, 0}});
  GiveGeometry(*close);
  groups.Clear();
  TCustomCalc::SplitGroups(*close, groups, 300.0);
  ASSERT_EQ(Indices(groups), (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_FALSE(groups[0]->OwnsObjects());
  EXPECT_EQ((*groups[0])[1], (*close)[1]);
  ExpectGeometry(*groups[0]);

  // Near in x but exactly 300 apart in y: no overlap.
  groups.Clear();
  TCustomCalc::SplitGroups(*Set({{0, 0}, {10, 300}}), groups, 300.0);
  EXPECT_EQ(groups.Count(), 2);
}

TEST(SplitGroups, ChainsJoinInListOrderDepthFirst) {
  // At x = 0, 400, 200, 2000 with side 300: 1 and 2 are 400 apart, 3 lies 200 from each, so 1
  // takes 3 and 3 takes 2; 4 stands alone.
  auto set = Set({{0, 0}, {400, 0}, {200, 0}, {2000, 0}});
  TSchnittkraftList groups;
  TCustomCalc::SplitGroups(*set, groups, 300.0);
  EXPECT_EQ(Indices(groups), (std::vector<std::vector<int>>{{1, 3, 2}, {4}}));
}

TEST(SplitGroups, APositionNoPathCanHoldIsRejected) {
  // Growing the first group meets anchor 3 at an impossible position: that group is left out.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    auto set = Set({{0, 0}, {5000, 0}, {bad, 0}});
    TSchnittkraftList groups;
    try {
      TCustomCalc::SplitGroups(*set, groups, 300.0);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Clipper: Invalid Paths");
    }
    EXPECT_TRUE(groups.IsEmpty());
  }
}

TEST_F(CalcServices, SplitGroupsXYWithInclusiveLimits) {
  auto line = Set({{0, 0}, {100, 0}, {200, 0}});
  TSchnittkraftList groups;
  Calculation().SplitGroupsXY(*line, groups, 100.0, 0.0);
  EXPECT_EQ(Indices(groups), (std::vector<std::vector<int>>{{1, 2, 3}}));
  groups.Clear();
  Calculation().SplitGroupsXY(*line, groups, 99.9, 0.0);
  EXPECT_EQ(Indices(groups), (std::vector<std::vector<int>>{{1}, {2}, {3}}));
}

TEST(SplitRows, EdgeDistancesWithinATenthOfAMillimetreFormOneRow) {
  auto set = Set({{0, 0, 0, 1, 0, 50.05}, {100, 0, 0, 1, 0, 50.1}, {0, 200, 0, 1, 0, 250}});
  GiveGeometry(*set);
  TSchnittkraftList rows;
  TCustomCalc::SplitRowsByEdgeDistance(*set, rows);
  // No slotted hole in the first row: that row alone, although anchor 3 lies farther back.
  ASSERT_EQ(Indices(rows), (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_TRUE(rows[0]->OwnsObjects());
  EXPECT_NE((*rows[0])[0], (*set)[0]);  // copies
  EXPECT_EQ((*rows[0])[0]->FAbstandRand, 50.05);
  EXPECT_EQ(rows[0]->FSKType->EdgeIndex(), 2);

  rows.Clear();
  TCustomCalc::SplitRowsByEdgeDistance(*Set({{0, 0, 0, 1, 0, 50.0}, {100, 0, 0, 1, 0, 50.2}}), rows);
  EXPECT_EQ(Indices(rows), (std::vector<std::vector<int>>{{1}}));
}

TEST(SplitRows, SlottedHoleInTheFirstRowAddsTheRowsBehindIt) {
  // Distances 50 (slotted), 50.05, 150, 250: rows {50, 50.05}, {.. up to 150}, {.. up to 250}.
  std::vector<TAnchor> anchors{{0, 0, 0, 1, 0, 250}, {0, 0, 0, 1, 0, 50, 0, 0, true}, {0, 0, 0, 1, 0, 150},
                               {0, 0, 0, 1, 0, 50.05}};
  auto set = Set(anchors);
  GiveGeometry(*set);
  TSchnittkraftList rows;
  TCustomCalc::SplitRowsByEdgeDistance(*set, rows);
  EXPECT_EQ(Indices(rows), (std::vector<std::vector<int>>{{2, 4}, {2, 3, 4}, {1, 2, 3, 4}}));
  for (const TSchnittkraefte* row : rows) EXPECT_EQ(row->FSKType->EdgeIndex(), 2);
}

TEST(SplitRows, AnEdgeWithoutShearGivesNoRow) {
  TSchnittkraftList rows;
  TCustomCalc::SplitRowsByEdgeDistance(*Set({}), rows);
  EXPECT_TRUE(rows.IsEmpty());
}

TEST(PerpendicularLoads, SingleRowTakesTheShearOfTheAnchorsBehind) {
  // Front row at c = 50, back anchors at c = 150 behind them (same position along the edge).
  auto set = Set({{0, 0, 0, 0, 0, 50, 0, 2.0},
                  {100, 0, 0, 0, 0, 50, 100, -1.0},
                  {0, 100, 0, 0, 0, 150, 0, 3.0},
                  {100, 100, 0, 0, 0, 150, 100, 0.5}});
  TSchnittkraftList rows;
  TCustomCalc::SplitRowsByEdgeDistance(*set, rows);
  ASSERT_EQ(rows.Count(), 1);

  // Single row: 2 + 3 = 5; -1 + 0.5 = -0.5, pointing away from the edge: 0.
  TCustomCalc::UebertrageSenkrechteLasten(*set, *rows[0], false);
  EXPECT_EQ((*rows[0])[0]->FVsenkRand, 5.0);
  EXPECT_EQ((*rows[0])[1]->FVsenkRand, 0.0);
  EXPECT_EQ((*set)[0]->FVsenkRand, 2.0);  // the set keeps its forces
  EXPECT_EQ((*set)[1]->FVsenkRand, -1.0);

  // Several rows: only the clamp.
  rows.Clear();
  TCustomCalc::SplitRowsByEdgeDistance(*set, rows);
  TCustomCalc::UebertrageSenkrechteLasten(*set, *rows[0], true);
  EXPECT_EQ((*rows[0])[0]->FVsenkRand, 2.0);
  EXPECT_EQ((*rows[0])[1]->FVsenkRand, 0.0);
}

TEST(AusbruchKegel, SmallestAndLargestEdgeDistanceSkipHiddenCones) {
  TAusbruchkegelList cones;
  EXPECT_EQ(cones.c1min(), kInf);
  EXPECT_EQ(cones.c1max(), 0.0);
  for (double c1 : {0.0, 30.0, 20.0}) cones.Add(std::make_unique<TAusbruchKegel>())->Setc1(c1);
  EXPECT_EQ(cones.c1max(), 30.0);
  EXPECT_EQ(cones.c1min(), 20.0);
  cones[1]->Setc1(0.0);
  cones[2]->Setc1(0.0);
  EXPECT_EQ(cones.c1min(), kInf);
  EXPECT_EQ(cones.c1max(), 0.0);
}

TEST(AusbruchKegel, SortsWithItsComparer) {
  TAusbruchkegelList cones([](const TAusbruchKegel& a, const TAusbruchKegel& b) {
    return a.Left() < b.Left() ? -1 : a.Left() > b.Left() ? 1 : 0;
  });
  for (double left : {30.0, 10.0, 20.0}) cones.Add(std::make_unique<TAusbruchKegel>())->SetLeft(left);
  cones.Sort();
  EXPECT_EQ(cones[0]->Left(), 10.0);
  EXPECT_EQ(cones[2]->Left(), 30.0);
}

}  // namespace
}  // namespace engines::common
