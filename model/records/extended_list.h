#pragma once
// Typed lists of records.
//
// A list never owns its records: the mapper that loaded a record owns it, and lists only
// refer to it (raw pointers). Lists themselves are shared through std::shared_ptr (the
// "interface reference"); the `I...List` names are those shared pointers. Every query that
// returns a list returns a NEW list over the same records, so changing or dropping a result
// never touches the list it came from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace model {

template <class T>
class TExtendedList {
 public:
  using value_type = T*;
  using const_iterator = typename std::vector<T*>::const_iterator;

  TExtendedList() = default;
  TExtendedList(std::initializer_list<T*> aItems) : FItems(aItems) {}
  virtual ~TExtendedList() = default;
  TExtendedList(const TExtendedList&) = default;
  TExtendedList& operator=(const TExtendedList&) = default;

  // Collection operations.
  void Add(T* aItem) { FItems.push_back(aItem); }
  template <class Range>
  void AddRange(const Range& aItems) {
    for (auto* item : aItems) FItems.push_back(item);
  }
  /// Removes the first occurrence; false when the item is not in the list.
  bool Remove(const T* aItem) {
    auto it = std::find(FItems.begin(), FItems.end(), aItem);
    if (it == FItems.end()) return false;
    FItems.erase(it);
    return true;
  }
  void Delete(std::size_t aIndex) {
    CheckIndex(aIndex);
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
  }
  void Clear() { FItems.clear(); }

  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }
  bool Contains(const T* aItem) const {
    return std::find(FItems.begin(), FItems.end(), aItem) != FItems.end();
  }
  /// Position of the first occurrence, -1 when absent.
  std::ptrdiff_t IndexOf(const T* aItem) const {
    auto it = std::find(FItems.begin(), FItems.end(), aItem);
    return it == FItems.end() ? -1 : it - FItems.begin();
  }
  T* operator[](std::size_t aIndex) const {
    CheckIndex(aIndex);
    return FItems[aIndex];
  }
  T* First() const {
    if (FItems.empty()) throw std::out_of_range("Sequence contains no elements");
    return FItems.front();
  }
  T* Last() const {
    if (FItems.empty()) throw std::out_of_range("Sequence contains no elements");
    return FItems.back();
  }
  T* FirstOrDefault() const { return FItems.empty() ? nullptr : FItems.front(); }
  template <class Pred>
  T* FirstOrDefault(Pred&& aPredicate, T* aDefault = nullptr) const {
    for (T* item : FItems)
      if (aPredicate(item)) return item;
    return aDefault;
  }
  template <class Pred>
  std::vector<T*> Where(Pred&& aPredicate) const {
    std::vector<T*> result;
    for (T* item : FItems)
      if (aPredicate(item)) result.push_back(item);
    return result;
  }
  /// The items in the order of a three-way comparison (negative, zero, positive).
  template <class Compare>
  std::vector<T*> Ordered(Compare&& aComparison) const {
    std::vector<T*> result = FItems;
    SortItems(result, aComparison);
    return result;
  }
  /// Sorts in place by a three-way comparison.
  template <class Compare>
  void Sort(Compare&& aComparison) {
    SortItems(FItems, aComparison);
  }

  const_iterator begin() const { return FItems.begin(); }
  const_iterator end() const { return FItems.end(); }
  const std::vector<T*>& Items() const { return FItems; }

  // The three operations of the extended list.

  /// Appends every item of the source, in the source's order, that is not yet in this list;
  /// items already present keep their place, duplicates inside the source are added once.
  void AddAllNew(const TExtendedList* aSource) {
    if (aSource == nullptr || aSource == this) return;
    std::unordered_set<const T*> present(FItems.begin(), FItems.end());
    for (T* item : aSource->FItems)
      if (present.insert(item).second) FItems.push_back(item);
  }
  void AddAllNew(const std::shared_ptr<TExtendedList>& aSource) { AddAllNew(aSource.get()); }

  template <class Proc>
  void ForEach(Proc&& aProc) const {
    for (T* item : FItems) aProc(item);
  }

  /// The first item in list order with that ID, or nullptr.
  T* GetByID(std::int32_t aID) const {
    return FirstOrDefault([aID](const T* item) { return item->ID() == aID; });
  }

 protected:
  /// Filter: a new list of class L with the items that pass, in list order.
  template <class L, class Pred>
  std::shared_ptr<L> FilterAs(Pred&& aTest) const {
    auto result = std::make_shared<L>();
    for (T* item : FItems)
      if (aTest(item)) result->Add(item);
    return result;
  }
  /// Sort: a new list of class L with all items in the order of a three-way comparison.
  template <class L, class Compare>
  std::shared_ptr<L> SortedAs(Compare&& aComparison) const {
    auto result = std::make_shared<L>();
    result->AddRange(Ordered(aComparison));
    return result;
  }

  std::vector<T*> FItems;

 private:
  // A merge sort: it stays within bounds even for comparisons that are not a strict weak
  // order (tolerant number comparisons), where an introsort may not.
  template <class Compare>
  static void SortItems(std::vector<T*>& aItems, Compare& aComparison) {
    std::stable_sort(aItems.begin(), aItems.end(),
                     [&aComparison](T* a, T* b) { return aComparison(a, b) < 0; });
  }
  void CheckIndex(std::size_t aIndex) const {
    if (aIndex >= FItems.size()) throw std::out_of_range("List index out of bounds");
  }
};

template <class T>
using IExtendedList = std::shared_ptr<TExtendedList<T>>;

}  // namespace model
