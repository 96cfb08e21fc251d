#pragma once
// Anchor rods of the bonded anchors with their diameters; per anchor ID the rods it takes.

#include "db/article_mappers.h"
#include "db/family_mappers.h"
#include "db/generic_mapper.h"
#include "db/lookup_mappers.h"
#include "model/anchors/ankerstange.h"

#include <map>
#include <vector>

namespace db {

class TAnkerstangeDurchmesserMapper
    : public TGenericMapper<model::TAnkerstangeDurchmesser, model::IAnkerstangeDurchmesserList> {
 public:
  TAnkerstangeDurchmesserMapper(TDuebelDB& aDB, TDuebelartikelMapper& aDuebelartikelMapper,
                                TZubehoerartikelMapper& aZubehoerArtikelMapper);

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TAnkerstangeDurchmesser& aItem, TLiteQuery& aQuery) override;

 private:
  TDuebelartikelMapper* FDuebelArtikelMapper;
  TZubehoerartikelMapper* FZubehoerArtikelMapper;
};

class TAnkerstangenMapper : public TGenericMapper<model::TAnkerstange, model::IAnkerstangeList> {
 public:
  TAnkerstangenMapper(TDuebelDB& aDB, TGruppeMapper& aGruppeMapper, TBildMapper& aBildmapper,
                      TAnkerstangeDurchmesserMapper& aAnkerstangeDurchmesserMapper, TMaterialMapper& aMaterialMapper,
                      TFestigkeitsklasseMapper& aFestigkeitsklasseMapper, TProduktpaletteMapper& aProduktpaletteMapper);

  void LoadFromDB() override;
  /// The rods' pictures.
  void LoadBilder();
  /// The rods of each anchor ID.
  void LoadDuebelIDs();

  const std::map<std::int32_t, model::IAnkerstangeList>& DuebelID_ItemMap() const { return FDuebelID_ItemMap; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TAnkerstange& aItem, TLiteQuery& aQuery) override;

 private:
  TMaterialMapper* FMaterialMapper;
  TFestigkeitsklasseMapper* FFestigkeitsklasseMapper;
  TBildMapper* FBildmapper;
  TGruppeMapper* FGruppeMapper;
  TAnkerstangeDurchmesserMapper* FAnkerstangeDurchmesserMapper;
  std::map<std::int32_t, model::IAnkerstangeList> FDuebelID_ItemMap;
  TProduktpaletteMapper* FProduktpaletteMapper;
  // The diameters of each rod in the order of the diameter list, for the rows of one load.
  std::map<std::int32_t, std::vector<model::TAnkerstangeDurchmesser*>> FDurchmesserByRod;
};

}  // namespace db
