// libFuzzer target: any bytes as the report the print library answered. The viewer either
// shows a report with at least one page, whose pages it can page through and render, or tells
// why not and shows nothing. A crash, a hang or a sanitizer report is a bug. Built only with
// clang (-DSUITE_FUZZ=ON).

#include <QApplication>
#include <QPdfDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "anchor/ui/report_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "report_pdf_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication* app = (setenv("QT_QPA_PLATFORM", "offscreen", 0), new QApplication(argc, argv));
  static_cast<void>(app);
  static anchor::ui::TReportViewer* viewer = new anchor::ui::TReportViewer();
  QString error;
  const bool shown =
      viewer->Load(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), error);
  if (shown && !error.isEmpty()) std::abort();  // a shown report has no error
  if (!shown && (viewer->HasReport() || viewer->PageCount() != 1 || error.isEmpty())) std::abort();
  if (shown) {
    if (viewer->PageCount() < 1) std::abort();
    viewer->LastPage();
    if (viewer->CurrentPage() < 1 || viewer->CurrentPage() > viewer->PageCount()) std::abort();
    viewer->Document()->render(0, QSize(60, 80));
  }
  viewer->Clear();
  return 0;
}
