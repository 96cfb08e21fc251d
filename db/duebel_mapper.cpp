/*
 * Loads the anchors of a database through one mapper per anchor class and keeps them alive until
 * the next load. A load releases the previous anchors, lets the mappers register their property
 * mappers, fills those from the database and then collects the anchors of each mapper in turn.
 * While a mapper builds anchors it owns them itself; on success they pass to the common list, on
 * failure they are freed before the exception goes on. The lists handed out hold plain pointers,
 * so they end with the next load, a change of mapper classes or the destruction of the owner.
 * Anchors are detached from their groups before they are freed.
 */
#include "db/duebel_mapper.h"

#include "db/link_utils.h"
#include "db/mapper_utils.h"
#include "model/anchors/familie.h"

#include <unordered_set>

namespace db {

using namespace model;

// ---- GUIDs ---------------------------------------------------------------------------------

std::map<std::int32_t, core::TGUID> LoadDuebelGuids(TDuebelDB& aDB) {
  std::map<std::int32_t, core::TGUID> guids;
  // Older databases have no GUID table.
  if (!db::TableExists(aDB, "DuebelGuid")) return guids;
  ForEachRow(aDB, "SELECT * FROM DuebelGuid", [&guids](TLiteQuery& q) {
    const std::int32_t id = q.FieldByName("Duebel_ID").AsInteger();
    const std::string text = q.FieldByName("DuebelGuid-GUID").AsString();
    const auto guid = core::TryStringToGUID(text);
    if (!guid) throw EDuebelDBError("'" + text + "' is not a valid GUID value (anchor " + std::to_string(id) + ")");
    // emplace leaves an existing entry alone and reports false, so a second row for anchor 5 ends
    // the load instead of replacing the first GUID.
    if (!guids.emplace(id, *guid).second)
      throw EDuebelDBError("Duplicates not allowed: a second GUID for anchor " + std::to_string(id));
  });
  return guids;
}

// ---- TDuebelOptionMappers --------------------------------------------------------------------

void TDuebelOptionMappers::RegisterDuebelOptionMapper(const std::string& aDuebelMapperClassName,
                                                      std::shared_ptr<IDuebelPropertyMapper> aDuebelOptionMapper) {
  // A mapper registered under a name already in use replaces the earlier one.
  FDuebelPropertyMappers[aDuebelMapperClassName] = std::move(aDuebelOptionMapper);
}

void TDuebelOptionMappers::UnRegisterDuebelOptionMapper(const std::string& aDuebelPropertyMapperName) {
  FDuebelPropertyMappers.erase(aDuebelPropertyMapperName);
}

// Empties the mappers but keeps them registered; LoadFromDB relies on this, because it clears
// first and then loads the same entries.
void TDuebelOptionMappers::Clear() {
  for (auto& [name, mapper] : FDuebelPropertyMappers)
    if (mapper) mapper->Clear();
  FGuids.clear();
}

// Gives nullptr for an unknown name, so callers have to test the result.
std::shared_ptr<IDuebelPropertyMapper> TDuebelOptionMappers::GetPropertyMapper(
    const std::string& aDuebelPropertyMappername) const {
  auto it = FDuebelPropertyMappers.find(aDuebelPropertyMappername);
  return it == FDuebelPropertyMappers.end() ? nullptr : it->second;
}

// An anchor without a row in the GUID table gets a default TGUID, not an error.
core::TGUID TDuebelOptionMappers::GetGUID(std::int32_t aDuebelID) const {
  auto it = FGuids.find(aDuebelID);
  return it == FGuids.end() ? core::TGUID{} : it->second;
}

void TDuebelOptionMappers::LoadFromDB(TDuebelDB& aDB) {
  Clear();
  for (auto& [name, mapper] : FDuebelPropertyMappers)
    if (mapper) mapper->LoadFromDB(aDB);
  // Assigned only once the whole table has been read: if a row raises, FGuids stays empty as Clear
  // left it.
  FGuids = LoadDuebelGuids(aDB);
}

std::vector<std::string> TDuebelOptionMappers::PropertyMapperNames() const {
  std::vector<std::string> names;
  for (const auto& [name, mapper] : FDuebelPropertyMappers) names.push_back(name);
  return names;
}

// ---- releasing anchors -----------------------------------------------------------------------

void ReleaseDuebelObjects(TDuebelObjectList& aDuebel, const TDBMapper* aBaseMapper) {
  // A group keeps a list of its anchors; it must not keep one that is freed. Only groups the
  // base mapper still holds are asked (pointers are compared, never followed).
  std::unordered_set<const TGruppe*> loaded;
  // Without a base mapper or a group list the set stays empty, and the anchors are freed without
  // touching their groups.
  if (aBaseMapper)
    if (IGruppeList groups = aBaseMapper->Gruppen())
      for (TGruppe* g : *groups) loaded.insert(g);
  for (auto& d : aDuebel)
    if (d && d->Gruppe() && loaded.count(d->Gruppe())) d->SetGruppe(nullptr);
  // Frees the anchors, so it has to follow the loop above, which still reads them.
  aDuebel.clear();
}

// ---- TAllDuebelDBMapper ----------------------------------------------------------------------

TAllDuebelDBMapper::TAllDuebelDBMapper(TDuebelDB& aDB, TProduktpalette* aProduktpalette, TDBMapper* aBaseMapper,
                                       const TDuebelDBMapperClasses& aDuebelMapperClasses)
    : FProduktpalette(aProduktpalette), FDB(&aDB), FBaseMapper(aBaseMapper),
      FDuebelOptionMappers(std::make_unique<TDuebelOptionMappers>()) {
  // The mappers receive a plain pointer to the option mappers, which therefore have to exist
  // before this call.
  SetMapperClasses(aDuebelMapperClasses);
}

// Destroying the list alone would leave the groups with pointers to freed anchors. The base mapper
// must still exist here, since it is asked for its groups.
TAllDuebelDBMapper::~TAllDuebelDBMapper() { ReleaseAnchors(); }

void TAllDuebelDBMapper::SetMapperClasses(const TDuebelDBMapperClasses& aDuebelMapperClasses) {
  // Has to come before the dictionary is emptied, because it reaches the mappers' ID maps through
  // that dictionary. Afterwards there are no anchors until the next LoadAllFromDB.
  ReleaseAnchors();
  FDuebelMapperDict.clear();
  FDuebelOptionMappers->Clear();
  for (TDuebelDBMapperClass mapperClass : aDuebelMapperClasses) {
    if (!mapperClass) continue;
    std::shared_ptr<TCustomDuebelMapper> mapper = mapperClass();
    mapper->SetDuebelDBReader(FDB);
    mapper->SetBaseMapper(FBaseMapper);
    mapper->SetProduktpalette(FProduktpalette);
    mapper->SetDuebelOptionMappers(FDuebelOptionMappers.get());
    // The mapper enters itself; the dictionary holds its only reference.
    mapper->RegisterMapper(*this);
  }
}

void TAllDuebelDBMapper::RegisterDuebelMapping(const TCustomDuebelCLass& aCustomDuebelCLass,
                                               std::shared_ptr<IDuebelMapper> aDuebelDBMapper) {
  for (auto& [duebelClass, mapper] : FDuebelMapperDict)
    if (duebelClass == aCustomDuebelCLass) {
      // Replacing in place keeps the position of the class, and with it the order in which
      // LoadAllFromDB runs the mappers.
      mapper = std::move(aDuebelDBMapper);
      return;
    }
  FDuebelMapperDict.emplace_back(aCustomDuebelCLass, std::move(aDuebelDBMapper));
}

IDuebelList<TCustomDuebel> TAllDuebelDBMapper::LoadAllFromDB(TProduktpalette* aProduktpalette) {
  // The range is remembered, so a later call without argument loads the same one again.
  FProduktpalette = aProduktpalette;
  return LoadAllFromDB();
}

IDuebelList<TCustomDuebel> TAllDuebelDBMapper::LoadAllFromDB() {
  ReleaseAnchors();
  FDuebelOptionMappers->Clear();
  // Every mapper registers new property mappers before any of them loads.
  for (auto& [duebelClass, mapper] : FDuebelMapperDict) mapper->RegisterOptionMappers(*FDuebelOptionMappers);
  FDuebelOptionMappers->LoadFromDB(*FDB);
  for (auto& [duebelClass, mapper] : FDuebelMapperDict) {
    mapper->SetProduktpalette(FProduktpalette);
    // Ownership moves over mapper by mapper. If a later mapper raises, the anchors of the earlier
    // ones stay in the list until the next release.
    for (auto& d : mapper->LoadDuebel()) FAllDuebelObjectList.push_back(std::move(d));
  }
  return AllDuebelList();
}

// Builds a new list on each call; changing it does not affect the stock of anchors, which remain
// owned here.
IDuebelList<TCustomDuebel> TAllDuebelDBMapper::AllDuebelList() const {
  auto list = std::make_shared<TDuebelList<TCustomDuebel>>();
  for (const auto& d : FAllDuebelObjectList) list->Add(d.get());
  return list;
}

std::vector<std::shared_ptr<IDuebelMapper>> TAllDuebelDBMapper::Mappers() const {
  std::vector<std::shared_ptr<IDuebelMapper>> mappers;
  for (const auto& [duebelClass, mapper] : FDuebelMapperDict) mappers.push_back(mapper);
  return mappers;
}

// Looks for the very same class; a mapper registered for a base class is not found for a derived
// one.
std::shared_ptr<IDuebelMapper> TAllDuebelDBMapper::GetMapper(const TCustomDuebelCLass& aCustomDuebelCLass) const {
  for (const auto& [duebelClass, mapper] : FDuebelMapperDict)
    if (duebelClass == aCustomDuebelCLass) return mapper;
  return nullptr;
}

// The dictionary holds interfaces, so a mapper not derived from TCustomDuebelMapper is passed over
// by the cast and has to drop its own references.
void TAllDuebelDBMapper::ReleaseAnchors() {
  // The mappers' ID maps refer to these anchors.
  for (auto& [duebelClass, mapper] : FDuebelMapperDict)
    if (auto* m = dynamic_cast<TCustomDuebelMapper*>(mapper.get())) m->Clear();
  ReleaseDuebelObjects(FAllDuebelObjectList, FBaseMapper);
}

// ---- TCustomDuebelMapper ---------------------------------------------------------------------

TCustomDuebelMapper::~TCustomDuebelMapper() = default;

TDuebelDB& TCustomDuebelMapper::DuebelDBReader() const {
  if (!FDB) throw EDuebelDBError("Anchor mapper without connection");
  return *FDB;
}

bool TCustomDuebelMapper::TableExists(const std::string& aTableName) const {
  // The qualification selects the free function; without it the member would call itself or fail
  // to match.
  return db::TableExists(DuebelDBReader(), aTableName);
}

// The values of these three tables are later turned directly into enumeration values, so they are
// checked before any anchor is read.
void TCustomDuebelMapper::CheckEnumerations() {
  TDuebelDB& db = DuebelDBReader();
  CheckEnumeration<TFestigkeitsklasseType>(db, "Value", "Name", "Festigkeitsklasse");
  CheckEnumeration<TMaterialType>(db, "Value", "Name", "Material");
  CheckEnumeration<TMontageArt>(db, "Value", "Name", "Montageart");
}

// Reads the link tables once per load into maps keyed by anchor ID, so that AssignOptions needs
// only a lookup for each anchor and no query.
void TCustomDuebelMapper::LoadOptionTables() {
  CheckEnumerations();
  TDuebelDB& db = DuebelDBReader();
  FMontagearten = LoadEnumSetsByDuebel<TMontageArt>(
      db, "SELECT DM.Duebel_ID, M.Value FROM Montageart AS M, Duebel_Montageart AS DM WHERE DM.Montageart_ID = M.ID;",
      7);
  FZubehoerartikel.clear();
  if (!FBaseMapper) return;
  TZubehoerartikelMapper& accessories = FBaseMapper->ZubehoerArtikelMapper();
  ForEachRow(db, "SELECT Artikel_ID,Duebel_ID FROM Artikel_Duebel", [&](TLiteQuery& q) {
    // Rows whose article is not loaded (another range) are skipped.
    TZubehoerArtikel* article = accessories.GetItem(q.Fields(0).AsInteger());
    if (!article) return;
    // The first article of an anchor finds an empty pointer here and creates the list. Rows (10,
    // 3) and (11, 3) give anchor 3 one list with the articles 10 and 11.
    auto& list = FZubehoerartikel[q.Fields(1).AsInteger()];
    if (!list) list = std::make_shared<TZubehoerartikelList>();
    list->Add(article);
  });
}

std::string TCustomDuebelMapper::GetForeignKeyConditions(TDBParams& aParams) {
  const std::vector<std::string> programmes = FBaseMapper ? FBaseMapper->Programmeignungen() : std::vector<std::string>{};
  // Every programme of the list counts, so both sub-selects take the IDs of all of them.
  std::string list;
  // The parameters are positional: they have to be added in the order in which their placeholders
  // appear in the finished text, first both programme lists, then the range.
  StringArrayToSQLParams(programmes, true, list, aParams);
  std::string conditions =
      "Duebel.\"ID\" in (SELECT Duebel_ID FROM Duebel_Programm WHERE Programm_ID IN (SELECT ID FROM Programm WHERE "
      "Name in " +
      list + "))";
  StringArrayToSQLParams(programmes, true, list, aParams);
  // Without a range this stays empty, and the ranges of all the programmes count.
  std::string range;
  if (FProduktpalette) {
    range = " AND \"Produktpalette_ID\" = ? ";
    aParams.emplace_back(FProduktpalette->ID());
  }
  conditions +=
      " AND Duebel_Gruppe.\"Gruppe_ID\" IN(SELECT \"ID\" FROM Gruppe WHERE \"Familie_ID\" IN (SELECT \"Familie_ID\" "
      "FROM Familie_Produktpalette WHERE \"Produktpalette_ID\" IN (SELECT \"Produktpalette_ID\" FROM "
      "Programm_Produktpalette WHERE \"Programm_ID\" IN (SELECT \"ID\" FROM Programm WHERE Name in " +
      list + ") " + range + " )))";
  // The joins also filter: an anchor without a matching material or steel class row drops out. An
  // anchor in two matching groups comes back as two rows with the same ID, which LoadDuebel
  // rejects as a duplicate unless the ID is changed in between.
  AddJoinCondition(conditions, "Duebel", "ID", "Duebel_Gruppe", "Duebel_ID", conditions);
  AddJoinCondition(conditions, "Duebel", "Material_ID", "Material", "ID", conditions);
  AddJoinCondition(conditions, "Duebel", "Festigkeitsklasse_ID", "Festigkeitsklasse", "ID", conditions);
  return conditions;
}

// The select fields are placed straight after the "*", so a non-empty text from GetSelectFields
// has to begin with a comma. The aliases keep the two columns called Value apart.
std::string TCustomDuebelMapper::GetSelectText(TDBParams& aParams) {
  const std::string tableList = GetForeignKeyTables();
  std::string tables;
  if (tableList.empty())
    tables = GetTableName();
  else
    AppendCommaList(tableList, GetTableName(), tables);
  const std::string selectFields = GetSelectFields();
  const std::string conditions = GetForeignKeyConditions(aParams);
  return "SELECT Duebel.ID,  Duebel.Name,  Duebel_Gruppe.Gruppe_ID,  Material.Value AS Material_Value,  "
         "Festigkeitsklasse.Value AS Fkl_Value,   * " +
         selectFields + " " + " FROM " + tables + " WHERE " + conditions + " ORDER BY Name";
}

// Only forgets the references; no anchor is freed here, as the owner is FLoading during a load and
// the caller of LoadDuebel afterwards.
void TCustomDuebelMapper::Clear() {
  FIDMap.clear();
  FMontagearten.clear();
  FZubehoerartikel.clear();
}

// Works in two stages: each row becomes an anchor held by FLoading and entered in FIDMap, then
// AfterLoadAll decides whether the whole set is handed over. The result follows the order of
// FIDMap, not the name order of the query.
TDuebelObjectList TCustomDuebelMapper::LoadDuebel() {
  TDuebelObjectList result;
  Clear();
  FLoading.clear();
  FDatabaseIDs.clear();
  LoadOptionTables();

  TDBParams params;
  const std::string sql = GetSelectText(params);
  TLiteQuery& query = DuebelDBReader().GetQuery(sql, params);
  // The query stays cached for the next load; it is only closed.
  struct TCloseQuery {
    TLiteQuery& FQuery;
    // Runs on every way out, including the rethrow below.
    ~TCloseQuery() { FQuery.Close(); }
  } closeQuery{query};

  try {
    query.Execute();
    const bool hasRows = !query.Eof();
    for (; !query.Eof(); query.Next()) {
      auto owned = NewDuebel();
      TCustomDuebel& duebel = *owned;
      // FLoading takes ownership before the anchor is filled, so an exception in any later step
      // finds it there and can detach it from its group.
      FLoading.emplace(owned.get(), std::move(owned));
      FillDuebel(duebel, query);
      // Kept because the ID is read again after AfterLoadItem, which may have changed it; messages
      // can then still name the database row.
      const std::int32_t databaseID = duebel.ID();
      FDatabaseIDs[&duebel] = databaseID;
      // Looks up the options by the current ID, so it has to run while that is still the database
      // ID.
      AssignOptions(duebel);
      AfterLoadItem(duebel);
      auto [entry, added] = FIDMap.try_emplace(duebel.ID(), &duebel);
      if (!added)
        throw EDuebelDBError("Duplicates not allowed: anchor \"" + duebel.Bezeichnung() + "\" (database ID " +
                             std::to_string(databaseID) + ") has the ID " + std::to_string(duebel.ID()) +
                             " of anchor \"" + entry->second->Bezeichnung() + "\"");
    }
    // AfterLoadAll is not called for an empty query. If it returns false, no anchor is moved out
    // and all of them are released below.
    if (hasRows && AfterLoadAll()) {
      for (auto& [id, duebel] : FIDMap) {
        // The result of find is used without a test: each anchor in FIDMap must also be in
        // FLoading. ReleaseDuebel keeps this rule by removing an anchor from both.
        auto owned = FLoading.find(duebel);
        result.push_back(std::move(owned->second));
        FLoading.erase(owned);
      }
    }
  } catch (...) {
    // No anchor of a failed load survives, and nothing refers to one.
    FIDMap.clear();
    TDuebelObjectList failed;
    for (auto& [key, duebel] : FLoading) failed.push_back(std::move(duebel));
    FLoading.clear();
    FDatabaseIDs.clear();
    ReleaseDuebelObjects(failed, FBaseMapper);
    throw;
  }
  // Anchors that AfterLoadAll did not let through.
  TDuebelObjectList rest;
  for (auto& [key, duebel] : FLoading) rest.push_back(std::move(duebel));
  FLoading.clear();
  FDatabaseIDs.clear();
  if (!rest.empty()) {
    FIDMap.clear();
    ReleaseDuebelObjects(rest, FBaseMapper);
  }
  return result;
}

// Discards a single anchor during a load. The map is searched by pointer, because the anchor's ID
// may be entered for another anchor. After the load FLoading is empty, so only the map entry goes
// and the anchor itself is not freed.
void TCustomDuebelMapper::ReleaseDuebel(TCustomDuebel* aDuebel) {
  for (auto it = FIDMap.begin(); it != FIDMap.end(); ++it)
    if (it->second == aDuebel) {
      FIDMap.erase(it);
      break;
    }
  FDatabaseIDs.erase(aDuebel);
  auto owned = FLoading.find(aDuebel);
  if (owned == FLoading.end()) return;
  TDuebelObjectList released;
  released.push_back(std::move(owned->second));
  FLoading.erase(owned);
  ReleaseDuebelObjects(released, FBaseMapper);
}

// Returns true when there was at least one fault. During a load the log names the database ID: an
// anchor read as 12 and renumbered to 1012 is logged as 12. Afterwards FDatabaseIDs is empty and
// the current ID is used.
bool TCustomDuebelMapper::LogCalculationFaults(const TCustomDuebel& aDuebel,
                                               const std::vector<TDuebelDataFault>& aFaults) {
  const auto known = FDatabaseIDs.find(&aDuebel);
  const std::int32_t id = known == FDatabaseIDs.end() ? aDuebel.ID() : known->second;
  for (const TDuebelDataFault& fault : aFaults) DuebelDBReader().AddErrorLog(CalculationFaultText(id, fault));
  return !aFaults.empty();
}

void TCustomDuebelMapper::FillDuebel(TCustomDuebel& aDuebel, TLiteQuery& aQuery) {
  const std::int32_t id = aQuery.FieldByName("ID").AsInteger();
  aDuebel.SetID(id);
  aDuebel.SetBezeichnung(aQuery.FieldByName("Name").AsString());
  aDuebel.SetSupervisorOnly(aQuery.FieldByName("IsSupervisorOnly").AsBoolean());
  // The column stores the opposite: 1 hides the anchor.
  aDuebel.SetVisible(!aQuery.FieldByName("Visible").AsBoolean());
  aDuebel.SetMaterial(FieldAsEnum<TMaterialType>(aQuery.FieldByName("Material_Value")));
  aDuebel.SetFestigkeitsklasse(FieldAsEnum<TFestigkeitsklasseType>(aQuery.FieldByName("Fkl_Value")));
  const std::int32_t gruppeID = aQuery.FieldByName("Gruppe_ID").AsInteger();
  // The column's name lacks the "l" of "Moertel".
  const std::int32_t moertelFamilieID = aQuery.FieldByName("MoerteFamilie_ID").AsInteger();
  // Without a base mapper the anchor keeps its initial group, mortar family, articles and the
  // other links. The lookups use the database ID just read.
  if (FBaseMapper) {
    aDuebel.SetGruppe(FBaseMapper->GetGruppeByID(gruppeID));
    aDuebel.SetMoertelFamilie(FBaseMapper->GetMoertelfamilieByID(moertelFamilieID));
    aDuebel.SetDuebelArtikel(FBaseMapper->GetDuebelartikelByDuebelID(id).DuebelArtikel);
    aDuebel.SetDuebelKopfformen(FBaseMapper->GetDuebelKopfformByDuebelID(id));
    aDuebel.SetSchraubenFamilien(FBaseMapper->GetSchraubenFamilienByDuebelID(id));
    aDuebel.SetProgrammeignungen(FBaseMapper->GetProgrammeByDuebelID(id));
    aDuebel.SetAnkerstangen(FBaseMapper->GetAnkerstangenByDuebelID(id));
    aDuebel.SetBohrverfahren_Reinigungstyp(FBaseMapper->GetBohrverfahren_ReinigungstypByDuebelID(id));
  }
  aDuebel.SetWassergefuelltesBohrloch(aQuery.FieldByName("IsWassergefuelltesBohrloch").AsBoolean());
  // This column is optional; where the query does not deliver it, the anchor keeps its initial
  // value.
  if (TLiteField* f = aQuery.FindField("IsDemontierbar")) aDuebel.SetIsDemontierbar(f->AsBoolean());
}

void TCustomDuebelMapper::AssignOptions(TCustomDuebel& aDuebel) {
  const std::int32_t id = aDuebel.ID();
  aDuebel.SetMontagearten(SetOfDuebel(FMontagearten, id));
  // An anchor without accessory rows has no entry and gets no list.
  if (auto it = FZubehoerartikel.find(id); it != FZubehoerartikel.end() && it->second)
    aDuebel.AddDuebelZubehoerArtikelList(it->second);
  aDuebel.SetGUID(FDuebelOptionMappers ? FDuebelOptionMappers->GetGUID(id) : core::TGUID{});
}

}  // namespace db
