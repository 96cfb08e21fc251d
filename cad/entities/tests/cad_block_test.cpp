// Blocks, the block table and block references: look-ups, ownership, the reference matrix,
// arrays drawn through the recording GL door, hit tests where the drawing puts the copies, and
// the guards against stale and self-referencing blocks. Also the document's share of the table.
#include "cad/entities/cad_block.h"

#include "cad/entities/cad_line.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace cad::entities {
namespace {

using testing::ExpectNearPoint;
using testing::TopView;
using testing::TRecording;
using testing::TStandardDocument;

// Counts the instances alive, to see which table operations free blocks.
class TCountedEntity : public testing::TTestEntity {
 public:
  // Counting in the constructor and destructor lets a test tell a block that was handed back, with
  // its entities still alive, from one that was freed.
  explicit TCountedEntity(TCAD_EntityList* aList) : TTestEntity(aList) { ++Alive; }
  ~TCountedEntity() override { --Alive; }
  // One counter serves the whole test program, so a test comparing it with fixed numbers has to
  // free its counted entities before it ends.
  static inline int Alive = 0;
};

// Fixture with a standard document, its own block table and a separate drawing list. The
// references point into FStd, so FStd must stay the first member. FDrawing is declared last and is
// destroyed before the document it was given.
class BlockTest : public ::testing::Test {
 protected:
  TStandardDocument FStd;
  document::TCAD_Document& FDoc = FStd.Doc;
  TCAD_BlockList& FTable = *FDoc.Blockliste;
  // This list belongs to the fixture and not to the document, so references in it outlive a reset
  // of the document and can be drawn again afterwards.
  TCAD_EntityList FDrawing{&FDoc};

  // The table owns the new block. The reference stays good until the block is taken out and freed,
  // or the table is cleared.
  TCAD_Block& NewBlock(const std::string& aName, const TPoint3D& aBase = {}) {
    TCAD_Block& block = *FTable.NewItem();
    block.SetBlockName(aName);
    block.SetBasePoint(aBase);
    return block;
  }
  // A block holding one point (drawn as one GL point, PDMode 0) at aAt.
  TCAD_Block& PointBlock(const std::string& aName, const TPoint3D& aAt, const TPoint3D& aBase = {}) {
    TCAD_Block& block = NewBlock(aName, aBase);
    block.EntityList().AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, aAt);
    return block;
  }
  // Puts a reference into the drawing or, when aList is given, into that block's own entity list,
  // which nests it. The result is null when the list refuses the reference because it would close
  // a cycle, so tests that nest check for it.
  TInsert_* Insert(const std::string& aName, const TPoint3D& aP1, const TPoint3D& aScale = {1, 1, 1},
                   double aRotation = 0.0, std::uint8_t aColumns = 1, std::uint8_t aRows = 1, double aDx = 0.0,
                   double aDy = 0.0, TCAD_EntityList* aList = nullptr) {
    // The argument order changes here: the spacings go before the counts in AddInsert, while the
    // helper takes columns and rows first.
    return (aList ? *aList : FDrawing)
        .AddInsert(1, 1.0, 0, core::UnitZ3D, 0.0, aP1, aScale, aRotation, aDx, aDy, 0, aColumns, aRows, aName);
  }
  // The drawn points' positions in eye (here world) coordinates.
  static std::vector<TPoint3D> DrawnPoints(TCAD_Entity& aEntity) {
    // A fresh recorder for each call keeps the counts of one drawing apart from those of an
    // earlier one.
    TRecording rec;
    aEntity.Render(rec.rci, {});
    EXPECT_TRUE(rec.GL.Errors().empty());
    std::vector<TPoint3D> points;
    // Lines and other primitives are left out, so a block may hold a line for its extents and
    // still yield one point per cell.
    for (const auto& r : rec.Primitives())
      if (r.Mode == GL_POINTS) points.push_back(r.Vertices.at(0));
    return points;
  }
  static TFangContextInfo TopContext(std::uint8_t aWidth = 4) {
    TFangContextInfo fci;
    fci.map_fn = TopView();
    fci.Fangrectwidth = aWidth;
    return fci;
  }
};

// Unique names take the lowest free number: with D1 and D3 present the gap D2 is offered, not D4.
TEST_F(BlockTest, UniqueNamesAndLookUps) {
  EXPECT_EQ(FTable.GetUniqueName(), "D1");
  NewBlock("D1");
  NewBlock("D3");
  EXPECT_EQ(FTable.GetUniqueName(), "D2");
  TCAD_BlockList lower(&FDoc);
  // The comparison is by exact case, so "d1" does not occupy "D1".
  lower.NewItem()->SetBlockName("d1");
  EXPECT_EQ(lower.GetUniqueName(), "D1");

  TCAD_Block& handled = NewBlock("H");
  handled.SetHandle("1A");
  // The two handle look-ups differ: finding the block ignores case, while finding its name needs
  // the exact spelling and gives an empty string otherwise.
  EXPECT_EQ(FTable.GetBlockByHandle("1a"), &handled);
  EXPECT_EQ(FTable.GetBlockNameByHandle("1a"), "");
  EXPECT_EQ(FTable.GetBlockNameByHandle("1A"), "H");
  EXPECT_EQ(FTable.GetBlockByName("h"), nullptr);
  // The table holds D1, D3 and H, so index 3 is the first one past the end. Indices outside the
  // range give null.
  EXPECT_EQ(FTable.GetItem(3), nullptr);
  EXPECT_EQ(FTable.GetItem(-1), nullptr);
}

TEST_F(BlockTest, NewTableIsChangedAndOnlyClearFreesBlocks) {
  TCAD_BlockList table(&FDoc);
  // A new table reports itself changed before anything is added, while its status flag starts out
  // false.
  EXPECT_TRUE(table.Changed());
  EXPECT_FALSE(table.Status_Changed());
  EXPECT_EQ(table.UniObjectID(), -4);

  const auto counted = [&table](const std::string& aName) {
    TCAD_Block* block = table.NewItem();
    block->SetBlockName(aName);
    block->EntityList().AddEntity(std::make_unique<TCountedEntity>(&block->EntityList()));
    return block;
  };
  TCAD_Block* a = counted("A");
  counted("B");
  counted("C");
  ASSERT_EQ(TCountedEntity::Alive, 3);

  // This block names the table as its owner but was not added to it, so Remove has to go by what
  // the table holds and not by the block's owner.
  TCAD_Block stranger(&table);
  // Clearing the flag first shows that a removal which finds nothing leaves it unset.
  table.SetChanged(false);
  EXPECT_EQ(table.Remove(&stranger), nullptr);
  EXPECT_FALSE(table.Changed());
  EXPECT_EQ(table.Delete(5), nullptr);
  EXPECT_EQ(table.Count(), 3);

  // Remove passes ownership to the caller. The counted entity lives on in the returned pointer,
  // and both change flags are set.
  std::unique_ptr<TCAD_Block> removed = table.Remove(a);
  EXPECT_EQ(removed.get(), a);
  EXPECT_TRUE(table.Changed());
  EXPECT_TRUE(table.Status_Changed());
  // With A gone the blocks move up, so index 0 is now B.
  std::unique_ptr<TCAD_Block> deleted = table.Delete(0);
  ASSERT_NE(deleted, nullptr);
  EXPECT_EQ(deleted->BlockName(), "B");
  EXPECT_EQ(TCountedEntity::Alive, 3);  // handed back, not freed
  // C is the one block left. It is handed out alive, and the table forgets it.
  std::vector<std::unique_ptr<TCAD_Block>> released = table.ClearListOnly();
  EXPECT_EQ(released.size(), 1u);
  EXPECT_EQ(TCountedEntity::Alive, 3);
  // C goes back in so that Clear has something to free: the count falls from 3 to 2, the two left
  // being A and B, which this test holds.
  table.AddBlock(std::move(released.front()));
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(TCountedEntity::Alive, 2);
  // Dropping the last two owners brings the counter back to 0, which the next user of the counter
  // relies on.
  removed.reset();
  deleted.reset();
  EXPECT_EQ(TCountedEntity::Alive, 0);
}

TEST_F(BlockTest, BasePointIsSubtractedAfterScaleAndRotation) {
  // p · S · R + P1 - base: (5, 0, 0) at scale 1 lands on 100, at scale 2 on 10 + 100 - 5 = 105;
  // the block origin, offered by the insertion snap, on 0 + 100 - 5 = 95.
  PointBlock("B", {5, 0, 0}, {5, 0, 0});
  TInsert_* once = Insert("B", {100, 0, 0});
  ASSERT_EQ(DrawnPoints(*once).size(), 1u);
  ExpectNearPoint(DrawnPoints(*once)[0], {100, 0, 0});
  TInsert_* twice = Insert("B", {100, 0, 0}, {2, 2, 2});
  ExpectNearPoint(DrawnPoints(*twice).at(0), {105, 0, 0});

  // With the snap mode set to 64, the pick at x = 96 must return the block origin at 95 and not
  // the drawn point at 105.
  FDoc.Globals->SetOSMode(64);
  TFangResult result;
  twice->ClosestVertex({96, 0}, TopContext(30), result);
  EXPECT_EQ(result.Entity, twice);
  EXPECT_EQ(result.OsModeFlag, 64);
  ExpectNearPoint(result.closest_vertex, {95, 0, 0});
}

TEST_F(BlockTest, FactoryReferenceDrawsOnlyItsAttributesUntilItHasACell) {
  PointBlock("B", {});
  // A reference from the factory has scale 1 but no columns or rows yet, unlike one made by the
  // helper, which passes 1 for both.
  auto* insert = dynamic_cast<TInsert_*>(FDrawing.NewItem(TInsert_::kKind));
  ASSERT_NE(insert, nullptr);
  ExpectNearPoint(insert->Scale(), {1, 1, 1});
  insert->SetBlockName("B");
  insert->AttribList = std::make_unique<TCAD_EntityList>(&FDoc, TEntityListType::eltBlock);
  // The attribute gets the list as its parent and is also owned by it, and the list in turn
  // belongs to the reference.
  insert->AttribList->AddEntityWithParent(std::make_unique<TAttrib_>(
      1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{7, 7, 0}, TPoint3D{}, "A", "TAG", "", 0.0, 0.0, 0.0, 0, 0, 0, 0,
      0, 0, 0, 0, insert->AttribList.get()));
  TRecording rec;
  insert->Render(rec.rci, {});
  EXPECT_TRUE(DrawnPoints(*insert).empty());
  // The attribute's text shows up as one display list call, which proves that it is drawn although
  // the array has no cell.
  EXPECT_EQ(rec.GL.CountOf(document::TGLRecordKind::rkCallList), 1u);
  // Flag70 is the column count and Flag71 the row count. Both must be at least 1 before the block
  // itself is drawn.
  insert->SetFlag70(1);
  insert->SetFlag71(1);
  EXPECT_EQ(DrawnPoints(*insert).size(), 1u);
}

TEST_F(BlockTest, ThreeColumnsAtScaleTwoLieAtZeroTwentyAndForty) {
  // The cell offset i · 10 is taken in block coordinates, before the scale 2.
  TCAD_Block& block = NewBlock("L");
  // The line gives the block a width for the extents check, and the point marks where each cell is
  // drawn.
  block.EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {1, 0, 0});
  block.EntityList().AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {0, 0, 0});
  TInsert_* insert = Insert("L", {}, {2, 2, 2}, 0.0, 3, 1, 10.0);
  const std::vector<TPoint3D> drawn = DrawnPoints(*insert);
  ASSERT_EQ(drawn.size(), 3u);
  for (int i = 0; i < 3; ++i) ExpectNearPoint(drawn[static_cast<std::size_t>(i)], {20.0 * i, 0, 0});
  // The box starts inside out, its maximum at the smallest values and its minimum at the largest,
  // so that the first point met sets both corners.
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  ASSERT_TRUE(insert->Max_Min_Extents(eMax, eMin));
  EXPECT_NEAR(eMin.x, 0.0, 1e-9);
  // The last cell's line ends at 20 + 1 = 21 in block coordinates, and scale 2 makes that 42.
  EXPECT_NEAR(eMax.x, 42.0, 1e-9);
}

TEST_F(BlockTest, RotatedArrayIsTouchedAndMeasuredWhereItIsDrawn) {
  // Rotation pi/2: the second column's offset (10, 0) in block coordinates turns to (0, 10).
  TCAD_Block& block = NewBlock("L");
  block.EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {1, 0, 0});
  // The rotation is given in radians.
  TInsert_* insert = Insert("L", {}, {1, 1, 1}, std::numbers::pi / 2, 2, 1, 10.0);
  TRecording rec;
  insert->Render(rec.rci, {});
  ASSERT_EQ(rec.Primitives().size(), 2u);
  ExpectNearPoint(rec.Primitives()[1].Vertices[0], {0, 10, 0}, 1e-5);
  // The line's end at 10 + 1 = 11 along x turns to 11 along y.
  ExpectNearPoint(rec.Primitives()[1].Vertices[1], {0, 11, 0}, 1e-5);

  const TFangContextInfo fci = TopContext();
  EXPECT_TRUE(insert->IsTouchRect3D(fci, {-2, 9}, {2, 12}));
  // This window covers the place where the second column would lie if its offset were not turned,
  // so a hit here would mean that picking and drawing disagree.
  EXPECT_FALSE(insert->IsTouchRect3D(fci, {9, -1}, {12, 2}));
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  ASSERT_TRUE(insert->Max_Min_Extents(eMax, eMin));
  EXPECT_NEAR(eMax.y, 11.0, 1e-6);
  // After the turn both lines lie on the y axis, so the box has no width in x.
  EXPECT_NEAR(eMax.x, 0.0, 1e-6);
}

TEST_F(BlockTest, ByLayerReferenceGivesItsBlockTheLayerColourAndItsAttributesByLayer) {
  // Three settings act together: layer 0 has colour 3, the block's point takes its colour from the
  // block (0), and the reference takes its own from the layer (256).
  FDoc.Layers->GetLayer(0)->SetColIndex(3);
  PointBlock("B", {}).EntityList().GetItem(0)->SetColIndex(0);
  TInsert_* insert = Insert("B", {});
  insert->SetColIndex(256);
  insert->AttribList = std::make_unique<TCAD_EntityList>(&FDoc, TEntityListType::eltBlock);
  TRecording rec;
  insert->Render(rec.rci, {});
  // Drawing resolves the reference's 256 to the layer's 3 before handing it to the block's list.
  // The attribute list keeps 256, so its entities look up their own layers.
  EXPECT_EQ(FTable.GetBlockByName("B")->EntityList().BlockColInx(), 3);
  EXPECT_EQ(insert->AttribList->BlockColInx(), 256);
  // The block's point (colour 0, by block) is drawn with the colour entry 3.
  const std::vector<document::TGLRecord> primitives = rec.Primitives();
  ASSERT_EQ(primitives.size(), 1u);
  // An entity's colour is carried by the emission of its material, so that is the part compared.
  const auto& expected = FDoc.ColorLibrary().Item(3).FrontProperties().Emission().Color();
  const auto& drawn = primitives[0].FrontMaterial.Emission;
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(drawn[i], expected[i]);
}

// The definition sits at (500, 500), far outside the window 0..1, yet the reference counts as
// inside: attribute definitions are passed over, and nothing else is there to lie outside.
TEST_F(BlockTest, BlockOfAttributeDefinitionsOnlyCountsAsInside) {
  TCAD_Block& block = NewBlock("Defs");
  block.EntityList().AddEntityWithParent(std::make_unique<TAttdef_>(
      1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{500, 500, 0}, TPoint3D{}, "v", "T", "P", "", 1.0, 0.0, 0.0, 0,
      0, 0, 0, 0, 0, 0, 0, &block.EntityList()));
  TInsert_* insert = Insert("Defs", {});
  EXPECT_TRUE(insert->IsInsideRect3D(TopContext(), {0, 0}, {1, 1}));
  // A reference whose block does not exist has nothing outside the window either and gives the
  // same answer.
  EXPECT_TRUE(Insert("Missing", {})->IsInsideRect3D(TopContext(), {0, 0}, {1, 1}));
}

TEST_F(BlockTest, ABlockCannotReachItself) {
  TCAD_Block& a = PointBlock("A", {});
  // Block A may not hold a reference to itself, so nothing is added and null comes back.
  EXPECT_EQ(Insert("A", {}, {1, 1, 1}, 0.0, 1, 1, 0.0, 0.0, &a.EntityList()), nullptr);
  TCAD_Block& b = NewBlock("B");
  ASSERT_NE(Insert("A", {}, {1, 1, 1}, 0.0, 1, 1, 0.0, 0.0, &b.EntityList()), nullptr);
  // The check follows nested references: B already holds A, so placing B in A would close the ring
  // A, B, A.
  EXPECT_EQ(Insert("B", {}, {1, 1, 1}, 0.0, 1, 1, 0.0, 0.0, &a.EntityList()), nullptr);
  // A refused reference leaves no trace in the list, which still holds just the point.
  EXPECT_EQ(a.EntityList().Count(), 1);
  // Renaming a reference into a cycle is refused as well.
  auto* renamed = dynamic_cast<TInsert_*>(a.EntityList().NewItem(TInsert_::kKind));
  // The factory makes the reference without a name, so the check has to happen when the name is
  // set. The refused name is dropped and the old, empty one stays.
  renamed->SetBlockName("B");
  EXPECT_EQ(renamed->BlockName(), "");
}

TEST_F(BlockTest, ACycleMadeByRenamingABlockStopsEveryWalk) {
  // A holds a reference to C, which does not exist yet; X holds a reference to A; X is then
  // renamed C: A -> C -> A. Drawing, extents and hit tests must end.
  TCAD_Block& a = PointBlock("A", {1, 0, 0});
  // The reference is accepted because no block called C exists yet and so no cycle can be seen.
  ASSERT_NE(Insert("C", {10, 0, 0}, {1, 1, 1}, 0.0, 1, 1, 0.0, 0.0, &a.EntityList()), nullptr);
  TCAD_Block& x = NewBlock("X");
  ASSERT_NE(Insert("A", {}, {1, 1, 1}, 0.0, 1, 1, 0.0, 0.0, &x.EntityList()), nullptr);
  // Renaming a block is not checked for cycles. The walks themselves must therefore notice a block
  // they are already inside.
  x.SetBlockName("C");
  TInsert_* insert = Insert("A", {});
  // A's point; C (X) holds a reference to A, which is already on the walk and stops there.
  const std::vector<TPoint3D> drawn = DrawnPoints(*insert);
  ASSERT_EQ(drawn.size(), 1u);
  ExpectNearPoint(drawn[0], {1, 0, 0});
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  EXPECT_TRUE(insert->Max_Min_Extents(eMax, eMin));
  EXPECT_FALSE(insert->IsTouchRect3D(TopContext(), {50, 50}, {60, 60}));
  TFangResult result;
  insert->ClosestVertex({1, 0}, TopContext(), result);
  // There is no value to compare here: returning at all shows that the notice does not run round
  // the cycle.
  insert->NotifyChange(insert);
  EXPECT_TRUE(insert->IsInsideRect3D(TopContext(), {-5, -5}, {20, 5}));
}

TEST_F(BlockTest, RemovedBlockIsNeverUsedAgainAndARenameFindsTheNewBlock) {
  TCAD_Block& a = PointBlock("A", {1, 0, 0});
  PointBlock("B", {2, 0, 0});
  TInsert_* insert = Insert("A", {});
  ASSERT_EQ(DrawnPoints(*insert).size(), 1u);
  // The table gives the block up, and the next line frees it while the reference still carries its
  // name.
  std::unique_ptr<TCAD_Block> gone = FTable.Remove(&a);
  gone.reset();  // freed: the reference must not touch it
  EXPECT_TRUE(DrawnPoints(*insert).empty());
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  // Without a block there is nothing to measure, and the extents call reports that by returning
  // false.
  EXPECT_FALSE(insert->Max_Min_Extents(eMax, eMin));
  EXPECT_FALSE(insert->IsTouchRect3D(TopContext(), {0, -1}, {2, 1}));

  insert->SetBlockName("B");
  ExpectNearPoint(DrawnPoints(*insert).at(0), {2, 0, 0});
  // Renaming the block itself: the reference looks again.
  FTable.GetBlockByName("B")->SetBlockName("Other");
  EXPECT_TRUE(DrawnPoints(*insert).empty());
  // A new block takes over the name B. The reference finds it by name at the next drawing, without
  // being touched itself.
  TCAD_Block& b = PointBlock("B", {3, 0, 0});
  ExpectNearPoint(DrawnPoints(*insert).at(0), {3, 0, 0});
  // A new base point reaches the reference's matrix.
  b.SetBasePoint({1, 0, 0});
  // The point at 3 less the new base point 1 is drawn at 2, so a matrix kept from the drawing
  // before must not be used again.
  ExpectNearPoint(DrawnPoints(*insert).at(0), {2, 0, 0});
  // Resetting the document empties its block table. The reference lives in the fixture's own list
  // and remains valid, but has no block to draw.
  FDoc.New(true);
  EXPECT_TRUE(DrawnPoints(*insert).empty());
}

TEST_F(BlockTest, ArrayDrawsItsBlockOncePerCellAndItsAttributesOnceInWorldSpace) {
  // Columns at x = 0, 5, 10 and rows at y = 0, 7, all moved by the insertion point (100, 0).
  PointBlock("B", {});
  TInsert_* insert = Insert("B", {100, 0, 0}, {1, 1, 1}, 0.0, 3, 2, 5.0, 7.0);
  insert->AttribList = std::make_unique<TCAD_EntityList>(&FDoc, TEntityListType::eltBlock);
  insert->AttribList->AddEntityWithParent(std::make_unique<TAttrib_>(
      1, 1.0, true, core::UnitZ3D, 0.0, 0.0, TPoint3D{7, 8, 0}, TPoint3D{}, "A", "TAG", "", 0.0, 0.0, 0.0, 0, 0, 0, 0,
      0, 0, 0, 0, insert->AttribList.get()));
  TRecording rec;
  insert->Render(rec.rci, {});
  std::vector<TPoint3D> points;
  for (const auto& r : rec.Primitives())
    if (r.Mode == GL_POINTS && r.List == 0) points.push_back(r.Vertices.at(0));
  // Three columns by two rows give six copies of the block's single point.
  ASSERT_EQ(points.size(), 6u);
  std::size_t n = 0;
  // The expected order is column by column, with the rows running fastest: (100, 0), (100, 7),
  // (105, 0) and so on.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) ExpectNearPoint(points[n++], {100.0 + 5.0 * i, 7.0 * j, 0});
  std::vector<core::Matrix> calls;
  for (const auto& r : rec.GL.Log())
    if (r.Kind == document::TGLRecordKind::rkCallList) calls.push_back(r.ModelView);
  // One call for six cells: the attributes are not repeated with the array.
  ASSERT_EQ(calls.size(), 1u);
  // The attribute keeps its own place (7, 8). Moved along with the block it would stand at (107,
  // 8).
  ExpectNearPoint(core::PointTransform({}, calls[0]), {7, 8, 0});
  // A depth of 1 means that each matrix pushed while drawing the cells was popped again.
  EXPECT_EQ(rec.GL.StackDepth(GL_MODELVIEW), 1u);
}

TEST_F(BlockTest, SettersCompareAndSetAngleAlwaysNotifies) {
  PointBlock("B", {});
  TInsert_* insert = Insert("B", {});
  int changes = 0, dataChanges = 0;
  insert->SetOnChange([&](TGLPersistent*) { ++changes; });
  insert->SetOnDataChange([&](TGLPersistent*) { ++dataChanges; });
  // A difference of 1e-11 is within the tolerance of the comparison and counts as no change.
  insert->SetScale({1.0 + 1e-11, 1, 1});
  EXPECT_EQ(changes + dataChanges, 0);
  // Setting the angle it already has still sends a change notice, but no data change, unlike the
  // scale setter, which stays silent.
  insert->SetAngle(insert->Angle());
  EXPECT_GT(changes, 0);
  EXPECT_EQ(dataChanges, 0);
  insert->SetScale({3, 1, 1});
  EXPECT_GT(dataChanges, 0);
}

// A block entity that always reports a crossing at (1, 2, 0) in block coordinates, placed as
// the context's block matrix says.
class TCrossing : public testing::TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  // The pick point is ignored, and the crossing is reported through R. Without a block matrix the
  // point stays in block coordinates.
  bool IsIntersection(const TPoint&, int, const TFangContextInfo& FCI, TFangResult& R) override {
    R.closest_vertex = FCI.BlockMatrix ? core::PointTransform({1, 2, 0}, *FCI.BlockMatrix) : TPoint3D{1, 2, 0};
    R.OsModeFlag = 32;
    R.Entity = this;
    return true;
  }
};

TEST_F(BlockTest, IntersectionSnapOnlyAtScaleOneAndMovedByTheCell) {
  TCAD_Block& block = NewBlock("X");
  auto crossing = std::make_unique<TCrossing>(&block.EntityList());
  TCrossing* inner = crossing.get();
  block.EntityList().AddEntity(std::move(crossing));
  // Both scales use the same block, so the identity check at the end of each round also shows that
  // one reference leaves nothing behind for the next.
  for (double scale : {2.0, 1.0}) {
    SCOPED_TRACE(scale);
    // Two columns 10 apart: the last cell's offset (10, 0, 0) moves the point.
    TInsert_* insert = Insert("X", {20, 10, 0}, {scale, scale, scale}, 0.0, 2, 1, 10.0);
    TFangResult result;
    // The intersection search works on the entities already listed by a pick, so the test enters
    // the reference itself.
    result.EntityList.push_back(insert);
    // The call returns false even when a crossing is found. The hit has to be read from result,
    // where the entity named is the one inside the block and not the reference.
    EXPECT_FALSE(insert->IsIntersection({20, 10}, 0, TopContext(10), result));
    if (scale == 2.0) {
      EXPECT_EQ(result.Entity, nullptr);
    } else {
      EXPECT_EQ(result.Entity, inner);
      EXPECT_EQ(result.OsModeFlag, 32);
      // (1, 2) + the cell (10, 0) + the insertion point (20, 10).
      ExpectNearPoint(result.closest_vertex, {31, 12, 0});
    }
    // The block's list is shared by its references, so the matrix set for one search must be put
    // back to identity afterwards.
    EXPECT_EQ(block.EntityList().parentMatrix(), core::IdentityMatrix);
  }
}

TEST_F(BlockTest, IntersectionInsideANestedReferenceMeetsWhereItIsDrawn) {
  // Block I: the diagonals of the square 0..2, crossing at (1, 1). Block O holds I turned by
  // 90 degrees at (5, 0, 0); the drawing holds O at (10, 20, 0). Row vectors, inner first:
  // (1, 1) turned by 90 degrees is (-1, 1), plus (5, 0) is (4, 1), plus (10, 20) is (14, 21).
  TCAD_Block& inner = NewBlock("I");
  TLine_* a = inner.EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {2, 2, 0});
  inner.EntityList().AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 2, 0}, {2, 0, 0});
  TCAD_Block& outer = NewBlock("O");
  Insert("I", {5, 0, 0}, {1, 1, 1}, std::numbers::pi / 2.0, 1, 1, 0.0, 0.0, &outer.EntityList());
  TInsert_* top = Insert("O", {10, 20, 0});
  TFangResult result;
  result.EntityList.push_back(top);
  EXPECT_FALSE(top->IsIntersection({14, 21}, 0, TopContext(10), result));
  // The crossing of the two diagonals is reported on the first of them, as the innermost entity
  // and not as either reference.
  EXPECT_EQ(result.Entity, static_cast<TCAD_Entity*>(a));
  EXPECT_EQ(result.OsModeFlag, 32);
  EXPECT_NEAR(result.SquareDistance, 0.0, 1e-9);
  ExpectNearPoint(result.closest_vertex, {14, 21, 0}, 1e-9);
  // Both lists passed through on the way down must have their matrices restored, the inner one as
  // well as the outer.
  EXPECT_EQ(inner.EntityList().parentMatrix(), core::IdentityMatrix);
  EXPECT_EQ(outer.EntityList().parentMatrix(), core::IdentityMatrix);
}

TEST_F(BlockTest, CopiesKeepNameScaleArrayAndAttributes) {
  PointBlock("B", {});
  TInsert_* source = Insert("B", {1, 2, 3}, {2, 2, 2}, 0.5, 3, 2, 5.0, 7.0);
  source->AttribList = std::make_unique<TCAD_EntityList>(&FDoc, TEntityListType::eltBlock);
  source->AttribList->AddEntityWithParent(TAttrib_::NewNeutral(source->AttribList.get()));
  // The list makes the copy and owns it, so the test keeps a plain pointer.
  auto* copy = dynamic_cast<TInsert_*>(FDrawing.CopyItem(*source));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->BlockName(), "B");
  ExpectNearPoint(copy->Scale(), {2, 2, 2});
  EXPECT_EQ(copy->Flag70(), 3);
  EXPECT_EQ(copy->Flag71(), 2);
  EXPECT_DOUBLE_EQ(copy->Flag45(), 7.0);
  // The attribute list has a single owner, so the copy must have one of its own, holding the same
  // one attribute.
  ASSERT_NE(copy->AttribList, nullptr);
  EXPECT_EQ(copy->AttribList->Count(), 1);
  // Copying a reference does not copy its block: both references find the same one in the table by
  // name.
  EXPECT_EQ(copy->Block(), FTable.GetBlockByName("B"));

  TCAD_BlockList other(&FDoc);
  other.AddRange(FTable);
  ASSERT_EQ(other.Count(), 1);
  EXPECT_EQ(other.GetItem(0)->BlockName(), "B");
  EXPECT_EQ(other.GetItem(0)->EntityList().Count(), 1);
}

TEST_F(BlockTest, DocumentCountsTheBlockTable) {
  TStandardDocument twin;
  // The twin document starts out like the fixture's, so its next free number is one that the
  // fixture's document would also hand out.
  const int next = twin.Doc.FindNextFreeID();
  FTable.SetUniObjectID(next);
  // Free numbers run downwards. Once the table occupies the next one, the document must go one
  // lower, which shows that the table's number is counted.
  EXPECT_EQ(FDoc.FindNextFreeID(), next - 1);

  TCAD_Block& block = NewBlock("B");
  const int layer = FDoc.Layers->NewLayer("Blocks")->ID();
  TCAD_Entity* text = block.EntityList().AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {}, {}, "x", "Inner", 1.0, 0.0,
                                                 0.0, 0, 0, 0);
  // The layer and the text style are used by nothing but this text inside a block, so the document
  // must look into the block table to find them in use.
  text->SetLayerID(layer);
  EXPECT_TRUE(FDoc.IsLayerUsed(layer));
  EXPECT_TRUE(FDoc.IsStyleUsed("Inner"));
  EXPECT_FALSE(FDoc.IsStyleUsed("Outer"));

  auto dashed = std::make_unique<testing::TTestEntity>(&block.EntityList());
  testing::TTestEntity* entity = dashed.get();
  block.EntityList().AddEntity(std::move(dashed));
  // The dash cache is filled first, so that the null pointer below proves the clearing reached an
  // entity within a block.
  entity->MakeDashCache();
  document::ClearDocumentLtypeELists(&FDoc);
  EXPECT_EQ(entity->LTypeElist(), nullptr);

  FDoc.New(true);
  EXPECT_EQ(FDoc.Blockliste->Count(), 0);
}

TEST_F(BlockTest, BlockTableAndTheNewKindsGoThroughXMLAndBack) {
  TCAD_Block& a = NewBlock("A");
  a.SetHandle("2F");
  a.EntityList().AddPoint(1.0, 0, core::UnitZ3D, 0.0, 0.0, {1, 0, 0});
  a.EntityList().AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 30.0, {1, 2, 0}, {4, 2, 0}, "Label", "Notes", 2.5, 0.8, 0.0,
                         0, 2, 1);
  a.EntityList().AddMText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {0, 5, 0}, {}, "one\\Ptwo", "Notes", 2.0, 1.0, 0.0,
                          0.0, 1.5, 0.0, 5, 0, 1);
  TCAD_Block& b = NewBlock("B");
  // B refers to A by name, so the round trip also covers a nested reference with its scale and
  // array.
  Insert("A", {10, 0, 0}, {2, 2, 2}, 0.25, 3, 2, 5.0, 7.0, &b.EntityList());

  pugi::xml_document xml;
  ASSERT_TRUE(FTable.SaveToXML(xml, "Blocks"));
  // Reading into a second document makes sure that names are resolved in the table just read and
  // not in the one that was saved.
  TStandardDocument other;
  TCAD_BlockList& read = *other.Doc.Blockliste;
  ASSERT_TRUE(read.LoadFromXML(xml.first_child()));
  ASSERT_EQ(read.Count(), 2);
  const TCAD_Block& ra = *read.GetBlockByName("A");
  // The handle is read but not written.
  EXPECT_EQ(ra.Handle(), "");
  ASSERT_EQ(ra.EntityList().Count(), 3);
  const auto* text = dynamic_cast<const TText_*>(ra.EntityList().GetItem(1));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->TextStr(), "Label");
  EXPECT_EQ(text->TextStyleName(), "Notes");
  ExpectNearPoint(text->Align_pt(), {4, 2, 0});
  EXPECT_DOUBLE_EQ(text->XScale(), 0.8);
  EXPECT_EQ(text->Hor_Align(), 2);
  const auto* mtext = dynamic_cast<const TMText_*>(ra.EntityList().GetItem(2));
  ASSERT_NE(mtext, nullptr);
  EXPECT_DOUBLE_EQ(mtext->flag_44(), 1.5);
  // The code \P breaks the line, so the decoded text has two lines, "one" and "two".
  EXPECT_EQ(mtext->DecodedText().Count(), 2);
  const auto* ref = dynamic_cast<const TInsert_*>(read.GetBlockByName("B")->EntityList().GetItem(0));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->BlockName(), "A");
  ExpectNearPoint(ref->Scale(), {2, 2, 2});
  EXPECT_EQ(ref->Flag70(), 3);
  EXPECT_DOUBLE_EQ(ref->Flag45(), 7.0);
  EXPECT_TRUE(other.Doc.IsStyleUsed("Notes"));
}

TEST_F(BlockTest, BlockTableXMLReadsItsFieldsAndSelfReferencesStopWhenDrawn) {
  // B holds A and A holds B: written by hand (the kit refuses to build it).
  const char* text =
      "<blocklist><int name='FUniObjectID' value='-40'/>"
      "<block><str name='FBlockName' value='A'/><entitylist name='FEntityList'>"
      "<entity kind='1'/><entity kind='9'><str name='FBlockName' value='B'/><int name='FFlag70' value='2'/>"
      "<int name='FFlag71' value='1'/></entity></entitylist></block>"
      "<block><str name='FBlockName' value='B'/><entitylist name='FEntityList'>"
      "<entity kind='9'><str name='FBlockName' value='A'/><int name='FFlag70' value='1'/>"
      "<int name='FFlag71' value='1'/></entity></entitylist></block></blocklist>";
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(text));
  // Loading accepts the two blocks that hold each other, so stopping the endless walk is left to
  // drawing, extents and picking.
  ASSERT_TRUE(FTable.LoadFromXML(xml.first_child()));
  EXPECT_EQ(FTable.Count(), 2);
  EXPECT_EQ(FTable.UniObjectID(), -40);
  TInsert_* insert = Insert("A", {});
  // A's point; B's two cells hold A again, which the walk stops at.
  EXPECT_EQ(DrawnPoints(*insert).size(), 1u);
  TPoint3D eMax = core::MinPoint3D, eMin = core::MaxPoint3D;
  EXPECT_TRUE(insert->Max_Min_Extents(eMax, eMin));
  // The point element gives no coordinates and lies at the origin, inside this window.
  EXPECT_TRUE(insert->IsTouchRect3D(TopContext(), {-1, -1}, {1, 1}));
}

TEST_F(BlockTest, NewItemFromXMLLeavesNoHalfReadBlock) {
  const auto path = std::filesystem::temp_directory_path() / "cad_block_test_table.xml";
  {
    pugi::xml_document xml;
    // The file is well-formed but its root is a block list without a block. The call must return
    // null and leave the table with the one block it had.
    xml.append_child("blocklist");
    ASSERT_TRUE(xml.save_file(path.c_str()));
  }
  NewBlock("Kept");
  EXPECT_EQ(FTable.NewItemFromXMLFile(path.string()), nullptr);
  EXPECT_EQ(FTable.Count(), 1);
  // A path with no file behind it also gives null.
  EXPECT_EQ(FTable.NewItemFromXMLFile((path.parent_path() / "no such block.xml").string()), nullptr);
  {
    pugi::xml_document xml;
    FTable.GetItem(0)->SaveToXML(xml, {});
    ASSERT_TRUE(xml.save_file(path.c_str()));
  }
  TCAD_Block* copy = FTable.NewItemFromXMLFile(path.string());
  ASSERT_NE(copy, nullptr);
  // The name "Kept" is already in the table, yet the block read keeps it, so the table then holds
  // two blocks of the same name.
  EXPECT_EQ(copy->BlockName(), "Kept");
  EXPECT_EQ(FTable.Count(), 2);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace cad::entities
