// Report lines of the ACI 318 verifications: the whole line list of a representative
// verification per writer and branch, in both editions that write lines, in metric (kN, mm,
// mm², N/mm², kNm) and imperial units (lbf, in, in², psi, lbf·in), with the fields set by hand
// and the values worked out by hand.

#include "calc/nachweise_aci318.h"
#include "calc/tests/report_lines_test.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace calc {
namespace {

using model::TUnitSystem;
using LF = TAmerica_LoadFactors;

// Fixture for the report tests. The text of a line depends on two program-wide states, the unit
// catalogue with its decimals and the number format, and on the unit settings held by the
// verification itself. SetUp and TearDown reset the first two; Metric and Imperial fill the third.
// A test then sets the fields by hand, calls Report and compares the strings. A string reads
// symbol, "=", formula, result, clause and line kind, split by " | ", so "N_ua | = |  | 4000 lbf |
// | ltBemessungswert" has an empty formula and an empty clause.
class ACI318ReportTest : public ::testing::Test {
 protected:
  // Both calls reset state that outlives a single test, so the expected texts don't depend on
  // which tests ran earlier in the same process. Without the reset, a catalogue with other
  // decimals would turn "37.50 kN" into a different string.
  void SetUp() override {
    // kN, kNm, N/mm², psi with 2 decimals; mm, mm², lbf, lbf·in with none; in, in² with 3.
    core::TUnitCatalogue::RestoreStartState();
    // The first character is the decimal separator, as FixedNumbersTakeTheProgramsNumberFormat
    // shows by swapping the two. The second one doesn't appear in the expected values: large
    // numbers are written without grouping, as in "189000 mm²".
    core::SetFormatSettings({u'.', u','});
  }
  // Runs even when a failed ASSERT has left the test body early, which is why the reset stands
  // here and not at the end of a test. FixedNumbersTakeTheProgramsNumberFormat relies on it: that
  // test switches the program to the decimal comma and doesn't switch it back.
  void TearDown() override {
    core::TUnitCatalogue::RestoreStartState();
    core::SetFormatSettings({u'.', u','});
  }

  // Gives one verification the metric units and the decimal point. The numbers in the fields
  // aren't converted by this call: a test must enter its values in the units chosen here, for
  // example forces in kN and areas in mm².
  static void Metric(TCustomNachweis& n) {
    n.FUnitSystem = TUnitSystem::usMetric;
    // Replaces the whole settings object, so it has to come before the single units and the
    // separator are assigned; placed later it would discard them.
    n.FUnitSettings = core::TUnitSettings::Make();
    n.FUnitSettings.LengthUnit = core::TLengthUnit::lu_mm;
    n.FUnitSettings.AreaUnit = core::TSurfaceUnit::su_mm2;
    n.FUnitSettings.ForceUnit = core::TForceUnit::fu_kN;
    n.FUnitSettings.StressUnit = core::TStressUnit::su_N_mm2;
    n.FUnitSettings.MomentUnit = core::TMomentUnit::mu_kNm;
    n.FUnitSettings.DecimalSeparator = u'.';
  }
  // Starts from Metric and then replaces the unit system and the five units, so the decimal point
  // is the one setting taken over from there. The call to Metric must stay first, since it would
  // overwrite the imperial units again.
  static void Imperial(TCustomNachweis& n) {
    Metric(n);
    n.FUnitSystem = TUnitSystem::usImperial;
    n.FUnitSettings.LengthUnit = core::TLengthUnit::lu_in;
    n.FUnitSettings.AreaUnit = core::TSurfaceUnit::su_in2;
    n.FUnitSettings.ForceUnit = core::TForceUnit::fu_lbf;
    n.FUnitSettings.StressUnit = core::TStressUnit::su_psi;
    n.FUnitSettings.MomentUnit = core::TMomentUnit::mu_lbf_in;
  }
};

// A verification that was not possible writes the same lines, and "∞" for its utilisation.
void ExpectNotPossible(TCustomNachweis& v, Lines aExpected) {
  // A utilisation of -1 marks the verification as not possible. The change stays in the caller's
  // object, so the comparison with the finite utilisation has to run before this helper. The
  // expected list is a copy, and the caller's own list keeps its last line.
  v.FEta = -1;
  // Needs a non-empty list. The last line is cut at its first " | = | ", which leaves the symbol,
  // and gets the new ending: "β_N,s | = |  | 0.40 |  | ltFinalResult" becomes "β_N,s | = |  | ∞ |
  // | ltFinalResult". The symbol differs from class to class, so it is taken from the list and not
  // written here.
  std::string& last = aExpected.back();
  last = last.substr(0, last.find(" | = | ")) + " | = |  | ∞ |  | ltFinalResult";
  // This is a further Report on the same object. Equality of the whole list also demands that the
  // lines are written anew and not appended to those of the earlier call.
  EXPECT_EQ(Report(v), aExpected);
}

// A plain TEST without the fixture: the clause follows from the two arguments, and no units or
// number format take part.
TEST(ACI318PhiClause, ByEditionAndLoadFactorSet) {
  using E = TReportEditionACI318;
  // In the 2011 edition the clause depends on the load factor set, and a set without a clause of
  // its own gives an empty text. The report line then keeps its place with an empty clause cell,
  // as the 2011 part of SteelTension expects for Section 5.3.
  EXPECT_EQ(PhiClause(LF::lfACI318_Section_9_2, E::re2011), "D.4.3");
  EXPECT_EQ(PhiClause(LF::lfACI318_Appendix_C, E::re2011), "D.4.4");
  EXPECT_EQ(PhiClause(LF::lfACI318_Section_5_3, E::re2011), "");
  EXPECT_EQ(PhiClause(LF::lfCSA_23_3, E::re2011), "");
  // In the 2014 edition the four sets share one clause, so a 2014 verification cites 17.3.3
  // whatever its FLoadFactor holds.
  for (LF lf : {LF::lfACI318_Section_9_2, LF::lfACI318_Appendix_C, LF::lfACI318_Section_5_3, LF::lfCSA_23_3})
    EXPECT_EQ(PhiClause(lf, E::re2014), "17.3.3");
}

// The 2008 and the interaction classes keep the base's empty list, created on first use.
TEST_F(ACI318ReportTest, The2008ClassesWriteNoLines) {
  // Covers one 2008 class for each of steel, breakout, bond, edge and pry-out, and the interaction
  // class, which has no edition in its name. If one of them gains a writer, its expectation of an
  // empty list has to move to a test of its own.
  TSteelFailureTension_ACI318_08 steel;
  TConcreteBreakoutSeismicTension_ACI318_08 breakout;
  TBondStrengthFailure_ACI318_08 bond;
  TConcreteEdgeFailure_Seismic_ACI318_08 edge;
  TPryoutFailure_Group_Adhesive_Seismic_ACI318_08 pryout;
  TInteraktionACI318 interaction;
  // With a load and a utilisation on the steel class the list stays empty although there are
  // values that could be shown.
  steel.FN_ua = 10;
  steel.FEta = 50;
  // The casts are needed: a braced list in a range-based for must have elements of one type, and
  // pointers to six different classes would not compile there.
  for (TCustomNachweis* n : {static_cast<TCustomNachweis*>(&steel), static_cast<TCustomNachweis*>(&breakout),
                             static_cast<TCustomNachweis*>(&bond), static_cast<TCustomNachweis*>(&edge),
                             static_cast<TCustomNachweis*>(&pryout), static_cast<TCustomNachweis*>(&interaction)}) {
    // The order of the three checks matters. Before the first Report there is no list and the
    // pointer is null; Report creates it; afterwards the pointer is set although the list holds no
    // line. Code that reads ReportResult directly must therefore expect both null and an empty
    // list.
    ASSERT_EQ(n->ReportResult(), nullptr);
    EXPECT_EQ(Report(*n), Lines{});
    ASSERT_NE(n->ReportResult(), nullptr);
  }
}

// ---------------------------------------------------------------- steel

TEST_F(ACI318ReportTest, SteelTension) {
  // Imperial, 2014: ϕ N_sa = 0.75 · 10000 = 7500 lbf; β = 4000 / 7500 = 0.533.
  TSteelFailureTension_ACI318_14 v14;
  // The strength line is expected to show FCapacity and the last line FEta, both set by hand. FEta
  // is a percentage while the line shows a ratio with two decimals: 4000 / 7500 · 100 = 53.33 is
  // written as 0.53.
  Imperial(v14);
  v14.FN_ua = 4000;
  v14.FPhi = 0.75;
  v14.FN_sa = 10000;
  v14.FLoadFactor = LF::lfACI318_Section_9_2;
  v14.FCapacity = 7500;
  v14.FEta = 4000.0 / 7500 * 100;
  EXPECT_EQ(Report(v14), (Lines{
                             "β_N,s | = | N_ua / (ϕ * N_sa) |  |  | ltAuslastung",
                             "N_ua | = |  | 4000 lbf |  | ltBemessungswert",
                             "ϕ | = | 0.75 |  | 17.3.3 | ltACI318_14",
                             "N_sa | = | 10000 lbf |  |  | ltApprovalACI",
                             "ϕ * N_sa | = |  | 7500 lbf | 17.4.1 | ltACI318_14",
                             "β_N,s | = |  | 0.53 |  | ltFinalResult",
                         }));

  // Metric, 2011, with the load factors of ACI 318 5.3 (no ϕ clause): ϕ N_sa = 0.75 · 50 =
  // 37.5 kN; β = 15 / 37.5 = 0.40. A verification that was not possible ends with ∞.
  TSteelFailureTension_ACI318_11 v11;
  // The same writer in the other edition: the clauses change from 17.4.1 to D.5.1 and the line
  // kind from ltACI318_14 to ltACI318_11, while the symbols and the order of the six lines stay
  // the same.
  Metric(v11);
  v11.FN_ua = 15;
  v11.FPhi = 0.75;
  v11.FN_sa = 50;
  v11.FLoadFactor = LF::lfACI318_Section_5_3;
  v11.FCapacity = 37.5;
  v11.FEta = 40;
  Lines expected{
      "β_N,s | = | N_ua / (ϕ * N_sa) |  |  | ltAuslastung",
      "N_ua | = |  | 15.00 kN |  | ltBemessungswert",
      "ϕ | = | 0.75 |  |  | ltACI318_11",
      "N_sa | = | 50.00 kN |  |  | ltApprovalACI",
      "ϕ * N_sa | = |  | 37.50 kN | D.5.1 | ltACI318_11",
      "β_N,s | = |  | 0.40 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v11), expected);
  // Comes after the comparison above because it overwrites FEta with -1. The strength line still
  // reads 37.50 kN, since FCapacity isn't touched.
  ExpectNotPossible(v11, expected);
}

// Checks when the steel factor gets a line of its own. FConsiderPhiSteel decides whether the line
// is written, and the number in it fits the stored strength divided by ϕ · N_sa, so an older or
// differently calculated result shows the factor it really contains.
TEST_F(ACI318ReportTest, SeismicSteelTensionShowsTheSteelFactorOfItsStrength) {
  // The calculation writes ϕ N_sa without a steel factor: the static lines, six of them.
  TSteelFailureSeismicTension_ACI318_11 v;
  // FLoadFactor is left as the constructor sets it, and the ϕ line of this class is then expected
  // with an empty clause cell.
  Metric(v);
  v.FN_ua = 15;
  v.FPhi = 0.75;
  v.FN_sa = 50;
  v.FCapacity = 37.5;
  v.FEta = 40;
  // With the flag off, both the ϕ_steel line and the ϕ_steel in the first formula are absent, and
  // the list equals that of the static class.
  v.FConsiderPhiSteel = false;
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,s | = | N_ua / (ϕ * N_sa) |  |  | ltAuslastung",
                           "N_ua | = |  | 15.00 kN |  | ltBemessungswert",
                           "ϕ | = | 0.75 |  |  | ltACI318_11",
                           "N_sa | = | 50.00 kN |  |  | ltApprovalACI",
                           "ϕ * N_sa | = |  | 37.50 kN | D.5.1 | ltACI318_11",
                           "β_N,s | = |  | 0.40 |  | ltFinalResult",
                       }));

  // A result whose strength holds 1.2 ϕ N_sa = 1.2 · 0.75 · 10000 = 9000 lbf shows that factor
  // (2014, imperial): seven lines; β = 4000 / 9000 = 0.444.
  TSteelFailureSeismicTension_ACI318_14 s;
  Imperial(s);
  s.FN_ua = 4000;
  s.FPhi = 0.75;
  s.FN_sa = 10000;
  // 9000 / (0.75 · 10000) = 1.20 is the factor expected in the third line. There is no field for
  // the factor itself here, so a change of FCapacity, FPhi or FN_sa alone would change the number
  // shown.
  s.FCapacity = 9000;
  s.FEta = 4000.0 / 9000 * 100;
  s.FConsiderPhiSteel = true;
  Lines expected{
      "β_N,s | = | N_ua / (ϕ_steel * ϕ * N_sa) |  |  | ltAuslastung",
      "N_ua | = |  | 4000 lbf |  | ltBemessungswert",
      "ϕ_steel | = | 1.20 |  | 17.2.3.4.3 (a) | ltACI318_14",
      "ϕ | = | 0.75 |  | 17.3.3 | ltACI318_14",
      "N_sa | = | 10000 lbf |  |  | ltApprovalACI",
      "ϕ * N_sa | = |  | 9000 lbf | 17.4.1 | ltACI318_14",
      "β_N,s | = |  | 0.44 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(s), expected);
  // ϕ N_sa = 7500 lbf: the factor is 1.
  s.FCapacity = 7500;
  // The utilisation has to be updated together with the capacity, because the last line follows
  // FEta and isn't worked out again from load and strength. With the old value it would still read
  // 0.44.
  s.FEta = 4000.0 / 7500 * 100;
  // Three of the seven lines change with the capacity: the factor at index 2, the strength at
  // index 5 and the utilisation at index 6. The factor line remains even when the factor is 1.00,
  // since the flag is still set.
  expected[2] = "ϕ_steel | = | 1.00 |  | 17.2.3.4.3 (a) | ltACI318_14";
  expected[5] = "ϕ * N_sa | = |  | 7500 lbf | 17.4.1 | ltACI318_14";
  expected[6] = "β_N,s | = |  | 0.53 |  | ltFinalResult";
  EXPECT_EQ(Report(s), expected);
}

// The shear strength carries a grout factor next to ϕ. Its line is written even when the factor is
// 1, as the second half of the test shows with "1.00", so the list has seven lines in both cases.
TEST_F(ACI318ReportTest, SteelShear) {
  // Metric, 2014: ϕ ϕ_grout V_sa = 0.65 · 0.80 · 30 = 15.6 kN; β = 7.8 / 15.6 = 0.50.
  TSteelFailureShear_ACI318_14 v;
  Metric(v);
  v.FV_ua = 7.8;
  v.FPhi = 0.65;
  v.Fgrout = 0.8;
  v.FV_sa = 30;
  v.FCapacity = 15.6;
  v.FEta = 50;
  const Lines expected14{
      "β_V,s | = | V_ua / (ϕ * ϕ_grout * V_sa) |  |  | ltAuslastung",
      "V_ua | = |  | 7.80 kN |  | ltBemessungswert",
      "ϕ | = | 0.65 |  | 17.3.3 | ltACI318_14",
      "ϕ_grout | = | 0.80 |  | 17.5.1.3 | ltACI318_14",
      "V_sa | = | 30.00 kN |  |  | ltApprovalACI",
      "ϕ * ϕ_grout * V_sa | = |  | 15.60 kN | 17.5.1 | ltACI318_14",
      "β_V,s | = |  | 0.50 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected14);

  // Imperial, 2011, seismic (mechanical and adhesive write the same lines, their seismic values
  // not): 0.65 · 1.0 · 6000 = 3900 lbf; β = 1950 / 3900 = 0.50.
  TSteelFailure_Mechanic_SeismicShear_ACI318_11 m;
  TSteelFailure_Adhesive_SeismicShear_ACI318_11 a;
  // The seismic reduction is set for the adhesive class alone, and no line shows it. V_sa is
  // entered as 6000 lbf for both classes and the capacity is 0.65 · 6000 = 3900 lbf, so 0.7 must
  // not turn up in the text or in the numbers.
  a.FAlpha_V_seis = 0.7;
  // Both objects are reached through their common base class, which holds the fields set in the
  // loop. One expected list then serves both, and a difference between the two seismic writers
  // would fail for the class concerned.
  for (TSteelFailureShear_ACI318* s : {static_cast<TSteelFailureShear_ACI318*>(&m),
                                       static_cast<TSteelFailureShear_ACI318*>(&a)}) {
    Imperial(*s);
    s->FV_ua = 1950;
    s->FPhi = 0.65;
    s->Fgrout = 1;
    s->FV_sa = 6000;
    // Appendix C gives D.4.4 in the ϕ line, the second clause that PhiClause knows for the 2011
    // edition; the other clauses in the list don't depend on this setting.
    s->FLoadFactor = LF::lfACI318_Appendix_C;
    s->FCapacity = 3900;
    s->FEta = 50;
    EXPECT_EQ(Report(*s), (Lines{
                              "β_V,s | = | V_ua / (ϕ * ϕ_grout * V_sa) |  |  | ltAuslastung",
                              "V_ua | = |  | 1950 lbf |  | ltBemessungswert",
                              "ϕ | = | 0.65 |  | D.4.4 | ltACI318_11",
                              "ϕ_grout | = | 1.00 |  | D.6.1.3 | ltACI318_11",
                              "V_sa | = | 6000 lbf |  |  | ltApprovalACI",
                              "ϕ * ϕ_grout * V_sa | = |  | 3900 lbf | D.6.1 | ltACI318_11",
                              "β_V,s | = |  | 0.50 |  | ltFinalResult",
                          }));
  }
}

// The bending resistance is reduced by the tension acting at the same time, so the list shows M_s
// twice: first as the formula and, after its inputs, as a value. The other inputs follow the
// formula that uses them, which makes the order of the 13 lines part of the expectation.
TEST_F(ACI318ReportTest, SteelShearWithLeverArm) {
  // Imperial, 2011: d = 0.5 in, f_u = 60000 psi: M^0_s = 1.2 · π · 0.5³ / 32 · 60000 =
  // 883.57 lbf·in; ϕ N_sa = 0.75 · 11000 = 8250 lbf; M_s = 883.57 · (1 − 2000 / 8250) =
  // 669.37 lbf·in; V^M_sa = 2 · 669.37 / 2 = 669.37 lbf; ϕ V^M_sa = 0.65 · 669.37 = 435.09 lbf;
  // β = 300 / 435.09 = 0.69.
  TSteelFailureLeverArmShear_ACI318_11 v;
  Imperial(v);
  v.FV_ua = 300;
  v.FPhi = 0.65;
  v.FAlphaM = 2;
  // 0.125 is 0.5³, so π · 0.125 / 32 is the section modulus of the round bar. FMs0 is the moment
  // before the tension is taken into account and is shown rounded as 884 lbf·in.
  v.FMs0 = 1.2 * std::numbers::pi * 0.125 / 32 * 60000;
  v.FN_ua = 2000;
  // The tension strength already includes ϕ: 0.75 · 11000 = 8250 lbf. The next line uses it as the
  // divisor, 1 - 2000 / 8250 = 0.7576, and FMs becomes 0.7576 · 883.57 = 669.37 lbf·in.
  v.FCapacityTension = 8250;
  v.FMs = v.FMs0 * (1 - 2000.0 / 8250);
  v.Fe = 2;
  // The first 2 is FAlphaM and the divisor 2 is the lever arm Fe, so they cancel and 0.65 · 669.37
  // = 435.09 lbf remains. If FAlphaM or Fe changes above, this expression has to change with it.
  v.FCapacity = 0.65 * 2 * v.FMs / 2;
  v.FEta = 300 / v.FCapacity * 100;
  Lines expected{
      "β^M_V,s | = | V^h_ua / (ϕ * V^M_sa) |  |  | ltAuslastung",
      "V^h_ua | = |  | 300 lbf |  | ltBemessungswert",
      "ϕ | = | 0.65 |  | D.4.3 | ltACI318_11",
      "V^M_sa | = | α_M * M_s / l |  |  | ltGeneral",
      "α_M | = | 2.00 |  |  | ltInput",
      "M_s | = | M^0_s * (1 - N_ua / (ϕ * N_sa)) |  |  | ltGeneral",
      "M^0_s | = | 884 lbf·in |  |  | ltGeneral",
      "N_ua | = | 2000 lbf |  |  | ltGeneral",
      "ϕ * N_sa | = | 8250 lbf |  |  | ltGeneral",
      "M_s | = | 669 lbf·in |  |  | ltGeneral",
      "l | = | 2.000 in |  |  | ltGeneral",
      "ϕ * V^M_sa | = | 435 lbf |  |  | ltGeneral",
      "β^M_V,s | = |  | 0.69 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);

  // Not possible (−1) and a tension ratio above 1 (+∞): "∞"; 45 % is 0.45.
  for (double eta : {-1.0, std::numeric_limits<double>::infinity()}) {
    // Two different values lead to the same text. Just the last line is compared, because the
    // other lines don't depend on FEta.
    v.FEta = eta;
    EXPECT_EQ(Report(v).back(), "β^M_V,s | = |  | ∞ |  | ltFinalResult");
  }
  // The capacity still belongs to 69 %, yet the line must read 0.45: the utilisation shown is the
  // stored one. It also shows that a finite value is written normally again after ∞ on the same
  // object.
  v.FEta = 45;
  EXPECT_EQ(Report(v).back(), "β^M_V,s | = |  | 0.45 |  | ltFinalResult");

  // Metric, 2014: the same texts, the edition's kind and ϕ clause, the metric units.
  TSteelFailureLeverArmShear_ACI318_14 m;
  // The 2014 list has the same 13 lines. With metric units the moments take two decimals, 0.12
  // kNm, and the lever arm none, 25 mm, whereas the imperial list shows 884 lbf·in and 2.000 in.
  Metric(m);
  m.FV_ua = 1.5;
  m.FPhi = 0.65;
  m.FAlphaM = 1;
  m.FMs0 = 0.12;
  m.FN_ua = 9;
  m.FCapacityTension = 36;
  m.FMs = 0.09;  // 0.12 · (1 − 9 / 36)
  m.Fe = 25;
  m.FCapacity = 2.34;  // 0.65 · 1 · 0.09 kNm / 0.025 m; β = 1.5 / 2.34 = 0.64
  m.FEta = 1.5 / 2.34 * 100;
  EXPECT_EQ(Report(m), (Lines{
                           "β^M_V,s | = | V^h_ua / (ϕ * V^M_sa) |  |  | ltAuslastung",
                           "V^h_ua | = |  | 1.50 kN |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  | 17.3.3 | ltACI318_14",
                           "V^M_sa | = | α_M * M_s / l |  |  | ltGeneral",
                           "α_M | = | 1.00 |  |  | ltInput",
                           "M_s | = | M^0_s * (1 - N_ua / (ϕ * N_sa)) |  |  | ltGeneral",
                           "M^0_s | = | 0.12 kNm |  |  | ltGeneral",
                           "N_ua | = | 9.00 kN |  |  | ltGeneral",
                           "ϕ * N_sa | = | 36.00 kN |  |  | ltGeneral",
                           "M_s | = | 0.09 kNm |  |  | ltGeneral",
                           "l | = | 25 mm |  |  | ltGeneral",
                           "ϕ * V^M_sa | = | 2.34 kN |  |  | ltGeneral",
                           "β^M_V,s | = |  | 0.64 |  | ltFinalResult",
                       }));
}

// ---------------------------------------------------------------- concrete breakout

// Imperial single anchor, k_c 17, f'c 4000 psi, h_ef 4 in, cracked, far from edges:
// N_b = 17 · 1 · √4000 · 4^1.5 = 8601.4 lbf; A_Nc = A_Nc0 = (3 · 4)² = 144 in²;
// ψ_ed,N = ψ_c,N = ψ_cp,N = 1; ϕ N_cb = 0.65 · 8601.4 = 5590.9 lbf; β = 4000 / 5590.9 = 0.715.
template <class V>
void SingleImperialBreakout(V& v) {
  // A template, so that a breakout class of another edition can be filled with the same numbers as
  // long as it has these fields. The unit settings aren't touched; the caller must have called
  // Imperial, since the values are in lbf, in and psi.
  v.FN_ua = 4000;
  v.FPhi = 0.65;
  // One anchor selects the single-anchor texts: N_ua and N_cb without ",g", and no line for the
  // eccentricity factor, although Fpsi_ecN is set below.
  v.Fn = 1;
  v.Fk_c = 17;
  v.Ff_c = 4000;
  v.Fh_ef_ = 4;
  v.FLambda = 1;
  // The 8 is h_ef^1.5 = 4^1.5. It has to be changed together with Fh_ef_, because the report shows
  // both the depth and the finished N_b and doesn't reconcile them.
  v.FN_b = 17 * std::sqrt(4000.0) * 8;
  v.FA_Nc = 144;
  v.FA_Nc0 = 144;
  v.Fpsi_ecN = 1;
  v.Fpsi_edN = 1;
  v.Fpsi_cN = 1;
  v.Fpsi_cpN = 1;
  v.Fcamin = 10;  // ≥ 1.5 h_ef = 6 in and ≥ c_ac
  v.Fcac = 10;
  v.FN_cb = v.FN_b;
  v.FCapacity = 0.65 * v.FN_cb;
  v.FEta = 4000 / v.FCapacity * 100;
}

TEST_F(ACI318ReportTest, ConcreteBreakoutSingleAnchor) {
  TConcreteBreakoutTension_ACI318_14 v;
  Imperial(v);
  SingleImperialBreakout(v);
  Lines expected{
      "β_N,cb | = | N_ua / (ϕ * N_cb) |  |  | ltAuslastung",
      "N_ua | = |  | 4000 lbf |  | ltBemessungswert",
      "ϕ | = | 0.65 |  | 17.3.3 | ltACI318_14",
      "N_cb | = | A_Nc / A_Nc0 * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | 17.4.2.1 (17.4.2.1a) | ltACI318_14",
      "A_Nc | = | 144.000 in² |  | 17.4.2.1 | ltACI318_14",
      "A_Nc0 | = | 144.000 in² |  | 17.4.2.1 (17.4.2.1c) | ltACI318_14",
      "ψ_ed,N | = | 1.0 |  | 17.4.2.5 (17.4.2.5a) | ltACI318_14",
      "ψ_c,N | = | 1.00 |  | 17.4.2.6 | ltACI318_14",
      "ψ_cp,N | = | 1.0 |  | 17.4.2.7 (17.4.2.7a) | ltACI318_14",
      "N_b | = | k_c * λ_a * √(f_c^') * h_ef^1.5 |  | 17.4.2.2 (17.4.2.2a) | ltACI318_14",
      "k_c | = | 17.00 |  | 17.4.2.2 | ltACI318_14",
      "λ_a | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "f_c' | = | 4000.00 psi |  |  | ltInput",
      "h_ef | = | 4.000 in |  |  | ltGeneral",
      "N_b | = | 8601 lbf |  |  | ltGeneral",
      "N_cb | = | 8601 lbf |  |  | ltGeneral",
      "ϕ * N_cb | = |  | 5591 lbf | 17.4.2 | ltACI318_14",
      "β_N,cb | = |  | 0.72 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  ExpectNotPossible(v, expected);
}

// Metric group of four at 150 mm, one edge at 120 mm, h_ef 100 mm, uncracked, k_c 7, f'c 25:
// N_b = 7 · √25 · 100^1.5 = 35000 N = 35 kN; A_Nc = (120 + 300) · 450 = 189000 mm²,
// A_Nc0 = 9 · 100² = 90000 mm²; ψ_ec,N = 1; 1.5 h_ef = 150 > 120: ψ_ed,N = 0.7 + 0.3 · 120/150
// = 0.94 (D-10); ψ_c,N = 1.4; c_a,min < c_ac = 250: ψ_cp,N = 1.5 · 100 / 250 = 0.60 (D-12);
// N_cbg = 2.1 · 0.94 · 1.4 · 0.60 · 35 = 58.04 kN; seismic ϕ ϕ_seis N_cbg = 0.65 · 0.75 · 58.04
// = 28.29 kN; β = 20 / 28.29 = 0.707.
template <class V>
void GroupMetricBreakout(V& v) {
  // Fills the values that the static and the seismic class share, in kN, mm and N/mm². FCapacity
  // and FEta are left to the caller, because the seismic class multiplies by ϕ_seis and the static
  // one doesn't.
  v.FN_ua = 20;
  v.FPhi = 0.65;
  // More than one anchor selects the group texts with ",g" and adds the ψ_ec,N line, which shifts
  // the lines after it by one compared with a single anchor.
  v.Fn = 4;
  v.Fk_c = 7;
  v.Ff_c = 25;
  v.Fh_ef_ = 100;
  v.FLambda = 1;
  v.FN_b = 35;
  v.FA_Nc = 189000;
  v.FA_Nc0 = 90000;
  v.Fpsi_ecN = 1;
  v.Fpsi_edN = 0.94;
  v.Fpsi_cN = 1.4;
  v.Fpsi_cpN = 0.6;
  v.Fcamin = 120;
  v.Fcac = 250;
  // 2.1 is A_Nc / A_Nc0 = 189000 / 90000. The other numbers are the factors set above in the same
  // order, and the product is 58.04 kN. A test that changes one of the factors afterwards leaves
  // this strength as it is.
  v.FN_cb = 2.1 * 0.94 * 1.4 * 0.6 * 35;
}

// Compares the group lists of both classes. The seismic one has 20 lines and the static one 19;
// they differ by the ϕ_seis line and by the ϕ_seis in the first formula and in the strength
// symbol.
TEST_F(ACI318ReportTest, ConcreteBreakoutSeismicGroup) {
  TConcreteBreakoutSeismicTension_ACI318_11 v;
  Metric(v);
  GroupMetricBreakout(v);
  v.FPhi_Seismic = 0.75;
  // 0.65 · 0.75 · 58.04 = 28.29 kN. FN_cb itself stays without the seismic factor and is shown as
  // 58.04 kN two lines before the end, in the static list as well.
  v.FCapacity = 0.65 * 0.75 * v.FN_cb;
  v.FEta = 20 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,cbg | = | N_ua,g / (ϕ * ϕ_seis * N_cb,g) |  |  | ltAuslastung",
                           "N_ua,g | = |  | 20.00 kN |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  | D.4.3 | ltACI318_11",
                           "ϕ_seis | = | 0.75 |  | D.3.3.4.4 | ltACI318_11",
                           "N_cb,g | = | A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | D.5.2.1 (D-4) | ltACI318_11",
                           "A_Nc | = | 189000 mm² |  | D.5.2.1 | ltACI318_11",
                           "A_Nc0 | = | 90000 mm² |  | D.5.2.1 (D-5) | ltACI318_11",
                           "ψ_ec,N | = | 1.00 |  | D.5.2.4 (D-8) | ltACI318_11",
                           "ψ_ed,N | = | 0.94 |  | D.5.2.5 (D-10) | ltACI318_11",
                           "ψ_c,N | = | 1.40 |  | D.5.2.6 | ltACI318_11",
                           "ψ_cp,N | = | 0.60 |  | D.5.2.7 (D-12) | ltACI318_11",
                           "N_b | = | k_c * λ_a * √(f_c^') * h_ef^1.5 |  | D.5.2.2 (D-6) | ltACI318_11",
                           "k_c | = | 7.00 |  | D.5.2.2 | ltACI318_11",
                           "λ_a | = | 1.00 |  | D.3.6 | ltACI318_11",
                           "f_c' | = | 25.00 N/mm² |  |  | ltInput",
                           "h_ef | = | 100 mm |  |  | ltGeneral",
                           "N_b | = | 35.00 kN |  |  | ltGeneral",
                           "N_cbg | = | 58.04 kN |  |  | ltGeneral",
                           "ϕ * ϕ_seis * N_cbg | = |  | 28.29 kN | D.5.2 | ltACI318_11",
                           "β_N,cbg | = |  | 0.71 |  | ltFinalResult",
                       }));

  // The static 2014 group: no ϕ_seis, the 2014 clauses. ϕ N_cbg = 0.65 · 58.04 = 37.72 kN.
  TConcreteBreakoutTension_ACI318_14 s;
  Metric(s);
  GroupMetricBreakout(s);
  s.FCapacity = 0.65 * s.FN_cb;
  s.FEta = 20 / s.FCapacity * 100;
  EXPECT_EQ(Report(s), (Lines{
                           "β_N,cbg | = | N_ua,g / (ϕ * N_cb,g) |  |  | ltAuslastung",
                           "N_ua,g | = |  | 20.00 kN |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  | 17.3.3 | ltACI318_14",
                           "N_cb,g | = | A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | 17.4.2.1 (17.4.2.1b) | ltACI318_14",
                           "A_Nc | = | 189000 mm² |  | 17.4.2.1 | ltACI318_14",
                           "A_Nc0 | = | 90000 mm² |  | 17.4.2.1 (17.4.2.1c) | ltACI318_14",
                           "ψ_ec,N | = | 1.00 |  | 17.4.2.4 (17.4.2.4) | ltACI318_14",
                           "ψ_ed,N | = | 0.94 |  | 17.4.2.5 (17.4.2.5b) | ltACI318_14",
                           "ψ_c,N | = | 1.40 |  | 17.4.2.6 | ltACI318_14",
                           "ψ_cp,N | = | 0.60 |  | 17.4.2.7 (17.4.2.7b) | ltACI318_14",
                           "N_b | = | k_c * λ_a * √(f_c^') * h_ef^1.5 |  | 17.4.2.2 (17.4.2.2a) | ltACI318_14",
                           "k_c | = | 7.00 |  | 17.4.2.2 | ltACI318_14",
                           "λ_a | = | 1.00 |  | 17.2.6 | ltACI318_14",
                           "f_c' | = | 25.00 N/mm² |  |  | ltInput",
                           "h_ef | = | 100 mm |  |  | ltGeneral",
                           "N_b | = | 35.00 kN |  |  | ltGeneral",
                           "N_cbg | = | 58.04 kN |  |  | ltGeneral",
                           "ϕ * N_cbg | = |  | 37.72 kN | 17.4.2 | ltACI318_14",
                           "β_N,cbg | = |  | 0.53 |  | ltFinalResult",
                       }));
}

// "%.nf" numbers take the program's number format, not the unit settings: with the decimal
// comma there the factors and the exponent read with a comma, the values with a point.
TEST_F(ACI318ReportTest, FixedNumbersTakeTheProgramsNumberFormat) {
  // Changes the format of the whole program after SetUp has set the point. The verification keeps
  // its own separator, which Metric sets to the point, so the two sources can be told apart in one
  // list.
  core::SetFormatSettings({u',', u'.'});
  TConcreteBreakoutTension_ACI318_11 v;
  Metric(v);
  GroupMetricBreakout(v);
  v.FCapacity = 0.65 * v.FN_cb;
  v.FEta = 20 / v.FCapacity * 100;
  const Lines lines = Report(v);
  // An ASSERT and not an EXPECT: with fewer lines the index accesses below would read past the end
  // of the vector.
  ASSERT_EQ(lines.size(), 19u);
  // ϕ keeps the point, so it is written with the settings of the verification. ψ_ed,N and the
  // exponent 1.5 in the lines below take the comma, so they follow the program's format. Moving a
  // number from one way of writing to the other would change the report for users with a decimal
  // comma.
  EXPECT_EQ(lines[2], "ϕ | = | 0.65 |  | D.4.3 | ltACI318_11");
  EXPECT_EQ(lines[7], "ψ_ed,N | = | 0,94 |  | D.5.2.5 (D-10) | ltACI318_11");
  EXPECT_EQ(lines[10], "N_b | = | k_c * λ_a * √(f_c^') * h_ef^1,5 |  | D.5.2.2 (D-6) | ltACI318_11");

  // The factor inside the formula text is a fixed-decimal number too. No other calculation value
  // is set, so just the first line is compared; the remaining lines would show the starting values
  // of the class.
  TBondStrengthSustainedFailure_ACI318_14 s;
  Metric(s);
  s.FFactor_Sustained = 0.55;
  EXPECT_EQ(Report(s).front(), "β_N,as | = | N_ua,s / (0,55 * ϕ * N_ba) |  | 17.3.1.2 (17.3.1.2) | ltAuslastung");
}

// Starts from the group data and overwrites the fields that choose the equation. The distances
// decide which equation number is cited, and a distance exactly at the limit belongs to the case
// without reduction.
TEST_F(ACI318ReportTest, BreakoutBranchesChooseTheEquationShown) {
  // h_ef 100 mm: c_a,min 150 mm = 1.5 h_ef gives (D-9) with one decimal, 120 mm (D-10) with
  // two; c_a,min = c_ac gives (D-11) with one decimal.
  TConcreteBreakoutTension_ACI318_11 v;
  Metric(v);
  GroupMetricBreakout(v);
  v.Fn = 1;
  v.Fpsi_edN = 1;
  v.Fpsi_cpN = 1;
  // 150 mm is exactly 1.5 · 100 mm and also equal to Fcac, so both limits are tested at equality.
  // A writer that compared with "greater than" would cite (D-10) and (D-12) here.
  v.Fcamin = 150;
  v.Fcac = 150;
  Lines lines = Report(v);
  // One anchor gives 18 lines and no ψ_ec,N line, so ψ_ed,N stands at index 6 and ψ_cp,N at index
  // 8, one lower than in the group list of 19 lines.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[6], "ψ_ed,N | = | 1.0 |  | D.5.2.5 (D-9) | ltACI318_11");
  EXPECT_EQ(lines[8], "ψ_cp,N | = | 1.0 |  | D.5.2.7 (D-11) | ltACI318_11");
  // 120 mm lies below both limits of 150 mm. The edge factor follows as 0.7 + 0.3 · 120 / 150 =
  // 0.94. The distance and the factors are set together, since the writer shows the stored
  // factors.
  v.Fcamin = 120;
  v.Fpsi_edN = 0.94;
  v.Fpsi_cpN = 0.8;
  lines = Report(v);
  EXPECT_EQ(lines[6], "ψ_ed,N | = | 0.94 |  | D.5.2.5 (D-10) | ltACI318_11");
  EXPECT_EQ(lines[8], "ψ_cp,N | = | 0.80 |  | D.5.2.7 (D-12) | ltACI318_11");
}

// ---------------------------------------------------------------- pull-out

TEST_F(ACI318ReportTest, Pullout) {
  // Imperial, 2014: N_p,cr 5000 lbf, n 0.5, f'c 4000 psi, f'c,min 2500 psi:
  // N_p,fc = 5000 · (4000 / 2500)^0.5 = 6324.6 lbf; ψ_c,P = 1; ϕ N_p,fc = 0.65 · 6324.6 =
  // 4111.0 lbf; β = 4000 / 4111.0 = 0.973.
  TPulloutFailureTension_ACI318_14 v;
  // Pull-out starts from an approval value for a minimum concrete strength and scales it to the
  // actual one. The scaled strength N_p,fc is written as a formula first and as a value after its
  // inputs, which gives 13 lines.
  Imperial(v);
  v.FN_ua = 4000;
  v.FPhi = 0.65;
  v.FN_p = 5000;
  v.Ff_c = 4000;
  // Here Fn is the exponent of the strength ratio, shown in the line "n"; in the breakout classes
  // the field of the same name is the number of anchors.
  v.Fn = 0.5;
  // The minimum strength has no line of its own. It is printed inside the formula with two
  // decimals and without a unit, "2500.00", so its value must already be in the stress unit of the
  // report.
  v.FMinStrength = 2500;
  // √1.6 is (4000 / 2500)^0.5. The factor must fit Ff_c, FMinStrength and Fn above: 5000 · 1.2649
  // = 6324.6 lbf, shown as 6325 lbf both for N_p,fc and, with ϕ_c,P = 1.00, for N_pn.
  v.Ff_c_Factor = std::sqrt(1.6);
  v.FNp_fc = 5000 * v.Ff_c_Factor;
  v.FCapacity = 0.65 * v.FNp_fc;
  v.FEta = 4000 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,p | = | N_ua / (ϕ * N_pn) |  |  | ltAuslastung",
                           "N_ua | = |  | 4000 lbf |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  | 17.3.3 | ltACI318_14",
                           "N_pn | = | ϕ_c,P * N_p,fc |  | 17.4.3.1 (17.4.3.1) | ltACI318_14",
                           "ϕ_c,P | = | 1.00 |  |  | ltACI318_14",
                           "N_p,fc | = | N_p * (f_c' / 2500.00)^n |  |  | ltApprovalACI",
                           "N_p | = | 5000 lbf |  |  | ltApprovalACI",
                           "fc' | = | 4000.00 psi |  |  | ltInput",
                           "n | = | 0.50 |  |  | ltApprovalACI",
                           "N_p,fc | = | 6325 lbf |  |  | ltApprovalACI",
                           "N_pn | = | 6325 lbf |  |  | ltApprovalACI",
                           "ϕ * N_p,fc | = |  | 4111 lbf | 17.4.3 | ltACI318_14",
                           "β_N,p | = |  | 0.97 |  | ltFinalResult",
                       }));
}

// Both editions get identical numbers. The 2011 list is compared in full, with 14 lines; for 2014
// three lines that differ by edition are picked out.
TEST_F(ACI318ReportTest, SeismicPulloutCitesTheClauseOfItsFactor) {
  // Metric: f'c,min = 2500 psi = 17.24 N/mm²; N_p 22.24 kN, n 0.5, f'c 27.58 N/mm²:
  // N_p,fc = 22.24 · √(27.58 / 17.24) = 28.13 kN; ϕ ϕ_seis N_p,fc = 0.65 · 0.75 · 28.13 =
  // 13.71 kN; β = 10 / 13.71 = 0.73. The 0.75 is defined in D.3.3.4.4 / 17.2.3.4.4.
  auto fill = [](TPulloutFailure_Seismic_ACI318& v) {
    // The parameter is the seismic base class, so one lambda fills the objects of both editions.
    // Metric is called first inside it and no further unit call is needed.
    Metric(v);
    v.FN_ua = 10;
    v.FPhi = 0.65;
    v.FPhi_Seismic = 0.75;
    v.FN_p = 22.24;
    v.Ff_c = 27.58;
    v.Fn = 0.5;
    // The full value goes into the ratio and the rounded "17.24" into the text: 27.58 / 17.2369 =
    // 1.600, the same ratio as 4000 / 2500 in the imperial test.
    v.FMinStrength = 17.2369;
    v.Ff_c_Factor = std::sqrt(27.58 / 17.2369);
    v.FNp_fc = 22.24 * v.Ff_c_Factor;
    v.FCapacity = 0.65 * 0.75 * v.FNp_fc;
    v.FEta = 10 / v.FCapacity * 100;
  };
  TPulloutFailure_Seismic_ACI318_11 v11;
  fill(v11);
  EXPECT_EQ(Report(v11), (Lines{
                             "β_N,p | = | N_ua / (ϕ * ϕ_seis * N_pn) |  |  | ltAuslastung",
                             "N_ua | = |  | 10.00 kN |  | ltBemessungswert",
                             "ϕ | = | 0.65 |  | D.4.3 | ltACI318_11",
                             "ϕ_seis | = | 0.75 |  | D.3.3.4.4 | ltACI318_11",
                             "N_pn | = | ϕ_c,P * N_p,fc |  | D.5.3 (D-13) | ltACI318_11",
                             "ϕ_c,P | = | 1.00 |  |  | ltACI318_11",
                             "N_p,fc | = | N_p * (f_c' / 17.24)^n |  |  | ltApprovalACI",
                             "N_p | = | 22.24 kN |  |  | ltApprovalACI",
                             "fc' | = | 27.58 N/mm² |  |  | ltInput",
                             "n | = | 0.50 |  |  | ltApprovalACI",
                             "N_p,fc | = | 28.13 kN |  |  | ltApprovalACI",
                             "N_pn | = | 28.13 kN |  |  | ltApprovalACI",
                             "ϕ * ϕ_seis * N_p,fc | = |  | 13.71 kN | D.5.3 | ltACI318_11",
                             "β_N,p | = |  | 0.73 |  | ltFinalResult",
                         }));
  TPulloutFailure_Seismic_ACI318_14 v14;
  fill(v14);
  const Lines lines = Report(v14);
  ASSERT_EQ(lines.size(), 14u);
  // The 2014 writer names this line "ϕ_seismic", while the strength symbol at index 12 keeps
  // "ϕ_seis". The expectation fixes both spellings.
  EXPECT_EQ(lines[3], "ϕ_seismic | = | 0.75 |  | 17.2.3.4.4 | ltACI318_14");
  EXPECT_EQ(lines[4], "N_pn | = | ϕ_c,P * N_p,fc |  | 17.4.3.1 (17.4.3.1) | ltACI318_14");
  EXPECT_EQ(lines[12], "ϕ * ϕ_seis * N_p,fc | = |  | 13.71 kN | 17.4.3 | ltACI318_14");
}

// ---------------------------------------------------------------- bond strength

// Metric single adhesive anchor: τ = 7 · (27.58 / 17.24)^0.1 = 7.337 N/mm², κ = λ_a = k_sust = 1,
// d_a 12 mm, h_ef 100 mm: N_ba = 7.337 · π · 12 · 100 = 27660 N = 27.66 kN; no edge: A_Na =
// A_Na0 = (2 · 60)² = 14400 mm², c_Na 60 < c_a,min 200 = c_ac: ψ_ed,Na = ψ_cp,Na = 1.0 (D-24,
// D-26); ϕ N_a = 0.65 · 27.66 = 17.98 kN; β = 9 / 17.98 = 0.50.
TEST_F(ACI318ReportTest, BondStrengthSingleAnchor) {
  // Covers the shortest bond list, 18 lines: one anchor, no edge influence and no seismic
  // reduction. The ϕ line carries the kind ltApprovalACI and no clause, unlike the breakout and
  // steel lists, because the factor is attributed to the approval.
  TBondStrengthFailure_ACI318_14 v;
  Metric(v);
  v.Fn = 1;
  v.FN_ua = 9;
  v.Fphi = 0.65;
  v.FTau = 7.337;
  v.Fksust = 1;
  v.FKappa = 1;
  v.FLambda = 1;
  v.Fd = 12;
  v.Fh_ef = 100;
  // 1200 is d_a · h_ef = 12 · 100 mm², and the division by 1000 turns N into kN. The imperial
  // tests need no such step, since psi · in² gives lbf directly.
  v.FN_ba = 7.337 * std::numbers::pi * 1200 / 1000;
  v.Fc_Na = 60;
  // s_Na is twice c_Na, and its square is the reference area: 120² = 14400 mm². For a single
  // anchor without an edge the actual area equals it and the ratio is 1.
  v.Fs_Na = 120;
  v.FA_Na = 14400;
  v.FA_Na0 = 14400;
  v.Fcamin = 200;
  v.Fc_ac = 200;
  v.Fpsi_edNa = 1;
  v.Fpsi_cpNa = 1;
  v.Fpsi_ecNa = 1;
  v.FN_a = v.FN_ba;
  v.FCapacity = 0.65 * v.FN_a;
  v.FEta = 9 / v.FCapacity * 100;
  Lines expected{
      "β_N,a | = | N_ua / (ϕ * N_a) |  |  | ltAuslastung",
      "N_ua | = |  | 9.00 kN |  | ltBemessungswert",
      "ϕ | = | 0.65 |  |  | ltApprovalACI",
      "N_a | = | A_Na / A_Na0 * ψ_ed,Na * ψ_cp,Na * N_ba |  | 17.4.5.1 (17.4.5.1a) | ltACI318_14",
      "A_Na | = | 14400 mm² |  | 17.4.5.1 | ltACI318_14",
      "A_Na0 | = | 14400 mm² |  | 17.4.5.1 (17.4.5.1c) | ltACI318_14",
      "ψ_ed,Na | = | 1.0 |  | 17.4.5.4 (17.4.5.4a) | ltACI318_14",
      "ψ_cp,Na | = | 1.0 |  | 17.4.5.5 (17.4.5.5a) | ltACI318_14",
      "N_ba | = | κ * λ_a * τ * π * d_a * h_ef |  | 17.4.5.2 (17.4.5.2) | ltACI318_14",
      "κ | = | 1.00 |  |  | ltApprovalACI",
      "λ_a | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "τ | = | 7.34 N/mm² |  |  | ltApprovalACI",
      "d_a | = | 12 mm |  |  | ltApprovalACI",
      "h_ef | = | 100 mm |  |  | ltGeneral",
      "N_ba | = | 27.66 kN |  |  | ltGeneral",
      "N_a | = | 27.66 kN |  |  | ltGeneral",
      "ϕ * N_a | = |  | 17.98 kN | 17.4.5 | ltACI318_14",
      "β_N,a | = |  | 0.50 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  ExpectNotPossible(v, expected);
}

// Imperial seismic group of four, 2011: τ = 0.80 · 1000 psi = 800 psi, κ = λ_a = k_sust = 1,
// d_a 0.5 in, h_ef 4 in: N_ba = 800 · π · 0.5 · 4 = 5026.5 lbf; c_Na 3 in, edge at 2 in:
// A_Na0 = 6² = 36 in², A_Na = (2 + 6) · 9 = 72 in²; ψ_ec,Na = 1; c_Na > c_a,min: ψ_ed,Na =
// 0.7 + 0.3 · 2/3 = 0.80 (D-25); c_a,min < c_ac = 10 in: ψ_cp,Na = 3 / 10 = 0.30 (D-27);
// N_ag = 2 · 0.80 · 0.30 · 5026.5 = 2412.7 lbf; ϕ ϕ_seis N_ag = 0.65 · 0.75 · 2412.7 =
// 1176.2 lbf; β = 1000 / 1176.2 = 0.85.
TEST_F(ACI318ReportTest, BondStrengthSeismicGroup) {
  // The opposite case to the single anchor: a group with eccentricity line, an edge closer than
  // c_Na and the seismic factor. The reduced factors cite (D-25) and (D-27) and have two decimals.
  // The list grows to 20 lines by ϕ_seis and ψ_ec,Na.
  TBondStrengthFailure_Seismic_ACI318_11 v;
  Imperial(v);
  v.Fn = 4;
  v.FN_ua = 1000;
  v.Fphi = 0.65;
  v.Fphi_seismic = 0.75;
  // The seismic class shows how the stress was reduced: "0.80 * 1000.00 psi = 800.00 psi". The
  // three fields must agree, FTau being the product of the other two, because the strength below
  // is worked out from the reduced 800 psi.
  v.FAlpha_N_seis = 0.8;
  v.FTau_BondStrength = 1000;
  v.FTau = 800;
  v.Fksust = 1;
  v.FKappa = 1;
  v.FLambda = 1;
  v.Fd = 0.5;
  v.Fh_ef = 4;
  // The 2 is d_a · h_ef = 0.5 · 4 in².
  v.FN_ba = 800 * std::numbers::pi * 2;
  v.Fc_Na = 3;
  v.Fs_Na = 6;
  v.FA_Na = 72;
  v.FA_Na0 = 36;
  v.Fcamin = 2;
  v.Fc_ac = 10;
  v.Fpsi_ecNa = 1;
  v.Fpsi_edNa = 0.8;
  v.Fpsi_cpNa = 0.3;
  // The 2 is A_Na / A_Na0 = 72 / 36, followed by the edge and the splitting factor: 2 · 0.8 · 0.3
  // = 0.48, and 0.48 · 5026.5 = 2412.7 lbf. The seismic factor isn't part of it; it enters with
  // the capacity in the next line.
  v.FN_a = 2 * 0.8 * 0.3 * v.FN_ba;
  v.FCapacity = 0.65 * 0.75 * v.FN_a;
  v.FEta = 1000 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,ag | = | N_ua,g / (ϕ * ϕ_seis * N_a,g) |  |  | ltAuslastung",
                           "N_ua,g | = |  | 1000 lbf |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  |  | ltApprovalACI",
                           "ϕ_seis | = | 0.75 |  | D.3.3.4.4 | ltACI318_11",
                           "N_a,g | = | A_Na / A_Na0 * ψ_ec,Na * ψ_ed,Na * ψ_cp,Na * N_ba |  | D.5.5.1 (D-19) | ltACI318_11",
                           "A_Na | = | 72.000 in² |  | D.5.5.1 | ltACI318_11",
                           "A_Na0 | = | 36.000 in² |  | D.5.5.1 (D-20) | ltACI318_11",
                           "ψ_ec,Na | = | 1.00 |  | D.5.5.3 (D-23) | ltACI318_11",
                           "ψ_ed,Na | = | 0.80 |  | D.5.5.4 (D-25) | ltACI318_11",
                           "ψ_cp,Na | = | 0.30 |  | D.5.5.5 (D-27) | ltACI318_11",
                           "N_ba | = | κ * λ_a * τ * π * d_a * h_ef |  | D.5.5.2 (D-22) | ltACI318_11",
                           "κ | = | 1.00 |  |  | ltApprovalACI",
                           "λ_a | = | 1.00 |  | D.3.6 | ltACI318_11",
                           "τ | = | 0.80 * 1000.00 psi = 800.00 psi |  |  | ltApprovalACI",
                           "d_a | = | 0.500 in |  |  | ltApprovalACI",
                           "h_ef | = | 4.000 in |  |  | ltGeneral",
                           "N_ba | = | 5027 lbf |  |  | ltGeneral",
                           "N_ag | = | 2413 lbf |  |  | ltGeneral",
                           "ϕ * ϕ_seis * N_ag | = |  | 1176 lbf | D.5.5 | ltACI318_11",
                           "β_N,ag | = |  | 0.85 |  | ltFinalResult",
                       }));
}

// ---------------------------------------------------------------- sustained bond

TEST_F(ACI318ReportTest, SustainedBond) {
  // Metric, 2014, the anchor of BondStrengthSingleAnchor: 0.55 ϕ N_ba = 0.55 · 0.65 · 27.66 =
  // 9.89 kN; β = 5 / 9.89 = 0.51.
  TBondStrengthSustainedFailure_ACI318_14 v;
  // The sustained check compares the lasting part of the load with the bond strength of one
  // anchor. Areas and edge factors play no part in its lines, so those fields aren't set and the
  // list has 12 lines.
  Metric(v);
  v.FN_ua = 5;
  v.FPhi = 0.65;
  v.FTau = 7.337;
  v.Fksust = 1;
  v.FKappa = 1;
  v.FLambda = 1;
  v.Fd = 12;
  v.Fh_ef = 100;
  // The factor is printed in the first formula and in the symbol of the strength line, so a
  // different value changes the texts and not just the numbers.
  v.FFactor_Sustained = 0.55;
  v.FN_ba = 7.337 * std::numbers::pi * 1200 / 1000;
  v.FCapacity = 0.55 * 0.65 * v.FN_ba;
  v.FEta = 5 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,as | = | N_ua,s / (0.55 * ϕ * N_ba) |  | 17.3.1.2 (17.3.1.2) | ltAuslastung",
                           "N_ua,s | = |  | 5.00 kN |  | ltBemessungswert",
                           "ϕ | = | 0.65 |  |  | ltApprovalACI",
                           "N_ba | = | κ * λ_a * τ * π * d_a * h_ef |  | 17.4.5.2 (17.4.5.2) | ltACI318_14",
                           "κ | = | 1.00 |  |  | ltApprovalACI",
                           "λ_a | = | 1.00 |  | 17.2.6 | ltACI318_14",
                           "τ | = | 7.34 N/mm² |  |  | ltApprovalACI",
                           "d_a | = | 12 mm |  |  | ltApprovalACI",
                           "h_ef | = | 100 mm |  |  | ltGeneral",
                           "N_ba | = | 27.66 kN |  |  | ltGeneral",
                           "0.55 * ϕ * N_ba | = |  | 9.89 kN | 17.3.1.2 (17.3.1.2) | ltACI318_14",
                           "β_N,as | = |  | 0.51 |  | ltFinalResult",
                       }));

  // Imperial seismic, 2011: τ = 0.80 · 1000 psi, k_sust 0.5: the stresses used are 400 and
  // 500 psi; N_ba = 0.5 · 800 · π · 0.5 · 4 = 2513.3 lbf. A record whose sustained-load factor
  // is 0.60 shows that factor: 0.60 · 0.65 · 2513.3 = 980.2 lbf; β = 500 / 980.2 = 0.51.
  // Not possible: ∞.
  TBondStrengthSustainedFailure_Seismic_ACI318_11 s;
  // Uses the seismic class with a sustained factor and a k_sust that differ from the metric case,
  // so that their effect on the texts is visible. There is no ϕ_seis line in this list, and the
  // capacity contains no such factor.
  Imperial(s);
  s.FN_ua = 500;
  s.FPhi = 0.65;
  s.FAlpha_N_seis = 0.8;
  s.FTau_BondStrength = 1000;
  s.FTau = 800;
  // k_sust has no line of its own. It is worked into the τ line on both sides: 1000 · 0.5 = 500
  // psi and 800 · 0.5 = 400 psi, which gives "0.80 * 500.00 psi = 400.00 psi". FTau itself stays
  // at 800, and FN_ba below has to include the 0.5.
  s.Fksust = 0.5;
  s.FKappa = 1;
  s.FLambda = 1;
  s.Fd = 0.5;
  s.Fh_ef = 4;
  s.FN_ba = 0.5 * 800 * std::numbers::pi * 2;
  s.FFactor_Sustained = 0.60;
  // Has to repeat FFactor_Sustained: 0.60 · 0.65 · 2513.3 = 980.2 lbf. The label and the number
  // come from separate fields.
  s.FCapacity = 0.60 * 0.65 * s.FN_ba;
  s.FEta = 500 / s.FCapacity * 100;
  Lines expected{
      "β_N,as | = | N_ua,s / (0.60 * ϕ * N_ba) |  | D.4.1.2 (D-1) | ltAuslastung",
      "N_ua,s | = |  | 500 lbf |  | ltBemessungswert",
      "ϕ | = | 0.65 |  |  | ltApprovalACI",
      "N_ba | = | κ * λ_a * τ * π * d_a * h_ef |  | D.5.5.2 (D-22) | ltACI318_11",
      "κ | = | 1.00 |  |  | ltApprovalACI",
      "λ_a | = | 1.00 |  | D.3.6 | ltACI318_11",
      "τ | = | 0.80 * 500.00 psi = 400.00 psi |  |  | ltApprovalACI",
      "d_a | = | 0.500 in |  |  | ltApprovalACI",
      "h_ef | = | 4.000 in |  |  | ltGeneral",
      "N_ba | = | 2513 lbf |  |  | ltGeneral",
      "0.60 * ϕ * N_ba | = |  | 980 lbf | D.4.1.2 (D-1) | ltACI318_11",
      "β_N,as | = |  | 0.51 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(s), expected);
  ExpectNotPossible(s, expected);
}

// ---------------------------------------------------------------- concrete edge failure

TEST_F(ACI318ReportTest, EdgeFailureSingleAnchor) {
  // Imperial, 2014: d_a 0.5 in, l_e = h_ef = 4 in, c_a1 4 in, c_a2 10 in, h 12 in, f'c 4000 psi,
  // cracked: V_b = min(7 · (4 / 0.5)^0.2 · √0.5 · √4000 · 4^1.5, 9 · √4000 · 4^1.5) =
  // min(3796, 4554) = 3796 lbf; A_Vc = A_Vc0 = 4.5 · 4² = 72 in²; ψ_ed,V = 1 (c_a2 ≥ 1.5 c_a1,
  // 17.5.2.6a), ψ_c,V = 1, ψ_h,V = max(√(6 / 12), 1) = 1; perpendicular shear (α = 0):
  // ϕ V_cb = 0.70 · 3796 = 2657 lbf; β = 2000 / 2657 = 0.75.
  TConcreteEdgeFailure_ACI318_14 v;
  // Compares the complete single-anchor list. V_b is the smaller of two expressions, and its
  // formula takes two lines; the second continues the first and therefore has an empty symbol.
  Imperial(v);
  v.fn = 1;
  v.FV_ua = 2000;
  v.FPhi = 0.7;
  // The two coefficients appear in the formula texts with one decimal, "7.0" and "9.0". They
  // belong to the imperial form of the equations; the metric group uses 0.6 and 3.7 instead.
  v.Fk1 = 7;
  v.Fk2 = 9;
  v.Fd = 0.5;
  v.Fh_ef = 4;
  v.Fc_a1 = 4;
  v.Fc_a2 = 10;
  v.Ff_c = 4000;
  v.Flambda = 1;
  // 8.0 is l_e / d_a = 4 / 0.5 and the last 8 is c_a1^1.5 = 4^1.5. This is the first of the two
  // expressions, entered directly because its 3796 lbf lies below the 4554 lbf of the second.
  v.FV_b = 7 * std::pow(8.0, 0.2) * std::sqrt(0.5) * std::sqrt(4000.0) * 8;
  v.FA_Vc = 72;
  v.FA_Vc0 = 72;
  v.FPsi_ecV = 1;
  v.FPsi_edV = 1;
  v.FPsi_cV = 1;
  v.FPsi_hV = 1;
  v.FV_cb = v.FV_b;
  // With α = 0 the sine term in the interaction formula vanishes and √(1 / (1 / (ϕ V_cb))²) is ϕ
  // V_cb itself, so the capacity below needs no further factor.
  v.FAlpha_V = 0;
  v.FCapacity = 0.7 * v.FV_cb;
  v.FEta = 2000 / v.FCapacity * 100;
  Lines expected{
      "β_V,cb | = | V_ua / (ϕ * V_cb) |  |  | ltAuslastung",
      "V_ua | = |  | 2000 lbf |  | ltBemessungswert",
      "ϕ | = | 0.70 |  | 17.3.3 | ltACI318_14",
      "V_cb | = | A_Vc / A_Vc0 * ψ_ed,V * ψ_c,V * ψ_h,V * V_b |  | 17.5.2.1 (17.5.2.1a) | ltACI318_14",
      "A_Vc | = | 72.000 in² |  | 17.5.2.1 | ltACI318_14",
      "A_Vc0 | = | 72.000 in² |  | 17.5.2.1 (17.5.2.1c) | ltACI318_14",
      "ψ_ed,V | = | 1.00 |  | 17.5.2.6 (17.5.2.6a) | ltACI318_14",
      "ψ_c,V | = | 1.00 |  | 17.5.2.7 | ltACI318_14",
      "ψ_h,V | = | 1.00 |  | 17.5.2.8 (17.5.2.8) | ltACI318_14",
      "V_b | = | min(7.0 * (l_e / d_a)^0.2 * √(d_a) * λ_a * √(f_c^') * c_a1^1.5; |  | 17.5.2.2 (17.5.2.2a) | ltACI318_14",
      " | = | 9.0 * λ_a * √(f_c^') * c_a1^1.5) |  | 17.5.2.2 (17.5.2.2b) | ltACI318_14",
      "l_e | = | 4.000 in |  | 17.5.2.2 | ltACI318_14",
      "d_a | = | 0.500 in |  | 17.5.2.2 | ltACI318_14",
      "λ_a | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "f_c' | = | 4000.00 psi |  |  | ltInput",
      "V_b | = | 3796 lbf |  |  | ltGeneral",
      "V_cb | = | 3796 lbf |  |  | ltGeneral",
      "ϕ * V_cb | = | √(1 / ((cos(α) / (ϕ * V_cb))^2 + (sin(α) * ψ_ed,V / ( 2 * ϕ * V_cb))^2)) |  | 17.5.2.1 (R17.5.2.1 (c)) | ltACI318_14",
      "α | = | 0.00° |  |  | ltInput",
      "ϕ * V_cb | = |  | 2657 lbf | 17.5.2 | ltACI318_14",
      "β_V,cb | = |  | 0.75 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  ExpectNotPossible(v, expected);
}

// Metric group of two at 100 mm along the edge, 2011, seismic (the same lines as static): d_a
// 12 mm, l_e = min(100, 8 · 12) = 96 mm, c_a1 100 mm, c_a2 140 mm, h 200 mm, f'c 25 N/mm²:
// V_b = min(0.6 · 8^0.2 · √12 · √25 · 100^1.5, 3.7 · √25 · 100^1.5) = min(15752, 18500) N =
// 15.75 kN; A_Vc = (140 + 100 + 150) · 150 = 58500 mm², A_Vc0 = 4.5 · 100² = 45000 mm²;
// 1.5 c_a1 = 150 > 140: ψ_ed,V = 0.7 + 0.3 · 140 / 150 = 0.98 (D-38); ψ_ec,V = ψ_c,V = ψ_h,V = 1;
// V_cbg = 1.3 · 0.98 · 15.75 = 20.07 kN; shear parallel to the edge (α = 90°), with ψ_ed,V = 1.0
// (D.6.2.1 (c)): capacity 2 · 0.70 · 1.3 · 15.75 = 28.67 kN; β = 14 / 28.67 = 0.49.
template <class V>
void GroupMetricEdge(V& v) {
  // Two anchors select the group texts and the ψ_ec,V line. The helper sets the complete record
  // including FCapacity and FEta, so callers need just the unit settings before it.
  v.fn = 2;
  v.FV_ua = 14;
  v.FPhi = 0.7;
  v.Fk1 = 0.6;
  v.Fk2 = 3.7;
  v.Fd = 12;
  // For the edge classes this field is printed as l_e. The value is the limit 8 · d_a = 96 mm and
  // not the embedment depth of 100 mm.
  v.Fh_ef = 96;
  v.Fc_a1 = 100;
  v.Fc_a2 = 140;
  v.Ff_c = 25;
  v.Flambda = 1;
  // 5 is √25 and 1000 is 100^1.5; the division by 1000 turns N into kN. The result is 15.75 kN,
  // the smaller of the two expressions for V_b.
  v.FV_b = 0.6 * std::pow(8.0, 0.2) * std::sqrt(12.0) * 5 * 1000 / 1000;
  v.FA_Vc = 58500;
  v.FA_Vc0 = 45000;
  v.FPsi_ecV = 1;
  v.FPsi_edV = 0.98;
  v.FPsi_cV = 1;
  v.FPsi_hV = 1;
  v.FV_cb = 1.3 * 0.98 * v.FV_b;
  // The angle is stored in radians and shown in degrees: π / 2 is written as 90.00°.
  v.FAlpha_V = std::numbers::pi / 2;
  // At 90° the cosine term vanishes and the formula becomes 2 · ϕ · V_cb,g / ψ_ed,V. The 0.98
  // contained in V_cb,g cancels: 2 · 0.7 · 20.07 / 0.98 = 28.67 kN. That is why FPsi_edV is absent
  // here although the line before multiplies by it.
  v.FCapacity = 2 * 0.7 * 1.3 * v.FV_b;
  v.FEta = 14 / v.FCapacity * 100;
}

// One expected list of 22 lines serves several classes, so a change to the shared edge writer
// shows up for each class in this test. The seismic class has no ϕ_seis line here.
TEST_F(ACI318ReportTest, EdgeFailureSeismicGroup) {
  TConcreteEdgeFailure_Seismic_ACI318_11 v;
  Metric(v);
  GroupMetricEdge(v);
  const Lines expected{
      "β_V,cbg | = | V_ua,g / (ϕ * V_cb,g) |  |  | ltAuslastung",
      "V_ua,g | = |  | 14.00 kN |  | ltBemessungswert",
      "ϕ | = | 0.70 |  | D.4.3 | ltACI318_11",
      "V_cb,g | = | A_Vc / A_Vc0 * ψ_ec,V * ψ_ed,V * ψ_c,V * ψ_h,V * V_b |  | D.6.2.1 (D-31) | ltACI318_11",
      "A_Vc | = | 58500 mm² |  | D.6.2.1 | ltACI318_11",
      "A_Vc0 | = | 45000 mm² |  | D.6.2.1 (D-32) | ltACI318_11",
      "ψ_ec,V | = | 1.00 |  | D.6.2.5 (D-36) | ltACI318_11",
      "ψ_ed,V | = | 0.98 |  | D.6.2.6 (D-38) | ltACI318_11",
      "ψ_c,V | = | 1.00 |  | D.6.2.7 | ltACI318_11",
      "ψ_h,V | = | 1.00 |  | D.6.2.8 (D-39) | ltACI318_11",
      "V_b | = | min(0.6 * (l_e / d_a)^0.2 * √(d_a) * λ_a * √(f_c^') * c_a1^1.5; |  | D.6.2.2 (D-33) | ltACI318_11",
      " | = | 3.7 * λ_a * √(f_c^') * c_a1^1.5) |  | D.6.2.2 (D-34) | ltACI318_11",
      "l_e | = | 96 mm |  | D.6.2.2 | ltACI318_11",
      "d_a | = | 12 mm |  | D.6.2.2 | ltACI318_11",
      "λ_a | = | 1.00 |  | D.3.6 | ltACI318_11",
      "f_c' | = | 25.00 N/mm² |  |  | ltInput",
      "V_b | = | 15.75 kN |  |  | ltGeneral",
      "V_cbg | = | 20.07 kN |  |  | ltGeneral",
      "ϕ * V_cb | = | √(1 / ((cos(α) / (ϕ * V_cb,g))^2 + (sin(α) * ψ_ed,V / ( 2 * ϕ * V_cb,g))^2)) |  | D.6.2.1 (RD.6.2.1 (c)) | ltACI318_11",
      "α | = | 90.00° |  |  | ltGeneral",
      "ϕ * V_cbg | = |  | 28.67 kN | D.6.2 | ltACI318_11",
      "β_V,cbg | = |  | 0.49 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  // The static class and the row-wise Li class write the same lines.
  TConcreteEdgeFailure_ACI318_11 s;
  TConcreteEdgeFailure_Li_Seismic_ACI318_11 li;
  // The common base of the 2011 and 2014 edge classes declares the fields that GroupMetricEdge
  // sets, so the template works on the base reference as well as on a concrete class.
  for (TCustomConcreteEdgeFailure_ACI318_11_14* e : {static_cast<TCustomConcreteEdgeFailure_ACI318_11_14*>(&s),
                                               static_cast<TCustomConcreteEdgeFailure_ACI318_11_14*>(&li)}) {
    Metric(*e);
    GroupMetricEdge(*e);
    EXPECT_EQ(Report(*e), expected);
  }
  // A seismic row as the calculation leaves it, without its anchor count: the same group lines,
  // ψ_ec,V among them, since V_cb,g holds it.
  TConcreteEdgeFailure_Seismic_ACI318_11 row;
  Metric(row);
  GroupMetricEdge(row);
  // Zero must be treated like a group and not like a single anchor; with fn = 1, as in the test
  // before, the ψ_ec,V line and the ",g" would be missing.
  row.fn = 0;
  EXPECT_EQ(Report(row), expected);
  // c_a2 = 150 mm = 1.5 c_a1 quotes (D-37) / (17.5.2.6a).
  TConcreteEdgeFailure_Li_ACI318_14 w;
  Metric(w);
  GroupMetricEdge(w);
  // 150 mm is exactly the limit, and equality selects the equation without reduction. The factor
  // is set to 1 to match; the strengths keep their old values, which has no effect because a
  // single line is compared.
  w.Fc_a2 = 150;
  w.FPsi_edV = 1;
  // Index 7 holds ψ_ed,V because ψ_ec,V comes before it in a group. Unlike in the breakout list,
  // the unreduced factor has two decimals here.
  EXPECT_EQ(Report(w)[7], "ψ_ed,V | = | 1.00 |  | 17.5.2.6 (17.5.2.6a) | ltACI318_14");
}

// ---------------------------------------------------------------- pry-out

// The concrete part of the imperial single anchor of the breakout test: N_cb = 8601.4 lbf.
template <class V>
void ImperialPryoutConcrete(V& v) {
  // Sets the concrete part that the mechanical and the adhesive pry-out classes have in common.
  // The load, the strengths after N_b and the capacity are left to the caller, since single and
  // group classes name those fields differently, for example FN_cb and FN_cbg.
  v.Fphi = 0.7;
  v.Fk_cp = 2;
  v.Fk_c = 17;
  v.Ff_c = 4000;
  v.Fh_ef = 4;
  v.FLambda_c = 1;
  v.FN_b = 17 * std::sqrt(4000.0) * 8;
  v.FA_Nc = 144;
  v.FA_Nc0 = 144;
  v.Fpsi_edN = 1;
  v.Fpsi_cN = 1;
  v.Fpsi_cpN = 1;
  v.Fcamin = 10;
  v.Fcac = 10;
}

// Pry-out builds on the concrete breakout strength, so its list contains the breakout lines
// between the pry-out formula and the results, 22 in total. The clause of ϕ is empty and its kind
// is ltApprovalACI.
TEST_F(ACI318ReportTest, PryoutMechanicalSingleAnchor) {
  // Imperial, 2014: N_cp = N_cb = 8601.4 lbf, k_cp 2: V_cp = 17202.8 lbf; ϕ V_cp = 0.70 ·
  // 17202.8 = 12042 lbf; β = 3000 / 12042 = 0.25. The factors have two decimals in every branch.
  TPryoutFailure_Anchor_Mechanical_ACI318_14 v;
  Imperial(v);
  ImperialPryoutConcrete(v);
  v.FV_ua = 3000;
  v.FN_cb = v.FN_b;
  // For a mechanical anchor the concrete strength alone decides, so N_cp is N_cb and no "min" line
  // is written. The 2 in the next line is k_cp.
  v.FN_cp = v.FN_cb;
  v.FV_cp = 2 * v.FN_cp;
  v.FCapacity = 0.7 * v.FV_cp;
  v.FEta = 3000 / v.FCapacity * 100;
  Lines expected{
      "β_V,cp | = | V_ua / (ϕ * V_cp) |  |  | ltAuslastung",
      "V_ua | = |  | 3000 lbf |  | ltBemessungswert",
      "ϕ | = | 0.70 |  |  | ltApprovalACI",
      "V_cp | = | k_cp * N_cp |  | 17.5.3.1 (17.5.3.1a) | ltACI318_14",
      "k_cp | = | 2.00 |  |  | ltApprovalACI",
      "N_cb | = | A_Nc / A_Nc0 * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | 17.4.2.1 (17.4.2.1a) | ltACI318_14",
      "A_Nc | = | 144.000 in² |  | 17.4.2.1 | ltACI318_14",
      "A_Nc0 | = | 144.000 in² |  | 17.4.2.1 (17.4.2.1c) | ltACI318_14",
      "ψ_ed,N | = | 1.00 |  | 17.4.2.5 (17.4.2.5a) | ltACI318_14",
      "ψ_c,N | = | 1.00 |  | 17.4.2.6 | ltACI318_14",
      "ψ_cp,N | = | 1.00 |  | 17.4.2.7 (17.4.2.7a) | ltACI318_14",
      "N_b | = | k_c * λ_c * √(f_c^') * h_ef^1.5 |  | 17.4.2.2 (17.4.2.2a) | ltACI318_14",
      "k_c | = | 17.00 |  | 17.4.2.2 | ltACI318_14",
      "λ_c | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "f_c' | = | 4000.00 psi |  |  | ltInput",
      "h_ef | = | 4.000 in |  |  | ltGeneral",
      "N_b | = | 8601 lbf |  |  | ltGeneral",
      "N_cb | = | 8601 lbf |  |  | ltGeneral",
      "N_cp | = | 8601 lbf |  |  | ltGeneral",
      "V_cp | = | 17203 lbf |  |  | ltGeneral",
      "ϕ * V_cp | = |  | 12042 lbf | 17.5.3 | ltACI318_14",
      "β_V,cp | = |  | 0.25 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  ExpectNotPossible(v, expected);
}

TEST_F(ACI318ReportTest, PryoutMechanicalSeismicGroup) {
  // Metric, 2011, the group of ConcreteBreakoutSeismicGroup: N_cbg = 58.04 kN, k_cp 2:
  // V_cpg = 116.07 kN; ϕ ϕ_seis V_cpg = 0.70 · 0.75 · 116.07 = 60.94 kN; β = 30 / 60.94 = 0.49.
  TPryoutFailure_Group_Mechanical_Seismic_ACI318_11 v;
  // No number of anchors is set: for pry-out the class itself stands for a group and selects the
  // ",g" texts and the ψ_ec,N line.
  Metric(v);
  v.FV_ua = 30;
  v.Fphi = 0.7;
  v.Fphi_Seismic = 0.75;
  v.Fk_cp = 2;
  v.Fk_c = 7;
  v.Ff_c = 25;
  v.Fh_ef = 100;
  v.FLambda_c = 1;
  v.FN_b = 35;
  v.FA_Nc = 189000;
  v.FA_Nc0 = 90000;
  v.FPsi_ecN = 1;
  v.Fpsi_edN = 0.94;
  v.Fpsi_cN = 1.4;
  v.Fpsi_cpN = 0.6;
  v.Fcamin = 120;
  v.Fcac = 250;
  // The same product as in GroupMetricBreakout, with 2.1 = 189000 / 90000. V_cpg is twice the
  // unrounded 58.0356 kN, which is why 116.07 is shown and not 2 · 58.04 = 116.08.
  v.FN_cbg = 2.1 * 0.94 * 1.4 * 0.6 * 35;
  v.FN_cpg = v.FN_cbg;
  v.FV_cpg = 2 * v.FN_cpg;
  v.FCapacity = 0.7 * 0.75 * v.FV_cpg;
  v.FEta = 30 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), (Lines{
                           "β_V,cpg | = | V_ua,g / (ϕ * ϕ_seis * V_cpg,g) |  |  | ltAuslastung",
                           "V_ua,g | = |  | 30.00 kN |  | ltBemessungswert",
                           "ϕ | = | 0.70 |  |  | ltApprovalACI",
                           "ϕ_seis | = | 0.75 |  | D.3.3.4.4 | ltACI318_11",
                           "V_cp,g | = | k_cp * N_cp,g |  | D.6.3.1 (D-41) | ltACI318_11",
                           "k_cp | = | 2.00 |  |  | ltApprovalACI",
                           "N_cb,g | = | A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | D.5.2.1 (D-4) | ltACI318_11",
                           "A_Nc | = | 189000 mm² |  | D.5.2.1 | ltACI318_11",
                           "A_Nc0 | = | 90000 mm² |  | D.5.2.1 (D-5) | ltACI318_11",
                           "ψ_ec,N | = | 1.00 |  | D.5.2.4 (D-8) | ltACI318_11",
                           "ψ_ed,N | = | 0.94 |  | D.5.2.5 (D-10) | ltACI318_11",
                           "ψ_c,N | = | 1.40 |  | D.5.2.6 | ltACI318_11",
                           "ψ_cp,N | = | 0.60 |  | D.5.2.7 (D-12) | ltACI318_11",
                           "N_b | = | k_c * λ_c * √(f_c^') * h_ef^1.5 |  | D.5.2.2 (D-6) | ltACI318_11",
                           "k_c | = | 7.00 |  | D.5.2.2 | ltACI318_11",
                           "λ_c | = | 1.00 |  | D.3.6 | ltACI318_11",
                           "f_c' | = | 25.00 N/mm² |  |  | ltInput",
                           "h_ef | = | 100 mm |  |  | ltGeneral",
                           "N_b | = | 35.00 kN |  |  | ltGeneral",
                           "N_cb,g | = | 58.04 kN |  |  | ltGeneral",
                           "N_cp,g | = | 58.04 kN |  |  | ltGeneral",
                           "V_cp,g | = | 116.07 kN |  |  | ltGeneral",
                           "ϕ * ϕ_seis * V_cp,g | = |  | 60.94 kN | D.6.3 | ltACI318_11",
                           "β_V,cpg | = |  | 0.49 |  | ltFinalResult",
                       }));
}

// The adhesive classes show two strengths, concrete and bond, and the smaller one governs. Both
// derivations are written in full even though just one of them decides, so the list is much longer
// than the mechanical one.
TEST_F(ACI318ReportTest, PryoutAdhesiveSingleAnchor) {
  // Metric, 2014: concrete h_ef 100 mm uncracked far from edges: N_cb = 1.4 · 35 = 49 kN; bond
  // of BondStrengthSingleAnchor: N_a = 27.66 kN; N_cp = min(49, 27.66) = 27.66 kN, k_cp 2:
  // V_cp = 55.32 kN; ϕ V_cp = 0.70 · 55.32 = 38.72 kN; β = 20 / 38.72 = 0.52. 36 lines.
  TPryoutFailure_Anchor_Adhesive_ACI318_14 v;
  Metric(v);
  v.FV_ua = 20;
  v.Fphi = 0.7;
  v.Fk_cp = 2;
  v.Fk_c = 7;
  v.Ff_c = 25;
  v.Fh_ef = 100;
  v.FLambda_c = 1;
  v.FN_b = 35;
  v.FA_Nc = 90000;
  v.FA_Nc0 = 90000;
  v.Fpsi_edN = 1;
  v.Fpsi_cN = 1.4;
  v.Fpsi_cpN = 1;
  // 300 mm exceeds both 1.5 · h_ef = 150 mm and Fcac = 250 mm, so the concrete factors cite their
  // unreduced equations. The same distance serves the bond part, where it is compared with 60 and
  // 200 mm.
  v.Fcamin = 300;
  v.Fcac = 250;
  v.FN_cb = 49;
  v.FA_Na = 14400;
  v.FA_Na0 = 14400;
  v.Fc_crNa = 60;
  // Belongs to the bond part, while Fcac above belongs to the concrete part. The names differ by
  // one underscore and the values are independent, here 200 and 250 mm.
  v.Fc_ac = 200;
  v.Fpsi_edNa = 1;
  v.Fpsi_cpNa = 1;
  v.Fkappa = 1;
  v.FTau = 7.337;
  v.FKsust = 1;
  v.FLambda_b = 1;
  v.Fd = 12;
  v.FN_ba = 7.337 * std::numbers::pi * 1200 / 1000;
  v.FN_a = v.FN_ba;
  // The bond strength is assigned directly because 27.66 kN is below 49 kN. If the inputs are
  // changed so that concrete governs, this line has to take FN_cb instead.
  v.FN_cp = v.FN_a;
  v.FV_cp = 2 * v.FN_cp;
  v.FCapacity = 0.7 * v.FV_cp;
  v.FEta = 20 / v.FCapacity * 100;
  Lines expected{
      "β_V,cp | = | V_ua / (ϕ * V_cp) |  |  | ltAuslastung",
      "V_ua | = |  | 20.00 kN |  | ltBemessungswert",
      "ϕ | = | 0.70 |  |  | ltApprovalACI",
      "V_cp | = | k_cp * N_cp |  | 17.5.3.1 (17.5.3.1a) | ltACI318_14",
      "N_cp | = | min(N_cb ; N_a) |  | 17.5.3.1 | ltACI318_14",
      "k_cp | = | 2.00 |  |  | ltApprovalACI",
      "N_cb | = | A_Nc / A_Nc0 * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | 17.4.2.1 (17.4.2.1a) | ltACI318_14",
      "A_Nc | = | 90000 mm² |  | 17.4.2.1 | ltACI318_14",
      "A_Nc0 | = | 90000 mm² |  | 17.4.2.1 (17.4.2.1c) | ltACI318_14",
      "ψ_ed,N | = | 1.00 |  | 17.4.2.5 (17.4.2.5a) | ltACI318_14",
      "ψ_c,N | = | 1.40 |  | 17.4.2.6 | ltACI318_14",
      "ψ_cp,N | = | 1.00 |  | 17.4.2.7 (17.4.2.7a) | ltACI318_14",
      "N_b | = | k_c * λ_c * √(f_c^') * h_ef^1.5 |  | 17.4.2.2 (17.4.2.2a) | ltACI318_14",
      "k_c | = | 7.00 |  | 17.4.2.2 | ltACI318_14",
      "λ_c | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "f_c' | = | 25.00 N/mm² |  |  | ltInput",
      "h_ef | = | 100 mm |  |  | ltGeneral",
      "N_b | = | 35.00 kN |  |  | ltGeneral",
      "N_cb | = | 49.00 kN |  |  | ltGeneral",
      "N_a | = | A_Na / A_Na0 * ψ_ed,Na * ψ_cp,Na * N_ba |  | 17.4.5.1 (17.4.5.1a) | ltACI318_14",
      "A_Na | = | 14400 mm² |  | 17.4.5.1 | ltACI318_14",
      "A_Na0 | = | 14400 mm² |  | 17.4.5.1 (17.4.5.1c) | ltACI318_14",
      "ψ_ed,Na | = | 1.0 |  | 17.4.5.4 (17.4.5.4a) | ltACI318_14",
      "ψ_cp,Na | = | 1.0 |  | 17.4.5.5 (17.4.5.5a) | ltACI318_14",
      "N_ba | = | κ * τ * λ_b * π * d_a * h_ef |  | 17.4.5.2 (17.4.5.2) | ltACI318_14",
      "κ | = | 1.00 |  |  | ltApprovalACI",
      "τ | = | 7.34 N/mm² |  |  | ltApprovalACI",
      "λ_b | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "d_a | = | 12 mm |  |  | ltApprovalACI",
      "h_ef | = | 100 mm |  |  | ltGeneral",
      "N_ba | = | 27.66 kN |  |  | ltGeneral",
      "N_a | = | 27.66 kN |  |  | ltGeneral",
      "N_cp | = | 27.66 kN |  |  | ltGeneral",
      "V_cp | = | 55.32 kN |  |  | ltGeneral",
      "ϕ * V_cp | = |  | 38.72 kN | 17.5.3 | ltACI318_14",
      "β_V,cp | = |  | 0.52 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), expected);
  ExpectNotPossible(v, expected);
}

// Imperial seismic adhesive group: concrete of the imperial single anchor with A_Nc = 2 A_Nc0:
// N_cbg = 2 · 8601.4 = 17202.8 lbf; bond τ = 0.80 · 1000 = 800 psi, κ = λ_b = k_sust = 1,
// d_a 0.5 in, h_ef 4 in: N_ba = 5026.5 lbf; A_Na = 2 A_Na0, c_crNa 3 in < c_a,min 10 in = c_ac:
// ψ_ed,Na = ψ_cp,Na = 1 (D-24, D-26); N_ag = 10053 lbf; N_cpg = min(17203, 10053) = 10053 lbf,
// k_cp 2: V_cpg = 20106 lbf; ϕ ϕ_seis V_cpg = 0.70 · 0.75 · 20106 = 10556 lbf; β = 5000 / 10556
// = 0.47.
template <class V>
void ImperialSeismicAdhesiveGroup(V& v) {
  // Has to run first: it sets A_Nc to 144 for a single anchor, and the group value of 288 below
  // replaces it.
  ImperialPryoutConcrete(v);
  v.FV_ua = 5000;
  v.FPhi_Seismic = 0.75;
  v.FA_Nc = 288;
  v.FPsi_ecN = 1;
  // 2 is A_Nc / A_Nc0 = 288 / 144; the factors for edge, cracking and splitting are 1 and are left
  // out of the product.
  v.FN_cbg = 2 * v.FN_b;
  v.FA_Na = 72;
  v.FA_Na0 = 36;
  v.Fc_crNa = 3;
  v.Fc_ac = 10;
  v.Fpsi_ecNa = 1;
  v.Fpsi_edNa = 1;
  v.Fpsi_cpNa = 1;
  v.FKappa = 1;
  v.FAlpha_N_Seis = 0.8;
  v.FTau_Bondstrength = 1000;
  v.FTau = 800;
  v.FKsust = 1;
  v.FLambda_b = 1;
  v.Fd = 0.5;
  v.Fh_efNA = 3.5;  // shown by the static 2014 class only
  v.FN_ba = 800 * std::numbers::pi * 2;
  v.FN_ag = 2 * v.FN_ba;
  // The bond strength of 10053 lbf is the smaller one against 17203 lbf for concrete, so it is
  // taken as N_cpg and carried on with k_cp = 2.
  v.FN_cpg = v.FN_ag;
  v.FV_cpg = 2 * v.FN_cpg;
  v.FCapacity = 0.7 * 0.75 * v.FV_cpg;
  v.FEta = 5000 / v.FCapacity * 100;
}

// Runs the same seismic record through both editions and then a static 2014 record. Apart from
// clauses and kinds, the editions differ in their symbols: 2011 writes "N_cp = min(N_cb ; N_ag)"
// and 2014 "N_cp,g = min(N_cb,g ; N_a,g)". Both seismic lists have 39 lines.
TEST_F(ACI318ReportTest, PryoutAdhesiveSeismicGroupByEdition) {
  TPryoutFailure_Group_Adhesive_Seismic_ACI318_11 v11;
  Imperial(v11);
  ImperialSeismicAdhesiveGroup(v11);
  EXPECT_EQ(Report(v11), (Lines{
                             "β_V,cpg | = | V_ua / (ϕ * ϕ_seis * V_cp,g) |  |  | ltAuslastung",
                             "V_ua | = |  | 5000 lbf |  | ltBemessungswert",
                             "ϕ | = | 0.70 |  |  | ltApprovalACI",
                             "ϕ_seis | = | 0.75 |  | D.3.3.4.4 | ltACI318_11",
                             "V_cp,g | = | k_cp * N_cp,g |  | D.6.3.1 (D-41) | ltACI318_11",
                             "N_cp | = | min(N_cb ; N_ag) |  | D.6.3.1 | ltACI318_11",
                             "k_cp | = | 2.00 |  |  | ltApprovalACI",
                             "N_cb | = | A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | D.5.2.1 (D-4) | ltACI318_11",
                             "A_Nc | = | 288.000 in² |  | D.5.2.1 | ltACI318_11",
                             "A_Nc0 | = | 144.000 in² |  | D.5.2.1 (D-5) | ltACI318_11",
                             "ψ_ec,N | = | 1.00 |  | D.5.2.4 (D-8) | ltACI318_11",
                             "ψ_ed,N | = | 1.00 |  | D.5.2.5 (D-9) | ltACI318_11",
                             "ψ_c,N | = | 1.00 |  | D.5.2.6 | ltACI318_11",
                             "ψ_cp,N | = | 1.00 |  | D.5.2.7 (D-11) | ltACI318_11",
                             "N_b | = | k_c * λ_c * √(f_c^') * h_ef^1.5 |  | D.5.2.2 (D-6) | ltACI318_11",
                             "k_c | = | 17.00 |  | D.5.2.2 | ltACI318_11",
                             "λ_c | = | 1.00 |  | D.3.6 | ltACI318_11",
                             "f_c' | = | 4000.00 psi |  |  | ltInput",
                             "h_ef | = | 4.000 in |  |  | ltGeneral",
                             "N_b | = | 8601 lbf |  |  | ltGeneral",
                             "N_cb | = | 17203 lbf |  |  | ltGeneral",
                             "N_a | = | A_Na / A_Na0 * ψ_ec,Na * ψ_ed,Na * ψ_cp,Na * N_ba |  | D.5.5.1 (D-19) | ltACI318_11",
                             "A_Na | = | 72.000 in² |  | D.5.5.1 | ltACI318_11",
                             "A_Na0 | = | 36.000 in² |  | D.5.5.1 (D-20) | ltACI318_11",
                             "ψ_ec,Na | = | 1.00 |  | D.5.5.3 (D-23) | ltACI318_11",
                             "ψ_ed,Na | = | 1.0 |  | D.5.5.4 (D-24) | ltACI318_11",
                             "ψ_cp,Na | = | 1.0 |  | D.5.5.5 (D-26) | ltACI318_11",
                             "N_ba | = | κ * τ * λ_b * π * d_a * h_ef |  | D.5.5.2 (D-22) | ltACI318_11",
                             "κ | = | 1.00 |  |  | ltApprovalACI",
                             "τ | = | 0.80 * 1000.00 psi = 800.00 psi |  |  | ltApprovalACI",
                             "λ_b | = | 1.00 |  | D.3.6 | ltACI318_11",
                             "d_a | = | 0.500 in |  |  | ltApprovalACI",
                             "h_ef | = | 4.000 in |  |  | ltGeneral",
                             "N_ba | = | 5027 lbf |  |  | ltGeneral",
                             "N_ag | = | 10053 lbf |  |  | ltGeneral",
                             "N_cp,g | = | 10053 lbf |  |  | ltGeneral",
                             "V_cp,g | = | 20106 lbf |  |  | ltGeneral",
                             "ϕ * ϕ_seis * V_cpg | = |  | 10556 lbf | D.6.3 | ltACI318_11",
                             "β_V,cpg | = |  | 0.47 |  | ltFinalResult",
                         }));

  // Also holds Fh_efNA = 3.5 from the helper, yet both h_ef lines are expected as 4.000 in: the
  // seismic class shows Fh_ef for the bond part too.
  TPryoutFailure_Group_Adhesive_Seismic_ACI318_14 v14;
  Imperial(v14);
  ImperialSeismicAdhesiveGroup(v14);
  const Lines seismic14{
      "β_V,cpg | = | V_ua / (ϕ * ϕ_seis * V_cp,g) |  |  | ltAuslastung",
      "V_ua | = |  | 5000 lbf |  | ltBemessungswert",
      "ϕ | = | 0.70 |  |  | ltApprovalACI",
      "ϕ_seis | = | 0.75 |  | 17.2.3.4.4 | ltACI318_14",
      "V_cp,g | = | k_cp * N_cp,g |  | 17.5.3.1 (17.5.3.1b) | ltACI318_14",
      "N_cp,g | = | min(N_cb,g ; N_a,g) |  | 17.5.3.1 | ltACI318_14",
      "k_cp | = | 2.00 |  |  | ltApprovalACI",
      "N_cb,g | = | A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b |  | 17.4.2.1 (17.4.2.1b) | ltACI318_14",
      "A_Nc | = | 288.000 in² |  | 17.4.2.1 | ltACI318_14",
      "A_Nc0 | = | 144.000 in² |  | 17.4.2.1 (17.4.2.1c) | ltACI318_14",
      "ψ_ec,N | = | 1.00 |  | 17.4.2.4 (17.4.2.4) | ltACI318_14",
      "ψ_ed,N | = | 1.00 |  | 17.4.2.5 (17.4.2.5a) | ltACI318_14",
      "ψ_c,N | = | 1.00 |  | 17.4.2.6 | ltACI318_14",
      "ψ_cp,N | = | 1.00 |  | 17.4.2.7 (17.4.2.7a) | ltACI318_14",
      "N_b | = | k_c * λ_c * √(f_c^') * h_ef^1.5 |  | 17.4.2.2 (17.4.2.2a) | ltACI318_14",
      "k_c | = | 17.00 |  | 17.4.2.2 | ltACI318_14",
      "λ_c | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "f_c' | = | 4000.00 psi |  |  | ltInput",
      "h_ef | = | 4.000 in |  |  | ltGeneral",
      "N_b | = | 8601 lbf |  |  | ltGeneral",
      "N_cb,g | = | 17203 lbf |  |  | ltGeneral",
      "N_a,g | = | A_Na / A_Na0 * ψ_ec,Na * ψ_ed,Na * ψ_cp,Na * N_ba |  | 17.4.5.1 (17.4.5.1b) | ltACI318_14",
      "A_Na | = | 72.000 in² |  | 17.4.5.1 | ltACI318_14",
      "A_Na0 | = | 36.000 in² |  | 17.4.5.1 (17.4.5.1c) | ltACI318_14",
      "ψ_ec,Na | = | 1.00 |  | 17.4.5.3 (17.4.5.3) | ltACI318_14",
      "ψ_ed,Na | = | 1.0 |  | 17.4.5.4 (17.4.5.4a) | ltACI318_14",
      "ψ_cp,Na | = | 1.0 |  | 17.4.5.5 (17.4.5.5a) | ltACI318_14",
      "N_ba | = | κ * τ * λ_b * π * d_a * h_ef |  | 17.4.5.2 (17.4.5.2) | ltACI318_14",
      "κ | = | 1.00 |  |  | ltApprovalACI",
      "τ | = | 0.80 * 1000.00 psi = 800.00 psi |  |  | ltApprovalACI",
      "λ_b | = | 1.00 |  | 17.2.6 | ltACI318_14",
      "d_a | = | 0.500 in |  |  | ltApprovalACI",
      "h_ef | = | 4.000 in |  |  | ltGeneral",
      "N_ba | = | 5027 lbf |  |  | ltGeneral",
      "N_a,g | = | 10053 lbf |  |  | ltGeneral",
      "N_cp,g | = | 10053 lbf |  |  | ltGeneral",
      "V_cp,g | = | 20106 lbf |  |  | ltGeneral",
      "ϕ * ϕ_seis * V_cp,g | = |  | 10556 lbf | 17.5.3 | ltACI318_14",
      "β_V,cpg | = |  | 0.47 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v14), seismic14);

  // The static 2014 group: no ϕ_seis, the approval's τ, the depth of its bond body; the
  // capacity without ϕ_seis is 0.70 · 20106 = 14074 lbf, β = 5000 / 14074 = 0.36.
  TPryoutFailure_Group_Adhesive_ACI318_14 s;
  Imperial(s);
  // Sets the shared concrete values; the rest is written out here because the seismic helper also
  // sets fields for the seismic reduction. κ isn't assigned, and its line is expected to read 1.00
  // as in the seismic list.
  ImperialPryoutConcrete(s);
  s.FV_ua = 5000;
  s.FA_Nc = 288;
  s.FPsi_ecN = 1;
  s.FN_cbg = 2 * s.FN_b;
  s.FA_Na = 72;
  s.FA_Na0 = 36;
  s.Fc_crNa = 3;
  s.Fc_ac = 10;
  s.Fpsi_ecNa = 1;
  s.Fpsi_edNa = 1;
  s.Fpsi_cpNa = 1;
  s.FTau = 800;
  s.FKsust = 1;
  s.FLambda_b = 1;
  s.Fd = 0.5;
  // The static class prints this depth in the bond part, 3.500 in, while the concrete part keeps
  // 4.000 in from Fh_ef. N_ba isn't derived from it by the report; the value entered below is
  // shown as it stands.
  s.Fh_efNA = 3.5;
  s.FN_ba = 800 * std::numbers::pi * 2;
  s.FN_ag = 2 * s.FN_ba;
  s.FN_cpg = s.FN_ag;
  s.FV_cpg = 2 * s.FN_cpg;
  s.FCapacity = 0.7 * s.FV_cpg;
  s.FEta = 5000 / s.FCapacity * 100;
  // The static list is derived from the seismic one, so a change to a shared line needs to be made
  // once. The lines not replaced below must be identical in both classes.
  Lines static14 = seismic14;
  // Removes the ϕ_seis line. It must happen before the replacements, because their indices count
  // in the shortened list: the τ line moves from 29 to 28 and the last line from 38 to 37.
  static14.erase(static14.begin() + 3);
  static14[0] = "β_V,cpg | = | V_ua / (ϕ * V_cp,g) |  |  | ltAuslastung";
  // Without the seismic reduction the stress is written as a single value and not as a product.
  static14[28] = "τ | = | 800.00 psi |  |  | ltApprovalACI";
  static14[31] = "h_ef | = | 3.500 in |  |  | ltGeneral";
  static14[36] = "ϕ * V_cp,g | = |  | 14074 lbf | 17.5.3 | ltACI318_14";
  static14[37] = "β_V,cpg | = |  | 0.36 |  | ltFinalResult";
  EXPECT_EQ(Report(s), static14);
}

}  // namespace
}  // namespace calc
