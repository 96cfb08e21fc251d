// The intersection snap of 1 000 lines, each against a closed light-weight polyline of 1 000
// bulged vertices (a million segment tests per iteration), no display needed:
//   build/release/bin/cad_document_bench --benchmark_filter=Intersection
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace cad::document;
using namespace cad::entities;

// The ring alternates between radius 100 and 95. Every third vertex, starting at 0, has a bulge of
// 0.2, so 334 of its 1000 segments are arcs and both kinds of segment test are timed.
void BM_IntersectionLinesLWPolyline1000(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  constexpr int kCount = 1000;
  core::TPointList points;
  core::TBulgeList bulges;
  for (int i = 0; i < kCount; ++i) {
    const double a = 2.0 * std::numbers::pi * i / kCount, r = i % 2 ? 95.0 : 100.0;
    points.push_back({r * std::cos(a), r * std::sin(a), 0.0});
    bulges.push_back(i % 3 ? 0.0 : 0.2);
  }
  TLWPolyline_* ring = list.AddLWPolyLine(1, 1.0, 0, core::UnitZ3D, 0.0, points, bulges, 1, 0.0, 0.0);
  std::vector<TLine_*> lines;
  for (int i = 0; i < kCount; ++i) {
    // Chords through the ring, each crossing it twice.
    const double a = std::numbers::pi * i / kCount;
    // The angle stays below pi, so no two chords share a direction. The ends at radius 150 lie
    // outside the ring's largest vertex radius of 100.
    lines.push_back(list.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {-150 * std::cos(a), -150 * std::sin(a), 0},
                                 {150 * std::cos(a), 150 * std::sin(a), 0}));
  }
  TFangContextInfo fci;
  // One drawing unit becomes one pixel and the matrix is ignored.
  fci.map_fn = [](const core::TPoint3D& P, core::pMatrix) {
    return core::TPoint{static_cast<std::int32_t>(std::lround(P.x)), static_cast<std::int32_t>(std::lround(P.y))};
  };
  for (auto _ : state) {
    int hits = 0;
    for (TLine_* line : lines) {
      // Each line starts from a fresh result that names just the pair to test, so nothing found
      // for one line carries over to the next.
      TFangResult r;
      r.EntityList = {line, ring};
      // The pick point is vertex 250 of the ring, which the vertical chord (i = 500) passes
      // through.
      hits += line->IsIntersection({0, 100}, 1, fci, r) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_IntersectionLinesLWPolyline1000)->Unit(benchmark::kMillisecond);

}  // namespace
