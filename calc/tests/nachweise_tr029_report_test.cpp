// Report lines of the TR 029 verifications: the whole line list of a representative
// verification per writer and branch, with the fields set by hand and the values worked out by
// hand, in metric units and in daN / cm / daNm with the decimal comma.

#include "calc/nachweise_tr029.h"
#include "calc/tests/report_lines_test.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace calc {
namespace {

// The line lists of a report's parts, one after the other.
Lines Concat(std::initializer_list<Lines> aParts) {
  // Copies the parts in call order into one list. Head, body and foot blocks can thus be shared
  // between expectations while the comparison still covers the whole report, order included. An
  // empty part adds nothing.
  Lines result;
  for (const Lines& part : aParts) result.insert(result.end(), part.begin(), part.end());
  return result;
}

// Gives the tests a known start and two unit setups. The unit catalogue and the number format are
// process-wide, while the units a report is written in sit in FUnitSettings of the verification. A
// test fills the fields, calls Metric or DaN on the object and then compares Report(). The two
// helpers touch nothing but the unit settings, so one object can be written in both setups one
// after the other.
class TR029ReportTest : public ::testing::Test {
 protected:
  // Runs before each test, so units changed by an earlier test in the same process do not reach
  // this one. The number format has to be set as well: the metric expectations need the decimal
  // point, and Metric names no separator of its own.
  void SetUp() override {
    core::TUnitCatalogue::RestoreStartState();  // kN and kNm with 2 decimals, mm with none
    core::SetFormatSettings({u'.', u','});
  }
  void TearDown() override { core::TUnitCatalogue::RestoreStartState(); }

  // kN (2 decimals), mm (0), cm² (2), kNm (2), the process-wide point.
  static void Metric(TCustomNachweis& n) {
    // Replaces the whole settings object, so calling Metric after DaN also removes the decimal
    // comma; several tests switch back that way. Only the area unit is set by hand, while force,
    // length and moment units come from Make().
    n.FUnitSettings = core::TUnitSettings::Make();
    n.FUnitSettings.AreaUnit = core::TSurfaceUnit::su_cm2;
  }
  // daN (1 decimal), cm (1), daNm (2) and the decimal comma: 1 kN = 100 daN, 1 mm = 0.1 cm.
  static void DaN(TCustomNachweis& n) {
    // Starts from Metric so that the area stays in cm² and no setting of an earlier call survives.
    // The moment factor is 100 like that of the force: 1.2 kNm is written as 120 daNm. Stresses
    // are not affected and stay in N/mm².
    Metric(n);
    n.FUnitSettings.ForceUnit = core::TForceUnit::fu_daN;
    n.FUnitSettings.LengthUnit = core::TLengthUnit::lu_cm;
    n.FUnitSettings.MomentUnit = core::TMomentUnit::mu_daNm;
    n.FUnitSettings.DecimalSeparator = u',';
  }
};

// ---------------------------------------------------------------- steel

TEST_F(TR029ReportTest, SteelTension) {
  // N_Rd,s = 30 / 1.5 = 20 kN; β = 12 / 20 = 0.60.
  TNachweisStahlversagenTR029 v;
  // No calculation runs in these tests: input, intermediate values and result are all set as
  // fields, and just the writer is exercised. Forces are stored in kN, lengths in mm and moments
  // in kNm, whatever units the report shows. When one value is changed, the dependent ones have to
  // be adjusted by hand.
  v.FNsdh = 12;
  v.FNrks = 30;
  v.FGammaMs = 1.5;
  v.FCapacity = 20;
  // A percentage, while the report writes the ratio: 60 becomes 0.60.
  v.FEta = 60;
  Metric(v);
  // An expected string has six columns: symbol, relation sign, formula or intermediate value,
  // result, clause and line type. The column of a number matters: N_Rk,s = 30.00 kN ends the
  // formula text in the third column, while the design values 12.00 kN and 20.00 kN stand in the
  // fourth. A value in the wrong column fails the comparison even if the number is right.
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
                           "N^h_Sd | = |  | 12.00 kN |  | ltBemessungswert",
                           "N_Rd,s | = | N_Rk,s / γ_Ms,N |  | 5.2.2.1 | ltTR029",
                           "N_Rk,s | = | A_s * f_uk = 30.00 kN |  | 5.2.2.2 (5.1) | ltTR029",
                           "γ_Ms,N | = | 1.50 |  |  | ltApproval",
                           "N_Rd,s | = |  | 20.00 kN |  | ltGeneral",
                           "β_N,s | = |  | 0.60 |  | ltFinalResult",
                       }));
  // Nothing but the unit settings changes between the two reports. 12 kN becomes 1200,0 daN with
  // one decimal instead of two, while plain numbers such as 1,50 keep their two decimals and just
  // take the comma.
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
                           "N^h_Sd | = |  | 1200,0 daN |  | ltBemessungswert",
                           "N_Rd,s | = | N_Rk,s / γ_Ms,N |  | 5.2.2.1 | ltTR029",
                           "N_Rk,s | = | A_s * f_uk = 3000,0 daN |  | 5.2.2.2 (5.1) | ltTR029",
                           "γ_Ms,N | = | 1,50 |  |  | ltApproval",
                           "N_Rd,s | = |  | 2000,0 daN |  | ltGeneral",
                           "β_N,s | = |  | 0,60 |  | ltFinalResult",
                       }));
}

TEST_F(TR029ReportTest, SteelShearShowsTheFactorUsed) {
  // A group with reduction: k2 = 0.8, V_Rd,s = 0.8 · 25 / 1.25 = 16 kN; β = 8 / 16 = 0.50.
  TNachweisStahlversagenVTR029 v;
  v.FVsdh = 8;
  v.FVrks = 25;
  v.FGammaMs = 1.25;
  // Printed as a number inside the formula of V_Rk,s, so it follows the decimal separator: 0.80 in
  // the metric report, 0,80 in the other. The 0.8 · 25 = 20 kN left after the factor has no line
  // of its own; it is contained in FCapacity, 20 / 1.25 = 16 kN.
  v.fk2 = 0.8;
  v.FCapacity = 16;
  v.FEta = 50;
  Metric(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_V,s | = | V^h_Sd / V_Rd,s |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 8.00 kN |  | ltBemessungswert",
                           "V_Rd,s | = | V_Rk,s / γ_Ms,V |  | 5.2.3.1 | ltTR029",
                           "V_Rk,s | = | 0.80 * A_s * f_uk = 25.00 kN |  | 5.2.3.2 (5.5) | ltTR029",
                           "γ_Ms,V | = | 1.25 |  |  | ltApproval",
                           "V_Rd,s | = |  | 16.00 kN |  | ltGeneral",
                           "β_V,s | = |  | 0.50 |  | ltFinalResult",
                       }));
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_V,s | = | V^h_Sd / V_Rd,s |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 800,0 daN |  | ltBemessungswert",
                           "V_Rd,s | = | V_Rk,s / γ_Ms,V |  | 5.2.3.1 | ltTR029",
                           "V_Rk,s | = | 0,80 * A_s * f_uk = 2500,0 daN |  | 5.2.3.2 (5.5) | ltTR029",
                           "γ_Ms,V | = | 1,25 |  |  | ltApproval",
                           "V_Rd,s | = |  | 1600,0 daN |  | ltGeneral",
                           "β_V,s | = |  | 0,50 |  | ltFinalResult",
                       }));
}

TEST_F(TR029ReportTest, SteelShearWithLeverArm) {
  // M_Rk,s = (1 − 0.25) · 1.2 = 0.9 kNm; V_Rk,s = 2 · 0.9 / 0.030 m = 60 kN;
  // V_Rd,s = 60 / 1.25 = 48 kN; β = 2 / 48 = 0.0417 → 0.04.
  TNachweisStahlversagenVHTR029 v;
  v.FVsdh = 2;
  v.FAlphaM = 2;
  v.FMrks0 = 1.2;
  // A ratio and not a percentage as FEta is: 0.25 is printed as it stands and leaves 1 - 0.25 =
  // 0.75 of the basic moment.
  v.FBetaN_s = 0.25;
  v.FMrks = 0.9;
  // Stored in mm and printed under the symbol l. The moment is in kNm, so the division needs
  // metres: 2 · 0.9 / 0.030 gives 60 kN, while dividing by 30 would be off by a factor of 1000.
  v.Fe = 30;
  v.FVrksh = 60;
  v.FGammaMs = 1.25;
  v.FCapacity = 48;
  // 100 · 2 / 48 = 4.1667 percent; divided by 100 and rounded to two decimals this is 0.04.
  v.FEta = 2.0 / 48 * 100;
  Metric(v);
  // The six lines up to the formula of M_Rk,s take their numbers from FVsdh and FAlphaM alone.
  // They serve again for the case without moment resistance further down, where those two fields
  // are unchanged.
  const Lines head{
      "β_VH,s | = | V^h_Sd / V_Rd,s |  |  | ltAuslastung",
      "V^h_Sd | = |  | 2.00 kN |  | ltBemessungswert",
      "V_Rd,s | = | V_Rk,s / γ_Ms,V |  | 5.2.3.1 | ltTR029",
      "V_Rk,s | = | α_M * M_Rk,s / l |  | 5.2.3.2b) (5.6) | ltTR029",
      "α_M | = | 2.00 |  |  | ltInput",
      "M_Rk,s | = | M^0_Rk,s * (1 - N_sd / N_Rd,s) |  | 5.2.3.2b) (5.6a) | ltTR029",
  };
  Lines expected = head;
  // Moments carry more decimals than forces, three for M^0_Rk,s and five for M_Rk,s. The same
  // counts hold in daNm, where 1.200 becomes 120,000 and 0.90000 becomes 90,00000.
  expected.insert(expected.end(), {
                                      "M^0_Rk,s | = | 1.20 * W_el * f_uk = 1.200 kNm |  | 5.2.3.2b) (5.6b) | ltTR029",
                                      "N_sd / N_Rd,s | = | 0.25 |  |  | ltGeneral",
                                      "M_Rk,s | = | 0.90000 kNm |  |  | ltGeneral",
                                      "l | = | 30 mm |  |  | ltInput",
                                      "V_Rk,s | = | 60.00 kN |  |  | ltGeneral",
                                      "γ_Ms,VH | = | 1.25 |  |  | ltApproval",
                                      "V_Rd,s | = |  | 48.00 kN |  | ltGeneral",
                                      "β_VH,s | = |  | 0.04 |  | ltFinalResult",
                                  });
  EXPECT_EQ(Report(v), expected);

  // 1.2 kNm = 120 daNm, 0.9 kNm = 90 daNm, 30 mm = 3.0 cm.
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_VH,s | = | V^h_Sd / V_Rd,s |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 200,0 daN |  | ltBemessungswert",
                           "V_Rd,s | = | V_Rk,s / γ_Ms,V |  | 5.2.3.1 | ltTR029",
                           "V_Rk,s | = | α_M * M_Rk,s / l |  | 5.2.3.2b) (5.6) | ltTR029",
                           "α_M | = | 2,00 |  |  | ltInput",
                           "M_Rk,s | = | M^0_Rk,s * (1 - N_sd / N_Rd,s) |  | 5.2.3.2b) (5.6a) | ltTR029",
                           "M^0_Rk,s | = | 1,20 * W_el * f_uk = 120,000 daNm |  | 5.2.3.2b) (5.6b) | ltTR029",
                           "N_sd / N_Rd,s | = | 0,25 |  |  | ltGeneral",
                           "M_Rk,s | = | 90,00000 daNm |  |  | ltGeneral",
                           "l | = | 3,0 cm |  |  | ltInput",
                           "V_Rk,s | = | 6000,0 daN |  |  | ltGeneral",
                           "γ_Ms,VH | = | 1,25 |  |  | ltApproval",
                           "V_Rd,s | = |  | 4800,0 daN |  | ltGeneral",
                           "β_VH,s | = |  | 0,04 |  | ltFinalResult",
                       }));

  // N_Sd / N_Rd,s = 1.2 > 1: no moment resistance is left, the utilisation is +∞; the
  // resistances that do not exist print a dash.
  Metric(v);
  // 1 - 1.2 = -0.2 would give a negative moment, so the exhausted case is stored as zeros in the
  // moment, the shear resistance and the capacity. Each of these zeros prints a dash instead of
  // 0.00. The basic moment, the 30 mm and γ_Ms,VH keep their values from above, because they do
  // not depend on the tension ratio.
  v.FBetaN_s = 1.2;
  v.FMrks = 0;
  v.FVrksh = 0;
  v.FCapacity = 0;
  v.FEta = std::numeric_limits<double>::infinity();
  // The list still holds the finite tail, so it goes back to head before the new tail is appended;
  // otherwise it would contain both.
  expected = head;
  expected.insert(expected.end(), {
                                      "M^0_Rk,s | = | 1.20 * W_el * f_uk = 1.200 kNm |  | 5.2.3.2b) (5.6b) | ltTR029",
                                      "N_sd / N_Rd,s | = | 1.20 |  |  | ltGeneral",
                                      "M_Rk,s | = | – |  |  | ltGeneral",
                                      "l | = | 30 mm |  |  | ltInput",
                                      "V_Rk,s | = | – |  |  | ltGeneral",
                                      "γ_Ms,VH | = | 1.25 |  |  | ltApproval",
                                      "V_Rd,s | = |  | – |  | ltGeneral",
                                      "β_VH,s | = |  | ∞ |  | ltFinalResult",
                                  });
  EXPECT_EQ(Report(v), expected);
}

TEST_F(TR029ReportTest, SeismicSteelTension) {
  // C1 without the product's factors: N_Rk,s,seis = 1.0 · 0.85 · 40 = 34 kN;
  // N_Rd,s = 34 / 1.5 = 22.67 kN; β = 10 / 22.667 = 0.44.
  TNachweisStahlVersagenSeismicTR029 v;
  v.FNsdh = 10;
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.85;
  v.FNRks0Seis = 40;
  v.FNrks = 34;
  v.FGammaMs = 1.5;
  // Given as a quotient and not as 22.67, so rounding happens once, in the writer: 34 / 1.5 =
  // 22.6667 kN, and 10 / 22.6667 = 0.4412 prints as 0.44.
  v.FCapacity = 34 / 1.5;
  v.FEta = 10 / (34 / 1.5) * 100;
  Metric(v);
  // FUseAlphaFactor and FIsC2 are not set up to here, so this is the report for their start
  // values: the formula takes N^0_Rk,s,seis, and no reduction lines follow. The eleven lines get a
  // name because the C2 case below adds to them.
  const Lines c1{
      "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
      "N^h_Sd | = |  | 10.00 kN |  | ltBemessungswert",
      "N_Rd,s | = | N_Rk,s,seis / γ_Ms,N |  | 5.6.2 (5.7) | ltTR045",
      "N_Rk,s,seis | = | α_gap * α_seis * N^0_Rk,s,seis |  | 5.6.2 (5.8) | ltTR045",
      "α_gap | = | 1.00 |  |  | ltApproval",
      "α_seis | = | 0.85 |  |  | ltApproval",
      "N^0_Rk,s,seis | = | 40.00 kN |  |  | ltApproval",
      "N_Rk,s,seis | = | 34.00 kN |  |  | ltGeneral",
      "γ_Ms,N | = | 1.50 |  |  | ltApproval",
      "N_Rd,s | = |  | 22.67 kN |  | ltGeneral",
      "β_N,s | = |  | 0.44 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), c1);

  // C2 with δ_N,req = δ_N,seis: no reduction, the reduced resistance is N_Rd,s itself.
  v.FIsC2 = true;
  // Both displacements are 6 mm, a ratio of 1. FNrks and FCapacity can therefore stay as they were
  // for C1, and the report drops the two δ lines along with the fraction.
  v.FDeltaNReq = 6;
  v.FDeltaNSeis = 6;
  Lines c2 = c1;
  // Inserts before the last line, since the reduction stands between N_Rd,s and the closing
  // utilisation. Eleven lines become thirteen.
  c2.insert(c2.end() - 1, {"N_Rd,s,seis,red | = | 1 * N_Rd,s |  | 5.7 | ltTR045",
                           "N_Rd,s,seis,red | = |  | 22.67 kN |  | ltGeneral"});
  EXPECT_EQ(Report(v), c2);

  // C2 with the product's factors and r = 3 / 6: R = 50 · 0.5 · 1.0 · 0.8 · 0.5 = 10 kN stored;
  // unreduced N_Rk,s,seis = 10 / 0.5 = 20 kN, N_Rk,s = 20 / (0.8 · 0.5 · 1.0) = 50 kN;
  // N_Rd,s = 20 / 1.25 = 16 kN; N_Rd,s,seis,red = 10 / 1.25 = 8 kN; β = 4 / 8 = 0.50.
  TNachweisStahlVersagenSeismicTR029 w;
  // Selects the other formula, with α_N,seis in front and N_Rk,s in place of N^0_Rk,s,seis. The
  // type of that line changes from ltTR045 to ltApproval, its clause goes away, and α_N,seis gets
  // a line of its own after α_seis.
  w.FUseAlphaFactor = true;
  w.FIsC2 = true;
  w.FNsdh = 4;
  w.FAlphaNSeis = 0.8;
  w.FAlphaGap = 0.5;
  w.FAlphaSeis = 1.0;
  w.FDeltaNReq = 3;
  w.FDeltaNSeis = 6;
  // Just the fully reduced 10 kN is stored. The unreduced 20 kN and the 50 kN of N_Rk,s are set in
  // no field, so the writer has to divide the factors out again. A factor forgotten there, or
  // divided out twice, shows in those two lines while the reduced 8.00 kN may still look right.
  w.FNrks = 10;
  w.FGammaMs = 1.25;
  w.FCapacity = 8;
  w.FEta = 50;
  Metric(w);
  EXPECT_EQ(Report(w), (Lines{
                           "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
                           "N^h_Sd | = |  | 4.00 kN |  | ltBemessungswert",
                           "N_Rd,s | = | N_Rk,s,seis / γ_Ms,N |  | 5.6.2 (5.7) | ltTR045",
                           "N_Rk,s,seis | = | α_N,seis * α_gap * α_seis * N_Rk,s |  |  | ltApproval",
                           "α_gap | = | 0.50 |  |  | ltApproval",
                           "α_seis | = | 1.00 |  |  | ltApproval",
                           "α_N,seis | = | 0.80 |  |  | ltApproval",
                           "N_Rk,s | = | 50.00 kN |  |  | ltApproval",
                           "N_Rk,s,seis | = | 20.00 kN |  |  | ltGeneral",
                           "γ_Ms,N | = | 1.25 |  |  | ltApproval",
                           "N_Rd,s | = |  | 16.00 kN |  | ltGeneral",
                           "N_Rd,s,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,s |  | 5.7 (5.11) | ltTR045",
                           "δ_N,Req | = | 3.00 mm |  |  | ltInput",
                           "δ_N,Seis | = | 6.00 mm |  |  | ltApproval",
                           "N_Rd,s,seis,red | = |  | 8.00 kN |  | ltGeneral",
                           "β_N,s | = |  | 0.50 |  | ltFinalResult",
                       }));
  // 3 mm = 0.3 cm, written with the length's decimal and 2 more.
  DaN(w);
  EXPECT_EQ(Report(w), (Lines{
                           "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
                           "N^h_Sd | = |  | 400,0 daN |  | ltBemessungswert",
                           "N_Rd,s | = | N_Rk,s,seis / γ_Ms,N |  | 5.6.2 (5.7) | ltTR045",
                           "N_Rk,s,seis | = | α_N,seis * α_gap * α_seis * N_Rk,s |  |  | ltApproval",
                           "α_gap | = | 0,50 |  |  | ltApproval",
                           "α_seis | = | 1,00 |  |  | ltApproval",
                           "α_N,seis | = | 0,80 |  |  | ltApproval",
                           "N_Rk,s | = | 5000,0 daN |  |  | ltApproval",
                           "N_Rk,s,seis | = | 2000,0 daN |  |  | ltGeneral",
                           "γ_Ms,N | = | 1,25 |  |  | ltApproval",
                           "N_Rd,s | = |  | 1600,0 daN |  | ltGeneral",
                           "N_Rd,s,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,s |  | 5.7 (5.11) | ltTR045",
                           "δ_N,Req | = | 0,300 cm |  |  | ltInput",
                           "δ_N,Seis | = | 0,600 cm |  |  | ltApproval",
                           "N_Rd,s,seis,red | = |  | 800,0 daN |  | ltGeneral",
                           "β_N,s | = |  | 0,50 |  | ltFinalResult",
                       }));
}

TEST_F(TR029ReportTest, SeismicSteelShear) {
  // C1 with the product's factors: a = 0.5 · 1.0 · 0.8 = 0.4, R = 0.4 · 30 = 12 kN stored;
  // V_Rk,s = 12 / 0.4 = 30 kN; V_Rd,s,seis = 12 / 1.25 = 9.6 kN; β = 5 / 9.6 = 0.52.
  TNachweisStahlVersagenVSeismicTR029 v;
  // C1 together with the product's factors is a combination the tension test does not have. Across
  // the two steel tests all four settings of FUseAlphaFactor and FIsC2 occur.
  v.FUseAlphaFactor = true;
  v.FVsdh = 5;
  v.FAlphaGap = 0.5;
  v.FAlphaSeis = 1.0;
  v.FAlphaVSeis = 0.8;
  v.FVrks = 12;
  v.FGammaMs = 1.25;
  v.FCapacity = 9.6;
  // 5 / 9.6 = 0.5208, written as 0.52.
  v.FEta = 5 / 9.6 * 100;
  Metric(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_V | = | V^h_Sd / V_Rd,s,seis |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 5.00 kN |  | ltBemessungswert",
                           "V_Rd,s,seis | = | V_Rk,s,seis / γ_Ms,V |  | 5.6.2 (5.7) | ltTR045",
                           "V_Rk,s,seis | = | α_gap * α_seis * α_V,seis * V_Rk,s |  |  | ltApproval",
                           "α_gap | = | 0.50 |  |  | ltApproval",
                           "α_seis | = | 1.00 |  |  | ltApproval",
                           "α_V,seis | = | 0.80 |  |  | ltApproval",
                           "V_Rk,s,seis | = | 30.00 kN |  |  | ltApproval",
                           "γ_Ms,V | = | 1.25 |  |  | ltApproval",
                           "V_Rd,s,seis | = |  | 9.60 kN |  | ltGeneral",
                           "β_V,s | = |  | 0.52 |  | ltFinalResult",
                       }));

  // C2 without the product's factors, r = 2 / 8 = 0.25: R = 1.0 · 0.75 · 20 · 0.25 = 3.75 kN
  // stored; unreduced V_Rk,s,seis = 3.75 / 0.25 = 15 kN, V_Rd,s,seis = 15 / 1.25 = 12 kN;
  // V_Rd,s,seis,red = 3.75 / 1.25 = 3 kN; β = 1.5 / 3 = 0.50.
  TNachweisStahlVersagenVSeismicTR029 w;
  // A new object instead of a changed v, so FUseAlphaFactor and FAlphaVSeis of the first case
  // cannot leak into this one.
  w.FIsC2 = true;
  w.FVsdh = 1.5;
  w.FAlphaGap = 1.0;
  w.FAlphaSeis = 0.75;
  w.FVRks0Seis = 20;
  w.FDeltaVReq = 2;
  w.FDeltaVSeis = 8;
  w.FVrks = 3.75;
  w.FGammaMs = 1.25;
  w.FCapacity = 3;
  w.FEta = 50;
  Metric(w);
  // In C2 the unreduced V_Rd,s,seis = 12.00 kN is an intermediate value and stands in the third
  // column, so the result column is left to the reduced 3.00 kN. The C1 report above has its 9.60
  // kN in the result column, as nothing but the utilisation follows it.
  EXPECT_EQ(Report(w), (Lines{
                           "β_V | = | V^h_Sd / V_Rd,s,seis |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 1.50 kN |  | ltBemessungswert",
                           "V_Rd,s,seis | = | V_Rk,s,seis / γ_Ms,V |  | 5.6.2 (5.7) | ltTR045",
                           "V_Rk,s,seis | = | α_gap * α_seis * V^0_Rk,s,seis |  | 5.6.2 (5.8) | ltTR045",
                           "α_gap | = | 1.00 |  |  | ltApproval",
                           "α_seis | = | 0.75 |  |  | ltApproval",
                           "V^0_Rk,s,seis | = | 20.00 kN |  |  | ltApproval",
                           "V_Rk,s,seis | = | 15.00 kN |  |  | ltGeneral",
                           "γ_Ms,V | = | 1.25 |  |  | ltApproval",
                           "V_Rd,s,seis | = | 12.00 kN |  |  | ltGeneral",
                           "V_Rd,s,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,s,seis |  | 5.7 (5.12) | ltTR045",
                           "δ_V,Req | = | 2.00 mm |  |  | ltInput",
                           "δ_V,Seis | = | 8.00 mm |  |  | ltApproval",
                           "V_Rd,s,seis,red | = |  | 3.00 kN |  | ltGeneral",
                           "β_V,s | = |  | 0.50 |  | ltFinalResult",
                       }));
  DaN(w);
  // Displacements carry three decimals in cm, where other lengths have one. A displacement of 0.4
  // mm is 0,040 cm this way; with one decimal it would read 0,0.
  EXPECT_EQ(Report(w), (Lines{
                           "β_V | = | V^h_Sd / V_Rd,s,seis |  |  | ltAuslastung",
                           "V^h_Sd | = |  | 150,0 daN |  | ltBemessungswert",
                           "V_Rd,s,seis | = | V_Rk,s,seis / γ_Ms,V |  | 5.6.2 (5.7) | ltTR045",
                           "V_Rk,s,seis | = | α_gap * α_seis * V^0_Rk,s,seis |  | 5.6.2 (5.8) | ltTR045",
                           "α_gap | = | 1,00 |  |  | ltApproval",
                           "α_seis | = | 0,75 |  |  | ltApproval",
                           "V^0_Rk,s,seis | = | 2000,0 daN |  |  | ltApproval",
                           "V_Rk,s,seis | = | 1500,0 daN |  |  | ltGeneral",
                           "γ_Ms,V | = | 1,25 |  |  | ltApproval",
                           "V_Rd,s,seis | = | 1200,0 daN |  |  | ltGeneral",
                           "V_Rd,s,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,s,seis |  | 5.7 (5.12) | ltTR045",
                           "δ_V,Req | = | 0,200 cm |  |  | ltInput",
                           "δ_V,Seis | = | 0,800 cm |  |  | ltApproval",
                           "V_Rd,s,seis,red | = |  | 300,0 daN |  | ltGeneral",
                           "β_V,s | = |  | 0,50 |  | ltFinalResult",
                       }));
}

// ---------------------------------------------------------------- concrete cone and splitting

// A cone of two anchors, h_ef = 80 mm, s_cr,N = 240 mm: A0_c,N = 24² = 576 cm², A_c,N = 480 cm²;
// ψ_ec,N,y = 1 / (1 + 2 · 10 / 240) = 0.9231; N_Rk,c = 28.22 · 480/576 · 0.85 · 0.90 · 0.9231
// = 16.61 kN; N_Rd,c = 16.61 / 1.5 = 11.07 kN; β = 8 / 11.07 = 0.72.
void FillCone(TCustomNachweisBetonausbruch& v) {
  // Kept as text: the anchors are printed as given in the first line, whose symbol is empty.
  v.FMassgebendeDuebel = "1, 2";
  v.FNsdg = 8;
  v.Fk1 = 7.2;
  v.Ffck_cube = 30;
  v.Fhef = 80;
  v.Fscr_N = 240;
  // 7.2 · 30^0.5 · 80^1.5 = 7.2 · 5.4772 · 715.54 = 28 218 N. With the strength in N/mm² and the
  // depth in mm the product comes out in N, so it is divided by 1000 for this field.
  v.FNrkc0 = 28.22;
  // Areas are stored in cm² although lengths are in mm. Their quotient 480 / 576 = 0.8333 is what
  // enters N_Rk,c.
  v.FAcn = 480;
  v.FAcn0 = 576;
  v.FPsisn = 0.85;
  // 0.5 + 80 / 200 = 0.9, still below the limit of 1.
  v.FPsiren = 0.9;
  // The report shifts the axis names: FeNx is printed as e_N,y and FeNy as e_N,z. With 10 mm in
  // one and 0 in the other, a mix-up of the two shows in the expected lines.
  v.FeNx = 10;
  v.FPsiecnx = 1 / (1 + 2 * 10.0 / 240);
  v.FeNy = 0;
  v.FPsiecny = 1;
  // The combined factor is the product over both axes and equals the first one here, since the
  // other is 1.
  v.FPsiecn = v.FPsiecnx;
  v.FGammaMc = 1.5;
}

TEST_F(TR029ReportTest, ConeStaticNarrowAndWideMember) {
  TNachweisBetonausbruchGerissenTR029 v;  // the cracked class writes its parent's lines
  FillCone(v);
  v.FSchmalesBauteil = true;
  // The product of the FillCone values, rounded to two decimals: 28.22 · 0.8333 · 0.85 · 0.90 ·
  // 0.9231 = 16.61 kN. Capacity and utilisation are computed from the rounded figure, so N_Rd,c is
  // 11.0733 kN.
  v.FNrkc = 16.61;
  v.FCapacity = 16.61 / 1.5;
  v.FEta = 8 / (16.61 / 1.5) * 100;
  Metric(v);
  // Primes mark the values of the narrow member. The commas in texts such as 0,7 + 0,3 and ^0,5
  // belong to the fixed formula text and appear in the metric report too, whereas numbers taken
  // from fields follow the separator. Positions in this list are used below as plain indices, so a
  // line added here shifts the edits for the wide member.
  Lines narrow{
      " |  | 1, 2 |  |  | ltMassgebendeDuebel",
      "β_N,c | = | N^g_Sd / N_Rd,c |  |  | ltAuslastung",
      "N^g_Sd | = |  | 8.00 kN |  | ltBemessungswert",
      "N_Rd,c | = | N_Rk,c / γ_Mc,N |  | 5.2.2.1 | ltTR029",
      "N_Rk,c | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N |  | 5.2.2.4 (5.3) | ltTR029",
      "N^0_Rk,c | = | k_1 * f_ck,cube^0,5 * h'_ef^1,5 |  | 5.2.2.4a) (5.3a) | ltTR029",
      "k_1 | = | 7.20 |  | 5.2.2.4a) | ltTR029",
      "h'_ef | = | 80 mm |  | 5.2.2.4f) | ltTR029",
      "N^0_Rk,c | = | 28.22 kN |  |  | ltGeneral",
      "A_c,N | = | 480.00 cm² |  | 5.2.2.4b) | ltTR029",
      "A^0_c,N | = | s_cr,N² = (3 * h'_ef)² = 576.00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
      "ψ_s,N | = | 0,7 + 0,3 * c / c_cr,N ≤ 1,0 |  | 5.2.2.4c) (5.3c) | ltTR029",
      " | = | 0.8500 |  |  | ltGeneral",
      "ψ_re,N | = | 0,5 + h_ef / 200 mm ≤ 1,0 |  | 5.2.2.4d) (5.3d) | ltTR029",
      " | = | 0.9000 |  |  | ltGeneral",
      "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
      "e_N,y | = | 10 mm |  |  | ltGeneral",
      "ψ_ec,N,y | = | 0.9231 |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
      "e_N,z | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N | = | 0.9231 |  |  | ltGeneral",
      "N_Rk,c | = | 16.61 kN |  |  | ltGeneral",
      "γ_Mc,N | = | 1.50 |  |  | ltApproval",
      "N_Rd,c | = |  | 11.07 kN |  | ltGeneral",
      "β_N,c | = |  | 0.72 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), narrow);

  // A wide member: no primes, the embedment depth an approval value.
  v.FSchmalesBauteil = false;
  Lines wide = narrow;
  // Five of the 27 lines differ: the formula of N^0_Rk,c, the depth itself, the reference area and
  // the two eccentricity formulas. The depth line also loses its clause, and its type turns from
  // ltTR029 to ltApproval. The other 22 lines must stay equal.
  wide[5] = "N^0_Rk,c | = | k_1 * f_ck,cube^0,5 * h_ef^1,5 |  | 5.2.2.4a) (5.3a) | ltTR029";
  wide[7] = "h_ef | = | 80 mm |  |  | ltApproval";
  wide[10] = "A^0_c,N | = | s_cr,N² = (3 * h_ef)² = 576.00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029";
  wide[16] = "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029";
  wide[19] = "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029";
  EXPECT_EQ(Report(v), wide);

  // 200 mm = 20.0 cm also inside the formula; 28.22 kN = 2822.0 daN.
  v.FSchmalesBauteil = true;
  // The member is narrow again, as the texts expected below carry the primes. Areas stay in cm²
  // and change nothing but their separator. 16.61 / 1.5 = 11.0733 kN gives 1107,3 daN, one digit
  // more than the metric 11.07 kN shows.
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{
                           " |  | 1, 2 |  |  | ltMassgebendeDuebel",
                           "β_N,c | = | N^g_Sd / N_Rd,c |  |  | ltAuslastung",
                           "N^g_Sd | = |  | 800,0 daN |  | ltBemessungswert",
                           "N_Rd,c | = | N_Rk,c / γ_Mc,N |  | 5.2.2.1 | ltTR029",
                           "N_Rk,c | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N |  | 5.2.2.4 (5.3) | ltTR029",
                           "N^0_Rk,c | = | k_1 * f_ck,cube^0,5 * h'_ef^1,5 |  | 5.2.2.4a) (5.3a) | ltTR029",
                           "k_1 | = | 7,20 |  | 5.2.2.4a) | ltTR029",
                           "h'_ef | = | 8,0 cm |  | 5.2.2.4f) | ltTR029",
                           "N^0_Rk,c | = | 2822,0 daN |  |  | ltGeneral",
                           "A_c,N | = | 480,00 cm² |  | 5.2.2.4b) | ltTR029",
                           "A^0_c,N | = | s_cr,N² = (3 * h'_ef)² = 576,00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
                           "ψ_s,N | = | 0,7 + 0,3 * c / c_cr,N ≤ 1,0 |  | 5.2.2.4c) (5.3c) | ltTR029",
                           " | = | 0,8500 |  |  | ltGeneral",
                           "ψ_re,N | = | 0,5 + h_ef / 20,0 cm ≤ 1,0 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           " | = | 0,9000 |  |  | ltGeneral",
                           "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,y | = | 1,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 0,9231 |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,z | = | 0,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1,0000 |  |  | ltGeneral",
                           "ψ_ec,N | = | 0,9231 |  |  | ltGeneral",
                           "N_Rk,c | = | 1661,0 daN |  |  | ltGeneral",
                           "γ_Mc,N | = | 1,50 |  |  | ltApproval",
                           "N_Rd,c | = |  | 1107,3 daN |  | ltGeneral",
                           "β_N,c | = |  | 0,72 |  | ltFinalResult",
                       }));
}

TEST_F(TR029ReportTest, ConeSeismic) {
  // C1: static N_Rk,c = 20 kN, R = 1.0 · 0.85 · 20 = 17 kN; N_Rd,c,seis = 17 / 1.5 = 11.33 kN;
  // β = 8 / 11.33 = 0.71.
  TNachweisBetonausbruchSeismicTR029 v;
  // Has to come first: the lines after it replace the anchor list and add the seismic fields, and
  // a later call would undo the replacement.
  FillCone(v);
  v.FMassgebendeDuebel = "1";
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.85;
  // The stored 17 kN already contain α_gap and α_seis, and N_Rk,c is regained as 17 / (1.0 · 0.85)
  // = 20 kN. The factors of FillCone multiply to 16.61 kN, so the expected 20.00 kN shows that the
  // line comes from the division and not from a new product.
  v.FNrkc = 17;
  v.FCapacity = 17 / 1.5;
  v.FEta = 8 / (17 / 1.5) * 100;
  Metric(v);
  // Shared by the two metric reports, C1 and C2 without reduction, up to the eccentricity product.
  // The seismic writer differs from the static one: it adds the concrete strength, shows the
  // spacing as a number, 240 mm, inside the reference area, and has points in its formula texts
  // where the static writer has commas.
  const Lines head{
      " |  | 1 |  |  | ltMassgebendeDuebel",
      "β_N,c | = | N^g_Sd / N_Rd,c |  |  | ltAuslastung",
      "N^g_Sd | = |  | 8.00 kN |  | ltBemessungswert",
      "N_Rd,c | = | N_Rk,c,seis / γ_Mc,N |  | 5.6.2 (5.7) | ltTR045",
      "N_Rk,c,seis | = | α_gap * α_seis * N_Rk,c |  |  | ltApproval",
      "α_gap | = | 1.00 |  |  | ltApproval",
      "α_seis | = | 0.85 |  |  | ltApproval",
      "N_Rk,c | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N |  | 5.2.2.4 (5.3) | ltTR029",
      "N^0_Rk,c | = | k_1 * f_ck,cube^0.5 * h_ef^1.5 |  | 5.2.2.4a) (5.3a) | ltTR029",
      "k_1 | = | 7.20 |  | 5.2.2.4a) | ltTR029",
      "f_ck,cube | = | 30.00 N/mm² |  |  | ltBeton",
      "h_ef | = | 80 mm |  |  | ltApproval",
      "N^0_Rk,c | = | 28.22 kN |  |  | ltGeneral",
      "A_c,N | = | 480.00 cm² |  | 5.2.2.4b) | ltTR029",
      "A^0_c,N | = | s_cr,N² = (240 mm)² = 576.00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
      "ψ_s,N | = | 0.7 + 0.3 * c / c_cr,N ≤ 1.0 |  | 5.2.2.4c) (5.3c) | ltTR029",
      " | = | 0.8500 |  |  | ltGeneral",
      "ψ_re,N | = | 0.5 + h_ef / 200 ≤ 1.0 |  | 5.2.2.4d) (5.3d) | ltTR029",
      "ψ_re,N | = | 0.9000 |  | 5.2.2.4d) (5.3d) | ltTR029",
      "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
      "e_N,y | = | 10 mm |  |  | ltGeneral",
      "ψ_ec,N,y | = | 0.9231 |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
      "e_N,z | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N | = | 0.9231 |  |  | ltGeneral",
  };
  Lines c1 = head;
  c1.insert(c1.end(), {
                          "N_Rk,c | = | 20.00 kN |  |  | ltGeneral",
                          "N_Rk,c,seis | = | 17.00 kN |  |  | ltGeneral",
                          "γ_Mc,N | = | 1.50 |  |  | ltApproval",
                          "N_Rd,c,seis | = |  | 11.33 kN |  | ltGeneral",
                          "β_N,c | = |  | 0.71 |  | ltFinalResult",
                      });
  EXPECT_EQ(Report(v), c1);

  // C2, r = 3 / 6: R = 17 · 0.5 = 8.5 kN stored; N_Rk,c = 8.5 / (0.5 · 0.85) = 20 kN,
  // N_Rk,c,seis = 17 kN, N_Rd,c,seis = 8.5 / (1.5 · 0.5) = 11.33 kN, reduced 8.5 / 1.5 = 5.67 kN;
  // β = 4 / 5.67 = 0.71. The narrow member primes only N0_Rk,c, h_ef and s_cr,N.
  v.FIsC2 = true;
  v.FDeltaNReq = 3;
  v.FDeltaNSeis = 6;
  // After the reduction by 3 / 6 the stored resistance is half of the former 17 kN. With the load
  // halved to 4 kN as well the utilisation stays at 0.71, so an unchanged last line is expected
  // here.
  v.FNrkc = 8.5;
  v.FNsdg = 4;
  v.FCapacity = 8.5 / 1.5;
  v.FEta = 4 / (8.5 / 1.5) * 100;
  v.FSchmalesBauteil = true;
  DaN(v);
  // N_Rd,c,seis is an intermediate value here and stands in the third column, while C1 has it in
  // the result column. The forces show one digit more than in kN: 11.3333 kN gives 1133,3 daN, and
  // 5.6667 kN gives 566,7 daN.
  EXPECT_EQ(Report(v), (Lines{
                           " |  | 1 |  |  | ltMassgebendeDuebel",
                           "β_N,c | = | N^g_Sd / N_Rd,c |  |  | ltAuslastung",
                           "N^g_Sd | = |  | 400,0 daN |  | ltBemessungswert",
                           "N_Rd,c | = | N_Rk,c,seis / γ_Mc,N |  | 5.6.2 (5.7) | ltTR045",
                           "N_Rk,c,seis | = | α_gap * α_seis * N_Rk,c |  |  | ltApproval",
                           "α_gap | = | 1,00 |  |  | ltApproval",
                           "α_seis | = | 0,85 |  |  | ltApproval",
                           "N_Rk,c | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N |  | 5.2.2.4 (5.3) | ltTR029",
                           "N^0_Rk,c | = | k_1 * f_ck,cube^0.5 * h'_ef^1.5 |  | 5.2.2.4a) (5.3a) | ltTR029",
                           "k_1 | = | 7,20 |  | 5.2.2.4a) | ltTR029",
                           "f_ck,cube | = | 30,00 N/mm² |  |  | ltBeton",
                           "h'_ef | = | 8,0 cm |  | 5.2.2.4f) | ltTR029",
                           "N^0_Rk,c | = | 2822,0 daN |  |  | ltGeneral",
                           "A_c,N | = | 480,00 cm² |  | 5.2.2.4b) | ltTR029",
                           "A^0_c,N | = | s_cr,N² = (24,0 cm)² = 576,00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
                           "ψ_s,N | = | 0.7 + 0.3 * c / c_cr,N ≤ 1.0 |  | 5.2.2.4c) (5.3c) | ltTR029",
                           " | = | 0,8500 |  |  | ltGeneral",
                           "ψ_re,N | = | 0.5 + h_ef / 200 ≤ 1.0 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           "ψ_re,N | = | 0,9000 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,y | = | 1,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 0,9231 |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s'_cr,N) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,z | = | 0,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1,0000 |  |  | ltGeneral",
                           "ψ_ec,N | = | 0,9231 |  |  | ltGeneral",
                           "N_Rk,c | = | 2000,0 daN |  |  | ltGeneral",
                           "N_Rk,c,seis | = | 1700,0 daN |  |  | ltGeneral",
                           "γ_Mc,N | = | 1,50 |  |  | ltApproval",
                           "N_Rd,c,seis | = | 1133,3 daN |  |  | ltGeneral",
                           "N_Rd,c,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,c |  | 5.7 (5.11) | ltTR045",
                           "δ_N,Req | = | 0,300 cm |  |  | ltInput",
                           "δ_N,Seis | = | 0,600 cm |  |  | ltApproval",
                           "N_Rd,c,seis,red | = |  | 566,7 daN |  | ltGeneral",
                           "β_N,c | = |  | 0,71 |  | ltFinalResult",
                       }));

  // C2 without reduction (δ_N,req = δ_N,seis, R = 17 kN): the reduced resistance is N_Rd,c.
  v.FSchmalesBauteil = false;
  // The narrow-member flag above goes back because head describes a wide member. With 6 / 6 = 1
  // the stored resistance is the full 17 kN again, and load, capacity and utilisation have to
  // follow it by hand.
  v.FDeltaNReq = 6;
  v.FNrkc = 17;
  v.FNsdg = 8;
  v.FCapacity = 17 / 1.5;
  v.FEta = 8 / (17 / 1.5) * 100;
  Metric(v);
  Lines c2 = head;
  // Seven lines against five in C1. The two extra ones are the reduction by 1 and the reduced
  // value, which equals the 11.33 kN before it; the δ lines are left out at a ratio of 1.
  c2.insert(c2.end(), {
                          "N_Rk,c | = | 20.00 kN |  |  | ltGeneral",
                          "N_Rk,c,seis | = | 17.00 kN |  |  | ltGeneral",
                          "γ_Mc,N | = | 1.50 |  |  | ltApproval",
                          "N_Rd,c,seis | = | 11.33 kN |  |  | ltGeneral",
                          "N_Rd,c,seis,red | = | 1 * N_Rd,c |  | 5.7 | ltTR045",
                          "N_Rd,c,seis,red | = |  | 11.33 kN |  | ltGeneral",
                          "β_N,c | = |  | 0.71 |  | ltFinalResult",
                      });
  EXPECT_EQ(Report(v), c2);
}

// Splitting of one anchor, h_ef = 100 mm, f_ck,cube = 25: N0_Rk,c = 10.1 · 25^0.5 · 100^1.5 N
// = 50.5 kN; s_cr,sp = 300 mm, A0_c,N = 30² = 900 cm² = A_c,N; c = c_cr,sp: ψ_s,N = 1;
// ψ_re,N = 0.5 + 100/200 = 1; h = 250, h_min = 125: ψ_h,sp = min(2^(2/3), 1.6^(2/3)) = 1.3680.
void FillSplitting(TCustomNachweisSpalten& v) {
  // Sets what static and seismic splitting share. Load, N_Rk,sp, capacity and utilisation are left
  // to each test. The eccentricities are not set either, so the expected e_N,y = 0 mm and e_N,z =
  // 0 mm rely on their start values.
  v.FMassgebendeDuebel = "1";
  v.Fk1 = 10.1;
  v.Ffck_cube = 25;
  v.Fhef = 100;
  v.FNrkc0 = 50.5;
  v.FAcn = 900;
  v.FAcn0 = 900;
  // Equal to the characteristic edge distance, which puts ψ_s,N just at its limit: 0.7 + 0.3 · 150
  // / 150 = 1.
  v.FCmin = 150;
  v.Fscr_sp = 300;
  v.Fccr_sp = 150;
  v.FPsisn = 1;
  v.FPsiren = 1;
  v.FPsiecnx = 1;
  v.FPsiecny = 1;
  v.FPsiecn = 1;
  v.Fh = 250;
  v.Fhmin = 125;
  // Two terms compete: 250 / 125 = 2 would give 2^(2/3) = 1.5874, but 2 · 100 / 125 = 1.6 caps the
  // factor at 1.3680. The cap decides, so a slightly thicker member would not change the value,
  // while another embedment depth would.
  v.FPsihsp = std::pow(1.6, 2.0 / 3);
  v.FGammaMsp = 1.5;
}

TEST_F(TR029ReportTest, SplittingStatic) {
  // N_Rk,sp = 50.5 · 1.3680 = 69.08 kN; N_Rd,sp = 69.08 / 1.5 = 46.05 kN; β = 10 / 46.05 = 0.22.
  TNachweisSpaltenTR029 v;
  FillSplitting(v);
  v.FNsdg = 10;
  v.FNrksp = 69.08;
  v.FCapacity = 69.08 / 1.5;
  v.FEta = 10 / (69.08 / 1.5) * 100;
  Metric(v);
  // Compared with the cone report, s_cr,sp and c_cr,sp take the place of the cone values, and both
  // get lines of their own together with the edge distance c, so ψ_s,N can be followed from the
  // report. The additional factor ψ_h,sp is written as formula, h_min and value. The closing
  // resistance and its partial factor are named sp as well.
  EXPECT_EQ(Report(v), (Lines{
                           " |  | 1 |  |  | ltMassgebendeDuebel",
                           "β_N,sp | = | N^g_Sd / N_Rd,sp |  |  | ltAuslastung",
                           "N^g_Sd | = |  | 10.00 kN |  | ltBemessungswert",
                           "N_Rd,sp | = | N_Rk,sp / γ_Msp,N |  | 5.2.2.1 | ltTR029",
                           "N_Rk,sp | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N * ψ_h,sp |  | 5.2.2.4 (5.4) | ltTR029",
                           "N^0_Rk,c | = | k_1 * f_ck,cube^0,5 * h_ef^1,5 |  | 5.2.2.4a) (5.3a) | ltTR029",
                           "k_1 | = | 10.10 |  | 5.2.2.4a) | ltTR029",
                           "h_ef | = | 100 mm |  |  | ltApproval",
                           "N^0_Rk,c | = | 50.50 kN |  |  | ltGeneral",
                           "A_c,N | = | 900.00 cm² |  | 5.2.2.4b) | ltTR029",
                           "A^0_c,N | = | s_cr,sp² = 900.00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
                           "ψ_s,N | = | 0,7 + 0,3 * c / c_cr,sp ≤ 1,0 |  | 5.2.2.4c) (5.3c) | ltTR029",
                           "c | = | 150 mm |  |  | ltGeneral",
                           "s_cr,sp | = | 300 mm |  |  | ltApproval",
                           "c_cr,sp | = | 150 mm |  |  | ltApproval",
                           "ψ_s,N | = | 1.0000 |  |  | ltGeneral",
                           "ψ_re,N | = | 0,5 + h_ef / 200 mm ≤ 1,0 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           " | = | 1.0000 |  |  | ltGeneral",
                           "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,sp) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,y | = | 0 mm |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1.0000 |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,sp) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,z | = | 0 mm |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1.0000 |  |  | ltGeneral",
                           "ψ_ec,N | = | 1.0000 |  |  | ltGeneral",
                           "ψ_h,sp | = | (h / h_min)^2/3 ≤ (2 * h_ef / h_min)^2/3 |  | 5.2.2.6) (5.4a)+(5.4b) | ltTR029",
                           "h_min | = | 125 mm |  |  | ltGeneral",
                           "ψ_h,sp | = | 1.3680 |  |  | ltGeneral",
                           "N_Rk,sp | = | 69.08 kN |  |  | ltGeneral",
                           "γ_Msp,N | = | 1.50 |  |  | ltApproval",
                           "N_Rd,sp | = |  | 46.05 kN |  | ltGeneral",
                           "β_N,sp | = |  | 0.22 |  | ltFinalResult",
                       }));
  // In daN and cm the forces, lengths and the 200 mm of the formula are converted.
  DaN(v);
  const Lines lines = Report(v);
  // Asserted first, because the indices below would otherwise read past the end of a shorter list.
  // The picked lines cover the different kinds of output: a force, a length, a length inside a
  // formula text, a pure number and the design resistance.
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[2], "N^g_Sd | = |  | 1000,0 daN |  | ltBemessungswert");
  EXPECT_EQ(lines[12], "c | = | 15,0 cm |  |  | ltGeneral");
  EXPECT_EQ(lines[16], "ψ_re,N | = | 0,5 + h_ef / 20,0 cm ≤ 1,0 |  | 5.2.2.4d) (5.3d) | ltTR029");
  EXPECT_EQ(lines[28], "ψ_h,sp | = | 1,3680 |  |  | ltGeneral");
  // 69.08 / 1.5 = 46.0533 kN, so 4605,3 daN.
  EXPECT_EQ(lines[31], "N_Rd,sp | = |  | 4605,3 daN |  | ltGeneral");
}

TEST_F(TR029ReportTest, SplittingSeismicConvertsEveryForce) {
  // C2, r = 3 / 6: static N_Rk,sp = 60 kN, R = 1.0 · 0.85 · 60 · 0.5 = 25.5 kN stored;
  // N_Rk,sp = 25.5 / (1.0 · 0.85 · 0.5) = 60 kN, N_Rk,sp,seis = 51 kN, N_Rd,sp = 51 / 1.5 = 34 kN,
  // reduced 25.5 / 1.5 = 17 kN; β = 8.5 / 17 = 0.50.
  TNachweisSpaltenSeismicTR029 v;
  FillSplitting(v);
  v.FNsdg = 8.5;
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.85;
  v.FIsC2 = true;
  v.FDeltaNReq = 3;
  v.FDeltaNSeis = 6;
  // The 60 kN regained from this, 25.5 / (0.85 · 0.5), are not the 69.08 kN that the FillSplitting
  // factors multiply to. As in the cone test, this tells a value obtained by division from one
  // multiplied anew.
  v.FNrksp = 25.5;
  v.FCapacity = 17;
  v.FEta = 50;
  DaN(v);
  // The full list has 42 lines. Unlike the cone in C2, N_Rd,sp keeps its place in the result
  // column although a reduced value follows. The 200 mm in the formula of ψ_re,N are converted to
  // 20,0 cm with a comma, while the fixed numbers around them, 0.5 and 1.0, keep their points.
  EXPECT_EQ(Report(v), (Lines{
                           " |  | 1 |  |  | ltMassgebendeDuebel",
                           "β_N,sp | = | N^g_Sd / N_Rd,sp |  |  | ltAuslastung",
                           "N^g_Sd | = |  | 850,0 daN |  | ltBemessungswert",
                           "N_Rd,sp | = | N_Rk,sp,seis / γ_Msp,N |  | 5.6.2 | ltTR045",
                           "N_Rk,sp,seis | = | α_gap * α_seis * N_Rk,sp |  | 5.6.2 (5.8) | ltTR045",
                           "α_gap | = | 1,00 |  |  | ltApproval",
                           "α_seis | = | 0,85 |  |  | ltApproval",
                           "N_Rk,sp | = | N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N * ψ_h,sp |  | 5.2.2.6 (5.4) | ltTR029",
                           "N^0_Rk,c | = | k_1 * f_ck,cube^0.5 * h_ef^1.5 |  | 5.2.2.4a) (5.3a) | ltTR029",
                           "k_1 | = | 10,10 |  | 5.2.2.4a) | ltTR029",
                           "f_ck,cube | = | 25,00 N/mm² |  |  | ltBeton",
                           "h_ef | = | 10,0 cm |  |  | ltApproval",
                           "N^0_Rk,c | = | 5050,0 daN |  |  | ltGeneral",
                           "A_c,N | = | 900,00 cm² |  | 5.2.2.4b) | ltTR029",
                           "A^0_c,N | = | s_cr,sp² = 900,00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
                           "ψ_s,N | = | 0.7 + 0.3 * c / c_cr,sp ≤ 1.0 |  | 5.2.2.4c) (5.3c) | ltTR029",
                           "c | = | 15,0 cm |  |  | ltGeneral",
                           "s_cr,sp | = | 30,0 cm |  |  | ltApproval",
                           "c_cr,sp | = | 15,0 cm |  |  | ltApproval",
                           "ψ_s,N | = | 1,0000 |  |  | ltGeneral",
                           "ψ_re,N | = | 0.5 + h_ef / 20,0 cm ≤ 1.0 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           "ψ_re,N | = | 1,0000 |  | 5.2.2.4d) (5.3d) | ltTR029",
                           "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,sp) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,y | = | 0,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,y | = | 1,0000 |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,sp) |  | 5.2.2.4e) (5.3e) | ltTR029",
                           "e_N,z | = | 0,0 cm |  |  | ltGeneral",
                           "ψ_ec,N,z | = | 1,0000 |  |  | ltGeneral",
                           "ψ_ec,N | = | 1,0000 |  |  | ltGeneral",
                           "ψ_h,sp | = | (h / h_min)^(2/3) ≤ (2 * h_ef / h_min)^(2/3) |  | 5.2.2.6) (5.4a)+(5.4b) | ltTR029",
                           "h_min | = | 12,5 cm |  |  | ltGeneral",
                           "ψ_h,sp | = | 1,3680 |  |  | ltGeneral",
                           "N_Rk,sp | = | 6000,0 daN |  |  | ltGeneral",
                           "N_Rk,sp,seis | = | 5100,0 daN |  |  | ltGeneral",
                           "γ_Msp,N | = | 1,50 |  |  | ltApproval",
                           "N_Rd,sp | = |  | 3400,0 daN |  | ltGeneral",
                           "N_Rd,sp,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,sp |  | 5.7 (5.11) | ltTR045",
                           "δ_N,Req | = | 0,300 cm |  |  | ltInput",
                           "δ_N,Seis | = | 0,600 cm |  |  | ltApproval",
                           "N_Rd,sp,seis,red | = |  | 1700,0 daN |  | ltGeneral",
                           "β_N,sp | = |  | 0,50 |  | ltFinalResult",
                       }));

  // C2 without reduction (R = 51 kN) and C1 (R = 51 kN): 40 and 38 lines, metric.
  v.FDeltaNReq = 6;
  // Without the factor 0.5 the stored resistance is 0.85 · 60 = 51 kN, the capacity 51 / 1.5 = 34
  // kN and the utilisation 8.5 / 34 = 0.25.
  v.FNrksp = 51;
  v.FCapacity = 34;
  v.FEta = 25;
  Metric(v);
  Lines lines = Report(v);
  ASSERT_EQ(lines.size(), 40u);
  // The first 33 lines end with the value of ψ_h,sp and do not depend on the reduction; they are
  // part of the full list above. Just the tail from N_Rk,sp on is compared here.
  EXPECT_EQ(Lines(lines.begin() + 33, lines.end()),
            (Lines{"N_Rk,sp | = | 60.00 kN |  |  | ltGeneral", "N_Rk,sp,seis | = | 51.00 kN |  |  | ltGeneral",
                   "γ_Msp,N | = | 1.50 |  |  | ltApproval", "N_Rd,sp | = |  | 34.00 kN |  | ltGeneral",
                   "N_Rd,sp,seis,red | = | 1 * N_Rd,sp |  | 5.7 | ltTR045",
                   "N_Rd,sp,seis,red | = |  | 34.00 kN |  | ltGeneral", "β_N,sp | = |  | 0.25 |  | ltFinalResult"}));
  // Nothing but the switch changes. The displacements remain set and have to be ignored in C1. The
  // two reduction lines go, and the other numbers stay, since a ratio of 1 had altered nothing.
  v.FIsC2 = false;
  lines = Report(v);
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(Lines(lines.begin() + 33, lines.end()),
            (Lines{"N_Rk,sp | = | 60.00 kN |  |  | ltGeneral", "N_Rk,sp,seis | = | 51.00 kN |  |  | ltGeneral",
                   "γ_Msp,N | = | 1.50 |  |  | ltApproval", "N_Rd,sp | = |  | 34.00 kN |  | ltGeneral",
                   "β_N,sp | = |  | 0.25 |  | ltFinalResult"}));
}

// ---------------------------------------------------------------- combined pull-out and concrete cone

// A bonded anchor d = 12 mm, h_ef = 100 mm, τ_Rk = 10 N/mm²: N0_Rk,p = π · 12 · 100 · 10 N
// = 37.70 kN; A_p,N = 400 cm². Narrow: s'_cr,Np = 240 mm, A0_p,N = 24² = 576 cm²; N_Rk,p =
// 37.70 · 400/576 · 0.9 · 1.1 = 25.92 kN; N_Rd,p = 25.92 / 1.8 = 14.40 kN; β = 10 / 14.40 = 0.69.
void FillPullOut(TCustomNachweisHerausziehenBetonausbruch& v) {
  // Describes the narrow member; tests of the wide one switch FSchmalesBauteil off and set the
  // spacing anew. It also writes load, resistance, capacity and utilisation, so it has to be
  // called before a test sets its own values for these.
  v.FNsdg = 10;
  v.FPsiBeton = 1;
  v.FDurchmesser = 12;
  v.Fhef = 100;
  v.FTauRk = 10;
  // The third decimal matters: the seismic test expects 37.699 · 0.8 = 30.159 kN as 3015,9 daN,
  // while a stored 37.70 would give 3016,0 daN.
  v.FNrkp0 = 37.699;
  v.FApn = 400;
  v.FTauRkUncrackedC20_25 = 15;
  v.FSchmalesBauteil = true;
  v.Fscr_Np = 240;
  v.FApn0 = 576;
  v.FPsisnp = 0.9;
  v.FPsignp0 = 1.2;
  // The two group factors differ, 1.2 for ψ^0_g,Np and 1.1 for ψ_g,Np, so their report lines
  // cannot be swapped unnoticed.
  v.FPsignp = 1.1;
  v.FPsiecnpx = 1;
  v.FPsiecnpy = 1;
  v.FPsiecnp = 1;
  v.FPsirenp = 1;
  // 37.699 · 400 / 576 · 0.9 · 1.1 = 25.92 kN; the concrete, eccentricity and reinforcement
  // factors are 1 and drop out.
  v.FNrkp = 25.92;
  v.FGammaMp = 1.8;
  v.FCapacity = 14.4;
  v.FEta = 10 / 14.4 * 100;
}

TEST_F(TR029ReportTest, PullOutStaticNarrowAndWide) {
  TNachweisHerausziehenBetonausbruchGerissenTR029 v;
  FillPullOut(v);
  Metric(v);
  // No line with the anchors comes first, unlike cone and splitting, so index 0 is the
  // utilisation. The text for the formula of ψ^0_g,Np consists of two adjacent string literals,
  // which the compiler joins; it counts as one of the 36 lines. The edits for the wide member
  // address lines by these positions.
  const Lines narrow{
      "β_N,p | = | N^g_Sd / N_Rd,p |  |  | ltAuslastung",
      "N^g_Sd | = |  | 10.00 kN |  | ltBemessungswert",
      "N_Rd,p | = | N_Rk,p / γ_Mp,N |  | 5.2.2.1 | ltTR029",
      "N_Rk,p | = | ψ_c * N^0_Rk,p * A_p,N / A^0_p,N * ψ_s,Np * ψ_g,Np * ψ_ec,Np * ψ_re,Np |  | 5.2.2.3 (5.2) | ltTR029",
      "ψ_c | = | 1.0000 |  |  | ltApproval",
      "N^0_Rk,p | = | π * d * h'_ef * τ_Rk |  | 5.2.2.3a) (5.2a) | ltTR029",
      "d | = | 12 mm |  |  | ltApproval",
      "h'_ef | = | 100 mm |  | 5.2.2.3g) | ltTR029",
      "τ_Rk | = | 10.00 N/mm² |  |  | ltApproval",
      "N^0_Rk,p | = | 37.70 kN |  |  | ltGeneral",
      "A_p,N | = | 400.00 cm² |  | 5.2.2.3b) | ltTR029",
      "A^0_p,N | = | s'_cr,Np² |  | 5.2.2.3b) (5.2b) | ltTR029",
      "s_cr,Np | = | 20 * d * (τ_Rk,ucr / 7.5)^0.5 ≤ 3 * h_ef |  | 5.2.2.3b) (5.2c) | ltTR029",
      "τ_Rk,ucr | = | 15.00 N/mm² |  |  | ltApproval",
      "s'_cr,Np | = | h'_ef / h_ef * s_cr,Np = 240 mm |  | 5.2.2.3b) (5.2c) | ltTR029",
      "A^0_p,N | = | 576.00 cm² |  |  | ltGeneral",
      "ψ_s,Np | = | 0,7 + 0,3 * c / c'_cr,N ≤ 1,0 |  | 5.2.2.3c) (5.2e) | ltTR029",
      " | = | 0.9000 |  |  | ltGeneral",
      "ψ_g,Np | = | ψ^0_g,Np - (s / s'_cr,Np)^0.5 * (ψ^0_g,Np - 1) ≥ 1,0 |  | 5.2.2.3d) (5.2f) | ltTR029",
      "ψ^0_g,Np | = | n^0.5 - (n^0.5 - 1) * (d * ψ_c * τ_Rk / (k * (h'_ef * f_ck,cube)^0.5))^1.5 ≥ 1,0 |  | "
      "5.2.2.3d) (5.2g) | ltTR029",
      "ψ^0_g,Np | = | 1.2000 |  |  | ltGeneral",
      "ψ_g,Np | = | 1.1000 |  |  | ltGeneral",
      "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s'_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029",
      "e_N,y | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s'_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029",
      "e_N,z | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N | = | 1.0000 |  |  | ltGeneral",
      "ψ_re,N | = | 0,5 + h_ef / 200 ≤ 1,0 |  | 5.2.2.3d) (5.2i) | ltTR029",
      " | = | 1.0000 |  |  | ltGeneral",
      "N_Rk,p | = | 25.92 kN |  |  | ltGeneral",
      "γ_Mp,N | = | 1.80 |  |  | ltApproval",
      "N_Rd,p | = |  | 14.40 kN |  | ltGeneral",
      "β_N,p | = |  | 0.69 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), narrow);

  // Wide: s_cr,Np = 300 mm as a general line, no primes; also 36 lines.
  v.FSchmalesBauteil = false;
  // 20 · 12 · (15 / 7.5)^0.5 = 339 mm is limited to 3 · 100 = 300 mm. FApn0 stays at 576 cm²,
  // although 30² would be 900: the expected A^0_p,N is the stored field and not a square formed by
  // the writer.
  v.Fscr_Np = 300;
  Lines wide = narrow;
  // Nine lines change while the count stays the same. Besides the lost primes, ψ_c disappears from
  // the formula of ψ^0_g,Np, and the spacing line becomes a bare value instead of the conversion
  // by h'_ef / h_ef.
  wide[5] = "N^0_Rk,p | = | π * d * h_ef * τ_Rk |  | 5.2.2.3a) (5.2a) | ltTR029";
  wide[7] = "h_ef | = | 100 mm |  |  | ltGeneral";
  wide[11] = "A^0_p,N | = | s_cr,Np² |  | 5.2.2.3b) (5.2b) | ltTR029";
  wide[14] = "s_cr,Np | = | 300 mm |  |  | ltGeneral";
  wide[16] = "ψ_s,Np | = | 0,7 + 0,3 * c / c_cr,N ≤ 1,0 |  | 5.2.2.3c) (5.2e) | ltTR029";
  wide[18] = "ψ_g,Np | = | ψ^0_g,Np - (s / s_cr,Np)^0.5 * (ψ^0_g,Np - 1) ≥ 1,0 |  | 5.2.2.3d) (5.2f) | ltTR029";
  wide[19] =
      "ψ^0_g,Np | = | n^0.5 - (n^0.5 - 1) * (d * τ_Rk / (k * (h_ef * f_ck,cube)^0.5))^1.5 ≥ 1,0 |  | "
      "5.2.2.3d) (5.2g) | ltTR029";
  wide[23] = "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029";
  wide[26] = "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029";
  EXPECT_EQ(Report(v), wide);

  // daN and cm: every value converted, the formulas unchanged.
  DaN(v);
  // Built on the wide list because the narrow flag is still off. Formula texts keep their points
  // and commas, so just the lines with a value are replaced. Stresses and areas keep their units;
  // lengths get one decimal, so 12 mm reads 1,2 cm.
  Lines dan = wide;
  dan[1] = "N^g_Sd | = |  | 1000,0 daN |  | ltBemessungswert";
  dan[4] = "ψ_c | = | 1,0000 |  |  | ltApproval";
  dan[6] = "d | = | 1,2 cm |  |  | ltApproval";
  dan[7] = "h_ef | = | 10,0 cm |  |  | ltGeneral";
  dan[8] = "τ_Rk | = | 10,00 N/mm² |  |  | ltApproval";
  dan[9] = "N^0_Rk,p | = | 3769,9 daN |  |  | ltGeneral";
  dan[10] = "A_p,N | = | 400,00 cm² |  | 5.2.2.3b) | ltTR029";
  dan[13] = "τ_Rk,ucr | = | 15,00 N/mm² |  |  | ltApproval";
  dan[14] = "s_cr,Np | = | 30,0 cm |  |  | ltGeneral";
  dan[15] = "A^0_p,N | = | 576,00 cm² |  |  | ltGeneral";
  dan[17] = " | = | 0,9000 |  |  | ltGeneral";
  dan[20] = "ψ^0_g,Np | = | 1,2000 |  |  | ltGeneral";
  dan[21] = "ψ_g,Np | = | 1,1000 |  |  | ltGeneral";
  dan[24] = "e_N,y | = | 0,0 cm |  |  | ltGeneral";
  dan[25] = "ψ_ec,N,y | = | 1,0000 |  |  | ltGeneral";
  dan[27] = "e_N,z | = | 0,0 cm |  |  | ltGeneral";
  dan[28] = "ψ_ec,N,z | = | 1,0000 |  |  | ltGeneral";
  dan[29] = "ψ_ec,N | = | 1,0000 |  |  | ltGeneral";
  dan[31] = " | = | 1,0000 |  |  | ltGeneral";
  dan[32] = "N_Rk,p | = | 2592,0 daN |  |  | ltGeneral";
  dan[33] = "γ_Mp,N | = | 1,80 |  |  | ltApproval";
  dan[34] = "N_Rd,p | = |  | 1440,0 daN |  | ltGeneral";
  dan[35] = "β_N,p | = |  | 0,69 |  | ltFinalResult";
  EXPECT_EQ(Report(v), dan);
}

TEST_F(TR029ReportTest, PullOutSeismic) {
  // C2 without the product's factors, wide member, τ_Rk,seis = 8 N/mm²: N0_Rk,p = 37.70 · 8/10
  // = 30.16 kN; static N_Rk,p = 20 kN, R = 1.0 · 0.85 · 20 · (3/6) = 8.5 kN stored;
  // N_Rk,p = 8.5 / (0.5 · 0.85) = 20 kN, N_Rk,p,seis = 17 kN, N_Rd,p = 17 / 1.8 = 9.44 kN,
  // reduced 8.5 / 1.8 = 4.72 kN; β = 4 / 4.72 = 0.85.
  TNachweisHerausziehenBetonausbruchSeismicGerissenTR029 v;
  FillPullOut(v);
  // Turns the narrow member of FillPullOut into a wide one. Spacing and reference area now match,
  // 30² = 900 cm², unlike in the static test.
  v.FSchmalesBauteil = false;
  v.Fscr_Np = 300;
  v.FApn0 = 900;
  v.FNsdg = 4;
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.85;
  // FNrkp0 still holds the static 37.699 kN that belong to τ_Rk = 10 N/mm². The basic resistance
  // in the report has to be scaled by 8 / 10 to fit this bond stress, which gives 30.16 kN.
  v.FTauRk0Seis = 8;
  v.FIsC2 = true;
  v.FDeltaNReq = 3;
  v.FDeltaNSeis = 6;
  v.FNrkp = 8.5;
  v.FCapacity = 8.5 / 1.8;
  v.FEta = 4 / (8.5 / 1.8) * 100;
  Metric(v);
  // Ends with ψ_re,N, so each case appends its own resistance tail. The C1 case further down
  // reuses it after replacing four lines and inserting one.
  const Lines head{
      "β_N,p | = | N^g_Sd / N_Rd,p |  |  | ltAuslastung",
      "N^g_Sd | = |  | 4.00 kN |  | ltBemessungswert",
      "N_Rd,p | = | N_Rk,p,seis / γ_Mp,N |  | 5.6.2 (5.7) | ltTR045",
      "N_Rk,p,seis | = | α_gap * α_seis * N_Rk,p |  | 5.6.2 (5.8) | ltTR045",
      "α_gap | = | 1.00 |  |  | ltApproval",
      "α_seis | = | 0.85 |  |  | ltApproval",
      "N_Rk,p | = | ψ_c * N^0_Rk,p * A_p,N / A^0_p,N * ψ_s,Np * ψ_g,Np * ψ_ec,Np * ψ_re,Np |  | 5.2.2.3 (5.2) | ltTR029",
      "ψ_c | = | 1.0000 |  |  | ltApproval",
      "N^0_Rk,p | = | π * d * h_ef * τ_Rk,seis |  | 5.2.2.3a) (5.2a) | ltTR029",
      "d | = | 12 mm |  |  | ltApproval",
      "h_ef | = | 100 mm |  |  | ltGeneral",
      "τ_Rk,seis | = | 8.00 N/mm² |  |  | ltApproval",
      "N^0_Rk,p | = | 30.16 kN |  |  | ltGeneral",
      "A_p,N | = | 400.00 cm² |  | 5.2.2.3b) | ltTR029",
      "A^0_p,N | = | s_cr,Np^2 |  | 5.2.2.3b) (5.2b) | ltTR029",
      "s_cr,Np | = | 20 * d * (τ_Rk,ucr / 7.5)^0.5 ≤ 3 * h_ef |  | 5.2.2.3b) (5.2c) | ltTR029",
      "τ_Rk,ucr | = | 15.00 N/mm² |  |  | ltApproval",
      "s_cr,Np | = | 300 mm |  |  | ltGeneral",
      "A^0_p,N | = | 900.00 cm² |  |  | ltGeneral",
      "ψ_s,Np | = | 0,7 + 0,3 * c / c_cr,N ≤ 1,0 |  | 5.2.2.3c) (5.2e) | ltTR029",
      " | = | 0.9000 |  |  | ltGeneral",
      "ψ_g,Np | = | ψ^0_g,Np - (s / s_cr,Np)^0.5 * (ψ^0_g,Np - 1) ≥ 1,0 |  | 5.2.2.3d) (5.2f) | ltTR029",
      "ψ^0_g,Np | = | n^0.5 - (n^0.5 - 1) * (d * τ_Rk / (k * (h_ef * f_ck,cube)^0.5))^1.5 ≥ 1,0 |  | "
      "5.2.2.3d) (5.2g) | ltTR029",
      "ψ_g,Np | = | 1.1000 |  |  | ltGeneral",
      "ψ_ec,N | = | ψ_ec,N,y * ψ_ec,N,z |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1 / (1 + 2 * e_N,y / s_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029",
      "e_N,y | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,y | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1 / (1 + 2 * e_N,z / s_cr,N) |  | 5.2.2.3e) (5.2h) | ltTR029",
      "e_N,z | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,N,z | = | 1.0000 |  |  | ltGeneral",
      "ψ_ec,N | = | 1.0000 |  |  | ltGeneral",
      "ψ_re,N | = | 0,5 + h_ef / 200 ≤ 1,0 |  | 5.2.2.3d) (5.2i) | ltTR029",
      " | = | 1.0000 |  |  | ltGeneral",
  };
  Lines expected = head;
  // Nine lines: the two characteristic values, the partial factor, N_Rd,p, four for the reduction
  // and the utilisation. N_Rd,p stays in the result column even with the reduced value after it,
  // as in the splitting report and not as in the cone report.
  expected.insert(expected.end(), {
                                      "N_Rk,p | = | 20.00 kN |  |  | ltApproval",
                                      "N_Rk,p,seis | = | 17.00 kN |  |  | ltGeneral",
                                      "γ_Mp,N | = | 1.80 |  |  | ltApproval",
                                      "N_Rd,p | = |  | 9.44 kN |  | ltGeneral",
                                      "N_Rd,p,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,p |  | 5.7 (5.11) | ltTR045",
                                      "δ_N,Req | = | 3.00 mm |  |  | ltInput",
                                      "δ_N,Seis | = | 6.00 mm |  |  | ltApproval",
                                      "N_Rd,p,seis,red | = |  | 4.72 kN |  | ltGeneral",
                                      "β_N,p | = |  | 0.85 |  | ltFinalResult",
                                  });
  EXPECT_EQ(Report(v), expected);
  DaN(v);
  const Lines dan = Report(v);
  // The metric list gives the expected length, so both reports must have the same structure. This
  // has to hold before a line is picked by index and nine lines are taken from the end.
  ASSERT_EQ(dan.size(), expected.size());
  EXPECT_EQ(dan[12], "N^0_Rk,p | = | 3015,9 daN |  |  | ltGeneral");  // 37.699 · 0.8 = 30.159 kN
  EXPECT_EQ(Lines(dan.end() - 9, dan.end()),
            (Lines{"N_Rk,p | = | 2000,0 daN |  |  | ltApproval", "N_Rk,p,seis | = | 1700,0 daN |  |  | ltGeneral",
                   "γ_Mp,N | = | 1,80 |  |  | ltApproval", "N_Rd,p | = |  | 944,4 daN |  | ltGeneral",
                   "N_Rd,p,seis,red | = | δ_N,Req / δ_N,seis * N_Rd,p |  | 5.7 (5.11) | ltTR045",
                   "δ_N,Req | = | 0,300 cm |  |  | ltInput", "δ_N,Seis | = | 0,600 cm |  |  | ltApproval",
                   "N_Rd,p,seis,red | = |  | 472,2 daN |  | ltGeneral", "β_N,p | = |  | 0,85 |  | ltFinalResult"}));

  // C1 with the product's factors α_N,seis = 0.8: R = 20 · 1.0 · 0.85 · 0.8 = 13.6 kN stored;
  // N_Rk,p = 13.6 / (0.8 · 1.0 · 0.85) = 20 kN, N_Rd,p = 13.6 / 1.8 = 7.56 kN; β = 4 / 7.56 = 0.53.
  // The basic resistance is the static one with τ_Rk.
  v.FUseAlphaFactor = true;
  // FTauRk0Seis is still 8 from the first case but must not be used now: with the product's
  // factors the report goes back to τ_Rk = 10.00 N/mm² and the unscaled 37.70 kN.
  v.FAlphaNSeis = 0.8;
  v.FIsC2 = false;
  v.FNrkp = 13.6;
  v.FCapacity = 13.6 / 1.8;
  v.FEta = 4 / (13.6 / 1.8) * 100;
  Metric(v);
  expected = head;
  expected[3] = "N_Rk,p,seis | = | α_N,seis * α_gap * α_seis * N_Rk,p |  |  | ltApproval";
  // Moves the lines after it down by one, so the order of the edits counts: index 3 is used before
  // the insertion, 9, 12 and 13 after it. In head the last three are at 8, 11 and 12.
  expected.insert(expected.begin() + 6, "α_N,seis | = | 0.80 |  |  | ltApproval");
  expected[9] = "N^0_Rk,p | = | π * d * h_ef * τ_Rk |  | 5.2.2.3a) (5.2a) | ltTR029";
  expected[12] = "τ_Rk | = | 10.00 N/mm² |  |  | ltApproval";
  expected[13] = "N^0_Rk,p | = | 37.70 kN |  |  | ltGeneral";
  expected.insert(expected.end(), {
                                      "N_Rk,p | = | 20.00 kN |  |  | ltApproval",
                                      "N_Rk,p,seis | = | 13.60 kN |  |  | ltGeneral",
                                      "γ_Mp,N | = | 1.80 |  |  | ltApproval",
                                      "N_Rd,p | = |  | 7.56 kN |  | ltGeneral",
                                      "β_N,p | = |  | 0.53 |  | ltFinalResult",
                                  });
  EXPECT_EQ(Report(v), expected);
}

// ---------------------------------------------------------------- pry-out

// k = 2 over the pull-out part P (N_Rk,p = 25.92 kN, see FillPullOut) and the cone part C
// (N_Rk,c = 30 kN, see FillCone).
template <class V>
void FillPryout(V& v) {
  // A template, because static and seismic, anchor and group classes are filled through the same
  // member names. The pry-out object owns its two part verifications through unique pointers, and
  // the expected report shows their factors. The parts are of the static classes for the seismic
  // pry-out too.
  v.FNachweisHerausziehenBetonausbruch = std::make_unique<TNachweisHerausziehenBetonausbruchTR029>();
  FillPullOut(*v.FNachweisHerausziehenBetonausbruch);
  v.FNachweisBetonausbruch = std::make_unique<TNachweisBetonausbruchTR029>();
  FillCone(*v.FNachweisBetonausbruch);
  v.Fk = 2;
  // These fields belong to the pry-out object, not to its parts. The 30 kN differ from the 16.61
  // kN the cone factors multiply to, and the static group test sets FNRkp to 40 while its part
  // keeps 25.92. The expected N_Rk lines follow the fields set here.
  v.FNRkp = 25.92;
  v.FNRkc = 30;
  v.FGammaMcp = 1.5;
}

// The lines from "V_Rk,cp = k * Min(...)" to the cone resistance, with N_Rk,p = aNRkp.
Lines PryoutResistance(const std::string& aNRkp) {
  // Nineteen lines common to the four pry-out reports, in metric units. Their factors come from
  // the part verifications, but areas and eccentricity factors are labelled for shear, such as
  // A_p,V and ψ_ec,Vp. The argument is finished text with its unit, for example "25.92 kN".
  return {
      "V_Rk,cp | = | k * Min(N_Rk,p ; N_Rk,c) |  | 5.2.3.3 | ltTR029",
      "k | = | 2.00 |  |  | ltApproval",
      "N_Rk,p | = | N^0_Rk,p * A_p,V / A^0_p,V * ψ_s,Np * ψ_g,Np * ψ_ec,Vp * ψ_re,Np |  | 5.2.2.3 (5.2) | ltTR029",
      "N^0_Rk,p | = | 37.70 kN |  |  | ltGeneral",
      "A_p,V | = | 400.00 cm² |  | 5.2.2.3b) | ltTR029",
      "A^0_p,V | = | 576.00 cm² |  |  | ltGeneral",
      "ψ_s,Np | = | 0.9000 |  |  | ltGeneral",
      "ψ_g,Np | = | 1.1000 |  |  | ltGeneral",
      "ψ_ec,Vp | = | 1.0000 |  |  | ltGeneral",
      "ψ_re,N | = | 1.0000 |  |  | ltGeneral",
      "N_Rk,p | = | " + aNRkp + " |  |  | ltGeneral",
      "N_Rk,c | = | N^0_Rk,c * A_c,V / A^0_c,V * ψ_s,N * ψ_re,N * ψ_ec,V |  | 5.2.2.4 (5.3) | ltTR029",
      "N^0_Rk,c | = | 28.22 kN |  |  | ltGeneral",
      "A_c,V | = | 480.00 cm² |  | 5.2.2.4b) | ltTR029",
      "A^0_c,V | = | 576.00 cm² |  | 5.2.2.4b) (5.3b) | ltTR029",
      "ψ_s,N | = | 0.8500 |  |  | ltGeneral",
      "ψ_re,N | = | 0.9000 |  |  | ltGeneral",
      "ψ_ec,V | = | 0.9231 |  | 5.2.2.4e) (5.3e) | ltTR029",
      "N_Rk,c | = | 30.00 kN |  |  | ltGeneral",
  };
}

TEST_F(TR029ReportTest, PryoutStatic) {
  // Anchor 3: N_Rk,p < N_Rk,c, V_Rk,cp = 2 · 25.92 = 51.84 kN, V_Rd,cp = 51.84 / 1.5 = 34.56 kN;
  // β = 5 / 34.56 = 0.14.
  TNachweisPryoutDuebelTR029 v;
  FillPryout(v);
  Metric(v);
  // The single anchor prints this number as its first line, with type ltDuebelnummer, where the
  // group prints its anchor list with type ltMassgebendeDuebel.
  v.FDuebelnummer = 3;
  v.FVsdh = 5;
  v.FVrkcp = 51.84;
  v.FCapacity = 34.56;
  v.FEta = 5 / 34.56 * 100;
  // The product line repeats the smaller of the two resistances as a number, 2.00 * 25.92 kN, so
  // the report shows which part governs. In the group case below it names 30.00 kN instead.
  EXPECT_EQ(Report(v), Concat({{" |  | 3 |  |  | ltDuebelnummer", "β_V,cp | = | V_Sd / V_Rd,cp |  |  | ltAuslastung",
                                "V_Sd | = |  | 5.00 kN |  | ltBemessungswert",
                                "V_Rd,cp | = | V_Rk,cp / γ_Mc,V |  | 5.2.2.1 | ltTR029"},
                               PryoutResistance("25.92 kN"),
                               {"V_Rk,cp | = | 2.00 * 25.92 kN = 51.84 kN |  |  | ltGeneral",
                                "γ_Mc,V | = | 1.50 |  |  | ltApproval", "V_Rd,cp | = |  | 34.56 kN |  | ltGeneral",
                                "β_V,cp | = |  | 0.14 |  | ltFinalResult"}}));

  // The group with N_Rk,p = 40 > N_Rk,c = 30: V_Rk,cp = 2 · 30 = 60 kN, V_Rd,cp = 40 kN;
  // β = 20 / 40 = 0.50.
  TNachweisPryoutGruppeTR029 g;
  FillPryout(g);
  Metric(g);
  g.FMassgebendeDuebel = "1, 2, 4";
  g.FVsdg = 20;
  g.FNRkp = 40;
  g.FVrkcp = 60;
  g.FCapacity = 40;
  g.FEta = 50;
  EXPECT_EQ(Report(g), Concat({{" |  | 1, 2, 4 |  |  | ltMassgebendeDuebel",
                                "β_V,cp | = | V^g_Sd / V_Rd,cp |  |  | ltAuslastung",
                                "V^g_Sd | = |  | 20.00 kN |  | ltBemessungswert",
                                "V_Rd,cp | = | V_Rk,cp / γ_Mc,V |  | 5.2.2.1 | ltTR029"},
                               PryoutResistance("40.00 kN"),
                               {"V_Rk,cp | = | 2.00 * 30.00 kN = 60.00 kN |  |  | ltGeneral",
                                "γ_Mc,V | = | 1.50 |  |  | ltApproval", "V_Rd,cp | = |  | 40.00 kN |  | ltGeneral",
                                "β_V,cp | = |  | 0.50 |  | ltFinalResult"}}));
  DaN(g);
  const Lines dan = Report(g);
  // 4 head lines, 19 from PryoutResistance and 4 closing lines. Index 23 is thus the first closing
  // line, the product, in which both forces have to be converted.
  ASSERT_EQ(dan.size(), 27u);
  EXPECT_EQ(dan[2], "V^g_Sd | = |  | 2000,0 daN |  | ltBemessungswert");
  EXPECT_EQ(dan[23], "V_Rk,cp | = | 2,00 * 3000,0 daN = 6000,0 daN |  |  | ltGeneral");
  EXPECT_EQ(dan[25], "V_Rd,cp | = |  | 4000,0 daN |  | ltGeneral");
}

TEST_F(TR029ReportTest, PryoutSeismic) {
  // Anchor 3, C2 with r = 2 / 8: V_Rk,cp = 2 · 25.92 = 51.84 kN, · 1.0 · 0.75 = 38.88 kN,
  // reduced 38.88 · 0.25 = 9.72 kN stored; V_Rd,cp,seis = 9.72 / 0.25 / 1.5 = 25.92 kN,
  // reduced 9.72 / 1.5 = 6.48 kN; β = 3.24 / 6.48 = 0.50.
  TNachweisPryoutDuebelSeismicTR029 v;
  FillPryout(v);
  Metric(v);
  v.FDuebelnummer = 3;
  v.FVsdh = 3.24;
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.75;
  v.FIsC2 = true;
  v.FDeltaVReq = 2;
  v.FDeltaVSeis = 8;
  // Stored after both seismic factors and the displacement ratio. The 51.84 kN in the report agree
  // with 2 · 25.92 as well as with 9.72 / (0.75 · 0.25); if one of these fields is changed alone,
  // the two no longer match.
  v.FVrkcp = 9.72;
  v.FCapacity = 6.48;
  v.FEta = 50;
  const Lines head{" |  | 3 |  |  | ltDuebelnummer", "β_V,cp | = | V_Sd / V_Rd,cp |  |  | ltAuslastung",
                   "V_Sd | = |  | 3.24 kN |  | ltBemessungswert",
                   "V_Rd,cp | = | V_Rk,cp,seis / γ_Mc,V |  | 5.2.2.1 | ltTR029",
                   "V_Rk,cp,seis | = | α_gap * α_seis * V_Rk,cp |  |  | ltApproval",
                   "α_gap | = | 1.00 |  |  | ltApproval", "α_seis | = | 0.75 |  |  | ltApproval"};
  // A list of its own because C1 and C2 print the same three lines, although FVrkcp is 9.72 in one
  // case and 38.88 in the other.
  const Lines products{"V_Rk,cp | = | 2.00 * 25.92 kN = 51.84 kN |  |  | ltGeneral",
                       "V_Rk,cp,seis | = | 38.88 kN |  |  | ltGeneral", "γ_Mcp,V | = | 1.50 |  |  | ltApproval"};
  EXPECT_EQ(Report(v),
            Concat({head, PryoutResistance("25.92 kN"), products,
                    {"V_Rd,cp,seis | = | 25.92 kN |  |  | ltGeneral",
                     "V_Rd,cp,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,cp,seis |  | 5.7 (5.12) | ltTR045",
                     "δ_V,Req | = | 2.00 mm |  |  | ltInput", "δ_V,Seis | = | 8.00 mm |  |  | ltApproval",
                     "V_Rd,cp,seis,red | = |  | 6.48 kN |  | ltGeneral", "β_V,cp | = |  | 0.50 |  | ltFinalResult"}}));
  DaN(v);
  Lines dan = Report(v);
  // 7 head lines, 19 from PryoutResistance, 3 products and 6 lines from V_Rd,cp,seis to the
  // utilisation. The last nine, compared below, are the products and these six.
  ASSERT_EQ(dan.size(), 35u);
  EXPECT_EQ(Lines(dan.end() - 9, dan.end()),
            (Lines{"V_Rk,cp | = | 2,00 * 2592,0 daN = 5184,0 daN |  |  | ltGeneral",
                   "V_Rk,cp,seis | = | 3888,0 daN |  |  | ltGeneral", "γ_Mcp,V | = | 1,50 |  |  | ltApproval",
                   "V_Rd,cp,seis | = | 2592,0 daN |  |  | ltGeneral",
                   "V_Rd,cp,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,cp,seis |  | 5.7 (5.12) | ltTR045",
                   "δ_V,Req | = | 0,200 cm |  |  | ltInput", "δ_V,Seis | = | 0,800 cm |  |  | ltApproval",
                   "V_Rd,cp,seis,red | = |  | 648,0 daN |  | ltGeneral", "β_V,cp | = |  | 0,50 |  | ltFinalResult"}));

  // C1: V_Rd,cp = 38.88 / 1.5 = 25.92 kN; β = 5.184 / 25.92 = 0.20.
  v.FIsC2 = false;
  // FCapacity is left at 6.48 from the C2 case. The expected V_Rd,cp = 25.92 kN therefore follows
  // from FVrkcp / FGammaMcp = 38.88 / 1.5 and not from FCapacity.
  v.FVrkcp = 38.88;
  v.FVsdh = 5.184;
  v.FEta = 5.184 / 25.92 * 100;
  Metric(v);
  Lines c1head = head;
  // The load is shown as 5.18 kN after rounding, while the utilisation rests on the full 5.184:
  // 5.184 / 25.92 = 0.20.
  c1head[2] = "V_Sd | = |  | 5.18 kN |  | ltBemessungswert";
  EXPECT_EQ(Report(v), Concat({c1head, PryoutResistance("25.92 kN"), products,
                               {"V_Rd,cp | = |  | 25.92 kN |  | ltGeneral", "β_V,cp | = |  | 0.20 |  | ltFinalResult"}}));

  // The group in C2 without reduction writes the reduced resistance twice: 29 lines up to
  // γ_Mcp,V, then V_Rd,cp,seis, "1 * V_Rd,cp,seis", the reduced value twice and β: 34 lines.
  TNachweisPryoutGruppeSeismicTR029 g;
  FillPryout(g);
  Metric(g);
  g.FMassgebendeDuebel = "1, 2";
  g.FVsdg = 12.96;
  g.FAlphaGap = 1.0;
  g.FAlphaSeis = 0.75;
  g.FIsC2 = true;
  g.FDeltaVReq = 8;
  g.FDeltaVSeis = 8;
  // With 8 / 8 = 1 nothing is taken off: 51.84 · 0.75 = 38.88 kN, divided by 1.5 gives 25.92 kN,
  // and 12.96 / 25.92 = 0.50.
  g.FVrkcp = 38.88;
  g.FCapacity = 25.92;
  g.FEta = 50;
  const Lines lines = Report(g);
  // Just the first two lines and the last five are compared as text. The lines between them are
  // held by the count here and by the full list of the anchor above.
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[0], " |  | 1, 2 |  |  | ltMassgebendeDuebel");
  EXPECT_EQ(lines[1], "β_V,cp | = | V^g_Sd / V_Rd,cp |  |  | ltAuslastung");
  EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
            (Lines{"V_Rd,cp,seis | = | 25.92 kN |  |  | ltGeneral",
                   "V_Rd,cp,seis,red | = | 1 * V_Rd,cp,seis |  | 5.7 | ltTR045",
                   "V_Rd,cp,seis,red | = |  | 25.92 kN |  | ltGeneral",
                   "V_Rd,cp,seis,red | = |  | 25.92 kN |  | ltGeneral", "β_V,cp | = |  | 0.50 |  | ltFinalResult"}));
}

// ---------------------------------------------------------------- concrete edge failure

// One anchor, d_nom = 12 mm, h_ef = 120 mm, so l_f = min(120, 8 · 12) = 96 mm; c_1 = 100 mm
// (c'_1 = 100 mm in the narrow member), c_2 = 100 mm, h = 200 mm, k_1 = 2.4, f_ck,cube = 25,
// load at 90° to the edge, no eccentricity:
//   α = 0.1 · (96 / 100)^0.5 = 0.09798, β = 0.1 · (12 / 100)^0.2 = 0.06544;
//   V^0_Rk,c = 2.4 · 12^0.09798 · 96^0.06544 · 25^0.5 · 100^1.5 / 1000
//            = 2.4 · 1.27567 · 1.34809 · 5 · 1000 / 1000 = 20.6366 kN;
//   A_c,V = (1.5 · 100 + 100) · 1.5 · 100 = 375 cm², A^0_c,V = 4.5 · 100² = 450 cm²;
//   ψ_s,V = 0.7 + 0.3 · 100 / 150 = 0.9; ψ_h,V = max(1, (150 / 200)^0.5) = 1;
//   ψ_α,V = (1 / (0 + (1 / 2.5)²))^0.5 = 2.5; ψ_ec,V = 1; ψ_re,V = 1;
//   V_Rk,c = 20.6366 · 375 / 450 · 0.9 · 2.5 = 38.6936 kN.
constexpr double kEdgeVrkc0 = 20.6366;
// The factors after V^0_Rk,c multiply to 375 / 450 · 0.9 · 2.5 = 1.875, and 20.6366 · 1.875 =
// 38.6936. Four decimals are enough for the daN report, which shows three decimals of a kN: 3869,4
// daN.
constexpr double kEdgeVrkc = 38.6936;

void FillEdge(TCustomNachweisBetonkantenbruch& v) {
  // Describes the wide member under static load. FVrkc, FCapacity and FEta are left to each test,
  // since they change with the seismic factors and the reduction.
  v.FVsd = 10;
  v.Fk1 = 2.4;
  v.Fdnom = 12;
  v.Fhef = 120;
  v.Flf = 96;
  v.Fc1 = 100;
  // The edge distance the calculation worked with. In the wide member it equals Fc1; in the narrow
  // one the report takes this field and labels it c'_1.
  v.Fc1_ = 100;
  v.Fc2 = 100;
  // Both exponents are stored unrounded, 0.09798 here and 0.06544 below, and show in the report as
  // 0.10 and 0.07. Recomputing V^0_Rk,c from the printed exponents would miss the 20.64 kN.
  v.Falpha = 0.1 * std::sqrt(96.0 / 100);
  v.Fbeta = 0.1 * std::pow(12.0 / 100, 0.2);
  v.Ffck_cube = 25;
  v.FVrkc0 = kEdgeVrkc0;
  v.FAcv = 375;
  v.FAcv0 = 450;
  v.FPsisv = 0.9;
  v.Fh = 200;
  v.FPsihv = 1;
  // Stored in radians and written as 90.00°. At a right angle the cosine term vanishes and 1 / (1
  // / 2.5) = 2.5 remains for ψ_α,V.
  v.FalphaV = std::numbers::pi / 2;
  v.FPsiav = 2.5;
  v.FeV = 0;
  v.FPsiecv = 1;
  v.FPsirev = 1;
  v.FGammaMc = 1.5;
}

// The lines from V^0_Rk,c to ψ_re,V with c_1 or c'_1 and the clause of ψ_ec,V.
Lines EdgeBody(const std::string& c1, const std::string& aPsiEcClause) {
  return {
      "V^0_Rk,c | = | k_1 * d_nom^α * l_f^β * f_ck,cube^0.5 * " + c1 + "^1.5 |  | 5.2.3.4a) (5.8a) | ltTR029",
      "k_1 | = | 2.40 |  | 5.2.3.4a) | ltTR029",
      "d_nom | = | 12 mm |  |  | ltApproval",
      "l_f | = | 96 mm |  |  | ltApproval",
      "α | = | 0.1 * (l_f / " + c1 + ")^0.5 |  | 5.2.3.4a) (5.8b) | ltTR029",
      "l_f | = | 96.00 mm |  |  | ltApproval",
      c1 + " | = | 100 mm |  |  | ltGeneral",
      "α | = | 0.10 |  |  | ltGeneral",
      "β | = | 0.1 * (d_nom / " + c1 + ")^0.2 = 0.07 |  | 5.2.3.4a) (5.8c) | ltTR029",
      "V^0_Rk,c | = | 20.64 kN |  |  | ltGeneral",
      "A_c,V | = | 375.00 cm² |  | 5.2.3.4b) | ltTR029",
      "A^0_c,V | = | 4.5 * " + c1 + "² = 450.00 cm² |  | 5.2.3.4b) (5.8d) | ltTR029",
      "ψ_s,V | = | 0.7 + 0.3 * c_2 / (1.5 * " + c1 + ") ≤ 1.0 |  | 5.2.3.4c) (5.8e) | ltTR029",
      " | = | 0.9000 |  |  | ltGeneral",
      "ψ_h,V | = | (1.5 * " + c1 + " / h)^0.5 ≥ 1.0 |  | 5.2.3.4d) (5.8f) | ltTR029",
      "h | = | 200 mm |  |  | ltGeneral",
      "ψ_h,V | = | 1.0000 |  |  | ltGeneral",
      "ψ_α,V | = | (1 / [(cosα_V)² + (sinα_V / 2.5)²])^0.5 ≥ 1.0 |  | 5.2.3.4e) (5.8g) | ltTR029",
      "α_V | = | 90.00° |  | 5.2.3.4e) | ltTR029",
      "ψ_α,V | = | 2.5000 |  |  | ltGeneral",
      "ψ_ec,V | = | 1 / (1 + 2 * e_V / (3 * " + c1 + ")) ≤ 1.0 |  | " + aPsiEcClause + " | ltTR029",
      "e_V | = | 0 mm |  |  | ltGeneral",
      "ψ_ec,V | = | 1.0000 |  |  | ltGeneral",
      "ψ_re,V | = | 1.0000 |  | 5.2.3.4g) | ltTR029",
  };
}

TEST_F(TR029ReportTest, EdgeStaticWideAndNarrowMember) {
  // V_Rd,c = 38.6936 / 1.5 = 25.7957 kN; β = 10 / 25.7957 = 0.39.
  TNachweisBetonkantenbruchTR029 v;
  FillEdge(v);
  v.FVrkc = kEdgeVrkc;
  v.FCapacity = kEdgeVrkc / 1.5;
  v.FEta = 10 / (kEdgeVrkc / 1.5) * 100;
  Metric(v);
  const Lines head{
      "β_V,c | = | V_Sd / V_Rd,c |  |  | ltAuslastung",
      "V_Sd | = |  | 10.00 kN |  | ltBemessungswert",
      "V_Rd,c | = | V_Rk,c / γ_Mcp,V |  | 5.2.3.1 | ltTR029",
      "V_Rk,c | = | V^0_Rk,c * A_c,V / A^0_c,V * ψ_s,V * ψ_h,V * ψ_α,V * ψ_ec,V * ψ_re,V |  | 5.2.3.4 (5.8) | ltTR029",
  };
  const Lines foot{
      "V_Rk,c | = | 38.69 kN |  |  | ltGeneral",
      "γ_Mc,V | = | 1.50 |  |  | ltApproval",
      "V_Rd,c | = |  | 25.80 kN |  | ltGeneral",
      "β_V,c | = |  | 0.39 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), Concat({head, EdgeBody("c_1", "5.2.3.4e) (5.8h)"), foot}));

  // A narrow thin member: c_1 = 200 mm, the calculation used c'_1 = max(100 / 1.5, 150 / 1.5)
  // = 100 mm in a member of h = 150 mm, which gives the same areas and factors
  // (ψ_h,V = max(1, (150 / 150)^0.5) = 1); every formula and value names c'_1.
  v.FIsSchmalesBauteil = true;
  // Fc1_ stays at 100 while Fc1 becomes 200. If the writer took Fc1 here, the line after the
  // second l_f would read 200 mm, so the unchanged 100 mm shows that the narrow member is written
  // from Fc1_.
  v.Fc1 = 200;
  v.Fh = 150;
  Lines narrow = Concat({head, EdgeBody("c'_1", "5.2.3.4e) (5.8h)"), foot});
  // Index 19 is the 4 head lines plus position 15 in EdgeBody. The thickness is the one value that
  // differs, since the other numbers rest on c'_1 = 100 mm.
  narrow[19] = "h | = | 150 mm |  |  | ltGeneral";
  EXPECT_EQ(Report(v), narrow);

  // daN and cm with the decimal comma: values in the display units, the formula texts and the
  // plain l_f keep their point; 20.6366 kN = 2063.7 daN, 96 mm = 9.6 cm.
  v.FIsSchmalesBauteil = false;
  // Flag, edge distance and thickness all go back before the next report; the list expected below
  // is for the wide member again.
  v.Fc1 = 100;
  v.Fh = 200;
  DaN(v);
  // Written out in full, because the texts of EdgeBody are metric. The design resistance shows a
  // rounding of its own: 25.7957 kN is 25.80 kN in the metric report and 2579,6 daN here.
  EXPECT_EQ(Report(v),
            (Lines{
                "β_V,c | = | V_Sd / V_Rd,c |  |  | ltAuslastung",
                "V_Sd | = |  | 1000,0 daN |  | ltBemessungswert",
                "V_Rd,c | = | V_Rk,c / γ_Mcp,V |  | 5.2.3.1 | ltTR029",
                "V_Rk,c | = | V^0_Rk,c * A_c,V / A^0_c,V * ψ_s,V * ψ_h,V * ψ_α,V * ψ_ec,V * ψ_re,V |  | 5.2.3.4 (5.8) | ltTR029",
                "V^0_Rk,c | = | k_1 * d_nom^α * l_f^β * f_ck,cube^0.5 * c_1^1.5 |  | 5.2.3.4a) (5.8a) | ltTR029",
                "k_1 | = | 2,40 |  | 5.2.3.4a) | ltTR029",
                "d_nom | = | 1,2 cm |  |  | ltApproval",
                "l_f | = | 9,6 cm |  |  | ltApproval",
                "α | = | 0.1 * (l_f / c_1)^0.5 |  | 5.2.3.4a) (5.8b) | ltTR029",
                "l_f | = | 96.00 mm |  |  | ltApproval",
                "c_1 | = | 10,0 cm |  |  | ltGeneral",
                "α | = | 0,10 |  |  | ltGeneral",
                "β | = | 0.1 * (d_nom / c_1)^0.2 = 0,07 |  | 5.2.3.4a) (5.8c) | ltTR029",
                "V^0_Rk,c | = | 2063,7 daN |  |  | ltGeneral",
                "A_c,V | = | 375,00 cm² |  | 5.2.3.4b) | ltTR029",
                "A^0_c,V | = | 4.5 * c_1² = 450,00 cm² |  | 5.2.3.4b) (5.8d) | ltTR029",
                "ψ_s,V | = | 0.7 + 0.3 * c_2 / (1.5 * c_1) ≤ 1.0 |  | 5.2.3.4c) (5.8e) | ltTR029",
                " | = | 0,9000 |  |  | ltGeneral",
                "ψ_h,V | = | (1.5 * c_1 / h)^0.5 ≥ 1.0 |  | 5.2.3.4d) (5.8f) | ltTR029",
                "h | = | 20,0 cm |  |  | ltGeneral",
                "ψ_h,V | = | 1,0000 |  |  | ltGeneral",
                "ψ_α,V | = | (1 / [(cosα_V)² + (sinα_V / 2.5)²])^0.5 ≥ 1.0 |  | 5.2.3.4e) (5.8g) | ltTR029",
                "α_V | = | 90,00° |  | 5.2.3.4e) | ltTR029",
                "ψ_α,V | = | 2,5000 |  |  | ltGeneral",
                "ψ_ec,V | = | 1 / (1 + 2 * e_V / (3 * c_1)) ≤ 1.0 |  | 5.2.3.4e) (5.8h) | ltTR029",
                "e_V | = | 0,0 cm |  |  | ltGeneral",
                "ψ_ec,V | = | 1,0000 |  |  | ltGeneral",
                "ψ_re,V | = | 1,0000 |  | 5.2.3.4g) | ltTR029",
                "V_Rk,c | = | 3869,4 daN |  |  | ltGeneral",
                "γ_Mc,V | = | 1,50 |  |  | ltApproval",
                "V_Rd,c | = |  | 2579,6 daN |  | ltGeneral",
                "β_V,c | = |  | 0,39 |  | ltFinalResult",
            }));
}

TEST_F(TR029ReportTest, EdgeSeismic) {
  // C1: R = 1.0 · 0.85 · 38.6936 = 32.8896 kN stored; V_Rd,c = 32.8896 / 1.5 = 21.9264 kN;
  // β = 10 / 21.9264 = 0.46.
  TNachweisBetonkantenbruchSeismicTR029 v;
  FillEdge(v);
  v.FAlphaGap = 1.0;
  v.FAlphaSeis = 0.85;
  // The stored resistance is the seismic one, so the 38.69 kN of V_Rk,c have to be regained by
  // dividing by α_gap · α_seis = 0.85.
  v.FVrkc = 0.85 * kEdgeVrkc;
  v.FCapacity = 0.85 * kEdgeVrkc / 1.5;
  // Uses FCapacity, so it has to come after the line above. The reduced case further down depends
  // on the same order, first FVrkc, then FCapacity, then FEta.
  v.FEta = 10 / v.FCapacity * 100;
  Metric(v);
  // Seven lines instead of the static four: the seismic formula and the two factors are put
  // between V_Rd,c and the formula of V_Rk,c.
  const Lines head{
      "β_V,c | = | V_Sd / V_Rd,c |  |  | ltAuslastung",
      "V_Sd | = |  | 10.00 kN |  | ltBemessungswert",
      "V_Rd,c | = | V_Rk,c,seis / γ_Ms,V |  | 5.6.2 (5.7) | ltTR045",
      "V_Rk,c,seis | = | α_gap * α_seis * V_Rk,c |  |  | ltApproval",
      "α_gap | = | 1.00 |  |  | ltApproval",
      "α_seis | = | 0.85 |  |  | ltApproval",
      "V_Rk,c | = | V^0_Rk,c * A_c,V / A^0_c,V * ψ_s,V * ψ_h,V * ψ_α,V * ψ_ec,V * ψ_re,V |  | 5.2.3.4 (5.8) | ltTR029",
  };
  const Lines body = EdgeBody("c_1", "5.2.3.4f) (5.8h)");
  // Valid for the three metric cases below although FVrkc changes between them, because the
  // reduction is divided out again. V_Rk,c has the type ltApproval here, while the static report
  // writes it as ltGeneral.
  const Lines resistance{
      "V_Rk,c | = | 38.69 kN |  |  | ltApproval",
      "V_Rk,c,seis | = | 32.89 kN |  |  | ltGeneral",
      "γ_Mc,V | = | 1.50 |  |  | ltApproval",
  };
  EXPECT_EQ(Report(v), Concat({head, body, resistance,
                               {"V_Rd,c | = |  | 21.93 kN |  | ltGeneral", "β_V,c | = |  | 0.46 |  | ltFinalResult"}}));

  // C2 with δ_V,req ≥ δ_V,seis: no reduction; the reduction names the edge resistance.
  v.FIsC2 = true;
  // 6 / 5 = 1.2 would raise the resistance, so the ratio is limited to 1: the text reads 1 *
  // V_Rd,c and the δ lines are dropped. Stored resistance, capacity and utilisation stay those of
  // C1, which is why no other field is set.
  v.FDeltaVReq = 6;
  v.FDeltaVSeis = 5;
  // As soon as a reduced value follows, V_Rd,c moves from the result column to the third column.
  // The reduced 21.93 kN takes the result column, even though it is the same number.
  EXPECT_EQ(Report(v), Concat({head, body, resistance,
                               {"V_Rd,c | = | 21.93 kN |  |  | ltGeneral",
                                "V_Rd,c,seis,red | = | 1 * V_Rd,c |  | 5.7 | ltTR045",
                                "V_Rd,c,seis,red | = |  | 21.93 kN |  | ltGeneral",
                                "β_V,c | = |  | 0.46 |  | ltFinalResult"}}));

  // C2 with r = 3 / 6: R = 0.85 · 38.6936 · 0.5 = 16.4448 kN stored; V_Rk,c = 16.4448 /
  // (0.85 · 0.5) = 38.6936 kN, V_Rk,c,seis = 16.4448 / 0.5 = 32.8896 kN, V_Rd,c = 21.9264 kN;
  // V_Rd,c,seis,red = 16.4448 / 1.5 = 10.9632 kN; β = 10 / 10.9632 = 0.91.
  v.FDeltaVReq = 3;
  v.FDeltaVSeis = 6;
  v.FVrkc = 0.85 * kEdgeVrkc * 0.5;
  // Divides the reduced resistance just stored, 16.4448 / 1.5 = 10.9632 kN. The unreduced 21.93 kN
  // in the report is therefore not this field but 32.8896 / 1.5.
  v.FCapacity = v.FVrkc / 1.5;
  v.FEta = 10 / v.FCapacity * 100;
  EXPECT_EQ(Report(v), Concat({head, body, resistance,
                               {"V_Rd,c | = | 21.93 kN |  |  | ltGeneral",
                                "V_Rd,c,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,c |  | 5.7 (5.12) | ltTR045",
                                "δ_V,Req | = | 3.00 mm |  |  | ltInput", "δ_V,Seis | = | 6.00 mm |  |  | ltApproval",
                                "V_Rd,c,seis,red | = |  | 10.96 kN |  | ltGeneral",
                                "β_V,c | = |  | 0.91 |  | ltFinalResult"}}));

  // The same in daN and cm: 32.8896 kN = 3289,0 daN, 3 mm = 0,300 cm, 10.9632 kN = 1096,3 daN.
  DaN(v);
  const Lines lines = Report(v);
  // 7 + 24 + 3 + 6 = 40 lines. The last nine, compared below, are the three resistance lines and
  // the six from V_Rd,c to the utilisation.
  ASSERT_EQ(lines.size(), head.size() + body.size() + resistance.size() + 6);
  EXPECT_EQ(Lines(lines.end() - 9, lines.end()),
            (Lines{"V_Rk,c | = | 3869,4 daN |  |  | ltApproval", "V_Rk,c,seis | = | 3289,0 daN |  |  | ltGeneral",
                   "γ_Mc,V | = | 1,50 |  |  | ltApproval", "V_Rd,c | = | 2192,6 daN |  |  | ltGeneral",
                   "V_Rd,c,seis,red | = | δ_V,Req / δ_V,seis * V_Rd,c |  | 5.7 (5.12) | ltTR045",
                   "δ_V,Req | = | 0,300 cm |  |  | ltInput", "δ_V,Seis | = | 0,600 cm |  |  | ltApproval",
                   "V_Rd,c,seis,red | = |  | 1096,3 daN |  | ltGeneral", "β_V,c | = |  | 0,91 |  | ltFinalResult"}));
}

// ---------------------------------------------------------------- interaction

TEST_F(TR029ReportTest, InteractionStatic) {
  // One set of input fields with the report expected for it. The name goes into the trace, so a
  // failing comparison tells which case it belongs to.
  struct Case {
    const char* name;
    // betaN, betaV and eta are percentages, while alpha is printed as it stands. eta is given by
    // hand and need not follow from the ratios: for "exactly one" and "slightly above one" it is
    // 100 and 100.4, which probes the comparison sign and nothing else.
    double betaN, betaV, alpha, eta;
    // Chooses the rule that is printed: true gives the sum against 1.20 and no α line, false gives
    // the power rule with α.
    bool linear;
    Lines expected;
  };
  // The smaller of the two rules supplies the utilisation, so the worked cases compare both. The
  // sign behind β_NV depends on the unrounded value: 1.004 prints as 1.00 > 1.00. FEta = -1 leaves
  // just the infinite line whatever the ratios are. With FEta = 0, a zero shear ratio gives no
  // line, whereas an infinite shear ratio gives the infinite line.
  const Case cases[] = {
      // Concrete decides: g = 2 · 0.6^1.5 = 0.9295 below f = 1.2 / 1.2 = 1.
      {"exponent rule",
       60, 60, 1.5, 92.95, false,
       {"β_N,max | = |  | 0.60 ≤ 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.60 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | (β_N,max)^α + (β_V,max)^α ≤ 1.00 |  | 5.2.4 (5.10) | ltTR029", "α | = |  | 1.50 | 5.2.4 | ltTR029",
        "β_NV | = |  | 0.93 ≤ 1.00 |  | ltFinalResult"}},
      // Steel decides both: α = 2, 0.6² + 0.6² = 0.72.
      {"steel decides",
       60, 60, 2, 72, false,
       {"β_N,max | = |  | 0.60 ≤ 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.60 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | (β_N,max)^α + (β_V,max)^α ≤ 1.00 |  | 5.2.4 (5.10) | ltTR029", "α | = |  | 2.00 | 5.2.4 | ltTR029",
        "β_NV | = |  | 0.72 ≤ 1.00 |  | ltFinalResult"}},
      // f = (0.9 + 0.2) / 1.2 = 0.9167 below g = 0.9^1.5 + 0.2^1.5 = 0.9433; 0.9167 · 1.2 = 1.10.
      {"linear rule",
       90, 20, 1.5, 1.1 / 1.2 * 100, true,
       {"β_N,max | = |  | 0.90 ≤ 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.20 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | β_N,max + β_V,max ≤ 1.20 |  | 5.2.4 (5.9c) | ltTR029", "β_NV | = | 1.10 / 1.20 =  | 0.92 |  | ltFinalResult"}},
      // f = (1.2 + 0.3) / 1.2 = 1.25 below g = 1.2^1.5 + 0.3^1.5 = 1.4789: the ratio above 1 with ">".
      {"ratio above one",
       120, 30, 1.5, 125, true,
       {"β_N,max | = |  | 1.20 > 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.30 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | β_N,max + β_V,max ≤ 1.20 |  | 5.2.4 (5.9c) | ltTR029", "β_NV | = | 1.50 / 1.20 =  | 1.25 |  | ltFinalResult"}},
      // Exactly 1 is written with "≤"; slightly above with ">".
      {"exactly one",
       100, 50, 2, 100, false,
       {"β_N,max | = |  | 1.00 ≤ 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.50 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | (β_N,max)^α + (β_V,max)^α ≤ 1.00 |  | 5.2.4 (5.10) | ltTR029", "α | = |  | 2.00 | 5.2.4 | ltTR029",
        "β_NV | = |  | 1.00 ≤ 1.00 |  | ltFinalResult"}},
      {"slightly above one",
       50, 50, 1.5, 100.4, false,
       {"β_N,max | = |  | 0.50 ≤ 1.00 | 5.2.4 (5.9a) | ltTR029", "β_V,max | = |  | 0.50 ≤ 1.00 | 5.2.4 (5.9b) | ltTR029",
        " |  | (β_N,max)^α + (β_V,max)^α ≤ 1.00 |  | 5.2.4 (5.10) | ltTR029", "α | = |  | 1.50 | 5.2.4 | ltTR029",
        "β_NV | = |  | 1.00 > 1.00 |  | ltFinalResult"}},
      // No shear verification carried out: no line at all.
      {"no shear", 60, 0, 0, 0, false, {}},
      // A verification of the combination was not possible: only the infinite utilisation, also
      // when ratios of an earlier state are left in the object.
      {"not possible", 0, 0, 0, -1, false, {"β_NV | = |  | ∞ |  | ltFinalResult"}},
      {"not possible with ratios", 60, 60, 1.5, -1, false, {"β_NV | = |  | ∞ |  | ltFinalResult"}},
      // A lever-arm shear of infinite utilisation: the interaction is not carried out.
      {"infinite ratio", 50, std::numeric_limits<double>::infinity(), 0, 0, false,
       {"β_NV | = |  | ∞ |  | ltFinalResult"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object per case, so no ratio or flag survives from the case before.
    TNachweisInteraktionTR029 v;
    v.FBetaN = c.betaN;
    v.FBetaV = c.betaV;
    v.FAlpha = c.alpha;
    v.FEta = c.eta;
    v.FInteraktion120Prozent = c.linear;
    Metric(v);
    // An empty expected list is compared like the others and demands that no line at all is
    // written.
    EXPECT_EQ(Report(v), c.expected);
  }

  // The decimal comma of daN also in the numbers inside the formulas.
  TNachweisInteraktionTR029 v;
  v.FBetaN = 90;
  v.FBetaV = 20;
  v.FAlpha = 1.5;
  v.FEta = 1.1 / 1.2 * 100;
  // The linear rule puts its numbers into the formula text, 1,20 as the limit and 1,10 / 1,20 as
  // the quotient, so the separator has to reach them there too. The 1,10 is stored in no field; it
  // is the sum 0.9 + 0.2, or 0.9167 · 1.2.
  v.FInteraktion120Prozent = true;
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{"β_N,max | = |  | 0,90 ≤ 1,00 | 5.2.4 (5.9a) | ltTR029",
                              "β_V,max | = |  | 0,20 ≤ 1,00 | 5.2.4 (5.9b) | ltTR029",
                              " |  | β_N,max + β_V,max ≤ 1,20 |  | 5.2.4 (5.9c) | ltTR029",
                              "β_NV | = | 1,10 / 1,20 =  | 0,92 |  | ltFinalResult"}));
}

TEST_F(TR029ReportTest, InteractionSeismic) {
  // β_N + β_V = 0.4 + 0.5 = 0.9.
  TNachweisInteraktionSeismicTR029 v;
  // The seismic interaction is a plain sum against 1.00. Neither an exponent nor the flag for the
  // 1.20 rule is set, and the report mentions neither.
  v.FBetaN = 40;
  v.FBetaV = 50;
  v.FEta = 90;
  Metric(v);
  // The rule comes first here and the two ratios follow as general lines without a limit, while
  // the static report starts with the ratios, each compared with 1.00.
  const Lines lines{
      " |  | β_N,max + β_V,max ≤ 1.00 |  | 5.6.3 (5.9) | ltTR045",
      "β_N,max | = |  | 0.40 |  | ltGeneral",
      "β_V,max | = |  | 0.50 |  | ltGeneral",
      "β_NV | = |  | 0.90 ≤ 1.00 |  | ltFinalResult",
  };
  EXPECT_EQ(Report(v), lines);
  DaN(v);
  EXPECT_EQ(Report(v), (Lines{" |  | β_N,max + β_V,max ≤ 1,00 |  | 5.6.3 (5.9) | ltTR045",
                              "β_N,max | = |  | 0,40 |  | ltGeneral", "β_V,max | = |  | 0,50 |  | ltGeneral",
                              "β_NV | = |  | 0,90 ≤ 1,00 |  | ltFinalResult"}));

  // 0.7 + 0.6 = 1.3 > 1.
  Metric(v);
  v.FBetaN = 70;
  v.FBetaV = 60;
  v.FEta = 130;
  // Just the last line is checked, as it is the one whose sign turns from ≤ to > when the sum
  // passes 1.
  EXPECT_EQ(Report(v).back(), "β_NV | = |  | 1.30 > 1.00 |  | ltFinalResult");

  // The ratios 70 and 60 are still set, and -1 has to override them: no rule and no ratio lines,
  // just the infinite result.
  v.FEta = -1;
  EXPECT_EQ(Report(v), (Lines{"β_NV | = |  | ∞ |  | ltFinalResult"}));
  v.FEta = 0;
  // FBetaN is still 70. Without a shear ratio there is no interaction to report, so the list is
  // empty instead of ending in 0.00.
  v.FBetaV = 0;
  EXPECT_EQ(Report(v), Lines{});
}

// ---------------------------------------------------------------- displacements

TEST_F(TR029ReportTest, Displacements) {
  // Anchor 3, N = 10 kN, d = 12 mm, h_ef = 100 mm: τ_Ed = 10 · 1000 / (12 · π · 100)
  // = 2.6526 N/mm²; δ_N = 0.05 · 2.6526 = 0.1326 mm; δ_V = 0.1 · 5 = 0.5 mm;
  // δ_NV = (0.1326² + 0.5²)^0.5 = 0.5173 mm.
  auto fill = [](TCustomNachweisVerschiebungenTR029& v) {
    // Takes the common base class, so the short-term and the long-term object get the same
    // numbers. FDeltaN is a displacement per N/mm² of bond stress and FDeltaV one per kN of shear,
    // which is why the first is multiplied by FTauSd and the second by the force.
    v.FDuebelIndex = 3;
    v.FN = 10;
    v.FV = 5;
    v.FDeltaN = 0.05;
    v.FDeltaV = 0.1;
    v.FTauSd = 10 * 1000 / (12 * std::numbers::pi * 100);
    // Needs FTauSd from the line above and uses it unrounded. The result feeds the resultant two
    // lines further down, so these statements cannot be reordered.
    v.FVerschiebungN = 0.05 * v.FTauSd;
    v.FVerschiebungV = 0.5;
    v.FVerschiebungNV = std::hypot(v.FVerschiebungN, 0.5);
    Metric(v);
  };
  auto expected = [](const std::string& t) {
    // t is the index at the displacement factors, "0" for the short-term and "∞" for the long-term
    // report, and it is the single difference between the two. The two lines without content
    // separate tension, shear and resultant; they count among the 14 lines, so the resultant is at
    // index 13.
    return Lines{
        " |  | 3 |  |  | ltDuebelnummer",
        "δ_N | = | δ_N" + t + " * τ_Ed |  |  | ltApproval",
        "δ_N" + t + " | = | 0.05 mm |  |  | ltApproval",
        "τ_Ed | = | N_Ed / (h_ef * π * d) |  |  | ltGeneral",
        "N | = | 10.00 kN |  |  | ltBemessungswert",
        "τ_Ed | = | 2.65 N/mm² |  |  | ltGeneral",
        "δ_N | = |  | 0.13 mm |  | ltGeneral",
        " |  |  |  |  | ltGeneral",
        "δ_V | = | δ_V" + t + " * V_Ed |  |  | ltApproval",
        "δ_V" + t + " | = | 0.10 mm |  |  | ltApproval",
        "V | = | 5.00 kN |  |  | ltBemessungswert",
        "δ_V | = |  | 0.50 mm |  | ltGeneral",
        " |  |  |  |  | ltGeneral",
        "δ_NV | = | (δ_N^2 + δ_V^2)^0.50 =  | 0.52 mm |  | ltGeneral",
    };
  };
  TNachweisKurzzeitVerschiebungenTR029 shortTerm;
  fill(shortTerm);
  EXPECT_EQ(Report(shortTerm), expected("0"));
  TNachweisLangzeitVerschiebungenTR029 longTerm;
  fill(longTerm);
  EXPECT_EQ(Report(longTerm), expected("∞"));

  // daN and cm (1 decimal, displacements 3): 0.05 mm = 0,005 cm, 0.1326 mm = 0,013 cm; the
  // bond stress stays a stress.
  DaN(shortTerm);
  // 0.5173 mm = 0.05173 cm is written as 0,052 cm. The exponent in the last formula is a formatted
  // number too and turns from 0.50 into 0,50, while the squares before it are fixed text.
  EXPECT_EQ(Report(shortTerm), (Lines{
                                   " |  | 3 |  |  | ltDuebelnummer",
                                   "δ_N | = | δ_N0 * τ_Ed |  |  | ltApproval",
                                   "δ_N0 | = | 0,005 cm |  |  | ltApproval",
                                   "τ_Ed | = | N_Ed / (h_ef * π * d) |  |  | ltGeneral",
                                   "N | = | 1000,0 daN |  |  | ltBemessungswert",
                                   "τ_Ed | = | 2,65 N/mm² |  |  | ltGeneral",
                                   "δ_N | = |  | 0,013 cm |  | ltGeneral",
                                   " |  |  |  |  | ltGeneral",
                                   "δ_V | = | δ_V0 * V_Ed |  |  | ltApproval",
                                   "δ_V0 | = | 0,010 cm |  |  | ltApproval",
                                   "V | = | 500,0 daN |  |  | ltBemessungswert",
                                   "δ_V | = |  | 0,050 cm |  | ltGeneral",
                                   " |  |  |  |  | ltGeneral",
                                   "δ_NV | = | (δ_N^2 + δ_V^2)^0,50 =  | 0,052 cm |  | ltGeneral",
                               }));

  // An anchor without tension still writes all 14 lines, with δ_N = 0.
  TNachweisKurzzeitVerschiebungenTR029 shearOnly;
  // Filled first and then cleared of tension. The resultant has to be set as well, since nothing
  // recomputes it: hypot(0, 0.5) = 0.5 mm.
  fill(shearOnly);
  shearOnly.FN = 0;
  shearOnly.FTauSd = 0;
  shearOnly.FVerschiebungN = 0;
  shearOnly.FVerschiebungNV = 0.5;
  const Lines lines = Report(shearOnly);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[6], "δ_N | = |  | 0.00 mm |  | ltGeneral");
  EXPECT_EQ(lines[13], "δ_NV | = | (δ_N^2 + δ_V^2)^0.50 =  | 0.50 mm |  | ltGeneral");
}

// ---------------------------------------------------------------- not possible

TEST_F(TR029ReportTest, AVerificationThatWasNotPossibleSaysSo) {
  // Every writer ends with "∞" in place of a negative or infinite utilisation, never "-0.01".
  std::vector<std::unique_ptr<TCustomNachweis>> all;
  // The objects come straight from their constructors, without load or factors, and the pry-out
  // ones without a call to FillPryout. Each writer has to get through its lines with these start
  // values and still close with the utilisation. The static and seismic interaction is not in the
  // list; the tests above check its infinite line.
  all.push_back(std::make_unique<TNachweisStahlversagenTR029>());
  all.push_back(std::make_unique<TNachweisStahlversagenVTR029>());
  all.push_back(std::make_unique<TNachweisStahlVersagenSeismicTR029>());
  all.push_back(std::make_unique<TNachweisStahlVersagenVSeismicTR029>());
  all.push_back(std::make_unique<TNachweisBetonausbruchTR029>());
  all.push_back(std::make_unique<TNachweisBetonausbruchSeismicTR029>());
  all.push_back(std::make_unique<TNachweisSpaltenTR029>());
  all.push_back(std::make_unique<TNachweisSpaltenSeismicTR029>());
  all.push_back(std::make_unique<TNachweisHerausziehenBetonausbruchTR029>());
  all.push_back(std::make_unique<TNachweisHerausziehenBetonausbruchSeismicTR029>());
  all.push_back(std::make_unique<TNachweisPryoutDuebelTR029>());
  all.push_back(std::make_unique<TNachweisPryoutGruppeSeismicTR029>());
  all.push_back(std::make_unique<TNachweisBetonkantenbruchTR029>());
  all.push_back(std::make_unique<TNachweisBetonkantenbruchSeismicTR029>());
  // -1 marks a verification that could not be carried out, and infinity is the result of a
  // resistance that is used up. Both have to be caught before the usual division by 100.
  for (const double eta : {-1.0, std::numeric_limits<double>::infinity()}) {
    for (const auto& n : all) {
      SCOPED_TRACE(std::string(n->ClassType().ClassName) + " " + std::to_string(eta));
      n->FEta = eta;
      Metric(*n);
      const Lines lines = Report(*n);
      // Stops the test before back() is called on an empty list, which would be undefined
      // behaviour.
      ASSERT_FALSE(lines.empty());
      // Compares from the relation sign on, because the symbol differs between the writers, such
      // as β_N,s and β_V,cp. The infinite sign has to stand in the result column, and the line has
      // to be of type ltFinalResult.
      EXPECT_TRUE(lines.back().ends_with(" | = |  | ∞ |  | ltFinalResult")) << lines.back();
    }
  }
}

}  // namespace
}  // namespace calc
