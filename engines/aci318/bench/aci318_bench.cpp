// The ACI 318 library per candidate, as the calculation thread calls it: the entry point of the
// built lib/AnchorEngine.ACI318.so with the parameter, anchor and result JSON of one design case
// (ACI 318-14, U.S. customary units, four anchors 6 in apart under eccentric tension, no edges).
//   BM_OneCandidate        one mechanical candidate through its entry point
//   BM_OneCandidateObjects the same calculation on objects already read (no JSON in or out)
//   BM_SampleRange         the 14 ACI 318 anchors of the sample product database, one design case
//   BM_Floor               the same tension formulas for the same candidates as a plain loop
// Run them in one go and compare the "us_per_candidate" counters:
//   engines_aci318_bench --benchmark_filter='BM_'

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/tests/sample_range.h"

#include "calc/calc_anchor_fill.h"
#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "platform/dynamic_library.h"
#include "platform/wide_string.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace calc;

const std::string kLibrary = SUITE_BINARY_DIR "/bin/lib/AnchorEngine.ACI318.so";

// The four anchors' tensions (lbf): eccentric, so every factor of the group is evaluated.
constexpr double kForces[4][3] = {{0, 0, 1500}, {6, 0, 1000}, {0, 6, 1000}, {6, 6, 500}};

struct TPrepared {
  std::u16string parameter, anchor, result;
  TCalcJsonProc entry = nullptr;
  bool adhesive = false;
};

std::string DesignCaseResult() {
  TDuebelResult result;
  TLastKombination& k = *result.LastKombinationen()->NewLastkombination();
  k.SetGrenzZustand(model::TGrenzZustandType::gzTragfaehigkeit);
  k.SetLastkombinationsnummer(1);
  auto set = std::make_unique<TSchnittkraefte>(true);
  int index = 0;
  for (const auto& f : kForces) {
    TSchnittkraft* s = set->Add(std::make_unique<TSchnittkraft>());
    s->Fx = f[0];
    s->Fy = f[1];
    s->FN = f[2];
    s->FN_sus = f[2] / 2;
    s->FDuebelIndex = ++index;
  }
  (*k.FLastfallResultList)[0]->FSchnittkraftList->Add(std::move(set));
  return result.ToJson();
}

std::string DesignCaseParameter() {
  TCalcParameterACI318_14 p;
  p.FUnitSystem = model::TUnitSystem::usImperial;
  p.FGeometry->FMember->FThickness = 12.0;
  p.FMaterial->FCompressiveStrength.SetValueAndUnit(4000.0, core::TStressUnit::su_psi, true);
  p.FLoads->FSustainedLoad = true;
  return p.ToJson();
}

std::vector<TPrepared> Prepare(const platform::TDynamicLibrary& aLibrary,
                               const std::vector<model::TCustomDuebel_ACI318*>& aAnchors) {
  const std::u16string parameter = platform::Utf8ToUtf16(DesignCaseParameter());
  const std::u16string result = platform::Utf8ToUtf16(DesignCaseResult());
  std::vector<TPrepared> prepared;
  for (model::TCustomDuebel_ACI318* d : aAnchors) {
    TPrepared p{parameter, {}, result};
    if (auto* m = dynamic_cast<model::TDuebel_ACI318_Mechanical*>(d)) {
      TCalcDuebelACI318_Mechanic anchor;
      FillCalcAnchorACI318Mechanic(m, anchor);
      p.anchor = platform::Utf8ToUtf16(anchor.ToJson());
      p.entry = aLibrary.Function<TCalcJsonProc>(CalcACI318_14_MechName);
    } else if (auto* a = dynamic_cast<model::TDuebel_ACI318_Adhesive*>(d)) {
      TCalcDuebelACI318_Adhesive anchor;
      FillCalcAnchorACI318Adhesive(a, anchor, model::TUnitSystem::usImperial, model::TACI_Inspection::inContinuous,
                                   model::TACI_ConcreteCondition::ccDry, 70.0, 50.0, true);
      p.anchor = platform::Utf8ToUtf16(anchor.ToJson());
      p.entry = aLibrary.Function<TCalcJsonProc>(CalcACI318_14_ChemName);
      p.adhesive = true;
    }
    if (p.entry) prepared.push_back(std::move(p));
  }
  return prepared;
}

// One call as the thread makes it: a fresh result text in, the library's text out.
std::int32_t Call(const TPrepared& aCandidate) {
  char16_t* text = platform::AllocWideString(aCandidate.result);
  const std::int32_t rc = aCandidate.entry(aCandidate.parameter.c_str(), aCandidate.anchor.c_str(), &text);
  platform::FreeWideString(text);
  return rc;
}

void PerCandidate(benchmark::State& aState, std::size_t aCandidates) {
  aState.counters["us_per_candidate"] = benchmark::Counter(
      static_cast<double>(aCandidates) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  aState.counters["candidates"] = static_cast<double>(aCandidates);
}

struct TFixture {
  TFixture() : range(model::TUnitSystem::usImperial) {
    if (library.Load(kLibrary)) candidates = Prepare(library, range.Anchors());
  }
  engines::aci318::test_support::TSampleRangeACI318 range;
  platform::TDynamicLibrary library;
  std::vector<TPrepared> candidates;
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_OneCandidate(benchmark::State& aState) {
  const std::vector<TPrepared>& all = Fixture().candidates;
  if (all.empty()) return aState.SkipWithError("the library or the sample range did not load");
  const TPrepared& one = all.front();
  for (auto _ : aState) benchmark::DoNotOptimize(Call(one));
  PerCandidate(aState, 1);
}
BENCHMARK(BM_OneCandidate)->Unit(benchmark::kMicrosecond);

void BM_OneCandidateObjects(benchmark::State& aState) {
  const std::vector<TPrepared>& all = Fixture().candidates;
  if (all.empty()) return aState.SkipWithError("the library or the sample range did not load");
  TCalcParameterACI318_14 parameter;
  parameter.FromJson(platform::WideToUtf8(all.front().parameter.c_str()));
  TCalcDuebelACI318_Mechanic anchor;
  anchor.FromJson(platform::WideToUtf8(all.front().anchor.c_str()));
  TDuebelResult result;
  result.FromJson(platform::WideToUtf8(all.front().result.c_str()));
  TNachweisList& list = *result.LastKombinationen()->First()->LastfallResult()->FNachweise;
  for (auto _ : aState) {
    list.Clear();
    auto calc = engines::aci318::CreateCalcACI318(engines::aci318::TEditionACI318::ed2014, false);
    benchmark::DoNotOptimize(calc->Calc(parameter, anchor, result));
  }
  PerCandidate(aState, 1);
}
BENCHMARK(BM_OneCandidateObjects)->Unit(benchmark::kMicrosecond);

void BM_SampleRange(benchmark::State& aState) {
  const std::vector<TPrepared>& all = Fixture().candidates;
  if (all.empty()) return aState.SkipWithError("the library or the sample range did not load");
  for (auto _ : aState)
    for (const TPrepared& c : all) benchmark::DoNotOptimize(Call(c));
  PerCandidate(aState, all.size());
}
BENCHMARK(BM_SampleRange)->Unit(benchmark::kMicrosecond);

// The floor: the tension formulas of the steps (steel, breakout of the group with its area and
// eccentricity, pull-out or bond and sustained bond) on plain numbers for the same candidates,
// without JSON, objects or lists.
void BM_Floor(benchmark::State& aState) {
  struct TPlain { double nsa, kc, hef, np, n, d, tau; bool adhesive; };
  std::vector<TPlain> plain;
  for (model::TCustomDuebel_ACI318* d : Fixture().range.Anchors()) {
    if (auto* m = dynamic_cast<model::TDuebel_ACI318_Mechanical*>(d)) {
      TCalcDuebelACI318_Mechanic a;
      FillCalcAnchorACI318Mechanic(m, a);
      plain.push_back({a.FN_sa, a.Fk_cr, a.Fh_ef, a.FN_p_cr, a.Fn_cr, a.Fd, 0.0, false});
    } else if (auto* b = dynamic_cast<model::TDuebel_ACI318_Adhesive*>(d)) {
      TCalcDuebelACI318_Adhesive a;
      FillCalcAnchorACI318Adhesive(b, a, model::TUnitSystem::usImperial, model::TACI_Inspection::inContinuous,
                                   model::TACI_ConcreteCondition::ccDry, 70.0, 50.0, true);
      plain.push_back({a.FN_sa, a.Fk_cr, a.Fh_ef_min, 0.0, a.Fn_cr, a.Fd, a.FTau_cr, true});
    }
  }
  const double fc = 4000.0;
  for (auto _ : aState) {
    double sum = 0.0;
    for (const TPlain& p : plain) {
      double nua = 0.0, n = 0.0, mx = 0.0, my = 0.0;
      for (const auto& f : kForces) {
        nua = std::max(nua, f[2]);
        n += f[2];
        mx += f[0] * f[2];
        my += f[1] * f[2];
      }
      const double steel = nua / (0.75 * p.nsa);
      const double s = 3.0 * p.hef, ex = std::abs(mx / n - 3.0), ey = std::abs(my / n - 3.0);
      const double area = (s + 6.0) * (s + 6.0) / (s * s);
      const double psiEc = 1.0 / (1.0 + 2.0 * ex / s) / (1.0 + 2.0 * ey / s);
      const double ncb = area * psiEc * p.kc * std::sqrt(fc) * std::pow(p.hef, 1.5);
      double anchor;
      if (p.adhesive) {
        const double tau = p.tau * std::pow(fc / 2500.0, p.n);
        const double nba = tau * std::numbers::pi * p.d * p.hef;
        anchor = std::max(n / (0.65 * nba), nua / 2 / (0.55 * 0.65 * nba));
      } else {
        anchor = nua / (0.65 * p.np * std::pow(fc / 2500.0, p.n));
      }
      sum += std::max({steel, n / (0.65 * ncb), anchor});
    }
    benchmark::DoNotOptimize(sum);
  }
  PerCandidate(aState, plain.size());
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
