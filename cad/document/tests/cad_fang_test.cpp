// The snap object and the window selection: click picking with its pick square and priority
// list, selection by ID, the snap markers, the rest timer of the point snap, the window
// selection to either side, moving with its hidden texts, and the routing of the view's
// mouse through the document.
#include "cad/document/cad_sync.h"
#include "cad/document/gl_recorder.h"
#include "cad/document/tests/scripted_host.h"
#include "cad/document/tests/view_fixture.h"
#include "cad/entities/cad_text.h"
#include "cad/entities/tests/test_entity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace cad::document {
namespace {

using entities::testing::TopView;
using testing::ShownViewTest;

/// Hit by every pick square; remembers the squares it was asked about.
class THitProbe : public entities::testing::TTestEntity {
 public:
  using TTestEntity::TTestEntity;
  // Grows with each query and is not cleared, so front() is the first square the probe was ever
  // asked about.
  std::vector<std::pair<core::TPoint, core::TPoint>> Rects;
  // Because the answer is always yes, what a click finds depends on visibility and the selection
  // rules alone and not on where it lands.
  bool IsTouchRect3D(const entities::TFangContextInfo&, const core::TPoint& a, const core::TPoint& b) override {
    Rects.emplace_back(a, b);
    return true;
  }
};

// One floor with two groups, and one probed construction in each. Any click hits both
// constructions and lists C1 before C2, so the tests can tell which rule removed or kept an ID.
class PickTest : public ::testing::Test {
 protected:
  TCAD_Document Doc;
  TUniversalCADObject* Group1 = nullptr;
  TUniversalCADObject* Group2 = nullptr;
  TUniversalCADObject* C1 = nullptr;
  TUniversalCADObject* C2 = nullptr;
  THitProbe* Probe1 = nullptr;

  PickTest() {
    Doc.New(true);
    Group1 = Doc.CurrentGroup();
    C1 = Doc.CurrentConstruction();
    Group2 = Doc.CurrentFloor()->ChildList()->NewGroup("G2");
    // A new group brings a first construction with it, so none has to be made here.
    C2 = Group2->ChildList()->Get(0);
    Probe1 = AddProbe(*C1);
    AddProbe(*C2);
    // Leaves the first group current, so that the test selecting Group2 by its ID can see the
    // position change.
    Doc.SetCurPosition(0, 0, 0);
  }
  static THitProbe* AddProbe(TUniversalCADObject& aNode) {
    auto probe = std::make_unique<THitProbe>(aNode.Entities());
    // Read before the list takes the probe over; from then on the list owns it, and the pointer is
    // good only while the probe stays in there.
    THitProbe* p = probe.get();
    aNode.Entities()->AddEntity(std::move(probe));
    return p;
  }
  // aDropOld true is a plain click, false one with Ctrl held. The view and matrix are passed in,
  // so no window is needed. The result is null when the priority list rules out every hit,
  // although the selection itself is filled.
  cad::object::TIntegerList* Click(bool aDropOld, core::TPoint aAt = {100, 100}) {
    return Doc.Fang().SearchForConstr_FromCAD(aDropOld, TopView(), core::IdentityMatrix, aAt);
  }
  std::vector<int> Selected() const { return Doc.Fang().SelectedConstr.Items(); }
};

TEST_F(PickTest, AClickTestsTheSquareOfTheFangRectWidth) {
  Click(true);
  ASSERT_FALSE(Probe1->Rects.empty());
  // Width 10: half 5 either side of (100, 100).
  EXPECT_EQ(Probe1->Rects.front().first, (core::TPoint{95, 95}));
  EXPECT_EQ(Probe1->Rects.front().second, (core::TPoint{105, 105}));
  EXPECT_EQ(Selected(), (std::vector<int>{C1->ID(), C2->ID()}));
}

TEST_F(PickTest, PriorityListPicksTheFirstListedGroupsConstruction) {
  struct TCase {
    std::vector<int> Priority;
    bool Found;
    std::vector<int> Selected;
  };
  const TCase cases[] = {
      {{Group2->ID(), Group1->ID()}, true, {C2->ID()}},
      {{Group1->ID(), Group2->ID()}, true, {C1->ID()}},
      // No group listed has a hit: the hits stay, but no selection is answered.
      {{-12345}, false, {C1->ID(), C2->ID()}},
  };
  for (const TCase& c : cases) {
    // The list stays with the snap object from click to click, so the groups of the case before
    // have to be taken out first.
    Doc.Fang().SelectionPrioryList.Clear();
    for (int id : c.Priority) Doc.Fang().SelectionPrioryList.NewItem(id);
    int reported = 0;
    Doc.Fang().OnConstructionsSelected = [&](TCAD_Fang*) { ++reported; };
    EXPECT_EQ(Click(true) != nullptr, c.Found);
    EXPECT_EQ(Selected(), c.Selected);
    // The handler runs once for each click, also in the case where the click itself returns null.
    EXPECT_EQ(reported, 1);
  }
}

TEST_F(PickTest, CtrlClickTogglesTheOldSelection) {
  Doc.Fang().SelectedConstr.NewItem(C1->ID());
  // Both are hit; C1 was selected before, so the click takes it away and keeps C2.
  Click(false);
  EXPECT_EQ(Selected(), std::vector<int>{C2->ID()});
  // A click on empty space without Ctrl empties the selection.
  Doc.Fang().SelectedConstr.Clear();
  Doc.Fang().SelectedConstr.NewItem(C1->ID());
  // The probes answer yes to any square, so no spot is empty for them. Hiding both constructions
  // gives the empty click instead, since hidden nodes are not searched.
  C1->SetVisible(false);
  C2->SetVisible(false);
  Click(true);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(PickTest, SelectionByIDMakesTheNodeCurrent) {
  TCAD_Fang& fang = Doc.Fang();
  // ID 0 is not looked up as a node; it takes both constructions of the document at once.
  EXPECT_TRUE(fang.SearchForConstr_FromID(0, true, false, false));
  EXPECT_EQ(Selected(), (std::vector<int>{C1->ID(), C2->ID()}));
  // The group's own ID goes into the selection, not those of its constructions. The current
  // position follows and goes on down to the group's first construction.
  EXPECT_TRUE(fang.SearchForConstr_FromID(Group2->ID(), true, false, false));
  EXPECT_EQ(Selected(), std::vector<int>{Group2->ID()});
  EXPECT_EQ(Doc.CurrentGroup(), Group2);
  EXPECT_EQ(Doc.CurrentConstruction(), C2);
  EXPECT_EQ(Doc.CurrentFloor(), Doc.Floors->Get(0));
  // With false as the second argument the old selection stays and C1 is added behind Group2's ID.
  // The current position moves all the same, back to C1's group.
  EXPECT_TRUE(fang.SearchForConstr_FromID(C1->ID(), false, false, false));
  EXPECT_EQ(Selected(), (std::vector<int>{Group2->ID(), C1->ID()}));
  EXPECT_EQ(Doc.CurrentGroup(), Group1);
  EXPECT_FALSE(fang.SearchForConstr_FromID(-424242, true, false, false));
}

TEST_F(PickTest, TheTextsOfAMovedConstructionShowAgainAfterTheInputEnds) {
  // Three texts, one of them hidden already; index 0 is never touched.
  entities::TCAD_EntityList& list = *C1->Entities();
  // Removes the fixture's probe, so that the texts get the indices 0 to 3. Probe1 must not be used
  // in this test from here on.
  list.Clear();
  std::vector<entities::TText_*> texts;
  for (int i = 0; i < 4; ++i)
    texts.push_back(list.AddText(1, 1.0, 0, core::UnitZ3D, 0.0, 0.0, {double(i), 0, 0}, {double(i), 0, 0},
                                 std::string("T").append(std::to_string(i)), "Standard", 2.5, 1.0, 0.0, 0, 0, 0));
  texts[3]->SetVisibility(false);
  Doc.SetVisibleMoving(true);
  // There are two ways for the input to end, and each has to bring the texts back, so the whole
  // cycle runs once for each of them.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "DrawStop" : "FangCancel");
    // Back to none at the start of each pass, so that the msMoving checked below can only come
    // from this pass's StartMoving.
    Doc.SetMoveStatus(TMove_Status::msNone);
    Doc.Fang().SelectedConstr.Clear();
    Doc.Fang().SelectedConstr.NewItem(C1->ID());
    Doc.Fang().StartMoving();
    EXPECT_EQ(Doc.MoveStatus(), TMove_Status::msMoving);
    EXPECT_TRUE(texts[0]->Visibility());
    EXPECT_FALSE(texts[1]->Visibility());
    EXPECT_FALSE(texts[2]->Visibility());
    if (pass == 0) Doc.Fang().DrawStop();
    else Doc.Fang().FangCancel();
    EXPECT_TRUE(texts[0]->Visibility());
    EXPECT_TRUE(texts[1]->Visibility());
    EXPECT_TRUE(texts[2]->Visibility());
    // Hidden before the moving, hidden after it.
    EXPECT_FALSE(texts[3]->Visibility());
  }
  // A text deleted while hidden is not touched afterwards.
  Doc.Fang().StartMoving();
  // StartMoving has just hidden this text, and DrawStop would want to show it again. The pointer
  // in texts[1] is dead after this line, so the test looks only at texts[2], and DrawStop must not
  // go through a pointer of its own either.
  list.RemoveEntity(texts[1], true);
  Doc.Fang().DrawStop();
  EXPECT_TRUE(texts[2]->Visibility());
}

TEST_F(PickTest, MovesRestartTheRestTimerOnlyWithSnapModes) {
  TCAD_Fang& fang = Doc.Fang();
  Doc.Globals->SetOSMode(0);
  // The start runs one search 200 ms later whatever the modes.
  fang.DrawStart();
  EXPECT_TRUE(fang.FangTimerActive());
  // Called directly, so the test needs no waiting and no event loop. One call does the search and
  // leaves the timer off, so it does not repeat until something starts it again.
  fang.FangTimerTimer();
  EXPECT_FALSE(fang.FangTimerActive());
  fang.FangMouseMove(10, 10);
  EXPECT_FALSE(fang.FangTimerActive());
  Doc.Globals->SetOSMode(1);
  // With a snap mode set, the same kind of move that left the timer off before now starts it,
  // which puts the search off until the mouse rests.
  fang.FangMouseMove(11, 10);
  EXPECT_TRUE(fang.FangTimerActive());
  // The timer is still pending here. It has to be stopped along with the input, or a search would
  // run after the input has ended.
  fang.DrawStop();
  EXPECT_FALSE(fang.FangTimerActive());
  EXPECT_EQ(fang.Fangstatus(), TCADFang_Status::fsNothing);
}

TEST_F(PickTest, CancelTellsTheHostToAbortItsPointInput) {
  testing::TScriptedHost host;
  Doc.SetMainhandle(&host);
  // A caught point is set first, so that the last check can show the cancel dropping it as well as
  // telling the host.
  Doc.Fang().SetFangPunkt({1, 2, 0}, 1);
  Doc.Fang().FangCancel();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].ID, static_cast<int>(KitMessages().ZT_ABORTFANG));
  EXPECT_EQ(host.Messages[0].wParam, 0u);
  EXPECT_EQ(host.Messages[0].lParam, 0);
  EXPECT_FALSE(Doc.Fang().PunktGefangen());
  // The host is a local of this test and goes before the fixture's document does, so its pointer
  // must be taken back here.
  Doc.SetMainhandle(nullptr);
}

// --- markers ---

class TFixedView : public TGLRenderView {
 public:
  // Each point lands on the pixel (50, 20), whatever its coordinates, so the glyphs below can be
  // written as plain pixel lists.
  core::TPoint CAD_to_Screen(const core::TPoint3D&, const core::Matrix*) const override { return {50, 20}; }
  core::Matrix GetCurrentOCS() const override { return core::IdentityMatrix; }
};

TEST(FangMarkerTest, EachSnapFlagDrawsItsGlyph) {
  TCAD_Document doc;
  doc.New(true);
  TGLRecorder rec;
  TGLStateCache states{rec};
  TFixedView view;
  TRenderContextInfo rci;
  rci.GL = &rec;
  rci.GLStates = &states;
  rci.ViewPortWidth = 200;
  rci.ViewPortHeight = 100;
  rci.View = &view;
  using P = core::TPoint;
  struct TStrip {
    GLenum Mode;
    std::vector<P> Points;
  };
  // Around the projected (50, 20), window pixels with y downwards.
  const std::vector<TStrip> square{{GL_LINE_STRIP, {{45, 15}, {55, 15}, {55, 25}, {45, 25}, {45, 15}}}};
  // The pixels are rounded to the nearest: 50 + 3.54 = 53.54 gives 54 and 50 - 3.54 = 46.46 gives
  // 46, 4 to either side. Cutting the fraction off would give 53 and 46, a lopsided ring.
  const auto octagon = [] {
    // (50 + 5 cos a, 20 - 5 sin a) for a = 0, 45, ... degrees: 5 cos 45 = 3.54, as whole pixels.
    return TStrip{GL_LINE_LOOP, {{55, 20}, {54, 16}, {50, 15}, {46, 16}, {45, 20}, {46, 24}, {50, 25}, {54, 24}}};
  };
  // Strips are compared by their place, and so are the points in them, so the drawing order is
  // part of what is expected. Tag 8 is the ring of tag 4 with two diagonals after it; tags 1 and
  // 512 share the square.
  const struct {
    int Tag;
    std::vector<TStrip> Strips;
  } cases[] = {
      {1, square},
      {2, {{GL_LINE_STRIP, {{50, 15}, {45, 25}, {55, 25}, {50, 15}}}}},
      {4, {octagon()}},
      {8, {octagon(), {GL_LINE_STRIP, {{45, 15}, {55, 25}}}, {GL_LINE_STRIP, {{45, 25}, {55, 15}}}}},
      {16, {{GL_LINE_STRIP, {{45, 20}, {50, 15}, {55, 20}, {50, 25}, {45, 20}}}}},
      {32, {{GL_LINE_STRIP, {{45, 15}, {55, 25}}}, {GL_LINE_STRIP, {{55, 15}, {45, 25}}}}},
      {64, {{GL_LINE_STRIP, {{48, 22}, {48, 25}, {55, 25}, {55, 18}, {52, 18}, {52, 15}, {45, 15}, {45, 22}, {48, 22}}}}},
      {128, {{GL_LINE_STRIP, {{45, 15}, {45, 25}, {55, 25}}}, {GL_LINE_STRIP, {{45, 20}, {50, 20}, {50, 25}}}}},
      {512, square},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tag);
    // Drops what the marker before has recorded, so that the count below covers this one alone.
    rec.ClearLog();
    doc.Fang().SetFangPunkt({1, 2, 3}, c.Tag);
    doc.Fang().RenderFangPoint(rci);
    const std::vector<TGLRecord> p = rec.Records(TGLRecordKind::rkPrimitive);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists; the same goes for the point count further down.
    ASSERT_EQ(p.size(), c.Strips.size());
    for (std::size_t s = 0; s < p.size(); ++s) {
      EXPECT_EQ(p[s].Mode, c.Strips[s].Mode);
      ASSERT_EQ(p[s].Vertices.size(), c.Strips[s].Points.size());
      for (std::size_t v = 0; v < p[s].Vertices.size(); ++v) {
        // x = 2 px / 200 - 1, y = 2 (100 - py) / 100 - 1.
        EXPECT_NEAR(p[s].Vertices[v].x, 2.0 * c.Strips[s].Points[v].x / 200 - 1, 1e-12) << s << "/" << v;
        // Pixels count downwards and the drawn coordinates upwards, so y is turned over: the pixel
        // row 15 of 100 gives 2 * 85 / 100 - 1 = 0.7, in the upper half.
        EXPECT_NEAR(p[s].Vertices[v].y, 2.0 * (100 - c.Strips[s].Points[v].y) / 100 - 1, 1e-12) << s << "/" << v;
      }
    }
  }
}

// --- with a view ---

class FangViewTest : public ShownViewTest {
 protected:
  core::TPoint Screen(const core::TPoint3D& p) { return View().CAD_to_Screen(p, nullptr); }
  // Takes red and green from 101 to 159 and blue from 231, which leaves some room around the
  // band's own (128, 128, 255).
  static bool Bluish(QRgb c) { return qRed(c) > 100 && qRed(c) < 160 && qGreen(c) > 100 && qGreen(c) < 160 && qBlue(c) > 230; }
  /// Whether a band-coloured pixel lies within one pixel of (x, y).
  bool BandNear(const QImage& image, int x, int y) {
    // A line may be drawn one pixel beside its computed place, so the neighbours count too. The
    // valid() test comes first because QImage::pixel must not be asked for a place outside the
    // image.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.valid(x + dx, y + dy) && Bluish(image.pixel(x + dx, y + dy))) return true;
    return false;
  }
};

TEST_F(FangViewTest, WindowToTheRightTakesWhatIsInsideToTheLeftWhatTouches) {
  entities::TLine_* inside = AddLine({10, 10, 0}, {30, 30, 0});
  entities::TLine_* across = AddLine({40, 10, 0}, {90, 10, 0});
  // The long diagonal widens the drawing that ShowAll brings into view. It crosses the window too,
  // but its own choice is not checked.
  AddLine({-100, -100, 0}, {100, 100, 0});
  ShowAll();
  // The window from (0, 0) to (60, 40) in the drawing holds the first line and half the second.
  const core::TPoint a = Screen({0, 40, 0}), b = Screen({60, 0, 0});
  struct TCase {
    bool ToTheRight;
    bool Across;
  };
  for (const TCase c : {TCase{true, false}, TCase{false, true}}) {
    SCOPED_TRACE(c.ToTheRight ? "right" : "left");
    Doc->Choose().ChooseFenster_Start();
    // a is the upper left corner and b the lower right one, so both cases span the same window and
    // differ only in the direction it is drawn.
    const core::TPoint first = c.ToTheRight ? a : b, second = c.ToTheRight ? b : a;
    // The first press sets one corner and leaves the choice waiting for the other; the second
    // press ends it. No mouse up is needed in between, since the window is made of two clicks and
    // not of a drag.
    Doc->DoCADViewMouseDown(TMouseButton::mbLeft, ssLeft, first.x, c.ToTheRight ? a.y : b.y);
    EXPECT_EQ(Doc->Choose().ChooseStatus(), TCADChoose_Status::csWindow_TO);
    Doc->DoCADViewMouseDown(TMouseButton::mbLeft, ssLeft, second.x, c.ToTheRight ? b.y : a.y);
    EXPECT_EQ(Doc->Choose().ChooseStatus(), TCADChoose_Status::csNothing);
    TCAD_ChooseList& chosen = Doc->Choose().ChooseSelection();
    EXPECT_GE(chosen.IndexOf(inside), 0);
    // This line runs from x 40 to 90 and the window ends at 60, so it touches without being inside
    // and is taken only when the window is drawn to the left.
    EXPECT_EQ(chosen.IndexOf(across) >= 0, c.Across);
  }
}

TEST_F(FangViewTest, TheZoomWindowsBandIsDrawnInItsColour) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  ShowAll();
  Doc->Zoom().ZoomFenster_Start();
  QTest::mouseClick(View().ClientAreaGL(), Qt::LeftButton, {}, QPoint(50, 40));
  EXPECT_EQ(Doc->Zoom().ZoomStatus(), TCADZoom_Status::zsWindow_TO);
  // Sent directly: a synthetic move to where the cursor already is would be dropped.
  QMouseEvent move(QEvent::MouseMove, QPointF(250, 200), QPointF(250, 200), Qt::NoButton, Qt::NoButton, {});
  // sendEvent delivers before it returns, so the band can be checked at once. The event has no
  // button pressed: after the first click the band follows the plain movement of the mouse.
  QApplication::sendEvent(View().ClientAreaGL(), &move);
  EXPECT_TRUE(Doc->Zoom().ZoomRect().Dragging());
  // The band reaches from the click at (50, 40) to the move at (250, 200). The samples are the
  // middles of its left, right, top and bottom sides, and then its centre (150, 120), which has to
  // stay unpainted.
  const QImage image = View().ClientAreaGL()->grabFramebuffer();
  // (0.5, 0.5, 1) is (128, 128, 255); along the four sides, not inside.
  EXPECT_TRUE(BandNear(image, 50, 120));
  EXPECT_TRUE(BandNear(image, 250, 120));
  EXPECT_TRUE(BandNear(image, 150, 40));
  EXPECT_TRUE(BandNear(image, 150, 200));
  EXPECT_FALSE(BandNear(image, 150, 120));
}

TEST_F(FangViewTest, TheMarkerComesOnceTheMouseHasRested) {
  AddLine({10, 10, 0}, {90, 60, 0});
  AddLine({-100, -100, 0}, {-90, -100, 0});
  ShowAll();
  Doc->Globals->SetOSMode(1);
  const core::TPoint end = Screen({90, 60, 0});
  TCAD_Fang& fang = Doc->Fang();
  std::vector<core::TPoint3D> snapped;
  fang.OnFangPoint = [&](const core::TPoint3D& p, TOnFangState s) {
    // Reports without a caught point are left out, so the list holds only the rests that found
    // something.
    if (s == TOnFangState::ofsMove && fang.PunktGefangen()) snapped.push_back(p);
  };
  fang.DrawStart();
  QElapsedTimer rest;
  // The clock starts before the move, and the move starts the 200 ms anew. As long as this clock
  // reads less than 190, the search cannot have run yet.
  rest.start();
  // Two pixels right of the line's end and one above it: close enough to catch it, yet off it, so
  // that the exact (90, 60) reported below shows the point was snapped and not just taken from the
  // mouse.
  Doc->DoCADViewMouseMove(0, end.x + 2, end.y - 1);
  QTest::qWait(100);
  // Only when the machine kept to the wait: a busy one may have slept past the 200 ms.
  if (rest.elapsed() < 190) { EXPECT_FALSE(fang.PunktGefangen()); }
  // 100 + 150 = 250 ms is past the 200 of the timer with some room. qWait keeps the event loop
  // running, which the timer needs in order to fire; a plain sleep would not do.
  QTest::qWait(150);
  ASSERT_TRUE(fang.PunktGefangen());
  EXPECT_EQ(fang.FangTag(), 1);
  ASSERT_EQ(snapped.size(), 1u);
  EXPECT_NEAR(snapped[0].x, 90, 1e-4);
  EXPECT_NEAR(snapped[0].y, 60, 1e-4);
  // The end-point square around the end's pixel.
  const QImage image = View().ClientAreaGL()->grabFramebuffer();
  EXPECT_TRUE(BandNear(image, end.x - 5, end.y));
  EXPECT_TRUE(BandNear(image, end.x + 5, end.y));
  // Off every entity: the next rest finds nothing and the marker goes.
  Doc->DoCADViewMouseMove(0, 5, 5);
  QTest::qWait(250);
  EXPECT_FALSE(fang.PunktGefangen());
  fang.DrawStop();
}

TEST_F(FangViewTest, AConstructionUnderAPointIsFoundWithoutTouchingTheSelection) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  ShowAll();
  const core::TPoint on = Screen({0, 0, 0}), off = Screen({50, -50, 0});
  cad::object::TIntegerList found;
  EXPECT_TRUE(Doc->Fang().IsConstructionAtPoint(on.x, on.y, &found));
  EXPECT_EQ(found.Items(), std::vector<int>{Doc->CurrentConstruction()->ID()});
  // The list still holds the ID from the hit before and is passed in again: a miss has to empty
  // it, not leave it as it was.
  EXPECT_FALSE(Doc->Fang().IsConstructionAtPoint(off.x, off.y, &found));
  EXPECT_EQ(found.Count(), 0);
  EXPECT_EQ(Doc->Fang().SelectedConstr.Count(), 0);
}

TEST_F(FangViewTest, PanToConstructionsBringsTheirMiddleIntoTheWindowsMiddle) {
  AddLine({-100, -100, 0}, {100, 100, 0});
  TUniversalCADObject* small = Doc->CurrentGroup()->ChildList()->NewConstruction("small");
  AddLine({40, 50, 0}, {60, 70, 0}, small->Entities());
  ShowAll();
  // Kept for the last check: the pan may move the picture but must not change its scale.
  const double scale = View().ClientAreaCamera().SceneScale;
  cad::object::TIntegerList ids;
  ids.NewItem(small->ID());
  Doc->Zoom().Pan_ToConstructions(ids);
  Render();
  // The small line runs from (40, 50) to (60, 70), so its middle is (50, 60), well away from (0,
  // 0), the middle of the whole drawing. The one pixel of tolerance below allows for rounding to
  // whole pixels.
  const core::TPoint middle = Screen({50, 60, 0});
  EXPECT_NEAR(middle.x, W() / 2, 1);
  EXPECT_NEAR(middle.y, H() / 2, 1);
  EXPECT_DOUBLE_EQ(View().ClientAreaCamera().SceneScale, scale);
}

/// Logs the events it sees.
class TLogInteraction : public TCAD_MouseInteraction {
 public:
  TLogInteraction(std::string aName, std::vector<std::string>& aLog) : FName(std::move(aName)), FLog(aLog) {}
  // Handled is left as it came, so no object holds the event back and the press gets as far as
  // zoom.
  void HandleMouseDown(TMouseButton, TShiftState, int, int, bool&) override { FLog.push_back(FName + " down"); }
  void HandleMouseMove(TShiftState, int, int, bool&) override {}
  void HandleMouseUp(TMouseButton, TShiftState, int, int) override { FLog.push_back(FName + " up"); }

 private:
  std::string FName;
  std::vector<std::string>& FLog;
};

TEST_F(FangViewTest, TheViewersMouseReachesSelectionSnapAndZoomInTheirOrders) {
  Show();
  std::vector<std::string> log;
  TLogInteraction choose("choose", log), fang("fang", log), zoom("zoom", log);
  Doc->SetMouseInteractions(&choose, &fang, &zoom);
  // Goes in as a Qt event at the widget, so the path from the widget to the document is tested
  // along with the two orders: zoom comes last on the press and first on the release.
  QTest::mouseClick(View().ClientAreaGL(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(log, (std::vector<std::string>{"choose down", "fang down", "zoom down", "zoom up", "choose up", "fang up"}));
  // The three loggers are locals, while the document belongs to the fixture. Its own objects go
  // back in here so that it does not keep pointers to loggers that are gone.
  Doc->SetMouseInteractions(&Doc->Choose(), &Doc->Fang(), &Doc->Zoom());
}

}  // namespace
}  // namespace cad::document
