// The plate model for growing anchor grids, and one whole load combination of a free layout.

#include "engines/forces/ap2achsig.h"
#include "engines/forces/calc_freie_duebel.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using engines::forces::TAP;

// A k x k grid at 10 cm spacing under a plate reaching 5 cm beyond it, bent so that part of
// the plate is compressed: every pass cuts the section anew.
void SetUpGrid(TAP& ap, int k) {
  const double half = (k - 1) * 5.0;
  for (const auto& [x, y] : {std::pair{-half - 5, -half - 5}, {half + 5, -half - 5}, {half + 5, half + 5},
                             {-half - 5, half + 5}})
    ap.AddPoint(x, y);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) ap.AddDuebel(-half + 10 * i, -half + 10 * j, 1.6);
  ap.SetDuebelCanDruck(false);
  ap.SetN(10);
  ap.SetMy(5 * k);
  ap.SetMz(10 * k);
}

void TAPIterate(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  TAP ap;
  SetUpGrid(ap, k);
  for (auto _ : state) {
    int result = ap.iterate(engines::forces::TZustand::Zustand2);
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::to_string(k * k) + " anchors");
}
BENCHMARK(TAPIterate)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// Set-up of the parameter set and one combination with tension, bending and sustained loads:
// what the library does per combination.
void LoadCombination(benchmark::State& state) {
  calc::TCalcParameterForces p;
  p.FEs = 210000;
  p.FEcm = 30000;
  calc::TCalcParameterGeometry& g = *p.FGeometry;
  for (const auto& [x, y] : {std::pair{-150.0, -150.0}, {150.0, -150.0}, {150.0, 150.0}, {-150.0, 150.0}})
    g.FAnchorPlate->FPoints->NewPoint(x, y);
  for (const auto& [x, y] : {std::pair{-100.0, -100.0}, {100.0, -100.0}, {100.0, 100.0}, {-100.0, 100.0}})
    g.FAnchorGroup->FPoints->NewPoint(x, y, false, 0);
  calc::TLastKombination k;
  k.Init(20, 5, 5, 1, 8, 12, model::TLoadKind::lkNone, model::TLoadType::ltNormal, 1, 1.35, true, 1, false, 1, false,
         1, false);
  for (auto _ : state) {
    engines::forces::TFreieDuebelCalc calc;
    calc.InitPosition(p, 16);
    calc.CalcSchnittkraefte(k);
    benchmark::DoNotOptimize(k.FLastfallResultList->First());
  }
}
BENCHMARK(LoadCombination)->Unit(benchmark::kMicrosecond);

}  // namespace
