// The anchor scene: one rebuild (range(0) 0 the standard case of four anchors, one edge and
// tension only; 1 an eight-anchor group with all four edges and all six loads), and one
// off-screen frame of the standard scene at 800 x 600 with the program's materials (range(0)
// 0 one frame of the scene's view; 1 the whole export of DrawBitmap2, which fits the view in
// two frames). The frames need Mesa under a display:
//   QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a build/release/bin/anchor_graphics_bench
#include <benchmark/benchmark.h>

#include "anchor/graphics/bench/bench_app.h"
#include "anchor/graphics/grafik.h"
#include "anchor/graphics/scene_materials.h"
#include "anchor/graphics/tests/standard_case.h"
#include "app/project/anchor_project.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_material.h"

#include <QImage>
#include <QWidget>

namespace {

using anchor::graphics::TCustomGrafik;
using anchor::graphics::TGrafik;
using anchor::graphics::testing::SetMm;

void MakeLargeCase(app::TAnchorPosition& c) {
  anchor::graphics::testing::MakeStandardCase(c);
  c.Geometry().AnchorGroup().SetArrangement(model::TAnchorArrangement::da8_0);
  anchor::graphics::testing::SetAnchors(c, {{-150, 100}, {-50, 100}, {50, 100}, {150, 100},
                                            {-150, -100}, {-50, -100}, {50, -100}, {150, -100}});
  SetMm(c.Geometry().AnchorPlate().Width(), 400);
  app::TConcrete& k = c.Geometry().Concrete();
  k.SetEdgeRight(true);
  k.SetEdgeBottom(true);
  k.SetEdgeTop(true);
  for (auto* e : {&k.EdgeDistanceRight(), &k.EdgeDistanceBottom(), &k.EdgeDistanceTop()}) SetMm(*e, 200);
  app::TLoads& loads = c.Loads();
  loads.V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
  loads.V_uz().SetValueAndUnit(-5.0, core::TForceUnit::fu_kN, true);
  for (auto* m : {&loads.M_ux(), &loads.M_uy(), &loads.M_uz()}) m->SetValueInGlobalUnit(1.0, true);
}

void BM_Aktualisize(benchmark::State& state) {
  anchor::graphics::bench::App();
  core::TUnitCatalogue::SwitchToMetric();
  app::TAnchorProject project;
  app::TAnchorPosition& c = *project.CurrentPosition();
  if (state.range(0) != 0) MakeLargeCase(c);
  else anchor::graphics::testing::MakeStandardCase(c);
  QWidget panel;
  panel.resize(800, 600);
  TCustomGrafik::AntiAliasing = false;
  auto grafik = TCustomGrafik::Create<TGrafik>(&panel, nullptr);
  for (auto _ : state) grafik->Aktualisize(c);
}
BENCHMARK(BM_Aktualisize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StandardSceneFrame800x600(benchmark::State& state) {
  anchor::graphics::bench::App();
  core::TUnitCatalogue::SwitchToMetric();
  app::TAnchorProject project;
  app::TAnchorPosition& c = *project.CurrentPosition();
  anchor::graphics::testing::MakeStandardCase(c);
  cad::document::TGLMaterialLibrary materials;
  anchor::graphics::SetSceneMaterials(materials);
  QWidget panel;
  panel.resize(800, 600);
  TCustomGrafik::AntiAliasing = false;
  auto grafik = TCustomGrafik::Create<TGrafik>(&panel, &materials);
  grafik->Aktualisize(c);
  grafik->ResetView(false);
  cad::document::TCAD_View& view = *grafik->Doc()->CurrentView();
  QImage picture(800, 600, QImage::Format_RGB32);
  view.RenderToBitmap(picture, 96);  // the textures are uploaded once, outside the timing
  for (auto _ : state) {
    if (state.range(0) != 0) grafik->Doc()->DrawBitmap2(picture, 1.05, true);
    else view.RenderToBitmap(picture, 96);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_StandardSceneFrame800x600)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
