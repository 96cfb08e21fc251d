#pragma once
// The product database reader of the anchor programs: the base tables and the anchors of one
// product range, the visible ones as the list of all anchors, and observers told after each
// anchor load. Every load runs in a transaction that is always rolled back, with the
// connection open only while it runs.
//
// The anchors belong to the anchor mapper registry and are freed when the next anchor load
// starts: lists taken from the reader before a reload must not be used after it. Observers
// are told (OnUnloadDB) before that happens.

#include "db/base_db_reader.h"
#include "db/duebel_eu_list.h"
#include "db/duebel_mapper.h"
#include "db/readers_intf.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db {

class TDuebelDBReader : public TBaseDBReader, public virtual IObserableDuebelDBReader {
 public:
  /// Makes the anchor mapper registry (the class of registry a descendant chooses).
  using TAllDuebelDBMapperClass = std::function<std::unique_ptr<TAllDuebelDBMapper>(
      TDuebelDB&, model::TProduktpalette*, TDBMapper*, const TDuebelDBMapperClasses&)>;

  TDuebelDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung,
                  const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter);
  TDuebelDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                  const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter);
  TDuebelDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung,
                  const TBaseMapperClass& aBaseMapperClass, const TAllDuebelDBMapperClass& aDuebelDBLoaderClass,
                  const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter);
  /// The full form; a null class stands for TDBMapper or TAllDuebelDBMapper.
  TDuebelDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                  const TBaseMapperClass& aBaseMapperClass, const TAllDuebelDBMapperClass& aDuebelDBLoaderClass,
                  const TDuebelDBMapperClasses& aDuebelMapperClasses, bool aUseLandFilter);
  ~TDuebelDBReader() override;

  // IDuebelDBReader
  model::IDuebelList<model::TCustomDuebel> AllDuebelList() const override { return FAllDuebelList; }
  IDuebelEUList<model::TCustomDuebelEU> AllDuebelListEU() const override;
  model::IDuebelKopfformList Duebelkopfformen() const override;
  model::IDBBaseMaterialList GetBaseMaterials() const override { return TBaseDBReader::GetBaseMaterials(); }
  /// LoadBaseTables, then (only when it succeeded) LoadAnchorTables(nullptr).
  bool LoadFromSQLiteDB() override;
  /// Tells the observers that the anchors go (OnUnloadDB), frees them, loads the anchors of
  /// the range, keeps the visible ones and tells the observers (OnLoadDB) in registration
  /// order. False on any failure: AllDuebelList is then nullptr when the registry failed, the
  /// new visible list when an observer failed (the later ones are not told).
  bool LoadAnchorTables(model::TProduktpalette* aProduktpalette) override;
  bool LoadBaseTables() override { return TBaseDBReader::LoadBaseTables(); }
  /// Takes effect at the next anchor load.
  void SetMapperClasses(const TDuebelDBMapperClasses& aDuebelMapperClasses) override;

  // IObserableDuebelDBReader
  void ClearDBLoadObservers() override;
  void AddDBLoadObserver(const IDuebelDBObserverRef& aObserver) override;
  bool RemoveDBLoadObserver(const IDuebelDBObserver* aObserver) override;

  TAllDuebelDBMapper& DuebelMapper() const { return *FDuebelMapper; }
  std::size_t DBLoadObserverCount() const { return FDBLoadObservers.size(); }

 protected:
  std::vector<IDuebelDBObserverRef> FDBLoadObservers;
  std::unique_ptr<TAllDuebelDBMapper> FDuebelMapper;
  model::IDuebelList<model::TCustomDuebel> FAllDuebelList;
};

using TDuebelDBReaderRef = std::shared_ptr<TDuebelDBReader>;

}  // namespace db
