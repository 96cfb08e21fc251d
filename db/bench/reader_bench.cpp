// The program's start-up cost of the product database: a full reader (base tables and the
// anchors of every design method) opened and loaded on the sample and on the databases the
// generator multiplies 10 and 100 times (bin/data/bench).

#include "db/duebel_db_reader.h"
#include "db/duebel_db_reader_aci.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/product_db_key.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string DatabaseOf(int aScale) {
  const std::string bin = std::string(SUITE_BINARY_DIR) + "/bin/data/";
  return aScale == 1 ? bin + "VelkAnchor.db" : bin + "bench/VelkAnchor_x" + std::to_string(aScale) + ".db";
}

std::string Key() { return db::ReadProductDBKey(std::string(SUITE_BINARY_DIR) + "/bin/etc/product-db.key"); }

db::TDuebelDBMapperClasses AllClasses() {
  return {db::DuebelMapperClass<db::TDuebelTR029Mapper>(), db::DuebelMapperClass<db::TDuebelACI318AdhesiveMapper>(),
          db::DuebelMapperClass<db::TDuebelACI318MechanicalMapper>()};
}

// As the data module starts: create the reader (connect, check the key), attach the ACI 318
// view, load base tables and all anchors.
void BM_OpenAndLoadReader(benchmark::State& aState) {
  db::TLiteConnection connection;
  connection.SetDatabase(DatabaseOf(static_cast<int>(aState.range(0))));
  connection.SetEncryptionKey(Key());
  std::size_t anchors = 0;
  for (auto _ : aState) {
    auto reader = std::make_shared<db::TDuebelDBReader>(connection, "Velk Anchor Design", AllClasses(), false);
    auto view = db::TDuebelDBReaderACIDecorator::Create(reader);
    if (!reader->LoadFromSQLiteDB()) aState.SkipWithError("load failed");
    anchors = reader->AllDuebelList() ? reader->AllDuebelList()->Count() : 0;
    reader->ClearDBLoadObservers();
  }
  aState.counters["anchors"] = static_cast<double>(anchors);
}
BENCHMARK(BM_OpenAndLoadReader)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A reload of the anchors alone (the product range changed).
void BM_ReloadAnchors(benchmark::State& aState) {
  db::TLiteConnection connection;
  connection.SetDatabase(DatabaseOf(static_cast<int>(aState.range(0))));
  connection.SetEncryptionKey(Key());
  auto reader = std::make_shared<db::TDuebelDBReader>(connection, "Velk Anchor Design", AllClasses(), false);
  if (!reader->LoadBaseTables()) aState.SkipWithError("base load failed");
  for (auto _ : aState)
    if (!reader->LoadAnchorTables(nullptr)) aState.SkipWithError("load failed");
  aState.counters["anchors"] = static_cast<double>(reader->AllDuebelList() ? reader->AllDuebelList()->Count() : 0);
}
BENCHMARK(BM_ReloadAnchors)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
