#pragma once
// Fixture of the design-case tests: a fresh settings store, the metric display units, and the
// project installed as the data module's would be.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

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
  std::int32_t ConvertAnchorIdToUniqueAnchorId(std::int32_t aAnchorID) const override {
    const auto it = UniqueAnchorIds.find(aAnchorID);
    return aAnchorID > 0 && it != UniqueAnchorIds.end() ? it->second : aAnchorID;
  }
  std::int32_t GetAnchorIdFromOldGuid(const core::TGUID& aOldGuid) const override {
    const auto it = OldGuidAnchorIds.find(core::GUIDToString(aOldGuid));
    return it == OldGuidAnchorIds.end() ? -1 : it->second;
  }

  TAnchorProject* Project = nullptr;
  model::TSprache* Language = nullptr;
  int LanguageWrites = 0;
  const model::TLandList* Laender = nullptr;
  std::map<std::int32_t, std::int32_t> UniqueAnchorIds;   // database ID -> ID of the loaded anchor
  std::map<std::string, std::int32_t> OldGuidAnchorIds;  // braced GUID text -> database ID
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
