// Cost of one formula-valued approval item as the anchors ask for it for every candidate anchor
// and depth step: the text is compiled on the first call and kept, later calls bind and evaluate.
#include "model/formula/calc_formula.h"

#include <benchmark/benchmark.h>

namespace {

void BM_HminCompileAndEvaluate(benchmark::State& state) {
  model::TCalcFormulaClass& formula = model::GetCalcFormula();
  double hef = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formula.hmin("max3(1,5*hef;hef+2*d0;100)", hef, hef, 12));
    hef += 0.001;
  }
}
BENCHMARK(BM_HminCompileAndEvaluate)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The first call of a text: a fresh instance compiles it.
void BM_HminFirstCall(benchmark::State& state) {
  double hef = 100;
  for (auto _ : state) {
    model::TCalcFormulaClass formula;
    benchmark::DoNotOptimize(formula.hmin("max3(1,5*hef;hef+2*d0;100)", hef, hef, 12));
    hef += 0.001;
  }
}
BENCHMARK(BM_HminFirstCall)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The same formula compiled once and evaluated against changing cells, for comparison.
void BM_HminEvaluateCompiled(benchmark::State& state) {
  model::TExpressionParser parser;
  double hef = 100, d0 = 12;
  parser.DefineVariable("hef", &hef);
  parser.DefineVariable("d0", &d0);
  const int index = parser.AddExpression("max3(1.5*hef;hef+2*d0;100)");
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.GetResults(index));
    hef += 0.001;
  }
}
BENCHMARK(BM_HminEvaluateCompiled)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
