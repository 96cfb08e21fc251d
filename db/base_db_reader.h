#pragma once
// The entry to the base tables of the product database: a connection wrapper that loads
// units, languages, countries, product ranges, families, groups, articles, materials,
// pictures and the other lookup tables for one or more programmes, and hands the loaded
// lists out read-only. Every load runs inside a transaction that is always rolled back, and
// the connection is open only while a load runs.

#include "db/base_mappers.h"
#include "db/duebel_db.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class TBaseDBReader : public TDuebelDB {
 public:
  /// Makes the base mapper of a reader (the class of base mapper a descendant chooses).
  using TBaseMapperClass =
      std::function<std::unique_ptr<TDBMapper>(TDuebelDB&, const std::vector<std::string>&, bool)>;

  /// Connects (failing as the connection wrapper does) and creates the base mapper.
  TBaseDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung, bool aUseLandFilter);
  TBaseDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                const TBaseMapperClass& aBaseMapperClass, bool aUseLandFilter);
  ~TBaseDBReader() override;

  /// Loads the base tables. False when any step failed: the error log then holds the failure's
  /// text and the table whose load failed; the lists hold what was read before it.
  bool LoadBaseTables();

  TDBMapper* DBMapper() const { return FDBMapper.get(); }

  model::IProfilList AllProfiles() const { return FDBMapper ? FDBMapper->AllProfiles() : nullptr; }
  model::IArtikelList Artikel() const { return FDBMapper ? FDBMapper->Artikel() : nullptr; }
  model::IBildList Bilder() const { return FDBMapper ? FDBMapper->Bilder() : nullptr; }
  model::ILandList Laender() const { return FDBMapper ? FDBMapper->Laender() : nullptr; }
  model::ISprachList Sprachen() const { return FDBMapper ? FDBMapper->Sprachen() : nullptr; }
  model::IDokumentNummerList Dokumente() const { return FDBMapper ? FDBMapper->Dokumente() : nullptr; }
  model::IEinheitList Einheiten() const { return FDBMapper ? FDBMapper->Einheiten() : nullptr; }
  model::IMoertelArtikelList MoertelArtikel() const { return FDBMapper ? FDBMapper->MoertelArtikel() : nullptr; }
  model::IMoertelFamilieList MoertelFamilien() const { return FDBMapper ? FDBMapper->MoertelFamilien() : nullptr; }
  model::IProduktpaletteList Produktpaletten() const { return FDBMapper ? FDBMapper->Produktpaletten() : nullptr; }
  model::IGruppeList Gruppen() const { return FDBMapper ? FDBMapper->Gruppen() : nullptr; }
  model::IFamilieList Familien() const { return FDBMapper ? FDBMapper->Familien() : nullptr; }
  model::IDBBaseMaterialList GetBaseMaterials() const { return FDBMapper ? FDBMapper->GetBaseMaterials() : nullptr; }

 protected:
  std::unique_ptr<TDBMapper> FDBMapper;
};

}  // namespace db
