#pragma once
// Small record and list classes of the mapper tests: a record with an ID and a shared list
// that refers to records without owning them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace db::testing {

class TTestRecord {
 public:
  virtual ~TTestRecord() = default;
  int ID() const { return FID; }
  void SetID(int aID) { FID = aID; }

 private:
  int FID = -1;
};

template <class T>
class TTestList {
 public:
  void Add(T* aItem) { FItems.push_back(aItem); }
  void Remove(T* aItem) {
    auto it = std::find(FItems.begin(), FItems.end(), aItem);
    if (it != FItems.end()) FItems.erase(it);
  }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool Contains(const T* aItem) const { return std::find(FItems.begin(), FItems.end(), aItem) != FItems.end(); }
  T* GetByID(int aID) const {
    for (T* item : FItems)
      if (item->ID() == aID) return item;
    return nullptr;
  }
  T* operator[](int i) const { return FItems[static_cast<std::size_t>(i)]; }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::vector<T*> FItems;
};

template <class T>
using TTestListHandle = std::shared_ptr<TTestList<T>>;

template <class T>
TTestListHandle<T> NewList() {
  return std::make_shared<TTestList<T>>();
}

}  // namespace db::testing
