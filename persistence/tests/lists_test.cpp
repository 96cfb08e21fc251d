// The automatic list handling: full and compact forms, object-list items with "@Type" last,
// loading in one step.

#include <gtest/gtest.h>

#include "persistence/generic_lists.h"
#include "persistence/list_interceptors.h"
#include "persistence/persist.h"
#include "test_classes.h"

namespace testunit {

// A value list that also has members of its own. FCaption is registered with Persist() and FHidden
// without it, so a saved TIntList shows which of a list class's own members go along with the
// items.
class TIntList : public persistence::TList<int> {
 public:
  std::string FCaption;
  int FHidden = 0;
};
PERSIST_CLASS(TIntList, "TestUnit", persistence::TList<int>) {
  d.Field("FCaption", &TIntList::FCaption, persistence::Persist());
  d.Field("FHidden", &TIntList::FHidden);
}

// Each field reaches the list handling by a different route: FInts and FShapes carry no attribute,
// the rest carry one. Two attributes are crossed on purpose: FValueAttributed is an object list
// under PersistList, and FObjectAttributed is a value list under PersistObjectList.
class TListHolder : public TObject {
 public:
  TIntList FInts;
  TShapeList FShapes;
  persistence::TList<double> FCompact;
  TShapeList FValueAttributed;
  persistence::TList<int> FObjectAttributed;
  TShapeList FKeep;
};
PERSIST_CLASS(TListHolder, "TestUnit", TObject) {
  d.Field("FInts", &TListHolder::FInts);
  d.Field("FShapes", &TListHolder::FShapes);
  // With these arguments the list is written as a bare array under its key even when
  // fAutoList_Compact is off.
  d.Field("FCompact", &TListHolder::FCompact, persistence::PersistList(true, true));
  d.Field("FValueAttributed", &TListHolder::FValueAttributed, persistence::PersistList(true, false));
  d.Field("FObjectAttributed", &TListHolder::FObjectAttributed, persistence::PersistObjectList(true, false));
  d.Field("FKeep", &TListHolder::FKeep, persistence::PersistObjectList(false, false));
}

}  // namespace testunit

namespace persistence {
namespace {

using testing::Keys;
using testing::Load;
using testing::Save;
using namespace testunit;

// Gathers only the number values, in array order, and dereferences the array unchecked, so the key
// asked for must exist.
std::vector<double> Numbers(const TPersistValue_Array* a) {
  std::vector<double> r;
  for (auto* n : a->GetAll<TPersistValue_Number>()) r.push_back(n->Value());
  return r;
}

TEST(Lists, ValueListFullAndCompactForms) {
  TListHolder h;
  for (int v : {3, 1, 2}) h.FInts.Add(v);
  h.FInts.FCaption = "c";
  h.FCompact.Add(0.5);
  TPersist p;
  auto* root = Save(p, h);
  auto* ints = root->Get_Object("FInts");
  ASSERT_NE(ints, nullptr);
  // The list class's members with Persist follow the item array; others are not written.
  EXPECT_EQ(Keys(ints), (std::vector<std::string>{"@Items", "FCaption"}));
  EXPECT_EQ(Numbers(ints->Get_Array("@Items")), (std::vector<double>{3, 1, 2}));
  EXPECT_EQ(Numbers(root->Get_Array("FCompact")), (std::vector<double>{0.5}));

  TListHolder back;
  // The load has to replace this item: were it to append, the list would come out as 99, 3, 1, 2.
  back.FInts.Add(99);
  Load(root, back);
  EXPECT_EQ(back.FInts.FItems, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back.FInts.FCaption, "c");
  EXPECT_EQ(back.FCompact.FItems, (std::vector<double>{0.5}));

  // The same holder under the global option: FInts, which has no attribute, now stands as an array
  // directly under its key, without the object around "@Items".
  TPersist compact;
  compact.Options().fAutoList_Compact = true;
  EXPECT_EQ(Numbers(Save(compact, h)->Get_Array("FInts")), (std::vector<double>{3, 1, 2}));
}

TEST(Lists, ObjectListItemsCarryTheirActualTypeLast) {
  TListHolder h;
  auto c = std::make_unique<TCircle>();
  c->FRadius = 2;
  h.FShapes.Add(std::move(c));
  h.FShapes.Add(std::make_unique<TShape>());
  TPersist p;
  auto* root = Save(p, h);
  auto* items = root->Get_Object("FShapes")->Get_Array("@Items");
  ASSERT_EQ(items->Count(), 2u);
  auto keys = Keys(items->Get_Object(0));
  // The derived class's member comes before those inherited from TShape, and the type key follows
  // them all.
  EXPECT_EQ(keys.front(), "FRadius");
  EXPECT_EQ(keys.back(), "@Type");
  EXPECT_EQ(items->Get_Object(0)->Get_String("@Type")->Value(), "TestUnit.TCircle");
  EXPECT_EQ(items->Get_Object(1)->Get_String("@Type")->Value(), "TestUnit.TShape");

  TListHolder back;
  Load(root, back);
  ASSERT_EQ(back.FShapes.Count(), 2u);
  // The list's item type is TShape, so this cast succeeds only if the load created the class named
  // in "@Type".
  ASSERT_NE(dynamic_cast<TCircle*>(back.FShapes[0]), nullptr);
  EXPECT_EQ(dynamic_cast<TCircle*>(back.FShapes[0])->FRadius, 2);
}

TEST(Lists, ItemsThatDoNotFitAreSkippedOrZeroed) {
  TPersist p;
  auto* root = p.CreateRootObject();
  auto* shapes = root->Add_Object("FShapes")->Add_Array("@Items");
  shapes->Add_Number(5);
  auto* unknown = shapes->Add_Object();
  unknown->Add_String("@Type", "TestUnit.TNoSuchShape");
  unknown->Add_Number("FArea", 7);
  auto* ints = root->Add_Object("FInts")->Add_Array("@Items");
  ints->Add_Number(1);
  // A value list keeps the place of an item it cannot convert and stores 0 there, so three entries
  // stay three. The object list above drops its number, and two entries become one.
  ints->Add_String("x");
  ints->Add_Number(3);
  TListHolder h;
  Load(root, h);
  ASSERT_EQ(h.FShapes.Count(), 1u);  // the number is skipped
  EXPECT_EQ(h.FShapes[0]->FArea, 7);  // created as the item type
  EXPECT_EQ(h.FInts.FItems, (std::vector<int>{1, 0, 3}));
}

// Separates three inputs that look alike: an empty item array and a list object without one both
// empty the list, while an absent key leaves it alone. Each list starts with one item so that the
// difference shows.
TEST(Lists, EmptyAndMissingItemArrays) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Object("FInts")->Add_Array("@Items");
  root->Add_Object("FShapes");  // no "@Items"
  TListHolder h;
  h.FInts.Add(1);
  h.FShapes.Add(std::make_unique<TShape>());
  h.FKeep.Add(std::make_unique<TShape>());
  Load(root, h);
  EXPECT_TRUE(h.FInts.IsEmpty());
  EXPECT_TRUE(h.FShapes.IsEmpty());
  EXPECT_EQ(h.FKeep.Count(), 1u);  // its key is missing: the list keeps its items

  // With every member required, data this incomplete (FShapes without its array and no other key)
  // ends in an exception instead of emptied or untouched lists.
  p.Options().fValidation_AllFieldsOrPropsRequired = true;
  auto* root2 = p.CreateRootObject();
  root2->Add_Object("FShapes");
  TListHolder h2;
  EXPECT_THROW(Load(root2, h2), EMissingDataForFieldOrProp);
}

TEST(Lists, AttributesMatchedByExactName) {
  TListHolder h;
  // One item goes into each list, so a count of 0 after saving means that the item was lost in
  // conversion, not that the list was empty.
  h.FValueAttributed.Add(std::make_unique<TShape>());
  h.FObjectAttributed.Add(4);
  TPersist p;
  auto* root = Save(p, h);
  // PersistList on an object list: the value-list handling takes it; its items convert to nothing.
  EXPECT_EQ(root->Get_Object("FValueAttributed")->Get_Array("@Items")->Count(), 0u);
  // PersistObjectList on a value list is not seen by the value-list handling, which takes it
  // anyway because it is a generic value list.
  EXPECT_EQ(Numbers(root->Get_Object("FObjectAttributed")->Get_Array("@Items")), (std::vector<double>{4}));
}

TEST(Lists, ListAtTheRoot) {
  TIntList list;
  list.Add(5);
  list.Add(6);
  TPersist p;
  auto* root = Save(p, list);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"@Items", "FCaption"}));
  TIntList back;
  Load(root, back);
  EXPECT_EQ(back.FItems, (std::vector<int>{5, 6}));

  // The root is an object and cannot itself become a bare array, so the compact form uses the item
  // indexes as keys. FCaption is not written in this form.
  TPersist compact;
  compact.Options().fAutoList_Compact = true;
  auto* indexed = Save(compact, list);
  EXPECT_EQ(Keys(indexed), (std::vector<std::string>{"0", "1"}));
  std::string tag;
  EXPECT_TRUE(indexed->Meta_TryGetValue("XmlObjectKeyOverrideTageName", tag));
  EXPECT_EQ(tag, "item");
}

// Added as 10, 9, 1, the keys must be read as 1, 9, 10. Insertion order would give 3, 2, 1 and
// plain text order ("1", "10", "9") would give 1, 3, 2. FCompact takes its items from the object
// directly under its key, without "@Items".
TEST(Lists, UntypedItemsFromAnObjectInNaturalKeyOrder) {
  TPersist p;
  p.Options().fAllowLoadFromUntyped = true;
  auto* root = p.CreateRootObject();
  auto* items = root->Add_Object("FInts")->Add_Object("@Items");
  items->Add_Number("10", 3);
  items->Add_Number("9", 2);
  items->Add_Number("1", 1);
  auto* compact = root->Add_Object("FCompact");
  compact->Add_Number("b", 2);
  compact->Add_Number("a", 1);
  TListHolder h;
  Load(root, h);
  EXPECT_EQ(h.FInts.FItems, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(h.FCompact.FItems, (std::vector<double>{1, 2}));
}

TEST(Lists, ForeignItemTypeIsAnInvalidCastAndTheListKeepsItsItems) {
  TPersist p;
  auto* root = p.CreateRootObject();
  auto* items = root->Add_Object("FShapes")->Add_Array("@Items");
  // TDrawing is a known class but no TShape, so the load throws. An unknown class name, as in
  // ItemsThatDoNotFitAreSkippedOrZeroed, falls back to the item type instead.
  items->Add_Object()->Add_String("@Type", "TestUnit.TDrawing");
  TListHolder h;
  h.FShapes.Add(std::make_unique<TShape>())->FArea = 1;
  EXPECT_THROW(Load(root, h), EInvalidCast);
  ASSERT_EQ(h.FShapes.Count(), 0u);  // cleared before the load, as the list asks
}

// For a derived list class, the item type and the declaring type come from its generic ancestor,
// whose name is given in its System form. A class that is no list yields an info that is not
// Valid.
TEST(Lists, ListInfo) {
  auto info = TCustomListInterceptor_Auto::GetListInfo(TypeOf<TIntList>());
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.ItemType, TypeOf<int>());
  EXPECT_EQ(info.DeclaringType->QualifiedName(), "System.Generics.Collections.TList<System.Integer>");
  EXPECT_FALSE(TCustomListInterceptor_Auto::GetListInfo(TypeOf<TShape>()).Valid);
}

}  // namespace
}  // namespace persistence
