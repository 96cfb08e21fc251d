// The anchor scene's hover, which runs on every mouse move: one DoMouseMoving of the standard
// scene (800 x 600, one frame drawn so the pick tool projects as on screen), the points taken
// in turn from a grid over the view. And the report's picture of the standard scene: the
// report asks for its picture box of 680 x 480 and draws four times that, 2720 x 1920, through
// DrawToBitmap2. Both need Mesa under a display:
//   QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a build/release/bin/anchor_graphics_bench
#include <benchmark/benchmark.h>

#include "anchor/graphics/bench/bench_app.h"
#include "anchor/graphics/grafik.h"
#include "anchor/graphics/scene_materials.h"
#include "anchor/graphics/tests/standard_case.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_material.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using anchor::graphics::TCustomGrafik;
using anchor::graphics::TGrafik;

// The standard case's scene in an 800 x 600 panel with the program's materials, behind a
// model host (the hover's load names read the current case).
struct TStandardScene : app::IAnchorModelHost {
  TStandardScene() {
    core::TUnitCatalogue::SwitchToMetric();
    anchor::graphics::testing::MakeStandardCase(*Project.CurrentPosition());
    Previous = app::SetAnchorModelHost(this);
    anchor::graphics::SetSceneMaterials(Materials);
    Panel.resize(800, 600);
    TCustomGrafik::AntiAliasing = false;
    Grafik = TCustomGrafik::Create<TGrafik>(&Panel, &Materials);
    Grafik->Aktualisize(*Project.CurrentPosition());
    Grafik->ResetView(false);
  }
  ~TStandardScene() override {
    Grafik.reset();
    app::SetAnchorModelHost(Previous);
  }
  app::TAnchorPosition* GetCurrentPosition() const override { return Project.GetCurrentPosition(); }
  model::TSprache* GetCurrentLanguage() const override { return nullptr; }
  void SetCurrentLanguage(model::TSprache*) override {}
  const model::TLandList* GetLaender() const override { return nullptr; }

  bool AppReady = (anchor::graphics::bench::App(), true);  // before the first widget
  app::TAnchorProject Project;
  app::IAnchorModelHost* Previous = nullptr;
  cad::document::TGLMaterialLibrary Materials;
  QWidget Panel;
  std::unique_ptr<TGrafik> Grafik;
};

void BM_DoMouseMoving(benchmark::State& state) {
  TStandardScene scene;
  cad::document::TCAD_Document& doc = *scene.Grafik->Doc();
  QImage frame(800, 600, QImage::Format_RGB32);
  doc.CurrentView()->RenderToBitmap(frame, 96);  // the projection the pick tool uses
  std::vector<std::pair<int, int>> points;
  for (int y = 20; y < 600; y += 40)
    for (int x = 20; x < 800; x += 40) points.emplace_back(x, y);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    doc.OnMouseMoving(0, x, y);
    benchmark::DoNotOptimize(scene.Grafik->CurConstruction());
  }
}
BENCHMARK(BM_DoMouseMoving)->Unit(benchmark::kMicrosecond);

void BM_DrawToBitmap2ReportPicture(benchmark::State& state) {
  TStandardScene scene;
  QImage picture(4 * 680, 4 * 480, QImage::Format_RGB32);
  scene.Grafik->DrawToBitmap2(picture);  // the textures are uploaded once, outside the timing
  for (auto _ : state) {
    scene.Grafik->DrawToBitmap2(picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_DrawToBitmap2ReportPicture)->Unit(benchmark::kMillisecond);

}  // namespace
