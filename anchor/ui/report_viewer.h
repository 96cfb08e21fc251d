#pragma once
// TReportViewer: the preview of the finished report. The print library answers the report as
// PDF bytes; the viewer reads them (in place of the report-archive reader) and shows every
// page one below the other, white on the page's grey, 30 pixels apart. Pages are counted
// from 1 here, as the page editor shows them.

#include <QBuffer>
#include <QByteArray>
#include <QPdfView>

#include <memory>

#include "app/project/report.h"

class QPdfDocument;
class QPrinter;

namespace anchor::ui {

class TReportViewer : public QPdfView {
  Q_OBJECT
 public:
  /// Space around and between the pages, in pixels.
  static constexpr int kPageSpace = 30;
  /// The step of the wheel's zoom and of the scroll keys.
  static constexpr int kZoomStep = 10;
  static constexpr int kScrollStep = 50;

  explicit TReportViewer(QWidget* aParent = nullptr);
  ~TReportViewer() override;

  /// Reads the report; false (and the viewer empty) when the bytes are no readable PDF with at
  /// least one page. aError then tells why.
  bool Load(const QByteArray& aBytes, QString& aError);
  /// Shows nothing.
  void Clear();
  /// A readable report is shown.
  bool HasReport() const { return FHasReport; }
  const QByteArray& Bytes() const { return FBytes; }
  QPdfDocument* Document() const { return FDocument; }

  /// The report's page count; 1 without a report.
  int PageCount() const;
  /// 1 .. PageCount.
  int CurrentPage() const;
  /// Shows the page, held to 1 .. PageCount.
  void GotoPage(int aPage);
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(CurrentPage() - 1); }
  void NextPage() { GotoPage(CurrentPage() + 1); }
  void LastPage() { GotoPage(PageCount()); }

  app::TZoomSettingType ZoomSetting() const { return FZoomSetting; }
  /// Whole page, page width, 100 % or a percentage; the current page stays in view.
  void SetZoomSetting(app::TZoomSettingType aValue);
  /// The zoom in percent of the page's real size, also while a fit setting decides it.
  int ZoomPercentage() const;
  /// Switches to the percentage setting (at least 10 %).
  void SetZoomPercentage(int aValue);
  /// Scrolls the pages by aDelta pixels; a positive delta moves towards the start.
  void ScrollBy(int aDelta);

  /// Renders the pages aFrom .. aTo (1-based) onto the printer at its resolution, each page
  /// fitted into the printable area; false when there is nothing to print or the printer fails.
  bool PrintTo(QPrinter& aPrinter, int aFrom, int aTo) const;

 signals:
  /// The current page changed (scrolled, paged or after loading).
  void PageChanged(int aPage);
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;

 private:
  void ApplyZoom();
  /// The zoom factor that fits the current page's width (or the whole page) into the view.
  double FitFactor(bool aWholePage) const;
  /// Shows aPage again once the new zoom is laid out.
  void KeepPage(int aPage);

  QByteArray FBytes;
  QBuffer FBuffer;
  QPdfDocument* FDocument = nullptr;
  bool FHasReport = false;
  app::TZoomSettingType FZoomSetting = app::TZoomSettingType::zsPageWidth;
  int FPercentage = 100;
};

}  // namespace anchor::ui
