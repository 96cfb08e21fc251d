#include "engines/forces/calc_freie_duebel.h"

#include "core/units/unit_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

using calc::TDuebelPlausibilityType;
using engines::forces::TFreieDuebelCalc;

struct TLoad {
  double N = 0, Vy = 0, Vz = 0, Mx = 0, My = 0, Mz = 0;
};

// A square plate of side 2h (parameter units) with four anchors at (+-s, +-s), numbered
// counter-clockwise from (-s, -s); Es/Ecm = 7; an infinite member.
std::unique_ptr<calc::TCalcParameterForces> Parameter(double h, double s, model::TUnitSystem aUnits) {
  auto p = std::make_unique<calc::TCalcParameterForces>();
  p->FUnitSystem = aUnits;
  p->FEs = 210000;
  p->FEcm = 30000;
  calc::TCalcParameterGeometry& g = *p->FGeometry;
  for (const core::TPoint2D& q : {core::TPoint2D(-h, -h), {h, -h}, {h, h}, {-h, h}})
    g.FAnchorPlate->FPoints->NewPoint(q.x, q.y);
  for (const core::TPoint2D& q : {core::TPoint2D(-s, -s), {s, -s}, {s, s}, {-s, s}})
    g.FAnchorGroup->FPoints->NewPoint(q.x, q.y, false, 0);
  return p;
}

std::unique_ptr<calc::TLastKombination> Kombination(const TLoad& l) {
  auto k = std::make_unique<calc::TLastKombination>();
  k->Init(l.N, l.Vy, l.Vz, l.Mx, l.My, l.Mz, model::TLoadKind::lkNone, model::TLoadType::ltNormal, 1, 1.0, true, 1.0,
          false, 1.0, false, 1.0, false);
  return k;
}

calc::TSchnittkraefte& DefaultSet(const calc::TLastKombination& k) {
  EXPECT_EQ(k.FLastfallResultList->Count(), 1);
  calc::TSchnittkraefte* set = k.FLastfallResultList->First()->FSchnittkraftList->GetDefaultSchnittkraft();
  EXPECT_NE(set, nullptr);
  return *set;
}

// Runs one combination; the calculation object stays with the caller for its flags.
std::unique_ptr<calc::TLastKombination> RunKombination(TFreieDuebelCalc& calc, const calc::TCalcParameterForces& p, double d,
                                            const TLoad& l) {
  calc.InitPosition(p, d);
  auto k = Kombination(l);
  calc.CalcSchnittkraefte(*k);
  return k;
}

std::vector<double> Forces(const calc::TSchnittkraefte& set) {
  std::vector<double> f;
  for (const calc::TSchnittkraft* s : set) f.push_back(s->N());
  return f;
}

void ExpectForces(const calc::TSchnittkraefte& set, const std::vector<double>& expected, double tol) {
  ASSERT_EQ(set.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < set.Count(); ++i) EXPECT_NEAR(set[i]->N(), expected[static_cast<std::size_t>(i)], tol) << i;
}

TEST(FreieDuebelCalc, MetricFactorsAndTheStartingSet) {
  // 300 x 300 plate, anchors at (+-100, +-100) mm, d = 16 mm, N = 40 kN centric: 10 kN each,
  // no concrete compression. The load case's earlier results are replaced by one result.
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  TFreieDuebelCalc calc;
  auto k = Kombination({40});
  k->FLastfallResultList->Add(std::make_unique<calc::TLastfallResult>());
  calc.InitPosition(*p, 16);
  calc.CalcSchnittkraefte(*k);
  EXPECT_EQ(calc.ScaleToCM(), 0.1);
  EXPECT_EQ(calc.ScaleToMM(), 1.0);
  EXPECT_EQ(calc.ScaleToKN(), 1.0);
  EXPECT_EQ(calc.ScaleToKNM(), 1.0);
  EXPECT_FALSE(calc.HasPlausibilities());

  const calc::TSchnittkraefte& set = DefaultSet(*k);
  EXPECT_EQ(set.SKType()->EdgeIndex(), -1);
  ExpectForces(set, {10, 10, 10, 10}, 1e-9);
  const double xs[] = {-100, 100, 100, -100}, ys[] = {-100, -100, 100, 100};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(set[i]->DuebelIndex(), i + 1);
    EXPECT_EQ(set[i]->x(), xs[i]);
    EXPECT_EQ(set[i]->y(), ys[i]);
    EXPECT_NEAR(set[i]->N_sus(), 10, 1e-9);  // the sustained part equals the load here
  }
  EXPECT_FALSE(set.HasSchwerpunktDruck());
  EXPECT_TRUE(set.HasSchwerpunktZug());
  EXPECT_EQ(set.SigmaB(), 0.0);
  EXPECT_NEAR(set.FBetonKraft, 0.0, 1e-9);
  EXPECT_TRUE(set.InPointsDruck()->FItems.empty());
  // No neutral line on the plate.
  EXPECT_TRUE(std::isinf(set.NulllinienPunkt1().x) && set.NulllinienPunkt1().x > 0);
  EXPECT_TRUE(std::isinf(set.NulllinienPunkt2().x) && set.NulllinienPunkt2().x < 0);
}

// The strip case of the plate model in mm: d = 10 mm, Es/Ecm = 16/pi (A = 4 cm² per anchor),
// Mz = 20 kNm. The strip's depth solves 15 c² + 16 c - 240 = 0 (cm), x0 = 15 - c; with
// K = 30 (c³/3 + x0 c²/2) + 1600 + 1 the plane's slope is a = -100 Mz / K (kN/cm³), the
// forces F_i = 4 a (x_i - x0), sigma_B = a c, the concrete force 15 a c².
struct TStrip {
  double c = (-16 + std::sqrt(14656.0)) / 30;
  double x0 = 15 - c;
  double a = -2000 / (30 * (c * c * c / 3 + x0 * c * c / 2) + 1601);
  std::vector<double> F() const { return {4 * a * (-10 - x0), 4 * a * (10 - x0), 4 * a * (10 - x0), 4 * a * (-10 - x0)}; }
};

std::unique_ptr<calc::TCalcParameterForces> StripParameter(double aLength) {
  auto p = Parameter(150 / aLength, 100 / aLength,
                     aLength == 1 ? model::TUnitSystem::usMetric : model::TUnitSystem::usImperial);
  p->FEs = 16;
  p->FEcm = std::numbers::pi;
  return p;
}

TEST(FreieDuebelCalc, CompressionZoneInMillimetres) {
  const TStrip hand;
  TFreieDuebelCalc calc;
  const auto k = RunKombination(calc, *StripParameter(1), 10, {0, 0, 0, 0, 0, 20});
  EXPECT_FALSE(calc.HasPlausibilities());
  const calc::TSchnittkraefte& set = DefaultSet(*k);
  ExpectForces(set, hand.F(), 1e-6);
  EXPECT_NEAR(set.SigmaB(), hand.a * hand.c, 1e-6);  // kN/cm²
  EXPECT_NEAR(set.FBetonKraft, 15 * hand.a * hand.c * hand.c, 1e-6);
  EXPECT_TRUE(set.HasSchwerpunktDruck());
  EXPECT_NEAR(set.SchwerpunktDruck().x, 10 * (hand.x0 + 2 * hand.c / 3), 1e-5);
  EXPECT_NEAR(set.NulllinienPunkt1().x, 10 * hand.x0, 1e-6);
  EXPECT_NEAR(set.NulllinienPunkt1().y, -150, 1e-9);
  EXPECT_NEAR(set.NulllinienPunkt2().x, 10 * hand.x0, 1e-6);
  EXPECT_NEAR(set.NulllinienPunkt2().y, 150, 1e-9);
  // The compressed part of the outline, closed: (x0, -150), (150, -150), (150, 150), (x0, 150).
  const auto& in = set.InPointsDruck()->FItems;
  ASSERT_GE(in.size(), 4u);
  double minX = 1e9, maxX = -1e9;
  for (const core::TPoint2D& q : in) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
  }
  EXPECT_NEAR(minX, 10 * hand.x0, 1e-6);
  EXPECT_NEAR(maxX, 150, 1e-9);
}

TEST(FreieDuebelCalc, ImperialInputGivesTheMetricForces) {
  // The strip case in inches, lbf and lbf in: the forces in lbf are the metric kN divided by
  // the lbf-to-kN factor, points in inches; sigma_B (kN/cm²) and the concrete force (kN) keep
  // their units and equal the metric twin's.
  TFreieDuebelCalc metric;
  const auto km = RunKombination(metric, *StripParameter(1), 10, {0, 0, 0, 0, 0, 20});
  const double mz = core::TUnitHelper::ConvertMoment(20, core::TMomentUnit::mu_kNm, core::TMomentUnit::mu_lbf_in);
  TFreieDuebelCalc imperial;
  const auto ki = RunKombination(imperial, *StripParameter(25.4), 10 / 25.4, {0, 0, 0, 0, 0, mz});
  EXPECT_DOUBLE_EQ(imperial.ScaleToMM(), 25.4);
  EXPECT_DOUBLE_EQ(imperial.ScaleToCM(), 2.54);
  EXPECT_NEAR(imperial.ScaleToKN(), 0.00444822161526, 1e-14);
  EXPECT_FALSE(imperial.HasPlausibilities());

  const calc::TSchnittkraefte& m = DefaultSet(*km);
  const calc::TSchnittkraefte& i = DefaultSet(*ki);
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(i[n]->N() * imperial.ScaleToKN(), m[n]->N(), 1e-6);
    EXPECT_NEAR(i[n]->x() * 25.4, m[n]->x(), 1e-9);
  }
  EXPECT_NEAR(i.SigmaB(), m.SigmaB(), 1e-9);
  EXPECT_NEAR(i.FBetonKraft, m.FBetonKraft, 1e-6);
  EXPECT_NEAR(i.SchwerpunktDruck().x * 25.4, m.SchwerpunktDruck().x, 1e-6);
  EXPECT_NEAR(i.NulllinienPunkt1().x * 25.4, m.NulllinienPunkt1().x, 1e-6);
  ASSERT_EQ(i.InPointsDruck()->FItems.size(), m.InPointsDruck()->FItems.size());
  EXPECT_NEAR(i.InPointsDruck()->FItems[0].x * 25.4, m.InPointsDruck()->FItems[0].x, 1e-6);
}

TEST(FreieDuebelCalc, ProfileAngleTurnsTheMoments) {
  // (My, Mz) in the plate axes = (cos t My - sin t Mz, sin t My + cos t Mz).
  // At 90 degrees My = 5 becomes Mz = 5; at 30 degrees (My, Mz) = (4, 6) becomes
  // (4 cos30 - 6 sin30, 4 sin30 + 6 cos30) = (0.4641, 7.1962).
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  p->FDuebelCanDruck = false;
  struct TCase {
    double angle, My, Mz, plateMy, plateMz;
  };
  const double c30 = std::sqrt(3.0) / 2;
  for (const TCase& c : {TCase{90, 5, 0, 0, 5}, TCase{30, 4, 6, 4 * c30 - 3, 2 + 6 * c30}}) {
    SCOPED_TRACE(c.angle);
    p->FProfile->FAngle = c.angle;
    TFreieDuebelCalc turned;
    const auto kt = RunKombination(turned, *p, 16, {10, 0, 0, 0, c.My, c.Mz});
    p->FProfile->FAngle = 0;
    TFreieDuebelCalc straight;
    const auto ks = RunKombination(straight, *p, 16, {10, 0, 0, 0, c.plateMy, c.plateMz});
    ExpectForces(DefaultSet(*kt), Forces(DefaultSet(*ks)), 1e-9);
    EXPECT_NEAR(DefaultSet(*kt).SigmaB(), DefaultSet(*ks).SigmaB(), 1e-12);
  }
}

TEST(FreieDuebelCalc, ShearAboveTheConcreteBendsThePlate) {
  // Plate height 20 mm, no eccentricity up: lever 0.01 m. Vy = 10 kN, Vz = -5 kN add
  // My -= 0.01 * (-5) = 0.05 and Mz += 0.01 * 10 = 0.1 kNm to the moments.
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  p->FGeometry->FAnchorPlate->FHeight = 20;
  TFreieDuebelCalc sheared;
  const auto kv = RunKombination(sheared, *p, 16, {30, 10, -5, 0, 1, 2});
  EXPECT_DOUBLE_EQ(sheared.HebelQuerkraft(), 0.01);
  p->FGeometry->FAnchorPlate->FHeight = 0;
  TFreieDuebelCalc bent;
  const auto km = RunKombination(bent, *p, 16, {30, 0, 0, 0, 1.05, 2.1});
  ExpectForces(DefaultSet(*kv), Forces(DefaultSet(*km)), 1e-9);
  // The sustained pass has no shear lever: N_sus, My_sus, Mz_sus = 30, 1, 2.
  TFreieDuebelCalc plain;
  const auto kp = RunKombination(plain, *p, 16, {30, 0, 0, 0, 1, 2});
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(DefaultSet(*kv)[i]->N_sus(), DefaultSet(*kp)[i]->N(), 1e-9);
}

TEST(FreieDuebelCalc, SustainedPart) {
  // N = 40 kN with Mz = 10 kNm; sustained only N_sus = 20 kN: 5 kN on each anchor.
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  TFreieDuebelCalc calc;
  calc.InitPosition(*p, 16);
  auto k = Kombination({40, 0, 0, 0, 0, 10});
  calc::TLastfallItem& item = *k->FLastfallItemList->First();
  item.SetN_sus(20);
  item.SetMy_sus(0);
  item.SetMz_sus(0);
  calc.CalcSchnittkraefte(*k);
  const calc::TSchnittkraefte& set = DefaultSet(*k);
  for (const calc::TSchnittkraft* f : set) EXPECT_NEAR(f->N_sus(), 5, 1e-9);
  // The total forces are those of the full loads alone.
  TFreieDuebelCalc full;
  const auto kf = RunKombination(full, *p, 16, {40, 0, 0, 0, 0, 10});
  ExpectForces(set, Forces(DefaultSet(*kf)), 1e-12);

  // Nothing sustained: exactly 0 without a run.
  item.SetN_sus(0);
  calc.CalcSchnittkraefte(*k);
  for (const calc::TSchnittkraft* f : DefaultSet(*k)) EXPECT_EQ(f->N_sus(), 0.0);
}

TEST(FreieDuebelCalc, FlagsInsteadOfNumbersThatAreNone) {
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  {
    // A zero diameter: the anchors have no area.
    TFreieDuebelCalc calc;
    const auto k = RunKombination(calc, *p, 0, {40});
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptAnchorKerndurchmesser));
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
    EXPECT_FALSE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftQuer));
    for (const calc::TSchnittkraft* f : DefaultSet(*k)) EXPECT_EQ(f->N(), 0.0);
  }
  {
    // No concrete modulus: the ratio is no number; the tension pass fails, nothing is NaN.
    const auto q = Parameter(150, 100, model::TUnitSystem::usMetric);
    q->FEcm = 0;
    TFreieDuebelCalc calc;
    const auto k = RunKombination(calc, *q, 16, {40, 0, 0, 0, 0, 5});
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
    for (const calc::TSchnittkraft* f : DefaultSet(*k)) {
      EXPECT_EQ(f->N(), 0.0);
      EXPECT_EQ(f->N_sus(), 0.0);
    }
    EXPECT_EQ(DefaultSet(*k).SigmaB(), 0.0);
  }
  {
    // A stand-off plate bears nowhere; anchors that may not take compression cannot hold a
    // compressive N. Only the sustained pass fails when only its loads do.
    const auto q = Parameter(150, 100, model::TUnitSystem::usMetric);
    q->FGeometry->FAnchorGroup->FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandMitKlemmung;
    TFreieDuebelCalc calc;
    RunKombination(calc, *q, 16, {-40});
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus));

    TFreieDuebelCalc sustained;
    sustained.InitPosition(*q, 16);
    auto k = Kombination({40});
    k->FLastfallItemList->First()->SetN_sus(-10);
    sustained.CalcSchnittkraefte(*k);
    EXPECT_TRUE(sustained.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus));
    EXPECT_FALSE(sustained.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
    ExpectForces(DefaultSet(*k), {10, 10, 10, 10}, 1e-9);
    // With anchors that take compression the stand-off plate holds it.
    q->FDuebelCanDruck = true;
    TFreieDuebelCalc pressed;
    const auto kc = RunKombination(pressed, *q, 16, {-40});
    EXPECT_FALSE(pressed.HasPlausibilities());
    ExpectForces(DefaultSet(*kc), {-10, -10, -10, -10}, 1e-9);
  }
  {
    // Loads that are no numbers.
    TFreieDuebelCalc calc;
    const auto k = RunKombination(calc, *p, 16, {40, 0, 0, 0, std::numeric_limits<double>::quiet_NaN(), 0});
    EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
    for (const calc::TSchnittkraft* f : DefaultSet(*k)) EXPECT_EQ(f->N(), 0.0);
  }
}

TEST(FreieDuebelCalc, ACyclingIterationPassesNoForcesOn) {
  // The plate model's cycling case in mm (one anchor pulled from outside the plate): the
  // tension and the sustained pass both fail and the set keeps its zeros.
  auto p = std::make_unique<calc::TCalcParameterForces>();
  p->FEs = 150000;
  p->FEcm = 30000;
  calc::TCalcParameterGeometry& g = *p->FGeometry;
  const double w = 336.132, h = 174.131;
  for (const core::TPoint2D& q : {core::TPoint2D(-w / 2, -h / 2), {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    g.FAnchorPlate->FPoints->NewPoint(q.x, q.y);
  g.FAnchorGroup->FPoints->NewPoint(41.9, -86.9, false, 0);
  g.FAnchorPlate->FLastangriffspunkt->Fx = -120;
  g.FAnchorPlate->FLastangriffspunkt->Fy = -157.7;
  TFreieDuebelCalc calc;
  const auto k = RunKombination(calc, *p, 15.56, {44.673, 0, 0, 0, 12.9626, -4.68478});
  EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
  EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus));
  const calc::TSchnittkraefte& set = DefaultSet(*k);
  EXPECT_EQ(set[0]->N(), 0.0);
  EXPECT_EQ(set[0]->N_sus(), 0.0);
  EXPECT_EQ(set.SigmaB(), 0.0);
  EXPECT_EQ(set.FBetonKraft, 0.0);
  EXPECT_FALSE(set.HasSchwerpunktDruck());
}

TEST(FreieDuebelCalc, FlagsAccumulateOverTheCombinations) {
  const auto q = Parameter(150, 100, model::TUnitSystem::usMetric);
  q->FGeometry->FAnchorGroup->FDuebelBiegung = model::TDuebelBiegungType::dbtAbstandOhneBiegung;
  TFreieDuebelCalc calc;
  calc.InitPosition(*q, 16);
  auto bad = Kombination({-40});
  calc.CalcSchnittkraefte(*bad);
  auto good = Kombination({40});
  calc.CalcSchnittkraefte(*good);
  EXPECT_TRUE(calc.HasPlausibilities(TDuebelPlausibilityType::ptCalcSchnittkraftZug));
  ExpectForces(DefaultSet(*good), {10, 10, 10, 10}, 1e-9);
}

TEST(FreieDuebelCalc, CoordinatesAreRoundedToAMillionthOfAMillimetre) {
  EXPECT_DOUBLE_EQ(TFreieDuebelCalc::RoundCoordinate(12.3456789), 12.345679);
  EXPECT_DOUBLE_EQ(TFreieDuebelCalc::RoundCoordinate(-12.3456789), -12.345679);
  EXPECT_DOUBLE_EQ(TFreieDuebelCalc::RoundCoordinate(0.0000004), 0.0);
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  p->FGeometry->FAnchorPlate->FLastangriffspunkt->Fx = 12.3456789;
  (*p->FGeometry->FAnchorGroup->FPoints)[0]->Fx = -100.0000001234;
  TFreieDuebelCalc calc;
  calc.InitPosition(*p, 16);
  EXPECT_DOUBLE_EQ(calc.Lastangriffspunkt().x, 12.345679);
  EXPECT_DOUBLE_EQ(calc.DuebelGruppe()[0]->Fx, -100.0);
  // The plate model takes the load point in cm.
  EXPECT_DOUBLE_EQ(calc.AP().Exzentizitaet_cm().x, 1.2345679);
}

TEST(FreieDuebelCalc, MemberEdgesLimitTheBearing) {
  // A member whose right edge at x = 150 mm has a 10 mm bevel: the plate bears on x <= 140 mm.
  // The strip case's compressed strip then ends at 14 cm: 15 c² + 16 c - 224 = 0, x0 = 14 - c.
  const auto p = StripParameter(1);
  calc::TCalcParameterMember& m = *p->FGeometry->FMember;
  for (const core::TPoint2D& q : {core::TPoint2D(-500, -500), {150, -500}, {150, 500}, {-500, 500}})
    m.FPoints->NewPoint(q.x, q.y);
  m.FEdges->New(0, 1, true);
  m.FEdges->New(1, 2, false);
  m.FEdges->New(2, 3, true);
  m.FEdges->New(3, 0, true);
  m.FBevelWidth = 10;
  TFreieDuebelCalc calc;
  const auto k = RunKombination(calc, *p, 10, {0, 0, 0, 0, 0, 20});
  EXPECT_DOUBLE_EQ(calc.AP().Auflageflaeche().Right, 14.0);
  EXPECT_TRUE(std::isinf(calc.AP().Auflageflaeche().Left));
  const double c = (-16 + std::sqrt(256 + 60.0 * 224)) / 30;
  EXPECT_NEAR(DefaultSet(*k).NulllinienPunkt1().x, 10 * (14 - c), 1e-6);
}

TEST(FreieDuebelCalc, MethodSwitchesTheAnnularGap) {
  const auto p = Parameter(150, 100, model::TUnitSystem::usMetric);
  p->FGeometry->FAnchorGroup->FRingspalt = true;
  p->FAbweichungQuerkraftUnguenstigsteDuebel = true;
  struct TCase {
    model::TBemessungsmethodeType method;
    bool ringspalt, randnah;
  };
  for (const TCase& c : {TCase{model::TBemessungsmethodeType::Default, false, false},
                         TCase{model::TBemessungsmethodeType::Li, true, false},
                         TCase{model::TBemessungsmethodeType::Buhler, true, true}}) {
    p->FBemessungsmethode = c.method;
    TFreieDuebelCalc calc;
    calc.InitPosition(*p, 16);
    EXPECT_EQ(calc.Ringspalt(), c.ringspalt);
    EXPECT_EQ(calc.RandnahExtra(), c.randnah);
    EXPECT_TRUE(calc.CalcAsSchraubAnker());
  }
}

}  // namespace
