// What a TR 029 calculation costs per candidate anchor: one candidate with four anchors and one
// static combination, and every TR 029 anchor of the sample product database (the candidates
// of one European design case), beside the floor: the same formulas as a plain loop over the
// four anchors without the verification objects, force sets and lists. Run them in one go:
//   engines_tr029_bench --benchmark_filter='BM_'

#include "calc/calc_parameter_tr029.h"
#include "calc/result.h"
#include "engines/common/tests/test_sets.h"
#include "engines/tr029/calc_tr029_li.h"
#include "engines/tr029/tests/hand_worked.h"
#include "engines/tr029/tests/sample_products.h"
#include "model/anchors/duebel_tr029.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using engines::common::test_support::TAnchor;

// Four anchors in a 150 mm square far from the edges, 5 kN tension and 2 kN shear each.
const std::vector<TAnchor> kGroup{{.x = 0, .y = 0, .N = 5, .Vy = 2},
                                  {.x = 150, .y = 0, .N = 5, .Vy = 2},
                                  {.x = 0, .y = 150, .N = 5, .Vy = 2},
                                  {.x = 150, .y = 150, .N = 5, .Vy = 2}};

void SetUpParameter(calc::TCalcParameterTR029& p) {
  engines::common::test_support::SetRectMember(*p.FGeometry->FMember, -5000, -5000, 5000, 5000, false, false, false,
                                                false);
  p.FGeometry->FMember->FThickness = 300.0;
  engines::tr029::test_support::SetUpConcrete(p);
}

// A result with one ultimate-limit-state combination holding the group's default force set.
std::unique_ptr<calc::TDuebelResult> NewResult(model::TCustomDuebel* aAnchor) {
  auto result = std::make_unique<calc::TDuebelResult>();
  result->SetCustomDuebel(aAnchor);
  calc::TLastKombination& k = *result->LastKombinationen()->NewLastkombination();
  k.SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
  k.SetLastkombinationsnummer(1);
  (*k.FLastfallResultList)[0]->FSchnittkraftList->Add(engines::common::test_support::Set(kGroup));
  return result;
}

// The bonded M12 of the hand-worked tests (τRk 7.0, fixed depth) with k = 2.
void SetUpAnchor(model::TDuebel_TR029& a) {
  engines::tr029::test_support::SetUpBondedM12(a, 7.0);
  a.Setk(2.0);
}

// The time per candidate (printed with its unit) when each iteration calculates aCount.
benchmark::Counter PerCandidate(std::size_t aCount) {
  return benchmark::Counter(static_cast<double>(aCount),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One candidate as the calculation thread runs it: a new calculation object, Calc.
void CalculateCandidate(calc::TCalcParameterTR029& p, calc::TDuebelResult& r) {
  const auto calculation = engines::tr029::NewCalcTR029(p);
  benchmark::DoNotOptimize(calculation->Calc(p, r));
  r.PlausibilityList()->Clear();
}

void BM_OneCandidate(benchmark::State& aState) {
  calc::TCalcParameterTR029 parameter;
  SetUpParameter(parameter);
  model::TDuebel_TR029 anchor;
  SetUpAnchor(anchor);
  const auto result = NewResult(&anchor);
  for (auto _ : aState) CalculateCandidate(parameter, *result);
  aState.counters["per_candidate"] = PerCandidate(1);
}
BENCHMARK(BM_OneCandidate)->Unit(benchmark::kMicrosecond);

void BM_SampleRange(benchmark::State& aState) {
  const engines::tr029::test_support::TSampleProducts sample;
  calc::TCalcParameterTR029 parameter;
  SetUpParameter(parameter);
  std::vector<std::unique_ptr<calc::TDuebelResult>> results;
  for (model::TDuebel_TR029* a : sample.All()) results.push_back(NewResult(a));
  for (auto _ : aState)
    for (const auto& r : results) CalculateCandidate(parameter, *r);
  aState.counters["candidates"] = static_cast<double>(results.size());
  aState.counters["per_candidate"] = PerCandidate(results.size());
}
BENCHMARK(BM_SampleRange)->Unit(benchmark::kMillisecond);

// The floor: the static steps' formulas for the four anchors, on plain arrays (projected areas
// as the union of the anchors' squares, which the square group makes one rectangle).
double PlainLoop(const std::vector<TAnchor>& aGroup) {
  const double hef = 110.0, d = 12.0, fck = 30.0, tau = 7.0, gamma = 1.5, nrks = 50.0, vrks = 25.0, k = 2.0;
  double nMax = 0.0, nSum = 0.0, vMax = 0.0, vy = 0.0, vz = 0.0, x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const TAnchor& a : aGroup) {
    nMax = std::max(nMax, std::fabs(a.N));
    if (a.N > 0.0) nSum += a.N;
    vMax = std::max(vMax, std::hypot(a.Vy, a.Vz));
    vy += a.Vy;
    vz += a.Vz;
    x0 = std::min(x0, a.x);
    x1 = std::max(x1, a.x);
    y0 = std::min(y0, a.y);
    y1 = std::max(y1, a.y);
  }
  const double n = static_cast<double>(aGroup.size());
  const auto area = [&](double s) { return (x1 - x0 + s) * (y1 - y0 + s) / (s * s); };
  // Steel.
  const double etaNs = nMax / (nrks / gamma);
  const double etaVs = vMax / (0.8 * vrks / gamma);
  // Cone.
  const double scrN = 3.0 * hef;
  const double nrkc = 7.2 * std::sqrt(fck) * std::pow(hef, 1.5) / 1000.0 * area(scrN);
  const double etaNc = nSum / (nrkc / gamma);
  // Pull-out with the group factor.
  const double scrNp = std::min(3.0 * hef, 20.0 * d * std::sqrt(tau / 7.5));
  double sSum = 0.0;
  for (const TAnchor& a : aGroup)
    for (const TAnchor& b : aGroup)
      if (&a != &b) sSum += std::min(scrNp, std::hypot(a.x - b.x, a.y - b.y));
  const double s = sSum / (n * (n - 1.0));
  const double psi0 = std::max(1.0, std::sqrt(n) - (std::sqrt(n) - 1.0) *
                                                       std::pow(d * tau / (2.3 * std::sqrt(hef * fck)), 1.5));
  const double psig = std::max(1.0, psi0 - std::sqrt(s / scrNp) * (psi0 - 1.0));
  const double nrkp = std::numbers::pi * d * hef * tau / 1000.0 * area(scrNp) * psig;
  const double etaNp = nSum / (nrkp / gamma);
  // Splitting: no edge and 2 hmin ≤ h: not required (the check itself).
  const bool splitting = 2.0 * (hef + 30.0) > 300.0;
  // Pry-out of the group.
  const double etaVcp = std::hypot(vy, vz) / (k * std::min(nrkc, nrkp) / gamma);
  // Interaction.
  const double bN = std::max({etaNs, etaNc, etaNp}), bV = std::max(etaVs, etaVcp);
  const double g = std::pow(bN, 1.5) + std::pow(bV, 1.5), f = (bN + bV) / 1.2;
  return std::min(f, g) + (splitting ? 1.0 : 0.0);
}

void BM_PlainLoopFloor(benchmark::State& aState) {
  std::vector<TAnchor> group = kGroup;
  for (auto _ : aState) {
    benchmark::DoNotOptimize(group.data());
    benchmark::DoNotOptimize(PlainLoop(group));
  }
  aState.counters["per_candidate"] = PerCandidate(1);
}
BENCHMARK(BM_PlainLoopFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
