// What one press of Calculate costs: a whole design case (the snapshot, the calculation thread
// over every candidate with the resulting-forces library and the design library of bin/lib, the
// progress and the end handler on the main thread) over the sample product database and the
// copies of it with 10 and 100 times the families, beside the floor: the same formulas for the
// same candidates as a plain loop over numbers read beforehand, without objects, JSON, lists or
// threads. Run them in one go and compare "per_candidate" of each pair:
//   anchor_data_bench --benchmark_filter='BM_'
// Every product range is loaded, so the scaled databases multiply the candidates.
//
// BM_SideBySide* times the three in one iteration, per candidate in microseconds: the whole
// design case ("case_us"), the design library's call alone on the inputs the design case hands
// it ("library_us"), and the floor ("floor_us"); "case_per_library" is their ratio. Medians:
//   anchor_data_bench --benchmark_filter='BM_SideBySide' --benchmark_repetitions=9
//   (and --benchmark_report_aggregates_only=true)

#include "anchor/data/tests/design_case_run.h"

#include "calc/calc_anchor_fill.h"
#include "calc/calc_duebel_aci318.h"
#include "calc/calc_libraries.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_tr029.h"
#include "calc/calc_thread.h"
#include "calc/result.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"
#include "platform/wide_string.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using app::design_case::DatabaseOf;
using app::design_case::TDesignCase;
using app::design_case::TDesignCaseRun;

// The samples as they ship, with shear added: four anchors under a plate, the European one near
// an edge (100 mm) with 20 kN tension, the ACI 318-11 one without edges with 10 kN.
const TDesignCase kTR029{"tr029", "tr029_four_anchors_edge.tqp", 276, [](app::TAnchorPosition& p) {
                           p.Loads().V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
                         }};
const TDesignCase kACI318{"aci318", "aci318_11_imperial.tqp", 840, [](app::TAnchorPosition& p) {
                            p.Loads().V_uy().SetValueAndUnit(4.0, core::TForceUnit::fu_kN, true);
                          }};

// One prepared run per method and database, kept for the whole benchmark program.
TDesignCaseRun& RunOf(const TDesignCase& aCase, int aScale) {
  static std::pair<std::string, int> key;
  static std::unique_ptr<TDesignCaseRun> run;
  if (!run || key != std::pair<std::string, int>(aCase.Name, aScale)) {
    run.reset();  // one data module at a time
    run = std::make_unique<TDesignCaseRun>(aCase.Country, DatabaseOf(aScale), true);
    run->Prepare(aCase);
    key = {aCase.Name, aScale};
  }
  return *run;
}

void PerCandidate(benchmark::State& aState, std::size_t aCount) {
  aState.counters["candidates"] = static_cast<double>(aCount);
  aState.counters["per_candidate"] = benchmark::Counter(
      static_cast<double>(aCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void DesignCase(benchmark::State& aState, const TDesignCase& aCase) {
  try {
    TDesignCaseRun& run = RunOf(aCase, static_cast<int>(aState.range(0)));
    const std::size_t count = run.Candidates().size();
    for (auto _ : aState) run.Calculate();
    PerCandidate(aState, count);
  } catch (const std::exception& e) {
    aState.SkipWithError(e.what());
  }
}

void BM_DesignCaseTR029(benchmark::State& aState) { DesignCase(aState, kTR029); }
void BM_DesignCaseACI318(benchmark::State& aState) { DesignCase(aState, kACI318); }
BENCHMARK(BM_DesignCaseTR029)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DesignCaseACI318)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------- the floor

// The four anchors of the samples, 150 mm (6 in) apart, and the loads in kN and mm.
struct TPlainCase {
  double x[4] = {-75, 75, -75, 75}, y[4] = {-75, -75, 75, 75};
  double N, V, c;  // tension, shear towards the edge, edge distance (infinite: none)
};

// What the formulas read of a candidate, taken once before the loop.
struct TPlainAnchor {
  double nrks, vrks, hef, d, tau, gs, gc, gp, k;
  bool bonded;
};

// The TR 029 steps on numbers: anchor forces of a rigid plate, steel in tension and shear,
// cone and combined pull-out with their projected areas, edge failure, pry-out and interaction.
double TR029Formulas(const TPlainCase& aCase, const TPlainAnchor& a) {
  double n[4], nMax = 0.0, nSum = 0.0;
  for (int i = 0; i < 4; ++i) {
    n[i] = aCase.N / 4.0 + aCase.N * 0.05 * aCase.x[i] / 150.0;  // a small eccentricity as the plate gives
    nMax = std::max(nMax, n[i]);
    nSum += std::max(n[i], 0.0);
  }
  const double fck = 25.0, v = aCase.V / 4.0;
  const auto area = [](double s) { return (150.0 + s) * (150.0 + s) / (s * s); };
  const double etaNs = nMax / (a.nrks / a.gs), etaVs = v / (a.vrks / a.gs);
  const double scr = 3.0 * a.hef, psiS = std::min(1.0, 0.7 + 0.3 * aCase.c / (1.5 * a.hef));
  const double nrkc = 7.2 * std::sqrt(fck) * std::pow(a.hef, 1.5) / 1000.0 * area(scr) * psiS;
  double etaNp = 0.0;
  if (a.bonded) {
    const double scrNp = std::min(3.0 * a.hef, 20.0 * a.d * std::sqrt(a.tau / 7.5));
    const double psi0 = std::max(1.0, 2.0 - std::pow(a.d * a.tau / (2.3 * std::sqrt(a.hef * fck)), 1.5));
    const double nrkp = std::numbers::pi * a.d * a.hef * a.tau / 1000.0 * area(scrNp) * psi0;
    etaNp = nSum / (nrkp / a.gp);
  }
  const double etaNc = nSum / (nrkc / a.gc);
  const double c1 = std::min(aCase.c, 1e6);
  const double alpha = 0.1 * std::pow(a.hef / c1, 0.5), beta = 0.1 * std::pow(a.d / c1, 0.2);
  const double vrkc0 = 1.7 * std::pow(a.d, alpha) * std::pow(a.hef, beta) * std::sqrt(fck) * std::pow(c1, 1.5) / 1000.0;
  const double etaVc = aCase.V / (vrkc0 * (3.0 * c1 + 150.0) / (4.5 * c1) / a.gc);
  const double etaVcp = aCase.V / (a.k * nrkc / a.gc);
  const double bN = std::max({etaNs, etaNc, etaNp}), bV = std::max({etaVs, etaVc, etaVcp});
  return std::min(std::pow(bN, 1.5) + std::pow(bV, 1.5), (bN + bV) / 1.2);
}

// The ACI 318 steps on numbers: steel, breakout of the group, pull-out or bond, steel and
// breakout in shear, pry-out and the tri-linear interaction.
double ACI318Formulas(const TPlainCase& aCase, const TPlainAnchor& a) {
  const double fc = 4000.0, N = aCase.N / 0.0044482216152605, V = aCase.V / 0.0044482216152605;
  const double hef = a.hef, s = 6.0, nua = N / 4.0;
  const double anc = (s + 3.0 * hef) * (s + 3.0 * hef), anco = 9.0 * hef * hef;
  const double ncb = anc / anco * a.k * std::sqrt(fc) * std::pow(hef, 1.5);
  const double steel = nua / (0.75 * a.nrks);
  double anchor;
  if (a.bonded) {
    const double cna = 10.0 * a.d * std::sqrt(a.tau / 1100.0);
    const double ana = (s + 2.0 * cna) * (s + 2.0 * cna), anao = 4.0 * cna * cna;
    anchor = N / (0.65 * ana / anao * a.tau * std::numbers::pi * a.d * hef);
  } else {
    anchor = nua / (0.65 * a.tau * std::pow(fc / 2500.0, 0.5));
  }
  const double vsteel = V / 4.0 / (0.65 * a.vrks);
  const double vcp = V / (0.7 * a.gp * ncb);
  const double bN = std::max({steel, N / (0.65 * ncb), anchor}), bV = std::max(vsteel, vcp);
  return bN <= 0.2 || bV <= 0.2 ? std::max(bN, bV) : (bN + bV) / 1.2;
}

// The candidates' numbers, read from their product data once.
std::vector<TPlainAnchor> PlainAnchors(const std::vector<model::TCustomDuebel*>& aCandidates) {
  std::vector<TPlainAnchor> plain;
  for (const model::TCustomDuebel* d : aCandidates) {
    if (const auto* t = dynamic_cast<const model::TDuebel_TR029*>(d)) {
      const auto* range = t->Temperaturbereiche().GetTemperaturbereich(43.0);
      const double tau = range ? range->TauRk_Trocken() : 0.0;
      plain.push_back({t->Nrks(), t->Vrks(), t->hef(), t->Kerndurchmesser(), tau, t->GammaMs(), t->GammaMc(),
                       t->GammaMp(), 2.0, tau > 0.0});
    } else if (const auto* m = dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(d)) {
      calc::TCalcDuebelACI318_Mechanic c;
      calc::FillCalcAnchorACI318Mechanic(m, c);
      plain.push_back({c.FN_sa, c.FN_sa * 0.6, c.Fh_ef, c.Fd, c.FN_p_cr, 1, 1, 2.0, c.Fk_cr, false});
    } else if (const auto* b = dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(d)) {
      calc::TCalcDuebelACI318_Adhesive c;
      calc::FillCalcAnchorACI318Adhesive(b, c, model::TUnitSystem::usImperial, model::TACI_Inspection::inPeriodic,
                                         model::TACI_ConcreteCondition::ccDry, 110.0, 68.0, false);
      plain.push_back({c.FN_sa, c.FN_sa * 0.6, c.Fh_ef_min, c.Fd, c.FTau_cr, 1, 1, 2.0, c.Fk_cr, true});
    }
  }
  return plain;
}

void Floor(benchmark::State& aState, const TDesignCase& aCase, double (*aFormulas)(const TPlainCase&, const TPlainAnchor&),
           TPlainCase aPlainCase) {
  try {
    const std::vector<TPlainAnchor> plain =
        PlainAnchors(RunOf(aCase, static_cast<int>(aState.range(0))).Candidates());
    for (auto _ : aState) {
      double sum = 0.0;
      for (const TPlainAnchor& a : plain) {
        benchmark::DoNotOptimize(&a);
        sum += aFormulas(aPlainCase, a);
      }
      benchmark::DoNotOptimize(sum);
    }
    PerCandidate(aState, plain.size());
  } catch (const std::exception& e) {
    aState.SkipWithError(e.what());
  }
}

void BM_FloorTR029(benchmark::State& aState) { Floor(aState, kTR029, TR029Formulas, {.N = 20.0, .V = 5.0, .c = 100.0}); }
void BM_FloorACI318(benchmark::State& aState) {
  Floor(aState, kACI318, ACI318Formulas, {.N = 10.0, .V = 4.0, .c = 1e300});
}
BENCHMARK(BM_FloorTR029)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorACI318)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- side by side

// The results of the last run as the design library received them: the forces of the
// resulting-forces library, no verifications and no messages yet.
std::vector<std::unique_ptr<calc::TDuebelResult>> LibraryInputs(const TDesignCaseRun& aRun) {
  std::vector<std::unique_ptr<calc::TDuebelResult>> inputs;
  for (const calc::TDuebelResult* r : *aRun.DM().Result()->DuebelResultList()) {
    auto input = std::make_unique<calc::TDuebelResult>();
    input->Assign(*r);
    input->PlausibilityList()->Clear();
    for (calc::TLastKombination* k : *input->LastKombinationen())
      for (calc::TLastfallResult* l : *k->FLastfallResultList) {
        l->FNachweise->Clear();
        l->FBetonkantenNachweise->Clear();
      }
    inputs.push_back(std::move(input));
  }
  return inputs;
}

// One call of the design library per candidate, made ready once.
using TLibraryCalls = std::function<void()>;

TLibraryCalls TR029Calls(TDesignCaseRun& aRun) {
  auto parameter = std::make_shared<calc::TCalcParameterTR029>();
  calc::DefaultCalcServices()->Convert_TR029(*aRun.DM().GetCurrentPosition(), *parameter);
  auto inputs = std::make_shared<std::vector<std::unique_ptr<calc::TDuebelResult>>>(LibraryInputs(aRun));
  const calc::TCalcTR029Proc entry = calc::CalcEntryPoints().Calc;
  if (!entry) throw std::runtime_error("the TR 029 library is not bound");
  return [parameter, inputs, entry] {
    for (const auto& r : *inputs) {
      benchmark::DoNotOptimize(entry(parameter.get(), r.get()));
      r->PlausibilityList()->Clear();
    }
  };
}

// The sample is an ACI 318-11 case: its texts go to the -11 entry points, as in the design case.
TLibraryCalls ACI318Calls(TDesignCaseRun& aRun) {
  calc::TCalcParameterACI318_11 parameter;
  calc::DefaultCalcServices()->Convert_ACI318(*aRun.DM().GetCurrentPosition(), parameter);
  if (aRun.DM().GetCurrentPosition()->DesignMethodACI318() != model::TDesignMethodACI318Type::dmACI318_11)
    throw std::runtime_error("the ACI 318 sample is no ACI 318-11 case");
  struct TCall {
    calc::TCalcJsonProc Entry;
    std::u16string Anchor, Result;
  };
  auto calls = std::make_shared<std::vector<TCall>>();
  const calc::TCalcEntryPoints entries = calc::CalcEntryPoints();
  const calc::TCalcParameterMaterial& material = *parameter.FMaterial;
  for (const auto& r : LibraryInputs(aRun)) {
    const model::TCustomDuebel* d = r->CustomDuebel();
    const std::u16string result = platform::Utf8ToUtf16(r->ToJson());
    if (const auto* m = dynamic_cast<const model::TDuebel_ACI318_Mechanical*>(d)) {
      calc::TCalcDuebelACI318_Mechanic anchor;
      calc::FillCalcAnchorACI318Mechanic(m, anchor);
      calls->push_back({entries.CalcACI318_11_Mech, platform::Utf8ToUtf16(anchor.ToJson()), result});
    } else if (const auto* b = dynamic_cast<const model::TDuebel_ACI318_Adhesive*>(d)) {
      calc::TCalcDuebelACI318_Adhesive anchor;
      calc::FillCalcAnchorACI318Adhesive(b, anchor, parameter.FUnitSystem, material.FInspection,
                                         material.FConcreteCondition, parameter.FShortTimeTemperature,
                                         parameter.FLongTimeTemperature, material.FCracked);
      calls->push_back({entries.CalcACI318_11_Chem, platform::Utf8ToUtf16(anchor.ToJson()), result});
    }
    if (!calls->empty() && !calls->back().Entry) throw std::runtime_error("the ACI 318 library is not bound");
  }
  auto parameterText = std::make_shared<std::u16string>(platform::Utf8ToUtf16(parameter.ToJson()));
  return [calls, parameterText] {
    for (const TCall& c : *calls) {
      // The library replaces the result text it is given: a fresh one per call, as the host makes.
      char16_t* result = platform::AllocWideString(c.Result);
      benchmark::DoNotOptimize(c.Entry(parameterText->c_str(), c.Anchor.c_str(), &result));
      platform::FreeWideString(result);
    }
  };
}

double Seconds(const std::function<void()>& aWork) {
  const auto start = std::chrono::steady_clock::now();
  aWork();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SideBySide(benchmark::State& aState, const TDesignCase& aCase, TLibraryCalls (*aCalls)(TDesignCaseRun&),
                double (*aFormulas)(const TPlainCase&, const TPlainAnchor&), TPlainCase aPlainCase) {
  try {
    TDesignCaseRun& run = RunOf(aCase, static_cast<int>(aState.range(0)));
    run.Calculate();  // the inputs of the library calls are this run's
    const std::size_t count = run.Candidates().size();
    const TLibraryCalls calls = aCalls(run);
    const std::vector<TPlainAnchor> plain = PlainAnchors(run.Candidates());
    double whole = 0.0, library = 0.0, floor = 0.0;
    for (auto _ : aState) {
      whole += Seconds([&] { run.Calculate(); });
      library += Seconds(calls);
      floor += Seconds([&] {
        double sum = 0.0;
        for (const TPlainAnchor& a : plain) {
          benchmark::DoNotOptimize(&a);
          sum += aFormulas(aPlainCase, a);
        }
        benchmark::DoNotOptimize(sum);
      });
    }
    const double perCandidate = 1e6 / (static_cast<double>(aState.iterations()) * static_cast<double>(count));
    aState.counters["candidates"] = static_cast<double>(count);
    aState.counters["case_us"] = whole * perCandidate;
    aState.counters["library_us"] = library * perCandidate;
    aState.counters["floor_us"] = floor * perCandidate;
    aState.counters["case_per_library"] = library > 0.0 ? whole / library : 0.0;
  } catch (const std::exception& e) {
    aState.SkipWithError(e.what());
  }
}

void BM_SideBySideTR029(benchmark::State& aState) {
  SideBySide(aState, kTR029, TR029Calls, TR029Formulas, {.N = 20.0, .V = 5.0, .c = 100.0});
}
void BM_SideBySideACI318(benchmark::State& aState) {
  SideBySide(aState, kACI318, ACI318Calls, ACI318Formulas, {.N = 10.0, .V = 4.0, .c = 1e300});
}
BENCHMARK(BM_SideBySideTR029)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SideBySideACI318)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
