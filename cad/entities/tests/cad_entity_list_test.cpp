// The entity list: factory and handles, notices, copies, the two render passes, line widths,
// visibility through the owning node, extents and the paper spaces' entities.
#include "cad/entities/cad_entity_list.h"

#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

namespace cad::entities {
namespace {

using document::TCADFang_Style;
using testing::TRecording;
using testing::TStandardDocument;
using testing::TTestEntity;

// Each test runs on a fresh standard document, Doc, from the second base, with a list bound to it.
// The base is built before List and destroyed after it, so entities that List still owns are freed
// while the document they refer to exists. Registration is declared before List, so it covers the
// list's whole life too.
class EntityListTest : public ::testing::Test, public TStandardDocument {
 protected:
  testing::TTestKindRegistration Registration;
  TCAD_EntityList List{&Doc};

  // The reference is taken before the move, because the unique_ptr is empty once the list owns the
  // entity. It stays good only while the entity lives, so a test must not use it after a Clear or
  // an assign on that list.
  TTestEntity& Add(TCAD_EntityList& aList, std::uint8_t aKind = testing::kTestKind) {
    auto entity = std::make_unique<TTestEntity>(&aList, aKind);
    TTestEntity& result = *entity;
    aList.AddEntity(std::move(entity));
    return result;
  }
};

TEST_F(EntityListTest, NewItemTakesTheSeedAsHandleAndNeutralValues) {
  // The seed has to be read first, since adding an entity uses it as the handle and moves it on:
  // the entity gets "8" and the next one would get "9".
  const std::string seed = Doc.Globals->Handseed();
  TCAD_Entity* e = List.NewItem(testing::kTestKind);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Entityhandle(), seed);
  // New gave "01" to the globals' standard dimension style, "2" to "6" to the five built-in
  // line types and "7" to the table's standard dimension style.
  EXPECT_EQ(seed, "8");
  EXPECT_EQ(Doc.Globals->Handseed(), "9");
  EXPECT_EQ(e->LineWidth(), 1);
  EXPECT_EQ(e->LineTypeScale(), 1.0);
  EXPECT_TRUE(e->Visibility());
  EXPECT_EQ(e->ColIndex(), 0);
  EXPECT_EQ(e->ParentEntityList(), &List);
  EXPECT_EQ(List.Count(), 1);
  // Kinds without a class: nothing made, nothing added.
  for (std::uint8_t kind : {std::uint8_t{0}, std::uint8_t{10}, testing::kUnknownKind, std::uint8_t{255}})
    EXPECT_EQ(List.NewItem(kind), nullptr) << int(kind);
  EXPECT_EQ(List.Count(), 1);
}

// Only an entity with an empty handle draws on the seed. One that arrives with "ABC" keeps it and
// the seed stays where it was.
TEST_F(EntityListTest, AddKeepsAGivenHandleAndTheSeed) {
  auto entity = std::make_unique<TTestEntity>(&List);
  entity->SetEntityhandle("ABC");
  const std::string seed = Doc.Globals->Handseed();
  List.AddEntity(std::move(entity));
  EXPECT_EQ(List.GetItem(0)->Entityhandle(), "ABC");
  EXPECT_EQ(Doc.Globals->Handseed(), seed);
  EXPECT_EQ(List.GetEntityByHandle("ABC"), List.GetItem(0));
  // Handle lookup is case-sensitive.
  EXPECT_EQ(List.GetEntityByHandle("abc"), nullptr);
  // With one entity only index 0 is valid; an index past the end or below zero gives null.
  EXPECT_EQ(List.GetItem(1), nullptr);
  EXPECT_EQ(List.GetItem(-1), nullptr);
  // Without a document there is no seed: the handle stays empty.
  TCAD_EntityList loose(nullptr);
  EXPECT_TRUE(loose.AddEntity(std::make_unique<TTestEntity>(&loose)));
  EXPECT_EQ(loose.GetItem(0)->Entityhandle(), "");
}

TEST_F(EntityListTest, ClearRemoveAndEntityChangesNotify) {
  std::vector<const void*> changes, dataChanges;
  List.SetOnChange([&](const void* s) { changes.push_back(s); });
  List.SetOnDataChange([&](const void* s) { dataChanges.push_back(s); });
  // Clearing a list that is already empty sends nothing on either channel.
  List.Clear();
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(dataChanges.empty());

  TTestEntity& a = Add(List);
  TTestEntity& b = Add(List);
  changes.clear();
  dataChanges.clear();
  a.SetLayerID(3);  // an entity's own change reaches the list's OnChange with the entity
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), &a);
  EXPECT_TRUE(dataChanges.empty());

  changes.clear();
  // The removed entity comes back as a unique_ptr, so kept now owns b and the reference b stays
  // usable.
  std::unique_ptr<TCAD_Entity> kept = List.RemoveEntity(&b, false);
  EXPECT_EQ(kept.get(), &b);
  EXPECT_EQ(List.Count(), 1);
  TTestEntity stranger(&List);
  EXPECT_EQ(List.RemoveEntity(&stranger, true), nullptr);  // absent: still notifies
  // One notice for taking out b and one for the failed removal of stranger.
  EXPECT_EQ(changes.size(), 2u);

  changes.clear();
  dataChanges.clear();
  List.Clear();
  // One entity is still in the list, yet Clear sends a single notice on each channel, with the
  // list itself as the sender.
  EXPECT_EQ(changes, std::vector<const void*>{&List});
  EXPECT_EQ(dataChanges, std::vector<const void*>{&List});
  EXPECT_EQ(List.accessflag(), 0);
}

TEST_F(EntityListTest, CopiesSkipKindsWithoutAFactoryEntry) {
  TCAD_EntityList source(&Doc);
  TTestEntity& first = Add(source);
  first.P2 = {7, 8, 9};
  first.SetColIndex(4);
  // The unknown kind sits between two known ones, so the copy has to carry on past it and close
  // the gap: source items 0 and 2 become copy items 0 and 1.
  Add(source, testing::kUnknownKind);
  Add(source).SetThickness(3.0);
  source.SetListFlag(17);

  TCAD_EntityList copy(&Doc);
  Add(copy);
  Add(copy);
  // The result is false because one of the three source entities was not copied, although the
  // other two were.
  EXPECT_FALSE(copy.assign(&source));  // the old two are freed, the unknown kind is skipped
  ASSERT_EQ(copy.Count(), 2);
  const auto& c0 = dynamic_cast<const TTestEntity&>(*copy.GetItem(0));
  EXPECT_EQ(c0.P2, (TPoint3D{7, 8, 9}));
  EXPECT_EQ(c0.ColIndex(), 4);
  // A copy takes a handle of its own, so two entities of one document do not share one.
  EXPECT_NE(c0.Entityhandle(), first.Entityhandle());
  EXPECT_EQ(copy.GetItem(1)->Thickness(), 3.0);
  EXPECT_EQ(copy.ListFlag(), 17);

  // A null source counts as an empty one: the list is emptied and the call succeeds.
  EXPECT_TRUE(copy.assign(nullptr));
  EXPECT_EQ(copy.Count(), 0);
  // Unlike assign, this call appends: 0 + 2 + 2 entities after two calls, each reporting false for
  // the skipped kind.
  EXPECT_FALSE(copy.CopyEntityList(&source));
  EXPECT_FALSE(copy.CopyEntityList(&source));
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_TRUE(copy.CopyEntityList(&copy));  // onto itself: nothing
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_EQ(copy.CopyItem(*source.GetItem(1)), nullptr);
}

TEST_F(EntityListTest, LineWidthOfSelectedAndHighlightedDraws) {
  TTestEntity& e = Add(List);
  e.SetLineWidth(2);
  e.SetChoosed(true);
  List.SetDrawStyle(TSelectDrawStyle::sdSelected);
  struct TCase {
    TCADFang_Style Style;
    int Width;
  };
  // From an own width of 2 the bold styles add 2 and the others add 1.
  for (const TCase& c : {TCase{TCADFang_Style::fsFangBold, 4}, TCase{TCADFang_Style::fsBlinking, 3},
                         TCase{TCADFang_Style::fsRedAndGrey, 3}, TCase{TCADFang_Style::fsRed_and_Bold, 4},
                         TCase{TCADFang_Style::fsBlendedAndBold, 4},
                         TCase{TCADFang_Style::fsBlendedAndBold_OnlyBlendTextures, 4}}) {
    Doc.Fang().SetFangStyle(c.Style);
    EXPECT_EQ(List.GetEntityLineWidth(e, {}), c.Width) << core::EnumName(c.Style);
  }
  List.SetDrawStyle(TSelectDrawStyle::sdLayer);
  // In the sdLayer draw style a selected entity gains only 1, even though the loop left a bold
  // snap style set.
  EXPECT_EQ(List.GetEntityLineWidth(e, {}), 3);
  e.SetChoosed(false);
  // The parent's selected state does not count in a standard list, so the own width of 2 comes
  // back unchanged.
  EXPECT_EQ(List.GetEntityLineWidth(e, {true, core::TRenderMode::rmAll}), 2);
  // In a block the selected reference widens its entities.
  TCAD_EntityList block(&Doc, TEntityListType::eltBlock);
  TTestEntity& inBlock = Add(block);
  EXPECT_EQ(block.GetEntityLineWidth(inBlock, {true, core::TRenderMode::rmAll}), 2);
  EXPECT_EQ(block.GetEntityLineWidth(inBlock, {false, core::TRenderMode::rmAll}), 1);
}

TEST_F(EntityListTest, RenderPassesFilterBlendedEntitiesButDrawInsertsInBoth) {
  document::TGLLibMaterial* glass = Doc.MaterialLibrary()->Add("Glass");
  glass->BlendingMode = document::TBlendingMode::bmTransparency;
  glass->FrontProperties.Diffuse[3] = 0.5f;
  TTestEntity& solid = Add(List);
  // The x of P2 serves as the entity's label: 1 is solid, 2 blended and 3 the insert. Drawing runs
  // from P1 to P2, so the label can be read back from the second recorded vertex.
  solid.P2 = {1, 0, 0};
  TTestEntity& blended = Add(List);
  blended.P2 = {2, 0, 0};
  blended.SetPrivateBrush("Glass");
  TTestEntity& insert = Add(List, kInsertKind);
  insert.P2 = {3, 0, 0};
  insert.SetPrivateBrush("Glass");
  TTestEntity& hidden = Add(List);
  hidden.SetVisibility(false);
  TTestEntity& nowhere = Add(List);
  // The document has no layer 42, and an entity on an unknown layer is not drawn.
  nowhere.SetLayerID(42);

  // Every call renders into a new recording, so no pass sees the primitives of the one before. The
  // labels come back in drawing order, which the comparisons below rely on.
  const auto drawnEnds = [&](core::TRenderMode aMode) {
    TRecording rec;
    List.Render_Primitives(rec.rci, TSelectDrawStyle::sdHighlighted, {false, aMode});
    std::vector<double> ends;
    for (const auto& r : rec.Primitives()) ends.push_back(r.Vertices.at(1).x);
    return ends;
  };
  EXPECT_EQ(drawnEnds(core::TRenderMode::rmAll), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(drawnEnds(core::TRenderMode::rmSolidOnly), (std::vector<double>{1, 3}));
  EXPECT_EQ(drawnEnds(core::TRenderMode::rmTransparentOnly), (std::vector<double>{2, 3}));
  // The draw style passed to Render_Primitives stays set on the list after the pass.
  EXPECT_EQ(List.DrawStyle(), TSelectDrawStyle::sdHighlighted);
  Doc.Layers->GetLayer_ByID(0)->SetVisible(false);
  EXPECT_TRUE(drawnEnds(core::TRenderMode::rmAll).empty());
}

// A minimal tree node whose visibility, type and parent a test can set directly. Visible answers
// for the node alone, so it is up to the caller to walk up through ParentNode.
class TNode : public TCAD_EntityListOwner {
 public:
  TNode(int aType, const TNode* aParent) : Type(aType), Parent(aParent) {}
  void SetChanged(bool aValue) override { Changed = aValue; }
  bool Visible() const override { return Shown; }
  int TypID() const override { return Type; }
  const TCAD_EntityListOwner* ParentNode() const override { return Parent; }
  int Type;
  const TNode* Parent;
  bool Shown = true;
  bool Changed = false;
};

TEST_F(EntityListTest, VisibilityThroughTheDrawingTree) {
  TNode floor(100, nullptr), group(101, &floor), construction(102, &group);
  TTestEntity& e = Add(List);
  EXPECT_TRUE(List.GetEntityVisible(e));  // no parent object
  List.SetParentObject(&construction);
  EXPECT_TRUE(List.GetEntityVisible(e));
  // The hidden node is two levels above the list's owner, whose own flag is still true, so the
  // query has to climb the whole chain.
  floor.Shown = false;
  EXPECT_FALSE(List.GetEntityVisible(e));
  floor.Shown = true;
  e.SetLayerID(42);
  EXPECT_FALSE(List.GetEntityVisible(e));
  e.SetLayerID(0);
  List.SetListType(TEntityListType::eltBlock);
  EXPECT_FALSE(List.GetEntityVisible(e));
  List.SetListType(TEntityListType::eltStandard);
  // Data changes mark the owning node changed.
  Add(List);
  EXPECT_TRUE(construction.Changed);
  // The nodes are locals and die before the fixture's list, so the list must let go of its pointer
  // first.
  List.SetParentObject(nullptr);
}

TEST_F(EntityListTest, ExtentsOfAllEntities) {
  // The box starts inside out, so the first point measured replaces both corners.
  TPoint3D emax = core::MinPoint3D, emin = core::MaxPoint3D;
  EXPECT_FALSE(List.max_min_extents(emax, emin));
  EXPECT_EQ(emax, core::MinPoint3D);
  Add(List).P2 = {5, 1, 0};
  TTestEntity& far = Add(List);
  far.P1 = {-3, -2, -1};
  TTestEntity& hidden = Add(List);
  hidden.P2 = {100, 100, 100};
  hidden.SetVisibility(false);
  // The hidden entity's 100s stay out of the box; the corners come from the two visible entities.
  EXPECT_TRUE(List.max_min_extents(emax, emin));
  EXPECT_EQ(emax, (TPoint3D{5, 1, 0}));
  EXPECT_EQ(emin, (TPoint3D{-3, -2, -1}));
  // Use queries ignore visibility.
  hidden.SetLayerID(8);
  hidden.SetLineTypeID(2);
  EXPECT_TRUE(List.IsLayerUsed(8));
  EXPECT_TRUE(List.IsLTypeUsed(2));
  EXPECT_FALSE(List.IsLayerUsed(9));
  EXPECT_FALSE(List.IsLTypeUsed(3));
}

TEST_F(EntityListTest, ChooseMoveAndCapacity) {
  TTestEntity& a = Add(List);
  TTestEntity& b = Add(List);
  List.ChooseAll(true);
  EXPECT_TRUE(a.Choosed() && b.Choosed());
  int changes = 0;
  List.SetOnChange([&](const void*) { ++changes; });
  // Two entities, so at least two notices.
  List.Move_AllEntities({1, 0, 0});  // the base only notifies
  EXPECT_GE(changes, 2);
  EXPECT_FALSE(List.ReserveCapacity(0));
  EXPECT_TRUE(List.ReserveCapacity(10));
  a.MakeDashCache();
  List.ClearAllLtypeELists();
  EXPECT_EQ(a.LTypeElist(), nullptr);
  // Ownership passes to the caller: the list is empty but both entities live on in the vector.
  std::vector<std::unique_ptr<TCAD_Entity>> released = List.ClearListOnly();
  EXPECT_EQ(released.size(), 2u);
  EXPECT_EQ(List.Count(), 0);
}

TEST_F(EntityListTest, PaperSpacesHoldAndCopyTheirEntities) {
  document::TCAD_PaperSpace* first = Doc.PaperSpaces().NewPaperSpace("Layout1");
  document::TCAD_PaperSpace* second = Doc.PaperSpaces().NewPaperSpace("Layout2");
  Add(first->EntityList()).SetEntityhandle("A1");
  TTestEntity& b = Add(second->EntityList());
  b.SetEntityhandle("B1");
  b.P1 = {-4, 0, 0};
  b.SetColIndex(3);  // held until the document goes
  EXPECT_EQ(Doc.PaperSpaces().GetEntityByHandle("B1"), &b);
  EXPECT_EQ(Doc.PaperSpaces().GetEntityByHandle("C1"), nullptr);
  TPoint3D emin = core::MaxPoint3D, emax = core::MinPoint3D;
  // Here the minimum comes first, while the list's method of the same name takes the maximum
  // first. Both are the same type, so a swap would compile.
  EXPECT_TRUE(second->max_min_extents(emin, emax));
  EXPECT_EQ(emin.x, -4.0);

  // The copy replaces the old content, so A1 is gone and the count is 1, not 2.
  first->assign(*second);
  ASSERT_EQ(first->EntityList().Count(), 1);
  EXPECT_EQ(first->EntityList().GetItem(0)->ColIndex(), 3);
  first->SetEntityList(nullptr);  // ignored
  EXPECT_EQ(first->EntityList().Count(), 1);
  EXPECT_EQ(Doc.PaperSpaces().GetEntityByHandle("A1"), nullptr);
}

}  // namespace
}  // namespace cad::entities
