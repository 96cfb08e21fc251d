#pragma once
// The data sets of the ACI 318 anchors: one per anchor and unit system, read from the
// anchor kind's table joined with BaseAnchorData, found by the anchor's database ID.

#include "db/duebel_property_mapper.h"
#include "model/anchors/anchor_data_aci318.h"

#include <string_view>

namespace db {

/// " Table."Table-UnitSystem_UnitSystemID" in (ids of the unit system) AND" the same column
/// equal to that of the base row.
std::string AnchorDataUnitSystemFilter(const std::string& aDBTableName, model::TUnitSystem aUnitSystem,
                                       TDBParams& aParams);
/// The columns of BaseAnchorData.
void FillBaseAnchorData(model::TCustomAnchorData_ACI318& aItem, TLiteQuery& aQuery);

/// The common columns of BaseAnchorData; T is the data-set class.
template <class T>
class TBaseAnchorDataMapper : public TDuebelPropertyMapper<T> {
  using TBase = TDuebelPropertyMapper<T>;

 public:
  /// aDBTableName: the anchor kind's table; only rows of aUnitSystem (in it and in its base row)
  /// are read.
  TBaseAnchorDataMapper(const std::string& aDBTableName, model::TUnitSystem aUnitSystem)
      : TBase(aDBTableName, "Duebel_ID", {{aDBTableName, "Duebel_ID", "BaseAnchorData", "Duebel_ID"}}),
        FUnitSystem(aUnitSystem) {}

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override {
    TBase::GetWhereClause(aWhere, aParams);
    aWhere += AnchorDataUnitSystemFilter(this->DBTableName(), FUnitSystem, aParams);
  }
  std::int32_t FillItem(T& aItem, TLiteQuery& aQuery) override {
    const std::int32_t key = TBase::FillItem(aItem, aQuery);
    aItem.SetID(aQuery.FieldByName("BaseAnchorDataID").AsInteger());
    FillBaseAnchorData(aItem, aQuery);
    return key;
  }

 private:
  model::TUnitSystem FUnitSystem;
};

class TAdhesiveAnchorDataMapper : public TBaseAnchorDataMapper<model::TAnchorData_ACI318_Adhesive> {
 public:
  explicit TAdhesiveAnchorDataMapper(model::TUnitSystem aUnitSystem)
      : TBaseAnchorDataMapper("AdhesiveAnchorData", aUnitSystem) {}

 protected:
  std::int32_t FillItem(model::TAnchorData_ACI318_Adhesive& aItem, TLiteQuery& aQuery) override;
};

class TAdhesiveAnchorDataMetricMapper : public TAdhesiveAnchorDataMapper {
 public:
  static constexpr std::string_view kClassName = "TAdhesiveAnchorDataMetricMapper";
  TAdhesiveAnchorDataMetricMapper() : TAdhesiveAnchorDataMapper(model::TUnitSystem::usMetric) {}
};

class TAdhesiveAnchorDataImperialMapper : public TAdhesiveAnchorDataMapper {
 public:
  static constexpr std::string_view kClassName = "TAdhesiveAnchorDataImperialMapper";
  TAdhesiveAnchorDataImperialMapper() : TAdhesiveAnchorDataMapper(model::TUnitSystem::usImperial) {}
};

class TMechanicalAnchorDataMapper : public TBaseAnchorDataMapper<model::TAnchorData_ACI318_Mechanical> {
 public:
  explicit TMechanicalAnchorDataMapper(model::TUnitSystem aUnitSystem)
      : TBaseAnchorDataMapper("MechanicalAnchorData", aUnitSystem) {}

 protected:
  std::int32_t FillItem(model::TAnchorData_ACI318_Mechanical& aItem, TLiteQuery& aQuery) override;
};

class TMechanicalAnchorDataMetricMapper : public TMechanicalAnchorDataMapper {
 public:
  static constexpr std::string_view kClassName = "TMechanicalAnchorDataMetricMapper";
  TMechanicalAnchorDataMetricMapper() : TMechanicalAnchorDataMapper(model::TUnitSystem::usMetric) {}
};

class TMechanicalAnchorDataImperialMapper : public TMechanicalAnchorDataMapper {
 public:
  static constexpr std::string_view kClassName = "TMechanicalAnchorDataImperialMapper";
  TMechanicalAnchorDataImperialMapper() : TMechanicalAnchorDataMapper(model::TUnitSystem::usImperial) {}
};

}  // namespace db
