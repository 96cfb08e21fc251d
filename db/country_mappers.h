#pragma once
// Unit systems, language families, countries and languages of the programmes an installation
// serves. A language is a pair of a country and a language family with its language library
// (table Land_Sprachfamilie); only languages whose library belongs to one of the programmes
// are loaded.

#include "db/generic_mapper.h"
#include "model/records/land.h"

#include <string>
#include <vector>

namespace db {

/// " Programm_SprachDLL.Programm_ID in (SELECT ID FROM Programm WHERE Name in (?, ...))" and
/// its parameters: the rows that belong to one of the programmes.
void ProgrammSprachDLLFilter(const std::vector<std::string>& aProgrammeignungen, std::string& aWhere,
                             TDBParams& aParams);

class TEinheitMapper : public TGenericMapper<model::TEinheit, model::IEinheitList> {
 public:
  explicit TEinheitMapper(TDuebelDB& aDB);

 protected:
  std::int32_t FillItem(model::TEinheit& aItem, TLiteQuery& aQuery) override;
};

class TSprachFamilieMapper : public TGenericMapper<model::TSprachFamilie, model::ISprachFamilieList> {
 public:
  TSprachFamilieMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen);

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  std::int32_t FillItem(model::TSprachFamilie& aItem, TLiteQuery& aQuery) override;

 private:
  std::vector<std::string> FProgrammeignungen;
};

class TLandMapper : public TGenericMapper<model::TLand, model::ILandList> {
 public:
  /// With aUseFilter only the countries of the programmes are loaded: those linked to one of
  /// them, and those with a language whose library belongs to one of them; only the first
  /// kind is listed.
  TLandMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen,
              TEinheitMapper& aEinheitMapper, TSprachFamilieMapper& aSprachFamilieMapper, bool aUseFilter);

  /// The base load, then the programme pass (listing and unit systems), then the list sorted
  /// by name.
  void LoadFromDB() override;
  /// The standard language of every country: the language of its standard family, its own
  /// language first; family 41 stands in for countries that still have none.
  void SetStandardsprachen(const model::ISprachList& aAllSprachen);

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TLand& aItem, TLiteQuery& aQuery) override;

 private:
  std::vector<std::string> FProgrammeignungen;
  TEinheitMapper* FEinheitMapper;
  TSprachFamilieMapper* FSprachFamilieMapper;
  bool FUseFilter;
  model::TEinheit* FStandardEinheit = nullptr;
};

class TSprachMapper : public TGenericMapper<model::TSprache, model::ISprachList> {
 public:
  TSprachMapper(TDuebelDB& aDB, TLandMapper& aLandMapper, const std::vector<std::string>& aProgrammeignungen,
                TSprachFamilieMapper& aSprachFamilieMapper);

  /// nullptr when not loaded.
  model::TSprache* GetSpracheById(std::int32_t aID) const { return GetItem(aID); }

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override;
  std::int32_t FillItem(model::TSprache& aItem, TLiteQuery& aQuery) override;

 private:
  std::vector<std::string> FProgrammeignungen;
  TLandMapper* FLandMapper;
  TSprachFamilieMapper* FSprachFamilieMapper;
};

}  // namespace db
