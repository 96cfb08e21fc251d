// Start-up cost: the data module on the product database plus the main window with the TR 029
// sample, up to its first finished paint, on the sample database and its tenfold copy; and the
// result page's fill with sorting for 1 000 results.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_anchor_main.h"
#include "anchor/ui/frm_result.h"
#include "cad/document/gl_offscreen.h"
#include "calc/custom_nachweis.h"
#include "calc/result.h"
#include "app/anchor_registry_utils.h"
#include "platform/guid.h"
#include "platform/registry.h"
#include "platform/settings_file.h"

namespace {

namespace fs = std::filesystem;

// A settings store of its own with the installation's key, for a TR 029 user in Germany.
struct TBenchSettings {
  TBenchSettings() {
    static int argc = 1;
    static char name[] = "anchor_ui_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
      cad::document::PrepareOpenGL();
      new QApplication(argc, argv);
    }
    platform::OverrideSettingsFiles(files);
    fs::create_directories(files.Machine.parent_path());
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", files.Machine.parent_path() / "product-db.key");
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(276);
    registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
  }
  ~TBenchSettings() {
    platform::OverrideSettingsFiles(std::nullopt);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  const fs::path root = fs::temp_directory_path() / ("ui-bench-" + platform::CreateGuidText());
  const platform::TSettingsFiles files{root / "config/VelkWorld/settings.json", root / "install/etc/settings.json"};
};

void StartUp(benchmark::State& state, const std::string& aDatabase) {
  TBenchSettings settings;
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
}

void BM_StartUp_Sample(benchmark::State& state) { StartUp(state, {}); }
void BM_StartUp_Database_x10(benchmark::State& state) {
  StartUp(state, SUITE_BINARY_DIR "/bin/data/bench/VelkAnchor_x10.db");
}

// 1 000 results on the candidates of the hundredfold database, with utilisations from 0 to
// 149 %, so that every branch of the result order is taken.
void BM_FillResults_1000(benchmark::State& state) {
  TBenchSettings settings;
  app::TdmAnchorEnvironment env;
  env.LogError = [](const std::string&) {};
  env.DatabaseFile = SUITE_BINARY_DIR "/bin/data/bench/VelkAnchor_x100.db";
  if (!fs::exists(env.DatabaseFile)) env.DatabaseFile.clear();
  auto dm = std::make_unique<app::TdmAnchor>(std::move(env));
  if (dm->Terminated()) {
    state.SkipWithError("the product database did not load (build product_db and product_db_bench)");
    return;
  }
  std::unique_ptr<anchor::ui::TfrmResult> page(app::TfrmCustom::Create<anchor::ui::TfrmResult>(nullptr));
  page->Init();  // fills the candidate list
  if (dm->CurrentAnchorList_EU()->Count() == 0) {
    state.SkipWithError("no TR 029 candidates");
    return;
  }
  const auto& anchors = *dm->CurrentAnchorList_EU();
  for (int i = 0; i < 1000; ++i) {
    calc::TDuebelResult* r = dm->Result()->NewDuebelResult();
    r->SetCustomDuebel(anchors[static_cast<std::size_t>(i) % anchors.Count()]);
    calc::TCustomNachweis* n = r->LastKombinationen()->NewLastkombination()->FLastfallResultList->First()
                                   ->FNachweise->AddNew<calc::TCustomNachweis>();
    n->SetNachweisType(calc::TNachweisType::nwtTension);
    n->SetNachweisGefuehrt(true);
    n->FEta = (i * 37) % 150;
  }
  for (auto _ : state) {
    page->UpdateResult();
    benchmark::DoNotOptimize(page->gtvResult->rowCount());
  }
  page.reset();
  dm.reset();
}

BENCHMARK(BM_FillResults_1000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUp_Sample)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUp_Database_x10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
