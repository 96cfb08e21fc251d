// The visible capacity of the object list under the growth rule (4 while below 16 objects, 8
// from then on) and the reservation of the stream reader, for lists far longer than one step.

#include <gtest/gtest.h>

#include <functional>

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

// Under the visible figures the storage must grow geometrically, else n additions copy about
// n * n / 16 slots (a move every 8 objects). Each move copies the objects held at the time; in
// all they must stay below 2n, which doubling keeps (4 + 8 + ... + 32768 = 65532 for 50000
// objects) and growth by 8 breaks by far (50000 * 50000 / 16 = 156 million).
TEST_F(ListCapacityTest, StorageMovesCopyFewerSlotsThanTwiceTheObjects) {
  constexpr int kObjects = 50000;
  struct TCase {
    const char* Name;
    std::function<void(TUniversalList&, int)> Before;  // runs before the addition of object i
  };
  // The reset halfway shrinks the storage to the 25000 objects held (one copy of 25000) and the
  // next object moves them again: 32764 + 2 * 25000 = 82764.
  const std::vector<TCase> cases = {
      {"Add", [](TUniversalList&, int) {}},
      {"reserving one each time", [](TUniversalList& aList, int) { aList.ReserveCapacity(1); }},
      {"capacity reset halfway", [](TUniversalList& aList, int i) {
         if (i == kObjects / 2) aList.ResetAllCapacity(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TUniversalList list;
    const void* storage = nullptr;
    std::int64_t copied = 0;
    const auto countMove = [&](std::int64_t aSlots) {
      const void* now = list.Count() ? &*list.begin() : nullptr;
      if (now == storage) return;
      storage = now;
      copied += aSlots;
    };
    for (int i = 0; i < kObjects; ++i) {
      c.Before(list, i);
      countMove(i);
      ASSERT_NE(list.Add(std::make_unique<TUniversalObject>(-1 - i, 0, 1, 0, 0, std::string(), nullptr)), nullptr);
      countMove(i);
    }
    EXPECT_EQ(list.Count(), kObjects);
    EXPECT_LT(copied, 2 * kObjects);
  }
}

// An understated count must not cost a single object: each of the 40 objects (the growth steps
// 1, 5, 9, 13, 17, 25, 33, 41 move the list seven times) comes back in its place with its name,
// its properties, its child list and the links to its list.
TEST_F(ListCapacityTest, LoadWithUnderstatedCountKeepsEveryObjectInPlace) {
  constexpr int kObjects = 40;
  constexpr std::int32_t kTextID = 1, kNumberID = 2;
  TUniversalList saved;
  for (int i = 0; i < kObjects; ++i) {
    TUniversalObject* o = saved.NewItem(-1 - i, 0, 1, "Objekt " + std::to_string(i));
    o->SetPropertyShort_Text("Wert " + std::to_string(i), kTextID);
    o->SetPropertyShort_LongInt(7 * i, kNumberID);
    // Every tenth object holds three children, whose own count field is left true.
    if (i % 10 == 9)
      for (int k = 0; k < 3; ++k) o->PrepareChildList()->NewItem(-1000 * (i + 1) - k, 0, 2, "Kind " + std::to_string(k));
  }
  TUniversalList list;
  ASSERT_EQ(list.LoadFrom_OleVariant(StreamWithStatedCount(saved, 1), ""), 0) << LastText();
  ASSERT_EQ(list.Count(), kObjects);
  EXPECT_EQ(list.Capacity(), 41);
  for (int i = 0; i < kObjects; ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    const TUniversalObject* o = list[i];
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ID(), -1 - i);
    EXPECT_EQ(o->Name(), "Objekt " + std::to_string(i));
    EXPECT_EQ(o->ParentList(), &list);
    EXPECT_EQ(o->InternListIndex(), i);
    std::string text;
    std::int32_t number = -1;
    EXPECT_NE(o->GetPropertyShort_Text(kTextID, text), nullptr);
    EXPECT_EQ(text, "Wert " + std::to_string(i));
    EXPECT_NE(o->GetPropertyShort_LongInt(kNumberID, number), nullptr);
    EXPECT_EQ(number, 7 * i);
    const TUniversalList* children = o->ChildList();
    if (i % 10 != 9) {
      EXPECT_TRUE(children == nullptr || children->Count() == 0);
      continue;
    }
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->Count(), 3);
    EXPECT_EQ(children->ParentObject(), o);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ((*children)[k]->ID(), -1000 * (i + 1) - k);
      EXPECT_EQ((*children)[k]->Name(), "Kind " + std::to_string(k));
      EXPECT_EQ((*children)[k]->ParentList(), children);
      EXPECT_EQ((*children)[k]->InternListIndex(), k);
    }
  }
}

}  // namespace
}  // namespace cad::object
