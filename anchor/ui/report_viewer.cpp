/*
 * Shows a PDF held in memory as a column of pages and turns zoom, paging and print requests into
 * calls on the PDF view and its document. Load copies the bytes, opens a buffer over them and lets
 * the document read from that buffer, so the three belong together and Clear releases them
 * together. Page numbers start at 1 for callers and at 0 in the PDF classes. The zoom is kept as a
 * setting plus a percentage; ApplyZoom turns the pair into the view's mode and factor.
 */
#include "anchor/ui/report_viewer.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace anchor::ui {

namespace {

constexpr int kSmallestPercentage = 10;
// Pages go to the printer as pictures; above this resolution they grow to hundreds of
// megabytes each without looking any sharper on paper.
constexpr int kLargestPrintResolution = 300;

QString DocumentErrorText(QPdfDocument::Error aError) {
  switch (aError) {
    case QPdfDocument::Error::DataNotYetAvailable: return QStringLiteral("the report is incomplete");
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("the report was not found");
    case QPdfDocument::Error::InvalidFileFormat: return QStringLiteral("the report is no readable PDF");
    case QPdfDocument::Error::IncorrectPassword: return QStringLiteral("the report is protected by a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return QStringLiteral("the report is protected in an unsupported way");
    default: return QStringLiteral("the report could not be read");
  }
}

}  // namespace

// The document is a child of the viewer, so Qt deletes it along with the viewer.
TReportViewer::TReportViewer(QWidget* aParent) : QPdfView(aParent), FDocument(new QPdfDocument(this)) {
  setObjectName(QStringLiteral("ppvViewer"));
  setPageMode(PageMode::MultiPage);
  setDocumentMargins(QMargins(kPageSpace, kPageSpace, kPageSpace, kPageSpace));
  setPageSpacing(kPageSpace);
  setFocusPolicy(Qt::StrongFocus);
  // The space around the pages is the page form's grey; the pages themselves are white.
  QPalette colours = palette();
  colours.setColor(QPalette::Dark, QColor(227, 228, 228));
  setPalette(colours);
  connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
          [this](int aPage) { emit PageChanged(aPage + 1); });
  ApplyZoom();
}

// Detaches the document while the viewer's own members still exist. Signals are blocked first, so
// a page change caused by this cannot reach receivers as PageChanged.
TReportViewer::~TReportViewer() {
  blockSignals(true);
  setDocument(nullptr);
}

bool TReportViewer::Load(const QByteArray& aBytes, QString& aError) {
  Clear();
  FBytes = aBytes;
  FBuffer.setBuffer(&FBytes);
  FBuffer.open(QIODevice::ReadOnly);
  // The whole PDF already lies in the buffer, so the status is tested right after load without
  // waiting for a signal.
  FDocument->load(&FBuffer);
  if (FDocument->status() != QPdfDocument::Status::Ready || FDocument->pageCount() < 1) {
    // The reason is read before Clear closes the document that holds it.
    aError = FDocument->status() == QPdfDocument::Status::Ready ? QStringLiteral("the report has no pages")
                                                                : DocumentErrorText(FDocument->error());
    Clear();
    return false;
  }
  // Set before ApplyZoom, because FitFactor and CurrentPage answer with their defaults while it is
  // false.
  FHasReport = true;
  setDocument(FDocument);
  ApplyZoom();
  pageNavigator()->jump(0, QPointF(), 0);
  // The navigator signals only a change of page. If it already stood on index 0, listeners would
  // hear nothing of the new report without this.
  emit PageChanged(1);
  return true;
}

// Releases each part before the one it reads from: view, document, buffer, bytes.
void TReportViewer::Clear() {
  setDocument(nullptr);
  FDocument->close();
  FBuffer.close();
  FBytes.clear();
  FHasReport = false;
}

int TReportViewer::PageCount() const { return FHasReport ? FDocument->pageCount() : 1; }

int TReportViewer::CurrentPage() const {
  return FHasReport ? std::clamp(pageNavigator()->currentPage() + 1, 1, PageCount()) : 1;
}

// PriorPage and NextPage rely on this clamp: on page 1 PriorPage asks for 0 and stays on page 1.
void TReportViewer::GotoPage(int aPage) {
  if (!FHasReport) return;
  pageNavigator()->jump(std::clamp(aPage, 1, PageCount()) - 1, QPointF(), 0);
}

void TReportViewer::SetZoomSetting(app::TZoomSettingType aValue) {
  // Read before the zoom changes, since the new layout can move another page into view.
  const int page = CurrentPage();
  FZoomSetting = aValue;
  if (aValue == app::TZoomSettingType::zs100Percent) FPercentage = 100;
  ApplyZoom();
  KeepPage(page);
}

void TReportViewer::KeepPage(int aPage) {
  GotoPage(aPage);
  // A new zoom may bring or take a scroll bar; the view lays the pages out again once the
  // resize is through and would then show another page.
  QTimer::singleShot(0, this, [this, aPage] {
    if (CurrentPage() != aPage) GotoPage(aPage);
  });
}

// At 96 dpi a page of 600 x 900 points measures 800 x 1200 pixels. In a view of 860 x 960, less 30
// pixels on each side, the width gives 800 / 800 = 1.0 and the height 900 / 1200 = 0.75; the whole
// page takes the smaller. A view smaller than its margins gives zero or less, so callers apply the
// lower bound.
double TReportViewer::FitFactor(bool aWholePage) const {
  if (!FHasReport) return 1.0;
  // The page's size at 100 % is its size in points at the screen's resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double pixelsPerPoint = (screen ? screen->logicalDotsPerInch() : 96.0) / 72.0;
  const QSizeF page = FDocument->pagePointSize(CurrentPage() - 1) * pixelsPerPoint;
  if (page.isEmpty()) return 1.0;
  const QSize view = viewport()->size();
  const double width = (view.width() - 2.0 * kPageSpace) / page.width();
  if (!aWholePage) return width;
  return std::min(width, (view.height() - 2.0 * kPageSpace) / page.height());
}

void TReportViewer::ApplyZoom() {
  switch (FZoomSetting) {
    case app::TZoomSettingType::zsWholePage:
      // The view's own fit leaves out the margins above and below: the page would not show
      // whole.
      setZoomMode(ZoomMode::Custom);
      setZoomFactor(std::max(kSmallestPercentage / 100.0, FitFactor(true)));
      break;
    case app::TZoomSettingType::zsPageWidth: setZoomMode(ZoomMode::FitToWidth); break;
    // Also serves zs100Percent, for which both setters leave FPercentage at 100.
    default:
      setZoomMode(ZoomMode::Custom);
      setZoomFactor(FPercentage / 100.0);
      break;
  }
}

int TReportViewer::ZoomPercentage() const {
  if (FZoomSetting != app::TZoomSettingType::zsWholePage && FZoomSetting != app::TZoomSettingType::zsPageWidth)
    return FPercentage;
  if (!FHasReport) return 100;
  const double factor = FitFactor(FZoomSetting == app::TZoomSettingType::zsWholePage);
  return std::max(kSmallestPercentage, static_cast<int>(std::lround(factor * 100.0)));
}

void TReportViewer::SetZoomPercentage(int aValue) {
  const int page = CurrentPage();
  FPercentage = std::max(kSmallestPercentage, aValue);
  FZoomSetting = FPercentage == 100 ? app::TZoomSettingType::zs100Percent : app::TZoomSettingType::zsPercentage;
  ApplyZoom();
  KeepPage(page);
}

void TReportViewer::ScrollBy(int aDelta) { verticalScrollBar()->setValue(verticalScrollBar()->value() - aDelta); }

// The range is put in order first: pages 4 to 2 of a five-page report print page 4 alone.
bool TReportViewer::PrintTo(QPrinter& aPrinter, int aFrom, int aTo) const {
  if (!FHasReport) return false;
  aFrom = std::clamp(aFrom, 1, PageCount());
  aTo = std::clamp(aTo, aFrom, PageCount());
  QPainter painter;
  if (!painter.begin(&aPrinter)) return false;
  // At 600 dpi a page of 612 x 792 points is rendered at 300 dpi as 2550 x 3300 pixels and then
  // drawn at its real size of 5100 x 6600.
  const int resolution = std::min(aPrinter.resolution(), kLargestPrintResolution);
  const QRectF area = aPrinter.pageLayout().paintRectPixels(aPrinter.resolution());
  for (int page = aFrom; page <= aTo; ++page) {
    if (page > aFrom && !aPrinter.newPage()) return false;
    const QSizeF points = FDocument->pagePointSize(page - 1);
    const QSize pixels = (points * resolution / 72.0).toSize();
    const QImage image = FDocument->render(page - 1, pixels);
    if (image.isNull()) return false;
    QSizeF target = points * aPrinter.resolution() / 72.0;
    // Shrinks a page that exceeds the printable area and never enlarges one, because the bound is
    // at most the target itself.
    target.scale(area.size().boundedTo(target), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), target), image);
  }
  return painter.end();
}

void TReportViewer::resizeEvent(QResizeEvent* aEvent) {
  QPdfView::resizeEvent(aEvent);
  // The whole-page factor is a fixed number to the view, so it must be worked out anew for each
  // size. FitToWidth is followed by the view itself.
  if (FZoomSetting == app::TZoomSettingType::zsWholePage) ApplyZoom();
}

void TReportViewer::mousePressEvent(QMouseEvent* aEvent) {
  QPdfView::mousePressEvent(aEvent);
  emit Clicked();
}

}  // namespace anchor::ui
