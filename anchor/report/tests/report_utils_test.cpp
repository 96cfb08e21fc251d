// The input rows and texts of the report, in metric and imperial display units. The words come
// from the shipped English language library; every number is worked out by hand below.

#include "anchor/report/anchor_report_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include "anchor/data/to_str.h"
#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"
#include "model/anchors/anchor_data_aci318.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_tr029.h"

namespace anchor::report {
namespace {

using namespace model;
using core::TForceUnit;
using core::TForceValue;
using core::TLengthUnit;
using core::TLengthValue;
using core::TMomentUnit;
using core::TMomentValue;
using core::TTemperatureUnit;
using core::TTemperatureValue;
using R = TReportUtils;

// Base of the four tests below. GoogleTest builds a new object of it for each test, so the texts
// are loaded before a test body starts, while the choice of units is left to the body: a test
// whose expected texts depend on display units calls UseUnits first. InchFractions does not, as it
// passes plain numbers that are already in inches.
class ReportUtilsTest : public app::test::TProjectTest {
 protected:
  // May be called more than once in a test, as the row test does to run its table under both
  // systems. Everything but usMetric takes the imperial branch.
  void UseUnits(TUnitSystem aUnitSystem) {
    // The project case gets the same system as the catalogue below, so the two agree. The
    // catalogue is switched last, so its choice of display units is the one in force when the test
    // goes on.
    InitCase(aUnitSystem);
    // A static call, so the choice is not held in the fixture. The report functions take no unit
    // system as an argument: the same TLengthValue of 203.2 mm gives "203.2", "mm" after one
    // switch and "8.000", "in" after the other.
    if (aUnitSystem == TUnitSystem::usMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
  }
  // A member, so that it lives as long as the test body runs. The static report functions are
  // never handed this object, yet the words in their results are those of the library it loads;
  // don't drop it because only one test names it.
  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
};

// One line of the table: a call to make and the row it must give in each unit system. The cells of
// an input row are group, label, symbol, value and unit, in that order; the section forces row
// differs, with three cells that carry number and unit together.
struct TRowCase {
  // Appears only in the failure message, so it should tell apart the rows that differ in a single
  // argument, such as "rotation" and "rotation tie".
  const char* Name;
  // A deferred call and not a finished row: the table is built at program start, before a fixture
  // has loaded texts or chosen units. Each run of the function formats anew under the units then
  // in force, so a lambda must not keep a row from an earlier call.
  std::function<TReportRow()> Make;
  // Left empty when the function must give no row at all, as for a top edge that is switched off
  // or a spacing of exactly zero. An unknown enum value is another matter: its row stays, with a
  // blank value cell. Since an empty Imperial falls back to this one, the table cannot express "a
  // row in metric, none in imperial".
  TReportRow Metric;
  TReportRow Imperial;  // empty: the same as Metric
};

// Display units: metric mm (1 decimal), kN (2), kNm (2), °C (0); imperial in (3), lbf (0),
// lbf·ft (1), °F (0). Conversions: 203.2 mm = 8 in; 12.5 kN = 12500 N / 4.4482216 N/lbf
// = 2810.11 lbf; 5 kN = 1124.04 lbf; 1.25 kNm = 1.25 x 737.562 lbf·ft = 921.95 lbf·ft;
// 40 °C = 40 x 9/5 + 32 = 104 °F; 4000 psi = 4000 x 0.00689476 N/mm² = 27.58 N/mm².
const TRowCase kRows[] = {
    {"EU strength", [] { return R::GetConcreteCompressiveStrengthEU(TMemberStrengthClassType::C25_30); },
     {"Concrete (Normal Weight)", "Concrete Compressive Strength", "", "C25/30", ""}, {}},
    {"ACI strength", [] { return R::GetConcreteCompressiveStrengthACI(TACI_ConcreteCompressiveStrength::ccs4000); },
     {"Concrete (Normal Weight)", "Concrete Compressive Strength", "", "4000 psi (27.6 N/mm²)", ""},
     {"Concrete (Normal Weight)", "Concrete Compressive Strength", "", "4000", "psi"}},
    {"cracked", [] { return R::GetConcreteCracked(true); },
     {"Concrete (Normal Weight)", "Zone", "", "Cracked Concrete (Tension Zone)", ""}, {}},
    {"uncracked", [] { return R::GetConcreteCracked(false); },
     {"Concrete (Normal Weight)", "Zone", "", "Uncracked Concrete", ""}, {}},
    {"thickness", [] { return R::GetConcreteThickness(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Edge Distances / Concrete Thickness", "Concrete thickness", "h", "203.2", "mm"},
     {"Edge Distances / Concrete Thickness", "Concrete thickness", "h", "8.000", "in"}},
    {"edge left", [] { return R::GetEdgeDistance_Left(true, TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Edge Distances / Concrete Thickness", "Edge distance left", "", "203.2", "mm"},
     {"Edge Distances / Concrete Thickness", "Edge distance left", "", "8.000", "in"}},
    {"edge right", [] { return R::GetEdgeDistance_Right(true, TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Edge Distances / Concrete Thickness", "Edge distance right", "", "203.2", "mm"},
     {"Edge Distances / Concrete Thickness", "Edge distance right", "", "8.000", "in"}},
    {"edge bottom", [] { return R::GetEdgeDistance_Bottom(true, TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Edge Distances / Concrete Thickness", "Edge distance bottom", "", "203.2", "mm"},
     {"Edge Distances / Concrete Thickness", "Edge distance bottom", "", "8.000", "in"}},
    {"edge top", [] { return R::GetEdgeDistance_Top(true, TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Edge Distances / Concrete Thickness", "Edge distance top", "", "203.2", "mm"},
     {"Edge Distances / Concrete Thickness", "Edge distance top", "", "8.000", "in"}},
    {"no top edge", [] { return R::GetEdgeDistance_Top(false, TLengthValue(203.2, TLengthUnit::lu_mm)); }, {}, {}},
    {"eccentricity y", [] { return R::GetExzentrizitaet_y(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Eccentricity ", "Displacements", "y", "203.2", "mm"}, {"Eccentricity ", "Displacements", "y", "8.000", "in"}},
    {"eccentricity z", [] { return R::GetExzentrizitaet_z(TLengthValue(-203.2, TLengthUnit::lu_mm)); },
     {"Eccentricity ", "Displacements", "z", "-203.2", "mm"}, {"Eccentricity ", "Displacements", "z", "-8.000", "in"}},
    {"spacing sy1", [] { return R::GetAchsabstand_sy1(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor spacings", "Anchor spacing", "{y}_{1}", "203.2", "mm"},
     {"Anchor spacings", "Anchor spacing", "{y}_{1}", "8.000", "in"}},
    {"spacing sy2", [] { return R::GetAchsabstand_sy2(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor spacings", "Anchor spacing", "{y}_{2}", "203.2", "mm"},
     {"Anchor spacings", "Anchor spacing", "{y}_{2}", "8.000", "in"}},
    {"spacing sz1", [] { return R::GetAchsabstand_sz1(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor spacings", "Anchor spacing", "{z}_{1}", "203.2", "mm"},
     {"Anchor spacings", "Anchor spacing", "{z}_{1}", "8.000", "in"}},
    {"spacing sz2", [] { return R::GetAchsabstand_sz2(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor spacings", "Anchor spacing", "{z}_{2}", "203.2", "mm"},
     {"Anchor spacings", "Anchor spacing", "{z}_{2}", "8.000", "in"}},
    {"zero spacing", [] { return R::GetAchsabstand_sy1(TLengthValue(0, TLengthUnit::lu_mm)); }, {}, {}},
    // 0.0001 mm is no zero; it shows as 0.0 mm and 0.000 in (0.0000039 in).
    {"tiny spacing", [] { return R::GetAchsabstand_sy1(TLengthValue(0.0001, TLengthUnit::lu_mm)); },
     {"Anchor spacings", "Anchor spacing", "{y}_{1}", "0.0", "mm"},
     {"Anchor spacings", "Anchor spacing", "{y}_{1}", "0.000", "in"}},
    {"arrangement", [] { return R::GetAnchorArrangement(TAnchorArrangement::da2_0); },
     {"Anchor", "Anchor arrangement", "", "Anchor pair without slotted holes", ""}, {}},
    {"arrangement single", [] { return R::GetAnchorArrangement(TAnchorArrangement::da1_0); },
     {"Anchor", "Anchor arrangement", "", "Single Anchor without slotted hole", ""}, {}},
    {"arrangement outside", [] { return R::GetAnchorArrangement(static_cast<TAnchorArrangement>(99)); },
     {"Anchor", "Anchor arrangement", "", "", ""}, {}},
    {"plate shape", [] { return R::GetAnchorplateShape(TAnchorPlateShape::apsViereck); },
     {"Anchor plate dimensions", "Anchor plate shape", "", "Rectangle", ""},
     {}},
    {"plate width", [] { return R::GetAnchorplateWidth(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor plate dimensions", "Anchor plate width", "y", "203.2", "mm"},
     {"Anchor plate dimensions", "Anchor plate width", "y", "8.000", "in"}},
    {"plate length", [] { return R::GetAnchorplateLength(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor plate dimensions", "Anchor plate length", "z", "203.2", "mm"},
     {"Anchor plate dimensions", "Anchor plate length", "z", "8.000", "in"}},
    {"plate diameter", [] { return R::GetAnchorplateDiameter(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor plate dimensions", "Anchor plate diameter", "", "203.2", "mm"},
     {"Anchor plate dimensions", "Anchor plate diameter", "", "8.000", "in"}},
    {"plate thickness", [] { return R::GetAnchorplateThickness(TLengthValue(203.2, TLengthUnit::lu_mm)); },
     {"Anchor plate dimensions", "Anchor plate thickness", "", "203.2", "mm"},
     {"Anchor plate dimensions", "Anchor plate thickness", "", "8.000", "in"}},
    {"tension", [] { return R::GetNormalkraft_Nu(TForceValue(12.5, TForceUnit::fu_kN), "u"); },
     {"Load", "Tension", "{N}_{u}", "12.50", "kN"}, {"Load", "Tension", "{N}_{u}", "2810", "lbf"}},
    {"shear y", [] { return R::GetQuerkraft_Vuy(TForceValue(5, TForceUnit::fu_kN), "uy"); },
     {"Load", "Shear", "{V}_{uy}", "5.00", "kN"}, {"Load", "Shear", "{V}_{uy}", "1124", "lbf"}},
    {"shear z", [] { return R::GetQuerkraft_Vuz(TForceValue(-5, TForceUnit::fu_kN), "uz"); },
     {"Load", "Shear", "{V}_{uz}", "-5.00", "kN"}, {"Load", "Shear", "{V}_{uz}", "-1124", "lbf"}},
    {"moment x", [] { return R::GetBiegemoment_Mux(TMomentValue(1.25, TMomentUnit::mu_kNm), "ux"); },
     {"Load", "Bending moment", "{M}_{ux}", "1.25", "kNm"}, {"Load", "Bending moment", "{M}_{ux}", "922.0", "lbf·ft"}},
    {"moment y", [] { return R::GetBiegemoment_Muy(TMomentValue(1.25, TMomentUnit::mu_kNm), "uy"); },
     {"Load", "Bending moment", "{M}_{uy}", "1.25", "kNm"}, {"Load", "Bending moment", "{M}_{uy}", "922.0", "lbf·ft"}},
    {"moment z", [] { return R::GetBiegemoment_Muz(TMomentValue(1.25, TMomentUnit::mu_kNm), "uz"); },
     {"Load", "Bending moment", "{M}_{uz}", "1.25", "kNm"}, {"Load", "Bending moment", "{M}_{uz}", "922.0", "lbf·ft"}},
    {"load factor 9.2", [] { return R::GetLoadFactor(TAmerica_LoadFactors::lfACI318_Section_9_2); },
     {"Load combination", "Load factor", "", "ACI 318 Chapter 9.2", ""}, {}},
    {"load factor C", [] { return R::GetLoadFactor(TAmerica_LoadFactors::lfACI318_Appendix_C); },
     {"Load combination", "Load factor", "", "ACI 318 Appendix C", ""}, {}},
    {"load factor 5.3", [] { return R::GetLoadFactor(TAmerica_LoadFactors::lfACI318_Section_5_3); },
     {"Load combination", "Load factor", "", "ACI 318 Chapter 5.3", ""}, {}},
    {"load factor CSA", [] { return R::GetLoadFactor(TAmerica_LoadFactors::lfCSA_23_3); },
     {"Load combination", "Load factor", "", "", ""}, {}},
    {"inspection continuous", [] { return R::GetInspection(TACI_Inspection::inContinuous); },
     {"Conditions", "Inspection", "", "Continuous", ""}, {}},
    {"inspection periodic", [] { return R::GetInspection(TACI_Inspection::inPeriodic); },
     {"Conditions", "Inspection", "", "Periodic", ""}, {}},
    {"dry", [] { return R::GetInstallationCondition(TACI_ConcreteCondition::ccDry); },
     {"Conditions", "Installation Condition", "", "Dry", ""}, {}},
    {"saturated", [] { return R::GetInstallationCondition(TACI_ConcreteCondition::ccWaterSaturated); },
     {"Conditions", "Installation Condition", "", "Water-Saturated", ""}, {}},
    {"water-filled", [] { return R::GetInstallationCondition(TACI_ConcreteCondition::ccWaterFilledHoles); },
     {"Conditions", "Installation Condition", "", "Water-filled", ""}, {}},
    {"submerged", [] { return R::GetInstallationCondition(TACI_ConcreteCondition::ccSubmerged); },
     {"Conditions", "Installation Condition", "", "Submerged", ""}, {}},
    {"condition outside", [] { return R::GetInstallationCondition(static_cast<TACI_ConcreteCondition>(9)); },
     {"Conditions", "Installation Condition", "", "", ""}, {}},
    {"down", [] { return R::GetInstallDirection(TAnchorInstallDirection::aid_Down); },
     {"Conditions", "Installation Direction", "", "Down", ""}, {}},
    {"horizontal", [] { return R::GetInstallDirection(TAnchorInstallDirection::aid_Horizontal); },
     {"Conditions", "Installation Direction", "", "Horizontal", ""}, {}},
    {"overhead", [] { return R::GetInstallDirection(TAnchorInstallDirection::aid_Overhead); },
     {"Conditions", "Installation Direction", "", "Overhead", ""}, {}},
    {"direction outside", [] { return R::GetInstallDirection(static_cast<TAnchorInstallDirection>(7)); },
     {"Conditions", "Installation Direction", "", "", ""}, {}},
    {"short term", [] { return R::GetMaxShortTermTemperature(TTemperatureValue(40, TTemperatureUnit::tu_GradCelsius)); },
     {"Conditions", "Maximum short term temperature", "", "40", "°C"},
     {"Conditions", "Maximum short term temperature", "", "104", "°F"}},
    {"long term", [] { return R::GetMaxLongTermTemperature(TTemperatureValue(40, TTemperatureUnit::tu_GradCelsius)); },
     {"Conditions", "Maximum long term temperature", "", "40", "°C"},
     {"Conditions", "Maximum long term temperature", "", "104", "°F"}},
    {"area reinforcement", [] { return R::GetReinforcementArea(TFlaechenbewehrungType::fbtNormal); },
     {"Concrete Reinforcement", "Concrete reinforcement", "", "Normal", ""},
     {}},
    {"edge reinforcement", [] { return R::GetReinforcementEdge(TRandbewehrungType::rbtGerade); },
     {"Concrete Reinforcement", "Edge reinforcement", "", "Straight", ""},
     {}},
    {"tension reinforcement", [] { return R::GetReinforcementTension(true); },
     {"Concrete Reinforcement", "Reinforcement of tension forces", "", "Yes", ""}, {}},
    {"shear reinforcement", [] { return R::GetReinforcementShear(false); },
     {"Concrete Reinforcement", "Reinforcement of shear forces", "", "No", ""}, {}},
    {"stirrups", [] { return R::GetReinforcementShearStirrups(true); },
     {"Concrete Reinforcement", "Enclosed in stirrups with distance of no more than 4 inches", "", "Yes", ""}, {}},
    {"splitting", [] { return R::GetReinforcementSplitting(false); },
     {"Concrete Reinforcement", "Reinforcement to control splitting", "", "No", ""}, {}},
    {"breakout tension", [] { return R::GetEvaluateConcreteBreakoutTension(true); },
     {"Concrete Reinforcement", "Do not evaluate concrete breakout in tension", "", "Yes", ""}, {}},
    {"breakout shear", [] { return R::GetEvaluateConcreteBreakoutShear(false); },
     {"Concrete Reinforcement", "Do not evaluate concrete breakout in shear", "", "No", ""}, {}},
    {"seismic", [] { return R::GetSeismicCategoryCDEorF(true); },
     {"Seismic", "Seismic category C, D, E or F", "", "Yes", ""}, {}},
    {"grout pads", [] { return R::GetBuiltUpGroutPads(false); },
     {"Shear load conditions", "Use anchors with built-up grout pads", "", "No", ""}, {}},
    {"sustained", [] { return R::GetSustainedTension(true); },
     {"Tension load conditions", "Sustained Tension", "", "Yes", ""}, {}},
    // "%.0f" of 12.6 is 13; of 12.5 it is 12 (ties to even, as the run time rounds).
    {"rotation", [] { return R::GetRotationAngle(12.6); }, {"Anchor", "Rotation", "", "13", "°"}, {}},
    {"rotation tie", [] { return R::GetRotationAngle(12.5); }, {"Anchor", "Rotation", "", "12", "°"}, {}},
    // Forces given in the display unit.
    {"section forces", [] { return R::GetSchnittkraefte(3, 12.5, 5); }, {"3", "12.50 kN", "5.00 kN"},
     {"3", "13 lbf", "5 lbf"}},
};

// Goes through the whole table twice, metric first, and calls each maker again in the second pass.
// Rows without units are thereby also checked to stay the same when the system changes.
TEST_F(ReportUtilsTest, EveryRowInMetricAndImperialUnits) {
  // ASSERT and not EXPECT: without the language library nearly all rows would differ in their
  // words, and the one useful message, the load error, would be lost among them.
  ASSERT_TRUE(FTexts.IsLoaded()) << FTexts.LastError();
  for (const TUnitSystem system : {TUnitSystem::usMetric, TUnitSystem::usImperial}) {
    // Has to come before the makers are called, as they format with the units in force at that
    // moment.
    UseUnits(system);
    for (const TRowCase& c : kRows) {
      // The && binds tighter than the ?:, so the imperial row is taken only if the system is
      // imperial and the row is filled. "Cracked", for example, has none and is compared with
      // Metric in both passes, while "thickness" switches from 203.2 mm to 8.000 in.
      const TReportRow& expected =
          system == TUnitSystem::usImperial && !c.Imperial.empty() ? c.Imperial : c.Metric;
      // EXPECT lets the loop go on after a mismatch, so one run lists every wrong row; case name
      // and unit system are added because all rows fail at this same place.
      EXPECT_EQ(c.Make(), expected) << c.Name << (system == TUnitSystem::usMetric ? " (metric)" : " (imperial)");
    }
  }
}

// Checks when a length is written as a fraction of an inch and when as a decimal number. The value
// is taken in sixteenths: 2.75 x 16 = 44, that is 2 whole and 12/16, reduced to 3/4. 0.1 x 16 =
// 1.6 is no whole number of sixteenths, so the decimal form is kept.
TEST_F(ReportUtilsTest, InchFractions) {
  struct TCase {
    // In inches. A negative value keeps the decimal form even if it is a whole number of
    // sixteenths: -0.5 is -8/16 but gives "-0.5".
    double Value;
    // Whether the inch sign is appended; it follows fractions, whole numbers and decimals alike,
    // as in "0.1″".
    bool Mark;
    // Counts for the decimal form: 2 gives a fixed number of places, so 0.3 becomes "0.30", while
    // -1 writes just the digits the value needs, as in "0.5000001".
    int Decimals;
    const char* Text;
  };
  // Converted at run time and not written as 3.5, because lengths stored in millimetres arrive
  // this way and may be off in the last binary digits. The fraction must still be found: 3.5 x 16
  // = 56, so 3 whole and 8/16 = 1/2.
  const double inches = TLengthValue::ConvertValue(88.9, TLengthUnit::lu_mm, TLengthUnit::lu_in);
  const TCase cases[] = {
      {0.0625, true, -1, "1/16″"},
      {2.75, true, -1, "2 3/4″"},
      // Within 1e-6 of a sixteenth: 16 x 0.7499999999 = 11.9999999984, so 12/16 = 3/4.
      {2.7499999999, true, -1, "2 3/4″"},
      {1.0, true, -1, "1″"},
      {0.1, true, -1, "0.1″"},
      {inches, true, -1, "3 1/2″"},  // 88.9 mm / 25.4 mm per inch
      {1.5, false, -1, "1 1/2"},
      {0.375, false, -1, "3/8"},
      {0.9375, false, -1, "15/16"},
      // 16/16 carries into the whole inches.
      {2.9999999999, true, -1, "3″"},
      {0.99999999999, false, -1, "1"},
      {2.0, false, -1, "2"},
      {0.0, false, -1, "0"},
      // 16 x 0.5000001 is 1.6e-6 from 8: no sixteenth.
      {0.5000001, false, -1, "0.5000001"},
      {0.3, false, 2, "0.30"},
      {-0.5, false, -1, "-0.5"},
  };
  // The function takes sign, decimals and value, the reverse of the struct's layout, which starts
  // with the value. bool, int and double convert into each other silently, so swapped arguments
  // would still compile.
  for (const TCase& c : cases) EXPECT_EQ(R::InchFractionText(c.Mark, c.Decimals, c.Value), c.Text) << c.Value;
}

// Covers three paths to a number: the decimal fallback of the inch text, the value cell of a row
// and the length text with its unit.
TEST_F(ReportUtilsTest, TheDecimalSeparatorFollowsTheProgramsSettings) {
  UseUnits(TUnitSystem::usMetric);
  // A copy, taken before the change, as the settings are shared by the whole program and not held
  // in the fixture.
  const core::TFormatSettings previous = core::GetFormatSettings();
  core::SetFormatSettings({u',', u'.'});
  // 0.1 is chosen because it is no sixteenth; a value such as 0.5 would come out as a fraction and
  // show no separator.
  EXPECT_EQ(R::InchFractionText(true, -1, 0.1), "0,1″");
  // Index 3 is the value cell of the row. The same force gives "12.50" in the table above, so only
  // the separator differs.
  EXPECT_EQ(R::GetNormalkraft_Nu(TForceValue(12.5, TForceUnit::fu_kN), "u")[3], "12,50");
  EXPECT_EQ(R::LengthText(true, true, 203.2), "203,2 mm");
  // Without this the comma would stay in force for tests that run later in the same process. The
  // checks above are EXPECTs, which go on after a mismatch, so this line is still reached; an
  // ASSERT would return before it.
  core::SetFormatSettings(previous);
}

TEST_F(ReportUtilsTest, LengthAndAnchorTexts) {
  UseUnits(TUnitSystem::usImperial);
  // The first flag adds the unit, the second asks for the decimal form with the places of the
  // display unit; without the second the text is an inch fraction where one fits. The number is
  // already in the display unit and is not converted: 8 stays 8.
  EXPECT_EQ(R::LengthText(true, true, 8), "8.000 in");
  EXPECT_EQ(R::LengthText(false, true, 8), "8.000");
  EXPECT_EQ(R::LengthText(true, false, 2.75), "2 3/4″");
  EXPECT_EQ(R::LengthText(false, false, 0.1), "0.1");
  // Takes a finished text and puts the word before it; number and unit are formatted by the
  // caller.
  EXPECT_EQ(R::TensionText("2810 lbf"), "Tension 2810 lbf");
  EXPECT_EQ(R::ShearText("1124 lbf"), "Shear 1124 lbf");
  // Unlike LengthText, these three take a value with its own unit, convert it to the display unit
  // and return the number alone: 203.2 / 25.4 = 8, with three places.
  EXPECT_EQ(R::LengthValueText(TLengthValue(203.2, TLengthUnit::lu_mm)), "8.000");
  EXPECT_EQ(R::ForceValueText(TForceValue(5, TForceUnit::fu_kN)), "1124");
  // 1.25 x 737.562 = 921.9525, which rounds up to 922.0 at one place.
  EXPECT_EQ(R::MomentValueText(TMomentValue(1.25, TMomentUnit::mu_kNm)), "922.0");

  // Two data sets with different numbers, so the text shows which one was read. Both are handed
  // over by address and declared before the anchor, so they are destroyed after it.
  TAnchorData_ACI318_Mechanical imperial, metric;
  imperial.Setd(0.5);
  imperial.Setd_bit(0.625);
  metric.Setd(12);
  metric.Setd_bit(14);
  TDuebel_ACI318_Mechanical anchor;
  anchor.SetImperial(&imperial);
  anchor.SetMetric(&metric);
  // Selects the imperial set: its bit of 0.625 in is 10/16, reduced to 5/8.
  anchor.SetDiameterType(TAnchorDiameterType::adFractional);
  EXPECT_EQ(R::DrillBitDiameterText(anchor), "5/8″");
  anchor.SetDrillBitName("SDS-plus");
  EXPECT_EQ(R::DrillBitDiameterText(anchor), "5/8″ SDS-plus");
  // Display units are still imperial here, yet the bit is given as 14 mm: the anchor's diameter
  // type decides, not the unit system of the report.
  anchor.SetDiameterType(TAnchorDiameterType::adMetric);
  EXPECT_EQ(R::DrillBitDiameterText(anchor), "14 mm SDS-plus");
  // A type that selects neither data set; the text is then a dash instead of a number from one of
  // them.
  anchor.SetDiameterType(static_cast<TAnchorDiameterType>(5));
  anchor.SetDrillBitName("");
  EXPECT_EQ(R::DrillBitDiameterText(anchor), "-");
  // A valid type again for the header, which ends in the anchor diameter 12 and not in the bit
  // diameter 14.
  anchor.SetDiameterType(TAnchorDiameterType::adMetric);
  const app::TToStr names;
  // The middle part comes from the same name function in the expected text, so this checks the
  // words before it and the size after it, not the name itself.
  EXPECT_EQ(R::ReportHeaderAnchorText(anchor), "Anchor Calculation " + names.AnchorNameForReportHeader(&anchor) + " M12");

  TDuebel_TR029 european;
  // Here the size is a text and appears in the header as given; no data set is attached, unlike
  // the anchor above, whose M12 is made from the number 12.
  european.SetDurchmesser("M16");
  EXPECT_EQ(R::ReportHeaderAnchorTextEU(european),
            "Anchor Calculation " + names.AnchorNameForReportHeader(&european) + " M16");
}

}  // namespace
}  // namespace anchor::report
