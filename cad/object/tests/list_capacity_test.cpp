// The visible capacity of the object list under the growth rule (4 while below 16 objects, 8
// from then on) and the reservation of the stream reader, for lists far longer than one step.

#include <gtest/gtest.h>

#include "cad/object/tests/list_samples.h"
#include "cad/object/tests/object_test_support.h"

namespace cad::object {
namespace {

using testing::ObjectModelTest;
using namespace samples;

class ListCapacityTest : public ObjectModelTest {};

TEST_F(ListCapacityTest, AddGrowsByTheRule) {
  struct TCase {
    int Objects;
    int Capacity;
  };
  // 4, 8, 12, 16, then 16 + 8k for the first k with 16 + 8k >= n.
  const std::vector<TCase> cases = {
      {1, 4}, {4, 4}, {5, 8}, {16, 16}, {17, 24},
      {1000, 1000},    // 16 + 8 * 123 = 1000
      {1001, 1008},    // 16 + 8 * 124
      {100000, 100000},  // 16 + 8 * 12498
      {100001, 100008},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Objects);
    TUniversalList list;
    AddObjects(list, c.Objects);
    EXPECT_EQ(list.Count(), c.Objects);
    EXPECT_EQ(list.Capacity(), c.Capacity);
  }
}

// The reader reserves the stated count (when the bytes left can hold that many objects); the
// objects beyond it grow the list by the rule from the reserved figure on.
TEST_F(ListCapacityTest, LoadReservesTheCountFieldThenGrowsByTheRule) {
  struct TCase {
    int Objects;
    std::int32_t Stated;
    int Capacity;
  };
  const std::vector<TCase> cases = {
      {1000, 1000, 1000},
      {1000, 0, 1000},  // nothing reserved: as Add
      {1000, -5, 1000},
      {1000, 10, 1002},  // 10, 14, 18, then 18 + 8 * 123 = 1002
      {1000, 1, 1001},   // 1, 5, 9, 13, 17, then 17 + 8 * 123 = 1001
      {1000, 990, 1006},  // 990 + 8 * 2
      {100000, 99999, 100007},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Objects) + " objects stated as " + std::to_string(c.Stated));
    TUniversalList list;
    ASSERT_EQ(list.LoadFrom_OleVariant(ListWithStatedCount(c.Objects, c.Stated), ""), 0) << LastText();
    EXPECT_EQ(list.Count(), c.Objects);
    EXPECT_EQ(list.Capacity(), c.Capacity);
  }
}

}  // namespace
}  // namespace cad::object
