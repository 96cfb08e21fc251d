#pragma once
// What the data module asks of the product readers: the base tables, the anchors of one
// product range, the country, language, product-range and document lists, and the loaded
// anchors of all design methods, as the European and as the ACI 318 list.
//
// TAnchorDBReaders is the one implementation: the product database reader and its ACI 318
// view on the same connection. Every list it hands out refers to records of the last load and
// becomes invalid when the next load starts.

#include <memory>
#include <string>
#include <vector>

#include "db/duebel_db_reader.h"
#include "db/duebel_db_reader_aci.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/custom_duebel_eu.h"
#include "model/anchors/duebel_list.h"

namespace app {

class IAnchorDBReaders {
 public:
  virtual ~IAnchorDBReaders() = default;

  /// False when a step failed; the reason is then in ErrorLog().
  virtual bool LoadBaseTables() = 0;
  /// The anchors of that product range (nullptr: of all ranges of the programme). False when the
  /// load failed; the reason is then in ErrorLog().
  virtual bool LoadAnchorTables(model::TProduktpalette* aProduktpalette) = 0;

  virtual model::ILandList Laender() const = 0;
  virtual model::IProduktpaletteList Produktpaletten() const = 0;
  /// Every anchor family of the base tables.
  virtual model::IFamilieList Familien() const = 0;
  /// The languages and the document numbers of the base tables (the help, the disclaimer, the
  /// product documents); empty lists before the base tables are loaded.
  virtual model::ISprachList Sprachen() const = 0;
  virtual model::IDokumentNummerList Dokumente() const = 0;
  /// The anchors of the last load; an empty list before the first and after a failed load.
  virtual model::IDuebelList<model::TCustomDuebel> AllDuebelList() const = 0;
  virtual model::IDuebelList<model::TCustomDuebelEU> AllDuebelListEU() const = 0;
  /// The ACI 318 view: the ACI 318 anchors of the last load.
  virtual model::IDuebelList<model::TCustomDuebel_ACI318> AllDuebelListACI() const = 0;
  /// Every failure since the readers were made, one line each (never the key).
  virtual std::vector<std::string> ErrorLog() const = 0;
};

class TAnchorDBReaders : public IAnchorDBReaders {
 public:
  /// Connects (throwing as the reader does) for the programme's tables, without country
  /// filter; the anchor mappers are made from aMapperClasses at each anchor load.
  TAnchorDBReaders(db::TLiteConnection& aConnection, const std::string& aProgrammeignung,
                   const db::TDuebelDBMapperClasses& aMapperClasses);
  ~TAnchorDBReaders() override;

  bool LoadBaseTables() override;
  bool LoadAnchorTables(model::TProduktpalette* aProduktpalette) override;
  model::ILandList Laender() const override { return FReader->Laender(); }
  model::IProduktpaletteList Produktpaletten() const override { return FReader->Produktpaletten(); }
  model::IFamilieList Familien() const override { return FReader->Familien(); }
  model::ISprachList Sprachen() const override;
  model::IDokumentNummerList Dokumente() const override;
  model::IDuebelList<model::TCustomDuebel> AllDuebelList() const override;
  model::IDuebelList<model::TCustomDuebelEU> AllDuebelListEU() const override;
  model::IDuebelList<model::TCustomDuebel_ACI318> AllDuebelListACI() const override;
  std::vector<std::string> ErrorLog() const override { return FReader->ErrorLog(); }

  const db::TDuebelDBReaderRef& DuebelDBReader() const { return FReader; }
  const db::TDuebelDBReaderACIDecoratorRef& DuebelDBReaderACI() const { return FReaderACI; }

 private:
  db::TDuebelDBReaderRef FReader;
  db::TDuebelDBReaderACIDecoratorRef FReaderACI;
};

}  // namespace app
