// The edge rows of the subgroup method: by edge distance, the annular-gap rows with their
// slotted holes and full-load anchors, the standard layouts, near-edge-only sets and the
// filter that keeps one sense of the parallel loads.

#include "engines/common/calc_li_helper.h"

#include "engines/common/tests/test_sets.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines::common {
namespace {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;
using calc::TSchnittkraftList;
using test_support::TAnchor;

std::vector<std::vector<int>> Rows(const TSchnittkraftList& aRows) {
  std::vector<std::vector<int>> result;
  for (const TSchnittkraefte* row : aRows) {
    result.emplace_back();
    for (const TSchnittkraft* s : *row) result.back().push_back(s->FDuebelIndex);
  }
  return result;
}

class EdgeRows : public ::testing::Test {
 protected:
  // The parameter's anchor layout (the standard-layout test reads it).
  void Layout(const std::vector<std::pair<double, double>>& aPoints) {
    FParameter.FGeometry->FAnchorGroup->FPoints->Clear();
    for (auto [x, y] : aPoints) FParameter.FGeometry->FAnchorGroup->FPoints->NewPoint(x, y, false, 0.0);
  }
  TSchnittkraftList& Split(const std::vector<TAnchor>& aAnchors, bool aNearOnly = false) {
    FSet = test_support::Set(aAnchors);
    FSet->FSKType->FForRandnahOnly = aNearOnly;
    FSet->FSKType->FEdgeIndex = 1;
    FRows.Clear();
    SplitEdgeRows(*FSet, FParameter, FRows);
    return FRows;
  }
  calc::TCustomCalcParameter FParameter;
  std::unique_ptr<TSchnittkraefte> FSet;
  TSchnittkraftList FRows;
};

TEST_F(EdgeRows, WithoutAnnularGapEveryDistanceTakesTheAnchorsUpToIt) {
  // c = 100 (two, one within 0.1 mm), 200: {1, 2}, {1, 2, 3}; copies of the set's kind.
  Split({{.c = 100}, {.c = 100.05}, {.c = 200}});
  EXPECT_EQ(Rows(FRows), (std::vector<std::vector<int>>{{1, 2}, {1, 2, 3}}));
  EXPECT_NE((*FRows[0])[0], (*FSet)[0]);
  EXPECT_EQ(FRows[0]->FSKType->EdgeIndex(), 1);
  // A near-edge-only set without annular gap: no rows.
  EXPECT_TRUE(Split({{.c = 100}, {.c = 200}}, true).IsEmpty());
}

TEST_F(EdgeRows, AnnularGap) {
  FParameter.FGeometry->FAnchorGroup->FRingspalt = true;
  // One anchor at the edge (a 1 × 1 standard layout): the annular-gap row alone.
  Layout({{0, 100}});
  EXPECT_EQ(Rows(Split({{.c = 100}})), (std::vector<std::vector<int>>{{1}}));

  // 2 × 2 standard layout: only annular-gap rows; the first row has no slotted hole, so it is
  // the only one.
  Layout({{0, 100}, {150, 100}, {0, 250}, {150, 250}});
  const std::vector<TAnchor> grid{{.c = 100}, {.c = 100}, {.c = 250}, {.c = 250}};
  EXPECT_EQ(Rows(Split(grid)), (std::vector<std::vector<int>>{{1, 2}}));

  // Slotted holes vertical to the edge in the front row add the row behind it.
  std::vector<TAnchor> slotted = grid;
  slotted[0].slotted = slotted[1].slotted = true;
  EXPECT_EQ(Rows(Split(slotted)), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));

  // Anchors marked as carrying the full shear make the annular-gap row alone.
  FSet = test_support::Set(grid);
  (*FSet)[1]->FVollTragfaehig = true;
  FRows.Clear();
  SplitEdgeRows(*FSet, FParameter, FRows);
  EXPECT_EQ(Rows(FRows), (std::vector<std::vector<int>>{{2}}));

  // No standard layout (three in the front row): after the annular-gap row the main pass adds
  // the front row (three anchors at d0) and the rows behind.
  Layout({{0, 100}, {150, 100}, {300, 100}, {0, 250}, {200, 260}});
  EXPECT_EQ(Rows(Split({{.c = 100}, {.c = 100}, {.c = 100}, {.c = 250}})),
            (std::vector<std::vector<int>>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3, 4}}));
  // With fewer than three at d0 the main pass skips d0.
  EXPECT_EQ(Rows(Split({{.c = 100}, {.c = 100}, {.c = 250}})),
            (std::vector<std::vector<int>>{{1, 2}, {1, 2, 3}}));
}

TEST_F(EdgeRows, ParallelLoadsKeepTheSenseOfTheirSum) {
  // Sum of the parallel loads +3 - 1 = 2 ≥ 0: the negative one becomes 0; perpendicular loads
  // away from the edge become 0.
  TSchnittkraftList& rows = Split({{.c = 100, .vsenk = -2.0, .vpar = 3.0}, {.c = 100, .vsenk = 4.0, .vpar = -1.0}});
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ((*rows[0])[0]->FVsenkRand, 0.0);
  EXPECT_EQ((*rows[0])[0]->FVparRand, 3.0);
  EXPECT_EQ((*rows[0])[1]->FVsenkRand, 4.0);
  EXPECT_EQ((*rows[0])[1]->FVparRand, 0.0);
  // Negative sum: the non-negative ones become 0.
  TSchnittkraftList& negative = Split({{.c = 100, .vpar = 1.0}, {.c = 100, .vpar = -3.0}});
  EXPECT_EQ((*negative[0])[0]->FVparRand, 0.0);
  EXPECT_EQ((*negative[0])[1]->FVparRand, -3.0);
  EXPECT_EQ((*FSet)[1]->FVparRand, -3.0);  // the set keeps its forces
}

}  // namespace
}  // namespace engines::common
