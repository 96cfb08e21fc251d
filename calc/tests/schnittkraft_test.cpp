/*
 * Checks the internal forces of one anchor, of a set of anchors and of a list of such sets against
 * values worked out by hand. The helpers at the top turn short rows of numbers into sets that own
 * their anchors, and the tests then query, change and copy those sets. Tension is positive and
 * compression negative throughout. The inputs are mostly small whole numbers, so many results are
 * compared exactly, while roots and quotients get a tolerant comparison. Several tests change an
 * object halfway, so the order of their statements matters.
 */
#include "calc/schnittkraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of test input, filled by position, so the order of the members must match the braces in
// the tests. There is no member for FVyiMx or FVziEx: AddAnchor leaves these two as the
// constructor set them, and the expected sums count them as zero.
struct AnchorForces {
  double x, y, N, N_sus, VyiVy, VziVz, VyiEx, VziMx, AbstandRand, VparRand, VsenkRand;
  int DuebelIndex;
  bool Voll;
};

// The set takes ownership of the new anchor. The returned pointer is only borrowed and must not be
// deleted or used after the set is gone.
TSchnittkraft* AddAnchor(TSchnittkraefte& aSet, const AnchorForces& a) {
  auto* s = aSet.Add(std::make_unique<TSchnittkraft>());
  s->Fx = a.x;
  s->Fy = a.y;
  s->FN = a.N;
  s->FN_sus = a.N_sus;
  s->FVyiVy = a.VyiVy;
  s->FVziVz = a.VziVz;
  s->FVyiEx = a.VyiEx;
  s->FVziMx = a.VziMx;
  s->FAbstandRand = a.AbstandRand;
  s->FVparRand = a.VparRand;
  s->FVsenkRand = a.VsenkRand;
  s->FDuebelIndex = a.DuebelIndex;
  s->FVollTragfaehig = a.Voll;
  return s;
}

// Three anchors used by several tests:
//   1 at (0, 0):     N 10, N_sus 4,  Vy 3, Vz 4  (V 5),   c 100, Vpar 2, Vsenk 1, fully bearing
//   2 at (200, 0):   N -6, N_sus -1, Vy -3, Vz 0 (V 3),   c 100, Vpar 3, Vsenk 2
//   4 at (200, 150): N 20, N_sus 0,  Vy 6 (from Ex), Vz 8 (from Mx) (V 10), c 250, Vpar 5, Vsenk 4, fully bearing
void FillThreeAnchors(TSchnittkraefte& aSet) {
  // Expects an empty set, because the tests reach these anchors as index 0, 1 and 2. The
  // DuebelIndex values 1, 2, 4 leave a gap, so a mix-up of position and anchor number shows in the
  // index strings.
  AddAnchor(aSet, {0, 0, 10, 4, 3, 4, 0, 0, 100, 2, 1, 1, true});
  AddAnchor(aSet, {200, 0, -6, -1, -3, 0, 0, 0, 100, 3, 2, 2, false});
  AddAnchor(aSet, {200, 150, 20, 0, 0, 0, 6, 8, 250, 5, 4, 4, true});
}

TEST(Schnittkraft, GetAlphaIsTheShearDirectionInDegrees) {
  struct Case {
    double VyiMx, VyiVy, VyiEx, VziMx, VziVz, VziEx, alpha;
  } cases[] = {
      {0, 1, 0, 0, 0, 0, 0},      // along +y
      {0, 0, 0, 0, 5, 0, 90},     // Vy zero, Vz > 0
      {0, 0, 0, 0, -5, 0, 270},   // Vy zero, Vz < 0
      {0, -1, 0, 0, -1, 0, 225},  // atan2(-1, -1) = -135 -> +360
      {0, 0, 0, 0, 0, 0, 0},      // no shear: no angle
      {0.5, 0.25, 0.25, 0, 0, -1, 315},  // Vy = 1 from three shares, Vz = -1: -45 -> 315
      {1e-13, 0, 0, 0, 2, 0, 90},        // a Vy within 1E-12 counts as zero
      {0, -2, 0, 0, 0, 0, 180},
  };
  // A fresh object for each row keeps shares of the previous row from leaking into the sum.
  for (const Case& c : cases) {
    TSchnittkraft s;
    s.FVyiMx = c.VyiMx;
    s.FVyiVy = c.VyiVy;
    s.FVyiEx = c.VyiEx;
    s.FVziMx = c.VziMx;
    s.FVziVz = c.VziVz;
    s.FVziEx = c.VziEx;
    EXPECT_NEAR(s.GetAlpha(), c.alpha, 1e-12) << c.VyiVy << " " << c.VziVz;
    EXPECT_FALSE(std::isnan(s.GetAlpha()));
  }
}

TEST(Schnittkraft, ComponentsAndShearQueries) {
  TSchnittkraft s;
  s.FVyiMx = 1;
  s.FVyiVy = 2;
  s.FVyiEx = -6;  // Vy = -3
  s.FVziMx = 1;
  s.FVziVz = 1;
  s.FVziEx = 2;  // Vz = 4
  EXPECT_EQ(s.Vy(), -3);
  EXPECT_EQ(s.Vz(), 4);
  EXPECT_EQ(s.V(), 5);
  EXPECT_TRUE(s.HasShearHorizontal());
  EXPECT_TRUE(s.HasShearVertikal());
  EXPECT_TRUE(s.HasShearHorizontalNeg());
  EXPECT_FALSE(s.HasShearHorizontalPos());

  TSchnittkraft copy;
  copy.Assign(s);
  copy.FN = 0;  // the copy is independent
  // Changed on the source after the copy was taken, so the check on the copy below shows that
  // later changes do not reach it.
  s.FIsSlottedHoleParallel = true;
  EXPECT_EQ(copy.Vy(), -3);
  EXPECT_FALSE(copy.FIsSlottedHoleParallel);

  TSchnittkraft tiny;
  // Half of the 1e-12 that counts as zero, so neither the plain nor the signed query may report
  // shear.
  tiny.FVyiVy = 5e-13;
  EXPECT_FALSE(tiny.HasShearHorizontal());
  EXPECT_FALSE(tiny.HasShearHorizontalPos());
}

TEST(Schnittkraft, EdgeCountOfOneAnchor) {
  TSchnittkraft s;
  s.Fx = 50;
  s.Fy = 380;
  // The arguments are left, top, right, bottom, with y pointing up. The distances of the point
  // (50, 380) are therefore 400 - 380 = 20, 50 - 0 = 50, 1000 - 50 = 950 and 380 + 1000 = 1380.
  const core::TDblRect rect(0, 400, 1000, -1000);
  // Top 20, Left 50, Right 950, Bottom 1380: two below 60, the larger 50.
  double cmax = -1;
  // cmax returns the largest distance among the edges that were counted, not among all four: 20
  // and 50 lie below 60, so it is 50.
  EXPECT_EQ(s.GetAnzahlRaender(60, rect, cmax), 2);
  EXPECT_EQ(cmax, 50);
  EXPECT_EQ(s.GetAnzahlRaender(60, rect), 2);
  // 20 is not less than 20 within the tolerance.
  EXPECT_EQ(s.GetAnzahlRaender(20 + 1e-12, rect, cmax), 0);
  // With no edge counted, cmax is set back to 0. The 50 from the earlier call must not survive.
  EXPECT_EQ(cmax, 0);
  EXPECT_EQ(s.GetAnzahlRaender(1e6, rect, cmax), 4);
  EXPECT_EQ(cmax, 1380);
}

TEST(Schnittkraefte, EmptySet) {
  TSchnittkraefte set;
  // A minimum over nothing is infinity, so a comparison such as "closer than x" is false for an
  // empty set. The maxima below give 0 instead.
  EXPECT_EQ(set.cmin(), kInf);
  EXPECT_EQ(set.MinEdgeDistance(), kInf);
  EXPECT_EQ(set.MaxEdgeDistance(), 0);
  EXPECT_EQ(set.Nsdh(), 0);
  EXPECT_EQ(set.Vsdh(), 0);
  EXPECT_EQ(set.GetMaxShearLenght(), 0);
  for (double sum : {set.Nsdg(), set.Nsdg_sus(), set.VSdg(), set.VSdg_Abs(), set.VSdg_Senkrecht(), set.VSdg_Parallel(),
                     set.Fsdg(), set.Fsdh(), set.GetSum_Vy(), set.GetSum_Vz(), set.GesamtDruckKraft()})
    EXPECT_EQ(sum, 0);
  EXPECT_TRUE(set.WithoutSlottedHoleVertikal());
  const core::TDblRect e = set.GetExtents();
  // The empty extents are inverted, left above right and top below bottom, so the first anchor's
  // coordinates would replace all four values.
  EXPECT_EQ(e.Left, kInf);
  EXPECT_EQ(e.Top, -kInf);
  EXPECT_EQ(e.Right, -kInf);
  EXPECT_EQ(e.Bottom, kInf);
  double cmax = -1;
  EXPECT_EQ(set.GetAnzahlRaender(100, core::TDblRect(0, 100, 100, 0), cmax), 0);
  EXPECT_EQ(cmax, 0);
  // Infinite edges against the inverted infinite extents: left gives inf - (-inf) = inf, and the
  // other sides likewise. No side becomes inf - inf, which would be NaN, and no distance is below
  // 100.
  EXPECT_EQ(set.GetAnzahlRaender(100, core::TDblRect(-kInf, kInf, kInf, -kInf)), 0);
  EXPECT_EQ(set.GetDuebelIndicesAsString(), "");
  EXPECT_EQ(set.CountZugkraft(), 0);
  EXPECT_FALSE(set.GetIsShearAlternating());
  // Created with its kind and point list, both "Has" flags false.
  ASSERT_NE(set.SKType(), nullptr);
  EXPECT_EQ(set.SKType()->FSKNachweisType, TSKNachweisType::skDefault);
  // ASSERT instead of EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(set.InPointsDruck(), nullptr);
  EXPECT_TRUE(set.InPointsDruck()->IsEmpty());
  EXPECT_FALSE(set.HasSchwerpunktDruck());
  EXPECT_FALSE(set.HasSchwerpunktZug());
}

TEST(Schnittkraefte, SumsAndMaximaOfThreeAnchors) {
  TSchnittkraefte set;
  FillThreeAnchors(set);
  set.SetBetonkraft(-50);
  EXPECT_EQ(set.Nsdg(), 30);      // 10 + 20
  EXPECT_EQ(set.Nsdg_sus(), 4);   // only the positive 4
  EXPECT_EQ(set.Nsdh(), 20);
  EXPECT_EQ(set.Nsdh_abs(), 20);
  EXPECT_EQ(set.Nsdh_sus(), 4);
  // Sum Vy = 3 - 3 + 6 = 6, sum Vz = 4 + 0 + 8 = 12: VSdg = sqrt(36 + 144) = sqrt(180).
  EXPECT_DOUBLE_EQ(set.VSdg(), std::sqrt(180.0));
  // Adds the magnitudes per anchor, so opposed shear does not cancel as it does in VSdg, which
  // adds the components first.
  EXPECT_EQ(set.VSdg_Abs(), 18);  // 5 + 3 + 10
  EXPECT_EQ(set.VSdg_Senkrecht(), 7);
  EXPECT_EQ(set.VSdg_Parallel(), 10);
  EXPECT_EQ(set.Vsdh(), 10);
  EXPECT_EQ(set.GetMaxShearLenght(), 10);
  EXPECT_DOUBLE_EQ(set.Fsdg(), std::sqrt(1080.0));  // 30² + 180
  EXPECT_DOUBLE_EQ(set.Fsdh(), std::sqrt(500.0));   // anchor 4: 10² + 20²
  EXPECT_EQ(set.CountZugkraft(), 2);
  EXPECT_EQ(set.CountQuerkraft(), 3);
  EXPECT_EQ(set.GesamtDruckKraft(), -56);  // -50 + (-6)
  EXPECT_EQ(set.GetSum_Vy(), 6);
  EXPECT_EQ(set.GetSum_Vz(), 12);
  EXPECT_EQ(set.GetSum_VyiMx(), 0);
  // The shares are summed by their cause: the 8 from Mx of anchor 4 appears here and is absent
  // from the 4 that GetSum_VziVz gives below.
  EXPECT_EQ(set.GetSum_VziMx(), 8);
  EXPECT_EQ(set.GetSum_VyiVy(), 6);  // (3 + 0) + (-3 + 0) + (0 + 6)
  EXPECT_EQ(set.GetSum_VziVz(), 4);
  // Tension centroid: (10·0 + 20·200) / 30, (10·0 + 20·150) / 30.
  const core::TPoint2D z = set.GetZugschwerpunkt();
  // Only the anchors in tension carry weight. Anchor 2 with N = -6 is left out of both the
  // numerator and the divisor 30.
  EXPECT_DOUBLE_EQ(z.x, 4000.0 / 30.0);
  EXPECT_DOUBLE_EQ(z.y, 100.0);
  const core::TDblRect e = set.GetExtents();
  EXPECT_EQ(e.Left, 0);
  EXPECT_EQ(e.Right, 200);
  EXPECT_EQ(e.Top, 150);
  EXPECT_EQ(e.Bottom, 0);
  EXPECT_EQ(set.cmin(), 100);
  EXPECT_EQ(set.MaxEdgeDistance(), 250);
  EXPECT_EQ(set.GetDuebelIndicesAsString(), "1, 2, 4");
  EXPECT_EQ(set.GetDuebelVolltragendIndicesAsString(), "1, 4");
  EXPECT_TRUE(set.GetIsShearAlternating());  // Vy takes both signs
  EXPECT_TRUE(set.HasShearHorizontal());
  EXPECT_TRUE(set.HasShearHorizontalPos());
  EXPECT_TRUE(set.HasShearHorizontalNeg());
  EXPECT_TRUE(set.HasShearVertikal());
  EXPECT_TRUE(set.WithoutSlottedHoleVertikal());
  // A single flagged anchor is enough to turn the answer for the whole set.
  set[1]->FIsSlottedHoleVertical = true;
  EXPECT_FALSE(set.WithoutSlottedHoleVertikal());
}

TEST(Schnittkraefte, CompressionOnlyAndOpposedShear) {
  TSchnittkraefte set;
  AddAnchor(set, {0, 0, -4, 0, 3, 0, 0, 0, 0, 0, 0, 1, false});
  AddAnchor(set, {100, 0, -7, 0, -3, 0, 0, 0, 0, 0, 0, 2, false});
  EXPECT_EQ(set.Nsdh(), 0);
  // The largest magnitude regardless of sign, max(4, 7) = 7, whereas Nsdh looks at tension and
  // stays 0.
  EXPECT_EQ(set.Nsdh_abs(), 7);
  EXPECT_EQ(set.Nsdg(), 0);
  // The shears 3 and -3 cancel in the vector sum, while the sum of magnitudes below gives 3 + 3 =
  // 6.
  EXPECT_EQ(set.VSdg(), 0);
  EXPECT_EQ(set.VSdg_Abs(), 6);
  EXPECT_TRUE(set.GetIsShearAlternating());
  // No anchor in tension: the centroid is the origin, not 0/0.
  const core::TPoint2D z = set.GetZugschwerpunkt();
  EXPECT_EQ(z.x, 0);
  EXPECT_EQ(z.y, 0);
}

TEST(Schnittkraefte, TensionWithinTheToleranceIsNotCounted) {
  TSchnittkraefte set;
  AddAnchor(set, {0, 0, 5e-13, 0, 0, 0, 0, 0, 0, 0, 0, 1, false});
  EXPECT_EQ(set.CountZugkraft(), 0);    // tolerant
  EXPECT_EQ(set.Nsdg(), 5e-13);         // exact
  EXPECT_EQ(set.GetZugschwerpunkt().x, 0);
}

TEST(Schnittkraefte, EdgeCountUsesTheOutermostAnchors) {
  TSchnittkraefte set;
  FillThreeAnchors(set);  // extents: Left 0, Right 200, Top 150, Bottom 0
  const core::TDblRect rect(-50, 400, 300, -100);
  // Top 250, Left 50, Right 100, Bottom 100.
  double cmax = -1;
  EXPECT_EQ(set.GetAnzahlRaender(100, rect, cmax), 1);  // 100 is not less than 100
  EXPECT_EQ(cmax, 50);
  // The excess of 1e-11 is larger than the 1e-12 used for zero shear, yet 100 still counts as
  // equal to the limit. The comparison of distances thus allows more at this size.
  EXPECT_EQ(set.GetAnzahlRaender(100 + 1e-11, rect), 1);  // equal within the tolerance
  EXPECT_EQ(set.GetAnzahlRaender(150, rect, cmax), 3);
  EXPECT_EQ(cmax, 100);
}

TEST(Schnittkraefte, ParallelLoadsOfTheFirstRow) {
  TSchnittkraefte set;
  FillThreeAnchors(set);
  set[1]->FAbstandRand = 100 + 1e-11;  // the same row within the tolerance
  EXPECT_EQ(set.VparallelFirstRow(), 5);  // 2 + 3; anchor 4 is in a back row
  // Sets the parallel load to zero for anchors outside the row nearest the edge. After that the
  // sum over the whole set, 2 + 3 + 0, equals that of the first row.
  set.RemoveLoadsParallelFromBackRows();
  EXPECT_EQ(set[0]->FVparRand, 2);
  EXPECT_EQ(set[1]->FVparRand, 3);
  EXPECT_EQ(set[2]->FVparRand, 0);
  EXPECT_EQ(set.VparallelFirstRow(), set.VSdg_Parallel());
}

TEST(Schnittkraefte, AssignCopiesEverythingDeeply) {
  TSchnittkraefte source;
  FillThreeAnchors(source);
  source.SKType()->FSKNachweisType = TSKNachweisType::skEdge;
  source.SKType()->FEdgeIndex = 2;
  source.SKType()->FForRandnahOnly = true;
  source.InPointsDruck()->Add({1, 2});
  source.InPointsDruck()->Add({3, 4});
  source.FSchwerpunktDruck = {5, 6};
  source.FHasSchwerpunktDruck = true;
  source.FSchwerpunktZug = {7, 8};
  source.FHasSchwerpunktZug = true;
  source.FNulllinienPunkt1 = {9, 10};
  source.FNulllinienPunkt2 = {11, 12};
  source.FSigmaB = 13;
  source.SetBetonkraft(-14);

  TSchnittkraefte copy;
  // The target starts with an anchor and a point of its own, so the counts checked after Assign
  // show that old content is replaced and not appended to.
  AddAnchor(copy, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9, true});
  copy.InPointsDruck()->Add({99, 99});
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_NE(copy[0], source[0]);
  EXPECT_EQ(copy.GetDuebelIndicesAsString(), "1, 2, 4");
  EXPECT_EQ(copy.Fsdh(), source.Fsdh());
  EXPECT_NE(copy.SKType(), source.SKType());
  EXPECT_EQ(copy.SKType()->FSKNachweisType, TSKNachweisType::skEdge);
  EXPECT_EQ(copy.SKType()->FEdgeIndex, 2);
  EXPECT_TRUE(copy.SKType()->FForRandnahOnly);
  ASSERT_EQ(copy.InPointsDruck()->Count(), 2);
  EXPECT_EQ((*copy.InPointsDruck())[1].y, 4);
  EXPECT_EQ(copy.FSchwerpunktDruck.x, 5);
  EXPECT_TRUE(copy.FHasSchwerpunktDruck);
  EXPECT_EQ(copy.FSchwerpunktZug.y, 8);
  EXPECT_TRUE(copy.FHasSchwerpunktZug);
  EXPECT_EQ(copy.FNulllinienPunkt1.x, 9);
  EXPECT_EQ(copy.FNulllinienPunkt2.y, 12);
  EXPECT_EQ(copy.FSigmaB, 13);
  EXPECT_EQ(copy.GesamtDruckKraft(), -20);  // -14 + (-6)

  // Changing the source after the copy must leave the copy's maximum at 20. A shared anchor would
  // raise it to 1000.
  source[0]->FN = 1000;
  EXPECT_EQ(copy.Nsdh(), 20);

  TSchnittkraefte other;
  // This overload takes over the concrete force alone, -14, and not the total of -20 that includes
  // the anchor in compression.
  other.SetBetonkraft(copy);
  EXPECT_EQ(other.FBetonKraft, -14);
}

TEST(Schnittkraefte, NonOwningSetLeavesItsForcesAlone) {
  TSchnittkraefte owner;
  FillThreeAnchors(owner);
  {
    // Built with false, the set does not own what is added. The inner block ends its life before
    // the owner is read again, so a wrongful delete would hit an anchor still in use.
    TSchnittkraefte view(false);
    view.Add(owner[0]);
    view.Add(owner[2]);
    EXPECT_EQ(view.Nsdg(), 30);
  }
  EXPECT_EQ(owner[2]->FN, 20);  // still alive (ASan would object otherwise)
}

// Builds a set of one anchor with the given kind and edge distance. The caller owns it until it is
// moved into a list.
std::unique_ptr<TSchnittkraefte> MakeSet(TSKNachweisType aKind, double aEdgeDistance) {
  auto set = std::make_unique<TSchnittkraefte>();
  set->SKType()->FSKNachweisType = aKind;
  AddAnchor(*set, {0, 0, 1, 0, 0, 0, 0, 0, aEdgeDistance, 0, 0, 1, false});
  return set;
}

TEST(SchnittkraftList, DefaultAndEdgeSets) {
  TSchnittkraftList list;
  EXPECT_EQ(list.GetDefaultSchnittkraft(), nullptr);
  EXPECT_EQ(list.GetBetonkantenSchnittkraefte(), nullptr);
  EXPECT_EQ(list.MinEdgeDistance(), kInf);

  // The edge set goes in first, so finding default1 below depends on the kind and not on the
  // position. Of the two default sets, the earlier one is returned.
  auto* edge1 = list.Add(MakeSet(TSKNachweisType::skEdge, 80));
  auto* default1 = list.Add(MakeSet(TSKNachweisType::skDefault, 10));
  list.Add(MakeSet(TSKNachweisType::skDefault, 20));
  EXPECT_EQ(list.GetDefaultSchnittkraft(), default1);
  EXPECT_EQ(list.GetBetonkantenSchnittkraefte(), edge1);
  auto* edge2 = list.Add(MakeSet(TSKNachweisType::skEdge, 60));
  // The new edge set is both later and nearer than edge1, and it takes over as the answer.
  EXPECT_EQ(list.GetBetonkantenSchnittkraefte(), edge2);
  EXPECT_EQ(list.MinEdgeDistance(), 60);  // the default sets' 10 and 20 do not count

  EXPECT_TRUE(list.ContainsSchnittkraft((*edge2)[0]));
  TSchnittkraft lookalike;
  lookalike.Assign(*(*edge2)[0]);
  // Membership goes by address: an anchor with identical values that is not in the list is not
  // found.
  EXPECT_FALSE(list.ContainsSchnittkraft(&lookalike));

  EXPECT_FALSE(list.HasShearHorizontal());
  (*edge1)[0]->FVyiVy = 1;
  EXPECT_TRUE(list.HasShearHorizontal());
  EXPECT_FALSE(list.HasShearVertikal());

  EXPECT_TRUE(list.HAsItemWithoutSlottedHolePerp());
  // Flags the one anchor in each of the four sets, so no set without a slotted hole remains.
  for (TSchnittkraefte* set : list) (*set)[0]->FIsSlottedHoleVertical = true;
  EXPECT_FALSE(list.HAsItemWithoutSlottedHolePerp());
}

TEST(SchnittkraftList, AssignCopiesEverySet) {
  TSchnittkraftList source;
  source.Add(MakeSet(TSKNachweisType::skEdge, 80));
  source.Add(MakeSet(TSKNachweisType::skDefault, 10));
  TSchnittkraftList copy;
  copy.Add(MakeSet(TSKNachweisType::skDefault, 1));
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_NE(copy[0], source[0]);
  EXPECT_EQ(copy[0]->SKType()->FSKNachweisType, TSKNachweisType::skEdge);
  // The 80 comes from the copied edge set. The set that copy held before is gone, and the default
  // set with 10 does not count.
  EXPECT_EQ(copy.MinEdgeDistance(), 80);
  // The source's anchor is not found by address in the copy, so the anchors inside the sets were
  // duplicated too, not just the sets.
  EXPECT_FALSE(copy.ContainsSchnittkraft((*source[0])[0]));
}

}  // namespace
}  // namespace calc
