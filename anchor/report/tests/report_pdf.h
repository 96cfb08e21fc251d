#pragma once
// One design case of cases/ reported as the report page makes it: the case loaded and its
// anchor calculated (report_cases.h), then a report object of the case's method with the hidden
// anchor scene, built through the built lib/Print.so into PDF bytes. Shared by the report tests
// and the report benchmark.

#include "anchor/report/tests/report_cases.h"

#include "anchor/report/anchor_report.h"
#include "anchor/graphics/scene_materials.h"
#include "anchor/report/report_scene.h"
#include "cad/document/gl_material.h"
#include "app/language_resources.h"
#include "calc/custom_nachweis.h"

#include <QWidget>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace anchor::report::test {

inline std::string PrintLibraryPath() { return std::string(SUITE_BINARY_DIR) + "/bin/lib/Print.so"; }
inline std::string OutputDir() {
  const std::string dir = std::string(SUITE_BINARY_DIR) + "/anchor_report_tests";
  std::filesystem::create_directories(dir);
  return dir;
}
inline std::string ReferenceDir() { return std::string(SUITE_SOURCE_DIR) + "/anchor/report/tests/references/"; }

/// Each report object loads lib/Print.so and frees it, as in the program; one reference held
/// for the run keeps what the library's static set-up allocates reachable until exit, so that
/// the leak checker does not report it at every unload.
inline void PinPrintLibrary() {
  [[maybe_unused]] static void* const pinned = dlopen(PrintLibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
}

class TCaseReport {
 public:
  explicit TCaseReport(const TReportCase& aCase) : FCase(aCase), FRun(aCase.Country) {
    PinPrintLibrary();
    FResult = LoadAndCalculate(FRun, aCase);
    FParent.resize(800, 600);
    // The scene's materials, as the program's graphic page hands them to the report.
    anchor::graphics::SetSceneMaterials(FMaterials);
  }

  app::design_case::TDesignCaseRun& Run() { return FRun; }
  calc::TDuebelResult& Result() const { return *FResult; }

  /// A new report object of the case's method, as each rebuild of the report page makes one.
  /// aLibrary: another print library in place of the built lib/Print.so.
  std::unique_ptr<TCustomAnchorReport> NewReport(const std::string& aLibrary = PrintLibraryPath()) {
    TAnchorReportSource source = TAnchorReportSource::FromDataModule();
    auto scene = std::make_unique<TReportScene>(&FParent, &FMaterials, source.Position);
    auto report = CreateAnchorReport(*source.Position, &FParent, aLibrary, std::move(source), std::move(scene));
    if (!report) throw std::runtime_error(std::string(FCase.Name) + ": no report class for its method");
    report->Init();
    return report;
  }

  /// Builds a new report and returns its PDF bytes (empty when nothing was built).
  std::vector<std::uint8_t> Build() {
    std::unique_ptr<TCustomAnchorReport> report = NewReport();
    report->Build();
    return report->Stream().Bytes();
  }

  /// Builds and writes NAME.pdf into the test's output folder; its path.
  std::string WritePdf() {
    const std::vector<std::uint8_t> bytes = Build();
    const std::string path = OutputDir() + "/" + FCase.Name + ".pdf";
    // Several tests of one case run at the same time under ctest and write the same file: each
    // writes its own temporary file and renames it, so a reader never sees a half-written PDF.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    std::ofstream(temporary, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::rename(temporary, path);
    return path;
  }

  /// The performed verifications of the governing combination, in list order.
  std::vector<const calc::TCustomNachweis*> Performed() const {
    std::vector<const calc::TCustomNachweis*> list;
    const calc::TLastKombination* governing = Governing(*FResult);
    if (governing && governing->LastfallResult() && governing->LastfallResult()->FNachweise)
      for (const calc::TCustomNachweis* n : *governing->LastfallResult()->FNachweise)
        if (n->NachweisGefuehrt()) list.push_back(n);
    return list;
  }

  /// The verdict's text: 20000052 for an acceptable result, else 20000051.
  std::string Verdict() const { return app::GetLanguageText(FResult->IsAcceptable() ? 20000052 : 20000051); }

 private:
  const TReportCase& FCase;
  app::design_case::TDesignCaseRun FRun;
  calc::TDuebelResult* FResult = nullptr;
  cad::document::TGLMaterialLibrary FMaterials;  // the graphic page's library
  QWidget FParent;  // the report page's place for the hidden scene
};

}  // namespace anchor::report::test

