// The sample projects of data/samples: written by the current project writer from the cases
// below (SUITE_UPDATE_REFERENCE=1 writes them again) and loaded back in every run.

#include "anchor/ui/page_forms.h"
#include "anchor/ui/tests/ui_env.h"

#include <cstdlib>

namespace anchor::ui::test {
namespace {

using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

const std::filesystem::path kSamples = std::filesystem::path(SUITE_SOURCE_DIR) / "data/samples";

struct TSample {
  const char* File;
  int Country;
  TVerfahrenSelect Method;
  TDesignMethodACI318Type Edition;
  TUnitSystem Units;
  model::TAnchorArrangement Arrangement;
  bool EdgeLeft;
  double TensionKN;  // N_u: the project checks refuse a case without loads
  // The temperature range of the base material, one that the candidates offer (degrees C):
  // a range no candidate has is a finding of the material page on opening.
  double ShortTermC;
  double LongTermC;
};

// A TR 029 group of four anchors under a plate near one edge (range 80/50 degrees C of the
// mechanical and bonded anchors), and an ACI 318-11 group of four anchors in U.S. customary
// units (range A of the adhesive anchors: 110/75 degrees F, 43/24 degrees C in their metric data
// sets). The ACI 318 temperatures lie within range A in both unit systems (110 degrees F itself
// is 43.3 degrees C, above the metric range), so that switching the units keeps the range.
const TSample kCases[] = {
    {"tr029_four_anchors_edge.tqp", 276, TVerfahrenSelect::veTR029, TDesignMethodACI318Type::dmACI318_11,
     TUnitSystem::usMetric, model::TAnchorArrangement::da4_0, true, 20.0, 80.0, 50.0},
    {"aci318_11_imperial.tqp", 840, TVerfahrenSelect::veACI318, TDesignMethodACI318Type::dmACI318_11,
     TUnitSystem::usImperial, model::TAnchorArrangement::da4_0, false, 10.0, 43.0, 23.5},
};

double Celsius(const core::TTemperatureValue& aValue) {
  return aValue.GetValueIn(core::TTemperatureUnit::tu_GradCelsius);
}

class Samples : public TWindowTest {};

TEST_F(Samples, WrittenByTheCurrentWriterAndLoadBack) {
  const char* update = std::getenv("SUITE_UPDATE_REFERENCE");
  for (const TSample& s : kCases) {
    SCOPED_TRACE(s.File);
    if (update && std::string(update) == "1") {
      StartDataModule();
      app::TAnchorProject& project = *FDM->Project();
      project.New();
      app::TAnchorPosition& p = *project.CurrentPosition();
      p.SetCountry(s.Country);
      p.SetDesignMethod(s.Method);
      p.SetDesignMethodACI318(s.Edition);
      p.SetUnitSystem(s.Units, true);
      p.Init();
      p.Geometry().AnchorGroup().SetArrangement(s.Arrangement);
      if (s.EdgeLeft) {
        p.Geometry().Concrete().SetEdgeLeft(true);
        p.Geometry().Concrete().EdgeDistanceLeft().SetValueInGlobalUnit(100.0);
      }
      p.Loads().N_u().SetValueAndUnit(s.TensionKN, core::TForceUnit::fu_kN);
      p.Material().MaxShortTermTemperature().SetValueAndUnit(s.ShortTermC, core::TTemperatureUnit::tu_GradCelsius);
      p.Material().MaxLongTermTemperature().SetValueAndUnit(s.LongTermC, core::TTemperatureUnit::tu_GradCelsius);
      std::filesystem::create_directories(kSamples);
      project.SaveToFile(kSamples / s.File);
      FDM.reset();
    }
    StartDataModule();
    ASSERT_EQ(FDM->Project()->LoadFromFile(kSamples / s.File), model::TLoadProjectStatus::lpSuccess);
    const app::TAnchorPosition& p = *FDM->GetCurrentPosition();
    ASSERT_NE(p.Country(), nullptr);
    EXPECT_EQ(p.Country()->ISONumber(), s.Country);
    EXPECT_EQ(p.DesignMethod(), s.Method);
    EXPECT_EQ(p.DesignMethodACI318(), s.Edition);
    EXPECT_EQ(p.GetUnitSystem(), s.Units);
    EXPECT_EQ(p.Geometry().AnchorGroup().Arrangement(), s.Arrangement);
    EXPECT_EQ(p.Geometry().Concrete().EdgeLeft(), s.EdgeLeft);
    EXPECT_NEAR(p.Loads().N_u().GetValueIn(core::TForceUnit::fu_kN), s.TensionKN, 1e-9);
    EXPECT_EQ(p.Geometry().AnchorGroup().Positions().Count(), 4u);
    EXPECT_NEAR(Celsius(p.Material().MaxShortTermTemperature()), s.ShortTermC, 1e-9);
    EXPECT_NEAR(Celsius(p.Material().MaxLongTermTemperature()), s.LongTermC, 1e-9);
    FDM.reset();
  }
}

// Opened as the program opens a file named on its command line, a sample shows nothing in the
// panel under the pages: no project finding, no range the candidates lack; and it opens without
// a warning.
TEST_F(Samples, OpenWithAnEmptyPanel) {
  for (const TSample& s : kCases) {
    SCOPED_TRACE(s.File);
    FWindow.reset();
    FDM.reset();
    FSettingsStored = false;
    if (s.Method == TVerfahrenSelect::veACI318) StoreAciImperial();
    StartDataModule();
    TfrmAnchorMain& window = StartWindow({QString::fromStdString((kSamples / s.File).string())});
    QCoreApplication::processEvents();
    ASSERT_EQ(window.windowTitle(), QString("Velk - Anchors - ") + s.File);
    window.RunGlobalPlausibility();
    std::vector<std::string> rows;
    const TfrmPlausibility& panel = *window.FormPlausibility();
    for (int i = 0; i < panel.grdPlausibilities->count(); ++i)
      rows.push_back(panel.grdPlausibilities->item(i)->text().toStdString());
    EXPECT_EQ(rows, std::vector<std::string>{});
    // Nor a word on opening: every value names what the program offers.
    EXPECT_EQ(FScript->Warnings, std::vector<QString>{});
    EXPECT_EQ(FScript->Errors, std::vector<QString>{});
    EXPECT_GT(Candidates(), 0);
  }
}

}  // namespace
}  // namespace anchor::ui::test
