#include "db/duebel_db_reader.h"

#include <algorithm>

namespace db {

TDuebelDBReader::TDuebelDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung,
                                 const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter)
    : TDuebelDBReader(aConnection, std::vector<std::string>{aProgrammeignung}, nullptr, nullptr, aDuebelMapperClasses,
                      aUseLandFilter) {}

TDuebelDBReader::TDuebelDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                                 const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter)
    : TDuebelDBReader(aConnection, aProgrammeignungen, nullptr, nullptr, aDuebelMapperClasses, aUseLandFilter) {}

TDuebelDBReader::TDuebelDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung,
                                 const TBaseMapperClass& aBaseMapperClass,
                                 const TAllDuebelDBMapperClass& aDuebelDBLoaderClass,
                                 const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter)
    : TDuebelDBReader(aConnection, std::vector<std::string>{aProgrammeignung}, aBaseMapperClass,
                      aDuebelDBLoaderClass, aDuebelMapperClasses, aUseLandFilter) {}

TDuebelDBReader::TDuebelDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                                 const TBaseMapperClass& aBaseMapperClass,
                                 const TAllDuebelDBMapperClass& aDuebelDBLoaderClass,
                                 const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter)
    : TBaseDBReader(aConnection, aProgrammeignungen, aBaseMapperClass, aUseLandFilter) {
  FDuebelMapper = aDuebelDBLoaderClass
                      ? aDuebelDBLoaderClass(*this, nullptr, FDBMapper.get(), aDuebelMapperClasses)
                      : std::make_unique<TAllDuebelDBMapper>(*this, nullptr, FDBMapper.get(), aDuebelMapperClasses);
}

// The registry goes before the base mapper: freeing the anchors takes them out of the loaded
// groups.
TDuebelDBReader::~TDuebelDBReader() {
  ClearDBLoadObservers();
  FAllDuebelList.reset();
  FDuebelMapper.reset();
}

IDuebelEUList<model::TCustomDuebelEU> TDuebelDBReader::AllDuebelListEU() const {
  auto result = std::make_shared<TDuebelEUList<model::TCustomDuebelEU>>();
  if (FAllDuebelList)
    for (model::TCustomDuebel* d : *FAllDuebelList)
      if (auto* eu = dynamic_cast<model::TCustomDuebelEU*>(d)) result->Add(eu);
  return result;
}

model::IDuebelKopfformList TDuebelDBReader::Duebelkopfformen() const {
  return FDBMapper ? FDBMapper->DuebelKopfformen() : nullptr;
}

// One connection for the whole load: the anchor tables read on the base tables' connection.
bool TDuebelDBReader::LoadFromSQLiteDB() {
  return TBaseDBReader::LoadBaseTables(/*aKeepConnection=*/true) && LoadAnchorTables(nullptr);
}

bool TDuebelDBReader::LoadAnchorTables(model::TProduktpalette* aProduktpalette) {
  FAllDuebelList.reset();
  // Every view lets go of the anchors before they are freed, whatever the load then does.
  for (const auto& observer : FDBLoadObservers) observer->OnUnloadDB();

  // The lines reach the user as they stand (the reload's message box): the reasons alone, no
  // name of this routine.
  auto logged = [this](const std::string& aMessage) { AddErrorLog(aMessage); };
  bool opened = false;
  bool started = false;
  bool result = false;
  try {
    Open();
    opened = true;
    StartTransaction();
    started = true;
    ClearQueries();
    FAllDuebelList = FDuebelMapper->LoadAllFromDB(aProduktpalette);
    result = FAllDuebelList != nullptr;
    if (result) {
      FAllDuebelList = FAllDuebelList->GetVisible();
      // A copy: an observer may add or remove observers while it is told.
      const auto observers = FDBLoadObservers;
      for (const auto& observer : observers) observer->OnLoadDB(FAllDuebelList);
    }
  } catch (const std::exception& e) {
    AddErrorLog(e, {});
    result = false;
  }
  // Nothing is written: the transaction only gives the load one consistent view.
  try {
    if (started) Rollback();
  } catch (const std::exception& e) {
    logged(e.what());
    result = false;
  }
  ClearQueries();
  try {
    if (opened || Connection().Connected()) Connection().Disconnect();
  } catch (const std::exception& e) {
    logged(e.what());
    result = false;
  }
  return result;
}

void TDuebelDBReader::SetMapperClasses(const TDuebelDBMapperClasses& aDuebelMapperClasses) {
  FDuebelMapper->SetMapperClasses(aDuebelMapperClasses);
}

void TDuebelDBReader::AddDBLoadObserver(const IDuebelDBObserverRef& aObserver) {
  if (aObserver) FDBLoadObservers.push_back(aObserver);
}

// An observer released here may be the last reference to a view whose destructor removes
// itself from this list again: the list is never changed while an observer is destroyed.
void TDuebelDBReader::ClearDBLoadObservers() {
  std::vector<IDuebelDBObserverRef> released;
  released.swap(FDBLoadObservers);
}

bool TDuebelDBReader::RemoveDBLoadObserver(const IDuebelDBObserver* aObserver) {
  auto it = std::find_if(FDBLoadObservers.begin(), FDBLoadObservers.end(),
                         [aObserver](const IDuebelDBObserverRef& o) { return o.get() == aObserver; });
  if (it == FDBLoadObservers.end()) return false;
  const IDuebelDBObserverRef released = std::move(*it);
  FDBLoadObservers.erase(it);
  return true;
}

}  // namespace db
