// RebuildBlock of 1 000 aligned dimensions of the standard style: text, frame, fit, heads and
// lines regenerated into each dimension's block (no display needed):
//   build/release/bin/cad_document_bench --benchmark_filter=Dimension
#include "cad/document/cad_document.h"
#include "cad/entities/cad_dimension.h"

#include <benchmark/benchmark.h>

namespace {

using namespace cad::entities;

constexpr int kDimensions = 1000;

void BM_DimensionRebuildBlock(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  std::vector<TDimensionAligned_*> dims;
  for (int i = 0; i < kDimensions; ++i) {
    const double x = (i % 40) * 150.0, y = (i / 40) * 40.0, l = 20.0 + i % 100;
    dims.push_back(list.AddDimensionAligned({x + l, y + 20, 0}, {x, y, 0}, {x + l, y, 0}));
  }
  for (auto _ : state) {
    for (TDimensionAligned_* d : dims) d->RebuildBlock();
    benchmark::DoNotOptimize(dims.back()->TextMidPoint().x);
  }
  state.SetItemsProcessed(state.iterations() * kDimensions);
}
BENCHMARK(BM_DimensionRebuildBlock)->Unit(benchmark::kMillisecond);

}  // namespace
