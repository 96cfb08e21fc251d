// Product data that no calculation can use: the sample database with absurd values in some
// TR 029 anchors. The generator refuses such rows, and the product readers leave such anchors
// out of the candidates; both name the anchor, the field and the value alike.

#include "tools/product_db_generator.h"

#include "db/duebel_db_reader.h"
#include "db/duebel_eu_list.h"
#include "db/duebel_mapper_tr029.h"
#include "db/lite/lite_connection.h"
#include "db/lite/lite_query.h"
#include "db/product_db_key.h"
#include "model/anchors/duebel_tr029.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tools {
namespace {

namespace fs = std::filesystem;

struct TAbsurdRow {
  std::string Column, Value, Logged;  // the value written and as the log shows it
};

class AbsurdProductData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    FDir = fs::temp_directory_path() / ("absurd_products_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(FDir / "data");
    for (const auto& e : fs::directory_iterator(SUITE_SOURCE_DIR "/data/product-db"))
      if (e.path().extension() == ".sql") fs::copy_file(e.path(), FDir / "data" / e.path().filename());
    FOptions.DataDir = FDir / "data";
    FOptions.Output = FDir / "VelkAnchor.db";
    FOptions.KeyFile = FDir / "product-db.key";
    GenerateProductDB(FOptions);
    Query("SELECT Duebel_ID FROM DuebelTR029 ORDER BY Duebel_ID;", [&](db::TLiteQuery& q) {
      FTR029.push_back(q.Fields(0).AsInteger());
    });
    // Every fifth TR 029 anchor without depth; one each with a core diameter of 0, a negative
    // drill bit and a stress area of -1e308.
    for (std::size_t i = 4; i < FTR029.size(); i += 5) FAbsurd.emplace_back(FTR029[i], TAbsurdRow{"hef", "0", "0"});
    FAbsurd.emplace_back(FTR029[0], TAbsurdRow{"Kerndurchmesser", "0", "0"});
    FAbsurd.emplace_back(FTR029[1], TAbsurdRow{"Bohrernenndurchmesser", "-8", "-8"});
    FAbsurd.emplace_back(FTR029[2], TAbsurdRow{"Spannungsquerschnitt", "-1e308", "-1E308"});
  }
  void TearDown() override { fs::remove_all(FDir); }

  db::TLiteConnection& Connection() {
    if (!FConnection.Connected()) {
      FConnection.SetDatabase(FOptions.Output.string());
      FConnection.SetEncryptionKey(db::ReadProductDBKey(FOptions.KeyFile));
      FConnection.Connect();
    }
    return FConnection;
  }
  template <class F>
  void Query(const std::string& aSQL, F aRow) {
    db::TLiteQuery q(&Connection());
    q.AddSQL(aSQL);
    for (q.Execute(); !q.Eof(); q.Next()) aRow(q);
  }
  std::string Updates() const {
    std::string sql;
    for (const auto& [id, row] : FAbsurd)
      sql += "UPDATE Duebel SET " + row.Column + " = " + row.Value + " WHERE ID = " + std::to_string(id) + ";\n";
    return sql;
  }
  std::string Named(std::int32_t aID, const TAbsurdRow& aRow) const {
    return "Anchor ID " + std::to_string(aID) + " cannot be calculated: " + aRow.Column + " = " + aRow.Logged + ".";
  }

  fs::path FDir;
  TProductDBOptions FOptions;
  db::TLiteConnection FConnection;
  std::vector<std::int32_t> FTR029;
  std::vector<std::pair<std::int32_t, TAbsurdRow>> FAbsurd;
};

TEST_F(AbsurdProductData, TheGeneratorRefusesTheRowsNamingEach) {
  std::ofstream(FDir / "data" / "zz_absurd.sql") << Updates();
  try {
    GenerateProductDB(FOptions);
    FAIL() << "absurd anchor data must stop the generator";
  } catch (const EGeneratorError& e) {
    for (const auto& [id, row] : FAbsurd) EXPECT_NE(std::string(e.what()).find(Named(id, row)), std::string::npos) << e.what();
  }
}

// The IDs of the TR 029 candidates the readers offer, and their error log.
std::vector<std::int32_t> LoadCandidates(const fs::path& aDB, const fs::path& aKey, std::vector<std::string>& aLog) {
  db::TLiteConnection connection;
  connection.SetDatabase(aDB.string());
  connection.SetEncryptionKey(db::ReadProductDBKey(aKey));
  auto reader = std::make_shared<db::TDuebelDBReader>(
      connection, std::vector<std::string>{"Velk Anchor Design"},
      db::TDuebelDBMapperClasses{db::DuebelMapperClass<db::TDuebelTR029Mapper>()}, false);
  EXPECT_TRUE(reader->LoadBaseTables());
  EXPECT_TRUE(reader->LoadAnchorTables(nullptr));
  std::vector<std::int32_t> ids;
  {
    const auto list = reader->AllDuebelListEU();
    for (model::TCustomDuebelEU* d : *list) ids.push_back(d->ID());
  }
  aLog = reader->ErrorLog();
  reader->ClearDBLoadObservers();
  return ids;
}

TEST_F(AbsurdProductData, TheReadersLeaveTheAnchorsOutNamingEach) {
  std::vector<std::string> log;
  FConnection.Disconnect();
  const std::vector<std::int32_t> sound = LoadCandidates(FOptions.Output, FOptions.KeyFile, log);
  Connection().ExecuteScript(Updates());
  FConnection.Disconnect();
  const std::vector<std::int32_t> loaded = LoadCandidates(FOptions.Output, FOptions.KeyFile, log);
  for (const auto& [id, row] : FAbsurd) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), id), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), Named(id, row)), 1);
  }
  // The anchors with sound data stay candidates.
  for (std::int32_t id : sound) {
    const bool absurd = std::any_of(FAbsurd.begin(), FAbsurd.end(), [&](const auto& a) { return a.first == id; });
    const bool twinAbsurd = std::any_of(FAbsurd.begin(), FAbsurd.end(),
                                        [&](const auto& a) { return a.first == id + 50 || a.first == id - 50; });
    if (!absurd && !twinAbsurd) {
      EXPECT_EQ(std::count(loaded.begin(), loaded.end(), id), 1) << id;
    }
  }
}

}  // namespace
}  // namespace tools
