// Product data that no calculation can use: the sample database with the absurd values of the
// fixture in some TR 029 and ACI 318 anchors. The generator refuses such rows, and the product
// readers leave such anchors out of the candidates; both name the anchor, the field and the
// value alike.

#include "tools/product_db_generator.h"

#include "db/duebel_db_reader.h"
#include "db/duebel_eu_list.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/lite/lite_connection.h"
#include "db/lite/lite_query.h"
#include "db/product_db_key.h"
#include "model/anchors/duebel_tr029.h"
#include "testing/absurd_products.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tools {
namespace {

namespace fs = std::filesystem;
using suite_testing::TAbsurdProduct;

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
    FAbsurd = suite_testing::AbsurdProducts();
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
  bool IsAbsurd(std::int32_t aID) const {
    return std::any_of(FAbsurd.begin(), FAbsurd.end(), [&](const TAbsurdProduct& a) { return a.ID == aID; });
  }

  fs::path FDir;
  TProductDBOptions FOptions;
  db::TLiteConnection FConnection;
  std::vector<std::int32_t> FTR029;
  std::vector<TAbsurdProduct> FAbsurd;
};

// The fixture still spoils every fifth TR 029 anchor of the sample, whatever rows it gains.
TEST_F(AbsurdProductData, TheFixtureTakesTheDepthOfEveryFifthTR029Anchor) {
  ASSERT_GE(FTR029.size(), 5u);
  for (std::size_t i = 4; i < FTR029.size(); i += 5) {
    const std::string line = "Anchor ID " + std::to_string(FTR029[i]) + " cannot be calculated: hef = 0.";
    EXPECT_TRUE(std::any_of(FAbsurd.begin(), FAbsurd.end(), [&](const TAbsurdProduct& a) { return a.Logged == line; }))
        << line;
  }
}

TEST_F(AbsurdProductData, TheGeneratorRefusesTheRowsNamingEach) {
  std::ofstream(FDir / "data" / "zz_absurd.sql") << suite_testing::AbsurdProductsScript();
  try {
    GenerateProductDB(FOptions);
    FAIL() << "absurd anchor data must stop the generator";
  } catch (const EGeneratorError& e) {
    for (const TAbsurdProduct& a : FAbsurd) EXPECT_NE(std::string(e.what()).find(a.Logged), std::string::npos) << e.what();
  }
}

// The IDs of the TR 029 and ACI 318 candidates the readers offer, and their error log.
std::vector<std::int32_t> LoadCandidates(const fs::path& aDB, const fs::path& aKey, std::vector<std::string>& aLog) {
  db::TLiteConnection connection;
  connection.SetDatabase(aDB.string());
  connection.SetEncryptionKey(db::ReadProductDBKey(aKey));
  auto reader = std::make_shared<db::TDuebelDBReader>(
      connection, std::vector<std::string>{"Velk Anchor Design"},
      db::TDuebelDBMapperClasses{db::DuebelMapperClass<db::TDuebelTR029Mapper>(),
                                 db::DuebelMapperClass<db::TDuebelACI318AdhesiveMapper>(),
                                 db::DuebelMapperClass<db::TDuebelACI318MechanicalMapper>()},
      false);
  EXPECT_TRUE(reader->LoadBaseTables());
  EXPECT_TRUE(reader->LoadAnchorTables(nullptr));
  std::vector<std::int32_t> ids;
  {
    const auto list = reader->AllDuebelList();
    for (model::TCustomDuebel* d : *list) ids.push_back(d->ID());
  }
  aLog = reader->ErrorLog();
  reader->ClearDBLoadObservers();
  return ids;
}

TEST_F(AbsurdProductData, TheReadersLeaveTheAnchorsOutNamingEach) {
  std::vector<std::string> log;
  FConnection.Disconnect();
  const std::vector<std::int32_t> sound = LoadCandidates(FOptions.Output, FOptions.KeyFile, log);
  for (const std::string& line : log) EXPECT_EQ(line.find("cannot be calculated"), std::string::npos) << line;
  Connection().ExecuteScript(suite_testing::AbsurdProductsScript());
  FConnection.Disconnect();
  const std::vector<std::int32_t> loaded = LoadCandidates(FOptions.Output, FOptions.KeyFile, log);
  for (const TAbsurdProduct& a : FAbsurd) {
    SCOPED_TRACE(a.Logged);
    EXPECT_EQ(std::count(sound.begin(), sound.end(), a.ID), 1) << "a candidate of the sound database";
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), a.ID), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), a.Logged), 1);
  }
  // The anchors with sound data stay candidates (a European anchor whose twin for the other
  // concrete, 50 IDs away, is spoilt goes with it).
  for (std::int32_t id : sound) {
    const bool europe = std::count(FTR029.begin(), FTR029.end(), id) > 0;
    if (!IsAbsurd(id) && !(europe && (IsAbsurd(id + 50) || IsAbsurd(id - 50)))) {
      EXPECT_EQ(std::count(loaded.begin(), loaded.end(), id), 1) << id;
    }
  }
}

}  // namespace
}  // namespace tools
