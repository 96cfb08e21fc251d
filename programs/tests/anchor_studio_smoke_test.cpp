// AnchorStudio on a display: the branded main window opens the TR 029 sample given as
// argument, looks as its kept picture (so does its loads page beside the scene), and a
// calculate command fills one result per candidate with the real calculation libraries of the
// installation, the best possible one focused with its forces and verifications; a new project
// then shows the missing loads in the panel with Calculate disabled.

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "calc/result.h"
#include "anchor/ui/page_forms.h"
#include "app/anchor_registry_utils.h"
#include "app/forms/frm_progress.h"
#include "app/tests/test_env.h"
#include "calc/calc_libraries.h"
#include "calc/engine_exports.h"
#include "testing/picture_compare.h"

namespace programs::test {
namespace {

namespace fs = std::filesystem;

class AnchorStudioSmoke : public app::test::TSettingsTest {};

TEST_F(AnchorStudioSmoke, StartsOnTheSampleAndCalculates) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run -a)";
  static int argc = 1;
  static char name[] = "AnchorStudio";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setFont(QFont("Liberation Sans", 9));
  fs::create_directories(FFiles.Machine.parent_path());
  fs::copy_file(fs::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", FFiles.Machine.parent_path() / "product-db.key");
  {
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(276);
    registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
    registry.SetWindowWidth(1024);
    registry.SetWindowHeight(768);
  }
  std::vector<std::string> libraryErrors;
  calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::In(SUITE_BINARY_DIR "/bin/lib"),
                                 [&libraryErrors](const std::string& m) { libraryErrors.push_back(m); });
  for (const std::string& m : libraryErrors) ADD_FAILURE() << m;
  for (const char* library : {calc::TR029LibraryName, calc::ACI318LibraryName, calc::ResultingForcesLibraryName})
    EXPECT_TRUE(calc::IsCalculationLibraryLoaded(library)) << library;
  {
    app::TdmAnchorEnvironment env;
    env.LogError = [](const std::string&) {};
    app::TdmAnchor dm(std::move(env));
    ASSERT_FALSE(dm.Terminated());
    const QString sample = SUITE_BINARY_DIR "/bin/samples/tr029_four_anchors_edge.tqp";
    std::unique_ptr<anchor::ui::TfrmVelkAnchorMain> window(
        anchor::ui::TfrmCustomMain::Create<anchor::ui::TfrmVelkAnchorMain>(nullptr, QStringList{sample}));
    window->show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), "Velk - Anchors - tr029_four_anchors_edge.tqp");
    EXPECT_EQ(window->tcMain->currentIndex(), 1);
    EXPECT_EQ(window->tcMain->tabText(1), "MATERIAL");
    EXPECT_EQ(window->size(), QSize(1024, 768));

    const QImage startup = window->grab().toImage();
    // The window is drawn by the platform's own style: 24 per channel on 99.5 % of the pixels.
    const auto comparison = suite::testing::CompareWithReference(
        startup, SUITE_SOURCE_DIR "/programs/tests/reference/startup.png", {24, 0.005});
    EXPECT_TRUE(comparison.Matches) << comparison.Message;

    // The loads page beside the scene of the sample.
    window->SetTabIndex(4);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const auto loads = suite::testing::CompareWithReference(
        window->grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/loads.png", {24, 0.005});
    EXPECT_TRUE(loads.Matches) << loads.Message;

    const int candidates = dm.CurrentAnchorList_EU() ? static_cast<int>(dm.CurrentAnchorList_EU()->Count()) : 0;
    ASSERT_GT(candidates, 0);
    // Twice the sample's tension: the smaller candidates become overloaded, so the
    // result page shows green and red bars.
    core::TForceValue& tension = dm.GetCurrentPosition()->Loads().N_u();
    tension.SetValueInGlobalUnit(tension.Value() * 2.0, true);
    window->ActButtonExecute(window->Action(15));
    EXPECT_EQ(window->tcMain->currentIndex(), 5);
    QElapsedTimer timer;
    timer.start();
    while (window->CalcThread() && timer.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(window->CalcThread(), nullptr);
    EXPECT_EQ(window->FormProgress()->ProgressMax(), candidates);
    EXPECT_EQ(window->FormResult()->gtvResult->rowCount(), candidates);
    EXPECT_FALSE(window->FormProgress()->isVisible());
    anchor::ui::TfrmResult& page = *window->FormResult();
    EXPECT_EQ(page.GetFocusedResult(), dm.Result()->DuebelResultList()->GetBestPossibleResult());
    EXPECT_NE(page.GetFocusedResult(), nullptr);
    EXPECT_GT(page.gtvForce->rowCount(), 0);
    EXPECT_GT(page.gtvProof->rowCount(), 0);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const auto resultPage = suite::testing::CompareWithReference(
        window->grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/result_page.png", {24, 0.005});
    EXPECT_TRUE(resultPage.Matches) << resultPage.Message;

    // A new project has no loads: the panel says so in red and Calculate is disabled.
    window->ActButtonExecute(window->Action(24));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), "Velk - Anchors - New project");
    EXPECT_FALSE(window->Action(15)->isEnabled());
    // The error first, then the material page's warning: the new project's 43 °C | 20 °C is
    // none of the sample products' temperature ranges.
    ASSERT_EQ(window->FormPlausibility()->grdPlausibilities->count(), 2);
    EXPECT_EQ(window->FormPlausibility()->grdPlausibilities->item(0)->text(), "No loads specified.");
    EXPECT_TRUE(
        window->FormPlausibility()->grdPlausibilities->item(1)->text().startsWith("The stored temperature range"));
    const auto newProject = suite::testing::CompareWithReference(
        window->grab().toImage(), SUITE_SOURCE_DIR "/programs/tests/reference/new_project.png", {24, 0.005});
    EXPECT_TRUE(newProject.Matches) << newProject.Message;
    window.reset();
  }
  calc::FreeCalculationLibraries();
}

}  // namespace
}  // namespace programs::test
