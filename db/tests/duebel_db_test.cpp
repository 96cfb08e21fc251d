/*
 * Checks the database layer against real encrypted files: opening and refusing them, caching
 * prepared queries by SQL text, binding values, logging failures, transactions and emptying
 * tables. Tests write a script into a new file, set path and key on a TLiteConnection, and hand
 * that to TDuebelDB, whose constructor does the opening. A connection passed in stays the
 * caller's, while CreateOwnConnection yields an object that holds its own. Failures surface in two
 * ways: opening and GetQuery throw, whereas GetValue, ExecuteQuery and DeleteTables write
 * statement failures to ErrorLog, which the tests read back entry by entry.
 */
#include "db/duebel_db.h"
#include "db/tests/test_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace db {
namespace {

using testing::MakeDatabase;
using testing::TTempDir;

// The NULLs are placed on purpose: row 3 has no Name, which reads as an empty string, and no Flag,
// which cannot become an integer. Tests rely on exactly three rows with IDs 1 to 3, so a further
// row would shift their counts.
const char* const kScript = R"(
CREATE TABLE Item (ID INTEGER PRIMARY KEY, Name TEXT, Wert REAL, Flag INTEGER, Datum TEXT);
INSERT INTO Item VALUES (1, 'Anker', 2.5, 1, '2021-03-15');
INSERT INTO Item VALUES (2, 'Mörtel', NULL, 0, NULL);
INSERT INTO Item VALUES (3, NULL, 7, NULL, '2021-03-15 18:00');
)";

// Opens the throwaway database; the value and log helpers are reachable through it.
class TTestDB : public TDuebelDB {
 public:
  using TDuebelDB::ExecuteQuery;
  using TDuebelDB::TDuebelDB;
};

class DuebelDBTest : public ::testing::Test {
 protected:
  // The order matters. The file has to exist and the connection has to know path and key before
  // TTestDB is built, because that constructor opens the connection and throws when the file is
  // missing.
  void SetUp() override {
    FKey = testing::ThrowawayKey();
    FPath = FDir.File("test.db");
    MakeDatabase(FPath, FKey, kScript);
    FConnection.SetDatabase(FPath);
    FConnection.SetEncryptionKey(FKey);
    FDB = std::make_unique<TTestDB>(FConnection);
  }

  // Members are destroyed in reverse order: FDB with its cached queries first, then the connection
  // those queries use, and the directory holding the file last. Moving FDB above FConnection would
  // let the queries outlive their connection.
  TTempDir FDir;
  std::string FKey, FPath;
  TLiteConnection FConnection;
  std::unique_ptr<TTestDB> FDB;
};

// Runs f and returns the text of the exception it throws. Without a throw the fixed text at the
// end comes back, so a comparison with an expected message fails and shows the reason. Something
// thrown that is not a std::exception passes through to the test framework.
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

TEST(DuebelDBOpen, SampleDatabaseOpensOnlyWithTheInstallationKey) {
  const std::string path = testing::ProductDBPath();
  {
    TLiteConnection c;
    c.SetDatabase(path);
    c.SetEncryptionKey(testing::ProductDBKey());
    // The constructor opens the caller's own connection object, so c itself reports the connected
    // state afterwards.
    TDuebelDB db(c);
    EXPECT_TRUE(c.Connected());
    EXPECT_EQ(db.GetValue("SELECT count(*) FROM Land;"), 10);
    EXPECT_EQ(db.GetValue("SELECT ISONumber FROM Land WHERE ISO2Code = ?;", {"CH"}), 756);
  }
  {
    // The installation key is the page key itself (the engine's raw-key form x'...'), not a
    // passphrase the engine derives a key from: the file opens with the spelled-out raw form.
    TLiteConnection c;
    c.SetDatabase(path);
    c.SetEncryptionKey("x'" + testing::ProductDBKey() + "'");
    TDuebelDB db(c);
    EXPECT_EQ(db.GetValue("SELECT count(*) FROM Land;"), 10);
  }
  for (const std::string& key : {testing::ThrowawayKey(), std::string()}) {
    TLiteConnection c;
    c.SetDatabase(path);
    c.SetEncryptionKey(key);
    // The constructor throws, so db never exists. The message carries the path but not the key,
    // and the detail stays readable in LastError of the connection.
    EXPECT_EQ(MessageOf([&] { TDuebelDB db(c); }), "Connection Error (DB: " + path + ")");
    EXPECT_FALSE(c.Connected());
    EXPECT_FALSE(c.LastError().empty());
  }
}

TEST(DuebelDBOpen, MissingFileFailsWithoutConnecting) {
  TTempDir dir;
  const std::string path = dir.File("VelkAnchor.db");
  TLiteConnection c;
  c.SetDatabase(path);
  c.SetEncryptionKey(testing::ThrowawayKey());
  EXPECT_EQ(MessageOf([&] { TDuebelDB db(c); }), "DB File " + path + " not found.");
  EXPECT_FALSE(c.Connected());
  // SQLite by default creates a missing file when opening it. The refusal therefore has to come
  // before the open, or a mistyped path would leave a new empty database behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(MessageOf([&] { TDuebelDB::CreateOwnConnection(path, testing::ThrowawayKey()); }),
            "DB File " + path + " not found.");
}

// What stands in the database's place is named in words, and nothing is connected.
TEST(DuebelDBOpen, AFolderOrAnotherKindOfFileIsNamed) {
  TTempDir dir;
  const std::string folder = dir.File("folder.db");
  std::filesystem::create_directories(folder);
  // Both paths exist, so "not found" would be misleading. /dev/null is a device, which makes it
  // neither a folder nor a regular file.
  const std::pair<std::string, std::string> cases[] = {
      {folder, "DB File " + folder + " is a folder, not a database file."},
      {"/dev/null", "DB File /dev/null is no regular file."},
  };
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    TLiteConnection c;
    c.SetDatabase(path);
    c.SetEncryptionKey(testing::ThrowawayKey());
    EXPECT_EQ(MessageOf([&] { TDuebelDB db(c); }), message);
    EXPECT_FALSE(c.Connected());
    // The same wording is available without any connection, so callers can check a path before
    // trying to open it.
    EXPECT_EQ(db::DatabaseFileProblem(path), message);
  }
}

TEST(DuebelDBOpen, DestroyClosesOnlyItsOwnConnection) {
  TTempDir dir;
  const std::string path = dir.File("own.db");
  const std::string key = testing::ThrowawayKey();
  MakeDatabase(path, key, "CREATE TABLE T (ID INTEGER PRIMARY KEY);");
  TLiteConnection c;
  c.SetDatabase(path);
  c.SetEncryptionKey(key);
  {
    TDuebelDB db(c);
    EXPECT_FALSE(db.OwnConnection());
    // Leaves a prepared query in the cache, so db goes out of scope with a statement still held on
    // a connection that has to stay open.
    db.GetQuery("SELECT ID FROM T;");
  }
  EXPECT_TRUE(c.Connected());
  auto own = TDuebelDB::CreateOwnConnection(path, key);
  EXPECT_TRUE(own->OwnConnection());
  EXPECT_TRUE(own->Connection().Connected());
  EXPECT_NE(&own->Connection(), &c);
  own.reset();  // closes its connection; the sanitizers see a leak otherwise
}

TEST_F(DuebelDBTest, OnePreparePerSqlTextAndNewBindingsOnEachRequest) {
  const std::string sql = "SELECT Name FROM Item WHERE ID = ?;";
  // PrepareCount keeps running for the whole connection, so only differences from this starting
  // value are compared: 1 after two requests with one text, 3 after two variants of it, 4 once the
  // released text is requested again.
  const auto before = FConnection.PrepareCount();
  TLiteQuery& q1 = FDB->GetQuery(sql, {1});
  q1.Execute();
  EXPECT_EQ(q1.FieldByName("Name").AsString(), "Anker");
  TLiteQuery& q2 = FDB->GetQuery(sql, {2});
  // Both names refer to one object, so the second request also replaces the binding seen through
  // q1. A caller must finish with a result before asking for the same text again.
  EXPECT_EQ(&q1, &q2);
  EXPECT_FALSE(q2.Active());  // GetQuery does not execute
  q2.Execute();
  EXPECT_EQ(q2.FieldByName("Name").AsString(), "Mörtel");
  EXPECT_EQ(FConnection.PrepareCount() - before, 1);

  // Letter case and spacing make another text, hence another query.
  TLiteQuery& q3 = FDB->GetQuery("select Name FROM Item WHERE ID = ?;", {1});
  TLiteQuery& q4 = FDB->GetQuery("SELECT Name FROM Item WHERE ID =  ?;", {1});
  EXPECT_NE(&q3, &q1);
  EXPECT_NE(&q4, &q1);
  EXPECT_EQ(FConnection.PrepareCount() - before, 3);
  EXPECT_EQ(FDB->QueryList().Count(), 3u);

  // After release the same text is prepared anew.
  FDB->ReleaseQuery(&q1);
  EXPECT_EQ(FDB->QueryList().Count(), 2u);
  TLiteQuery& q5 = FDB->GetQuery(sql, {3});
  EXPECT_TRUE(q5.Prepared());
  EXPECT_EQ(FConnection.PrepareCount() - before, 4);
  q5.Execute();
  EXPECT_TRUE(q5.FieldByName("Name").IsNull());
}

TEST_F(DuebelDBTest, OnlyPreparedQueriesAreCached) {
  const std::string bad = "SELECT Nam FROM Item;";
  const auto before = FConnection.PrepareCount();
  EXPECT_THROW(FDB->GetQuery(bad), ELiteError);
  EXPECT_EQ(FDB->QueryList().Count(), 0u);
  EXPECT_EQ(FDB->QueryList().Find(bad), nullptr);
  // The second request fails the same way instead of handing out an unprepared query.
  EXPECT_THROW(FDB->GetQuery(bad), ELiteError);
  // Two failed attempts leave the counter where it was, so it counts successful prepares only.
  EXPECT_EQ(FConnection.PrepareCount(), before);
  // A text of two statements is refused as a whole; the second never runs.
  EXPECT_THROW(FDB->GetQuery("SELECT 1; DELETE FROM Item;"), ELiteError);
  EXPECT_EQ(FDB->GetValue("SELECT count(*) FROM Item;"), 3);
}

TEST_F(DuebelDBTest, ReleasingAQueryOutsideTheCacheLeavesItAlone) {
  TLiteQuery& cached = FDB->GetQuery("SELECT ID FROM Item;");
  // Has the same SQL text as the cached query but is a different object. Release has to compare
  // the object: a lookup by text alone would drop the cached query while its reference is still in
  // use.
  TLiteQuery stranger(&FConnection);
  stranger.AddSQL("SELECT ID FROM Item;");  // same key, other object
  FDB->ReleaseQuery(&stranger);
  FDB->ReleaseQuery(nullptr);
  EXPECT_EQ(FDB->QueryList().Find("SELECT ID FROM Item;"), &cached);
}

TEST_F(DuebelDBTest, ValuesAreBoundNeverFormattedIntoTheText) {
  // Pasted between quotes in the SQL, the quote in this text would end the literal and the DELETE
  // would run as a statement. Bound as a parameter it is just an unusual name.
  const std::string hostile = "x'; DELETE FROM Item; --";
  TLiteQuery& q = FDB->GetQuery("SELECT count(*) FROM Item WHERE Name = ?;", {hostile});
  q.Execute();
  EXPECT_EQ(q.Fields(0).AsInteger(), 0);
  FDB->GetQuery("UPDATE Item SET Name = ? WHERE ID = ?;", {hostile, 3}).Execute();
  EXPECT_EQ(FDB->GetValue("SELECT count(*) FROM Item;"), 3);
  // Finding ID 3 by the full text shows that the value was stored unchanged, with nothing escaped
  // or cut off.
  EXPECT_EQ(FDB->GetValue("SELECT ID FROM Item WHERE Name = ?;", {hostile}), 3);
}

TEST_F(DuebelDBTest, GetValueAnswersZeroForNoRowAndForFailures) {
  EXPECT_EQ(FDB->GetValue("SELECT ID FROM Item WHERE Name = ?;", {"Mörtel"}), 2);
  // A query without a row gives 0 and logs nothing, while a failing one gives 0 and logs. A caller
  // who must tell them apart has to look at ErrorLog.
  EXPECT_EQ(FDB->GetValue("SELECT ID FROM Item WHERE ID > ?;", {99}), 0);
  EXPECT_TRUE(FDB->ErrorLog().empty());
  EXPECT_EQ(FDB->GetValueAsString("SELECT Name FROM Item WHERE ID = 1;"), "Anker");
  EXPECT_EQ(FDB->GetValueAsString("SELECT Name FROM Item WHERE ID = 3;"), "");

  EXPECT_EQ(FDB->GetValue("SELECT Wert FROM Nowhere;", {5}), 0);
  // One failure makes two entries: the engine's message, then the SQL text, indented by a tab and
  // prefixed with the kind of call.
  ASSERT_EQ(FDB->ErrorLog().size(), 2u);
  EXPECT_EQ(FDB->ErrorLog()[0], "no such table: Nowhere");
  EXPECT_EQ(FDB->ErrorLog()[1], "\tExecuteValue-Query: SELECT Wert FROM Nowhere;");

  // A null value has no integer: the conversion error reaches the caller.
  EXPECT_EQ(MessageOf([&] { FDB->GetValue("SELECT Flag FROM Item WHERE ID = 3;"); }),
            "Could not convert variant of type (Null) into type (Integer)");
}

TEST_F(DuebelDBTest, FailingStatementLogsMessageAndTextButNoBoundValue) {
  const std::string secret = "x'3f9a0c55e1d24b7788aa'";
  // ID 1 is already taken by the script, so the primary key rejects the row. ExecuteQuery reports
  // this by returning false instead of throwing.
  EXPECT_FALSE(FDB->ExecuteQuery("INSERT INTO Item (ID, Name) VALUES (?, ?);", {1, TDBValue(secret)}));
  ASSERT_EQ(FDB->ErrorLog().size(), 2u);
  EXPECT_NE(FDB->ErrorLog()[0].find("UNIQUE constraint failed"), std::string::npos);
  EXPECT_EQ(FDB->ErrorLog()[1], "\tExecute-Query: INSERT INTO Item (ID, Name) VALUES (?, ?);");
  for (const std::string& line : FDB->ErrorLog()) EXPECT_EQ(line.find("3f9a0c55"), std::string::npos) << line;
  EXPECT_TRUE(FDB->ExecuteQuery("INSERT INTO Item (ID, Name) VALUES (?, ?);", {5, TDBValue()}));
  EXPECT_EQ(FDB->ErrorLog().size(), 2u);
}

TEST_F(DuebelDBTest, TransactionsCommitAndRollBack) {
  FDB->StartTransaction();
  FDB->GetQuery("INSERT INTO Item (ID, Name) VALUES (?, ?);", {10, "Dübel"}).Execute();
  // The connection sees its own uncommitted row, hence 4 before the rollback and 3 after it.
  EXPECT_EQ(FDB->GetValue("SELECT count(*) FROM Item;"), 4);
  FDB->Rollback();
  EXPECT_EQ(FDB->GetValue("SELECT count(*) FROM Item;"), 3);
  FDB->StartTransaction();
  // Reusing ID 10 succeeds only because the rollback removed the first row; otherwise the primary
  // key would reject it.
  FDB->GetQuery("INSERT INTO Item (ID, Name) VALUES (?, ?);", {10, "Dübel"}).Execute();
  FDB->Commit();
  EXPECT_FALSE(FConnection.InTransaction());
  // Another connection sees the committed row.
  auto other = TDuebelDB::CreateOwnConnection(FPath, FKey);
  EXPECT_EQ(other->GetValueAsString("SELECT Name FROM Item WHERE ID = 10;"), "Dübel");
}

TEST_F(DuebelDBTest, CachedQueriesSurviveClosingTheConnection) {
  TLiteQuery& q = FDB->GetQuery("SELECT Name FROM Item WHERE ID = ?;", {1});
  FConnection.Disconnect();
  // Disconnecting drops the prepared statement but keeps the query object in the cache.
  // Reconnecting alone is not enough: the query is requested through GetQuery again, which
  // prepares the same object anew and binds the new value.
  EXPECT_FALSE(q.Prepared());
  EXPECT_THROW(q.Execute(), ELiteError);
  FConnection.Connect();
  ASSERT_TRUE(FConnection.Connected());
  TLiteQuery& again = FDB->GetQuery("SELECT Name FROM Item WHERE ID = ?;", {2});
  EXPECT_EQ(&again, &q);
  again.Execute();
  EXPECT_EQ(again.Fields(0).AsString(), "Mörtel");
}


// ---- DeleteTables ----------------------------------------------------------------------------

const char* const kTablesScript = R"(
CREATE TABLE Artikel (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT);
INSERT INTO Artikel (Name) VALUES ('Anker'), ('Mörtel');
CREATE TABLE Land_2 (ID INTEGER, Code TEXT);
INSERT INTO Land_2 VALUES (1, 'CH');
CREATE INDEX Land_2_Code ON Land_2 (Code);
CREATE VIEW ArtikelNamen AS SELECT Name FROM Artikel;
CREATE TABLE Leer (ID INTEGER);
)";

// A database of its own made from a script, and a connection to it (read-only on request).
struct TScriptDatabase {
  // Only prepares the connection; the TDuebelDB built on it does the opening. MakeDatabase fills
  // the file from the script first, and the read-only flag applies just to Connection, set before
  // it opens.
  TScriptDatabase(const char* aName, const char* aScript, bool aReadOnly = false)
      : Path(Dir.File(aName)), Key(testing::ThrowawayKey()) {
    MakeDatabase(Path, Key, aScript);
    Connection.SetDatabase(Path);
    Connection.SetEncryptionKey(Key);
    Connection.SetReadOnly(aReadOnly);
  }
  // Dir has to stand before Path, because members are initialised in declaration order and Path is
  // computed from Dir. On destruction Connection goes first and the directory last.
  TTempDir Dir;
  std::string Path, Key;
  TLiteConnection Connection;
};

// Table names cannot be bound as parameters, so aTable becomes part of the SQL text, and callers
// add double quotes around names that need them. GetValue also answers 0 on failure, so a 0 alone
// does not prove that the table exists.
int RowCount(TDuebelDB& aDB, const std::string& aTable) {
  return aDB.GetValue("SELECT count(*) FROM " + aTable + ";");
}

TEST(DuebelDBDeleteTables, EmptiesEveryTableAndKeepsTheSchema) {
  TScriptDatabase file("tables.db", kTablesScript);
  TDuebelDB db(file.Connection);
  const int schemaRows = db.GetValue("SELECT count(*) FROM sqlite_master;");
  ASSERT_EQ(RowCount(db, "Artikel"), 2);
  ASSERT_EQ(RowCount(db, "sqlite_sequence"), 1);  // the autoincrement's table is a table too
  // Taken after the counts above, so whatever they left in the cache is included and only
  // additions by DeleteTables would show.
  const std::size_t cached = db.QueryList().Count();

  db.DeleteTables();

  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(db.ErrorLog().empty()) << db.ErrorLog().front();
  // The one-off statements are not cached.
  EXPECT_EQ(db.QueryList().Count(), cached);
  EXPECT_EQ(db.QueryList().Find("DELETE FROM Artikel;"), nullptr);
  // ArtikelNamen is a view and reads 0 because Artikel beneath it is empty. These counts come
  // after the cache check since they request further queries.
  for (const char* table : {"Artikel", "Land_2", "Leer", "sqlite_sequence", "ArtikelNamen"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(RowCount(db, table), 0);
  }
  // Tables, index and view stay; only rows go. The cleared sequence numbers the next row 1.
  EXPECT_EQ(db.GetValue("SELECT count(*) FROM sqlite_master;"), schemaRows);
  // Artikel had reached ID 2. Had sqlite_sequence kept that number, AUTOINCREMENT would give this
  // row ID 3.
  db.GetQuery("INSERT INTO Artikel (Name) VALUES (?);", {"Dübel"}).Execute();
  EXPECT_EQ(db.GetValue("SELECT ID FROM Artikel WHERE Name = ?;", {"Dübel"}), 1);
  // What was deleted is gone for another connection as well.
  auto other = TDuebelDB::CreateOwnConnection(file.Path, file.Key);
  EXPECT_EQ(RowCount(*other, "Land_2"), 0);
}

// A name that is no plain SQL name would become SQL text: its table keeps its rows, the log
// names it, and every other table is emptied.
TEST(DuebelDBDeleteTables, ATableNameThatIsNoPlainNameIsLoggedAndNotRun) {
  // Unquoted, the first odd name would give DELETE FROM Item WHERE ID = 1; and hit a row of
  // another table, and main.Item would mean the table Item itself. Rest_1 comes after the refused
  // names, showing that the run goes on past them.
  TScriptDatabase file("names.db", R"(
    CREATE TABLE Item (ID INTEGER, Name TEXT);
    INSERT INTO Item VALUES (1, 'a'), (2, 'b');
    CREATE TABLE "Item WHERE ID = 1" (ID INTEGER);
    INSERT INTO "Item WHERE ID = 1" VALUES (7);
    CREATE TABLE "main.Item" (ID INTEGER);
    INSERT INTO "main.Item" VALUES (8);
    CREATE TABLE "1Item" (ID INTEGER);
    INSERT INTO "1Item" VALUES (9);
    CREATE TABLE Rest_1 (ID INTEGER);
    INSERT INTO Rest_1 VALUES (3);
  )");
  TDuebelDB db(file.Connection);
  db.DeleteTables();
  // The whole log is compared: a refused name makes one entry, without the second line that
  // carries a statement's text, because no statement was run.
  EXPECT_EQ(db.ErrorLog(), (std::vector<std::string>{"Invalid name in SQL text: Item WHERE ID = 1",
                                                     "Invalid name in SQL text: main.Item",
                                                     "Invalid name in SQL text: 1Item"}));
  EXPECT_EQ(RowCount(db, "Item"), 0);
  EXPECT_EQ(RowCount(db, "Rest_1"), 0);
  EXPECT_EQ(RowCount(db, "\"Item WHERE ID = 1\""), 1);
  EXPECT_EQ(RowCount(db, "\"main.Item\""), 1);
  EXPECT_EQ(RowCount(db, "\"1Item\""), 1);
}

// Failures stay in the log: a read-only file keeps every row, a closed connection yields no
// statement at all; neither throws.
TEST(DuebelDBDeleteTables, FailuresAreLoggedNeverThrown) {
  TScriptDatabase file("readonly.db", kTablesScript, true);
  TDuebelDB db(file.Connection);
  EXPECT_NO_THROW(db.DeleteTables());
  // This is the order in which the tables entered the schema: SQLite adds sqlite_sequence when it
  // creates the first AUTOINCREMENT table, right after Artikel. The index and the view are missing
  // because only entries of type table are listed.
  const char* const tables[] = {"Artikel", "sqlite_sequence", "Land_2", "Leer"};
  // Each failed DELETE logs a pair, so table i owns entries 2i and 2i + 1: four tables make eight
  // entries, and Land_2 at index 2 has entries 4 and 5.
  ASSERT_EQ(db.ErrorLog().size(), 2 * std::size(tables));
  for (std::size_t i = 0; i < std::size(tables); ++i) {
    SCOPED_TRACE(tables[i]);
    EXPECT_NE(db.ErrorLog()[2 * i].find("readonly database"), std::string::npos) << db.ErrorLog()[2 * i];
    EXPECT_EQ(db.ErrorLog()[2 * i + 1], std::string("\tExecute-Query: DELETE FROM ") + tables[i] + ";");
  }
  EXPECT_EQ(RowCount(db, "Artikel"), 2);
  EXPECT_EQ(RowCount(db, "Land_2"), 1);

  TLiteConnection closed;
  closed.SetDatabase(file.Path);
  closed.SetEncryptionKey(file.Key);
  TDuebelDB later(closed);
  // The constructor has just opened this connection, so it is closed afterwards to get a live
  // TDuebelDB without a usable connection.
  closed.Disconnect();
  EXPECT_NO_THROW(later.DeleteTables());
  // Only the query that lists the tables fails, giving a single pair. It builds one DELETE text
  // per table, so without its result there is nothing further to run or log.
  ASSERT_EQ(later.ErrorLog().size(), 2u);
  EXPECT_EQ(later.ErrorLog()[1],
            "\tExecuteValue-Query: SELECT 'DELETE FROM ' || name || ';' FROM sqlite_master WHERE type = 'table';");
}

}  // namespace
}  // namespace db
