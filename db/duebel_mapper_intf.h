#pragma once
// Where the anchor mappers, their registry and the per-anchor property mappers meet.
//
// An anchor mapper loads the anchors of one anchor class; the registry maps the anchor class
// to its mapper and runs them all. Property mappers load the records that anchors refer to
// (seismic, fire, temperature ranges, ACI 318 data sets) and are shared by all anchor mappers
// of one load, found by their class names.

#include "db/duebel_db.h"
#include "model/records/db_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace model {
class TCustomDuebel;
class TProduktpalette;
}  // namespace model

namespace db {

/// The anchor class under which an anchor mapper is registered.
using TCustomDuebelCLass = std::type_index;

/// The anchors of one load; whoever holds the list owns them.
using TDuebelObjectList = std::vector<std::unique_ptr<model::TCustomDuebel>>;

class IDuebelDBLoader;
class IDuebelOptionMappers;

/// A property mapper: loads its table once per anchor load, with the connection of that load.
class IDuebelPropertyMapper {
 public:
  virtual ~IDuebelPropertyMapper() = default;
  virtual void LoadFromDB(TDuebelDB& aDB) = 0;
  virtual void Clear() = 0;
};

/// A property mapper whose records are found by an ID (the anchor's database ID for most).
template <class T>
class IDuebelPropertyMapperOf : public IDuebelPropertyMapper {
 public:
  /// The record stored under aID, nullptr when there is none.
  virtual T* GetItem(std::int32_t aID) const = 0;
};

class IDuebelMapper {
 public:
  virtual ~IDuebelMapper() = default;
  /// Loads the anchors of the mapper's class; the caller owns them.
  virtual TDuebelObjectList LoadDuebel() = 0;
  virtual void SetProduktpalette(model::TProduktpalette* aProduktpalette) = 0;
  /// Registers the mapper with the registry under its anchor class.
  virtual void RegisterMapper(IDuebelDBLoader& aDuebelDBLoader) = 0;
  /// Registers new property mappers of the next load under their class names.
  virtual void RegisterOptionMappers(IDuebelOptionMappers& aOptionMappers) = 0;
};

class IDuebelDBLoader {
 public:
  virtual ~IDuebelDBLoader() = default;
  /// Adds the mapper, or replaces the one registered for that anchor class.
  virtual void RegisterDuebelMapping(const TCustomDuebelCLass& aCustomDuebelCLass,
                                     std::shared_ptr<IDuebelMapper> aDuebelDBMapper) = 0;
};

class IDuebelOptionMappers {
 public:
  virtual ~IDuebelOptionMappers() = default;
  /// Adds the mapper under the name, or replaces (and so releases) the one registered there.
  virtual void RegisterDuebelOptionMapper(const std::string& aDuebelMapperClassName,
                                          std::shared_ptr<IDuebelPropertyMapper> aDuebelOptionMapper) = 0;
};

/// Creates a new property mapper of class M and registers it under M's class name.
template <class M>
void RegisterNewOptionMapper(IDuebelOptionMappers& aOptionMappers) {
  aOptionMappers.RegisterDuebelOptionMapper(std::string(M::kClassName), std::make_shared<M>());
}

}  // namespace db
