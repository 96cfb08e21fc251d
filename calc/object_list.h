#pragma once
// The typed object lists of the calculation data model.
//
// TObjectList<T> holds objects that it owns or only refers to, as chosen at creation: an owning
// list frees an item when it is removed and all items with itself. The query results that point
// into other lists are non-owning lists of the same class. Value lists are persistence::TList.
//
// Persisted as the platform's generic object list ("System.Generics.Collections.TObjectList<...>",
// which the automatic list handling recognises): an object holding "@Items". Only owning lists
// are read.

#include "core/base/errors.h"
#include "persistence/generic_lists.h"
#include "persistence/rtti/declare.h"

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

  /// Replaces the items by copies of aSource's: each a new T that takes its source item by
  /// T::Assign, so the copy never shares what the source owns.
  void AssignCopies(const TObjectList& aSource) {
    if (&aSource == this) return;
    Clear();
    for (const T* item : aSource) Add(std::make_unique<T>())->Assign(*item);
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  const std::vector<T*>& Items() const { return FItems; }

  /// Takes all items out, leaving the list empty; an owning list's items then belong to the
  /// caller (the persistence keeps them aside while it loads, to put them back if it fails).
  std::vector<T*> ReleaseItems() {
    std::vector<T*> items;
    items.swap(FItems);
    return items;
  }
  /// Replaces the items (freeing the current ones when the list owns them) by aItems.
  void RestoreItems(std::vector<T*>&& aItems) {
    Clear();
    FItems = std::move(aItems);
    aItems.clear();
  }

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
persistence::TClassHead PersistHead(persistence::TClassTag<TObjectList<T>>) {
  return persistence::detail::MakeClassHead<TObjectList<T>, persistence::TObject>(
      "System.Generics.Collections", "TObjectList<" + persistence::TypeOf<T>()->QualifiedName() + ">");
}

template <class T>
void PersistDescribe(persistence::TClassBuilder<TObjectList<T>>& d) {
  using L = TObjectList<T>;
  persistence::TListOps ops;
  ops.IsObjectList = true;
  ops.ItemTypeFn = &persistence::TypeOf<T>;
  ops.Count = [](const void* l) { return static_cast<const L*>(l)->Items().size(); };
  ops.Clear = [](void* l) { static_cast<L*>(l)->Clear(); };
  ops.ItemInstance = [](const void* l, std::size_t i) {
    return persistence::detail::InstanceOf(static_cast<const L*>(l)->Items()[i]);
  };
  ops.SetObjects = [](void* l, std::vector<persistence::TOwnedInstance>&& items) {
    auto* list = static_cast<L*>(l);
    std::vector<std::unique_ptr<T>> objects;
    objects.reserve(items.size());
    for (auto& item : items) objects.emplace_back(persistence::detail::TakeAs<T>(std::move(item)));
    list->Clear();
    for (auto& object : objects) list->Add(std::move(object));
  };
  // Items kept aside during a load: freed with the backup unless they are put back.
  struct TBackup {
    std::vector<T*> Items;
    bool Owns = true;
    ~TBackup() {
      if (Owns)
        for (T* p : Items) delete p;
    }
  };
  ops.Backup = [](void* l) -> std::shared_ptr<void> {
    auto* list = static_cast<L*>(l);
    auto backup = std::make_shared<TBackup>();
    backup->Owns = list->OwnsObjects();
    backup->Items = list->ReleaseItems();
    return backup;
  };
  ops.Restore = [](void* l, const std::shared_ptr<void>& aBackup) {
    static_cast<L*>(l)->RestoreItems(std::move(static_cast<TBackup*>(aBackup.get())->Items));
  };
  d.SetListOps(ops);
}

}  // namespace calc
