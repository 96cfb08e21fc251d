#pragma once
// The base tables of the product database (everything but the anchors and their per-method
// property records): one mapper per table, created with the mappers it depends on, loaded in
// one fixed order, and the lookups the anchor mappers and readers make while they build the
// anchor list.

#include "db/anchor_link_mappers.h"
#include "db/article_mappers.h"
#include "db/base_material_mappers.h"
#include "db/catalogue_mappers.h"
#include "db/country_mappers.h"
#include "db/family_mappers.h"
#include "db/lookup_mappers.h"
#include "db/rod_mappers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class TDBMapper {
 public:
  TDBMapper(TDuebelDB& aDB, const std::string& aProgrammeignung, bool aUseLandFilter);
  /// aProgrammeignungen: the programme names (column Name of table Programm) whose product
  /// ranges, languages and countries the installation shows; aUseLandFilter restricts the
  /// countries to those of these programmes.
  TDBMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen, bool aUseLandFilter);
  virtual ~TDBMapper();
  TDBMapper(const TDBMapper&) = delete;
  TDBMapper& operator=(const TDBMapper&) = delete;

  /// Loads every mapper in the fixed order. A failure ends the load at its step and
  /// propagates; the mappers loaded before keep their objects.
  virtual void LoadFromDB();
  /// The table of the step that is loading or, after a failed load, failed ("" when none).
  const std::string& LoadStep() const { return FLoadStep; }
  /// The steps in load order, by the table each one reads.
  std::vector<std::string> LoadOrder() const;

  const std::vector<std::string>& Programmeignungen() const { return FProgrammeignungen; }

  // The listed objects of the mappers.
  model::IProfilList AllProfiles() const;
  model::IArtikelList Artikel() const;
  model::IBildList Bilder() const;
  model::IDokumentNummerList Dokumente() const;
  model::IEinheitList Einheiten() const;
  model::IFamilieList Familien() const;
  model::IGruppeList Gruppen() const;
  model::IDuebelKopfformList DuebelKopfformen() const;
  model::ILandList Laender() const;
  model::IMoertelArtikelList MoertelArtikel() const;
  model::IMoertelFamilieList MoertelFamilien() const;
  model::IProduktpaletteList Produktpaletten() const;
  model::ISprachList Sprachen() const;
  model::IKrafteinleitungList Krafteinleitungen() const;
  model::IZubehoerArtikelList ZubehoerArtikel() const;
  model::IDBBaseMaterialList GetBaseMaterials() const;

  TZubehoerartikelMapper& ZubehoerArtikelMapper() const { return *FZubehoerArtikelMapper; }
  /// nullptr when the database has no table AnschlussgewindeDurchmesser.
  TAnschlussgewindeDurchmesserMapper* AnschlussgewindeDurchmesserMapper() const {
    return FAnschlussgewindeDurchmesserMapper.get();
  }
  /// nullptr when the database has no table Duebel_Bohrverfahren_Reinigung.
  TBohrverfahren_ReinigungstypMapper* Bohrverfahren_ReinigungstypMapper() const {
    return FBohrverfahren_ReinigungstypMapper.get();
  }

  // Lookups by ID; nullptr for an ID that is not loaded.
  model::TGruppe* GetGruppeByID(std::int32_t aID) const;
  model::TBild* GetBildByID(std::int32_t aID) const;
  model::TProduktpalette* GetProduktpaletteByID(std::int32_t aID) const;
  model::TMoertelFamilie* GetMoertelfamilieByID(std::int32_t aID) const;
  model::TDBBaseMaterial* GetBaseMaterialByID(std::int32_t aBaseMaterialID) const;

  // Lookups by anchor ID (column Duebel_ID of the link tables).
  /// nullptr when the anchor has none.
  model::IAnkerstangeList GetAnkerstangenByDuebelID(std::int32_t aDuebelID) const;
  model::IDuebelKopfformList GetDuebelKopfformByDuebelID(std::int32_t aDuebelID) const;
  model::ISchraubenfamilieList GetSchraubenFamilienByDuebelID(std::int32_t aDuebelID) const;
  /// Both lists nullptr when the anchor has none.
  TDuebelartikelMapper::TDuebelArtikelLists GetDuebelartikelByDuebelID(std::int32_t aDuebelID) const;
  /// A new empty list when the anchor has none.
  IBaseMaterialStrengthInfoList GetBaseMaterialStrengthByDuebelID(std::int32_t aDuebelID) const;
  /// nullptr when the anchor has none.
  model::IProgrammList GetProgrammeByDuebelID(std::int32_t aDuebelID) const;
  /// nullptr when the anchor has none or the database has no such table.
  model::IBohrverfahren_ReinigungstypList GetBohrverfahren_ReinigungstypByDuebelID(std::int32_t aDuebelID) const;

 protected:
  struct TLoadStep {
    std::string FTable;
    std::function<void()> FLoad;
  };

  TDuebelDB* FDB;
  std::vector<std::string> FProgrammeignungen;
  std::unique_ptr<TMaterialMapper> FMaterialMapper;
  std::unique_ptr<TFestigkeitsklasseMapper> FFestigkeitsklasseMapper;
  std::unique_ptr<TProfilMapper> FProfilMapper;
  std::unique_ptr<TBildMapper> FBildMapper;
  std::unique_ptr<TEinheitMapper> FEinheitMapper;
  std::unique_ptr<TSprachFamilieMapper> FSprachFamilieMapper;
  std::unique_ptr<TLandMapper> FLandMapper;
  std::unique_ptr<TSprachMapper> FSprachMapper;
  std::unique_ptr<TDokumentNummerMapper> FDokumentNummerMapper;
  std::unique_ptr<TDokumentDateiMapper> FDokumentDateiMapper;
  std::unique_ptr<TProduktpaletteMapper> FProduktPaletteMapper;
  std::unique_ptr<TDuebelKopfformMapper> FDuebelKopfformMapper;
  std::unique_ptr<TArtikelMapper> FArtikelMapper;
  std::unique_ptr<TZubehoerartikelMapper> FZubehoerArtikelMapper;
  std::unique_ptr<TAnschlussgewindeDurchmesserMapper> FAnschlussgewindeDurchmesserMapper;
  std::unique_ptr<TDuebelartikelMapper> FDuebelArtikelMapper;
  std::unique_ptr<TMoertelfamilieMapper> FMoertelFamilieMapper;
  std::unique_ptr<TSchraubenfamilieMapper> FSchraubenFamilieMapper;
  std::unique_ptr<TSchraubenartikelMapper> FSchraubenArtikelMapper;
  std::unique_ptr<TMoertelartikelMapper> FMoertelArtikelMapper;
  std::unique_ptr<TFamilieMapper> FFamilieMapper;
  std::unique_ptr<TGruppeMapper> FGruppeMapper;
  std::unique_ptr<TVerankerungsgrundMaterialMapper> FVerankerungsgrundMaterialMapper;
  std::unique_ptr<TVerankerungsgrundTypMapper> FVerankerungsgrundTypMapper;
  std::unique_ptr<TMaterialTypeMapper> FMaterialTypeMapper;
  std::unique_ptr<TBaseMaterialStrengthMapper> FBaseMaterialStrengthMapper;
  std::unique_ptr<TBaseMaterialMapper> FBaseMaterialMapper;
  std::unique_ptr<TProgrammeignungMapper> FProgrammeignungMapper;
  std::unique_ptr<TAnkerstangenMapper> FAnkerstangenMapper;
  std::unique_ptr<TAnkerstangeDurchmesserMapper> FAnkerstangeDurchmesserMapper;
  std::unique_ptr<TKrafteinleitungMapper> FKrafteinleitungMapper;
  std::unique_ptr<TBohrverfahren_ReinigungstypMapper> FBohrverfahren_ReinigungstypMapper;

 private:
  std::vector<TLoadStep> LoadSteps() const;

  std::string FLoadStep;
};

}  // namespace db
