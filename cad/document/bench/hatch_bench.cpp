// Generating the pattern of a hatch of 1 000 lines (a 1 000 x 1 000 square with an island,
// dashed lines 1 apart), as every change of the hatch does, no display needed:
//   build/release/bin/cad_document_bench --benchmark_filter=Hatch
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_hatch.h"

#include <benchmark/benchmark.h>

#include <tuple>

namespace {

using namespace cad::document;
using namespace cad::entities;

void BM_HatchPattern1000Lines(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  THatch_* hatch = list.AddHatch(1, 1.0, 0, core::UnitZ3D, "", 0.0, {}, 0);
  for (const auto& [lo, hi, flag] : {std::tuple{0.0, 1000.0, THatch_::kExternalPath}, std::tuple{400.0, 600.0, 0}}) {
    TCAD_EntityList* path = hatch->AddPath(flag);
    const core::TPoint3D c[4] = {{lo, lo, 0}, {hi, lo, 0}, {hi, hi, 0}, {lo, hi, 0}};
    for (int i = 0; i < 4; ++i) path->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, c[i], c[(i + 1) % 4]);
  }
  THatch_::THatchpatterndata line;
  line.PatternLineBasePoint = {0.0, 0.5};
  line.PatternLineOffset = {0.0, 1.0};
  line.NumberOfDashLengthItems = 4;
  line.DashLength = {20.0, -5.0, 0.0, -5.0};
  hatch->SetPatternLineData({line});
  for (auto _ : state) {
    hatch->NotifyChange(hatch);
    benchmark::DoNotOptimize(hatch->Hatchentities().Count());
  }
  state.counters["entities"] = static_cast<double>(hatch->Hatchentities().Count());
}
BENCHMARK(BM_HatchPattern1000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
