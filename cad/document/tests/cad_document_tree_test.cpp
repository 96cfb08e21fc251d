// The document over its object tree: free IDs, current position, limits, the two render
// passes, the mouse routing and the raster moving.
#include "cad/document/cad_document.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace cad::document {
namespace {

using entities::testing::TRecording;
using entities::testing::TTestEntity;

/// A test segment that follows the moves it gets.
class TMovingEntity : public TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  // The raster test reads P1 to see how far MovingStep really moved the entity, so the shift has
  // to reach the stored end points.
  void Move_(const core::TPoint3D& d) override {
    P1 = core::TPoint3D{P1.x + d.x, P1.y + d.y, P1.z + d.z};
    P2 = core::TPoint3D{P2.x + d.x, P2.y + d.y, P2.z + d.z};
  }
};

// Most tests here work on Doc, which New(true) gives one floor, one group and one construction.
// Tests that need a document without nodes make their own with New(false).
class DocumentTreeTest : public ::testing::Test {
 protected:
  // Declared before Doc on purpose: members are built in this order and destroyed in reverse, so
  // the registration is there before the document and outlasts it together with its entities.
  entities::testing::TTestKindRegistration Registration;
  TCAD_Document Doc;
  DocumentTreeTest() { Doc.New(true); }

  // The caller chooses the ID because a test may have to name the node by it later, as the raster
  // test does when it puts 2001 into the selection.
  TUniversalCADObject& NewConstruction(int aID) {
    TUniversalCADObject* c = Doc.CurrentGroup()->ChildList()->NewItem(aID, ObjectTypeConstruction, "c");
    c->Initialize_Standard();
    return *c;
  }
  // The end's x doubles as a mark: the render test gives each segment another value and reads the
  // drawing order back from it.
  TTestEntity& AddSegment(TUniversalCADObject& aNode, double aEndX, std::uint8_t aKind = entities::testing::kTestKind) {
    auto e = std::make_unique<TMovingEntity>(aNode.Entities(), aKind);
    // Taken before the move below, after which e is empty and the node's list owns the entity. The
    // reference is good only as long as the list keeps it.
    TTestEntity& result = *e;
    result.P2 = {aEndX, 0, 0};
    aNode.Entities()->AddEntity(std::move(e));
    return result;
  }
};

TEST_F(DocumentTreeTest, FreeIDsRunDownwardsAndSkipUsedOnes) {
  TCAD_Document doc;
  doc.New(false);
  EXPECT_EQ(doc.Floors->Count(), 0);
  EXPECT_EQ(doc.CurrentFloor(), nullptr);
  EXPECT_EQ(doc.FindNextFreeID(), -100);
  // An ID is used up by being handed out, even if no node takes it: nothing was made with -100,
  // yet the second call gives -101. The next call would give -102, but the floor made by hand has
  // that one, so the search goes on to -103.
  EXPECT_EQ(doc.FindNextFreeID(), -101);
  doc.Floors->NewItem(-102, ObjectTypeFloor, "by hand");
  EXPECT_EQ(doc.FindNextFreeID(), -103);
  // New starts over at -100; the document's own ID is skipped too.
  doc.New(false);
  doc.SetUniObjectID(-100);
  EXPECT_EQ(doc.FindNextFreeID(), -101);
  // The standard floor, group and construction of New(true) took -100 .. -102.
  EXPECT_EQ(Doc.FindNextFreeID(), -103);
}

TEST_F(DocumentTreeTest, SetCurPositionFallsBackToTheFirstNodes) {
  Doc.Floors->NewFloor("EG");
  // Something must be selected beforehand, or the count of 0 below would not show that setting the
  // position empties the selection.
  Doc.Fang().SelectedConstr.NewItem(1);
  TUniversalCADObject* floor1 = Doc.Floors->Get(1);
  Doc.SetCurPosition(1, 0, 0);
  EXPECT_EQ(Doc.CurrentFloor(), floor1);
  EXPECT_EQ(Doc.Fang().SelectedConstr.Count(), 0);
  struct TCase {
    int Floor, Group, Construction;
  };
  // Each case has one index that names no node: group 5, floor 7, construction -1, construction 1.
  // The position falls back as a whole and not just in its bad part: {1, 5, 0} has a valid floor 1
  // but still ends on floor 0, with its first group and construction.
  for (const TCase& c : {TCase{1, 5, 0}, TCase{7, 0, 0}, TCase{0, 0, -1}, TCase{1, 0, 1}}) {
    Doc.SetCurPosition(c.Floor, c.Group, c.Construction);
    EXPECT_EQ(Doc.CurrentFloor(), Doc.Floors->Get(0));
    EXPECT_EQ(Doc.CurrentGroup(), Doc.Floors->Get(0)->ChildList()->Get(0));
    EXPECT_EQ(Doc.CurrentConstruction(), Doc.CurrentGroup()->ChildList()->Get(0));
  }
  TCAD_Document empty;
  empty.New(false);
  // With no floor at all there is nothing to fall back to, so the current nodes are null and
  // callers have to expect that.
  empty.SetCurPosition(0, 0, 0);
  EXPECT_EQ(empty.CurrentFloor(), nullptr);
  EXPECT_EQ(empty.CurrentConstruction(), nullptr);
}

TEST_F(DocumentTreeTest, OnlyIndexedFloorVisible) {
  Doc.Floors->NewFloor("EG");
  TUniversalCADObject& g = *Doc.Floors->Get(0)->ChildList()->Get(0);
  // Hidden first to show that the call also makes the groups below the chosen floor visible. On
  // the other floor only the floor's own flag goes off; its group keeps its flag.
  g.SetVisible(false);
  Doc.OnlyIndexedFloorVisible(0);
  EXPECT_TRUE(Doc.Floors->Get(0)->Visible());
  EXPECT_TRUE(g.Visible());
  EXPECT_FALSE(Doc.Floors->Get(1)->Visible());
  EXPECT_TRUE(Doc.Floors->Get(1)->ChildList()->Get(0)->Visible());
}

TEST_F(DocumentTreeTest, LimitsOfEmptyAndOneLineModelSpaces) {
  // The pointer is passed by reference. Null is replaced by the document's own DrawingLimits; a
  // pointer that is already set stays as it is and its object is filled, as with mine below.
  TCAD_ViewDimensions* limits = nullptr;
  Doc.UpdateTLimit(false, limits);
  ASSERT_EQ(limits, &Doc.DrawingLimits());
  // With no entity to measure, each axis gets a span of 200 to either side of zero, so the limits
  // never come out empty or inverted here.
  for (const TCAD_ViewDimension* d : {&limits->X(), &limits->Y(), &limits->Z()}) {
    EXPECT_DOUBLE_EQ(d->Min(), -200.0);
    EXPECT_DOUBLE_EQ(d->Max(), 200.0);
  }
  Doc.CurrentConstruction()->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {10, 5, 0});
  TCAD_ViewDimensions mine;
  TCAD_ViewDimensions* given = &mine;
  Doc.UpdateTLimit(false, given);
  EXPECT_EQ(given, &mine);
  EXPECT_DOUBLE_EQ(mine.X().Min(), 0.0);
  EXPECT_DOUBLE_EQ(mine.X().Max(), 10.0);
  EXPECT_DOUBLE_EQ(mine.Y().Min(), 0.0);
  EXPECT_DOUBLE_EQ(mine.Y().Max(), 5.0);
  EXPECT_DOUBLE_EQ(mine.Z().Min(), 0.0);
  EXPECT_DOUBLE_EQ(mine.Z().Max(), 0.0);
  // An invisible construction does not count.
  Doc.CurrentConstruction()->SetVisible(false);
  // The hidden construction held the only line, so there is nothing left to measure and the
  // maximum goes from 10 back to the 200 of an empty model space.
  Doc.UpdateTLimit(false, given);
  EXPECT_DOUBLE_EQ(mine.X().Max(), 200.0);
}

TEST_F(DocumentTreeTest, LTScaleZeroStoresOneAndDropsTheDashCaches) {
  Doc.Globals->SetLTScale(0.0);
  EXPECT_DOUBLE_EQ(Doc.Globals->LTScale(), 1.0);
  // Zero is tested with a tolerance: a scale this small is treated like 0 and the stored value
  // reads 1.
  Doc.Globals->SetLTScale(1e-13);
  EXPECT_DOUBLE_EQ(Doc.Globals->LTScale(), 1.0);
  TTestEntity& e = AddSegment(*Doc.CurrentConstruction(), 1.0);
  e.MakeDashCache();
  ASSERT_NE(e.LTypeElist(), nullptr);
  // Setting the value that is already stored keeps the cached dashes, which still fit. The change
  // to 2.0 below makes them wrong, so they must go and be worked out anew.
  Doc.Globals->SetLTScale(1.0);
  EXPECT_NE(e.LTypeElist(), nullptr);
  Doc.Globals->SetLTScale(2.0);
  EXPECT_EQ(e.LTypeElist(), nullptr);
  EXPECT_DOUBLE_EQ(Doc.Globals->LTScale(), 2.0);
}

TEST_F(DocumentTreeTest, FangStackPopsTheLastPushAndKeepsValuesWhenEmpty) {
  TFangStack& stack = Doc.FangStack();
  // None of these is what a fresh item holds (false, false, ftNone, 0), so a Pop on the empty
  // stack that wrote such defaults would be noticed.
  bool show = true, zoom = true;
  TCADSearch_Type type = TCADSearch_Type::ftObjectAndEntities;
  std::uint16_t focal = 77;
  stack.Pop(show, zoom, type, focal);
  EXPECT_TRUE(show);
  EXPECT_TRUE(zoom);
  EXPECT_EQ(type, TCADSearch_Type::ftObjectAndEntities);
  EXPECT_EQ(focal, 77);
  stack.Push(false, true, TCADSearch_Type::ftObject, 100);
  // Differs from the push before in all four values, so each Pop shows which item it took.
  stack.Push(true, false, TCADSearch_Type::ftEntities, 50);
  stack.Pop(show, zoom, type, focal);
  EXPECT_EQ(type, TCADSearch_Type::ftEntities);
  EXPECT_EQ(focal, 50);
  stack.Pop(show, zoom, type, focal);
  EXPECT_FALSE(show);
  EXPECT_TRUE(zoom);
  EXPECT_EQ(type, TCADSearch_Type::ftObject);
  EXPECT_EQ(focal, 100);
  EXPECT_EQ(stack.Count(), 0);
}

// Items get collection IDs 0, 1, 2 ... in the order they are made, whether by Add or Push, and
// an ID stays gone once its item is popped.
TEST_F(DocumentTreeTest, FangStackItemsAreFoundByTheirCollectionID) {
  TFangStack& stack = Doc.FangStack();
  EXPECT_EQ(stack.FindItemID(0), nullptr);  // empty stack
  // This reference is used again after two pushes, a pop and another Add, and is compared by
  // address. The stack therefore has to keep its items in place in memory while it grows.
  TFangStack::TFangStackItem& fresh = stack.Add();
  EXPECT_EQ(fresh.ID, 0);
  EXPECT_FALSE(fresh.ShowAttribs);
  EXPECT_FALSE(fresh.ZoomAvailable);
  EXPECT_EQ(fresh.SearchType, TCADSearch_Type::ftNone);
  EXPECT_EQ(fresh.Brennweite, 0);
  stack.Push(true, true, TCADSearch_Type::ftObject, 40);
  stack.Push(false, true, TCADSearch_Type::ftEntities, 60);
  ASSERT_EQ(stack.Count(), 3);
  bool show = false, zoom = false;
  TCADSearch_Type type = TCADSearch_Type::ftNone;
  std::uint16_t focal = 0;
  stack.Pop(show, zoom, type, focal);  // the item with ID 2 goes
  TFangStack::TFangStackItem& later = stack.Add();
  struct TCase {
    int ID;
    const TFangStack::TFangStackItem* Expected;
    std::uint16_t Brennweite;
  };
  // The items left have the IDs 0, 1 and 3. A lookup that took the ID as a place in the stack
  // would wrongly find something for 2 and nothing for 3.
  for (const TCase& c : {TCase{0, &fresh, 0}, TCase{1, &stack.Item(1), 40}, TCase{2, nullptr, 0},
                         TCase{3, &later, 0}, TCase{4, nullptr, 0}, TCase{-1, nullptr, 0}}) {
    SCOPED_TRACE(c.ID);
    const TFangStack::TFangStackItem* found = stack.FindItemID(c.ID);
    EXPECT_EQ(found, c.Expected);
    if (found) {
      EXPECT_EQ(found->ID, c.ID);
      EXPECT_EQ(found->Brennweite, c.Brennweite);
    }
  }
}

TEST_F(DocumentTreeTest, RenderDrawsEveryOpaqueEntityBeforeAnyBlendedOne) {
  TGLLibMaterial* glass = Doc.MaterialLibrary()->Add("Glass");
  // The blending mode together with a diffuse alpha below 1 is what puts the segments with this
  // brush into the second pass.
  glass->BlendingMode = TBlendingMode::bmTransparency;
  glass->FrontProperties.Diffuse[3] = 0.5f;
  // The blended construction comes first in the tree.
  TUniversalCADObject& blended = NewConstruction(1);
  AddSegment(blended, 1.0).SetPrivateBrush("Glass");
  AddSegment(blended, 2.0).SetPrivateBrush("Glass");
  TUniversalCADObject& opaque = NewConstruction(2);
  AddSegment(opaque, 3.0);
  AddSegment(opaque, 4.0);
  // A block reference is drawn in both passes (its entities choose their own pass).
  AddSegment(opaque, 5.0, entities::kInsertKind);
  std::vector<std::string> log;
  Doc.OnBeforeRender = [&](entities::TRenderContextInfo&, bool, bool) { log.push_back("before"); };
  Doc.OnAfterRender = [&](entities::TRenderContextInfo&, bool, bool) { log.push_back("after"); };
  TRecording rec;
  // The hooks belong to these two calls and not to Render: all three run here, yet the log ends up
  // with one "before" and one "after".
  Doc.DoBeforeRender(rec.rci, true, true);
  Doc.Render(rec.rci, true, true);
  Doc.DoAfterRender(rec.rci, true, true);
  std::vector<double> ends;
  for (const auto& r : rec.Primitives()) ends.push_back(r.Vertices.at(1).x);
  // The first pass gives 3, 4 and the block reference 5, the second 1, 2 and 5 again. Within a
  // pass the order of the tree is kept.
  EXPECT_EQ(ends, (std::vector<double>{3.0, 4.0, 5.0, 1.0, 2.0, 5.0}));
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

// Logs the calls in order; the one named in HandledBy says it handled the event.
class TStubInteraction : public TCAD_MouseInteraction {
 public:
  // The log is held by reference and shared by the three stubs and the document's handlers. That
  // is what gives one order across all of them, and it has to outlive them.
  TStubInteraction(std::string aName, std::vector<std::string>& aLog, bool aHandles)
      : FName(std::move(aName)), FLog(aLog), FHandles(aHandles) {}
  void HandleMouseDown(TMouseButton, TShiftState, int, int, bool& Handled) override {
    FLog.push_back(FName + " down");
    Handled = FHandles;
  }
  void HandleMouseMove(TShiftState, int, int, bool& Handled) override {
    FLog.push_back(FName + " move");
    Handled = FHandles;
  }
  void HandleMouseUp(TMouseButton, TShiftState, int, int) override { FLog.push_back(FName + " up"); }

 private:
  std::string FName;
  std::vector<std::string>& FLog;
  bool FHandles;
};

TEST_F(DocumentTreeTest, MouseEventsReachSelectionSnapAndZoomInTheirOrders) {
  std::vector<std::string> log;
  TStubInteraction choose("choose", log, false), fang("fang", log, true), zoom("zoom", log, false);
  Doc.SetMouseInteractions(&choose, &fang, &zoom);
  Doc.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { log.push_back("OnMouseDown"); };
  Doc.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { log.push_back("OnMouseUp"); };
  Doc.OnMouseMoving = [&](TShiftState, int, int) { log.push_back("OnMouseMoving"); };
  Doc.OnMovingStopped = [&](TCAD_Document*) { log.push_back("stopped"); };
  // A moving has to be under way for the mouse up to end one; without it neither "stopped" nor the
  // return to msNone could be seen.
  Doc.SetVisibleMoving(true);
  Doc.StartMoving({0, 0, 0}, 0, 0);
  Doc.DoCADViewMouseDown(TMouseButton::mbLeft, 0, 1, 2);
  Doc.DoCADViewMouseMove(0, 1, 2, {0, 0, 0});
  // HandleMouseUp has no Handled parameter, so all three objects get the event, zoom first this
  // time. The end of the moving is reported before the document's own OnMouseUp, so that handler
  // already finds it finished.
  Doc.DoCADViewMouseUp(TMouseButton::mbLeft, 0, 1, 2);
  // The snap object handles down and move, so the zoom object never sees them.
  EXPECT_EQ(log, (std::vector<std::string>{"OnMouseDown", "choose down", "fang down", "choose move", "fang move",
                                           "OnMouseMoving", "zoom up", "choose up", "fang up", "stopped",
                                           "OnMouseUp"}));
  EXPECT_EQ(Doc.MoveStatus(), TMove_Status::msNone);
}

TEST_F(DocumentTreeTest, RasterMovingStepsByTheNearestWholeRaster) {
  TUniversalCADObject& moved = NewConstruction(2001);
  TTestEntity& e = AddSegment(moved, 1.0);
  Doc.Fang().SelectedConstr.NewItem(2001);
  struct TCase {
    TMove_Style Style;
    double Raster;
    core::TPoint3D Mouse;
    double ExpectMoveX, ExpectMoveY, ExpectOldX, ExpectOldY;
  };
  // Drawing limits are -200 .. 200. From the origin:
  //  0.4 / raster 1: |0.4| < 1 on both axes, nothing.
  //  2.6 / raster 1: n = round(2.6) = 3, moved by 3, old point 3.
  //  0.6 / raster 0.5: n = round(1.2) = 1, moved by 0.5 (not by 1 as whole-unit rounding
  //  gave: R(0.6) = 1, 1000 div 500 = 2 steps).
  //  msVert: y only; the old point follows both axes.
  //  msAll at x 200.6, raster 0.5: round(401.2) = 401, 200.5 > 200, refused.
  //  msHorz at x 200.4, raster 0.5: n = round(400.8) = 401, 200.5 lies outside as well, though
  //  its truncation 200 would have passed.
  const TCase cases[] = {
      {TMove_Style::msHorz, 1.0, {0.4, 0.3, 0}, 0, 0, 0, 0},
      {TMove_Style::msHorz, 1.0, {2.6, 0.0, 0}, 3, 0, 3, 0},
      {TMove_Style::msHorz, 0.5, {0.6, 0.0, 0}, 0.5, 0, 0.5, 0},
      {TMove_Style::msVert, 1.0, {1.2, -2.2, 0}, 0, -2, 1, -2},
      {TMove_Style::msAll, 1.0, {1.2, -2.2, 0}, 1, -2, 1, -2},
      {TMove_Style::msAll, 0.5, {200.6, 0, 0}, 0, 0, 0, 0},
      {TMove_Style::msHorz, 0.5, {200.4, 0, 0}, 0, 0, 0, 0},
      {TMove_Style::msHorz, 0.5, {199.9, 0, 0}, 200, 0, 200, 0},
  };
  // The last case lands on the limit itself: 199.9 / 0.5 = 399.8 rounds to 400 steps, 400 * 0.5 =
  // 200, and 200 still counts as inside.
  for (const TCase& c : cases) {
    Doc.SetMoveStyle(c.Style);
    Doc.SetMovingRaster(c.Raster);
    e.P1 = {0, 0, 0};
    // Puts the old point and the differences back to the origin. Without it the first refused
    // case, at x 200.6, would still read the 1 and -2 of the case before it instead of zeros.
    Doc.StartMoving({0, 0, 0}, 0, 0);
    const core::TPoint3D before = e.P1;
    // The selection made above decides what is moved; the document's differences and the entity's
    // own shift are checked apart, so that a step that is counted but not carried out is noticed.
    Doc.MovingStep(c.Mouse);
    EXPECT_DOUBLE_EQ(Doc.HorzDiff(), c.ExpectMoveX) << c.Mouse.x;
    EXPECT_DOUBLE_EQ(Doc.VertDiff(), c.ExpectMoveY) << c.Mouse.y;
    EXPECT_DOUBLE_EQ(Doc.OldPoint().x, c.ExpectOldX) << c.Mouse.x;
    EXPECT_DOUBLE_EQ(Doc.OldPoint().y, c.ExpectOldY) << c.Mouse.y;
    EXPECT_DOUBLE_EQ(e.P1.x - before.x, c.ExpectMoveX);
    EXPECT_DOUBLE_EQ(e.P1.y - before.y, c.ExpectMoveY);
  }
  // Not moving: nothing.
  Doc.SetMoveStatus(TMove_Status::msNone);
  // The old point still has the 200 of the last case, and a step that ran would have brought it to
  // 50.
  Doc.MovingStep({50, 50, 0});
  EXPECT_DOUBLE_EQ(Doc.OldPoint().x, 200.0);
}

TEST_F(DocumentTreeTest, PagedExportRefusesEmptyPageGrids) {
  struct TCase {
    std::uint8_t Cols, Rows;
    std::size_t Files;
    bool Valid;
  };
  // The first three cases have one zero each, so each of the three conditions has to be caught by
  // itself; the valid one has 2 columns, 3 rows and 6 files.
  for (const TCase& c : {TCase{0, 1, 1, false}, TCase{1, 0, 1, false}, TCase{1, 1, 0, false}, TCase{2, 3, 6, true}}) {
    if (c.Valid) EXPECT_NO_THROW(CheckPagedExport(c.Cols, c.Rows, c.Files));
    else EXPECT_THROW(CheckPagedExport(c.Cols, c.Rows, c.Files), std::invalid_argument);
  }
}

TEST_F(DocumentTreeTest, ACopyOutlivesItsSourceDocument) {
  {
    // Lives only in this inner block and is destroyed before the drawing below, so a copy that
    // still pointed into it would fail there.
    TCAD_Document source;
    source.New(true);
    source.CurrentConstruction()->Entities()->AddLine(1, 1.0, 0, core::UnitZ3D, 0.0, {0, 0, 0}, {7, 0, 0});
    Doc.CurrentGroup()->ChildList()->CopyItem(*source.CurrentConstruction(), true, false, true);
  }
  // The copy draws with this document's tables; the source's are gone.
  TRecording rec;
  Doc.Render(rec.rci, true, true);
  // New(true) leaves this document's own construction without entities, so the one primitive can
  // only be the copied line, and x 7 is its end.
  ASSERT_EQ(rec.Primitives().size(), 1u);
  EXPECT_DOUBLE_EQ(rec.Primitives()[0].Vertices.at(1).x, 7.0);
}

}  // namespace
}  // namespace cad::document
