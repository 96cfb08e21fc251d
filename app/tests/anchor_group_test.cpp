/*
 * Checks how an anchor group places its anchors: the layouts at 0 degrees, quarter turns, odd
 * angles, slotted holes, and what happens to spacings and positions when something changes. Most
 * tests take a freshly initialised group from Group(), choose an arrangement, then turn, move or
 * respace it and compare list order, coordinates in mm and spacings. The order of these calls
 * matters, because another arrangement resets rotation and spacings, and a spacing set after a
 * turn is read differently from one set before it. The spacings are checked both as input of the
 * layout and as a result read back from the turned anchors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/project/anchor_group.h"
#include "project_env.h"

namespace {

using app::TAnchorGroup;
using core::TLengthUnit;
using model::TAnchorArrangement;
using model::TLangloch;
using model::TUnitSystem;
using enum model::TAnchorArrangement;

constexpr double kMmPerIn = 25.4;

class AnchorGroup : public app::test::TProjectTest {
 protected:
  // Initialises the case anew on each call. Loops depend on that: the turned-layout test uses the
  // same arrangement for six angles in a row, and setting an unchanged arrangement resets nothing
  // by itself.
  TAnchorGroup& Group(TUnitSystem aUnitSystem = TUnitSystem::usMetric) {
    return InitCase(aUnitSystem).Geometry().AnchorGroup();
  }

  // (y, z) of every anchor in mm, in list order.
  static std::vector<core::TPoint2D> Points(const TAnchorGroup& g) {
    // The points carry the anchor's y in x and its z in y, so every expected {a, b} in these tests
    // is (y, z).
    std::vector<core::TPoint2D> result;
    for (const auto& a : g.Positions()) result.push_back(a->ToPoint2D(TLengthUnit::lu_mm));
    return result;
  }
  // Compares by index, so a layout with the right anchors in another order fails. The IDs must
  // also run 0, 1, 2 ... in list order, which rules this helper out for a group whose IDs were set
  // by hand.
  static void ExpectPoints(const TAnchorGroup& g, const std::vector<core::TPoint2D>& aExpected, double aTol = 1e-9) {
    const std::vector<core::TPoint2D> points = Points(g);
    // Ends only this helper, not the calling test, and keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(points.size(), aExpected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(points[i].x, aExpected[i].x, aTol);
      EXPECT_NEAR(points[i].y, aExpected[i].y, aTol);
      EXPECT_EQ(g.Positions()[i]->ID(), static_cast<int>(i));
    }
  }
  static std::vector<double> Spacings(const TAnchorGroup& g) {
    return {g.Achsabstand_Sy1().GetValueIn(TLengthUnit::lu_mm), g.Achsabstand_Sy2().GetValueIn(TLengthUnit::lu_mm),
            g.Achsabstand_Sz1().GetValueIn(TLengthUnit::lu_mm), g.Achsabstand_Sz2().GetValueIn(TLengthUnit::lu_mm)};
  }
  // aExpected needs four entries in the order Sy1, Sy2, Sz1, Sz2, with 0 for a spacing the layout
  // does not use.
  static void ExpectSpacings(const TAnchorGroup& g, const std::vector<double>& aExpected) {
    const std::vector<double> s = Spacings(g);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(s[i], aExpected[i], 1e-9) << "spacing " << i;
  }
  // Slotted holes as text: H, V or - per anchor.
  static std::string Slots(const TAnchorGroup& g) {
    std::string s;
    for (const auto& a : g.Positions())
      s += a->Langloch() == TLangloch::llHorizontal ? 'H' : (a->Langloch() == TLangloch::llVertical ? 'V' : '-');
    return s;
  }
  // A spacing set to its own value, not silently: the change that regenerates the anchors.
  static void Regenerate(TAnchorGroup& g) {
    // At an odd angle Sy1 reads as an extent of the turned group, yet writing that same number
    // back must count as no change to the layout.
    g.Achsabstand_Sy1().SetValueInGlobalUnit(g.Achsabstand_Sy1().Value());
  }
};

TEST_F(AnchorGroup, StandardLayoutsAtZeroWithTheirDefaultSpacings) {
  // Base spacing s = 150 mm; anchors relative to the reference point.
  struct TCase {
    TAnchorArrangement Arrangement;
    std::vector<core::TPoint2D> Anchors;
    std::vector<double> Spacings;
  };
  // The base spacing is the whole extent of the group: a pair lies 150 / 2 = 75 to either side,
  // and a row of three divides the 150 into 75 + 75.
  const std::vector<core::TPoint2D> pair = {{-75, 0}, {75, 0}};
  const std::vector<core::TPoint2D> three = {{-75, 0}, {0, 0}, {75, 0}};
  // Fours, sixes and eights are listed row by row from the top, each row from left to right; the
  // eight leaves out the centre.
  const std::vector<core::TPoint2D> four = {{-75, 75}, {75, 75}, {-75, -75}, {75, -75}};
  const std::vector<core::TPoint2D> six = {{-75, 75}, {0, 75}, {75, 75}, {-75, -75}, {0, -75}, {75, -75}};
  const std::vector<core::TPoint2D> eight = {{-75, 75}, {0, 75},  {75, 75},  {-75, 0},
                                             {75, 0},   {-75, -75}, {0, -75}, {75, -75}};
  // Arrangements that share their first digit share anchors and spacings; what tells them apart is
  // the slotted holes, checked further down.
  const TCase cases[] = {
      {da1_0, {{0, 0}}, {0, 0, 0, 0}},       {da2_0, pair, {150, 0, 0, 0}},     {da2_1, pair, {150, 0, 0, 0}},
      {da2_2, pair, {150, 0, 0, 0}},         {da3_0, three, {75, 75, 0, 0}},    {da3_1, three, {75, 75, 0, 0}},
      {da3_2, three, {75, 75, 0, 0}},        {da4_0, four, {150, 0, 150, 0}},   {da4_2, four, {150, 0, 150, 0}},
      {da4_4, four, {150, 0, 150, 0}},       {da6_0, six, {75, 75, 150, 0}},    {da6_2, six, {75, 75, 150, 0}},
      {da6_3, six, {75, 75, 150, 0}},        {da6_4, six, {75, 75, 150, 0}},    {da8_0, eight, {75, 75, 75, 75}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(core::EnumName(c.Arrangement));
    TAnchorGroup& g = Group();
    g.SetArrangement(c.Arrangement);
    ExpectPoints(g, c.Anchors);
    ExpectSpacings(g, c.Spacings);
    // Regenerating reproduces the layout.
    Regenerate(g);
    ExpectPoints(g, c.Anchors);
    ExpectSpacings(g, c.Spacings);
  }
}

TEST_F(AnchorGroup, ImperialBaseSpacingIsSixInches) {
  TAnchorGroup& g = Group(TUnitSystem::usImperial);
  g.SetArrangement(da4_0);
  // Six inches are 152.4 mm and not the metric 150, so the base spacing is a number of its own in
  // each unit system. Each anchor lies half of it, 3 in, from the centre.
  for (const auto& a : g.Positions()) {
    EXPECT_NEAR(std::fabs(a->Y().Value()), 3, 1e-12);
    EXPECT_NEAR(std::fabs(a->Z().Value()), 3, 1e-12);
    EXPECT_EQ(a->Y().InternalUnit(), TLengthUnit::lu_in);
  }
  EXPECT_NEAR(g.Achsabstand_Sy1().Value(), 6, 1e-12);
  EXPECT_NEAR(g.Achsabstand_Sz1().Value(), 6, 1e-12);
  EXPECT_NEAR(g.MaxAchsabstandY(), 6, 1e-12);
}

TEST_F(AnchorGroup, TurnedLayoutsAreTheZeroLayoutTurnedClockwise) {
  // For every arrangement and quarter turn: SetRotationAngle turns the generated anchors by
  // the rotation formula; regenerating at that angle must give the same anchors in the same
  // order, so the layout table agrees with the rotation.
  const double angles[] = {90, 180, 270, -90, -180, -270};
  // The cast takes the enumerators to be numbered 0 to EnumCount - 1 without gaps.
  for (int a = 0; a < static_cast<int>(core::EnumCount<TAnchorArrangement>()); ++a) {
    const auto arrangement = static_cast<TAnchorArrangement>(a);
    for (double angle : angles) {
      SCOPED_TRACE(std::string(core::EnumName(arrangement)) + " at " + std::to_string(angle));
      TAnchorGroup& g = Group();
      // A reference point away from the origin makes a turn about the origin visible as an error.
      g.SetPositionY(40);
      g.SetPositionZ(-10);
      g.SetArrangement(arrangement);
      g.Achsabstand_Sy2().SetValueInGlobalUnit(g.Achsabstand_Sy2().Value() + 10);  // make the layout asymmetric
      // Read after the spacing change, so the expected points start from the layout that is
      // actually turned.
      const std::vector<core::TPoint2D> before = Points(g);
      g.SetRotationAngle(angle);
      // Clockwise: (y, z) relative to the centre becomes (y cos t + z sin t, -y sin t + z cos t).
      const double t = angle * std::numbers::pi / 180;
      std::vector<core::TPoint2D> turned;
      for (const core::TPoint2D& p : before) {
        // Takes the reference point (40, -10) off before the turn; it is added again below. An
        // anchor at (-75, 0) from the centre turned by 90 gives (0, 75), which is (40, 65) in this
        // group: the left anchor ends up on top.
        const double y = p.x - 40, z = p.y + 10;
        turned.push_back({40 + y * std::cos(t) + z * std::sin(t), -10 - y * std::sin(t) + z * std::cos(t)});
      }
      ExpectPoints(g, turned, 1e-9);
      // Taken after the turn, because turning changes the spacings; regenerating must then leave
      // these new ones as they are.
      const std::vector<double> spacings = Spacings(g);
      Regenerate(g);
      ExpectPoints(g, turned, 1e-9);
      ExpectSpacings(g, spacings);
    }
  }
}

TEST_F(AnchorGroup, TurnedPairAndSpacingChange) {
  TAnchorGroup& g = Group();
  g.SetArrangement(da2_1);
  g.SetRotationAngle(90);
  ExpectPoints(g, {{0, 75}, {0, -75}});
  EXPECT_EQ(Slots(g), "V-");
  // The quarter turn hands the pair's length over from Sy1 to Sz1, so at this angle Sz1 is the
  // spacing to set: 200 puts the anchors at 200 / 2 = 100 above and below.
  ExpectSpacings(g, {0, 0, 150, 0});
  g.Achsabstand_Sz1().SetValueAndUnit(200, TLengthUnit::lu_mm);
  ExpectPoints(g, {{0, 100}, {0, -100}});
  EXPECT_EQ(Slots(g), "V-");
  // -90 is the same set as 270.
  g.SetRotationAngle(-90);
  const std::vector<core::TPoint2D> minus90 = Points(g);
  // An added case is not initialised, so its group has no anchors until Init.
  TAnchorGroup& h = FProject.Positions().AddPosition()->Geometry().AnchorGroup();
  h.Init();
  h.SetArrangement(da2_1);
  // Set before the turn, while the length of the pair is still Sy1; at 270 degrees it would be
  // Sz1.
  h.Achsabstand_Sy1().SetValueAndUnit(200, TLengthUnit::lu_mm);
  h.SetRotationAngle(270);
  ExpectPoints(h, minus90);
}

TEST_F(AnchorGroup, ThreeInARowKeepsItsSpacings) {
  TAnchorGroup& g = Group();
  g.SetArrangement(da3_0);
  ExpectPoints(g, {{-75, 0}, {0, 0}, {75, 0}});
  // Derives the spacings from the anchors as they stand, and must arrive at the values the layout
  // was generated with.
  g.RecalcSpacings();
  ExpectSpacings(g, {75, 75, 0, 0});
  // An uneven group keeps both sides.
  g.Achsabstand_Sy2().SetValueAndUnit(100, TLengthUnit::lu_mm);
  // The middle anchor stays on the reference point and only the right one moves, so the group is
  // no longer centred on it.
  ExpectPoints(g, {{-75, 0}, {0, 0}, {100, 0}});
  ExpectSpacings(g, {75, 100, 0, 0});
  // A negative spacing mirrors that side; the spacing is stored as its magnitude.
  g.Achsabstand_Sy1().SetValueAndUnit(-50, TLengthUnit::lu_mm);
  // The left anchor is placed at minus Sy1, here -(-50) = 50. The middle anchor is then the
  // leftmost, hence Left() is 0.
  ExpectPoints(g, {{50, 0}, {0, 0}, {100, 0}});
  EXPECT_EQ(g.Left(), 0);
}

TEST_F(AnchorGroup, ArrangementAndPositionSettersChangeOnlyOnChange) {
  TAnchorGroup& g = Group();
  g.SetArrangement(da4_0);
  g.SetRotationAngle(90);
  g.Achsabstand_Sy1().SetValueAndUnit(120, TLengthUnit::lu_mm);
  const std::vector<core::TPoint2D> turned = Points(g);
  g.SetArrangement(da4_0);  // the same: nothing reset
  EXPECT_EQ(g.RotationAngle(), 90);
  ExpectPoints(g, turned);
  EXPECT_NEAR(g.Achsabstand_Sy1().Value(), 120, 1e-9);

  g.SetPositionY(0);  // unchanged
  ExpectPoints(g, turned);
  g.SetPositionY(30);
  g.SetPositionZ(-20);
  // A new position shifts the existing anchors by the difference; the angle of 90 and the spacing
  // of 120 survive.
  std::vector<core::TPoint2D> moved;
  for (const core::TPoint2D& p : turned) moved.push_back({p.x + 30, p.y - 20});
  ExpectPoints(g, moved);
  EXPECT_NEAR(g.Achsabstand_Sy1().Value(), 120, 1e-9);
  EXPECT_EQ(g.ToPoint2D().x, 30);
  // The centre comes from the anchors, whereas ToPoint2D above gives the reference point; they
  // agree here because this layout is symmetric.
  const core::TPoint3D centre = g.GetCenter();
  EXPECT_NEAR(centre.x, 30, 1e-9);
  EXPECT_NEAR(centre.y, -20, 1e-9);

  g.SetArrangement(da2_0);  // another: rotation and spacings reset, around the position
  EXPECT_EQ(g.RotationAngle(), 0);
  // The base spacing of 150 is back in place of 120: 30 - 75 = -45 and 30 + 75 = 105.
  ExpectPoints(g, {{-45, -20}, {105, -20}});
}

TEST_F(AnchorGroup, SlottedHolesFollowTheRotation) {
  struct TCase {
    TAnchorArrangement Arrangement;
    const char* AtZero;
    const char* Turned;
    const char* Other;  // after turning from 0 to 45 degrees
  };
  // At 45 degrees the pairs and fours show the same slots as at 0, while the threes and sixes have
  // none.
  const TCase cases[] = {
      {da1_0, "-", "-", "-"},
      {da2_0, "--", "--", "--"},
      {da2_1, "H-", "V-", "H-"},
      {da2_2, "HV", "VH", "HV"},
      {da3_0, "---", "---", "---"},
      {da3_1, "H--", "V--", "---"},
      {da3_2, "HH-", "VV-", "---"},
      {da4_0, "----", "----", "----"},
      {da4_2, "H-H-", "V-V-", "H-H-"},
      {da4_4, "HHVV", "VVHH", "HHVV"},
      {da6_0, "------", "------", "------"},
      {da6_2, "H--H--", "V--V--", "------"},
      {da6_3, "VVV---", "HHH---", "------"},
      {da6_4, "HH-HH-", "VV-VV-", "------"},
      {da8_0, "--------", "--------", "--------"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(core::EnumName(c.Arrangement));
    TAnchorGroup& g = Group();
    g.SetArrangement(c.Arrangement);
    EXPECT_EQ(Slots(g), c.AtZero);
    EXPECT_EQ(g.HasLangloecher(), std::string(c.AtZero).find_first_not_of('-') != std::string::npos);
    // Has to come directly after 0 degrees, as the Other column describes that step. The quarter
    // turn that follows brings back slots which 45 degrees removed: da3_1 goes from H-- over ---
    // to V--.
    g.SetRotationAngle(45);
    EXPECT_EQ(Slots(g), c.Other);
    g.SetRotationAngle(270);
    EXPECT_EQ(Slots(g), c.Turned);
    g.SetRotationAngle(-180);
    EXPECT_EQ(Slots(g), c.AtZero);
  }
  TAnchorGroup& g = Group();
  g.SetArrangement(da2_2);
  EXPECT_EQ(g.Positions()[0]->LanglochAngleInDeg(), 0);
  EXPECT_EQ(g.Positions()[1]->LanglochAngleInDeg(), 90);
}

TEST_F(AnchorGroup, SpacingChangeAtAnyAngleKeepsTheAnchors) {
  // A pair turned 30 degrees clockwise: (-75, 0) -> (-75 cos 30, 75 sin 30) = (-64.952, 37.5).
  TAnchorGroup& g = Group();
  g.SetArrangement(da2_0);
  g.SetRotationAngle(30);
  const double c30 = std::cos(std::numbers::pi / 6);
  ExpectPoints(g, {{-75 * c30, 37.5}, {75 * c30, -37.5}});
  ExpectSpacings(g, {150 * c30, 0, 75, 0});  // the turned pair's extents
  // A new spacing is the pair's own: generated at 0 with length 200 and turned by 30 degrees.
  g.Achsabstand_Sy1().SetValueAndUnit(200, TLengthUnit::lu_mm);
  ExpectPoints(g, {{-100 * c30, 50}, {100 * c30, -50}});
  ExpectSpacings(g, {200 * c30, 0, 100, 0});
  EXPECT_EQ(g.RotationAngle(), 30);
  // Regenerating without a change reproduces the group.
  Regenerate(g);
  ExpectPoints(g, {{-100 * c30, 50}, {100 * c30, -50}});

  // Every arrangement keeps its anchors at an odd angle; an unchanged regeneration reproduces
  // them, and a changed spacing changes only that spacing of the unturned layout.
  for (int a = 0; a < static_cast<int>(core::EnumCount<TAnchorArrangement>()); ++a) {
    const auto arrangement = static_cast<TAnchorArrangement>(a);
    SCOPED_TRACE(core::EnumName(arrangement));
    TAnchorGroup& h = Group();
    h.SetPositionY(10);
    h.SetArrangement(arrangement);
    const std::size_t count = h.Count();
    h.SetRotationAngle(12.5);
    const std::vector<core::TPoint2D> turned = Points(h);
    Regenerate(h);
    ExpectPoints(h, turned);

    // A single anchor has no spacing to change.
    if (count < 2) continue;
    // Sy1 := 100 as the unturned spacing: the same as generating at 0 with Sy1 = 100 and
    // turning, done here on a second group.
    h.Achsabstand_Sy1().SetValueAndUnit(100, TLengthUnit::lu_mm);
    ASSERT_EQ(h.Count(), count);
    TAnchorGroup& reference = FProject.Positions().AddPosition()->Geometry().AnchorGroup();
    reference.Init();
    reference.SetPositionY(10);
    reference.SetArrangement(arrangement);
    // The spacing goes in before the turn here and after it in h; both orders must lead to the
    // same anchors.
    reference.Achsabstand_Sy1().SetValueAndUnit(100, TLengthUnit::lu_mm);
    reference.SetRotationAngle(12.5);
    ExpectPoints(h, Points(reference));
    EXPECT_LE(h.Left(), h.Right());
    EXPECT_LE(h.Bottom(), h.Top());
  }
}

TEST_F(AnchorGroup, RotationRoundsToWholeDegreesForTheLayout) {
  TAnchorGroup& g = Group();
  g.SetArrangement(da2_0);
  g.SetRotationAngle(90.4);  // anchors turned by 90.4 ...
  // After the turn alone the anchors are off the vertical axis by 75 * |cos 90.4|, about 0.52 mm;
  // the rounded layout puts them at y = 0 exactly.
  Regenerate(g);             // ... but regenerated with the 90 layout
  const double sz = g.Achsabstand_Sz1().Value();
  ExpectPoints(g, {{0, sz / 2}, {0, -sz / 2}});
  g.SetRotationAngle(360);  // no layout of its own: the 0 layout turned a full circle
  Regenerate(g);
  ExpectPoints(g, {{-g.Achsabstand_Sy1().Value() / 2, 0}, {g.Achsabstand_Sy1().Value() / 2, 0}}, 1e-9);
}

TEST_F(AnchorGroup, EmptyGroupAnswersEveryQuery) {
  TAnchorGroup& g = Group();
  g.SetPositionY(25);
  g.SetPositionZ(-5);
  g.SetArrangement(da4_0);
  // Removes the anchors but not the arrangement, which is why GeneratePositions can bring back
  // four at the end.
  g.Positions().Clear();
  EXPECT_EQ(g.Count(), 0u);
  EXPECT_EQ(g.Left(), 25);
  EXPECT_EQ(g.Right(), 25);
  EXPECT_EQ(g.Bottom(), -5);
  EXPECT_EQ(g.Top(), -5);
  // Without anchors the centre is the origin, unlike the four bounds above, which fall back to the
  // reference point (25, -5).
  const core::TPoint3D centre = g.GetCenter();
  EXPECT_EQ(centre.x, 0);
  EXPECT_EQ(centre.y, 0);
  EXPECT_EQ(g.GetPositionById(0), nullptr);
  g.RecalcSpacings();
  ExpectSpacings(g, {0, 0, 0, 0});
  EXPECT_TRUE(g.Achsabstaende().empty());
  // None of these calls may fail on an empty list or add an anchor to it.
  g.SetSlottedHoles();
  g.SetRotationAngle(30);
  g.SetPositionY(0);
  g.MovePositions(1, 1);
  EXPECT_EQ(g.Count(), 0u);
  g.GeneratePositions();
  // Only the count is checked, since RecalcSpacings has set the spacings to 0 in the meantime.
  EXPECT_EQ(g.Count(), 4u);
}

TEST_F(AnchorGroup, QueriesOfTheArrangement) {
  TAnchorGroup& g = Group();
  EXPECT_TRUE(g.IsSingleAnchor());
  EXPECT_FALSE(g.IsZweierOderDreierGruppe());
  for (auto a : {da2_0, da2_1, da2_2, da3_0, da3_1, da3_2}) {
    g.SetArrangement(a);
    EXPECT_TRUE(g.IsZweierOderDreierGruppe());
    EXPECT_FALSE(g.IsSingleAnchor());
  }
  g.SetArrangement(da4_4);
  EXPECT_FALSE(g.IsZweierOderDreierGruppe());

  g.SetArrangement(da2_0);
  // The list holds pointers to the group's own spacings, and only those the arrangement uses: one
  // for a pair, four for da8_0.
  ASSERT_EQ(g.Achsabstaende().size(), 1u);
  EXPECT_EQ(g.Achsabstaende()[0], &g.Achsabstand_Sy1());
  g.SetArrangement(da8_0);
  EXPECT_EQ(g.Achsabstaende().size(), 4u);
  g.Achsabstand_Sz2().SetValueAndUnit(120, TLengthUnit::lu_mm);
  EXPECT_NEAR(g.MaxAchsabstandZ(), 120, 1e-9);
  EXPECT_NEAR(g.MaxAchsabstandY(), 75, 1e-9);

  // The lookup goes by ID and not by index: once anchor 3 is renumbered, 3 finds nothing.
  g.Positions()[3]->SetID(42);
  EXPECT_EQ(g.GetPositionById(42), g.Positions()[3]);
  EXPECT_EQ(g.GetPositionById(3), nullptr);
}

TEST_F(AnchorGroup, AnchorItem) {
  app::TAnchorPositionItem item;
  item.SetID(4);
  item.SetLangloch(TLangloch::llVertical);
  item.SetPoint({12.5, -7});
  EXPECT_EQ(item.Y().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_NEAR(item.ToPoint2D(TLengthUnit::lu_in).x, 12.5 / kMmPerIn, 1e-12);
  EXPECT_EQ(item.ToPoint2D(TLengthUnit::lu_mm).y, -7);
  // Init clears the coordinates only; whoever reuses an item has to set its ID and slot anew.
  item.Init();
  EXPECT_EQ(item.Y().GetValueIn(TLengthUnit::lu_mm), 0);
  EXPECT_EQ(item.ID(), 4);
  EXPECT_EQ(item.Langloch(), TLangloch::llVertical);
}

}  // namespace
