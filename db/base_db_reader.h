#pragma once
// The entry to the base tables of the product database: a connection wrapper that loads
// units, languages, countries, product ranges, families, groups, articles, materials,
// pictures and the other lookup tables for one or more programmes, and hands the loaded
// lists out read-only. Every load runs inside a transaction that is always rolled back, and
// the connection is open only while a load runs.

#include "db/base_mappers.h"
#include "db/duebel_db.h"
#include "db/readers_intf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class TBaseDBReader : public TDuebelDB, public virtual IBaseDBReader {
 public:
  /// Makes the base mapper of a reader (the class of base mapper a descendant chooses).
  using TBaseMapperClass =
      std::function<std::unique_ptr<TDBMapper>(TDuebelDB&, const std::vector<std::string>&, bool)>;

  /// Connects (failing as the connection wrapper does) and creates the base mapper; the
  /// connection stays open for the first load (or until the reader goes).
  TBaseDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung, bool aUseLandFilter);
  TBaseDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                const TBaseMapperClass& aBaseMapperClass, bool aUseLandFilter);
  ~TBaseDBReader() override;

  /// Loads the base tables. False when any step failed: the error log then holds the failure's
  /// text and the table whose load failed; the lists hold what was read before it. The
  /// transaction is rolled back, the query cache emptied and the connection closed whatever
  /// happened.
  bool LoadBaseTables();

  TDBMapper* DBMapper() const { return FDBMapper.get(); }

  model::IProfilList AllProfiles() const override { return FDBMapper ? FDBMapper->AllProfiles() : nullptr; }
  model::IArtikelList Artikel() const override { return FDBMapper ? FDBMapper->Artikel() : nullptr; }
  model::IBildList Bilder() const { return FDBMapper ? FDBMapper->Bilder() : nullptr; }
  model::ILandList Laender() const override { return FDBMapper ? FDBMapper->Laender() : nullptr; }
  model::ISprachList Sprachen() const override { return FDBMapper ? FDBMapper->Sprachen() : nullptr; }
  model::IDokumentNummerList Dokumente() const override { return FDBMapper ? FDBMapper->Dokumente() : nullptr; }
  model::IEinheitList Einheiten() const override { return FDBMapper ? FDBMapper->Einheiten() : nullptr; }
  model::IMoertelArtikelList MoertelArtikel() const override { return FDBMapper ? FDBMapper->MoertelArtikel() : nullptr; }
  model::IMoertelFamilieList MoertelFamilien() const override { return FDBMapper ? FDBMapper->MoertelFamilien() : nullptr; }
  model::IProduktpaletteList Produktpaletten() const override { return FDBMapper ? FDBMapper->Produktpaletten() : nullptr; }
  model::IGruppeList Gruppen() const override { return FDBMapper ? FDBMapper->Gruppen() : nullptr; }
  model::IFamilieList Familien() const override { return FDBMapper ? FDBMapper->Familien() : nullptr; }
  model::IDBBaseMaterialList GetBaseMaterials() const { return FDBMapper ? FDBMapper->GetBaseMaterials() : nullptr; }

 protected:
  /// LoadBaseTables; after a successful load with aKeepConnection the connection stays open
  /// for the anchor tables that follow in the same load.
  bool LoadBaseTables(bool aKeepConnection);

  std::unique_ptr<TDBMapper> FDBMapper;
};

}  // namespace db
