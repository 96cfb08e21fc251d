#include "db/country_mappers.h"

#include "model/schema/duebel_db_consts.h"

namespace db {

using model::TEinheit;
using model::TLand;
using model::TSprache;
using model::TSprachFamilie;

namespace {

// The programme names as bound parameters: "(?, ?)".
std::string ProgrammList(const std::vector<std::string>& aProgrammeignungen, TDBParams& aParams) {
  std::string list;
  StringArrayToSQLParams(aProgrammeignungen, true, list, aParams);
  return list;
}

// From a language to the programmes that ship its library.
TForeignKeyDescriptions SprachDLLJoins() {
  return {{"Land_Sprachfamilie", "ID", "Land_Sprachfamilie_SprachDLL", "Land_Sprachfamilie_ID"},
          {"Land_Sprachfamilie_SprachDLL", "SprachDLL_ID", "SprachDLL", "ID"},
          {"SprachDLL", "ID", "Programm_SprachDLL", "SprachDLL_ID"}};
}

TForeignKeyDescriptions SprachFamilieJoins() {
  TForeignKeyDescriptions joins{{"Sprachfamilie", "ID", "Land_Sprachfamilie", "Sprachfamilie_ID"}};
  for (auto& j : SprachDLLJoins()) joins.push_back(j);
  return joins;
}

constexpr std::int32_t kFallbackSprachfamilie = 41;  // English

}  // namespace

void ProgrammSprachDLLFilter(const std::vector<std::string>& aProgrammeignungen, std::string& aWhere,
                             TDBParams& aParams) {
  aWhere = " Programm_SprachDLL.Programm_ID in (SELECT ID FROM Programm WHERE Name in " +
           ProgrammList(aProgrammeignungen, aParams) + ")";
}

// ---- TEinheitMapper ----------------------------------------------------------------------------

TEinheitMapper::TEinheitMapper(TDuebelDB& aDB)
    : TGenericMapper(std::make_shared<model::TEinheitList>(), aDB, model::TEinheitDBFields::GetTableName(), "ID",
                     "", model::TEinheitDBFields::GetIDFieldName(), {}) {}

std::int32_t TEinheitMapper::FillItem(TEinheit& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetValue(FieldAsEnum<model::TEinheitenType>(aQuery.FieldByName("Value")));
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  FList->Add(&aItem);
  return key;
}

// ---- TSprachFamilieMapper ----------------------------------------------------------------------

TSprachFamilieMapper::TSprachFamilieMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen)
    : TGenericMapper(std::make_shared<model::TSprachFamilieList>(), aDB,
                     model::TSprachFamilieDBFields::GetTableName(), "Name", "ID",
                     model::TSprachFamilieDBFields::GetIDFieldName(), SprachFamilieJoins()),
      FProgrammeignungen(aProgrammeignungen) {}

void TSprachFamilieMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  ProgrammSprachDLLFilter(FProgrammeignungen, aWhere, aParams);
}

std::int32_t TSprachFamilieMapper::FillItem(TSprachFamilie& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetISO2Code(aQuery.FieldByName("ISO2Code").AsString());
  aItem.SetISO3Code(aQuery.FieldByName("ISO3Code").AsString());
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  FList->Add(&aItem);
  return key;
}

// ---- TLandMapper -------------------------------------------------------------------------------

TLandMapper::TLandMapper(TDuebelDB& aDB, const std::vector<std::string>& aProgrammeignungen,
                         TEinheitMapper& aEinheitMapper, TSprachFamilieMapper& aSprachFamilieMapper,
                         bool aUseFilter)
    : TGenericMapper(std::make_shared<model::TLandList>(), aDB, model::TLandDBFields::GetTableName(), "ID", "",
                     model::TLandDBFields::GetIDFieldName(), {}),
      FProgrammeignungen(aProgrammeignungen), FEinheitMapper(&aEinheitMapper),
      FSprachFamilieMapper(&aSprachFamilieMapper), FUseFilter(aUseFilter) {}

void TLandMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  aWhere.clear();
  if (!FUseFilter) return;
  const std::string first = ProgrammList(FProgrammeignungen, aParams);
  const std::string second = ProgrammList(FProgrammeignungen, aParams);
  aWhere =
      "(ID in (SELECT Land_ID FROM LAND_PROGRAMM WHERE PROGRAMM_ID in (SELECT ID FROM Programm WHERE Name in " +
      first +
      ")))  OR (ID in (SELECT Land_ID FROM Programm_SprachDLL, Land_Sprachfamilie_SprachDLL, Land_Sprachfamilie "
      "WHERE  Programm_SprachDLL.Programm_ID in (SELECT ID FROM Programm WHERE Name in " +
      second +
      ") AND Land_Sprachfamilie_SprachDLL.SprachDLL_ID = Programm_SprachDLL.SprachDLL_ID AND  "
      "Land_Sprachfamilie.ID = Land_Sprachfamilie_SprachDLL.Land_Sprachfamilie_ID))";
}

std::int32_t TLandMapper::FillItem(TLand& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetNameTranslated(aQuery.FieldByName("Name2").AsString());
  aItem.SetISONumber(aQuery.FieldByName("ISONumber").AsInteger());
  aItem.SetISO2Code(aQuery.FieldByName("ISO2Code").AsString());
  aItem.SetISO3Code(aQuery.FieldByName("ISO3Code").AsString());
  aItem.SetFlagge16(FieldAsPicture(aQuery.FieldByName("Flagge16")));
  aItem.SetFlagge32(FieldAsPicture(aQuery.FieldByName("Flagge32")));
  // Unit system 1 is every country's default until a programme names another.
  if (!FStandardEinheit) {
    FStandardEinheit = FEinheitMapper->GetItem(1);
    if (!FStandardEinheit) RaiseItemNotFound("Einheit.ID", 1);
  }
  aItem.SetEinheit(FStandardEinheit);
  // With the filter, the programme pass lists the countries.
  if (!FUseFilter) FList->Add(&aItem);
  return key;
}

void TLandMapper::ClearZuordnungen() {
  for (auto& [id, land] : FIDMap) land->SprachFamilien()->Clear();
}

void TLandMapper::LoadZuordnungen() {
  TGenericMapper::LoadZuordnungen();
  TLiteQuery& q = FDB->GetQuery("SELECT Sprachfamilie_ID,Land_ID FROM Land_Sprachfamilie");
  for (q.Execute(); !q.Eof(); q.Next()) {
    TSprachFamilie* familie = FSprachFamilieMapper->GetItem(q.Fields(0).AsInteger());
    TLand* land = GetItem(q.Fields(1).AsInteger());
    if (familie && land) land->AddSprachFamilie(familie);
  }
}

void TLandMapper::LoadFromDB() {
  // The default unit system is looked up again for every load: the unit mapper reloads too.
  FStandardEinheit = nullptr;
  TGenericMapper::LoadFromDB();

  TDBParams params;
  const std::string list = ProgrammList(FProgrammeignungen, params);
  TLiteQuery& q = FDB->GetQuery(
      "SELECT * FROM Land_Programm WHERE Programm_ID in (SELECT ID FROM Programm WHERE Name in " + list + ");",
      params);
  for (q.Execute(); !q.Eof(); q.Next()) {
    TLand& land = RequireItem(*this, q.FieldByName("Land_ID"));
    if (FUseFilter && !FList->Contains(&land)) FList->Add(&land);
    TLiteField& einheit = q.FieldByName("Einheit_ID");
    if (!einheit.IsNull()) land.SetEinheit(&RequireItem(*FEinheitMapper, einheit));
  }
  FList = FList->SortByName();
}

void TLandMapper::SetStandardsprachen(const model::ISprachList& aAllSprachen) {
  TLiteQuery& q = FDB->GetQuery("SELECT Sprachfamilie_ID,Land_ID FROM Land_StandardSprachfamilie");
  for (q.Execute(); !q.Eof(); q.Next()) {
    TSprachFamilie* familie = FSprachFamilieMapper->GetItem(q.Fields(0).AsInteger());
    TLand* land = GetItem(q.Fields(1).AsInteger());
    if (!familie || !land) continue;
    TSprache* candidate = land->Sprachen()->GetBySprachfamilie(familie)->FirstOrDefault();
    if (!candidate && aAllSprachen) candidate = aAllSprachen->GetBySprachfamilie(familie)->FirstOrDefault();
    land->SetStandardSprache(candidate);
    land->AddSprachFamilie(familie);
  }

  TSprachFamilie* fallback = FSprachFamilieMapper->GetItem(kFallbackSprachfamilie);
  if (!fallback) return;
  for (TLand* land : *FList) {
    if (land->StandardSprache()) continue;
    TSprache* sprache = aAllSprachen ? aAllSprachen->GetBySprachfamilie(fallback)->FirstOrDefault() : nullptr;
    if (!sprache) throw EDuebelDBError("Standardlanguage not available.");
    land->SetStandardSprache(sprache);
  }
}

// ---- TSprachMapper -----------------------------------------------------------------------------

TSprachMapper::TSprachMapper(TDuebelDB& aDB, TLandMapper& aLandMapper,
                             const std::vector<std::string>& aProgrammeignungen,
                             TSprachFamilieMapper& aSprachFamilieMapper)
    : TGenericMapper(std::make_shared<model::TSprachList>(), aDB,
                     model::TLand_SprachfamilieDBFields::GetTableName(), "Name", "ID",
                     model::TLand_SprachfamilieDBFields::GetIDFieldName(), SprachDLLJoins()),
      FProgrammeignungen(aProgrammeignungen), FLandMapper(&aLandMapper),
      FSprachFamilieMapper(&aSprachFamilieMapper) {}

void TSprachMapper::GetWhereClause(std::string& aWhere, TDBParams& aParams) {
  ProgrammSprachDLLFilter(FProgrammeignungen, aWhere, aParams);
}

std::int32_t TSprachMapper::FillItem(TSprache& aItem, TLiteQuery& aQuery) {
  const std::int32_t key = TGenericMapper::FillItem(aItem, aQuery);
  aItem.SetName(aQuery.FieldByName("Name").AsString());
  aItem.SetNameTranslated(aQuery.FieldByName("Name2").AsString());
  aItem.SetSubTyp(aQuery.FieldByName("Subtyp").AsString());
  aItem.SetLCID(aQuery.FieldByName("lcid").AsInteger());
  aItem.SetANSICodepage(aQuery.FieldByName("ANSICodepage").AsInteger());
  aItem.SetOEMCodepage(aQuery.FieldByName("OEMCodepage").AsInteger());
  aItem.SetSprachDllName(aQuery.FieldByName("Filename").AsString());
  aItem.SetSprachfamilie(FSprachFamilieMapper->GetItem(aQuery.FieldByName("Sprachfamilie_ID").AsInteger()));
  TLand* land = FLandMapper->GetItem(aQuery.FieldByName("Land_ID").AsInteger());
  if (!land) throw EDuebelDBError("DB Error - Country not assigned");
  // Also enters the language into the country's languages.
  aItem.SetLand(land);
  FList->Add(&aItem);
  return key;
}

}  // namespace db
