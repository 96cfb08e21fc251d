// The universal object tree: object fields and status, copies and merges, the walk, the
// list's ownership rules, IDs and names, searches, sorts and moves.

#include <limits>

#include "cad/object/pr_numeric.h"
#include "cad/object/pr_text.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;

// Supplies a small tree with two top objects and three levels. The IDs run from -1 for A to -5 for
// B in the order A, A1, A1a, A2, B, and only A1a has type 2, so searches by ID or type have a
// single right answer.
class UniversalTreeTest : public ObjectModelTest {
 protected:
  // A(A1(A1a), A2), B
  void BuildTree() {
    a = list.NewItem(-1, 0, 1, "A");
    // PrepareChildList creates the child list when there is none yet; for A2 below, the plain
    // ChildList is enough because A1 has already caused it to exist.
    a1 = a->PrepareChildList()->NewItem(-2, 0, 1, "A1");
    a1a = a1->PrepareChildList()->NewItem(-3, 0, 2, "A1a");
    a2 = a->ChildList()->NewItem(-4, 0, 1, "A2");
    b = list.NewItem(-5, 0, 1, "B");
  }
  std::vector<std::string> Names(const TUniversalList& aList) {
    std::vector<std::string> out;
    for (const auto& o : aList) out.push_back(o->Name());
    return out;
  }
  // An object stores its own position and its list, so an operation that shifts objects must renew
  // both; the tests call this after such changes.
  void ExpectIndexes(const TUniversalList& aList) {
    for (int i = 0; i < aList.Count(); ++i) {
      EXPECT_EQ(aList[i]->InternListIndex(), i);
      EXPECT_EQ(aList[i]->ParentList(), &aList);
    }
  }

  TUniversalList list;
  // Plain observers: the objects belong to the lists, and a pointer dangles once its object is
  // freed by a list.
  TUniversalObject *a = nullptr, *a1 = nullptr, *a1a = nullptr, *a2 = nullptr, *b = nullptr;
};

// --- the object ---------------------------------------------------------------------------

TEST_F(UniversalTreeTest, NewObjectsAndTheirStatus) {
  TUniversalObject* o = list.NewItem(-2, 0, 7, "Wand");
  EXPECT_TRUE(o->Status_Changed());
  // A fresh object has just bit 3 set and already counts as changed, which is why tests of later
  // changes begin with ResetStatus.
  EXPECT_EQ(o->StatusDef(), 1u << 3);
  EXPECT_EQ(o->LastUpdate(), 36526.0);  // 2000-01-01
  EXPECT_EQ(o->ServerInfo(), TServerInfo::siNone);

  o->ResetStatus(false);
  o->SetName("Wand");
  EXPECT_TRUE(o->Status_Changed());  // also for the same value
  o->ResetStatus(false);
  o->SetSortOrder(0);
  EXPECT_FALSE(o->Status_Changed());  // not for the same sort order
  o->SetStatus_Deleted(true);
  EXPECT_TRUE(o->Status_Changed());
  // A deletion mark alone makes the object count as changed, so both marks have to be cleared
  // before it reads as unchanged.
  o->SetStatus_Changed(false);
  o->SetStatus_Deleted(false);
  EXPECT_FALSE(o->Status_Changed());

  const std::uint32_t before = o->StatusDef();
  // Private bit 0 is bit 15 of the same status word; number 16 is outside the private range and is
  // ignored without an error.
  o->SetPrivateStatusBit(16, true);
  EXPECT_EQ(o->StatusDef(), before);
  o->SetPrivateStatusBit(0, true);
  EXPECT_EQ(o->StatusDef(), before | 1u << 15);
  EXPECT_TRUE(o->GetPrivateStatusBit(0));

  EXPECT_TRUE(o->HasObjectChanges(TSearchTyp::stObjectNew, false, false));
  // The object counted as new under its local ID -2; with a positive ID and the status reset it no
  // longer does.
  o->SetID(5);
  o->ResetStatus(false);
  EXPECT_FALSE(o->HasObjectChanges(TSearchTyp::stObjectNew, false, false));
  EXPECT_FALSE(o->HasObjectChanges(TSearchTyp::stAllChanging, false, false));
  o->PreparePropertyListShort()->NewItem(nullptr, K::pkText);
  // A new short property is found by the search for short ones and by stAll, but not by the search
  // for ordinary properties.
  EXPECT_TRUE(o->HasObjectChanges(TSearchTyp::stProperty_ShortNew, false, false));
  EXPECT_FALSE(o->HasObjectChanges(TSearchTyp::stPropertyNew, false, false));
  EXPECT_TRUE(o->HasObjectChanges(TSearchTyp::stAll, false, false));
}

TEST_F(UniversalTreeTest, ChangesAndServerStatesOfTheTree) {
  BuildTree();
  // NewItem leaves objects marked as changed, so without this reset the marking of A1a alone could
  // not be observed.
  for (TUniversalObject* o : {a, a1, a1a, a2, b}) o->ResetStatus(false);
  a1a->SetStatus_Changed(true);
  EXPECT_FALSE(list.HasListChanges(TSearchTyp::stObjectChanged, false));
  EXPECT_TRUE(list.HasListChanges(TSearchTyp::stObjectChanged, true));
  // With the last argument false the search does not get down to A1a, which lies two levels below
  // A.
  EXPECT_FALSE(a->HasObjectChanges(TSearchTyp::stObjectChanged, true, false));
  EXPECT_TRUE(a->HasObjectChanges(TSearchTyp::stObjectChanged, true, true));
  TServerInfos infos;
  infos.Include(TServerInfo::siError);
  a1a->SetServerInfo(TServerInfo::siError);
  EXPECT_TRUE(list.HasListServerInfo(infos, true));
  EXPECT_FALSE(list.HasListServerInfo(infos, false));
}

TEST_F(UniversalTreeTest, AccessRightsOfChildren) {
  BuildTree();
  EXPECT_TRUE(a->HasObjectChilds());
  EXPECT_FALSE(a->HasObjectChilds(TAccessKind::akWrite));
  // Bit 2 of the security value is enough for akWrite, and one child that has it is enough for the
  // parent's answer.
  a2->SetSecurityValue(1 << 2);
  EXPECT_TRUE(a->HasObjectChilds(TAccessKind::akWrite));
  EXPECT_FALSE(b->HasObjectChilds());
}

TEST_F(UniversalTreeTest, WalkInPreOrder) {
  BuildTree();
  std::vector<std::string> forward;
  // The walk is not confined to one list: after A1a, which has neither child nor next sibling, it
  // climbs to A1 and goes on with A2, and from A2 it climbs to A and reaches B.
  for (TUniversalObject* o = a; o; o = o->GetNext()) forward.push_back(o->Name());
  EXPECT_EQ(forward, (std::vector<std::string>{"A", "A1", "A1a", "A2", "B"}));
  std::vector<std::string> backward;
  // Going back, the step before a sibling is the last and deepest object under the previous one:
  // from A2 it leads to A1a, not to A1.
  for (TUniversalObject* o = b; o; o = o->GetPrev()) backward.push_back(o->Name());
  EXPECT_EQ(backward, (std::vector<std::string>{"B", "A2", "A1a", "A1", "A"}));
  EXPECT_EQ(a->GetPrev(), nullptr);

  // A1a is alone in its list, so the search climbs to its parent and takes that one's next
  // sibling.
  EXPECT_EQ(a1a->GetNextSiblingEx(), a2);
  EXPECT_EQ(a1->GetFirstSibling(), a1);
  EXPECT_EQ(a1->GetLastSibling(), a2);
  EXPECT_EQ(a->GetLastChild(), a2);
  EXPECT_EQ(b->GetFirstChild(), nullptr);
  // The predicate picks the first match after A in walking order; A1 is passed over because its
  // type is 1.
  EXPECT_EQ(a->GetNext([](auto* o, auto*) { return o->TypID() == 2; }, nullptr), a1a);
  EXPECT_TRUE(a1a->IsObjectOneChild(a));
  EXPECT_FALSE(a->IsObjectOneChild(a1a));

  // An object outside any list has no neighbours and no position, and Delete has no list to take
  // it from; it lives until the end of the scope.
  TUniversalObject loose(1, 0, 0, 0, 0, "frei", nullptr);
  EXPECT_EQ(loose.GetNext(), nullptr);
  EXPECT_EQ(loose.GetPrev(), nullptr);
  EXPECT_EQ(loose.GetListIndex(), -1);
  EXPECT_EQ(loose.GetFirstSibling(), nullptr);
  EXPECT_FALSE(loose.Delete());
}

TEST_F(UniversalTreeTest, AssignCopiesFieldsAndAlwaysTheReferences) {
  BuildTree();
  a->SetData(&list);
  a->PrepareRefList(nullptr);
  EXPECT_EQ(a->Refs(), nullptr);  // an empty template creates nothing
  TPropertyList_Short templ(nullptr);
  dynamic_cast<TPr_Text_Short&>(*templ.NewItem(nullptr, K::pkText)).SetValue_Text("r");
  a->PrepareRefList(&templ);
  a->PreparePropertyList()->NewItem(1, "p", K::pkText);

  TUniversalObject* copy = list.NewItem(0, 0, 0, "x");
  // The copy starts with two references, one from the template and one added, while A has one; a
  // count of 1 after Assign therefore proves replacement.
  copy->PrepareRefList(&templ)->NewItem(nullptr, K::pkText);
  copy->Assign(a, false, false, 0);
  EXPECT_EQ(copy->Name(), "A");
  EXPECT_EQ(copy->Data(), &list);
  // The two false flags leave out properties and children, although A has both.
  EXPECT_EQ(copy->Props(), nullptr);
  ASSERT_NE(copy->Refs(), nullptr);
  EXPECT_EQ(copy->Refs()->Count(), 1);  // replaced, not merged
  // Assign copies the contents only: the place in the list stays that of the target.
  EXPECT_EQ(copy->ParentList(), &list);
  EXPECT_EQ(copy->InternListIndex(), 2);

  copy->Assign(a, true, true, 0);
  EXPECT_EQ(copy->Props()->Count(), 1);
  EXPECT_EQ(copy->ChildList()->CountOfAllObjects(), 3);

  // No source: the object leaves its list and is destroyed.
  copy->Assign(nullptr, false, false, 0);
  // copy is dangling from here on, so only the list is examined.
  EXPECT_EQ(list.Count(), 2);
  ExpectIndexes(list);
}

// Sets a local object in a list against a free-standing server object with the same ID and type.
// Both begin with equal update numbers; a test raises the source's number when the local object is
// to count as older.
class MergeTest : public UniversalTreeTest {
 protected:
  void SetUp() override {
    UniversalTreeTest::SetUp();
    local = list.NewItem(1, 0, 1, "lokal");
    source = std::make_unique<TUniversalObject>(1, 0, 1, 0, 0, "Server", nullptr);
  }
  // Filled by Assign_OnlyNewerData as results.
  bool changed = false, onlySecurity = false;
  TUniversalObject* local = nullptr;
  std::unique_ptr<TUniversalObject> source;
};

TEST_F(MergeTest, EqualUpdateNumbersChangeAtMostTheSecurityValue) {
  source->SetSecurityValue(7);
  // The later date does not make the source newer: for the object itself the update number
  // decides, and that is equal, so the name stays.
  source->SetLastUpdate(50000.0);
  local->Assign_OnlyNewerData(source.get(), true, false, false, false, false, false, changed, false, onlySecurity);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(onlySecurity);
  EXPECT_EQ(local->SecurityValue(), 7);
  EXPECT_EQ(local->Name(), "lokal");
}

TEST_F(MergeTest, AnOlderObjectTakesTheSourceAndKeepsItsImagesAndData) {
  local->SetImageIndex(3);
  local->SetData(this);
  // 2 against 0 makes the local object the older one.
  source->SetUpdateNr(2);
  source->SetImageIndex(9);
  local->Assign_OnlyNewerData(source.get(), true, false, false, true, false, false, changed, false, onlySecurity);
  EXPECT_TRUE(changed);
  EXPECT_FALSE(onlySecurity);
  EXPECT_EQ(local->Name(), "Server");
  EXPECT_EQ(local->ImageIndex(), 3);
  EXPECT_EQ(local->Data(), this);
  // NewItem and the setters had marked the object as changed; taking over the server's data clears
  // that mark, since nothing local is left to report.
  EXPECT_FALSE(local->Status_Changed());

  // This state shields the local object: it refuses the source although update number 3 is higher
  // than the one just taken.
  local->SetServerInfo(TServerInfo::siOverWriteNewerVersion);
  source->SetUpdateNr(3);
  source->SetName("neuer");
  local->Assign_OnlyNewerData(source.get(), true, false, false, true, false, false, changed, false, onlySecurity);
  // changed was still true from the previous merge, so the call itself must have set it back.
  EXPECT_FALSE(changed);
  EXPECT_EQ(local->Name(), "Server");
}

TEST_F(MergeTest, ShortPropertiesMergeByTheFiveSecondRule) {
  // Dates are counted in days, so one second is 1/86400.
  constexpr double kSecond = 1.0 / 86400.0;
  struct TCase {
    const char* Name;
    double SourceLater;  // seconds
    std::int16_t SourceUpdateNr;
    bool Assigned;
  };
  // A value later by more than 5 seconds wins outright; one later by less wins only if the update
  // numbers differ; the earlier one loses even then.
  const TCase cases[] = {
      {"6 s later, same update number", 6, 0, true},
      {"4 s later, same update number", 4, 0, false},
      {"4 s later, other update number", 4, 1, true},
      {"earlier, other update number", -10, 1, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both lists are discarded so that a round starts with one fresh property on either side;
    // pointers from the round before are invalid.
    local->FreeAndNilShortPropertyList();
    source->FreeAndNilShortPropertyList();
    auto* mine = local->PreparePropertyListShort()->NewItem(nullptr, K::pkDouble);
    mine->SetID(4);
    mine->SetLastUpdate(45000.0);
    dynamic_cast<TPr_Double_Short&>(*mine).SetValueWithDouble(1.0);
    auto* theirs = source->PreparePropertyListShort()->NewItem(nullptr, K::pkDouble);
    // The equal ID 4 is what pairs the two properties for the merge.
    theirs->SetID(4);
    theirs->SetLastUpdate(45000.0 + c.SourceLater * kSecond);
    theirs->SetUpdateNr(c.SourceUpdateNr);
    dynamic_cast<TPr_Double_Short&>(*theirs).SetValueWithDouble(2.0);
    local->Assign_OnlyNewerData(source.get(), true, true, false, false, false, false, changed, false, onlySecurity);
    // mine is still valid after the merge: the new value is written into the existing property
    // instead of replacing the object.
    EXPECT_EQ(dynamic_cast<TPr_Double_Short&>(*mine).GetValueAsDouble(), c.Assigned ? 2.0 : 1.0);
    EXPECT_EQ(changed, c.Assigned);
  }
  // A missing value is copied in.
  source->ShortProps()->NewItem(nullptr, K::pkText)->SetID(8);
  local->Assign_OnlyNewerData(source.get(), true, true, false, false, false, false, changed, false, onlySecurity);
  EXPECT_NE(local->SearchShortPropertyByID(8), nullptr);
  // The last table case left changed false, so the added property with ID 8 alone makes it true.
  EXPECT_TRUE(changed);
}

// --- the list: ownership ------------------------------------------------------------------

TEST_F(UniversalTreeTest, OwnershipMovesWithoutLeaksOrDoubleFrees) {
  BuildTree();
  // Put hands the displaced object back.
  auto displaced = list.Put(0, std::make_unique<TUniversalObject>(9, 0, 1, 0, 0, "P", nullptr));
  // displaced now owns A together with its subtree; the Remove calls further down work on that
  // subtree.
  ASSERT_EQ(displaced.get(), a);
  EXPECT_EQ(displaced->ParentList(), nullptr);
  EXPECT_EQ(list[0]->Name(), "P");
  ExpectIndexes(list);
  // Put returns an object in both situations: the displaced one on success and the passed one when
  // the index is out of range. Ownership thus always ends with the list or the caller.
  auto refused = list.Put(5, std::make_unique<TUniversalObject>(10, 0, 1, 0, 0, "Q", nullptr));
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->Name(), "Q");
  EXPECT_FALSE(Messages.empty());  // the index message

  // Delete without freeing hands the object back; it can join another list.
  std::unique_ptr<TUniversalObject> taken;
  // The second argument receives ownership, so the object outlives its removal.
  EXPECT_TRUE(list.Delete(0, &taken));
  EXPECT_EQ(taken->Name(), "P");
  TUniversalList other;
  EXPECT_NE(other.Add(std::move(taken)), nullptr);
  ExpectIndexes(other);

  // An object still in a list is refused by Add and stays where it is.
  Messages.clear();
  // The temporary pointer claims B although the list owns it. Add must give up that claim when it
  // refuses, or B would be destroyed here and once more by its list.
  EXPECT_EQ(other.Add(std::unique_ptr<TUniversalObject>(b)), nullptr);
  EXPECT_EQ(LastText(), "Das Objekt ist bereits in einer Liste enthalten.");
  EXPECT_EQ(b->ParentList(), &list);
  EXPECT_EQ(list.Count(), 1);

  // Remove finds in the whole tree and takes the object out of its own list.
  TUniversalList* children = displaced->ChildList();
  // The search starts in A's child list and goes deeper, so the returned position refers to the
  // list where the object was found, not to the one that was asked.
  EXPECT_EQ(children->Remove(-3, 0, 2, &taken), 0);  // A1a, position 0 of A1's list
  EXPECT_EQ(taken.get(), a1a);
  EXPECT_EQ(a1->ChildList()->Count(), 0);
  // No pointer is passed to receive the object, so a1 is dangling afterwards; A1a survives because
  // taken holds it.
  EXPECT_EQ(children->Remove_Objekt(a1), 0);  // freed with its (empty) child list
  EXPECT_EQ(children->Count(), 1);
  ExpectIndexes(*children);
  EXPECT_EQ(children->Remove(99, 0, 0), -1);
}

TEST_F(UniversalTreeTest, MoveIntoAnotherChildList) {
  BuildTree();
  EXPECT_FALSE(TUniversalList::MoveObjectIntoOtherChildList(a1, a->ChildList()));  // already there
  EXPECT_FALSE(TUniversalList::MoveObjectIntoOtherChildList(nullptr, &list));
  // Reset first, so that the moved and changed marks seen below can only come from the move.
  a2->ResetStatus(false);
  ASSERT_TRUE(TUniversalList::MoveObjectIntoOtherChildList(a2, b->PrepareChildList()));
  EXPECT_EQ(a2->ParentList(), b->ChildList());
  // The parent ID follows the new list: B has -5, and an object moved to the top list gets 0.
  EXPECT_EQ(a2->ParentID(), -5);
  EXPECT_TRUE(a2->Status_Moved());
  EXPECT_TRUE(a2->Status_Changed());
  EXPECT_TRUE(b->ChildsExists());
  EXPECT_TRUE(a->ChildsExists());  // A1 is still there
  ASSERT_TRUE(TUniversalList::MoveObjectIntoOtherChildList(a1, &list));
  // A2 had gone before, and A1 was the last child, so the move also has to clear the mark on the
  // parent left behind.
  EXPECT_FALSE(a->ChildsExists());
  EXPECT_EQ(a1->ParentID(), 0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "A1"}));
  ExpectIndexes(list);
  // Only the moved object changes lists; its own child list travels along untouched.
  EXPECT_EQ(a1a->ParentList(), a1->ChildList());
}

TEST_F(UniversalTreeTest, ListAssignByChildLevel) {
  BuildTree();
  struct TCase {
    int MaxChildLevel;
    int Objects;
  };
  // 0 means no limit and copies the 5 objects; 1 takes only A and B; 2 adds A1 and A2, while A1a
  // on the third level is left out.
  for (const TCase& c : {TCase{0, 5}, TCase{1, 2}, TCase{2, 4}}) {
    SCOPED_TRACE(c.MaxChildLevel);
    TUniversalList copy;
    // This entry has to disappear: if Assign kept it, the counts would be one higher.
    copy.NewItem(1, 0, 0, "alt");
    copy.Assign(&list, false, true, c.MaxChildLevel, false);
    EXPECT_EQ(copy.CountOfAllObjects(), c.Objects);
    EXPECT_EQ(copy[0]->ParentList(), &copy);
  }
  TUniversalList one;
  one.Assign(&list, true, false, 0, false);
  EXPECT_EQ(one.CountOfAllObjects(), 2);
  // The last argument appends instead of replacing, so the 2 objects become 4.
  one.Assign(&list, true, false, 0, true);
  EXPECT_EQ(one.Count(), 4);
}

TEST_F(UniversalTreeTest, ClearListOnlyHandsTheObjectsBack) {
  BuildTree();
  std::vector<TUniversalObject*> ancestors;
  EXPECT_TRUE(TUniversalList::GetParentOfParent_ObjectList(a1a, ancestors, false));
  // The direct parent comes first, and the third argument turns the order round to start at the
  // top. The vector is refilled by the call, otherwise the second result would hold four entries.
  EXPECT_EQ(ancestors, (std::vector<TUniversalObject*>{a1, a}));
  TUniversalList::GetParentOfParent_ObjectList(a1a, ancestors, true);
  EXPECT_EQ(ancestors, (std::vector<TUniversalObject*>{a, a1}));
  EXPECT_FALSE(TUniversalList::GetParentOfParent_ObjectList(nullptr, ancestors, true));

  // The returned vector owns the objects from now on and frees them, with their child lists, when
  // it goes out of scope.
  auto objects = list.ClearListOnly();
  EXPECT_EQ(objects.size(), 2u);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(objects[0]->ParentList(), nullptr);
  EXPECT_EQ(list.Capacity(), 3);  // min(4 - 1, 4)
}

TEST_F(UniversalTreeTest, CopyRetureItemsRebuildsThePath) {
  BuildTree();
  TUniversalList path;
  path.NewItem(1, 0, 0, "alt");
  // Copies only the chain from the top down to A1a: three objects on three levels, without the
  // siblings A2 and B, and in place of the old content of path.
  EXPECT_TRUE(list.CopyRetureItems(a1a, false, path));
  ASSERT_EQ(path.Count(), 1);
  EXPECT_EQ(path[0]->Name(), "A");
  EXPECT_EQ(path[0]->ChildList()->Count(), 1);
  EXPECT_EQ(path[0]->ChildList()->Get(0)->ChildList()->Get(0)->Name(), "A1a");
  EXPECT_EQ(path.CountOfAllObjects(), 3);
  EXPECT_EQ(path.MaxLevel(), 3);
}

TEST_F(UniversalTreeTest, AddAsNewItemsCopiesAsLocalObjects) {
  BuildTree();
  a->PreparePropertyList()->NewItem(7, "p", K::pkText);
  // Reset here, so that the new status of the copied property must come from the copying.
  a->Props()->Get(0)->ResetStatus();
  a->SetUpdateNr(3);
  TUniversalList target;
  // Occupies both the name A and the ID -9, which forces the copy of A to another name and to the
  // next ID, -10.
  target.NewItem(-9, 0, 1, "A");
  std::vector<std::string> progress;
  target.AddAsNewItems(&list, true, true, true, true, true, false,
                       [&](const std::string& aText) { progress.push_back(aText); });
  EXPECT_EQ(Names(target), (std::vector<std::string>{"A", "A1", "B"}));  // A1: "A" is taken
  EXPECT_EQ(progress.front(), "Bearbeite: A");
  // One message per copied object, children included.
  EXPECT_EQ(progress.size(), 5u);
  TUniversalObject* copy = target[1];
  EXPECT_EQ(copy->ID(), -10);
  // The source has update number 3; a local copy starts again at 0, and its property ID 7 becomes
  // the local -1.
  EXPECT_EQ(copy->UpdateNr(), 0);
  EXPECT_TRUE(copy->Properties_Loaded());
  ASSERT_NE(copy->Props(), nullptr);
  EXPECT_EQ(copy->Props()->Get(0)->ID(), -1);
  EXPECT_TRUE(copy->Props()->Get(0)->Status_New());
  EXPECT_EQ(copy->ChildList()->CountOfAllObjects(), 3);
  // The children must point to the new ID -10, not to the -1 their original parent had.
  EXPECT_EQ(copy->ChildList()->Get(0)->ParentID(), -10);
}

// --- IDs, names, searches ------------------------------------------------------------------

TEST_F(UniversalTreeTest, FindNextFreeID) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct TObj {
    std::int32_t ID;
    std::uint8_t ID2;
  };
  struct TCase {
    const char* Name;
    std::vector<TObj> Objects;
    std::int32_t ID;
    std::uint8_t ID2;
  };
  // The next ID is one below the lowest in use under the highest ID2: -2 and -5 give -6, and under
  // ID2 1 the lone 10 gives 9. Under ID2 0 a 40 still gives -2. The last row moves on to the next
  // ID2 although -2147483647 would still fit, so the switch comes shortly before the limit.
  const TCase cases[] = {
      {"empty", {}, -2, 0},
      {"-2 and -5", {{-2, 0}, {-5, 0}}, -6, 0},
      {"10 with ID2 1", {{-7, 0}, {10, 1}}, 9, 1},
      {"positive IDs do not lower", {{40, 0}}, -2, 0},
      // -2147483648 - 1 leaves 32 bits: the next ID2 starts over at -1
      {"-2147483648", {{kMin, 0}}, -1, 1},
      {"-2147483646", {{-2147483646, 0}}, -1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TUniversalList l;
    TUniversalObject* parent = l.NewItem(-1, 0, 0, "top");
    // The objects sit one level down, so the result also depends on child lists being searched.
    for (const TObj& o : c.Objects) parent->PrepareChildList()->NewItem(o.ID, o.ID2, 0, "o");
    // The empty case must drop the parent too; its answer is -2 and not -1.
    if (c.Objects.empty()) l.Clear();
    std::int32_t id = 0;
    std::uint8_t id2 = 0;
    l.FindNextFreeID(id, id2);
    EXPECT_EQ(id, c.ID);
    EXPECT_EQ(id2, c.ID2);
  }
  TUniversalList full;
  full.NewItem(kMin, 255, 0, "voll");
  std::int32_t id = 0;
  std::uint8_t id2 = 0;
  // The lowest ID under ID2 255 leaves nothing further: the next ID2 would be 256, which does not
  // fit 8 bits.
  EXPECT_THROW(full.FindNextFreeID(id, id2), EUniListError);
  full.NewItem(0, 0, -4, "typ");
  EXPECT_EQ(full.FindNextFreeTypID(), -5);
}

TEST_F(UniversalTreeTest, NamesAndSearches) {
  BuildTree();
  list.NewItem(-6, 0, 1, "Wand");
  list.NewItem(-7, 0, 1, "Wand1");
  list.NewItem(-8, 0, 3, "WAND");
  // Wand and Wand1 are taken, so the number rises to 2; the last argument, true in the next call,
  // demands a number even for a free name.
  EXPECT_EQ(list.FindName_AlsEindeutig("Wand", true, false, false), "Wand2");
  EXPECT_EQ(list.FindName_AlsEindeutig("Decke", true, false, true), "Decke1");
  EXPECT_EQ(list.FindName_AlsEindeutig("", true, false, false), "");
  EXPECT_EQ(list.IndexOfName("wand"), 2);
  // The two searches differ in the last argument alone: false compares case as well and finds
  // nothing, true ignores it and finds Wand.
  EXPECT_EQ(list.SearchObjectByName("wand", true, false), nullptr);
  EXPECT_EQ(list.SearchObjectByName("wand", true, true), list[2]);
  EXPECT_EQ(list.TypIDOfName("WAND", true), 3);
  // Among the children of -1, A1 occupies the name regardless of case, and the number is appended
  // to the whole text: a1 becomes a11.
  EXPECT_EQ(list.FindName_AlsEindeutig_WithParentID("a1", -1, false), "a11");

  // Pre-order, child lists before the next object; the type must match too.
  EXPECT_EQ(list.SearchObjectByParent(-2, 0, 2, false), a1a);
  EXPECT_EQ(list.SearchObjectByParent(-2, 0, 1, false), nullptr);
  // The last argument true confines the search to this list, and the only object of type 2 is on
  // the third level.
  EXPECT_EQ(list.SearchObjectByTypID(2, true), nullptr);
  EXPECT_EQ(list.SearchObjectByID(-4, 0, false), a2);
  EXPECT_EQ(list.IndexOfObject(b), 1);

  TIntegerList types;
  list.GetAllTypID(&types, false);
  // Eight objects, but each type is collected once: 1, 2 and 3.
  EXPECT_EQ(types.Count(), 3);

  EXPECT_EQ(list.Level(), 1);
  // Levels count from 1 for the top list.
  EXPECT_EQ(a1->ChildList()->Level(), 3);
  EXPECT_EQ(list.MaxLevel(), 3);
  EXPECT_EQ(a1->ChildList()->TopList(), &list);
}

TEST_F(UniversalTreeTest, InsertAndIndexChecks) {
  BuildTree();
  auto item = std::make_unique<TUniversalObject>(1, 0, 0, 0, 0, "neu", nullptr);
  // The list holds two objects, so 2 is the highest allowed position and means appending. The
  // pointer is passed by reference and emptied only on success.
  EXPECT_FALSE(list.Insert(3, item));
  EXPECT_NE(item, nullptr);  // stays with the caller
  EXPECT_EQ(LastText(), "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: 3, Maximal möglicher Wert: 2");
  EXPECT_TRUE(list.Insert(2, item));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "neu"}));
  auto first = std::make_unique<TUniversalObject>(2, 0, 0, 0, 0, "erst", nullptr);
  EXPECT_TRUE(list.Insert(0, first));
  ExpectIndexes(list);
  // 3 is the final position of the object after it has been taken out, not the position of a gap
  // before the move.
  list.Move(0, 3);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "neu", "erst"}));
  ExpectIndexes(list);
  EXPECT_TRUE(list.Exchange(a, b));
  ExpectIndexes(list);
  EXPECT_EQ(list.Get(9), nullptr);
}

TEST_F(UniversalTreeTest, SearchByReferenceTemplate) {
  BuildTree();
  auto refs = [](TUniversalObject* o, const std::string& aText, std::int32_t aNumber) {
    TPropertyList_Short* r = o->PrepareRefList(nullptr);
    // Without a template and without references PrepareRefList yields null, so the list is created
    // by hand with the object as its owner.
    if (!r) {
      o->SetRefs(std::make_unique<TPropertyList_Short>(o));
      r = o->Refs();
    }
    dynamic_cast<TPr_Text_Short&>(*r->NewItem(nullptr, K::pkText)).SetValue_Text(aText);
    dynamic_cast<TPr_LongInt_Short&>(*r->NewItem(nullptr, K::pkLongInt)).SetValueWithInteger(aNumber);
    r->NewItem(nullptr, K::pkLink);
  };
  refs(a2, "x", 1);
  refs(b, "x", 2);
  TPropertyList_Short templ(nullptr);
  dynamic_cast<TPr_Text_Short&>(*templ.NewItem(nullptr, K::pkText)).SetValue_Text("x");
  dynamic_cast<TPr_LongInt_Short&>(*templ.NewItem(nullptr, K::pkLongInt)).SetValueWithInteger(2);
  // The link differs from the empty one in both objects, yet the searches below still succeed:
  // links take no part in the match.
  dynamic_cast<TPr_Link_Short&>(*templ.NewItem(nullptr, K::pkLink)).SetValue_Link("not compared");
  // Both objects carry the text x, so the number 2 decides for B; after the change to 1 the same
  // template finds A2.
  EXPECT_EQ(list.SearchObjectByRef(&templ, false), b);
  dynamic_cast<TPr_LongInt_Short&>(*templ[1]).SetValueWithInteger(1);
  EXPECT_EQ(list.SearchObjectByRef(&templ, false), a2);
  // Confined to the top list the search cannot reach A2, which is a child of A.
  EXPECT_EQ(list.SearchObjectByRef(&templ, true), nullptr);
  dynamic_cast<TPr_Text_Short&>(*templ[0]).SetValue_Text("X");
  EXPECT_EQ(list.SearchObjectByRef(&templ, false), nullptr);  // case-sensitive
  TPropertyList_Short empty(nullptr);
  // An empty template matches nothing, rather than the first object.
  EXPECT_EQ(list.SearchObjectByRef(&empty, false), nullptr);
}

// --- sorts --------------------------------------------------------------------------------

TEST_F(UniversalTreeTest, SortsByNameSortOrderAndReferences) {
  // Two objects: the gap is 1.
  TUniversalList two;
  two.NewItem(1, 0, 0, "x")->SetSortOrder(5);
  two.NewItem(2, 0, 0, "y")->SetSortOrder(-3);
  two.SortOrderSort(true, true);
  EXPECT_EQ(two[0]->ID(), 2);
  two.SortOrderSort(true, false);
  EXPECT_EQ(two[0]->ID(), 1);

  // Signed sort orders, five objects (gap 2, then 1).
  TUniversalList five;
  // The ID repeats the sort order, and the negative values would land behind the positive ones if
  // the order were compared unsigned.
  for (int s : {3, -10, 7, -5, 0}) five.NewItem(s, 0, 0, "o")->SetSortOrder(s);
  five.SortOrderSort(true, true);
  std::vector<std::int32_t> orders;
  for (const auto& o : five) orders.push_back(o->SortOrder());
  EXPECT_EQ(orders, (std::vector<std::int32_t>{-10, -5, 0, 3, 7}));
  ExpectIndexes(five);

  // Equal names keep their order ascending; the descending rule swaps them.
  TUniversalList equal;
  equal.NewItem(1, 0, 0, "Gleich");
  equal.NewItem(2, 0, 0, "Gleich");
  equal.AlphaSort(true, true);
  EXPECT_EQ(equal[0]->ID(), 1);
  equal.AlphaSort(false, true);
  EXPECT_EQ(equal[0]->ID(), 2);

  // Through the child lists.
  BuildTree();
  // Both lists are put into descending order beforehand, and the descending sort has to leave them
  // so.
  a->ChildList()->Exchange(0, 1);
  list.Exchange(0, 1);
  list.AlphaSort(false, false);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Names(*a->ChildList()), (std::vector<std::string>{"A2", "A1"}));
  list.AlphaSort(true, true);
  // The first argument true sorts the called list only, so A's children keep their descending
  // order.
  EXPECT_EQ(Names(*a->ChildList()), (std::vector<std::string>{"A2", "A1"}));
  TUniversalList single;
  single.NewItem(1, 0, 0, "z");
  single.AlphaSort(true, false);
  EXPECT_EQ(single[0]->Name(), "z");
}

TEST_F(UniversalTreeTest, ReferenceComparisonRules) {
  // Builds an object whose references are the given texts followed by the numbers; that order
  // matters because the comparison goes position by position.
  auto object = [this](int aID, std::vector<std::string> aTexts, std::vector<double> aNumbers) {
    TUniversalObject* o = list.NewItem(aID, 0, 0, "o");
    o->SetRefs(std::make_unique<TPropertyList_Short>(o));
    for (const auto& t : aTexts) dynamic_cast<TPr_Text_Short&>(*o->Refs()->NewItem(nullptr, K::pkText)).SetValue_Text(t);
    for (double d : aNumbers)
      dynamic_cast<TPr_Double_Short&>(*o->Refs()->NewItem(nullptr, K::pkDouble)).SetValueWithDouble(d);
    return o;
  };
  TUniversalObject* none = list.NewItem(1, 0, 0, "ohne");
  TUniversalObject* none2 = list.NewItem(2, 0, 0, "ohne");
  TUniversalObject* rb = object(3, {"b"}, {});
  TUniversalObject* a5 = object(4, {"a"}, {5.0});
  TUniversalObject* a3 = object(5, {"a"}, {3.0});
  TUniversalObject* a3b = object(6, {"a"}, {3.0});
  TUniversalObject* num = object(7, {}, {1.0});
  struct TCase {
    TUniversalObject *X, *Y;
    int Expected;
  };
  // No references sort before some. The text decides first, so a with 5 precedes b; with equal
  // texts the numbers decide, 5 after 3.
  const TCase cases[] = {
      {none, none2, 0}, {rb, none, 1}, {none, rb, -1}, {a5, rb, -1},  {rb, a5, 1},
      {a5, a3, 1},      {a3, a3b, 0}, {a3, a5, -1},  {num, a3, 0},  // a double against a text: the comparison ends
  };
  for (const TCase& c : cases) EXPECT_EQ(CompareObjectRefs(c.X, c.Y), c.Expected);

  TUniversalList sorted;
  // Copies are sorted, so the originals stay in list. num is left out: its comparison with a text
  // ends at 0 and gives no order.
  for (TUniversalObject* o : {rb, none, a5, a3}) sorted.CopyItem(o, false, false, 0);
  sorted.RefSort(true);
  std::vector<std::int32_t> ids;
  for (const auto& o : sorted) ids.push_back(o->ID());
  // 1 has no references, then come a with 3, a with 5, and b.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 5, 4, 3}));
}

}  // namespace
}  // namespace cad::object
