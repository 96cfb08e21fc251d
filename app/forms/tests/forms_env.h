#pragma once
// Fixture of the form tests: a project with one metric design case, installed as the data
// module would install it, with every change code the project queues recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

#include <vector>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "app/project/anchor_project_host.h"
#include "core/units/unit_catalogue.h"

namespace app::test {

class TTestHost : public IAnchorModelHost, public IAnchorProjectHost {
 public:
  TAnchorPosition* GetCurrentPosition() const override { return Project ? Project->GetCurrentPosition() : nullptr; }
  model::TSprache* GetCurrentLanguage() const override { return nullptr; }
  void SetCurrentLanguage(model::TSprache*) override {}
  const model::TLandList* GetLaender() const override { return nullptr; }
  TAnchorProject* GetProject() const override { return Project; }

  TAnchorProject* Project = nullptr;
};

class TFormsTest : public ::testing::Test {
 protected:
  TFormsTest() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    FHost.Project = &FProject;
    FPreviousModelHost = SetAnchorModelHost(&FHost);
    FPreviousProjectHost = SetAnchorProjectHost(&FHost);
    FProject.CurrentPosition()->SetUnitSystem(model::TUnitSystem::usMetric, true);
    FProject.Init();
    FProject.SetOnChange([this](std::int32_t aCode, bool aIsUserAction) {
      FCodes.push_back(aCode);
      if (!aIsUserAction) ++FProgramCodes;
    });
  }
  ~TFormsTest() override {
    SetAnchorProjectHost(FPreviousProjectHost);
    SetAnchorModelHost(FPreviousModelHost);
    core::TUnitCatalogue::RestoreStartState();
  }

  TAnchorPosition& Case() { return *FProject.CurrentPosition(); }

  /// Shows aWindow and makes it the active window, so that the focus can move in it.
  static void Activate(QWidget& aWindow) {
    aWindow.show();
    QApplication::setActiveWindow(&aWindow);
    aWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&aWindow));
  }

  TAnchorProject FProject;
  TTestHost FHost;
  IAnchorModelHost* FPreviousModelHost = nullptr;
  IAnchorProjectHost* FPreviousProjectHost = nullptr;
  std::vector<std::int32_t> FCodes;
  int FProgramCodes = 0;
};

}  // namespace app::test
