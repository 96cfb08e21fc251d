// Frames per second of 10 000 line strips drawn into an 800 x 600 off-screen picture, each
// strip a scene object of its own: drawn directly every frame, and called from the display
// list it compiled on the first frame. Run under X (xvfb-run -a) with LIBGL_ALWAYS_SOFTWARE=1:
//   build/release/bin/cad_document_bench
#include "cad/document/bench/bench_application.h"
#include "cad/document/gl_offscreen.h"
#include "cad/entities/glqrt_objects.h"

#include <benchmark/benchmark.h>


#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace cad::document;

class TStrip : public cad::entities::TGLQRTSceneObject {
 public:
  explicit TStrip(std::vector<core::TPoint3D> aPoints) : FPoints(std::move(aPoints)) {}
  void BuildList(TRenderContextInfo& rci, cad::entities::TParentDrawStates) override {
    TGLApi& gl = rci.gl();
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Begin(GL_LINE_STRIP);
    for (const auto& p : FPoints) gl.Vertex3d(p);
    gl.End();
  }

 private:
  std::vector<core::TPoint3D> FPoints;
};

void DrawStrips(benchmark::State& state, bool direct) {
  cad::document::bench::Application();
  constexpr int kStrips = 10000, kPoints = 8;
  std::vector<std::unique_ptr<TStrip>> strips;
  for (int i = 0; i < kStrips; ++i) {
    std::vector<core::TPoint3D> points;
    for (int k = 0; k < kPoints; ++k)
      points.emplace_back(-390.0 + (i % 100) * 7.8 + k, -290.0 + (i / 100) * 5.8 + std::sin(k + i) * 2.0, 0.0);
    strips.push_back(std::make_unique<TStrip>(std::move(points)));
    if (!direct) strips.back()->SetObjectStyle({});
  }
  TGLScene scene;
  TGLCamera camera;
  camera.CameraStyle = TGLCameraStyle::csOrthogonal;
  camera.FocalLength = 1.0;
  camera.DepthOfView = 200.0;
  camera.SetPosition({0.0, 0.0, 100.0});
  auto* root = scene.Objects().AddNewChild<cad::entities::TGLQRTBaseRootClass>();
  root->SetOnRender([&strips](TRenderContextInfo& rci, bool, bool) {
    for (const auto& strip : strips) strip->Render(rci, {});
  });
  TGLMemoryViewer viewer(800, 600);
  viewer.Buffer().Lighting = false;
  viewer.Render(scene, camera);  // the lists are compiled here
  for (auto _ : state) viewer.Render(scene, camera);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LineStripsDirect(benchmark::State& state) { DrawStrips(state, true); }
void BM_LineStripsDisplayLists(benchmark::State& state) { DrawStrips(state, false); }

BENCHMARK(BM_LineStripsDirect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineStripsDisplayLists)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
