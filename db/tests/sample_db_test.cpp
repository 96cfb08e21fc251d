// The sample product database that the build generates matches the schema the program reads.

#include "db/duebel_db.h"
#include "db/mapper_utils.h"
#include "db/tests/test_db.h"
#include "model/schema/duebel_db_consts.h"

#include <gtest/gtest.h>

#include <set>

namespace db {
namespace {

// SQLite returns no rows for a table that does not exist, so the set is then empty and not an
// error. The caller therefore checks for the table first.
std::set<std::string> ColumnsOf(TDuebelDB& aDB, const std::string& aTable) {
  CheckSQLName(aTable);
  std::set<std::string> columns;
  TLiteQuery& q = aDB.GetQuery("PRAGMA table_info(" + aTable + ");");
  for (q.Execute(); !q.Eof(); q.Next()) columns.insert(q.FieldByName("name").AsString());
  return columns;
}

// Compares one field description of the model with the database: the table, its ID column and,
// where the class lists them, its other columns. Only missing columns are reported; additional
// ones in the database are accepted.
template <model::DBTableClass F>
void ExpectTable(TDuebelDB& aDB) {
  const std::string table = F::GetTableName();
  // Adds the table name to each failure below, since all calls share the same lines.
  SCOPED_TRACE(table);
  // ASSERT returns from this function only, so the tables that follow are still checked. Going on
  // without the table would report every column as missing.
  ASSERT_TRUE(TableExists(aDB, table));
  const auto columns = ColumnsOf(aDB, table);
  EXPECT_TRUE(columns.count(F::GetIDFieldName()));
  // Decided at compile time, because a class without a field list has no GetFieldNames to call.
  if constexpr (model::DBTableClassWithFields<F>) {
    for (const auto& field : F::GetFieldNames()) {
      // "Table-Column" names a column of that table as a joined query delivers it.
      const auto hyphen = field.find('-');
      // Splits at the first hyphen: "Land-Name" would give the table "Land" and the column "Name".
      // A name without a hyphen is taken as the column itself.
      const std::string column = hyphen == std::string::npos ? field : field.substr(hyphen + 1);
      if (hyphen != std::string::npos) {
        // A field with the prefix of another table would otherwise pass whenever this table
        // happens to have a column of the same name.
        EXPECT_EQ(field.substr(0, hyphen), table);
      }
      EXPECT_TRUE(columns.count(column)) << field;
    }
  }
}

// Checks the schema table by table, then the pictures by their first four bytes, 0x89 and "PNG",
// with which every PNG file begins. The number of rows where both sizes match must equal the
// number of all rows, so a single NULL or a picture in another format makes the counts differ.
TEST(SampleDatabase, TablesCarryTheColumnsOfTheSchema) {
  TLiteConnection c;
  c.SetDatabase(testing::ProductDBPath());
  c.SetEncryptionKey(testing::ProductDBKey());
  c.SetReadOnly(true);
  // Built after the path, key and read-only mode are set on the connection.
  TDuebelDB db(c);
  ExpectTable<model::TLandDBFields>(db);
  ExpectTable<model::TSprachFamilieDBFields>(db);
  ExpectTable<model::TLand_SprachfamilieDBFields>(db);
  ExpectTable<model::TEinheitDBFields>(db);
  ExpectTable<model::TProgrammDBFields>(db);
  ExpectTable<model::TProgramm_ProduktpaletteDBFields>(db);
  ExpectTable<model::TProduktpaletteDBFields>(db);
  ExpectTable<model::TDuebel_ProgrammDBFields>(db);
  ExpectTable<model::TBildDBFields>(db);
  ExpectTable<model::TProfilDBFields>(db);
  ExpectTable<model::TDokumentNummerDBFields>(db);
  ExpectTable<model::TDokumentDateiDBFields>(db);
  ExpectTable<model::TFamilieDBFields>(db);
  ExpectTable<model::TGruppeDBFields>(db);
  ExpectTable<model::TDuebelKopfformDBFields>(db);
  ExpectTable<model::TMoertelFamilieDBFields>(db);
  ExpectTable<model::TSchraubenFamilieDBFields>(db);
  ExpectTable<model::TArtikelDBFields>(db);
  ExpectTable<model::TDuebelArtikelDBFields>(db);
  ExpectTable<model::TZubehoerArtikelDBFields>(db);
  ExpectTable<model::TMoertelArtikelDBFields>(db);
  ExpectTable<model::TSchraubenArtikelDBFields>(db);
  ExpectTable<model::TAnschlussgewindeDurchmesserDBFields>(db);
  ExpectTable<model::TAnkerstangeDBFields>(db);
  ExpectTable<model::TAnkerstangeDurchmesserDBFields>(db);
  ExpectTable<model::TBaseMaterialDBFields>(db);
  ExpectTable<model::TBaseMaterial_PictureDBFields>(db);
  ExpectTable<model::TBaseMaterial_StrengthDBFields>(db);
  ExpectTable<model::TMaterialTypeDBFields>(db);
  ExpectTable<model::TStrengthClassDBFields>(db);
  ExpectTable<model::TVerankerungsgrundMaterialDBFields>(db);
  ExpectTable<model::TVerankerungsgrundTypDBFields>(db);
  ExpectTable<model::TMaterialDBFields>(db);
  ExpectTable<model::TFestigkeitsklasseDBFields>(db);
  ExpectTable<model::TKrafteinleitungDBFields>(db);
  ExpectTable<model::TBohrverfahrenReinigungstypDBFields>(db);
  ExpectTable<model::TCustomDuebelSimpleConcreteEC_DBFields>(db);
  ExpectTable<model::TBrandbeanspruchungDBFields>(db);
  ExpectTable<model::TSeismikTR029DBFields>(db);
  ExpectTable<model::TTemperaturbereichTR029DBFields>(db);
  ExpectTable<model::TTemperaturbereichSeismikTR029DBFields>(db);
  // Every picture is a PNG.
  EXPECT_EQ(db.GetValue("SELECT count(*) FROM Bild WHERE substr(Data, 1, 4) = ? AND substr(Data_Klein, 1, 4) = ?;",
                        {TBlob{0x89, 'P', 'N', 'G'}, TBlob{0x89, 'P', 'N', 'G'}}),
            db.GetValue("SELECT count(*) FROM Bild;"));
  // Every country has both flags as PNG pictures.
  EXPECT_EQ(db.GetValue("SELECT count(*) FROM Land WHERE substr(Flagge16, 1, 4) = ? AND substr(Flagge32, 1, 4) = ?;",
                        {TBlob{0x89, 'P', 'N', 'G'}, TBlob{0x89, 'P', 'N', 'G'}}),
            db.GetValue("SELECT count(*) FROM Land;"));
}

}  // namespace
}  // namespace db
