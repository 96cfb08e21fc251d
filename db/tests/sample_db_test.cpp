// The sample product database that the build generates matches the schema the program reads.

#include "db/duebel_db.h"
#include "db/mapper_utils.h"
#include "db/tests/test_db.h"
#include "model/schema/duebel_db_consts.h"

#include <gtest/gtest.h>

#include <set>

namespace db {
namespace {

std::set<std::string> ColumnsOf(TDuebelDB& aDB, const std::string& aTable) {
  CheckSQLName(aTable);
  std::set<std::string> columns;
  TLiteQuery& q = aDB.GetQuery("PRAGMA table_info(" + aTable + ");");
  for (q.Execute(); !q.Eof(); q.Next()) columns.insert(q.FieldByName("name").AsString());
  return columns;
}

template <model::DBTableClass F>
void ExpectTable(TDuebelDB& aDB) {
  const std::string table = F::GetTableName();
  SCOPED_TRACE(table);
  ASSERT_TRUE(TableExists(aDB, table));
  const auto columns = ColumnsOf(aDB, table);
  EXPECT_TRUE(columns.count(F::GetIDFieldName()));
  if constexpr (model::DBTableClassWithFields<F>) {
    for (const auto& field : F::GetFieldNames()) {
      EXPECT_TRUE(columns.count(field)) << field;
    }
  }
}

TEST(SampleDatabase, TablesCarryTheColumnsOfTheSchema) {
  TLiteConnection c;
  c.SetDatabase(testing::ProductDBPath());
  c.SetEncryptionKey(testing::ProductDBKey());
  c.SetReadOnly(true);
  TDuebelDB db(c);
  ExpectTable<model::TLandDBFields>(db);
  ExpectTable<model::TSprachFamilieDBFields>(db);
  ExpectTable<model::TLand_SprachfamilieDBFields>(db);
  ExpectTable<model::TEinheitDBFields>(db);
  ExpectTable<model::TProgrammDBFields>(db);
  // Every country has both flags as PNG pictures.
  EXPECT_EQ(db.GetValue("SELECT count(*) FROM Land WHERE substr(Flagge16, 1, 4) = ? AND substr(Flagge32, 1, 4) = ?;",
                        {TBlob{0x89, 'P', 'N', 'G'}, TBlob{0x89, 'P', 'N', 'G'}}),
            db.GetValue("SELECT count(*) FROM Land;"));
}

}  // namespace
}  // namespace db
