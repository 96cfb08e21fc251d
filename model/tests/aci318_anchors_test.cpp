/*
 * Checks the ACI 318 anchors at two levels: data sets, whose formula texts are evaluated at an
 * embedment depth, and anchors, which choose between an imperial and a metric set. SetUnitSystem
 * decides which set Current() returns; name, diameters, stress area and member thickness are then
 * read from that set, with lengths in its own unit. The sets are passed by pointer, so a test
 * keeps them alive beside the anchor that reads them. The remaining tests cover condition factors,
 * the split between rebar and threaded rod, and how Assign and CreateAnchorData give an anchor
 * sets of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_class_registry.h"
#include "model/formula/parse_expr.h"
#include "model/tests/anchor_test_support.h"

using namespace model;
using namespace model::testing;
using core::TLengthUnit;

namespace {

// Millimetres per inch, exact by definition: 4 * kInch is the 101.6 mm used in the thickness
// checks.
constexpr double kInch = 25.4;

// A mechanical anchor with an imperial and a metric data set owned by the test.
struct TMechanical : ::testing::Test {
  // Declared before the anchor, so they are destroyed after it and its pointers stay valid for its
  // whole life.
  TAnchorData_ACI318_Mechanical imperial, metric;
  TDuebel_ACI318_Mechanical duebel;

  // The imperial set gets no core diameter, so the fallback to d can be seen there, while the
  // metric one has 8.2 beside d = 10. No unit system is chosen here; each test does that itself.
  void SetUp() override {
    imperial.SetDiameterName("3/8\"");
    imperial.Setd(0.375);
    imperial.Setd_bit(0.375);
    imperial.SetdfDurchsteck(0.5);
    imperial.SetAse(0.0775);
    imperial.Seth_0(3.5);
    metric.SetDiameterName("M10");
    metric.Setd(10);
    metric.Setd_bit(10);
    metric.SetKerndurchmesser(8.2);
    metric.SetdfDurchsteck(12);
    metric.SetAse(58);
    metric.Seth_0(90);
    duebel.SetImperial(&imperial);
    duebel.SetMetric(&metric);
  }
};

}  // namespace

TEST(AnchorDataACI318, FormulaGettersInHefAndD0) {
  TAnchorData_ACI318_Adhesive set;
  // A fresh set: "0" texts.
  EXPECT_EQ(set.Get_h_min(60), 0);
  EXPECT_EQ(set.Get_k_cp(60), 0);
  EXPECT_EQ(set.Get_c_min(60), 0);

  // d0 in a formula stands for the drill bit diameter, so "2*d0" gives 20 from here on.
  set.Setd_bit(10);
  set.Setc_min("2*d0");
  set.Setc_min2("hef/2");
  EXPECT_EQ(set.Get_c_min(60), 30);   // the larger of 20 and 30
  EXPECT_EQ(set.Get_c_min2(60), 20);  // the smaller
  set.Setc_min2("");
  EXPECT_EQ(set.Get_c_min(60), 20);
  EXPECT_EQ(set.Get_c_min2(60), 20);

  // Spacing is paired the other way round from edge distance: Get_s_min returns the smaller result
  // and Get_s_min2 the larger, whichever text produced it. At hef = 50 the texts give 6 * 10 = 60
  // and 50.
  set.Sets_min("6*d0");
  set.Sets_min2("hef");
  EXPECT_EQ(set.Get_s_min(50), 50);   // the smaller of 60 and 50
  EXPECT_EQ(set.Get_s_min2(50), 60);  // the larger

  // The data-set formulas are written with a decimal comma; with ";" between the arguments a
  // decimal point is just as unambiguous.
  for (const char* formula : {"1,5*hef", "1.5*hef", "0,75*hef + 0.75*hef"}) {
    // The last text mixes both decimal signs, 75 + 75 = 150, so the sign is recognised number by
    // number and not once for the whole text.
    set.Seth_min(formula);
    EXPECT_DOUBLE_EQ(set.Get_h_min(100), 150) << formula;
  }
  for (const char* formula : {"max(hef + 2*d0; 1,5*hef)", "max(hef + 2*d0; 1.5*hef)"}) {
    set.Seth_min(formula);
    EXPECT_DOUBLE_EQ(set.Get_h_min(30), 50) << formula;  // 30 + 2 * 10 = 50 > 45
  }
  // k_cp knows hef only: d0 is not defined for it and reads as no number.
  set.Setk_cp("2");
  EXPECT_EQ(set.Get_k_cp(100), 2);
  set.Setk_cp("d0");
  EXPECT_TRUE(std::isnan(set.Get_k_cp(100)));
  // Parser errors reach the caller.
  set.Seth_min("foo(hef)");
  // The setter above stores the text without parsing it; an unknown function is noticed only when
  // the getter evaluates the formula.
  EXPECT_THROW(set.Get_h_min(100), EParserException);
}

TEST(AnchorDataACI318, CoreDiameterAndAssign) {
  TAnchorData_ACI318_Mechanical set;
  set.Setd(12);
  // While no core diameter has been set, the getter answers with d.
  EXPECT_EQ(set.Kerndurchmesser(), 12);
  set.SetKerndurchmesser(10.1);
  EXPECT_EQ(set.Kerndurchmesser(), 10.1);
  EXPECT_EQ(set.ConcreteFactor_6500(), "0");

  TAnchorData_ACI318_Mechanical source;
  // No core diameter is set on the source, so its getter yields 16, which is the value the copy
  // checks below rely on.
  source.Setd(16);
  source.Seth_nom(3.25);
  source.SetConcreteFactor_8500("1,1");
  TAnchorData_ACI318_Mechanical copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Kerndurchmesser(), 16);
  EXPECT_EQ(copy.h_nom(), 3.25);
  EXPECT_EQ(copy.ConcreteFactor_8500(), "1,1");
  // The zero core diameter is copied as d: it stays 16 when d changes.
  copy.Setd(20);
  EXPECT_EQ(copy.Kerndurchmesser(), 16);

  // Declared before both sets because their lists hold only its address; it has to outlive them.
  TTemperaturbereichACI318 range;
  TAnchorData_ACI318_Adhesive bonded;
  bonded.Seth_ef_max(20);
  bonded.Temperaturbereiche().Add(&range);
  TAnchorData_ACI318_Adhesive bondedCopy;
  bondedCopy.Assign(bonded);
  EXPECT_EQ(bondedCopy.h_ef_max(), 20);
  ASSERT_EQ(bondedCopy.Temperaturbereiche().Count(), 1u);
  // Assign copies the pointer and not the record, so both sets share one range and a change to it
  // shows in both.
  EXPECT_EQ(bondedCopy.Temperaturbereiche()[0], &range);
}

TEST_F(TMechanical, UnitSystemSelectsTheDataSet) {
  // Both sets are present, yet neither is selected before SetUnitSystem is called. Getters that
  // need a set then throw instead of reading through a null pointer.
  EXPECT_EQ(duebel.Current(), nullptr);
  EXPECT_THROW(duebel.GetKerndurchmesser(), EAnchorDataMissing);
  try {
    duebel.GetName("");
  } catch (const EAnchorDataMissing& e) {
    // The message already names usImperial, so the initial unit system value alone does not select
    // the imperial set.
    EXPECT_STREQ(e.what(), "The ACI 318 anchor has no data set for the unit system usImperial");
  }

  duebel.SetUnitSystem(TUnitSystem::usImperial);
  EXPECT_EQ(duebel.Current(), &imperial);
  // The name is the given text, a space and the diameter name of the selected set.
  EXPECT_EQ(duebel.GetName("Wedge"), "Wedge 3/8\"");
  EXPECT_EQ(duebel.GetdfDurchsteck(), 0.5);
  EXPECT_EQ(duebel.GetKerndurchmesser(), 0.375);  // no core diameter: d
  EXPECT_EQ(duebel.GetSpannungsquerschnitt(), 0.0775);
  EXPECT_EQ(duebel.GetDurchmesserMetricAsFloat(), 10);  // always the metric set

  duebel.SetUnitSystem(TUnitSystem::usMetric);
  EXPECT_EQ(duebel.Current(), &metric);
  EXPECT_EQ(duebel.GetName("Wedge"), "Wedge M10");
  EXPECT_EQ(duebel.GetdfDurchsteck(), 12);
  EXPECT_EQ(duebel.GetKerndurchmesser(), 8.2);
  EXPECT_EQ(duebel.GetSpannungsquerschnitt(), 58);
  EXPECT_EQ(duebel.GetVerfahren(), TVerfahrenSelect::veACI318);

  // Without a metric set the metric diameter is a clear error, not a crash.
  duebel.SetMetric(nullptr);
  // Metric is still the chosen system, so taking its set away clears Current() at once, without
  // another call to SetUnitSystem.
  EXPECT_EQ(duebel.Current(), nullptr);
  EXPECT_THROW(duebel.GetDurchmesserMetricAsFloat(), EAnchorDataMissing);
  EXPECT_THROW(duebel.GetHmin(LengthInMM(80), LengthInMM(0)), EAnchorDataMissing);
}

TEST_F(TMechanical, NominalEmbedmentAndMinimumThicknessInTheUnitOfTheSet) {
  duebel.SetUnitSystem(TUnitSystem::usImperial);
  // h_nom 0: the embedment depth it was given.
  const auto given = duebel.GetHnom(TLengthCustomValue(2.5, TLengthUnit::lu_in), LengthInMM(0));
  // The given length comes back untouched, still 2.5 in and not converted to millimetres.
  EXPECT_EQ(given.InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(given.StoredValue(), 2.5);
  imperial.Seth_nom(3.25);
  // Once the set has a nominal depth, the 80 mm passed in no longer matters, and the result
  // carries the unit of the set.
  const auto hnom = duebel.GetHnom(LengthInMM(80), LengthInMM(0));
  EXPECT_EQ(hnom.InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(hnom.StoredValue(), 3.25);
  metric.Seth_nom(82);
  duebel.SetUnitSystem(TUnitSystem::usMetric);
  EXPECT_EQ(duebel.GetHnom(LengthInMM(80), LengthInMM(0)).InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(duebel.GetHnom(LengthInMM(80), LengthInMM(0)).StoredValue(), 82);

  // h_min = 1.5 hef + h0 - d0, with h0 the set's drill hole depth.
  imperial.Seth_min("1,5*hef + h0 - d0");
  // The same text serves both sets because hef is converted to the unit of the set before
  // evaluation. Without that step the 4 in below would enter the metric formula as 4 and give 6 +
  // 90 - 10 = 86 instead of 232.4.
  metric.Seth_min("1,5*hef + h0 - d0");
  // Metric: hef 4 in = 101.6 mm; 152.4 + 90 - 10.
  const auto hminMetric = duebel.GetHmin(TLengthCustomValue(4, TLengthUnit::lu_in), LengthInMM(0));
  EXPECT_EQ(hminMetric.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_NEAR(hminMetric.StoredValue(), 232.4, 1e-9);
  // The getter of the set takes a bare number in its own unit, so the caller converts; the anchor
  // must reach the same result from a length with a unit.
  EXPECT_NEAR(hminMetric.StoredValue(), metric.Get_h_min(4 * kInch), 1e-12);
  // Imperial: hef 101.6 mm = 4 in; 6 + 3.5 - 0.375.
  duebel.SetUnitSystem(TUnitSystem::usImperial);
  // The opposite conversion: millimetres go in, the formula sees 4, and the result is in inches.
  const auto hminImperial = duebel.GetHmin(LengthInMM(4 * kInch), LengthInMM(0));
  EXPECT_EQ(hminImperial.InternalUnit(), TLengthUnit::lu_in);
  EXPECT_NEAR(hminImperial.StoredValue(), 9.125, 1e-12);
  EXPECT_NEAR(hminImperial.StoredValue(), imperial.Get_h_min(4), 1e-12);
}

TEST(DuebelACI318Adhesive, DrillHoleDepthIsTheEmbedment) {
  TAnchorData_ACI318_Adhesive metric;
  metric.Setd_bit(12);
  // The set is given no drill hole depth. For a bonded anchor h0 takes the embedment depth, so 100
  // + 2 * 12 = 124.
  metric.Seth_min("h0 + 2*d0");
  TDuebel_ACI318_Adhesive duebel;
  duebel.SetMetric(&metric);
  duebel.SetUnitSystem(TUnitSystem::usMetric);
  EXPECT_DOUBLE_EQ(MM(duebel.GetHmin(LengthInMM(100), LengthInMM(0))), 124);
  // The bonded anchor keeps the embedment depth as nominal depth.
  EXPECT_DOUBLE_EQ(MM(duebel.GetHnom(LengthInMM(100), LengthInMM(0))), 100);

  TTemperaturbereichACI318 r60, r90;
  r60.SetKurzzeitTemperatur(60);
  r90.SetKurzzeitTemperatur(90);
  // The hotter range is added first, so list order alone cannot explain the results. For 50 both
  // ranges are sufficient and the one with the lower limit, 60, is chosen; for 80 only the range
  // up to 90 will do.
  metric.Temperaturbereiche().Add(&r90);
  metric.Temperaturbereiche().Add(&r60);
  EXPECT_EQ(duebel.GetTemperaturbereich(50), &r60);
  EXPECT_EQ(duebel.GetTemperaturbereich(80), &r90);
  EXPECT_EQ(duebel.Current(), &metric);
}

TEST(DuebelACI318Adhesive, ConditionFactors) {
  TDuebel_ACI318_Adhesive duebel;
  duebel.SetPhi_dry_ci(0.65);
  duebel.SetPhi_wf_pi(0.45);
  duebel.Setkappa_sub_pi(0.4);
  duebel.Setkappa_sat_ci(0.55);
  using enum TACI_Inspection;
  using enum TACI_ConcreteCondition;
  EXPECT_EQ(duebel.GetConditionPhi(inContinuous, ccDry), 0.65);
  EXPECT_EQ(duebel.GetConditionPhi(inPeriodic, ccWaterFilledHoles), 0.45);
  // A combination whose factor was not set reads as 0; it does not borrow the value of the other
  // inspection level.
  EXPECT_EQ(duebel.GetConditionPhi(inPeriodic, ccDry), 0);
  EXPECT_EQ(duebel.GetConditionKappa(inPeriodic, ccSubmerged), 0.4);
  EXPECT_EQ(duebel.GetConditionKappa(inContinuous, ccWaterSaturated), 0.55);
  // Numbers outside the enums are cast in on purpose: both lookups answer 0 and do not throw.
  EXPECT_EQ(duebel.GetConditionKappa(static_cast<TACI_Inspection>(7), ccDry), 0);
  EXPECT_EQ(duebel.GetConditionPhi(inContinuous, static_cast<TACI_ConcreteCondition>(9)), 0);
}

TEST(DuebelACI318, RebarAndThreadedRod) {
  TCatalogue cat;
  auto* familie = cat.Make<TFamilie>();
  // The bonded flag sits on the family, and the anchor reaches it through its group, so both links
  // are set before the rod is queried.
  familie->SetIsVerbund(true);
  auto* gruppe = cat.Make<TGruppe>();
  gruppe->SetFamilie(familie);
  auto* rod = cat.Make<TDuebel_ACI318_Adhesive>();
  rod->SetGruppe(gruppe);
  rod->SetMaterial(TMaterialType::matR);
  EXPECT_FALSE(rod->IsRebar());
  EXPECT_TRUE(rod->IsThreadedRod());
  for (auto material : {TMaterialType::matBSt, TMaterialType::matCarbonSteel_ASTM_A_615,
                        TMaterialType::matCAN_CSA_G30_18}) {
    // Changing the material alone turns the same bonded anchor from a threaded rod into a rebar;
    // the two answers exclude each other.
    rod->SetMaterial(material);
    EXPECT_TRUE(rod->IsRebar());
    EXPECT_FALSE(rod->IsThreadedRod());
  }
  auto* mechanicalFamily = cat.Make<TFamilie>();
  auto* mechanicalGroup = cat.Make<TGruppe>();
  mechanicalGroup->SetFamilie(mechanicalFamily);
  auto* mechanical = cat.Make<TDuebel_ACI318_Mechanical>();
  mechanical->SetGruppe(mechanicalGroup);
  EXPECT_FALSE(mechanical->IsThreadedRod());
  EXPECT_EQ(mechanical->GetTemperaturbereich(20), nullptr);
  EXPECT_TRUE(mechanical->IsPostInstalledAnchor());
  // A new mechanical anchor counts as post-installed; the cast-in category alone reverses that.
  mechanical->SetAnchorCategory(TACI_AnchorCategory::acCastIn);
  EXPECT_FALSE(mechanical->IsPostInstalledAnchor());
}

TEST_F(TMechanical, AssignCopiesIntoTheOwnDataSets) {
  duebel.SetInstallationType(TInstallationType::itUndercut);
  duebel.Setn_cr(1.2);
  duebel.SetAllowedOverhead(true);
  duebel.SetHasVariableVerankerungstiefe(true);
  duebel.SetUnitSystem(TUnitSystem::usMetric);
  duebel.SetLambda_Concrete(0.85);
  TDuebel_ACI318_Mechanical partner;
  duebel.PartnerDuebelVerankerungstiefe()->Add(&partner);

  TAnchorData_ACI318_Mechanical ownImperial, ownMetric;
  TDuebel_ACI318_Mechanical copy;
  copy.SetImperial(&ownImperial);
  copy.SetMetric(&ownMetric);
  copy.Assign(duebel);
  // Assigning twice must leave the same state as assigning once: the partner list checked below
  // holds one entry, not two.
  copy.Assign(duebel);
  EXPECT_EQ(copy.InstallationType(), TInstallationType::itUndercut);
  EXPECT_EQ(copy.n_cr(), 1.2);
  EXPECT_TRUE(copy.AllowedOverhead());
  EXPECT_TRUE(copy.HasVariableVerankerungstiefe());
  // The qualified call bypasses the anchor's own version and reads the base value, which Assign
  // leaves false.
  EXPECT_FALSE(copy.TCustomDuebel::HasVariableVerankerungstiefe());  // a field of its own
  EXPECT_EQ(copy.Lambda_Concrete(), 0.85);
  EXPECT_EQ(copy.UnitSystem(), TUnitSystem::usMetric);
  // Assign copies the contents of the sets and the unit system, but Current() must refer to the
  // copy's own set; otherwise the copy would depend on the lifetime of its source.
  EXPECT_EQ(copy.Current(), &ownMetric);
  EXPECT_EQ(ownMetric.DiameterName(), "M10");
  EXPECT_EQ(ownImperial.h_0(), 3.5);
  EXPECT_EQ(Items(copy.PartnerDuebelVerankerungstiefe()), Expected(&partner));

  // A copy without data sets makes its own.
  TDuebel_ACI318_Mechanical bare;
  bare.Assign(duebel);
  ASSERT_NE(bare.Metric(), nullptr);
  EXPECT_NE(bare.Metric(), &metric);
  EXPECT_EQ(bare.Current(), bare.Metric());
  EXPECT_EQ(bare.GetName(""), " M10");
}

TEST(DuebelACI318, CreateAnchorDataMakesOwnSetsWithoutLeaks) {
  TDuebel_ACI318_Adhesive adhesive;
  adhesive.CreateAnchorData();
  ASSERT_NE(adhesive.Imperial(), nullptr);
  ASSERT_NE(adhesive.Metric(), nullptr);
  adhesive.SetUnitSystem(TUnitSystem::usImperial);
  TAnchorData_ACI318_Adhesive* first = adhesive.Imperial();
  EXPECT_EQ(adhesive.Current(), first);
  // Again: the first sets are replaced (and freed), and Current follows.
  adhesive.CreateAnchorData();
  // The new set is not compared with the old pointer: that memory has been freed, and a new set
  // may well get the same address.
  EXPECT_NE(adhesive.Imperial(), nullptr);
  EXPECT_EQ(adhesive.Current(), adhesive.Imperial());
  EXPECT_EQ(adhesive.Current()->h_min(), "0");

  TDuebel_ACI318_Mechanical mechanical;
  mechanical.CreateAnchorData();
  ASSERT_NE(mechanical.Metric(), nullptr);
  // A caller's set takes the place of the own one.
  TAnchorData_ACI318_Mechanical mapped;
  mapped.SetDiameterName("M12");
  mechanical.SetMetric(&mapped);
  mechanical.SetUnitSystem(TUnitSystem::usMetric);
  EXPECT_EQ(mechanical.GetName(""), " M12");

  // The registry creates anchors from the class name as text. The cast gives null when nothing was
  // created or the object is not an ACI 318 anchor, so one check covers both.
  for (const char* name : {"TDuebel_ACI318_Adhesive", "TDuebel_ACI318_Mechanical"})
    EXPECT_NE(dynamic_cast<TCustomDuebel_ACI318*>(TDuebelClassRegistry::Instance().Create(name).get()), nullptr);
}
