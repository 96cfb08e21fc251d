#pragma once
// Temperature ranges of the bonded anchors: the bond resistances of the European anchors per
// service temperature range (also per seismic performance category), and the ACI 318 ranges
// per unit system.

#include "db/duebel_property_mapper.h"
#include "model/records/temperaturbereich.h"

#include <string_view>

namespace db {

/// European ranges: ID, anchor and both temperatures; every record is listed and kept per
/// anchor.
template <class T>
class TCustomTemperaturBereichECMapper : public TDuebelPropertyMapper<T> {
 public:
  using TDuebelPropertyMapper<T>::TDuebelPropertyMapper;

 protected:
  std::int32_t FillItem(T& aItem, TLiteQuery& aQuery) override {
    const std::int32_t key = TDuebelPropertyMapper<T>::FillItem(aItem, aQuery);
    aItem.SetDuebel_ID(aQuery.FieldByName("Duebel_ID").AsInteger());
    aItem.SetKurzzeitTemperatur(aQuery.FieldByName("KurzzeitTemperatur").AsFloat());
    aItem.SetLangzeitTemperatur(aQuery.FieldByName("LangzeitTemperatur").AsFloat());
    this->FList->Add(&aItem);
    this->AddToDict(aItem.Duebel_ID(), aItem);
    return key;
  }
};

class TTemperaturBereichMapperTR029 : public TCustomTemperaturBereichECMapper<model::TTemperaturbereichTR029> {
 public:
  static constexpr std::string_view kClassName = "TTemperaturBereichMapperTR029";
  TTemperaturBereichMapperTR029();

 protected:
  std::int32_t FillItem(model::TTemperaturbereichTR029& aItem, TLiteQuery& aQuery) override;
};

/// The ranges of one seismic performance category (the rows with IsSeismicCx = category).
class TTemperaturBereichMapperTR029Seismic
    : public TCustomTemperaturBereichECMapper<model::TTemperaturbereichTR029Seismic> {
 public:
  explicit TTemperaturBereichMapperTR029Seismic(int aSeismicCategory);

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  std::int32_t FillItem(model::TTemperaturbereichTR029Seismic& aItem, TLiteQuery& aQuery) override;

 private:
  int FSeismicCategory;
};

class TTemperaturBereichMapperTR029SeismicC1 : public TTemperaturBereichMapperTR029Seismic {
 public:
  static constexpr std::string_view kClassName = "TTemperaturBereichMapperTR029SeismicC1";
  TTemperaturBereichMapperTR029SeismicC1() : TTemperaturBereichMapperTR029Seismic(1) {}
};

class TTemperaturBereichMapperTR029SeismicC2 : public TTemperaturBereichMapperTR029Seismic {
 public:
  static constexpr std::string_view kClassName = "TTemperaturBereichMapperTR029SeismicC2";
  TTemperaturBereichMapperTR029SeismicC2() : TTemperaturBereichMapperTR029Seismic(2) {}
};

/// ACI 318 ranges of one unit system; listed, not kept per anchor (the anchor mapper picks
/// an anchor's ranges from the list).
class TTemperaturBereichAci318Mapper : public TDuebelPropertyMapper<model::TTemperaturbereichACI318> {
 public:
  explicit TTemperaturBereichAci318Mapper(model::TUnitSystem aUnitSystem);

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  std::int32_t FillItem(model::TTemperaturbereichACI318& aItem, TLiteQuery& aQuery) override;

 private:
  model::TUnitSystem FUnitSystem;
};

class TTemperaturBereichAci318MetricMapper : public TTemperaturBereichAci318Mapper {
 public:
  static constexpr std::string_view kClassName = "TTemperaturBereichAci318MetricMapper";
  TTemperaturBereichAci318MetricMapper() : TTemperaturBereichAci318Mapper(model::TUnitSystem::usMetric) {}
};

class TTemperaturBereichAci318ImperialMapper : public TTemperaturBereichAci318Mapper {
 public:
  static constexpr std::string_view kClassName = "TTemperaturBereichAci318ImperialMapper";
  TTemperaturBereichAci318ImperialMapper() : TTemperaturBereichAci318Mapper(model::TUnitSystem::usImperial) {}
};

/// The filter of the ACI 318 tables by unit system: aTable."aColumn" in the IDs of the unit
/// system with that ordinal (the ordinal bound as a parameter).
std::string UnitSystemCondition(const std::string& aTable, const std::string& aColumn, model::TUnitSystem aUnitSystem,
                                TDBParams& aParams);

}  // namespace db
