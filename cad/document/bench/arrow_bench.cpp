// The arrows of a scene: the path nodes and drawing of 1 000 curved arrows (the scene's
// moment arrow: 32 segments over half a turn, 16 nodes, 965 primitives each) into a door
// that only counts the vertices (the matrices go to the recorder), and the crossing test of 1 000 arrows of each kind against a pick
// square that misses them all (every edge is projected and tested):
//   build/release/bin/cad_document_bench --benchmark_filter=Arrow
#include "cad/document/cad_document.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_round_arrow.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace cad::document;
using namespace cad::entities;

constexpr int kArrows = 1000;

// The recorder's snapshot of every primitive would outweigh the arrow's own work.
class TCountingDoor : public TGLRecorder {
 public:
  std::int64_t Vertices = 0;
  void Begin(GLenum) override {}
  void End() override {}
  void Vertex3d(GLdouble, GLdouble, GLdouble) override { ++Vertices; }
  void Normal3d(GLdouble, GLdouble, GLdouble) override {}
  void TexCoord2d(GLdouble, GLdouble) override {}
};

struct TArrowScene {
  TCAD_Document Doc;
  std::unique_ptr<TCAD_EntityList> List;
  std::vector<TRoundArrow_*> Round;
  std::vector<TArrow_*> Straight;
  TArrowScene() {
    Doc.New(true);
    List = std::make_unique<TCAD_EntityList>(&Doc);
    for (int i = 0; i < kArrows; ++i) {
      const core::TPoint3D p{200.0 * (i % 40), 200.0 * (i / 40), 0.0};
      Round.push_back(List->AddRoundArrow(1, 1.0, 0, core::UnitZ3D, 32, 0.0, 180.0, 50.0, 2.0, 8.0, 50.0, p));
      Straight.push_back(List->AddArrow(1, 1.0, 0, core::UnitZ3D, 16, 3.0, 15.0, 50.0, 100.0, p));
    }
  }
  static TFangContextInfo TopView() {
    TFangContextInfo c;
    c.map_fn = [](const core::TPoint3D& P, core::pMatrix M) {
      const core::TPoint3D w = core::PointTransform(P, *M);
      return core::TPoint{static_cast<std::int32_t>(std::lround(w.x)), static_cast<std::int32_t>(std::lround(w.y))};
    };
    return c;
  }
};

void BM_RoundArrowNodesAndList1000(benchmark::State& state) {
  TArrowScene scene;
  TCountingDoor gl;
  TGLStateCache states(gl);
  TRenderContextInfo rci;
  rci.GL = &gl;
  rci.GLStates = &states;
  for (auto _ : state) {
    for (TRoundArrow_* arrow : scene.Round) {
      arrow->RebuildNodes();
      arrow->BuildList(rci, {});
    }
  }
  benchmark::DoNotOptimize(gl.Vertices);
  state.SetItemsProcessed(state.iterations() * kArrows);
}
BENCHMARK(BM_RoundArrowNodesAndList1000)->Unit(benchmark::kMillisecond);

template <class T>
void TouchAll(benchmark::State& state, const std::vector<T*>& aArrows) {
  const TFangContextInfo c = TArrowScene::TopView();
  // Far below every arrow.
  const core::TPoint r1{-1000, -1000}, r2{-990, -990};
  for (auto _ : state) {
    int hits = 0;
    for (T* arrow : aArrows) hits += arrow->IsTouchRect3D(c, r1, r2);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(aArrows.size()));
}

void BM_ArrowTouch1000(benchmark::State& state) {
  TArrowScene scene;
  TouchAll(state, scene.Straight);
}
BENCHMARK(BM_ArrowTouch1000)->Unit(benchmark::kMillisecond);

void BM_RoundArrowTouch1000(benchmark::State& state) {
  TArrowScene scene;
  TouchAll(state, scene.Round);
}
BENCHMARK(BM_RoundArrowTouch1000)->Unit(benchmark::kMillisecond);

}  // namespace
