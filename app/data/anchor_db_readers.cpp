/*
 * Loads the anchors from the database through a base reader and a mapper, and hands them out as
 * lists. The mapper is built on first use and kept for later loads. Reading the base tables again
 * drops it, so LoadAnchorTables has to run once more before the lists hold anything.
 * FAnchorsLoaded records whether the last load succeeded, and the lists stay empty while it is
 * false.
 */
#include "app/data/anchor_db_readers.h"

#include <exception>

namespace app {

using namespace model;

namespace {

// Picks by dynamic_cast, so objects of derived classes count too, and keeps the order of aAll. A
// null list gives an empty list, not null.
template <class T>
IDuebelList<T> OfClass(const IDuebelList<TCustomDuebel>& aAll) {
  auto result = std::make_shared<TDuebelList<T>>();
  if (aAll)
    for (TCustomDuebel* d : *aAll)
      if (auto* anchor = dynamic_cast<T*>(d)) result->Add(anchor);
  return result;
}

}  // namespace

TAnchorDBReaders::TAnchorDBReaders(db::TLiteConnection& aConnection, const std::string& aProgrammeignung,
                                   const db::TDuebelDBMapperClasses& aMapperClasses)
    : FBase(std::make_unique<db::TBaseDBReader>(aConnection, aProgrammeignung, false)),
      FMapperClasses(aMapperClasses) {}

TAnchorDBReaders::~TAnchorDBReaders() = default;

bool TAnchorDBReaders::LoadBaseTables() {
  // The anchors refer to the base records: they go before the base tables are read again.
  FDuebelMapper.reset();
  FAnchorsLoaded = false;
  return FBase->LoadBaseTables();
}

bool TAnchorDBReaders::LoadAnchorTables(TProduktpalette* aProduktpalette) {
  // Cleared first: after a failed reload the mapper of the earlier load still exists, and this
  // flag keeps its anchors out of the lists.
  FAnchorsLoaded = false;
  auto failed = [this](const std::string& aMessage) {
    FBase->AddErrorLog(aMessage);
    FBase->AddErrorLog("\tLoadAnchorTables");
  };
  bool loaded = false;
  try {
    FBase->Connection().Connect();
    if (!FBase->Connection().Connected()) throw db::EDuebelDBError(FBase->Connection().LastError());
    FBase->StartTransaction();
    // The inner try lets the rollback run after a failed load too.
    try {
      if (!FDuebelMapper)
        FDuebelMapper = std::make_unique<db::TAllDuebelDBMapper>(*FBase, aProduktpalette, FBase->DBMapper(),
                                                                 FMapperClasses);
      FDuebelMapper->LoadAllFromDB(aProduktpalette);
      loaded = true;
    } catch (const std::exception& e) {
      failed(e.what());
    }
    // Nothing is written: the transaction only gives the load one consistent view.
    FBase->Rollback();
  } catch (const std::exception& e) {
    failed(e.what());
    // A Rollback that throws after a good load also lands here, so the load then counts as failed.
    loaded = false;
  }
  FBase->ClearQueries();
  FBase->Connection().Disconnect();
  FAnchorsLoaded = loaded;
  return loaded;
}

IDuebelList<TCustomDuebel> TAnchorDBReaders::AllDuebelList() const {
  if (!FAnchorsLoaded || !FDuebelMapper) return std::make_shared<TDuebelList<TCustomDuebel>>();
  return FDuebelMapper->AllDuebelList()->GetVisible();
}

// Goes through AllDuebelList, so the visibility filter and the empty result without a load hold
// here too.
IDuebelList<TCustomDuebelEU> TAnchorDBReaders::AllDuebelListEU() const {
  return OfClass<TCustomDuebelEU>(AllDuebelList());
}

IDuebelList<TCustomDuebel_ACI318> TAnchorDBReaders::AllDuebelListACI() const {
  return OfClass<TCustomDuebel_ACI318>(AllDuebelList());
}

}  // namespace app
