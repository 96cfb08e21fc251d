// The main window: pages by tab, calculation on the result tab with progress, abandoned runs,
// the global checks, and closing during a run.

#include "anchor/ui/tests/ui_env.h"

#include <QMenu>
#include <QTabBar>

#include "anchor/ui/page_forms.h"
#include "app/forms/frm_progress.h"
#include "calc/plausibility.h"
#include "db/lite/lite_connection.h"
#include "db/product_db_key.h"
#include "model/records/land.h"
#include "platform/guid.h"
#include "testing/absurd_products.h"

#include <algorithm>
#include <filesystem>

namespace anchor::ui::test {
namespace {

class MainWindow : public TWindowTest {};

// The sample product database with the products of the absurd-data fixture spoilt, in a folder
// of its own that goes with the object.
class TSpoiltDatabase {
 public:
  TSpoiltDatabase() {
    std::filesystem::create_directories(FDir);
    std::filesystem::copy_file(SUITE_BINARY_DIR "/bin/data/VelkAnchor.db", Path());
    db::TLiteConnection connection;
    connection.SetDatabase(Path());
    connection.SetEncryptionKey(db::ReadProductDBKey(SUITE_BINARY_DIR "/bin/etc/product-db.key"));
    connection.Connect();
    connection.ExecuteScript(suite_testing::AbsurdProductsScript());
    connection.Disconnect();
  }
  ~TSpoiltDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(FDir, ec);
  }
  std::string Path() const { return (FDir / "VelkAnchor.db").string(); }

 private:
  std::filesystem::path FDir = std::filesystem::temp_directory_path() / ("spoilt-db-" + platform::CreateGuidText());
};

// The box after start-up or a reload: the heading, the first ten lines, how many more.
QString ProductBox(const std::vector<std::string>& aLines) {
  QString text = "Some products of the product database cannot be calculated with their data and are not offered:";
  for (std::size_t i = 0; i < std::min<std::size_t>(aLines.size(), 10); ++i) text += "\n" + QString::fromStdString(aLines[i]);
  if (aLines.size() > 10) text += QString("\n... and %1 more.").arg(aLines.size() - 10);
  return text;
}

TEST_F(MainWindow, ProductsRefusedForTheirDataAreNamedOnceAfterStartAndAfterAReload) {
  const TSpoiltDatabase database;
  FDatabaseFile = database.Path();
  TfrmAnchorMain& w = StartWindow();
  // The German range holds spoilt products of the fixture, each logged by the readers.
  std::vector<std::string> refused = FDM->ErrorLog();
  ASSERT_GT(refused.size(), 10u);
  EXPECT_NE(std::find(refused.begin(), refused.end(), "Anchor ID 105 cannot be calculated: hef = 0."), refused.end());
  EXPECT_EQ(FScript->Warnings, std::vector<QString>{ProductBox(refused)});
  EXPECT_TRUE(FScript->Errors.empty());
  // The lines were shown: nothing is told twice.
  w.NotifyChange(3, false);
  EXPECT_EQ(FScript->Warnings.size(), 1u);

  // Another country's range: its own refused products, told again; the log keeps them all.
  const std::size_t logged = refused.size();
  QAction* america = nullptr;
  for (QAction* a : w.bpmCountry->actions())
    if (w.CountryOf(a) && w.CountryOf(a)->ISONumber() == 840) america = a;
  ASSERT_NE(america, nullptr);
  america->trigger();
  ASSERT_EQ(FDM->GetCurrentPosition()->Country()->ISONumber(), 840);
  refused.assign(FDM->ErrorLog().begin() + static_cast<std::ptrdiff_t>(logged), FDM->ErrorLog().end());
  ASSERT_FALSE(refused.empty());
  ASSERT_EQ(FScript->Warnings.size(), 2u);
  EXPECT_EQ(FScript->Warnings[1], ProductBox(refused));
}

TEST_F(MainWindow, StartsOnTheMaterialPageWithSevenTabs) {
  TfrmAnchorMain& w = StartWindow();
  EXPECT_EQ(w.tcMain->count(), 7);
  EXPECT_EQ(w.tcMain->currentIndex(), 1);
  EXPECT_EQ(w.tcMain->tabText(1), "Material");
  EXPECT_EQ(w.windowTitle(), "Velk - Anchors - New project");
  EXPECT_GE(w.minimumWidth(), 1024);
  EXPECT_GE(w.minimumHeight(), 768);
  EXPECT_EQ(w.FormMaterial()->parentWidget(), w.pnlInput);
  EXPECT_EQ(w.Action(15)->property("tag").toInt(), 15);
  EXPECT_EQ(w.Action(21), nullptr);
}

TEST_F(MainWindow, TheGraphicPageShowsOnlyBesideTheInputPages) {
  TfrmAnchorMain& w = StartWindow();
  w.show();
  for (int tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE(tab);
    w.ShowPage(tab + 4);
    const bool input = tab >= 1 && tab <= 4;
    EXPECT_EQ(!w.pnlGraphic->isHidden(), input);
    if (input) EXPECT_GE(w.pnlInput->width(), 325);
    WaitForCalculation();
  }
}

TEST_F(MainWindow, TheResultTabStartsOneCalculationWithProgress) {
  TfrmAnchorMain& w = StartWindow();
  w.SetCalcServices(std::make_shared<TSlowCalcServices>(std::chrono::milliseconds(20)));
  w.show();
  const int candidates = Candidates();
  ASSERT_GT(candidates, 0);
  std::vector<double> seen;
  QObject::connect(w.FormProgress()->pbProgress, &app::TcxProgressBar::valueChanged, &w,
                   [&seen, &w](int) { seen.push_back(w.FormProgress()->ProgressCurrent()); });
  w.ActButtonExecute(w.Action(15));
  EXPECT_EQ(w.tcMain->currentIndex(), 5);
  EXPECT_EQ(w.CalculationsStarted(), 1);
  EXPECT_TRUE(w.FormProgress()->isVisible());
  ASSERT_TRUE(WaitForCalculation());
  EXPECT_EQ(w.CalculationsStarted(), 1);
  EXPECT_FALSE(w.FormProgress()->isVisible());
  EXPECT_EQ(w.FormProgress()->ProgressMax(), candidates);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(FDM->Result()->DuebelResultList()->Count(), candidates);
  EXPECT_EQ(w.FormResult()->gtvResult->rowCount(), candidates);
  EXPECT_EQ(w.ResultsDelivered(), 1);
}

TEST_F(MainWindow, ASecondStartDuringARunDeliversOnlyTheLast) {
  TfrmAnchorMain& w = StartWindow();
  w.SetCalcServices(std::make_shared<TSlowCalcServices>(std::chrono::milliseconds(30)));
  w.ShowPage(9);
  calc::TCalcThread* first = w.CalcThread();
  ASSERT_NE(first, nullptr);
  w.ActButtonExecute(w.Action(15));  // on the result tab: the page again, one new run
  EXPECT_EQ(w.CalculationsStarted(), 2);
  ASSERT_TRUE(WaitForCalculation());
  calc::JoinCalcThreads();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.ResultsDelivered(), 1);
  EXPECT_EQ(FDM->Result()->DuebelResultList()->Count(), Candidates());
  EXPECT_FALSE(w.FormProgress()->isVisible());
}

TEST_F(MainWindow, AGlobalErrorStartsNoCalculation) {
  TfrmAnchorMain& w = StartWindow();
  w.SetGlobalCheck([](calc::TDuebelPlausibilityList& aList) { aList.AddError("global"); });
  w.RunGlobalPlausibility();
  EXPECT_FALSE(w.CanCalculate());
  EXPECT_FALSE(w.Action(15)->isEnabled());
  EXPECT_FALSE(w.tcMain->isTabEnabled(5));
  w.ShowPage(9);
  EXPECT_EQ(w.CalculationsStarted(), 0);
  EXPECT_EQ(w.CalcThread(), nullptr);
  ASSERT_GE(w.FormPlausibility()->grdPlausibilities->count(), 1);
  EXPECT_EQ(w.FormPlausibility()->grdPlausibilities->item(0)->text(), "global");
}

TEST_F(MainWindow, ClosingDuringARunAbandonsAndJoinsIt) {
  TfrmAnchorMain& w = StartWindow();
  w.SetCalcServices(std::make_shared<TSlowCalcServices>(std::chrono::milliseconds(40)));
  w.show();
  w.ShowPage(9);
  ASSERT_NE(w.CalcThread(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.close());
  EXPECT_EQ(w.CalcThread(), nullptr);
  EXPECT_FALSE(w.FormProgress()->isVisible());
  // The window goes with nothing left that could call it.
  FWindow.reset();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(FDM->Result()->DuebelResultList()->Count(), 0);
}

TEST_F(MainWindow, OnAFirstStartTheSampleShowsItsTemperatureRangeRow) {
  FSettingsStored = true;  // nothing stored: the profile of a first start
  TfrmAnchorMain& w = StartWindow({SUITE_SOURCE_DIR "/data/samples/tr029_four_anchors_edge.tqp"});
  w.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(FDM->GetCurrentPosition()->DesignMethod(), model::TVerfahrenSelect::veTR029);
  const TfrmMaterial& page = *w.FormMaterial();
  ASSERT_GT(page.TemperatureRanges().Count(), 0u);
  // The panel may speak of the stored range only where the user can pick another.
  EXPECT_FALSE(page.lgTemperatureRange->isHidden());
  EXPECT_TRUE(page.lgTemperatureRange->isVisibleTo(&page));
}

}  // namespace
}  // namespace anchor::ui::test
