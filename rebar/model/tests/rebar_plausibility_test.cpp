/*
 * Checks how a plausibility list sorts its items by two traits, error or message and global or
 * local. Errors of both scopes count for HasErrors, only global ones for HasGlobalErrors, and
 * messages for neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebar/model/rebar_plausibility.h"

namespace rebar::model {
namespace {

using enum TRebarPlausibilityTyp;

TEST(RebarPlausibility, ErrorsBlockAndMessagesInform) {
  TRebarPlausibilityList list;
  EXPECT_FALSE(list.HasErrors());
  EXPECT_FALSE(list.HasGlobalErrors());
  EXPECT_EQ(list.GetItem(0), nullptr);

  list.NewItem("m", ptGlobalMessage);
  list.NewItem("m", ptLocalMessage);
  EXPECT_FALSE(list.HasErrors());
  TRebarPlausibility* local = list.NewItem("local", ptLocalError);
  EXPECT_EQ(local->Description, "local");
  EXPECT_TRUE(list.HasErrors());
  EXPECT_FALSE(list.HasGlobalErrors());
  list.NewItem("global", ptGlobalError);
  EXPECT_TRUE(list.HasGlobalErrors());
  EXPECT_EQ(list.GetItem(-1), nullptr);
  // Four items have been added, so the valid indexes are 0 to 3 and 4 is the first one past the
  // end.
  EXPECT_EQ(list.GetItem(4), nullptr);
  EXPECT_EQ(list.GetItem(2), local);
}

TEST(RebarPlausibility, DeletingLocalItemsKeepsTheGlobalOnesInOrder) {
  TRebarPlausibilityList list;
  list.NewItem("global message", ptGlobalMessage);
  list.NewItem("local error", ptLocalError);
  list.NewItem("global error", ptGlobalError);
  list.NewItem("local message", ptLocalMessage);
  list.NewItem("second global message", ptGlobalMessage);
  // Removes the items at 1 and 3, error and message alike, and the remaining three close up in
  // their old order.
  list.DeleteLocalPlausibilities();
  std::vector<std::string> left;
  for (const TRebarPlausibility* item : list) left.push_back(item->Description);
  EXPECT_EQ(left, (std::vector<std::string>{"global message", "global error", "second global message"}));
  EXPECT_FALSE(TRebarPlausibility{}.Description.size());
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace rebar::model
