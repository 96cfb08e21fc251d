// The calculation JSON of the forces, the messages and the verifications, against golden texts.

#include "calc/nachweise_ec.h"
#include "calc/plausibility.h"
#include "calc/schnittkraft.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"
#include "persistence/backend/persist_json.h"
#include "golden_file.h"
#include "test_nachweise.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

using golden::ExpectGolden;
using golden::ReadGolden;

// The set takes ownership of the force. The returned pointer lets a caller set one more field in
// the same statement; fields not listed here keep their defaults.
TSchnittkraft* AddForce(TSchnittkraefte& aSet, int aIndex, double aX, double aY, double aN, double aVyiVy,
                        double aVziVz) {
  auto* s = aSet.Add(std::make_unique<TSchnittkraft>());
  s->FDuebelIndex = aIndex;
  s->Fx = aX;
  s->Fy = aY;
  s->FN = aN;
  s->FVyiVy = aVyiVy;
  s->FVziVz = aVziVz;
  return s;
}

// Verifications take the display units of their creation: start from the program's defaults.
class CalcJson : public ::testing::Test {
 protected:
  // The unit state is shared by the whole process, so it must be reset before a test body creates
  // its first verification.
  void SetUp() override {
    core::TUnitCatalogue::RestoreStartState();
    core::SetFormatSettings({u'.', u','});
  }
  // Reset again afterwards, so that units changed by a test do not reach the tests that run later
  // in the same process.
  void TearDown() override { core::TUnitCatalogue::RestoreStartState(); }
};

TEST_F(CalcJson, ANewForceSet) {
  TSchnittkraftList list;
  // Left untouched, so the golden text pins the defaults of a set.
  list.Add(std::make_unique<TSchnittkraefte>());
  ExpectGolden(list, "forces_new_set.json");
}

TEST_F(CalcJson, Forces) {
  TSchnittkraftList list;
  auto* group = list.Add(std::make_unique<TSchnittkraefte>());
  AddForce(*group, 1, -75, -50, 12.5, 0.75, -1.25)->FN_sus = 4;
  // 0.1 has no exact binary form, unlike 12.5 or -3.125, so this value also shows how the writer
  // rounds a number to text.
  AddForce(*group, 2, 75, -50, -3.125, 0.75, -1.25)->FVyiMx = 0.1;
  group->FSchwerpunktDruck = {60, -40};
  group->FHasSchwerpunktDruck = true;
  group->InPointsDruck()->Add({75, -50});
  group->InPointsDruck()->Add({100, -75});
  group->FSchwerpunktZug = {-75, -50};
  group->FHasSchwerpunktZug = true;
  group->FNulllinienPunkt1 = {0, -100};
  group->FNulllinienPunkt2 = {100, 0};
  group->FSigmaB = 2.5;
  group->SetBetonkraft(-9.375);
  auto* edge = list.Add(std::make_unique<TSchnittkraefte>());
  // The second set covers what the first leaves at its defaults: the kind of the set and the
  // edge-related fields of a force.
  edge->SKType()->FSKNachweisType = TSKNachweisType::skEdge;
  edge->SKType()->FEdgeIndex = 1;
  edge->SKType()->FForRandnahOnly = true;
  auto* near = AddForce(*edge, 1, -75, -50, 12.5, 0.75, -1.25);
  near->FVsenkRand = 1.25;
  near->FVparRand = 0.75;
  near->FAbstandRand = 100;
  near->FAbstandP1 = 25;
  near->FVollTragfaehig = true;
  near->FIsSlottedHoleParallel = true;
  ExpectGolden(list, "forces.json");
}

TEST_F(CalcJson, PlausibilityMessages) {
  TDuebelPlausibilityList list;
  // An empty text with a type is a valid message and has to be stored as such.
  list.AddError("", model::TDuebelPlausibilityType::ptCalcSchnittkraftZug);
  // The two lengths carry different units: 40 mm, and 50 mm given as 50 / 25.4 = 1.96850393700787
  // in.
  list.AddWarning("Die eingegebene Verankerungstiefe hef = 40 mm ist kleiner als 50 mm.",
                  model::TDuebelPlausibilityType::ptHefKleinerZulassung,
                  {TPlausibilityValue::Length(40, core::TLengthUnit::lu_mm),
                   TPlausibilityValue::Length(1.96850393700787, core::TLengthUnit::lu_in)});
  // Quotes, a backslash and an umlaut exercise the escaping. The last value is default-constructed
  // and stands for an empty one.
  list.AddHint("Text mit \"Anführung\" und \\", model::TDuebelPlausibilityType::ptAnchorTemperature,
               {TPlausibilityValue::Boolean(true), TPlausibilityValue::Integer(-7), TPlausibilityValue::Float(0.125),
                TPlausibilityValue::String("M12"), TPlausibilityValue()});
  // Given neither type nor values, so the golden text shows the defaults of both.
  list.AddFatal("Abbruch");
  ExpectGolden(list, "plausibility.json");
}

TEST_F(CalcJson, Verifications) {
  TNachweisList list;
  auto* steel = list.AddNew<TTestZug>();
  // Set by hand and not calculated; it agrees with the load and capacity below as a percentage,
  // 12.5 / 20 = 62.5 %.
  steel->FEta = 62.5;
  steel->FNachweisGefuehrt = true;
  steel->FLoad = 12.5;
  steel->FCapacity = 20;
  steel->FNrks = 30;
  auto* edge = list.AddNew<TCustomNachweisBetonkantenbruch>();
  edge->FEta = -1;
  edge->FNachweisGefuehrt = true;
  // The general class is created directly here, so the test sets kind and load type itself.
  edge->FNachweisKind = TNachweisKind::nkBetonkantenbruchTR029;
  edge->FLoadType = model::TLoadType::ltSeismic;
  edge->Fc1 = 80;
  edge->Fhef = 70;
  edge->Fdnom = 12;
  edge->FEdgeIndex = 2;
  // 45 degrees in radians, π/4, with 15 digits.
  edge->FalphaV = 0.785398163397448;
  for (int i : {1, 2, 4}) edge->FMassgebendeDuebelIndizes->Add(i);
  edge->FVollTragendeDuebelIndizes->Add(1);
  auto* interaction = list.AddNew<TTestInteraktion>();
  interaction->FEta = 91.25;
  interaction->FBetaN = 0.625;
  interaction->FBetaV = 0.5;
  interaction->FAlpha = 1.5;
  auto* displacement = list.AddNew<TTestVerschiebung>();
  displacement->FVerschiebungNV = 0.35;
  // Changed after creation, so this object differs from the defaults restored in SetUp. The units
  // are written for each verification, and those not set here keep their start values.
  displacement->FUnitSystem = model::TUnitSystem::usImperial;
  displacement->FUnitSettings.LengthUnit = core::TLengthUnit::lu_in;
  displacement->FUnitSettings.DecimalSeparator = u',';
  ExpectGolden(list, "verifications.json");
}

TEST_F(CalcJson, AVerificationWithItsReport) {
  // Verifications are created on reading, without a report: the report is read only into a
  // verification that has one already.
  TTestZug steel;
  steel.FEta = 62.5;
  steel.FNrks = 30;
  // Creates the report; the line below needs it to exist.
  steel.UpdateReport(TReportFormat::rfDefault);
  steel.ReportResult()->AddLine("β_N,s", "=", "12.50 / 20.00", "0.63", TLineType::ltAuslastung, "");
  // The lambda gives a verification its own report, without which the stored one would be passed
  // over.
  ExpectGolden(steel, "verification_report.json", [](TTestZug& t) { t.UpdateReport(TReportFormat::rfDefault); });
}

TEST_F(CalcJson, DamagedTextLeavesTheTargetAsItWas) {
  TDuebelPlausibilityList list;
  list.AddError("bleibt", model::TDuebelPlausibilityType::ptAnchorCmin);
  const std::string golden = ReadGolden("plausibility.json");
  // The cuts run from a single remaining character to a single missing one, with two breaks in the
  // middle of the data.
  for (std::size_t cut : {std::size_t{1}, golden.size() / 3, golden.size() / 2, golden.size() - 1}) {
    bool loaded = false;
    // The reader may refuse by returning false or by throwing. Both leave loaded at false, and
    // both count.
    try {
      loaded = persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(golden.substr(0, cut), list);
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(loaded) << cut;
    ASSERT_EQ(list.Count(), 1) << cut;
    // The count alone could hide an exchanged item, so the text is checked as well.
    EXPECT_EQ(list[0]->FText, "bleibt");
  }
}

TEST_F(CalcJson, AnItemOfAForeignClassIsRefused) {
  // A force where a force set belongs: the list keeps what it had.
  const std::string text =
      R"({"@Items":[{"@Items":[],"@Type":"CalcSchnittkraft.TSchnittkraefte"},{"FN":1,"@Type":"CalcSchnittkraft.TSchnittkraft"}]})";
  TSchnittkraftList list;
  // The 7 marks the old set. The first item of the text is a valid set, so a reader that stored
  // items as it went would leave a set without this value.
  list.Add(std::make_unique<TSchnittkraefte>())->SetBetonkraft(7);
  bool loaded = false;
  try {
    loaded = persistence::TPersist_Json_Jdo().Object_LoadFromJsonString(text, list);
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(loaded);
  ASSERT_EQ(list.Count(), 1);
  // Still the marked set, not the valid first item from the text.
  EXPECT_EQ(list[0]->FBetonKraft, 7);
}

}  // namespace
}  // namespace calc
