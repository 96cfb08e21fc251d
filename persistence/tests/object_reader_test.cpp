// Reading a text straight into objects: for every text it takes, the objects must be what the
// tree's walk makes of the same text (members the text leaves out kept, lists emptied or
// filled, items of the class they name, whatever it hands to the tree's walk); every other text
// and engine is left to the tree untouched; and a load that fails leaves the objects as they were.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "persistence/backend/json_reader.h"
#include "persistence/backend/persist_json.h"
#include "persistence/tests/test_classes.h"

namespace testunit {

// Properties whose setters note the order they are called in.
class TOrderLog : public persistence::TObject {
 public:
  std::string FLog;
  int GetA() const { return 0; }
  void SetA(int) { FLog += 'A'; }
  int GetB() const { return 0; }
  void SetB(int) { FLog += 'B'; }
};
PERSIST_CLASS(TOrderLog, "TestUnit", persistence::TObject) {
  d.Property("A", &TOrderLog::GetA, &TOrderLog::SetA);
  d.Property("B", &TOrderLog::GetB, &TOrderLog::SetB);
}

}  // namespace testunit

namespace persistence {
namespace {

using namespace testunit;
using testing::kDefaultOptions;
using testing::WithCreate;

constexpr TJsonFlavor kFlavors[] = {TJsonFlavor::jfPlatform, TJsonFlavor::jfLibrary};

// A drawing whose every member differs from a new one's, so that what a load leaves alone shows.
std::unique_ptr<TDrawing> Prepared() {
  auto d = std::make_unique<TDrawing>();
  d->FMain->FName = "main";
  d->FMain->FArea = 2.5;
  d->FMain->FKind = TShapeKind::skArc;
  d->FMain->FOrigin = {1, 2};
  d->FShapes->Add(std::make_unique<TShape>());
  auto circle = std::make_unique<TCircle>();
  circle->FRadius = 4;
  d->FShapes->Add(std::move(circle));
  d->FValues->Add(1.5);
  d->FIds = {3};
  d->FVector = {1, 2, 3};
  d->FMatrix = {{1}};
  return d;
}

std::string Text(TDrawing& aDrawing) { return TPersist_Json().Object_SaveToJsonString(aDrawing); }

// The tree's walk, as the back ends run it: parsed, then loaded with the undo of a failure.
void LoadThroughTree(std::string_view aText, TInstance aTarget, const TPersistInstanceOptions& aOptions,
                     TJsonFlavor aFlavor, const char* aTypeKey = "@Type") {
  TPersist p;
  p.Options().fNameTypeString = aTypeKey;
  std::unique_ptr<TPersistValue_Object> root;
  std::string error;
  ASSERT_EQ(ParseJsonToTree(aText, &p, aFlavor, root, error), TJsonParseResult::jprObject) << aText;
  TPersistValue_Object* node = p.AdoptRoot(std::move(root));
  p.LoadUndoable([&] { return TPersist::Object_LoadFromPersistObject(node, aTarget, aOptions); });
}

TEST(ObjectReader, GivesTheTreeWalksObjects) {
  std::string full;
  {
    TDrawing other;
    other.FMain->FName = "q\"uote \xC3\xA4";
    other.FMain->FArea = -0.125;
    other.FMain->FKinds = TShapeKinds{TShapeKind::skLine, TShapeKind::skFill};
    other.FMain->FId = core::TGUID{0x01234567, 0x89AB, 0xCDEF, {1, 2, 3, 4, 5, 6, 7, 8}};
    other.FMain->FColor = TColor{0x302010};
    other.FMain->FCreated = TDateTime(44000.5);
    auto circle = std::make_unique<TCircle>();
    circle->FRadius = 7;
    circle->FName = "c";
    other.FShapes->Add(std::move(circle));
    other.FValues->Add(8);
    other.FIds = {5, 6};
    other.FMatrix = {{1, 2}, {3}};
    full = Text(other);
  }
  const std::string texts[] = {
      full,
      "{}",
      // what the text leaves out keeps its value; keys no member has are passed over
      R"({"FMain":{"FArea":1,"FUnknown":{"x":[1,{"y":2}]},"FKind":"skFill"},"FOther":[3]})",
      // an object list without its item array is emptied; with one, items that are no object or
      // name no class are passed over, and the type key may stand before the members
      R"({"FShapes":{}})",
      R"({"FShapes":{"@Items":[null,5,[1],{"FName":"a"},{"@Type":"TestUnit.TCircle","FRadius":2,"FName":"c"},)"
      R"({"FArea":3,"@Type":"TestUnit.TCircle"}]}})",
      R"({"FShapes":{"@Items":{}}})",
      // null into an existing instance; a nil member that a creating load makes
      R"({"FMain":null,"FOptional":{"FName":"new","FRadius":1,"@Type":"TestUnit.TCircle"}})",
      // arrays, a value list and a record: read through trees of their values
      R"({"FIds":[7,8],"FVector":[4,5,6],"FMatrix":[[1,2],[3]],"FValues":{"@Items":[9,10]},)"
      R"("FMain":{"FOrigin":{"y":5}}})",
      // a record made fresh from what the text gives: keys no field has, values of other kinds
      R"({"FMain":{"FOrigin":{"z":1,"x":"a","y":2,"w":{"x":3}}},"FShapes":{"@Items":[{"FOrigin":{"x":-1}}]}})",
      // values of other kinds than the member's, escapes, Base64, a number the library leaves out
      R"({"FMain":{"FName":5,"FArea":"x","FKind":true}})",
      R"({"FMain":{"FName":"a\"b\\\u00e9\ud83d\ude00"},"FShapes":{"@Items":[{"FName":"data:;base64,AQID"}]}})",
      R"({"FMain":{"FArea":18446744073709551615,"FName":"kept?"}})",
      // blanks everywhere
      " {\n \"FMain\" : {\r\n\t\"FArea\" : 4 , \"FName\" : \"b\" } ,\n \"FShapes\" : { \"@Items\" : [ { } ] } } \n",
  };
  for (const TPersistInstanceOptions& options : {kDefaultOptions, WithCreate(TPersistInstanceCreate::picCreateIfNil)})
    for (TJsonFlavor flavor : kFlavors)
      for (const std::string& text : texts) {
        std::unique_ptr<TDrawing> direct = Prepared(), tree = Prepared();
        TPersist p;
        ASSERT_TRUE(detail::LoadJsonObjectDirect(text, p, flavor, InstanceOf(*direct), options)) << text;
        LoadThroughTree(text, InstanceOf(*tree), options, flavor);
        EXPECT_EQ(Text(*direct), Text(*tree)) << text;
      }
}

// Each kind of plain field, given values of its own kind and of others, at the edges of its
// range: what the tree's walk stores, or leaves.
TEST(ObjectReader, ScalarsAsTheTreeWalkStoresThem) {
  const std::string texts[] = {
      R"({"FBool":true,"FInt":-3,"FInt64":9007199254740993,"FSingle":0.1,"FDouble":-0.0,"FKind":"skFill",)"
      R"("FColor":255,"FDateTime":44000.25})",
      // beyond a 32-bit integer, fractions cut, the largest and the smallest
      R"({"FInt":2147483648,"FColor":-2147483649})",
      R"({"FInt":2147483647.9,"FColor":-2147483648})",
      R"({"FInt":-3.99,"FSingle":1e300,"FDouble":5e-324})",
      // numbers for names and names for numbers; unknown names; Base64; null
      R"({"FBool":1,"FKind":2,"FInt":"3","FDouble":"Infinity","FSingle":"-Infinity"})",
      R"({"FKind":7,"FBool":"true"})",
      R"({"FKind":"skNone","FColor":"clRed","FDateTime":"2026-12-28"})",
      R"({"FKind":"data:;base64,AQID","FInt":null,"FBool":null,"FDouble":null})",
      R"({"FKind":"SKFILL","FBool":false})",
  };

  for (TJsonFlavor flavor : kFlavors)
    for (const std::string& text : texts) {
      TValues direct, tree;
      TPersist p;
      std::string error;
      bool loaded = false;
      try {
        loaded = p.LoadUndoable([&] { return detail::LoadJsonObjectDirect(text, p, flavor, InstanceOf(direct), kDefaultOptions); });
      } catch (const std::exception& e) {
        error = e.what();
      }
      ASSERT_TRUE(loaded || !error.empty()) << text;
      std::string treeError;
      try {
        LoadThroughTree(text, InstanceOf(tree), kDefaultOptions, flavor);
      } catch (const std::exception& e) {
        treeError = e.what();
      }
      EXPECT_EQ(error, treeError) << text;
      const auto textOf = [](TValues& a) { return TPersist_Json().Object_SaveToJsonString(a); };
      EXPECT_EQ(textOf(direct), textOf(tree)) << text;
    }
}

TEST(ObjectReader, ChosenTextsByHand) {
  std::unique_ptr<TDrawing> d = Prepared();
  ASSERT_TRUE(TPersist_Json_Jdo().Object_LoadFromJsonString(
      R"({"FMain":{"FArea":18446744073709551615,"FName":"b"},"FShapes":{"@Items":[7,{"FRadius":3,"@Type":"TestUnit.TCircle"}]}})",
      *d));
  EXPECT_EQ(d->FMain->FArea, 2.5);  // the library leaves the number out: the member keeps its value
  EXPECT_EQ(d->FMain->FName, "b");
  EXPECT_EQ(d->FMain->FKind, TShapeKind::skArc);
  ASSERT_EQ(d->FShapes->Count(), 1u);
  ASSERT_NE(dynamic_cast<TCircle*>((*d->FShapes)[0]), nullptr);
  EXPECT_EQ(dynamic_cast<TCircle*>((*d->FShapes)[0])->FRadius, 3);
  EXPECT_EQ(d->FValues->Count(), 1u);

  ASSERT_TRUE(TPersist_Json().Object_LoadFromJsonString(R"({"FShapes":{"FOther":1}})", *d));
  EXPECT_EQ(d->FShapes->Count(), 0u);
}

// Setters run in the order the members are declared, whatever the order of the text.
TEST(ObjectReader, PropertiesAreSetInMemberOrder) {
  TPersistInstanceOptions properties = kDefaultOptions;
  properties.PersistInstanceData = TPersistInstanceData::pidProperties;
  TOrderLog log;
  TPersist p;
  ASSERT_TRUE(detail::LoadJsonObjectDirect(R"({"B":1,"A":2})", p, TJsonFlavor::jfLibrary, InstanceOf(log), properties));
  EXPECT_EQ(log.FLog, "AB");
}

// Texts and engines the reader leaves to the tree: nothing read, nothing changed.
TEST(ObjectReader, LeavesToTheTreeWhatItCannotVouchFor) {
  const std::string texts[] = {
      R"({"FMain":{"FArea":1,"FArea":2}})",  // a key twice: the tree keeps the later value
      R"({"FM\u0061in":{"FArea":1}})",       // a key with an escape
      R"({"FMain":{"FArea":1e999}})",        // beyond a double: the JSON library decides
      R"({"FMain":{"FArea":1})",             // invalid
      R"([{"FMain":{}}])",                   // no object at the top
      "",
  };
  for (TJsonFlavor flavor : kFlavors)
    for (const std::string& text : texts) {
      std::unique_ptr<TDrawing> d = Prepared();
      TPersist p;
      EXPECT_FALSE(detail::LoadJsonObjectDirect(text, p, flavor, InstanceOf(*d), kDefaultOptions)) << text;
      EXPECT_EQ(Text(*d), Text(*Prepared())) << text;
    }

  const std::function<void(TPersist::TOptions&)> options[] = {
      [](TPersist::TOptions& o) { o.fValidation_NoUnusedData = true; },
      [](TPersist::TOptions& o) { o.fValidation_AllFieldsOrPropsRequired = true; },
      [](TPersist::TOptions& o) { o.fAllowLoadFromUntyped = true; },
      [](TPersist::TOptions& o) { o.fNameConversion = TPersistNameConversion::pncPascalCase_CamelCase; },
  };
  for (const auto& set : options) {
    std::unique_ptr<TDrawing> d = Prepared();
    TPersist p;
    set(p.Options());
    EXPECT_FALSE(detail::LoadJsonObjectDirect(R"({"FMain":{"FArea":1}})", p, TJsonFlavor::jfLibrary, InstanceOf(*d),
                                              kDefaultOptions));
    EXPECT_EQ(d->FMain->FArea, 2.5);
  }

  std::unique_ptr<TDrawing> d = Prepared();
  ASSERT_TRUE(TPersist_Json_Jdo().Object_LoadFromJsonString(texts[0], *d));
  EXPECT_EQ(d->FMain->FArea, 2);
}

// A text read again is taken without a second check, and read as the first time; a text of the
// same length with one byte else, another type key or another flavour is checked afresh.
TEST(ObjectReader, ATextReadAgainIsReadAsTheFirstTime) {
  const std::string text =
      R"({"FShapes":{"@Items":[{"FName":"a","@Type":"TestUnit.TCircle","FRadius":2},{"FArea":3,"$t":"TestUnit.TCircle"}]}})";
  std::string broken = text;
  broken.back() = ' ';  // the same length, no longer closed
  std::string other = text;
  other[other.find("FRadius\":2") + 9] = '5';
  const auto loaded = [](const std::string& aText, TJsonFlavor aFlavor, const char* aTypeKey, bool& aTaken) {
    std::unique_ptr<TDrawing> direct = Prepared(), tree = Prepared();
    TPersist p;
    p.Options().fNameTypeString = aTypeKey;
    aTaken = detail::LoadJsonObjectDirect(aText, p, aFlavor, InstanceOf(*direct), kDefaultOptions);
    if (aTaken) {
      LoadThroughTree(aText, InstanceOf(*tree), kDefaultOptions, aFlavor, aTypeKey);
      EXPECT_EQ(Text(*direct), Text(*tree)) << aText << " with " << aTypeKey;
    } else {
      EXPECT_EQ(Text(*direct), Text(*Prepared())) << aText;
    }
    return Text(*direct);
  };
  bool taken = false;
  const std::string first = loaded(text, TJsonFlavor::jfLibrary, "@Type", taken);
  ASSERT_TRUE(taken);
  EXPECT_NE(first.find("TestUnit.TCircle"), std::string::npos);
  EXPECT_EQ(loaded(text, TJsonFlavor::jfLibrary, "@Type", taken), first);
  loaded(broken, TJsonFlavor::jfLibrary, "@Type", taken);
  EXPECT_FALSE(taken);
  loaded(other, TJsonFlavor::jfLibrary, "@Type", taken);
  EXPECT_TRUE(taken);
  // Another type key: the second item is the circle now, the first a plain shape.
  const std::string byOtherKey = loaded(text, TJsonFlavor::jfLibrary, "$t", taken);
  EXPECT_TRUE(taken);
  EXPECT_NE(byOtherKey, first);
  loaded(text, TJsonFlavor::jfPlatform, "@Type", taken);
  EXPECT_TRUE(taken);
  // More texts than are kept in between: the first is read right again.
  for (const char* t : {"{}", R"({"FMain":{}})", R"({"FShapes":{}})", R"({"FValues":{}})", R"({"FIds":[]})"})
    loaded(t, TJsonFlavor::jfLibrary, "@Type", taken);
  EXPECT_EQ(loaded(text, TJsonFlavor::jfLibrary, "@Type", taken), first);
}

// An object-list item that gives no item (no object, or a class named that cannot be made) is
// left out, or, with the option the calculation texts are read with, refused with its place:
// both readers alike, and the refused load leaves the objects as they were. Value-list items
// are read as ever.
TEST(ObjectReader, ListItemsThatGiveNoItemAreRefusedWithTheirPlaceUnderTheOption) {
  const std::string path = "\r\nCurrent path: TestUnit.TDrawing: FShapes";
  struct TCase {
    const char* Text;
    std::string Error;  // with the option; empty: read, as without it
  };
  const TCase cases[] = {
      {R"({"FShapes":{"@Items":[{"FName":"a"},null,{"FName":"b"}]}})",
       "vOduruzodozu: Object list item not read: it is no object" + path + "[1]"},
      {R"({"FMain":{"FArea":9},"FShapes":{"@Items":[7,{"FName":"b"}]}})",
       "vOduruzodozu: Object list item not read: it is no object" + path + "[0]"},
      {R"({"FShapes":{"@Items":[{},[1],{}]}})", "vOduruzodozu: Object list item not read: it is no object" + path + "[1]"},
      {R"({"FShapes":{"@Items":[{"FName":"a"},{"@Type":"TestUnit.TPoint","FName":"b"}]}})",
       "vOduruzodozu: Object list item not read: no instance of TestUnit.TPoint can be made" + path + "[1]"},
      {R"({"FValues":{"@Items":[1,null,"x"]},"FShapes":{"@Items":[{"FName":"a"}]}})", ""},
  };
  const auto read = [](const std::string& aText, bool aStrict, bool aOnePass, TDrawing& aTarget) {
    TPersist p;
    p.Options().fDiag_ListItemNotRead = aStrict;
    try {
      if (aOnePass) {
        EXPECT_TRUE(detail::LoadJsonObjectDirect(aText, p, TJsonFlavor::jfLibrary, InstanceOf(aTarget), kDefaultOptions))
            << aText;
      } else {
        std::unique_ptr<TPersistValue_Object> root;
        std::string error;
        EXPECT_EQ(ParseJsonToTree(aText, &p, TJsonFlavor::jfLibrary, root, error), TJsonParseResult::jprObject);
        TPersistValue_Object* node = p.AdoptRoot(std::move(root));
        p.LoadUndoable([&] { return TPersist::Object_LoadFromPersistObject(node, InstanceOf(aTarget), kDefaultOptions); });
      }
    } catch (const EListItemNotRead& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    std::unique_ptr<TDrawing> lenientDirect = Prepared(), lenientTree = Prepared();
    EXPECT_EQ(read(c.Text, false, true, *lenientDirect), "");
    EXPECT_EQ(read(c.Text, false, false, *lenientTree), "");
    EXPECT_EQ(Text(*lenientDirect), Text(*lenientTree));
    std::unique_ptr<TDrawing> direct = Prepared(), tree = Prepared();
    EXPECT_EQ(read(c.Text, true, true, *direct), c.Error);
    EXPECT_EQ(read(c.Text, true, false, *tree), c.Error);
    EXPECT_EQ(Text(*direct), Text(*tree));
    EXPECT_EQ(Text(*direct), c.Error.empty() ? Text(*lenientDirect) : Text(*Prepared()));
  }
}

// A value that fails half way: every member, list and item the load had changed is as before.
TEST(ObjectReader, AFailedLoadLeavesTheObjectsAsTheyWere) {
  const std::string before = Text(*Prepared());
  for (const char* text : {
           R"({"FMain":{"FArea":9,"FName":"x","FOrigin":{"x":7},"FKinds":["skFill"],"FKind":99}})",
           R"({"FIds":[],"FShapes":{"@Items":[]},"FValues":{"@Items":[]},"FMain":{"FArea":9,"FKind":99}})",
           R"({"FMain":{"FArea":9},"FShapes":{"@Items":[{"FArea":1},{"FKind":99}]}})",
       }) {
    std::unique_ptr<TDrawing> d = Prepared();
    TPersist p;
    EXPECT_THROW(detail::LoadJsonObjectDirect(text, p, TJsonFlavor::jfLibrary, InstanceOf(*d), kDefaultOptions),
                 EConvertError)
        << text;
    EXPECT_EQ(Text(*d), before) << text;
  }
}

}  // namespace
}  // namespace persistence
