// Measuring and SVG pictures of every formula and column head the verification writers
// produce (the writer cases of the formula fixture), as the report makes one picture each.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <fstream>
#include <string>
#include <vector>

#include "anchor/equation/render/equation_viewer.h"

namespace {

std::vector<std::string> WriterFormulas() {
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/anchor/equation/tests/fixtures/formulas.txt");
  std::vector<std::string> formulas;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && (line.rfind("aci_", 0) == 0 || line.rfind("tr029_", 0) == 0))
      formulas.push_back(line.substr(tab + 1));
  }
  return formulas;
}

// Text painting needs the application object; one for the whole run.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "anchor_equation_render_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)application;
}

void BM_SizeOfWriterFormulas(benchmark::State& state) {
  using namespace anchor::equation::render;
  EnsureApplication();
  const auto formulas = WriterFormulas();
  for (auto _ : state)
    for (const auto& formula : formulas) benchmark::DoNotOptimize(TEquationViewer::GetSize(formula, nullptr, nullptr));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_SizeOfWriterFormulas)->Unit(benchmark::kMillisecond);

void BM_SvgPictureOfWriterFormulas(benchmark::State& state) {
  using namespace anchor::equation::render;
  EnsureApplication();
  const auto formulas = WriterFormulas();
  for (auto _ : state)
    for (const auto& formula : formulas)
      benchmark::DoNotOptimize(TEquationViewer::GetMetafilePicture(formula, nullptr, nullptr));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_SvgPictureOfWriterFormulas)->Unit(benchmark::kMillisecond);

}  // namespace
