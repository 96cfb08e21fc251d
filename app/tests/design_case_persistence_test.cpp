// The text form of the design-case objects (JSON property, older persistence layer): keys and
// value forms, save -> load -> save of full design cases, the text of a new default case, and
// documents that are refused without touching the object.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/project/anchor_project.h"
#include "persistence/legacy/json_dom.h"
#include "platform/date_time.h"
#include "project_env.h"

namespace {

using app::TAnchorPosition;
using core::TLengthUnit;
using model::TUnitSystem;

// The keys of the object under aPath (member names from the root) in the text, in order.
std::vector<std::string> Keys(const std::string& aText, const std::vector<std::string>& aPath = {}) {
  using namespace persistence::legacy;
  // The tree belongs to root, and o points into it, so root has to live until the names are
  // copied.
  const std::unique_ptr<TJSONValue> root = ParseJSONValue(aText);
  const TJSONObject* o = AsObject(root.get());
  // Once a step finds no object, o stays null for the rest of the path and the result is an empty
  // list. A wrong path therefore fails the comparison in the test instead of crashing.
  for (const std::string& key : aPath) o = o ? AsObject(o->GetValue(key)) : nullptr;
  std::vector<std::string> keys;
  if (o)
    for (std::size_t i = 0; i < o->Count(); ++i) keys.push_back(o->Pairs(i).Name);
  return keys;
}

// The search goes on one character after the last hit, so overlapping hits count: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::string& aText, const std::string& aPart) {
  std::size_t n = 0;
  for (std::size_t pos = aText.find(aPart); pos != std::string::npos; pos = aText.find(aPart, pos + 1)) ++n;
  return n;
}

// aPattern is a regular expression, so special characters need escaping, and "$" in the
// replacement refers to groups. If nothing matches, the text comes back unchanged and without an
// error; callers have to notice that themselves.
std::string ReplaceFirst(std::string aText, const std::string& aPattern, const std::string& aReplacement) {
  return std::regex_replace(aText, std::regex(aPattern), aReplacement, std::regex_constants::format_first_only);
}

// Adds three countries and ready-made design cases to the project fixture. The text holds a
// country just as its ISO number, so loading needs this list to turn 276 back into FGermany. Tests
// compare countries by address, which works because the list holds pointers to the members below.
class DesignCaseJson : public app::test::TProjectTest {
 protected:
  DesignCaseJson() {
    FGermany.SetISONumber(276);
    FAustria.SetISONumber(40);
    FUSA.SetISONumber(840);
    FLaender.Add(&FAustria);
    FLaender.Add(&FGermany);
    FLaender.Add(&FUSA);
    FHost.Laender = &FLaender;
  }

  // A new case of the project, initialised in the unit system and made current, so that the
  // values that follow the current case's unit system take it.
  TAnchorPosition& NewCase(TUnitSystem aUnitSystem) {
    // Tests keep the returned references while they add more cases, so a position must stay at its
    // address when the list grows.
    TAnchorPosition& p = *FProject.Positions().AddPosition();
    FProject.SetCurrentPosition(&p);
    p.SetUnitSystem(aUnitSystem, true);
    p.Init();
    return p;
  }

  // A metric TR 029 case in which every value differs from its default: six anchors turned by
  // 30 degrees, two with slotted holes.
  TAnchorPosition& MetricCase() {
    using namespace model;
    TAnchorPosition& p = NewCase(TUnitSystem::usMetric);
    p.SetDesignMethod(TVerfahrenSelect::veTR029);
    p.SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_11);
    p.SetCountry(276);
    p.SetAnchorID(-1200345);
    app::TMaterial& m = p.Material();
    m.SetACI_CompressiveStrength(TACI_ConcreteCompressiveStrength::ccs6500);
    m.SetEC_CompressiveStrength(TMemberStrengthClassType::LC45_50);
    m.SetIsCracked(true);
    m.SetIsReinforcementShearStirrups(true);
    // Fahrenheit here, and inches, metres and pounds further down, are mixed into a metric case on
    // purpose. If loading or saving converted values to the unit system of the case, the texts
    // would no longer match.
    m.MaxShortTermTemperature().SetValueAndUnit(120, core::TTemperatureUnit::tu_GradFahrenheit);
    m.MaxLongTermTemperature().SetValueAndUnit(24.5, core::TTemperatureUnit::tu_GradCelsius);
    m.SetACI_ConcreteCondition(TACI_ConcreteCondition::ccSubmerged);
    m.SetInstallDirection(TAnchorInstallDirection::aid_Overhead);
    m.SetEdgeReinforcement(TRandbewehrungType::rbtAufhaenge);
    m.SetDoNotEvaluateConcreteShear(true);
    app::TGeometry& g = p.Geometry();
    app::TAnchorGroup& group = g.AnchorGroup();
    group.SetPositionY(12.5);
    group.SetArrangement(TAnchorArrangement::da6_2);
    group.SetRotationAngle(30);
    group.Achsabstand_Sz1().SetValueAndUnit(7, TLengthUnit::lu_in);
    // Has to appear in the text as 0.4 with lu_m, not as 400 mm. The full round-trip test looks
    // for exactly this pair.
    g.Concrete().Thickness().SetValueAndUnit(0.4, TLengthUnit::lu_m);
    g.Concrete().SetEdgeLeft(true);
    g.Concrete().SetEdgeTop(true);
    g.Concrete().EdgeDistanceTop().SetValueAndUnit(80, TLengthUnit::lu_mm);
    g.AnchorPlate().SetShape(TAnchorPlateShape::apsEllipse);
    g.AnchorPlate().Width().SetValueAndUnit(330, TLengthUnit::lu_mm);
    g.AnchorPlate().SetStandOffType(TDuebelBiegungType::dbtAbstandMitKlemmung);
    g.AnchorPlate().SetStandOffRestraint(0.1);
    g.AnchorPlate().SetVisible(false);
    p.Profile().PositionZ().SetValueAndUnit(-15, TLengthUnit::lu_mm);
    p.Loads().SetACI_LoadFactor(TAmerica_LoadFactors::lfCSA_23_3);
    p.Loads().SetThroughHoleOk(false);
    p.Loads().N_u().SetValueAndUnit(12.75, core::TForceUnit::fu_kN);
    p.Loads().V_uz().SetValueAndUnit(-300, core::TForceUnit::fu_lbf);
    p.Loads().M_ux().SetValueAndUnit(1.5, core::TMomentUnit::mu_kNm);
    p.Seismic().SetCategoryACI(TACI_SeismicCategory::scD);
    p.Seismic().SetIsSeismicEU(true);
    p.Seismic().SetPerformanceCategoryEU(TErdbebenLeistungskategorieType::elktC2);
    p.Seismic().SetDesignOptionsEU(TErdbebenLastermittlungsArtType::elatB);
    p.Seismic().SetSourceOfDLSValuesEU(TErdbebenVerfahrenType::evtCustom);
    p.Seismic().DLSTensionEU().SetValueAndUnit(3, TLengthUnit::lu_mm);
    p.Filter().SetIsRebar(false);
    p.Filter().SetDiameterType(TAnchorDiameterType::adMetric);
    return p;
  }

  // An imperial ACI 318 case: four anchors with slotted holes, the group moved and one anchor
  // moved by hand (the file keeps the anchors as they are, not as the layout would make them).
  TAnchorPosition& ImperialCase() {
    using namespace model;
    TAnchorPosition& p = NewCase(TUnitSystem::usImperial);
    p.SetDesignMethod(TVerfahrenSelect::veACI318);
    p.SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_14);
    p.SetCountry(840);
    p.SetAnchorID(4711);
    p.Material().SetACI_CompressiveStrength(TACI_ConcreteCompressiveStrength::ccs4000);
    p.Material().SetACI_Inspection(TACI_Inspection::inContinuous);
    p.Material().SetIsReinforcementSplitting(true);
    app::TAnchorGroup& group = p.Geometry().AnchorGroup();
    // A new case starts with a single anchor, so the arrangement must be set before Positions()[2]
    // is used below.
    group.SetArrangement(TAnchorArrangement::da4_4);
    group.SetPositionZ(-1.25);
    // Points are in millimetres even in an imperial case: 101.6 and -50.8 are 4 in and -2 in. The
    // move comes after the arrangement and the group position, so that it is the last change to
    // the anchors.
    group.Positions()[2]->SetPoint({101.6, -50.8});
    p.Geometry().Concrete().SetEdgeRight(true);
    p.Geometry().Concrete().EdgeDistanceRight().SetValueAndUnit(3.5, TLengthUnit::lu_in);
    p.Geometry().AnchorPlate().SetShape(TAnchorPlateShape::apsKreis);
    p.Loads().SetSustainedLoad(true);
    p.Loads().SetBuiltUpGroutPads(true);
    // Forces in lbf and kipf and moments in lbf ft and lbf in stand side by side, so each value
    // has to carry its own unit through the text.
    p.Loads().N_u().SetValueAndUnit(2500, core::TForceUnit::fu_lbf);
    p.Loads().V_uy().SetValueAndUnit(1.2, core::TForceUnit::fu_kipf);
    p.Loads().M_uy().SetValueAndUnit(-800, core::TMomentUnit::mu_lbf_ft);
    p.Loads().M_uz().SetValueAndUnit(96, core::TMomentUnit::mu_lbf_in);
    p.Seismic().SetCategoryACI(TACI_SeismicCategory::scF);
    p.Seismic().SetLoadLessThan20PercentEU(true);
    p.Seismic().DLSShearEU().SetValueAndUnit(0.125, TLengthUnit::lu_in);
    p.Filter().SetIsMechanical(false);
    p.Filter().SetIsThreadedRod(false);
    return p;
  }

  model::TLand FGermany, FAustria, FUSA;
  model::TLandList FLaender;
};

TEST_F(DesignCaseJson, FullDesignCasesSurviveSaveLoadSave) {
  TAnchorPosition& metric = MetricCase();
  TAnchorPosition& imperial = ImperialCase();
  TAnchorPosition& plain = NewCase(TUnitSystem::usMetric);
  // A country once set stays when a text names none, so every case here has one.
  plain.SetCountry(40);
  const std::vector<TAnchorPosition*> cases{&metric, &imperial, &plain};
  // Read into cases that were never initialised (nested objects, anchors and all come from the
  // text) and into a case that holds another design: both give the same text again.
  app::TAnchorProject other;
  TAnchorPosition& filled = *other.Positions().AddPosition();
  // Filled with the imperial case first, so the loop loads six anchors over four and then four
  // over six. Leftover or appended anchors would show in both directions.
  ASSERT_TRUE(filled.FromJson(cases[1]->ToJson()));
  for (const TAnchorPosition* original : cases) {
    // Written through JSON() and compared with ToJson() below, while reading uses SetJSON for one
    // case and FromJson for the other. Both pairs must therefore agree on one text form.
    const std::string text = original->JSON();
    SCOPED_TRACE(text);
    TAnchorPosition& fresh = *other.Positions().AddPosition();
    ASSERT_TRUE(fresh.SetJSON(text));
    EXPECT_EQ(fresh.ToJson(), text);
    ASSERT_TRUE(filled.FromJson(text));
    EXPECT_EQ(filled.ToJson(), text);

    // Compares addresses: the case belongs to another project but must still find the same country
    // object.
    EXPECT_EQ(fresh.Country(), original->Country());
    const app::TAnchorGroup& g = fresh.Geometry().AnchorGroup();
    const app::TAnchorGroup& o = original->Geometry().AnchorGroup();
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(g.Count(), o.Count());
    ASSERT_EQ(filled.Geometry().AnchorGroup().Count(), o.Count());  // replaced, not appended
    for (std::size_t i = 0; i < o.Count(); ++i) {
      EXPECT_EQ(g.Positions()[i]->ID(), o.Positions()[i]->ID());
      EXPECT_EQ(g.Positions()[i]->Langloch(), o.Positions()[i]->Langloch());
      EXPECT_EQ(g.Positions()[i]->Z().InternalUnit(), o.Positions()[i]->Z().InternalUnit());
      // 15 significant digits in the text
      EXPECT_NEAR(g.Positions()[i]->Y().StoredValue(), o.Positions()[i]->Y().StoredValue(), 1E-12);
    }
    // "@Type" on the anchors only, as their first key.
    EXPECT_EQ(Occurrences(text, "\"@Type\""), o.Count());
    EXPECT_EQ(Occurrences(text, "{\"@Type\":\"AnchorProject.TAnchorPositionItem\",\"FID\":"), o.Count());
  }

  const std::string text = cases[0]->ToJson();
  // Compares order as well as names, so moving a persisted field changes the text form and fails
  // here.
  EXPECT_EQ(Keys(text), (std::vector<std::string>{"FDesignMethod", "FDesignMethodACI318", "FCountry", "FUnitSystem",
                                                  "FMaterial", "FGeometry", "FProfile", "FLoads", "FSeismic",
                                                  "FFilter", "FAnchorID"}));
  EXPECT_EQ(Keys(text, {"FGeometry", "FAnchorGroup"}),
            (std::vector<std::string>{"FArrangement", "FPositions", "FPositionY", "FPositionZ", "FRotationAngle", "FSy1",
                                      "FSy2", "FSz1", "FSz2"}));
  // A list is written as an object whose single key "@Items" holds the array.
  EXPECT_EQ(Keys(text, {"FGeometry", "FAnchorGroup", "FPositions"}), std::vector<std::string>{"@Items"});
  // Index 8 is the ninth key, right after FMaxShortTermTemperature. The spelling is part of the
  // text form: a key that is not found leaves its member alone, so under another name the value in
  // stored texts would be passed over without an error.
  EXPECT_EQ(Keys(text, {"FMaterial"})[8], "FMaxLongTermTermparature");
  // The country by its ISO number; values with unit as value and unit; enumerations by name.
  EXPECT_NE(text.find("\"FDesignMethod\":\"veTR029\",\"FDesignMethodACI318\":\"dmACI318_11\",\"FCountry\":276,"),
            std::string::npos);
  // The anchor plate has an FThickness too; the value in metres identifies the one of the
  // concrete.
  EXPECT_NE(text.find("\"FThickness\":{\"FValue\":0.4,\"FUnit\":\"lu_m\"}"), std::string::npos);
  EXPECT_NE(text.find("\"FV_uz\":{\"FValue\":-300,\"FUnit\":\"fu_lbf\"}"), std::string::npos);
  EXPECT_NE(text.find("\"FRotationAngle\":30,"), std::string::npos);
  // The closing brace is part of the search, so this also checks that the field is the last of its
  // object. The same goes for FAnchorID below.
  EXPECT_NE(text.find("\"FStandOffRestraint\":0.1}"), std::string::npos);
  EXPECT_NE(text.find("\"FAnchorID\":-1200345}"), std::string::npos);
}

TEST_F(DesignCaseJson, AnchorsReadWhereverTheirTypeNameStands) {
  // Lists written by the newer framework carry "@Type" after the item's fields, and items
  // without it are of the list's item type: both read as the layer's own form does.
  const std::string text = MetricCase().ToJson();
  // Group 1 takes the fields of an anchor from "FID" up to its closing brace. The inner part
  // allows nested objects one level deep, which is enough for the two positions with value and
  // unit. An item with deeper nesting would no longer match.
  const std::string item = "\\{\"@Type\":\"AnchorProject\\.TAnchorPositionItem\",(\"FID\":[^{}]*(\\{[^{}]*\\}[^{}]*)*)\\}";
  // Turns {"@Type":"...","FID":0,...} into {"FID":0,...,"@Type":"..."}.
  const std::string typeLast =
      std::regex_replace(text, std::regex(item), "{$1,\"@Type\":\"AnchorProject.TAnchorPositionItem\"}");
  const std::string untyped = std::regex_replace(text, std::regex(item), "{$1}");
  // If the pattern matched nothing, both variants would equal the original text and the loop would
  // prove nothing.
  ASSERT_NE(typeLast, text);
  ASSERT_EQ(Occurrences(untyped, "@Type"), 0u);
  for (const std::string& variant : {typeLast, untyped}) {
    TAnchorPosition& back = *FProject.Positions().AddPosition();
    ASSERT_TRUE(back.FromJson(variant));
    // Saving always gives the layer's own form, so the type name is back in first place whichever
    // variant was read.
    EXPECT_EQ(back.ToJson(), text);
  }
}

TEST_F(DesignCaseJson, LoadingTakesTheAnchorsWithoutRegenerating) {
  TAnchorPosition& p = MetricCase();
  // Puts one anchor where the arrangement would not place it. If loading laid out the group again,
  // this point would be lost.
  p.Geometry().AnchorGroup().Positions()[0]->SetPoint({500, 500});
  TAnchorPosition& back = NewCase(TUnitSystem::usMetric);
  ASSERT_TRUE(back.FromJson(p.ToJson()));
  const app::TAnchorGroup& group = back.Geometry().AnchorGroup();
  ASSERT_EQ(group.Count(), 6u);
  // Compared exactly: 500 survives the 15 digits of the text without rounding, unlike the spacing
  // below, which gets a tolerance.
  EXPECT_EQ(group.Positions()[0]->ToPoint2D(TLengthUnit::lu_mm).x, 500);
  EXPECT_EQ(group.RotationAngle(), 30);
  const app::TAnchorGroup& original = p.Geometry().AnchorGroup();
  EXPECT_EQ(group.Achsabstand_Sz1().InternalUnit(), original.Achsabstand_Sz1().InternalUnit());
  EXPECT_NEAR(group.Achsabstand_Sz1().StoredValue(), original.Achsabstand_Sz1().StoredValue(), 1E-12);  // 15 digits
  EXPECT_EQ(back.Country(), &FGermany);
  // The stored unit system is taken as it is; the display units stay.
  EXPECT_EQ(core::TLengthValue::GlobalUnit(), TLengthUnit::lu_mm);
}

// The text of a new metric project's design case, worked out from the defaults: every field
// under its declared name, values with unit as {"FValue", "FUnit"}, no country (0).
const char* const kDefaultMetricCase =
    R"({"FDesignMethod":"veAll","FDesignMethodACI318":"dmACI318_None","FCountry":0,"FUnitSystem":"usMetric",)"
    R"("FMaterial":{"FACI_CompressiveStrength":"ccs2500","FEC_CompressiveStrength":"C20_25","FIsCracked":false,)"
    R"("FIsReinforcementTension":false,"FIsReinforcementShear":false,"FIsReinforcementShearStirrups":false,)"
    R"("FIsReinforcementSplitting":false,"FMaxShortTermTemperature":{"FValue":43,"FUnit":"tu_GradCelsius"},)"
    R"("FMaxLongTermTermparature":{"FValue":20,"FUnit":"tu_GradCelsius"},"FACI_Inspection":"inPeriodic",)"
    R"("FACI_ConcreteCondition":"ccDry","FInstallDirection":"aid_Down","FConcreteReinforcement":"fbtNormal",)"
    R"("FEdgeReinforcement":"rbtNone","FDoNotEvaluateConcreteTension":false,"FDoNotEvaluateConcreteShear":false},)"
    R"("FGeometry":{"FAnchorGroup":{"FArrangement":"da1_0","FPositions":{"@Items":[)"
    R"({"@Type":"AnchorProject.TAnchorPositionItem","FID":0,"FPositionY":{"FValue":0,"FUnit":"lu_mm"},)"
    R"("FPositionZ":{"FValue":0,"FUnit":"lu_mm"},"FLangloch":"llNone"}]},)"
    R"("FPositionY":{"FValue":0,"FUnit":"lu_mm"},"FPositionZ":{"FValue":0,"FUnit":"lu_mm"},"FRotationAngle":0,)"
    R"("FSy1":{"FValue":0,"FUnit":"lu_mm"},"FSy2":{"FValue":0,"FUnit":"lu_mm"},)"
    R"("FSz1":{"FValue":0,"FUnit":"lu_mm"},"FSz2":{"FValue":0,"FUnit":"lu_mm"}},)"
    R"("FConcrete":{"FThickness":{"FValue":250,"FUnit":"lu_mm"},"FEdgeDistanceLeft":{"FValue":250,"FUnit":"lu_mm"},)"
    R"("FEdgeDistanceRight":{"FValue":250,"FUnit":"lu_mm"},"FEdgeDistanceBottom":{"FValue":250,"FUnit":"lu_mm"},)"
    R"("FEdgeDistanceTop":{"FValue":250,"FUnit":"lu_mm"},)"
    R"("FEdgeLeft":false,"FEdgeRight":false,"FEdgeBottom":false,"FEdgeTop":false},)"
    R"("FAnchorPlate":{"FShape":"apsViereck","FWidth":{"FValue":250,"FUnit":"lu_mm"},)"
    R"("FLength":{"FValue":250,"FUnit":"lu_mm"},"FThickness":{"FValue":10,"FUnit":"lu_mm"},"FVisible":true,)"
    R"("FStandOffType":"dbtNone","FStandOffDistance":{"FValue":25,"FUnit":"lu_mm"},"FStandOffRestraint":2}},)"
    R"("FProfile":{"FPositionY":{"FValue":0,"FUnit":"lu_mm"},"FPositionZ":{"FValue":0,"FUnit":"lu_mm"}},)"
    R"("FLoads":{"FACI_LoadFactor":"lfACI318_Section_9_2","FBuiltUpGroutPads":false,"FSustainedLoad":false,)"
    R"("FThroughHoleOk":true,"FN_u":{"FValue":0,"FUnit":"fu_kN"},"FV_uy":{"FValue":0,"FUnit":"fu_kN"},)"
    R"("FV_uz":{"FValue":0,"FUnit":"fu_kN"},"FM_ux":{"FValue":0,"FUnit":"mu_kNm"},)"
    R"("FM_uy":{"FValue":0,"FUnit":"mu_kNm"},"FM_uz":{"FValue":0,"FUnit":"mu_kNm"}},)"
    R"("FSeismic":{"FCategoryACI":"scA","FIsSeismicEU":false,"FPerformanceCategoryEU":"elktC1",)"
    R"("FLoadLessThan20PercentEU":false,"FDesignOptionsEU":"elatA1","FSourceOfDLSValuesEU":"evtETA",)"
    R"("FDLSTensionEU":{"FValue":0,"FUnit":"lu_mm"},"FDLSShearEU":{"FValue":0,"FUnit":"lu_mm"}},)"
    R"("FFilter":{"FIsMechanical":true,"FIsAdhesive":true,"FIsRebar":true,"FIsThreadedRod":true,)"
    R"("FDiameterType":"adMetric"},"FAnchorID":0})";

TEST_F(DesignCaseJson, TextOfANewMetricDesignCase) {
  FHost.Laender = nullptr;  // no product reader: the case has no country
  // Set before New, so that the new case gets its defaults in metric units, such as 250 mm for the
  // plate width and kN for the loads.
  Case().SetUnitSystem(TUnitSystem::usMetric, false);
  FProject.New();
  EXPECT_EQ(Case().ToJson(), kDefaultMetricCase);
  // The stored text reads back into a case that was never initialised.
  TAnchorPosition& back = *FProject.Positions().AddPosition();
  // The text has FCountry 0, which must be accepted as no country and be written as 0 again.
  ASSERT_TRUE(back.FromJson(kDefaultMetricCase));
  EXPECT_EQ(back.ToJson(), kDefaultMetricCase);
  EXPECT_EQ(back.Geometry().AnchorGroup().Count(), 1u);
}

TEST_F(DesignCaseJson, DamagedOrForeignTextIsRefusedAndChangesNothing) {
  const std::string good = MetricCase().ToJson();
  // Differs from the good text in method, country, anchor number and number of anchors (four
  // instead of six), so even a partly applied load would change its text.
  TAnchorPosition& target = ImperialCase();
  const std::string before = target.ToJson();
  std::string deep;
  // Gives 600 objects inside each other around an empty one, with balanced braces. The text is
  // well-formed JSON, so its depth is the thing being tested.
  for (int i = 0; i < 600; ++i) deep += "{\"FMaterial\":";
  deep += "{}" + std::string(600, '}');
  struct TCase {
    const char* What;
    std::string Text;
  };
  // The rows run from text that is no JSON, through JSON of the wrong kind, to a complete design
  // case with one bad value. In that last group the rest of the text is usable, so refusing it
  // without a trace means that no member may change before the whole text has been checked.
  // Objects without a single key of a design case are refused too, while one known key is enough,
  // as the partial texts in the next test show. The bytes FF and FE never occur in UTF-8, and both
  // numbers lie outside the 32-bit range.
  const TCase cases[] = {
      {"empty", ""},
      {"no JSON", "FDesignMethod=veTR029"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"no closing brace", good.substr(0, good.size() - 1)},
      {"not UTF-8", ReplaceFirst(good, "veTR029", "ve\xff\xfeTR029")},
      {"an array", "[" + good + "]"},
      {"a string", "\"" + good.substr(0, 20) + "\""},
      {"null", "null"},
      {"another object's text", target.Loads().ToJson()},
      {"the configuration file", R"({"FVersion":1,"FAvailableLanguages":{"@Items":[1031,1033]},"FDefaultLanguage":1031})"},
      {"empty object", "{}"},
      {"design method outside the enumeration", ReplaceFirst(good, "\"veTR029\"", "99")},
      {"strength class outside the enumeration", ReplaceFirst(good, "\"LC45_50\"", "207")},
      {"slotted hole outside the enumeration", ReplaceFirst(good, "\"FLangloch\":\"\\w+\"", "\"FLangloch\":3")},
      {"anchor ID outside Integer", ReplaceFirst(good, "-1200345", "1E12")},
      {"country outside Integer", ReplaceFirst(good, "\"FCountry\":276", "\"FCountry\":-3000000000")},
      {"nested deeper than any document", deep},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Several rows come from ReplaceFirst, which returns its input if the pattern is missing. Such
    // a row would test the good text, so it stops the test here.
    ASSERT_NE(c.Text, good);
    EXPECT_FALSE(target.FromJson(c.Text));
    // Checked after each row and not once at the end, so the trace names the text that changed the
    // object.
    EXPECT_EQ(target.ToJson(), before);
  }
  EXPECT_EQ(target.Country(), &FUSA);
  EXPECT_EQ(target.Geometry().AnchorGroup().Count(), 4u);
}

TEST_F(DesignCaseJson, PartialTextFillsWhatItHolds) {
  TAnchorPosition& target = ImperialCase();
  const std::string before = target.ToJson();
  // Keys that are missing leave their members; a nested object without its key stays as well.
  ASSERT_TRUE(target.FromJson(R"({"FAnchorID":77,"FLoads":{"FSustainedLoad":false},"FUnknown":[1,2]})"));
  // The expected text is the old one with two values exchanged. Comparing it whole proves that no
  // other field moved, including the other loads beside FSustainedLoad.
  std::string expected = ReplaceFirst(before, "\"FAnchorID\":4711", "\"FAnchorID\":77");
  expected = ReplaceFirst(expected, "\"FSustainedLoad\":true", "\"FSustainedLoad\":false");
  EXPECT_EQ(target.ToJson(), expected);
  // A country number that the reader does not know keeps the country.
  ASSERT_TRUE(target.FromJson(R"({"FCountry":999})"));
  EXPECT_EQ(target.Country(), &FUSA);
  ASSERT_TRUE(target.FromJson(R"({"FCountry":40})"));
  EXPECT_EQ(target.Country(), &FAustria);
}

TEST_F(DesignCaseJson, ProjectInformationAndReportOptions) {
  FProject.Init();
  app::TProjectInfo& info = FProject.ProjectInfo();
  info.SetName("Halle 3");
  info.SetNummer("P-17");
  // A leap day, expected in the text as "2024-02-29" without a time.
  info.SetDeadline(app::TDate(platform::EncodeDate(2024, 2, 29)));
  // Brings together a letter outside ASCII, quotes, a line break and a slash. The first is written
  // as it is, the others are escaped, the slash as "\/".
  info.SetComment("Stütze \"B4\"\nachsen/1");
  info.Bauherr().SetEMail("bau@example.org");
  info.Planer().SetPhone("+49 1");
  FProject.Report().SetZoomSettingsType(app::TZoomSettingType::zsPercentage);
  FProject.Report().SetZoomPercentage(75);
  FProject.Report().SetPrintProjectInfo(true);

  // Init is not called here, so the values compared below have to come from the text.
  app::TAnchorProject fresh;
  const std::string infoText = info.ToJson();
  ASSERT_TRUE(fresh.ProjectInfo().FromJson(infoText));
  EXPECT_EQ(fresh.ProjectInfo().ToJson(), infoText);
  EXPECT_EQ(fresh.ProjectInfo().Bauherr().EMail(), "bau@example.org");
  const std::string reportText = FProject.Report().ToJson();
  ASSERT_TRUE(fresh.Report().FromJson(reportText));
  EXPECT_EQ(fresh.Report().ToJson(), reportText);
  EXPECT_EQ(fresh.Report().ZoomPercentage(), 75);

  // FFirma was never set but still has its key: unset members are written too.
  EXPECT_EQ(Keys(infoText), (std::vector<std::string>{"FName", "FNummer", "FDeadline", "FComment", "FFirma", "FBauherr",
                                                      "FPlaner"}));
  EXPECT_EQ(Keys(infoText, {"FBauherr"}),
            (std::vector<std::string>{"FInfoTyp", "FName", "FContact", "FAddress", "FPhone", "FFax", "FEMail"}));
  // In a raw string "\n" and "\/" are two characters each, exactly as the escapes stand in the
  // text.
  EXPECT_NE(infoText.find(R"("FNummer":"P-17","FDeadline":"2024-02-29","FComment":"Stütze \"B4\"\nachsen\/1",)"),
            std::string::npos);
  EXPECT_NE(infoText.find(R"("FBauherr":{"FInfoTyp":"itBauherr",)"), std::string::npos);
  // The key is FZoomSettingType although the setter is called SetZoomSettingsType; the text
  // follows the key.
  EXPECT_EQ(Keys(reportText), (std::vector<std::string>{"FZoomPercentage", "FZoomSettingType", "FDateType",
                                                        "FCurrentDate", "FPrintProjectInfo"}));
  EXPECT_NE(reportText.find(R"("FZoomSettingType":"zsPercentage",)"), std::string::npos);
}

}  // namespace
