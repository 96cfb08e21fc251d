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

// A flat chain a_1+a_1+... of state.range(0) terms (4 bytes each) in strict syntax: the time per
// term stays the same from a thousand terms to two hundred thousand.
void BM_ParseFlatChain(benchmark::State& state) {
  using namespace anchor::equation;
  std::string formula = "a_1";
  for (int64_t i = 1; i < state.range(0); ++i) formula += "+a_1";
  TEquationSettings settings;
  settings.SetStrictSyntax(true);
  for (auto _ : state) {
    settings.SetFormula(formula);
    benchmark::DoNotOptimize(TRootToken::CreateRootnode(settings));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseFlatChain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
