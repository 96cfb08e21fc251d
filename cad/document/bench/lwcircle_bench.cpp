// Tessellation and drawing of 10 000 light-weight circles (32 segments): every change refills
// the outline, every display-list build walks it.
//   build/release/bin/cad_document_bench --benchmark_filter=LWCircle
#include "cad/document/cad_document.h"
#include "cad/document/gl_context.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_lwcircle.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCircles = 10000;

// The returned pointers are borrowed from aList, so the list must outlive the vector. Both callers
// declare the list first.
std::vector<cad::entities::TLWCircle_*> Circles(cad::entities::TCAD_EntityList& aList) {
  std::vector<cad::entities::TLWCircle_*> circles;
  circles.reserve(kCircles);
  // The varying arguments keep neighbours different: i % 360 runs from 0 to 359 and the last one
  // from 1 to 7.
  for (int i = 0; i < kCircles; ++i)
    circles.push_back(aList.AddLWCircle(1, 1.0, 0, core::UnitZ3D, 0.0, i % 360, {double(i), 0, 0}, 1.0 + i % 7));
  return circles;
}

void LWCircleTessellation(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  cad::entities::TCAD_EntityList list(&doc);
  const std::vector<cad::entities::TLWCircle_*> circles = Circles(list);
  for (auto _ : state) {
    // Called directly, so the refill runs on every pass although no property of the circle has
    // changed.
    for (cad::entities::TLWCircle_* c : circles) c->UpdateVirtualPoints();
    benchmark::DoNotOptimize(circles.back()->VirtualPoints().data());
  }
  // Counts circles rather than iterations, so the reported rate is circles per second.
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(LWCircleTessellation)->Unit(benchmark::kMillisecond);

void LWCircleBuildList(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  cad::entities::TCAD_EntityList list(&doc);
  const std::vector<cad::entities::TLWCircle_*> circles = Circles(list);
  for (auto _ : state) {
    // A new recorder per iteration keeps the records of one pass from piling up on the next; its
    // setup is part of the measured time. The cache refers to the recorder and so has to come
    // after it.
    cad::document::TGLRecorder gl;
    cad::document::TGLStateCache states(gl);
    cad::entities::TRenderContextInfo rci{&gl, &states};
    // Calls BuildList itself instead of Render, so every pass walks all the outlines again.
    for (cad::entities::TLWCircle_* c : circles) c->BuildList(rci, {});
    benchmark::DoNotOptimize(gl.Records(cad::document::TGLRecordKind::rkPrimitive).size());
  }
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(LWCircleBuildList)->Unit(benchmark::kMillisecond);

}  // namespace
