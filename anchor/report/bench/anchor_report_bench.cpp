// The report of the TR 029 design case of tests/cases, from its calculated result to PDF bytes,
// as each rebuild of the report page makes it: a report object with the hidden anchor scene, then
// Build through the built lib/Print.so. The counters split a report (ms):
//   scene        the report object with its hidden scene
//   typesetting  the formulas typeset by the equation renderer
//   library      lib/Print.so alone: the three trees of the report read, laid out, paginated and
//                written as PDF (the trees recorded once by the recording stand-in library and
//                sent to the exports directly)
//   content      the rest of Build: the content and static steps without the formulas (sections,
//                rows, scene picture) and the trees written as list streams
// Run from a release build for figures that mean something:
//   QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a build/release/bin/anchor_report_bench
#include <benchmark/benchmark.h>

#include "anchor/report/tests/report_pdf.h"
#include "anchor/report/tests/report_test_support.h"
#include "cad/document/bench/bench_application.h"
#include "print/tests/print_test_support.h"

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

  // The trees the report sends, as the recording library receives them.
  std::vector<std::uint8_t> options, statics, pipelines;
  {
    anchor::report::test::TFakeLog log("complete");
    cases.NewReport(anchor::report::test::FakeLibrary("complete"))->Build();
    options = log.Stream("SetOptions");
    statics = log.Stream("AssignStaticValues");
    pipelines = log.Stream("CreatePipelines");
  }
  print::test::TPrintLibrary library;

  double scene = 0, content = 0, typesetting = 0, libraryMs = 0;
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
    report.reset();
    const auto sent = TClock::now();
    library.Send(library.SetOptions, options);
    library.Send(library.AssignStaticValues, statics);
    library.Send(library.CreatePipelines, pipelines);
    benchmark::DoNotOptimize(library.Report().size());
    const TClock::duration libraryTime = TClock::now() - sent;
    state.ResumeTiming();

    scene += Ms(made - start);
    typesetting += Ms(formulas);
    libraryMs += Ms(libraryTime);
    content += Ms(built - made - formulas - libraryTime);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["scene_ms"] = scene / n;
  state.counters["content_ms"] = content / n;
  state.counters["typesetting_ms"] = typesetting / n;
  state.counters["library_ms"] = libraryMs / n;
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportTR029Case)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
