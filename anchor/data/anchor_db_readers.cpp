/*
 * Answers the data module's questions about products from one database reader. Both loads go
 * straight to that reader, and the lists without a design method come back empty rather than null
 * when it has none. The ACI 318 list comes from a view wrapped around the same reader, so one load
 * serves both design methods.
 */
#include "anchor/data/anchor_db_readers.h"

namespace app {

using namespace model;

// FReader must stay declared before FReaderACI, because members are initialised in declaration
// order and the view is created from the reader.
TAnchorDBReaders::TAnchorDBReaders(db::TLiteConnection& aConnection, const std::string& aProgrammeignung,
                                   const db::TDuebelDBMapperClasses& aMapperClasses)
    : FReader(std::make_shared<db::TDuebelDBReader>(aConnection, aProgrammeignung, aMapperClasses, false)),
      FReaderACI(db::TDuebelDBReaderACIDecorator::Create(FReader)) {}

TAnchorDBReaders::~TAnchorDBReaders() {
  // The reader holds the view as its observer and the view the reader.
  FReader->ClearDBLoadObservers();
}

bool TAnchorDBReaders::LoadBaseTables() { return FReader->LoadBaseTables(); }

bool TAnchorDBReaders::LoadAnchorTables(TProduktpalette* aProduktpalette) {
  return FReader->LoadAnchorTables(aProduktpalette);
}

ISprachList TAnchorDBReaders::Sprachen() const {
  if (auto languages = FReader->Sprachen()) return languages;
  return std::make_shared<TSprachList>();
}

IDokumentNummerList TAnchorDBReaders::Dokumente() const {
  if (auto documents = FReader->Dokumente()) return documents;
  return std::make_shared<TDokumentNummerList>();
}

IDuebelList<TCustomDuebel> TAnchorDBReaders::AllDuebelList() const {
  if (auto all = FReader->AllDuebelList()) return all;
  return std::make_shared<TDuebelList<TCustomDuebel>>();
}

IDuebelList<TCustomDuebelEU> TAnchorDBReaders::AllDuebelListEU() const {
  // A fresh list on each call, so adding or removing entries leaves the reader's own list as it
  // was.
  auto result = std::make_shared<TDuebelList<TCustomDuebelEU>>();
  if (const auto eu = FReader->AllDuebelListEU()) result->AddRange(*eu);
  return result;
}

IDuebelList<TCustomDuebel_ACI318> TAnchorDBReaders::AllDuebelListACI() const {
  auto result = std::make_shared<TDuebelList<TCustomDuebel_ACI318>>();
  // The American list may hold anchors of other types; the cast yields null for them and they are
  // left out.
  if (const auto america = FReaderACI->GetAllDuebelAmericaList())
    for (TCustomDuebelAmerica* d : *america)
      if (auto* aci = dynamic_cast<TCustomDuebel_ACI318*>(d)) result->Add(aci);
  return result;
}

}  // namespace app
