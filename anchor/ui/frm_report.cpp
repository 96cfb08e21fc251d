/*
 * Shows the report of the current anchor position and lets the user page, zoom, print and export
 * it. UpdateReport is the centre: it has the factory create a report, builds it into a memory
 * stream and loads the bytes into the viewer. Printing and exporting later take what the viewer
 * holds and build nothing. The command buttons share ActButtonExecute, which tells them apart by
 * the tags from InitControlTags, so these must be set before a command works. Handlers finish with
 * UpdateVisibilities, which derives the state of the controls from the viewer. Where there is no
 * report to show, a label gives the reason in the viewer's place.
 */
#include "anchor/ui/frm_report.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QDesktopServices>

#include "anchor/data/dm_anchor.h"
#include "anchor/report/anchor_report.h"
#include "anchor/report/custom_report.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/report_editors.h"
#include "anchor/ui/report_viewer.h"
#include "app/forms/control_tag.h"
#include "app/forms/cx_editors.h"
#include "app/forms/file_dialog_filter.h"
#include "app/forms/frm_progress.h"
#include "app/utils.h"
#include "calc/result.h"
#include "core/base/enums.h"
#include "platform/atomic_file.h"

namespace anchor::ui {

using detail::Text;

namespace {

const QColor kPageGrey(227, 228, 228);

// One factory for the whole program. As a static inside a function it exists at the first call,
// whatever the order in which other static objects are set up. It is empty until
// RegisterReportFactory fills it.
TReportFactory& RegisteredFactory() {
  static TReportFactory factory;
  return factory;
}

// Answers an empty string when the user cancels, which ExportPdf takes as the wish to do nothing.
QString DefaultSaveDialog(QWidget* aParent, const TExportDialogState& aState) {
  QFileDialog dialog(aParent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog adds this suffix to a name typed without one.
  dialog.setDefaultSuffix(aState.DefaultSuffix);
  dialog.setNameFilter(app::QtNameFilter(aState.Filter));
  if (!aState.InitialDir.isEmpty()) dialog.setDirectory(aState.InitialDir);
  dialog.selectFile(aState.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// The choice comes back inside aPrinter: Print reads its print range and pages once this has
// answered true.
bool DefaultPrintDialog(QWidget* aParent, QPrinter& aPrinter, int aCurrentPage, int aPageCount) {
  QPrintDialog dialog(&aPrinter, aParent);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  dialog.setMinMax(1, aPageCount);
  // The range offered at first is the page on screen alone, so with page 3 shown the fields start
  // as 3 to 3.
  aPrinter.setFromTo(aCurrentPage, aCurrentPage);
  return dialog.exec() == QDialog::Accepted;
}

/// The hourglass for the whole build, back to the pointer however it ends.
class TWaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each one set needs exactly one restore.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and take away one that somebody else had set.
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

/// The main window disabled and the progress dialog shown while the report is built; both
/// undone however the build ends.
class TBuildProgress {
 public:
  // window() returns the page itself when it is a top-level window. FMain is then null and nothing
  // is disabled, so the page does not lock itself.
  explicit TBuildProgress(QWidget* aPage) : FMain(aPage->window() != aPage ? aPage->window() : nullptr) {
    if (FMain) FMain->setEnabled(false);
    FProgress.reset(app::TfrmCustom::Create<app::TfrmProgress>(nullptr));
    FProgress->setWindowTitle(Text(20000064));
    FProgress->SetLabelCaption(Text(20000056));
    FProgress->SetProgressMin(0);
    FProgress->SetProgressMax(100);
    FProgress->SetProgressMarquee(true);
    FProgress->SetLookAndFeel(app::lfAnchorInputForm());
    FProgress->show();
    // The build that follows is a plain call, and the paint event of show() could wait until it is
    // over; repaint() draws the dialog now.
    FProgress->repaint();
  }
  ~TBuildProgress() {
    FProgress->close();
    FProgress.reset();
    if (FMain) FMain->setEnabled(true);
  }
  TBuildProgress(const TBuildProgress&) = delete;
  TBuildProgress& operator=(const TBuildProgress&) = delete;

 private:
  QWidget* FMain;
  std::unique_ptr<app::TfrmProgress> FProgress;
};

// The glyphs of the commands, drawn here so that the page looks the same on every desktop.
enum class TGlyph { First, Prev, Next, Last, WholePage, PageWidth, Zoom100, Export, Print, Today };

// Draws on a transparent square of 24 by 24, so all coordinates below lie between 0 and 24.
QIcon Glyph(TGlyph aGlyph) {
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink(60, 60, 60);
  painter.setPen(QPen(ink, 2));
  // The tip lies at height 12 and the base runs from 5 to 19. A tip left of its base points left,
  // as in (8, 18) for First; (16, 6) for Last points right.
  auto triangle = [&](double aTip, double aBase) {
    const QPointF points[] = {{aTip, 12}, {aBase, 5}, {aBase, 19}};
    painter.setBrush(ink);
    painter.drawPolygon(points, 3);
  };
  // Leaves the white brush set, so a shape drawn after a sheet has to choose its own colour first.
  auto sheet = [&](const QRectF& aRect) {
    painter.setBrush(Qt::white);
    painter.drawRect(aRect);
  };
  switch (aGlyph) {
    case TGlyph::First: painter.drawLine(QPointF(6, 5), QPointF(6, 19)); triangle(8, 18); break;
    case TGlyph::Prev: triangle(7, 17); break;
    case TGlyph::Next: triangle(17, 7); break;
    case TGlyph::Last: painter.drawLine(QPointF(18, 5), QPointF(18, 19)); triangle(16, 6); break;
    case TGlyph::WholePage: sheet(QRectF(6, 3, 12, 18)); break;
    case TGlyph::PageWidth:
      sheet(QRectF(3, 6, 18, 15));
      painter.drawLine(QPointF(6, 12), QPointF(18, 12));
      break;
    case TGlyph::Zoom100:
      sheet(QRectF(3, 3, 18, 18));
      painter.drawLine(QPointF(9, 8), QPointF(9, 16));
      painter.drawLine(QPointF(15, 8), QPointF(15, 16));
      break;
    case TGlyph::Export:
      sheet(QRectF(5, 2, 14, 18));
      painter.setBrush(QColor(200, 40, 40));
      painter.drawRect(QRectF(8, 13, 8, 5));
      break;
    case TGlyph::Print:
      // Painted from back to front: the dark body covers heights 10 to 18, and the second sheet,
      // from 15 on, lies over its lower part. Another order would hide one of them.
      sheet(QRectF(7, 2, 10, 8));
      painter.setBrush(ink);
      painter.drawRect(QRectF(3, 10, 18, 8));
      sheet(QRectF(7, 15, 10, 7));
      break;
    case TGlyph::Today:
      // A calendar sheet: the binding rings, the dark band of the month and today's day marked.
      sheet(QRectF(3, 5, 18, 16));
      painter.setBrush(ink);
      painter.drawRect(QRectF(3, 5, 18, 4));
      painter.drawLine(QPointF(8, 2), QPointF(8, 7));
      painter.drawLine(QPointF(16, 2), QPointF(16, 7));
      // Without a pen the mark of the day gets no dark outline. The pen is not set back, so
      // anything drawn after this point would lack its outline too.
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(200, 40, 40));
      painter.drawRect(QRectF(12, 13, 5, 5));
      break;
  }
  // Painting has to be finished before the icon takes the pixmap.
  painter.end();
  return QIcon(pixmap);
}

// As default action, aAction gives the button its icon, text, hint, enabled and checked state.
// LoadResStrings and UpdateVisibilities therefore change the actions and not these buttons.
QToolButton* NewButton(QWidget* aParent, QAction* aAction, const char* aName, bool aWithText) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setDefaultAction(aAction);
  button->setToolButtonStyle(aWithText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  // A click does not take the focus, so a viewer that has it keeps it and its paging keys go on
  // working.
  button->setFocusPolicy(Qt::NoFocus);
  if (aWithText) button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

QGroupBox* NewGroup(QWidget* aParent, const char* aName) {
  auto* group = new QGroupBox(aParent);
  group->setObjectName(aName);
  return group;
}

}  // namespace

// Unpacks the request for the function of the same name in the report namespace. Null without a
// position, which UpdateReport answers with kNoReportText.
std::unique_ptr<report::TCustomReport> CreateAnchorReport(const TReportRequest& aRequest) {
  if (!aRequest.Position) return nullptr;
  return report::CreateAnchorReport(*aRequest.Position, aRequest.DrawingParent, aRequest.DLLPath, aRequest.MaterialLibrary);
}

TfrmReport::TfrmReport(QWidget* aOwner)
    : TfrmCustom(aOwner), FEditors(std::make_unique<TReportEditors>()), FReportFactory(RegisteredFactory()) {
  setObjectName("frmReport");
  resize(1000, 700);
  auto newAction = [this](const char* aName, TGlyph aGlyph, bool aCheckable) {
    auto* action = new QAction(this);
    action->setObjectName(aName);
    action->setIcon(Glyph(aGlyph));
    action->setCheckable(aCheckable);
    // The action passes itself as sender, since ActButtonExecute reads the command from its tag.
    connect(action, &QAction::triggered, this, [this, action] { ActButtonExecute(action); });
    return action;
  };
  actZoomWholePage = newAction("actZoomWholePage", TGlyph::WholePage, true);
  actZoomPageWidth = newAction("actZoomPageWidth", TGlyph::PageWidth, true);
  actZoom100Percent = newAction("actZoom100Percent", TGlyph::Zoom100, true);
  actExportPdf = newAction("actExportPdf", TGlyph::Export, false);
  actPrint = newAction("actPrint", TGlyph::Print, false);
  actFirstPage = newAction("actFirstPage", TGlyph::First, false);
  actPrevPage = newAction("actPrevPage", TGlyph::Prev, false);
  actNextPage = newAction("actNextPage", TGlyph::Next, false);
  actLastPage = newAction("actLastPage", TGlyph::Last, false);

  auto* client = new QWidget(lcMain);
  auto* row = new QHBoxLayout(client);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  lgMain->addWidget(client, 1);
  // The actions must exist by now, because BuildOptions hands them to its buttons. It creates the
  // panel under lcMain; the next line moves it into the row beside the preview.
  BuildOptions();
  pnlOptions->setParent(client);
  row->addWidget(pnlOptions);

  pnlPreview = new QStackedWidget(client);
  pnlPreview->setObjectName("pnlPreview");
  ppvViewer = new TReportViewer(pnlPreview);
  lblReason = new QLabel(pnlPreview);
  lblReason->setObjectName("lblReason");
  lblReason->setAlignment(Qt::AlignCenter);
  lblReason->setWordWrap(true);
  lblReason->setMargin(TReportViewer::kPageSpace);
  pnlPreview->addWidget(ppvViewer);
  pnlPreview->addWidget(lblReason);
  row->addWidget(pnlPreview, 1);
  // The binder gets the viewer before InitEditors binds the page number for the first time.
  FEditors->SetViewer(ppvViewer);
  ShowReason(QString());

  connect(ppvViewer, &TReportViewer::PageChanged, this, [this] { ppvViewerPageChange(); });
  connect(ppvViewer, &TReportViewer::Clicked, this, [this] { ppvViewerClick(); });
  // The form sees the viewer's keys first, as the paging keys belong to the report.
  ppvViewer->installEventFilter(this);
  // The wheel over the pages zooms or scrolls as the page decides, not as the view would.
  ppvViewer->viewport()->installEventFilter(this);
  // Today is put into the field silently, so the handler for a date picked in the calendar is
  // called directly to take it over.
  connect(btnToday, &QToolButton::clicked, this, [this] {
    app::TCustomEditors::SilentSetDate(edtDateSelected, QDate::currentDate());
    FEditors->cxDateEditPropertiesCloseUp(edtDateSelected);
  });
}

TfrmReport::~TfrmReport() {
  // The viewer goes after this form's part of the object: none of its signals may reach it.
  disconnect(ppvViewer, nullptr, this, nullptr);
  // The viewer is a child widget and lives until the base class is destroyed, when this class's
  // eventFilter is gone; the filters have to come off before that.
  ppvViewer->removeEventFilter(this);
  ppvViewer->viewport()->removeEventFilter(this);
  FReport.reset();
  FEditors.reset();
}

// Replaces the factory for the whole program. The form's constructor takes it from there, so it
// should be registered before the form is created.
void TfrmReport::RegisterReportFactory(TReportFactory aFactory) { RegisteredFactory() = std::move(aFactory); }

// Builds the option panel from top to bottom: export and print, paging and zoom, date, print
// options. Captions come later from LoadResStrings, values from InitEditors.
void TfrmReport::BuildOptions() {
  pnlOptions = new QWidget(lcMain);
  pnlOptions->setObjectName("pnlOptions");
  pnlOptions->setFixedWidth(210);
  auto* column = new QVBoxLayout(pnlOptions);
  column->setContentsMargins(5, 5, 5, 5);

  lgPrintPreview = NewGroup(pnlOptions, "lgPrintPreview");
  auto* preview = new QVBoxLayout(lgPrintPreview);
  btnExportPDF = NewButton(lgPrintPreview, actExportPdf, "btnExportPDF", true);
  btnPrint = NewButton(lgPrintPreview, actPrint, "btnPrint", true);
  preview->addWidget(btnExportPDF);
  preview->addWidget(btnPrint);
  column->addWidget(lgPrintPreview);

  lgPageAndZoom = NewGroup(pnlOptions, "lgPageAndZoom");
  auto* paging = new QGridLayout(lgPageAndZoom);
  paging->setSpacing(1);
  btnFirstPage = NewButton(lgPageAndZoom, actFirstPage, "btnFirstPage", false);
  btnPrevPage = NewButton(lgPageAndZoom, actPrevPage, "btnPrevPage", false);
  edtCurrentPage = new app::TcxCurrencyEdit(lgPageAndZoom);
  edtCurrentPage->setObjectName("edtCurrentPage");
  btnNextPage = NewButton(lgPageAndZoom, actNextPage, "btnNextPage", false);
  btnLastPage = NewButton(lgPageAndZoom, actLastPage, "btnLastPage", false);
  btnZoomWholePage = NewButton(lgPageAndZoom, actZoomWholePage, "btnZoomWholePage", false);
  btnZoomPageWidth = NewButton(lgPageAndZoom, actZoomPageWidth, "btnZoomPageWidth", false);
  btnZoom100Percent = NewButton(lgPageAndZoom, actZoom100Percent, "btnZoom100Percent", false);
  paging->addWidget(btnFirstPage, 0, 0);
  paging->addWidget(btnPrevPage, 0, 1);
  paging->addWidget(edtCurrentPage, 0, 2);
  paging->addWidget(btnNextPage, 0, 3);
  paging->addWidget(btnLastPage, 0, 4);
  auto* zoom = new QHBoxLayout();
  zoom->addWidget(btnZoomWholePage);
  zoom->addWidget(btnZoomPageWidth);
  zoom->addWidget(btnZoom100Percent);
  zoom->addStretch(1);
  // The zoom buttons have a layout of their own across all five columns, so they keep their size
  // and are not spread over the columns of the paging row.
  paging->addLayout(zoom, 1, 0, 1, 5);
  column->addWidget(lgPageAndZoom);

  lgDate = NewGroup(pnlOptions, "lgDate");
  auto* date = new QVBoxLayout(lgDate);
  rbDateNone = new app::TcxRadioButton(lgDate);
  rbDateNone->setObjectName("rbDateNone");
  rbDateCurrent = new app::TcxRadioButton(lgDate);
  rbDateCurrent->setObjectName("rbDateCurrent");
  rbDateSelected = new app::TcxRadioButton(lgDate);
  rbDateSelected->setObjectName("rbDateSelected");
  // The date field and the Today button share this container, so UpdateVisibilities can enable or
  // disable both with one call.
  liDateSelected2 = new QWidget(lgDate);
  liDateSelected2->setObjectName("liDateSelected2");
  auto* selected = new QHBoxLayout(liDateSelected2);
  selected->setContentsMargins(18, 0, 0, 0);
  edtDateSelected = new app::TcxDateEdit(liDateSelected2);
  edtDateSelected->setObjectName("edtDateSelected");
  btnToday = new QToolButton(liDateSelected2);
  btnToday->setObjectName("btnToday");
  btnToday->setIcon(Glyph(TGlyph::Today));
  btnToday->setAutoRaise(true);
  selected->addWidget(edtDateSelected, 1);
  selected->addWidget(btnToday);
  for (QWidget* w : std::initializer_list<QWidget*>{rbDateNone, rbDateCurrent, rbDateSelected, liDateSelected2})
    date->addWidget(w);
  column->addWidget(lgDate);

  lgPrintOptions = NewGroup(pnlOptions, "lgPrintOptions");
  auto* options = new QVBoxLayout(lgPrintOptions);
  chkPrintProjectData = new app::TcxCheckBox(lgPrintOptions);
  chkPrintProjectData->setObjectName("chkPrintProjectData");
  options->addWidget(chkPrintProjectData);
  column->addWidget(lgPrintOptions);
  // Takes the spare height, which keeps the groups together at the top.
  column->addStretch(1);
}

void TfrmReport::Init() {
  TfrmCustom::Init();
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kPageGrey);
  setPalette(colours);
  if (auto* layout = lgPageAndZoom->layout())
    layout->setSpacing(app::lfAnchorInputFormSmallItemOffset().ItemOffset);
  // Chosen before UpdateVisibilities runs below, so that the matching zoom button shows as checked
  // from the start.
  ppvViewer->SetZoomSetting(app::TZoomSettingType::zsPageWidth);
  InitEditors();
  UpdateVisibilities();
}

void TfrmReport::InitControlTags() {
  TfrmCustom::InitControlTags();
  // The values are the case labels of ActButtonExecute: a new command needs an entry here as well
  // as a case there.
  const std::pair<QAction*, int> tags[] = {
      {actZoomWholePage, kZoomWholePage}, {actZoomPageWidth, kZoomPageWidth}, {actZoom100Percent, kZoom100Percent},
      {actExportPdf, kExportPdf},         {actPrint, kPrint},                 {actFirstPage, kFirstPage},
      {actPrevPage, kPrevPage},           {actNextPage, kNextPage},           {actLastPage, kLastPage}};
  for (const auto& [action, tag] : tags) app::SetTag(action, tag);
}

// Runs at the start and again on change 3. The page number is also bound anew by UpdateReport and
// ppvViewerPageChange, as it follows the viewer and not the project.
void TfrmReport::InitEditors() {
  TfrmCustom::InitEditors();
  FEditors->InitCxCurrencyEdit(edtCurrentPage, kReportCurrentPage);
  FEditors->InitCxDateEdit(edtDateSelected, kReportSelectedDate);
  FEditors->InitCxCheckBox(chkPrintProjectData, kReportPrintProjectData);
  FEditors->InitCxRadioButton(rbDateNone, kReportDateNone);
  FEditors->InitCxRadioButton(rbDateCurrent, kReportDateCurrent);
  FEditors->InitCxRadioButton(rbDateSelected, kReportDateSelected);
}

void TfrmReport::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  lgPrintPreview->setTitle(Text(20000064));
  lgPageAndZoom->setTitle(Text(20000248));
  lgDate->setTitle(Text(20000065));
  lgPrintOptions->setTitle(Text(20000067));
  // These two show their text beside the icon and need both text and hint; the icon-only actions
  // below get a hint alone.
  for (QAction* action : {actExportPdf, actPrint}) {
    const QString text = Text(action == actExportPdf ? 20000073 : 20000303);
    action->setText(text);
    action->setToolTip(text);
  }
  const std::pair<QAction*, int> hints[] = {{actZoomWholePage, 20000311}, {actZoomPageWidth, 20000312},
                                            {actZoom100Percent, 20000283}, {actFirstPage, 20000295},
                                            {actPrevPage, 20000310},       {actNextPage, 20000297},
                                            {actLastPage, 20000296}};
  for (const auto& [action, id] : hints) action->setToolTip(Text(id));
  rbDateNone->setText(Text(20000098));
  rbDateCurrent->setText(Text(20000023));
  btnToday->setToolTip(Text(20000023));
  rbDateSelected->setText(Text(20000229));
  chkPrintProjectData->setText(Text(20000105));
}

// Change 3 fills the option controls again without building. A changed report option is different:
// it alters the printed content, so the whole report is built anew.
void TfrmReport::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  if (aLastChangedItem == 3) {
    InitEditors();
    UpdateVisibilities();
  } else if (aLastChangedItem == kReportOptionChanged) {
    UpdateReport();
  }
}

void TfrmReport::UpdateReport() {
  // Counts the calls, including those that return below without building.
  ++FReportBuilds;
  const TWaitCursor waitCursor;
  app::TdmAnchor* dm = app::dmAnchor();
  const calc::TDuebelResult* result = dm ? dm->CurrentAnchorResult() : nullptr;
  const app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr;
  // A report needs a result with its anchor and a position. If one is missing, the method ends
  // before the progress dialog appears and before the viewer is cleared.
  if (!result || !result->CustomDuebel() || !position) return;
  {
    // Lives to the end of this block, so the main window is enabled again before the controls are
    // refreshed below.
    const TBuildProgress progress(this);
    // The former pages and their report go first, so that a build that fails cannot leave them on
    // screen as if they belonged to the new options.
    ppvViewer->Clear();
    FReport.reset();
    try {
      TReportRequest request;
      request.Position = position;
      request.DrawingParent = this;
      request.DLLPath = report::TPrintDLL::DefaultLibraryPath();
      request.MaterialLibrary = FMaterialLibrary;
      // An empty factory leaves FReport null, which is handled just like a factory that returns no
      // report.
      if (FReportFactory) FReport = FReportFactory(request);
      if (!FReport) {
        ShowReason(QString::fromUtf8(kNoReportText));
      } else if (!FReport->PrintDLL().IsReady()) {
        // No entry point of a library that is missing or incomplete may be called.
        ShowReason(QStringLiteral("The print library is not ready (%1): %2")
                       .arg(QString::fromUtf8(core::EnumName(FReport->PrintDLL().ErrorCode())),
                            QString::fromStdString(FReport->PrintDLL().DLLPath())));
      } else {
        // The order matters: the library gets the id before Init, the report gets it after, and
        // Build comes last, as ShowReport reads the stream that it fills.
        FReport->PrintDLL().SetMasterReportID(FMasterReportID);
        FReport->Init();
        FReport->SetMasterReportID(FMasterReportID);
        FReport->Build();
        ShowReport();
      }
    } catch (const std::exception& e) {
      // The exception may come from any step, from creating the report to showing it, so the
      // viewer is cleared whatever it holds by then.
      ppvViewer->Clear();
      // The label keeps the reason on the page after the user has closed the error box.
      ShowReason(QString::fromStdString(e.what()));
      ShowError(QString::fromStdString(e.what()));
    }
  }
  // Reached after success and failure alike, since either may change the page number and the
  // number of pages.
  FEditors->InitCxCurrencyEdit(edtCurrentPage, kReportCurrentPage);
  UpdateVisibilities();
}

// Expects FReport to be set and built. Each way out sets the reason, so a text from an earlier
// build cannot stay in front of a new report.
void TfrmReport::ShowReport() {
  core::TMemoryStream& stream = FReport->Stream();
  stream.SetPosition(0);
  if (stream.Size() == 0) {
    // The report's guard refused the case, or the library answered nothing.
    ShowReason(QString::fromUtf8(kNoReportText));
    return;
  }
  const std::vector<std::uint8_t>& bytes = stream.Bytes();
  QString error;
  // This QByteArray constructor copies the bytes, so the viewer does not depend on the stream,
  // which goes with FReport at the next build.
  if (!ppvViewer->Load(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                       error)) {
    ShowReason(QStringLiteral("The report cannot be shown: %1.").arg(error));
    return;
  }
  ShowReason(QString());
}

void TfrmReport::ShowReason(const QString& aText) {
  lblReason->setText(aText);
  // An empty text brings the viewer to the front, any other the label. The cast is needed because
  // the two pointer types have no common type for the conditional operator.
  pnlPreview->setCurrentWidget(aText.isEmpty() ? static_cast<QWidget*>(ppvViewer) : lblReason);
}

// Goes by the widget in front, so the answer is empty whenever the viewer is the one shown.
QString TfrmReport::ReasonText() const { return pnlPreview->currentWidget() == lblReason ? lblReason->text() : QString(); }

void TfrmReport::ActButtonExecute(QObject* aSender) {
  switch (app::GetTag(aSender)) {
    case kZoomWholePage: ppvViewer->SetZoomSetting(app::TZoomSettingType::zsWholePage); break;
    case kZoomPageWidth: ppvViewer->SetZoomSetting(app::TZoomSettingType::zsPageWidth); break;
    case kZoom100Percent: ppvViewer->SetZoomSetting(app::TZoomSettingType::zs100Percent); break;
    case kExportPdf: ExportPdf(); break;
    case kPrint: Print(); break;
    case kFirstPage: ppvViewer->FirstPage(); break;
    case kPrevPage: ppvViewer->PriorPage(); break;
    case kNextPage: ppvViewer->NextPage(); break;
    case kLastPage: ppvViewer->LastPage(); break;
    default: break;
  }
  // A click toggles a checkable action before this handler runs. Clicking the zoom already in use
  // would leave its button unchecked; the update sets all three checks back to what the viewer
  // uses.
  UpdateVisibilities();
}

// Only reads the viewer and the radio button and stores nothing, so it may be called at any time
// after the constructor, and as often as needed.
void TfrmReport::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  setUpdatesEnabled(false);
  const int count = ppvViewer->PageCount();
  const int page = ppvViewer->CurrentPage();
  // Pages count from 1. Of three pages, the first disables First and Prev and the last disables
  // Next and Last; a single page disables all four.
  actFirstPage->setEnabled(page != 1);
  actPrevPage->setEnabled(page != 1);
  actNextPage->setEnabled(page != count);
  actLastPage->setEnabled(page != count);
  const app::TZoomSettingType zoom = ppvViewer->ZoomSetting();
  actZoomWholePage->setChecked(zoom == app::TZoomSettingType::zsWholePage);
  actZoomPageWidth->setChecked(zoom == app::TZoomSettingType::zsPageWidth);
  actZoom100Percent->setChecked(zoom == app::TZoomSettingType::zs100Percent);
  liDateSelected2->setEnabled(rbDateSelected->isChecked());
  // Printing and exporting need a report and no print job under way; zoom and page number below
  // depend on the print job alone.
  const bool report = ppvViewer->HasReport() && !FBusy;
  actPrint->setEnabled(report);
  actExportPdf->setEnabled(report);
  for (QAction* action : {actZoomWholePage, actZoomPageWidth, actZoom100Percent}) action->setEnabled(!FBusy);
  edtCurrentPage->setEnabled(!FBusy);
  setUpdatesEnabled(true);
}

void TfrmReport::MouseWheel(Qt::KeyboardModifiers aShift, int aWheelDelta, bool& aHandled) {
  // Set in every case, so eventFilter keeps the wheel from the view, which would otherwise scroll
  // a second time.
  aHandled = true;
  // Only the direction counts: deltas of 120 and 240 both give 1, so an event moves by one step
  // however far the wheel was turned.
  const int sign = aWheelDelta > 0 ? 1 : -1;
  if (aShift & Qt::ControlModifier)
    ppvViewer->SetZoomPercentage(ppvViewer->ZoomPercentage() + sign * TReportViewer::kZoomStep);
  else
    ppvViewer->ScrollBy(sign * TReportViewer::kScrollStep);
  UpdateVisibilities();
}

// Decides whether paging keys are meant for the report: the viewer has the focus, or the pointer
// is over its visible pages.
bool TfrmReport::ViewerHasFocusOrPointer() const {
  if (ppvViewer->hasFocus()) return true;
  const QWidget* area = ppvViewer->viewport();
  // FCursorPosition, when set, takes the place of the real pointer. Both give screen coordinates,
  // which mapFromGlobal turns into those of the viewport before the comparison.
  const QPoint pointer = FCursorPosition ? FCursorPosition() : QCursor::pos();
  return area->isVisible() && area->rect().contains(area->mapFromGlobal(pointer));
}

void TfrmReport::FormKeyDown(QObject* aSender, std::uint16_t& aKey, Qt::KeyboardModifiers aShift) {
  TfrmCustom::FormKeyDown(aSender, aKey, aShift);
  // Elsewhere the keys keep their usual meaning, such as Home and End inside an edit field.
  if (!ViewerHasFocusOrPointer()) return;
  switch (aKey) {
    case app::kVkPrior: ppvViewer->PriorPage(); break;
    case app::kVkNext: ppvViewer->NextPage(); break;
    case app::kVkEnd: ppvViewer->LastPage(); break;
    case app::kVkHome: ppvViewer->FirstPage(); break;
    // A positive step moves up, the same sign that MouseWheel uses for turning the wheel up.
    case app::kVkUp: ppvViewer->ScrollBy(TReportViewer::kScrollStep); break;
    case app::kVkDown: ppvViewer->ScrollBy(-TReportViewer::kScrollStep); break;
    default: return;
  }
  // Zero tells the caller that the key is used up. Keys without a case have returned above with
  // aKey as it was after the base's handling.
  aKey = 0;
  UpdateVisibilities();
}

bool TfrmReport::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == ppvViewer && aEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    const std::uint16_t original = VirtualKey(key->key());
    std::uint16_t virtualKey = original;
    FormKeyDown(this, virtualKey, key->modifiers());
    // Compares with the code before the call: a key whose code was 0 from the start is not taken
    // as used and goes on to the base class.
    if (original != 0 && virtualKey == 0) return true;
  } else if (aWatched == ppvViewer->viewport() && aEvent->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(aEvent);
    bool handled = false;
    MouseWheel(wheel->modifiers(), wheel->angleDelta().y(), handled);
    if (handled) return true;
  }
  return TfrmCustom::eventFilter(aWatched, aEvent);
}

// The focus goes to lcMain and not to the viewer, so ViewerHasFocusOrPointer then decides by the
// position of the pointer.
void TfrmReport::ppvViewerClick() { lcMain->setFocus(); }

void TfrmReport::ppvViewerPageChange() {
  // Binding the field again is what brings the new page number into it.
  FEditors->InitCxCurrencyEdit(edtCurrentPage, kReportCurrentPage);
  UpdateVisibilities();
}

// Print calls this in pairs, true before the job and false after it; FBusy blocks print, export,
// zoom and the page number in between.
void TfrmReport::ppvViewerPrintStateChange(bool aBusy) {
  FBusy = aBusy;
  if (aBusy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  // A widget that grabs the mouse receives all mouse events; the grab is ended at the start and at
  // the end of a print job.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  UpdateVisibilities();
}

// FErrorDisplay, when set, replaces the modal box. The const_cast is there only because the box
// wants a non-const parent.
void TfrmReport::ShowError(const QString& aText) const {
  if (FErrorDisplay)
    FErrorDisplay(aText);
  else
    QMessageBox::critical(const_cast<TfrmReport*>(this), QApplication::applicationName(), aText);
}

void TfrmReport::ShowNote(const QString& aText) const {
  if (FNoteDisplay)
    FNoteDisplay(aText);
  else
    QMessageBox::information(const_cast<TfrmReport*>(this), QApplication::applicationName(), aText);
}

// On false aError holds a text for the user; on true it is left untouched. What is written is the
// very data the viewer loaded, so the exported report is the one on screen.
bool TfrmReport::ExportTo(const QString& aFileName, QString& aError) const {
  const QByteArray& bytes = ppvViewer->Bytes();
  const QFileInfo target(aFileName);
  // A file marked read-only stays as it is, also for a user whom the system would let
  // replace it.
  if (target.exists() && (!target.isFile() || !target.isWritable() || !(target.permissions() & QFile::WriteOwner))) {
    // Reached for three kinds of existing target: a folder or other thing that is no file, a file
    // that the user may not write, and one without write permission for its owner.
    aError = QStringLiteral("The file %1 cannot be replaced: it is read-only or no file.").arg(aFileName);
    return false;
  }
  // The report replaces the target only once it is complete and on the disk.
  try {
    // encodeName turns the name into the bytes that the file system expects. The view only refers
    // to the report's bytes, which the viewer holds throughout the call.
    platform::WriteFileAtomically(QFile::encodeName(aFileName).toStdString(),
                                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const platform::EAtomicWriteError& e) {
    // Only this type of exception becomes a message; any other passes on to the caller.
    aError = QStringLiteral("The file %1 could not be written: %2").arg(aFileName, QString::fromStdString(e.Reason()));
    return false;
  }
  return true;
}

void TfrmReport::ExportPdf() {
  if (!ppvViewer->HasReport()) return;
  TExportDialogState state;
  // With a project path the dialog starts in the project's folder and offers its name without the
  // extension, so a project hall in /work suggests hall in /work. Without one the defaults of
  // TExportDialogState stay.
  if (const app::TdmAnchor* dm = app::dmAnchor(); dm && !dm->ProjectFilePath().empty()) {
    state.InitialDir = QFileInfo(QString::fromStdString(dm->ProjectFilePath())).absolutePath();
    state.FileName = QString::fromStdString(app::TUtils::GetFileNameWithoutExtension(dm->ProjectFilePath()));
  }
  const QString fileName = FSaveDialog ? FSaveDialog(state) : DefaultSaveDialog(this, state);
  if (fileName.isEmpty()) return;
  QString error;
  if (!ExportTo(fileName, error)) {
    ShowError(error);
    return;
  }
  // Only the file just written is handed to the desktop, as a file address, and only a PDF.
  const QFileInfo written(fileName);
  // suffix() is the part after the last dot and case is ignored: Plan.PDF is opened, while
  // plan.pdf.txt is saved but not opened.
  if (!written.isFile() || written.suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) return;
  const QUrl url = QUrl::fromLocalFile(written.absoluteFilePath());
  const bool opened = FFileOpener ? FFileOpener(url) : QDesktopServices::openUrl(url);
  // The report is on the disk either way: a desktop without a viewer for it is no failure.
  if (!opened)
    ShowNote(QStringLiteral("The report was saved as %1. No program to show PDF files was found; open the file "
                            "with a PDF viewer.")
                 .arg(QDir::toNativeSeparators(written.absoluteFilePath())));
}

// Asks for the pages and prints from the loaded report. Cancelling the dialog ends the method
// before the busy state is set.
void TfrmReport::Print() {
  if (!ppvViewer->HasReport()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const int current = ppvViewer->CurrentPage();
  const int count = ppvViewer->PageCount();
  const bool confirmed =
      FPrintDialog ? FPrintDialog(printer, current, count) : DefaultPrintDialog(this, printer, current, count);
  if (!confirmed) return;
  // All pages unless the dialog says otherwise. With 8 pages and page 3 shown, "current page"
  // gives 3 to 3, a range from 5 without an end gives 5 to 8, and a range without a start stays at
  // 1 to 8.
  int from = 1, to = count;
  if (printer.printRange() == QPrinter::CurrentPage) {
    from = to = current;
  } else if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = printer.fromPage();
    to = printer.toPage() > 0 ? printer.toPage() : count;
  }
  ppvViewerPrintStateChange(true);
  const bool printed = ppvViewer->PrintTo(printer, from, to);
  // The busy state ends before a failure is reported, so the message appears with the normal
  // pointer and the commands enabled again.
  ppvViewerPrintStateChange(false);
  if (!printed) ShowError(QStringLiteral("The report could not be printed."));
}

}  // namespace anchor::ui
