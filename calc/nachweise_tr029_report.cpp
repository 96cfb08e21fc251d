// The report lines of the TR 029 verifications: each writer empties the line list and adds its
// lines in the order the checking engineer reads them (utilisation, design action, resistance
// equations with their clauses, approval and intermediate values, design resistance, final
// utilisation). Values are stored in kN, mm, cm², N/mm² and kNm and written in the display
// units of the verification's unit settings.

#include "calc/nachweise_tr029.h"
#include "calc/report_lines.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace calc {
namespace {

using core::TFormatUnit;
using enum TLineType;

// The lines of one writer, with the values in the units TR 029 verifications store them in.
class TLines : public TReportLines {
 public:
  using TReportLines::TReportLines;

  std::string Force(double v) const { return Fmt("%v", {v}, {TFormatUnit::ffu_kN}); }
  std::string Length(double v, int aAdditional = 0) const { return Fmt("%v", {v}, {TFormatUnit::flu_mm}, {aAdditional}); }
  std::string Area(double v) const { return Fmt("%v", {v}, {TFormatUnit::fsu_cm2}); }
  std::string Stress(double v) const { return Fmt("%v", {v}, {TFormatUnit::fsu_N_mm2}); }
  std::string Moment(double v, int aAdditional = 0) const { return Fmt("%v", {v}, {TFormatUnit::fmu_kNm}, {aAdditional}); }
  // A displacement: a length with 2 more decimals.
  std::string Delta(double v) const { return Length(v, 2); }

  // The two seismic reduction factors of the approval.
  void SeismicFactors(double aAlphaGap, double aAlphaSeis) {
    Formel("α_gap", Number(aAlphaGap), ltApproval);
    Formel("α_seis", Number(aAlphaSeis), ltApproval);
  }
  void Duebel(const std::string& aMassgebend) { Header(ltMassgebendeDuebel, aMassgebend); }
};

// The eccentricity factors of a tension cone over the critical spacing aScr ("s_cr,N",
// "s'_cr,N", "s_cr,sp"); the same lines in every cone and splitting writer.
void EccentricityLines(TLines& l, const std::string& aScr, const TCustomNachweisBeton& v) {
  l.Formel("ψ_ec,N", "ψ_ec,N,y * ψ_ec,N,z", ltGeneral);
  l.Formel("ψ_ec,N,y", "1 / (1 + 2 * e_N,y / " + aScr + ")", ltTR029, "5.2.2.4e) (5.3e)");
  l.Formel("e_N,y", l.Length(v.FeNx), ltGeneral);
  l.Formel("ψ_ec,N,y", l.Number(v.FPsiecnx, 2), ltGeneral);
  l.Formel("ψ_ec,N,z", "1 / (1 + 2 * e_N,z / " + aScr + ")", ltTR029, "5.2.2.4e) (5.3e)");
  l.Formel("e_N,z", l.Length(v.FeNy), ltGeneral);
  l.Formel("ψ_ec,N,z", l.Number(v.FPsiecny, 2), ltGeneral);
  l.Formel("ψ_ec,N", l.Number(v.FPsiecn, 2), ltGeneral);
}

// The symbols of the seismic resistance lines of one failure mode.
struct TSeismicSymbols {
  std::string Rk, RkSeis, Gamma, RdSeis, RdRed, Rd;  // Rd: the design resistance named in the reduction
  bool RdSeisAsResult;  // the design resistance of C2 in the result column (else the formula column)
  TLineType RkKind = ltGeneral;  // the line of the static resistance
};

// The seismic factors, the category and the required and seismic displacements of a mode in
// tension ("N") or in shear ("V").
struct TSeismicState {
  double AlphaGap, AlphaSeis;
  bool IsC2;
  std::string NV;
  double DeltaReq, DeltaSeis;
};
template <class V>
TSeismicState SeismicN(const V& v) {
  return {v.FAlphaGap, v.FAlphaSeis, v.FIsC2, "N", v.FDeltaNReq, v.FDeltaNSeis};
}
template <class V>
TSeismicState SeismicV(const V& v) {
  return {v.FAlphaGap, v.FAlphaSeis, v.FIsC2, "V", v.FDeltaVReq, v.FDeltaVSeis};
}

// The seismic resistances of a concrete mode: R is the stored characteristic resistance,
// already reduced by α_gap · α_seis and, in C2 with δ_req < δ_seis, by r = δ_req / δ_seis; the
// lines show it unreduced, then the design and the reduced design resistance.
// aProductAlpha: the product's own seismic factor applied on top of α_gap · α_seis (or 1).
void SeismicResistanceLines(TLines& l, const TSeismicSymbols& aSym, const TSeismicState& v, double R, double aGamma,
                            double aProductAlpha = 1.0) {
  const double a = v.AlphaGap * v.AlphaSeis * aProductAlpha;
  auto design = [&](double aValue) {
    if (aSym.RdSeisAsResult)
      l.Result(aSym.RdSeis, l.Force(aValue));
    else
      l.Formel(aSym.RdSeis, l.Force(aValue), ltGeneral);
  };
  if (!v.IsC2) {
    l.Formel(aSym.Rk, l.Force(R / a), aSym.RkKind);
    l.Formel(aSym.RkSeis, l.Force(R), ltGeneral);
    l.Formel(aSym.Gamma, l.Number(aGamma), ltApproval);
    l.Result(aSym.RdSeis, l.Force(R / aGamma));
    return;
  }
  const bool reduced = v.DeltaReq < v.DeltaSeis;
  const double r = reduced ? v.DeltaReq / v.DeltaSeis : 1.0;
  l.Formel(aSym.Rk, l.Force(R / (r * a)), aSym.RkKind);
  l.Formel(aSym.RkSeis, l.Force(R / r), ltGeneral);
  l.Formel(aSym.Gamma, l.Number(aGamma), ltApproval);
  design(R / (aGamma * r));
  if (reduced) {
    const std::string d = "δ_" + v.NV;
    l.Formel(aSym.RdRed, d + ",Req / " + d + ",seis * " + aSym.Rd, ltTR045, v.NV == "N" ? "5.7 (5.11)" : "5.7 (5.12)");
    l.Formel(d + ",Req", l.Delta(v.DeltaReq), ltInput);
    l.Formel(d + ",Seis", l.Delta(v.DeltaSeis), ltApproval);
  } else {
    l.Formel(aSym.RdRed, "1 * " + aSym.Rd, ltTR045, "5.7");
  }
  l.Result(aSym.RdRed, l.Force(R / aGamma));
}

}  // namespace

// ---------------------------------------------------------------- steel

namespace {

// The seismic factors of steel in tension (aNV "N") or shear ("V"): with the product's own
// factor the resistance is the static one times the factors, otherwise the seismic
// resistance R0 of the approval times α_gap · α_seis.
void SeismicSteelFactorLines(TLines& l, bool aUseAlpha, const std::string& aNV, const std::string& aAlphaFormula,
                             double aAlphaGap, double aAlphaSeis, double aProductAlpha, double aR0) {
  const std::string rkSeis = aNV + "_Rk,s,seis";
  if (aUseAlpha)
    l.Formel(rkSeis, aAlphaFormula, ltApproval);
  else
    l.Formel(rkSeis, "α_gap * α_seis * " + aNV + "^0_Rk,s,seis", ltTR045, "5.6.2 (5.8)");
  l.SeismicFactors(aAlphaGap, aAlphaSeis);
  if (aUseAlpha)
    l.Formel("α_" + aNV + ",seis", l.Number(aProductAlpha), ltApproval);
  else
    l.Formel(aNV + "^0_Rk,s,seis", l.Force(aR0), ltApproval);
}

}  // namespace

void TNachweisStahlversagenTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_N,s", "N^h_Sd / N_Rd,s", ltAuslastung);
  l.Result("N^h_Sd", l.Force(FNsdh), ltBemessungswert);
  l.Formel("N_Rd,s", "N_Rk,s / γ_Ms,N", ltTR029, "5.2.2.1");
  l.Formel("N_Rk,s", l.Fmt("A_s * f_uk = %v", {FNrks}, {TFormatUnit::ffu_kN}), ltTR029, "5.2.2.2 (5.1)");
  l.Formel("γ_Ms,N", l.Number(FGammaMs), ltApproval);
  l.Result("N_Rd,s", l.Force(FCapacity));
  l.Final("β_N,s");
}

void TNachweisStahlversagenVTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_V,s", "V^h_Sd / V_Rd,s", ltAuslastung);
  l.Result("V^h_Sd", l.Force(FVsdh), ltBemessungswert);
  l.Formel("V_Rd,s", "V_Rk,s / γ_Ms,V", ltTR029, "5.2.3.1");
  // The factor the verification used (reduced for a group of anchors), not a constant.
  l.Formel("V_Rk,s",
           l.Fmt("%v * A_s * f_uk = %v", {fk2, FVrks}, {TFormatUnit::fu_None, TFormatUnit::ffu_kN}), ltTR029,
           "5.2.3.2 (5.5)");
  l.Formel("γ_Ms,V", l.Number(FGammaMs), ltApproval);
  l.Result("V_Rd,s", l.Force(FCapacity));
  l.Final("β_V,s");
}

void TNachweisStahlversagenVHTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_VH,s", "V^h_Sd / V_Rd,s", ltAuslastung);
  l.Result("V^h_Sd", l.Force(FVsdh), ltBemessungswert);
  l.Formel("V_Rd,s", "V_Rk,s / γ_Ms,V", ltTR029, "5.2.3.1");
  l.Formel("V_Rk,s", "α_M * M_Rk,s / l", ltTR029, "5.2.3.2b) (5.6)");
  l.Formel("α_M", l.Number(FAlphaM), ltInput);
  l.Formel("M_Rk,s", "M^0_Rk,s * (1 - N_sd / N_Rd,s)", ltTR029, "5.2.3.2b) (5.6a)");
  l.Formel("M^0_Rk,s",
           l.Fmt("%v * W_el * f_uk = %v", {1.2, FMrks0}, {TFormatUnit::fu_None, TFormatUnit::fmu_kNm}, {0, 1}),
           ltTR029, "5.2.3.2b) (5.6b)");
  l.Formel("N_sd / N_Rd,s", l.Number(FBetaN_s), ltGeneral);
  l.Formel("M_Rk,s", l.Moment(FMrks, 3), ltGeneral);
  l.Formel("l", l.Length(Fe), ltInput);
  l.Formel("V_Rk,s", l.Force(FVrksh), ltGeneral);
  l.Formel("γ_Ms,VH", l.Number(FGammaMs), ltApproval);
  l.Result("V_Rd,s", l.Force(FCapacity));
  l.Final("β_VH,s");
}

void TNachweisStahlVersagenSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_N,s", "N^h_Sd / N_Rd,s", ltAuslastung);
  l.Result("N^h_Sd", l.Force(FNsdh), ltBemessungswert);
  l.Formel("N_Rd,s", "N_Rk,s,seis / γ_Ms,N", ltTR045, "5.6.2 (5.7)");
  SeismicSteelFactorLines(l, FUseAlphaFactor, "N", "α_N,seis * α_gap * α_seis * N_Rk,s", FAlphaGap, FAlphaSeis,
                          FAlphaNSeis, FNRks0Seis);

  // FNrks of C2 holds the resistance reduced by r; the lines show it unreduced.
  const bool reduced = FIsC2 && FDeltaNReq < FDeltaNSeis;
  const double r = reduced ? FDeltaNReq / FDeltaNSeis : 1.0;
  if (FUseAlphaFactor) l.Formel("N_Rk,s", l.Force(FNrks / FAlphaNSeis / FAlphaGap / FAlphaSeis / r), ltApproval);
  l.Formel("N_Rk,s,seis", l.Force(FNrks / r), ltGeneral);
  l.Formel("γ_Ms,N", l.Number(FGammaMs), ltApproval);
  l.Result("N_Rd,s", l.Force(FNrks / r / FGammaMs));
  if (FIsC2 && !reduced) {
    l.Formel("N_Rd,s,seis,red", "1 * N_Rd,s", ltTR045, "5.7");
    l.Result("N_Rd,s,seis,red", l.Force(FNrks / FGammaMs));
  } else if (reduced) {
    l.Formel("N_Rd,s,seis,red", "δ_N,Req / δ_N,seis * N_Rd,s", ltTR045, "5.7 (5.11)");
    l.Formel("δ_N,Req", l.Delta(FDeltaNReq), ltInput);
    l.Formel("δ_N,Seis", l.Delta(FDeltaNSeis), ltApproval);
    l.Result("N_Rd,s,seis,red", l.Force(FNrks / FGammaMs));
  }
  l.Final("β_N,s");
}

void TNachweisStahlVersagenVSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_V", "V^h_Sd / V_Rd,s,seis", ltAuslastung);
  l.Result("V^h_Sd", l.Force(FVsdh), ltBemessungswert);
  l.Formel("V_Rd,s,seis", "V_Rk,s,seis / γ_Ms,V", ltTR045, "5.6.2 (5.7)");
  SeismicSteelFactorLines(l, FUseAlphaFactor, "V", "α_gap * α_seis * α_V,seis * V_Rk,s", FAlphaGap, FAlphaSeis,
                          FAlphaVSeis, FVRks0Seis);

  const double a = FAlphaGap * FAlphaSeis * FAlphaVSeis;
  if (FIsC2) {
    const bool reduced = FDeltaVReq < FDeltaVSeis;
    const double r = reduced ? FDeltaVReq / FDeltaVSeis : 1.0;
    if (FUseAlphaFactor)
      l.Formel("V_Rk,s,seis", l.Force(FVrks / (a * r)), ltApproval);
    else
      l.Formel("V_Rk,s,seis", l.Force(FVrks / r), ltGeneral);
    l.Formel("γ_Ms,V", l.Number(FGammaMs), ltApproval);
    l.Formel("V_Rd,s,seis", l.Force(FVrks / (FGammaMs * r)), ltGeneral);
    if (reduced) {
      l.Formel("V_Rd,s,seis,red", "δ_V,Req / δ_V,seis * V_Rd,s,seis", ltTR045, "5.7 (5.12)");
      l.Formel("δ_V,Req", l.Delta(FDeltaVReq), ltInput);
      l.Formel("δ_V,Seis", l.Delta(FDeltaVSeis), ltApproval);
    } else {
      l.Formel("V_Rd,s,seis,red", "1 * V_Rd,s,seis", ltTR045, "5.7");
    }
    // FVrks of C2 is already reduced by r: the reduced design value is FVrks / γ.
    l.Result("V_Rd,s,seis,red", l.Force(FVrks / FGammaMs));
  } else {
    if (FUseAlphaFactor) l.Formel("V_Rk,s,seis", l.Force(FVrks / a), ltApproval);
    l.Formel("γ_Ms,V", l.Number(FGammaMs), ltApproval);
    l.Result("V_Rd,s,seis", l.Force(FVrks / FGammaMs));
  }
  l.Final("β_V,s");
}

// ---------------------------------------------------------------- concrete cone and splitting

namespace {

// The cone lines that the static and the seismic writer share, from N^0_Rk,c to ψ_ec,N, primed
// for a narrow member; the seismic writer adds the concrete strength, gives s_cr,N its value and
// writes its formulas with the decimal point.
void ConeLines(TLines& l, const TCustomNachweisBetonausbruch& v, bool aSeismic) {
  const bool narrow = v.FSchmalesBauteil;
  const std::string hef = narrow ? "h'_ef" : "h_ef";
  l.Formel("N^0_Rk,c", "k_1 * f_ck,cube^" + std::string(aSeismic ? "0.5" : "0,5") + " * " + hef + "^" +
                           (aSeismic ? "1.5" : "1,5"),
           ltTR029, "5.2.2.4a) (5.3a)");
  l.Formel("k_1", l.Number(v.Fk1), ltTR029, "5.2.2.4a)");
  if (aSeismic) l.Formel("f_ck,cube", l.Stress(v.Ffck_cube), ltBeton);
  if (narrow)
    l.Formel(hef, l.Length(v.Fhef), ltTR029, "5.2.2.4f)");
  else
    l.Formel(hef, l.Length(v.Fhef), ltApproval);
  l.Formel("N^0_Rk,c", l.Force(v.FNrkc0), ltGeneral);
  l.Formel("A_c,N", l.Area(v.FAcn), ltTR029, "5.2.2.4b)");
  const std::string acn0 =
      aSeismic ? l.Fmt("s_cr,N² = (%v)² = %v", {v.Fscr_N, v.FAcn0}, {TFormatUnit::flu_mm, TFormatUnit::fsu_cm2})
               : l.Fmt("s_cr,N² = (3 * " + hef + ")² = %v", {v.FAcn0}, {TFormatUnit::fsu_cm2});
  l.Formel("A^0_c,N", acn0, ltTR029, "5.2.2.4b) (5.3b)");
  l.Formel("ψ_s,N", aSeismic ? "0.7 + 0.3 * c / c_cr,N ≤ 1.0" : "0,7 + 0,3 * c / c_cr,N ≤ 1,0", ltTR029,
           "5.2.2.4c) (5.3c)");
  l.Formel("", l.Number(v.FPsisn, 2), ltGeneral);
  if (aSeismic) {
    l.Formel("ψ_re,N", "0.5 + h_ef / 200 ≤ 1.0", ltTR029, "5.2.2.4d) (5.3d)");
    l.Formel("ψ_re,N", l.Number(v.FPsiren, 2), ltTR029, "5.2.2.4d) (5.3d)");
  } else {
    l.Formel("ψ_re,N", l.Fmt("0,5 + h_ef / %v ≤ 1,0", {200}, {TFormatUnit::flu_mm}), ltTR029, "5.2.2.4d) (5.3d)");
    l.Formel("", l.Number(v.FPsiren, 2), ltGeneral);
  }
  EccentricityLines(l, narrow ? "s'_cr,N" : "s_cr,N", v);
}

}  // namespace

void TNachweisBetonausbruchTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,c", "N^g_Sd / N_Rd,c", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,c", "N_Rk,c / γ_Mc,N", ltTR029, "5.2.2.1");
  l.Formel("N_Rk,c", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N", ltTR029, "5.2.2.4 (5.3)");
  ConeLines(l, *this, false);
  l.Formel("N_Rk,c", l.Force(FNrkc), ltGeneral);
  l.Formel("γ_Mc,N", l.Number(FGammaMc), ltApproval);
  l.Result("N_Rd,c", l.Force(FCapacity));
  l.Final("β_N,c");
}

void TNachweisBetonausbruchSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,c", "N^g_Sd / N_Rd,c", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,c", "N_Rk,c,seis / γ_Mc,N", ltTR045, "5.6.2 (5.7)");
  l.Formel("N_Rk,c,seis", "α_gap * α_seis * N_Rk,c", ltApproval);
  l.SeismicFactors(FAlphaGap, FAlphaSeis);
  l.Formel("N_Rk,c", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N", ltTR029, "5.2.2.4 (5.3)");
  ConeLines(l, *this, true);
  SeismicResistanceLines(l, {"N_Rk,c", "N_Rk,c,seis", "γ_Mc,N", "N_Rd,c,seis", "N_Rd,c,seis,red", "N_Rd,c", false},
                         SeismicN(*this), FNrkc, FGammaMc);
  l.Final("β_N,c");
}

namespace {

// The splitting lines that the static and the seismic writer share, from N^0_Rk,c to ψ_h,sp;
// the seismic writer adds the concrete strength and writes its formulas with the decimal point.
void SplittingLines(TLines& l, const TCustomNachweisSpalten& v, bool aSeismic) {
  l.Formel("N^0_Rk,c", aSeismic ? "k_1 * f_ck,cube^0.5 * h_ef^1.5" : "k_1 * f_ck,cube^0,5 * h_ef^1,5", ltTR029,
           "5.2.2.4a) (5.3a)");
  l.Formel("k_1", l.Number(v.Fk1), ltTR029, "5.2.2.4a)");
  if (aSeismic) l.Formel("f_ck,cube", l.Stress(v.Ffck_cube), ltBeton);
  l.Formel("h_ef", l.Length(v.Fhef), ltApproval);
  l.Formel("N^0_Rk,c", l.Force(v.FNrkc0), ltGeneral);
  l.Formel("A_c,N", l.Area(v.FAcn), ltTR029, "5.2.2.4b)");
  l.Formel("A^0_c,N", l.Fmt("s_cr,sp² = %v", {v.FAcn0}, {TFormatUnit::fsu_cm2}), ltTR029, "5.2.2.4b) (5.3b)");
  l.Formel("ψ_s,N", aSeismic ? "0.7 + 0.3 * c / c_cr,sp ≤ 1.0" : "0,7 + 0,3 * c / c_cr,sp ≤ 1,0", ltTR029,
           "5.2.2.4c) (5.3c)");
  l.Formel("c", l.Length(v.FCmin), ltGeneral);
  l.Formel("s_cr,sp", l.Length(v.Fscr_sp), ltApproval);
  l.Formel("c_cr,sp", l.Length(v.Fccr_sp), ltApproval);
  l.Formel("ψ_s,N", l.Number(v.FPsisn, 2), ltGeneral);
  l.Formel("ψ_re,N", l.Fmt(aSeismic ? "0.5 + h_ef / %v ≤ 1.0" : "0,5 + h_ef / %v ≤ 1,0", {200}, {TFormatUnit::flu_mm}),
           ltTR029, "5.2.2.4d) (5.3d)");
  if (aSeismic)
    l.Formel("ψ_re,N", l.Number(v.FPsiren, 2), ltTR029, "5.2.2.4d) (5.3d)");
  else
    l.Formel("", l.Number(v.FPsiren, 2), ltGeneral);
  EccentricityLines(l, "s_cr,sp", v);
  l.Formel("ψ_h,sp", aSeismic ? "(h / h_min)^(2/3) ≤ (2 * h_ef / h_min)^(2/3)" : "(h / h_min)^2/3 ≤ (2 * h_ef / h_min)^2/3",
           ltTR029, "5.2.2.6) (5.4a)+(5.4b)");
  l.Formel("h_min", l.Length(v.Fhmin), ltGeneral);
  l.Formel("ψ_h,sp", l.Number(v.FPsihsp, 2), ltGeneral);
}

}  // namespace

void TNachweisSpaltenTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,sp", "N^g_Sd / N_Rd,sp", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,sp", "N_Rk,sp / γ_Msp,N", ltTR029, "5.2.2.1");
  l.Formel("N_Rk,sp", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N * ψ_h,sp", ltTR029, "5.2.2.4 (5.4)");
  SplittingLines(l, *this, false);
  l.Formel("N_Rk,sp", l.Force(FNrksp), ltGeneral);
  l.Formel("γ_Msp,N", l.Number(FGammaMsp), ltApproval);
  l.Result("N_Rd,sp", l.Force(FCapacity));
  l.Final("β_N,sp");
}

void TNachweisSpaltenSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,sp", "N^g_Sd / N_Rd,sp", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,sp", "N_Rk,sp,seis / γ_Msp,N", ltTR045, "5.6.2");
  l.Formel("N_Rk,sp,seis", "α_gap * α_seis * N_Rk,sp", ltTR045, "5.6.2 (5.8)");
  l.SeismicFactors(FAlphaGap, FAlphaSeis);
  l.Formel("N_Rk,sp", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N * ψ_h,sp", ltTR029, "5.2.2.6 (5.4)");
  SplittingLines(l, *this, true);
  // Every force in the display unit (not a fixed "kN" text).
  SeismicResistanceLines(l, {"N_Rk,sp", "N_Rk,sp,seis", "γ_Msp,N", "N_Rd,sp", "N_Rd,sp,seis,red", "N_Rd,sp", true},
                         SeismicN(*this), FNrksp, FGammaMsp);
  l.Final("β_N,sp");
}

// ---------------------------------------------------------------- combined pull-out and concrete cone

namespace {

// The projected area, the spacing, edge and eccentricity factors of a bonded anchor, primed for
// a narrow member; the seismic writer has no value line of ψ0_g,Np and writes "^2".
void PullOutAreaLines(TLines& l, const TCustomNachweisHerausziehenBetonausbruch& v, bool aSeismic) {
  const bool narrow = v.FSchmalesBauteil;
  const std::string p = narrow ? "'" : "";
  l.Formel("A^0_p,N", "s" + p + "_cr,Np" + (aSeismic ? "^2" : "²"), ltTR029, "5.2.2.3b) (5.2b)");
  l.Formel("s_cr,Np", "20 * d * (τ_Rk,ucr / 7.5)^0.5 ≤ 3 * h_ef", ltTR029, "5.2.2.3b) (5.2c)");
  l.Formel("τ_Rk,ucr", l.Stress(v.FTauRkUncrackedC20_25), ltApproval);
  if (narrow)
    l.Formel("s'_cr,Np", l.Fmt("h'_ef / h_ef * s_cr,Np = %v", {v.Fscr_Np}, {TFormatUnit::flu_mm}), ltTR029,
             "5.2.2.3b) (5.2c)");
  else
    l.Formel("s_cr,Np", l.Length(v.Fscr_Np), ltGeneral);
  l.Formel("A^0_p,N", l.Area(v.FApn0), ltGeneral);
  l.Formel("ψ_s,Np", "0,7 + 0,3 * c / c" + p + "_cr,N ≤ 1,0", ltTR029, "5.2.2.3c) (5.2e)");
  l.Formel("", l.Number(v.FPsisnp, 2), ltGeneral);
  l.Formel("ψ_g,Np", "ψ^0_g,Np - (s / s" + p + "_cr,Np)^0.5 * (ψ^0_g,Np - 1) ≥ 1,0", ltTR029, "5.2.2.3d) (5.2f)");
  l.Formel("ψ^0_g,Np",
           narrow ? "n^0.5 - (n^0.5 - 1) * (d * ψ_c * τ_Rk / (k * (h'_ef * f_ck,cube)^0.5))^1.5 ≥ 1,0"
                  : "n^0.5 - (n^0.5 - 1) * (d * τ_Rk / (k * (h_ef * f_ck,cube)^0.5))^1.5 ≥ 1,0",
           ltTR029, "5.2.2.3d) (5.2g)");
  if (!aSeismic) l.Formel("ψ^0_g,Np", l.Number(v.FPsignp0, 2), ltGeneral);
  l.Formel("ψ_g,Np", l.Number(v.FPsignp, 2), ltGeneral);
  l.Formel("ψ_ec,N", "ψ_ec,N,y * ψ_ec,N,z", ltGeneral);
  l.Formel("ψ_ec,N,y", "1 / (1 + 2 * e_N,y / s" + p + "_cr,N)", ltTR029, "5.2.2.3e) (5.2h)");
  l.Formel("e_N,y", l.Length(v.FeNx), ltGeneral);
  l.Formel("ψ_ec,N,y", l.Number(v.FPsiecnpx, 2), ltGeneral);
  l.Formel("ψ_ec,N,z", "1 / (1 + 2 * e_N,z / s" + p + "_cr,N)", ltTR029, "5.2.2.3e) (5.2h)");
  l.Formel("e_N,z", l.Length(v.FeNy), ltGeneral);
  l.Formel("ψ_ec,N,z", l.Number(v.FPsiecnpy, 2), ltGeneral);
  l.Formel("ψ_ec,N", l.Number(v.FPsiecnp, 2), ltGeneral);
  l.Formel("ψ_re,N", "0,5 + h_ef / 200 ≤ 1,0", ltTR029, "5.2.2.3d) (5.2i)");
  l.Formel("", l.Number(v.FPsirenp, 2), ltGeneral);
}

// The basic resistance N0_Rk,p over the bond strength aTau ("τ_Rk" or "τ_Rk,seis").
void PullOutBasicFormula(TLines& l, const TCustomNachweisHerausziehenBetonausbruch& v, const std::string& aTau) {
  const std::string hef = v.FSchmalesBauteil ? "h'_ef" : "h_ef";
  l.Formel("N^0_Rk,p", "π * d * " + hef + " * " + aTau, ltTR029, "5.2.2.3a) (5.2a)");
  l.Formel("d", l.Length(v.FDurchmesser), ltApproval);
  if (v.FSchmalesBauteil)
    l.Formel(hef, l.Length(v.Fhef), ltTR029, "5.2.2.3g)");
  else
    l.Formel(hef, l.Length(v.Fhef), ltGeneral);
}

const char* const kPullOutFormula = "ψ_c * N^0_Rk,p * A_p,N / A^0_p,N * ψ_s,Np * ψ_g,Np * ψ_ec,Np * ψ_re,Np";

}  // namespace

void TNachweisHerausziehenBetonausbruchTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_N,p", "N^g_Sd / N_Rd,p", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,p", "N_Rk,p / γ_Mp,N", ltTR029, "5.2.2.1");
  l.Formel("N_Rk,p", kPullOutFormula, ltTR029, "5.2.2.3 (5.2)");
  l.Formel("ψ_c", l.Number(FPsiBeton, 2), ltApproval);
  PullOutBasicFormula(l, *this, "τ_Rk");
  l.Formel("τ_Rk", l.Stress(FTauRk), ltApproval);
  l.Formel("N^0_Rk,p", l.Force(FNrkp0), ltGeneral);
  l.Formel("A_p,N", l.Area(FApn), ltTR029, "5.2.2.3b)");
  PullOutAreaLines(l, *this, false);
  l.Formel("N_Rk,p", l.Force(FNrkp), ltGeneral);
  l.Formel("γ_Mp,N", l.Number(FGammaMp), ltApproval);
  l.Result("N_Rd,p", l.Force(FCapacity));
  l.Final("β_N,p");
}

void TNachweisHerausziehenBetonausbruchSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_N,p", "N^g_Sd / N_Rd,p", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,p", "N_Rk,p,seis / γ_Mp,N", ltTR045, "5.6.2 (5.7)");
  if (FUseAlphaFactor)
    l.Formel("N_Rk,p,seis", "α_N,seis * α_gap * α_seis * N_Rk,p", ltApproval);
  else
    l.Formel("N_Rk,p,seis", "α_gap * α_seis * N_Rk,p", ltTR045, "5.6.2 (5.8)");
  l.SeismicFactors(FAlphaGap, FAlphaSeis);
  if (FUseAlphaFactor) l.Formel("α_N,seis", l.Number(FAlphaNSeis), ltApproval);
  l.Formel("N_Rk,p", kPullOutFormula, ltTR029, "5.2.2.3 (5.2)");
  l.Formel("ψ_c", l.Number(FPsiBeton, 2), ltApproval);
  PullOutBasicFormula(l, *this, FUseAlphaFactor ? "τ_Rk" : "τ_Rk,seis");
  if (FUseAlphaFactor) {
    l.Formel("τ_Rk", l.Stress(FTauRk), ltApproval);
    l.Formel("N^0_Rk,p", l.Force(FNrkp0), ltGeneral);
  } else {
    // The basic resistance with the seismic bond strength in place of the static one.
    l.Formel("τ_Rk,seis", l.Stress(FTauRk0Seis), ltApproval);
    l.Formel("N^0_Rk,p", l.Force(FNrkp0 / FTauRk * FTauRk0Seis), ltGeneral);
  }
  l.Formel("A_p,N", l.Area(FApn), ltTR029, "5.2.2.3b)");
  PullOutAreaLines(l, *this, true);
  // The reduction names the pull-out resistance it reduces.
  SeismicResistanceLines(l,
                      {"N_Rk,p", "N_Rk,p,seis", "γ_Mp,N", "N_Rd,p", "N_Rd,p,seis,red", "N_Rd,p", true, ltApproval},
                         SeismicN(*this), FNrkp, FGammaMp, FUseAlphaFactor ? FAlphaNSeis : 1.0);
  l.Final("β_N,p");
}

// ---------------------------------------------------------------- pry-out

namespace {

// The first three lines: the anchor number or the decisive anchors, the utilisation over the
// action aLoadSymbol and the action.
void PryoutHead(TLines& l, TLineType aHeaderKind, const std::string& aHeader, const std::string& aLoadSymbol,
                double aLoad) {
  l.Header(aHeaderKind, aHeader);
  l.Formel("β_V,cp", aLoadSymbol + " / V_Rd,cp", ltAuslastung);
  l.Result(aLoadSymbol, l.Force(aLoad), ltBemessungswert);
}

// k times the smaller of the pull-out and the cone resistance, with the factors of both
// sub-verifications (their value lines left out where a sub-verification is missing).
void PryoutResistanceLines(TLines& l, const TCustomNachweisPryoutQTR029& v) {
  l.Formel("V_Rk,cp", "k * Min(N_Rk,p ; N_Rk,c)", ltTR029, "5.2.3.3");
  l.Formel("k", l.Number(v.Fk), ltApproval);
  l.Formel("N_Rk,p", "N^0_Rk,p * A_p,V / A^0_p,V * ψ_s,Np * ψ_g,Np * ψ_ec,Vp * ψ_re,Np", ltTR029, "5.2.2.3 (5.2)");
  if (const auto* p = v.FNachweisHerausziehenBetonausbruch.get()) {
    l.Formel("N^0_Rk,p", l.Force(p->FNrkp0), ltGeneral);
    l.Formel("A_p,V", l.Area(p->FApn), ltTR029, "5.2.2.3b)");
    l.Formel("A^0_p,V", l.Area(p->FApn0), ltGeneral);
    l.Formel("ψ_s,Np", l.Number(p->FPsisnp, 2), ltGeneral);
    l.Formel("ψ_g,Np", l.Number(p->FPsignp, 2), ltGeneral);
    l.Formel("ψ_ec,Vp", l.Number(p->FPsiecnp, 2), ltGeneral);
    l.Formel("ψ_re,N", l.Number(p->FPsirenp, 2), ltGeneral);
  }
  l.Formel("N_Rk,p", l.Force(v.FNRkp), ltGeneral);
  l.Formel("N_Rk,c", "N^0_Rk,c * A_c,V / A^0_c,V * ψ_s,N * ψ_re,N * ψ_ec,V", ltTR029, "5.2.2.4 (5.3)");
  if (const auto* c = v.FNachweisBetonausbruch.get()) {
    l.Formel("N^0_Rk,c", l.Force(c->FNrkc0), ltGeneral);
    l.Formel("A_c,V", l.Area(c->FAcn), ltTR029, "5.2.2.4b)");
    l.Formel("A^0_c,V", l.Area(c->FAcn0), ltTR029, "5.2.2.4b) (5.3b)");
    l.Formel("ψ_s,N", l.Number(c->FPsisn, 2), ltGeneral);
    l.Formel("ψ_re,N", l.Number(c->FPsiren, 2), ltGeneral);
    l.Formel("ψ_ec,V", l.Number(c->FPsiecn, 2), ltTR029, "5.2.2.4e) (5.3e)");
  }
  l.Formel("N_Rk,c", l.Force(v.FNRkc), ltGeneral);
}

double PryoutMin(const TCustomNachweisPryoutQTR029& v) { return v.FNRkp < v.FNRkc ? v.FNRkp : v.FNRkc; }

void PryoutStaticTail(TLines& l, const TCustomNachweisPryoutQTR029& v) {
  l.Formel("V_Rk,cp", l.Fmt("%v * %v = %v", {v.Fk, PryoutMin(v), v.FVrkcp},
                            {TFormatUnit::fu_None, TFormatUnit::ffu_kN, TFormatUnit::ffu_kN}),
           ltGeneral);
  l.Formel("γ_Mc,V", l.Number(v.FGammaMcp), ltApproval);
  l.Result("V_Rd,cp", l.Force(v.FCapacity));
  l.Final("β_V,cp");
}

// The seismic writers after their first three lines; the group writes the reduced resistance
// once more in C2 without reduction.
template <class V>
void PryoutSeismicLines(TLines& l, const V& v, bool aGroup) {
  l.Formel("V_Rd,cp", "V_Rk,cp,seis / γ_Mc,V", ltTR029, "5.2.2.1");
  l.Formel("V_Rk,cp,seis", "α_gap * α_seis * V_Rk,cp", ltApproval);
  l.SeismicFactors(v.FAlphaGap, v.FAlphaSeis);
  PryoutResistanceLines(l, v);
  const double m = PryoutMin(v);
  l.Formel("V_Rk,cp", l.Fmt("%v * %v = %v", {v.Fk, m, v.Fk * m},
                            {TFormatUnit::fu_None, TFormatUnit::ffu_kN, TFormatUnit::ffu_kN}),
           ltGeneral);
  l.Formel("V_Rk,cp,seis", l.Force(m * v.Fk * v.FAlphaGap * v.FAlphaSeis), ltGeneral);
  l.Formel("γ_Mcp,V", l.Number(v.FGammaMcp), ltApproval);
  if (v.FIsC2) {
    if (v.FDeltaVReq >= v.FDeltaVSeis) {
      l.Formel("V_Rd,cp,seis", l.Force(v.FVrkcp / v.FGammaMcp), ltGeneral);
      l.Formel("V_Rd,cp,seis,red", "1 * V_Rd,cp,seis", ltTR045, "5.7");
      if (aGroup) l.Result("V_Rd,cp,seis,red", l.Force(v.FVrkcp / v.FGammaMcp));
    } else {
      const double r = v.FDeltaVReq / v.FDeltaVSeis;
      l.Formel("V_Rd,cp,seis", l.Force(v.FVrkcp / r / v.FGammaMcp), ltGeneral);
      l.Formel("V_Rd,cp,seis,red", "δ_V,Req / δ_V,seis * V_Rd,cp,seis", ltTR045, "5.7 (5.12)");
      l.Formel("δ_V,Req", l.Delta(v.FDeltaVReq), ltInput);
      l.Formel("δ_V,Seis", l.Delta(v.FDeltaVSeis), ltApproval);
    }
    l.Result("V_Rd,cp,seis,red", l.Force(v.FVrkcp / v.FGammaMcp));
  } else {
    l.Result("V_Rd,cp", l.Force(v.FVrkcp / v.FGammaMcp));
  }
  l.Final("β_V,cp");
}

}  // namespace

void TNachweisPryoutDuebelTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  PryoutHead(l, ltDuebelnummer, std::to_string(FDuebelnummer), "V_Sd", FVsdh);
  l.Formel("V_Rd,cp", "V_Rk,cp / γ_Mc,V", ltTR029, "5.2.2.1");
  PryoutResistanceLines(l, *this);
  PryoutStaticTail(l, *this);
}

void TCustomNachweisPryoutQTR029Group::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  PryoutHead(l, ltMassgebendeDuebel, FMassgebendeDuebel, "V^g_Sd", FVsdg);
  l.Formel("V_Rd,cp", "V_Rk,cp / γ_Mc,V", ltTR029, "5.2.2.1");
  PryoutResistanceLines(l, *this);
  PryoutStaticTail(l, *this);
}

void TNachweisPryoutDuebelSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  PryoutHead(l, ltDuebelnummer, std::to_string(FDuebelnummer), "V_Sd", FVsdh);
  PryoutSeismicLines(l, *this, false);
}

void TNachweisPryoutGruppeSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  PryoutHead(l, ltMassgebendeDuebel, FMassgebendeDuebel, "V^g_Sd", FVsdg);
  PryoutSeismicLines(l, *this, true);
}

// ---------------------------------------------------------------- concrete edge failure

namespace {

const char* const kEdgeFormula = "V^0_Rk,c * A_c,V / A^0_c,V * ψ_s,V * ψ_h,V * ψ_α,V * ψ_ec,V * ψ_re,V";

// The edge lines that the static and the seismic writer share, from V^0_Rk,c to ψ_re,V, with c'_1
// and the c'_1 the calculation used for a narrow thin member. The formulas take the influence
// length l_f = min(h_ef, 8 d_nom) the calculation used, and name it so: an h_ef beside a value
// that is not the anchor's h_ef would mislead.
void EdgeLines(TLines& l, const TCustomNachweisBetonkantenbruch& v, bool aSeismic) {
  const bool narrow = v.FIsSchmalesBauteil;
  const std::string c1 = narrow ? "c'_1" : "c_1";
  l.Formel("V^0_Rk,c", "k_1 * d_nom^α * l_f^β * f_ck,cube^0.5 * " + c1 + "^1.5", ltTR029, "5.2.3.4a) (5.8a)");
  l.Formel("k_1", l.Number(v.Fk1), ltTR029, "5.2.3.4a)");
  l.Formel("d_nom", l.Length(v.Fdnom), ltApproval);
  l.Formel("l_f", l.Length(v.Flf), ltApproval);
  l.Formel("α", "0.1 * (l_f / " + c1 + ")^0.5", ltTR029, "5.2.3.4a) (5.8b)");
  l.Formel("l_f", l.Plain("%v mm", {v.Flf}), ltApproval);
  l.Formel(c1, l.Length(narrow ? v.Fc1_ : v.Fc1), ltGeneral);
  l.Formel("α", l.Number(v.Falpha), ltGeneral);
  l.Formel("β", l.Numbers("0.1 * (d_nom / " + c1 + ")^0.2 = %v", {v.Fbeta}), ltTR029,
           "5.2.3.4a) (5.8c)");
  l.Formel("V^0_Rk,c", l.Force(v.FVrkc0), ltGeneral);
  l.Formel("A_c,V", l.Area(v.FAcv), ltTR029, "5.2.3.4b)");
  l.Formel("A^0_c,V", l.Fmt("4.5 * " + c1 + "² = %v", {v.FAcv0}, {TFormatUnit::fsu_cm2}), ltTR029,
           "5.2.3.4b) (5.8d)");
  l.Formel("ψ_s,V", "0.7 + 0.3 * c_2 / (1.5 * " + c1 + ") ≤ 1.0", ltTR029, "5.2.3.4c) (5.8e)");
  l.Formel("", l.Number(v.FPsisv, 2), ltGeneral);
  l.Formel("ψ_h,V", "(1.5 * " + c1 + " / h)^0.5 ≥ 1.0", ltTR029, "5.2.3.4d) (5.8f)");
  l.Formel("h", l.Length(v.Fh), ltGeneral);
  l.Formel("ψ_h,V", l.Number(v.FPsihv, 2), ltGeneral);
  l.Formel("ψ_α,V", "(1 / [(cosα_V)² + (sinα_V / 2.5)²])^0.5 ≥ 1.0", ltTR029, "5.2.3.4e) (5.8g)");
  l.Formel("α_V", l.Numbers("%v°", {v.FalphaV * 180 / std::numbers::pi}), ltTR029,
           "5.2.3.4e)");
  l.Formel("ψ_α,V", l.Number(v.FPsiav, 2), ltGeneral);
  l.Formel("ψ_ec,V", "1 / (1 + 2 * e_V / (3 * " + c1 + ")) ≤ 1.0", ltTR029,
           aSeismic ? "5.2.3.4f) (5.8h)" : "5.2.3.4e) (5.8h)");
  l.Formel("e_V", l.Length(v.FeV), ltGeneral);
  l.Formel("ψ_ec,V", l.Number(v.FPsiecv, 2), ltGeneral);
  l.Formel("ψ_re,V", l.Number(v.FPsirev, 2), ltTR029, "5.2.3.4g)");
}

}  // namespace

void TNachweisBetonkantenbruchTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_V,c", "V_Sd / V_Rd,c", ltAuslastung);
  l.Result("V_Sd", l.Force(FVsd), ltBemessungswert);
  l.Formel("V_Rd,c", "V_Rk,c / γ_Mcp,V", ltTR029, "5.2.3.1");
  l.Formel("V_Rk,c", kEdgeFormula, ltTR029, "5.2.3.4 (5.8)");
  EdgeLines(l, *this, false);
  l.Formel("V_Rk,c", l.Force(FVrkc), ltGeneral);
  l.Formel("γ_Mc,V", l.Number(FGammaMc), ltApproval);
  l.Result("V_Rd,c", l.Force(FCapacity));
  l.Final("β_V,c");
}

void TNachweisBetonkantenbruchSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_V,c", "V_Sd / V_Rd,c", ltAuslastung);
  l.Result("V_Sd", l.Force(FVsd), ltBemessungswert);
  l.Formel("V_Rd,c", "V_Rk,c,seis / γ_Ms,V", ltTR045, "5.6.2 (5.7)");
  l.Formel("V_Rk,c,seis", "α_gap * α_seis * V_Rk,c", ltApproval);
  l.SeismicFactors(FAlphaGap, FAlphaSeis);
  l.Formel("V_Rk,c", kEdgeFormula, ltTR029, "5.2.3.4 (5.8)");
  EdgeLines(l, *this, true);
  // The reduction names the edge resistance it reduces.
  SeismicResistanceLines(
      l, {"V_Rk,c", "V_Rk,c,seis", "γ_Mc,V", "V_Rd,c", "V_Rd,c,seis,red", "V_Rd,c", false, ltApproval},
      SeismicV(*this), FVrkc, FGammaMc);
  l.Final("β_V,c");
}

// ---------------------------------------------------------------- interaction

namespace {

// A ratio against the limit 1: "0.60 ≤ 1.00", "1.20 > 1.00" (strictly above 100 %).
std::string AgainstOne(const TLines& l, double aPercent) {
  return l.Numbers(aPercent > 100 ? "%v > %v" : "%v ≤ %v", {aPercent / 100, 1.0});
}

// An interaction that was not possible (a verification of the combination was not, or a ratio
// is infinite) writes only its infinite utilisation; one without tension or shear writes nothing.
// Answers whether the ratio lines follow.
bool InteractionHead(TLines& l, const TCustomNachweisInteraktion& v) {
  if (l.NotPossible() || std::isinf(v.FBetaN) || std::isinf(v.FBetaV)) {
    l.Result("β_NV", "∞", ltFinalResult);
    return false;
  }
  return v.FBetaN > 0 && v.FBetaV > 0;
}

}  // namespace

void TNachweisInteraktionTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  if (!InteractionHead(l, *this)) return;
  l.Add("β_N,max", {}, AgainstOne(l, FBetaN), ltTR029, "5.2.4 (5.9a)");
  l.Add("β_V,max", {}, AgainstOne(l, FBetaV), ltTR029, "5.2.4 (5.9b)");
  if (FInteraktion120Prozent) {
    l.Header(ltTR029, l.Numbers("β_N,max + β_V,max ≤ %v", {1.2}), "5.2.4 (5.9c)");
    l.Add("β_NV", l.Numbers("%v / %v = ", {FEta / 100 * 1.2, 1.2}),
          l.Number(FEta / 100), ltFinalResult);
  } else {
    l.Header(ltTR029, l.Numbers("(β_N,max)^α + (β_V,max)^α ≤ %v", {1.0}), "5.2.4 (5.10)");
    l.Add("α", {}, l.Number(FAlpha), ltTR029, "5.2.4");
    l.Result("β_NV", AgainstOne(l, FEta), ltFinalResult);
  }
}

void TNachweisInteraktionSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  if (!InteractionHead(l, *this)) return;
  l.Header(ltTR045, l.Numbers("β_N,max + β_V,max ≤ %v", {1.0}), "5.6.3 (5.9)");
  l.Result("β_N,max", l.Number(FBetaN / 100));
  l.Result("β_V,max", l.Number(FBetaV / 100));
  l.Result("β_NV", AgainstOne(l, FEta), ltFinalResult);
}

// ---------------------------------------------------------------- displacements

// The short-term and the long-term class: the approval values are δ_N0, δ_V0 or δ_N∞, δ_V∞.
void TNachweisKurzzeitVerschiebungenTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  const std::string t = PeriodType() == TPeriodType::ptLong ? "∞" : "0";
  l.Header(ltDuebelnummer, std::to_string(FDuebelIndex));
  l.Formel("δ_N", "δ_N" + t + " * τ_Ed", ltApproval);
  l.Formel("δ_N" + t, l.Delta(FDeltaN), ltApproval);
  l.Formel("τ_Ed", "N_Ed / (h_ef * π * d)", ltGeneral);
  l.Formel("N", l.Force(FN), ltBemessungswert);
  l.Formel("τ_Ed", l.Stress(FTauSd), ltGeneral);
  l.Result("δ_N", l.Delta(FVerschiebungN));
  l.Header(ltGeneral, {});
  l.Formel("δ_V", "δ_V" + t + " * V_Ed", ltApproval);
  l.Formel("δ_V" + t, l.Delta(FDeltaV), ltApproval);
  l.Formel("V", l.Force(FV), ltBemessungswert);
  l.Result("δ_V", l.Delta(FVerschiebungV));
  l.Header(ltGeneral, {});
  l.Add("δ_NV", l.Numbers("(δ_N^2 + δ_V^2)^%v = ", {0.5}), l.Delta(FVerschiebungNV), ltGeneral);
}

}  // namespace calc
