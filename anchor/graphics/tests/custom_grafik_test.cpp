// The scene builder on entity lists: creation in two phases, the Add operations with their
// fixed styling, dimension chains, the view reset, highlighting and the texts turned toward
// the camera. No frame is drawn: everything here reads the document and the view's matrices.
#include "anchor/graphics/custom_grafik.h"
#include "anchor/graphics/tests/scene_fixture.h"
#include "cad/document/gl_scene.h"
#include "cad/entities/cad_arrow.h"
#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_round_arrow.h"
#include "cad/geometry/coordinate_helpers.h"

#include <QOpenGLWidget>

#include <gtest/gtest.h>

namespace anchor::graphics {
namespace {

using cad::document::TUniversalCADObject;
using cad::entities::TLine_;
using cad::entities::TMText_;
using core::TPoint3D;
using testing::EntitiesOf;
using testing::ExpectNear;
using testing::Lit;
using testing::SceneTest;

// The scene's view set-up runs through the overrides only when made in two phases.
class TCountingGrafik : public TCustomGrafik {
 public:
  using TCustomGrafik::TCustomGrafik;
  // The constructor alone leaves both counters at 0. Create brings each to exactly 1, so a set-up
  // step that ran twice would show here as well.
  int DocZooms = 0, Resets = 0;
  // Counts the call and then forwards to the base, so the view is still set up as in a plain
  // scene.
  void InitDocZoom() override {
    ++DocZooms;
    TCustomGrafik::InitDocZoom();
  }
  void ResetView(bool doResetAngles) override {
    ++Resets;
    TCustomGrafik::ResetView(doResetAngles);
  }
};

// While a base class constructor runs, C++ resolves virtual calls to the base versions, so set-up
// started there would bypass the overrides. Create constructs the object first and runs the set-up
// on the complete object, which also builds the axes.
TEST(CustomGrafikCreate, SecondPhaseRunsTheOverridesAndBuildsTheAxes) {
  QWidget panel;
  panel.resize(600, 400);
  // Built by the constructor only. The object exists, but its coordinate axes are still null and
  // no override has been called.
  TCountingGrafik bare(&panel, nullptr);
  EXPECT_EQ(bare.DocZooms + bare.Resets, 0);
  EXPECT_EQ(bare.CoordinateAxes(), nullptr);

  auto grafik = TCustomGrafik::Create<TCountingGrafik>(&panel, nullptr);
  EXPECT_EQ(grafik->DocZooms, 1);
  EXPECT_EQ(grafik->Resets, 1);
  ASSERT_NE(grafik->CoordinateAxes(), nullptr);
  // Stored negated: x along scene Z, y along scene X, z along scene Y.
  ExpectNear(grafik->CoordinateAxes()->DirectionArrowX(), -core::UnitZ3D);
  ExpectNear(grafik->CoordinateAxes()->DirectionArrowY(), -core::UnitX3D);
  ExpectNear(grafik->CoordinateAxes()->DirectionArrowZ(), -core::UnitY3D);
  EXPECT_EQ(grafik->ParentPanel(), &panel);
}

// The panel is the caller's: freeing it frees the hosted form; the scene lets go of it.
TEST(CustomGrafikCreate, ThePanelMayGoFirst) {
  // Held by pointer so that the panel can be destroyed while the scene is still alive.
  auto panel = std::make_unique<QWidget>();
  auto grafik = TCustomGrafik::Create<TCustomGrafik>(panel.get(), nullptr);
  EXPECT_NE(grafik->Doc(), nullptr);
  panel.reset();
  EXPECT_EQ(grafik->Doc(), nullptr);
  EXPECT_EQ(grafik->ParentPanel(), nullptr);
  // Destroys the scene inside the test body, at a point where its document and its panel are
  // already null. The destructor has to cope with that state.
  grafik.reset();
}

TEST(CustomGrafikCreate, ViewsAskForFourSamplesUnlessSwitchedOff) {
  // The flag is static and read while a view is being made, so it is set before Create. Switched
  // off, no sample count is requested and the format reports Qt's unset value of -1 rather than 0.
  for (bool on : {true, false}) {
    TCustomGrafik::AntiAliasing = on;
    QWidget panel;
    auto grafik = TCustomGrafik::Create<TCustomGrafik>(&panel, nullptr);
    EXPECT_EQ(grafik->Doc()->CurrentView()->ClientAreaGL()->format().samples(), on ? 4 : -1) << on;
  }
  // The static flag outlives this test, so it is left at false for the tests that run afterwards
  // in the same process.
  TCustomGrafik::AntiAliasing = false;
}

// Pins the values that the set-up writes into camera, picking and mouse handling. The fixture has
// made the scene already, so the test only reads.
TEST_F(SceneTest, ViewAndPickingAreSetUpForAProductScene) {
  EXPECT_EQ(View().ClientAreaCamera().CameraStyle, cad::document::TGLCameraStyle::csPerspective);
  EXPECT_FLOAT_EQ(View().ClientAreaCamera().CameraZDistance, 1500.0f);
  EXPECT_FLOAT_EQ(View().CameraFocallength(), 1000.0f);
  const cad::document::TCAD_Fang& fang = Doc().Fang();
  EXPECT_EQ(fang.SearchType(), cad::document::TCADSearch_Type::ftObject);
  EXPECT_EQ(fang.FangStyle(), cad::document::TCADFang_Style::fsRed_and_Bold);
  EXPECT_FALSE(fang.DrawAfterSearchForConstruction);
  // An assertion rather than an expectation, because the next line reads element 0.
  ASSERT_EQ(fang.SelectionPrioryList.Count(), 1);
  EXPECT_EQ(fang.SelectionPrioryList.Items()[0], 0);
  EXPECT_EQ(fang.SelectionColor, 1);
  const auto& mouse = Doc().Zoom().MouseInteraction();
  EXPECT_EQ(mouse.PanMouseButton, cad::document::TMouseButton::mbLeft);
  EXPECT_EQ(mouse.RotationMouseButton, cad::document::TMouseButton::mbRight);
  EXPECT_FALSE(Grafik->IsZoomed());
}

// One call of AddMasskette and what it must produce. Opposite moves the text to the other side of
// the chain's middle: for the chain from (100,0,0) to (0,0,0) the anchor is at x = 50 + 20 = 70
// without it and at 50 - 20 = 30 with it.
struct TMassCase {
  const char* Name;
  TPoint3D P1, P2;
  double Value;
  bool Opposite, Highlight;
  const char* Text;
  TPoint3D Anchor;
  int Attachment;
  std::vector<TPoint3D> MarkEnds;  // the far ends of the marks, in order
};

// Joins the scene fixture with the case table, so each case runs on a scene of its own and finds
// no constructions left by another.
class MassketteTest : public SceneTest, public ::testing::WithParamInterface<TMassCase> {};

// A chain is split over two constructions: the text goes into the one the caller made current, the
// chain line and its marks into a second one named after it with "_" appended. Picking can
// therefore hit the text but not the lines.
TEST_P(MassketteTest, TextInTheCallersConstructionLinesInAnUnpickableOne) {
  const TMassCase& c = GetParam();
  Grafik->AddGroup("Bemassung", true);
  TUniversalCADObject* caller = Grafik->AddConstruction("2001", 2001);
  Grafik->AddMasskette(c.P1, c.P2, c.Value, c.Opposite, c.Highlight);

  const auto texts = EntitiesOf<TMText_>(*caller);
  ASSERT_EQ(texts.size(), 1u);
  // The text is the only entity in the caller's construction. A line ending up here would become
  // pickable together with it.
  EXPECT_EQ(caller->Entities()->Count(), 1);
  const TMText_& text = *texts[0];
  EXPECT_EQ(text.TextStr(), std::string(TCustomGrafik::kTextPrefix) + c.Text);
  ExpectNear(text.P1(), c.Anchor);
  EXPECT_EQ(text.Flag71(), c.Attachment);
  // Highlighting changes the colour index of the text only. The marks are expected at 7 in every
  // case, including the highlighted one.
  EXPECT_EQ(text.ColIndex(), c.Highlight ? 1 : 7);
  EXPECT_DOUBLE_EQ(text.TextHeight(), 35.0);
  EXPECT_FALSE(Lit(text));

  TUniversalCADObject* lines = Find("2001_");
  ASSERT_NE(lines, nullptr);
  EXPECT_FALSE(lines->ShellFang());
  // The call leaves the line construction current. A caller that goes on adding entities must
  // first make its own construction current again, or they land among the unpickable lines.
  EXPECT_EQ(Doc().CurrentConstruction(), lines);
  const auto drawn = EntitiesOf<TLine_>(*lines);
  // One chain line comes first and the marks follow: 6 + 1 = 7 lines for a planar chain, 12 + 1 =
  // 13 for a vertical one.
  ASSERT_EQ(drawn.size(), c.MarkEnds.size() + 1);
  ExpectNear(drawn[0]->P1(), c.P1);
  ExpectNear(drawn[0]->P2(), c.P2);
  // The first half of the marks starts at P1, the second half at P2, so MarkEnds needs an even
  // number of entries.
  const std::size_t half = c.MarkEnds.size() / 2;
  for (std::size_t i = 0; i < c.MarkEnds.size(); ++i) {
    SCOPED_TRACE(i);
    const TLine_& mark = *drawn[i + 1];
    ExpectNear(mark.P1(), i < half ? c.P1 : c.P2);
    ExpectNear(mark.P2(), c.MarkEnds[i]);
    EXPECT_EQ(mark.ColIndex(), 7);
    EXPECT_FALSE(Lit(mark));
  }
}

// The marks: at p1 the angles a+90, a+180, a+270 and at p2 a+270, a, a+90, each 20 long; a
// vertical chain has four in the plane and one up and one down at each end.
INSTANTIATE_TEST_SUITE_P(
    Chains, MassketteTest,
    ::testing::Values(
        TMassCase{"Planar", {0, 0, 0}, {100, 0, 0}, 40, false, false, "40", {50, 20, 0}, 8,
                  {{0, 20, 0}, {-20, 0, 0}, {0, -20, 0}, {100, -20, 0}, {120, 0, 0}, {100, 20, 0}}},
        // a = 180: p1 (100,0) marks at 270, 360, 450 degrees; p2 (0,0) at 450, 180, 270.
        TMassCase{"Reversed", {100, 0, 0}, {0, 0, 0}, 0.125, false, true, "0.125", {70, 0, 0}, 8,
                  {{100, -20, 0}, {120, 0, 0}, {100, 20, 0}, {0, 20, 0}, {-20, 0, 0}, {0, -20, 0}}},
        TMassCase{"ReversedOpposite", {100, 0, 0}, {0, 0, 0}, 87.25, true, false, "87.25", {30, 0, 0}, 8,
                  {{100, -20, 0}, {120, 0, 0}, {100, 20, 0}, {0, 20, 0}, {-20, 0, 0}, {0, -20, 0}}},
        TMassCase{"Vertical", {0, 0, 0}, {0, 0, 100}, 100, false, false, "100", {20, -20, 50}, 1,
                  {{0, 20, 0}, {-20, 0, 0}, {0, -20, 0}, {20, 0, 0}, {0, 0, 20}, {0, 0, -20},
                   {0, -20, 100}, {20, 0, 100}, {0, 20, 100}, {-20, 0, 100}, {0, 0, 120}, {0, 0, 80}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Draws one entity with each operation and checks the values that the operation fixes itself
// against those it takes from the caller. The polylines are read back by position, so the order of
// the calls matters.
TEST_F(SceneTest, AddOperationsDrawWithTheirFixedStyling) {
  Grafik->AddGroup("Teile", true);
  // With -1 as its sort order the construction is unpickable, although its group was added with
  // true. A construction numbered 2001 in such a group stays pickable.
  TUniversalCADObject* c = Grafik->AddConstruction("Teil", -1);
  EXPECT_FALSE(c->ShellFang());
  EXPECT_EQ(c->SortOrder(), -1);
  const TPoint3D center{10, 20, 5};

  // The colour argument 3 has no effect here, the dowel gets 44. AddCircle with the same arguments
  // does keep the 3.
  Grafik->AddDuebel(3, center, 8, 100);
  auto* duebel = dynamic_cast<cad::entities::TCircle_*>(c->Entities()->GetItem(0));
  ASSERT_NE(duebel, nullptr);
  EXPECT_EQ(duebel->ColIndex(), 44);
  EXPECT_EQ(duebel->ZTFlag(), 1);
  EXPECT_DOUBLE_EQ(duebel->Radius(), 8);
  EXPECT_DOUBLE_EQ(duebel->Thickness(), 100);
  // This circle takes position 1 in the construction, which is why the slot is read from position
  // 2 and the nut from 3. Another Add call in between would shift both.
  EXPECT_EQ(Grafik->AddCircle(3, center, 8, 100)->ColIndex(), 3);

  const core::TPointList square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  Grafik->AddLangloch(9, center, square, {0, 1, 0, 1});
  auto* hole = dynamic_cast<cad::entities::TLWPolyline_*>(c->Entities()->GetItem(2));
  ASSERT_NE(hole, nullptr);
  EXPECT_DOUBLE_EQ(hole->Flag38(), 6.0);  // z of the centre + 1
  EXPECT_EQ(hole->Flag70(), 1);
  EXPECT_EQ(hole->ZTFlag(), 7);
  EXPECT_EQ(hole->LineWidth(), 4);
  EXPECT_FALSE(Lit(*hole));

  Grafik->AddMutter(8, square, 12);
  auto* nut = dynamic_cast<cad::entities::TLWPolyline_*>(c->Entities()->GetItem(3));
  ASSERT_NE(nut, nullptr);
  EXPECT_EQ(nut->Flag70(), 1);
  EXPECT_DOUBLE_EQ(nut->Flag38(), 0.0);
  EXPECT_DOUBLE_EQ(nut->Flag43(), 1.0);
  EXPECT_EQ(nut->ZTFlag(), 7);

  // The general polyline takes its elevation of -15 and its brush from the caller and accepts an
  // empty third list. Unlike the slot and the nut it carries 0 in Flag70.
  auto* plate = dynamic_cast<cad::entities::TLWPolyline_*>(Grafik->AddLWPolyline(252, square, {}, 15, -15, "Stahl"));
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->Flag70(), 0);
  EXPECT_DOUBLE_EQ(plate->Flag38(), -15);
  EXPECT_EQ(plate->PrivateBrush(), "Stahl");
  EXPECT_EQ(plate->ZTFlag(), 7);

  // Of the arrow's measurements only the shaft length of 200 comes from the call; segments, radii
  // and tip length are fixed.
  cad::entities::TArrow_* pfeil = Grafik->AddPfeil(1, center, core::UnitZ3D, 200);
  EXPECT_EQ(pfeil->Segments(), 16);
  EXPECT_DOUBLE_EQ(pfeil->RadiusSchaft(), 3);
  EXPECT_DOUBLE_EQ(pfeil->RadiusSpitze(), 15);
  EXPECT_DOUBLE_EQ(pfeil->LengthSpitze(), 50);
  EXPECT_DOUBLE_EQ(pfeil->LengthSchaft(), 200);
  cad::entities::TRoundArrow_* rund = Grafik->AddPfeil_rund(5, center, core::UnitX3D);
  EXPECT_EQ(rund->Segments(), 32);
  EXPECT_DOUBLE_EQ(rund->Radius(), 50);
  EXPECT_DOUBLE_EQ(rund->RadiusSchaft(), 2);
  EXPECT_DOUBLE_EQ(rund->RadiusSpitze(), 8);
  EXPECT_DOUBLE_EQ(rund->LengthSpitze(), 50);
  EXPECT_EQ(rund->ColIndex(), 5);

  // A plain solid gets a thickness of 1, a brushed one gets 0.
  EXPECT_DOUBLE_EQ(Grafik->AddSolid(2, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, core::UnitZ3D)->Thickness(), 1.0);
  core::TPoint3DList four;
  for (const TPoint3D& p : square) four.Add(p);
  cad::entities::TSolid_* brushed = Grafik->AddSolid_with_Brush(2, four, core::UnitZ3D, "Beton");
  EXPECT_DOUBLE_EQ(brushed->Thickness(), 0.0);
  EXPECT_EQ(brushed->PrivateBrush(), "Beton");
  ExpectNear(brushed->P3(), square[2]);
  core::TPoint3DList three;
  // With a single point in the list the call throws std::invalid_argument instead of returning a
  // solid.
  three.Add({0, 0, 0});
  EXPECT_THROW(Grafik->AddSolid_with_Brush(2, three, core::UnitZ3D, "Beton"), std::invalid_argument);

  TMText_* text = Grafik->AddText(7, center, "h_ef", 25, 0, 4);
  // The prefix is written out here, whereas the chain test takes it from kTextPrefix. A change to
  // the constant therefore shows up in this line.
  EXPECT_EQ(text->TextStr(), "\\fArial|b0|i0|c0|p34;h_ef");
  EXPECT_DOUBLE_EQ(text->XScale(), 1000);
  EXPECT_EQ(text->Flag71(), 4);
  EXPECT_FALSE(Lit(*text));
  EXPECT_TRUE(Lit(*Grafik->AddLine(7, {0, 0, 0}, {1, 0, 0}, true)));
}

// Constructions are looked up by name. A second call with a known name returns the existing object
// and makes it current, but changes neither its sort order nor its pick flag.
TEST_F(SceneTest, AnExistingConstructionBecomesCurrentAndKeepsItsIdentity) {
  Grafik->AddGroup("Duebel", true);
  TUniversalCADObject* first = Grafik->AddConstruction("1", 2001);
  // Takes the current place away from the first construction. Without this step the check that it
  // becomes current again would hold anyway.
  Grafik->AddConstruction("2", 2002);
  // Two anchors with one number: the second one's entities belong to the first construction.
  EXPECT_EQ(Grafik->AddConstruction("1", 3005), first);
  EXPECT_EQ(Doc().CurrentConstruction(), first);
  // The 3005 of the second call is dropped and the original 2001 stays.
  EXPECT_EQ(first->SortOrder(), 2001);
  EXPECT_TRUE(first->ShellFang());
  // Shows where new entities go: the line is counted in "1", while "2" remains empty.
  Grafik->AddLine(7, {0, 0, 0}, {1, 0, 0}, false);
  EXPECT_EQ(first->Entities()->Count(), 1);
  EXPECT_EQ(Find("2")->Entities()->Count(), 0);

  // A group of the name is no construction: returned, nothing becomes current.
  EXPECT_EQ(Grafik->AddConstruction("Duebel", 5)->TypID(), cad::document::ObjectTypeGroup);
  EXPECT_EQ(Doc().CurrentConstruction(), first);
  // An existing group becomes current again with the pick flag given.
  Grafik->AddGroup("Lasten", true);
  TUniversalCADObject* duebel = Grafik->AddGroup("Duebel", false);
  EXPECT_EQ(Doc().CurrentGroup(), duebel);
  EXPECT_FALSE(duebel->ShellFang());
}

TEST_F(SceneTest, ResetViewTurnsXThenYThenZAndResetsAnglesOnlyWhenAsked) {
  // The reference orientation is built on an independent object. Rotations do not commute, so
  // Pitch, Turn and Roll must be applied in this order, even though the Turn is 0.
  cad::document::TGLBaseSceneObject expected;
  expected.Pitch(60.0);
  expected.Turn(0.0);
  expected.Roll(-30.0);
  // Compares the 3 x 3 rotation part only; a shift of the view would not be noticed here.
  const auto expectRoot = [&] {
    const core::Matrix m = View().GetCurrentOCS();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.val[r][c], expected.Matrix().val[r][c], 1e-12) << r << c;
  };
  expectRoot();

  // A right drag accumulates the limited angles.
  RightDrag(300, 200, 0, -20);
  const double a1 = Doc().Zoom().RotateNewCurrentAngle1(), a2 = Doc().Zoom().RotateNewCurrentAngle2();
  // If the drag had left both angles at 0, the checks below could not tell keeping them from
  // resetting them.
  ASSERT_TRUE(a1 != 0.0 || a2 != 0.0);
  EXPECT_GE(a1, -60.0);
  EXPECT_LE(a1, 30.0);

  // Without the request the view returns to its starting orientation, but the accumulated angles
  // keep the values of the drag.
  Grafik->ResetView(false);
  expectRoot();
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle1(), a1);
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle2(), a2);
  Grafik->ResetView(true);
  expectRoot();
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle1(), 0.0);
  EXPECT_EQ(Doc().Zoom().RotateNewCurrentAngle2(), 0.0);
}

TEST_F(SceneTest, HighlightingSelectsExactlyTheNamedConstruction) {
  Grafik->AddGroup("Geometrie", true);
  TUniversalCADObject* c = Grafik->AddConstruction("2003", 2003);
  cad::document::TCAD_Fang& fang = Doc().Fang();
  // Two ids are put in beforehand to show that highlighting replaces the selection instead of
  // adding to it.
  fang.SelectedConstr.NewItem(17);
  fang.SelectedConstr.NewItem(18);
  Grafik->HighlightConstruction(c);
  ASSERT_EQ(fang.SelectedConstr.Count(), 1);
  EXPECT_EQ(fang.SelectedConstr.Items()[0], c->ID());
  // A name that matches nothing still clears the selection, as does a null construction below.
  Grafik->HighlightConstruction("keine");
  EXPECT_EQ(fang.SelectedConstr.Count(), 0);
  Grafik->HighlightConstruction(static_cast<const TUniversalCADObject*>(nullptr));
  EXPECT_EQ(fang.SelectedConstr.Count(), 0);
}

// The construction last picked is remembered by name when another one is highlighted.
TEST(CustomGrafikHighlight, RemembersThePickedConstructionsName) {
  // fCurConstruction is not reachable from the test, so the derived type sets it directly and a
  // pick needs no mouse events.
  struct TPickingGrafik : TCustomGrafik {
    using TCustomGrafik::TCustomGrafik;
    void Pick(TUniversalCADObject* c) { fCurConstruction = c; }
  };
  QWidget panel;
  auto grafik = TCustomGrafik::Create<TPickingGrafik>(&panel, nullptr);
  grafik->AddGroup("Lasten", true);
  TUniversalCADObject* picked = grafik->AddConstruction("3002", 3002);
  grafik->AddConstruction("3003", 3003);
  // Nothing has been picked yet, so the remembered name stays empty. The name of the highlighted
  // construction itself is not stored.
  grafik->HighlightConstruction("3003");
  EXPECT_EQ(grafik->CurConstructionName(), "");
  grafik->Pick(picked);
  // An unknown name does not store the picked one either. Only the next call, which finds its
  // construction, remembers "3002".
  grafik->HighlightConstruction("unbekannt");
  EXPECT_EQ(grafik->CurConstructionName(), "");
  grafik->HighlightConstruction("3003");
  EXPECT_EQ(grafik->CurConstructionName(), "3002");
}

// After a turn of the view every text faces the camera and stays where it was in the world.
TEST_F(SceneTest, TextsTurnTowardTheCameraAndKeepTheirWorldPosition) {
  Grafik->AddGroup("Bemassung", true);
  Grafik->AddConstruction("2001", 2001);
  Grafik->AddMasskette({0, 0, 0}, {100, 0, 0}, 40, false, false);
  Grafik->AddConstruction("2002", 2002);
  Grafik->AddMasskette({0, 0, 0}, {0, 0, 100}, 100, false, false);
  std::vector<TMText_*> texts;
  for (const char* name : {"2001", "2002"}) texts.push_back(EntitiesOf<TMText_>(*Find(name)).at(0));
  // Recorded before the first turn and never updated, so an error that builds up over many turns
  // is measured against the original position.
  std::vector<TPoint3D> world;
  // Both start with extrusion +Z: object and world coordinates are the same.
  for (TMText_* t : texts) world.push_back(t->P1());

  // Turns the texts and then checks two things: the extrusion equals the world Z axis expressed in
  // the view's frame, and P1 equals the original world point converted to the object coordinates
  // of that extrusion. P1 itself may change with each turn.
  const auto check = [&] {
    Grafik->TurnAllTextsToCamera();
    core::TPoint3D z;
    cad::geometry::WorldZAxisInMatrixFrame(View().GetCurrentOCS(), z);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectNear(texts[i]->Extrusion(), z, 1e-9);
      // The world point seen from the text's object coordinates (the exact forward map).
      ExpectNear(world[i].FromWcsToOcs(texts[i]->Extrusion()), texts[i]->P1(), 1e-6);
    }
  };
  check();
  RightDrag(300, 200, 20, 0);
  check();
  // Before every frame, many frames: the texts must not creep.
  for (int frame = 0; frame < 200; ++frame) {
    // The drags alternate between -3 and 3, 100 of each, so they cancel out. Any rounding loss in
    // converting the positions would have 200 turns to add up.
    RightDrag(300, 200, frame % 2 ? 3 : -3, 0);
    Grafik->TurnAllTextsToCamera();
  }
  check();
}

}  // namespace
}  // namespace anchor::graphics
