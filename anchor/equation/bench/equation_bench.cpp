// Preprocessing and parsing of every formula and column head the verification writers produce
// (the writer cases of the formula fixture), as the report does for each of its formulas.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "anchor/equation/preprocessors.h"
#include "anchor/equation/token_classes.h"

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
