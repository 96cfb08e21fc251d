#include "engines/forces/ap2achsig.h"

#include "engines/forces/tests/section_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

using engines::forces::TAP;
using engines::forces::TZustand;
using forces_test::CarriedLoads;
using forces_test::TLoads;

constexpr double kEq = 1e-6;  // kN and kNm

// A square plate of side 2h centred on the origin, counter-clockwise, not closed.
core::TPolygon SquarePlate(double h) { return {{-h, -h}, {h, -h}, {h, h}, {-h, h}}; }

// Four anchors at (+-s, +-s), counter-clockwise from (-s, -s).
void AddFourAnchors(TAP& ap, double s, double d) {
  ap.AddDuebel(-s, -s, d);
  ap.AddDuebel(s, -s, d);
  ap.AddDuebel(s, s, d);
  ap.AddDuebel(-s, s, d);
}

void AddPlate(TAP& ap, const core::TPolygon& aPlate) {
  for (const core::TPoint2D& p : aPlate) ap.AddPoint(p.x, p.y);
}

void Load(TAP& ap, double N, double My, double Mz) {
  ap.SetN(N);
  ap.SetMy(My);
  ap.SetMz(Mz);
}

void ExpectEquilibrium(const TAP& ap, const core::TPolygon& aPlate, const TLoads& aLoads, double tol = kEq) {
  const TLoads carried = CarriedLoads(ap, aPlate);
  EXPECT_NEAR(carried.N, aLoads.N, tol);
  EXPECT_NEAR(carried.My, aLoads.My, tol);
  EXPECT_NEAR(carried.Mz, aLoads.Mz, tol);
}

TEST(AP, DefaultsAndSegmentClamp) {
  TAP ap;
  EXPECT_EQ(ap.EsdurchEb(), 7.0);
  EXPECT_EQ(ap.Kreissegmente(), 32);
  EXPECT_TRUE(ap.DuebelCanDruck());
  EXPECT_TRUE(std::isinf(ap.Auflageflaeche().Left) && ap.Auflageflaeche().Left < 0);
  EXPECT_TRUE(std::isinf(ap.Auflageflaeche().Top) && ap.Auflageflaeche().Top > 0);
  ap.SetKreissegmente(2);
  EXPECT_EQ(ap.Kreissegmente(), 3);
  ap.SetKreissegmente(200);
  EXPECT_EQ(ap.Kreissegmente(), 128);
}

TEST(AP, NoLoadGivesNoForcesAndAClearedPlane) {
  TAP ap;
  AddPlate(ap, SquarePlate(15));
  AddFourAnchors(ap, 10, 1.6);
  Load(ap, 0, 0, 0);
  EXPECT_EQ(ap.iterate(TZustand::Zustand2), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ap.Duebelkraft(i, false), 0.0);
  EXPECT_EQ(ap.Nulllinie().A(), 0.0);
  EXPECT_EQ(ap.Nulllinie().C(), 0.0);
}

TEST(AP, CentricTensionIsSharedEqually) {
  // 300 x 300 plate, anchors at (+-100, +-100) mm, N = 40 kN at the centre. The first plane is
  // sigma = N / (plate + anchors) > 0 everywhere: no concrete compression; the next pass has the
  // anchors alone, symmetric, so a = b = 0 and every anchor takes 40 / 4 = 10 kN.
  for (bool canDruck : {false, true}) {
    SCOPED_TRACE(canDruck);
    TAP ap;
    AddPlate(ap, SquarePlate(15));
    AddFourAnchors(ap, 10, 1.6);
    ap.SetDuebelCanDruck(canDruck);
    Load(ap, 40, 0, 0);
    ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ap.Duebelkraft(i, false), 10.0, 1e-9);
    core::TPoint2D p;
    EXPECT_FALSE(ap.HasSchwerpunktDruck(p));
    EXPECT_EQ(ap.InnererHebel(), 0.0);
    EXPECT_EQ(ap.GetMaxSigmaB(), 0.0);
    EXPECT_NEAR(ap.GetresD(), 0.0, 1e-9);
    double f = 0;
    ASSERT_TRUE(ap.HasSchwerpunktSog(p, f));
    EXPECT_NEAR(f, 40.0, 1e-9);
    EXPECT_NEAR(p.x, 0.0, 1e-9);
    EXPECT_NEAR(p.y, 0.0, 1e-9);
  }
}

TEST(AP, CentricCompressionOnConcrete) {
  // N = -90 kN on the 300 x 300 plate, anchors without compression: the whole plate is
  // compressed, sigma = -90 / (900 - 4 holes) everywhere, the anchors carry nothing. No outline
  // vertex lies on a neutral line, so there are no neutral line points.
  TAP ap;
  AddPlate(ap, SquarePlate(15));
  AddFourAnchors(ap, 10, 1.6);
  ap.SetDuebelCanDruck(false);
  Load(ap, -90, 0, 0);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ap.Duebelkraft(i, false), 0.0);
  const double holes = 4 * forces_test::HolePolygon({0, 0}, 1.6).Flaeche();
  EXPECT_NEAR(ap.GetMaxSigmaB(), -90 / (900 - holes), 1e-12);
  EXPECT_NEAR(ap.GetresD(), 90, 1e-12);
  core::TPoint2D p1, p2;
  EXPECT_FALSE(ap.NulllinienPunkte(p1, p2));
  EXPECT_TRUE(std::isinf(p1.x) && std::isinf(p2.x));
  const core::TPoint3D d = ap.DruckSchwerpunkt();
  EXPECT_NEAR(d.x, 0.0, 1e-9);
  EXPECT_NEAR(d.y, 0.0, 1e-9);
}

TEST(AP, BendingWithoutPlateBearing) {
  // No outline (stand-off): the anchors alone, which may take compression, without own
  // moments. Iy = 4 A 10² = 400 A, a = -100 Mz / Iy, F = A a x = -100 Mz x / 400 = -2.5 x:
  // Mz = 10 kNm gives +25 kN at x = -10 cm and -25 kN at x = +10 cm (positive Mz pulls at -x).
  TAP ap;
  AddFourAnchors(ap, 10, 1.6);
  Load(ap, 0, 0, 10);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  const double expected[] = {25, -25, -25, 25};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ap.Duebelkraft(i, false), expected[i], 1e-9);
    EXPECT_NEAR(ap.Duebelkraft(i, true), expected[i] > 0 ? expected[i] : 0.0, 1e-9);
  }
  ExpectEquilibrium(ap, {}, {0, 0, 10});
  // My = 10 kNm pulls at +y: F = +100 My y / 400.
  Load(ap, 0, 10, 0);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  const double expectedY[] = {-25, -25, 25, 25};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(ap.Duebelkraft(i, false), expectedY[i], 1e-9);
}

TEST(AP, EccentricTension) {
  // N = 40 kN at e = (5, 0) cm. Anchors only: Mz' = 0.01 N (S.x - e.x) = -2 kNm, so
  // F = 10 + A a x with a = 200 / Iy.
  // Without plate Iy = 400 A: F = 10 +- 5, i.e. 15 kN at x = +10 and 5 kN at x = -10.
  {
    TAP ap;
    AddFourAnchors(ap, 10, 1.6);
    ap.SetExzentizitaet_cm({5, 0});
    Load(ap, 40, 0, 0);
    ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
    const double expected[] = {5, 15, 15, 5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ap.Duebelkraft(i, false), expected[i], 1e-9);
    ExpectEquilibrium(ap, {}, {40, 0, 0});
  }
  // On a 300 x 300 plate the anchors keep their own disc moments A d²/16 each:
  // Iy = A (400 + 4 * 1.6²/16) = 400.64 A, F = 10 +- 10 * 200 / 400.64 = 10 +- 4.99201...;
  // at x = -15 the plane is (10 - 15 * 200 / 400.64) / A > 0, so no concrete is compressed.
  {
    TAP ap;
    const core::TPolygon plate = SquarePlate(15);
    AddPlate(ap, plate);
    AddFourAnchors(ap, 10, 1.6);
    ap.SetDuebelCanDruck(false);
    ap.SetExzentizitaet_cm({5, 0});
    Load(ap, 40, 0, 0);
    ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
    const double share = 2000 / 400.64;
    const double expected[] = {10 - share, 10 + share, 10 + share, 10 - share};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ap.Duebelkraft(i, false), expected[i], 1e-9);
    core::TPoint2D p;
    EXPECT_FALSE(ap.HasSchwerpunktDruck(p));
    ExpectEquilibrium(ap, plate, {40, 0, 0});
  }
}

// Plate 300 x 300 mm, anchors at (+-100, +-100) mm with d = 1 cm and Es/Ecm = 16/pi, so that
// each anchor counts with A = 4 cm², bent by Mz = 20 kNm (N = 0, anchors take no compression).
// The compressed strip x0 <= x <= 15 (depth c = 15 - x0, width b = 30) stays clear of the holes
// at x = 10 +- 0.5. For N = 0 the neutral line passes through the centroid of the transformed
// section: b c²/2 + sum A (x_i - x0) = 15 c² - 16 x0 = 0, i.e. 15 c² + 16 c - 240 = 0,
// c = (-16 + sqrt(14656)) / 30 = 3.502066 cm. With sigma = a (x - x0) the moment is
// -100 Mz = a K, K = b (c³/3 + x0 c²/2) + sum A (x_i - x0) x_i + 4 A d²/16
//                 = 30 (c³/3 + x0 c²/2) + 1600 + 1,
// and F_i = a (x_i - x0) A, the concrete force a b c²/2 and sigma_B = a c.
struct TStripCase {
  double c = (-16 + std::sqrt(14656.0)) / 30;
  double x0 = 15 - c;
  double K = 30 * (c * c * c / 3 + x0 * c * c / 2) + 1600 + 1;
  double a = -100 * 20 / K;
  double F(double x) const { return a * (x - x0) * 4; }
};

// The strip case's plate, anchors and load; returns the plate outline.
core::TPolygon SetUpStripCase(TAP& ap) {
  const core::TPolygon plate = SquarePlate(15);
  AddPlate(ap, plate);
  AddFourAnchors(ap, 10, 1.0);
  ap.SetEsdurchEb(16 / std::numbers::pi);
  ap.SetDuebelCanDruck(false);
  Load(ap, 0, 0, 20);
  return plate;
}

TEST(AP, CompressionZoneUnderALargeMoment) {
  const TStripCase hand;
  TAP ap;
  const core::TPolygon plate = SetUpStripCase(ap);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);

  const double xs[] = {-10, 10, 10, -10};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(ap.Duebelkraft(i, false), hand.F(xs[i]), 1e-6) << i;
  EXPECT_NEAR(-ap.Nulllinie().C() / ap.Nulllinie().A(), hand.x0, 1e-7);
  EXPECT_NEAR(ap.Nulllinie().B(), 0.0, 1e-9);

  core::TPoint2D p1, p2;
  ASSERT_TRUE(ap.NulllinienPunkte(p1, p2));
  EXPECT_NEAR(p1.x, hand.x0, 1e-7);
  EXPECT_NEAR(p1.y, -15, 1e-9);
  EXPECT_NEAR(p2.x, hand.x0, 1e-7);
  EXPECT_NEAR(p2.y, 15, 1e-9);

  // Triangular stress block: its resultant lies at x0 + 2c/3.
  core::TPoint2D d;
  double fd = 0;
  ASSERT_TRUE(ap.HasSchwerpunktDruck(d, fd));
  EXPECT_NEAR(fd, hand.a * 15 * hand.c * hand.c, 1e-6);
  EXPECT_NEAR(d.x, hand.x0 + 2 * hand.c / 3, 1e-6);
  EXPECT_NEAR(d.y, 0.0, 1e-9);
  EXPECT_NEAR(ap.GetMaxSigmaB(), hand.a * hand.c, 1e-6);
  EXPECT_NEAR(ap.GetresD(), -fd, 1e-6);
  // Tension resultant: the plane over the anchors' areas, at sum F x / sum F.
  const double fl = hand.F(-10), fr = hand.F(10);
  core::TPoint2D z;
  ASSERT_TRUE(ap.HasSchwerpunktSog(z));
  EXPECT_NEAR(z.x, (fr - fl) * 10 / (fl + fr), 1e-6);
  EXPECT_NEAR(ap.InnererHebel(), d.x - z.x, 1e-6);
  EXPECT_NEAR(ap.DruckSchwerpunkt().x, d.x, 1e-9);

  ExpectEquilibrium(ap, plate, {0, 0, 20});
}

TEST(AP, FirstSolutionOnlyInZustand1) {
  // Zustand1 keeps the whole section, so the tension side of the plate counts as well: the
  // forces are those of the uncracked section, much smaller than the cracked ones.
  const TStripCase hand;
  TAP ap;
  SetUpStripCase(ap);
  ASSERT_EQ(ap.iterate(TZustand::Zustand1), 0);
  EXPECT_LT(ap.Duebelkraft(0, false), hand.F(-10) / 2);
  EXPECT_NEAR(ap.Nulllinie().C(), 0.0, 1e-9);  // symmetric: the line passes the centre
}

TEST(AP, HoleInTheCompressionZone) {
  // Left anchors (-10, +-10) in tension, right anchors (13, +-10) inside the compressed strip:
  // they take no compression, but their holes (32-gons of radius r = f d/2, area
  // Ah = 16 r² sin(pi/16)) are missing from the concrete. A = 4 cm² as above, N = 0, Mz = 20.
  // Centroid condition over x0 = 15 - c:
  //   15 c² - 2 Ah (13 - x0) + 2 A (-10 - x0) = 0  ->  15 c² + (2A - 2Ah) c + 4 Ah - 50 A = 0.
  const double f = 32 * std::sin(std::numbers::pi / 32) * std::cos(std::numbers::pi / 32) / std::numbers::pi;
  const double r = f / 2;
  const double Ah = 16 * r * r * std::sin(std::numbers::pi / 16);
  const double qa = 15, qb = 8 - 2 * Ah, qc = 4 * Ah - 200;
  const double c = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double x0 = 15 - c;
  ASSERT_LT(x0, 13 - r);  // the holes lie wholly in the compressed strip

  const core::TPolygon plate = SquarePlate(15);
  const auto solve = [](TAP& ap, const core::TPolygon& aOutline) {
    AddPlate(ap, aOutline);
    for (const core::TPoint2D& q : {core::TPoint2D(-10, -10), {13, -10}, {13, 10}, {-10, 10}}) ap.AddDuebel(q.x, q.y, 1);
    ap.SetEsdurchEb(16 / std::numbers::pi);
    ap.SetDuebelCanDruck(false);
    Load(ap, 0, 0, 20);
    return ap.iterate(TZustand::Zustand2);
  };
  TAP ap;
  ASSERT_EQ(solve(ap, plate), 0);
  EXPECT_NEAR(-ap.Nulllinie().C() / ap.Nulllinie().A(), x0, 1e-7);
  EXPECT_EQ(ap.Duebelkraft(1, false), 0.0);
  EXPECT_EQ(ap.Duebelkraft(2, false), 0.0);
  EXPECT_NEAR(ap.Duebelkraft(0, false), ap.Duebelkraft(3, false), 1e-9);
  ExpectEquilibrium(ap, plate, {0, 0, 20});

  // The same plate entered clockwise gives the same section.
  TAP cw;
  ASSERT_EQ(solve(cw, core::TPolygon(plate.rbegin(), plate.rend())), 0);
  EXPECT_NEAR(cw.Duebelkraft(0, false), ap.Duebelkraft(0, false), 1e-9);
}

TEST(AP, BearingRectangleClipsTheCompressionZone) {
  // The member ends at x = 14: the plate bears only on x <= 14. With the strip case's anchors
  // the concrete strip now ends there, depth c from x0 = 14 - c (clear of the holes):
  //   30 c²/2 + sum A (x_i - x0) = 15 c² - 16 x0 = 0  ->  15 c² + 16 c - 224 = 0.
  const double c = (-16 + std::sqrt(256 + 60.0 * 224)) / 30;
  TAP ap;
  const core::TPolygon plate = SetUpStripCase(ap);
  ap.SetAuflageflaeche({-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 14,
                        -std::numeric_limits<double>::infinity()});
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  EXPECT_NEAR(-ap.Nulllinie().C() / ap.Nulllinie().A(), 14 - c, 1e-7);
  core::TPolygon bearing;
  plate.CutOutsideRect({-100, 100, 14, -100}, bearing);
  ExpectEquilibrium(ap, bearing, {0, 0, 20});
}

TEST(AP, PrincipalAxesOfAnchorsOnALine) {
  // Two anchors on the diagonal at +-(7, 7), no plate: Ix = Iy = Ixy, D = 0. The principal
  // angle is pi/4 (Ix = Iy); about the diagonal itself there is no stiffness (I1 = 0). With
  // My = -Mz the moment acts about the stiff axis only: S2 = sqrt2 Mz, I2 = 4 A 49 and the
  // force at (7, 7) is A a' 7 sqrt2 = -50 Mz / 7. Mz = 7: -50 kN at (7, 7), +50 kN at (-7, -7).
  // The same pair turned onto the x axis at +-7 sqrt2 under Mz = 7 sqrt2 (a regular solution
  // of the principal branch with phi = 0) gives the same forces.
  TAP diagonal;
  diagonal.AddDuebel(-7, -7, 1.6);
  diagonal.AddDuebel(7, 7, 1.6);
  Load(diagonal, 0, -7, 7);
  ASSERT_EQ(diagonal.iterate(TZustand::Zustand2), 0);
  EXPECT_NEAR(diagonal.Duebelkraft(0, false), 50, 1e-9);
  EXPECT_NEAR(diagonal.Duebelkraft(1, false), -50, 1e-9);
  ExpectEquilibrium(diagonal, {}, {0, -7, 7});

  TAP axis;
  axis.AddDuebel(-7 * std::sqrt(2.0), 0, 1.6);
  axis.AddDuebel(7 * std::sqrt(2.0), 0, 1.6);
  Load(axis, 0, 0, 7 * std::sqrt(2.0));
  ASSERT_EQ(axis.iterate(TZustand::Zustand2), 0);
  EXPECT_NEAR(axis.Duebelkraft(0, false), 50, 1e-9);
  EXPECT_NEAR(axis.Duebelkraft(1, false), -50, 1e-9);

  // A moment about the line's own axis meets no stiffness.
  Load(axis, 0, 5, 0);
  EXPECT_EQ(axis.iterate(TZustand::Zustand2), -1);
  Load(diagonal, 0, 7, 7);
  EXPECT_EQ(diagonal.iterate(TZustand::Zustand2), -1);

  // A line at 30 degrees: phi = atan(2 Ixy / (Iy - Ix)) / 2 = 30 degrees; bending about the
  // perpendicular axis, M along (sin 30, cos 30) in (My', Mz'), loads the pair with +-M/(2L).
  const double t = std::numbers::pi / 6, L = 10;
  TAP skew;
  skew.AddDuebel(-L * std::cos(t), -L * std::sin(t), 1.6);
  skew.AddDuebel(L * std::cos(t), L * std::sin(t), 1.6);
  // My' = -My: My = -M sin t, Mz = M cos t, M = 4 kNm -> F = -100 M / (2 L) = -20 kN at +L.
  Load(skew, 0, -4 * std::sin(t), 4 * std::cos(t));
  ASSERT_EQ(skew.iterate(TZustand::Zustand2), 0);
  EXPECT_NEAR(skew.Duebelkraft(1, false), -20, 1e-9);
  EXPECT_NEAR(skew.Duebelkraft(0, false), 20, 1e-9);
}

TEST(AP, FailuresEndWithoutNumbersThatAreNone) {
  // No section at all.
  {
    TAP ap;
    Load(ap, 10, 0, 0);
    EXPECT_EQ(ap.iterate(TZustand::Zustand2), -1);
  }
  // Anchors without plate that may not take compression cannot carry a compressive N.
  {
    TAP ap;
    AddFourAnchors(ap, 10, 1.6);
    ap.SetDuebelCanDruck(false);
    Load(ap, -40, 0, 0);
    EXPECT_EQ(ap.iterate(TZustand::Zustand2), -1);
  }
  // Loads or ratios that are no numbers end with -1 and zero forces.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    TAP ap;
    AddPlate(ap, SquarePlate(15));
    AddFourAnchors(ap, 10, 1.6);
    ap.SetDuebelCanDruck(false);
    Load(ap, 10, 0, bad);
    EXPECT_EQ(ap.iterate(TZustand::Zustand2), -1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ap.Duebelkraft(i, false), 0.0);
    TAP ratio;
    AddPlate(ratio, SquarePlate(15));
    AddFourAnchors(ratio, 10, 1.6);
    ratio.SetEsdurchEb(bad);
    Load(ratio, 10, 0, 5);
    EXPECT_EQ(ratio.iterate(TZustand::Zustand2), -1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(ratio.Duebelkraft(i, false)));
  }
}

// One anchor near the lower edge of a 336 x 174 mm plate, pulled by N = 44.7 kN applied
// outside the plate beyond the anchor: each pass tips the plate about another corner, the
// compressed zone swings between almost all and almost nothing of the plate and the passes
// cycle. The run ends after its 51 passes with -1 and finite forces.
void SetUpCyclingCase(TAP& ap) {
  const double w = 33.6132, h = 17.4131;
  AddPlate(ap, {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}});
  ap.AddDuebel(4.19, -8.69, 1.556);
  ap.SetEsdurchEb(5);
  ap.SetDuebelCanDruck(false);
  ap.SetExzentizitaet_cm({-12, -15.77});
  Load(ap, 44.673, 12.9626, -4.68478);
}

TEST(AP, ACyclingIterationEndsAtItsPassLimit) {
  TAP ap;
  SetUpCyclingCase(ap);
  EXPECT_EQ(ap.iterate(TZustand::Zustand2), -1);
  EXPECT_TRUE(std::isfinite(ap.Duebelkraft(0, false)));
  // Its first solution alone is fine.
  EXPECT_EQ(ap.iterate(TZustand::Zustand1), 0);
}

TEST(AP, LoadSettersResetTheSolution) {
  TAP ap;
  AddFourAnchors(ap, 10, 1.6);
  Load(ap, 0, 0, 10);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  EXPECT_NE(ap.Nulllinie().A(), 0.0);
  ap.SetN(1);
  EXPECT_EQ(ap.Nulllinie().A(), 0.0);
  // The object serves any number of load cases.
  Load(ap, 40, 0, 0);
  ASSERT_EQ(ap.iterate(TZustand::Zustand2), 0);
  EXPECT_NEAR(ap.Duebelkraft(2, false), 10, 1e-9);
}

// Random layouts on random rectangular plates under random loads: every solved case carries
// its loads to the iteration's tolerance, the neutral line parts tension anchors from the compressed zone, and every run
// ends (the pass limit) with numbers only.
TEST(AP, RandomLayoutsKeepEquilibrium) {
  std::mt19937 gen(20261227);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  int solved = 0;
  constexpr int kCases = 300;
  for (int k = 0; k < kCases; ++k) {
    SCOPED_TRACE(k);
    const double w = 10 + 30 * unit(gen), h = 10 + 30 * unit(gen);
    const core::TPolygon plate{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    TAP ap;
    AddPlate(ap, plate);
    const int n = 1 + static_cast<int>(unit(gen) * 9);
    const double d = 0.8 + unit(gen) * 1.6;
    std::vector<core::TPoint2D> placed;
    for (int tries = 0; static_cast<int>(placed.size()) < n && tries < 200; ++tries) {
      // Holes inside the plate and apart from each other, so that the check's holes are exact.
      const core::TPoint2D p{(unit(gen) - 0.5) * (w - 2 * d), (unit(gen) - 0.5) * (h - 2 * d)};
      bool apart = true;
      for (const core::TPoint2D& q : placed) apart = apart && p.Distance(q) > 2 * d;
      if (!apart) continue;
      placed.push_back(p);
      ap.AddDuebel(p.x, p.y, d);
    }
    const bool canDruck = unit(gen) < 0.3;
    ap.SetDuebelCanDruck(canDruck);
    ap.SetExzentizitaet_cm({(unit(gen) - 0.5) * w / 2, (unit(gen) - 0.5) * h / 2});
    const TLoads loads{(unit(gen) - 0.5) * 100, (unit(gen) - 0.5) * 20, (unit(gen) - 0.5) * 20};
    Load(ap, loads.N, loads.My, loads.Mz);
    const int result = ap.iterate(TZustand::Zustand2);
    for (int i = 0; i < ap.DuebelCount(); ++i) ASSERT_TRUE(std::isfinite(ap.Duebelkraft(i, false)));
    if (result != 0) continue;
    ++solved;
    // The iteration stops once no trial force changes by 0.001 kN any more; the loads are
    // carried to that tolerance (the hand-worked cases above settle far closer).
    ExpectEquilibrium(ap, plate, loads, 1e-3);
    for (int i = 0; i < ap.DuebelCount(); ++i) {
      const engines::forces::TDuebelrec& rec = ap.Duebel()[static_cast<std::size_t>(i)];
      if (rec.Kraft > 0) { EXPECT_GT(ap.PlattenSpannung(rec.Position.x, rec.Position.y), 0.0); }
      if (!canDruck) { EXPECT_GE(rec.Kraft, 0.0); }
    }
    core::TPolygon compressed;
    ap.PlattenInPoints(compressed);
    const double gradient = std::hypot(ap.Nulllinie().A(), ap.Nulllinie().B());
    for (const core::TPoint2D& p : compressed) EXPECT_LE(ap.PlattenSpannung(p.x, p.y), 1e-9 * (1 + gradient));
    EXPECT_LE(ap.GetMaxSigmaB(), 0.0);
  }
  // With concrete under every plate almost every case has a solution.
  EXPECT_GT(solved, kCases * 9 / 10);
}

}  // namespace
