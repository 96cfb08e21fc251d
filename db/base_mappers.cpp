#include "db/base_mappers.h"

#include "model/schema/duebel_db_consts.h"

namespace db {

using namespace model;

TDBMapper::TDBMapper(TDuebelDB& aDB, const std::string& aProgrammeignung, bool aUseLandFilter)
    : TDBMapper(aDB, std::vector<std::string>{aProgrammeignung}, aUseLandFilter) {}

TDBMapper::TDBMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen, bool aUseLandFilter)
    : FDB(&aDB), FProgrammeignungen(aProgrammeignungen) {
  const auto& p = FProgrammeignungen;
  FMaterialMapper = std::make_unique<TMaterialMapper>(aDB);
  FFestigkeitsklasseMapper = std::make_unique<TFestigkeitsklasseMapper>(aDB);
  FProfilMapper = std::make_unique<TProfilMapper>(aDB);
  FBildMapper = std::make_unique<TBildMapper>(aDB, *FMaterialMapper);

  FEinheitMapper = std::make_unique<TEinheitMapper>(aDB);
  FSprachFamilieMapper = std::make_unique<TSprachFamilieMapper>(aDB, p);
  FLandMapper = std::make_unique<TLandMapper>(aDB, p, *FEinheitMapper, *FSprachFamilieMapper, aUseLandFilter);
  FSprachMapper = std::make_unique<TSprachMapper>(aDB, *FLandMapper, p, *FSprachFamilieMapper);

  FDokumentNummerMapper = std::make_unique<TDokumentNummerMapper>(aDB, *FSprachMapper);
  FDokumentDateiMapper = std::make_unique<TDokumentDateiMapper>(aDB, *FDokumentNummerMapper, *FSprachMapper);

  FProduktPaletteMapper = std::make_unique<TProduktpaletteMapper>(aDB, p, *FLandMapper);
  FDuebelKopfformMapper = std::make_unique<TDuebelKopfformMapper>(aDB, *FBildMapper, *FProduktPaletteMapper);
  FArtikelMapper = std::make_unique<TArtikelMapper>(aDB, *FProduktPaletteMapper);
  FZubehoerArtikelMapper =
      std::make_unique<TZubehoerartikelMapper>(aDB, *FArtikelMapper, *FBildMapper, *FProduktPaletteMapper);

  // Older databases have no connection threads.
  if (TableExists(aDB, TAnschlussgewindeDurchmesserDBFields::GetTableName()))
    FAnschlussgewindeDurchmesserMapper = std::make_unique<TAnschlussgewindeDurchmesserMapper>(aDB);

  FDuebelArtikelMapper = std::make_unique<TDuebelartikelMapper>(aDB, *FArtikelMapper, *FDuebelKopfformMapper,
                                                                *FProduktPaletteMapper, *FZubehoerArtikelMapper,
                                                                FAnschlussgewindeDurchmesserMapper.get());
  FMoertelFamilieMapper =
      std::make_unique<TMoertelfamilieMapper>(aDB, *FBildMapper, *FProduktPaletteMapper, *FZubehoerArtikelMapper);
  FSchraubenFamilieMapper = std::make_unique<TSchraubenfamilieMapper>(aDB, *FBildMapper, *FProduktPaletteMapper);
  FSchraubenArtikelMapper =
      std::make_unique<TSchraubenartikelMapper>(aDB, *FArtikelMapper, *FSchraubenFamilieMapper, *FProduktPaletteMapper);
  FMoertelArtikelMapper =
      std::make_unique<TMoertelartikelMapper>(aDB, *FArtikelMapper, *FMoertelFamilieMapper, *FProduktPaletteMapper);

  FFamilieMapper = std::make_unique<TFamilieMapper>(aDB, *this);
  FGruppeMapper =
      std::make_unique<TGruppeMapper>(aDB, *FBildMapper, *FFamilieMapper, *FDokumentNummerMapper, *FSprachMapper);

  FAnkerstangeDurchmesserMapper =
      std::make_unique<TAnkerstangeDurchmesserMapper>(aDB, *FDuebelArtikelMapper, *FZubehoerArtikelMapper);
  FAnkerstangenMapper = std::make_unique<TAnkerstangenMapper>(aDB, *FGruppeMapper, *FBildMapper,
                                                              *FAnkerstangeDurchmesserMapper, *FMaterialMapper,
                                                              *FFestigkeitsklasseMapper, *FProduktPaletteMapper);

  FVerankerungsgrundMaterialMapper = std::make_unique<TVerankerungsgrundMaterialMapper>(aDB);
  FVerankerungsgrundTypMapper = std::make_unique<TVerankerungsgrundTypMapper>(aDB);
  FMaterialTypeMapper = std::make_unique<TMaterialTypeMapper>(aDB);
  FBaseMaterialStrengthMapper = std::make_unique<TBaseMaterialStrengthMapper>(aDB);
  FBaseMaterialMapper = std::make_unique<TBaseMaterialMapper>(aDB, *FBildMapper, *FBaseMaterialStrengthMapper,
                                                              *FVerankerungsgrundMaterialMapper,
                                                              *FVerankerungsgrundTypMapper, *FMaterialTypeMapper);

  FProgrammeignungMapper = std::make_unique<TProgrammeignungMapper>(aDB);
  FKrafteinleitungMapper = std::make_unique<TKrafteinleitungMapper>(aDB);

  // Older databases have no drilling and cleaning combinations.
  if (TableExists(aDB, TBohrverfahrenReinigungstypDBFields::GetTableName()))
    FBohrverfahren_ReinigungstypMapper = std::make_unique<TBohrverfahren_ReinigungstypMapper>(aDB);
}

TDBMapper::~TDBMapper() = default;

std::vector<TDBMapper::TLoadStep> TDBMapper::LoadSteps() const {
  // Every mapper finds what it looks up in the mappers of the steps before it.
  std::vector<TLoadStep> steps;
  auto add = [&](TCustomMapper* aMapper) {
    if (aMapper) steps.push_back({aMapper->DBTableName(), [aMapper] { aMapper->LoadFromDB(); }});
  };
  add(FKrafteinleitungMapper.get());
  add(FMaterialMapper.get());
  add(FFestigkeitsklasseMapper.get());
  add(FProfilMapper.get());
  add(FBildMapper.get());
  add(FEinheitMapper.get());
  add(FSprachFamilieMapper.get());
  add(FLandMapper.get());
  add(FSprachMapper.get());
  add(FDokumentNummerMapper.get());
  add(FDokumentDateiMapper.get());
  add(FProduktPaletteMapper.get());
  add(FDuebelKopfformMapper.get());
  add(FArtikelMapper.get());
  add(FZubehoerArtikelMapper.get());
  add(FAnschlussgewindeDurchmesserMapper.get());
  add(FDuebelArtikelMapper.get());
  add(FMoertelFamilieMapper.get());
  add(FSchraubenFamilieMapper.get());
  add(FSchraubenArtikelMapper.get());
  add(FMoertelArtikelMapper.get());
  add(FFamilieMapper.get());
  add(FGruppeMapper.get());
  add(FAnkerstangeDurchmesserMapper.get());
  add(FAnkerstangenMapper.get());
  add(FVerankerungsgrundMaterialMapper.get());
  add(FVerankerungsgrundTypMapper.get());
  add(FMaterialTypeMapper.get());
  add(FBaseMaterialStrengthMapper.get());
  add(FBaseMaterialMapper.get());
  steps.push_back({TDuebel_ProgrammDBFields::GetTableName(), [this] { FProgrammeignungMapper->LoadProgrammeignungen(); }});
  if (TBohrverfahren_ReinigungstypMapper* m = FBohrverfahren_ReinigungstypMapper.get())
    steps.push_back({m->DBTableName(), [m] {
                       m->LoadBohrverfahren();
                       m->LoadFromDB();
                     }});
  steps.push_back({"Land_StandardSprachfamilie", [this] { FLandMapper->SetStandardsprachen(Sprachen()); }});
  return steps;
}

std::vector<std::string> TDBMapper::LoadOrder() const {
  std::vector<std::string> tables;
  for (const auto& step : LoadSteps()) tables.push_back(step.FTable);
  return tables;
}

void TDBMapper::LoadFromDB() {
  for (const auto& step : LoadSteps()) {
    FLoadStep = step.FTable;
    step.FLoad();
  }
  FLoadStep.clear();
}

// ---- lists -------------------------------------------------------------------------------------

IProfilList TDBMapper::AllProfiles() const { return FProfilMapper->ItemList(); }
IArtikelList TDBMapper::Artikel() const { return FArtikelMapper->ItemList(); }
IBildList TDBMapper::Bilder() const { return FBildMapper->ItemList(); }
IDokumentNummerList TDBMapper::Dokumente() const { return FDokumentNummerMapper->ItemList(); }
IEinheitList TDBMapper::Einheiten() const { return FEinheitMapper->ItemList(); }
IFamilieList TDBMapper::Familien() const { return FFamilieMapper->ItemList(); }
IGruppeList TDBMapper::Gruppen() const { return FGruppeMapper->ItemList(); }
IDuebelKopfformList TDBMapper::DuebelKopfformen() const { return FDuebelKopfformMapper->ItemList(); }
ILandList TDBMapper::Laender() const { return FLandMapper->ItemList(); }
IMoertelArtikelList TDBMapper::MoertelArtikel() const { return FMoertelArtikelMapper->ItemList(); }
IMoertelFamilieList TDBMapper::MoertelFamilien() const { return FMoertelFamilieMapper->ItemList(); }
IProduktpaletteList TDBMapper::Produktpaletten() const { return FProduktPaletteMapper->ItemList(); }
ISprachList TDBMapper::Sprachen() const { return FSprachMapper->ItemList(); }
IKrafteinleitungList TDBMapper::Krafteinleitungen() const { return FKrafteinleitungMapper->ItemList(); }
IZubehoerArtikelList TDBMapper::ZubehoerArtikel() const { return FZubehoerArtikelMapper->ItemList(); }
IDBBaseMaterialList TDBMapper::GetBaseMaterials() const { return FBaseMaterialMapper->ItemList(); }

// ---- lookups -----------------------------------------------------------------------------------

TGruppe* TDBMapper::GetGruppeByID(std::int32_t aID) const { return FGruppeMapper->GetItem(aID); }
TBild* TDBMapper::GetBildByID(std::int32_t aID) const { return FBildMapper->GetItem(aID); }
TProduktpalette* TDBMapper::GetProduktpaletteByID(std::int32_t aID) const {
  return FProduktPaletteMapper->GetItem(aID);
}

TMoertelFamilie* TDBMapper::GetMoertelfamilieByID(std::int32_t aID) const {
  return FMoertelFamilieMapper->GetItem(aID);
}

TDBBaseMaterial* TDBMapper::GetBaseMaterialByID(std::int32_t aBaseMaterialID) const {
  return FBaseMaterialMapper->GetItem(aBaseMaterialID);
}

namespace {

template <class Map>
typename Map::mapped_type Lookup(const Map& aMap, std::int32_t aKey) {
  auto it = aMap.find(aKey);
  return it == aMap.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

IAnkerstangeList TDBMapper::GetAnkerstangenByDuebelID(std::int32_t aDuebelID) const {
  return Lookup(FAnkerstangenMapper->DuebelID_ItemMap(), aDuebelID);
}

IDuebelKopfformList TDBMapper::GetDuebelKopfformByDuebelID(std::int32_t aDuebelID) const {
  return Lookup(FDuebelKopfformMapper->DuebelID_ItemMap(), aDuebelID);
}

ISchraubenfamilieList TDBMapper::GetSchraubenFamilienByDuebelID(std::int32_t aDuebelID) const {
  return Lookup(FSchraubenFamilieMapper->DuebelID_ItemMap(), aDuebelID);
}

TDuebelartikelMapper::TDuebelArtikelLists TDBMapper::GetDuebelartikelByDuebelID(std::int32_t aDuebelID) const {
  return Lookup(FDuebelArtikelMapper->DuebelID_ArtikelMap(), aDuebelID);
}

IBaseMaterialStrengthInfoList TDBMapper::GetBaseMaterialStrengthByDuebelID(std::int32_t aDuebelID) const {
  return FBaseMaterialStrengthMapper->GetDuebelMaterialStrenghList(aDuebelID);
}

IProgrammList TDBMapper::GetProgrammeByDuebelID(std::int32_t aDuebelID) const {
  return FProgrammeignungMapper->GetProgrammeByDuebelID(aDuebelID);
}

IBohrverfahren_ReinigungstypList TDBMapper::GetBohrverfahren_ReinigungstypByDuebelID(std::int32_t aDuebelID) const {
  if (!FBohrverfahren_ReinigungstypMapper) return nullptr;
  return Lookup(FBohrverfahren_ReinigungstypMapper->DuebelID_ItemMap(), aDuebelID);
}

}  // namespace db
