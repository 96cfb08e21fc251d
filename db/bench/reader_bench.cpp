// The program's start-up cost of the product database: a full reader (base tables and the
// anchors of every design method) opened and loaded on the sample and on the databases the
// generator multiplies 10 and 100 times (bin/data/bench), beside the floor of that cost: the
// sqlcipher command line opening the same file with the same key and selecting every table.
// Run both in one go for the comparison:
//   db_bench --benchmark_filter='BM_OpenAndLoadReader|BM_SqlcipherCommandLine'

#include "db/duebel_db_reader.h"
#include "db/duebel_db_reader_aci.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/product_db_key.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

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
// view, load base tables and all anchors. Freeing it all again is not part of a start-up (nor
// of the command line's run, whose process ends without freeing): it goes untimed.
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
    aState.PauseTiming();
    view = nullptr;
    reader = nullptr;
    aState.ResumeTiming();
  }
  aState.counters["anchors"] = static_cast<double>(anchors);
  aState.counters["statements"] =
      static_cast<double>(connection.PrepareCount()) / static_cast<double>(std::max<benchmark::IterationCount>(aState.iterations(), 1));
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
// The command line reads its statements, the key first, from a pipe (never from its arguments,
// where other users could see the key) and writes the rows to /dev/null.
bool RunSqlcipher(const std::string& aDatabase, const std::string& aScript) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // -bail: a wrong key or a failed statement ends it with a non-zero code.
  std::string program = "sqlcipher", batch = "-batch", bail = "-bail", database = aDatabase;
  char* argv[] = {program.data(), batch.data(), bail.data(), database.data(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "sqlcipher", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  bool written = rc == 0;
  for (std::size_t done = 0; written && done < aScript.size();) {
    const ssize_t n = ::write(pipeFds[1], aScript.data() + done, aScript.size() - done);
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  ::close(pipeFds[1]);
  int status = 0;
  if (rc == 0) ::waitpid(pid, &status, 0);
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_SqlcipherCommandLine(benchmark::State& aState) {
  const std::string database = DatabaseOf(static_cast<int>(aState.range(0)));
  std::string script = "PRAGMA key = \"x'" + Key() + "'\";\n";
  {
    db::TLiteConnection connection;
    connection.SetDatabase(database);
    connection.SetEncryptionKey(Key());
    connection.SetReadOnly(true);
    connection.Connect();
    if (!connection.Connected()) {
      aState.SkipWithError("cannot open the database");
      return;
    }
    db::TLiteQuery tables(&connection);
    tables.AddSQL("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    for (tables.Execute(); !tables.Eof(); tables.Next())
      script += "SELECT * FROM \"" + tables.Fields(0).AsString() + "\";\n";
  }
  for (auto _ : aState)
    if (!RunSqlcipher(database, script)) aState.SkipWithError("the sqlcipher command line failed");
}
BENCHMARK(BM_SqlcipherCommandLine)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReloadAnchors)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
