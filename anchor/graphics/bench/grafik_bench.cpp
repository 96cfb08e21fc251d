// One rebuild of the anchor scene: range(0) 0 is the standard case (four anchors, one edge,
// tension only), 1 an eight-anchor group with all four edges and all six loads.
#include <benchmark/benchmark.h>

#include "anchor/graphics/bench/bench_app.h"
#include "anchor/graphics/grafik.h"
#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "core/units/unit_catalogue.h"

#include <QWidget>

namespace {

using core::TLengthUnit;

void SetMm(core::TLengthValue& v, double mm) { v.SetValueAndUnit(mm, TLengthUnit::lu_mm, true); }

void BM_Aktualisize(benchmark::State& state) {
  anchor::graphics::bench::App();
  core::TUnitCatalogue::SwitchToMetric();
  app::TAnchorProject project;
  app::TAnchorPosition& c = *project.CurrentPosition();
  c.SetUnitSystem(model::TUnitSystem::usMetric, true);
  c.Init();
  const bool large = state.range(0) != 0;
  c.Geometry().AnchorGroup().SetArrangement(large ? model::TAnchorArrangement::da8_0 : model::TAnchorArrangement::da4_0);
  app::TAnchorPlate& plate = c.Geometry().AnchorPlate();
  SetMm(plate.Width(), large ? 400 : 200);
  SetMm(plate.Length(), 300);
  SetMm(plate.Thickness(), 15);
  app::TConcrete& k = c.Geometry().Concrete();
  SetMm(k.Thickness(), 200);
  k.SetEdgeLeft(true);
  SetMm(k.EdgeDistanceLeft(), 150);
  if (large) {
    k.SetEdgeRight(true);
    k.SetEdgeBottom(true);
    k.SetEdgeTop(true);
    for (auto* e : {&k.EdgeDistanceRight(), &k.EdgeDistanceBottom(), &k.EdgeDistanceTop()}) SetMm(*e, 200);
  }
  app::TLoads& loads = c.Loads();
  loads.N_u().SetValueAndUnit(10.0, core::TForceUnit::fu_kN, true);
  if (large) {
    loads.V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
    loads.V_uz().SetValueAndUnit(-5.0, core::TForceUnit::fu_kN, true);
    for (auto* m : {&loads.M_ux(), &loads.M_uy(), &loads.M_uz()}) m->SetValueInGlobalUnit(1.0, true);
  }
  QWidget panel;
  panel.resize(800, 600);
  anchor::graphics::TCustomGrafik::AntiAliasing = false;
  auto grafik = anchor::graphics::TCustomGrafik::Create<anchor::graphics::TGrafik>(&panel, nullptr);
  for (auto _ : state) grafik->Aktualisize(c);
}
BENCHMARK(BM_Aktualisize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
