#pragma once
// TfrmReport: the print preview tab. It rebuilds the report of the current design case when
// the main window shows it or a report option changes, previews the PDF the print library
// answered, pages and zooms it, prints it and exports it as a PDF file, and edits the report
// options the project stores (header date, project data).
//
// A report that could not be made (no report for the design method, the guard of the report
// refused the case, the print library is missing or not ready, unreadable output) shows its
// reason in place of the pages; print and export are then off.

#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

#include "anchor/report/custom_report.h"
#include "app/forms/frm_custom.h"

class QAction;
class QGroupBox;
class QLabel;
class QPrinter;
class QStackedWidget;
class QToolButton;

namespace app {
class TAnchorPosition;
class TcxCheckBox;
class TcxCurrencyEdit;
class TcxDateEdit;
class TcxRadioButton;
}  // namespace app

namespace cad::document {
class TGLMaterialLibrary;
}

namespace anchor::ui {

class TReportEditors;
class TReportViewer;

enum TReportCommand : int {
  kZoomWholePage = 9001,
  kZoomPageWidth = 9002,
  kZoom100Percent = 9003,
  kExportPdf = 9004,
  kPrint = 9005,
  kFirstPage = 9011,
  kPrevPage = 9012,
  kNextPage = 9013,
  kLastPage = 9014,
};

/// What a report is made for.
struct TReportRequest {
  const app::TAnchorPosition* Position = nullptr;
  /// The parent of the report's drawing panels (the page).
  QWidget* DrawingParent = nullptr;
  std::string DLLPath;
  cad::document::TGLMaterialLibrary* MaterialLibrary = nullptr;
};
/// Makes the report of the request's design method and edition; nullptr when there is none.
using TReportFactory = std::function<std::unique_ptr<report::TCustomReport>(const TReportRequest&)>;

/// The program's reports: the calculation report of the design case's method and edition
/// (TR 029, ACI 318-08, -11, -14), nullptr for any other. The report's scene draws with the
/// graphic page's materials.
std::unique_ptr<report::TCustomReport> CreateAnchorReport(const TReportRequest& aRequest);

/// The save dialog of the export: where it opens and what it proposes.
struct TExportDialogState {
  QString InitialDir;
  QString FileName;
  QString DefaultSuffix = QStringLiteral("pdf");
  // In the form the project dialogs keep theirs; the dialog shows it through app::QtNameFilter.
  QString Filter = QStringLiteral("PDF|*.pdf");
};

class TfrmReport : public app::TfrmCustom {
  Q_OBJECT
 public:
  /// The chosen file; empty when cancelled.
  using TSaveDialog = std::function<QString(const TExportDialogState&)>;
  /// Opens the written file for the user; false when that failed.
  using TFileOpener = std::function<bool(const QUrl&)>;
  using TErrorDisplay = std::function<void(const QString&)>;
  /// A note for the user that needs no action of the program (an information box).
  using TNoteDisplay = std::function<void(const QString&)>;
  /// The print dialog: true to print with the printer's settings (range included).
  using TPrintDialog = std::function<bool(QPrinter&, int aCurrentPage, int aPageCount)>;

  /// The text of the reason page when no report could be made.
  static constexpr const char* kNoReportText = "no report for this design method and unit system";

  explicit TfrmReport(QWidget* aOwner = nullptr);
  ~TfrmReport() override;

  /// The program's report maker, taken by every page made afterwards (none by default).
  static void RegisterReportFactory(TReportFactory aFactory);
  void SetReportFactory(TReportFactory aValue) { FReportFactory = std::move(aValue); }
  void SetSaveDialog(TSaveDialog aValue) { FSaveDialog = std::move(aValue); }
  void SetFileOpener(TFileOpener aValue) { FFileOpener = std::move(aValue); }
  void SetErrorDisplay(TErrorDisplay aValue) { FErrorDisplay = std::move(aValue); }
  void SetNoteDisplay(TNoteDisplay aValue) { FNoteDisplay = std::move(aValue); }
  void SetPrintDialog(TPrintDialog aValue) { FPrintDialog = std::move(aValue); }

  void Init() override;
  void InitControlTags() override;
  void InitEditors() override;
  void LoadResStrings() override;
  void NotifyChange(int aLastChangedItem) override;
  void UpdateVisibilities() override;
  void FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) override;
  void ActButtonExecute(QObject* aSender) override;

  /// Rebuilds the report of the current anchor result and shows it.
  void UpdateReport();
  /// The wheel over the viewer: Ctrl zooms by 10 %, otherwise the pages scroll by 50 pixels.
  void MouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, bool& aHandled);

  // The viewer's events.
  void ppvViewerClick();
  void ppvViewerPageChange();
  /// While the viewer prints, print, export, zoom and the page editor are off.
  void ppvViewerPrintStateChange(bool aBusy);

  std::int32_t MasterReportID() const { return FMasterReportID; }
  void SetMasterReportID(std::int32_t aValue) { FMasterReportID = aValue; }
  /// The graphic page's materials, handed to each new report for its scene.
  void SetMaterialLibrary(cad::document::TGLMaterialLibrary* aValue) { FMaterialLibrary = aValue; }
  cad::document::TGLMaterialLibrary* MaterialLibrary() const { return FMaterialLibrary; }

  /// The report built last; nullptr before the first build or when none could be made.
  report::TCustomReport* Report() const { return FReport.get(); }
  /// Builds started since the page was made (a build that stopped early counts too).
  int ReportBuilds() const { return FReportBuilds; }
  /// The reason shown instead of the pages; empty while a report shows.
  QString ReasonText() const;
  /// Writes the shown report to aFileName as it is, replacing the file only once the whole
  /// report is written; aError tells why not.
  bool ExportTo(const QString& aFileName, QString& aError) const;
  TReportEditors* Editors() const { return FEditors.get(); }
  TReportViewer* Viewer() const { return ppvViewer; }
  /// Where the pointer is, in screen coordinates (tests set their own).
  void SetCursorPosition(std::function<QPoint()> aValue) { FCursorPosition = std::move(aValue); }

  // Members of the form description.
  QWidget* pnlOptions = nullptr;
  QGroupBox* lgPrintPreview = nullptr;
  QGroupBox* lgPageAndZoom = nullptr;
  QGroupBox* lgDate = nullptr;
  QGroupBox* lgPrintOptions = nullptr;
  QWidget* liDateSelected2 = nullptr;
  QStackedWidget* pnlPreview = nullptr;
  TReportViewer* ppvViewer = nullptr;
  QLabel* lblReason = nullptr;
  QAction* actZoomWholePage = nullptr;
  QAction* actZoomPageWidth = nullptr;
  QAction* actZoom100Percent = nullptr;
  QAction* actExportPdf = nullptr;
  QAction* actPrint = nullptr;
  QAction* actFirstPage = nullptr;
  QAction* actPrevPage = nullptr;
  QAction* actNextPage = nullptr;
  QAction* actLastPage = nullptr;
  QToolButton* btnZoomWholePage = nullptr;
  QToolButton* btnZoomPageWidth = nullptr;
  QToolButton* btnZoom100Percent = nullptr;
  QToolButton* btnExportPDF = nullptr;
  QToolButton* btnPrint = nullptr;
  QToolButton* btnFirstPage = nullptr;
  QToolButton* btnPrevPage = nullptr;
  QToolButton* btnNextPage = nullptr;
  QToolButton* btnLastPage = nullptr;
  QToolButton* btnToday = nullptr;
  app::TcxCurrencyEdit* edtCurrentPage = nullptr;
  app::TcxDateEdit* edtDateSelected = nullptr;
  app::TcxCheckBox* chkPrintProjectData = nullptr;
  app::TcxRadioButton* rbDateNone = nullptr;
  app::TcxRadioButton* rbDateCurrent = nullptr;
  app::TcxRadioButton* rbDateSelected = nullptr;

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  void BuildOptions();
  /// Shows aText in place of the pages.
  void ShowReason(const QString& aText);
  /// Loads the report's stream into the viewer, or shows why there is nothing to load.
  void ShowReport();
  void ExportPdf();
  void Print();
  void ShowError(const QString& aText) const;
  void ShowNote(const QString& aText) const;
  bool ViewerHasFocusOrPointer() const;

  std::unique_ptr<TReportEditors> FEditors;
  std::unique_ptr<report::TCustomReport> FReport;
  cad::document::TGLMaterialLibrary* FMaterialLibrary = nullptr;
  std::int32_t FMasterReportID = 0;
  int FReportBuilds = 0;
  bool FBusy = false;
  TReportFactory FReportFactory;
  TSaveDialog FSaveDialog;
  TFileOpener FFileOpener;
  TErrorDisplay FErrorDisplay;
  TNoteDisplay FNoteDisplay;
  TPrintDialog FPrintDialog;
  std::function<QPoint()> FCursorPosition;
};

}  // namespace anchor::ui
