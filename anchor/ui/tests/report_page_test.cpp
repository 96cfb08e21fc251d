// The report page: paging, zoom, keys and wheel over a 3- and a 5-page report, the report
// options and their rebuild, the PDF export (atomic, the written file opened as a file
// address), printing, the reason shown when there is no report, and pictures of the page: with
// a generated report, and with the real report of the TR 029 design case of anchor/report's tests.

#include "anchor/ui/tests/ui_env.h"

#include <QBuffer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <stdexcept>

#include "anchor/report/custom_report.h"
#include "anchor/report/tests/report_pdf.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/report_editors.h"
#include "anchor/ui/report_viewer.h"
#include "anchor/ui/tests/page_tags.h"
#include "app/forms/cx_editors.h"
#include "app/project/anchor_project.h"
#include "app/project/report.h"
#include "calc/result.h"
#include "platform/tests/full_disk.h"
#include "testing/gl_drivers.h"
#include "testing/picture_compare.h"

namespace anchor::ui::test {
namespace {

/// A report of aPages A4 pages, each with a dark head bar, grey text lines and as many
/// squares as its number.
QByteArray PdfReport(int aPages) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(72);
  QPainter painter(&writer);
  for (int page = 1; page <= aPages; ++page) {
    if (page > 1) writer.newPage();
    painter.fillRect(QRectF(40, 40, 515, 50), QColor(40, 60, 120));
    for (int line = 0; line < 30; ++line)
      painter.fillRect(QRectF(40, 120 + line * 22, line % 3 == 2 ? 300 : 515, 8), QColor(150, 150, 150));
    for (int square = 0; square < page; ++square)
      painter.fillRect(QRectF(40 + square * 60, 790, 40, 30), QColor(200, 40, 40));
  }
  painter.end();
  return bytes;
}

/// A report whose build answers the bytes it was given, through the recording print library.
class TPdfReport : public report::TCustomReport {
 public:
  TPdfReport(QWidget* aParent, const std::string& aPath, QByteArray aPdf, int& aBuilds)
      : TCustomReport(aParent, aPath), FPdf(std::move(aPdf)), FBuilds(aBuilds) {}
  void Build() override {
    ++FBuilds;
    if (FPdf == "throw") throw std::runtime_error("the report failed");
    Stream().Clear();
    Stream().Write(FPdf.constData(), static_cast<std::size_t>(FPdf.size()));
  }

 protected:
  void AddPipelineData() override {}
  void AddStaticValues() override {}

 private:
  QByteArray FPdf;
  int& FBuilds;
};

std::string FakePrintLibrary() { return SUITE_BINARY_DIR "/testlibs/print/complete/Print.so"; }

// The view draws its pages on a thread of its own: the first page may still be blank when the
// widget is grabbed, and after a change of zoom the view first shows its earlier picture of the
// page scaled to the new size (its rows a pixel off) until its own drawing at that size arrives.
// Grabs until the page's content crosses the middle column of the view and the picture is the
// reference's, for ten seconds at most: a page that never shows it then fails the comparison.
// When the references are regenerated, it waits for two grabs half a second apart to agree.
QImage GrabOnceThePageIsDrawn(QWidget& aPage, const TReportViewer& aViewer, const char* aReference) {
  const QWidget& view = *aViewer.viewport();
  const QImage reference = QImage(aReference).convertToFormat(QImage::Format_RGB32);
  QImage previous;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const QImage picture = aPage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool drawn = false;
    for (int y = 0; y < view.height() && !drawn; ++y) {
      const QColor colour(picture.pixel(view.mapTo(&aPage, QPoint(view.width() / 2, y))));
      drawn = colour != QColor(Qt::white) && colour != QColor(227, 228, 228);
    }
    if (drawn) {
      if (suite::testing::UpdateReferences() ? picture == previous
                                             : suite::testing::ComparePictures(picture, reference).Matches)
        return picture;
      previous = picture;
    }
    if (waited.elapsed() > 10000) return picture;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(suite::testing::UpdateReferences() && drawn ? 500 : 10);
  }
}

class ReportPage : public TWindowTest {
 protected:
  TfrmReport& Page() { return *FWindow->FormReport(); }
  TReportViewer& Viewer() { return *Page().ppvViewer; }
  app::TAnchorProject& Project() { return *FDM->Project(); }
  app::TReport& Settings() { return Project().Report(); }

  /// The window with a current anchor result, and the page shown alone with a report of
  /// aPages pages (none for 0).
  void Start(int aPages) {
    StartWindow();
    calc::TDuebelResult* result = FDM->Result()->NewDuebelResult();
    result->SetCustomDuebel((*FDM->CurrentAnchorList_EU())[0]);
    FDM->SetCurrentAnchorResult(result);
    FPdf = aPages > 0 ? PdfReport(aPages) : QByteArray();
    Page().SetReportFactory([this](const TReportRequest& aRequest) -> std::unique_ptr<report::TCustomReport> {
      ++FMade;
      FRequest = aRequest;
      FEnabledDuringBuild = FWindow->isEnabled();
      return std::make_unique<TPdfReport>(aRequest.DrawingParent, FLibrary, FPdf, FBuilt);
    });
    Page().SetErrorDisplay([this](const QString& aText) { FErrors.push_back(aText); });
    Page().SetNoteDisplay([this](const QString& aText) { FNotes.push_back(aText); });
    Page().SetFileOpener([this](const QUrl& aUrl) {
      FOpened.push_back(aUrl);
      return FOpenerAnswer;
    });
    Page().resize(900, 700);
    Page().show();
    QCoreApplication::processEvents();
    Page().UpdateReport();
    QCoreApplication::processEvents();
    Project().SetChanged(false);
  }
  void Rebuild(int aPages) {
    FPdf = PdfReport(aPages);
    Page().UpdateReport();
    QCoreApplication::processEvents();
  }
  void Run(QAction* aAction) {
    aAction->trigger();
    QCoreApplication::processEvents();
  }
  QString PageText() const { return FWindow->FormReport()->edtCurrentPage->text(); }
  /// The four page actions: first, previous, next, last.
  std::vector<bool> PageActions() {
    return {Page().actFirstPage->isEnabled(), Page().actPrevPage->isEnabled(), Page().actNextPage->isEnabled(),
            Page().actLastPage->isEnabled()};
  }
  void ProcessQueue() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  std::string FLibrary = FakePrintLibrary();
  QByteArray FPdf;
  int FMade = 0;
  int FBuilt = 0;
  TReportRequest FRequest;
  bool FEnabledDuringBuild = true;
  std::vector<QString> FErrors;
  std::vector<QString> FNotes;
  std::vector<QUrl> FOpened;
  bool FOpenerAnswer = true;
};

// ------------------------------------------------------------------------------ paging

TEST_F(ReportPage, PagingMovesThroughTheReportAndNeverMarksTheProjectModified) {
  Start(3);
  ASSERT_TRUE(Viewer().HasReport()) << Page().ReasonText().toStdString();
  EXPECT_EQ(FBuilt, 1);
  EXPECT_EQ(Viewer().PageCount(), 3);
  EXPECT_EQ(PageText(), "1 / 3");
  EXPECT_EQ(PageActions(), (std::vector<bool>{false, false, true, true}));

  Run(Page().actNextPage);
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  EXPECT_EQ(PageText(), "2 / 3");
  EXPECT_EQ(PageActions(), (std::vector<bool>{true, true, true, true}));
  Run(Page().actLastPage);
  EXPECT_EQ(Viewer().CurrentPage(), 3);
  EXPECT_EQ(PageActions(), (std::vector<bool>{true, true, false, false}));
  Run(Page().actPrevPage);
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  Run(Page().actFirstPage);
  EXPECT_EQ(Viewer().CurrentPage(), 1);

  // A page typed into the editor: 2.5 halves to the even 2; the page shown already changes
  // nothing.
  TypeAndLeave(Page(), kReportCurrentPage, "2.5");
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  EXPECT_EQ(PageText(), "2 / 3");
  TypeAndLeave(Page(), kReportCurrentPage, "2");
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  // Beyond the report (3.5 halves to 4): refused as any value beyond its field's limits, the
  // page shown stays.
  TypeAndLeave(Page(), kReportCurrentPage, "3.5");
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  Viewer().ScrollBy(-400);
  Run(Page().actZoomWholePage);
  ProcessQueue();
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ReportPage, AOnePageReportOffersNoPaging) {
  Start(1);
  EXPECT_EQ(PageText(), "1 / 1");
  EXPECT_EQ(PageActions(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ReportPage, ARebuildWithMorePagesRaisesThePageEditorsMaximum) {
  Start(3);
  EXPECT_EQ(Page().edtCurrentPage->Properties().MaxValue(), 3);
  Rebuild(5);
  EXPECT_EQ(Viewer().PageCount(), 5);
  EXPECT_EQ(Page().edtCurrentPage->Properties().MaxValue(), 5);
  EXPECT_EQ(PageText(), "1 / 5");
  TypeAndLeave(Page(), kReportCurrentPage, "5");
  EXPECT_EQ(Viewer().CurrentPage(), 5);
}

// ------------------------------------------------------------------------------ zoom

TEST_F(ReportPage, TheZoomCommandsKeepThePage) {
  Start(5);
  Run(Page().actZoom100Percent);
  TypeAndLeave(Page(), kReportCurrentPage, "4");
  ASSERT_EQ(Viewer().CurrentPage(), 4);
  const std::pair<QAction*, app::TZoomSettingType> commands[] = {
      {Page().actZoomPageWidth, app::TZoomSettingType::zsPageWidth},
      {Page().actZoomWholePage, app::TZoomSettingType::zsWholePage},
      {Page().actZoom100Percent, app::TZoomSettingType::zs100Percent},
      {Page().actZoomPageWidth, app::TZoomSettingType::zsPageWidth}};
  for (const auto& [action, setting] : commands) {
    SCOPED_TRACE(action->objectName().toStdString());
    Run(action);
    EXPECT_EQ(Viewer().ZoomSetting(), setting);
    EXPECT_EQ(Viewer().CurrentPage(), 4);
    EXPECT_TRUE(action->isChecked());
  }
  EXPECT_FALSE(Page().actZoomWholePage->isChecked());
  // Page width on the last page stays on it.
  Run(Page().actZoom100Percent);
  Run(Page().actLastPage);
  Run(Page().actZoomPageWidth);
  EXPECT_EQ(Viewer().CurrentPage(), 5);
}

TEST_F(ReportPage, TheWheelZoomsWithCtrlAndScrollsWithout) {
  Start(3);
  Run(Page().actZoom100Percent);
  bool handled = false;
  Page().MouseWheel(Qt::ControlModifier, 120, handled);
  Page().MouseWheel(Qt::ControlModifier, 120, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(Viewer().ZoomPercentage(), 120);
  Page().MouseWheel(Qt::ControlModifier, -120, handled);
  EXPECT_EQ(Viewer().ZoomPercentage(), 110);
  Page().MouseWheel(Qt::ControlModifier, 0, handled);  // zero counts as down
  EXPECT_EQ(Viewer().ZoomPercentage(), 100);

  QScrollBar* bar = Viewer().verticalScrollBar();
  bar->setValue(500);
  handled = false;
  Page().MouseWheel(Qt::NoModifier, -120, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(bar->value(), 550);
  Page().MouseWheel(Qt::NoModifier, 120, handled);
  EXPECT_EQ(bar->value(), 500);

  // The main window hands the wheel over the viewer to the page.
  FWindow->resize(1200, 900);
  FWindow->show();
  FWindow->SetTabIndex(6);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Page().isVisible());
  Run(Page().actZoom100Percent);
  handled = false;
  const QPoint overViewer = Viewer().mapTo(FWindow.get(), Viewer().rect().center());
  FWindow->FormMouseWheel(FWindow.get(), Qt::ControlModifier, 120, overViewer, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(Viewer().ZoomPercentage(), 110);
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ReportPage, PagingKeysActOnlyWhileTheViewerHasThePointerOrTheFocus) {
  Start(5);
  QPoint pointer(-1000, -1000);
  Page().SetCursorPosition([&pointer] { return pointer; });
  Page().lcMain->setFocus();
  QTest::keyClick(&Page(), Qt::Key_PageDown);
  EXPECT_EQ(Viewer().CurrentPage(), 1);

  pointer = Viewer().viewport()->mapToGlobal(Viewer().viewport()->rect().center());
  const std::pair<Qt::Key, int> keys[] = {
      {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_End, 5}, {Qt::Key_Home, 1}};
  for (const auto& [key, page] : keys) {
    SCOPED_TRACE(key);
    QTest::keyClick(&Viewer(), key);
    EXPECT_EQ(Viewer().CurrentPage(), page);
  }
  std::uint16_t key = 40;  // down: scrolls by 50
  QScrollBar* bar = Viewer().verticalScrollBar();
  bar->setValue(100);
  Page().FormKeyDown(&Page(), key, Qt::NoModifier);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(bar->value(), 150);
  key = 38;
  Page().FormKeyDown(&Page(), key, Qt::NoModifier);
  EXPECT_EQ(bar->value(), 100);
  key = 65;  // another key passes on
  Page().FormKeyDown(&Page(), key, Qt::NoModifier);
  EXPECT_EQ(key, 65);
  EXPECT_FALSE(Project().Changed());
}

// ------------------------------------------------------------------------------ options

TEST_F(ReportPage, SelectingTheSelectedDateRebuildsOnceAndEnablesTheDate) {
  Start(3);
  ASSERT_EQ(Settings().DateType(), model::TDateType::dtCurrent);
  EXPECT_TRUE(Page().rbDateCurrent->isChecked());
  EXPECT_FALSE(Page().liDateSelected2->isEnabled());
  RecordCodes();
  const int builds = FBuilt;
  Page().rbDateSelected->click();
  ProcessQueue();
  EXPECT_EQ(Settings().DateType(), model::TDateType::dtSelected);
  EXPECT_TRUE(Project().Changed());
  EXPECT_EQ(CodeCount(kReportOptionChanged), 1);
  EXPECT_EQ(FBuilt, builds + 1);
  EXPECT_TRUE(Page().liDateSelected2->isEnabled());
}

TEST_F(ReportPage, ClickingTheCheckedDateKindChangesNothing) {
  Start(3);
  RecordCodes();
  const int builds = FBuilt;
  Page().rbDateCurrent->click();
  ProcessQueue();
  EXPECT_FALSE(Project().Changed());
  EXPECT_EQ(CodeCount(kReportOptionChanged), 0);
  EXPECT_EQ(FBuilt, builds);
}

TEST_F(ReportPage, ProjectDataAndDateAreStoredAndRebuildTheReport) {
  Start(3);
  // A stored selected date: its editor and the today button are enabled.
  Settings().SetDateType(model::TDateType::dtSelected);
  Page().NotifyChange(3);
  ASSERT_TRUE(Page().liDateSelected2->isEnabled());
  struct TCase {
    const char* Name;
    std::function<void()> Edit;
    std::function<bool()> Stored;
  };
  const QDate date(2026, 3, 14);
  const TCase cases[] = {
      {"project data", [this] { Page().chkPrintProjectData->click(); }, [this] { return Settings().PrintProjectInfo(); }},
      {"date",
       [&] {
         SendFocus(Page().edtDateSelected, QEvent::FocusIn);
         Page().edtDateSelected->setText(QLocale().toString(date, QLocale::ShortFormat));
         Page().edtDateSelected->SetDate(date);
         SendFocus(Page().edtDateSelected, QEvent::FocusOut);
       },
       [&] { return app::DateFromTDate(Settings().CurrentDate()) == date; }},
      {"today button", [this] { Page().btnToday->click(); },
       [this] { return app::DateFromTDate(Settings().CurrentDate()) == QDate::currentDate(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Project().SetChanged(false);
    RecordCodes();
    const int builds = FBuilt;
    c.Edit();
    ProcessQueue();
    EXPECT_TRUE(c.Stored());
    EXPECT_TRUE(Project().Changed());
    EXPECT_EQ(CodeCount(kReportOptionChanged), 1);
    EXPECT_EQ(FBuilt, builds + 1);
  }
  // Leaving the date unchanged stores nothing.
  Project().SetChanged(false);
  SendFocus(Page().edtDateSelected, QEvent::FocusIn);
  SendFocus(Page().edtDateSelected, QEvent::FocusOut);
  ProcessQueue();
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ReportPage, AReplacedProjectShowsItsOwnOptions) {
  Start(3);
  Settings().SetPrintProjectInfo(true);
  Settings().SetDateType(model::TDateType::dtNone);
  Settings().SetCurrentDate(app::TDateFromDate(QDate(2025, 1, 2)));
  Page().NotifyChange(3);
  EXPECT_TRUE(Page().chkPrintProjectData->isChecked());
  EXPECT_TRUE(Page().rbDateNone->isChecked());
  EXPECT_FALSE(Page().rbDateCurrent->isChecked());
  EXPECT_EQ(Page().edtDateSelected->Date(), QDate(2025, 1, 2));
  EXPECT_FALSE(Page().liDateSelected2->isEnabled());
  EXPECT_FALSE(Project().Changed());
}

// The button that sets the selected date to today: a calendar picture of its own, not one of
// the zoom commands', and the tooltip that says what it does.
TEST_F(ReportPage, TheTodayButtonShowsACalendarAndSaysToday) {
  Start(3);
  QToolButton& today = *Page().btnToday;
  EXPECT_EQ(today.toolTip(), "Today");
  ASSERT_FALSE(today.icon().isNull());
  const QImage picture = today.icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(picture.size(), QSize(24, 24));
  for (QAction* zoom : {Page().actZoomWholePage, Page().actZoomPageWidth, Page().actZoom100Percent})
    EXPECT_NE(picture, zoom->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32))
        << zoom->objectName().toStdString();
  // The sheet (3..21 x 5..21): a dark band of the month at its top, white under it, and
  // today's day marked in red.
  auto gray = [&picture](int aX, int aY) { return qGray(picture.pixel(aX, aY)); };
  EXPECT_LT(gray(12, 7), 100);
  EXPECT_GT(gray(7, 16), 230);
  const QRgb day = picture.pixel(14, 15);
  EXPECT_GT(qRed(day), 150);
  EXPECT_LT(qGreen(day), 100);
}

// ------------------------------------------------------------------------------ export

class ReportExport : public ReportPage {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    Start(3);
    FDM->SetProjectFilePath(FDir.filePath("Halle 3.anchor").toStdString());
  }
  void ExportAs(const QString& aFileName) {
    Page().SetSaveDialog([this, aFileName](const TExportDialogState& aState) {
      FDialogs.push_back(aState);
      return aFileName;
    });
    Run(Page().actExportPdf);
  }
  static QByteArray Contents(const QString& aFileName) {
    QFile file(aFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir FDir;
  std::vector<TExportDialogState> FDialogs;
};

TEST_F(ReportExport, WritesTheReportAsItIsAndOpensTheWrittenFile) {
  const QString target = FDir.filePath("Halle 3.pdf");
  ExportAs(target);
  ASSERT_EQ(FDialogs.size(), 1U);
  EXPECT_EQ(FDialogs[0].InitialDir, FDir.path());
  EXPECT_EQ(FDialogs[0].FileName, "Halle 3");
  EXPECT_EQ(FDialogs[0].DefaultSuffix, "pdf");
  EXPECT_EQ(Contents(target), FPdf);
  ASSERT_EQ(FOpened.size(), 1U);
  EXPECT_EQ(FOpened[0], QUrl::fromLocalFile(target));
  EXPECT_TRUE(FErrors.empty());
  EXPECT_TRUE(FNotes.empty());
  EXPECT_FALSE(Project().Changed());
}

TEST_F(ReportExport, AFailedWriteKeepsTheOldFileAndIsShown) {
  const QString readOnly = FDir.filePath("old.pdf");
  {
    QFile file(readOnly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old report");
  }
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const QString folder = FDir.filePath("a folder.pdf");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& target : {readOnly, folder, FDir.filePath("missing/report.pdf")}) {
    SCOPED_TRACE(target.toStdString());
    FErrors.clear();
    ExportAs(target);
    EXPECT_EQ(FErrors.size(), 1U);
    EXPECT_TRUE(FOpened.empty());
  }
  EXPECT_EQ(Contents(readOnly), "old report");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // No temporary file is left behind.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
}

// The disk fills up after the first 64 bytes of the report: the system's reason is shown, not
// a stand-in, and the old report stays as it was.
TEST_F(ReportExport, AFullDiskShowsItsReasonAndKeepsTheOldFile) {
  const QString target = FDir.filePath("old.pdf");
  {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old report");
  }
  ASSERT_GT(FPdf.size(), 64);
  {
    platform::test::TFullDisk disk(64);
    ExportAs(target);
  }
  EXPECT_EQ(FErrors, std::vector<QString>{"The file " + target + " could not be written: No space left on device"});
  EXPECT_TRUE(FOpened.empty());
  EXPECT_EQ(Contents(target), "old report");
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
}

TEST_F(ReportExport, OnlyAPdfIsOpenedAndWithoutAViewerANoteSaysWhereTheReportIs) {
  ExportAs(FDir.filePath("report.txt"));
  EXPECT_EQ(Contents(FDir.filePath("report.txt")), FPdf);
  EXPECT_TRUE(FOpened.empty());
  EXPECT_TRUE(FErrors.empty());
  EXPECT_TRUE(FNotes.empty());

  // A desktop without a program for PDF files: the report is written all the same.
  FOpenerAnswer = false;
  const QString target = FDir.filePath("report.PDF");
  ExportAs(target);
  EXPECT_EQ(Contents(target), FPdf);
  EXPECT_EQ(FOpened.size(), 1U);
  EXPECT_TRUE(FErrors.empty());
  EXPECT_EQ(FNotes, std::vector<QString>{"The report was saved as " + target +
                                         ". No program to show PDF files was found; open the file with a PDF viewer."});
}

TEST_F(ReportExport, ACancelledDialogWritesNothing) {
  ExportAs(QString());
  EXPECT_EQ(FDialogs.size(), 1U);
  EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(FOpened.empty());
}

TEST_F(ReportExport, PrintsTheRangeTheDialogChose) {
  const QString output = FDir.filePath("printed.pdf");
  Run(Page().actNextPage);
  int dialogPage = 0;
  QPrinter::PrintRange range = QPrinter::CurrentPage;
  Page().SetPrintDialog([&](QPrinter& aPrinter, int aCurrentPage, int aPageCount) {
    dialogPage = aCurrentPage;
    EXPECT_EQ(aPageCount, 3);
    aPrinter.setOutputFormat(QPrinter::PdfFormat);
    aPrinter.setOutputFileName(output);
    aPrinter.setResolution(72);
    aPrinter.setPrintRange(range);
    return true;
  });
  const std::pair<QPrinter::PrintRange, int> cases[] = {{QPrinter::CurrentPage, 1}, {QPrinter::AllPages, 3}};
  for (const auto& [printRange, pages] : cases) {
    range = printRange;
    Run(Page().actPrint);
    EXPECT_EQ(dialogPage, 2);
    QPdfDocument printed;
    printed.load(output);
    EXPECT_EQ(printed.pageCount(), pages);
  }
  EXPECT_TRUE(Page().actPrint->isEnabled());
  EXPECT_TRUE(FErrors.empty());
}

// ------------------------------------------------------------------------------ no report

TEST_F(ReportPage, WithoutAReportTheReasonShowsAndPrintAndExportAreOff) {
  struct TCase {
    const char* Name;
    std::function<void()> Prepare;
    QString Reason;
  };
  const TCase cases[] = {
      {"empty stream", [this] { FPdf.clear(); }, TfrmReport::kNoReportText},
      {"unreadable", [this] { FPdf = "%PDF-1.4 not really"; }, "The report cannot be shown"},
      {"library missing", [this] { FLibrary = "/nonexistent/Print.so"; }, "The print library is not ready (ecFileNotFound)"},
      {"no report for the case", [this] { Page().SetReportFactory({}); }, TfrmReport::kNoReportText},
  };
  Start(3);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Rebuild(3);
    ASSERT_TRUE(Viewer().HasReport());
    c.Prepare();
    const int built = FBuilt;
    Page().UpdateReport();
    EXPECT_TRUE(Page().ReasonText().startsWith(c.Reason)) << Page().ReasonText().toStdString();
    EXPECT_EQ(Page().pnlPreview->currentWidget(), Page().lblReason);
    EXPECT_FALSE(Viewer().HasReport());
    EXPECT_FALSE(Page().actPrint->isEnabled());
    EXPECT_FALSE(Page().actExportPdf->isEnabled());
    EXPECT_EQ(PageText(), "1 / 1");
    if (std::string(c.Name) == "library missing") { EXPECT_EQ(FBuilt, built); }  // nothing of it was called
    FLibrary = FakePrintLibrary();
  }
  Page().SetSaveDialog([](const TExportDialogState&) {
    ADD_FAILURE() << "no export without a report";
    return QString();
  });
  Run(Page().actExportPdf);
  EXPECT_TRUE(FErrors.empty());
}

TEST_F(ReportPage, TheReportIsMadeForTheCurrentCaseWithThePagesMaterials) {
  Start(3);
  EXPECT_EQ(FRequest.Position, FDM->GetCurrentPosition());
  EXPECT_EQ(FRequest.DrawingParent, &Page());
  EXPECT_EQ(FRequest.MaterialLibrary, &FWindow->FormGraphic()->GLMaterialLibrary);
  EXPECT_EQ(FRequest.DLLPath, report::TPrintDLL::DefaultLibraryPath());
  // Without a current anchor result nothing is rebuilt and the report stays.
  FDM->SetCurrentAnchorResult(nullptr);
  const int made = FMade;
  Page().UpdateReport();
  EXPECT_EQ(FMade, made);
  EXPECT_TRUE(Viewer().HasReport());
  EXPECT_TRUE(FWindow->isEnabled());
}

TEST_F(ReportPage, TheMainWindowRebuildsWhenItShowsThePage) {
  Start(3);
  FWindow->show();
  const int made = FMade;
  FWindow->SetTabIndex(6);
  QCoreApplication::processEvents();
  EXPECT_EQ(FMade, made + 1);
  EXPECT_TRUE(Page().isVisible());
  EXPECT_FALSE(FEnabledDuringBuild);
  EXPECT_TRUE(FWindow->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A build that fails gives the window and the pointer back and tells why.
  FPdf = "throw";
  Page().UpdateReport();
  EXPECT_TRUE(FWindow->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(FErrors, std::vector<QString>{"the report failed"});
  EXPECT_EQ(Page().ReasonText(), "the report failed");
  EXPECT_FALSE(Page().actExportPdf->isEnabled());
}

TEST_F(ReportPage, TheWholePageShowsInTheView) {
  Start(3);
  Run(Page().actZoomWholePage);
  // An A4 page is 595 by 842 points; at 100 % a point takes the screen's dots per inch / 72
  // pixels. The page must fit the viewport less 30 pixels on each side, and fill one of the two.
  const double pixels = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0 * Viewer().ZoomPercentage() / 100.0;
  const double room[] = {Viewer().viewport()->width() - 2.0 * TReportViewer::kPageSpace,
                         Viewer().viewport()->height() - 2.0 * TReportViewer::kPageSpace};
  EXPECT_LE(595.0 * pixels, room[0] + 2);
  EXPECT_LE(842.0 * pixels, room[1] + 2);
  EXPECT_TRUE(842.0 * pixels > room[1] - 10 || 595.0 * pixels > room[0] - 10);
  EXPECT_NEAR(Viewer().zoomFactor() * 100.0, Viewer().ZoomPercentage(), 0.5);
}

// ------------------------------------------------------------------------------ picture

TEST_F(ReportPage, ThePageShowsTheOptionsBesideWhitePagesOnGrey) {
  Start(3);
  // A fixed header date: the picture must not change with the day it is taken.
  Settings().SetCurrentDate(app::TDateFromDate(QDate(2026, 6, 1)));
  Page().NotifyChange(3);
  Page().resize(900, 700);
  Run(Page().actZoomWholePage);
  QCoreApplication::processEvents();
  const char* const reference = SUITE_SOURCE_DIR "/anchor/ui/tests/references/report_page.png";
  const QImage picture = GrabOnceThePageIsDrawn(Page(), Viewer(), reference);
  // The page's grey shows beside the first page, which is white inside its margin.
  const QPoint inViewer = Viewer().mapTo(&Page(), QPoint(5, 5));
  EXPECT_EQ(QColor(picture.pixel(inViewer)), QColor(227, 228, 228));
  const QPoint onPage = Viewer().mapTo(&Page(), QPoint(Viewer().width() / 2, TReportViewer::kPageSpace + 5));
  EXPECT_EQ(QColor(picture.pixel(onPage)), QColor(Qt::white));
  // The captions are the language library's.
  EXPECT_EQ(Page().lgPrintPreview->title(), "Print preview");
  EXPECT_EQ(Page().lgPageAndZoom->title(), "Page / Zoom");
  EXPECT_EQ(Page().actExportPdf->toolTip(), "Export as PDF");
  EXPECT_EQ(Page().actPrevPage->toolTip(), "Prior Page");
  EXPECT_EQ(Page().rbDateSelected->text(), "Selected date");
  EXPECT_EQ(Page().chkPrintProjectData->text(), "Print project data");
  const suite::testing::TPictureComparison comparison = suite::testing::CompareWithReference(picture, reference);
  EXPECT_TRUE(comparison.Matches) << comparison.Message;
}

// ------------------------------------------------------------------------------ the TR 029 case

// Held from the start of the run: the report objects load and free lib/Print.so, and one
// reference held until exit keeps what the library's static set-up allocates reachable.
[[maybe_unused]] const bool gPrintLibraryPinned = (report::test::PinPrintLibrary(), true);

/// The report page as the program makes it, with the program's report factory (the empty one
/// is restored afterwards, which the other tests expect), on the TR 029 design case of
/// anchor/report/tests/cases calculated by the built libraries of bin/lib.
class ReportPageCase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  ReportPageCase() { TfrmReport::RegisterReportFactory(CreateAnchorReport); }
  ~ReportPageCase() override { TfrmReport::RegisterReportFactory({}); }
};

TEST_F(ReportPageCase, TheTr029CaseShowsItsReportBesideTheOptions) {
  const report::test::TReportCase& tr029 = report::test::CaseNamed("tr029_case");
  // The case with a fixed report date (2026-12-27) and the project data on the first page.
  report::test::TCaseReport calculated(tr029);
  std::unique_ptr<TfrmGraphic> graphic(app::TfrmCustom::Create<TfrmGraphic>(nullptr));
  graphic->Init();
  std::unique_ptr<TfrmReport> page(app::TfrmCustom::Create<TfrmReport>(nullptr));
  page->Init();
  page->LoadResStrings();  // as the main window does with each page
  page->SetMaterialLibrary(&graphic->GLMaterialLibrary);
  page->resize(900, 700);
  page->show();
  QCoreApplication::processEvents();
  page->NotifyChange(3);
  page->UpdateReport();
  QCoreApplication::processEvents();
  page->actZoomWholePage->trigger();
  QCoreApplication::processEvents();
  // The scene picture drew through a GL driver that must outlive the leak check at exit.
  suite::testing::PinGLDrivers();

  ASSERT_EQ(page->ReasonText(), "");
  TReportViewer& viewer = *page->ppvViewer;
  ASSERT_TRUE(viewer.HasReport());
  EXPECT_EQ(viewer.PageCount(), tr029.Pages);
  EXPECT_EQ(page->edtCurrentPage->text(), QString("1 / %1").arg(tr029.Pages));
  EXPECT_TRUE(page->rbDateSelected->isChecked());
  EXPECT_EQ(page->edtDateSelected->Date(), QDate(2026, 12, 27));
  EXPECT_TRUE(page->chkPrintProjectData->isChecked());
  EXPECT_TRUE(page->actPrint->isEnabled());
  EXPECT_TRUE(page->actExportPdf->isEnabled());

  const char* const reference = SUITE_SOURCE_DIR "/anchor/ui/tests/references/report_page_tr029.png";
  const QImage picture = GrabOnceThePageIsDrawn(*page, viewer, reference);
  // The grey around the first page, which is white inside its margin.
  EXPECT_EQ(QColor(picture.pixel(viewer.mapTo(page.get(), QPoint(5, 5)))), QColor(227, 228, 228));
  const QPoint onPage = viewer.mapTo(page.get(), QPoint(viewer.width() / 2, TReportViewer::kPageSpace + 5));
  EXPECT_EQ(QColor(picture.pixel(onPage)), QColor(Qt::white));
  const suite::testing::TPictureComparison comparison = suite::testing::CompareWithReference(picture, reference);
  EXPECT_TRUE(comparison.Matches) << comparison.Message;
  page.reset();
  graphic.reset();
}

}  // namespace
}  // namespace anchor::ui::test
