// AnchorStudio on a display, as a new user meets it. With a stored profile the branded main
// window opens the TR 029 sample given as argument, looks as its kept picture (so does its loads
// page beside the scene), and a calculate command fills one result per candidate with the real
// calculation libraries of the installation, the best possible one focused with its forces and
// verifications; a new project then shows the missing loads in the panel, its only finding,
// with Calculate disabled. On a first start (nothing stored) each sample opens, every page
// shows, including the print preview, the visible Calculate button calculates, and the first
// result row tells what the data module's result holds, in grids whose columns all fit the
// window. In a German and then an American session a typed load takes the session's decimal
// separator and refuses the other, and keeps its value through the saved file, the other
// session's reading of it and the exported report.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QOpenGLWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/graphics/grafik.h"
#include "anchor/ui/frm_report.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/report_viewer.h"
#include "app/anchor_registry_utils.h"
#include "app/project/concrete.h"
#include "app/forms/control_tag.h"
#include "app/forms/cx_editors.h"
#include "app/forms/user_number_format.h"
#include "app/forms/frm_progress.h"
#include "app/tests/test_env.h"
#include "cad/document/cad_view.h"
#include "cad/document/gl_offscreen.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_text.h"
#include "calc/calc_libraries.h"
#include "calc/custom_nachweis.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "core/format/number_format.h"
#include "core/units/quantity_values.h"
#include "testing/gl_drivers.h"
#include "testing/pdf_tools.h"
#include "testing/ink.h"
#include "testing/picture_compare.h"

namespace programs::test {
namespace {

namespace fs = std::filesystem;
using anchor::ui::TfrmResult;
using anchor::ui::TGridView;

// One application for the whole run, as the program has.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "AnchorStudio";
  static char* argv[] = {name, nullptr};
  if (qApp) return;
  cad::document::PrepareOpenGL();
  new QApplication(argc, argv);
  QApplication::setFont(QFont("Liberation Sans", 9));
}

// The print preview loads lib/Print.so and frees it with each report; one reference held for
// the run keeps what the library's static set-up allocates reachable until the leak check.
void PinPrintLibrary() {
  [[maybe_unused]] static void* const pinned =
      dlopen(SUITE_BINARY_DIR "/bin/lib/Print.so", RTLD_NOW | RTLD_LOCAL);
}

void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

class AnchorStudioSmoke : public app::test::TSettingsTest {
 protected:
  /// The user's profile of a German engineer designing by TR 029 in a 1024 x 768 window.
  static void SetGermanTr029Profile() {
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(276);
    registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
    registry.SetWindowWidth(1024);
    registry.SetWindowHeight(768);
  }
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run -a)";
    EnsureApplication();
    fs::create_directories(FFiles.Machine.parent_path());
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key",
                  FFiles.Machine.parent_path() / "product-db.key");
    std::vector<std::string> libraryErrors;
    calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::In(SUITE_BINARY_DIR "/bin/lib"),
                                   [&libraryErrors](const std::string& m) { libraryErrors.push_back(m); });
    for (const std::string& m : libraryErrors) ADD_FAILURE() << m;
    for (const char* library : {calc::TR029LibraryName, calc::ACI318LibraryName, calc::ResultingForcesLibraryName})
      EXPECT_TRUE(calc::IsCalculationLibraryLoaded(library)) << library;
    // The print preview shows the calculation report, as in the program.
    PinPrintLibrary();
    anchor::ui::TfrmReport::RegisterReportFactory(anchor::ui::CreateAnchorReport);
  }
  void TearDown() override {
    FWindow.reset();
    FDM.reset();
    anchor::ui::TfrmReport::RegisterReportFactory({});
    calc::FreeCalculationLibraries();
  }

  anchor::ui::TfrmVelkAnchorMain& Start(const QString& aSample) {
    app::TdmAnchorEnvironment env;
    env.LogError = [](const std::string&) {};
    FDM = std::make_unique<app::TdmAnchor>(std::move(env));
    EXPECT_FALSE(FDM->Terminated());
    FWindow.reset(anchor::ui::TfrmCustomMain::Create<anchor::ui::TfrmVelkAnchorMain>(nullptr, QStringList{aSample}));
    FWindow->show();
    Settle();
    // The scene's view has made its GL context: its driver stays until the leak check.
    suite::testing::PinGLDrivers();
    return *FWindow;
  }

  bool WaitForCalculation() {
    QElapsedTimer timer;
    timer.start();
    while (FWindow->CalcThread() && timer.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Settle();
    return FWindow->CalcThread() == nullptr;
  }

  int Candidates() const {
    if (FDM->GetCurrentPosition()->DesignMethod() == model::TVerfahrenSelect::veTR029)
      return FDM->CurrentAnchorList_EU() ? static_cast<int>(FDM->CurrentAnchorList_EU()->Count()) : 0;
    return FDM->CurrentAnchorList_ACI() ? static_cast<int>(FDM->CurrentAnchorList_ACI()->Count()) : 0;
  }

  /// Every visible column of the grid lies inside its viewport and is as wide as its header.
  static void ExpectColumnsFit(const TGridView& aGrid) {
    SCOPED_TRACE(aGrid.objectName().toStdString());
    const QHeaderView* header = aGrid.horizontalHeader();
    for (int c = 0; c < aGrid.model()->columnCount(); ++c) {
      if (aGrid.isColumnHidden(c)) continue;
      const QString caption = aGrid.model()->headerData(c, Qt::Horizontal).toString();
      const int left = header->sectionViewportPosition(c);
      EXPECT_GE(left, 0) << caption.toStdString();
      EXPECT_LE(left + header->sectionSize(c), aGrid.viewport()->width()) << caption.toStdString();
      EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
    }
  }

  /// A first start with the sample: every page, Calculate pressed, the first row checked (its
  /// embedment depth is aFirstHef); the result page compared with aResultPicture when one is given.
  void FirstStartWith(const char* aSample, model::TVerfahrenSelect aMethod, const char* aFirstHef,
                      const char* aResultPicture = nullptr);

  std::unique_ptr<app::TdmAnchor> FDM;
  std::unique_ptr<anchor::ui::TfrmVelkAnchorMain> FWindow;
};

TEST_F(AnchorStudioSmoke, StartsOnTheSampleAndCalculates) {
  SetGermanTr029Profile();
  anchor::ui::TfrmVelkAnchorMain& window = Start(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp");
  app::TdmAnchor& dm = *FDM;
  EXPECT_EQ(window.windowTitle(), "Velk - Anchors - tr029_four_anchors_edge.tqp");
  EXPECT_EQ(window.tcMain->currentIndex(), 1);
  EXPECT_EQ(window.tcMain->tabText(1), "MATERIAL");
  EXPECT_EQ(window.size(), QSize(1024, 768));

  const QImage startup = window.grab().toImage();
  // The window is drawn by the platform's own style: 24 per channel on 99.5 % of the pixels.
  const auto comparison = suite::testing::CompareWithReference(
      startup, SUITE_SOURCE_DIR "/programs/tests/reference/startup.png", {24, 0.005});
  EXPECT_TRUE(comparison.Matches) << comparison.Message;

  // The loads page beside the scene of the sample.
  window.SetTabIndex(4);
  Settle();
  const auto loads = suite::testing::CompareWithReference(
      window.grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/loads.png", {24, 0.005});
  EXPECT_TRUE(loads.Matches) << loads.Message;

  const int candidates = Candidates();
  ASSERT_GT(candidates, 0);
  // Twice the sample's tension: the smaller candidates become overloaded, so the
  // result page shows green and red bars.
  core::TForceValue& tension = dm.GetCurrentPosition()->Loads().N_u();
  tension.SetValueInGlobalUnit(tension.Value() * 2.0, true);
  window.ActButtonExecute(window.Action(15));
  EXPECT_EQ(window.tcMain->currentIndex(), 5);
  EXPECT_TRUE(WaitForCalculation());
  EXPECT_EQ(window.FormProgress()->ProgressMax(), candidates);
  EXPECT_EQ(window.FormResult()->gtvResult->rowCount(), candidates);
  EXPECT_FALSE(window.FormProgress()->isVisible());
  TfrmResult& page = *window.FormResult();
  EXPECT_EQ(page.GetFocusedResult(), dm.Result()->DuebelResultList()->GetBestPossibleResult());
  EXPECT_NE(page.GetFocusedResult(), nullptr);
  EXPECT_GT(page.gtvForce->rowCount(), 0);
  EXPECT_GT(page.gtvProof->rowCount(), 0);
  const auto resultPage = suite::testing::CompareWithReference(
      window.grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/result_page.png", {24, 0.005});
  EXPECT_TRUE(resultPage.Matches) << resultPage.Message;

  // A new project has no loads: the panel says so in red and Calculate is disabled.
  window.ActButtonExecute(window.Action(24));
  Settle();
  EXPECT_EQ(window.windowTitle(), "Velk - Anchors - New project");
  EXPECT_FALSE(window.Action(15)->isEnabled());
  // Its only finding: the new project's 43 °C | 20 °C lie in the sample products' range up to
  // 80 °C | 50 °C, the one the calculation takes.
  const QListWidget& panel = *window.FormPlausibility()->grdPlausibilities;
  ASSERT_EQ(panel.count(), 1);
  EXPECT_EQ(panel.item(0)->text(), "No loads specified.");
  const auto newProject = suite::testing::CompareWithReference(
      window.grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/new_project.png", {24, 0.005});
  EXPECT_TRUE(newProject.Matches) << newProject.Message;
}

void AnchorStudioSmoke::FirstStartWith(const char* aSample, model::TVerfahrenSelect aMethod, const char* aFirstHef,
                                       const char* aResultPicture) {
  anchor::ui::TfrmVelkAnchorMain& window = Start(QString(SUITE_BINARY_DIR "/bin/samples/") + aSample);
  app::TdmAnchor& dm = *FDM;
  window.resize(1024, 768);
  Settle();
  ASSERT_EQ(dm.GetCurrentPosition()->DesignMethod(), aMethod);
  EXPECT_FALSE(dm.Project()->Changed());
  // The input pages, one after the other.
  for (int tab = 0; tab <= 4; ++tab) {
    SCOPED_TRACE(tab);
    window.SetTabIndex(tab);
    Settle();
    EXPECT_EQ(window.tcMain->currentIndex(), tab);
  }
  // The material page lists the sample products' temperature ranges.
  EXPECT_GT(window.FormMaterial()->TemperatureRanges().Count(), 0u);
  EXPECT_TRUE(window.FormMaterial()->lgTemperatureRange->isVisibleTo(window.FormMaterial()));

  // The Calculate button of the ribbon, as the user sees and presses it.
  auto* calculate = qobject_cast<QToolButton*>(window.barMain->widgetForAction(window.Action(15)));
  ASSERT_NE(calculate, nullptr);
  ASSERT_TRUE(calculate->isVisible());
  ASSERT_TRUE(calculate->isEnabled());
  EXPECT_FALSE(calculate->text().isEmpty());
  EXPECT_FALSE(calculate->icon().isNull());
  QTest::mouseClick(calculate, Qt::LeftButton);
  EXPECT_EQ(window.tcMain->currentIndex(), 5);
  ASSERT_TRUE(WaitForCalculation());
  EXPECT_EQ(window.CalculationsStarted(), 1);
  TfrmResult& page = *window.FormResult();
  const int candidates = Candidates();
  ASSERT_GT(candidates, 0);
  EXPECT_EQ(page.gtvResult->rowCount(), candidates);

  // The first row shows what the data module's result holds.
  const std::vector<int> shown = page.grdResult->ShownRecords();
  ASSERT_FALSE(shown.empty());
  page.grdResult->FocusRecord(shown.front());
  Settle();
  const calc::TDuebelResult* first = page.GetFocusedResult();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dm.CurrentAnchorResult(), first);
  const double utilisation = first->MaxAuslastung();
  ASSERT_TRUE(std::isfinite(utilisation));
  const QModelIndex cell = page.grdResult->model()->index(0, TfrmResult::gcResultUtilization);
  EXPECT_DOUBLE_EQ(cell.data(anchor::ui::kUtilizationRole).toDouble(), utilisation);
  // The acceptable anchor with the highest utilisation comes first.
  for (const calc::TDuebelResult* r : *dm.Result()->DuebelResultList()) {
    if (r->MaxAuslastung() <= 100.0 && !r->PlausibilityList()->HasError()) {
      EXPECT_LE(r->MaxAuslastung(), utilisation);
    }
  }
  EXPECT_EQ(page.grdResult->model()->index(0, TfrmResult::gcResultResults).data().toString(),
            utilisation <= 100.0 ? "Anchor acceptable" : "Anchor overloaded");
  EXPECT_EQ(page.grdResult->model()->index(0, TfrmResult::gcResultHef).data().toString().toStdString(), aFirstHef);
  // The governing verification: the greatest utilisation of the governing load case.
  const calc::TLastfallResult* governing = first->LastKombinationen()->GetLastKombinationMaxEta()->LastfallResult();
  ASSERT_NE(governing, nullptr);
  const calc::TCustomNachweis* top = nullptr;
  for (const calc::TCustomNachweis* n : *governing->FNachweise)
    if (n->NachweisGefuehrt() && std::isfinite(n->FEta) && (!top || n->FEta > top->FEta)) top = n;
  ASSERT_NE(top, nullptr);
  int topRow = -1;
  double topShown = -1e300;
  for (int r = 0; r < page.gtvProof->rowCount(); ++r) {
    const double eta = page.grdProof->model()->index(r, TfrmResult::gcProofUtilization).data(anchor::ui::kUtilizationRole).toDouble();
    if (eta > topShown) topShown = eta, topRow = r;
  }
  ASSERT_GE(topRow, 0);
  EXPECT_DOUBLE_EQ(topShown, top->FEta);
  EXPECT_EQ(page.grdProof->model()->index(topRow, TfrmResult::gcProofName).data().toString().toStdString(),
            app::TToStr::NachweisKind(top->NachweisKind()));
  EXPECT_GT(page.gtvForce->rowCount(), 0);

  // At 1024 × 768 every column of the three result grids fits and keeps its header whole.
  ASSERT_EQ(window.size(), QSize(1024, 768));
  for (const TGridView* grid : {page.grdResult, page.grdForce, page.grdProof}) ExpectColumnsFit(*grid);
  if (aResultPicture) {
    const auto picture = suite::testing::CompareWithReference(
        window.grab().toImage(), std::string(SUITE_SOURCE_DIR "/programs/tests/reference/") + aResultPicture, {24, 0.005});
    EXPECT_TRUE(picture.Matches) << picture.Message;
  }

  // The print preview shows the report of the focused result.
  window.SetTabIndex(6);
  Settle();
  EXPECT_EQ(window.tcMain->currentIndex(), 6);
  EXPECT_EQ(window.FormReport()->ReasonText(), "");
  EXPECT_TRUE(window.FormReport()->ppvViewer->HasReport());
  // The graphic page shows beside every input page, the project information first.
  window.SetTabIndex(0);
  Settle();
  EXPECT_EQ(window.tcMain->currentIndex(), 0);
}

// The number format of a session in that locale, as the program's start sets it.
struct TSession {
  const char* Locale;
  const char* Typed;    // 5.5 kN as that locale writes it
  const char* Refused;  // the other separator: a thousands separator there, so no number
  const char* Shown;    // the typed value as the editor and the report show it
};

TEST_F(AnchorStudioSmoke, NumbersFollowTheSessionsLocaleWhileTheFileKeepsItsPoint) {
  // The program reads the environment's numeric locale at start: LC_ALL before LC_NUMERIC.
  const char* const variables[] = {"LC_ALL", "LC_NUMERIC"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* v : variables) saved.emplace_back(v, std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
  const core::TFormatSettings before = core::GetFormatSettings();
  struct TRestore {
    std::function<void()> Run;
    ~TRestore() { Run(); }
  } restore{[&] {
    for (const auto& [name, value] : saved)
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    core::SetFormatSettings(before);
  }};
  const fs::path folder = fs::temp_directory_path() / ("smoke-locale-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const QString german = QString::fromStdString((folder / "german.tqp").string());
  const QString american = QString::fromStdString((folder / "american.tqp").string());
  const TSession sessions[] = {{"de_DE.UTF-8", "5,5", "5.5", "5,50"}, {"en_US.UTF-8", "5.5", "5,5", "5.50"}};
  for (const TSession& session : sessions) {
    SCOPED_TRACE(session.Locale);
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", session.Locale, 1);
    app::ApplyUserNumberFormat();
    const bool comma = std::string(session.Typed) == "5,5";
    ASSERT_EQ(core::GetFormatSettings(), (core::TFormatSettings{comma ? u',' : u'.', comma ? u'.' : u','}));

    FWindow.reset();
    FDM.reset();
    // The American session opens the file the German one saved.
    anchor::ui::TfrmVelkAnchorMain& window =
        Start(comma ? QString(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp") : german);
    app::TdmAnchor& dm = *FDM;
    const core::TForceValue& tension = dm.GetCurrentPosition()->Loads().N_u();
    if (!comma) {
      EXPECT_DOUBLE_EQ(tension.Value(), 5.5) << "the German session's file read in an American one";
    }
    window.SetTabIndex(4);
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Settle();
    auto* edit = app::FindByTag<app::TcxCurrencyEdit>(window.FormLoads(), 3002);
    ASSERT_NE(edit, nullptr);
    // Typed over the editor's text and left with Enter, as the user does.
    const auto type = [&](const char* aText) {
      edit->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(edit->hasFocus());
      edit->selectAll();
      QTest::keyClicks(edit, aText);
      QTest::keyClick(edit, Qt::Key_Return);
      Settle();
    };
    // The thousands separator is no decimal separator: the text is refused, never read as 55.
    // The case keeps the value it had and the field keeps the refused text for the user.
    const double before = tension.Value();
    type(session.Refused);
    EXPECT_DOUBLE_EQ(tension.Value(), before);
    EXPECT_TRUE(edit->text().startsWith(session.Refused)) << edit->text().toStdString();
    EXPECT_FALSE(window.Action(15)->isEnabled());
    type(session.Typed);
    EXPECT_DOUBLE_EQ(tension.Value(), 5.5);
    EXPECT_TRUE(edit->text().startsWith(session.Shown)) << edit->text().toStdString();
    EXPECT_TRUE(window.Action(15)->isEnabled());

    // Saved, and opened again in the same session.
    const QString file = comma ? german : american;
    dm.SetProjectFilePath(file.toStdString());
    window.ActButtonExecute(window.Action(25));
    ASSERT_TRUE(fs::is_regular_file(file.toStdString()));
    EXPECT_FALSE(dm.Project()->Changed());
    dm.GetCurrentPosition()->Loads().N_u().SetValueInGlobalUnit(1.0, true);
    ASSERT_TRUE(window.LoadProject(file));
    Settle();
    const core::TForceValue& reopened = dm.GetCurrentPosition()->Loads().N_u();
    EXPECT_DOUBLE_EQ(reopened.Value(), 5.5);
    window.SetTabIndex(4);
    Settle();
    EXPECT_TRUE(edit->text().startsWith(session.Shown)) << edit->text().toStdString();

    // The report of a calculation shows the load as the session writes numbers.
    window.ActButtonExecute(window.Action(15));
    ASSERT_TRUE(WaitForCalculation());
    window.SetTabIndex(6);
    Settle();
    anchor::ui::TfrmReport& report = *window.FormReport();
    ASSERT_TRUE(report.ppvViewer->HasReport()) << report.ReasonText().toStdString();
    const std::string pdf = (folder / (std::string(session.Locale) + ".pdf")).string();
    report.SetSaveDialog([&pdf](const anchor::ui::TExportDialogState&) { return QString::fromStdString(pdf); });
    report.SetFileOpener([](const QUrl&) { return true; });
    report.actExportPdf->trigger();
    Settle();
    const std::string text = suite::testing::Squeezed(suite::testing::PdfText(pdf));
    EXPECT_NE(text.find(std::string(session.Shown) + "kN"), std::string::npos) << text;
    EXPECT_EQ(text.find(std::string(comma ? "5.50" : "5,50") + "kN"), std::string::npos) << text;
  }
  fs::remove_all(folder);
}

TEST_F(AnchorStudioSmoke, AFirstStartOpensTheTr029SampleAndCalculates) {
  // VBA A4 M8 at its one embedment depth, 46 mm.
  FirstStartWith("tr029_four_anchors_edge.tqp", model::TVerfahrenSelect::veTR029, "46 mm");
}

TEST_F(AnchorStudioSmoke, AFirstStartOpensTheAci318SampleAndCalculates) {
  // VIM 500-US 3/8" at its smallest embedment depth, 2 3/8 in (60.325 mm), which suffices.
  FirstStartWith("aci318_11_imperial.tqp", model::TVerfahrenSelect::veACI318, "2 3/8″", "aci318_result_page.png");
}

// Open through the window's own file dialog, as the user meets it: the dialog offers the
// program's file types in Qt's form, lists the project files of a folder (and not the other
// files there) and opens the one chosen.
TEST_F(AnchorStudioSmoke, OpenListsAndOpensTheSampleThroughTheWindowsOwnDialog) {
  const fs::path folder = fs::temp_directory_path() / ("smoke-open-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* sample : {"tr029_four_anchors_edge.tqp", "aci318_11_imperial.tqp"})
    fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/samples" / sample, folder / sample,
                  fs::copy_options::overwrite_existing);
  std::ofstream(folder / "notes.txt") << "not a project";
  anchor::ui::TfrmVelkAnchorMain& window = Start(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp");
  ASSERT_FALSE(FDM->Project()->Changed());
  window.dlgOpen.InitialDir = QString::fromStdString(folder.string());
  window.dlgOpen.FileName.clear();

  QStringList filters, listed;
  QString chosen;
  bool seen = false;
  QElapsedTimer timer;
  timer.start();
  QTimer poll;
  poll.setInterval(20);
  QStringList boxes;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    // Any other box the opening shows is noted and closed, so that the test never waits on it.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      boxes << box->text();
      box->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog || seen) {
      if (!seen && timer.elapsed() > 20000) poll.stop();
      return;
    }
    const auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    if (view) {
      const QAbstractItemModel& model = *view->model();
      for (int r = 0; r < model.rowCount(view->rootIndex()); ++r) {
        const QModelIndex index = model.index(r, 0, view->rootIndex());
        // A file the filter refuses is hidden or shown disabled: it is not offered.
        if (model.flags(index) & Qt::ItemIsEnabled) names << index.data().toString();
      }
    }
    names.sort();
    // The folder is read in the background: the list is taken once both projects are in it.
    const bool complete = names.contains("aci318_11_imperial.tqp") && names.contains("tr029_four_anchors_edge.tqp");
    if (!complete && timer.elapsed() < 20000) return;
    seen = true;
    filters = dialog->nameFilters();
    listed = names;
    if (!complete) {
      dialog->reject();
      return;
    }
    chosen = QString::fromStdString((folder / "aci318_11_imperial.tqp").string());
    dialog->selectFile(chosen);
    static_cast<QDialog*>(dialog)->accept();  // as the Open button does
  });
  poll.start();
  window.ActButtonExecute(window.Action(27));  // Open
  poll.stop();
  Settle();
  ASSERT_TRUE(seen) << "no file dialog came up";
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
  EXPECT_EQ(filters, (QStringList{"Velk - Anchors (*.tqp)", "All files (*)"}));
  EXPECT_EQ(listed, (QStringList{"aci318_11_imperial.tqp", "tr029_four_anchors_edge.tqp"}));
  ASSERT_FALSE(chosen.isEmpty());
  EXPECT_EQ(FDM->ProjectFilePath(), chosen.toStdString());
  EXPECT_EQ(window.windowTitle(), "Velk - Anchors - aci318_11_imperial.tqp");
  EXPECT_EQ(FDM->GetCurrentPosition()->DesignMethod(), model::TVerfahrenSelect::veACI318);
  fs::remove_all(folder);
}

// With two edges and shear the verifications are more than the grid under the result list
// shows: the wheel brings the last of them, the governing interaction, into view, and the
// grid's text keeps its colour.
TEST_F(AnchorStudioSmoke, TheVerificationGridScrollsToTheInteractionOfATwoEdgeShearCase) {
  anchor::ui::TfrmVelkAnchorMain& window = Start(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp");
  window.resize(1024, 768);
  Settle();
  app::TAnchorPosition& position = *FDM->GetCurrentPosition();
  app::TConcrete& concrete = position.Geometry().Concrete();
  ASSERT_TRUE(concrete.EdgeLeft());
  concrete.SetEdgeBottom(true);
  concrete.EdgeDistanceBottom().SetValueAndUnit(100.0, core::TLengthUnit::lu_mm, true);
  position.Loads().V_uy().SetValueAndUnit(5.0, core::TForceUnit::fu_kN, true);
  window.ActButtonExecute(window.Action(15));
  ASSERT_TRUE(WaitForCalculation());
  TfrmResult& page = *window.FormResult();
  ASSERT_NE(page.GetFocusedResult(), nullptr);
  TGridView& proofs = *page.grdProof;
  const int rows = proofs.model()->rowCount();
  ASSERT_GT(rows, 0);
  const auto* last = page.gtvProof->ObjectOf<const calc::TCustomNachweis>(proofs.ShownRecords().back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->NachweisType(), calc::TNachweisType::nwtInteraktion);
  EXPECT_TRUE(proofs.isEnabled());
  QScrollBar& bar = *proofs.verticalScrollBar();
  ASSERT_TRUE(bar.isVisible()) << rows << " verifications fit the grid: the case proves nothing";
  const QModelIndex interaction = proofs.model()->index(rows - 1, TfrmResult::gcProofName);
  EXPECT_FALSE(proofs.viewport()->rect().contains(proofs.visualRect(interaction)));
  // The wheel over the grid, as the user turns it, until the grid is at its end.
  QWidget* viewport = proofs.viewport();
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  for (int i = 0; i < 4 * rows && bar.value() < bar.maximum(); ++i) {
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
  }
  Settle();
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_TRUE(proofs.viewport()->rect().contains(proofs.visualRect(interaction)));
  EXPECT_EQ(proofs.model()->index(rows - 1, TfrmResult::gcProofName).data().toString().toStdString(),
            app::TToStr::NachweisKind(last->NachweisKind()));
  // Its name is drawn in the palette's black text, not in the grey of a disabled view.
  const QImage picture = viewport->grab().toImage();
  const auto ink = suite::testing::InkOf(picture, proofs.visualRect(interaction));
  EXPECT_GT(ink.DarkPixels, 10);
  EXPECT_LT(ink.Darkest, 50);
}

// The chosen anchor stays the focused result when a heavier load overloads it, and Calculate
// brings its row into view although the candidates that still carry the load now sort above it
// (before, the row was focused below the last visible one while the lower grids showed its
// failed checks).
TEST_F(AnchorStudioSmoke, AnOverloadedChosenAnchorIsScrolledIntoViewAfterCalculate) {
  anchor::ui::TfrmVelkAnchorMain& window = Start(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp");
  window.resize(1024, 768);
  Settle();
  TfrmResult& page = *window.FormResult();
  TGridView& grid = *page.grdResult;
  window.ActButtonExecute(window.Action(15));
  ASSERT_TRUE(WaitForCalculation());
  // The first calculation focuses the most utilised anchor that carries the load: the top row.
  const calc::TDuebelResult* chosen = page.GetFocusedResult();
  ASSERT_NE(chosen, nullptr);
  ASSERT_NE(chosen->CustomDuebel(), nullptr);
  const int id = chosen->CustomDuebel()->ID();
  EXPECT_EQ(grid.currentIndex().row(), 0);
  EXPECT_EQ(FDM->GetCurrentPosition()->AnchorID(), id);

  // On the loads page the tension grows by half, and Calculate is pressed there.
  window.SetTabIndex(4);
  Settle();
  FDM->GetCurrentPosition()->Loads().N_u().SetValueAndUnit(30.0, core::TForceUnit::fu_kN, true);
  window.ActButtonExecute(window.Action(15));
  ASSERT_TRUE(WaitForCalculation());
  EXPECT_EQ(window.tcMain->tabText(window.tcMain->currentIndex()), "RESULT OVERVIEW");
  const calc::TDuebelResult* focused = page.GetFocusedResult();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->CustomDuebel()->ID(), id);
  const QModelIndex current = grid.currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(current.siblingAtColumn(TfrmResult::gcResultResults).data().toString().toStdString(),
            "Anchor overloaded");
  // The row lies beyond the rows the grid shows from its top, so only a scroll brings it in.
  const int rowsFromTop = grid.viewport()->height() / grid.rowHeight(0);
  ASSERT_GT(current.row(), rowsFromTop) << "the overloaded row is among the first visible ones: the case proves nothing";
  const QRect row = grid.visualRect(current.siblingAtColumn(TfrmResult::gcResultAnchorName));
  EXPECT_TRUE(grid.viewport()->rect().contains(row))
      << "focused row " << current.row() << " at y " << row.top() << ", viewport height " << grid.viewport()->height();
}

// An edge distance edited in the scene of the running program: a click on its dimension chain
// where the view draws it opens the in-place editor with the distance in millimetres, Escape
// leaves the case alone, and 120 typed with Enter is the case's distance, the geometry page's
// and the chain's, with the project marked changed.
TEST_F(AnchorStudioSmoke, AnEdgeDistanceEditedInTheSceneIsTheCasesAndThePagesValue) {
  SetGermanTr029Profile();
  anchor::ui::TfrmVelkAnchorMain& window = Start(SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp");
  app::TdmAnchor& dm = *FDM;
  window.SetTabIndex(2);
  QApplication::setActiveWindow(&window);
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Settle();
  auto* scene = dynamic_cast<anchor::ui::TGrafikScene*>(window.FormGraphic()->FGraphic());
  ASSERT_NE(scene, nullptr);
  anchor::graphics::TGrafik& grafik = scene->Grafik();
  cad::document::TCAD_View& view = *grafik.Doc()->CurrentView();
  app::TConcrete& concrete = dm.GetCurrentPosition()->Geometry().Concrete();
  // The sample's one edge: on the left, 100 mm from the anchors.
  ASSERT_TRUE(concrete.EdgeLeft());
  ASSERT_DOUBLE_EQ(concrete.EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
  ASSERT_FALSE(dm.Project()->Changed());

  // The chain's text where the last frame drew it, clicked with the mouse.
  const auto click = [&] {
    view.ClientAreaGL()->grabFramebuffer();
    cad::document::TUniversalCADObject* chain = grafik.Doc()->Floors->SearchObjectByName("cMKEdgeLeft", false, false);
    ASSERT_NE(chain, nullptr);
    cad::entities::TCAD_EntityList* list = chain->Entities();
    ASSERT_TRUE(list && list->Count() > 0);
    core::TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
    list->GetItem(0)->Max_Min_Extents(eMax, eMin);
    const core::TPoint at = view.CAD_to_Screen((eMax + eMin) * 0.5, nullptr);
    QTest::mouseClick(view.ClientAreaGL(), Qt::LeftButton, {}, QPoint(at.x, at.y));
    ASSERT_TRUE(grafik.Edit()->isVisible());
    ASSERT_TRUE(grafik.Edit()->hasFocus());
  };
  app::TcxCurrencyEdit& editor = *grafik.Edit();
  click();
  EXPECT_EQ(editor.text().toStdString(), "100.0");
  QTest::keyClicks(&editor, "80");
  QTest::keyClick(&editor, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_DOUBLE_EQ(concrete.EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm), 100.0);
  EXPECT_FALSE(dm.Project()->Changed());

  click();
  EXPECT_EQ(editor.text().toStdString(), "100.0");
  QTest::keyClicks(&editor, "120");
  QTest::keyClick(&editor, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(editor.isVisible());
  EXPECT_DOUBLE_EQ(concrete.EdgeDistanceLeft().GetValueIn(core::TLengthUnit::lu_mm), 120.0);
  EXPECT_TRUE(dm.Project()->Changed());
  auto* field = app::FindByTag<app::TcxCurrencyEdit>(window.FormGeometry(), 2003);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text().toStdString(), "120.0 mm");
  const auto* label = dynamic_cast<cad::entities::TMText_*>(
      grafik.Doc()->Floors->SearchObjectByName("cMKEdgeLeft", false, false)->Entities()->GetItem(0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->TextStr().substr(std::string(anchor::graphics::TCustomGrafik::kTextPrefix).size()), "120");
}

}  // namespace
}  // namespace programs::test
