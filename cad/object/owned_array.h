#pragma once
// The owning array behind the property lists and the universal list: the object model's
// capacity rules (growth by 4 below 16 items, by 8 from then on; explicit reservation; the
// shrink of ClearListOnly) as the visible Capacity(), over storage that grows geometrically;
// index-checked access, and moves that hand items back to the caller instead of forgetting them.
// An item type with SetInternListIndex(int) gets its position renewed by every operation that
// places or moves it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cad/object/uni_object_base.h"

namespace cad::object {

template <class T>
class TOwnedArray {
 public:
  using TItemPtr = std::unique_ptr<T>;

  int Count() const { return static_cast<int>(FItems.size()); }
  /// The length of the array the list would hold (at least Count).
  int Capacity() const { return FCapacity; }
  T* At(int aIndex) const { return FItems[static_cast<std::size_t>(aIndex)].get(); }

  /// nil (after the index message) outside 0..Count-1.
  T* Get(int aIndex) const { return CheckUniListIndex(aIndex, Count() - 1) ? At(aIndex) : nullptr; }

  /// Stores aItem in the slot and hands the displaced item back to the caller; after a failed
  /// index check aItem itself comes back.
  TItemPtr Put(int aIndex, TItemPtr aItem) {
    if (!aItem || !CheckUniListIndex(aIndex, Count() - 1)) return aItem;
    std::swap(FItems[static_cast<std::size_t>(aIndex)], aItem);
    Placed(aIndex);
    return aItem;
  }

  /// Makes room for one more item by the growth rule; an allocation failure is reported as
  /// the error switch says and answers False.
  bool MakeRoom() {
    if (Count() < FCapacity) return true;
    return SetCapacity(Count() + (Count() < 16 ? 4 : 8));
  }
  bool ReserveCapacity(int aNewItemCount_ToReserve) {
    if (aNewItemCount_ToReserve < 1) return false;
    if (FCapacity - Count() >= aNewItemCount_ToReserve) return true;
    return SetCapacity(Count() + aNewItemCount_ToReserve);
  }
  /// The reservation of a reader for a count its stream states (aRecordBytes: the smallest
  /// record of an item), within the read's share (TStreamReadRoom); a failure is reported once
  /// for the whole read.
  void ReserveForStatedCount(const core::TMemoryStream& aStream, std::int64_t aCount, std::int64_t aRecordBytes) {
    const int room = TStreamReadRoom::Take(aStream, aCount, aRecordBytes);
    if (room < 1 || FCapacity - Count() >= room) return;
    try {
      GrowStorage(Count() + room);
    } catch (const std::exception& e) {
      TStreamReadRoom::Failed(e.what());
    }
  }
  void ResetCapacity() {
    FCapacity = Count();
    FItems.shrink_to_fit();
  }

  /// Appends (growth rule first); nil when no room could be made, aItem then stays with the caller.
  T* Append(TItemPtr& aItem) {
    if (!aItem || !MakeRoom()) return nullptr;
    FItems.push_back(std::move(aItem));
    Placed(Count() - 1);
    return FItems.back().get();
  }
  /// Inserts at 0..Count; False (aItem stays with the caller) after a failed check.
  bool Insert(int aIndex, TItemPtr& aItem) {
    if (!aItem || !CheckUniListIndex(aIndex, Count()) || !MakeRoom()) return false;
    FItems.insert(FItems.begin() + aIndex, std::move(aItem));
    PlacedFrom(aIndex);
    return true;
  }
  /// Takes the item out of the list and hands it to the caller; nil after a failed check.
  TItemPtr Extract(int aIndex) {
    if (!CheckUniListIndex(aIndex, Count() - 1)) return nullptr;
    TItemPtr out = std::move(FItems[static_cast<std::size_t>(aIndex)]);
    FItems.erase(FItems.begin() + aIndex);
    PlacedFrom(aIndex);
    return out;
  }
  /// Removes the item, freeing it unless aTaken receives it (the DoFree False form).
  bool Delete(int aIndex, TItemPtr* aTaken) {
    TItemPtr out = Extract(aIndex);
    if (!out) return false;
    if (aTaken) *aTaken = std::move(out);
    return true;
  }
  bool Exchange(int aIndex1, int aIndex2) {
    if (!CheckUniListIndex(aIndex1, Count() - 1) || !CheckUniListIndex(aIndex2, Count() - 1)) return false;
    std::swap(FItems[static_cast<std::size_t>(aIndex1)], FItems[static_cast<std::size_t>(aIndex2)]);
    Placed(aIndex1);
    Placed(aIndex2);
    return true;
  }
  void Move(int aCurIndex, int aNewIndex) {
    if (aCurIndex == aNewIndex || !CheckUniListIndex(aCurIndex, Count() - 1) ||
        !CheckUniListIndex(aNewIndex, Count() - 1))
      return;
    auto first = FItems.begin();
    if (aCurIndex < aNewIndex) std::rotate(first + aCurIndex, first + aCurIndex + 1, first + aNewIndex + 1);
    else std::rotate(first + aNewIndex, first + aCurIndex, first + aCurIndex + 1);
    for (int i = std::min(aCurIndex, aNewIndex); i <= std::max(aCurIndex, aNewIndex); ++i) Placed(i);
  }

  /// Frees every item, then ClearListOnly.
  void Clear() {
    FItems.clear();
    ShrinkAfterClear();
  }
  /// Empties the list and hands every item to the caller; the capacity becomes
  /// min(capacity - 1, 4), at least 0.
  [[nodiscard]] std::vector<TItemPtr> ClearListOnly() {
    std::vector<TItemPtr> out = std::move(FItems);
    FItems.clear();
    ShrinkAfterClear();
    return out;
  }

  int IndexOf(const T* aItem) const {
    for (int i = 0; i < Count(); ++i)
      if (At(i) == aItem) return i;
    return -1;
  }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  /// Swaps two slots without index checks (the sorts).
  void SwapUnchecked(int a, int b) {
    std::swap(FItems[static_cast<std::size_t>(a)], FItems[static_cast<std::size_t>(b)]);
    Placed(a);
    Placed(b);
  }

 private:
  bool SetCapacity(int aCapacity) {
    try {
      GrowStorage(aCapacity);
      return true;
    } catch (const std::exception& e) {
      ReportUniError<EUniListError>(e.what());
      return false;
    }
  }
  /// Raises when the storage cannot grow; the capacity then stays as it was.
  void GrowStorage(int aCapacity) {
    // Capacity() keeps the object model's figure; the storage under it at least doubles, so
    // that n appends copy O(n) pointers in all, not a whole array every 8 items.
    const auto wanted = static_cast<std::size_t>(aCapacity);
    if (wanted > FItems.capacity()) {
      const std::size_t storage = std::max(wanted, 2 * FItems.capacity());
      if (detail::StorageGrowthProbe) detail::StorageGrowthProbe(storage);
      FItems.reserve(storage);
    }
    FCapacity = aCapacity;
  }
  void ShrinkAfterClear() {
    FCapacity = std::max(0, std::min(FCapacity - 1, 4));
    FItems.shrink_to_fit();
  }
  void Placed(int aIndex) {
    if constexpr (requires(T& t) { t.SetInternListIndex(0); }) At(aIndex)->SetInternListIndex(aIndex);
  }
  void PlacedFrom(int aIndex) {
    for (int i = aIndex; i < Count(); ++i) Placed(i);
  }

  std::vector<TItemPtr> FItems;
  int FCapacity = 0;
};

}  // namespace cad::object
