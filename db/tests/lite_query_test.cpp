/*
 * Runs the SQLite query class against a small keyed database that the fixture builds anew for each
 * test. A test opens a TLiteQuery on a connection, gives it SQL, executes it and checks one
 * contract: how columns are named and looked up, how typed access converts or refuses, how
 * parameters are bound, and what remains of a query once its connection is gone. Results are read
 * by stepping with Next until Eof.
 */
#include "db/lite/lite_query.h"
#include "db/lite/lite_connection.h"
#include "db/tests/test_db.h"

#include <gtest/gtest.h>

#include <cmath>

namespace db {
namespace {

class LiteQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string key = testing::ThrowawayKey();
    // V.X has no declared type, so a value keeps the storage class it is inserted with: 2.0 stays
    // a float and ' 12 ' stays text with its blanks.
    testing::MakeDatabase(FDir.File("q.db"), key, R"(
      CREATE TABLE A (ID INTEGER PRIMARY KEY, Name TEXT, Value INTEGER);
      CREATE TABLE B (ID INTEGER PRIMARY KEY, A_ID INTEGER, Name TEXT, Value INTEGER, Name_1 TEXT);
      CREATE TABLE C (ID INTEGER PRIMARY KEY, Value INTEGER);
      INSERT INTO A VALUES (1, 'a', 10);
      INSERT INTO B VALUES (7, 1, 'b', 20, 'own');
      INSERT INTO C VALUES (1, 30);
      CREATE TABLE V (X);
      INSERT INTO V VALUES (NULL), (42), (2.0), (2.5), (' 12 '), ('abc'), ('2021-03-15'),
                           ('2021-03-15 18:00'), ('2021-02-29'), (X'00FF'), (3000000000), ('true');
    )");
    FConnection.SetDatabase(FDir.File("q.db"));
    FConnection.SetEncryptionKey(key);
    FConnection.Connect();
    ASSERT_TRUE(FConnection.Connected());
  }

  // Declared before the connection and so destroyed after it: the connection goes while the
  // directory holding q.db is still there.
  testing::TTempDir FDir;
  TLiteConnection FConnection;
};

TEST_F(LiteQueryTest, RepeatedColumnNamesGetNumberedInSelectOrder) {
  TLiteQuery q(&FConnection);
  q.AddSQL("SELECT A.*, B.*, C.* FROM A, B, C WHERE A.ID = B.A_ID AND C.ID = A.ID;");
  q.Execute();
  std::vector<std::string> names;
  for (int i = 0; i < q.FieldCount(); ++i) names.push_back(q.Fields(i).FieldName());
  // B's own column "Name_1" keeps its name, so B.Name takes the next free number.
  EXPECT_EQ(names, (std::vector<std::string>{"ID", "Name", "Value", "ID_1", "A_ID", "Name_2", "Value_1",
                                             "Name_1", "ID_2", "Value_2"}));
  EXPECT_EQ(q.FieldByName("value_1").AsInteger(), 20);  // letter case does not matter
  EXPECT_EQ(q.FieldByName("VALUE_2").AsInteger(), 30);
  EXPECT_EQ(q.FieldByName("Name_1").AsString(), "own");
  // FindField reports an unknown name as null, FieldByName as an exception.
  EXPECT_EQ(q.FindField("Missing"), nullptr);
  EXPECT_THROW(q.FieldByName("Missing"), ELiteError);
}

TEST_F(LiteQueryTest, NamesAskedForBeforeFindTheirColumnOnceTheResultOrTheTextChanges) {
  TLiteQuery q(&FConnection);
  q.AddSQL("SELECT ID, Name FROM A;");
  q.Execute();
  // One buffer, two names of one length: the same address must not answer the first column.
  std::string name = "Name";
  EXPECT_EQ(q.FieldByName(name).AsString(), "a");
  name.replace(0, 4, "Nope");
  EXPECT_EQ(q.FindField(name), nullptr);
  name.replace(0, 4, "NAME");
  EXPECT_EQ(q.FieldByName(name).AsString(), "a");
  // The same name is asked for again on the second statement, where Value exists, so a miss must
  // not be remembered beyond its result.
  EXPECT_EQ(q.FindField("Value"), nullptr);
  // The same literals on a new statement find the new result's columns.
  q.Close();
  q.ClearSQL();
  q.AddSQL("SELECT Value, Name_1 AS Name FROM B;");
  q.Execute();
  ASSERT_NE(q.FindField("Value"), nullptr);
  EXPECT_EQ(q.FindField("Value")->AsInteger(), 20);
  // The buffer still holds NAME, which now has to lead to the alias of B.Name_1 in column 1.
  EXPECT_EQ(q.FieldByName(name).AsString(), "own");
  EXPECT_EQ(q.FindField("ID"), nullptr);
}

TEST_F(LiteQueryTest, TypedAccessConvertsOrRefuses) {
  TLiteQuery q(&FConnection);
  // Insertion order ties row n of the result to entry n of the case table.
  q.AddSQL("SELECT X FROM V ORDER BY rowid;");
  q.Execute();
  struct TCase {
    bool FNull;
    const char* FInteger;  // expected AsInteger, or nullptr when it must refuse
    const char* FFloat;
    const char* FString;
  };
  // Dates: 1899-12-30 is day 0; 2021-01-01 is day 44197, so 2021-03-15 is 44197 + 31 + 28 + 14.
  const TCase cases[] = {
      {true, "0", "0", ""},           {false, "42", "42", "42"},     {false, "2", "2", "2"},
      {false, nullptr, "2.5", "2.5"}, {false, "12", "12", " 12 "},   {false, nullptr, nullptr, "abc"},
      {false, nullptr, nullptr, "2021-03-15"}, {false, nullptr, nullptr, "2021-03-15 18:00"},
      {false, nullptr, nullptr, "2021-02-29"}, {false, nullptr, nullptr, "\x00\xFF"},
      {false, nullptr, "3000000000", "3000000000"}, {false, nullptr, nullptr, "true"},
  };
  int row = 0;
  for (const TCase& c : cases) {
    ASSERT_FALSE(q.Eof()) << row;
    TLiteField& f = q.Fields(0);
    SCOPED_TRACE(row);
    EXPECT_EQ(f.IsNull(), c.FNull);
    // Whole numbers that fit an int pass: 2.0 gives 2, 2.5 is refused, and 3000000000 exceeds
    // 2147483647, so only the wider types take it.
    if (c.FInteger) EXPECT_EQ(f.AsInteger(), std::stoi(c.FInteger));
    else EXPECT_THROW(f.AsInteger(), EConvertError);
    if (c.FFloat) EXPECT_EQ(f.AsFloat(), std::stod(c.FFloat));
    else EXPECT_THROW(f.AsFloat(), EConvertError);
    // Row 9 is the blob. Its expected literal starts with a zero byte and would compare as an
    // empty C string, so AsBytes checks that row further down.
    if (row != 9) {
      EXPECT_EQ(f.AsString(), c.FString);
    }
    q.Next();
    ++row;
  }
  EXPECT_TRUE(q.Eof());

  // Six steps from row 0 lead to row 6, the plain date; the checks below then move one row at a
  // time to the last one.
  q.First();
  for (int i = 0; i < 6; ++i) q.Next();
  EXPECT_EQ(q.Fields(0).AsDateTime(), 44270.0);
  q.Next();
  // 18:00 is 18 / 24 = 0.75 of a day.
  EXPECT_EQ(q.Fields(0).AsDateTime(), 44270.75);
  q.Next();
  EXPECT_THROW(q.Fields(0).AsDateTime(), EConvertError);  // 2021 is no leap year
  q.Next();
  EXPECT_EQ(q.Fields(0).AsBytes(), (TBlob{0x00, 0xFF}));
  q.Next();
  EXPECT_EQ(q.Fields(0).AsLargeInt(), 3000000000LL);
  q.Next();
  EXPECT_TRUE(q.Fields(0).AsBoolean());
}

TEST_F(LiteQueryTest, ParametersAreCheckedAgainstTheStatement) {
  TLiteQuery q(&FConnection);
  q.AddSQL("SELECT Name FROM A WHERE ID = ? AND Value = ?;");
  q.Prepare();
  EXPECT_EQ(q.ParamCount(), 2);
  // Indexes start at 0, so a statement with two parameters takes 0 and 1.
  EXPECT_THROW(q.SetParam(2, 1), ELiteError);
  q.SetParams({1, 10});
  q.Execute();
  EXPECT_EQ(q.Fields(0).AsString(), "a");
  // Parameter 0 keeps its 1 from the first run; A's only row has Value 10, so 11 matches nothing.
  q.SetParam(1, 11);
  q.Execute();
  EXPECT_TRUE(q.IsEmpty());
  EXPECT_TRUE(q.Eof());
  EXPECT_TRUE(q.Fields(0).IsNull());  // no current row reads as null, never as garbage
}

TEST_F(LiteQueryTest, QueriesOutliveTheirConnectionSafely) {
  auto c = std::make_unique<TLiteConnection>();
  c->SetDatabase(FDir.File("q.db"));
  TLiteQuery q(c.get());
  q.AddSQL("SELECT 1;");
  // The query holds a plain pointer to the connection, so destroying the connection has to reset
  // that pointer.
  c.reset();
  EXPECT_EQ(q.GetConnection(), nullptr);
  EXPECT_THROW(q.Execute(), ELiteError);
}

}  // namespace
}  // namespace db
