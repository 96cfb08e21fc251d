// The anchorage and lap check as the rebar window runs it: one result of each hand-worked case,
// and a whole Calc whose spacing search runs up to 1000 mm for every diameter of both layers
// (it blocks the window while it runs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "rebar/model/rebar_calculation.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/tests/rebar_calculation_cases.h"

namespace {

using namespace rebar::model;
using namespace rebar::model::testing;

/// A design case outside the data module, with EASF selected and the grades built in.
struct Bench {
  explicit Bench(const TCaseInputs& aInputs) {
    // No user grade files of the person running it.
    const auto folder = std::filesystem::temp_directory_path() / "rebar-bench-data";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    steel = std::make_unique<TRebarSteel>();
    auto product = CaseProduct();
    products.SetSelectedProduct(product.get());
    products.Add(std::move(product));
    TRebarCurrentCaseScope scope({&position.RebarParameter(), &position.Material(), &products});
    steel->InitSteelListNew();
    position.Init();
    aInputs(position);
    calc.Init(position, *steel, products);
  }
  TRebarPosition position;
  TRebarProducts products;
  std::unique_ptr<TRebarSteel> steel;
  TRebarCalculation calc;
};

void BM_CalcResult(benchmark::State& state, TCaseInputs aInputs, double aDiameter) {
  Bench b(aInputs);
  TRebarResult result;
  result.Durchmesser = aDiameter;
  for (auto _ : state) benchmark::DoNotOptimize(b.calc.CalcResult(result));
}
BENCHMARK_CAPTURE(BM_CalcResult, A, CaseA, 12.0);
BENCHMARK_CAPTURE(BM_CalcResult, B, CaseB, 12.0);
BENCHMARK_CAPTURE(BM_CalcResult, C, CaseC, 16.0);
BENCHMARK_CAPTURE(BM_CalcResult, D, CaseD, 12.0);
BENCHMARK_CAPTURE(BM_CalcResult, E, CaseE, 16.0);

void BM_CalcFullSearch(benchmark::State& state) {
  Bench b(CaseFullSearch);
  for (auto _ : state) {
    b.calc.Calc();
    benchmark::DoNotOptimize(b.position.ResultsAs1().Count());
  }
}
BENCHMARK(BM_CalcFullSearch)->Unit(benchmark::kMillisecond);

}  // namespace
