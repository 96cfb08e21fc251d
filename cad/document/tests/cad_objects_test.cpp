// The drawing object tree and the selection list.
#include "cad/document/cad_document.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace cad::document {
namespace {

using entities::TCAD_EntityList;
using entities::testing::TRecording;
using entities::testing::TTestEntity;

/// A test segment whose hit tests answer as told.
class TPickEntity : public TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  // Both flags start false, so a fresh segment answers no hit test until a test sets one of them.
  bool Touch = false;
  // Answers two queries, the rectangle-inside test and the point-inside test, so setting it turns
  // both on together.
  bool Inside = false;
  bool IsInsideRect3D(const entities::TFangContextInfo&, const core::TPoint&, const core::TPoint&) override { return Inside; }
  bool IsTouchRect3D(const entities::TFangContextInfo&, const core::TPoint&, const core::TPoint&) override { return Touch; }
  bool Is_Point_Inside_Object3D(const core::TPoint&, const entities::TFangContextInfo&) override { return Inside; }
};

// Gives each test a new document with one floor, one group and one construction, plus helpers to
// hang further nodes and segments below them.
class ObjectTreeTest : public ::testing::Test {
 protected:
  // Declared before Doc, so it is constructed first and destroyed last: the test kind is
  // registered for as long as the document can hold entities of that kind.
  entities::testing::TTestKindRegistration Registration;
  TCAD_Document Doc;
  // New(true) builds the standard floor, group and construction that the three accessors below
  // dereference without a check.
  ObjectTreeTest() { Doc.New(true); }

  // The accessors look up index 0 on each call and cache nothing. After floor 0 is deleted,
  // Floor() would name the floor that moved up into its place, so take a reference first if a test
  // needs one fixed node.
  TUniversalCADObject& Floor() { return *Doc.Floors->Get(0); }
  TUniversalCADObject& Group() { return *Floor().ChildList()->Get(0); }
  TUniversalCADObject& Construction() { return *Group().ChildList()->Get(0); }

  /// A segment (0,0,0)-(aEndX,0,0) in the node's entity list.
  TPickEntity& AddSegment(TUniversalCADObject& aNode, double aEndX, std::uint8_t aKind = entities::testing::kTestKind) {
    // Has to come before Entities() is read: a floor, for example, starts with a null entity list,
    // and both the constructor argument and the AddEntity call below use that list.
    aNode.PrepareEntityList();
    auto e = std::make_unique<TPickEntity>(aNode.Entities(), aKind);
    // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
    // where it is, so the reference stays good until the list frees the entity.
    TPickEntity& result = *e;
    result.P2 = {aEndX, 0, 0};
    aNode.Entities()->AddEntity(std::move(e));
    return result;
  }
  // The group must already have a child list. The ID is passed on as given, and a test may use the
  // same one twice, as the unique name test does with 1.
  TUniversalCADObject& AddConstruction(TUniversalCADObject& aGroup, int aID, const std::string& aName) {
    TUniversalCADObject* c = aGroup.ChildList()->NewItem(aID, ObjectTypeConstruction, aName);
    c->Initialize_Standard();
    return *c;
  }
  // Identifies drawn segments by the x of their second vertex, which is the aEndX given to
  // AddSegment. The result keeps drawing order, so comparing it also checks the order. A primitive
  // with fewer than two vertices makes at(1) throw.
  static std::vector<double> DrawnEnds(const TRecording& aRec) {
    std::vector<double> ends;
    for (const auto& r : aRec.Primitives()) ends.push_back(r.Vertices.at(1).x);
    return ends;
  }
};

TEST_F(ObjectTreeTest, NewDocumentHoldsTheStandardFloorGroupAndConstruction) {
  ASSERT_EQ(Doc.Floors->Count(), 1);
  const TUniversalCADObject* nodes[] = {&Floor(), &Group(), &Construction()};
  const std::uint8_t types[] = {ObjectTypeFloor, ObjectTypeGroup, ObjectTypeConstruction};
  // Floor first, then its group, then the group's construction take the free IDs.
  const int ids[] = {-100, -101, -102};
  // A floor has no parent node and reports 0; the other two report the ID of the node above them.
  const int parents[] = {0, -100, -101};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nodes[i]->Name(), "Standard");
    EXPECT_TRUE(nodes[i]->Status_StandardObject()) << i;
    EXPECT_EQ(nodes[i]->TypID(), types[i]);
    EXPECT_EQ(nodes[i]->ID(), ids[i]);
    EXPECT_EQ(nodes[i]->ParentID(), parents[i]);
    EXPECT_TRUE(nodes[i]->Changed());
  }
  // A standard construction starts with an entity list and no child list, a floor the other way
  // round. Helpers must therefore prepare the list they need.
  EXPECT_NE(Construction().Entities(), nullptr);
  EXPECT_EQ(Construction().ChildList(), nullptr);
  EXPECT_EQ(Floor().Entities(), nullptr);
  EXPECT_EQ(Doc.CurrentFloor(), &Floor());
  EXPECT_EQ(Doc.CurrentGroup(), &Group());
  EXPECT_EQ(Doc.CurrentConstruction(), &Construction());
  EXPECT_EQ(Doc.Floors->Level(), 1);
  EXPECT_EQ(Floor().ChildList()->Level(), 2);
  EXPECT_EQ(Group().ChildList()->Level(), 3);
  EXPECT_EQ(Construction().TopObject(), &Floor());
  EXPECT_EQ(Group().ChildList()->TopList(), Doc.Floors.get());
  EXPECT_EQ(Construction().NameWithParent("/"), "Standard/Standard/Standard");
  // The count takes in all levels: one floor, one group and one construction.
  EXPECT_EQ(Doc.Floors->CountOfAllObjects(), 3);

  // A second floor comes with its own standard group and construction, which become current;
  // only the first group of a list is a standard object by itself.
  TUniversalCADObject* second = Doc.Floors->NewFloor("EG");
  EXPECT_EQ(Doc.CurrentFloor(), second);
  EXPECT_EQ(Doc.CurrentGroup(), second->ChildList()->Get(0));
  EXPECT_EQ(Doc.CurrentConstruction(), Doc.CurrentGroup()->ChildList()->Get(0));
  EXPECT_FALSE(second->Status_StandardObject());
  EXPECT_TRUE(Doc.CurrentGroup()->Status_StandardObject());
  // A list with neither document nor parent cannot create a floor and throws instead of returning
  // null.
  TUniversalCADList orphan(nullptr, nullptr);
  EXPECT_THROW(orphan.NewFloor("x"), std::logic_error);
}

TEST_F(ObjectTreeTest, StatusChangedClimbsToTheTopButIsClearedOnlyHere) {
  // New nodes report themselves as changed, so the flags are cleared first; otherwise the checks
  // after SetName would pass without any climbing.
  for (TUniversalCADObject* n : {&Floor(), &Group(), &Construction()}) n->ResetStatus();
  Construction().SetName("Wall");
  EXPECT_TRUE(Construction().Status_Changed());
  EXPECT_TRUE(Group().Status_Changed());
  EXPECT_TRUE(Floor().Status_Changed());
  // Clearing works on this node alone, so the group and the floor keep the mark that the rename
  // gave them.
  Construction().SetStatus_Changed(false);
  EXPECT_FALSE(Construction().Status_Changed());
  EXPECT_TRUE(Floor().Status_Changed());
  // Writing the same visibility is no change.
  Construction().SetVisible(true);
  EXPECT_FALSE(Construction().Status_Changed());
  Construction().SetVisible(false);
  EXPECT_TRUE(Construction().Status_Changed());
  // Only the construction itself was hidden, so this query counts the node's own visibility along
  // with that of its ancestors.
  EXPECT_FALSE(Construction().Parentsvisible());
  // Switching the group off affects the construction below it, while the floor above still answers
  // true: the query looks upwards from the node, not down.
  Group().SetShellFang(false);
  EXPECT_FALSE(Construction().ShellFangWithParents());
  EXPECT_TRUE(Floor().ShellFangWithParents());
}

// In the first case "Wall" and "Wall1" are both taken, so counting goes on to "Wall2". A free name
// comes back unchanged, and an empty one stays empty without a number.
TEST_F(ObjectTreeTest, UniqueNamesCountOnFromTheGivenName) {
  struct TCase {
    std::vector<std::string> Present;
    std::string Name, Expected;
  };
  const TCase cases[] = {
      {{"Wall", "Wall1"}, "Wall", "Wall2"},
      {{"wall"}, "Wall", "Wall"},  // the case counts
      {{}, "Wall", "Wall"},
      {{"Wall"}, "", ""},
  };
  for (const TCase& c : cases) {
    // Starts each case with a new tree, so names added by the case before cannot take part in the
    // search.
    Doc.New(true);
    for (const std::string& name : c.Present) AddConstruction(Group(), 1, name);
    // The standard nodes are named too.
    EXPECT_EQ(Doc.Floors->FindName_AlsEindeutig(c.Name), c.Expected) << c.Name;
  }
  // All three standard nodes bear this name, yet the first number tried is free, so the result is
  // "Standard1".
  EXPECT_EQ(Doc.Floors->FindName_AlsEindeutig("Standard"), "Standard1");
}

TEST_F(ObjectTreeTest, SearchesFindTheFirstMatchInPreOrder) {
  // With the last flag set the case is ignored. All three standard nodes then match and the floor
  // wins, because a node is visited before its children.
  EXPECT_EQ(Doc.Floors->SearchObjectByName("standard", false, true), &Floor());
  EXPECT_EQ(Doc.Floors->SearchObjectByName("standard", false, false), nullptr);
  EXPECT_EQ(Doc.Floors->SearchObjectByName("", false, true), nullptr);
  TUniversalCADObject& unnamed = AddConstruction(Group(), 7, "");
  EXPECT_EQ(Doc.Floors->SearchObjectByName("", false, false), &unnamed);
  // The middle flag limits the search to the list's own level. The unnamed construction lies two
  // levels below the floors, so it is not found.
  EXPECT_EQ(Doc.Floors->SearchObjectByName("", true, false), nullptr);
  EXPECT_EQ(Doc.Floors->SearchObjectByID(-102, false), &Construction());
  // The same limit applies to IDs: -102 belongs to the construction, not to a floor.
  EXPECT_EQ(Doc.Floors->SearchObjectByID(-102, true), nullptr);
  EXPECT_EQ(Doc.Floors->SearchObjectByEntityList(Construction().Entities(), false), &Construction());
  unnamed.SetSortOrder(5);
  EXPECT_EQ(Doc.Floors->SearchObjectBySortOrder(5, false), &unnamed);
  // This lookup respects the case, and reports -1 for no match.
  EXPECT_EQ(Group().ChildList()->IndexOfName("Standard"), 0);
  EXPECT_EQ(Group().ChildList()->IndexOfName("standard"), -1);
  // By ID, whatever the instance.
  TUniversalCADObject stranger(7, ObjectTypeConstruction, 0, "other", nullptr);
  // The unnamed node was added after the standard construction and so sits at index 1. The
  // stranger shares its ID 7 and nothing else that would identify it.
  EXPECT_EQ(Group().ChildList()->IndexOfObject(stranger), 1);
  EXPECT_EQ(TUniversalCADComparer().Compare(stranger, unnamed), 0);
  // The comparer orders by ID as well: 7 against -102 gives 1.
  EXPECT_EQ(TUniversalCADComparer().Compare(stranger, Construction()), 1);
}

// The list holds one construction, so index 1 is the first invalid one. Reading, deleting,
// exchanging and replacing throw there, whereas Insert reports failure by its result. Insert
// accepts an index equal to the count, which appends: 1 works, 2 does not.
TEST_F(ObjectTreeTest, ListIndexErrors) {
  TUniversalCADList& list = *Group().ChildList();
  EXPECT_THROW(list.Get(1), std::out_of_range);
  EXPECT_THROW(list.Delete(-1, true, true), std::out_of_range);
  EXPECT_THROW(list.Exchange(0, 1), std::out_of_range);
  EXPECT_THROW(list.Put(1, nullptr), std::out_of_range);
  EXPECT_FALSE(list.Insert(2, std::make_unique<TUniversalCADObject>(1, 102, 0, "a", &list)));
  EXPECT_TRUE(list.Insert(1, std::make_unique<TUniversalCADObject>(1, 102, 0, "a", &list)));
  EXPECT_EQ(list.Count(), 2);
}

// The floors are "Standard", "EG" and "OG". EG gets a second group so that its count of 2 can be
// told from OG's 1 after both have moved down by one index.
TEST_F(ObjectTreeTest, DeletingAFloorLeavesTheOtherFloorsGroupsIntact) {
  Doc.Floors->NewFloor("EG");
  Doc.Floors->NewFloor("OG");
  Doc.Floors->Get(1)->ChildList()->NewGroup("second");
  ASSERT_EQ(Doc.Floors->Get(1)->ChildList()->Count(), 2);
  // The second argument decides whether the node is freed or handed back to the caller; compare
  // the call with false further down.
  Doc.Floors->Delete(0, true, false);
  ASSERT_EQ(Doc.Floors->Count(), 2);
  EXPECT_EQ(Doc.Floors->Get(0)->Name(), "EG");
  EXPECT_EQ(Doc.Floors->Get(0)->ChildList()->Count(), 2);
  EXPECT_EQ(Doc.Floors->Get(1)->ChildList()->Count(), 1);
  // Handed back when not freed, with its subtree.
  std::unique_ptr<TUniversalCADObject> taken = Doc.Floors->Delete(1, false, false);
  ASSERT_NE(taken, nullptr);
  // Counted from the floor's child list, so the floor itself is left out: one group and one
  // construction remain attached to it.
  EXPECT_EQ(taken->ChildList()->CountOfAllObjects(), 2);
}

TEST_F(ObjectTreeTest, RemoveFreesOnceAndReadsTheIDFirst) {
  TUniversalCADObject& c = AddConstruction(Group(), 2001, "Dim");
  // The node itself as argument: the ID is read before it goes.
  EXPECT_TRUE(Group().ChildList()->Remove(c, true, false).empty());
  // The node is freed by now and c must not be used any more, so the search goes by the plain
  // number.
  EXPECT_EQ(Doc.Floors->SearchObjectByID(2001, false), nullptr);
  EXPECT_EQ(Group().ChildList()->Count(), 1);
  // Below this level too, unless only one level is asked for.
  AddConstruction(Group(), 2002, "Arrow");
  // A key that agrees with the stored node in its ID only; type, parent and name differ. Finding
  // "Arrow" with it shows that removal matches by ID.
  TUniversalCADObject key(2002, 0, 0, "", nullptr);
  EXPECT_TRUE(Doc.Floors->Remove(key, false, true).empty());
  // Asked not to free, Remove hands over ownership of the matches in the returned vector. An empty
  // result can mean two things, nothing matched or the matches were freed, so callers that need to
  // know must ask for the nodes back.
  auto removed = Doc.Floors->Remove(key, false, false);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0]->Name(), "Arrow");
  EXPECT_TRUE(Doc.Floors->Remove(key, true, false).empty());
}

TEST_F(ObjectTreeTest, ACopyIntoItsOwnDocumentGetsAFreeIDSoRemovingItSparesTheSource) {
  // The ID lies outside the range of the standard nodes, so it is easy to see whether a copy kept
  // it or got a new one.
  TUniversalCADObject& source = AddConstruction(Group(), 3002, "Load");
  AddSegment(source, 4.0);
  TUniversalCADObject* copy = Group().ChildList()->CopyItem(source, true, false, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->ID(), 3002);
  // The standard nodes hold -100 to -102, so the next free ID counting down is -103.
  EXPECT_EQ(copy->ID(), -103);
  EXPECT_EQ(copy->Name(), "Load");
  ASSERT_NE(copy->Entities(), nullptr);
  EXPECT_EQ(copy->Entities()->Count(), 1);
  // The entities are copied as well, not shared, so freeing the copy cannot take the source's
  // segment along.
  EXPECT_NE(copy->Entities()->GetItem(0), source.Entities()->GetItem(0));
  // Remove goes by ID. Had the copy kept 3002, this call would match the source too. The copy
  // pointer is dead afterwards.
  Group().ChildList()->Remove(*copy, true, true);
  ASSERT_EQ(Doc.Floors->SearchObjectByID(3002, false), &source);
  EXPECT_EQ(source.Entities()->Count(), 1);

  // Into another document the ID stays while it is free there; a whole floor is copied with
  // its children, and children of a renumbered node follow its ID.
  TCAD_Document other;
  other.New(true);
  TUniversalCADObject* kept = other.Floors->Get(0)->ChildList()->Get(0)->ChildList()->CopyItem(source, true, false, true);
  EXPECT_EQ(kept->ID(), 3002);
  // The copied entity list must belong to the document it now lives in, not to the one it came
  // from.
  EXPECT_EQ(kept->Entities()->Document(), &other);
  TUniversalCADObject* floorCopy = other.Floors->CopyItem(Floor(), true, false, true);
  // The other document used -100 to -102 for its standard nodes, so every copied ID is taken
  // there and the copies count on from -103 in pre-order: floor -103, group -104, its
  // construction -105 and the copy of the source (3002 is the first copy's now) -106.
  const TUniversalCADObject& groupCopy = *floorCopy->ChildList()->Get(0);
  EXPECT_EQ(floorCopy->ID(), -103);
  EXPECT_EQ(groupCopy.ID(), -104);
  EXPECT_EQ(groupCopy.ParentID(), -103);
  EXPECT_EQ(groupCopy.ChildList()->ParentObject(), &groupCopy);
  // The source group holds its standard construction and "Load"; the first copy, -103, was removed
  // from it above.
  ASSERT_EQ(groupCopy.ChildList()->Count(), 2);
  EXPECT_EQ(groupCopy.ChildList()->Get(0)->ID(), -105);
  EXPECT_EQ(groupCopy.ChildList()->Get(1)->ID(), -106);
  EXPECT_EQ(groupCopy.ChildList()->Get(1)->ParentID(), -104);
  // The floor copy gave its own "Load" a new ID, so 3002 still names exactly the node copied
  // first.
  EXPECT_EQ(other.Floors->SearchObjectByID(3002, false), kept);
}

// Three outcomes for constructions without entities: the one with the negative ID -105 is removed,
// the one with 2001 stays in the tree marked as deleted, and the standard one is left alone.
TEST_F(ObjectTreeTest, DeleteEmptyObjectsRemovesKitConstructionsAndMarksCallerOnes) {
  AddConstruction(Group(), -105, "kit");
  TUniversalCADObject& caller = AddConstruction(Group(), 2001, "Dim");
  TUniversalCADObject& full = AddConstruction(Group(), -106, "full");
  // One segment is enough to keep this construction, although its ID is negative like that of the
  // removed one.
  AddSegment(full, 1.0);
  Doc.Floors->DeleteEmptyObjects();
  EXPECT_EQ(Doc.Floors->SearchObjectByID(-105, false), nullptr);
  EXPECT_TRUE(caller.Status_Deleted());
  EXPECT_FALSE(full.Status_Deleted());
  EXPECT_EQ(Doc.Floors->SearchObjectByID(-102, false), &Construction());
  EXPECT_FALSE(Construction().Status_Deleted());
  // Left are the standard construction, the marked one and the filled one. A marked node still
  // counts.
  EXPECT_EQ(Group().ChildList()->Count(), 3);
}

TEST_F(ObjectTreeTest, AConstructionWithEntitiesAndChildrenDrawsItsEntitiesOnly) {
  AddSegment(Construction(), 1.0);
  // A construction starts without a child list, and AddConstruction dereferences it.
  Construction().PrepareChildList();
  TUniversalCADObject& child = AddConstruction(Construction(), 9, "child");
  AddSegment(child, 2.0);
  EXPECT_EQ(Construction().ChildList()->Level(), 4);
  // A group without own entities draws its children.
  TUniversalCADObject& sibling = AddConstruction(Group(), 10, "sibling");
  AddSegment(sibling, 3.0);
  TRecording rec;
  Doc.Floors->Render(rec.rci, {});
  // The child's segment ending at 2 is absent because its parent has entities of its own; 1 comes
  // before 3 because the siblings are drawn in list order.
  EXPECT_EQ(DrawnEnds(rec), (std::vector<double>{1.0, 3.0}));
  // Deleted and invisible nodes are not drawn.
  sibling.SetStatus_Deleted(true);
  Construction().SetVisible(false);
  TRecording none;
  Doc.Floors->Render(none.rci, {});
  EXPECT_TRUE(DrawnEnds(none).empty());
}

TEST_F(ObjectTreeTest, DrawStyleFollowsTheSelectedAndHighlightedLists) {
  AddSegment(Construction(), 1.0);
  struct TCase {
    std::vector<int> Selected, Highlighted;
    entities::TSelectDrawStyle Expected;
  };
  // Each expected style differs from the one before it, so a style left over from the previous
  // case would be noticed.
  const TCase cases[] = {
      {{}, {}, entities::TSelectDrawStyle::sdLayer},
      {{-102}, {}, entities::TSelectDrawStyle::sdSelected},
      {{}, {-102}, entities::TSelectDrawStyle::sdHighlighted},
      // A selection elsewhere outweighs the highlight.
      {{5}, {-102}, entities::TSelectDrawStyle::sdLayer},
  };
  for (const TCase& c : cases) {
    // The document is shared by all cases, so both lists are emptied before the next IDs go in.
    Doc.Fang().SelectedConstr.Clear();
    Doc.Fang().HighlightedConstr.Clear();
    for (int id : c.Selected) Doc.Fang().SelectedConstr.NewItem(id);
    for (int id : c.Highlighted) Doc.Fang().HighlightedConstr.NewItem(id);
    TRecording rec;
    Doc.Floors->Render(rec.rci, {});
    EXPECT_EQ(Construction().Entities()->DrawStyle(), c.Expected);
  }
}

TEST_F(ObjectTreeTest, LimitsOfVisibleNodes) {
  AddSegment(Construction(), 4.0);
  TUniversalCADObject& hidden = AddConstruction(Group(), 5, "hidden");
  AddSegment(hidden, 9.0);
  hidden.SetVisible(false);
  // The box starts inside out, maximum far below minimum, so the first real point replaces both
  // ends.
  core::TPoint3D emax{-1e9, -1e9, -1e9}, emin{1e9, 1e9, 1e9};
  Doc.Floors->UpdateLimits(emax, emin, true);
  EXPECT_DOUBLE_EQ(emax.x, 4.0);
  // Runs on with the same box. With the flag off the hidden segment counts too, and its end at 9
  // pushes the maximum beyond 4.
  Doc.Floors->UpdateLimits(emax, emin, false);
  EXPECT_DOUBLE_EQ(emax.x, 9.0);
  // The node form skips a deleted node, the list form does not.
  core::TPoint3D nmax{-1e9, -1e9, -1e9}, nmin{1e9, 1e9, 1e9};
  Construction().SetStatus_Deleted(true);
  Construction().UpdateLimits(nmax, nmin, true);
  // Still the start value: the deleted node has added nothing to the box.
  EXPECT_DOUBLE_EQ(nmax.x, -1e9);
}

TEST_F(ObjectTreeTest, PickingAndRectangleSearchesWalkInPreOrder) {
  TPickEntity& a = AddSegment(Construction(), 1.0);
  TUniversalCADObject& second = AddConstruction(Group(), 7, "b");
  TPickEntity& b = AddSegment(second, 2.0);
  TPickEntity& c = AddSegment(second, 3.0);
  // One entity is only touched and the other only inside, in different constructions, so both
  // kinds of hit must lead to a construction ID.
  a.Touch = true;
  c.Inside = true;
  const entities::TFangContextInfo fci;
  cad::object::TIntegerList ids;
  Doc.Floors->SearchConstruction_FromCAD3D({0, 0}, fci, {0, 0}, {4, 4}, ids);
  EXPECT_EQ(ids.Items(), (std::vector<std::int32_t>{-102, 7}));
  second.SetShellFang(false);
  ids.Clear();
  Doc.Floors->SearchConstruction_FromCAD3D({0, 0}, fci, {0, 0}, {4, 4}, ids);
  // With its ShellFang off the second construction drops out, although its segment still answers
  // as inside.
  EXPECT_EQ(ids.Items(), (std::vector<std::int32_t>{-102}));

  TCAD_ChooseList touched;
  Doc.Floors->FindEntities_TouchedRect(fci, {0, 0}, {4, 4}, touched);
  ASSERT_EQ(touched.Count(), 1);
  EXPECT_TRUE(a.Choosed());
  // Comes from c alone, since a has Inside false. The ShellFang switched off above does not hold
  // this query back.
  EXPECT_TRUE(Doc.Floors->Entities_InsideRect(fci, {0, 0}, {4, 4}));
  // The list form skips entities flagged 64.
  c.SetZTFlag(c.ZTFlag() | 64);
  EXPECT_FALSE(Doc.Floors->Entities_InsideRect(fci, {0, 0}, {4, 4}));
  // Asked directly, the node still counts the flagged entity, so the two forms are not
  // interchangeable.
  EXPECT_TRUE(second.Entities_InsideRect(fci, {0, 0}, {4, 4}));
  (void)b;
}

TEST_F(ObjectTreeTest, TableUseAndHandlesAnswerFromTheTree) {
  TPickEntity& e = AddSegment(Construction(), 1.0);
  EXPECT_TRUE(Doc.IsLayerUsed(e.LayerID()));
  EXPECT_FALSE(Doc.IsLayerUsed(e.LayerID() + 77));
  EXPECT_TRUE(Doc.IsLTypeUsed(e.LineTypeID()));
  EXPECT_EQ(Doc.Floors->GetEntityByHandle(e.Entityhandle(), false), &e);
  // With the flag set the search does not go below the floors, and the entity hangs in a
  // construction.
  EXPECT_EQ(Doc.Floors->GetEntityByHandle(e.Entityhandle(), true), nullptr);
  TPickEntity& gone = AddSegment(Construction(), 2.0);
  // Clears the mark left by adding entities, so the check at the end sees the one made by the
  // deletion.
  Construction().ResetStatus();
  // The set names the handles to keep. The other segment is freed, so its reference must not be
  // read after this call.
  Doc.Floors->DeleteNotUsedEntities({e.Entityhandle()});
  EXPECT_EQ(Construction().Entities()->Count(), 1);
  EXPECT_EQ(Construction().Entities()->GetItem(0), &e);
  EXPECT_TRUE(Construction().Status_Changed());
  (void)gone;
}

TEST_F(ObjectTreeTest, FindAndReplaceParentIDMarksOnlyWhenAsked) {
  for (TUniversalCADObject* n : {&Floor(), &Group(), &Construction()}) n->ResetStatus();
  // The construction's parent ID is the group's -101. The call rewrites the stored number and
  // leaves the node where it hangs in the tree.
  EXPECT_TRUE(Doc.Floors->FindAndReplace_ParentID(-101, 55, false, true));
  EXPECT_EQ(Construction().ParentID(), 55);
  EXPECT_FALSE(Construction().Status_Changed());
  EXPECT_FALSE(Floor().Status_Changed());
  // Puts the old number back, this time with marking on, and the change climbs to the floor as a
  // rename does.
  EXPECT_TRUE(Doc.Floors->FindAndReplace_ParentID(55, -101, true, true));
  EXPECT_TRUE(Construction().Status_Changed());
  EXPECT_TRUE(Floor().Status_Changed());
  // No node has this parent ID, so nothing is replaced and the result is false.
  EXPECT_FALSE(Doc.Floors->FindAndReplace_ParentID(12345, 1, true, false));
}

// The list writes its membership into the entities as a mark, so adding, replacing and freeing
// must each keep the marks in step. Entities have to outlive the list, because it still clears
// their marks when it goes.
TEST_F(ObjectTreeTest, ChooseListMarksItsEntitiesAndIgnoresStrangers) {
  TPickEntity& a = AddSegment(Construction(), 1.0);
  TPickEntity& b = AddSegment(Construction(), 2.0);
  TPickEntity& stranger = AddSegment(Construction(), 3.0);
  {
    TCAD_ChooseList list;
    EXPECT_EQ(list.Add(&a), 0);
    EXPECT_TRUE(a.Choosed());
    // An entity that is not in the list is ignored; neither the count nor the mark of the listed
    // one changes.
    list.Remove(&stranger);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(a.Choosed());
    // Replacing moves the mark: the old entry loses it and the new one gains it.
    list.SetItem(0, &b);
    EXPECT_FALSE(a.Choosed());
    EXPECT_TRUE(b.Choosed());
    // The list has one entry, so index 3 is out of range. Writing and deleting there do nothing
    // and reading gives null, unlike the object list, which throws.
    list.SetItem(3, &a);
    list.Delete(3);
    EXPECT_EQ(list.GetItem(3), nullptr);
  }
  // Freeing the list clears the marks.
  EXPECT_FALSE(b.Choosed());
}

}  // namespace
}  // namespace cad::document
