#pragma once
// Small object lists under the formula parser.
//
// TOCollection owns its elements: removing one through AtFree/DoFree/FreeAll hands it to
// FreeItem, which deletes it. TNoOwnerCollection never frees. TSortedCollection keeps its
// elements in key order and, with Duplicates false, holds at most one element per key.
//
// A list that is handed an element it refuses (a duplicate key) or replaces (AddReplace) passes
// that element to FreeItem, so an owning list never loses one.
//
// FreeItem is virtual; a destructor only reaches the override of its own class, so every class
// that overrides FreeItem empties itself in its own destructor.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace model {

template <class T>
class TOCollection {
 public:
  explicit TOCollection(int ACapacity = 0) {
    if (ACapacity > 0) FItems.reserve(static_cast<std::size_t>(ACapacity));
  }
  TOCollection(const TOCollection&) = delete;
  TOCollection& operator=(const TOCollection&) = delete;
  virtual ~TOCollection() { FreeAll(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  T* Items(int Index) const { return FItems.at(CheckIndex(Index)); }
  T* operator[](int Index) const { return Items(Index); }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  /// Appends; the list takes the element.
  int Append(T* Item) {
    FItems.push_back(Item);
    return Count() - 1;
  }
  void Insert(int Index, T* Item) {
    if (Index < 0 || Index > Count()) throw std::out_of_range(IndexMessage(Index));
    FItems.insert(FItems.begin() + Index, Item);
  }
  /// Puts Item at Index in place of the element there, which is not freed.
  void SetItem(int Index, T* Item) { FItems.at(CheckIndex(Index)) = Item; }
  /// Takes the element out of the list without freeing it.
  T* Delete(int Index) {
    T* item = Items(Index);
    FItems.erase(FItems.begin() + Index);
    return item;
  }
  /// Index of the element itself, -1 when it is not in the list.
  int IndexOfItem(const T* Item) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i] == Item) return static_cast<int>(i);
    return -1;
  }

  virtual void FreeItem(T* Item) { delete Item; }

  void AtFree(int Index) { FreeItem(Delete(Index)); }
  void DoFree(T* Item) {
    int i = IndexOfItem(Item);
    if (i >= 0) AtFree(i);
  }
  void FreeAll() {
    // Take the elements out first so FreeItem never sees a half-emptied list.
    std::vector<T*> items;
    items.swap(FItems);
    for (T* item : items) FreeItem(item);
  }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  int CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw std::out_of_range(IndexMessage(Index));
    return Index;
  }
  static std::string IndexMessage(int Index) { return "List index out of bounds (" + std::to_string(Index) + ")"; }

  std::vector<T*> FItems;
};

template <class T>
class TNoOwnerCollection : public TOCollection<T> {
 public:
  using TOCollection<T>::TOCollection;
  ~TNoOwnerCollection() override { this->FreeAll(); }
  void FreeItem(T*) override {}
};

template <class T, class TKey = const T*>
class TSortedCollection : public TOCollection<T> {
 public:
  explicit TSortedCollection(int ACapacity = 0) : TOCollection<T>(ACapacity) {}

  bool Duplicates = false;

  /// Negative, 0 or positive as Key1 sorts before, with or after Key2.
  virtual int Compare(const TKey& Key1, const TKey& Key2) const = 0;

  virtual TKey KeyOf(T* Item) const {
    if constexpr (std::is_convertible_v<T*, TKey>) return Item;
    else throw std::logic_error("TSortedCollection.KeyOf is not implemented");
  }

  /// Search by halving: true when the key is present; Index is its position (the first of
  /// several equal keys) or, when absent, where it would be inserted.
  virtual bool Search(const TKey& Key, int& Index) const {
    int low = 0, high = this->Count() - 1;
    bool found = false;
    while (low <= high) {
      int middle = low + (high - low) / 2;
      int c = Compare(KeyOf(this->FItems[static_cast<std::size_t>(middle)]), Key);
      if (c < 0) {
        low = middle + 1;
      } else {
        high = middle - 1;
        if (c == 0) {
          found = true;
          if (!Duplicates) low = middle;
        }
      }
    }
    Index = low;
    return found;
  }

  virtual int IndexOf(T* Item) const {
    int i;
    if (!Search(KeyOf(Item), i)) return -1;
    if (!Duplicates) return i;
    const TKey key = KeyOf(Item);
    for (; i < this->Count(); ++i) {
      T* at = this->FItems[static_cast<std::size_t>(i)];
      if (at == Item) return i;
      if (Compare(KeyOf(at), key) != 0) break;
    }
    return -1;
  }

  /// Inserts in key order and returns the index. A duplicate key that is not allowed leaves
  /// the list unchanged; the element is passed to FreeItem (unless it is the one already
  /// there) and -1 is returned.
  virtual int Add(T* Item) {
    int i;
    if (Search(KeyOf(Item), i) && !Duplicates) {
      if (this->FItems[static_cast<std::size_t>(i)] != Item) this->FreeItem(Item);
      return -1;
    }
    this->FItems.insert(this->FItems.begin() + i, Item);
    return i;
  }

  /// Add, replacing the element of the same key; the replaced element goes to FreeItem.
  virtual int AddReplace(T* Item) {
    int i;
    if (Search(KeyOf(Item), i)) {
      T* old = this->Delete(i);
      if (old != Item) this->FreeItem(old);
    }
    return Add(Item);
  }
};

}  // namespace model
