// A spline built from 200 fit points (one dense solve of the inner control points), the
// display of a 100 x 100 polygon mesh, and a viewport frame over 10 000 lines, drawn on the
// recorder (no display needed):
//   build/release/bin/cad_document_bench --benchmark_filter='Spline|Mesh|Viewport'
#include "cad/document/cad_document.h"
#include "cad/document/cad_objects.h"
#include "cad/document/gl_recorder.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_mesh.h"
#include "cad/entities/cad_spline.h"
#include "cad/entities/cad_viewport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace cad::document;
using namespace cad::entities;

// GL must stay declared before States, because members are initialised in that order and States is
// built from GL. rci points at both members, so a copy of this struct would still draw into the
// original's recorder.
struct TRecorderContext {
  TGLRecorder GL;
  TGLStateCache States{GL};
  TRenderContextInfo rci;
  TRecorderContext() {
    rci.GL = &GL;
    rci.GLStates = &States;
  }
};

void BM_SplineFrom200FitPoints(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList list(&doc);
  core::TPointList fit;
  // x runs from 0 to 199 and the sine argument to 19.9, which makes a little over three waves of
  // height 10.
  for (int i = 0; i < 200; ++i) fit.push_back({i * 1.0, 10.0 * std::sin(i * 0.1), 0.0});
  for (auto _ : state) {
    // The spline starts with two empty lists and gets its shape from the fit points alone. Reading
    // the spline points inside the timed part makes sure their calculation is counted, whichever
    // of the two calls does it.
    TSpline_* s = list.AddSpline(1, 1.0, 0, core::UnitZ3D, {}, {}, 0, 3);
    s->SetFitPoints(fit);
    benchmark::DoNotOptimize(s->GetSplinePoints().size());
    // Emptying the list is not timed, and it keeps splines of earlier iterations from
    // accumulating.
    state.PauseTiming();
    list.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SplineFrom200FitPoints)->Unit(benchmark::kMillisecond);

void BM_PolygonMesh100x100(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  doc.Globals->SetFillmode(1);
  TCAD_EntityList list(&doc);
  core::TVertexList vertices;
  // Vertices go in row by row, so row r, column c has index r * 100 + c; row 2, column 5 is vertex
  // 205.
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 100; ++c) vertices.NewItem().SetP({c * 1.0, r * 1.0, std::sin(r * 0.1) * std::cos(c * 0.1)});
  TPolygon_mesh_* mesh = list.AddPolygon_mesh(1, 1.0, 0, core::UnitZ3D, {}, &vertices, 0, 100, 100, 0, 0, 0);
  mesh->SetZTFlag(1);
  TRecorderContext rec;
  for (auto _ : state) {
    // Without this the log would grow with each iteration, and its size would no longer be that of
    // one drawing.
    rec.GL.ClearLog();
    mesh->BuildList(rec.rci, {});
    benchmark::DoNotOptimize(rec.GL.Log().size());
  }
}
BENCHMARK(BM_PolygonMesh100x100)->Unit(benchmark::kMillisecond);

void BM_ViewportOver10000Lines(benchmark::State& state) {
  TCAD_Document doc;
  doc.New(true);
  TCAD_EntityList& model = *doc.CurrentConstruction()->Entities();
  for (int i = 0; i < 10000; ++i)
    model.AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {i * 0.1, 0.0, 0.0}, {i * 0.1, 100.0, 0.0});
  // The viewport lives in a list of its own, apart from the lines it shows; the two are linked
  // only through the document.
  TCAD_EntityList sheet(&doc);
  TViewport_* v = sheet.AddViewport(1.0, 0, core::UnitZ3D, "VP");
  v->SetWidth(80);
  v->SetHeight(40);
  v->SetViewDir({0, 0, 1});
  // The lines cover x from 0 to 999.9 and y from 0 to 100, so this is the middle of the model.
  v->SetViewCenter({500, 50});
  v->SetViewHeight(200);
  // Announced once, after all the settings and before the loop, so the iterations draw a viewport
  // that no longer changes.
  v->NotifyChange(v);
  TRecorderContext rec;
  for (auto _ : state) {
    rec.GL.ClearLog();
    v->Render(rec.rci, {});
    benchmark::DoNotOptimize(rec.GL.Log().size());
  }
}
BENCHMARK(BM_ViewportOver10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
