// The engine of the older JSON layer: value forms both ways, nested objects, markers, lists,
// type names, renames, interceptors and the checks on what it reads.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

#include "persistence/date_time.h"
#include "persistence/legacy/interceptors.h"
#include "persistence/legacy/persist_utils.h"
#include "persistence/legacy/tests/test_classes.h"

namespace persistence::legacy {
namespace {

using namespace legacytest;

std::string Save(TInstance aObject, const TPersistInstanceOptions& aOptions = cPersistOptionsNested) {
  return TPersistUtils::Object_ToJson(aObject, aOptions, cSaveOptionsText);
}

void Load(std::string_view aText, TInstance aObject, const TPersistInstanceOptions& aOptions = cPersistOptionsNestedCreate) {
  ASSERT_TRUE(TPersistUtils::Object_LoadFromJson(aText, aObject, aOptions)) << aText;
}

std::string ErrorOf(std::string_view aText, TInstance aObject) {
  try {
    TPersistUtils::Object_LoadFromJson(aText, aObject, cPersistOptionsNestedCreate);
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "(no error)";
}

// Loads the text and gives the warnings of the load.
std::vector<std::string> WarningsOf(std::string_view aText, TInstance aObject) {
  std::vector<std::string> warnings;
  const auto json = TPersistUtils::_TryParseJsonObject(aText);
  EXPECT_TRUE(json) << aText;
  if (json) {
    EXPECT_TRUE(TPersistUtils::Object_LoadFromJson(json.get(), aObject, cPersistOptionsNestedCreate,
                                                   TPersistInstanceBehavior::pibObject, &warnings));
  }
  return warnings;
}

// The class an object was made as. The pointer comes in as a parameter: a list's or a smart
// pointer's accessor inside typeid would be a call that typeid evaluates.
const std::type_info& DynamicType(const TObject* aObject) { return typeid(*aObject); }

const core::TGUID kGuid = *core::TryStringToGUID("{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}");

TPart SamplePart() {
  TPart p;
  p.FName = "M12";
  p.FCount = 3;
  p.FWeight = 0.25;
  p.FActive = true;
  p.FKind = TColorKind::ckBlue;
  p.FKinds = TColorKinds{TColorKind::ckRed, TColorKind::ckBlue};
  p.FMade = TDate(EncodeDate(2019, 3, 7));
  p.FChecked = TDateTime(EncodeDate(2019, 3, 7) + EncodeTime(14, 5, 9, 250));
  p.FId = kGuid;
  p.FSpot = {1.5, -2, 9};
  p.FCodes = {1, 2};
  p.FBig = 9007199254740992;  // 2^53, beyond 15 digits
  return p;
}

TEST(JsonPersist, ValueFormsOfEveryKind) {
  TPart p = SamplePart();
  EXPECT_EQ(Save(InstanceOf(p)),
            R"({"FName":"M12","FCount":3,"FWeight":0.25,"FActive":true,"FKind":"ckBlue","FKinds":"[ckRed,ckBlue]",)"
            R"("FMade":"2019-03-07","FChecked":"2019-03-07 14:05:09:250",)"
            R"("FId":"{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}","FSpot":{"X":1.5,"Y":-2},"FCodes":[1,2],)"
            R"("FBig":9007199254740992})");
}

TEST(JsonPersist, ValuesReadBackAsWritten) {
  TPart p = SamplePart();
  TPart q;
  Load(Save(InstanceOf(p)), InstanceOf(q));
  EXPECT_EQ(q.FName, p.FName);
  EXPECT_EQ(q.FCount, p.FCount);
  EXPECT_EQ(q.FWeight, p.FWeight);
  EXPECT_EQ(q.FActive, p.FActive);
  EXPECT_EQ(q.FKind, p.FKind);
  EXPECT_EQ(q.FKinds, p.FKinds);
  EXPECT_EQ(q.FMade, p.FMade);
  // 14:05:09.250 is 50709.25 s of the day; the text keeps milliseconds, so it reads back to
  // within rounding of the last bit.
  EXPECT_NEAR(q.FChecked.Value, p.FChecked.Value, 1e-9);
  EXPECT_EQ(q.FId, p.FId);
  EXPECT_EQ(q.FSpot, (TSpot{1.5, -2, 0}));  // Hidden is not persisted
  EXPECT_EQ(q.FCodes, p.FCodes);
  EXPECT_EQ(q.FBig, p.FBig);
}

TEST(JsonPersist, MidnightDateTimeHasNoTimeAndNonFiniteNumbersAreNull) {
  TPart p;
  p.FChecked = TDateTime(EncodeDate(2000, 1, 31));
  p.FWeight = std::numeric_limits<double>::quiet_NaN();
  const std::string text = Save(InstanceOf(p));
  EXPECT_NE(text.find(R"("FChecked":"2000-01-31",)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("FWeight":null,)"), std::string::npos) << text;
  p.FWeight = -std::numeric_limits<double>::infinity();
  EXPECT_NE(Save(InstanceOf(p)).find(R"("FWeight":null,)"), std::string::npos);

  TPart q;
  q.FWeight = 7;
  Load(R"({"FWeight":null,"FChecked":"2000-01-31","FMade":"2000-1-2"})", InstanceOf(q));
  EXPECT_EQ(q.FWeight, 0);
  EXPECT_EQ(q.FChecked.Value, EncodeDate(2000, 1, 31));
  EXPECT_EQ(q.FMade.Value, EncodeDate(2000, 1, 2));
}

TEST(JsonPersist, UnsuitableKindsSetTheZeroValueMissingKeysLeaveMembers) {
  TPart q = SamplePart();
  Load(R"({"FName":5,"FCount":"7","FActive":1,"FKind":true,"FWeight":"a","FMade":12,"FKinds":3,)"
       R"("FChecked":"yesterday","FId":null,"FSpot":[1],"FCodes":{"a":1}})",
       InstanceOf(q));
  EXPECT_EQ(q.FName, "5");  // a number counts as a string
  EXPECT_EQ(q.FCount, 0);
  EXPECT_FALSE(q.FActive);
  EXPECT_EQ(q.FKind, TColorKind::ckRed);
  EXPECT_EQ(q.FWeight, 0);
  EXPECT_EQ(q.FMade.Value, 12);  // a number into a date is its day count
  EXPECT_TRUE(q.FKinds.Empty());
  EXPECT_EQ(q.FChecked.Value, 0);
  EXPECT_TRUE(q.FId.IsEmpty());
  EXPECT_EQ(q.FSpot, TSpot{});
  EXPECT_TRUE(q.FCodes.empty());
  EXPECT_EQ(q.FBig, 9007199254740992);  // no key: unchanged
}

TEST(JsonPersist, KeysCompareExactlyAndTheFirstPairWins) {
  TPart q;
  q.FCount = 4;
  Load(R"({"fcount":5,"FName":"a","FName":"b"})", InstanceOf(q));
  EXPECT_EQ(q.FCount, 4);
  EXPECT_EQ(q.FName, "a");
}

// A whole number is the member of that ordinal; a number beyond the members (TColorKind has
// three, ordinals 0 to 2), below 0 or with a fraction is a value that cannot be read: the zero
// value ckRed, and a warning that names the key, the value and the place.
TEST(JsonPersist, EnumerationNumbersBeyondTheMembersTakeTheDefaultWithAWarning) {
  struct TCase {
    const char* Json;
    TColorKind Kind;
    const char* Warning;  // "" for none
  };
  const TCase cases[] = {
      {R"({"FKind":2})", TColorKind::ckBlue, ""},
      {R"({"FKind":2.0})", TColorKind::ckBlue, ""},
      {R"({"FKind":2.7})", TColorKind::ckRed,
       "\"FKind\": the value 2.7 cannot be read as TColorKind; the default is used\r\n"
       "Current path: LegacyTest.TPart: FKind"},
      {R"({"FKind":0.5})", TColorKind::ckRed,
       "\"FKind\": the value 0.5 cannot be read as TColorKind; the default is used\r\n"
       "Current path: LegacyTest.TPart: FKind"},
      {R"({"FKind":0})", TColorKind::ckRed, ""},
      {R"({"FKind":3})", TColorKind::ckRed,
       "\"FKind\": the value 3 cannot be read as TColorKind; the default is used\r\n"
       "Current path: LegacyTest.TPart: FKind"},
      {R"({"FKind":-1})", TColorKind::ckRed,
       "\"FKind\": the value -1 cannot be read as TColorKind; the default is used\r\n"
       "Current path: LegacyTest.TPart: FKind"},
      {R"({"FKind":1E10})", TColorKind::ckRed,
       "\"FKind\": the value 1E10 cannot be read as TColorKind; the default is used\r\n"
       "Current path: LegacyTest.TPart: FKind"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    TPart q;
    q.FKind = TColorKind::ckGreen;
    const std::vector<std::string> warnings = WarningsOf(c.Json, InstanceOf(q));
    EXPECT_EQ(q.FKind, c.Kind);
    EXPECT_EQ(warnings, *c.Warning ? std::vector<std::string>{c.Warning} : std::vector<std::string>{});
  }

  // Inside an object list, the place names the element.
  TAssembly a;
  EXPECT_EQ(WarningsOf(R"({"FParts":{"@Items":[{},{"FKind":7}]}})", InstanceOf(a)),
            std::vector<std::string>{"\"FKind\": the value 7 cannot be read as TColorKind; the default is used\r\n"
                                     "Current path: LegacyTest.TAssembly: FParts[1].FKind"});
  ASSERT_EQ(a.FParts.Count(), 2u);
  EXPECT_EQ(a.FParts[1]->FKind, TColorKind::ckRed);
}

TEST(JsonPersist, IntegersOutsideTheirTypeAreRefused) {
  TPart q;
  EXPECT_EQ(ErrorOf(R"({"FCount":3000000000})", InstanceOf(q)),
            "TJsonPersist.JsonToValue: Value 3000000000 is out of range for Integer\r\nCurrent path: LegacyTest.TPart: "
            "FCount");
  Load(R"({"FCount":-2.0})", InstanceOf(q));
  EXPECT_EQ(q.FCount, -2);  // a whole number, written with a point
}

TEST(JsonPersist, NamesOfNoMemberAndSetTexts) {
  struct Case {
    const char* json;
    TColorKinds kinds;
  };
  const Case cases[] = {
      {R"({"FKinds":"[ckRed,ckBlue]"})", {TColorKind::ckRed, TColorKind::ckBlue}},
      {R"({"FKinds":"ckRed,ckBlue"})", {TColorKind::ckRed, TColorKind::ckBlue}},
      {R"({"FKinds":"[ckRed,ckBlue"})", {TColorKind::ckBlue}},  // "[ckRed" names no member
      {R"({"FKinds":"[]"})", {}},
      {R"({"FKinds":"[ckGreen,ckPink]"})", {TColorKind::ckGreen}},
      {R"({"FKinds":"[CKGREEN]"})", {TColorKind::ckGreen}},
  };
  for (const Case& c : cases) {
    TPart q;
    q.FKinds.Include(TColorKind::ckRed);
    Load(c.json, InstanceOf(q));
    EXPECT_EQ(q.FKinds, c.kinds) << c.json;
  }
  TPart q;
  q.FKind = TColorKind::ckBlue;
  Load(R"({"FKind":"ckPink"})", InstanceOf(q));
  EXPECT_EQ(q.FKind, TColorKind::ckRed);
}

TEST(JsonPersist, EnumerationRenamesOfTheEngineAndTheProcess) {
  const TRttiType* kind = TypeOf<TColorKind>();
  TJsonPersist persist;
  persist.Register_EnumerationMapping({kind, "ckBlau", -1}, "ckBlue");
  persist.Register_EnumerationMapping({kind, "", 7}, "ckGreen");
  TJsonObjectProxy* root = persist.AdoptRootObject(
      TPersistUtils::_TryParseJsonObject(R"({"FKind":"ckBlau","FKinds":"[ckBlau,ckRed]"})"));
  TPart q;
  root->SetInstanceValues(InstanceOf(q), cPersistOptionsNested);
  EXPECT_EQ(q.FKind, TColorKind::ckBlue);
  EXPECT_EQ(q.FKinds, (TColorKinds{TColorKind::ckRed, TColorKind::ckBlue}));
  TJsonObjectProxy* numbers = persist.AdoptRootObject(TPersistUtils::_TryParseJsonObject(R"({"FKind":7})"));
  numbers->SetInstanceValues(InstanceOf(q), cPersistOptionsNested);
  EXPECT_EQ(q.FKind, TColorKind::ckGreen);

  // Process-wide renames reach every engine.
  TJsonPersist::Register_Global_EnumerationMapping({kind, "bfktRed", -1}, "ckRed");
  TPart r;
  r.FKind = TColorKind::ckBlue;
  Load(R"({"FKind":"bfktRed"})", InstanceOf(r));
  EXPECT_EQ(r.FKind, TColorKind::ckRed);
  Load(R"({"FKind":1})", InstanceOf(r));  // an ordinal without an entry stays itself
  EXPECT_EQ(r.FKind, TColorKind::ckGreen);
  TJsonPersist::Unregister_Global_EnumerationMapping({kind, "bfktRed", -1});
}

TEST(JsonPersist, NestedObjectsNullsAndCreation) {
  TAssembly a;
  a.FMain->FName = "main";
  const std::string text = Save(InstanceOf(a));
  EXPECT_NE(text.find(R"("FSpare":null,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Alias":0,"FPicture":{"ImageData":""}})"), std::string::npos) << text;
  EXPECT_EQ(text.find("FSecret"), std::string::npos);

  // null into an existing object leaves it; a missing object is created only with
  // picCreateIfNil and from an object, as the class "@Type" names.
  TAssembly b;
  b.FMain->FName = "old";
  Load(R"({"FMain":null,"FSpare":{"@Type":"LegacyTest.TBolt","FName":"spare","FDiameter":12}})", InstanceOf(b));
  EXPECT_EQ(b.FMain->FName, "old");
  ASSERT_NE(dynamic_cast<TBolt*>(b.FSpare.get()), nullptr);
  EXPECT_EQ(static_cast<TBolt*>(b.FSpare.get())->FDiameter, 12);

  TAssembly c;
  Load(R"({"FSpare":{"FName":"s"}})", InstanceOf(c), cPersistOptionsNested);
  EXPECT_EQ(c.FSpare, nullptr);
  Load(R"({"FSpare":null})", InstanceOf(c));
  EXPECT_EQ(c.FSpare, nullptr);
  // A "@Type" that cannot stand for the member's class is not used.
  Load(R"({"FSpare":{"@Type":"LegacyTest.TAssembly","FName":"s"}})", InstanceOf(c));
  ASSERT_NE(c.FSpare, nullptr);
  EXPECT_EQ(DynamicType(c.FSpare.get()), typeid(TPart));
  EXPECT_EQ(c.FSpare->FName, "s");
}

TEST(JsonPersist, MemberMarkersAndInstanceOptions) {
  TMarked m;
  m.FValue = 1;
  auto bolt = std::make_unique<TBolt>();
  bolt->FDiameter = 8;
  bolt->FName = "inherited";
  m.FTyped = std::move(bolt);

  auto keys = [](const std::string& text) {
    std::vector<std::string> names;
    auto o = TPersistUtils::_TryParseJsonObject(text);
    for (std::size_t i = 0; i < o->Count(); ++i) names.push_back(o->Pairs(i).Name);
    return names;
  };
  // Without nested instances only the member marked Persist is followed.
  EXPECT_EQ(keys(Save(InstanceOf(m), cPersistOptionsPlain)), (std::vector<std::string>{"FValue", "FForced"}));
  // pidNone writes not even the key; pitAlwaysSaveType puts "@Type" first; declared fields only.
  const std::string text = Save(InstanceOf(m));
  EXPECT_EQ(keys(text), (std::vector<std::string>{"FValue", "FForced", "FTyped"}));
  EXPECT_NE(text.find(R"("FTyped":{"@Type":"LegacyTest.TBolt","FDiameter":8}})"), std::string::npos) << text;

  TMarked n;
  n.FHidden->FName = "hidden";
  Load(R"({"FHidden":{"FName":"x"},"FTyped":{"FDiameter":3,"FName":"y"}})", InstanceOf(n));
  EXPECT_EQ(n.FHidden->FName, "hidden");
  EXPECT_EQ(n.FTyped->FName, "y");  // a TPart declares FName itself
  // Of a TBolt only the fields TBolt declares are read.
  TMarked o;
  o.FTyped = std::make_unique<TBolt>();
  Load(R"({"FTyped":{"FDiameter":3,"FName":"y"}})", InstanceOf(o));
  EXPECT_EQ(static_cast<TBolt*>(o.FTyped.get())->FDiameter, 3);
  EXPECT_EQ(o.FTyped->FName, "");
}

TEST(JsonPersist, PropertiesWhenChosen) {
  const TPersistInstanceOptions props{TPersistInstanceData::pidProperties, TPersistInstanceNested::pinIncludedNestedInstances,
                                      TPersistInstanceCreate::picNeverCreate, TPersistInstanceTypeName::pitNeverSaveType};
  TProps p;
  p.fSize = 3;
  EXPECT_EQ(Save(InstanceOf(p), props), R"({"Size":3,"Area":9})");
  TProps q;
  Load(R"({"Size":2,"Area":100})", InstanceOf(q), props);
  EXPECT_EQ(q.fSize, 2);
  EXPECT_EQ(Save(InstanceOf(q), cPersistOptionsNested), "{}");  // no fields described
}

TEST(JsonPersist, ObjectListItemsCarryTheirOwnClass) {
  TAssembly a;
  a.FParts.Add(std::make_unique<TPart>())->FName = "plain";
  auto bolt = std::make_unique<TBolt>();
  bolt->FName = "bolt";
  bolt->FDiameter = 12;
  a.FParts.Add(std::move(bolt));
  a.FLoads.Add(3);
  a.FLoads.Add(1);
  a.FLoads.Add(2);

  auto json = TPersistUtils::_TryParseJsonObject(Save(InstanceOf(a)));
  ASSERT_TRUE(json);
  const TJSONArray* items = AsArray(AsObject(json->GetValue("FParts"))->GetValue("@Items"));
  ASSERT_EQ(items->Count(), 2u);
  const TJSONObject* second = AsObject(items->Items(1));
  EXPECT_EQ(second->Pairs(0).Name, "@Type");
  EXPECT_EQ(AsString(second->Pairs(0).Value.get())->Value(), "LegacyTest.TBolt");
  EXPECT_EQ(AsString(AsObject(items->Items(0))->GetValue("@Type"))->Value(), "LegacyTest.TPart");
  EXPECT_EQ(JsonToText(json->GetValue("FLoads"), false), R"({"@Items":[3,1,2]})");

  TAssembly b;
  b.FParts.Add(std::make_unique<TPart>());
  b.FParts.Add(std::make_unique<TPart>());
  b.FParts.Add(std::make_unique<TPart>());
  b.FLoads.Add(9);
  Load(JsonToText(json.get(), false), InstanceOf(b));
  ASSERT_EQ(b.FParts.Count(), 2u);
  EXPECT_EQ(DynamicType(b.FParts[0]), typeid(TPart));
  auto* loaded = dynamic_cast<TBolt*>(b.FParts[1]);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->FName, "bolt");
  EXPECT_EQ(loaded->FDiameter, 12);
  EXPECT_EQ(b.FLoads.FItems, (std::vector<double>{3, 1, 2}));
}

TEST(JsonPersist, ObjectListItemsWithoutUsableTypeAndNonObjects) {
  TJsonPersist::Register_Global_TypeMapping("Old.TScrew", "LegacyTest.TBolt");
  TAssembly a;
  // An unknown or unsuitable "@Type" reads the declared item class; the number is left out.
  const std::vector<std::string> warnings = WarningsOf(
      R"({"FParts":{"@Items":[{"FName":"a"},5,{"@Type":"Nowhere.TX","FName":"b"},{"@Type":"Old.TScrew"},)"
      R"({"@Type":"LegacyTest.TAssembly"}]}})",
      InstanceOf(a));
  TJsonPersist::Unregister_Global_TypeMapping("Old.TScrew");
  EXPECT_EQ(warnings, std::vector<std::string>{"\"@Items\": the value 5 cannot be read as TPart; it is left out\r\n"
                                               "Current path: LegacyTest.TAssembly: FParts[1]"});
  ASSERT_EQ(a.FParts.Count(), 4u);
  EXPECT_EQ(DynamicType(a.FParts[0]), typeid(TPart));
  EXPECT_EQ(a.FParts[1]->FName, "b");
  EXPECT_EQ(DynamicType(a.FParts[1]), typeid(TPart));
  EXPECT_EQ(DynamicType(a.FParts[2]), typeid(TBolt));
  EXPECT_EQ(DynamicType(a.FParts[3]), typeid(TPart));
}

TEST(JsonPersist, ListsReplaceTheirItemsOrStayWithoutItems) {
  TAssembly a;
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) a.FLoads.Add(v);
  // No key: unchanged. A list object without "@Items": cleared (the marker asks for it).
  Load(R"({"FLoads":[1]})", InstanceOf(a));
  EXPECT_EQ(a.FLoads.Count(), 5u);
  Load(R"({})", InstanceOf(a));
  EXPECT_EQ(a.FLoads.Count(), 5u);
  Load(R"({"FLoads":{}})", InstanceOf(a));
  EXPECT_EQ(a.FLoads.Count(), 0u);

  // Without clearing the list still ends with exactly the loaded items; without "@Items" it
  // stays as it was.
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) a.FLoads.Add(v);
  TJsonPersist persist;
  persist.AdoptRootObject(TPersistUtils::_TryParseJsonObject(R"({"@Items":[7,"x",8]})"))
      ->SetListInstanceValues(InstanceOf(a.FLoads), false);
  EXPECT_EQ(a.FLoads.FItems, (std::vector<double>{7, 0, 8}));
  EXPECT_EQ(persist.Warnings(),
            std::vector<std::string>{"\"@Items\": the value \"x\" cannot be read as Double; the default is used\r\n"
                                     "Current path: System.Generics.Collections.TList<System.Double>: [1]"});
  persist.AdoptRootObject(TPersistUtils::_TryParseJsonObject(R"({"@Item":[]})"))
      ->SetListInstanceValues(InstanceOf(a.FLoads), false);
  EXPECT_EQ(a.FLoads.Count(), 3u);
}

// Every list element that gives no item, and every list object whose "@Items" is no array
// (null, or none at all: a list is always written with its array), is named with its place:
// the element's index in the file. In a value list null is what a value without a JSON form
// is written as, and reads without a word.
TEST(JsonPersist, ListElementsThatCannotBeReadAreNamed) {
  struct TCase {
    const char* Json;
    std::size_t Parts;
    std::vector<double> Loads;
    std::vector<std::string> Warnings;
  };
  const std::string parts = "Current path: LegacyTest.TAssembly: FParts";
  const std::string loads = "Current path: LegacyTest.TAssembly: FLoads";
  const TCase cases[] = {
      {R"({"FParts":{"@Items":[{},[1,2,3],{},null,"a"]}})", 2, {1, 2},
       {"\"@Items\": the value [1,2,3] cannot be read as TPart; it is left out\r\n" + parts + "[1]",
        "\"@Items\": the value null cannot be read as TPart; it is left out\r\n" + parts + "[3]",
        "\"@Items\": the value \"a\" cannot be read as TPart; it is left out\r\n" + parts + "[4]"}},
      {R"({"FParts":{"@Items":[{"@Type":"LegacyTest.TFittedPart","FSize":3},{}]}})", 1, {1, 2},
       {"\"@Items\": the value {\"@Type\":\"LegacyTest.TFittedPart\",\"FSize\":3} cannot be read as TFittedPart; "
        "that class cannot be created, so it is left out\r\n" + parts + "[0]"}},
      {R"({"FParts":{"@Items":"abc"}})", 0, {1, 2},
       {"\"@Items\": the value \"abc\" cannot be read as TPartList; the list is read as empty\r\n" + parts}},
      {R"({"FParts":{"@Items":null}})", 0, {1, 2},
       {"\"@Items\": the value null cannot be read as TPartList; the list is read as empty\r\n" + parts}},
      {R"({"FParts":{}})", 0, {1, 2},
       {"\"@Items\": the key is missing from TPartList; the list is read as empty\r\n" + parts}},
      {R"({"FLoads":{"@Items":null}})", 3, {},
       {"\"@Items\": the value null cannot be read as TList<System.Double>; the list is read as empty\r\n" + loads}},
      // A list the file does not hold at all stays as it was.
      {R"({})", 3, {1, 2}, {}},
      // Null in place of a list (always written as an object with its items) has lost them.
      {R"({"FParts":null})", 3, {1, 2},
       {"\"FParts\": the value null cannot be read as TPartList; the list stays as it was\r\n" + parts}},
      {R"({"FLoads":null})", 3, {1, 2},
       {"\"FLoads\": the value null cannot be read as TList<System.Double>; the list stays as it was\r\n" + loads}},
      {R"({"FLoads":{"@Items":[4,true,null,"5",6]}})", 3, {4, 0, 0, 0, 6},
       {"\"@Items\": the value true cannot be read as Double; the default is used\r\n" + loads + "[1]",
        "\"@Items\": the value \"5\" cannot be read as Double; the default is used\r\n" + loads + "[3]"}},
      {R"({"FLoads":{"@Items":{"a":1}}})", 3, {},
       {"\"@Items\": the value {\"a\":1} cannot be read as TList<System.Double>; the list is read as empty\r\n" + loads}},
      // A key given twice: the first pair is read, and named with the value taken.
      {R"({"FLoads":{"@Items":[4],"@Items":[5,6]}})", 3, {4},
       {"\"@Items\": the key is given more than once; the first value [4] is taken\r\n" + loads}},
      {R"({"FParts":{"@Items":[]},"FParts":{"@Items":[{}]}})", 0, {1, 2},
       {"\"FParts\": the key is given more than once; the first value {\"@Items\":[]} is taken\r\n" + parts}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    TAssembly a;
    for (int i = 0; i < 3; ++i) a.FParts.Add(std::make_unique<TPart>());
    a.FLoads.Add(1);
    a.FLoads.Add(2);
    EXPECT_EQ(WarningsOf(c.Json, InstanceOf(a)), c.Warnings);
    EXPECT_EQ(a.FParts.Count(), c.Parts);
    EXPECT_EQ(a.FLoads.FItems, c.Loads);
  }

  // A list read without clearing first keeps its items when "@Items" cannot be read.
  TAssembly a;
  a.FLoads.Add(1);
  TJsonPersist persist;
  persist.AdoptRootObject(TPersistUtils::_TryParseJsonObject(R"({"@Items":5})"))
      ->SetListInstanceValues(InstanceOf(a.FLoads), false);
  EXPECT_EQ(a.FLoads.FItems, std::vector<double>{1});
  EXPECT_EQ(persist.Warnings(),
            std::vector<std::string>{"\"@Items\": the value 5 cannot be read as TList<System.Double>; the list stays as "
                                     "it was\r\nCurrent path: System.Generics.Collections.TList<System.Double>"});
}

// A fraction is no value of an integer member, element or item: it takes the zero value and is
// named, as a value of the wrong kind is; a whole number in any form is read.
TEST(JsonPersist, AFractionForAnIntegerIsNamedAndTakesTheDefault) {
  struct TCase {
    const char* Json;
    int Count;
    std::vector<std::string> Warnings;
  };
  const TCase cases[] = {
      {R"({"FCount":0.5})", 0,
       {"\"FCount\": the value 0.5 cannot be read as Integer; the default is used\r\nCurrent path: LegacyTest.TPart: FCount"}},
      {R"({"FCount":-345.5})", 0,
       {"\"FCount\": the value -345.5 cannot be read as Integer; the default is used\r\nCurrent path: LegacyTest.TPart: FCount"}},
      {R"({"FCount":1E-3})", 0,
       {"\"FCount\": the value 1E-3 cannot be read as Integer; the default is used\r\nCurrent path: LegacyTest.TPart: FCount"}},
      {R"({"FCount":345.0})", 345, {}},
      {R"({"FCount":3.45E2})", 345, {}},
      {R"({"FCount":-0.0})", 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    TPart p;
    p.FCount = 9;
    EXPECT_EQ(WarningsOf(c.Json, InstanceOf(p)), c.Warnings);
    EXPECT_EQ(p.FCount, c.Count);
  }
}

// Array elements and record fields that do not fit take their zero value, named as members are.
TEST(JsonPersist, ArrayElementsAndRecordFieldsThatCannotBeReadAreNamed) {
  TPart q;
  EXPECT_EQ(WarningsOf(R"({"FCodes":[1,"x",3],"FSpot":{"X":true,"Y":2}})", InstanceOf(q)),
            (std::vector<std::string>{
                "\"X\": the value true cannot be read as Double; the default is used\r\n"
                "Current path: LegacyTest.TPart: FSpot.X",
                "\"FCodes\": the value \"x\" cannot be read as Integer; the default is used\r\n"
                "Current path: LegacyTest.TPart: FCodes[1]"}));
  EXPECT_EQ(q.FCodes, (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(q.FSpot, (TSpot{0, 2, 0}));
}

TEST(JsonPersist, RootListsAsListOrObjectList) {
  TPartList parts;
  parts.Add(std::make_unique<TBolt>())->FName = "b";
  const std::string text =
      TPersistUtils::Object_ToJson(InstanceOf(parts), cPersistOptionsNested, cSaveOptionsText,
                                   TPersistInstanceBehavior::pibObjectList);
  EXPECT_TRUE(text.starts_with(R"({"@Items":[{"@Type":"LegacyTest.TBolt",)")) << text;
  TPartList back;
  ASSERT_TRUE(TPersistUtils::Object_LoadFromJson(text, InstanceOf(back), cPersistOptionsNested,
                                                 TPersistInstanceBehavior::pibObjectList));
  ASSERT_EQ(back.Count(), 1u);
  EXPECT_NE(dynamic_cast<TBolt*>(back[0]), nullptr);

  TList<int> values;
  values.Add(4);
  EXPECT_EQ(TPersistUtils::Object_ToJson(InstanceOf(values), cPersistOptionsNested, cSaveOptionsText,
                                         TPersistInstanceBehavior::pibList),
            R"({"@Items":[4]})");
}

// Writes every part as {"custom":<name>} and reads the name back.
class TPartInterceptor : public TInstanceInterceptor {
 public:
  using TInstanceInterceptor::TInstanceInterceptor;
  void AddInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance, const TRttiMember*,
                        const TPersistInstanceOptions&) override {
    aParent->AddObject(aName)->AddValue("custom", static_cast<TPart*>(aInstance.Ptr)->FName);
  }
  void SetInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance, const TRttiMember*,
                        const TPersistInstanceOptions&) override {
    if (TJsonObjectProxy* o = aParent->GetObject(aName))
      static_cast<TPart*>(Upcast(aInstance.Ptr, aInstance.Type, TypeOf<TPart>()))->FName = o->GetValueOrDefault("custom", "");
  }
};

TEST(JsonPersist, InstanceInterceptorsOfTheEngineAlsoServeDerivedClasses) {
  TAssembly a;
  a.FMain = std::make_unique<TBolt>();
  a.FMain->FName = "m";
  a.FParts.Add(std::make_unique<TPart>())->FName = "p";
  TJsonPersist persist;
  persist.Register_InstanceInterceptor(TypeOf<TPart>(), InterceptorClass<TPartInterceptor>());
  TJsonObjectProxy* root = persist.CreateRootObject();
  root->AddInstanceValues(InstanceOf(a), cPersistOptionsNested);
  const std::string text = JsonToText(root->JsonObject(), false);
  EXPECT_TRUE(text.starts_with(R"({"FMain":{"custom":"m"},"FSpare":null,)")) << text;
  // List items are written by the list, not by interceptors.
  EXPECT_NE(text.find(R"("@Type":"LegacyTest.TPart","FName":"p")"), std::string::npos) << text;

  TAssembly b;
  root->SetInstanceValues(InstanceOf(b), cPersistOptionsNested);
  EXPECT_EQ(b.FMain->FName, "m");
  persist.Unregister_InstanceInterceptor(TypeOf<TPart>());
  TAssembly c;
  root->SetInstanceValues(InstanceOf(c), cPersistOptionsNested);
  EXPECT_EQ(c.FMain->FName, "");
}

TEST(JsonPersist, PicturesTravelAsBase64) {
  TAssembly a;
  auto graphic = std::make_unique<TRawGraphic>();
  graphic->FData = {1, 2, 3};
  a.FPicture.Graphic = std::move(graphic);
  const std::string text = Save(InstanceOf(a));
  EXPECT_NE(text.find(R"("FPicture":{"ImageData":"AQID"})"), std::string::npos) << text;

  TAssembly b;
  b.FPicture.Graphic = std::make_unique<TRawGraphic>();
  Load(text, InstanceOf(b));
  EXPECT_EQ(static_cast<TRawGraphic*>(b.FPicture.Graphic.get())->FData, (TBytes{1, 2, 3}));
  EXPECT_THROW(TPersistUtils::Object_LoadFromJson(R"({"FPicture":{"ImageData":"A*"}})", InstanceOf(b),
                                                  cPersistOptionsNested),
               EConvertError);
}

TEST(JsonPersist, GuidTexts) {
  TPart q;
  q.FId = kGuid;
  Load(R"({"FId":"{872c5f89-a42a-4944-bb02-f1e5e0be5c9c}"})", InstanceOf(q));
  EXPECT_EQ(q.FId, kGuid);
  EXPECT_EQ(ErrorOf(R"({"FId":"xyz"})", InstanceOf(q)), "'xyz' is not a valid GUID value");
  EXPECT_EQ(q.FId, kGuid);
}

TEST(JsonPersist, ReferenceCyclesAreReportedNotFollowedForever) {
  TNode n;
  n.FNext = &n;
  try {
    Save(InstanceOf(n));
    FAIL() << "no error";
  } catch (const EInfiniteLoop& e) {
    EXPECT_EQ(std::string(e.what()).rfind("TJsonPersist: Infinite loop", 0), 0u) << e.what();
  }
  TNode a, b;
  a.FNext = &b;
  b.FId = 2;
  EXPECT_EQ(Save(InstanceOf(a)), R"({"FId":0,"FNext":{"FId":2,"FNext":null}})");
}

}  // namespace
}  // namespace persistence::legacy
