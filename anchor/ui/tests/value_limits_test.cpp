// Values beyond their fields' limits, typed or stored: the field keeps what it shows, the design
// case keeps its value, the panel names the field and its limits and no calculation runs until
// the value is corrected. The page values' rows name the fields the pages bind.

#include "anchor/ui/tests/page_tags.h"
#include "anchor/ui/tests/ui_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include <cstring>
#include <fstream>
#include <iterator>

#include "anchor/ui/frm_material.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "anchor/ui/page_forms.h"
#include "anchor/ui/page_value_rows.h"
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
  // The page whose fields show a page value.
  QWidget* Page(app::TValuePage aPage) const {
    switch (aPage) {
      case app::TValuePage::Material: return FWindow->FormMaterial();
      case app::TValuePage::Geometry: return FWindow->FormGeometry();
      case app::TValuePage::AnchorPlate: return FWindow->FormAnchorPlate();
      case app::TValuePage::Loads: return FWindow->FormLoads();
    }
    return nullptr;
  }
  void Open(const char* aName) {
    FScript->OpenNames.push_back(File(aName));
    FWindow->ActButtonExecute(FWindow->Action(27));
  }
  // The fixture with its first case the current one (then the one shown), aFrom replaced by aTo.
  static std::string FirstCaseShown(const char* aFixture, const std::string& aFrom = {}, const std::string& aTo = {}) {
    std::string json = Fixture(aFixture);
    if (const std::size_t current = json.find(R"("FCurrentPositionID":1)"); current != std::string::npos)
      json.replace(current, 22, R"("FCurrentPositionID":0)");
    if (!aFrom.empty()) {
      const std::size_t at = json.find(aFrom);
      EXPECT_NE(at, std::string::npos) << aFrom;
      if (at != std::string::npos) json.replace(at, aFrom.size(), aTo);
    }
    return json;
  }
  // Writes aText as aName and opens it, with the question to save the last round's state
  // answered by not asking: the script starts empty.
  void OpenText(const char* aName, const std::string& aText) {
    *FScript = {};
    FDM->Project()->SetChanged(false);
    std::ofstream(FRoot / aName, std::ios::binary) << aText;
    Open(aName);
  }
  // The range in that row of the temperature popup, clicked.
  void PickTemperature(int aRow) {
    TfrmMaterial& page = *FWindow->FormMaterial();
    page.edtTemperatureRange->DropDown();
    ASSERT_TRUE(page.edtTemperatureRange->DroppedDown());
    QTableView* grid = page.grdTemperatureRange;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(aRow, 0)).center());
    EXPECT_FALSE(page.edtTemperatureRange->DroppedDown());
  }
  // The one warning after opening, its heading and each line.
  QStringList OneWarning() const {
    EXPECT_EQ(FScript->Warnings.size(), 1u);
    return FScript->Warnings.empty() ? QStringList() : FScript->Warnings[0].split('\n');
  }
};

constexpr const char* kUnreadHeading =
    "The project was opened, but some of its values could not be read or name nothing this program offers; each "
    "line says what is used. Check them before you calculate:";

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

// One rule for what a case uses: over every number of the pages (and the plate's two lists) and
// the kinds of case, a page shows a field exactly when the case uses its value; a used value
// beyond its limits holds the calculation back, an unused one does not (its field is hidden,
// and the calculation leaves it out).
TEST_F(ValueLimits, APageShowsAFieldExactlyWhenTheCaseUsesItsValue) {
  using model::TAnchorArrangement;
  using model::TDuebelBiegungType;
  Start();
  struct TKind {
    const char* Name;
    std::function<void(app::TAnchorPosition&)> SetUp;
  };
  const auto arrangement = [](TAnchorArrangement aArrangement, double aAngle) {
    return [=](app::TAnchorPosition& p) {
      p.Geometry().AnchorPlate().SetVisible(true);
      p.Geometry().AnchorGroup().SetArrangement(aArrangement);
      p.Geometry().AnchorGroup().SetRotationAngle(aAngle);
    };
  };
  const auto standOff = [](TDuebelBiegungType aType, bool aPlate) {
    return [=](app::TAnchorPosition& p) {
      p.Geometry().AnchorPlate().SetStandOffType(aType);
      p.Geometry().AnchorPlate().SetVisible(aPlate);
    };
  };
  const TKind kinds[] = {
      {"single anchor with plate", arrangement(TAnchorArrangement::da1_0, 0)},
      {"single anchor without plate", standOff(TDuebelBiegungType::dbtNone, false)},
      {"stand-off with clamping", standOff(TDuebelBiegungType::dbtAbstandMitKlemmung, true)},
      {"stand-off kept, plate unticked", standOff(TDuebelBiegungType::dbtAbstandMitKlemmung, false)},
      {"shim", standOff(TDuebelBiegungType::dbtUnterfuetterung, true)},
      {"pair", arrangement(TAnchorArrangement::da2_0, 0)},
      {"pair turned", arrangement(TAnchorArrangement::da2_0, 90)},
      {"pair at 30 degrees", arrangement(TAnchorArrangement::da2_1, 30)},
      {"three", arrangement(TAnchorArrangement::da3_0, 0)},
      {"four turned", arrangement(TAnchorArrangement::da4_0, 90)},
      {"six", arrangement(TAnchorArrangement::da6_0, 0)},
      {"six turned", arrangement(TAnchorArrangement::da6_3, 180)},
      {"eight", arrangement(TAnchorArrangement::da8_0, 0)},
      {"round plate",
       [](app::TAnchorPosition& p) { p.Geometry().AnchorPlate().SetShape(model::TAnchorPlateShape::apsKreis); }},
      {"edges",
       [](app::TAnchorPosition& p) {
         p.Geometry().Concrete().SetEdgeLeft(true);
         p.Geometry().Concrete().SetEdgeTop(true);
       }},
      {"seismic C2 with own displacements",
       [](app::TAnchorPosition& p) {
         app::TSeismic& s = p.Seismic();
         s.SetIsSeismicEU(true);
         s.SetPerformanceCategoryEU(model::TErdbebenLeistungskategorieType::elktC2);
         s.SetSourceOfDLSValuesEU(model::TErdbebenVerfahrenType::evtCustom);
       }},
      {"ACI 318 with stand-off stored",
       [&](app::TAnchorPosition& p) {
         p.SetDesignMethod(model::TVerfahrenSelect::veACI318);
         standOff(TDuebelBiegungType::dbtAbstandMitKlemmung, true)(p);
       }},
      {"ACI 318 without plate",
       [&](app::TAnchorPosition& p) {
         p.SetDesignMethod(model::TVerfahrenSelect::veACI318);
         standOff(TDuebelBiegungType::dbtNone, false)(p);
       }},
  };
  const auto page = [this](app::TValuePage aPage) { return Page(aPage); };
  const std::string start = FDM->GetCurrentPosition()->ToJson();
  for (const TKind& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    app::TAnchorPosition& p = *FDM->GetCurrentPosition();
    p.FromJson(start);
    kind.SetUp(p);
    FWindow->NotifyChange(3, false);
    ASSERT_TRUE(FWindow->CanCalculate());
    const std::string setUp = p.ToJson();
    for (const app::TPageValue& row : app::PageValues()) {
      if (!row.Get && row.Tag != app::tagPlateShape && row.Tag != app::tagStandOffType) continue;
      SCOPED_TRACE(row.Member);
      // The temperatures are picked as a pair from the ranges the candidate anchors offer: where
      // they offer none (mechanical anchors), there is nothing to pick, show or hold back.
      const bool offered =
          row.Unit != app::TValueUnit::Temperature || FWindow->FormMaterial()->TemperatureRanges().Count() > 0;
      const bool used = app::IsPageValueUsed(row, p) && offered;
      const auto* field = qobject_cast<const QWidget*>(app::FindByTag(page(row.Page), row.Tag));
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->isVisibleTo(page(row.Page)), used);
      if (!row.Get) continue;
      // Far beyond the limits: held back exactly when the case uses the member (a round
      // plate's diameter is its width, one member of two rows).
      bool memberUsed = false;
      for (const app::TPageValue& other : app::PageValues())
        memberUsed = memberUsed || (std::strcmp(other.Member, row.Member) == 0 && app::IsPageValueUsed(other, p));
      memberUsed = memberUsed && offered;
      const std::optional<app::TValueRange> range = app::PageValueRange(row, p.GetUnitSystem());
      row.Set(p, 5.0 * range->Max + 1.0);
      // A turn is taken modulo a whole turn: nothing beyond its limits to hold.
      if (app::IsWithinLimits(row, row.Get(p), p.GetUnitSystem())) {
        p.FromJson(setUp);
        continue;
      }
      FWindow->NotifyChange(3, false);
      EXPECT_EQ(FWindow->CanCalculate(), !memberUsed);
      p.FromJson(setUp);
      FWindow->NotifyChange(3, false);
    }
  }
}

// A spacing runs from -1000 to 1000 mm: a negative one is taken, not refused. A pair 50 mm apart
// the other way round is the pair 50 mm apart, and shows so.
TEST_F(ValueLimits, ANegativeSpacingIsTaken) {
  Start();
  app::TAnchorGroup& group = FDM->GetCurrentPosition()->Geometry().AnchorGroup();
  group.SetArrangement(model::TAnchorArrangement::da2_0);
  FWindow->NotifyChange(3, false);
  TfrmGeometry& page = *FWindow->FormGeometry();
  TypeAndLeave(page, app::tagAnchorSpacingY1, "-50");
  EXPECT_DOUBLE_EQ(group.Right() - group.Left(), 50.0);
  EXPECT_DOUBLE_EQ(group.Achsabstand_Sy1().Value(), 50.0);
  EXPECT_TRUE(LimitErrors().empty());
  EXPECT_TRUE(FWindow->CanCalculate());
}

// A short-term temperature of -300 °C opened and calculated without a word. A stored temperature
// below absolute zero is named on opening with the file and the place, in a project file and in
// one of the previous program generation; the panel holds the calculation back until a range is
// picked, which replaces both temperatures: the first row, the lowest range (the sample products
// offer 110 | 75 and 176 | 110 °F under ACI 318, 40 | 24, 80 | 50 and 120 | 72 °C under TR 029).
TEST_F(ValueLimits, AStoredTemperatureBelowAbsoluteZeroIsNamedOnOpeningAndHoldsTheCalculationBack) {
  struct TCase {
    const char* Name;
    std::string Sound, Text;
    std::string Line;   // after the file
    std::string Error;  // in the panel
    double Short, Long;  // after the pick, in the case's unit
  };
  std::string old = Fixture("old_us.json"), cold = old;
  cold.replace(cold.find(R"("fMaxShortTermTemperature":110)"), 30, R"("fMaxShortTermTemperature":-500)");
  const TCase cases[] = {
      {"old project file", old, cold,
       ": fMaterial.fMaxShortTermTemperature: Maximum short term temperature -500.00 °F lies outside its limits "
       "-459.67 °F … ∞ °F; the value is kept as stored.",
       "Maximum short term temperature: the value -500.00 °F lies outside the limits -459.67 °F … ∞ °F. No "
       "calculation runs until a value within the limits is entered.",
       110, 75},
      {"project file", FirstCaseShown("two_cases_v1.json"),
       FirstCaseShown("two_cases_v1.json", R"("FMaxShortTermTemperature":{"FValue":40,)",
                      R"("FMaxShortTermTemperature":{"FValue":-300,)"),
       ": FPositions[0].FMaterial.FMaxShortTermTemperature: Maximum short term temperature -300.00 °C lies outside "
       "its limits -273.15 °C … ∞ °C; the value is kept as stored.",
       "Maximum short term temperature: the value -300.00 °C lies outside the limits -273.15 °C … ∞ °C. No "
       "calculation runs until a value within the limits is entered.",
       40, 24},
  };
  // An old file takes the country of the project open before: the United States, whose ACI 318
  // products offer temperature ranges; the project file then brings its own Germany.
  StoreAciImperial();
  Start();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenText("sound.tqp", c.Sound);
    ASSERT_TRUE(FScript->Errors.empty());
    ASSERT_TRUE(FScript->Warnings.empty());
    const bool couldCalculate = FWindow->CanCalculate();
    OpenText("cold.tqp", c.Text);
    ASSERT_TRUE(FScript->Errors.empty()) << FScript->Errors[0].toStdString();
    const QStringList lines = OneWarning();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("The project was opened, but some of its values lie outside the limits"));
    EXPECT_EQ(lines[1], File("cold.tqp") + QString::fromStdString(c.Line));
    EXPECT_EQ(LimitErrors(), std::vector<std::string>{c.Error});
    EXPECT_FALSE(FWindow->CanCalculate());

    PickTemperature(0);
    const app::TMaterial& m = FDM->GetCurrentPosition()->Material();
    EXPECT_EQ(m.MaxShortTermTemperature().Value(), c.Short);
    EXPECT_EQ(m.MaxLongTermTemperature().Value(), c.Long);
    EXPECT_TRUE(LimitErrors().empty());
    EXPECT_EQ(FWindow->CanCalculate(), couldCalculate);
  }
}

// Values that name nothing the program offers open with one warning each, naming the place and
// what is used: a country the product database lacks (the registered Germany is used), a pair of
// temperatures no offered range holds (kept; the calculation is not held back), an old file's
// compressive strength above the classes (the highest class is used). An old file's strength
// that is no positive number is refused with the file and the place.
TEST_F(ValueLimits, StoredValuesThatNameNothingAreNamedOnOpening) {
  Start();
  OpenText("sound.tqp", FirstCaseShown("two_cases_v1.json"));
  ASSERT_TRUE(FScript->Errors.empty());
  ASSERT_TRUE(FScript->Warnings.empty());
  const bool couldCalculate = FWindow->CanCalculate();
  std::string strong = Fixture("old_us.json"), weak = strong;
  strong.replace(strong.find(R"("fCompressiveStrength":3960)"), 27, R"("fCompressiveStrength":1e308)");
  weak.replace(weak.find(R"("fCompressiveStrength":3960)"), 27, R"("fCompressiveStrength":-4000)");
  struct TCase {
    const char* Name;
    std::string Text;
    const char* Line;
  };
  const TCase cases[] = {
      {"a country the products lack", FirstCaseShown("two_cases_v1.json", R"("FCountryID":276)", R"("FCountryID":99999)"),
       R"("FCountryID": the value 99999 names no country of the product database; Germany (276) is used; )"
       "Current path: SaveParameter_V1.TSaveParameter1: FPositions[0].FCountryID"},
      {"temperatures no range holds",
       FirstCaseShown("two_cases_v1.json", R"("FMaxShortTermTemperature":{"FValue":40,)",
                      R"("FMaxShortTermTemperature":{"FValue":200,)"),
       R"("FMaxShortTermTemperature", "FMaxLongTermTermparature": the stored temperature range 200 °C | 24 °C lies )"
       "within none of the temperature ranges of the candidate anchors; they are kept as stored; Current path: "
       "SaveParameter_V1.TSaveParameter1: FPositions[0].FMaterial"},
      {"an old strength above the classes", strong,
       R"("fCompressiveStrength": the value 1E308 psi lies outside the strength classes 2500 psi … 8500 psi; 8500 )"
       "psi is used; Current path: OldProjectFile.TOld_Material: fCompressiveStrength"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenText("nothing.tqp", c.Text);
    ASSERT_TRUE(FScript->Errors.empty()) << FScript->Errors[0].toStdString();
    EXPECT_EQ(OneWarning(), (QStringList{kUnreadHeading, c.Line}));
    EXPECT_TRUE(LimitErrors().empty());
  }
  // The temperatures no range holds stay, and hold nothing back but the products that lack them.
  OpenText("nothing.tqp", cases[1].Text);
  EXPECT_EQ(FDM->GetCurrentPosition()->Material().MaxShortTermTemperature().Value(), 200);
  EXPECT_EQ(FWindow->CanCalculate(), couldCalculate);

  // Refused with the file and the place.
  OpenText("weak.tqp", weak);
  EXPECT_EQ(FScript->Errors, std::vector<QString>{"An error occurred while loading the project.\nCannot read the file \"" +
                                                  File("weak.tqp") + "\": the compressive strength -4000 psi is no "
                                                  "positive finite number; Current path: OldProjectFile.TOld_Material: "
                                                  "fCompressiveStrength"});
}

// Every row of the page values names a field its page binds, by the row's tag: the editor the
// row names carries the tag, and what the row names for its caption and its row is there. A row
// is a number (read and written as one) or a choice (read and written as the ordinal of an
// item the page offers, a tick as 1 or 0), never both and never neither.
TEST_F(ValueLimits, EveryPageValueIsAFieldOfItsPage) {
  Start();
  const auto page = [this](app::TValuePage aPage) { return Page(aPage); };
  app::TAnchorPosition& position = *FDM->GetCurrentPosition();
  for (const app::TPageValue& row : app::PageValues()) {
    SCOPED_TRACE(row.Tag);
    QObject* field = app::FindByTag(page(row.Page), row.Tag);
    ASSERT_NE(field, nullptr) << row.Member;
    EXPECT_EQ(field, PageObject(*page(row.Page), row.Objects.Editor)) << row.Member;
    for (const char* name : {row.Objects.Caption, row.Objects.Shown}) {
      if (name) {
        EXPECT_NE(PageObject(*page(row.Page), name), nullptr) << name;
      }
    }
    const bool number = row.Get && row.Set, choice = row.GetChoice && row.SetChoice;
    EXPECT_NE(number, choice) << row.Member;
    EXPECT_EQ(number, row.Get || row.Set) << row.Member;
    EXPECT_EQ(choice, row.GetChoice || row.SetChoice) << row.Member;
    if (choice) {
      // Each item the page offers is written and read back; the case then chooses as before.
      std::vector<int> offered;
      if (const auto* list = qobject_cast<const QComboBox*>(field))
        for (int i = 0; i < list->count(); ++i) offered.push_back(list->itemData(i).toInt());
      else if (qobject_cast<const QCheckBox*>(field)) offered = {1, 0};
      ASSERT_FALSE(offered.empty()) << row.Member;
      const int before = row.GetChoice(position);
      for (int value : offered) {
        row.SetChoice(position, value);
        EXPECT_EQ(row.GetChoice(position), value) << row.Member;
      }
      row.SetChoice(position, before);
      EXPECT_EQ(row.GetChoice(position), before) << row.Member;
    }
    // A number of the rows is a number field of its page, with the row's limits.
    if (row.Get) {
      const auto* edit = qobject_cast<const app::TcxCurrencyEdit*>(field);
      if (row.Unit == app::TValueUnit::Angle) continue;  // the rotation turns in a spin edit
      // The temperatures are picked as a pair of an offered range.
      if (row.Unit == app::TValueUnit::Temperature) continue;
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
