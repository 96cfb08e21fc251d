#pragma once
// Fixture of the window tests: a fresh settings store with the installation's key, the stand-in
// calculation libraries, a data module on the sample product database, and scripted dialogs.

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_anchor_main.h"
#include "app/anchor_registry_utils.h"
#include "app/tests/test_env.h"
#include "cad/document/gl_offscreen.h"
#include "calc/calc_libraries.h"
#include "core/units/unit_catalogue.h"
#include "testing/gl_drivers.h"

namespace anchor::ui::test {

/// Answers the window's questions from a script and records what it was asked.
class TScriptedDialogs : public IMainDialogs {
 public:
  struct TScript {
    std::deque<TAnswer> Answers;
    std::deque<QString> OpenNames;
    std::deque<QString> SaveNames;
    std::vector<QString> Questions;
    std::vector<QString> Errors;
    std::vector<QString> Warnings;
    std::vector<QString> Documents;
    std::vector<QString> Programs;
    std::vector<QString> ModalDialogs;
    int SaveDialogs = 0;
    /// Runs with each modal dialog while it shows; the dialog stays open unless it closes.
    std::function<void(QDialog&)> OnModal;
  };
  explicit TScriptedDialogs(std::shared_ptr<TScript> aScript) : FScript(std::move(aScript)) {}
  TAnswer AskYesNoCancel(const QString& aText) override {
    FScript->Questions.push_back(aText);
    if (FScript->Answers.empty()) return TAnswer::Cancel;
    const TAnswer a = FScript->Answers.front();
    FScript->Answers.pop_front();
    return a;
  }
  void ShowError(const QString& aText) override { FScript->Errors.push_back(aText); }
  void ShowWarning(const QString& aText) override { FScript->Warnings.push_back(aText); }
  QString ExecuteOpen(const TFileDialogState&) override { return Next(FScript->OpenNames); }
  QString ExecuteSave(const TFileDialogState&) override {
    ++FScript->SaveDialogs;
    return Next(FScript->SaveNames);
  }
  void OpenDocument(const QString& aFileName) override { FScript->Documents.push_back(aFileName); }
  void StartProgram(const QString& aFileName, const QString&) override { FScript->Programs.push_back(aFileName); }
  void ExecuteModal(QDialog& aDialog) override {
    FScript->ModalDialogs.push_back(aDialog.objectName());
    if (FScript->OnModal) FScript->OnModal(aDialog);
  }

 private:
  static QString Next(std::deque<QString>& aNames) {
    if (aNames.empty()) return {};
    QString n = aNames.front();
    aNames.pop_front();
    return n;
  }
  std::shared_ptr<TScript> FScript;
};

/// The program's conversion and checks, with a pause before each candidate.
class TSlowCalcServices : public calc::ICalcServices {
 public:
  explicit TSlowCalcServices(std::chrono::milliseconds aPause) : FPause(aPause) {}
  void Convert_Forces(const app::TAnchorPosition& c, calc::TCalcParameterForces& p) override {
    FBase->Convert_Forces(c, p);
  }
  void Convert_TR029(const app::TAnchorPosition& c, calc::TCalcParameterTR029& p) override {
    FBase->Convert_TR029(c, p);
  }
  void Convert_ACI318(const app::TAnchorPosition& c, calc::TCustomCalcParameterACI318& p) override {
    FBase->Convert_ACI318(c, p);
  }
  std::unique_ptr<calc::ICalcLocalChecks> NewChecks(const app::TAnchorPosition& c, const calc::TCustomCalcParameter& p,
                                                    const core::TUnitSettings& u) override {
    struct TChecks : calc::ICalcLocalChecks {
      std::unique_ptr<calc::ICalcLocalChecks> Base;
      std::chrono::milliseconds Pause;
      void CheckBeforeCalc(calc::TDuebelResult& r) override {
        std::this_thread::sleep_for(Pause);
        if (Base) Base->CheckBeforeCalc(r);
      }
      void CheckAfterCalcForces(calc::TDuebelResult& r) override {
        if (Base) Base->CheckAfterCalcForces(r);
      }
      void CheckAfterCalc(calc::TDuebelResult& r) override {
        if (Base) Base->CheckAfterCalc(r);
      }
    };
    auto checks = std::make_unique<TChecks>();
    checks->Base = FBase->NewChecks(c, p, u);
    checks->Pause = FPause;
    return checks;
  }

 private:
  std::shared_ptr<calc::ICalcServices> FBase = calc::DefaultCalcServices();
  std::chrono::milliseconds FPause;
};

/// The test program's one application object.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "anchor_ui_tests";
  static char* argv[] = {name, nullptr};
  if (qApp) return;
  cad::document::PrepareOpenGL();
  new QApplication(argc, argv);
  suite::testing::PinGLDrivers();
}

class TWindowTest : public app::test::TSettingsTest {
 protected:
  static void SetUpTestSuite() {
    EnsureApplication();
    calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::In(SUITE_BINARY_DIR "/testlibs"),
                                   [](const std::string&) {});
  }
  static void TearDownTestSuite() { calc::FreeCalculationLibraries(); }

  TWindowTest() {
    std::filesystem::path key = FFiles.Machine.parent_path() / "product-db.key";
    std::filesystem::create_directories(key.parent_path());
    std::filesystem::copy_file(std::filesystem::path(SUITE_BINARY_DIR) / "bin/etc/product-db.key", key);
    core::TUnitCatalogue::RestoreStartState();
  }
  ~TWindowTest() override {
    FWindow.reset();
    calc::JoinCalcThreads();
    QCoreApplication::processEvents();
    FDM.reset();
    core::TUnitCatalogue::RestoreStartState();
  }

  /// A data module for a TR 029 user in Germany unless the test stored other settings.
  app::TdmAnchor& StartDataModule() {
    if (!FSettingsStored) {
      app::TAnchorRegistryUtils registry;
      registry.SetCountryID(276);
      registry.SetDesignMethod(model::TVerfahrenSelect::veTR029);
      FSettingsStored = true;
    }
    app::TdmAnchorEnvironment env;
    env.ShowError = [this](const std::string& m) { FStartErrors.push_back(m); };
    env.LogError = [](const std::string&) {};
    env.CreateReaders = FCreateReaders;
    env.DatabaseFile = FDatabaseFile;
    FDM = std::make_unique<app::TdmAnchor>(std::move(env));
    return *FDM;
  }
  /// A stored ACI 318-11 user in the United States with U.S. customary units.
  void StoreAciImperial() {
    app::TAnchorRegistryUtils registry;
    registry.SetCountryID(840);
    registry.SetDesignMethod(model::TVerfahrenSelect::veACI318);
    registry.SetDesignMethodACI318(model::TDesignMethodACI318Type::dmACI318_11);
    registry.SetUnitSystem(model::TUnitSystem::usImperial);
    FSettingsStored = true;
  }
  TfrmAnchorMain& StartWindow(QStringList aArguments = {}) {
    if (!FDM) StartDataModule();
    const bool newProject = aArguments.isEmpty();
    FWindow.reset(TfrmCustomMain::Create<TfrmAnchorMain>(nullptr, std::move(aArguments),
                                                         std::make_unique<TScriptedDialogs>(FScript)));
    // A new project has no loads, which the project checks refuse: the calculating tests
    // start with a tension load, set as a loaded file would (no modified flag).
    if (newProject && FWithLoad) {
      FDM->GetCurrentPosition()->Loads().N_u().SetValueInGlobalUnit(10.0, true);
      FWindow->RunGlobalPlausibility();
    }
    return *FWindow;
  }
  /// Runs the event loop until aDone holds (at most two minutes: the limit catches what never
  /// happens, and a calculation of the window's candidates took over twenty seconds under the
  /// sanitizers while the machine was busy).
  static bool WaitFor(const std::function<bool()>& aDone) {
    QElapsedTimer timer;
    timer.start();
    while (!aDone()) {
      if (timer.elapsed() > 120000) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Shows the window and makes it the active one, so that it holds the keyboard focus that
  /// typed keys need.
  static void ShowActive(TfrmAnchorMain& aWindow) {
    aWindow.show();
    QApplication::setActiveWindow(&aWindow);
    aWindow.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&aWindow));
  }
  /// From now on every change code the project queues is recorded in FCodes, in the order the
  /// window gets it, and then handed to the window.
  void RecordCodes() {
    FCodes.clear();
    FDM->Project()->SetOnChange([this](std::int32_t aCode, bool aUser) {
      FCodes.push_back(aCode);
      FWindow->NotifyChange(aCode, aUser);
    });
  }
  int CodeCount(int aCode) const { return static_cast<int>(std::count(FCodes.begin(), FCodes.end(), aCode)); }
  bool HasCode(int aCode) const { return CodeCount(aCode) > 0; }
  bool WaitForCalculation() {
    return WaitFor([this] { return FWindow->CalcThread() == nullptr; });
  }
  int Candidates() const {
    const app::TAnchorPosition* p = FDM->GetCurrentPosition();
    if (p->DesignMethod() == model::TVerfahrenSelect::veTR029)
      return FDM->CurrentAnchorList_EU() ? static_cast<int>(FDM->CurrentAnchorList_EU()->Count()) : 0;
    return FDM->CurrentAnchorList_ACI() ? static_cast<int>(FDM->CurrentAnchorList_ACI()->Count()) : 0;
  }

  std::shared_ptr<TScriptedDialogs::TScript> FScript = std::make_shared<TScriptedDialogs::TScript>();
  std::vector<std::string> FStartErrors;
  /// The product readers of the next data module; the program's when not set.
  app::TdmAnchorEnvironment::TCreateReaders FCreateReaders;
  /// The product database of the next data module; the installation's when empty.
  std::string FDatabaseFile;
  bool FSettingsStored = false;
  /// Whether StartWindow gives a new project its tension load.
  bool FWithLoad = true;
  std::unique_ptr<app::TdmAnchor> FDM;
  std::unique_ptr<TfrmAnchorMain> FWindow;
  /// The change codes since RecordCodes.
  std::vector<int> FCodes;
};

}  // namespace anchor::ui::test
