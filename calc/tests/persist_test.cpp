// The calculation data as the persistence writes and reads it, with the fixed options of the
// calculation JSON: keys, their order, "@Type" names and round trips.

#include "calc/custom_nachweis.h"
#include "calc/nachweise_ec.h"
#include "calc/plausibility.h"
#include "calc/schnittkraft.h"
#include "persistence/persist.h"
#include "test_nachweise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

using persistence::TPersist;
using persistence::TPersistValue_Object;

// Used for both directions, so that reading expects what writing produced. Fields are stored under
// their own names, nested objects are included, and "@Type" is written for objects in lists but
// not for single nested ones such as FSKType. Reading does not create a missing nested object,
// which is what the report test further down relies on.
constexpr persistence::TPersistInstanceOptions kCalcOptions{
    persistence::TPersistInstanceData::pidFields, persistence::TPersistInstanceNested::pinIncludedNestedInstances,
    persistence::TPersistInstanceCreate::picNeverCreate, persistence::TPersistInstanceTypeName::pitSaveTypeInObjectList};

// Callers do not delete the returned root, and they keep p in scope for as long as they read the
// tree.
template <class T>
TPersistValue_Object* Save(TPersist& p, T& aObject) {
  TPersistValue_Object* root = p.CreateRootObject();
  TPersist::Object_SaveToPersistObject(persistence::InstanceOf(aObject), root, kCalcOptions);
  return root;
}

// Loads into an object that already exists. Items that a list held before are replaced, not added
// to.
template <class T>
void Load(TPersistValue_Object* aRoot, T& aObject) {
  TPersist::Object_LoadFromPersistObject(aRoot, persistence::InstanceOf(aObject), kCalcOptions);
}

// Keeps the stored order, so comparing with a vector checks the order of the keys as well as their
// presence.
std::vector<std::string> Keys(const TPersistValue_Object* aObject) {
  std::vector<std::string> keys;
  for (const auto& e : *aObject) keys.push_back(e.Key);
  return keys;
}

TEST(PersistForces, ANewForceSet) {
  TSchnittkraftList list;
  list.Add(std::make_unique<TSchnittkraefte>());
  TPersist p;
  auto* root = Save(p, list);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"@Items"}));  // no fields of its own
  auto* set = root->Get_Array("@Items")->Get_Object(0);
  // Stops before the set is dereferenced below.
  ASSERT_NE(set, nullptr);
  // The items come first and "@Type" last, with the fields of the set in between.
  EXPECT_EQ(Keys(set), (std::vector<std::string>{"@Items", "FSKType", "FSchwerpunktDruck", "FHasSchwerpunktDruck",
                                                 "FInPointsDruck", "FSchwerpunktZug", "FHasSchwerpunktZug",
                                                 "FNulllinienPunkt1", "FNulllinienPunkt2", "FSigmaB", "FBetonKraft",
                                                 "@Type"}));
  // An empty list is written as an empty array and not left out.
  EXPECT_EQ(set->Get_Array("@Items")->Count(), 0u);
  EXPECT_EQ(set->Get_String("@Type")->Value(), "CalcSchnittkraft.TSchnittkraefte");
  auto* kind = set->Get_Object("FSKType");
  // No "@Type" here: the object is a field of the set, not an item of a list.
  EXPECT_EQ(Keys(kind), (std::vector<std::string>{"FSKNachweisType", "FEdgeIndex", "FForRandnahOnly"}));
  // Enumerations are stored by name, so reordering the enumerators does not change the meaning of
  // stored data.
  EXPECT_EQ(kind->Get_String("FSKNachweisType")->Value(), "skDefault");
  EXPECT_EQ(Keys(set->Get_Object("FSchwerpunktDruck")), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Keys(set->Get_Object("FInPointsDruck")), (std::vector<std::string>{"@Items"}));
  EXPECT_EQ(set->Get_Object("FInPointsDruck")->Get_Array("@Items")->Count(), 0u);
}

TEST(PersistForces, RoundTrip) {
  TSchnittkraftList source;
  // Every value set below differs from the default, and the numbers differ from one another, so
  // two swapped fields cannot cancel out.
  auto* edge = source.Add(std::make_unique<TSchnittkraefte>());
  edge->SKType()->FSKNachweisType = TSKNachweisType::skEdge;
  edge->SKType()->FEdgeIndex = 3;
  edge->SKType()->FForRandnahOnly = true;
  edge->InPointsDruck()->Add({1.5, -2.25});
  edge->InPointsDruck()->Add({3, 4});
  edge->FSchwerpunktDruck = {5, 6};
  edge->FHasSchwerpunktDruck = true;
  edge->FSchwerpunktZug = {7, 8};
  edge->FHasSchwerpunktZug = true;
  edge->FNulllinienPunkt1 = {9, 10};
  edge->FNulllinienPunkt2 = {11, 12};
  edge->FSigmaB = 13.5;
  edge->SetBetonkraft(-14.25);
  auto* s = edge->Add(std::make_unique<TSchnittkraft>());
  double v = 0.5;
  // v is raised before each assignment: FVziMx gets 1.75, FVyiMx 3.0, and so on up to 18.0 for
  // FAbstandP1. The steps are exact in binary, so the values can be compared with EXPECT_EQ after
  // the round trip.
  for (double* f : {&s->FVziMx, &s->FVyiMx, &s->FVziVz, &s->FVyiVy, &s->FVziEx, &s->FVyiEx, &s->FN, &s->FN_sus, &s->Fx,
                    &s->Fy, &s->FVsenkRand, &s->FVparRand, &s->FAbstandRand, &s->FAbstandP1})
    *f = (v += 1.25);
  s->FVollTragfaehig = true;
  s->FDuebelIndex = 7;
  // Only one of the two slotted hole flags is set; exchanging them would show in the checks below.
  s->FIsSlottedHoleVertical = true;
  // A second force with a single value shows that forces stay separate and in order.
  edge->Add(std::make_unique<TSchnittkraft>())->FN = -3;
  // A second set without forces has to survive as an empty one.
  source.Add(std::make_unique<TSchnittkraefte>());

  TPersist p;
  auto* root = Save(p, source);
  // From the list to its first set and on to the first force of that set. Both levels keep their
  // children under "@Items".
  auto* force = root->Get_Array("@Items")->Get_Object(0)->Get_Array("@Items")->Get_Object(0);
  // The numbers come in the order in which the loop above fills them, followed by the flags and
  // the anchor index.
  EXPECT_EQ(Keys(force), (std::vector<std::string>{"FVziMx", "FVyiMx", "FVziVz", "FVyiVy", "FVziEx", "FVyiEx", "FN",
                                                   "FN_sus", "Fx", "Fy", "FVsenkRand", "FVparRand", "FAbstandRand",
                                                   "FAbstandP1", "FVollTragfaehig", "FDuebelIndex",
                                                   "FIsSlottedHoleVertical", "FIsSlottedHoleParallel", "@Type"}));
  EXPECT_EQ(force->Get_String("@Type")->Value(), "CalcSchnittkraft.TSchnittkraft");

  TSchnittkraftList target;
  target.Add(std::make_unique<TSchnittkraefte>());  // replaced by the loaded sets
  Load(root, target);
  // Two and not three: the set that was in the target before is gone.
  ASSERT_EQ(target.Count(), 2);
  const TSchnittkraefte* e = target[0];
  EXPECT_EQ(e->SKType()->FSKNachweisType, TSKNachweisType::skEdge);
  EXPECT_EQ(e->SKType()->FEdgeIndex, 3);
  EXPECT_TRUE(e->SKType()->FForRandnahOnly);
  ASSERT_EQ(e->InPointsDruck()->Count(), 2u);
  // The points are compared by position, so their order counts too.
  EXPECT_EQ((*e->InPointsDruck())[0].x, 1.5);
  EXPECT_EQ((*e->InPointsDruck())[0].y, -2.25);
  EXPECT_EQ(e->FSchwerpunktDruck.y, 6);
  EXPECT_TRUE(e->FHasSchwerpunktDruck);
  EXPECT_EQ(e->FSchwerpunktZug.x, 7);
  EXPECT_TRUE(e->FHasSchwerpunktZug);
  EXPECT_EQ(e->FNulllinienPunkt1.x, 9);
  EXPECT_EQ(e->FNulllinienPunkt2.y, 12);
  EXPECT_EQ(e->FSigmaB, 13.5);
  EXPECT_EQ(e->FBetonKraft, -14.25);
  ASSERT_EQ(e->Count(), 2);
  const TSchnittkraft* t = (*e)[0];
  // Starts again from the same value. The fields below must be listed in the same order as in the
  // filling loop, or the expected numbers no longer belong to them.
  v = 0.5;
  for (double f : {t->FVziMx, t->FVyiMx, t->FVziVz, t->FVyiVy, t->FVziEx, t->FVyiEx, t->FN, t->FN_sus, t->Fx, t->Fy,
                   t->FVsenkRand, t->FVparRand, t->FAbstandRand, t->FAbstandP1})
    EXPECT_EQ(f, v += 1.25);
  EXPECT_TRUE(t->FVollTragfaehig);
  EXPECT_EQ(t->FDuebelIndex, 7);
  EXPECT_TRUE(t->FIsSlottedHoleVertical);
  // Was not set in the source and must not pick up the value of its neighbour.
  EXPECT_FALSE(t->FIsSlottedHoleParallel);
  EXPECT_EQ((*e)[1]->FN, -3);
  // The empty set comes back second, with the default kind.
  EXPECT_EQ(target[1]->SKType()->FSKNachweisType, TSKNachweisType::skDefault);
  EXPECT_EQ(target[1]->Count(), 0);
}

TEST(PersistPlausibility, ItemsWithTaggedValues) {
  TDuebelPlausibilityList source;
  // Covers lengths in two units, an integer, a float, a boolean, a string and a
  // default-constructed value in one message.
  source.AddError("hef = 40 mm", model::TDuebelPlausibilityType::ptHefKleinerZulassung,
                  {TPlausibilityValue::Length(40, core::TLengthUnit::lu_mm),
                   TPlausibilityValue::Length(1.5, core::TLengthUnit::lu_in), TPlausibilityValue::Integer(-3),
                   TPlausibilityValue::Float(0.125), TPlausibilityValue::Boolean(true),
                   TPlausibilityValue::String("M12"), TPlausibilityValue()});
  // Has neither type nor values, for the defaults checked at the end.
  source.AddHint("Hinweis");
  TPersist p;
  auto* root = Save(p, source);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"@Items"}));
  auto* item = root->Get_Array("@Items")->Get_Object(0);
  EXPECT_EQ(Keys(item), (std::vector<std::string>{"FType", "FValues", "FSeverity", "FText", "@Type"}));
  EXPECT_EQ(item->Get_String("@Type")->Value(), "CalcPlausibility.TDuebelPlausibilityItem");
  EXPECT_EQ(item->Get_String("FType")->Value(), "ptHefKleinerZulassung");
  // The names of the severities carry no prefix, unlike those of the message types.
  EXPECT_EQ(item->Get_String("FSeverity")->Value(), "Error");
  // Index 1 is the length in inches.
  auto* value = item->Get_Array("FValues")->Get_Object(1);
  EXPECT_EQ(Keys(value), (std::vector<std::string>{"Kind", "Number", "Text", "Unit"}));
  EXPECT_EQ(value->Get_String("Kind")->Value(), "pvkLength");
  // The number stays in the unit it was given in: 1.5 with "lu_in", not converted to 38.1 mm.
  EXPECT_EQ(value->Get_Number("Number")->Value(), 1.5);
  EXPECT_EQ(value->Get_String("Unit")->Value(), "lu_in");

  TDuebelPlausibilityList target;
  // Must disappear on loading; with it the count would be three.
  target.AddNote("alt");
  Load(root, target);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(target[0]->FSeverity, TSeverityType::Error);
  EXPECT_EQ(target[0]->FText, "hef = 40 mm");
  EXPECT_EQ(target[0]->FType, model::TDuebelPlausibilityType::ptHefKleinerZulassung);
  // Compares the values as a whole, the empty last one included.
  EXPECT_EQ(target[0]->FValues.Items(), source[0]->FValues.Items());
  EXPECT_EQ(target[1]->FSeverity, TSeverityType::Hint);
  // A message added without a type reads back as ptNone.
  EXPECT_EQ(target[1]->FType, model::TDuebelPlausibilityType::ptNone);
  EXPECT_TRUE(target[1]->FValues.empty());
}

TEST(PersistVerifications, KeysTypesAndRoundTrip) {
  TNachweisList source;
  auto* zug = source.AddNew<TTestZug>();
  zug->FEta = 66.5;
  zug->FNachweisGefuehrt = true;
  zug->FNrks = 12.5;
  zug->FLoad = 3;
  zug->FCapacity = 4.5;
  zug->FLoadType = model::TLoadType::ltSeismic;
  // System, force unit and separator are set by hand, so units taken from the reader's
  // surroundings could not pass for the stored ones.
  zug->FUnitSystem = model::TUnitSystem::usImperial;
  zug->FUnitSettings.ForceUnit = core::TForceUnit::fu_kipf;
  zug->FUnitSettings.DecimalSeparator = u',';
  auto* interaction = source.AddNew<TTestInteraktion>();
  interaction->FBetaN = 0.25;
  interaction->FBetaV = 0.5;
  interaction->FAlpha = 1.5;
  interaction->FInteraktion120Prozent = true;
  source.AddNew<TTestVerschiebung>()->FVerschiebungNV = 0.75;

  TPersist p;
  auto* root = Save(p, source);
  auto* items = root->Get_Array("@Items");
  ASSERT_EQ(items->Count(), 3u);
  auto* first = items->Get_Object(0);
  // The field of the class itself, FNrks, comes before the fields of its base. Since the order is
  // part of the format, moving a field between base and descendant changes the stored text.
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"FNrks", "FEta", "FNachweisGefuehrt", "FNachweisType",
                                                   "FNachweisKind", "FReportResult", "FLoad", "FCapacity",
                                                   "FFailureKind", "FLoadType", "FUnitSystem", "FUnitSettings",
                                                   "@Type"}));
  EXPECT_EQ(first->Get_String("@Type")->Value(), "TestNachweise.TTestZug");
  // The key is present and holds a null. Get_Null returning an object is the proof; a missing
  // report is not simply left out.
  EXPECT_NE(first->Get_Null("FReportResult"), nullptr);
  // Not set in this test: the kind comes from the creation of TTestZug.
  EXPECT_EQ(first->Get_String("FNachweisKind")->Value(), "nkStahlversagenTR029");
  EXPECT_EQ(Keys(first->Get_Object("FUnitSettings")),
            (std::vector<std::string>{"LengthUnit", "LengthUnit_Large", "LengthUnit_VeryLarge", "AreaUnit",
                                      "AreaUnit_Large", "SectionModulusUnit", "VolumeUnit", "AreaMomentOfInertiaUnit",
                                      "ForceUnit", "MomentUnit", "WeightUnit", "LineLoadUnit", "LineMomentUnit",
                                      "StressUnit", "StressUnit_Large", "DensityUnit", "SpecificWeightUnit",
                                      "TemperatureUnit", "SpeedUnit", "SpeedUnit_Large", "DecimalSeparator"}));
  EXPECT_EQ(first->Get_Object("FUnitSettings")->Get_String("ForceUnit")->Value(), "fu_kipf");
  // The interaction and displacement verifications also begin with a field of their own.
  EXPECT_EQ(Keys(items->Get_Object(1)).front(), "FBetaV");
  EXPECT_EQ(items->Get_Object(1)->Get_String("@Type")->Value(), "TestNachweise.TTestInteraktion");
  EXPECT_EQ(Keys(items->Get_Object(2)).front(), "FVerschiebungNV");

  TNachweisList target;
  Load(root, target);
  ASSERT_EQ(target.Count(), 3);
  // The target was empty, so the reader created each object from its "@Type". Comparing addresses
  // demands the exact class, and the casts below depend on it.
  EXPECT_EQ(&target[0]->ClassType(), &TTestZug::StaticClass());
  EXPECT_EQ(&target[1]->ClassType(), &TTestInteraktion::StaticClass());
  EXPECT_EQ(&target[2]->ClassType(), &TTestVerschiebung::StaticClass());
  const auto* z = static_cast<const TTestZug*>(target[0]);
  EXPECT_EQ(z->FEta, 66.5);
  EXPECT_TRUE(z->FNachweisGefuehrt);
  EXPECT_EQ(z->FNrks, 12.5);
  EXPECT_EQ(z->FLoad, 3);
  EXPECT_EQ(z->FCapacity, 4.5);
  EXPECT_EQ(z->FLoadType, model::TLoadType::ltSeismic);
  EXPECT_EQ(z->FUnitSystem, model::TUnitSystem::usImperial);
  EXPECT_EQ(z->FUnitSettings, zug->FUnitSettings);  // the stored units, not the reader's
  // A null in the stored data leaves the verification without a report.
  EXPECT_EQ(z->ReportResult(), nullptr);
  const auto* i = static_cast<const TTestInteraktion*>(target[1]);
  EXPECT_EQ(i->FBetaN, 0.25);
  EXPECT_EQ(i->FBetaV, 0.5);
  EXPECT_EQ(i->FAlpha, 1.5);
  EXPECT_TRUE(i->FInteraktion120Prozent);
  EXPECT_EQ(static_cast<const TTestVerschiebung*>(target[2])->FVerschiebungNV, 0.75);
}

TEST(PersistVerifications, TheReportIsReadOnlyIntoAnExistingReport) {
  TTestZug source;
  source.FNrks = 2;
  // Comes first because it creates the report that the next line adds to.
  source.UpdateReport(TReportFormat::rfDefault);
  source.ReportResult()->AddLine("a", "=", "f", "e", TLineType::ltFinalResult, "z");
  TPersist p;
  auto* root = Save(p, source);
  auto* report = root->Get_Object("FReportResult");
  ASSERT_NE(report, nullptr);
  // Index 1, because UpdateReport already puts one line into a new report.
  auto* line = report->Get_Array("@Items")->Get_Object(1);
  EXPECT_EQ(Keys(line), (std::vector<std::string>{"FZeichen", "FVergleichsOperator", "FFormel", "FErgebnis",
                                                  "FZeilenTyp", "FZeilenZusatz", "FDescription", "@Type"}));
  EXPECT_EQ(line->Get_String("@Type")->Value(), "ProofReportResult.TProofReportLine");
  EXPECT_EQ(line->Get_String("FZeilenTyp")->Value(), "ltFinalResult");

  TTestZug withoutReport;
  // There is a stored report but nothing in the target to receive it. It is skipped without an
  // error, and the other fields are still loaded.
  Load(root, withoutReport);
  EXPECT_EQ(withoutReport.ReportResult(), nullptr);
  EXPECT_EQ(withoutReport.FNrks, 2);

  TTestZug withReport;
  // Gives the target a report to read into, which by now holds its own first line.
  withReport.UpdateReport(TReportFormat::rfDefault);
  Load(root, withReport);
  // Two and not three: the stored lines replace the one UpdateReport had made.
  ASSERT_EQ(withReport.ReportResult()->Count(), 2);
  // The added line kept its place and its last text.
  EXPECT_EQ((*withReport.ReportResult())[1]->FZeilenZusatz, "z");
}

TEST(PersistVerifications, EdgeFailureWithItsIndexLists) {
  TNachweisList source;
  auto* edge = source.AddNew<TCustomNachweisBetonkantenbruch>();
  edge->Fc1 = 55;
  edge->FNumberOfAlternatingLoadAnchor = 2;
  // Only the first of the two index lists is filled; the other has to come back empty.
  for (int i : {1, 3}) edge->FMassgebendeDuebelIndizes->Add(i);
  TPersist p;
  auto* root = Save(p, source);
  auto* item = root->Get_Array("@Items")->Get_Object(0);
  EXPECT_EQ(item->Get_String("@Type")->Value(), "CalcNachweiseEC.TCustomNachweisBetonkantenbruch");
  EXPECT_EQ(Keys(item).front(), "FPsiecv");
  // An index list is an object with "@Items" of its own, not a bare array under the field name.
  EXPECT_EQ(Keys(item->Get_Object("FMassgebendeDuebelIndizes")), (std::vector<std::string>{"@Items"}));

  TNachweisList target;
  Load(root, target);
  ASSERT_EQ(target.Count(), 1);
  // The cast gives null when the object is of another class, hence the assert before it is used.
  const auto* e = NachweisAs<TCustomNachweisBetonkantenbruch>(*target[0]);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Fc1, 55);
  EXPECT_EQ(e->FNumberOfAlternatingLoadAnchor, 2);
  // The text is built from the loaded indices, so it confirms both their values and their order.
  EXPECT_EQ(e->MassgebendeDuebel(), "1, 3");
  EXPECT_EQ(e->VollTragendeDuebel(), "");
}

TEST(PersistVerifications, AnUnknownClassIsReadAsThePlainBase) {
  TNachweisList source;
  auto* zug = source.AddNew<TTestZug>();
  zug->FEta = 42;
  zug->FNrks = 9;
  TPersist p;
  auto* root = Save(p, source);
  auto* item = root->Get_Array("@Items")->Get_Object(0);
  // The name is overwritten in the saved tree, leaving the data of a TTestZug under a class the
  // reader does not know.
  item->Get_String("@Type")->fValue = "CalcNachweiseXY.TSteelFailureTension_XY";

  TNachweisList target;
  Load(root, target);
  ASSERT_EQ(target.Count(), 1);
  // Exactly the base class, and the item is neither dropped nor the loading refused.
  EXPECT_EQ(&target[0]->ClassType(), &TCustomNachweis::StaticClass());
  // Fields that the base has keep their values. FNrks belongs to TTestZug, so the base object has
  // no place for it.
  EXPECT_EQ(target[0]->FEta, 42);
  // The kind is read from the data like any other field and therefore still tells what the
  // verification was.
  EXPECT_EQ(target[0]->FNachweisKind, TNachweisKind::nkStahlversagenTR029);
}

TEST(PersistVerifications, TheAci318ClassesAreKnownToTheReader) {
  // They used to read back as the plain base, losing their fields.
  TNachweisList source;
  auto* zug = source.AddNew<TTestZug>();
  zug->FEta = 42;
  TPersist p;
  auto* root = Save(p, source);
  auto* item = root->Get_Array("@Items")->Get_Object(0);
  // The constant with "_14" added is the name of a concrete class. Everything else in the item is
  // still what TTestZug wrote.
  item->Get_String("@Type")->fValue = std::string(kSteelFailureTension_ACI318Name) + "_14";

  TNachweisList target;
  Load(root, target);
  ASSERT_EQ(target.Count(), 1);
  // The concrete class was created, not the plain base as in the test above.
  EXPECT_EQ(target[0]->ClassType().QualifiedName(), std::string(kSteelFailureTension_ACI318Name) + "_14");
  // The name without the suffix is accepted too, so code can ask for the family without knowing
  // the edition.
  EXPECT_TRUE(target[0]->IsClass(kSteelFailureTension_ACI318Name));
  EXPECT_EQ(target[0]->FEta, 42);
}

}  // namespace
}  // namespace calc
