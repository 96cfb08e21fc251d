#pragma once
// The anchors of ACI 318: mechanical and adhesive anchors, each with a metric and an imperial
// data set of the same product, their seismic design categories and, for adhesive anchors,
// the bond-strength temperature ranges of both data sets.

#include "db/duebel_mapper.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"

#include <map>

namespace db {

/// The level shared by both ACI 318 anchor kinds.
class TCustomDuebelACI318Mapper : public TCustomDuebelMapper {
 public:
  using TAnchor = model::TCustomDuebel_ACI318;

  /// Then the ACI 318 lookup tables against their enumerations.
  void CheckEnumerations() override;
  /// Then the drilling methods per anchor.
  void LoadOptionTables() override;
  /// Leaves out, and names in the error log, the anchors whose data no calculation can use.
  bool AfterLoadAll() override;
  std::string GetTableName() override { return "DuebelACI318"; }
  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  /// The seismic-category mapper.
  void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) override;
  void Clear() override;
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
  /// Then the drilling methods of Duebel_Bohrverfahren, whatever combinations the anchor has.
  void AssignOptions(model::TCustomDuebel& aDuebel) override;

 protected:
  std::map<std::int32_t, model::TBohrverfahrenTypeSet> FBohrverfahrenTypeSets;
};

class TCustomDuebelACI318AdhesiveMapper : public TCustomDuebelACI318Mapper {
 public:
  using TAnchor = model::TDuebel_ACI318_Adhesive;

  std::string GetTableName() override { return "DuebelACI318Adhesive"; }
  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  /// Then both data-set mappers and both temperature-range mappers.
  void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) override;
  /// Then the data sets and their temperature ranges.
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
};

class TCustomDuebelACI318MechanicalMapper : public TCustomDuebelACI318Mapper {
 public:
  using TAnchor = model::TDuebel_ACI318_Mechanical;

  /// Then the installation types.
  void CheckEnumerations() override;
  std::string GetTableName() override { return "DuebelACI318Mechanical"; }
  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  /// Then both data-set mappers.
  void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) override;
  /// Then the data sets.
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
};

/// The mappers registered for the two ACI 318 anchor classes (the data module derives its own
/// to give the anchors program-wide IDs).
class TDuebelACI318AdhesiveMapper
    : public TDuebelMapperOf<model::TDuebel_ACI318_Adhesive, TCustomDuebelACI318AdhesiveMapper> {};
class TDuebelACI318MechanicalMapper
    : public TDuebelMapperOf<model::TDuebel_ACI318_Mechanical, TCustomDuebelACI318MechanicalMapper> {};

}  // namespace db
