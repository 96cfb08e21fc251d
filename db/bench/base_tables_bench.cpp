// How the base load grows with the size of the product database: the sample and the
// databases the generator multiplies 10 and 100 times (bin/data/bench).

#include "db/base_db_reader.h"
#include "db/base_mappers.h"
#include "db/product_db_key.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string DatabaseOf(int aScale) {
  const std::string bin = std::string(SUITE_BINARY_DIR) + "/bin/data/";
  return aScale == 1 ? bin + "VelkAnchor.db" : bin + "bench/VelkAnchor_x" + std::to_string(aScale) + ".db";
}

std::string Key() { return db::ReadProductDBKey(std::string(SUITE_BINARY_DIR) + "/bin/etc/product-db.key"); }

void Count(benchmark::State& aState, const db::TDBMapper& aMapper) {
  aState.counters["articles"] = static_cast<double>(aMapper.Artikel()->Count());
  aState.counters["groups"] = static_cast<double>(aMapper.Gruppen()->Count());
  aState.counters["ranges"] = static_cast<double>(aMapper.Produktpaletten()->Count());
}

// Every base mapper loaded again on an open connection (the cost of the tables themselves).
void BM_DBMapperLoadFromDB(benchmark::State& aState) {
  db::TLiteConnection connection;
  connection.SetDatabase(DatabaseOf(static_cast<int>(aState.range(0))));
  connection.SetEncryptionKey(Key());
  db::TDuebelDB dbWrapper(connection);
  db::TDBMapper mapper(dbWrapper, std::vector<std::string>{"Velk Anchor Design", "Velk Rebar Works"}, false);
  for (auto _ : aState) mapper.LoadFromDB();
  Count(aState, mapper);
}
BENCHMARK(BM_DBMapperLoadFromDB)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The reader's whole base load: connect (key derivation and the file check), transaction,
// every table, roll back, close.
void BM_ReaderLoadBaseTables(benchmark::State& aState) {
  db::TLiteConnection connection;
  connection.SetDatabase(DatabaseOf(static_cast<int>(aState.range(0))));
  connection.SetEncryptionKey(Key());
  db::TBaseDBReader reader(connection, std::vector<std::string>{"Velk Anchor Design", "Velk Rebar Works"}, nullptr,
                           false);
  for (auto _ : aState)
    if (!reader.LoadBaseTables()) aState.SkipWithError("load failed");
  Count(aState, *reader.DBMapper());
}
BENCHMARK(BM_ReaderLoadBaseTables)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
