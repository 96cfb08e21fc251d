// The point snap's walk of the drawing (every entity offers its nearest end and middle points
// under the pick square), which runs once the mouse has rested 200 ms: 10 000 lines in 50
// constructions, seen from the top at 2 pixels per unit, the mouse in the middle. No display:
//   build/release/bin/cad_document_bench --benchmark_filter=Fang
#include "cad/document/cad_document.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace cad::document;

constexpr int kConstructions = 50, kLines = 200;

TCAD_Document& Drawing() {
  static TCAD_Document* doc = [] {
    auto* d = new TCAD_Document;
    d->New(true);
    d->Globals->SetOSMode(1 | 2);
    TUniversalCADList& group = *d->CurrentGroup()->ChildList();
    for (int c = 0; c < kConstructions; ++c) {
      TUniversalCADObject* node = group.NewConstruction("Construction " + std::to_string(c));
      for (int i = 0; i < kLines; ++i)
        node->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {double(i), double(c), 0},
                                  {double(i) + 0.5, double(c) + 0.5, 0});
    }
    return d;
  }();
  return *doc;
}

void BM_FangPointSnap10000(benchmark::State& state) {
  TCAD_Document& doc = Drawing();
  core::Matrix ocs = core::IdentityMatrix;
  cad::entities::TFangContextInfo context;
  context.Fangrectwidth = 10;
  context.map_fn = [](const core::TPoint3D& P, core::pMatrix M) {
    const core::TPoint3D w = core::PointTransform(P, *M);
    return core::TPoint{static_cast<std::int32_t>(std::lround(2 * w.x)), static_cast<std::int32_t>(std::lround(2 * w.y))};
  };
  context.OCS = &ocs;
  for (auto _ : state) {
    cad::entities::TFangResult result;
    result.SquareDistance = 2147483647;
    doc.Floors->PunktFang({kLines, kConstructions}, context, result, false);
    benchmark::DoNotOptimize(result.Entity);
  }
  state.SetItemsProcessed(state.iterations() * kConstructions * kLines);
}
BENCHMARK(BM_FangPointSnap10000)->Unit(benchmark::kMillisecond);

}  // namespace
