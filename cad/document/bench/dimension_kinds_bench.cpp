// RebuildBlock of 1 000 linear dimensions (horizontal and vertical, P2 before and beyond P3)
// and of 1 000 angular ones of the standard style, into each dimension's block:
//   build/release/bin/cad_document_bench --benchmark_filter='Linear|Angular'
#include "cad/document/cad_document.h"
#include "cad/entities/cad_dimension_angular.h"
#include "cad/entities/cad_dimension_linear.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace cad::entities;

constexpr int kDimensions = 1000;

template <class D>
void RebuildAll(benchmark::State& state, const std::vector<D*>& dims) {
  for (auto _ : state) {
    for (D* d : dims) d->RebuildBlock();
    benchmark::DoNotOptimize(dims.back()->TextMidPoint().x);
  }
  state.SetItemsProcessed(state.iterations() * kDimensions);
}

void BM_DimensionLinearRebuildBlock(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  std::vector<TDimensionLinear_*> dims;
  for (int i = 0; i < kDimensions; ++i) {
    const double x = (i % 40) * 150.0, y = (i / 40) * 150.0, l = 20.0 + i % 100;
    const bool beyond = (i / 2) % 2 == 1;
    const TPoint3D p2{beyond ? x + l : x, y, 0}, p3{beyond ? x : x + l, y + 30, 0};
    // Even: the line above both points (horizontal); odd: between them (vertical).
    const TPoint3D line = i % 2 == 0 ? TPoint3D{p3.x, y + 50, 0} : TPoint3D{x + l + 20, y + 10, 0};
    dims.push_back(list.AddDimensionLinear(line, p2, p3));
  }
  RebuildAll(state, dims);
}
BENCHMARK(BM_DimensionLinearRebuildBlock)->Unit(benchmark::kMillisecond);

void BM_DimensionAngularRebuildBlock(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  std::vector<TDimensionAngular_*> dims;
  for (int i = 0; i < kDimensions; ++i) {
    const double x = (i % 40) * 150.0, y = (i / 40) * 150.0, a = (10.0 + i % 160) * 3.14159265358979 / 180.0;
    dims.push_back(list.AddDimensionAngular({x + 100, y, 0}, {x, y, 0}, {x + 100 * std::cos(a), y + 100 * std::sin(a), 0},
                                            {x, y, 0}, {x + 60 * std::cos(a / 2), y + 60 * std::sin(a / 2), 0}));
  }
  RebuildAll(state, dims);
}
BENCHMARK(BM_DimensionAngularRebuildBlock)->Unit(benchmark::kMillisecond);

}  // namespace
