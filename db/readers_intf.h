#pragma once
// The interfaces of the product database readers and of their load observers. Readers and
// observers are shared objects (std::shared_ptr is the counted interface reference); a caller
// asks a reader for its other interface with std::dynamic_pointer_cast.

#include "model/anchors/duebel_list.h"
#include "model/records/base_material.h"
#include "model/records/dokument.h"
#include "model/records/land.h"
#include "model/records/product_lists.h"

#include <memory>
#include <string_view>

namespace model {
class TCustomDuebelEU;
}

namespace db {

template <class T>
class TDuebelEUList;
template <class T = model::TCustomDuebelEU>
using IDuebelEUList = std::shared_ptr<TDuebelEUList<T>>;

class TCustomDuebelMapper;
using TDuebelDBMapperClass = std::shared_ptr<TCustomDuebelMapper> (*)();
using TDuebelDBMapperClasses = std::vector<TDuebelDBMapperClass>;

/// Told about the anchor loads of a reader.
class IDuebelDBObserver {
 public:
  static constexpr std::string_view kGUID = "{06989E48-66D7-4A45-A545-262E4AF82C30}";
  virtual ~IDuebelDBObserver() = default;

  /// After each successful anchor load, with the reader's new list of visible anchors.
  virtual void OnLoadDB(const model::IDuebelList<model::TCustomDuebel>& aDuebelList) = 0;
  /// When an anchor load starts, before the anchors of the last load are freed: a view drops
  /// every reference to them here, so that a failed load leaves no view on freed anchors.
  virtual void OnUnloadDB() noexcept {}
};
using IDuebelDBObserverRef = std::shared_ptr<IDuebelDBObserver>;

/// The base tables: read-only lists that belong to the reader's mappers.
class IBaseDBReader {
 public:
  static constexpr std::string_view kGUID = "{9A745C86-870A-4DB3-811E-F6BE05D2C3D4}";
  virtual ~IBaseDBReader() = default;

  virtual model::IProfilList AllProfiles() const = 0;
  virtual model::ILandList Laender() const = 0;
  virtual model::ISprachList Sprachen() const = 0;
  virtual model::IEinheitList Einheiten() const = 0;
  virtual model::IProduktpaletteList Produktpaletten() const = 0;
  virtual model::IDokumentNummerList Dokumente() const = 0;
  virtual model::IMoertelArtikelList MoertelArtikel() const = 0;
  virtual model::IArtikelList Artikel() const = 0;
  virtual model::IMoertelFamilieList MoertelFamilien() const = 0;
  virtual model::IGruppeList Gruppen() const = 0;
  virtual model::IFamilieList Familien() const = 0;
};

/// The base tables and the anchors.
class IDuebelDBReader : public virtual IBaseDBReader {
 public:
  static constexpr std::string_view kGUID = "{06BE7B69-6837-42B4-AAF0-0E138ED9C98A}";

  /// The visible anchors of the last anchor load; nullptr before the first and after a load
  /// that failed in the registry.
  virtual model::IDuebelList<model::TCustomDuebel> AllDuebelList() const = 0;
  /// A new list of the European anchors of AllDuebelList (empty before the first load).
  virtual IDuebelEUList<model::TCustomDuebelEU> AllDuebelListEU() const = 0;
  virtual model::IDuebelKopfformList Duebelkopfformen() const = 0;
  virtual model::IDBBaseMaterialList GetBaseMaterials() const = 0;
  virtual bool LoadFromSQLiteDB() = 0;
  /// The anchors of one product range; nullptr: of every range of the programmes.
  virtual bool LoadAnchorTables(model::TProduktpalette* aProduktpalette) = 0;
  virtual bool LoadBaseTables() = 0;
  virtual void SetMapperClasses(const TDuebelDBMapperClasses& aDuebelMapperClasses) = 0;
};
using IDuebelDBReaderRef = std::shared_ptr<IDuebelDBReader>;

/// A reader that tells observers about its anchor loads.
class IObserableDuebelDBReader : public virtual IDuebelDBReader {
 public:
  static constexpr std::string_view kGUID = "{F6AA97E3-F782-4D1B-BAEB-9C2C0D25515F}";

  virtual void ClearDBLoadObservers() = 0;
  /// Appends the observer, also when it is registered already (it is then told twice).
  virtual void AddDBLoadObserver(const IDuebelDBObserverRef& aObserver) = 0;
  /// Removes the first registration of the observer; false when there is none.
  virtual bool RemoveDBLoadObserver(const IDuebelDBObserver* aObserver) = 0;
};
using IObserableDuebelDBReaderRef = std::shared_ptr<IObserableDuebelDBReader>;

}  // namespace db
