#pragma once
// Layout of a report: the body's sub-reports become blocks through the template table, the
// blocks are paginated under the page frame of the "Master" module and painted into a PDF.

#include <QPainter>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/report_tree.h"

class QPaintDevice;

namespace print {

/// One piece of the body that is placed whole: its height in points and how to paint it into
/// the rectangle it gets.
struct TBlock {
  double Height = 0;
  bool KeepWithNext = false;  // headings, formulas and table heads stay with what follows
  bool PageBreak = false;
  std::function<void(QPainter&, const QRectF&)> Paint;
  /// A table's head: painted above the block again when the block opens a page.
  std::shared_ptr<const TBlock> Head;
};

struct TLayoutContext {
  const TReportOptions& Options;
  QPaintDevice* Device = nullptr;  // text is measured for the device it is painted on
  double Width = 0;                // of the body, points
};

/// A sub-report's blocks, by the template of its name; a name without template gets the
/// generic label/value template and is logged.
std::vector<TBlock> LayoutSubReport(const TSubReport& aSubReport, const TLayoutContext& aContext);

/// The size in pixels at 96 dpi of the pictures a template of that module lays out itself.
std::optional<QSize> TemplatePictureSize(const std::string& aModule, const std::string& aPicture);

/// Which blocks go on which page: a list of pages, each the indices of its blocks.
std::vector<std::vector<std::size_t>> Paginate(const std::vector<TBlock>& aBlocks, double aPageHeight);

struct TReportInput {
  TReportOptions Options;
  TStaticValues StaticValues;
  std::vector<TSubReport> SubReports;
  std::int32_t MasterReportID = 0;
};

/// The whole report as PDF bytes (deterministic: see pdf_bytes.h).
std::vector<std::uint8_t> RenderReport(const TReportInput& aInput);

/// Writes a line to the library's log (standard log stream).
void LogPrint(const std::string& aText);

}  // namespace print
