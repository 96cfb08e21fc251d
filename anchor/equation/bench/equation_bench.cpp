// Preprocessing and parsing of every formula and column head the verification writers produce
// (the writer cases of the formula fixture), as the report does for each of its formulas.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "anchor/equation/bench/writer_formulas.h"
#include "anchor/equation/preprocessors.h"
#include "anchor/equation/token_classes.h"

namespace {

using anchor::equation::bench::WriterFormulas;

void BM_PreprocessWriterFormulas(benchmark::State& state) {
  using namespace anchor::equation;
  const auto formulas = WriterFormulas();
  for (auto _ : state)
    for (const auto& formula : formulas)
      benchmark::DoNotOptimize(LooseSyntaxPreprocessor().Preprocess(StandardPreprocessor().Preprocess(formula)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_PreprocessWriterFormulas)->Unit(benchmark::kMillisecond);

// Loose syntax, as the report's settings have it: both preprocessors, the parser and the gaps.
void BM_ParseWriterFormulas(benchmark::State& state) {
  using namespace anchor::equation;
  const auto formulas = WriterFormulas();
  TEquationSettings settings;
  auto root = TRootToken::CreateRootnode(settings);
  for (auto _ : state)
    for (const auto& formula : formulas) root->OwnSettings().SetFormula(formula);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_ParseWriterFormulas)->Unit(benchmark::kMillisecond);

}  // namespace
