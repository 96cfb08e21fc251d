#pragma once
// Anchor families (product lines) and their groups (size series). Both read fixed SELECT texts
// that carry the main picture's data along.

#include "db/catalogue_mappers.h"
#include "db/generic_mapper.h"
#include "model/anchors/familie.h"

namespace db {

class TDBMapper;

class TFamilieMapper : public TGenericMapper<model::TFamilie, model::IFamilieList> {
 public:
  /// The force-transfer kinds, pictures, product ranges and accessories come from aBaseMapper.
  explicit TFamilieMapper(TDuebelDB& aDB, TDBMapper& aBaseMapper);

  TLiteQuery* GetSelectQuery() override;

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TFamilie& aItem, TLiteQuery& aQuery) override;

 private:
  TDBMapper* FBaseMapper;
};

class TGruppeMapper : public TGenericMapper<model::TGruppe, model::IGruppeList> {
 public:
  TGruppeMapper(TDuebelDB& aDB, TBildMapper& aBildMapper, TFamilieMapper& aFamilieMapper,
                TDokumentNummerMapper& aDokumentNummerMapper, TSprachMapper& aSprachMapper);

  TLiteQuery* GetSelectQuery() override;

  TBildMapper& Bildmapper() const { return *FBildmapper; }
  TDokumentNummerMapper& DokumentNummerMapper() const { return *FDokumentNummerMapper; }
  TFamilieMapper& FamilieMapper() const { return *FFamilieMapper; }
  TSprachMapper& SprachMapper() const { return *FSprachMapper; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TGruppe& aItem, TLiteQuery& aQuery) override;

 private:
  TBildMapper* FBildmapper;
  TDokumentNummerMapper* FDokumentNummerMapper;
  TFamilieMapper* FFamilieMapper;
  TSprachMapper* FSprachMapper;
};

}  // namespace db
