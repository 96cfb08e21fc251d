// The save list: a working tree's changes copied into it, a server answer built by hand with
// every answer code at every level, the ID changes carried into other lists, and the filters.

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/save_list.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using K = TPropertyKind;
using S = TServerInfo;
using testing::ObjectModelTest;

/// Working tree:
///   N  (-1, new): full property L (-5, new, double), table T (-6) with columns C1 (-7), C2 (-8);
///                 short value V (-9) and a short table (ID -6) with rows R1 (-1), R2 (-2)
///     N1 (-2, new child)
///   D  (3, deleted)
///     D1 (4, changed child)
///   X  (10, changed)
///   Y  (11, changed)
class SaveListTest : public ObjectModelTest {
 protected:
  // The order of the steps matters: the tree gets its IDs and statuses first, then `save` collects
  // the changes, then `answer` copies `save`. A status set on the tree afterwards would not be in
  // either list. N and N1 are not reset, so they count as changed by the status a fresh item
  // starts with.
  void SetUp() override {
    ObjectModelTest::SetUp();
    n = work.NewItem(-1, 0, 7, "N");
    len = static_cast<TPr_Double*>(n->PreparePropertyList()->NewItem(-5, "L", K::pkDouble));
    table = static_cast<TPr_Table*>(n->Props()->NewItem(-6, "T", K::pkTable));
    table->HeaderRow().NewItem(-7, "C1", K::pkLongInt);
    table->HeaderRow().NewItem(-8, "C2", K::pkLongInt);
    // Brings the stored widths in line with the two columns just added. The test of direct
    // deletions expects one width left after one column goes.
    table->UpdateColWidthMemory();
    // Created without a defining property, so it has no source to refer to and its ID is set by
    // hand.
    value = static_cast<TPr_LongInt_Short*>(n->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt));
    value->SetID(-9);
    // Bound to the full table T, so the rows made below get one cell per column, carrying the
    // column IDs -7 and -8.
    rows = static_cast<TPr_Table_Short*>(n->ShortProps()->NewItem(table, K::pkTable));
    rows->SetID(-6);
    // The argument -1 is not the row's ID. Both calls pass it, yet the rows come out as -1 and -2,
    // and the expectations below depend on those two numbers.
    r1 = rows->NewRow_WithDefaultValues(-1);
    r2 = rows->NewRow_WithDefaultValues(-1);
    n1 = n->PrepareChildList()->NewItem(-2, 0, 7, "N1");
    d = work.NewItem(3, 0, 7, "D");
    // Reset comes before the flag is set; the other way round it would wipe the deleted mark. D1,
    // X and Y follow the same order.
    d->ResetStatus(true);
    d->SetStatus_Deleted(true);
    d1 = d->PrepareChildList()->NewItem(4, 0, 7, "D1");
    d1->ResetStatus(true);
    d1->SetStatus_Changed(true);
    d1->SetParentID(3);
    x = work.NewItem(10, 0, 7, "X");
    x->ResetStatus(true);
    x->SetStatus_Changed(true);
    y = work.NewItem(11, 0, 7, "Y");
    y->ResetStatus(true);
    y->SetStatus_Changed(true);
    // Flattens the tree: N1 and D1 become entries of their own, giving 0 N, 1 N1, 2 D, 3 D1, 4 X,
    // 5 Y. The copies remember the working objects they came from, which is how an answer finds
    // its way back into `work`.
    ASSERT_TRUE(work.GetList_With_Changes(save, TSearchTyp::stAllChanging, 0));
    ASSERT_EQ(save.Count(), 6);  // N, N1, D, D1, X, Y side by side
    // A separate copy with the same length and order as `save`. The two are later walked pair by
    // pair by position, so tests edit fields and codes in `answer` but do not add or remove
    // entries.
    answer.Assign(&save, false, true, 0, false);
    // The handlers write one line per conflict into `events`, so a test can check the order of the
    // walk as well as the number of conflicts.
    save.OnUONameAlreadyExistsCheck = [this](TUniversalSaveList*, TUniversalObject* aBefore, TUniversalObject*) {
      events.push_back("name " + aBefore->Name());
    };
    save.OnUOErrorCheck = [this](TUniversalSaveList*, TUniversalObject* aBefore, TUniversalObject*) {
      events.push_back("error " + aBefore->Name());
    };
    save.OnPropNewObjectExistsCheck = [this](TUniversalSaveList*, TCustomPropertyObject* aBefore,
                                             TCustomPropertyObject*, TPropertySource aSource,
                                             TCustomPropertyObject* aTable, TRowPropertyList_Short*) {
      // `aTable` is set when the property is a column of a table and null when it belongs directly
      // to an object; the suffix makes the two cases distinguishable.
      events.push_back("newer prop " + std::to_string(aBefore->ID()) + " " + std::string(core::EnumName(aSource)) +
                       (aTable ? " in table" : ""));
    };
    save.OnTableRowErrorCheck = [this](TUniversalSaveList*, TRowPropertyList_Short* aBefore,
                                       TRowPropertyList_Short*, TPropertyObject_Short*) {
      events.push_back("row error " + std::to_string(aBefore->RowID()));
    };
  }

  // Index into the flat answer, by the positions set up above: A(0) is N, A(3) is D1, A(5) is Y.
  TUniversalObject* A(int i) const { return answer[i]; }
  /// The answer for N: new object 101, L new 105, column C1 new 107, C2 newer elsewhere, V
  /// changed, row R1 new 201, R2 an error; N1 new 102; D deleted; D1 changed; X name exists;
  /// Y an error.
  void AnswerEverything() {
    TUniversalObject* an = A(0);
    an->SetServerInfo(S::siPrivateNew);
    an->SetID(101);
    // N moves from type 7 to type 70. The tests of type changes and of property records rely on
    // these two numbers.
    an->SetTypID(70);
    an->SetLastUpdate(500.0);
    an->SetUpdateNr(3);
    TPropertyObject* al = an->Props()->Get(0);
    al->SetPropServerInfo(S::siPrivateNew);
    al->SetID(105);
    al->SetUpdateNr(4);
    auto* at = static_cast<TPr_Table*>(an->Props()->Get(1));
    // The table is only changed and keeps its ID -6, while its columns carry codes of their own:
    // -7 becomes 107 and -8 ends in a conflict.
    at->SetPropServerInfo(S::siPrivateChanged);
    at->GetCol(0)->SetPropServerInfo(S::siPrivateNew);
    at->GetCol(0)->SetID(107);
    at->GetCol(1)->SetPropServerInfo(S::siNewerObjectExists);
    an->ShortProps()->Get(0)->SetPropServerInfo(S::siPrivateChanged);
    an->ShortProps()->Get(0)->SetUpdateNr(6);
    auto* ar = static_cast<TPr_Table_Short*>(an->ShortProps()->Get(1));
    ar->GetRow(0)->SetPropServerInfo(S::siPrivateNew);
    ar->GetRow(0)->SetRowID(201);
    ar->GetRow(1)->SetPropServerInfo(S::siError);
    A(1)->SetServerInfo(S::siPrivateNew);
    A(1)->SetID(102);
    A(1)->SetParentID(101);  // the server knows the parent by its new ID
    A(2)->SetServerInfo(S::siPrivateDeleted);
    A(3)->SetServerInfo(S::siPrivateChanged);
    // A value the working tree does not have, so finding 9 in D1 proves that the field came from
    // the answer.
    A(3)->SetSecurityValue(9);
    A(4)->SetServerInfo(S::siNameAlreadyExists);
    A(5)->SetServerInfo(S::siError);
  }

  // `work` is declared before `save` and therefore destroyed after it, so the copies' links to
  // their source objects do not outlive the tree.
  TUniversalList work;
  TUniversalSaveList save;
  TUniversalList answer;
  // Borrowed pointers into `work`, which owns the objects. After an update that carries out
  // deletions directly, those to deleted items (D, D1, L, V, R1) must not be followed any more.
  TUniversalObject *n = nullptr, *n1 = nullptr, *d = nullptr, *d1 = nullptr, *x = nullptr, *y = nullptr;
  TPr_Double* len = nullptr;
  TPr_Table* table = nullptr;
  TPr_LongInt_Short* value = nullptr;
  TPr_Table_Short* rows = nullptr;
  TRowPropertyList_Short *r1 = nullptr, *r2 = nullptr;
  std::vector<std::string> events;
};

// With the second argument false, a deletion is only marked: D stays in the tree with
// siDeletedSuccess, and `d` can still be read afterwards.
TEST_F(SaveListTest, AnswerAppliedAtEveryLevelMarkingDeletions) {
  // Each switch turns on the recording of one kind of change. They must be set before the update,
  // because the records are made while the answer is applied.
  save.SaveNewValues = save.SaveDeletedValues = save.SaveNewTableRows = save.SaveNewTableCols = true;
  AnswerEverything();
  // Conflicts: C2 (newer), R2 (row error), X (name), Y (error).
  EXPECT_EQ(save.Update_SavedListFromServer(&answer, false, false, false), 4);
  // N is finished completely, with its columns before its rows, before the walk goes on to X and
  // Y.
  EXPECT_EQ(events, (std::vector<std::string>{"newer prop -8 psTableProperty in table", "row error -2", "name X",
                                              "error Y"}));
  // Objects: new IDs and the server's fields.
  EXPECT_EQ(n->ID(), 101);
  EXPECT_EQ(n->LastUpdate(), 500.0);
  EXPECT_EQ(n->UpdateNr(), 3);
  EXPECT_EQ(n->ServerInfo(), S::siNone);
  EXPECT_FALSE(n->Status_Changed());
  EXPECT_EQ(n1->ID(), 102);
  EXPECT_EQ(n1->ParentID(), 101);
  EXPECT_EQ(d->ServerInfo(), S::siDeletedSuccess);
  EXPECT_EQ(save[2]->ServerInfo(), S::siDeletedSuccess);
  EXPECT_EQ(d1->SecurityValue(), 9);
  EXPECT_FALSE(d1->Status_Changed());
  // Properties, columns, short values, rows.
  EXPECT_EQ(len->ID(), 105);
  EXPECT_EQ(len->UpdateNr(), 4);
  EXPECT_FALSE(len->Status_Changed());
  EXPECT_EQ(table->GetCol(0)->ID(), 107);
  // A column in conflict keeps its old ID, as does the row R2 checked below.
  EXPECT_EQ(table->GetCol(1)->ID(), -8);
  EXPECT_EQ(value->ID(), -9) << "a short value keeps its ID";
  EXPECT_EQ(value->UpdateNr(), 6);
  EXPECT_EQ(r1->RowID(), 201);
  EXPECT_EQ(r2->RowID(), -2);

  // The change tables.
  ASSERT_EQ(save.CountOfSavedNewObject(), 2);
  EXPECT_EQ(save.GetSNewObject(0).OldID, -1);
  EXPECT_EQ(save.GetSNewObject(0).NewID, 101);
  EXPECT_EQ(save.GetSNewObject(0).Referenz, n);
  EXPECT_EQ(save.GetSNewObject(1).NewID, 102);
  ASSERT_EQ(save.CountOfSavedNewProps(), 1);
  EXPECT_EQ(save.GetSNewProp(0).OldPropID, -5);
  EXPECT_EQ(save.GetSNewProp(0).NewPropID, 105);
  EXPECT_EQ(save.GetSNewProp(0).ID, 101) << "the owning object's new ID";
  ASSERT_EQ(save.SavedNewTableCol().size(), 1u);
  EXPECT_EQ(save.GetSNewTableCol(0).OldColID, -7);
  // The record names the table by -6, since only the column received a new ID.
  EXPECT_EQ(save.GetSNewTableCol(0).TablePropID, -6);
  ASSERT_EQ(save.SavedNewTableRows().size(), 1u);
  EXPECT_EQ(save.GetSNewTableRow(0).OldRowID, -1);
  EXPECT_EQ(save.GetSNewTableRow(0).NewRowID, 201);
  ASSERT_EQ(save.CountOfDeletedObject(), 1);
  EXPECT_EQ(save.GetDeletedObject(0).Referenz, d);
  // V was answered as changed, not as new, so it leaves no record here although its ID is
  // negative.
  EXPECT_EQ(save.CountOfSavedNewShortProps(), 0);
  EXPECT_EQ(save.CountOfDeletedShortProps(), 0);
}

// Only N is answered, so N1's new parent cannot come from its own answer entry. The last argument,
// true, makes the update pass N's new ID and ID2 down to the children in the working tree.
TEST_F(SaveListTest, ANewObjectsChildrenTakeItsNewIDAsParent) {
  A(0)->SetServerInfo(S::siPrivateNew);
  A(0)->SetID(101);
  A(0)->SetID2(2);
  // Clears the status a fresh item has; without this the last check would hold even if the parent
  // had been written past the setters.
  n1->ResetStatus(false);
  save.Update_SavedListFromServer(&answer, false, false, true);
  EXPECT_EQ(n1->ParentID(), 101);
  EXPECT_EQ(n1->ParentID2(), 2);
  EXPECT_TRUE(n1->Status_Changed()) << "through the setters";
}

TEST_F(SaveListTest, ConflictsCountWithoutHandlers) {
  save.OnUONameAlreadyExistsCheck = nullptr;
  save.OnUOErrorCheck = nullptr;
  save.OnPropNewObjectExistsCheck = nullptr;
  save.OnTableRowErrorCheck = nullptr;
  AnswerEverything();
  // Replaces the error code AnswerEverything gave R2. That leaves C2, X and Y, hence 3 instead of
  // 4.
  static_cast<TPr_Table_Short*>(A(0)->ShortProps()->Get(1))->GetRow(1)->SetPropServerInfo(S::siNameAlreadyExists);
  EXPECT_EQ(save.Update_SavedListFromServer(&answer, false, false, false), 3) << "a row's name conflict adds nothing";
  EXPECT_EQ(save.CountOfSavedNewObject(), 0) << "the switches are off";
}

TEST_F(SaveListTest, DeletionsCarriedOutDirectlyAfterTheWalk) {
  save.SaveDeletedValues = save.SaveDeletedTableRows = true;
  // D deleted with its changed child D1 as the next pair; in N a property, a column, a short
  // value, a row and a cell of the other row.
  A(0)->SetServerInfo(S::siPrivateChanged);
  // Neither the full table nor the short table gets a code of its own, and row R2 gets none
  // either. The deletions inside them are still found and carried out.
  A(0)->Props()->Get(0)->SetPropServerInfo(S::siPrivateDeleted);
  static_cast<TPr_Table*>(A(0)->Props()->Get(1))->GetCol(1)->SetPropServerInfo(S::siPrivateDeleted);
  A(0)->ShortProps()->Get(0)->SetPropServerInfo(S::siPrivateDeleted);
  auto* ar = static_cast<TPr_Table_Short*>(A(0)->ShortProps()->Get(1));
  ar->GetRow(0)->SetPropServerInfo(S::siPrivateDeleted);
  ar->GetRow(1)->Get(0)->SetPropServerInfo(S::siPrivateDeleted);
  A(2)->SetServerInfo(S::siPrivateDeleted);
  // D1 is paired after D, which owns it. If D were freed as soon as its pair was read, writing 9
  // into D1 would touch a freed object, so the removals have to wait for the end of the walk.
  A(3)->SetServerInfo(S::siPrivateChanged);
  A(3)->SetSecurityValue(9);
  // The second argument, true, removes the items from the working tree instead of marking them.
  // Deletions are not conflicts, so the result is 0.
  EXPECT_EQ(save.Update_SavedListFromServer(&answer, true, false, false), 0);

  // The tree had four top-level objects, N, D, X and Y.
  EXPECT_EQ(work.Count(), 3) << "D is gone with D1";
  EXPECT_EQ(work.SearchObjectByID(4, 0, false), nullptr);
  ASSERT_EQ(n->Props()->Count(), 1);
  EXPECT_EQ(n->Props()->Get(0), table);
  EXPECT_EQ(table->ColCount(), 1);
  EXPECT_EQ(table->ColWidths().Count(), 1) << "the width went with its column";
  ASSERT_EQ(n->ShortProps()->Count(), 1);
  EXPECT_EQ(n->ShortProps()->Get(0), rows);
  ASSERT_EQ(rows->RowCount(), 1);
  EXPECT_EQ(rows->GetRow(0), r2);
  // R2 lost its cell for C1 while the full table lost column C2. The remaining cell -8 therefore
  // outlives its definition, and its source pointer has to be cleared.
  ASSERT_EQ(r2->Count(), 1);
  EXPECT_EQ(r2->Get(0)->ID(), -8);
  EXPECT_EQ(r2->Get(0)->SourceProperty(), nullptr) << "its column went";
  // The sent list is marked; records of what was freed point at nothing.
  EXPECT_EQ(save[2]->ServerInfo(), S::siDeletedSuccess);
  EXPECT_EQ(save[0]->Props()->Get(0)->PropServerInfo(), S::siDeletedSuccess);
  EXPECT_EQ(dynamic_cast<TUniversalSaveObject*>(save[2])->SourceObject(), nullptr);
  EXPECT_EQ(dynamic_cast<TUniversalSaveObject*>(save[3])->SourceObject(), nullptr) << "D1 went with D";
  EXPECT_EQ(save[0]->Props()->Get(0)->SourceProperty(), nullptr);
  // The record keeps its own copy of the ID, so 3 can still be read after the object itself is
  // gone.
  ASSERT_EQ(save.CountOfDeletedObject(), 1);
  EXPECT_EQ(save.GetDeletedObject(0).ID, 3);
  EXPECT_EQ(save.GetDeletedObject(0).Referenz, nullptr);
  // Only L is in this table; the deleted column C2 is not counted among the properties.
  ASSERT_EQ(save.CountOfDeletedProps(), 1);
  EXPECT_EQ(save.GetDeletedProp(0).PropID, -5);
  EXPECT_EQ(save.GetDeletedProp(0).PropReferenz, nullptr);
  ASSERT_EQ(save.DeletedTableRows().size(), 1u);
  EXPECT_EQ(save.GetDeletedTableRow(0).RowID, -1);
}

TEST_F(SaveListTest, EmptyListsMismatchesAndPlainObjectsInTheSentList) {
  TUniversalSaveList empty;
  EXPECT_EQ(empty.Update_SavedListFromServer(nullptr, true, true, true), 0);
  TUniversalList shorter;
  shorter.NewItem(1, 0, 1, "eins");
  // One entry against six: nothing is applied, a message is recorded and the result is 0.
  EXPECT_EQ(save.Update_SavedListFromServer(&shorter, false, false, false), 0);
  ASSERT_EQ(Messages.size(), 1u);
  // `rfind` with position 0 tests for a prefix, so the rest of the message may vary.
  EXPECT_EQ(LastText().rfind("Die vom Server aktualisierte Liste hat nicht die gleiche Länge", 0), 0u);
  // This switch chooses how a length mismatch is reported: as a message while on, as an exception
  // once off.
  UniList_ShowErrorMessages = false;
  EXPECT_THROW(save.Update_SavedListFromServer(&shorter, false, false, false), EUniListError);

  // A plain object in the sent list is skipped and the walks stay in step.
  TUniversalSaveList mixed;
  // Has no source object to write back to, unlike the entry made by CopySaveItem.
  mixed.NewItem(50, 0, 1, "plain");
  mixed.CopySaveItem(x, false, false);
  TUniversalList reply;
  reply.Assign(&mixed, false, false, 0, false);
  reply[0]->SetServerInfo(S::siPrivateNew);
  reply[0]->SetID(999);
  reply[1]->SetServerInfo(S::siPrivateChanged);
  reply[1]->SetUpdateNr(12);
  EXPECT_EQ(mixed.Update_SavedListFromServer(&reply, false, false, false), 0);
  EXPECT_EQ(x->UpdateNr(), 12);
  // 999 belongs to the plain entry. If the skip moved only one of the two lists forward, X would
  // be paired with the wrong answer.
  EXPECT_EQ(x->ID(), 10);
}

TEST_F(SaveListTest, RecordedChangesReachOtherTreesAndNumberLists) {
  save.SaveNewValues = save.SaveNewTableRows = true;
  AnswerEverything();
  save.Update_SavedListFromServer(&answer, false, false, false);

  std::vector<std::string> calls;
  // Prints a call as "art:old>new oldProp>newProp oldDetail>newDetail". The first number is simply
  // what the caller passed in, which shows which update made the call.
  auto proc = [&](int aArt, std::int32_t aOld, std::int32_t aNew, std::uint8_t, std::uint8_t, std::int32_t aOldProp,
                  std::int32_t aNewProp, std::int32_t aOldDetail, std::int32_t aNewDetail) {
    calls.push_back(std::to_string(aArt) + ":" + std::to_string(aOld) + ">" + std::to_string(aNew) + " " +
                    std::to_string(aOldProp) + ">" + std::to_string(aNewProp) + " " + std::to_string(aOldDetail) +
                    ">" + std::to_string(aNewDetail));
  };
  save.AfterObjectIDChangeUpdate(1, false, proc);
  save.AfterTableRowIDChangeUpdate(2, proc);
  // For a row the object and table IDs appear twice unchanged, and only the detail pair differs:
  // -1 becomes 201.
  EXPECT_EQ(calls, (std::vector<std::string>{"1:-1>101 0>0 0>0", "1:-2>102 0>0 0>0", "2:101>101 -6>-6 -1>201"}));
  calls.clear();
  TUniversalList objects;
  objects.NewItem(20, 0, 7, "a");
  objects.NewItem(21, 0, 8, "b");
  objects.NewItem(22, 0, 70, "c");
  // One call is made per object whose type matches the record. Types 7, 8 and 70 are offered and
  // L's record holds 70, so only object 22 is reported, not object 20 with N's former type.
  save.AfterPropIDChangeUpdate(3, false, &objects, proc);
  EXPECT_EQ(calls, (std::vector<std::string>{"3:22>22 -5>105 0>0"})) << "the record holds the new type";
  calls.clear();
  // With true the same records are reported by type instead of by ID. N1's pair 7>7 is passed on
  // too, although nothing changed.
  save.AfterObjectIDChangeUpdate(4, true, proc);
  EXPECT_EQ(calls, (std::vector<std::string>{"4:7>70 0>0 0>0", "4:7>7 0>0 0>0"}));

  // A second tree that still uses the old IDs: parents, choose rows, short property IDs.
  TUniversalList second;
  TUniversalObject* ref = second.NewItem(-1, 0, 70, "Verweis");
  ref->ResetStatus(false);
  TUniversalObject* child = second.NewItem(30, 0, 1, "Kind");
  child->SetParentID(-1);
  // Must follow SetParentID, which marks the object as changed; otherwise the later check of the
  // status would say nothing.
  child->ResetStatus(false);
  auto* v = ref->PreparePropertyListShort()->NewItem(nullptr, K::pkLongInt);
  v->SetID(-5);
  v->ResetStatus();
  save.Update_SavedObjectIDDefinition(&second);
  EXPECT_EQ(ref->ID(), 101);
  EXPECT_FALSE(ref->Status_Changed()) << "the replacements leave the status alone";
  // The child is linked to -1 by number alone and is not nested under `ref`. Its parent is
  // translated through the recorded pair -1 to 101.
  EXPECT_TRUE(save.Update_SavedZuordnungID_Definition(&second));
  EXPECT_EQ(child->ParentID(), 101);
  EXPECT_FALSE(child->Status_Changed());
  save.Update_SavedPropIDDefinition(&second);
  EXPECT_EQ(v->ID(), 105);

  // N's type became 70: column 0 of the page table follows, column 1 does not.
  TIntegerList2D pages(2);
  save.Update_SavedTypIDDefinitionForLastPropertyPages(&pages);  // no rows: nothing
  TIntegerList* page = pages.NewItem();
  page->Put(0, 7);
  page->Put(1, 7);
  save.Update_SavedTypIDDefinitionForLastPropertyPages(&pages);
  EXPECT_EQ(page->Items(), (std::vector<std::int32_t>{70, 7}));
  TIntegerDoubleList parted;
  parted.NewItem({-1, 0.5});
  parted.NewItem({-2, 1.5});
  save.Update_SavedIDDefinitionForPartedPropertyPages(&parted);
  EXPECT_EQ(parted.Get(0).IntValue, 101);
  EXPECT_EQ(parted.Get(1).IntValue, 102);
}

TEST_F(SaveListTest, ObjectIDUpdatesStopAtTheFirstUnchangedRecord) {
  TUniversalObject o(7, 0, 1, 0, 0, "o", nullptr);
  TUniversalList target;
  target.NewItem(-3, 0, 1, "t");
  // The new ID is read from the object passed in. This record's old and new IDs are both 7, and
  // the update ends there, so the next record, -3 to 33, is not applied to the target.
  save.AddNewSavedObject(7, 0, 1, &o);  // old 7, new 7
  TUniversalObject moved(33, 0, 1, 0, 0, "m", nullptr);
  save.AddNewSavedObject(-3, 0, 1, &moved);
  save.Update_SavedObjectIDDefinition(&target);
  EXPECT_EQ(target[0]->ID(), -3);
}

TEST_F(SaveListTest, FiltersBeforeASave) {
  TUniversalSaveList s;
  TUniversalObject* neg = s.NewItem(1, 0, -4, "negTyp");
  neg->PrepareChildList()->NewItem(2, 0, 1, "negKind");
  TUniversalObject* dep = s.NewItem(3, 0, 1, "abhängig");
  dep->SetParentID(1);
  // Hangs on the removed object only through `dep`: parent 3, whose parent is 1. The filter has to
  // follow parent IDs step by step, and four top-level objects shrink to one.
  TUniversalObject* depdep = s.NewItem(4, 0, 1, "abhängig2");
  depdep->SetParentID(3);
  TUniversalObject* keep = s.NewItem(5, 0, 1, "bleibt");
  int children = 0;
  EXPECT_EQ(s.RemoveObjects_WithNegativeTypID(children), 1);
  EXPECT_EQ(children, 2);
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s[0], keep);

  // Negative parent IDs in tree order; the removed object's children are not visited.
  TUniversalObject* p = keep->PrepareChildList()->NewItem(6, 0, 1, "p");
  p->SetParentID(-1);
  p->PrepareChildList()->NewItem(7, 0, 1, "pp")->SetParentID(-1);
  // Has no negative parent ID, only a negative assignment number, so it survives the parent filter
  // and falls to the next one.
  keep->ChildList()->NewItem(8, 0, 1, "q")->SetZuordnungNr(-2);
  EXPECT_TRUE(s.RemoveObjects_WithNegativeParentID());
  EXPECT_EQ(keep->ChildList()->Count(), 1);
  EXPECT_TRUE(s.RemoveTypes_WithNegativeTypImageLink());
  EXPECT_EQ(keep->ChildList()->Count(), 0);

  // Properties.
  TPropertyList* props = keep->PreparePropertyList();
  // From here each property is built to fail a particular filter, so each call below shows its own
  // effect and just "fine" remains.
  static_cast<TPr_Double*>(props->NewItem(1, "u", K::pkDouble))->SetUnitDefID(-1);
  static_cast<TPr_Choose*>(props->NewItem(2, "c", K::pkChoose))->SetChooseObjectID(-3);
  auto* rowsChoose = static_cast<TPr_Choose*>(props->NewItem(3, "r", K::pkChoose));
  // A positive choose object lets this property pass the choose-object filter, leaving the
  // negative default row as the reason for its removal.
  rowsChoose->SetChooseObjectID(4);
  rowsChoose->DefaultValueIDList().NewItem(-1);
  props->NewCADConstruction(-5, -6);   // negative drawing and construction
  props->NewCADConstruction(-5, 6);    // negative construction only
  props->NewItem(9, "cond", K::pkBoolean)->SetSourceConditionPropID(-1);
  props->NewItem(10, "fine", K::pkBoolean);
  EXPECT_TRUE(s.RemoveProperties_WithNegativeUnitID());
  EXPECT_TRUE(s.RemoveProperties_WithNegativeChooseObjectID());
  EXPECT_EQ(s.RemoveProperties_WithNegativeChooseRows(), 1);
  // This has to run before the construction filter. Both links have construction -5, so in the
  // opposite order that filter would take both and this one would find nothing.
  EXPECT_EQ(s.RemoveGraphicLinks_WithNegativeLinkID(), 1);
  EXPECT_EQ(s.RemoveGraphicLinks_WithNegativeConstructionID(), 1);
  EXPECT_TRUE(s.RemoveServerSavedPropsWithNegativeCourceConditionID());
  ASSERT_EQ(props->Count(), 1);
  EXPECT_EQ(props->Get(0)->Name(), "fine");

  // Short values and table rows with negative IDs.
  auto* def = static_cast<TPr_Table*>(props->NewItem(11, "T", K::pkTable));
  def->HeaderRow().NewItem(1, "A", K::pkLongInt);
  TPropertyList_Short* shorts = keep->PreparePropertyListShort();
  shorts->NewItem(nullptr, K::pkLongInt)->SetID(-1);
  auto* tab = static_cast<TPr_Table_Short*>(shorts->NewItem(def, K::pkTable));
  tab->SetID(11);
  tab->NewRow_WithDefaultValues(-1);
  // A negative cell ID costs the whole row. The row's own negative ID does not count, since the
  // first row stays. Together with the value -1 that makes the 2 returned below.
  tab->NewRow_WithDefaultValues(-1)->Get(0)->SetID(-4);
  EXPECT_EQ(s.RemoveShortProperties_WithNegativeID(), 2);
  EXPECT_EQ(shorts->Count(), 1);
  EXPECT_EQ(tab->RowCount(), 1);

  // Objects without any change left go.
  keep->ResetStatus(true);
  s.NewItem(-9, 0, 1, "neu");
  EXPECT_EQ(s.UpdateObjectsToSaveAfterPropRemove(), 1);
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s[0]->Name(), "neu");
}


TEST_F(SaveListTest, OneLevelFiltersSourceIDsAndTableRebinding) {
  TUniversalSaveList s;
  TUniversalObject* top = s.NewItem(1, 0, 1, "oben");
  top->SetParentID(-1);
  TUniversalObject* inner = s.NewItem(2, 0, 1, "bleibt")->PrepareChildList()->NewItem(3, 0, 1, "innen");
  inner->SetParentID(-1);
  // Looks at the top level only: "oben" goes, while "innen" with the same parent ID stays until
  // the deeper filter runs.
  EXPECT_TRUE(s.RemoveOneLevelObjects_WithNegativeParentID());
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s[0]->ChildList()->Count(), 1) << "one level only";
  EXPECT_TRUE(s.RemoveObjects_WithNegativeParentIDOrZuordnungID());
  EXPECT_EQ(s[0]->ChildList()->Count(), 0);

  // Negative source IDs lose their row of the PS table; positive ones keep it.
  TPropertyObject* a = s[0]->PreparePropertyList()->NewItem(1, "a", K::pkBoolean);
  a->SetPropSourceIDex(1, -4);
  a->SetPropSourceIDex(2, 5);
  s.PreparePropSourceIDs();
  // 0 is what a cleared entry reads as.
  EXPECT_EQ(a->GetPropSourceIDex(1), 0);
  EXPECT_EQ(a->GetPropSourceIDex(2), 5);

  // After a type with a table was saved, the objects of that type are re-bound to it.
  TUniversalList types;
  TUniversalObject* type = types.NewItem(1, 0, 40, "Typ");
  auto* def = static_cast<TPr_Table*>(type->PreparePropertyList()->NewItem(8, "T", K::pkTable));
  def->HeaderRow().NewItem(1, "A", K::pkLongInt);
  TUniversalSaveList typeSave;
  typeSave.CopySaveItem(type, true, false);
  TUniversalList objects;
  TUniversalObject* o = objects.NewItem(5, 0, 40, "o");
  // Starts without a definition. What ties it to the saved type is the object's type 40 and the
  // table ID 8 set next.
  auto* cells = static_cast<TPr_Table_Short*>(o->PreparePropertyListShort()->NewItem(nullptr, K::pkTable));
  cells->SetID(8);
  typeSave.TableReferenzUpdate_AfterTypSave(&objects);
  // The pointer leads to the table in `types`, not to the copy held by `typeSave`, so `types` must
  // live as long as the objects use it.
  EXPECT_EQ(cells->SourceProperty(), def);
}

}  // namespace
}  // namespace cad::object
