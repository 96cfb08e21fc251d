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
#include <fstream>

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

// The box about the stored settings: the heading, then the lines.
QString SettingsBox(const std::vector<std::string>& aLines) {
  QString text = "Some of the stored settings could not be used; the program works with their defaults:";
  for (const std::string& line : aLines) text += "\n" + QString::fromStdString(line);
  return text;
}

// What the settings store reports (to standard error when nobody listens) reaches the window
// once it shows, in one box, each line once: the values read at start (the language library,
// the window's size when it shows) and the damaged file kept aside at the first write.
TEST_F(MainWindow, SettingsThatCannotBeUsedAreToldOnceTheWindowShows) {
  struct TCase {
    const char* Name;
    std::string File;
    std::vector<std::string> Parts;  // each in one line of the box
  };
  const TCase cases[] = {
      {"values of another type",
       R"({"Software\\VelkWorld\\": {"LanguageDll": 5},
           "Software\\VelkWorld\\AnchorEngine": {"CountryID": 276, "DesignMethod": 8, "WindowWidth": "wide"}})",
       {R"(wrong type for "LanguageDll" under Software\VelkWorld;)",
        R"(wrong type for "WindowWidth" under Software\VelkWorld\AnchorEngine;)"}},
      {"a damaged file", R"({"Software\\VelkWorld\\": )", {"is damaged (not valid JSON)", "was damaged (not valid JSON)"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Write(FFiles.User, c.File);
    FSettingsStored = true;
    FProblems.clear();
    StartDataModule();
    TfrmAnchorMain& w = StartWindow();
    // Nothing is told before the window stands.
    EXPECT_TRUE(FScript->Warnings.empty()) << FScript->Warnings.front().toStdString();
    w.show();
    ASSERT_TRUE(WaitFor([this] { return !FScript->Warnings.empty(); }));
    // What the store reported is what the box says, each line once.
    ASSERT_FALSE(FProblems.empty());
    std::vector<std::string> lines;
    for (const std::string& line : FProblems)
      if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    EXPECT_EQ(FScript->Warnings, std::vector<QString>{SettingsBox(lines)});
    for (const std::string& part : c.Parts)
      EXPECT_EQ(FScript->Warnings.front().count(QString::fromStdString(part)), 1) << part;
    // Told once: the same values read again, another show, a reload of every page.
    w.hide();
    w.show();
    w.NotifyChange(3, false);
    app::TAnchorRegistryUtils().GetLanguageDll();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(FScript->Warnings.size(), 1u);
    EXPECT_TRUE(FScript->Errors.empty());
    FWindow.reset();
    FDM.reset();
    FScript->Warnings.clear();
  }
}

// A reload of the products that fails (here the database was damaged while the program ran)
// leaves no anchors: the user is told why, with the lines the data module logged.
TEST_F(MainWindow, AReloadOfTheProductsThatFailsIsToldWithItsReason) {
  const TSpoiltDatabase database;
  FDatabaseFile = database.Path();
  TfrmAnchorMain& w = StartWindow();
  FScript->Warnings.clear();
  ASSERT_GT(Candidates(), 0);
  std::ofstream(database.Path(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  QAction* america = nullptr;
  for (QAction* a : w.bpmCountry->actions())
    if (w.CountryOf(a) && w.CountryOf(a)->ISONumber() == 840) america = a;
  ASSERT_NE(america, nullptr);
  america->trigger();
  EXPECT_EQ(Candidates(), 0);
  const std::vector<std::string>& reasons = FDM->ReloadErrors();
  ASSERT_FALSE(reasons.empty());
  // The reasons in words: no line names a routine of the readers.
  for (const std::string& line : reasons) EXPECT_EQ(line.find("LoadAnchorTables"), std::string::npos) << line;
  QString box = "The products of the product database could not be loaded, so no anchors are offered:";
  for (const std::string& line : reasons) box += "\n" + QString::fromStdString(line);
  EXPECT_EQ(FScript->Errors, std::vector<QString>{box});
  EXPECT_TRUE(FScript->Warnings.empty());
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
    if (input) { EXPECT_GE(w.pnlInput->width(), 325); }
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
