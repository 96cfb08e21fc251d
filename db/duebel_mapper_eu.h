#pragma once
// The levels of the anchor mapper chain shared by the European anchors: the European level
// (fire resistances, drilling methods, working life, partner anchors) and the two concrete
// levels. Each level joins one more table and reads the columns of its anchor class.

#include "db/duebel_mapper.h"
#include "model/anchors/custom_duebel_beton_ec.h"

#include <map>

namespace db {

class TCustomDuebelEUMapper : public TCustomDuebelMapper {
 public:
  using TAnchor = model::TCustomDuebelEU;

  /// Assigns the partner anchors. A cracked anchor without its uncracked twin is dropped and
  /// named in the error log ("Partnerduebel for %s not assigned"); the others load.
  bool AfterLoadAll() override;
  /// Then fire resistances, drilling methods and working life per anchor.
  void LoadOptionTables() override;
  std::string GetSelectFields() override;
  std::string GetTableName() override { return "Duebel"; }
  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  void Clear() override;
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
  void AssignOptions(model::TCustomDuebel& aDuebel) override;

 protected:
  std::map<std::int32_t, model::TFeuerwiderstaende> FFeuerwiderstaende;
  std::map<std::int32_t, model::TBohrverfahrenTypeSet> FBohrverfahrenTypeSets;
  std::map<std::int32_t, model::TNutzungsdauer> FNutzungsdauer;
};

class TCustomDuebelSimpleConcreteECMapper : public TCustomDuebelEUMapper {
 public:
  using TAnchor = model::TCustomDuebelSimpleConcreteEC;

  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
};

class TCustomDuebelBetonECMapper : public TCustomDuebelSimpleConcreteECMapper {
 public:
  using TAnchor = model::TCustomDuebelBetonEC;

  std::string GetForeignKeyConditions(TDBParams& aParams) override;
  std::string GetForeignKeyTables() override;
  void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery) override;
};

/// aA and aB are the same product for the other concrete state.
bool IsCrackedPartner(const model::TCustomDuebelEU& aA, const model::TCustomDuebelEU& aB);
/// aA and aB are the same product in another anchorage depth (aA's combinations decide).
bool IsDepthPartner(const model::TCustomDuebelEU& aA, const model::TCustomDuebelEU& aB);

}  // namespace db
