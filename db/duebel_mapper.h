#pragma once
// The anchor mapper chain: the registry that runs one anchor mapper per anchor class, the
// property mappers shared by the anchor mappers of one load, and the base of every anchor
// mapper (the anchor query, the row-by-row load, the columns common to every anchor, mounting
// kinds, accessories and GUIDs).
//
// Ownership: the registry owns every anchor of the last load; the anchor mappers' ID maps, the
// lists handed out and the partner links only refer to them. The property records belong to
// their property mappers. Everything handed out by one load is invalid once the next starts.
// The base mapper (the loaded base tables) must outlive the registry.

#include "core/base/guid.h"
#include "db/base_mappers.h"
#include "db/duebel_db.h"
#include "db/duebel_mapper_intf.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/duebel_calc_check.h"
#include "model/anchors/duebel_list.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace db {

class TCustomDuebelMapper;

/// Creates an anchor mapper (the stand-in for a class reference with a virtual constructor).
using TDuebelDBMapperClass = std::shared_ptr<TCustomDuebelMapper> (*)();
using TDuebelDBMapperClasses = std::vector<TDuebelDBMapperClass>;

/// The "class" of the anchor mapper M.
template <std::derived_from<TCustomDuebelMapper> M>
TDuebelDBMapperClass DuebelMapperClass() {
  return []() -> std::shared_ptr<TCustomDuebelMapper> { return std::make_shared<M>(); };
}

/// The GUID of each anchor, by its database ID (table "DuebelGuid"); an empty map when the
/// database has no such table. A malformed GUID text and two rows for one anchor are errors.
std::map<std::int32_t, core::TGUID> LoadDuebelGuids(TDuebelDB& aDB);

/// The property mappers of one load and the anchor GUIDs.
class TDuebelOptionMappers : public IDuebelOptionMappers {
 public:
  void RegisterDuebelOptionMapper(const std::string& aDuebelMapperClassName,
                                  std::shared_ptr<IDuebelPropertyMapper> aDuebelOptionMapper) override;
  /// Removes the entry; nothing for a name not registered.
  void UnRegisterDuebelOptionMapper(const std::string& aDuebelPropertyMapperName);
  void ClearDuebelOptionMappers() { FDuebelPropertyMappers.clear(); }
  /// Empties every registered property mapper and the GUIDs; the registrations stay.
  void Clear();
  /// The mapper registered under that name, nullptr when none is.
  std::shared_ptr<IDuebelPropertyMapper> GetPropertyMapper(const std::string& aDuebelPropertyMappername) const;
  /// The mapper registered under M's class name as an M, nullptr when there is none (or it is
  /// of another class).
  template <class M>
  M* GetPropertyMapper() const {
    return dynamic_cast<M*>(GetPropertyMapper(std::string(M::kClassName)).get());
  }
  /// The GUID of that anchor database ID; the zero GUID when there is none.
  core::TGUID GetGUID(std::int32_t aDuebelID) const;
  /// Loads every registered property mapper, then the GUID table.
  void LoadFromDB(TDuebelDB& aDB);

  std::vector<std::string> PropertyMapperNames() const;

 private:
  std::map<std::int32_t, core::TGUID> FGuids;
  std::map<std::string, std::shared_ptr<IDuebelPropertyMapper>> FDuebelPropertyMappers;
};

/// The registry: one anchor mapper per anchor class, run one after the other; owns the
/// anchors of the last load.
class TAllDuebelDBMapper : public IDuebelDBLoader {
 public:
  /// aProduktpalette restricts the load to one product range (nullptr: all ranges of the
  /// programmes); aBaseMapper holds the loaded base tables (nullptr: no anchor is selected).
  TAllDuebelDBMapper(TDuebelDB& aDB, model::TProduktpalette* aProduktpalette, TDBMapper* aBaseMapper,
                     const TDuebelDBMapperClasses& aDuebelMapperClasses);
  ~TAllDuebelDBMapper() override;
  TAllDuebelDBMapper(const TAllDuebelDBMapper&) = delete;
  TAllDuebelDBMapper& operator=(const TAllDuebelDBMapper&) = delete;

  /// Replaces every registered anchor mapper by new ones of these classes, in array order.
  void SetMapperClasses(const TDuebelDBMapperClasses& aDuebelMapperClasses);
  void RegisterDuebelMapping(const TCustomDuebelCLass& aCustomDuebelCLass,
                             std::shared_ptr<IDuebelMapper> aDuebelDBMapper) override;

  /// Sets the product range and loads.
  model::IDuebelList<model::TCustomDuebel> LoadAllFromDB(model::TProduktpalette* aProduktpalette);
  /// Frees the anchors of the last load, then loads the property mappers and every mapper's
  /// anchors; a new list of all of them. A failure propagates; the anchors of the mappers that
  /// finished before stay.
  model::IDuebelList<model::TCustomDuebel> LoadAllFromDB();
  /// A new list of the anchors of the last load.
  model::IDuebelList<model::TCustomDuebel> AllDuebelList() const;

  /// The registered anchor mappers, in the order they load.
  std::vector<std::shared_ptr<IDuebelMapper>> Mappers() const;
  /// The mapper registered for that anchor class, nullptr when none is.
  std::shared_ptr<IDuebelMapper> GetMapper(const TCustomDuebelCLass& aCustomDuebelCLass) const;

  TDBMapper* BaseMapper() const { return FBaseMapper; }
  void SetBaseMapper(TDBMapper* aBaseMapper) { FBaseMapper = aBaseMapper; }
  TDuebelOptionMappers& DuebelOptionMappers() const { return *FDuebelOptionMappers; }
  model::TProduktpalette* Produktpalette() const { return FProduktpalette; }
  void SetProduktpalette(model::TProduktpalette* aProduktpalette) { FProduktpalette = aProduktpalette; }
  TDuebelDB& DuebelDB() const { return *FDB; }
  void SetDuebelDB(TDuebelDB& aDB) { FDB = &aDB; }

 private:
  // Frees the anchors of the last load (after taking them out of their groups) and empties the
  // mappers' references to them.
  void ReleaseAnchors();

  model::TProduktpalette* FProduktpalette;
  TDuebelDB* FDB;
  TDBMapper* FBaseMapper;
  std::unique_ptr<TDuebelOptionMappers> FDuebelOptionMappers;
  // In registration order; a class registered again keeps its place.
  std::vector<std::pair<TCustomDuebelCLass, std::shared_ptr<IDuebelMapper>>> FDuebelMapperDict;
  TDuebelObjectList FAllDuebelObjectList;
};

/// The base of every anchor mapper. The levels below add tables, join conditions, columns and
/// options; TDuebelMapperOf binds a level to the anchor class it creates.
class TCustomDuebelMapper : public IDuebelMapper, public std::enable_shared_from_this<TCustomDuebelMapper> {
 public:
  /// The anchor class the level's columns are read into.
  using TAnchor = model::TCustomDuebel;

  TCustomDuebelMapper() = default;
  ~TCustomDuebelMapper() override;
  TCustomDuebelMapper(const TCustomDuebelMapper&) = delete;
  TCustomDuebelMapper& operator=(const TCustomDuebelMapper&) = delete;

  // The hooks, in the order of the chain's slots.

  /// Checks Festigkeitsklasse, Material and Montageart against their enumerations.
  virtual void CheckEnumerations();
  /// After all rows: True lets the load return the anchors of the ID map.
  virtual bool AfterLoadAll() { return true; }
  /// CheckEnumerations, then mounting kinds and accessories per anchor.
  virtual void LoadOptionTables();
  virtual std::string GetSelectFields() { return ""; }
  virtual std::string GetTableName() { return "Duebel"; }
  /// The conditions of the anchor query; its values are appended to aParams in order.
  virtual std::string GetForeignKeyConditions(TDBParams& aParams);
  virtual std::string GetForeignKeyTables() { return "Duebel_Gruppe, Material, Festigkeitsklasse"; }
  void RegisterMapper(IDuebelDBLoader& aDuebelDBLoader) override = 0;
  void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) override = 0;
  /// Empties the ID map and the option dictionaries.
  virtual void Clear();
  /// Loads the anchors; a failing row frees every anchor of this load and propagates.
  TDuebelObjectList LoadDuebel() override;
  /// Reads the columns common to every anchor.
  virtual void FillDuebel(model::TCustomDuebel& aDuebel, TLiteQuery& aQuery);
  /// Mounting kinds, accessories, GUID.
  virtual void AssignOptions(model::TCustomDuebel& aDuebel);
  /// Once per anchor, before it enters the ID map; it may replace the anchor's ID.
  virtual void AfterLoadItem(model::TCustomDuebel& aDuebel) {}

  void SetProduktpalette(model::TProduktpalette* aProduktpalette) override { FProduktpalette = aProduktpalette; }
  /// The SELECT text of the anchor query, with its values appended to aParams.
  std::string GetSelectText(TDBParams& aParams);
  bool TableExists(const std::string& aTableName) const;

  /// The anchors of the last load by their ID after AfterLoadItem (not owned).
  const std::map<std::int32_t, model::TCustomDuebel*>& IDMap() const { return FIDMap; }
  TDuebelDB& DuebelDBReader() const;
  void SetDuebelDBReader(TDuebelDB* aDB) { FDB = aDB; }
  TDBMapper* BaseMapper() const { return FBaseMapper; }
  void SetBaseMapper(TDBMapper* aBaseMapper) { FBaseMapper = aBaseMapper; }
  TDuebelOptionMappers* DuebelOptionMappers() const { return FDuebelOptionMappers; }
  void SetDuebelOptionMappers(TDuebelOptionMappers* aOptionMappers) { FDuebelOptionMappers = aOptionMappers; }
  model::TProduktpalette* Produktpalette() const { return FProduktpalette; }

 protected:
  /// A new anchor of the mapper's class.
  virtual std::unique_ptr<model::TCustomDuebel> NewDuebel() const = 0;
  /// The property mapper registered under M's class name, nullptr when none is.
  template <class M>
  M* PropertyMapper() const {
    return FDuebelOptionMappers ? FDuebelOptionMappers->GetPropertyMapper<M>() : nullptr;
  }
  /// Drops an anchor of the load in progress (from AfterLoadAll): out of the ID map and its
  /// group, and freed.
  void ReleaseDuebel(model::TCustomDuebel* aDuebel);
  /// Names each fault of an anchor of the load in progress in the error log, by the ID the
  /// database gives it (AfterLoadItem may have replaced it); true when there is a fault.
  bool LogCalculationFaults(const model::TCustomDuebel& aDuebel, const std::vector<model::TDuebelDataFault>& aFaults);

  TDuebelDB* FDB = nullptr;
  TDBMapper* FBaseMapper = nullptr;
  TDuebelOptionMappers* FDuebelOptionMappers = nullptr;
  std::map<std::int32_t, model::TCustomDuebel*> FIDMap;
  std::map<std::int32_t, model::TMontageArten> FMontagearten;
  std::map<std::int32_t, model::IZubehoerArtikelList> FZubehoerartikel;
  model::TProduktpalette* FProduktpalette = nullptr;

 private:
  // Owns the anchors of the load in progress until they are handed out.
  std::map<const model::TCustomDuebel*, std::unique_ptr<model::TCustomDuebel>> FLoading;
  std::map<const model::TCustomDuebel*, std::int32_t> FDatabaseIDs;
};

/// A level of the chain bound to the anchor class T it creates (T a descendant of the level's
/// anchor class with a parameterless constructor).
template <class T, std::derived_from<TCustomDuebelMapper> TLevel>
  requires std::derived_from<T, typename TLevel::TAnchor> && std::default_initializable<T>
class TDuebelMapperOf : public TLevel {
 public:
  using TDuebelClass = T;

  /// Registers this mapper under the anchor class T.
  void RegisterMapper(IDuebelDBLoader& aDuebelDBLoader) override {
    aDuebelDBLoader.RegisterDuebelMapping(typeid(T), this->shared_from_this());
  }
  /// The anchor of that ID in the last load as a T, nullptr when there is none.
  T* GetDuebel(std::int32_t aID) const {
    auto it = this->FIDMap.find(aID);
    return it == this->FIDMap.end() ? nullptr : static_cast<T*>(it->second);
  }

 protected:
  std::unique_ptr<model::TCustomDuebel> NewDuebel() const override { return std::make_unique<T>(); }
};

/// Frees anchors after taking each out of its group, when that group is one of the loaded
/// groups of aBaseMapper (a group of an earlier base load is gone and is not touched).
void ReleaseDuebelObjects(TDuebelObjectList& aDuebel, const TDBMapper* aBaseMapper);

}  // namespace db
