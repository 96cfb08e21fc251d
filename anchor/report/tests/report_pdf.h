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
#include "testing/pdf_tools.h"

#include <QWidget>

#include <algorithm>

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

namespace anchor::report::test {

/// A table of the report read back from the text of pdftotext -layout: the line of its heads
/// and the value lines under it, each value given to the head whose columns it shares.
struct TReadTable {
  std::string Error;                             // empty when the table was found
  std::vector<std::vector<std::string>> Rows;    // per value line, one text per head ("" none)
};

namespace detail {

// Columns [first, last) of a text in a line (UTF-8 code points as pdftotext lays them out).
struct TSpan {
  std::size_t First = 0, Last = 0;
};

inline std::vector<std::size_t> CodePointStarts(const std::string& aLine) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < aLine.size(); ++i)
    if ((static_cast<unsigned char>(aLine[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

/// Runs of text separated by two blanks or more, as columns.
inline std::vector<std::pair<TSpan, std::string>> Cells(const std::string& aLine) {
  std::vector<std::pair<TSpan, std::string>> cells;
  const std::vector<std::size_t> starts = CodePointStarts(aLine);
  std::size_t column = 0;
  while (column < starts.size()) {
    if (aLine[starts[column]] == ' ') {
      ++column;
      continue;
    }
    std::size_t end = column;
    while (end < starts.size() && !(aLine[starts[end]] == ' ' && end + 1 < starts.size() && aLine[starts[end + 1]] == ' '))
      ++end;
    std::size_t last = end;
    while (last > column && aLine[starts[last - 1]] == ' ') --last;
    const std::size_t from = starts[column], to = last < starts.size() ? starts[last] : aLine.size();
    cells.push_back({{column, last}, aLine.substr(from, to - from)});
    column = end;
  }
  return cells;
}

}  // namespace detail

/// In aText from aFrom on: the first line that holds aHeads (blanks left out) one after the
/// other, and up to aRows lines after it until an empty one. A value belongs to the head whose
/// columns overlap it most; a value under no head makes the read fail.
inline TReadTable ReadTable(const std::string& aText, std::size_t aFrom, const std::vector<std::string>& aHeads,
                            std::size_t aRows = 1) {
  TReadTable table;
  std::vector<std::string> lines;
  {
    std::size_t at = aFrom;
    while (at < aText.size()) {
      const std::size_t end = aText.find('\n', at);
      lines.push_back(aText.substr(at, end == std::string::npos ? std::string::npos : end - at));
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // Squeeze the line, remembering the column of every code point kept.
    const std::string& line = lines[l];
    const std::vector<std::size_t> starts = detail::CodePointStarts(line);
    std::string squeezed;
    std::vector<std::size_t> columnOf;  // per byte of squeezed
    for (std::size_t c = 0; c < starts.size(); ++c) {
      const std::size_t to = c + 1 < starts.size() ? starts[c + 1] : line.size();
      if (line[starts[c]] == ' ') continue;
      for (std::size_t b = starts[c]; b < to; ++b) {
        squeezed += line[b];
        columnOf.push_back(c);
      }
    }
    std::vector<detail::TSpan> spans;
    std::size_t at = 0;
    bool found = true;
    for (const std::string& head : aHeads) {
      const std::string key = suite::testing::Squeezed(head);
      const std::size_t hit = squeezed.find(key, at);
      if (hit == std::string::npos || (!spans.empty() && hit != at)) {
        found = false;
        break;
      }
      spans.push_back({columnOf[hit], columnOf[hit + key.size() - 1] + 1});
      at = hit + key.size();
    }
    if (!found) continue;
    for (std::size_t r = l + 1; r < lines.size() && table.Rows.size() < aRows; ++r) {
      if (lines[r].find_first_not_of(' ') == std::string::npos) break;
      std::vector<std::string> row(aHeads.size());
      for (const auto& [span, text] : detail::Cells(lines[r])) {
        std::size_t best = aHeads.size(), bestOverlap = 0;
        for (std::size_t h = 0; h < spans.size(); ++h) {
          const std::size_t first = std::max(span.First, spans[h].First), last = std::min(span.Last, spans[h].Last);
          if (last > first && last - first > bestOverlap) {
            best = h;
            bestOverlap = last - first;
          }
        }
        if (best == aHeads.size()) {
          table.Error = "\"" + text + "\" stands under no head in:\n" + line + "\n" + lines[r];
          return table;
        }
        row[best] += (row[best].empty() ? "" : " ") + text;
      }
      table.Rows.push_back(row);
    }
    return table;
  }
  table.Error = "no line with the heads";
  for (const std::string& head : aHeads) table.Error += " \"" + head + "\"";
  return table;
}

}  // namespace anchor::report::test
