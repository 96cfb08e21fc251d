// AnchorStudio on a display, as a new user meets it. With a stored profile the branded main
// window opens the TR 029 sample given as argument, looks as its kept picture (so does its loads
// page beside the scene), and a calculate command fills one result per candidate with the real
// calculation libraries of the installation, the best possible one focused with its forces and
// verifications; a new project then shows the missing loads in the panel with Calculate
// disabled. On a first start (nothing stored) each sample opens, every page shows, including
// the print preview, the visible Calculate button calculates, and the first result row tells
// what the data module's result holds, in grids whose columns all fit the window.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "anchor/data/dm_anchor.h"
#include "anchor/data/to_str.h"
#include "anchor/ui/frm_report.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/report_viewer.h"
#include "app/anchor_registry_utils.h"
#include "app/forms/frm_progress.h"
#include "app/tests/test_env.h"
#include "cad/document/gl_offscreen.h"
#include "calc/calc_libraries.h"
#include "calc/custom_nachweis.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "testing/gl_drivers.h"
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
  {
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(276);
    registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
    registry.SetWindowWidth(1024);
    registry.SetWindowHeight(768);
  }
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
  // The error first, then the material page's warning: the new project's 43 °C | 20 °C is
  // none of the sample products' temperature ranges.
  const QListWidget& panel = *window.FormPlausibility()->grdPlausibilities;
  ASSERT_EQ(panel.count(), 2);
  EXPECT_EQ(panel.item(0)->text(), "No loads specified.");
  EXPECT_TRUE(panel.item(1)->text().startsWith("The stored temperature range"));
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

TEST_F(AnchorStudioSmoke, AFirstStartOpensTheTr029SampleAndCalculates) {
  // VBA A4 M8 at its one embedment depth, 46 mm.
  FirstStartWith("tr029_four_anchors_edge.tqp", model::TVerfahrenSelect::veTR029, "46 mm");
}

TEST_F(AnchorStudioSmoke, AFirstStartOpensTheAci318SampleAndCalculates) {
  // VIM 500-US 3/8" at its smallest embedment depth, 2 3/8 in (60.325 mm), which suffices.
  FirstStartWith("aci318_11_imperial.tqp", model::TVerfahrenSelect::veACI318, "2 3/8″", "aci318_result_page.png");
}

}  // namespace
}  // namespace programs::test
