// Values beyond their fields' limits, typed or stored: the field keeps what it shows, the design
// case keeps its value, the panel names the field and its limits and no calculation runs until
// the value is corrected. The page values' rows name the fields the pages bind.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "anchor/ui/frm_velk_anchor_main.h"
#include "anchor/ui/page_forms.h"
#include "app/forms/control_tag.h"
#include "app/project/page_values.h"
#include "calc/plausibility.h"
#include "calc/result.h"

namespace anchor::ui::test {
namespace {

namespace fs = std::filesystem;

class ValueLimits : public TWindowTest {
 protected:
  TfrmVelkAnchorMain& Start() {
    if (!FDM) StartDataModule();
    FWindow.reset(TfrmCustomMain::Create<TfrmVelkAnchorMain>(nullptr, QStringList(),
                                                             std::make_unique<TScriptedDialogs>(FScript)));
    FDM->GetCurrentPosition()->Loads().N_u().SetValueInGlobalUnit(10.0, true);
    FWindow->RunGlobalPlausibility();
    return static_cast<TfrmVelkAnchorMain&>(*FWindow);
  }
  app::TAnchorPlate& Plate() { return FDM->GetCurrentPosition()->Geometry().AnchorPlate(); }
  QString File(const char* aName) const { return QString::fromStdString((FRoot / aName).string()); }
  // The errors of the panel that name a limit.
  std::vector<std::string> LimitErrors() const {
    std::vector<std::string> rows;
    for (const calc::TDuebelPlausibilityItem* item : *FDM->Result()->PlausibilityGlobalList())
      if (item->Text().find("lies outside the limits") != std::string::npos) rows.push_back(item->Text());
    return rows;
  }
  static std::string Fixture(const char* aName) {
    std::ifstream in(fs::path(SUITE_SOURCE_DIR) / "app/tests/fixtures/project" / aName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Open(const char* aName) {
    FScript->OpenNames.push_back(File(aName));
    FWindow->ActButtonExecute(FWindow->Action(27));
  }
};

// A stand-off of -20 mm limited to 0 mm calculated another case (VBA A4 M8 passed at 73 %
// where 20 mm gives 197 %): what was typed is refused instead, and the case keeps 25 mm.
TEST_F(ValueLimits, TypedValuesBeyondTheLimitsAreRefusedAndHoldTheCalculationBack) {
  Start();
  Plate().SetStandOffType(model::TDuebelBiegungType::dbtAbstandMitKlemmung);
  FWindow->NotifyChange(3, false);
  TfrmAnchorPlate& page = *FWindow->FormAnchorPlate();
  ASSERT_TRUE(RowShown(page, "lgStandOffDistance"));
  ASSERT_DOUBLE_EQ(Plate().StandOffDistance().Value(), 25.0);
  ASSERT_DOUBLE_EQ(Plate().Thickness().Value(), 10.0);
  ASSERT_TRUE(FWindow->CanCalculate());

  TypeAndLeave(page, app::tagStandOffDistance, "-20");
  TypeAndLeave(page, app::tagPlateThickness, "-10");
  // The case keeps its values; the fields show what was typed, marked.
  EXPECT_DOUBLE_EQ(Plate().StandOffDistance().Value(), 25.0);
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), 10.0);
  EXPECT_EQ(page.edtStandOffDistance->text(), "-20");
  EXPECT_EQ(page.edtThickness->text(), "-10");
  EXPECT_TRUE(page.edtThickness->property("valueLimited").toBool());
  // Metric lengths: 0 ... 1000 mm with one decimal.
  EXPECT_EQ(LimitErrors(), (std::vector<std::string>{
                               "Anchor plate thickness: the entered value -10 lies outside the limits 0.0 mm … 1000.0 "
                               "mm. No calculation runs until a value within the limits is entered.",
                               "Distance: the entered value -20 lies outside the limits 0.0 mm … 1000.0 mm. No "
                               "calculation runs until a value within the limits is entered."}));
  EXPECT_FALSE(FWindow->CanCalculate());

  // A save keeps the case's values, not what the fields show.
  FScript->SaveNames.push_back(File("typed.tqp"));
  FWindow->ActButtonExecute(FWindow->Action(25));
  ASSERT_TRUE(fs::exists(FRoot / "typed.tqp"));
  Open("typed.tqp");
  EXPECT_DOUBLE_EQ(Plate().StandOffDistance().Value(), 25.0);
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), 10.0);
  EXPECT_TRUE(LimitErrors().empty());

  // A value within the limits is taken and the finding goes.
  TypeAndLeave(page, app::tagPlateThickness, "-10");
  EXPECT_EQ(LimitErrors().size(), 1u);
  TypeAndLeave(page, app::tagPlateThickness, "12");
  EXPECT_DOUBLE_EQ(Plate().Thickness().Value(), 12.0);
  EXPECT_TRUE(LimitErrors().empty());
  EXPECT_TRUE(FWindow->CanCalculate());
}

// A member thickness of 1e308 mm in a file, of the current form and of the previous program
// generation: it opens as stored, with a warning naming the file and the place, the field shows
// it marked, and no calculation runs until it is corrected.
TEST_F(ValueLimits, StoredValuesBeyondTheLimitsOpenWithAWarningAndHoldTheCalculationBack) {
  struct TCase {
    const char* Name;
    const char* Fixture;
    const char* From;
    const char* To;
    const char* Place;
  };
  const TCase cases[] = {
      {"project file", "two_cases_v1.json", R"("FThickness":{"FValue":300,"FUnit":"lu_mm"})",
       R"("FThickness":{"FValue":1e308,"FUnit":"lu_mm"})", ": FPositions[0].FConcrete.FThickness: "},
      {"old project file", "old_metric.json", R"("fThickness":250)", R"("fThickness":1e308)",
       ": fGeometry.fConcrete.fThickness: "},
  };
  Start();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    *FScript = {};
    // The last round's correction is not to be saved: the open asks nothing.
    FDM->Project()->SetChanged(false);
    // The file as it stands opens without a warning, its first case the one shown.
    std::string json = Fixture(c.Fixture);
    if (const std::size_t current = json.find(R"("FCurrentPositionID":1)"); current != std::string::npos)
      json.replace(current, 22, R"("FCurrentPositionID":0)");
    std::ofstream(FRoot / "sound.tqp", std::ios::binary) << json;
    Open("sound.tqp");
    ASSERT_TRUE(FScript->Errors.empty());
    EXPECT_TRUE(FScript->Warnings.empty());
    EXPECT_TRUE(LimitErrors().empty());
    const bool couldCalculate = FWindow->CanCalculate();

    json.replace(json.find(c.From), std::strlen(c.From), c.To);
    std::ofstream(FRoot / "beyond.tqp", std::ios::binary) << json;
    Open("beyond.tqp");
    ASSERT_TRUE(FScript->Errors.empty());
    ASSERT_TRUE(FScript->Questions.empty());
    EXPECT_EQ(FDM->Project()->LoadedOldFormat(), std::string(c.Name) == "old project file");
    ASSERT_EQ(FScript->Warnings.size(), 1u);
    const QStringList lines = FScript->Warnings[0].split('\n');
    ASSERT_EQ(lines.size(), 2) << FScript->Warnings[0].toStdString();
    EXPECT_TRUE(lines[0].startsWith("The project was opened, but some of its values lie outside the limits"));
    EXPECT_EQ(lines[1], File("beyond.tqp") + c.Place +
                            "Concrete thickness 1E308 mm lies outside its limits 0.0 mm … 1000.0 mm; the value is "
                            "kept as stored.");
    const app::TConcrete& concrete = FDM->GetCurrentPosition()->Geometry().Concrete();
    EXPECT_DOUBLE_EQ(concrete.Thickness().Value(), 1e308);
    EXPECT_EQ(LimitErrors(), std::vector<std::string>{
                                 "Concrete thickness: the value 1E308 mm lies outside the limits 0.0 mm … 1000.0 mm. "
                                 "No calculation runs until a value within the limits is entered."});
    EXPECT_FALSE(FWindow->CanCalculate());
    TfrmGeometry& page = *FWindow->FormGeometry();
    EXPECT_TRUE(page.edtConcreteThickness->property("valueLimited").toBool());

    TypeAndLeave(page, app::tagConcreteThickness, "300");
    EXPECT_DOUBLE_EQ(concrete.Thickness().Value(), 300.0);
    EXPECT_TRUE(LimitErrors().empty());
    EXPECT_FALSE(page.edtConcreteThickness->property("valueLimited").toBool());
    EXPECT_EQ(FWindow->CanCalculate(), couldCalculate);
  }
}

// Every row of the page values names a field its page binds, by the row's tag.
TEST_F(ValueLimits, EveryPageValueIsAFieldOfItsPage) {
  Start();
  const auto page = [this](app::TValuePage aPage) -> QWidget* {
    switch (aPage) {
      case app::TValuePage::Material: return FWindow->FormMaterial();
      case app::TValuePage::Geometry: return FWindow->FormGeometry();
      case app::TValuePage::AnchorPlate: return FWindow->FormAnchorPlate();
      case app::TValuePage::Loads: return FWindow->FormLoads();
    }
    return nullptr;
  };
  for (const app::TPageValue& row : app::PageValues()) {
    SCOPED_TRACE(row.Tag);
    QObject* field = app::FindByTag(page(row.Page), row.Tag);
    ASSERT_NE(field, nullptr) << row.Member;
    // A number of the rows is a number field of its page, with the row's limits.
    if (row.Get) {
      const auto* edit = qobject_cast<const app::TcxCurrencyEdit*>(field);
      if (row.Unit == app::TValueUnit::Angle) continue;  // the rotation turns in a spin edit
      ASSERT_NE(edit, nullptr) << row.Member;
      const std::optional<app::TValueRange> range = app::PageValueRange(row, model::TUnitSystem::usMetric);
      ASSERT_TRUE(range);
      EXPECT_DOUBLE_EQ(edit->Properties().MinValue(), range->Min);
      EXPECT_DOUBLE_EQ(edit->Properties().MaxValue(), range->Max);
    }
  }
}

}  // namespace
}  // namespace anchor::ui::test
