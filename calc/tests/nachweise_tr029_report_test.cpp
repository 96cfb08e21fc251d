// Report lines of the TR 029 verifications: the whole line list of a representative
// verification per writer and branch, with the fields set by hand and the values worked out by
// hand, in metric units and in daN / cm / daNm with the decimal comma.

#include "calc/nachweise_tr029.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace calc {
namespace {

using Lines = std::vector<std::string>;

class TR029ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::TUnitCatalogue::RestoreStartState();  // kN and kNm with 2 decimals, mm with none
    core::SetFormatSettings({u'.', u','});
  }
  void TearDown() override { core::TUnitCatalogue::RestoreStartState(); }

  // kN (2 decimals), mm (0), kNm (2), the process-wide point.
  static void Metric(TCustomNachweis& n) { n.FUnitSettings = core::TUnitSettings::Make(); }
  // daN (1 decimal), cm (1), daNm (2) and the decimal comma: 1 kN = 100 daN, 1 mm = 0.1 cm.
  static void DaN(TCustomNachweis& n) {
    n.FUnitSettings = core::TUnitSettings::Make();
    n.FUnitSettings.ForceUnit = core::TForceUnit::fu_daN;
    n.FUnitSettings.LengthUnit = core::TLengthUnit::lu_cm;
    n.FUnitSettings.MomentUnit = core::TMomentUnit::mu_daNm;
    n.FUnitSettings.DecimalSeparator = u',';
  }
};

/// The report as "Zeichen | Op | Formel | Ergebnis | Ref | Kind"; rebuilding it gives the same.
Lines Report(TCustomNachweis& n) {
  Lines result;
  for (int pass = 0; pass < 2; ++pass) {
    n.UpdateReport(TReportFormat::rfDefault);
    Lines lines;
    for (const TProofReportLine* l : *n.ReportResult())
      lines.push_back(l->FZeichen + " | " + l->FVergleichsOperator + " | " + l->FFormel + " | " + l->FErgebnis +
                      " | " + l->FZeilenZusatz + " | " + std::string(core::EnumName(l->FZeilenTyp)));
    if (pass == 1) EXPECT_EQ(lines, result) << "rebuilt report differs";
    result = lines;
  }
  return result;
}

// ---------------------------------------------------------------- steel

TEST_F(TR029ReportTest, SteelTension) {
  // N_Rd,s = 30 / 1.5 = 20 kN; β = 12 / 20 = 0.60.
  TNachweisStahlversagenTR029 v;
  v.FNsdh = 12;
  v.FNrks = 30;
  v.FGammaMs = 1.5;
  v.FCapacity = 20;
  v.FEta = 60;
  Metric(v);
  EXPECT_EQ(Report(v), (Lines{
                           "β_N,s | = | N^h_Sd / N_Rd,s |  |  | ltAuslastung",
                           "N^h_Sd | = |  | 12.00 kN |  | ltBemessungswert",
                           "N_Rd,s | = | N_Rk,s / γ_Ms,N |  | 5.2.2.1 | ltTR029",
                           "N_Rk,s | = | A_s * f_uk = 30.00 kN |  | 5.2.2.2 (5.1) | ltTR029",
                           "γ_Ms,N | = | 1.50 |  |  | ltApproval",
                           "N_Rd,s | = |  | 20.00 kN |  | ltGeneral",
                           "β_N,s | = |  | 0.60 |  | ltFinalResult",
                       }));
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
  v.FBetaN_s = 0.25;
  v.FMrks = 0.9;
  v.Fe = 30;
  v.FVrksh = 60;
  v.FGammaMs = 1.25;
  v.FCapacity = 48;
  v.FEta = 2.0 / 48 * 100;
  Metric(v);
  const Lines head{
      "β_VH,s | = | V^h_Sd / V_Rd,s |  |  | ltAuslastung",
      "V^h_Sd | = |  | 2.00 kN |  | ltBemessungswert",
      "V_Rd,s | = | V_Rk,s / γ_Ms,V |  | 5.2.3.1 | ltTR029",
      "V_Rk,s | = | α_M * M_Rk,s / l |  | 5.2.3.2b) (5.6) | ltTR029",
      "α_M | = | 2.00 |  |  | ltInput",
      "M_Rk,s | = | M^0_Rk,s * (1 - N_sd / N_Rd,s) |  | 5.2.3.2b) (5.6a) | ltTR029",
  };
  Lines expected = head;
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

  // N_Sd / N_Rd,s = 1.2 > 1: no moment resistance is left, the utilisation is +∞.
  Metric(v);
  v.FBetaN_s = 1.2;
  v.FMrks = 0;
  v.FVrksh = 0;
  v.FCapacity = 0;
  v.FEta = std::numeric_limits<double>::infinity();
  expected = head;
  expected.insert(expected.end(), {
                                      "M^0_Rk,s | = | 1.20 * W_el * f_uk = 1.200 kNm |  | 5.2.3.2b) (5.6b) | ltTR029",
                                      "N_sd / N_Rd,s | = | 1.20 |  |  | ltGeneral",
                                      "M_Rk,s | = | 0.00000 kNm |  |  | ltGeneral",
                                      "l | = | 30 mm |  |  | ltInput",
                                      "V_Rk,s | = | 0.00 kN |  |  | ltGeneral",
                                      "γ_Ms,VH | = | 1.25 |  |  | ltApproval",
                                      "V_Rd,s | = |  | 0.00 kN |  | ltGeneral",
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
  v.FCapacity = 34 / 1.5;
  v.FEta = 10 / (34 / 1.5) * 100;
  Metric(v);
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
  v.FDeltaNReq = 6;
  v.FDeltaNSeis = 6;
  Lines c2 = c1;
  c2.insert(c2.end() - 1, {"N_Rd,s,seis,red | = | 1 * N_Rd,s |  | 5.7 | ltTR045",
                           "N_Rd,s,seis,red | = |  | 22.67 kN |  | ltGeneral"});
  EXPECT_EQ(Report(v), c2);

  // C2 with the product's factors and r = 3 / 6: R = 50 · 0.5 · 1.0 · 0.8 · 0.5 = 10 kN stored;
  // unreduced N_Rk,s,seis = 10 / 0.5 = 20 kN, N_Rk,s = 20 / (0.8 · 0.5 · 1.0) = 50 kN;
  // N_Rd,s = 20 / 1.25 = 16 kN; N_Rd,s,seis,red = 10 / 1.25 = 8 kN; β = 4 / 8 = 0.50.
  TNachweisStahlVersagenSeismicTR029 w;
  w.FUseAlphaFactor = true;
  w.FIsC2 = true;
  w.FNsdh = 4;
  w.FAlphaNSeis = 0.8;
  w.FAlphaGap = 0.5;
  w.FAlphaSeis = 1.0;
  w.FDeltaNReq = 3;
  w.FDeltaNSeis = 6;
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
  v.FUseAlphaFactor = true;
  v.FVsdh = 5;
  v.FAlphaGap = 0.5;
  v.FAlphaSeis = 1.0;
  v.FAlphaVSeis = 0.8;
  v.FVrks = 12;
  v.FGammaMs = 1.25;
  v.FCapacity = 9.6;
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

}  // namespace
}  // namespace calc
