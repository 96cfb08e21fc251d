// The object tree of a large drawing: 100 constructions of 1 000 lines each, drawn in the two
// passes of the document into the recording back end (no display needed), and the name search
// that finds the last construction:
//   build/release/bin/cad_document_bench --benchmark_filter=ObjectTree
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace cad::document;

constexpr int kConstructions = 100, kLines = 1000;

TCAD_Document& Drawing() {
  static TCAD_Document* doc = [] {
    auto* d = new TCAD_Document;
    d->New(true);
    TUniversalCADList& group = *d->CurrentGroup()->ChildList();
    for (int c = 0; c < kConstructions; ++c) {
      TUniversalCADObject* node = group.NewConstruction("Construction " + std::to_string(c));
      for (int i = 0; i < kLines; ++i)
        node->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {double(i), double(c), 0}, {double(i) + 0.5, double(c), 0});
    }
    return d;
  }();
  return *doc;
}

void BM_ObjectTreeRender100x1000(benchmark::State& state) {
  TCAD_Document& doc = Drawing();
  for (auto _ : state) {
    TGLRecorder gl;
    TGLStateCache states{gl};
    TRenderContextInfo rci;
    rci.GL = &gl;
    rci.GLStates = &states;
    doc.Render(rci, true, true);
    benchmark::DoNotOptimize(gl.Records(TGLRecordKind::rkPrimitive).size());
  }
  state.SetItemsProcessed(state.iterations() * kConstructions * kLines);
}
BENCHMARK(BM_ObjectTreeRender100x1000)->Unit(benchmark::kMillisecond);

void BM_ObjectTreeSearchByName(benchmark::State& state) {
  TCAD_Document& doc = Drawing();
  const std::string name = "construction " + std::to_string(kConstructions - 1);
  for (auto _ : state) benchmark::DoNotOptimize(doc.Floors->SearchObjectByName(name, false, true));
}
BENCHMARK(BM_ObjectTreeSearchByName)->Unit(benchmark::kMicrosecond);

}  // namespace
