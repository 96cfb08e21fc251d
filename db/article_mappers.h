#pragma once
// The orderable articles of the loaded product ranges: the general article rows and the
// anchor, accessory, mortar and screw articles that extend them, and the connection-thread
// diameters of anchor articles.
//
// Keys: the general articles are stored under "ArtikelID", and so are the specific articles
// (their GetItem takes an article ID), while their ID field holds their own ID column.

#include "db/catalogue_mappers.h"
#include "db/generic_mapper.h"
#include "model/records/product_records.h"

#include <map>
#include <string>

namespace db {

class TArtikelMapper : public TGenericMapper<model::TArtikel, model::IArtikelList> {
 public:
  TArtikelMapper(TDuebelDB& aDB, TProduktpaletteMapper& aProduktpaletteMapper);

  /// " <aTable>.<aColumn> in (SELECT Artikel_ID FROM Artikel_Produktpalette WHERE
  /// Produktpalette_ID in (<the range mapper's key sub-select>))": the articles of the ranges
  /// that mapper loads.
  static void RangeFilter(TProduktpaletteMapper& aProduktpaletteMapper, const std::string& aTable,
                          const std::string& aColumn, std::string& aWhere, TDBParams& aParams);

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TArtikel& aItem, TLiteQuery& aQuery) override;

 private:
  TProduktpaletteMapper* FProduktpaletteMapper;
};

class TAnschlussgewindeDurchmesserMapper
    : public TGenericMapper<model::TAnschlussgewindeDurchmesser, model::IAnschlussgewindeDurchmesserList> {
 public:
  explicit TAnschlussgewindeDurchmesserMapper(TDuebelDB& aDB);

 protected:
  std::int32_t FillItem(model::TAnschlussgewindeDurchmesser& aItem, TLiteQuery& aQuery) override;
};

/// A specific article mapper: filtered to the articles of the loaded ranges; its FillItem
/// copies the general article's data (the article part) and returns the article ID.
template <class T, class L>
class TSpecificArtikelMapper : public TGenericMapper<T, L> {
  using Base = TGenericMapper<T, L>;

 public:
  TSpecificArtikelMapper(L aItemList, TDuebelDB& aDB, const std::string& aTable, const std::string& aIDField,
                         const TForeignKeyDescriptions& aFKDescriptions, TArtikelMapper& aArtikelMapper,
                         TProduktpaletteMapper& aProduktpaletteMapper)
      : Base(std::move(aItemList), aDB, aTable, aIDField, "", aIDField, aFKDescriptions),
        FArtikelMapper(&aArtikelMapper), FProduktpaletteMapper(&aProduktpaletteMapper) {}

  TArtikelMapper& ArtikelMapper() const { return *FArtikelMapper; }

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override {
    TArtikelMapper::RangeFilter(*FProduktpaletteMapper, this->FDBTableName, "Artikel_ID", aWhere, aParams);
  }

  /// The general article's number, name, packing unit, ranges (the same list) and texts;
  /// without one the article ID is -1. The key is the article ID.
  std::int32_t FillArtikel(T& aItem, TLiteQuery& aQuery) {
    TLiteField& artikelID = aQuery.FieldByName("Artikel_ID");
    if (artikelID.IsNull()) {
      aItem.SetArtikelID(-1);
      return -1;
    }
    const model::TArtikel& artikel = RequireItem(*FArtikelMapper, artikelID);
    aItem.SetArtikelID(artikel.ArtikelID());
    aItem.SetArtikelNummer(artikel.ArtikelNummer());
    aItem.SetName(artikel.Name());
    aItem.SetVE(artikel.VE());
    aItem.SetProduktpaletten(artikel.Produktpaletten());
    aItem.SetResID(artikel.ResID());
    aItem.SetResName(artikel.ResName());
    return aItem.ArtikelID();
  }

  TArtikelMapper* FArtikelMapper;
  TProduktpaletteMapper* FProduktpaletteMapper;
};

class TZubehoerartikelMapper
    : public TSpecificArtikelMapper<model::TZubehoerArtikel, model::IZubehoerArtikelList> {
 public:
  TZubehoerartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper, TBildMapper& aBildMapper,
                         TProduktpaletteMapper& aProduktpaletteMapper);

  TBildMapper& Bildmapper() const { return *FBildmapper; }

 protected:
  void CheckEnumerations() override;
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TZubehoerArtikel& aItem, TLiteQuery& aQuery) override;

 private:
  TBildMapper* FBildmapper;
};

class TDuebelartikelMapper : public TSpecificArtikelMapper<model::TDuebelArtikel, model::IDuebelArtikelList> {
 public:
  /// The anchor articles and the special accessories of one anchor; both lists are created
  /// together with the anchor's first entry.
  struct TDuebelArtikelLists {
    model::IDuebelArtikelList DuebelArtikel;
    model::IZubehoerArtikelList SpezialZubehoerArtikel;
  };

  /// aAnschlussgewindeDurchmesserMapper is nullptr when the database has no such table.
  TDuebelartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper, TDuebelKopfformMapper& aDuebelKopfformMapper,
                       TProduktpaletteMapper& aProduktpaletteMapper, TZubehoerartikelMapper& aZubehoerArtikelMapper,
                       TAnschlussgewindeDurchmesserMapper* aAnschlussgewindeDurchmesserMapper);

  const std::map<std::int32_t, TDuebelArtikelLists>& DuebelID_ArtikelMap() const { return FDuebelID_ArtikelMap; }
  /// The anchor articles by their own ID (not the article ID).
  const std::map<std::int32_t, model::TDuebelArtikel*>& DuebelArikelMap() const { return FDuebelArikelMap; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TDuebelArtikel& aItem, TLiteQuery& aQuery) override;

 private:
  TDuebelArtikelLists& ListsOf(std::int32_t aDuebelID);

  std::map<std::int32_t, TDuebelArtikelLists> FDuebelID_ArtikelMap;
  std::map<std::int32_t, model::TDuebelArtikel*> FDuebelArikelMap;
  TDuebelKopfformMapper* FDuebelKopfformMapper;
  TZubehoerartikelMapper* FZubehoerArtikelMapper;
  TAnschlussgewindeDurchmesserMapper* FAnschlussgewindeDurchmesserMapper;
};

class TMoertelartikelMapper : public TSpecificArtikelMapper<model::TMoertelArtikel, model::IMoertelArtikelList> {
 public:
  TMoertelartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper, TMoertelfamilieMapper& aMoertelfamilieMapper,
                        TProduktpaletteMapper& aProduktpaletteMapper);

  TBildMapper* Bildmapper() const { return FBildmapper; }
  void SetBildmapper(TBildMapper* aBildmapper) { FBildmapper = aBildmapper; }

 protected:
  void CheckEnumerations() override;
  std::int32_t FillItem(model::TMoertelArtikel& aItem, TLiteQuery& aQuery) override;

 private:
  TBildMapper* FBildmapper = nullptr;
  TMoertelfamilieMapper* FMoertelfamilieMapper;
};

class TSchraubenartikelMapper
    : public TSpecificArtikelMapper<model::TSchraubenArtikel, model::ISchraubenArtikelList> {
 public:
  TSchraubenartikelMapper(TDuebelDB& aDB, TArtikelMapper& aArtikelMapper,
                          TSchraubenfamilieMapper& aSchraubenfamilieMapper,
                          TProduktpaletteMapper& aProduktpaletteMapper);

  TBildMapper* Bildmapper() const { return FBildmapper; }
  void SetBildmapper(TBildMapper* aBildmapper) { FBildmapper = aBildmapper; }

 protected:
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TSchraubenArtikel& aItem, TLiteQuery& aQuery) override;

 private:
  TBildMapper* FBildmapper = nullptr;
  TSchraubenfamilieMapper* FSchraubenfamilieMapper;
};

}  // namespace db
