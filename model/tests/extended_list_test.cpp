/*
 * Exercises a record base class with a settable ID and the non-owning pointer list built on it,
 * through a minimal record and a list type that adds one filter and one sort. Expectations mostly
 * flatten a list to its IDs in order, so a wrong order, a duplicate or a missing entry shows in a
 * single comparison. The records live on the stack or in unique_ptr and have to outlive any read
 * through a list.
 */
#include "model/records/extended_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/records/db_object.h"

using namespace model;

namespace {

struct TItem : TDBObject {
  explicit TItem(int aID) { SetID(aID); }
};

struct TItemList : TExtendedList<TItem> {
  std::shared_ptr<TItemList> GetAbove(int aID) const {
    return FilterAs<TItemList>([aID](const TItem* i) { return i->ID() > aID; });
  }
  std::shared_ptr<TItemList> SortDescending() const {
    // A negative result puts a first: for IDs 3 and 1 it is 1 - 3 = -2, so 3 comes before 1.
    return SortedAs<TItemList>([](const TItem* a, const TItem* b) { return b->ID() - a->ID(); });
  }
};

std::vector<int> IDs(const TExtendedList<TItem>& aList) {
  std::vector<int> ids;
  aList.ForEach([&ids](const TItem* i) { ids.push_back(i->ID()); });
  return ids;
}

}  // namespace

TEST(DBObject, NewRecordStandsForNoRowAndAssignCopiesTheID) {
  TDBObject fresh;
  EXPECT_EQ(fresh.ID(), -1);
  TItem source(42);
  fresh.Assign(source);
  EXPECT_EQ(fresh.ID(), 42);
}

TEST(ExtendedList, AddAllNewKeepsPlacesAndAppendsOnlyNewItemsInSourceOrder) {
  TItem a(1), b(2), c(3), d(4);
  TExtendedList<TItem> list{&a, &b};
  // Against {1, 2}, 4 is appended, 2 is skipped, 3 is appended, the second 4 is already there by
  // then, and 1 is skipped.
  auto source =
      std::make_shared<TExtendedList<TItem>>(std::initializer_list<TItem*>{&d, &b, &c, &d, &a});
  list.AddAllNew(source);
  EXPECT_EQ(IDs(list), (std::vector<int>{1, 2, 4, 3}));

  list.AddAllNew(nullptr);
  list.AddAllNew(std::make_shared<TExtendedList<TItem>>());
  // The list as its own source adds nothing, since each item is already present.
  list.AddAllNew(&list);
  EXPECT_EQ(IDs(list), (std::vector<int>{1, 2, 4, 3}));
}

TEST(ExtendedList, GetByIDFindsTheEarliestMatch) {
  TItem first(7), second(7), unsaved(0);
  // -1 is the ID of a record without a row, yet the lookup treats it like any other value.
  unsaved.SetID(-1);
  TExtendedList<TItem> list{&first, &second, &unsaved};
  EXPECT_EQ(list.GetByID(7), &first);
  EXPECT_EQ(list.GetByID(-1), &unsaved);
  EXPECT_EQ(list.GetByID(8), nullptr);
  EXPECT_EQ(TExtendedList<TItem>().GetByID(7), nullptr);
}

TEST(ExtendedList, QueriesReturnNewListsOverTheSameRecords) {
  auto a = std::make_unique<TItem>(1), b = std::make_unique<TItem>(2),
       c = std::make_unique<TItem>(3);
  auto list = std::make_shared<TItemList>();
  list->AddRange(std::vector<TItem*>{a.get(), b.get(), c.get()});

  auto above = list->GetAbove(1);
  EXPECT_NE(above.get(), list.get());
  EXPECT_EQ(IDs(*above), (std::vector<int>{2, 3}));
  // Changing the filtered list to {3, 1} must not reach the list it came from.
  above->Remove(b.get());
  above->Add(a.get());
  EXPECT_EQ(IDs(*list), (std::vector<int>{1, 2, 3}));

  auto sorted = list->SortDescending();
  EXPECT_EQ(IDs(*sorted), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(IDs(*list), (std::vector<int>{1, 2, 3}));

  // Dropping every list leaves the records alive: lists never own them.
  above.reset();
  sorted.reset();
  list.reset();
  EXPECT_EQ(b->ID(), 2);
}

TEST(ExtendedList, RemoveTakesTheFirstOccurrenceAndEmptyListsReportIt) {
  TItem a(1), b(2);
  TExtendedList<TItem> list{&a, &b, &a};
  EXPECT_TRUE(list.Remove(&a));
  EXPECT_EQ(IDs(list), (std::vector<int>{2, 1}));
  EXPECT_FALSE(TExtendedList<TItem>().Remove(&a));
  // The second a, once at index 2, has moved down to 1.
  EXPECT_EQ(list.IndexOf(&a), 1);
  EXPECT_EQ(list.FirstOrDefault([](const TItem* i) { return i->ID() > 5; }), nullptr);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.FirstOrDefault(), nullptr);
  // Access that needs an element throws on an empty list, while FirstOrDefault answers null.
  EXPECT_THROW(list.First(), std::out_of_range);
  EXPECT_THROW(list[0], std::out_of_range);
}
