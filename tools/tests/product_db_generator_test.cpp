/*
 * Runs the generator on small SQL sources in a temporary folder and reads the result back. The
 * fixture sets the paths, each test writes its sources and calls GenerateProductDB, and Open then
 * reads the encrypted file with the key the generator left. ScaleDirectives and CreateStatements
 * are also called directly for texts that are awkward to split.
 */
#include "tools/product_db_generator.h"

#include "db/duebel_db.h"
#include "db/product_db_key.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <random>

namespace tools {
namespace {

namespace fs = std::filesystem;

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    FDir = fs::temp_directory_path() / ("generator_test_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(FDir / "data");
    FOptions.DataDir = FDir / "data";
    // The bin folders do not exist yet, so a run also has to create the parents of the output and
    // of the key file.
    FOptions.Output = FDir / "bin" / "data" / "VelkAnchor.db";
    FOptions.KeyFile = FDir / "bin" / "etc" / "product-db.key";
  }
  void TearDown() override { fs::remove_all(FDir); }

  // Writing the same name again replaces the earlier text, which lets a test swap one faulty
  // source for another.
  void Source(const std::string& aName, const std::string& aText) {
    std::ofstream(FDir / "data" / aName) << aText;
  }
  // Needs a completed GenerateProductDB, because both the database and the key file are read from
  // disk.
  std::unique_ptr<db::TDuebelDB> Open() {
    return db::TDuebelDB::CreateOwnConnection(FOptions.Output.string(),
                                              db::ReadProductDBKey(FOptions.KeyFile));
  }

  fs::path FDir;
  TProductDBOptions FOptions;
};

// Bild is left out of the scale line on purpose: Gruppe_Bild then has one reference that moves
// with a copy and one that stays.
const char* const kFamilies = R"(-- Families of the benchmark shape.
-- scale: Familie, Gruppe, Gruppe_Bild
CREATE TABLE Bild (ID INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE Familie (ID INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE Gruppe (ID INTEGER PRIMARY KEY, Name TEXT, Familie_ID INTEGER REFERENCES Familie(ID));
CREATE TABLE Gruppe_Bild (Gruppe_ID INTEGER REFERENCES Gruppe(ID), Bild_ID INTEGER REFERENCES Bild(ID),
                          PRIMARY KEY (Gruppe_ID, Bild_ID));
INSERT INTO Bild VALUES (1, 'Bild');
INSERT INTO Familie VALUES (1, 'F1'), (2, 'F2');
INSERT INTO Gruppe VALUES (11, 'G11', 1), (12, 'G12', 2), (13, 'G13', 2);
INSERT INTO Gruppe_Bild VALUES (11, 1), (13, 1);
)";

TEST_F(GeneratorTest, WritesAnEncryptedDatabaseAndItsKey) {
  Source("families.sql", kFamilies);
  Source("other.sql", "CREATE TABLE Land (ID INTEGER PRIMARY KEY, Name TEXT); INSERT INTO Land VALUES (1, 'X');");
  auto summary = GenerateProductDB(FOptions);
  EXPECT_EQ(summary.SourceFiles, 2);
  EXPECT_EQ(summary.Tables, 5);
  // The rows of Bild, Familie, Gruppe, Gruppe_Bild and Land, in that order.
  EXPECT_EQ(summary.Rows, 1 + 2 + 3 + 2 + 1);

  struct stat st {};
  ASSERT_EQ(::stat(FOptions.KeyFile.c_str(), &st), 0);
  // Only the owner may read or write the key file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string key = db::ReadProductDBKey(FOptions.KeyFile);
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Open()->GetValue("SELECT count(*) FROM Gruppe;"), 3);

  // A second run keeps the key and replaces the file.
  GenerateProductDB(FOptions);
  EXPECT_EQ(db::ReadProductDBKey(FOptions.KeyFile), key);
  EXPECT_FALSE(fs::exists(FOptions.Output.string() + ".new"));
}

// A second database with the schema of the first, its shared lookup rows and rows of its own.
TEST_F(GeneratorTest, SchemaAndSharedSourcesOfAnotherFolder) {
  fs::create_directories(FDir / "schema");
  std::ofstream(FDir / "schema" / "families.sql") << kFamilies;
  std::ofstream(FDir / "schema" / "lookups.sql")
      << "-- shared\nCREATE TABLE Typ (ID INTEGER PRIMARY KEY, Name TEXT);\nINSERT INTO Typ VALUES (1, 'a;b');\n";
  Source("own.sql", "INSERT INTO Familie VALUES (7, 'own');");
  FOptions.SchemaDir = FDir / "schema";
  FOptions.SharedSources = {"lookups.sql"};
  const auto summary = GenerateProductDB(FOptions);
  EXPECT_EQ(summary.Tables, 5);
  // One row is the shared Typ entry and the other the own Familie entry; the rows in the schema
  // folder's families.sql must not arrive.
  EXPECT_EQ(summary.Rows, 2);
  EXPECT_EQ(Open()->GetValue("SELECT count(*) FROM Gruppe;"), 0);
  EXPECT_EQ(Open()->GetValue("SELECT ID FROM Familie;"), 7);

  // The semicolons in quotes must not split a statement, the lower-case "create" must be
  // recognised, and the comment line and the INSERT must be left out.
  const auto statements = CreateStatements("-- c\nCREATE TABLE A (x TEXT DEFAULT ';');\nINSERT INTO A VALUES (';');\n"
                                           "create index i on A(x);\n");
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_EQ(statements[0], "CREATE TABLE A (x TEXT DEFAULT ';');\n");
}

TEST_F(GeneratorTest, ScaledFamiliesLinkOnlyAmongThemselves) {
  Source("families.sql", kFamilies);
  FOptions.Scale = 3;
  auto summary = GenerateProductDB(FOptions);
  EXPECT_EQ(summary.ScaledTables, (std::vector<std::string>{"Familie", "Gruppe", "Gruppe_Bild"}));
  auto db = Open();
  EXPECT_EQ(db->GetValue("SELECT count(*) FROM Bild;"), 1);
  // Three copies of two families, three groups and two picture links make 6, 9 and 6.
  EXPECT_EQ(db->GetValue("SELECT count(*) FROM Familie;"), 6);
  EXPECT_EQ(db->GetValue("SELECT count(*) FROM Gruppe;"), 9);
  EXPECT_EQ(db->GetValue("SELECT count(*) FROM Gruppe_Bild;"), 6);
  // The largest key is 13, so the copies move by 100: group 213 of copy 2 belongs to family
  // 202 and shows picture 1, which is not scaled.
  EXPECT_EQ(db->GetValue("SELECT Familie_ID FROM Gruppe WHERE ID = ?;", {213}), 202);
  EXPECT_EQ(db->GetValue("SELECT Bild_ID FROM Gruppe_Bild WHERE Gruppe_ID = ?;", {213}), 1);
  // Group 112 is group 12 in the first copy; columns that are neither key nor scaled reference
  // keep their value.
  EXPECT_EQ(db->GetValueAsString("SELECT Name FROM Gruppe WHERE ID = 112;"), "G12");
  // Integer division by 100 gives the copy number, for example 2 for both group 213 and family
  // 202. Nine joined rows mean that each group has its family within its own copy.
  EXPECT_EQ(db->GetValue("SELECT count(*) FROM Gruppe g JOIN Familie f ON f.ID = g.Familie_ID "
                         "WHERE g.ID / 100 = f.ID / 100;"),
            9);
}

TEST_F(GeneratorTest, FaultySourcesLeaveTheOldDatabaseInPlace) {
  Source("families.sql", kFamilies);
  GenerateProductDB(FOptions);

  // The statement itself runs, as family 7 is missed only by the reference check after all
  // sources.
  Source("zz.sql", "INSERT INTO Gruppe VALUES (99, 'lost', 7);");
  try {
    GenerateProductDB(FOptions);
    FAIL() << "a dangling reference must stop the generator";
  } catch (const EGeneratorError& e) {
    EXPECT_NE(std::string(e.what()).find("table Gruppe row 99 refers to a missing row of Familie"),
              std::string::npos)
        << e.what();
  }
  Source("zz.sql", "\n\nINSERT INTO Gruppe VALUES (99, 'lost');\n");
  try {
    GenerateProductDB(FOptions);
    FAIL() << "a failing statement must stop the generator";
  } catch (const EGeneratorError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("zz.sql: line 3: ", 0), 0u) << e.what();
  }
  // Still the three groups of the first run, without group 99.
  EXPECT_EQ(Open()->GetValue("SELECT count(*) FROM Gruppe;"), 3);
  EXPECT_FALSE(fs::exists(FOptions.Output.string() + ".new"));

  // A semicolon or a space is not allowed in a table name, so the whole item is refused.
  EXPECT_THROW(ScaleDirectives("-- scale: Gruppe; DROP TABLE Bild"), EGeneratorError);
}

TEST_F(GeneratorTest, AKeyFileOfAnotherLengthIsRefusedWithoutShowingIt) {
  Source("families.sql", kFamilies);
  fs::create_directories(FOptions.KeyFile.parent_path());
  std::ofstream(FOptions.KeyFile) << "short-secret\n";
  try {
    GenerateProductDB(FOptions);
    FAIL();
  } catch (const std::exception& e) {
    // The message must state the required length without repeating the file's content.
    EXPECT_EQ(std::string(e.what()).find("short-secret"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("64 characters"), std::string::npos);
  }
  // The key is read before the database file is created, so a refused key leaves no output.
  EXPECT_FALSE(fs::exists(FOptions.Output));
}

}  // namespace
}  // namespace tools
