// Calculation anchors: their JSON (golden texts, infinite lengths, strict reading), the fixture
// thickness, the temperature ranges and the stainless-steel test.

#include "calc/calc_duebel.h"
#include "calc/calc_duebel_forces.h"
#include "golden_file.h"
#include "persistence/backend/persist_json.h"
#include "persistence/persist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace calc {
namespace {

using golden::ExpectGolden;
using golden::ReadGolden;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Source of anchor_en_concrete.json. The refusal test searches that text for pieces such as
// "Fhef":70, "FLaenge":125 and "matA2", so a value changed here has to be changed in the golden
// file and in those pieces too.
void FillEN(TCalcAnchorEN_Concrete& a) {
  a.Setdf(14);
  a.SetMontagearten(model::TMontageArten{model::TMontageArt::maDurchsteck, model::TMontageArt::maVorsteck});
  a.SetLaenge(125);
  a.SetLaenge_Unbenutzbar(12.5);
  // Zero means that no fixture thickness is given, so GetTfixmax derives it from the length: 125 -
  // 12.5 - 70 = 42.5 for an embedment of 70.
  a.SetLaenge_Befestigung(0);
  a.SetIsBonded(true);
  a.SetKrafteinleitung(model::TKrafteinleitungType::Verbundanker);
  a.SetNutzungsdauern(model::TNutzungsdauerSet{model::TNutzungsdauer::nd50Jahre, model::TNutzungsdauer::nd100Jahre});
  a.Sethef(70);
  a.SetNrks(28.1);
  a.SetGammaMsN(1.5);
  a.SetGammaMsV(1.25);
  a.Setcmin_N(40);
  a.Setcmin_V(45);
  a.Setcmin_smin(80);
  a.Setsmin(40);
  a.Setsmin_cmin(90);
  a.SetAspmin(0.5);
  a.SetVrks(16.9);
  a.SetDurchmesserAsFloat(10);
  a.SetNenndurchmesser(10);
  a.SetMaterial(model::TMaterialType::matA2);
  a.SetSpannungsquerschnitt(58);
  a.SetKerndurchmesser(8.16);
  a.SetBohrernenndurchmesser(12);
  a.SetBohrverfahren(model::TBohrverfahrenTypeSet{model::TBohrverfahrenType::bvtHammerbohren,
                                                  model::TBohrverfahrenType::bvtDiamantbohren});
  a.SetNutzungskategorien(model::TBohrlochTypeSet{model::TBohrlochType::bltTrocken, model::TBohrlochType::bltFeucht});
  a.SetFeuerklassen(model::TFeuerwiderstaende{model::TFeuerwiderstand::feuR30, model::TFeuerwiderstand::feuR120});
  a.SetErdbebenkategorien(model::TErdbebenLeistungskategorieTypeSet{model::TErdbebenLeistungskategorieType::elktC1});
  // The constructor takes the long-term temperature first and the short-term one second, the
  // reverse of the order in the ACI fill's arguments.
  a.Temperaturbereiche()->Add(std::make_unique<TTemperatureRange>(24, 40));
  a.Temperaturbereiche()->Add(std::make_unique<TTemperatureRange>(50, 80));
  a.SetFuerAbstandsmontage(true);
  a.SetBetonzustaende(model::TBetonTypeSet{model::TBetonType::btGerissen, model::TBetonType::btUngerissen});
  a.SetFactorConcrete(7.7);
  a.SetFactorDuctility(1.2);
  // Kept as text, decimal comma included, and expected back unchanged after reading.
  a.SetFactorPryout("2,0");
  a.SetGammaMcN(1.5);
  a.SetGammaMspN(1.5);
  a.SetGammaMcpV(1.5);
  a.SetGammaMpN(1.8);
  a.SetGammaMcV(1.5);
  a.SetForceFactorDuctility(true);
}

TEST(CalcAnchorJson, ANewForcesAnchor) {
  // The lengths are infinite: they are written as "Infinity" and read back as such.
  const TCalcDuebelForces a;
  ExpectGolden(a, "anchor_forces_default.json");
  const std::string text = a.ToJson();
  for (const char* piece : {R"("FLaenge":"Infinity")", R"("FLaenge_Befestigung":"Infinity")", R"("FMontagearten":"[]")",
                            R"("FNutzungsdauern":"[]")", R"("FKrafteinleitung":"None")", R"("FIsBonded":false)"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece;
  EXPECT_EQ(text.rfind(R"({"FCoreDiameter":0,"FCrossSectionStress":0,"Fdf":0,)", 0), 0u);  // own fields first

  TCalcDuebelForces b;
  // Finite lengths first: a new anchor is already infinite, so without them the checks below would
  // pass even if the reader skipped these fields.
  b.SetLaenge(1);
  b.SetLaenge_Befestigung(2);
  b.FromJson(text);
  EXPECT_EQ(b.Laenge(), kInf);
  EXPECT_EQ(b.Laenge_Befestigung(), kInf);
  // Infinite thickness is returned as it stands; the embedment of 60 plays no part.
  EXPECT_EQ(b.GetTfixmax(60), kInf);
}

TEST(CalcAnchorJson, NullForALengthIsRefusedWithItsPlace) {
  // A text from a writer that put null for an infinite length: null is no length (read as an
  // undefined value it made every fixture thickness undefined). The anchor keeps what it held.
  const std::string text =
      R"({"FCoreDiameter":8.16,"FCrossSectionStress":58,"Fdf":0,"FMontagearten":"[maDurchsteck]","FLaenge":null,)"
      R"("FLaenge_Unbenutzbar":0,"FLaenge_Befestigung":null,"FIsBonded":false,"FKrafteinleitung":"Kraftkontrolliert",)"
      R"("FNutzungsdauern":"[]"})";
  TCalcDuebelForces a;
  // A marker that differs from the infinite default, to show that the failed read leaves the
  // length alone.
  a.SetLaenge(120);
  try {
    a.FromJson(text);
    // Reached only if the null was accepted; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TPersist.ToFloatDirect: null could not be converted to Double\r\nCurrent path: "
                           "CalcDuebelForces.TCalcDuebelForces: FLaenge");
  }
  EXPECT_EQ(a.Laenge(), 120);
  // FCoreDiameter stands before the null in the text with the valid value 8.16. It still reads 0
  // here, so values read before the failure are not kept.
  EXPECT_EQ(a.CoreDiameter(), 0);
}

TEST(CalcAnchorJson, EuropeanAnchor) {
  TCalcAnchorEN_Concrete a;
  FillEN(a);
  ExpectGolden(a, "anchor_en_concrete.json");
  const std::string text = a.ToJson();
  EXPECT_NE(text.find(R"("FTemperaturbereiche":{"@Items":[{"FLongTermTemperature":24,"FShortTermTemperature":40,)"
                      R"("@Type":"CalcDuebel.TTemperatureRange"},)"),
            std::string::npos);
  EXPECT_NE(text.find(R"("FNutzungskategorien":"[bltTrocken,bltFeucht]")"), std::string::npos);
  EXPECT_EQ(text.find("\"@Type\""), text.find(R"("@Type":"CalcDuebel.TTemperatureRange")"));  // none at the root

  // Reading replaces the ranges by new ones.
  TCalcAnchorEN_Concrete b;
  // Would make the count below 3 if reading appended to the list instead of replacing its
  // contents.
  b.Temperaturbereiche()->Add(std::make_unique<TTemperatureRange>(1, 2));
  b.FromJson(text);
  ASSERT_EQ(b.Temperaturbereiche()->Count(), 2);
  EXPECT_EQ((*b.Temperaturbereiche())[1]->ShortTermTemperature(), 80);
  EXPECT_EQ(b.FactorPryout(), "2,0");
  EXPECT_EQ(b.Material(), model::TMaterialType::matA2);
  // 42.5, which a double holds exactly, so plain equality is enough.
  EXPECT_EQ(b.GetTfixmax(70), 125 - 12.5 - 70);
}

// Pins the state before anything is set: the pryout factor is the text "0" rather than an empty
// one, and the range list exists but has no items.
TEST(CalcAnchorJson, ANewEuropeanAnchor) {
  const TCalcAnchorEN_Concrete a;
  EXPECT_EQ(a.FactorPryout(), "0");
  EXPECT_EQ(a.Material(), model::TMaterialType::matOther);
  EXPECT_TRUE(a.Temperaturbereiche()->IsEmpty());
  ExpectGolden(a, "anchor_en_concrete_default.json");
}

TEST(CalcAnchorJson, ReadingRefusesWhatItCannotTakeAndChangesNothing) {
  TCalcAnchorEN_Concrete sample;
  FillEN(sample);
  const std::string golden = ReadGolden("anchor_en_concrete.json");
  // aPiece of the golden text replaced; a valid value before the damage must not stay behind.
  const auto with = [&](const std::string& aPiece, const std::string& aReplacement) {
    std::string text = golden;
    // The 9 is the length of "Fhef":70 with its quotes. The changed value is valid and lies before
    // the damage, so an anchor that took over fields one by one would end up with 1 instead of 70.
    text.replace(text.find(R"("Fhef":70)"), 9, R"("Fhef":1)");
    const std::size_t at = text.find(aPiece);
    // Reports a piece that no longer occurs in the golden text. ASSERT_NE cannot be used in a
    // lambda that returns a value, so the next line handles the missing position itself.
    EXPECT_NE(at, std::string::npos) << aPiece;
    return at == std::string::npos ? text : text.replace(at, aPiece.size(), aReplacement);
  };
  // Occurs once for each range; the replacement hits the first one, which is why the expected path
  // below ends in index 0.
  const std::string rangeType = R"("@Type":"CalcDuebel.TTemperatureRange")";
  // The checks after the loop address these cases by index, so a new case belongs at the end, or
  // the indices below have to move with it.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty text", ""},
      {"cut text", golden.substr(0, golden.size() - 3)},
      {"no object", R"(["FLaenge"])"},
      {"text", R"("FLaenge")"},
      {"unknown range class", with(rangeType, R"("@Type":"CalcDuebel.TTemperaturRange")")},
      {"item of another kind", with(rangeType, R"("@Type":"CalcDuebelForces.TCalcDuebelForces")")},
      {"a key left out", with(R"("FGammaMcV":1.5,)", "")},
      {"a number as a string", with(R"("FLaenge":125)", R"("FLaenge":"125")")},
      {"a name that names no member", with(R"("matA2")", R"("matX")")},
      {"a set member that names none", with(R"("[maDurchsteck,maVorsteck]")", R"("[maDurchsteck,maX]")")},
      {"the range list without its items", with(R"("FTemperaturbereiche":{"@Items":)", R"("FTemperaturbereiche":{"Items":)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own filled anchor, so one failed read cannot affect the next.
    TCalcAnchorEN_Concrete a;
    FillEN(a);
    EXPECT_THROW(a.FromJson(c.text), std::exception);  // the engine's or the conversion's
    // Compares the whole state with the golden text, so a single changed field or a lost
    // temperature range shows.
    EXPECT_EQ(a.ToJson(), golden);
  }
  TCalcAnchorEN_Concrete a;
  // Damaged or non-object JSON is reported by the parser, while a wrong class name and a known
  // class of the wrong kind each have an exception type of their own.
  EXPECT_THROW(a.FromJson(cases[1].text), persistence::EJsonParserException);
  EXPECT_THROW(a.FromJson(cases[2].text), persistence::EJsonParserException);
  EXPECT_THROW(a.FromJson(cases[4].text), persistence::ETypeNotFound);
  EXPECT_THROW(a.FromJson(cases[5].text), persistence::EInvalidCast);
  // Each with its place.
  const std::string path = "\r\nCurrent path: CalcDuebel.TCalcAnchorEN_Concrete: ";
  const std::string required = "vOduruzodozu: Required field or prop is missing or of wrong type\r\nClass: "
                               "CalcDuebel.TCalcAnchorEN_Concrete\r\nField or property: ";
  // For a missing field, the class line names the type that lacks it, while the path starts at the
  // anchor being read. The two differ in the last case, where the range list lacks its items.
  const std::pair<const Case*, std::string> messages[] = {
      {&cases[5], "Invalid class typecast: CalcDuebelForces.TCalcDuebelForces is no CalcDuebel.TTemperatureRange" + path +
                      "FTemperaturbereiche[0]"},
      {&cases[6], required + "FGammaMcV" + path + "FGammaMcV"},
      {&cases[7], required + "FLaenge" + path + "FLaenge"},
      {&cases[8], "TPersist.ToEnumerationDirect: Invalid value -1 for TMaterialType" + path + "FMaterial"},
      {&cases[9], "TPersist.ToSetInternal: Invalid value -1 for set of TMontageArt" + path + "FMontagearten"},
      {&cases[10], "vOduruzodozu: Required field or prop is missing or of wrong type\r\nClass: "
                   "CalcDuebel.TTemperatureRangeList\r\nField or property: FTemperaturbereiche" + path +
                       "FTemperaturbereiche"},
  };
  for (const auto& [c, message] : messages) {
    SCOPED_TRACE(c->name);
    try {
      a.FromJson(c->text);
      ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
      // The right side is a std::string, so this compares the characters and not the pointers.
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(CalcAnchor, ClassReferences) {
  // ClassOf yields a callable for the class and the second pair of parentheses creates the object,
  // which the caller gets as an owning pointer to the base.
  auto a = TCustomCalcAnchor::ClassOf<TCalcAnchorEN>()();
  ASSERT_NE(dynamic_cast<TCalcAnchorEN*>(a.get()), nullptr);
  // The created object has the normal starting values, here the infinite length.
  EXPECT_EQ(a->Laenge(), kInf);
  EXPECT_NE(dynamic_cast<TCalcDuebelForces*>(TCustomCalcAnchor::ClassOf<TCalcDuebelForces>()().get()), nullptr);
}

TEST(CalcAnchor, GetTfixmax) {
  TCalcDuebelForces a;
  EXPECT_EQ(a.GetTfixmax(60), kInf);  // a given (infinite) fixture thickness, whatever ahef
  EXPECT_EQ(a.GetTfixmax(-1e300), kInf);
  a.SetLaenge_Befestigung(0);
  a.SetLaenge(100);
  a.SetLaenge_Unbenutzbar(10);
  EXPECT_EQ(a.GetTfixmax(60), 30);  // 100 - 10 - 60
  EXPECT_EQ(a.GetTfixmax(95), -5);  // 100 - 10 - 95, not limited below
  a.SetLaenge_Befestigung(1e-13);   // zero within 1e-12: derived from the length
  EXPECT_EQ(a.GetTfixmax(60), 30);
  a.SetLaenge_Befestigung(25);
  // A thickness that is neither zero nor infinite is returned as given; deriving it would have
  // given 30.
  EXPECT_EQ(a.GetTfixmax(60), 25);
}

TEST(CalcAnchor, GetByTemperature) {
  TTemperatureRangeList list;
  // No covering range is reported as a null pointer, not as an exception, and an empty list is the
  // simplest case of it.
  EXPECT_EQ(list.GetByTemperature(20, 40), nullptr);

  // The list owns the range and Add returns a plain pointer to it, so the checks can compare
  // identity and tell two ranges with equal values apart.
  auto* first = list.Add(std::make_unique<TTemperatureRange>(50, 80));
  list.Add(std::make_unique<TTemperatureRange>(50, 80));
  EXPECT_EQ(list.GetByTemperature(30, 60), first);  // equal ranges: the first

  TTemperatureRangeList ranges;
  auto* low = ranges.Add(std::make_unique<TTemperatureRange>(24, 40));
  auto* high = ranges.Add(std::make_unique<TTemperatureRange>(50, 80));
  // The low range fails on both limits (30 above 24, 60 above 40), which leaves only the high one.
  EXPECT_EQ(ranges.GetByTemperature(30, 60), high);
  EXPECT_EQ(ranges.GetByTemperature(20, 40), low);   // both cover: the smaller short-term temperature
  EXPECT_EQ(ranges.GetByTemperature(24, 40), low);   // the limits themselves
  EXPECT_EQ(ranges.GetByTemperature(24 + 1e-11, 40), low);  // within max(24 * 1e-12, 1e-12)
  // 1e-9 is beyond the tolerance of 2.4e-11 at 24, so the low range no longer covers the long-term
  // temperature.
  EXPECT_EQ(ranges.GetByTemperature(24 + 1e-9, 40), high);
  // One exceeded limit is enough to rule a range out: here 60 is above the long-term 50 although
  // the short-term 80 would do, and in the next line it is the other way round.
  EXPECT_EQ(ranges.GetByTemperature(60, 60), nullptr);
  EXPECT_EQ(ranges.GetByTemperature(30, 90), nullptr);

  // A later range replaces only with a strictly smaller short-term temperature.
  TTemperatureRangeList nearly;
  auto* a = nearly.Add(std::make_unique<TTemperatureRange>(50, 80));
  // Smaller than 80 by 1e-11 only, which is within the relative tolerance of 80 * 1e-12 = 8e-11.
  // It therefore counts as equal and the earlier range stays.
  nearly.Add(std::make_unique<TTemperatureRange>(60, 80 - 1e-11));
  EXPECT_EQ(nearly.GetByTemperature(40, 70), a);
}

TEST(CalcAnchor, ISEdelstahl) {
  using enum model::TMaterialType;
  TCalcAnchorEN a;
  // Runs through every enumerator by index, so a material added to the enumeration is expected not
  // to be stainless until the condition below names it.
  for (std::size_t i = 0; i < core::EnumCount<model::TMaterialType>(); ++i) {
    const auto m = static_cast<model::TMaterialType>(i);
    a.SetMaterial(m);
    const bool stainless = m == matR || m == matHCR || m == matStainlessSteel_F593 || m == matA2;
    EXPECT_EQ(a.ISEdelstahl(), stainless) << core::EnumName(m);
  }
  // These two are pinned by name on top of the loop, so adding them to the condition above is not
  // enough to change the expected result.
  a.SetMaterial(matA5);
  EXPECT_FALSE(a.ISEdelstahl());
  a.SetMaterial(matStainlessSteel_ASTM_A_193_A_193M);
  EXPECT_FALSE(a.ISEdelstahl());
}

}  // namespace
}  // namespace calc
