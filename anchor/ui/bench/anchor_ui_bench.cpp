// Start-up cost: the data module on the product database plus the main window with the TR 029
// sample, up to its first finished paint, on the sample database and its tenfold copy.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_anchor_main.h"
#include "app/anchor_registry_utils.h"
#include "platform/guid.h"
#include "platform/registry.h"
#include "platform/settings_file.h"

namespace {

namespace fs = std::filesystem;

void StartUp(benchmark::State& state, const std::string& aDatabase) {
  static int argc = 1;
  static char name[] = "anchor_ui_bench";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
  const fs::path root = fs::temp_directory_path() / ("ui-bench-" + platform::CreateGuidText());
  const platform::TSettingsFiles files{root / "config/VelkWorld/settings.json", root / "install/etc/settings.json"};
  platform::OverrideSettingsFiles(files);
  fs::create_directories(files.Machine.parent_path());
  fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", files.Machine.parent_path() / "product-db.key");
  {
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(276);
    registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
  }
  const QString sample = SUITE_SOURCE_DIR "/data/samples/tr029_four_anchors_edge.tqp";
  for (auto _ : state) {
    app::TdmAnchorEnvironment env;
    env.LogError = [](const std::string&) {};
    env.DatabaseFile = aDatabase;
    auto dm = std::make_unique<app::TdmAnchor>(std::move(env));
    if (dm->Terminated()) {
      state.SkipWithError("the product database did not load (build product_db and product_db_bench)");
      break;
    }
    std::unique_ptr<anchor::ui::TfrmAnchorMain> window(
        anchor::ui::TfrmCustomMain::Create<anchor::ui::TfrmAnchorMain>(nullptr, QStringList{sample}));
    window->show();
    window->repaint();  // paints synchronously: the first finished paint
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
    window.reset();
    dm.reset();
  }
  platform::OverrideSettingsFiles(std::nullopt);
  std::error_code ec;
  fs::remove_all(root, ec);
}

void BM_StartUp_Sample(benchmark::State& state) { StartUp(state, {}); }
void BM_StartUp_Database_x10(benchmark::State& state) {
  StartUp(state, SUITE_BINARY_DIR "/bin/data/bench/VelkAnchor_x10.db");
}

BENCHMARK(BM_StartUp_Sample)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUp_Database_x10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
