// The geometry of the calculation parameters: edge distances, spacings, the member rectangle,
// plate distances and outlines. Expected values are worked out by hand in the comments.

#include "calc/calc_parameter.h"
#include "calc/calc_parameter_beton_ec.h"
#include "persistence/exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace calc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

/// A counter-clockwise rectangular member; aInfinite marks the sides bottom, right, top, left
/// (edges 0..3) that are no edges.
void SetRectangle(TCalcParameterMember& m, double aWidth, double aHeight, std::array<bool, 4> aInfinite) {
  m.FPoints->NewPoint(0, 0);
  m.FPoints->NewPoint(aWidth, 0);
  m.FPoints->NewPoint(aWidth, aHeight);
  m.FPoints->NewPoint(0, aHeight);
  for (int i = 0; i < 4; ++i) m.FEdges->New(i, (i + 1) % 4, aInfinite[i]);
}

void AddAnchors(TCalcParameterGeometry& g, std::initializer_list<core::TPoint2D> aPoints) {
  for (const core::TPoint2D& p : aPoints) g.FAnchorGroup->FPoints->NewPoint(p.x, p.y, false, 0);
}

/// Member 1000 x 500 whose top side (edge 2) is no edge; four anchors at x 150/300, y 100/250.
class MemberWithThreeEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRectangle(*g.FMember, 1000, 500, {false, false, true, false});
    AddAnchors(g, {{150, 100}, {300, 100}, {150, 250}, {300, 250}});
  }
  TCalcEdge& Edge(int i) { return *(*g.FMember->FEdges)[i]; }
  TCalcParameterAnchorPoint2D& Anchor(int i) { return *(*g.FAnchorGroup->FPoints)[i]; }
  TCalcParameterGeometry g;
};

TEST_F(MemberWithThreeEdges, EdgeDistances) {
  // Anchor (150, 100): bottom 100, right 1000 - 150 = 850, top none, left 150.
  EXPECT_DOUBLE_EQ(g.GetMinC(Anchor(0), Edge(0)), 100);
  EXPECT_DOUBLE_EQ(g.GetMinC(Anchor(0), Edge(1)), 850);
  EXPECT_EQ(g.GetMinC(Anchor(0), Edge(2)), kInf);
  EXPECT_DOUBLE_EQ(g.GetMinC(Anchor(0), Edge(3)), 150);
  EXPECT_DOUBLE_EQ(g.GetMinC(Anchor(0)), 100);
  // Anchor (300, 250): bottom 250, right 700, left 300.
  EXPECT_DOUBLE_EQ(g.GetMinC(Anchor(3)), 250);
  // Per edge over the anchors: bottom 100, right 700, top none, left 150.
  EXPECT_DOUBLE_EQ(g.GetMinC_Edge(Edge(0), nullptr), 100);
  EXPECT_DOUBLE_EQ(g.GetMinC_Edge(Edge(1), nullptr), 700);
  EXPECT_EQ(g.GetMinC_Edge(Edge(2), nullptr), kInf);
  EXPECT_DOUBLE_EQ(g.GetMinC(), 100);
  // Edges parallel to x: bottom only (top is no edge); parallel to y: right 700, left 150.
  EXPECT_DOUBLE_EQ(g.GetMinC_vertikal(), 100);
  EXPECT_DOUBLE_EQ(g.GetMinC_horizontal(), 150);
}

TEST_F(MemberWithThreeEdges, TheFirstNearestAnchorIsCopied) {
  // Anchors 0 (150, 100) and 2 (150, 250) are both 150 from the left edge: the first wins.
  Anchor(0).FIsSlottedHole = true;
  Anchor(0).FHoleAngle = 90;
  TCalcParameterAnchorPoint2D nearest;
  EXPECT_DOUBLE_EQ(g.GetMinC_Edge(Edge(3), &nearest), 150);
  EXPECT_EQ(nearest.Fx, 150);
  EXPECT_EQ(nearest.Fy, 100);
  EXPECT_TRUE(nearest.FIsSlottedHole);  // copied with the anchor's own Assign
  EXPECT_EQ(nearest.FHoleAngle, 90);
  // A plain point takes x and y.
  TCalcParameterPoint2D point(-1, -1);
  EXPECT_DOUBLE_EQ(g.GetMinC_Edge(Edge(1), &point), 700);
  EXPECT_EQ(point.Fx, 300);
  EXPECT_EQ(point.Fy, 100);
  // An infinite edge finds no anchor and copies none.
  TCalcParameterPoint2D untouched(-1, -1);
  g.GetMinC_Edge(Edge(2), &untouched);
  EXPECT_EQ(untouched.Fx, -1);
}

TEST_F(MemberWithThreeEdges, NumberOfEdges) {
  // Edge distances of the group: bottom 100, right 700, left 150; the top never counts.
  struct Case {
    double limit;
    int count;
    double maxC;
  } cases[] = {{100, 0, 0}, {100.5, 1, 100}, {200, 2, 150}, {700, 2, 150}, {701, 3, 700}, {kInf, 3, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    double maxC = -1;
    EXPECT_EQ(g.GetAnzahlRaender(c.limit, maxC), c.count);
    EXPECT_DOUBLE_EQ(maxC, c.maxC);
    EXPECT_EQ(g.GetAnzahlRaender(c.limit), c.count);
  }
}

TEST_F(MemberWithThreeEdges, MemberRectangleAndSides) {
  // d = 50: bottom 0 -> 0 + 50, right 1000 -> 1000 - 50, left (running down) 0 -> 0 + 50,
  // top (no edge) stays +infinity.
  const core::TDblRect r = g.FMember->GetMemberRect(50);
  EXPECT_EQ(r.Left, 50);
  EXPECT_EQ(r.Right, 950);
  EXPECT_EQ(r.Bottom, 50);
  EXPECT_EQ(r.Top, kInf);
  const core::TDblRect r0 = g.FMember->GetMemberRect(0);
  EXPECT_EQ(r0.Left, 0);
  EXPECT_EQ(r0.Right, 1000);
  EXPECT_EQ(r0.Bottom, 0);

  EXPECT_EQ(g.FMember->GetEdgeMinY(), &Edge(0));
  EXPECT_EQ(g.FMember->GetEdgeMaxX(), &Edge(1));
  EXPECT_EQ(g.FMember->GetEdgeMaxY(), &Edge(2));
  EXPECT_EQ(g.FMember->GetEdgeMinX(), &Edge(3));
  EXPECT_EQ(g.FMember->InifiniteEdgesCount(), 1);
  EXPECT_EQ(g.FMember->FiniteEdgesCount(), 3);

  const TCalcEdgeList& edges = *g.FMember->FEdges;
  EXPECT_EQ(edges.EdgeLeft(0), &Edge(3));  // cyclic
  EXPECT_EQ(edges.EdgeRight(3), &Edge(0));
  EXPECT_EQ(edges.EdgeLeft(2), &Edge(1));
  EXPECT_TRUE(edges.EdgeIsInfinitLeft(3));
  EXPECT_TRUE(edges.EdgeIsInfinitRight(1));
  EXPECT_FALSE(edges.EdgeIsInfinitRight(2));
  EXPECT_THROW(edges.EdgeLeft(4), core::EArgumentOutOfRangeException);
}

TEST(CalcParameterGeometry, AMemberWithoutEdges) {
  TCalcParameterGeometry g;
  SetRectangle(*g.FMember, 800, 800, {true, true, true, true});
  AddAnchors(g, {{100, 100}, {200, 100}});
  EXPECT_EQ(g.GetMinC(), kInf);
  EXPECT_EQ(g.GetMinC_vertikal(), kInf);
  EXPECT_EQ(g.GetMinC_horizontal(), kInf);
  double maxC = -1;
  EXPECT_EQ(g.GetAnzahlRaender(kInf, maxC), 0);
  EXPECT_EQ(maxC, 0);
  const core::TDblRect r = g.FMember->GetMemberRect(25);
  EXPECT_EQ(r.Left, -kInf);
  EXPECT_EQ(r.Top, kInf);
  EXPECT_EQ(r.Right, kInf);
  EXPECT_EQ(r.Bottom, -kInf);
  EXPECT_EQ(g.FMember->FiniteEdgesCount(), 0);
  EXPECT_EQ(g.FMember->InifiniteEdgesCount(), 4);
}

TEST(CalcParameterGeometry, ObliqueEdgesAndSegmentEnds) {
  // Triangle (0, 0), (400, 0), (0, 300): bottom, hypotenuse 3x + 4y = 1200, left side.
  TCalcParameterGeometry g;
  auto& m = *g.FMember;
  m.FPoints->NewPoint(0, 0);
  m.FPoints->NewPoint(400, 0);
  m.FPoints->NewPoint(0, 300);
  m.FEdges->New(0, 1, false);
  m.FEdges->New(1, 2, false);
  m.FEdges->New(2, 0, false);
  AddAnchors(g, {{50, 80}, {500, -100}});
  const TCalcEdge& bottom = *(*m.FEdges)[0];
  const TCalcEdge& hypotenuse = *(*m.FEdges)[1];
  // (50, 80) to the hypotenuse: |3*50 + 4*80 - 1200| / 5 = 730 / 5 = 146; foot inside the segment.
  EXPECT_NEAR(g.GetMinC(*(*g.FAnchorGroup->FPoints)[0], hypotenuse), 146, 1e-9);
  EXPECT_DOUBLE_EQ(g.GetMinC(*(*g.FAnchorGroup->FPoints)[0]), 50);  // the left side
  // (500, -100) lies beyond the end (400, 0) of the bottom: sqrt(100^2 + 100^2).
  EXPECT_NEAR(g.GetMinC(*(*g.FAnchorGroup->FPoints)[1], bottom), 100 * std::sqrt(2.0), 1e-9);
  // The hypotenuse is ignored: Bottom 0 + 10, Left 0 + 10 (left side running down).
  const core::TDblRect r = m.GetMemberRect(10);
  EXPECT_EQ(r.Bottom, 10);
  EXPECT_EQ(r.Left, 10);
  EXPECT_EQ(r.Right, kInf);
  EXPECT_EQ(r.Top, kInf);
  EXPECT_EQ(m.GetEdgeMaxX(), nullptr);  // no side lies on x = 400
  EXPECT_EQ(m.InifiniteEdgesCount(), 2);  // the missing sides (largest x, largest y) count as no edge
}

TEST(CalcParameterGeometry, AnEdgeOutsideTheOutlineIsAnError) {
  TCalcParameterGeometry g;
  g.FMember->FPoints->NewPoint(0, 0);
  g.FMember->FEdges->New(0, 7, false);
  AddAnchors(g, {{1, 1}});
  EXPECT_THROW(g.GetMinC(), core::EArgumentOutOfRangeException);
  EXPECT_THROW(g.FMember->GetMemberRect(0), core::EArgumentOutOfRangeException);
}

TEST(CalcParameterGeometry, Spacings) {
  // (0, 0), (120, 0), (0, 90): a 90-120-150 triangle.
  TCalcParameterAnchorGroup group;
  auto& a = *group.FPoints;
  a.NewPoint(0, 0, false, 0);
  a.NewPoint(120, 0, false, 0);
  a.NewPoint(0, 90, false, 0);
  EXPECT_DOUBLE_EQ(group.GetMinS(*a[0]), 90);
  EXPECT_DOUBLE_EQ(group.GetMinS(*a[1]), 120);  // to (0, 0); (0, 90) is 150 away
  EXPECT_DOUBLE_EQ(group.GetMinS(), 90);
  EXPECT_DOUBLE_EQ(group.GetMinSx(*a[0]), 120);  // same y: (120, 0)
  EXPECT_DOUBLE_EQ(group.GetMinSy(*a[0]), 90);   // same x: (0, 90)
  EXPECT_EQ(group.GetMinSx(*a[2]), kInf);        // nothing else at y = 90
  EXPECT_EQ(group.GetMinSy(*a[1]), kInf);
  // Pairs with different x: |0 - 120| twice; different y: |0 - 90| twice.
  EXPECT_DOUBLE_EQ(group.GetMinS_horizontal(), 120);
  EXPECT_DOUBLE_EQ(group.GetMinS_vertikal(), 90);
  const core::TPoint2D c = group.GetSchwerpunkt();  // (120 / 3, 90 / 3)
  EXPECT_DOUBLE_EQ(c.x, 40);
  EXPECT_DOUBLE_EQ(c.y, 30);
  // A point that is no anchor of the group is measured to all of them.
  EXPECT_DOUBLE_EQ(group.GetMinS(TCalcParameterPoint2D(120, 30)), 30);

  // A second anchor object at the same position counts (distance 0); the object itself not.
  a.NewPoint(120, 0, false, 0);
  EXPECT_EQ(group.GetMinS(*a[1]), 0);
  EXPECT_EQ(group.GetMinS(), 0);
  EXPECT_DOUBLE_EQ(group.GetMinSx(*a[1]), 120);  // the twin has the same x: not counted
}

TEST(CalcParameterGeometry, OneAnchorAndNone) {
  TCalcParameterAnchorGroup group;
  EXPECT_EQ(group.GetSchwerpunkt().x, 0);
  EXPECT_EQ(group.GetMinS(), kInf);
  group.FPoints->NewPoint(35, -20, false, 0);
  EXPECT_EQ(group.GetMinS(), kInf);
  EXPECT_EQ(group.GetMinS_horizontal(), kInf);
  EXPECT_EQ(group.GetMinS_vertikal(), kInf);
  EXPECT_EQ(group.GetMinS(*(*group.FPoints)[0]), kInf);
  EXPECT_EQ(group.GetSchwerpunkt().x, 35);
  EXPECT_EQ(group.GetSchwerpunkt().y, -20);
}

/// Square plate from (-100, -100) to (100, 100).
class SquarePlate : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& plate = *g.FAnchorPlate->FPoints;
    plate.NewPoint(-100, -100);
    plate.NewPoint(100, -100);
    plate.NewPoint(100, 100);
    plate.NewPoint(-100, 100);
  }
  TCalcParameterAnchorPoint2D* Anchor(double x, double y, bool aSlotted = false, double aAngle = 0) {
    return g.FAnchorGroup->FPoints->NewPoint(x, y, aSlotted, aAngle);
  }
  TCalcParameterGeometry g;
};

TEST_F(SquarePlate, DistancesToThePlateEdge) {
  EXPECT_DOUBLE_EQ(g.GetMinSe(*Anchor(-60, -60)), 40);
  EXPECT_DOUBLE_EQ(g.GetMinSe(*Anchor(60, 0)), 40);
  EXPECT_EQ(g.GetMinSe(*Anchor(100, 20)), 0);     // on the right side
  EXPECT_DOUBLE_EQ(g.GetMinSe(*Anchor(130, 0)), 30);  // outside: unsigned
  EXPECT_EQ(g.GetMinSe(), 0);
  // Round holes: the signed distance of the centre.
  EXPECT_DOUBLE_EQ(g.GetMinsr(*Anchor(60, 0), 14, 12), 40);
  EXPECT_DOUBLE_EQ(g.GetMinsr(*Anchor(130, 0), 14, 12), -30);
}

TEST_F(SquarePlate, SlottedHoles) {
  // End centres L/2 either side along the hole; the nearest of them decides.
  // sht2: L = 2 df - df = df = 14; shtshort, dnom 12 < 16: L = 4; sht3: L = 3 df - df = 28;
  // shtlarge: L = 1.5 dnom = 18.
  struct Case {
    model::TSlottedHoleSizeType size;
    double x, y, angle;
    double expected;
  } cases[] = {
      {model::TSlottedHoleSizeType::sht2, 60, 0, 0, 33},       // (67, 0): 100 - 67
      {model::TSlottedHoleSizeType::sht2, 60, 0, 180, 33},
      {model::TSlottedHoleSizeType::sht2, 60, 0, 360, 33},
      {model::TSlottedHoleSizeType::sht2, 60, 0, 90, 40},      // (60, +-7): still 40 to the right
      {model::TSlottedHoleSizeType::sht2, 0, 60, 90, 33},      // (0, 67): 100 - 67
      {model::TSlottedHoleSizeType::sht2, 0, 60, 270, 33},
      {model::TSlottedHoleSizeType::sht2, 0, 60, 0, 40},       // (+-7, 60): 40 to the top
      {model::TSlottedHoleSizeType::sht2, 60, 0, 45, 40},      // neither direction: the centre
      {model::TSlottedHoleSizeType::shtshort, 60, 0, 0, 38},   // (62, 0)
      {model::TSlottedHoleSizeType::sht3, 60, 0, 0, 26},       // (74, 0)
      {model::TSlottedHoleSizeType::shtlarge, 60, 0, 0, 31},   // (69, 0)
      {model::TSlottedHoleSizeType::sht2, 95, 0, 0, -2},       // (102, 0) lies outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(core::EnumName(c.size)) + " at " + std::to_string(c.angle));
    g.FAnchorGroup->FSlottedHoleSizeType = c.size;
    EXPECT_NEAR(g.GetMinsr(*Anchor(c.x, c.y, true, c.angle), 14, 12), c.expected, 1e-12);
  }
  // The same hole without the slot: the centre.
  EXPECT_DOUBLE_EQ(g.GetMinsr(*Anchor(60, 0, false, 0), 14, 12), 40);
}

TEST(CalcParameterGeometry, SlottedHoleDirections) {
  struct Case {
    bool slotted;
    double angle;
    bool dirY, dirZ;
  } cases[] = {{true, 0, true, false},     {true, 180, true, false},  {true, 360, true, false},
               {true, 1e-13, true, false}, {true, 90, false, true},   {true, 270, false, true},
               {true, 45, false, false},   {true, 90.001, false, false}, {false, 0, false, false},
               {false, 90, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const TCalcParameterAnchorPoint2D p(0, 0, c.slotted, c.angle);
    EXPECT_EQ(p.IsSlottedHoleDirY(), c.dirY);
    EXPECT_EQ(p.IsSlottedHoleDirZ(), c.dirZ);
  }
}

TEST(CalcParameterGeometry, ClampingThickness) {
  // Plate 15, stand-off 10, washer 3: 28 where the stand-off clamps, else 18.
  TCalcParameterGeometry g;
  g.FAnchorPlate->FThickness = 15;
  g.FAnchorGroup->FMountingDistance = 10;
  g.FAnchorGroup->FWasherThickness = 3;
  EXPECT_EQ(g.GetTfix(), 0);  // no outline: no plate
  g.FAnchorPlate->FPoints->NewPoint(0, 0);
  using enum model::TDuebelBiegungType;
  struct Case {
    model::TDuebelBiegungType kind;
    double tfix;
  } cases[] = {{dbtNone, 18},
               {dbtUnterfuetterung, 28},
               {dbtAbstandOhneKlemmung, 28},
               {dbtAbstandMitKlemmung, 28},
               {dbtOhneUnterfuetterung, 18},
               {dbtBiegung, 28},
               {dbtAbstandOhneBiegung, 18},
               {dbtNichttragendeZwischenschicht, 18}};
  for (const Case& c : cases) {
    g.FAnchorGroup->FDuebelBiegung = c.kind;
    EXPECT_EQ(g.GetTfix(), c.tfix) << core::EnumName(c.kind);
  }
  g.FAnchorPlate->FIsVisible = false;
  EXPECT_EQ(g.GetTfix(), 0);
}

TEST(CalcParameterOutlines, PointInside) {
  // An L: the square 200 x 200 without its upper right quarter.
  TCalcParameterPoint2DList l;
  for (auto [x, y] : {std::pair{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}}) l.NewPoint(x, y);
  EXPECT_TRUE(l.PointInside(50, 150));
  EXPECT_TRUE(l.PointInside(150, 50));
  EXPECT_FALSE(l.PointInside(150, 150));
  EXPECT_FALSE(l.PointInside(250, 50));
  EXPECT_FALSE(l.PointInside(-1, 50));
  EXPECT_FALSE(TCalcParameterPoint2DList().PointInside(0, 0));

  double minX, minY, maxX, maxY;
  l.GetExtrema(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, 200);
  EXPECT_EQ(maxY, 200);
  TCalcParameterPoint2DList().GetExtrema(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxY, 0);
}

TEST(CalcParameterOutlines, SeveralOutlines) {
  TCalcParameterPoint2DPolyList outlines;
  double minX, minY, maxX, maxY;
  outlines.GetExtrema(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);
  auto* a = outlines.Add(std::make_unique<TCalcParameterPoint2DList>());
  for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}}) a->NewPoint(x, y);
  auto* b = outlines.Add(std::make_unique<TCalcParameterPoint2DList>());
  for (auto [x, y] : {std::pair{30, -5}, {40, -5}, {40, 5}}) b->NewPoint(x, y);
  EXPECT_TRUE(outlines.PointInside(15, 15));
  EXPECT_TRUE(outlines.PointInside(39, 0));
  EXPECT_FALSE(outlines.PointInside(25, 0));
  outlines.GetExtrema(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 10);
  EXPECT_EQ(minY, -5);
  EXPECT_EQ(maxX, 40);
  EXPECT_EQ(maxY, 20);
  outlines.Add(std::make_unique<TCalcParameterPoint2DList>());  // an empty outline adds its zeros
  outlines.GetExtrema(minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);

  TCalcParameterPoint2DPolyList copy;
  copy.Assign(outlines);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_NE(copy[0], outlines[0]);
  EXPECT_EQ((*copy[1])[2]->Fx, 40);
}

TEST(CalcParameterOutlines, ListsAndCopies) {
  TCalcParameterDuebelPoint2DList anchors;
  anchors.FromList({{1, 2, 3}, {4, 5, 6}});
  ASSERT_EQ(anchors.Count(), 2);
  EXPECT_EQ(anchors[1]->Fx, 4);
  EXPECT_FALSE(anchors.HasSlottedHole());
  anchors.NewPoint(7, 8, true, 180);
  EXPECT_TRUE(anchors.HasSlottedHole());
  TCalcParameterDuebelPoint2DList copy;
  copy.Assign(anchors);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_TRUE(copy[2]->FIsSlottedHole);
  EXPECT_EQ(copy[2]->FHoleAngle, 180);
  EXPECT_EQ(copy.AsPointList2D(), (core::TPointList2D{{1, 2}, {4, 5}, {7, 8}}));

  TCalcParameterPoint2DList outline;
  outline.FromList({{1, 2, 3}, {4, 5, 6}});
  core::TPoint2DList target;
  target.Add(99, 99);
  outline.ToList2D(target);
  EXPECT_EQ(target.List(), (core::TPointList2D{{1, 2}, {4, 5}}));
  EXPECT_EQ(outline[1]->AsPoint3D().z, 0);

  TCalcEdgeList edges;
  EXPECT_EQ(edges.New(0, 1, false), 0);
  EXPECT_EQ(edges.New(1, 2, true), 1);
  edges[0]->BreakPointsTop = {1, 2};
  TCalcEdgeList edgeCopy;
  edgeCopy.Assign(edges);
  EXPECT_EQ(edgeCopy[1]->FP2, 2);
  EXPECT_TRUE(edgeCopy[1]->FIsInfinite);
  EXPECT_TRUE(edgeCopy[0]->BreakPointsTop.empty());  // the arrays are not copied
  const TCalcEdge fresh;
  EXPECT_EQ(fresh.FP1, 0);
  EXPECT_EQ(fresh.FP2, 1);
  EXPECT_TRUE(fresh.FIsInfinite);
}

TEST(CalcParameterOutlines, AnAnchorPointTakesNoPlainPoint) {
  TCalcParameterAnchorPoint2D anchor(0, 0, true, 90);
  const TCalcParameterPoint2D point(3, 4);
  EXPECT_THROW(anchor.Assign(point), persistence::EInvalidCast);
  EXPECT_EQ(anchor.Fx, 3);  // x and y were copied before
  EXPECT_EQ(anchor.Fy, 4);
  EXPECT_TRUE(anchor.FIsSlottedHole);
  TCalcParameterPoint2D plain;
  plain.Assign(anchor);
  EXPECT_EQ(plain.Fx, 3);
}

TEST(CalcParameterConcrete, ReferenceStrength) {
  using enum model::TMemberStrengthClassType;
  struct Case {
    model::TMemberStrengthClassType cls;
    double rbn;
  } cases[] = {{B15, 11},   {B20, 15},   {B25, 18.5}, {B30, 22},     {B35, 25.5}, {B40, 29},
               {B45, 32},   {B50, 36},   {B55, 39.5}, {B60, 43},     {C20_25, 0}, {msc_Custom, 0}};
  TCalcParameterConcrete c;
  for (const Case& k : cases) {
    c.FFestigkeitsklasse = k.cls;
    EXPECT_EQ(c.Rbn(), k.rbn) << core::EnumName(k.cls);
  }
}

}  // namespace
}  // namespace calc
