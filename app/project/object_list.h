#pragma once
// An owning list of objects: the persistence framework's object list (which its engines
// recognise as a list) with the few operations more that the model's lists use. Removing,
// clearing or destroying the list frees its items; items keep their address while listed.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "persistence/generic_lists.h"

namespace app {

template <class T>
class TObjectList : public persistence::TObjectList<T> {
  using Base = persistence::TObjectList<T>;

 public:
  TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;

  using Base::Count;
  using Base::FItems;

  /// Takes the item over and puts it at aIndex (0 .. Count).
  T* Insert(std::size_t aIndex, std::unique_ptr<T> aItem) {
    if (aIndex > FItems.size()) throw persistence::ERangeError("List index out of bounds");
    return FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aItem))->get();
  }
  /// Frees the item when it is in the list; false otherwise.
  bool Remove(const T* aItem) {
    const std::ptrdiff_t i = IndexOf(aItem);
    if (i < 0) return false;
    FItems.erase(FItems.begin() + i);
    return true;
  }
  std::ptrdiff_t IndexOf(const T* aItem) const {
    const auto it = std::find_if(FItems.begin(), FItems.end(), [aItem](const auto& p) { return p.get() == aItem; });
    return it == FItems.end() ? -1 : it - FItems.begin();
  }
  bool Contains(const T* aItem) const { return IndexOf(aItem) >= 0; }
  T* First() const { return (*this)[0]; }
  T* Last() const { return (*this)[Count() - 1]; }
};

}  // namespace app
