// 1 000 references of one block of 100 lines: the drawing's extents (every reference is
// measured again at each query, from its block's box) and one draw of all of them into the
// recording back end (100 000 line primitives, no display needed):
//   build/release/bin/cad_document_bench --benchmark_filter=Block
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_block.h"

#include <benchmark/benchmark.h>

namespace {

using namespace cad::entities;

constexpr int kInserts = 1000, kBlockEntities = 100;

struct TBlockDrawing {
  cad::document::TCAD_Document Doc;
  TCAD_EntityList List{&Doc};
  TBlockDrawing() {
    Doc.New(true);
    TCAD_Block& block = *Doc.Blockliste->NewItem();
    block.SetBlockName("B");
    for (int i = 0; i < kBlockEntities; ++i)
      block.EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {double(i), 0, 0}, {double(i), 1, 0});
    for (int i = 0; i < kInserts; ++i)
      List.AddInsert(1, 1.0, 0, core::UnitZ3D, 0.0, {double(i % 40) * 120.0, double(i / 40) * 3.0, 0.0},
                     {1, 1, 1}, 0.1 * i, 0.0, 0.0, 0, 1, 1, "B");
  }
};

void BM_BlockInsertExtents(benchmark::State& state) {
  TBlockDrawing drawing;
  for (auto _ : state) {
    core::TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
    benchmark::DoNotOptimize(drawing.List.max_min_extents(eMax, eMin));
    benchmark::DoNotOptimize(eMax.x);
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}
BENCHMARK(BM_BlockInsertExtents)->Unit(benchmark::kMillisecond);

// Draws the list into the recording back end once per iteration.
void DrawLoop(benchmark::State& state, TCAD_EntityList& aList) {
  cad::document::TGLRecorder gl;
  cad::document::TGLStateCache states{gl};
  TRenderContextInfo rci;
  rci.GL = &gl;
  rci.GLStates = &states;
  for (auto _ : state) {
    gl.ClearLog();
    aList.Render_Primitives(rci, TSelectDrawStyle::sdLayer, {});
    benchmark::DoNotOptimize(gl.Log().size());
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_BlockInsertDraw(benchmark::State& state) {
  TBlockDrawing drawing;
  DrawLoop(state, drawing.List);
}
BENCHMARK(BM_BlockInsertDraw)->Unit(benchmark::kMillisecond);

// The same 100 000 lines in one plain list: what the references add to the drawing.
void BM_BlockInsertDrawBaseline(benchmark::State& state) {
  cad::document::TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  for (int i = 0; i < kInserts * kBlockEntities; ++i)
    list.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {double(i % 100), 0, 0}, {double(i % 100), 1, 0});
  DrawLoop(state, list);
}
BENCHMARK(BM_BlockInsertDrawBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
