/*
 * Two vector-backed containers, one of values and one of uniquely owned objects, with the
 * descriptions that let the persistence engine work on them without knowing the item type.
 * PersistHead gives a list type its name and base; PersistDescribe fills a TListOps with lambdas
 * that cast the untyped list pointer back to the concrete list and work on its FItems. The indexed
 * members check their index and raise ERangeError, whereas the lambdas index unchecked and rely on
 * the caller staying below Count.
 */
#pragma once
// Generic lists that the automatic list handling recognises: TList<T> (values) and
// TObjectList<T> (owned objects), named "System.Generics.Collections.TList<...>" and
// "...TObjectList<...>". A typed list class derives from one of them and is described with
// it as its base.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "persistence/exceptions.h"
#include "persistence/rtti/declare.h"

namespace persistence {

// Items are held by value. Add and Insert may reallocate the vector, so references from operator[]
// and iterators must not be kept across them.
template <class T>
class TList : public TObject {
 public:
  using value_type = T;

  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }
  std::size_t Add(const T& aItem) { FItems.push_back(aItem); return FItems.size() - 1; }
  void Insert(std::size_t aIndex, const T& aItem) { FItems.insert(FItems.begin() + CheckIndex(aIndex, true), aItem); }
  void Delete(std::size_t aIndex) { FItems.erase(FItems.begin() + CheckIndex(aIndex)); }
  void Clear() { FItems.clear(); }
  const T& operator[](std::size_t aIndex) const { return FItems[CheckIndex(aIndex)]; }
  T& operator[](std::size_t aIndex) { return FItems[CheckIndex(aIndex)]; }
  std::ptrdiff_t IndexOf(const T& aItem) const {
    auto it = std::find(FItems.begin(), FItems.end(), aItem);
    return it == FItems.end() ? -1 : it - FItems.begin();
  }
  bool Contains(const T& aItem) const { return IndexOf(aItem) >= 0; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }

  std::vector<T> FItems;

 private:
  // aAllowEnd admits the position after the last item, which only Insert needs: with three items,
  // index 3 passes for Insert and fails elsewhere, and 4 fails for both.
  std::size_t CheckIndex(std::size_t i, bool aAllowEnd = false) const {
    if (i > FItems.size() || (!aAllowEnd && i == FItems.size())) throw ERangeError("List index out of bounds");
    return i;
  }
};

/// A list that owns its objects.
template <class T>
class TObjectList : public TObject {
 public:
  using value_type = T;

  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }
  // The returned pointer stays valid while the list owns the object, since growth moves the
  // unique_ptrs and not the objects.
  T* Add(std::unique_ptr<T> aItem) { FItems.push_back(std::move(aItem)); return FItems.back().get(); }
  void Delete(std::size_t aIndex) { FItems.erase(FItems.begin() + CheckIndex(aIndex)); }
  void Clear() { FItems.clear(); }
  T* operator[](std::size_t aIndex) const { return FItems[CheckIndex(aIndex)].get(); }
  std::unique_ptr<T> Extract(std::size_t aIndex) {
    auto item = std::move(FItems[CheckIndex(aIndex)]);
    // Erases only the emptied slot. The object has to be moved out first, or the erase would
    // destroy it.
    FItems.erase(FItems.begin() + aIndex);
    return item;
  }
  /// Takes the item over and puts it at aIndex (0 .. Count).
  T* Insert(std::size_t aIndex, std::unique_ptr<T> aItem) {
    if (aIndex > FItems.size()) throw ERangeError("List index out of bounds");
    return FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aItem))->get();
  }
  /// Frees the item when it is in the list; false otherwise.
  bool Remove(const T* aItem) {
    const std::ptrdiff_t i = IndexOf(aItem);
    if (i < 0) return false;
    FItems.erase(FItems.begin() + i);
    return true;
  }
  // Compares addresses, not contents; a null argument finds the first slot that holds no object.
  std::ptrdiff_t IndexOf(const T* aItem) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == aItem) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  bool Contains(const T* aItem) const { return IndexOf(aItem) >= 0; }
  T* First() const { return (*this)[0]; }
  // On an empty list Count() - 1 wraps to the largest size_t, which CheckIndex refuses with
  // ERangeError.
  T* Last() const { return (*this)[Count() - 1]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  std::vector<std::unique_ptr<T>> FItems;

 private:
  std::size_t CheckIndex(std::size_t i) const {
    if (i >= FItems.size()) throw ERangeError("List index out of bounds");
    return i;
  }
};

// The item's qualified name becomes part of the list's name, so the item type must be describable
// itself.
template <class T>
TClassHead PersistHead(TClassTag<TList<T>>) {
  return detail::MakeClassHead<TList<T>, TObject>("System.Generics.Collections",
                                                   "TList<" + TypeOf<T>()->QualifiedName() + ">");
}

template <class T>
void PersistDescribe(TClassBuilder<TList<T>>& d) {
  using L = TList<T>;
  TListOps ops;
  ops.IsObjectList = false;
  ops.ItemTypeFn = &TypeOf<T>;
  ops.Count = [](const void* l) { return static_cast<const L*>(l)->FItems.size(); };
  ops.Clear = [](void* l) { static_cast<L*>(l)->FItems.clear(); };
  ops.ItemAddress = [](const void* l, std::size_t i) -> const void* { return &static_cast<const L*>(l)->FItems[i]; };
  // All items are converted into a new vector before the list is touched, so an exception on the
  // way leaves the old content in place.
  ops.SetItems = [](void* l, std::vector<TValue>&& items) {
    std::vector<T> values;
    values.reserve(items.size());
    for (auto& v : items) values.push_back(std::move(v.As<T>()));
    static_cast<L*>(l)->FItems = std::move(values);
  };
  // Moves the items out without copying them, so the list is empty until it is filled again or
  // restored.
  ops.Backup = [](void* l) -> std::shared_ptr<void> {
    return std::make_shared<std::vector<T>>(std::move(static_cast<L*>(l)->FItems));
  };
  // Expects the pointer that Backup made for the same list type, as the cast is unchecked. The
  // items are moved out of it, so one backup serves one restore.
  ops.Restore = [](void* l, const std::shared_ptr<void>& items) {
    static_cast<L*>(l)->FItems = std::move(*static_cast<std::vector<T>*>(items.get()));
  };
  d.SetListOps(ops);
}

template <class T>
TClassHead PersistHead(TClassTag<TObjectList<T>>) {
  return detail::MakeClassHead<TObjectList<T>, TObject>("System.Generics.Collections",
                                                         "TObjectList<" + TypeOf<T>()->QualifiedName() + ">");
}

template <class T>
void PersistDescribe(TClassBuilder<TObjectList<T>>& d) {
  using L = TObjectList<T>;
  TListOps ops;
  // Marks the list of owned objects, which fills ItemInstance and SetObjects where the value list
  // fills ItemAddress and SetItems.
  ops.IsObjectList = true;
  ops.ItemTypeFn = &TypeOf<T>;
  ops.Count = [](const void* l) { return static_cast<const L*>(l)->FItems.size(); };
  ops.Clear = [](void* l) { static_cast<L*>(l)->FItems.clear(); };
  ops.ItemInstance = [](const void* l, std::size_t i) { return detail::InstanceOf(static_cast<const L*>(l)->FItems[i].get()); };
  ops.SetObjects = [](void* l, std::vector<TOwnedInstance>&& items) {
    std::vector<std::unique_ptr<T>> objects;
    objects.reserve(items.size());
    // Ownership passes from each TOwnedInstance to a unique_ptr; the assignment after the loop
    // frees whatever objects the list still held.
    for (auto& item : items) objects.emplace_back(detail::TakeAs<T>(std::move(item)));
    static_cast<L*>(l)->FItems = std::move(objects);
  };
  // The objects keep their addresses but now belong to the backup: if its last reference goes
  // without a restore, they are freed.
  ops.Backup = [](void* l) -> std::shared_ptr<void> {
    return std::make_shared<std::vector<std::unique_ptr<T>>>(std::move(static_cast<L*>(l)->FItems));
  };
  ops.Restore = [](void* l, const std::shared_ptr<void>& items) {
    static_cast<L*>(l)->FItems = std::move(*static_cast<std::vector<std::unique_ptr<T>>*>(items.get()));
  };
  d.SetListOps(ops);
}

}  // namespace persistence
