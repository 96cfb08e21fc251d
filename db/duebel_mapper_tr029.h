#pragma once
// The anchors of the European design method (TR 029 / EN 1992-4 family), mechanical and
// bonded, with their seismic and fire records and their temperature ranges.

#include "db/duebel_mapper_eu.h"
#include "model/anchors/duebel_tr029.h"

namespace db {

/// The TR 029 level: table DuebelTR029 and the property mappers of the European records.
class TCustomDuebelTR029Mapper : public TCustomDuebelBetonECMapper {
 public:
  using TAnchor = model::TDuebel_TR029;

  std::string GetTableName() override { return "DuebelTR029"; }
  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  /// Fire, seismic and the three temperature-range mappers.
  void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) override;
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
  /// Seismic record (seismic anchors only) with its ranges, fire record (anchors with fire
  /// resistances only), temperature ranges.
  void AssignOptions(model::TCustomDuebel& aDuebel) override;
};

/// The mapper registered for TDuebel_TR029 (the data module derives its own to give the
/// anchors program-wide IDs).
class TDuebelTR029Mapper : public TDuebelMapperOf<model::TDuebel_TR029, TCustomDuebelTR029Mapper> {};

}  // namespace db
