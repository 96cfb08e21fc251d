#pragma once
// The generic base of every table mapper: one class per record type.
//
// T is a product record (a model::TDBObject) with a parameterless constructor; L is its typed
// list (the shared, non-owning I...List of the model). The mapper owns every
// object it loaded, under its key, and lists the ones the program sees in its list. Objects of
// one load stay valid until the next load or Clear of the mapper.

#include "core/base/enums.h"
#include "db/custom_mapper.h"
#include "model/records/db_object.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace db {

namespace detail {

// The list behind a handle: lists are shared (held through a pointer-like handle).
template <class L>
auto& ListOf(L& aList) {
  if constexpr (requires { *aList; })
    return *aList;
  else
    return aList;
}

}  // namespace detail

template <class T, class L>
  requires std::derived_from<T, model::TDBObject> && std::default_initializable<T>
class TGenericMapper : public TCustomMapper {
 public:
  TGenericMapper(L aItemList, TDuebelDB& aDB, const std::string& aDBTableName,
                 const std::string& aOrderFieldName, const std::string& aGroupByFieldName,
                 const std::string& aIDFieldName, const TForeignKeyDescriptions& aFKDescriptions)
      : TCustomMapper(aDB, aDBTableName, aOrderFieldName, aGroupByFieldName, aIDFieldName, aFKDescriptions),
        FList(std::move(aItemList)) {
    if (detail::ListOf(FList).Count() > 0) detail::ListOf(FList).Clear();
  }
  /// A mapper without connection yet; it takes one before it loads.
  TGenericMapper(L aItemList, TDuebelDB* aDB, const std::string& aDBTableName, const std::string& aOrderFieldName,
                 const std::string& aGroupByFieldName, const std::string& aIDFieldName,
                 const TForeignKeyDescriptions& aFKDescriptions)
      : TCustomMapper(aDB, aDBTableName, aOrderFieldName, aGroupByFieldName, aIDFieldName, aFKDescriptions),
        FList(std::move(aItemList)) {
    if (detail::ListOf(FList).Count() > 0) detail::ListOf(FList).Clear();
  }

  ~TGenericMapper() override {
    // The list only refers to the objects: empty it before they go.
    detail::ListOf(FList).Clear();
  }

  void LoadFromDB() override {
    // The list is emptied together with the objects, so it never refers to freed ones.
    detail::ListOf(FList).Clear();
    FIDMap.clear();
    FRejected.clear();
    CheckEnumerations();
    TLiteQuery* query = GetSelectQuery();
    if (query) {
      for (query->Execute(); !query->Eof(); query->Next()) {
        auto item = std::make_unique<T>();
        std::int32_t key;
        try {
          key = FillItem(*item, *query);
        } catch (...) {
          Reject(std::move(item));
          throw;
        }
        auto [slot, added] = FIDMap.try_emplace(key);
        if (!added) {
          const bool merged = MergeDuplicate(*slot->second, *item);
          Reject(std::move(item));
          if (merged) continue;
          throw EDuebelDBError("Duplicates not allowed");
        }
        slot->second = std::move(item);
      }
    }
    LoadZuordnungen();
    DB().ReleaseQuery(query);
  }

  void Clear() override {
    detail::ListOf(FList).Clear();
    FIDMap.clear();
    FRejected.clear();
    ClearZuordnungen();
  }

  /// The object loaded under that key, nullptr when none.
  T* GetItem(std::int32_t aID) const override {
    auto it = FIDMap.find(aID);
    return it == FIDMap.end() ? nullptr : it->second.get();
  }

  const L& ItemList() const { return FList; }
  /// Every loaded object by key (listed or not).
  const std::map<std::int32_t, std::unique_ptr<T>>& IDMap() const { return FIDMap; }

  /// Checks a lookup table against the enumeration E (see CheckEnumeration of the utilities).
  template <core::NamedEnum E>
  void CheckEnumeration(const std::string& aIDField, const std::string& aNameField,
                        const std::string& aTableName) {
    db::CheckEnumeration<E>(DB(), aIDField, aNameField, aTableName);
  }

 protected:
  /// Fills the new object from the current row and returns its key. The base sets the ID from
  /// the ID column; an override calls it first and lists the object itself.
  virtual std::int32_t FillItem(T& aItem, TLiteQuery& aQuery) {
    const std::int32_t id = aQuery.FieldByName(FIDFieldname).AsInteger();
    aItem.SetID(id);
    return id;
  }

  /// A row whose key is already loaded: true when the subclass took what the row adds into
  /// the loaded object (the row's own object is then dropped); false, the default, stops the
  /// load with the duplicate-key error.
  virtual bool MergeDuplicate(T& aLoaded, T& aDuplicate) { return false; }

  L FList;
  std::map<std::int32_t, std::unique_ptr<T>> FIDMap;

 private:
  // An object whose row failed may already be linked from other objects; it is taken off the
  // list and kept alive until the next load, so no link ever points to freed memory.
  void Reject(std::unique_ptr<T> aItem) {
    auto& list = detail::ListOf(FList);
    while (list.Contains(aItem.get())) list.Remove(aItem.get());
    FRejected.push_back(std::move(aItem));
  }

  std::vector<std::unique_ptr<T>> FRejected;
};

}  // namespace db
