// Tessellating a light-weight polyline prism of 1 000 bulged vertices (ZTFlag 7: filled top
// and bottom from both sides and double walls) into the recording back end: arcs resampled
// and everything drawn after each change, no display needed:
//   build/release/bin/cad_document_bench --benchmark_filter=LWPolyline
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_lwpolyline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace cad::document;
using namespace cad::entities;

void BM_LWPolylinePrism1000(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  doc.Globals->SetFillmode(1);
  TCAD_EntityList list(&doc);
  constexpr int kVertices = 1000;
  core::TPointList points;
  core::TBulgeList bulges;
  for (int i = 0; i < kVertices; ++i) {
    // A wavy ring: every other vertex pulled in, each segment a shallow arc.
    const double a = 2.0 * std::numbers::pi * i / kVertices, r = i % 2 ? 95.0 : 100.0;
    points.push_back({r * std::cos(a), r * std::sin(a), 0.0});
    bulges.push_back(i % 2 ? 0.2 : -0.2);
  }
  TLWPolyline_* prism = list.AddLWPolyLine(4, 1.0, 0, core::UnitZ3D, 2.0, points, bulges, 1, 0.0, 0.0);
  prism->SetZTFlag(7);
  TGLRecorder gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci;
  rci.GL = &gl;
  rci.GLStates = &states;
  for (auto _ : state) {
    prism->NotifyChange(prism);
    gl.ClearLog();
    prism->Render(rci, {});
    benchmark::DoNotOptimize(gl.Log().size());
  }
  state.counters["virtual_points"] = static_cast<double>(prism->VirtualPoints().size());
}
BENCHMARK(BM_LWPolylinePrism1000)->Unit(benchmark::kMillisecond);

}  // namespace
