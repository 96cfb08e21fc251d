// Change tracking of a tree: counts, change lists into a save list, the step-by-step walk,
// merging a received tree, tree-wide replacements, enumeration and the text searches.

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/save_list.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using testing::ObjectModelTest;

// Builds small trees by hand and checks what the list operations count, collect, walk, merge,
// replace and find in them. Plain creates objects with a cleared status, so a status seen later
// comes from the test or from the operation under test. Walk drains a search that the test has
// started with InitializeSearchNext, and Names turns the result into one string to compare.
// Warnings arrive in Messages, which the tests share with the fixture, and a global switch decides
// whether they are reported.
class ListChangesTest : public ObjectModelTest {
 protected:
  /// Every object of the tree starts with its status cleared.
  static TUniversalObject* Plain(TUniversalList& aList, std::int32_t aID, const std::string& aName,
                                 std::int32_t aTypID = 1) {
    TUniversalObject* o = aList.NewItem(aID, 0, aTypID, aName);
    o->ResetStatus(false);
    return o;
  }
  static std::string Names(const std::vector<TUniversalObject*>& aObjects) {
    std::string s;
    // A blank follows every name, the last one too, so expected strings end in a blank and an
    // empty result is the empty string.
    for (const TUniversalObject* o : aObjects) s += o->Name() + " ";
    return s;
  }
  std::string Walk(TUniversalList& aList) {
    // The search type and order come from the preceding InitializeSearchNext. Running on to the
    // null result also ends the walk, so the same list can be started again afterwards.
    std::vector<TUniversalObject*> out;
    while (TUniversalObject* o = aList.GetNextObject()) out.push_back(o);
    return Names(out);
  }
};

// Tree (status in brackets; new = negative ID):
//   A (1, changed)
//     A1 (-2, new)
//   D (3, deleted)
//     D1 (-4, new, changed)
//       D2 (5)
//   N (-6, new, deleted)
//   P (7)
TEST_F(ListChangesTest, CountOfAllObjectStatusByHand) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, 1, "A");
  a->SetStatus_Changed(true);
  Plain(*a->PrepareChildList(), -2, "A1");
  TUniversalObject* d = Plain(l, 3, "D");
  d->SetStatus_Deleted(true);  // also changed
  TUniversalObject* d1 = Plain(*d->PrepareChildList(), -4, "D1");
  d1->SetStatus_Changed(true);
  Plain(*d1->PrepareChildList(), 5, "D2");
  TUniversalObject* n = Plain(l, -6, "N");
  n->SetStatus_Deleted(true);
  Plain(l, 7, "P");

  int all, isNew, changed, deleted, onlyNew, onlyChanged, onlyDeleted, belowDeleted;
  // The first totals overlap: D1 counts as new and as changed. The last four do not: A1 only new,
  // A only changed, D and N deleted, D1 and D2 below a deleted object make 1 + 1 + 2 + 2 = 6, and
  // the untouched P makes 7.
  l.CountOfAllObjectStatus(all, isNew, changed, deleted, onlyNew, onlyChanged, onlyDeleted, belowDeleted, false);
  EXPECT_EQ(all, 7);
  EXPECT_EQ(isNew, 3);         // A1, D1, N
  EXPECT_EQ(changed, 4);       // A, D, D1, N (deleting marks changed)
  EXPECT_EQ(deleted, 2);       // D, N
  EXPECT_EQ(onlyNew, 1);       // A1 (D1 is below D, N is deleted)
  EXPECT_EQ(onlyChanged, 1);   // A
  EXPECT_EQ(onlyDeleted, 2);   // D, N
  EXPECT_EQ(belowDeleted, 2);  // D1, D2
  // As a type list, new means a negative TypID: none here.
  l.CountOfAllObjectStatus(all, isNew, changed, deleted, onlyNew, onlyChanged, onlyDeleted, belowDeleted, true);
  // Plain gives the objects TypID 1 by default, so the negative IDs of A1, D1 and N no longer make
  // them new.
  EXPECT_EQ(isNew, 0);
  EXPECT_EQ(onlyNew, 0);
  // New objects at every depth.
  EXPECT_EQ(l.CalcListWithChanges(TSearchTyp::stObjectNew), 3);
}

TEST_F(ListChangesTest, WalksInOnePassTwoPassesAndSkippingChildren) {
  TUniversalList l;
  Plain(l, 1, "A")->SetStatus_Changed(true);
  Plain(l, 2, "B")->SetStatus_Deleted(true);
  Plain(l, 3, "C");
  // With this order deleted objects come in a second pass, so B moves behind C although it stands
  // before it in the list.
  l.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orDeletedLast);
  EXPECT_EQ(Walk(l), "A C B ");
  EXPECT_FALSE(l.SearchNextActive()) << "the end ends the walk";
  // B appears among the changed objects because marking it deleted also marks it changed; C has no
  // status and is left out.
  l.InitializeSearchNext(TSearchTyp::stObjectChanged, TOrderKind::orNormal);
  EXPECT_EQ(Walk(l), "A B ");

  // X with children X1 (grandchild X11) and X2, then Y: skipping after X gives Y.
  TUniversalList t;
  TUniversalObject* x = Plain(t, 10, "X");
  TUniversalObject* x1 = Plain(*x->PrepareChildList(), 11, "X1");
  x1->SetParentID(10);
  Plain(*x1->PrepareChildList(), 12, "X11")->SetParentID(11);
  Plain(*x->ChildList(), 13, "X2")->SetParentID(10);
  Plain(t, 20, "Y");
  t.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  EXPECT_EQ(t.GetNextObject(), x);
  // The skip refers to the object handed out last. After X it passes over X1, X11 and X2 in one
  // go, not just the direct children.
  t.SkipChildObjects();
  EXPECT_EQ(t.GetNextObject()->Name(), "Y");
  // After X1 its grandchild X11 is skipped.
  t.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  // This call hands out X and its result is dropped; the next one gives X1, so the skip below
  // leaves out X11 alone and the sibling X2 follows.
  t.GetNextObject();
  EXPECT_EQ(t.GetNextObject(), x1);
  t.SkipChildObjects();
  EXPECT_EQ(t.GetNextObject()->Name(), "X2");
  // Descendants that run to the end: the walk stays where it was before the call.
  TUniversalList e;
  TUniversalObject* last = Plain(e, 30, "Z");
  Plain(*last->PrepareChildList(), 31, "Z1")->SetParentID(30);
  e.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  EXPECT_EQ(e.GetNextObject(), last);
  // Nothing follows the descendants of Z, so there is no object to skip to. The walk stays active
  // and still hands out Z1; a caller cannot count on the skip to keep out the children of the last
  // object.
  e.SkipChildObjects();
  EXPECT_TRUE(e.SearchNextActive());
  EXPECT_EQ(e.GetNextObject()->Name(), "Z1");
  EXPECT_EQ(e.GetNextObject(), nullptr);
}

TEST_F(ListChangesTest, AWalkEndsWhenAnObjectOfItsSnapshotIsReleased) {
  TUniversalList l;
  Plain(l, 1, "A");
  TUniversalObject* b = Plain(l, 2, "B");
  Plain(*b->PrepareChildList(), 21, "B1");
  Plain(l, 3, "C");
  l.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  EXPECT_EQ(l.GetNextObject()->Name(), "A");
  // Added objects are not seen; the walk goes on.
  Plain(l, 4, "D");
  EXPECT_EQ(l.GetNextObject()->Name(), "B");
  // Releasing B (and with it B1) ends the walk: nothing released is handed out.
  EXPECT_TRUE(b->Delete());
  // C is still in the list and not yet visited, but the walk does not go on to it. After a release
  // the caller has to initialize the search again.
  EXPECT_FALSE(l.SearchNextActive());
  EXPECT_EQ(l.GetNextObject(), nullptr);
  // An object taken out without release does not end a walk; a walk of another tree stays.
  TUniversalList other;
  Plain(other, 9, "Z");
  other.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  l.InitializeSearchNext(TSearchTyp::stAll, TOrderKind::orNormal);
  std::unique_ptr<TUniversalObject> taken;
  // The second argument takes over ownership, so A leaves the list but stays alive. The snapshot
  // pointer remains valid, which is why the walk may still hand A out although l no longer holds
  // it.
  l.Delete(0, &taken);
  EXPECT_TRUE(l.SearchNextActive());
  EXPECT_EQ(l.GetNextObject(), taken.get());
  taken.reset();  // released now: the walk over l ends, the one over other does not
  EXPECT_FALSE(l.SearchNextActive());
  EXPECT_EQ(other.GetNextObject()->Name(), "Z");
  // The walk over other has handed out Z but has not reached its null result, so it is still
  // active and is ended explicitly.
  other.DeInitializeSearchNext();
}

TEST_F(ListChangesTest, ChangeListsAreFlatSaveCopies) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, -1, "A");  // new
  a->SetServerInfo(TServerInfo::siPrivateNew);
  auto* len = static_cast<TPr_Double*>(a->PreparePropertyList()->NewItem(-5, "L", K::pkDouble));
  len->SetValue_Double(2.0);  // changed
  a->Props()->NewError(1, 1, "", 0, 0, "Fehler", "");
  auto* fixed = a->Props()->NewItem(6, "fest", K::pkBoolean);
  // Without its initial status this property counts as unchanged. Of the three full properties (L,
  // the error and this one) only L may reach the copy.
  fixed->ResetStatus();
  a->SetRefs(std::make_unique<TPropertyList_Short>(a));
  TPropertyObject_Short* ref = a->Refs()->NewItem(nullptr, K::pkLongInt);
  // Guards the later check: only if the reference value is marked changed beforehand does its
  // cleared status show that collecting the changes reset it.
  ASSERT_TRUE(ref->Status_Changed());
  TUniversalObject* a1 = Plain(*a->PrepareChildList(), 2, "A1");
  TUniversalObject* a11 = Plain(*a1->PrepareChildList(), -3, "A11");
  a11->SetServerInfo(TServerInfo::siOverWriteNewerVersion);
  a11->SetStatus_Changed(true);
  Plain(l, 4, "B");

  TUniversalSaveList save;
  ASSERT_TRUE(l.GetList_With_Changes(save, TSearchTyp::stAllChanging, 0));
  // A1 has no change and is not copied, yet the walk still goes through it to reach A11. With the
  // parent absent from the result, both copies stand on the top level and carry no child lists.
  ASSERT_EQ(save.Count(), 2) << "A and A11, side by side";
  auto* ca = dynamic_cast<TUniversalSaveObject*>(save[0]);
  auto* ca11 = dynamic_cast<TUniversalSaveObject*>(save[1]);
  ASSERT_TRUE(ca && ca11);
  EXPECT_EQ(ca->SourceObject(), a);
  EXPECT_EQ(ca11->SourceObject(), a11);
  EXPECT_EQ(ca->ChildList(), nullptr);
  // The two server infos are treated differently: siPrivateNew of A is dropped from the copy,
  // while siOverWriteNewerVersion of A11 is carried along.
  EXPECT_EQ(ca->ServerInfo(), TServerInfo::siNone);
  EXPECT_EQ(ca11->ServerInfo(), TServerInfo::siOverWriteNewerVersion);
  // The changed full properties without the error property; the reference values copied and
  // the object's own reset.
  ASSERT_EQ(ca->Props()->Count(), 1);
  EXPECT_EQ(ca->Props()->Get(0)->Name(), "L");
  EXPECT_EQ(ca->Props()->Get(0)->SourceProperty(), len);
  ASSERT_EQ(ca->Refs()->Count(), 1);
  EXPECT_FALSE(ref->Status_Changed());

  // At most one.
  ASSERT_TRUE(l.GetList_With_Changes(save, TSearchTyp::stAllChanging, 1));
  // The two copies of the first call are gone, so the target list is emptied before it is filled.
  // The limit of 1 stops after A; the 0 used above sets no limit.
  ASSERT_EQ(save.Count(), 1);
  EXPECT_EQ(save[0]->Name(), "A");
  // No object is marked deleted, so the answer is False, and the copy from the previous call is
  // cleared out as well.
  EXPECT_FALSE(l.GetList_With_Changes(save, TSearchTyp::stObjectToDelete, 0));
  EXPECT_EQ(save.Count(), 0);
}

TEST_F(ListChangesTest, SaveChildListsAndTheMultiListsSaveList) {
  TUniversalSaveObject o(1, 0, 1, 0, 0, "S", nullptr);
  TUniversalSaveList* children = o.PrepareSaveChildList();
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(o.PrepareSaveChildList(), children);
  TUniversalSaveObject plain(2, 0, 1, 0, 0, "T", nullptr);
  // An ordinary child list now exists. PrepareSaveChildList neither converts nor replaces it but
  // answers null, so callers must be ready for null on objects that already have children.
  plain.PrepareChildList();
  EXPECT_EQ(plain.PrepareSaveChildList(), nullptr) << "a child list of another class";

  TPr_MultiList_Short multi(nullptr, nullptr, K::pkMultilist);
  // This object is lost with the plain list. Unlike PrepareSaveChildList, PrepareUniSaveList swaps
  // a list of another class for a new one, and only a list that is already a save list is kept by
  // a second call.
  multi.PrepareUniList()->NewItem(1, 0, 1, "alt");
  TUniversalSaveList* save = multi.PrepareUniSaveList();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->Count(), 0) << "the plain list is replaced";
  EXPECT_EQ(multi.PrepareUniSaveList(), save);
}

TEST_F(ListChangesTest, AddOrUpdateWithTimeMergesOnlyNewerData) {
  struct TCase {
    std::int16_t LocalNr, SourceNr;
    bool Taken;
  } cases[] = {{1, 2, true}, {2, 2, false}, {3, 2, false}};
  for (const auto& c : cases) {
    TUniversalList local;
    TUniversalObject* o = Plain(local, 5, "alt");
    o->SetUpdateNr(c.LocalNr);
    // Both sides get the same date, so the UpdateNr alone decides: 2 against 1 is taken, 2 against
    // 2 and 2 against 3 are not.
    o->SetLastUpdate(100.0);
    TUniversalList received;
    TUniversalObject* s = Plain(received, 5, "neu");
    s->SetUpdateNr(c.SourceNr);
    s->SetLastUpdate(100.0);
    // The flags for created and imageChanged start with the opposite of what is expected, so the
    // checks show that the call writes them even when it takes nothing over.
    bool created = true, changed = false, imageChanged = true, onlySecurity = true;
    TUniversalObject* r = local.AddOrUpdate_WithTime(s, false, false, false, false, created, changed, false,
                                                     imageChanged, onlySecurity, nullptr, false);
    EXPECT_EQ(r, o);
    EXPECT_FALSE(created);
    EXPECT_EQ(changed, c.Taken) << c.LocalNr;
    EXPECT_EQ(o->Name(), c.Taken ? "neu" : "alt") << c.LocalNr;
    EXPECT_FALSE(imageChanged);
  }

  // The 5-second rule of short properties and the skipped error properties.
  TUniversalList local;
  TUniversalObject* o = Plain(local, 5, "O");
  auto* mine = static_cast<TPr_LongInt_Short*>(o->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt));
  mine->SetID(1);
  mine->SetValue_LongInt(1);
  mine->SetLastUpdate(100.0);
  TUniversalList received;
  TUniversalObject* s = Plain(received, 5, "O");
  auto* theirs = static_cast<TPr_LongInt_Short*>(s->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt));
  theirs->SetID(1);
  theirs->SetValue_LongInt(2);
  auto* broken = static_cast<TPr_LongInt_Short*>(s->ShortProps()->NewItem(nullptr, K::pkLongInt));
  broken->SetID(2);
  broken->SetPropServerInfo(TServerInfo::siError);
  bool created, changed, imageChanged, onlySecurity;
  // Dates count in days, so a second is 1/86400. The values 4 and 6 lie on either side of the
  // 5-second tolerance: at 4 the local value 1 stays, at 6 the received 2 replaces it.
  const double second = 1.0 / 86400.0;
  theirs->SetLastUpdate(100.0 + 4 * second);  // equal UpdateNr, only 4 s later: kept
  local.AddOrUpdate_WithTime(s, true, true, false, false, created, changed, false, imageChanged, onlySecurity,
                             nullptr, false);
  EXPECT_EQ(mine->Value_LongInt(), 1);
  EXPECT_EQ(o->ShortProps()->SearchProperty(2), nullptr) << "siError is skipped";
  theirs->SetLastUpdate(100.0 + 6 * second);
  local.AddOrUpdate_WithTime(s, true, true, false, false, created, changed, false, imageChanged, onlySecurity,
                             nullptr, false);
  EXPECT_EQ(mine->Value_LongInt(), 2);
  EXPECT_TRUE(changed);

  // A new object: error properties dropped, the rest reset.
  TUniversalList empty;
  TUniversalObject* added = empty.AddOrUpdate_WithTime(s, true, true, false, false, created, changed, false,
                                                       imageChanged, onlySecurity, nullptr, false);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(created && changed);
  // The source holds the properties 1 and 2, but 2 is marked siError and is dropped here just as
  // in the merge into an existing object. The remaining one comes in unchanged, so received data
  // does not count as a local change.
  ASSERT_EQ(added->ShortProps()->Count(), 1);
  EXPECT_FALSE(added->ShortProps()->Get(0)->Status_Changed());
}

TEST_F(ListChangesTest, UpdateWithOtherListWarnsAboutObjectsWithoutIDs) {
  TUniversalList local;
  TUniversalObject* parent = Plain(local, 1, "Eltern");
  TUniversalList other;
  Plain(other, 0, "OhneID");
  Plain(other, 5, "OhneTyp", 0);
  TUniversalObject* child = Plain(other, 6, "Kind");
  // In the received list this object stands on the top level; only its parent ID says where it
  // belongs, and the update places it by that ID.
  child->SetParentID(1);
  local.Update_WithOtherList(&other, false, false, false, true);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0].Text, "Objekt >OhneID< wird nicht übernommen, da ID=0! (Keine eindeutige Zuordnung möglich)");
  EXPECT_EQ(Messages[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Messages[1].Text,
            "Objekt >OhneTyp< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)");
  // Count covers the top level only: two of the three received objects were refused, and the third
  // went into the child list of Eltern.
  EXPECT_EQ(local.Count(), 1);
  ASSERT_NE(parent->ChildList(), nullptr);
  EXPECT_EQ(parent->ChildList()->Get(0)->Name(), "Kind") << "placed below its parent";
  EXPECT_EQ(local.ListStatus(), TUniListStatus::lsReady);

  // Accepted zeros go in; with value messages off nothing is reported.
  Messages.clear();
  // The switch is global and not tied to a list, so it also silences lists created later until it
  // is set back.
  UniList_ShowValueMessages = false;
  local.Update_WithOtherList(&other, false, true, true, false);
  EXPECT_TRUE(Messages.empty());
  EXPECT_NE(local.SearchObjectByName("OhneID", true, false), nullptr);
  EXPECT_NE(local.SearchObjectByName("OhneTyp", true, false), nullptr);

  // A type list: the TypID decides.
  UniList_ShowValueMessages = true;
  TUniversalList types;
  types.Update_WithOtherList(&other, true, false, false, false);
  // OhneID passes this time although its ID is 0, because a type list looks at the TypID. Only
  // OhneTyp is refused, hence one message instead of two.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, "Typ >OhneTyp< wird nicht übernommen, da TypID=0! (Keine eindeutige Zuordnung möglich)");
  EXPECT_EQ(types.Count(), 1) << "OhneID and Kind share TypID 1: one type";
}

TEST_F(ListChangesTest, ReplacementsOverTheTree) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, 1, "A");
  TUniversalObject* a1 = Plain(*a->PrepareChildList(), -2, "A1");
  a1->SetParentID(1);
  // SetParentID comes after the reset in Plain, so the status is cleared again; otherwise the
  // later check could not tell whether the ID replacement had marked the object changed.
  a1->ResetStatus(false);
  TUniversalObject* a2 = Plain(*a->ChildList(), -3, "A2");
  a2->SetParentID(1);
  TUniversalObject* b = Plain(l, 4, "B");

  // An object with ID -2 exists, but old and new ID are equal, so nothing is replaced and the
  // answer is False.
  EXPECT_FALSE(l.FindAndReplace_ObjectID(-2, -2, 0, 0, true));
  EXPECT_TRUE(l.FindAndReplace_ObjectID(-2, 12, 0, 0, false));
  EXPECT_EQ(a1->ID(), 12);
  EXPECT_FALSE(a1->Status_Changed()) << "stored directly";
  EXPECT_TRUE(l.FindAndReplace_ParentID(1, 0, 10, 0, true, true));
  EXPECT_EQ(a1->ParentID(), 10);
  EXPECT_EQ(a2->ParentID(), 1) << "stopped after the first";
  EXPECT_TRUE(a1->Status_Changed());
  // Without stopping: a match in an earlier child list counts although later ones have none.
  b->PrepareChildList();
  EXPECT_TRUE(l.FindAndReplace_ParentID(1, 0, 10, 0, false, false));
  EXPECT_EQ(a2->ParentID(), 10);
  EXPECT_TRUE(l.FindAndReplace_TypID(1, 9, false));
  EXPECT_EQ(a->TypID(), 9) << "the first object of the tree with TypID 1";
  b->SetSortOrder(3);
  EXPECT_TRUE(l.FindAndReplace_SortOrder(1, 3, 4, false));
  EXPECT_EQ(b->SortOrder(), 4);
  // Only the list itself is searched, not the child lists. A no longer fits since its TypID became
  // 9, and B now has sort order 4, so the top level has no match.
  EXPECT_FALSE(l.FindAndReplace_SortOrder(1, 0, 4, false)) << "A1 has TypID 1 but is in a child list";

  // Property operations reach every object; graphic links also in the short lists.
  auto* link = static_cast<TPr_GraphicLink_Short*>(a2->PreparePropertyListShort()->NewItem(nullptr, K::pkGraphicLink));
  link->SetGraphicTyp(2);
  link->SetZeichnungsID(-8);
  EXPECT_TRUE(l.FindAndReplace_GraphicLink_ID(2, -8, 80, true, false));
  EXPECT_EQ(link->ZeichnungsID(), 80);
  auto* num = static_cast<TPr_Double*>(b->PreparePropertyList()->NewItem(-1, "N", K::pkDouble));
  num->SetUnitDefID(-3);
  EXPECT_TRUE(l.FindAndReplace_UnitDefID(-3, 30, true, true));
  EXPECT_EQ(num->UnitDefID(), 30);
  auto* val = b->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt);
  val->SetID(-1);
  EXPECT_TRUE(l.FindAndReplace_ShortPropID(0, -1, 7, true, false));
  EXPECT_EQ(val->ID(), 7);

  // Image conversion over the whole tree.
  EXPECT_FALSE(l.ConvertPropertyKind_ImagesToStreams());
  a1->PreparePropertyList()->NewItem(3, "Bild", K::pkImage);
  EXPECT_TRUE(a->ChildList()->ConvertPropertyKind_ImagesToStreams()) << "from the top list";
  EXPECT_EQ(a1->Props()->Get(0)->PropertyKind(), K::pkStream);
  TUniversalList none;
  EXPECT_FALSE(none.ConvertPropertyKind_StreamsToImages());
}

TEST_F(ListChangesTest, EnumItemsReportsListsObjectsAndProperties) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, 1, "A");
  a->SetRefs(std::make_unique<TPropertyList_Short>(a));
  a->Refs()->NewItem(nullptr, K::pkLongInt);
  a->PreparePropertyList()->NewItem(1, "p", K::pkBoolean);
  Plain(*a->PrepareChildList(), 2, "C");
  std::string text;
  std::vector<int> events;
  auto proc = [&](TUniDataDef d, TUniversalList*, TUniversalObject*, TPropertyList*, TPropertyList_Short*,
                  TCustomPropertyObject*, std::string& t) {
    events.push_back(static_cast<int>(d));
    // The text is passed by reference through the whole enumeration. One dot per event lets the
    // length check below show that the same string reached every call.
    t += '.';
  };
  l.EnumItems(proc, true, true, text);
  // list, A, refs (with their value), props (with p), child list with C, end of A, end of list
  EXPECT_EQ(events, (std::vector<int>{0, 2, 4, 8, 14, 15, 9, 5, 6, 12, 13, 7, 0, 2, 3, 1, 3, 1}));
  EXPECT_EQ(text.size(), events.size());
  events.clear();
  l.EnumItems(proc, false, false, text);
  // With both flags off, the eight events for the full properties and for the child list with C
  // drop out, so 18 become 10. The events of the references remain.
  EXPECT_EQ(events, (std::vector<int>{0, 2, 4, 8, 14, 15, 9, 5, 3, 1}));
}

TEST_F(ListChangesTest, NameSearchByPatternOptionsAndInclusion) {
  TUniversalList l;
  Plain(l, 1, "Ankerplatte");
  TUniversalObject* b = Plain(l, 2, "ANKER");
  Plain(*b->PrepareChildList(), 3, "Dübelanker");
  Plain(l, 4, "Platte")->SetObjectStatusBit(0, true);
  // Options are status bits of the pattern object, not arguments. Bit 5 admits objects whose
  // status bit 0 is clear, bit 6 those where it is set, as on Platte; the other bits only shape
  // the name comparison.
  const std::uint32_t caseSensitive = 1u << 1, whole = 1u << 2, star = 1u << 3, clear = 1u << 5, set = 1u << 6;
  // Without options a name matches when it contains the pattern in any case. With whole, the
  // pattern must cover the name, and with star the asterisk stands for any run of characters, also
  // an empty one: "*anker" finds ANKER and Dübelanker but not Ankerplatte.
  struct TCase {
    std::string Pattern;
    std::uint32_t Options;
    std::string Found;
  } cases[] = {
      {"anker", clear, "Ankerplatte ANKER Dübelanker "},
      {"Anker", clear | caseSensitive, "Ankerplatte "},
      {"anker", clear | whole, "ANKER "},
      {"anker*", clear | whole | star, "Ankerplatte ANKER "},
      {"*anker", clear | whole | star, "ANKER Dübelanker "},
      {"platte", clear | set, "Ankerplatte Platte "},
      {"platte", set, "Platte "},
      {"platte", 0, ""},  // neither 5 nor 6: nothing is included
  };
  for (const auto& c : cases) {
    TUniversalObject search(0, 0, 0, 0, 0, c.Pattern, nullptr);
    search.SetObjectStatus_AsInteger(static_cast<std::int32_t>(c.Options));
    TUniversalList result;
    int count = 0;
    EXPECT_EQ(l.SearchNameEx(search, result, count, 7, 42), !c.Found.empty()) << c.Pattern;
    std::string found;
    for (const auto& o : result) {
      found += o->Name() + " ";
      EXPECT_EQ(o->SelectedIndex(), 7);
      EXPECT_EQ(o->TypID(), 42) << "object art 7 takes the assignment type";
      // The results are flat copies: ANKER has Dübelanker below it in the tree, but its copy comes
      // without the child, which is reported as a hit of its own.
      EXPECT_EQ(o->ChildList(), nullptr);
    }
    EXPECT_EQ(found, c.Found) << c.Pattern << " " << c.Options;
    EXPECT_EQ(count, result.Count());
  }
  // Results put into a list of the searched tree itself: the matches are taken first, so the
  // copies are not found again.
  TUniversalObject search(0, 0, 0, 0, 0, "anker", nullptr);
  search.SetObjectStatusBit(5, true);
  int count = 0;
  EXPECT_TRUE(l.SearchNameEx(search, *b->ChildList(), count, 0, 0));
  EXPECT_EQ(count, 3);
  // The list held Dübelanker and receives copies of the three matches, 1 + 3 = 4. Searching while
  // appending would meet the copies again.
  EXPECT_EQ(b->ChildList()->Count(), 4);
}

TEST_F(ListChangesTest, PropertyNameSearchAndReferenceSearch) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, 1, "A");
  a->PreparePropertyList()->NewItem(1, "Breite", K::pkDouble);
  auto* table = static_cast<TPr_Table*>(a->Props()->NewItem(2, "Tab", K::pkTable));
  table->HeaderRow().NewItem(3, "Breite der Spalte", K::pkDouble);
  table->HeaderRow().NewItem(4, "Höhe", K::pkDouble);
  TUniversalObject search(0, 0, 0, 0, 0, "breite", nullptr);
  TUniversalList result;
  int count = 0;
  EXPECT_TRUE(l.SearchPropNameEx(search, result, count, 3, false));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(result[0]->Props()->Get(0)->Name(), "Breite");
  EXPECT_EQ(result[0]->SelectedIndex(), 3);
  EXPECT_TRUE(l.SearchPropNameEx(search, result, count, 3, true));
  ASSERT_EQ(count, 2);
  const auto* found = dynamic_cast<const TPr_Table*>(result[1]->Props()->Get(0));
  ASSERT_NE(found, nullptr) << "the column inside a copy of its table";
  // The table has two columns, but the copy holds only the one whose name matched; Höhe is left
  // out. The caller sees the hit together with the table it belongs to.
  ASSERT_EQ(found->ColCount(), 1);
  EXPECT_EQ(found->GetCol(0)->Name(), "Breite der Spalte");

  // References: position 0 selected, position 1 not.
  auto refs = [](TUniversalObject& o, std::int32_t v0, std::int32_t v1) {
    // The values get no IDs; the search compares them by position, so the order of the two NewItem
    // calls matters.
    o.SetRefs(std::make_unique<TPropertyList_Short>(&o));
    static_cast<TPr_LongInt_Short*>(o.Refs()->NewItem(nullptr, K::pkLongInt))->SetValue_LongInt(v0);
    static_cast<TPr_LongInt_Short*>(o.Refs()->NewItem(nullptr, K::pkLongInt))->SetValue_LongInt(v1);
  };
  TUniversalList r;
  refs(*Plain(r, 1, "gleich"), 5, 1);
  refs(*Plain(r, 2, "anders"), 6, 1);
  Plain(r, 3, "ohne");
  TUniversalObject pattern(0, 0, 0, 0, 0, "", nullptr);
  refs(pattern, 5, 9);
  // The boolean at a position says whether the reference value at that position is compared. The
  // second one is not set to true, so the 9 in the pattern does no harm although both objects hold
  // 1 there.
  static_cast<TPr_Boolean*>(pattern.PreparePropertyList()->NewItem(1, "", K::pkBoolean))->SetValue_Boolean(true);
  pattern.Props()->NewItem(2, "", K::pkBoolean);
  for (bool option8 : {false, true}) {
    pattern.SetObjectStatusBit(8, option8);
    TUniversalList hits;
    int n = 0;
    EXPECT_TRUE(r.SearchRefEx(pattern, hits, n, 0, 99));
    ASSERT_EQ(n, 1);
    // Bit 8 turns the comparison round: 5 against 6 then counts as the hit. The object without
    // references is not found either way, so it does not count as different.
    EXPECT_EQ(hits[0]->Name(), option8 ? "anders" : "gleich");
    EXPECT_EQ(hits[0]->TypID(), 1) << "object art 0 keeps the type";
  }
}


TEST_F(ListChangesTest, LatestDatesImageIndexesAndPlainAddOrUpdate) {
  TUniversalList l;
  TUniversalObject* a = Plain(l, 1, "A", 5);
  a->SetLastUpdate(10.0);
  TUniversalObject* c = Plain(*a->PrepareChildList(), 2, "C", 6);
  c->SetLastUpdate(30.0);
  c->SetParentID(1);
  auto* p = a->PreparePropertyList()->NewItem(1, "p", K::pkBoolean);
  p->SetLastUpdate(20.0);
  // The first flag leaves out property dates, the second stays on this level. With both set only
  // the 10 of A counts; admitting properties gives the 20 of p, and admitting child lists the 30
  // of C.
  EXPECT_EQ(l.MaxItemDate(true, true), 10.0);
  EXPECT_EQ(l.MaxItemDate(false, true), 20.0);
  EXPECT_EQ(l.MaxItemDate(true, false), 30.0);
  EXPECT_EQ(l.MaxItemDateByParent(1), 30.0);
  // A parent ID that no object refers to gives 0.0 as the date, not an error.
  EXPECT_EQ(l.MaxItemDateByParent(9), 0.0);

  TUniversalList types;
  TUniversalObject* t = Plain(types, 100, "T", 5);
  t->SetImageIndex(3);
  t->SetSelectedIndex(4);
  c->SetImageIndex(9);
  l.UpdateImageIndex_WithTypList(&types, true);
  // Objects and types are matched by TypID, here 5 on both sides; the ID 100 of the type plays no
  // part.
  EXPECT_EQ(a->ImageIndex(), 3);
  EXPECT_EQ(a->SelectedIndex(), 4);
  EXPECT_EQ(c->ImageIndex(), 9) << "one level only";
  l.UpdateImageIndex_WithTypList(&types, false);
  // An object without a matching type does not keep its old image index: the 9 is overwritten with
  // 0.
  EXPECT_EQ(c->ImageIndex(), 0) << "no type 6";

  // By ID in this list only; the status reset with the flag.
  TUniversalObject incoming(2, 0, 6, 0, 0, "C neu", nullptr);
  TUniversalObject* added = l.AddOrUpdate(&incoming, false, false, true);
  ASSERT_NE(added, nullptr);
  EXPECT_NE(added, c) << "C is in a child list";
  EXPECT_EQ(l.Count(), 2);
  EXPECT_FALSE(added->Status_Changed());
  incoming.SetName("C neuer");
  // The earlier call put an object with ID 2 on the top level, so this one finds it and updates it
  // in place instead of adding a third object.
  EXPECT_EQ(l.AddOrUpdate(&incoming, false, false, false), added);
  EXPECT_EQ(added->Name(), "C neuer");
  EXPECT_EQ(l.AddOrUpdate(nullptr, false, false, false), nullptr);
}

}  // namespace
}  // namespace cad::object
