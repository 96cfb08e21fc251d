// Writes and reads a calculation-sized object graph (about 600 objects) as JSON text and as
// compressed JSON, through both back ends.

#include <benchmark/benchmark.h>

#include "persistence/backend/persist_json.h"
#include "persistence/generic_lists.h"

namespace benchunit {

// MakeGraph casts the numbers 0 to 4 to this type, so its loop over the checks and this list of
// five names have to change together.
SUITE_ENUM(TVerification, vSteel, vConcrete, vPullOut, vSplitting, vPryOut)

struct TForce {
  double N = 0, Vx = 0, Vy = 0;
};
PERSIST_RECORD(TForce, "BenchUnit") {
  d.Field("N", &TForce::N);
  d.Field("Vx", &TForce::Vx);
  d.Field("Vy", &TForce::Vy);
}

class TPoint2D : public persistence::TObject {
 public:
  double Fx = 0, Fy = 0;
};
// The base class is named here and its fields are registered with it, so a derived class registers
// just the fields it adds.
PERSIST_CLASS(TPoint2D, "BenchUnit", persistence::TObject) {
  d.Field("Fx", &TPoint2D::Fx);
  d.Field("Fy", &TPoint2D::Fy);
}

class TAnchorPoint2D : public TPoint2D {
 public:
  bool FIsSlottedHole = false;
  double FHoleAngle = 0;
};
PERSIST_CLASS(TAnchorPoint2D, "BenchUnit", TPoint2D) {
  d.Field("FIsSlottedHole", &TAnchorPoint2D::FIsSlottedHole);
  d.Field("FHoleAngle", &TAnchorPoint2D::FHoleAngle);
}

// Mixes an enum, floating-point numbers, a string and a set in one small object, so that the
// timings cover several kinds of value.
class TCheck : public persistence::TObject {
 public:
  TVerification FKind = TVerification::vSteel;
  double FUtilisation = 0;
  double FResistance = 0;
  std::string FFormula;
  core::EnumSet<TVerification> FGoverning;
};
PERSIST_CLASS(TCheck, "BenchUnit", persistence::TObject) {
  d.Field("FKind", &TCheck::FKind);
  d.Field("FUtilisation", &TCheck::FUtilisation);
  d.Field("FResistance", &TCheck::FResistance);
  d.Field("FFormula", &TCheck::FFormula);
  d.Field("FGoverning", &TCheck::FGoverning);
}

class TAnchorResult : public persistence::TObject {
 public:
  // The position exists from construction on, which lets MakeGraph write through FPosition without
  // creating it first.
  TAnchorResult() : FPosition(std::make_unique<TAnchorPoint2D>()) {}
  std::unique_ptr<TAnchorPoint2D> FPosition;
  TForce FForce;
  persistence::TObjectList<TCheck> FChecks;
  std::vector<double> FStresses;
};
PERSIST_CLASS(TAnchorResult, "BenchUnit", persistence::TObject) {
  d.Field("FPosition", &TAnchorResult::FPosition);
  d.Field("FForce", &TAnchorResult::FForce);
  d.Field("FChecks", &TAnchorResult::FChecks);
  d.Field("FStresses", &TAnchorResult::FStresses);
}

// Root of the measured data. The two object lists take their elements as unique_ptr, while FLoads
// holds plain numbers.
class TGraph : public persistence::TObject {
 public:
  persistence::TObjectList<TPoint2D> FOutline;
  persistence::TObjectList<TAnchorResult> FAnchors;
  persistence::TList<double> FLoads;
  core::TGUID FAnchorGuid;
  std::string FName;
};
PERSIST_CLASS(TGraph, "BenchUnit", persistence::TObject) {
  d.Field("FOutline", &TGraph::FOutline);
  d.Field("FAnchors", &TGraph::FAnchors);
  d.Field("FLoads", &TGraph::FLoads);
  d.Field("FAnchorGuid", &TGraph::FAnchorGuid);
  d.Field("FName", &TGraph::FName);
}

// 100 outline points, 80 anchors each with a position and 5 checks: 581 objects.
TGraph MakeGraph() {
  TGraph g;
  g.FName = "Bench";
  for (int i = 0; i < 100; ++i) {
    // Add takes over the object and returns a plain pointer to it, used here to fill the fields in
    // place.
    auto* p = g.FOutline.Add(std::make_unique<TPoint2D>());
    p->Fx = i * 1.25;
    // Thirds have no short decimal form, unlike the steps of 1.25 above: point 4 gets 5 and
    // 1.333..., so both short and long numbers are written and parsed.
    p->Fy = i / 3.0;
  }
  for (int a = 0; a < 80; ++a) {
    auto* r = g.FAnchors.Add(std::make_unique<TAnchorResult>());
    r->FPosition->Fx = a * 75.0;
    r->FPosition->Fy = a * 0.1;
    r->FForce = {a * 1.1, a * -0.7, 0.3};
    for (int c = 0; c < 5; ++c) {
      auto* check = r->FChecks.Add(std::make_unique<TCheck>());
      check->FKind = static_cast<TVerification>(c);
      // Runs on across the anchors without repeating: anchor 2, check 3 gives 13 / 7, about 1.857.
      check->FUtilisation = (a * 5 + c) / 7.0;
      check->FResistance = 12.5 * (c + 1);
      check->FFormula = "N_Rk,s / gamma_Ms";
      // A set with one element, the check's own kind, so the set is not empty in any check.
      check->FGoverning = {check->FKind};
    }
    // The + 1 keeps the divisor from being zero for the first anchor, which gets 1.0; the last one
    // gets 1 / 80 = 0.0125.
    r->FStresses = {1.0 / (a + 1), 2.0, 3.5};
  }
  for (int i = 0; i < 50; ++i) g.FLoads.Add(i * 0.5);
  return g;
}

// Shared by the compressed save and load benchmarks, so that both work on data written with the
// same settings.
const persistence::TPersistSaveOptions kCompressed{persistence::TPersistSaveCompressed::pscCompressed,
                                                   persistence::TPersistSaveOutput::psoCompact};

void BM_SaveJson(benchmark::State& state) {
  // Built before the timed loop, so the measurement covers saving and not the construction of the
  // graph.
  const TGraph g = MakeGraph();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = persistence::TPersist_Json_Jdo().Object_SaveToJsonString(g);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  // Reports the text size of the last iteration beside the time; the graph does not change, so one
  // value is enough.
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveJson)->Unit(benchmark::kMicrosecond);

template <class Backend>
void BM_LoadJson(benchmark::State& state) {
  // The input is written once, by the same back end for both instantiations, so the two readers
  // are compared on identical text.
  const std::string text = persistence::TPersist_Json_Jdo().Object_SaveToJsonString(MakeGraph());
  for (auto _ : state) {
    // A fresh target for each pass keeps one load from building on the last; its construction and
    // destruction count in the time.
    TGraph g;
    bool ok = Backend().Object_LoadFromJsonString(text, g);
    benchmark::DoNotOptimize(ok);
    // 80 is the anchor count from MakeGraph and has to follow it. A load that answers true but
    // yields another number of anchors is reported as an error too.
    if (!ok || g.FAnchors.Count() != 80) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadJson<persistence::TPersist_Json_Jdo>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadJson<persistence::TPersist_Json>)->Unit(benchmark::kMicrosecond);

void BM_SaveCompressed(benchmark::State& state) {
  const TGraph g = MakeGraph();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Created anew in each pass, so that the output starts at position 0 and the byte count covers
    // a single save.
    persistence::TMemoryStream stream;
    persistence::TPersist_Json().Object_SaveToStream(g, stream, persistence::DefaultInstanceOptions, kCompressed);
    bytes = stream.Bytes().size();
    benchmark::DoNotOptimize(stream.Bytes().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCompressed)->Unit(benchmark::kMicrosecond);

void BM_LoadCompressed(benchmark::State& state) {
  persistence::TMemoryStream stream;
  persistence::TPersist_Json().Object_SaveToStream(MakeGraph(), stream, persistence::DefaultInstanceOptions, kCompressed);
  for (auto _ : state) {
    // Saving and each load move the position, so the stream is rewound before every read.
    stream.SetPosition(0);
    TGraph g;
    bool ok = persistence::TPersist_Json().Object_LoadFromStream(stream, g);
    benchmark::DoNotOptimize(ok);
    if (!ok || g.FAnchors.Count() != 80) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadCompressed)->Unit(benchmark::kMicrosecond);

void BM_RoundTripJson(benchmark::State& state) {
  const TGraph g = MakeGraph();
  for (auto _ : state) {
    TGraph back;
    // Times a save and a load as one unit, with the text living just as long as the call that
    // reads it.
    bool ok = persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(
        persistence::TPersist_Json_Jdo().Object_SaveToJsonString(g), back);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_RoundTripJson)->Unit(benchmark::kMicrosecond);

}  // namespace benchunit
