// One frame of a shadow plane under 1 000 casters and a point light, 400 x 400 off screen
// through DrawBitmap2: the casters are drawn once as themselves and once flattened onto the
// stencil-marked plane. The same frame without the light gives the shadow pass's share.
// Needs a display (xvfb-run) and Mesa:
//   xvfb-run -a build/release/bin/cad_document_bench --benchmark_filter=ShadowPlane
#include "cad/document/bench/bench_application.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_objects.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_light.h"
#include "cad/entities/cad_shadow_plane.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace cad::document;
using cad::entities::TShadowPlane_;

constexpr int kCasters = 1000;

struct TShadowDrawing {
  TCAD_Document Doc;
  TShadowPlane_* Plane = nullptr;
  cad::entities::TLight_* Light = nullptr;

  TShadowDrawing() {
    Doc.New(true);
    Doc.Globals->SetFillmode(1);
    cad::entities::TCAD_EntityList& list = *Doc.CurrentConstruction()->Entities();
    auto plane = std::make_unique<TShadowPlane_>(1, 1.0, true, core::UnitZ3D, 0.0, 0.0, core::TPoint3D{}, 7, 0, 0,
                                                 &list);
    Plane = plane.get();
    list.AddEntity(std::move(plane));
    Plane->SetWidth(300.0f);
    Plane->SetHeight(300.0f);
    Plane->SetShadowColor({0.0f, 0.0f, 0.0f, 0.5f});
    Light = list.AddLight(1, 1.0, 0, {0, 0, 100}, true, 0, 0, 180, 0, 1, clWhite, clWhite, clBlack,
                          cad::entities::TLightStyle::lsOmni, {0, 0, -1});
    // 40 x 25 boxes of side 4, 7 apart, 20 above the plane.
    TUniversalCADObject* casters = Doc.Floors->NewConstruction("Schatten");
    casters->PrepareEntityList();
    for (int i = 0; i < kCasters; ++i) {
      const double x = -136.5 + 7.0 * (i % 40), y = -84.0 + 7.0 * (i / 40);
      casters->Entities()->AddSolid(1, 1.0, 0, {x - 2, y - 2, 20}, {x + 2, y - 2, 20}, {x - 2, y + 2, 20},
                                    {x + 2, y + 2, 20}, core::UnitZ3D, 2.0);
    }
    Plane->SetShadowingObject(casters);
  }
};

TShadowDrawing& Drawing() {
  bench::Application();
  static TShadowDrawing* drawing = new TShadowDrawing;  // outlives the application, as it must
  return *drawing;
}

void Frame(benchmark::State& state, bool aShadows) {
  TShadowDrawing& drawing = Drawing();
  drawing.Plane->SetShadowedLight(aShadows ? drawing.Light : nullptr);
  QImage page(400, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    drawing.Doc.DrawBitmap2(page, 1.0, true);
    benchmark::DoNotOptimize(page.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kCasters);
}

void ShadowPlane_1000Casters_400x400(benchmark::State& state) { Frame(state, true); }
BENCHMARK(ShadowPlane_1000Casters_400x400)->Unit(benchmark::kMillisecond);

void ShadowPlane_1000Casters_400x400_NoLight(benchmark::State& state) { Frame(state, false); }
BENCHMARK(ShadowPlane_1000Casters_400x400_NoLight)->Unit(benchmark::kMillisecond);

}  // namespace
