/*
 * Loads records through small mapper classes built on TGenericMapper and checks the objects, the
 * SQL texts and the query cache that result. A mapper passes its table, order, group and joins to
 * the base constructor; LoadFromDB then drives the overridden hooks, which supply the filter, fill
 * one object per row and resolve links between mappers. Most tests share the sample database
 * through one fixture, while the enumeration test builds a small database per case. Where links
 * are checked, the families are loaded before the countries, because links are resolved by key in
 * the family mapper.
 */
#include "db/generic_mapper.h"
#include "db/mapper_utils.h"
#include "db/tests/test_db.h"
#include "db/tests/test_records.h"
#include "model/enums/duebel_types.h"
#include "model/schema/duebel_db_consts.h"

#include <gtest/gtest.h>

#include <functional>

namespace db {
namespace {

using testing::NewList;
using testing::TTestListHandle;
using testing::TTestRecord;

// ---- records and mappers over the country tables of the sample database ---------------------

struct TFamily : TTestRecord {
  std::string Name, ISO2Code;
};

// Families holds plain pointers to objects of the family mapper; a country does not own them.
struct TCountry : TTestRecord {
  std::string Name;
  int ISONumber = 0;
  std::vector<TFamily*> Families;
};

struct TLanguage : TTestRecord {
  std::string Name, Filename;
  int LCID = 0;
};

class TFamilyMapper : public TGenericMapper<TFamily, TTestListHandle<TFamily>> {
 public:
  // Ordering by Name fixes the positions in the list, while GetItem still looks objects up by the
  // ID column.
  explicit TFamilyMapper(TDuebelDB& aDB) : TGenericMapper(NewList<TFamily>(), aDB, model::TSprachFamilieDBFields::GetTableName(), "Name", "",
                       model::TSprachFamilieDBFields::GetIDFieldName(), {}) {}

 protected:
  // The base class reads the key, which is handed back so that the load can file the object under
  // it.
  int FillItem(TFamily& aItem, TLiteQuery& aQuery) override {
    const int key = TGenericMapper::FillItem(aItem, aQuery);
    aItem.Name = aQuery.FieldByName("Name").AsString();
    aItem.ISO2Code = aQuery.FieldByName("ISO2Code").AsString();
    FList->Add(&aItem);
    return key;
  }
};

class TCountryMapper : public TGenericMapper<TCountry, TTestListHandle<TCountry>> {
 public:
  TCountryMapper(TDuebelDB& aDB, TFamilyMapper& aFamilies, std::vector<std::string> aISO2Codes = {})
      : TGenericMapper(NewList<TCountry>(), aDB, model::TLandDBFields::GetTableName(), "ID", "",
                       model::TLandDBFields::GetIDFieldName(), {}), FFamilies(aFamilies),
        FISO2Codes(std::move(aISO2Codes)) {}

  // Counts the runs of the link query, so that tests can tell whether a load got as far as the
  // links.
  int LinkQueries = 0;
  // Optional hook called for each row once the columns are read; a test can throw from it to make
  // a chosen row fail.
  std::function<void(TCountry&, TLiteQuery&)> OnFill;

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override {
    aWhere.clear();
    // Without codes the condition stays empty and the SELECT has no WHERE, so every country is
    // loaded.
    if (FISO2Codes.empty()) return;
    std::string list;
    // Writes one placeholder per code into the bracketed list and appends the codes to aParams in
    // the same order: three codes give "(?, ?, ?)".
    StringArrayToSQLParams(FISO2Codes, true, list, aParams);
    aWhere = " Land.ISO2Code in " + list;
  }
  int FillItem(TCountry& aItem, TLiteQuery& aQuery) override {
    const int key = TGenericMapper::FillItem(aItem, aQuery);
    // The object is listed before its other columns are read, so a throw further down leaves it in
    // FList. The load has to take it out again, which AMissingColumnStopsTheLoadAtItsRow checks.
    FList->Add(&aItem);
    aItem.Name = aQuery.FieldByName("Name2").AsString();
    aItem.ISONumber = aQuery.FieldByName("ISONumber").AsInteger();
    if (OnFill) OnFill(aItem, aQuery);
    return key;
  }
  // Only the pointer lists are emptied; the families themselves stay with their own mapper.
  void ClearZuordnungen() override {
    for (auto& [id, country] : FIDMap) country->Families.clear();
  }
  void LoadZuordnungen() override {
    TGenericMapper::LoadZuordnungen();
    ++LinkQueries;
    // The text is constant, so a second load finds the statement in the cache and prepares nothing
    // for it.
    TLiteQuery& q = FDB->GetQuery("SELECT Sprachfamilie_ID,Land_ID FROM Land_Sprachfamilie");
    for (q.Execute(); !q.Eof(); q.Next()) {
      TFamily* family = FFamilies.GetItem(q.FieldByName("Sprachfamilie_ID").AsInteger());
      TCountry* country = GetItem(q.FieldByName("Land_ID").AsInteger());
      // Either end may be absent: with a filter on CH and US the link table still names other
      // countries, and those rows are skipped.
      if (family && country) country->Families.push_back(family);
    }
  }

 private:
  // Held by reference, so the family mapper must outlive this one.
  TFamilyMapper& FFamilies;
  std::vector<std::string> FISO2Codes;
};

// The languages of some programmes: the joins lead from a language over its language library
// to the programmes; the group column keeps a language reached twice to one row.
class TLanguageMapper : public TGenericMapper<TLanguage, TTestListHandle<TLanguage>> {
 public:
  // Each join names a table, its column, the next table and that table's column, so the chain ends
  // at Programm_SprachDLL. The filter below can name that table only because the last join brings
  // it into the FROM list.
  TLanguageMapper(TDuebelDB& aDB, std::vector<std::string> aProgramme, const std::string& aGroup)
      : TGenericMapper(NewList<TLanguage>(), aDB, "Land_Sprachfamilie", "Name", aGroup, "ID",
                       {{"Land_Sprachfamilie", "ID", "Land_Sprachfamilie_SprachDLL", "Land_Sprachfamilie_ID"},
                        {"Land_Sprachfamilie_SprachDLL", "SprachDLL_ID", "SprachDLL", "ID"},
                        {"SprachDLL", "ID", "Programm_SprachDLL", "SprachDLL_ID"}}),
        FProgramme(std::move(aProgramme)) {}

 protected:
  void GetWhereClause(std::string& aWhere, TDBParams& aParams) override {
    std::string list;
    StringArrayToSQLParams(FProgramme, true, list, aParams);
    // The names are turned into programme IDs by a subselect, so Programm itself needs no join and
    // adds no columns to the result.
    aWhere = " Programm_SprachDLL.Programm_ID in (SELECT ID FROM Programm WHERE Name in " + list + ")";
  }
  // The main table comes first in the SELECT, so its columns keep their plain names, while repeats
  // from the joined tables get a number.
  int FillItem(TLanguage& aItem, TLiteQuery& aQuery) override {
    const int key = TGenericMapper::FillItem(aItem, aQuery);
    aItem.Name = aQuery.FieldByName("Name").AsString();
    aItem.LCID = aQuery.FieldByName("lcid").AsInteger();
    aItem.Filename = aQuery.FieldByName("Filename").AsString();
    FList->Add(&aItem);
    return key;
  }

 private:
  std::vector<std::string> FProgramme;
};

class SampleMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FConnection.SetDatabase(testing::ProductDBPath());
    FConnection.SetEncryptionKey(testing::ProductDBKey());
    FDB = std::make_unique<TDuebelDB>(FConnection);
  }
  // FDB is built on this connection and declared after it, so it is destroyed first.
  TLiteConnection FConnection;
  std::unique_ptr<TDuebelDB> FDB;
};

TEST_F(SampleMapperTest, LoadsObjectsByIDAndResolvesTheLinkTable) {
  TFamilyMapper families(*FDB);
  TCountryMapper countries(*FDB, families);
  families.LoadFromDB();
  countries.LoadFromDB();

  ASSERT_EQ(countries.ItemList()->Count(), 10u);
  EXPECT_EQ(countries.ItemList()->GetByID(3)->Name, "Switzerland");
  TCountry* ch = countries.GetItem(3);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->ISONumber, 756);
  // Switzerland speaks German, French and Italian (rows 3, 4, 5 of Land_Sprachfamilie).
  std::vector<std::string> names;
  for (TFamily* f : ch->Families) names.push_back(f->ISO2Code);
  EXPECT_EQ(names, (std::vector<std::string>{"de", "fr", "it"}));
  EXPECT_EQ(countries.GetItem(99), nullptr);
  // Key lookup and list position are separate: 41 is a database ID, while index 0 below follows
  // the sort order.
  EXPECT_EQ(families.GetItem(41)->Name, "English");
  EXPECT_EQ((*families.ItemList())[0]->Name, "Deutsch");  // ordered by name

  // The main query goes back to the cache's owner after the load, the link query stays.
  TDBParams none;
  // Rebuilding the SELECT gives the text under which the load's statement would be cached; null
  // shows that it was released.
  EXPECT_EQ(FDB->QueryList().Find(countries.GetSelectText(none)), nullptr);
  EXPECT_NE(FDB->QueryList().Find("SELECT Sprachfamilie_ID,Land_ID FROM Land_Sprachfamilie"), nullptr);

  // Loading again makes new objects under the same keys and links them again.
  const auto prepares = FConnection.PrepareCount();
  countries.LoadFromDB();
  EXPECT_EQ(countries.ItemList()->Count(), 10u);
  // Three again and not six: the new objects start without links, and one run of the link query
  // fills them.
  EXPECT_EQ(countries.GetItem(3)->Families.size(), 3u);
  EXPECT_EQ(countries.LinkQueries, 2);
  EXPECT_EQ(FConnection.PrepareCount() - prepares, 1);  // only the released main query

  countries.Clear();
  EXPECT_EQ(countries.ItemList()->Count(), 0u);
  EXPECT_EQ(countries.GetItem(3), nullptr);
}

TEST_F(SampleMapperTest, FilterValuesAreBoundParameters) {
  TFamilyMapper families(*FDB);
  families.LoadFromDB();
  // The third value contains a quote and SQL of its own. As a bound parameter it is merely a code
  // that no country has, so two countries are found.
  TCountryMapper countries(*FDB, families, {"CH", "US", "\" OR 1=1 --"});
  TDBParams params;
  EXPECT_EQ(countries.GetSelectText(params), "SELECT Land.* FROM Land  WHERE  Land.ISO2Code in (?, ?, ?)   ORDER BY ID;");
  EXPECT_EQ(params, (TDBParams{"CH", "US", "\" OR 1=1 --"}));
  countries.LoadFromDB();
  EXPECT_EQ(countries.ItemList()->Count(), 2u);
  EXPECT_NE(countries.GetItem(8), nullptr);
}

TEST_F(SampleMapperTest, GroupColumnKeepsALanguageReachedTwiceToOneRow) {
  const std::vector<std::string> both = {"Velk Anchor Design", "Velk Rebar Works"};
  TLanguageMapper grouped(*FDB, both, "ID");
  // A bare group column gets the main table as its prefix; a name that already has a table, such
  // as Land.ID in SelectTexts, is left as it is.
  EXPECT_EQ(grouped.GroupByFieldName(), "Land_Sprachfamilie.ID");
  grouped.LoadFromDB();
  EXPECT_EQ(grouped.ItemList()->Count(), 13u);
  EXPECT_EQ(grouped.GetItem(10)->Filename, "Locale.en_US.so");
  EXPECT_EQ(grouped.GetItem(10)->LCID, 1033);

  TLanguageMapper rebar(*FDB, {"Velk Rebar Works"}, "ID");
  rebar.LoadFromDB();
  EXPECT_EQ(rebar.ItemList()->Count(), 6u);  // the German and the English languages
  EXPECT_EQ(rebar.GetItem(4), nullptr);

  // Without the group the German and English languages come once per programme.
  TLanguageMapper ungrouped(*FDB, both, "");
  EXPECT_EQ(ungrouped.GroupByFieldName(), "");
  try {
    ungrouped.LoadFromDB();
    // FAIL leaves the test at once, so the list checks below run only after the expected
    // exception.
    FAIL() << "a key read twice must stop the load";
  } catch (const EDuebelDBError& e) {
    EXPECT_STREQ(e.what(), "Duplicates not allowed");
  }
  // The object of the second row is not listed; the first one is.
  const auto& list = *ungrouped.ItemList();
  int listed = 0;
  // Counts the listed objects that share the key of the first one; 1 means no second object stands
  // beside it.
  for (TLanguage* l : list) listed += l->ID() == list[0]->ID() ? 1 : 0;
  EXPECT_EQ(listed, 1);
}

TEST_F(SampleMapperTest, AMissingColumnStopsTheLoadAtItsRow) {
  TFamilyMapper families(*FDB);
  TCountryMapper countries(*FDB, families);
  int rows = 0;
  countries.OnFill = [&](TCountry&, TLiteQuery& q) {
    // The fourth row fails inside FillItem, before its key is returned, so the ID map holds just
    // the three rows before it.
    if (++rows == 4) q.FieldByName("NoSuchColumn");
  };
  EXPECT_THROW(countries.LoadFromDB(), ELiteError);
  EXPECT_EQ(countries.IDMap().size(), 3u);        // the rows before it stay
  EXPECT_EQ(countries.ItemList()->Count(), 3u);    // the failed object is not listed
  EXPECT_EQ(countries.LinkQueries, 0);            // links are not loaded
  TDBParams params;
  // A finished load releases its main query, as LoadsObjectsByIDAndResolvesTheLinkTable shows; one
  // that throws leaves it in the cache.
  EXPECT_NE(FDB->QueryList().Find(countries.GetSelectText(params)), nullptr);  // query still cached

  countries.OnFill = nullptr;
  // The retry must start from empty: had the three earlier keys stayed in the map, reading them
  // again would count as duplicates.
  countries.LoadFromDB();
  EXPECT_EQ(countries.ItemList()->Count(), 10u);
}

// ---- SELECT texts --------------------------------------------------------------------------

class TTextMapper : public TGenericMapper<TTestRecord, TTestListHandle<TTestRecord>> {
 public:
  TTextMapper(TDuebelDB& aDB, const std::string& aTable, const std::string& aOrder, const std::string& aGroup,
              const TForeignKeyDescriptions& aFKs, std::string aFilter = "")
      : TGenericMapper(NewList<TTestRecord>(), aDB, aTable, aOrder, aGroup, "ID", aFKs), FFilter(std::move(aFilter)) {}

 protected:
  // The filter is fixed text without parameters; an empty one adds no condition.
  void GetWhereClause(std::string& aWhere, TDBParams&) override { aWhere = FFilter; }

 private:
  std::string FFilter;
};

TEST_F(SampleMapperTest, SelectTexts) {
  struct TCase {
    const char* FTable;
    const char* FOrder;
    const char* FGroup;
    TForeignKeyDescriptions FFKs;
    const char* FFilter;
    const char* FText;
  };
  // Texts are compared whole, blanks included. The filter comes first and the joins follow, linked
  // by AND: for A, B and C the WHERE reads A.X = 1, then B_ID against B, then C_ID against C. With
  // neither filter nor join the word WHERE is left out.
  const TCase cases[] = {
      {"Land", "", "", {}, "", "SELECT Land.* FROM Land   ;"},
      {"Land", "", "", {}, " Land.ID > 3", "SELECT Land.* FROM Land  WHERE  Land.ID > 3  ;"},
      {"Profil", "Name", "", {{"Profil", "Profiltyp_ID", "Profiltyp", "ID"}}, "",
       "SELECT Profil.*, Profiltyp.* FROM Profil, Profiltyp  WHERE Profil.\"Profiltyp_ID\"=Profiltyp.\"ID\"   ORDER BY Name;"},
      {"A", "", "", {{"A", "B_ID", "B", "ID"}, {"B", "C_ID", "C", "ID"}}, " A.X = 1",
       "SELECT A.*, B.*, C.* FROM A, B, C  WHERE  A.X = 1 AND A.\"B_ID\"=B.\"ID\" AND B.\"C_ID\"=C.\"ID\"  ;"},
      {"Land_Sprachfamilie", "Name", "ID", {}, "",
       "SELECT Land_Sprachfamilie.* FROM Land_Sprachfamilie   Group BY Land_Sprachfamilie.ID  ORDER BY Name;"},
      {"Land_Sprachfamilie", "", "Land.ID", {}, "",
       "SELECT Land_Sprachfamilie.* FROM Land_Sprachfamilie   Group BY Land.ID ;"},
  };
  for (const TCase& c : cases) {
    TTextMapper m(*FDB, c.FTable, c.FOrder, c.FGroup, c.FFKs, c.FFilter);
    TDBParams params;
    EXPECT_EQ(m.GetSelectText(params), c.FText);
  }
  // A join naming a column that does not exist fails as the prepare does.
  TTextMapper broken(*FDB, "Land", "", "", {{"Land", "Nope_ID", "Einheit", "ID"}});
  EXPECT_THROW(broken.LoadFromDB(), ELiteError);
  // Names that are not names of the schema never reach the SQL text.
  EXPECT_THROW(TTextMapper(*FDB, "Land; DROP TABLE Land", "", "", {}), EDuebelDBError);
  // The constructor itself throws, so a bad name is caught before a text is built. The quote
  // matters because column names stand between double quotes in the join condition.
  EXPECT_THROW(TTextMapper(*FDB, "Land", "", "", {{"Land", "a\"b", "Einheit", "ID"}}), EDuebelDBError);
}

// ---- utilities -----------------------------------------------------------------------------

TEST(MapperUtils, ListTexts) {
  // One string serves every call: the functions replace its content instead of appending, so the
  // empty list further down leaves it empty.
  std::string s;
  StringArrayToSQLList({"A", "B"}, true, s);
  EXPECT_EQ(s, "(\"A\", \"B\")");
  StringArrayToSQLList({"A", "B"}, false, s);
  EXPECT_EQ(s, "\"A\", \"B\"");
  StringArrayToSQLList({}, true, s);
  EXPECT_EQ(s, "()");
  const int ids[] = {3, 17, -2};
  IntegerListToString(ids, s);
  EXPECT_EQ(s, "3, 17, -2");
  IntegerListToString({}, s);
  EXPECT_EQ(s, "");
  // Parameters, unlike the text, are appended: the earlier value stays in front, which keeps
  // values in step with placeholders when a statement is built from several parts.
  TDBParams params{"earlier"};
  IntegerListToSQLParams(ids, s, params);
  EXPECT_EQ(s, "?, ?, ?");
  EXPECT_EQ(params, (TDBParams{"earlier", 3, 17, -2}));
  // An empty first argument gives the bare condition; otherwise the new one is attached with AND.
  AddJoinCondition("", "T1", "F1", "T2", "F2", s);
  EXPECT_EQ(s, "T1.\"F1\"=T2.\"F2\"");
  AddJoinCondition("X", "T1", "F1", "T2", "F2", s);
  EXPECT_EQ(s, "X AND T1.\"F1\"=T2.\"F2\"");
}

TEST_F(SampleMapperTest, TableExistsTakesTheNameAsParameter) {
  EXPECT_TRUE(TableExists(*FDB, "Land"));
  EXPECT_FALSE(TableExists(*FDB, "Nowhere"));
  // Pasted into the SQL text, these quotes would make the condition true for any table; as a bound
  // value this is just a name that does not exist.
  EXPECT_FALSE(TableExists(*FDB, "x' OR '1'='1"));
  EXPECT_EQ(FDB->QueryList().Count(), 1u);  // one probe text for every name
}

// ---- enumeration checks --------------------------------------------------------------------

class TProfilMapper : public TGenericMapper<TTestRecord, TTestListHandle<TTestRecord>> {
 public:
  // Maps Profil but checks Profiltyp, the lookup table for its enumeration. Rows counts the calls
  // of FillItem, so 0 proves that the check ran before a row of Profil was filled.
  explicit TProfilMapper(TDuebelDB& aDB) : TGenericMapper(NewList<TTestRecord>(), aDB, "Profil", "", "", "ID", {}) {}
  int Rows = 0;

 protected:
  // Each row of Profiltyp must pair an ordinal in ID with that member's name in Name; (1, 'ptHEA')
  // fails because ptHEA has ordinal 2.
  void CheckEnumerations() override { CheckEnumeration<model::TProfilType>("ID", "Name", "Profiltyp"); }
  int FillItem(TTestRecord& aItem, TLiteQuery& aQuery) override {
    ++Rows;
    return TGenericMapper::FillItem(aItem, aQuery);
  }
};

TEST(EnumerationCheck, LookupTablesMustNameTheMembers) {
  struct TCase {
    const char* FRows;
    bool FAccepted;
  };
  const TCase cases[] = {
      {"(0, 'ptCustom'), (1, 'ptI'), (2, 'ptHEA'), (29, 'pt1_2HEM')", true},
      {"(2, 'PTHEA'), (0, 'ptcustom')", true},    // letter case aside, any order, not all members
      {"(0, 'ptCustom'), (1, 'ptHEA')", false},   // the name of another member
      {"(0, 'ptCustom'), (30, 'ptHEB')", false},  // an ordinal beyond the enumeration
      {"(-1, 'ptCustom')", false},
      {"(1, 'ptİ')", false},                      // only A to Z fold
      {"(NULL, 'ptCustom')", false},
      {"(1, NULL)", false},
  };
  testing::TTempDir dir;
  int n = 0;
  for (const TCase& c : cases) {
    const std::string path = dir.File("enum" + std::to_string(n++) + ".db");
    const std::string key = testing::ThrowawayKey();
    // ID in Profiltyp is a plain INTEGER and not a primary key, so it can store NULL. AsInteger
    // reads NULL as 0, the ordinal of ptCustom, so the check must test for NULL to refuse (NULL,
    // 'ptCustom').
    testing::MakeDatabase(path, key,
                          std::string("CREATE TABLE Profiltyp (ID INTEGER, Name TEXT);"
                                      "CREATE TABLE Profil (ID INTEGER PRIMARY KEY);"
                                      "INSERT INTO Profil VALUES (1), (2);"
                                      "INSERT INTO Profiltyp VALUES ") +
                              c.FRows + ";");
    auto db = TDuebelDB::CreateOwnConnection(path, key);
    // Declared after db, so the mapper is destroyed before the database object it works on.
    TProfilMapper mapper(*db);
    SCOPED_TRACE(c.FRows);
    if (c.FAccepted) {
      mapper.LoadFromDB();
      EXPECT_EQ(mapper.Rows, 2);
    } else {
      try {
        mapper.LoadFromDB();
        // Unlike FAIL, this records the failure and goes on, so the remaining cases still run.
        ADD_FAILURE() << "accepted";
      } catch (const EDuebelDBError& e) {
        EXPECT_STREQ(e.what(), "Enumeration comparison Error");
      }
      EXPECT_EQ(mapper.Rows, 0);  // stopped before the mapper's own table
    }
  }
}

}  // namespace
}  // namespace db
