// Writing compact JSON straight from the object walk: for every object and option it takes, the
// text of the tree and its printer, character for character; for what only the tree writes
// exactly, it gives up, and the back end's text is still the tree's.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "persistence/backend/json_printers.h"
#include "persistence/backend/json_writer.h"
#include "persistence/backend/persist_json.h"
#include "test_classes.h"

namespace testunit {

class TLeaf : public TObject {
 public:
  int FX = 0;
};
PERSIST_CLASS(TLeaf, "TestUnit", TObject) { d.Field("FX", &TLeaf::FX); }

// A derived class that names a member as its base does: the tree keeps the later one at the end.
class TLeafTwice : public TLeaf {
 public:
  int FOther = 0;
};
PERSIST_CLASS(TLeafTwice, "TestUnit", TLeaf) {
  d.Field("FX", &TLeafTwice::FOther);
}

// Nested objects, both kinds of list, a value array and an empty member of every sort.
class TBag : public TObject {
 public:
  TBag() : FMain(std::make_unique<TShape>()), FShapes(std::make_unique<TShapeList>()) {}
  std::unique_ptr<TShape> FMain;
  std::unique_ptr<TShape> FNone;
  std::unique_ptr<TShapeList> FShapes;
  persistence::TList<double> FValues;
  persistence::TObjectList<TLeaf> FLeaves;
  std::vector<int> FIds;
  std::array<double, 2> FPair{};
  double FHidden = 0;
};
PERSIST_CLASS(TBag, "TestUnit", TObject) {
  d.Field("FMain", &TBag::FMain);
  d.Field("FNone", &TBag::FNone);
  d.Field("FShapes", &TBag::FShapes);
  d.Field("FValues", &TBag::FValues);
  d.Field("FLeaves", &TBag::FLeaves);
  d.Field("FIds", &TBag::FIds);
  d.Field("FPair", &TBag::FPair);
  d.Field("FHidden", &TBag::FHidden, persistence::DoNotPersist());
}

// Keys the writer keeps in their written form: names given by the attribute with characters to
// escape, and a member without such a name beside them.
class TNamedKeys : public TObject {
 public:
  int FPlain = 1;
  int FQuoted = 2;
  int FWide = 3;
};
PERSIST_CLASS(TNamedKeys, "TestUnit", TObject) {
  d.Field("FPlain", &TNamedKeys::FPlain);
  d.Field("FQuoted", &TNamedKeys::FQuoted, persistence::Persist("a\"b\\c\x01"));
  d.Field("FWide", &TNamedKeys::FWide, persistence::Persist("\xC3\xA4rger"));
}

// Only names given by the attribute: they stand where member names are converted, too.
class TOnlyNamedKeys : public TObject {
 public:
  int FQuoted = 4;
};
PERSIST_CLASS(TOnlyNamedKeys, "TestUnit", TObject) {
  d.Field("FQuoted", &TOnlyNamedKeys::FQuoted, persistence::Persist("a\"b"));
}

}  // namespace testunit

namespace persistence {
namespace {

using namespace testunit;
using testing::kDefaultOptions;
using testing::WithTypeName;

void FillShape(TShape& s, double aArea) {
  s.FName = "q\"b\\\t\x01\xC3\xA4";
  s.FArea = aArea;
  s.FKind = TShapeKind::skArc;
  s.FKinds.Include(TShapeKind::skLine);
  s.FKinds.Include(TShapeKind::skFill);
  s.FOrigin = {1.5, -2.25};
  s.FCreated = TDateTime(45000.5);
  s.FColor = TColor(0x123456);
}

TBag MakeBag() {
  TBag b;
  FillShape(*b.FMain, 0.1);
  auto circle = std::make_unique<TCircle>();
  FillShape(*circle, 1e20);
  circle->FRadius = 1.0 / 3;
  b.FShapes->Add(std::move(circle));
  b.FShapes->Add(nullptr);
  b.FShapes->Add(std::make_unique<TShape>());
  for (double v : {3.0, -0.5, 1e-7}) b.FValues.Add(v);
  b.FLeaves.Add(std::make_unique<TLeaf>())->FX = 5;
  b.FIds = {7, 8};
  b.FPair = {0.25, 4};
  return b;
}

using TSetUp = std::function<void(TPersist&)>;

std::string TreeText(const TSetUp& aSetUp, TInstance aSource, const TPersistInstanceOptions& aOptions) {
  TPersist p;
  if (aSetUp) aSetUp(p);
  TPersistValue_Object* root = p.CreateRootObject();
  TPersist::Object_SaveToPersistObject(aSource, root, aOptions);
  return _TPersist_Json_Abstract::PersistObject_SaveToJsonString(root);
}

struct TCase {
  const char* Name;
  std::function<TInstance()> Source;
  TPersistInstanceOptions Options;
  TSetUp SetUp;
  bool Direct;  // whether the walk writes the text itself
};

TEST(JsonWriter, TheDirectTextIsTheTreeTextOrTheWriterGivesUp) {
  static TBag bag = MakeBag();
  static TShape shape;
  FillShape(shape, 2);
  static TShape odd;  // numbers without a JSON number, an enumeration value outside its names
  odd.FArea = std::numeric_limits<double>::quiet_NaN();
  odd.FKind = static_cast<TShapeKind>(7);
  static TShape infinite;
  infinite.FArea = -std::numeric_limits<double>::infinity();
  static TLeafTwice twice;
  twice.FX = 1;
  twice.FOther = 2;
  static TDrawing drawing;  // its picture is written by an interceptor
  static TShapeList list;
  list.Add(std::make_unique<TShape>())->FName = "one";
  static TNamedKeys named;
  static TOnlyNamedKeys onlyNamed;
  const TSetUp convertNames = [](TPersist& p) {
    p.Options().fNameConversion = TPersistNameConversion::pncPascalCase_CamelCase;
  };

  auto of = [](auto& o) { return [&o] { return InstanceOf(o); }; };
  TPersistInstanceOptions noData = kDefaultOptions, notNested = kDefaultOptions, properties = kDefaultOptions;
  noData.PersistInstanceData = TPersistInstanceData::pidNone;
  notNested.PersistInstanceNested = TPersistInstanceNested::pinExcludeNestedInstances;
  properties.PersistInstanceData = TPersistInstanceData::pidProperties;

  const TCase cases[] = {
      {"nested objects and lists", of(bag), kDefaultOptions, {}, true},
      {"type names always", of(bag), WithTypeName(TPersistInstanceTypeName::pitAlwaysSaveType), {}, true},
      {"no type names", of(bag), WithTypeName(TPersistInstanceTypeName::pitNeverSaveType), {}, true},
      {"compact lists", of(bag), kDefaultOptions, [](TPersist& p) { p.Options().fAutoList_Compact = true; }, true},
      {"sets as arrays, numbers for enumerations", of(bag), kDefaultOptions,
       [](TPersist& p) {
         p.Options().fPersistSetAsArray = true;
         p.Options().fPersistEnumAsString = false;
       },
       true},
      {"nothing of the instance", of(bag), noData, {}, true},
      {"nested objects left out", of(bag), notNested, {}, true},
      {"properties", of(shape), properties, {}, true},
      {"an object list at the top", of(list), kDefaultOptions, {}, true},
      {"NaN and an enumeration outside its names", of(odd), kDefaultOptions, {}, true},
      {"NaN as null", of(odd), kDefaultOptions, [](TPersist& p) { p.Options().fPersistNanAsString = false; }, true},
      {"an infinity", of(infinite), kDefaultOptions, {}, true},
      {"an infinity as null", of(infinite), kDefaultOptions,
       [](TPersist& p) { p.Options().fPersistInfinityAsString = false; }, true},
      // an enumeration with aliases goes through the engine's conversion
      {"an enumeration alias", of(shape), kDefaultOptions,
       [](TPersist& p) {
         p.Register_EnumerationAlias(TypeOf<TShapeKind>(), TPersist::TEnumerationAlias::Create("skArc", 1, "arc"));
       },
       true},
      {"keys named by attributes, escaped", of(named), kDefaultOptions, {}, true},
      {"keys named by attributes where names are converted", of(onlyNamed), kDefaultOptions, convertNames, true},
      // What only the tree writes exactly.
      {"a converted name beside keys named by attributes", of(named), kDefaultOptions, convertNames, false},
      {"a member name given twice", of(twice), kDefaultOptions, {}, false},
      {"an interceptor", of(drawing), kDefaultOptions, {}, false},
      {"a compact list at the top (written by index)", of(list), kDefaultOptions,
       [](TPersist& p) { p.Options().fAutoList_Compact = true; }, false},
      {"converted member names", of(bag), kDefaultOptions,
       [](TPersist& p) { p.Options().fNameConversion = TPersistNameConversion::pncPascalCase_CamelCase; }, false},
      {"the loop check", of(bag), kDefaultOptions, [](TPersist& p) { p.Options().fDiag_InfiniteLoop = true; }, false},
      {"the list check", of(bag), kDefaultOptions, [](TPersist& p) { p.Options().fDiag_ListTypeError = true; }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string tree = TreeText(c.SetUp, c.Source(), c.Options);
    TPersist p;
    if (c.SetUp) c.SetUp(p);
    std::string direct;
    ASSERT_EQ(detail::SaveJsonDirect(p, c.Source(), c.Options, direct), c.Direct) << tree;
    if (c.Direct) {
      EXPECT_EQ(direct, tree);
    }
    if (!c.SetUp) {
      EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(c.Source(), c.Options), tree);
    }
  }
}

// The texts of chosen objects as worked out from the rules: the tree's order, "@Type" after the
// members of a list item, a list's "@Items" first; of a name given twice (the derived class's member
// first, then the base's) the later value, at the later place.
TEST(JsonWriter, ChosenTextsByHand) {
  TBag bag;
  bag.FMain.reset();
  bag.FShapes.reset();
  bag.FValues.Add(0.5);
  bag.FLeaves.Add(std::make_unique<TLeaf>())->FX = 3;
  bag.FLeaves.Add(nullptr);
  bag.FIds = {1};
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(TNamedKeys()), R"({"FPlain":1,"a\"b\\c\u0001":2,"ärger":3})");
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(bag),
            R"({"FMain":null,"FNone":null,"FShapes":null,"FValues":{"@Items":[0.5]},)"
            R"("FLeaves":{"@Items":[{"FX":3,"@Type":"TestUnit.TLeaf"},null]},"FIds":[1],"FPair":[0,0]})");
  TLeafTwice twice;
  twice.FX = 1;
  twice.FOther = 2;
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(twice), R"({"FX":1})");
}

}  // namespace
}  // namespace persistence
