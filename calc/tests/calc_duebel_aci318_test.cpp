// ACI 318 calculation anchors: their JSON (golden texts) and their fill from a product anchor and
// its current data set.

#include "calc/calc_anchor_fill.h"
#include "calc/calc_duebel_aci318.h"
#include "golden_file.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"

#include <gtest/gtest.h>

#include <limits>

namespace calc {
namespace {

using golden::ExpectGolden;
using model::TACI_AnchorCategory;
using model::TACI_ConcreteCondition;
using model::TACI_Inspection;
using model::TUnitSystem;

// Decimal commas as the product formulas are written.
constexpr const char* kHmin = "1,5*hef+2,0*d0";
// The semicolons separate the arguments because the comma is already the decimal sign: hef below
// 63.5 gives 1.0, anything else 2.0, so the metric set's 80 gives 2.0.
constexpr const char* kKcp = "IF(hef<63,5;1,0;2,0)";

// Shared by the mechanical and the bonded anchor through their common base. Values of a pair
// differ (d 12 and d_bit 14, k_cr 17 and k_uncr 24, N_sa 50000 and V_sa 25000), so a fill that
// swaps the two fields fails a comparison.
void FillCommonData(model::TCustomAnchorData_ACI318& aData) {
  aData.Setd(12.0);
  aData.Setd_bit(14.0);
  aData.Seth_min(kHmin);
  aData.Setk_cp(kKcp);
  aData.Setk_cr(17.0);
  aData.Setk_uncr(24.0);
  aData.SetN_sa(50000.0);
  aData.SetV_sa(25000.0);
  aData.Setfut(800.0);
}

// A metric mechanical anchor; the imperial set differs everywhere, so a value from the wrong set shows.
void MakeMechanical(model::TDuebel_ACI318_Mechanical& a) {
  // Must come first: a new anchor has no data sets, and both are dereferenced below.
  a.CreateAnchorData();
  a.SetMontagearten(model::TMontageArten{model::TMontageArt::maVorsteck});
  a.SetAnchorCategory(TACI_AnchorCategory::acPostInstalled_Cat2);
  a.SetSteelDuctility(model::TSteelDuctility::sdBrittle);
  a.SetLambda_Concrete(0.8);
  a.SetInstallationType(model::TInstallationType::itUndercut);
  a.Setn_cr(0.5);
  a.Setn_uncr(0.3);
  model::TAnchorData_ACI318_Mechanical& m = *a.Metric();
  FillCommonData(m);
  m.Setc_cr(180.0);
  m.Seth_ef(80.0);
  m.SetN_eq(9000.0);
  m.SetN_p_cr(10000.0);
  m.SetN_p_uncr(16000.0);
  m.SetV_eq(20000.0);
  // These four values are the ones read back after the switch to imperial.
  model::TAnchorData_ACI318_Mechanical& i = *a.Imperial();
  i.Setd(0.5);
  i.Seth_min("3*hef");
  i.Seth_ef(3.25);
  i.SetN_p_cr(2250.0);
  // Selects the current set. The mechanical fill has no unit argument, so this setting alone
  // decides whether it reads the metric or the imperial values.
  a.SetUnitSystem(TUnitSystem::usMetric);
}

TEST(CalcAnchorACI318Fill, MechanicalTakesTheAnchorAndItsCurrentSet) {
  model::TDuebel_ACI318_Mechanical duebel;
  MakeMechanical(duebel);
  TCalcDuebelACI318_Mechanic a;
  FillCalcAnchorACI318Mechanic(&duebel, a);
  const model::TAnchorData_ACI318_Mechanical& m = *duebel.Metric();

  EXPECT_EQ(a.Montagearten(), duebel.Montagearten());
  EXPECT_EQ(a.IsBonded(), duebel.IsAdhesiveAnchor());
  EXPECT_EQ(a.fAnchorCategory(), TACI_AnchorCategory::acPostInstalled_Cat2);
  EXPECT_TRUE(a.IsPostInstalledAnchor());
  EXPECT_EQ(a.SteelDuctility(), model::TSteelDuctility::sdBrittle);
  EXPECT_EQ(a.Lambda_Concrete(), 0.8);
  EXPECT_EQ(a.d(), m.d());
  EXPECT_EQ(a.d_bit(), m.d_bit());
  EXPECT_EQ(a.fu(), m.fut());
  EXPECT_EQ(a.h_min(), kHmin);  // the text itself, not a value
  EXPECT_EQ(a.k_cp(), kKcp);
  EXPECT_EQ(a.k_cr(), m.k_cr());
  EXPECT_EQ(a.k_ucr(), m.k_uncr());
  EXPECT_EQ(a.N_sa(), m.N_sa());
  EXPECT_EQ(a.V_sa(), m.V_sa());
  EXPECT_EQ(a.ccr(), m.c_cr());
  EXPECT_EQ(a.h_ef(), m.h_ef());
  EXPECT_EQ(a.N_eq(), m.N_eq());
  EXPECT_EQ(a.N_p_cr(), m.N_p_cr());
  EXPECT_EQ(a.N_p_uncr(), m.N_p_uncr());
  EXPECT_EQ(a.V_eq(), m.V_eq());
  EXPECT_EQ(a.InstallationType(), model::TInstallationType::itUndercut);
  EXPECT_EQ(a.n_cr(), 0.5);
  EXPECT_EQ(a.n_uncr(), 0.3);
  // The formula the library gets is one the data set evaluates: 1.5*80 + 2.0*14 = 148.
  EXPECT_DOUBLE_EQ(m.Get_h_min(a.h_ef()), 148.0);

  // The unit system switches the set.
  duebel.SetUnitSystem(TUnitSystem::usImperial);
  // A fresh target, so none of the values below can be left over from the metric fill.
  TCalcDuebelACI318_Mechanic b;
  FillCalcAnchorACI318Mechanic(&duebel, b);
  EXPECT_EQ(b.d(), 0.5);
  EXPECT_EQ(b.h_min(), "3*hef");
  EXPECT_EQ(b.h_ef(), 3.25);
  EXPECT_EQ(b.N_p_cr(), 2250.0);
}

// Goes through the general fill, which takes the same mechanical anchor and target. The category
// alone decides the answer: acCastIn gives false, while Cat2 above and Cat1 in the bonded fixture
// give true.
TEST(CalcAnchorACI318Fill, CastInAnchorsAreNotPostInstalled) {
  model::TDuebel_ACI318_Mechanical duebel;
  MakeMechanical(duebel);
  duebel.SetAnchorCategory(TACI_AnchorCategory::acCastIn);
  TCalcDuebelACI318_Mechanic a;
  FillCalcAnchorACI318(&duebel, a);
  EXPECT_EQ(a.fAnchorCategory(), TACI_AnchorCategory::acCastIn);
  EXPECT_FALSE(a.IsPostInstalledAnchor());
}

// The two kinds of missing input are treated differently: a null anchor leaves the target as it
// was, with 7.0 as the marker, while an existing anchor without data sets throws.
TEST(CalcAnchorACI318Fill, MissingAnchorOrDataSet) {
  TCalcDuebelACI318_Mechanic a;
  a.Setd(7.0);
  FillCalcAnchorACI318Mechanic(nullptr, a);  // nothing to take: unchanged
  EXPECT_EQ(a.d(), 7.0);
  model::TDuebel_ACI318_Mechanical bare;  // no data set
  EXPECT_THROW(FillCalcAnchorACI318Mechanic(&bare, a), model::EAnchorDataMissing);
  // Also without CreateAnchorData, so the bonded fill has to throw even though its other arguments
  // are valid.
  model::TDuebel_ACI318_Adhesive adhesive;
  TCalcDuebelACI318_Adhesive b;
  EXPECT_THROW(FillCalcAnchorACI318Adhesive(&adhesive, b, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                                            TACI_ConcreteCondition::ccDry, 40, 24, true),
               model::EAnchorDataMissing);
}

// A metric bonded anchor with two temperature ranges (short/long term 40/24 and 70/43).
struct TAdhesiveFixture {
  model::TDuebel_ACI318_Adhesive Duebel;
  // Held by value and handed to the metric set by address, so the fixture has to stay alive as
  // long as its anchor is used.
  model::TTemperaturbereichACI318 Cool, Warm;

  TAdhesiveFixture() {
    Duebel.CreateAnchorData();
    Duebel.SetAnchorCategory(TACI_AnchorCategory::acPostInstalled_Cat1);
    Duebel.Setalpha_N_seis(0.75);
    Duebel.Setalpha_V_seis(0.7);
    Duebel.Setn_cr(0.1);
    Duebel.Setn_uncr(0.15);
    Duebel.SetLambda_BondStrength(0.6);
    // Only two combinations are filled, dry with continuous inspection and water-saturated with
    // periodic. Their factors differ (0.65 and 1.0 against 0.45 and 0.88), which shows whether the
    // fill picked the right pair.
    Duebel.SetPhi_dry_ci(0.65);
    Duebel.Setkappa_dry_ci(1.0);
    Duebel.SetPhi_sat_pi(0.45);
    Duebel.Setkappa_sat_pi(0.88);
    model::TAnchorData_ACI318_Adhesive& m = *Duebel.Metric();
    FillCommonData(m);
    m.Seth_ef_min(60.0);
    m.Seth_ef_max(240.0);
    Cool.SetKurzzeitTemperatur(40);
    Cool.SetLangzeitTemperatur(24);
    Cool.SetKsust(0.6);
    Cool.SetTau_Rk_cr_dry_ci(7.1);
    Cool.SetTau_Rk_ucr_dry_ci(13.2);
    Cool.SetTau_Rk_cr_sat_pi(5.4);
    Cool.SetTau_Rk_ucr_sat_pi(0.0);  // no uncracked value
    // This range has no values for the saturated condition, so tests of that condition must ask
    // for temperatures that select the cool range.
    Warm.SetKurzzeitTemperatur(70);
    Warm.SetLangzeitTemperatur(43);
    Warm.SetKsust(0.55);
    Warm.SetTau_Rk_cr_dry_ci(4.9);
    Warm.SetTau_Rk_ucr_dry_ci(9.3);
    // The warm range goes in first on purpose for the checks: at 40/24 both ranges cover the
    // request, and a search that simply took the first match would return 4.9 instead of 7.1.
    m.Temperaturbereiche().Add(&Warm);
    m.Temperaturbereiche().Add(&Cool);
    Duebel.SetUnitSystem(TUnitSystem::usMetric);
  }
};

TEST(CalcAnchorACI318Fill, AdhesiveTakesConditionAndTemperatureRange) {
  TAdhesiveFixture f;
  const model::TAnchorData_ACI318_Adhesive& m = *f.Duebel.Metric();
  TCalcDuebelACI318_Adhesive a;
  // The temperatures are passed short-term first, then long-term; the last argument tells whether
  // the concrete is cracked.
  FillCalcAnchorACI318Adhesive(&f.Duebel, a, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                               TACI_ConcreteCondition::ccDry, 50, 30, true);
  EXPECT_EQ(a.d(), m.d());
  EXPECT_EQ(a.h_min(), kHmin);
  EXPECT_EQ(a.fu(), m.fut());
  EXPECT_TRUE(a.IsPostInstalledAnchor());
  EXPECT_EQ(a.Alpha_n_seis(), 0.75);
  EXPECT_EQ(a.Alpha_v_seis(), 0.7);
  EXPECT_EQ(a.n_cr(), 0.1);
  EXPECT_EQ(a.n_uncr(), 0.15);
  EXPECT_EQ(a.Lambda_BondStrength(), 0.6);
  EXPECT_EQ(a.h_ef_min(), 60.0);
  EXPECT_EQ(a.h_ef_max(), 240.0);
  EXPECT_EQ(a.ConditionPhi(), 0.65);  // continuous inspection, dry
  EXPECT_EQ(a.k_phi_bondstrength(), 1.0);
  // 50 °C short term is above the cool range: the warm one.
  EXPECT_EQ(a.k_sust(), 0.55);
  EXPECT_EQ(a.Tau_cr(), 4.9);
  EXPECT_EQ(a.Tau_uncr(), 9.3);

  // Both temperatures inside the cool range: it is the narrower one.
  TCalcDuebelACI318_Adhesive c;
  FillCalcAnchorACI318Adhesive(&f.Duebel, c, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                               TACI_ConcreteCondition::ccDry, 40, 24, true);
  EXPECT_EQ(c.k_sust(), 0.6);
  EXPECT_EQ(c.Tau_cr(), 7.1);
  EXPECT_EQ(c.Tau_uncr(), 13.2);
  // A long-term temperature above the cool range's 24 °C takes the warm one.
  FillCalcAnchorACI318Adhesive(&f.Duebel, c, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                               TACI_ConcreteCondition::ccDry, 40, 30, true);
  // The same target held 0.6 from the fill before, so this also shows that a second fill
  // overwrites the earlier range's data.
  EXPECT_EQ(c.k_sust(), 0.55);
}

TEST(CalcAnchorACI318Fill, AdhesiveWithoutUncrackedBondStress) {
  // No uncracked value: in cracked concrete 1000 psi stand in (1000 psi = 6.89476 N/mm²).
  struct TCase {
    // Passed to the fill as an argument; the anchor itself stays on its metric set in all cases.
    TUnitSystem UnitSystem;
    bool Cracked;
    double TauUncr;
  };
  // Expected results in turn: metric and cracked gives 6.89476, imperial and cracked gives 1000,
  // metric and uncracked keeps the 0 of the range.
  for (const TCase& c : {TCase{TUnitSystem::usMetric, true, 6.89476}, TCase{TUnitSystem::usImperial, true, 1000.0},
                         TCase{TUnitSystem::usMetric, false, 0.0}}) {
    TAdhesiveFixture f;
    TCalcDuebelACI318_Adhesive a;
    FillCalcAnchorACI318Adhesive(&f.Duebel, a, c.UnitSystem, TACI_Inspection::inPeriodic,
                                 TACI_ConcreteCondition::ccWaterSaturated, 40, 24, c.Cracked);
    EXPECT_EQ(a.ConditionPhi(), 0.45);
    EXPECT_EQ(a.k_phi_bondstrength(), 0.88);
    // Holds for the imperial case too: the bond stress comes from the anchor's current metric set,
    // and the unit argument only changes the unit of the substitute for the uncracked value.
    EXPECT_EQ(a.Tau_cr(), 5.4);
    EXPECT_EQ(a.Tau_uncr(), c.TauUncr) << c.Cracked;
  }
}

TEST(CalcAnchorACI318Fill, AdhesiveWithoutTemperatureRangeKeepsZeroBondData) {
  TAdhesiveFixture f;
  TCalcDuebelACI318_Adhesive a;
  // 80/50 exceeds even the warm range's 70/43. This is no error for the fill: it does not throw,
  // and the data that does not depend on temperature is still taken.
  FillCalcAnchorACI318Adhesive(&f.Duebel, a, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                               TACI_ConcreteCondition::ccDry, 80, 50, true);  // hotter than both ranges
  EXPECT_EQ(a.ConditionPhi(), 0.65);  // taken before the range
  EXPECT_EQ(a.h_ef_max(), 240.0);
  EXPECT_EQ(a.k_sust(), 0.0);
  EXPECT_EQ(a.Tau_cr(), 0.0);
  EXPECT_EQ(a.Tau_uncr(), 0.0);  // no stand-in without a range, even in cracked concrete
}

TEST(CalcAnchorACI318Json, FilledAnchorsRoundTrip) {
  model::TDuebel_ACI318_Mechanical mechanical;
  MakeMechanical(mechanical);
  TCalcDuebelACI318_Mechanic m;
  FillCalcAnchorACI318Mechanic(&mechanical, m);
  // Gives the mechanical golden text a finite length; the bonded anchor below is left with its
  // infinite one.
  m.SetLaenge(120.0);
  ExpectGolden(m, "anchor_aci318_mechanic.json");

  TAdhesiveFixture f;
  TCalcDuebelACI318_Adhesive a;
  FillCalcAnchorACI318Adhesive(&f.Duebel, a, TUnitSystem::usMetric, TACI_Inspection::inContinuous,
                               TACI_ConcreteCondition::ccDry, 40, 24, true);
  ExpectGolden(a, "anchor_aci318_adhesive.json");

  // The reader takes every field back (the texts with their decimal commas).
  TCalcDuebelACI318_Adhesive b;
  // Reads into a new anchor, so the formulas and the bond stress checked below can only come from
  // the text.
  b.FromJson(a.ToJson());
  EXPECT_EQ(b.h_min(), kHmin);
  EXPECT_EQ(b.k_cp(), kKcp);
  EXPECT_EQ(b.Tau_uncr(), 13.2);
  // The fill sets no length, so the infinite one has to survive both the fill and the way through
  // JSON.
  EXPECT_EQ(b.Laenge(), std::numeric_limits<double>::infinity());
}

TEST(CalcAnchorACI318Json, OwnFieldsFirstThenTheBases) {
  const std::string text = TCalcDuebelACI318_Mechanic().ToJson();
  // rfind with start position 0 can only match at the very beginning, so a result of 0 means that
  // the text starts with this piece.
  EXPECT_EQ(text.rfind(R"({"Fn_cr":0,)", 0), 0u);
  // Each piece spans two neighbouring keys, which pins their order within the class as well;
  // comparing the two positions then pins the derived class's fields before those of its base.
  const auto own = text.find(R"("Fccr":0,"Fk_ucr":0,)");
  const auto base = text.find(R"("Ffu":0,"Fdf":0,)");
  EXPECT_NE(own, std::string::npos);
  EXPECT_NE(base, std::string::npos);
  EXPECT_LT(own, base);
  // Enumerations are written by name, and this is the category of an anchor nobody has set.
  EXPECT_NE(text.find(R"("FfAnchorCategory":"acPostInstalled_Cat1")"), std::string::npos);
}

}  // namespace
}  // namespace calc
