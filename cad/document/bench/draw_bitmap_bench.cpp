// The report picture of a large drawing: 10 000 lines rendered off screen by DrawBitmap2
// into an A4 page at 300 dpi (2480 x 3508 pixels). Needs a display (xvfb-run) and Mesa:
//   xvfb-run -a build/release/bin/cad_document_bench --benchmark_filter=DrawBitmap2
#include "cad/document/cad_document.h"
#include "cad/document/bench/bench_application.h"

#include <benchmark/benchmark.h>


namespace {

using namespace cad::document;

TCAD_Document& Drawing() {
  bench::Application();
  static TCAD_Document* doc = [] {
    auto* d = new TCAD_Document;
    d->New(true);
    d->SetCurrentColIndex(1);
    for (int i = 0; i < 10000; ++i) {
      const double x = i % 100, y = i / 100;
      d->CurrentConstruction()->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {x, y, 0}, {x + 0.8, y + 0.5, 0});
    }
    return d;
  }();
  return *doc;
}

void DrawBitmap2_10000Lines_A4_300dpi(benchmark::State& state) {
  TCAD_Document& doc = Drawing();
  QImage page(2480, 3508, QImage::Format_RGB32);
  for (auto _ : state) {
    doc.DrawBitmap2(page, 1.05, true);
    benchmark::DoNotOptimize(page.constBits());
  }
}
BENCHMARK(DrawBitmap2_10000Lines_A4_300dpi)->Unit(benchmark::kMillisecond);

}  // namespace
