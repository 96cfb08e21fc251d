#pragma once
// The descriptive side of the product range: pictures, steel profiles, documents, product
// ranges with their countries, head forms and mortar and screw families. Each resolves its
// link tables after its rows; the head-form and screw-family mappers also keep, per anchor
// ID, the lists that the anchor mappers fetch.

#include "db/country_mappers.h"
#include "db/generic_mapper.h"
#include "db/lookup_mappers.h"
#include "model/records/dokument.h"
#include "model/records/product_records.h"

#include <map>
#include <string>
#include <vector>

namespace db {

class TZubehoerartikelMapper;

class TBildMapper : public TGenericMapper<model::TBild, model::IBildList> {
 public:
  TBildMapper(TDuebelDB& aDB, TMaterialMapper& aMaterialMapper);

 protected:
  std::int32_t FillItem(model::TBild& aItem, TLiteQuery& aQuery) override;

 private:
  TMaterialMapper* FMaterialMapper;
};

class TProfilMapper : public TGenericMapper<model::TDBProfil, model::IProfilList> {
 public:
  explicit TProfilMapper(TDuebelDB& aDB);

 protected:
  void CheckEnumerations() override;
  std::int32_t FillItem(model::TDBProfil& aItem, TLiteQuery& aQuery) override;
};

class TDokumentNummerMapper : public TGenericMapper<model::TDokumentNummer, model::IDokumentNummerList> {
 public:
  TDokumentNummerMapper(TDuebelDB& aDB, TSprachMapper& aSprachMapper);

 protected:
  std::int32_t FillItem(model::TDokumentNummer& aItem, TLiteQuery& aQuery) override;

 private:
  TSprachMapper* FSprachMapper;
};

class TDokumentDateiMapper : public TGenericMapper<model::TDokumentDatei, model::IDokumentDateiList> {
 public:
  TDokumentDateiMapper(TDuebelDB& aDB, TDokumentNummerMapper& aDokumentNummerMapper, TSprachMapper& aSprachMapper);

 protected:
  std::int32_t FillItem(model::TDokumentDatei& aItem, TLiteQuery& aQuery) override;

 private:
  TSprachMapper* FSprachmapper;
  TDokumentNummerMapper* FDokumentNummerMapper;
};

/// The product ranges of the programmes. A range that several of the programmes offer is
/// loaded once; it is the standard range when any of them names it so.
class TProduktpaletteMapper : public TGenericMapper<model::TProduktpalette, model::IProduktpaletteList> {
 public:
  TProduktpaletteMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen, TLandMapper& aLandMapper);

  /// " Programm_Produktpalette.Programm_ID in (SELECT ID FROM Programm WHERE Name in (?, ...))"
  /// and its parameters.
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TProduktpalette& aItem, TLiteQuery& aQuery) override;
  bool MergeDuplicate(model::TProduktpalette& aLoaded, model::TProduktpalette& aDuplicate) override;

 private:
  TLandMapper* FLandMapper;
  std::vector<std::string> FProgrammeignungen;
};

class TDuebelKopfformMapper : public TGenericMapper<model::TDuebelKopfform, model::IDuebelKopfformList> {
 public:
  TDuebelKopfformMapper(TDuebelDB& aDB, TBildMapper& aBildmapper, TProduktpaletteMapper& aProduktpaletteMapper);

  /// The head forms of each anchor ID.
  const std::map<std::int32_t, model::IDuebelKopfformList>& DuebelID_ItemMap() const { return FDuebelID_ItemMap; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TDuebelKopfform& aItem, TLiteQuery& aQuery) override;

 private:
  TProduktpaletteMapper* FProduktpaletteMapper;
  TBildMapper* FBildmapper;
  std::map<std::int32_t, model::IDuebelKopfformList> FDuebelID_ItemMap;
};

class TMoertelfamilieMapper : public TGenericMapper<model::TMoertelFamilie, model::IMoertelFamilieList> {
 public:
  TMoertelfamilieMapper(TDuebelDB& aDB, TBildMapper& aBildmapper, TProduktpaletteMapper& aProduktpaletteMapper,
                        TZubehoerartikelMapper& aZubehoerMapper);

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TMoertelFamilie& aItem, TLiteQuery& aQuery) override;

 private:
  TProduktpaletteMapper* FProduktpaletteMapper;
  TBildMapper* FBildmapper;
  TZubehoerartikelMapper* FZubehoerMapper;
};

class TSchraubenfamilieMapper : public TGenericMapper<model::TSchraubenFamilie, model::ISchraubenfamilieList> {
 public:
  TSchraubenfamilieMapper(TDuebelDB& aDB, TBildMapper& aBildmapper, TProduktpaletteMapper& aProduktpaletteMapper);

  /// The screw families of each anchor ID.
  const std::map<std::int32_t, model::ISchraubenfamilieList>& DuebelID_ItemMap() const { return FDuebelID_ItemMap; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TSchraubenFamilie& aItem, TLiteQuery& aQuery) override;

 private:
  TBildMapper* FBildmapper;
  std::map<std::int32_t, model::ISchraubenfamilieList> FDuebelID_ItemMap;
};

}  // namespace db
