// The projected concrete areas against cases worked out by hand.

#include "engines/common/custom_calc_beton.h"

#include "engines/common/tests/test_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engines::common {
namespace {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

constexpr double kInf = std::numeric_limits<double>::infinity();

using test_support::Set;
using test_support::TAnchor;

// A member 0..w × 0..1000 (counter-clockwise: bottom, right, top, left); each side an edge or
// not as asked; thickness h.
class ProjectedAreas : public ::testing::Test {
 protected:
  void SetMember(bool aBottom, bool aRight, bool aTop, bool aLeft, double aH = 400.0, double aW = 2000.0) {
    calc::TCalcParameterMember& m = *FParameter.FGeometry->FMember;
    test_support::SetRectMember(m, 0, 0, aW, 1000, aBottom, aRight, aTop, aLeft);
    m.FThickness = aH;
  }
  TCustomCalcBeton& Calculation() {
    FCalc.Calc(FParameter, FResult);
    return FCalc;
  }

  calc::TCustomCalcParameter FParameter;
  calc::TDuebelResult FResult;
  TCustomCalcBeton FCalc;
};

// s = scr,N = 3 hef = 330 (hef 110, ccr,N 165) unless the case says otherwise.
TEST_F(ProjectedAreas, ConeAreaIsTheUnionOfTheSquaresInsideTheMember) {
  struct TCase {
    const char* name;
    bool bottom, left;
    std::vector<TAnchor> anchors;
    double s;
    double area;
  };
  const std::vector<TCase> cases = {
      // 330² = 108 900 = A0c,N
      {"single anchor, no edge", false, false, {{1000, 500}}, 330, 108900},
      // x 330, y from the edge 0 to 100 + 165: 330 × 265 = 87 450
      {"single anchor, edge at 100", true, false, {{1000, 100}}, 330, 87450},
      // corner: (100 + 165) × (120 + 165) = 265 × 285 = 75 525
      {"single anchor at a corner", true, true, {{100, 120}}, 330, 75525},
      // x from 1000 - 165 to 1150 + 165 = 480, y 265: 127 200
      {"two anchors 150 apart, edge at 100", true, false, {{1000, 100}, {1150, 100}}, 330, 127200},
      // (200 + 330)² = 530² = 280 900
      {"four anchors in a 200 square", false, false, {{800, 400}, {1000, 400}, {800, 600}, {1000, 600}}, 330, 280900},
      // s/2 apart: 1.5 s² = 1.5 × 108 900 = 163 350
      {"two anchors s/2 apart", false, false, {{1000, 500}, {1165, 500}}, 330, 163350},
      // diagonal neighbours whose squares overlap 80 × 80: 2 × 108 900 - 6 400 = 211 400
      {"diagonal neighbours", false, false, {{800, 300}, {1050, 550}}, 330, 211400},
      // squares that only touch: 2 × 100² = 20 000
      {"touching squares", false, false, {{1000, 500}, {1100, 500}}, 100, 20000},
  };
  for (const TCase& c : cases) {
    SetMember(c.bottom, false, false, c.left);
    EXPECT_NEAR(Calculation().Calc_Acn_ProjectedArea(*Set(c.anchors), c.s), c.area, 1e-6) << c.name;
  }
}

TEST_F(ProjectedAreas, SingleAnchorShareSplitsTheOverlapsAlongTheBisectors) {
  struct TCase {
    const char* name;
    bool bottom;
    std::vector<TAnchor> anchors;
    std::vector<double> shares;  // one per anchor
  };
  const std::vector<TCase> cases = {
      {"one anchor", false, {{1000, 500}}, {108900}},
      // overlap 165 × 330 halved at x = 1082.5: 0.75 s² = 81 675 each
      {"two anchors s/2 apart", false, {{1000, 500}, {1165, 500}}, {81675, 81675}},
      // bisector x = 1075: (1075 - 835) × 265 = 63 600 each, together Ac,N = 127 200
      {"two anchors at an edge", true, {{1000, 100}, {1150, 100}}, {63600, 63600}},
      // the overlap 80 × 80 is centred on the bisector: 108 900 - 3 200 = 105 700 each,
      // together the union 211 400, although the anchors lie 353.6 mm apart (more than s)
      {"diagonal neighbours", false, {{800, 300}, {1050, 550}}, {105700, 105700}},
      // four anchors in a 200 square: each keeps its quarter of 530² = 70 225
      {"four anchors", false, {{800, 400}, {1000, 400}, {800, 600}, {1000, 600}}, {70225, 70225, 70225, 70225}},
  };
  for (const TCase& c : cases) {
    SetMember(c.bottom, false, false, false);
    const auto set = Set(c.anchors);
    for (int i = 0; i < set->Count(); ++i)
      EXPECT_NEAR(Calculation().Calc_Acn_SingleAnchor(*(*set)[i], *set, 330), c.shares[i], 1e-6)
          << c.name << ", anchor " << i + 1;
  }
}

TEST_F(ProjectedAreas, PsiSN) {
  double cmin = 0.0;
  SetMember(true, false, false, false);
  // cmin 100, ccr 165: 0.7 + 0.3 × 100 / 165 = 0.881818
  EXPECT_NEAR(Calculation().Calc_PsiSN(*Set({{1000, 100}, {1150, 100}}), cmin, 165), 0.881818, 1e-6);
  EXPECT_EQ(cmin, 100);
  // cmin 60, ccr 150: 0.7 + 0.12 = 0.82
  EXPECT_NEAR(Calculation().Calc_PsiSN(*Set({{1000, 60}}), cmin, 150), 0.82, 1e-12);
  EXPECT_EQ(Calculation().Calc_PsiSN(*Set({{1000, 200}}), cmin, 150), 1.0);
  SetMember(false, false, false, false);
  EXPECT_EQ(Calculation().Calc_PsiSN(*Set({{1000, 100}}), cmin, 165), 1.0);
  EXPECT_EQ(cmin, kInf);
}

// The row lies along edge 0 (the bottom, w long), whose neighbours are edges or not as asked.
TEST_F(ProjectedAreas, EdgeConesAcV) {
  struct TCase {
    const char* name;
    bool ends;  // the neighbouring sides are edges
    double w, h;
    std::vector<TAnchor> anchors;
    double area, c2Left, c2Right, c1;
    bool narrow;
  };
  const std::vector<TCase> cases = {
      // 1.5 c1 × 3 c1 = 150 × 300 = 45 000 = 4.5 c1² (= A0c,V)
      {"single anchor", true, 1000, 400, {{0, 0, 0, 0, 0, 100, 500}}, 45000, 500, 500, 100, false},
      // the member goes on past both ends: no cut, c2 unlimited
      {"single anchor, open ends", false, 1000, 400, {{0, 0, 0, 0, 0, 100, 500}}, 45000, kInf, kInf, 100, false},
      // [350, 650] and [450, 750] cut at 550: 150 × (200 + 200) = 60 000
      {"two overlapping cones", true, 1000, 400, {{0, 0, 0, 0, 0, 100, 500}, {0, 0, 0, 0, 0, 100, 600}}, 60000, 500, 400, 100, false},
      // [-50, 250] cut at the edge end 0: width 250; h = 120 < 150: 120 × 250 = 30 000
      {"near the end, thin", true, 1000, 120, {{0, 0, 0, 0, 0, 100, 100}}, 30000, 100, 900, 100, false},
      // [200, 800] hides [475, 625]: 300 × 600 = 180 000; the hidden cone's c1 does not count
      {"hidden cone", true, 1000, 400, {{0, 0, 0, 0, 0, 200, 500}, {0, 0, 0, 0, 0, 50, 550}}, 180000, 500, 500, 200, false},
      // an edge 300 long: [-75, 375] reaches past both ends and 1.5 c1 = 225 > h = 150:
      // 150 × 300 = 45 000
      {"narrow thin member", true, 300, 150, {{0, 0, 0, 0, 0, 150, 150}}, 45000, 150, 150, 150, true},
      // the same cone in a member 300 thick is not narrow: 225 × 300 = 67 500
      {"narrow but thick", true, 300, 300, {{0, 0, 0, 0, 0, 150, 150}}, 67500, 150, 150, 150, false},
  };
  for (const TCase& c : cases) {
    SetMember(true, c.ends, false, c.ends, c.h, c.w);
    double c2Left = -1, c2Right = -1, c1 = -1;
    bool narrow = !c.narrow;
    EXPECT_NEAR(Calculation().Calc_Acv_EdgeFailure(*Set(c.anchors), c.w, c2Left, c2Right, c1, narrow), c.area, 1e-9)
        << c.name;
    EXPECT_EQ(c2Left, c.c2Left) << c.name;
    EXPECT_EQ(c2Right, c.c2Right) << c.name;
    EXPECT_EQ(c1, c.c1) << c.name;
    EXPECT_EQ(narrow, c.narrow) << c.name;
  }
  double c2Left = -1, c2Right = -1, c1 = -1;
  bool narrow = false;
  EXPECT_EQ(Calculation().Calc_Acv_EdgeFailure(*Set({}), 1000, c2Left, c2Right, c1, narrow), 0.0);
}

TEST_F(ProjectedAreas, OverlappingEdgeConesFormGroups) {
  struct TCase {
    const char* name;
    std::vector<TAnchor> anchors;
    std::vector<std::vector<int>> groups;
  };
  const std::vector<TCase> cases = {
      // |Δp1| = 200 > 1.5 × (50 + 80) = 195
      {"apart", {{0, 0, 0, 0, 0, 50, 100}, {0, 0, 0, 0, 0, 80, 300}}, {{1}, {2}}},
      // 200 ≤ 1.5 × (100 + 50) = 225
      {"overlapping", {{0, 0, 0, 0, 0, 100, 100}, {0, 0, 0, 0, 0, 50, 300}}, {{1, 2}}},
      // 150 = 1.5 × (50 + 50): the bound counts; anchor 2 stays alone
      {"at the bound", {{0, 0, 0, 0, 0, 50, 0}, {0, 0, 0, 0, 0, 50, 600}, {0, 0, 0, 0, 0, 50, 150}}, {{1, 3}, {2}}},
      // 1 and 3 meet only through 2
      {"chain", {{0, 0, 0, 0, 0, 50, 0}, {0, 0, 0, 0, 0, 50, 300}, {0, 0, 0, 0, 0, 50, 150}}, {{1, 2, 3}}},
  };
  for (const TCase& c : cases) {
    const auto row = Set(c.anchors);
    row->FSKType->SetSKNachweisType(calc::TSKNachweisType::skEdge);
    row->FSKType->SetEdgeIndex(2);
    calc::TSchnittkraftList groups;
    TCustomCalcBeton::SplitOverlappingEdgeCones(*row, groups);
    std::vector<std::vector<int>> indices;
    for (const TSchnittkraefte* g : groups) {
      EXPECT_EQ(g->FSKType->FEdgeIndex, 2) << c.name;
      EXPECT_EQ(g->FSKType->FSKNachweisType, calc::TSKNachweisType::skEdge) << c.name;
      std::vector<int> group;
      for (const TSchnittkraft* s : *g) group.push_back(s->FDuebelIndex);
      std::sort(group.begin(), group.end());
      indices.push_back(group);
    }
    EXPECT_EQ(indices, c.groups) << c.name;
  }
}

}  // namespace
}  // namespace engines::common
