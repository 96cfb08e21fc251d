#pragma once
// Countries, their languages and language families, and unit systems.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/enums/db_base_types.h"
#include "model/records/db_object.h"
#include "model/records/extended_list.h"

namespace model {

class TEinheit;
class TSprachFamilie;
class TSprache;
class TLand;
class TEinheitList;
class TSprachFamilieList;
class TSprachList;
class TLandList;

using IEinheitList = std::shared_ptr<TEinheitList>;
using ISprachFamilieList = std::shared_ptr<TSprachFamilieList>;
using ISprachList = std::shared_ptr<TSprachList>;
using ILandList = std::shared_ptr<TLandList>;

/// A unit system.
class TEinheit : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TEinheitenType, Value, TEinheitenType::et1);
};

/// A language independent of its country variant.
class TSprachFamilie : public TDBObject {
  MODEL_PROPERTY(std::string, ISO2Code);
  MODEL_PROPERTY(std::string, ISO3Code);
  MODEL_PROPERTY(std::string, Name);
};

/// A language as used in one country.
class TSprache : public TDBObject {
  MODEL_PROPERTY(std::int32_t, LCID, 0);
  MODEL_PROPERTY(TSprachFamilie*, Sprachfamilie, nullptr);
  MODEL_PROPERTY(std::string, SubTyp);
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::string, NameTranslated);
  MODEL_PROPERTY(std::int32_t, ANSICodepage, 0);
  MODEL_PROPERTY(std::int32_t, OEMCodepage, 0);
  MODEL_PROPERTY(std::string, SprachDllName);

 public:
  TLand* Land() const { return FLand; }
  /// Moves the language from the current country's languages to the new country's.
  void SetLand(TLand* aLand);

 protected:
  TLand* FLand = nullptr;
};

/// A country.
class TLand : public TDBObject {
  MODEL_PROPERTY(std::int32_t, ISONumber, 0);
  MODEL_PROPERTY(std::string, ISO2Code);
  MODEL_PROPERTY(std::string, ISO3Code);
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TEinheit*, Einheit, nullptr);
  MODEL_PROPERTY(TImageData, Flagge16);
  MODEL_PROPERTY(TImageData, Flagge32);
  MODEL_PROPERTY(TSprache*, StandardSprache, nullptr);

 public:
  TLand();

  /// The stored translated name; when none is stored, the name with only its first letter
  /// in capitals (stored from then on).
  const std::string& NameTranslated() const;
  void SetNameTranslated(const std::string& aValue) { FNameTranslated = aValue; }

  const ISprachList& Sprachen() const { return FSprachen; }
  const ISprachFamilieList& SprachFamilien() const { return FSprachFamilien; }

  /// Appends (no duplicate test); nullptr is ignored.
  void AddSprache(TSprache* aSprache);
  void AddSprachFamilie(TSprachFamilie* aSprachFamilie);
  void RemoveSprache(TSprache* aSprache);
  void RemoveSprachfamilie(TSprachFamilie* aSprachFamilie);

  /// Empties names, codes, flags and both lists; the translated name and unit system stay.
  void Clear();

 protected:
  mutable std::string FNameTranslated;
  ISprachList FSprachen;
  ISprachFamilieList FSprachFamilien;
};

class TEinheitList : public TExtendedList<TEinheit> {
 public:
  TEinheit* GetByTyp(TEinheitenType aEinheitenTyp) const;
};

class TSprachFamilieList : public TExtendedList<TSprachFamilie> {};

class TSprachList : public TExtendedList<TSprache> {
 public:
  ISprachList GetByLand(const TLand* aLand) const;
  TSprache* GetByLCID(std::int32_t aLCID) const;
  ISprachList GetBySprachDllName(std::string_view aSprachDllName) const;
  ISprachList GetBySprachfamilie(const TSprachFamilie* aSprachfamilie) const;
  ISprachList SortByNameTranslated() const;
};

class TLandList : public TExtendedList<TLand> {
 public:
  TLand* GetByISO2Code(std::string_view aISO2Code) const;
  TLand* GetByISO3Code(std::string_view aISO3Code) const;
  TLand* GetByISONumber(std::int32_t aISONumber) const;
  ILandList SortByName() const;
  ILandList SortByNameTranslated() const;
};

}  // namespace model
