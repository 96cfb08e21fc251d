// The work before every frame of the scene: 200 multi-line texts (a large design case's
// dimension chains and values) turned toward the camera, then the axis cross turned and drawn
// (into the GL recorder: the GL time itself is not ours). The first frame turns every text;
// give the run time enough for many frames: --benchmark_min_time=3
#include <benchmark/benchmark.h>

#include "anchor/graphics/bench/bench_app.h"
#include "anchor/graphics/custom_grafik.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_recorder.h"

#include <QWidget>

#include <string>

namespace {

using anchor::graphics::TCustomGrafik;

// range(0): 1 turns the view a little before each frame (a drag), 0 draws it unchanged.
void BM_DoViewBeforeRender200Texts(benchmark::State& state) {
  anchor::graphics::bench::App();
  QWidget panel;
  panel.resize(600, 400);
  auto grafik = TCustomGrafik::Create<TCustomGrafik>(&panel, nullptr);
  grafik->AddGroup("Bemassung", true);
  for (int i = 0; i < 200; ++i) {
    grafik->AddConstruction(std::to_string(2001 + i), 2001 + i);
    grafik->AddText(7, {i * 10.0, i * 5.0, 0.0}, std::to_string(i), 35, 0, 8);
  }
  cad::document::TGLRecorder gl;
  cad::document::TGLStateCache states{gl};
  cad::entities::TRenderContextInfo rci;
  rci.GL = &gl;
  rci.GLStates = &states;
  rci.ViewPortWidth = 600;
  rci.ViewPortHeight = 400;
  int turn = 0;
  for (auto _ : state) {
    // A small turn of the view each frame, as while the user drags.
    if (state.range(0))
      grafik->Doc()->CurrentView()->RotateAxis(cad::document::TArtRotation::rotZ, (++turn % 2) ? 1.0 : -1.0);
    grafik->DoViewBeforeRender(rci, true, true);
    gl.ClearLog();
  }
}
BENCHMARK(BM_DoViewBeforeRender200Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
