/*
 * Runs one report from options to finished bytes: Build feeds the print library in a fixed order
 * and collects the result in the stream, with the derived class filling in values between the
 * library calls.
 */
#include "anchor/report/custom_report.h"

#include <QPainter>

namespace anchor::report {

TCustomReport::TCustomReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath)
    : FStream(std::make_unique<core::TMemoryStream>()) {
  FPrintDLL = std::make_unique<TPrintDLL>(aDLLPath, aDrawingPanelParent, nullptr);
}

TCustomReport::~TCustomReport() {
  FPrintDLL.reset();
  FStream.reset();
}

void TCustomReport::Init() {
  FShowTitlePage = true;
  FFirstPageNumber = 1;
  FMasterReportID = 0;
}

void TCustomReport::Build() {
  // Without this a second Build would start on a stream still holding the previous report.
  FStream->Clear();
  FPrintDLL->Options().SetDisplayTitelblatt(FShowTitlePage);
  FPrintDLL->Options().SetStartPageNumber(FFirstPageNumber);
  FPrintDLL->SetOptions();
  AddStaticValues();
  FPrintDLL->AssignStaticValues();
  AddPipelineData();
  FPrintDLL->CreatePipelines();
  FPrintDLL->GetReport(*FStream);
}

QImage TCustomReport::GraphicToBitmap(const QImage& aGraphic, TColor aColor) {
  QImage bitmap(aGraphic.width(), aGraphic.height(), QImage::Format_ARGB32);
  // Red sits in the lowest byte: 0x000000FF gives QColor(255, 0, 0).
  const auto bgr = static_cast<std::uint32_t>(aColor);
  bitmap.fill(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255));
  if (!aGraphic.isNull()) {
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, aGraphic);
  }
  return bitmap;
}

}  // namespace anchor::report
