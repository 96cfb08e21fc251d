#pragma once
// The typed lists of the calculation data model.
//
// TObjectList<T> holds objects that it owns or only refers to, as chosen at creation: an owning
// list frees an item when it is removed and all items with itself. The query results that point
// into other lists are non-owning lists of the same class. TList<T> holds plain values.

#include "core/base/errors.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace calc {

template <class T>
class TObjectList {
 public:
  using value_type = T;

  explicit TObjectList(bool aOwnsObjects = true) : FOwnsObjects(aOwnsObjects) {}
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  virtual ~TObjectList() { Clear(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }

  /// Appends an item that the owning list takes over (a list of references has no owner to
  /// hand it to and refuses it).
  T* Add(std::unique_ptr<T> aItem) {
    if (!FOwnsObjects) throw std::logic_error("a list that does not own its items cannot take one over");
    T* p = aItem.release();
    Push(p);
    return p;
  }
  /// Appends a pointer; an owning list takes it over, so it must not be owned elsewhere.
  T* Add(T* aItem) {
    Push(aItem);
    return aItem;
  }

  T* operator[](int aIndex) const { return FItems[CheckIndex(aIndex)]; }
  T* First() const { return FItems.empty() ? nullptr : FItems.front(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back(); }

  int IndexOf(const T* aItem) const {
    auto it = std::find(FItems.begin(), FItems.end(), aItem);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
  }
  bool Contains(const T* aItem) const { return IndexOf(aItem) >= 0; }

  /// Removes the item at aIndex (freeing it when the list owns it).
  void Delete(int aIndex) {
    T* p = FItems[CheckIndex(aIndex)];
    FItems.erase(FItems.begin() + aIndex);
    if (FOwnsObjects) delete p;
  }
  /// Removes the item from the list without freeing it; the caller owns it then.
  std::unique_ptr<T> Extract(int aIndex) {
    T* p = FItems[CheckIndex(aIndex)];
    FItems.erase(FItems.begin() + aIndex);
    return std::unique_ptr<T>(p);
  }
  void Clear() {
    std::vector<T*> items;
    items.swap(FItems);
    if (FOwnsObjects)
      for (T* p : items) delete p;
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  const std::vector<T*>& Items() const { return FItems; }

 protected:
  /// Reorders the items (the same pointers, a new order).
  template <class F>
  void Reorder(F&& aReorder) {
    aReorder(FItems);
  }

 private:
  void Push(T* p) {
    try {
      FItems.push_back(p);
    } catch (...) {
      if (FOwnsObjects) delete p;
      throw;
    }
  }
  std::size_t CheckIndex(int aIndex) const {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= FItems.size())
      throw core::EArgumentOutOfRangeException();
    return static_cast<std::size_t>(aIndex);
  }

  bool FOwnsObjects;
  std::vector<T*> FItems;
};

template <class T>
class TList {
 public:
  using value_type = T;

  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  int Add(const T& aItem) {
    FItems.push_back(aItem);
    return static_cast<int>(FItems.size()) - 1;
  }
  void Clear() { FItems.clear(); }
  const T& operator[](int aIndex) const { return FItems[CheckIndex(aIndex)]; }
  T& operator[](int aIndex) { return FItems[CheckIndex(aIndex)]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  const std::vector<T>& Items() const { return FItems; }

  std::vector<T> FItems;

 private:
  std::size_t CheckIndex(int aIndex) const {
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= FItems.size())
      throw core::EArgumentOutOfRangeException();
    return static_cast<std::size_t>(aIndex);
  }
};

}  // namespace calc
