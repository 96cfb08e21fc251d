#pragma once
// The generic base of the property mappers: a table mapper that is created without a
// connection, takes one when it loads, and can hand out all records of one anchor.
//
// The records are owned by the mapper's ID map; the per-anchor lists only refer to them.

#include "db/duebel_mapper_intf.h"
#include "db/generic_mapper.h"
#include "model/records/extended_list.h"

#include <map>
#include <memory>
#include <vector>

namespace db {

template <class T>
using TPropertyList = std::shared_ptr<model::TExtendedList<T>>;

template <class T>
class TDuebelPropertyMapper : public TGenericMapper<T, TPropertyList<T>>, public IDuebelPropertyMapperOf<T> {
  using TBase = TGenericMapper<T, TPropertyList<T>>;

 public:
  TDuebelPropertyMapper(const std::string& aDBTableName, const std::string& aIDFieldName,
                        const TForeignKeyDescriptions& aFKDescriptions = {})
      : TBase(std::make_shared<model::TExtendedList<T>>(), nullptr, aDBTableName, "", "", aIDFieldName,
              aFKDescriptions) {}

  /// Loads the table with that connection.
  void LoadFromDB(TDuebelDB& aDB) override {
    this->SetDB(aDB);
    FItemDict.clear();
    TBase::LoadFromDB();
  }
  void LoadFromDB() override {
    FItemDict.clear();
    TBase::LoadFromDB();
  }
  void Clear() override {
    FItemDict.clear();
    TBase::Clear();
  }
  T* GetItem(std::int32_t aID) const override { return TBase::GetItem(aID); }

  /// A new list of the records of that anchor, in load order; empty when it has none.
  virtual std::vector<T*> GetByDuebelID(std::int32_t aDuebelID) const {
    auto it = FItemDict.find(aDuebelID);
    return it == FItemDict.end() ? std::vector<T*>{} : it->second;
  }

 protected:
  void AddToDict(std::int32_t aDuebelID, T& aItem) { FItemDict[aDuebelID].push_back(&aItem); }

 private:
  std::map<std::int32_t, std::vector<T*>> FItemDict;
};

}  // namespace db
