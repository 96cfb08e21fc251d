#include "engines/forces/calc_freie_duebel.h"
#include "engines/forces/freie_duebel_anordnung.h"
#include "engines/forces/freie_duebel_edge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engines::forces::TFreieDuebelAnordnung;
using engines::forces::TFreieDuebelEdge;
using Ints = std::vector<int>;

// Anchors (mm) with a slot angle; a negative angle is a round hole.
std::unique_ptr<calc::TCalcParameterDuebelPoint2DList> Anchors(std::initializer_list<std::array<double, 3>> aPoints) {
  auto list = std::make_unique<calc::TCalcParameterDuebelPoint2DList>();
  for (const auto& p : aPoints) list->NewPoint(p[0], p[1], p[2] >= 0, p[2] >= 0 ? p[2] : 0);
  return list;
}

TEST(FreieDuebelAnordnung, SetupAllFreesTheShearAlongASlot) {
  // Anchor 1 has a slot in y (0 degrees), anchor 2 one in z (90 degrees).
  const auto anchors = Anchors({{0, 0, -1}, {100, 0, 0}, {0, 100, 90}});
  TFreieDuebelAnordnung a(anchors.get());
  a.SetupAll(false);
  EXPECT_EQ(a.VyIntList(), (Ints{0, 2}));
  EXPECT_EQ(a.VzIntList(), (Ints{0, 1}));
  EXPECT_EQ(a.VRandIntList(), nullptr);
  // Centre: mean x of the Vz anchors (0, 100) = 50, mean y of the Vy anchors (0, 100) = 50;
  // IPy = 50² + 50², IPz = 50² + 50², IP = 10000 mm².
  EXPECT_DOUBLE_EQ(a.TorsionsSchwerpunkt().x, 50);
  EXPECT_DOUBLE_EQ(a.TorsionsSchwerpunkt().y, 50);
  EXPECT_DOUBLE_EQ(a.IPy(), 5000);
  EXPECT_DOUBLE_EQ(a.IPz(), 5000);
  EXPECT_DOUBLE_EQ(a.IP(), 10000);

  a.SetupAll(true);
  EXPECT_EQ(a.VyIntList(), (Ints{0, 1, 2}));
  EXPECT_EQ(a.AnzahlVz(), 3);
  // Centre (100/3, 100/3): IPy = 2 (100/3)² + (200/3)² = 60000/9, the same for IPz.
  EXPECT_NEAR(a.IP(), 2 * 60000.0 / 9, 1e-9);
}

TEST(FreieDuebelAnordnung, EdgeSetUps) {
  const auto anchors = Anchors({{0, 0, -1}, {100, 0, 0}, {0, 100, 90}});
  TFreieDuebelAnordnung a(anchors.get());
  a.SetupEdgeY(1, -1);
  EXPECT_EQ(a.VyIntList(), (Ints{1}));
  EXPECT_EQ(a.VzIntList(), (Ints{0, 1}));  // without a slot in z
  EXPECT_EQ(a.VRandIntList(), &a.VyIntList());
  // Centre (mean x of anchors 0 and 1, y of anchor 1) = (50, 0): IPy = 0, IPz = 2 * 50².
  EXPECT_DOUBLE_EQ(a.IP(), 5000);
  a.SetupEdgeZ(2, 0);
  EXPECT_EQ(a.VzIntList(), (Ints{2, 0}));
  EXPECT_EQ(a.VyIntList(), (Ints{0, 2}));  // without a slot in y
  EXPECT_EQ(a.VRandIntList(), &a.VzIntList());
  // An arrangement without anchors has no centre and no polar moment.
  TFreieDuebelAnordnung none;
  none.SetupAll(false);
  EXPECT_EQ(none.AnzahlVy(), 0);
  EXPECT_EQ(none.IP(), 0.0);
}

TEST(FreieDuebelEdge, FrontRowAndItsArrangements) {
  // The bottom edge from (0, 0) to (1000, 0) of a member above it: normal (0, -1), distances
  // are y, positions x. Anchors 0 and 2 at distance 50 form the front row (positions 300 and
  // 100), anchor 1 further back, anchor 3 outside the member, anchor 4 at distance 50 with a
  // slot across the edge (in z).
  const auto anchors = Anchors({{300, 50, -1}, {200, 150, -1}, {100, 50.00005, -1}, {500, -10, -1}, {700, 50, 90}});
  TFreieDuebelEdge edge(2);
  edge.FindFrontAnchors({0, 0}, {1000, 0}, true, *anchors);
  EXPECT_DOUBLE_EQ(edge.Normale().x, 0);
  EXPECT_DOUBLE_EQ(edge.Normale().y, -1);
  const auto& all = edge.AllAncohors();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_DOUBLE_EQ(all[1]->FDistanceToEdge, 150);
  EXPECT_DOUBLE_EQ(all[1]->FPosition, 200);
  EXPECT_EQ(all[3]->FDistanceToEdge, -10);
  const bool front[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)]->FIsFrontAnchor, front[i]) << i;
  // One pair: a = the higher position (anchor 0), b = its neighbour (anchor 2); the edge runs
  // along x, so the pair takes Vz and every anchor without a slot in y takes Vy.
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 1u);
  const TFreieDuebelAnordnung& a = *edge.DuebelAnordnungen()[0];
  EXPECT_EQ(a.VzIntList(), (Ints{0, 2}));
  EXPECT_EQ(a.VyIntList(), (Ints{0, 1, 2, 3, 4}));
  EXPECT_EQ(a.VRandIntList(), &a.VzIntList());

  // A slot along the edge (in y) stays in the row; three front anchors give two pairs, from
  // the highest position down: (0, 4) and (4, 2) by positions 300, 200, 100.
  const auto three = Anchors({{300, 0, -1}, {500, 400, -1}, {100, 0, -1}, {700, -1, -1}, {200, 0, 0}});
  edge.FindFrontAnchors({0, 0}, {1000, 0}, true, *three);
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 2u);
  EXPECT_EQ(edge.DuebelAnordnungen()[0]->VzIntList(), (Ints{0, 4}));
  EXPECT_EQ(edge.DuebelAnordnungen()[1]->VzIntList(), (Ints{4, 2}));

  // Without front-row selection: one empty arrangement without anchors.
  edge.FindFrontAnchors({0, 0}, {1000, 0}, false, *three);
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 1u);
  EXPECT_EQ(edge.DuebelAnordnungen()[0]->DuebelList(), nullptr);

  // An oblique edge: the arrangement stays without lists; a single front anchor has b = -1.
  const auto one = Anchors({{0, 100, -1}});
  edge.FindFrontAnchors({0, 0}, {1000, 1000}, true, *one);
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 1u);
  EXPECT_TRUE(edge.DuebelAnordnungen()[0]->VyIntList().empty());
  EXPECT_EQ(edge.DuebelAnordnungen()[0]->VRandIntList(), nullptr);
  edge.FindFrontAnchors({1000, 0}, {1000, 1000}, true, *one);  // right edge, anchor inside
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 1u);
  EXPECT_EQ(edge.DuebelAnordnungen()[0]->VyIntList(), (Ints{0}));
}

TEST(FreieDuebelCalc, FiniteMemberEdgesWithTheirFrontRows) {
  // 2 x 2 anchors at +-100 mm; the member's right edge at x = 150 runs upwards (normal (1, 0)).
  // Its front row are anchors 1 (100, -100) and 2 (100, 100) at positions 400 and 600 from the
  // edge's first point (150, -500): one pair a = 2, b = 1 taking Vy.
  calc::TCalcParameterForces p;
  p.FEs = 210000;
  p.FEcm = 30000;
  calc::TCalcParameterGeometry& g = *p.FGeometry;
  for (const auto& q : {std::pair{-100.0, -100.0}, {100.0, -100.0}, {100.0, 100.0}, {-100.0, 100.0}})
    g.FAnchorGroup->FPoints->NewPoint(q.first, q.second, false, 0);
  g.FAnchorGroup->FRingspalt = true;
  calc::TCalcParameterMember& m = *g.FMember;
  for (const auto& q : {std::pair{-500.0, -500.0}, {150.0, -500.0}, {150.0, 500.0}, {-500.0, 500.0}})
    m.FPoints->NewPoint(q.first, q.second);
  m.FEdges->New(0, 1, true);
  m.FEdges->New(1, 2, false);
  m.FEdges->New(2, 3, true);
  m.FEdges->New(3, 0, true);

  p.FBemessungsmethode = model::TBemessungsmethodeType::Li;
  engines::forces::TFreieDuebelCalc calc;
  calc.InitPosition(p, 16);
  ASSERT_EQ(calc.Raender().size(), 1u);
  const TFreieDuebelEdge& edge = *calc.Raender()[0];
  EXPECT_EQ(edge.Index(), 1);
  EXPECT_DOUBLE_EQ(edge.Normale().x, 1);
  ASSERT_EQ(edge.DuebelAnordnungen().size(), 1u);
  EXPECT_EQ(edge.DuebelAnordnungen()[0]->VyIntList(), (Ints{2, 1}));
  EXPECT_EQ(calc.DefaultKombi().AnzahlVy(), 4);
  EXPECT_DOUBLE_EQ(calc.DefaultKombi().IP(), 8 * 100.0 * 100.0);
  // A second set-up replaces the edges.
  calc.InitPosition(p, 16);
  EXPECT_EQ(calc.Raender().size(), 1u);

  // The default method considers no annular gap: no front-row selection; the subset search
  // of the most unfavourable anchors switches it off as well.
  for (auto [method, schraub] : {std::pair{model::TBemessungsmethodeType::Default, false},
                                 std::pair{model::TBemessungsmethodeType::Li, true}}) {
    p.FBemessungsmethode = method;
    p.FAbweichungQuerkraftUnguenstigsteDuebel = schraub;
    engines::forces::TFreieDuebelCalc other;
    other.InitPosition(p, 16);
    ASSERT_EQ(other.Raender().size(), 1u);
    ASSERT_EQ(other.Raender()[0]->DuebelAnordnungen().size(), 1u);
    EXPECT_EQ(other.Raender()[0]->DuebelAnordnungen()[0]->DuebelList(), nullptr);
  }
}

}  // namespace
