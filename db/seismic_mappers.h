#pragma once
// Seismic and fire data of the European anchors, one record per anchor, found by the
// anchor's database ID.

#include "db/duebel_property_mapper.h"
#include "model/anchors/seismic_records.h"

#include <map>
#include <string_view>

namespace db {

/// Fire exposure per anchor (key "Duebel_ID"; the record's ID is not set).
class TBrandbeanspruchungECMapper : public TDuebelPropertyMapper<model::TBrandbeanspruchungEC> {
 public:
  static constexpr std::string_view kClassName = "TBrandbeanspruchungECMapper";
  TBrandbeanspruchungECMapper();

 protected:
  std::int32_t FillItem(model::TBrandbeanspruchungEC& aItem, TLiteQuery& aQuery) override;
};

/// The columns of the seismic data shared by the European design methods.
void FillSeismicBetonEC(model::TSeismicBetonEC& aItem, TLiteQuery& aQuery);

/// The drilling methods per anchor ID of table SeismikDuebel_Bohrverfahren.
std::map<std::int32_t, model::TBohrverfahrenTypeSet> LoadSeismicBohrverfahren(TDuebelDB& aDB);

/// The seismic data shared by the European design methods, with the drilling methods
/// admissible under seismic actions (table SeismikDuebel_Bohrverfahren).
template <class T>
class TSeismicBetonECMapper : public TDuebelPropertyMapper<T> {
  using TBase = TDuebelPropertyMapper<T>;

 public:
  using TBase::TBase;

  void LoadFromDB(TDuebelDB& aDB) override {
    this->SetDB(aDB);
    FSeismicBohrverfahren = LoadSeismicBohrverfahren(aDB);
    TBase::LoadFromDB(aDB);
  }
  void Clear() override {
    FSeismicBohrverfahren.clear();
    TBase::Clear();
  }
  /// The anchor's record with its seismic drilling methods (the empty set when it has none).
  T* GetItem(std::int32_t aID) const override {
    T* item = TBase::GetItem(aID);
    if (item) item->SetBohrverfahren(SeismicBohrverfahrenOf(aID));
    return item;
  }

 protected:
  std::int32_t FillItem(T& aItem, TLiteQuery& aQuery) override {
    const std::int32_t key = aQuery.FieldByName("Duebel_ID").AsInteger();
    aItem.SetID(aQuery.FieldByName("CustomEUSeismikID").AsInteger());
    FillSeismicBetonEC(aItem, aQuery);
    if (auto it = FSeismicBohrverfahren.find(key); it != FSeismicBohrverfahren.end())
      aItem.SetBohrverfahren(it->second);
    return key;
  }

 private:
  model::TBohrverfahrenTypeSet SeismicBohrverfahrenOf(std::int32_t aID) const {
    auto it = FSeismicBohrverfahren.find(aID);
    return it == FSeismicBohrverfahren.end() ? model::TBohrverfahrenTypeSet{} : it->second;
  }

  std::map<std::int32_t, model::TBohrverfahrenTypeSet> FSeismicBohrverfahren;
};

class TSeismicTR029Mapper : public TSeismicBetonECMapper<model::TSeismicTR029> {
 public:
  static constexpr std::string_view kClassName = "TSeismicTR029Mapper";
  TSeismicTR029Mapper();

 protected:
  std::int32_t FillItem(model::TSeismicTR029& aItem, TLiteQuery& aQuery) override;
};

}  // namespace db
