#pragma once
// Fixture of the design-case tests: a fresh settings store, the metric display units, and the
// project installed as the data module's would be.

#include <gtest/gtest.h>

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_project.h"
#include "core/units/unit_catalogue.h"
#include "model/records/land.h"
#include "test_env.h"

namespace app::test {

class TTestModelHost : public IAnchorModelHost {
 public:
  TAnchorPosition* GetCurrentPosition() const override { return Project ? Project->GetCurrentPosition() : nullptr; }
  model::TSprache* GetCurrentLanguage() const override { return Language; }
  void SetCurrentLanguage(model::TSprache* aLanguage) override {
    Language = aLanguage;
    ++LanguageWrites;
  }
  const model::TLandList* GetLaender() const override { return Laender; }

  TAnchorProject* Project = nullptr;
  model::TSprache* Language = nullptr;
  int LanguageWrites = 0;
  const model::TLandList* Laender = nullptr;
};

class TProjectTest : public TSettingsTest {
 protected:
  TProjectTest() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
    FHost.Project = &FProject;
    FPrevious = SetAnchorModelHost(&FHost);
  }
  ~TProjectTest() override {
    SetAnchorModelHost(FPrevious);
    core::TUnitCatalogue::RestoreStartState();
  }

  TAnchorPosition& Case() { return *FProject.CurrentPosition(); }
  /// The current case initialised in the unit system.
  TAnchorPosition& InitCase(model::TUnitSystem aUnitSystem) {
    Case().SetUnitSystem(aUnitSystem, true);
    Case().Init();
    return Case();
  }

  TAnchorProject FProject;
  TTestModelHost FHost;
  IAnchorModelHost* FPrevious = nullptr;
};

}  // namespace app::test
