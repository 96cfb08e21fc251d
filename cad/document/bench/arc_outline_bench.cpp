// Outline rebuild of 10 000 arcs (32 segments per turn, sweeps from a quarter to nearly a
// full turn): every change of an arc refills its tessellated outline.
//   build/release/bin/cad_document_bench --benchmark_filter=ArcOutline
#include "cad/document/cad_document.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_entity_list.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void ArcOutlineRebuild(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  cad::entities::TCAD_EntityList list(&doc);
  constexpr int kArcs = 10000;
  std::vector<cad::entities::TArc_*> arcs;
  arcs.reserve(kArcs);
  for (int i = 0; i < kArcs; ++i)
    arcs.push_back(list.AddArc(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, 1.5 + 4.5 * i / kArcs, {double(i), 0, 0}, 5.0));
  for (auto _ : state) {
    for (cad::entities::TArc_* arc : arcs) arc->UpdateVirtualPoints();
    benchmark::DoNotOptimize(arcs.back()->VirtualPoints().data());
  }
  state.SetItemsProcessed(state.iterations() * kArcs);
}
BENCHMARK(ArcOutlineRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
