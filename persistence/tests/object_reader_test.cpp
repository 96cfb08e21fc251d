// Reading a text straight into objects: for every text it takes, the objects must be what the
// tree's walk makes of the same text (members the text leaves out kept, lists emptied or
// filled, items of the class they name, whatever it hands to the tree's walk); every other text
// and engine is left to the tree untouched; and a load that fails leaves the objects as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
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

// Fields only, so that the one-pass reader reads every object of it itself.
class TPart : public persistence::TObject {
 public:
  double FLength = 0;
  TShapeKind FKind = TShapeKind::skLine;
  int FCount = 0;
};
PERSIST_CLASS(TPart, "TestUnit", persistence::TObject) {
  d.Field("FLength", &TPart::FLength);
  d.Field("FKind", &TPart::FKind);
  d.Field("FCount", &TPart::FCount);
}

class TPartList : public persistence::TObjectList<TPart> {};
PERSIST_CLASS(TPartList, "TestUnit", persistence::TObjectList<TPart>) {}

class TAssembly : public persistence::TObject {
 public:
  std::unique_ptr<TPart> FMain = std::make_unique<TPart>();
  std::unique_ptr<TPartList> FParts = std::make_unique<TPartList>();
  TPoint FAt;
  double FWidth = 0;
};
PERSIST_CLASS(TAssembly, "TestUnit", persistence::TObject) {
  d.Field("FMain", &TAssembly::FMain);
  d.Field("FParts", &TAssembly::FParts);
  d.Field("FAt", &TAssembly::FAt);
  d.Field("FWidth", &TAssembly::FWidth);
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

// Every member required, as the calculation texts are read: a text that leaves a member out or
// gives it in a form it does not take (a list object without its items, null into an object, a
// number as a string, a name that names no member) is refused with the member's place, by both
// readers for the same member (the first in member order where there are several), and the
// objects stay as they were; the one-pass reader takes every text it reads; a double takes what
// the writer writes for a value that is not finite.
template <class B>
class TRequiringReader : public B {
 public:
  explicit TRequiringReader(bool aOnePass) : fOnePass(aOnePass) {}
  mutable bool Taken = false;
  std::unique_ptr<TPersist> MakePersist() const override {
    std::unique_ptr<TPersist> persist = B::MakePersist();
    persist->Options().fValidation_AllFieldsOrPropsRequired = true;
    return persist;
  }

 protected:
  bool LoadWithoutTree(std::string_view aText, TPersist& aPersist, TInstance aTarget,
                       const TPersistInstanceOptions& aOptions) const override {
    Taken = fOnePass && B::LoadWithoutTree(aText, aPersist, aTarget, aOptions);
    return Taken;
  }

 private:
  bool fOnePass;
};

std::unique_ptr<TAssembly> PreparedAssembly() {
  auto a = std::make_unique<TAssembly>();
  a->FMain->FLength = 9;
  a->FMain->FKind = TShapeKind::skFill;
  a->FParts->Add(std::make_unique<TPart>());
  a->FAt = {7, 8};
  a->FWidth = 6;
  return a;
}

TEST(ObjectReader, EveryMemberRequiredBothReadersRefuseAtTheSamePlace) {
  const std::string main = R"({"FLength":2.5,"FKind":"skArc","FCount":3})";
  const std::string item = R"({"FLength":1,"FKind":"skLine","FCount":1,"@Type":"TestUnit.TPart"})";
  const std::string parts = R"({"@Items":[)" + item + "]}";
  const std::string sound =
      R"({"FMain":)" + main + R"(,"FParts":)" + parts + R"(,"FAt":{"x":1,"y":2},"FWidth":4})";
  const auto with = [&](const std::string& aPiece, const std::string& aReplacement) {
    const std::size_t at = sound.find(aPiece);
    EXPECT_NE(at, std::string::npos) << aPiece;
    return at == std::string::npos ? sound : sound.substr(0, at) + aReplacement + sound.substr(at + aPiece.size());
  };
  const std::string required = "vOduruzodozu: Required field or prop is missing or of wrong type";
  const std::string path = "\r\nCurrent path: TestUnit.TAssembly: ";
  const std::string length = required + "\r\nClass: TestUnit.TPart\r\nField or property: FLength" + path;
  const std::string mainMember = required + "\r\nClass: TestUnit.TPart\r\nField or property: FMain" + path + "FMain";
  const std::string list = required + "\r\nClass: TestUnit.TPartList\r\nField or property: FParts" + path + "FParts";
  struct TCase {
    const char* What;
    std::string Text;
    std::string Error;  // empty: read
  };
  const TCase cases[] = {
      {"the sound text", sound, ""},
      {"members in another order",
       R"({"FWidth":4,"FAt":{"y":2,"x":1},"FParts":{"@Items":[{"@Type":"TestUnit.TPart","FCount":1,"FLength":1,)"
       R"("FKind":"skLine"}]},"FMain":{"FCount":3,"FKind":"skArc","FLength":2.5}})",
       ""},
      {"keys no member takes", with(R"("FWidth":4)", R"("FWidth":4,"FOther":[1,{"x":2}])"), ""},
      {"a number left out", with(R"("FLength":2.5,)", ""), length + "FMain.FLength"},
      {"a number as a string", with(R"("FLength":2.5)", R"("FLength":"2.5")"), length + "FMain.FLength"},
      {"a number as a word", with(R"("FLength":2.5)", R"("FLength":"x")"), length + "FMain.FLength"},
      {"a name that names no member", with(R"("skArc")", R"("skX")"),
       required + "\r\nClass: TestUnit.TPart\r\nField or property: FKind" + path + "FMain.FKind"},
      {"null into an object", with(main, "null"), mainMember},
      {"an object left out", with(R"("FMain":)" + main + ",", ""), mainMember},
      {"the item array null", with(parts, R"({"@Items":null})"), list},
      {"no item array", with(parts, "{}"), list},
      {"a number for the list", with(parts, "7"), list},
      {"the list left out", with(R"("FParts":)" + parts + ",", ""), list},
      {"an empty item", with(item, "{}"), length + "FParts[0].FLength"},
      {"an item of another class", with("\"@Type\":\"TestUnit.TPart\"", "\"@Type\":\"TestUnit.TAssembly\""),
       "Invalid class typecast: TestUnit.TAssembly is no TestUnit.TPart" + path + "FParts[0]"},
      {"a record field left out", with(R"({"x":1,"y":2})", R"({"x":1})"),
       required + "\r\nField or property: y" + path + "FAt.y"},
      // The one-pass reader meets the name first, the missing number only where the object ends.
      {"two faults in one object", with(main, R"({"FKind":"skX","FCount":3})"), length + "FMain.FLength"},
  };
  const auto read = [](const std::string& aText, auto aReader, bool& aTaken) {
    std::unique_ptr<TAssembly> target = PreparedAssembly();
    std::string error;
    try {
      EXPECT_TRUE(aReader.Object_LoadFromJsonString(aText, *target));
    } catch (const std::exception& e) {
      error = e.what();
      EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(*target), TPersist_Json().Object_SaveToJsonString(*PreparedAssembly()));
    }
    aTaken = aReader.Taken;
    return std::make_pair(error, TPersist_Json().Object_SaveToJsonString(*target));
  };
  const auto both = [&](const TCase& c, auto aBackEnd) {
    using B = decltype(aBackEnd);
    bool taken = false, unused = false;
    const auto onePass = read(c.Text, TRequiringReader<B>(true), taken);
    const auto tree = read(c.Text, TRequiringReader<B>(false), unused);
    EXPECT_EQ(onePass.first, c.Error);
    EXPECT_EQ(tree.first, c.Error);
    EXPECT_EQ(onePass.second, tree.second);
    EXPECT_EQ(taken, c.Error.empty());
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    both(c, TPersist_Json());
    both(c, TPersist_Json_Jdo());
  }
  std::unique_ptr<TAssembly> sample = PreparedAssembly();
  ASSERT_TRUE(TRequiringReader<TPersist_Json_Jdo>(true).Object_LoadFromJsonString(cases[1].Text, *sample));
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(*sample), sound);

  // What the writer writes for the values that are not finite, and null (an undefined value).
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const std::pair<const char*, double> doubles[] = {
      {R"("Infinity")", kInf}, {R"("-Infinity")", -kInf}, {R"("NaN")", std::numeric_limits<double>::quiet_NaN()}, {"null", std::numeric_limits<double>::quiet_NaN()}};
  for (const auto& [text, value] : doubles)
    for (bool onePass : {true, false}) {
      SCOPED_TRACE(text);
      TRequiringReader<TPersist_Json_Jdo> reader(onePass);
      std::unique_ptr<TAssembly> a = PreparedAssembly();
      ASSERT_TRUE(reader.Object_LoadFromJsonString(with(R"("FWidth":4)", std::string(R"("FWidth":)") + text), *a));
      EXPECT_EQ(reader.Taken, onePass);
      if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(a->FWidth));
      } else {
        EXPECT_EQ(a->FWidth, value);
      }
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
