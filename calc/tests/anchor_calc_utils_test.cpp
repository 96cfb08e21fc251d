/*
 * Pins down the grid classification, the coordinate comparison and the slotted-hole spacing of
 * TAnchorCalcUtils with hand-picked inputs. The layout table goes through three queries:
 * IsStandardizedConfiguration also reports how many distinct x and y positions there are, and the
 * other two answer narrower questions about the same points. A second test asks the same of the
 * parameters' own point list, whose type is checked against AnchorPointList at compile time. The
 * tests share no state; each builds its own input.
 */
#include "calc/anchor_calc_utils.h"
#include "calc/calc_parameter.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

using core::TPointList2D;
using model::TSlottedHoleSizeType;

// In these cases a layout is standardized when its points fill the whole grid or just its border.
// The counts are of distinct coordinates, whatever the verdict: a square with its centre has x and
// y at 0, 50 and 100, so it gives 3 x 3 and still false, since the edge midpoints are absent. A
// repeated point adds nothing to the counts, and a count of 3 already rules out the edge answer.
TEST(AnchorCalcUtils, StandardLayouts) {
  struct Case {
    std::string name;
    TPointList2D points;
    bool standardized;
    int countX, countY;
    bool standard, edge;
  } cases[] = {
      {"empty", {}, false, 0, 0, false, false},
      {"single", {{10, 20}}, true, 1, 1, true, true},
      {"rectangle corners", {{0, 0}, {200, 0}, {200, 100}, {0, 100}}, true, 2, 2, true, true},
      {"3x3 border", {{0, 0}, {50, 0}, {100, 0}, {0, 50}, {100, 50}, {0, 100}, {50, 100}, {100, 100}}, true, 3, 3,
       true, false},
      {"3x3 full",
       {{0, 0}, {50, 0}, {100, 0}, {0, 50}, {50, 50}, {100, 50}, {0, 100}, {50, 100}, {100, 100}},
       true, 3, 3, true, false},
      {"square and centre", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}}, false, 3, 3, false, false},
      {"diagonal", {{0, 0}, {100, 100}}, false, 2, 2, false, false},
      {"row of three", {{0, 0}, {50, 0}, {100, 0}}, true, 3, 1, true, false},
      {"column of two", {{0, 0}, {0, 80}}, true, 1, 2, true, true},
      {"within the tolerance", {{100, 0}, {100 + 1e-11, 50}, {0, 0}, {0, 50 - 1e-11}}, true, 2, 2, true, true},
      {"duplicate points", {{0, 0}, {0, 0}, {100, 0}}, true, 2, 1, true, true},
      {"4x1 row", {{0, 0}, {30, 0}, {60, 0}, {90, 0}}, true, 4, 1, false, false},
      {"unsorted border of 4x2", {{90, 10}, {0, 0}, {60, 10}, {30, 0}, {0, 10}, {90, 0}, {30, 10}, {60, 0}}, true, 4,
       2, false, false},
      {"L shape", {{0, 0}, {100, 0}, {0, 100}}, false, 2, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No count can be -1, so the 0 x 0 expected for the empty list shows that both outputs are
    // written even then.
    int countX = -1, countY = -1;
    EXPECT_EQ(TAnchorCalcUtils::IsStandardizedConfiguration(c.points, countX, countY), c.standardized);
    EXPECT_EQ(countX, c.countX);
    EXPECT_EQ(countY, c.countY);
    EXPECT_EQ(TAnchorCalcUtils::IsStandardConfiguration(c.points), c.standard);
    EXPECT_EQ(TAnchorCalcUtils::IsStandardConfigurationEdge(c.points), c.edge);
  }
}

// The parameters' anchor point list is asked through its plain point list.
TEST(AnchorCalcUtils, ParameterPointListsGiveTheSameAnswers) {
  static_assert(AnchorPointList<TCalcParameterDuebelPoint2DList>);
  TCalcParameterDuebelPoint2DList corners;
  for (auto [x, y] : {std::pair{0, 0}, {200, 0}, {200, 100}, {0, 100}}) corners.NewPoint(x, y, true, 90);
  int countX = 0, countY = 0;
  EXPECT_TRUE(TAnchorCalcUtils::IsStandardizedConfiguration(corners, countX, countY));
  EXPECT_EQ(countX, 2);
  EXPECT_EQ(countY, 2);
  EXPECT_TRUE(TAnchorCalcUtils::IsStandardConfiguration(corners));
  EXPECT_TRUE(TAnchorCalcUtils::IsStandardConfigurationEdge(corners));
  TCalcParameterDuebelPoint2DList diagonal;
  diagonal.NewPoint(0, 0, false, 0);
  diagonal.NewPoint(100, 100, false, 0);
  EXPECT_FALSE(TAnchorCalcUtils::IsStandardConfiguration(diagonal));
  TCalcParameterDuebelPoint2DList row;  // 4 x 1: standardized, but wider than 3 x 3
  for (int x : {0, 30, 60, 90}) row.NewPoint(x, 0, false, 0);
  // countX still holds 2 from the corners, so the 4 below can only come from this call.
  EXPECT_TRUE(TAnchorCalcUtils::IsStandardizedConfiguration(row, countX, countY));
  EXPECT_EQ(countX, 4);
  EXPECT_FALSE(TAnchorCalcUtils::IsStandardConfiguration(row));
  EXPECT_FALSE(TAnchorCalcUtils::IsStandardConfigurationEdge(TCalcParameterDuebelPoint2DList()));
}

TEST(AnchorCalcUtils, PositionComparer) {
  const TAnchorPositionComparer comparer;
  EXPECT_EQ(comparer.Compare(100, 100 + 1e-11), 0);  // 1E-12 · 100 = 1E-10 tolerance
  EXPECT_EQ(comparer.Compare(100, 100 + 1e-9), -1);
  EXPECT_EQ(comparer.Compare(0, 5e-13), 0);  // at least 1E-12
  EXPECT_EQ(comparer.Compare(1, 0), 1);
}

// Short holes step up exactly at 16, 24 and 27, so each limit is tried just below and on it. Both
// cases of such a pair have the same df, which leaves dnom alone to cause the change. A type value
// outside the four used above it, 7, gives 0 and no error.
TEST(AnchorCalcUtils, DistanceSlottedHoleCenters) {
  struct Case {
    TSlottedHoleSizeType type;
    double dnom, df, distance;
  } cases[] = {
      {TSlottedHoleSizeType::shtshort, 15.99, 18, 4},  {TSlottedHoleSizeType::shtshort, 16, 18, 6},
      {TSlottedHoleSizeType::shtshort, 23.99, 26, 6},  {TSlottedHoleSizeType::shtshort, 24, 26, 8},
      {TSlottedHoleSizeType::shtshort, 26.99, 30, 8},  {TSlottedHoleSizeType::shtshort, 27, 30, 10},
      {TSlottedHoleSizeType::shtshort, 0.5, 0.6, 4},   // plain numbers, also for inch values
      {TSlottedHoleSizeType::sht2, 16, 18, 18},        // 2·18 - 18
      {TSlottedHoleSizeType::sht3, 16, 18, 36},        // 3·18 - 18
      {TSlottedHoleSizeType::shtlarge, 20, 22, 30},    // 1.5·20
      {static_cast<TSlottedHoleSizeType>(7), 20, 22, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TAnchorCalcUtils::DistanceSlottedHoleCenters(c.dnom, c.df, c.type), c.distance)
        << core::EnumName(c.type) << " " << c.dnom;
}

}  // namespace
}  // namespace calc
