// The report of the TR 029 design case of tests/cases, from its calculated result to PDF bytes,
// as each rebuild of the report page makes it: a report object with the hidden anchor scene, then
// Build through the built lib/Print.so. The counters split a report (ms):
//   scene        the report object with its hidden scene
//   content      the content and static steps without the formulas (sections, rows, picture)
//   typesetting  the formulas typeset by the equation renderer
//   library      lib/Print.so: the three trees read, laid out, paginated and written as PDF
// The library's share is measured by sending the built trees once more (the containers keep
// them); the content step is the rest of Build. Run from a release build:
//   QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a build/release/bin/anchor_report_bench
#include <benchmark/benchmark.h>

#include "anchor/report/tests/report_pdf.h"
#include "cad/document/bench/bench_application.h"

#include <chrono>

namespace {

using anchor::report::test::CaseNamed;
using anchor::report::test::TCaseReport;
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration aDuration) { return std::chrono::duration<double, std::milli>(aDuration).count(); }

void BM_ReportTR029Case(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  cad::document::bench::Application();
  TCaseReport cases(CaseNamed("tr029_case"));
  double scene = 0, content = 0, typesetting = 0, library = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto start = TClock::now();
    std::unique_ptr<anchor::report::TCustomAnchorReport> report = cases.NewReport();
    const auto made = TClock::now();
    // Every formula through the renderer as before, timed.
    anchor::report::TPipeDataContainer& pipe = report->PrintDLL().PipeData();
    const anchor::report::TPipeDataContainer::TTypesetter typeset = pipe.Typesetter();
    TClock::duration formulas{};
    pipe.SetTypesetter([&](const std::string& aFormula, bool aReportFonts) {
      const auto t = TClock::now();
      anchor::report::TPicture picture = typeset(aFormula, aReportFonts);
      formulas += TClock::now() - t;
      return picture;
    });
    report->Build();
    const auto built = TClock::now();
    bytes = report->Stream().Bytes().size();
    benchmark::DoNotOptimize(report->Stream().Bytes().data());

    state.PauseTiming();
    anchor::report::TPrintDLL& dll = report->PrintDLL();
    core::TMemoryStream again;
    const auto sent = TClock::now();
    dll.SetOptions();
    dll.AssignStaticValues();
    dll.CreatePipelines();
    dll.GetReport(again);
    const TClock::duration libraryTime = TClock::now() - sent;
    report.reset();
    state.ResumeTiming();

    scene += Ms(made - start);
    typesetting += Ms(formulas);
    library += Ms(libraryTime);
    content += Ms(built - made - formulas - libraryTime);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = scene / n;
  state.counters["content_ms"] = content / n;
  state.counters["typesetting_ms"] = typesetting / n;
  state.counters["library_ms"] = library / n;
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportTR029Case)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
