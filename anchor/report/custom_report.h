#pragma once
// TCustomReport: the frame of every calculation report. It owns the print-library bridge and
// the stream of the finished report, and Build runs the fixed exchange with the library around
// the two steps a concrete report supplies: the static step (page frame) and the content step
// (report body).

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "anchor/report/print_dll_controller.h"
#include "core/base/memory_stream.h"

class QWidget;

namespace anchor::report {

class TCustomReport {
 public:
  /// The bridge gets the library path and the drawing parent and no formula font.
  TCustomReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath);
  virtual ~TCustomReport();
  TCustomReport(const TCustomReport&) = delete;
  TCustomReport& operator=(const TCustomReport&) = delete;

  /// Title page on, first page 1, page frame 0.
  void Init();
  /// Options, static step, static values, content step, pipelines, report; no result is tested.
  virtual void Build();

  std::int32_t FirstPageNumber() const { return FFirstPageNumber; }
  void SetFirstPageNumber(std::int32_t aValue) { FFirstPageNumber = aValue; }
  std::int32_t MasterReportID() const { return FMasterReportID; }
  void SetMasterReportID(std::int32_t aValue) { FMasterReportID = aValue; }
  bool ShowTitlePage() const { return FShowTitlePage; }
  void SetShowTitlePage(bool aValue) { FShowTitlePage = aValue; }
  TPrintDLL& PrintDLL() const { return *FPrintDLL; }
  core::TMemoryStream& Stream() { return *FStream; }

  /// A new opaque bitmap of the graphic's size: aColor (0x00BBGGRR) under the graphic, so that
  /// a transparent logo prints on that colour.
  static QImage GraphicToBitmap(const QImage& aGraphic, TColor aColor);

 protected:
  virtual void AddPipelineData() = 0;
  virtual void AddStaticValues() = 0;

 private:
  std::int32_t FFirstPageNumber = 0;
  std::int32_t FMasterReportID = 0;
  std::unique_ptr<TPrintDLL> FPrintDLL;
  bool FShowTitlePage = false;
  std::unique_ptr<core::TMemoryStream> FStream;
};

}  // namespace anchor::report
