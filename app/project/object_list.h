#pragma once
// An owning list of objects: removing, clearing or destroying the list frees its items.
// Items keep their address for their whole life, so callers may hold plain pointers to them
// until they are removed.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/errors.h"

namespace app {

template <class T>
class TObjectList {
 public:
  TObjectList() = default;
  virtual ~TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;

  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }

  /// Takes the item over and appends it; returns it.
  T* Add(std::unique_ptr<T> aItem) {
    FItems.push_back(std::move(aItem));
    return FItems.back().get();
  }
  /// Takes the item over and puts it at aIndex (0 .. Count).
  T* Insert(std::size_t aIndex, std::unique_ptr<T> aItem) {
    if (aIndex > FItems.size()) throw core::EArgumentOutOfRangeException();
    return FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aItem))->get();
  }
  /// Frees the item at aIndex.
  void Delete(std::size_t aIndex) {
    CheckIndex(aIndex);
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
  }
  /// Frees the item when it is in the list; false otherwise.
  bool Remove(const T* aItem) {
    const std::ptrdiff_t i = IndexOf(aItem);
    if (i < 0) return false;
    FItems.erase(FItems.begin() + i);
    return true;
  }
  /// Frees every item.
  void Clear() { FItems.clear(); }

  T* operator[](std::size_t aIndex) const {
    CheckIndex(aIndex);
    return FItems[aIndex].get();
  }
  T* Items(std::size_t aIndex) const { return (*this)[aIndex]; }
  T* First() const { return (*this)[0]; }
  T* Last() const {
    if (FItems.empty()) throw core::EArgumentOutOfRangeException();
    return FItems.back().get();
  }
  std::ptrdiff_t IndexOf(const T* aItem) const {
    const auto it = std::find_if(FItems.begin(), FItems.end(), [aItem](const auto& p) { return p.get() == aItem; });
    return it == FItems.end() ? -1 : it - FItems.begin();
  }
  bool Contains(const T* aItem) const { return IndexOf(aItem) >= 0; }

  // Iteration yields the owning pointers; use item->... or item.get().
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  void CheckIndex(std::size_t aIndex) const {
    if (aIndex >= FItems.size()) throw core::EArgumentOutOfRangeException();
  }

  std::vector<std::unique_ptr<T>> FItems;
};

}  // namespace app
