// Measuring and SVG pictures of every formula and column head the verification writers
// produce (the writer cases of the formula fixture), as the report makes one picture each.
// Release build, shared 6-core machine under load: size 18.4k formulas/s, SVG pictures
// 4.27k pictures/s.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>
#include <vector>

#include "anchor/equation/bench/writer_formulas.h"
#include "anchor/equation/render/equation_viewer.h"

namespace {

using anchor::equation::bench::WriterFormulas;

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
