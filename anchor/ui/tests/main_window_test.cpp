// The main window: pages by tab, calculation on the result tab with progress, abandoned runs,
// the global checks, and closing during a run.

#include "anchor/ui/tests/ui_env.h"

#include <QTabBar>

#include "anchor/ui/page_forms.h"
#include "app/forms/frm_progress.h"
#include "calc/plausibility.h"

namespace anchor::ui::test {
namespace {

class MainWindow : public TWindowTest {};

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
