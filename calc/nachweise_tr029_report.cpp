// The report lines of the TR 029 verifications: each writer empties the line list and adds its
// lines in the order the checking engineer reads them (utilisation, design action, resistance
// equations with their clauses, approval and intermediate values, design resistance, final
// utilisation). Values are stored in kN, mm, cm², N/mm² and kNm and written in the display
// units of the verification's unit settings.

#include "calc/nachweise_tr029.h"

#include <cmath>
#include <string>
#include <vector>

namespace calc {
namespace {

using core::TFormatUnit;
using enum TLineType;

// The lines of one writer: the value texts in the verification's display units and the line
// with "=" between symbol and formula.
class TLines {
 public:
  TLines(TCustomNachweis& aNachweis, TReportFormat aReportFormat) : n(aNachweis) {
    n.TCustomNachweis::UpdateReport(aReportFormat);
    n.FReportResult->Clear();
  }

  void Add(const std::string& aZeichen, const std::string& aFormel, const std::string& aErgebnis, TLineType aKind,
           const std::string& aClause = {}) {
    n.FReportResult->AddLine(aZeichen, "=", aFormel, aErgebnis, aKind, aClause);
  }
  // A line with a formula (or value) only, and one with the result only.
  void Formel(const std::string& aZeichen, const std::string& aFormel, TLineType aKind, const std::string& aClause = {}) {
    Add(aZeichen, aFormel, {}, aKind, aClause);
  }
  void Result(const std::string& aZeichen, const std::string& aErgebnis, TLineType aKind = ltGeneral) {
    Add(aZeichen, {}, aErgebnis, aKind);
  }

  std::string Fmt(std::string_view aPattern, const std::vector<double>& aValues, const std::vector<TFormatUnit>& aUnits,
                  const std::vector<int>& aAdditional = {}) const {
    return n.ValueStr(aPattern, aValues, aUnits, aAdditional);
  }
  std::string Force(double v) const { return Fmt("%v", {v}, {TFormatUnit::ffu_kN}); }
  std::string Length(double v, int aAdditional = 0) const { return Fmt("%v", {v}, {TFormatUnit::flu_mm}, {aAdditional}); }
  std::string Area(double v) const { return Fmt("%v", {v}, {TFormatUnit::fsu_cm2}); }
  std::string Stress(double v) const { return Fmt("%v", {v}, {TFormatUnit::fsu_N_mm2}); }
  std::string Moment(double v, int aAdditional = 0) const { return Fmt("%v", {v}, {TFormatUnit::fmu_kNm}, {aAdditional}); }
  std::string Number(double v, int aAdditional = 0) const { return Fmt("%v", {v}, {TFormatUnit::fu_None}, {aAdditional}); }
  // A displacement: a length with 2 more decimals.
  std::string Delta(double v) const { return Length(v, 2); }
  std::string Utilisation() const { return Number(n.FEta / 100); }

  // The closing line with the utilisation.
  void Final(const std::string& aZeichen) { Result(aZeichen, Utilisation(), ltFinalResult); }

  // The header line with the decisive anchors: no symbol, no operator.
  void Duebel(const std::string& aMassgebend) {
    n.FReportResult->AddLine({}, {}, aMassgebend, {}, ltMassgebendeDuebel, {});
  }

 private:
  TCustomNachweis& n;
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
};

// The seismic resistances of a tension mode: R is the stored characteristic resistance, already
// reduced by α_gap · α_seis and, in C2 with δ_N,req < δ_N,seis, by r = δ_N,req / δ_N,seis; the
// lines show it unreduced, then the design and the reduced design resistance.
template <class V>
void SeismicTensionLines(TLines& l, const TSeismicSymbols& aSym, const V& v, double R, double aGamma) {
  const double a = v.FAlphaGap * v.FAlphaSeis;
  auto design = [&](double aValue) {
    if (aSym.RdSeisAsResult)
      l.Result(aSym.RdSeis, l.Force(aValue));
    else
      l.Formel(aSym.RdSeis, l.Force(aValue), ltGeneral);
  };
  if (!v.FIsC2) {
    l.Formel(aSym.Rk, l.Force(R / a), ltGeneral);
    l.Formel(aSym.RkSeis, l.Force(R), ltGeneral);
    l.Formel(aSym.Gamma, l.Number(aGamma), ltApproval);
    l.Result(aSym.RdSeis, l.Force(R / aGamma));
    return;
  }
  const bool reduced = v.FDeltaNReq < v.FDeltaNSeis;
  const double r = reduced ? v.FDeltaNReq / v.FDeltaNSeis : 1.0;
  l.Formel(aSym.Rk, l.Force(R / (r * a)), ltGeneral);
  l.Formel(aSym.RkSeis, l.Force(R / r), ltGeneral);
  l.Formel(aSym.Gamma, l.Number(aGamma), ltApproval);
  design(R / (aGamma * r));
  if (reduced) {
    l.Formel(aSym.RdRed, "δ_N,Req / δ_N,seis * " + aSym.Rd, ltTR045, "5.7 (5.11)");
    l.Formel("δ_N,Req", l.Delta(v.FDeltaNReq), ltInput);
    l.Formel("δ_N,Seis", l.Delta(v.FDeltaNSeis), ltApproval);
  } else {
    l.Formel(aSym.RdRed, "1 * " + aSym.Rd, ltTR045, "5.7");
  }
  l.Result(aSym.RdRed, l.Force(R / aGamma));
}

}  // namespace

// ---------------------------------------------------------------- steel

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
  if (FEta < 0 || std::isinf(FEta))
    l.Result("β_VH,s", "∞", ltFinalResult);
  else
    l.Final("β_VH,s");
}

void TNachweisStahlVersagenSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  l.Formel("β_N,s", "N^h_Sd / N_Rd,s", ltAuslastung);
  l.Result("N^h_Sd", l.Force(FNsdh), ltBemessungswert);
  l.Formel("N_Rd,s", "N_Rk,s,seis / γ_Ms,N", ltTR045, "5.6.2 (5.7)");
  if (FUseAlphaFactor)
    l.Formel("N_Rk,s,seis", "α_N,seis * α_gap * α_seis * N_Rk,s", ltApproval);
  else
    l.Formel("N_Rk,s,seis", "α_gap * α_seis * N^0_Rk,s,seis", ltTR045, "5.6.2 (5.8)");
  l.Formel("α_gap", l.Number(FAlphaGap), ltApproval);
  l.Formel("α_seis", l.Number(FAlphaSeis), ltApproval);
  if (FUseAlphaFactor)
    l.Formel("α_N,seis", l.Number(FAlphaNSeis), ltApproval);
  else
    l.Formel("N^0_Rk,s,seis", l.Force(FNRks0Seis), ltApproval);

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
  if (FUseAlphaFactor)
    l.Formel("V_Rk,s,seis", "α_gap * α_seis * α_V,seis * V_Rk,s", ltApproval);
  else
    l.Formel("V_Rk,s,seis", "α_gap * α_seis * V^0_Rk,s,seis", ltTR045, "5.6.2 (5.8)");
  l.Formel("α_gap", l.Number(FAlphaGap), ltApproval);
  l.Formel("α_seis", l.Number(FAlphaSeis), ltApproval);
  if (FUseAlphaFactor)
    l.Formel("α_V,seis", l.Number(FAlphaVSeis), ltApproval);
  else
    l.Formel("V^0_Rk,s,seis", l.Force(FVRks0Seis), ltApproval);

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

void TNachweisBetonausbruchTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  const bool narrow = FSchmalesBauteil;
  const std::string hef = narrow ? "h'_ef" : "h_ef";
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,c", "N^g_Sd / N_Rd,c", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,c", "N_Rk,c / γ_Mc,N", ltTR029, "5.2.2.1");
  l.Formel("N_Rk,c", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N", ltTR029, "5.2.2.4 (5.3)");
  l.Formel("N^0_Rk,c", "k_1 * f_ck,cube^0,5 * " + hef + "^1,5", ltTR029, "5.2.2.4a) (5.3a)");
  l.Formel("k_1", l.Number(Fk1), ltTR029, "5.2.2.4a)");
  if (narrow)
    l.Formel(hef, l.Length(Fhef), ltTR029, "5.2.2.4f)");
  else
    l.Formel(hef, l.Length(Fhef), ltApproval);
  l.Formel("N^0_Rk,c", l.Force(FNrkc0), ltGeneral);
  l.Formel("A_c,N", l.Area(FAcn), ltTR029, "5.2.2.4b)");
  l.Formel("A^0_c,N", l.Fmt("s_cr,N² = (3 * " + hef + ")² = %v", {FAcn0}, {TFormatUnit::fsu_cm2}), ltTR029,
           "5.2.2.4b) (5.3b)");
  l.Formel("ψ_s,N", "0,7 + 0,3 * c / c_cr,N ≤ 1,0", ltTR029, "5.2.2.4c) (5.3c)");
  l.Formel("", l.Number(FPsisn, 2), ltGeneral);
  l.Formel("ψ_re,N", l.Fmt("0,5 + h_ef / %v ≤ 1,0", {200}, {TFormatUnit::flu_mm}), ltTR029, "5.2.2.4d) (5.3d)");
  l.Formel("", l.Number(FPsiren, 2), ltGeneral);
  EccentricityLines(l, narrow ? "s'_cr,N" : "s_cr,N", *this);
  l.Formel("N_Rk,c", l.Force(FNrkc), ltGeneral);
  l.Formel("γ_Mc,N", l.Number(FGammaMc), ltApproval);
  l.Result("N_Rd,c", l.Force(FCapacity));
  l.Final("β_N,c");
}

void TNachweisBetonausbruchSeismicTR029::UpdateReport(TReportFormat aReportFormat) {
  TLines l(*this, aReportFormat);
  const bool narrow = FSchmalesBauteil;
  const std::string hef = narrow ? "h'_ef" : "h_ef";
  l.Duebel(FMassgebendeDuebel);
  l.Formel("β_N,c", "N^g_Sd / N_Rd,c", ltAuslastung);
  l.Result("N^g_Sd", l.Force(FNsdg), ltBemessungswert);
  l.Formel("N_Rd,c", "N_Rk,c,seis / γ_Mc,N", ltTR045, "5.6.2 (5.7)");
  l.Formel("N_Rk,c,seis", "α_gap * α_seis * N_Rk,c", ltApproval);
  l.Formel("α_gap", l.Number(FAlphaGap), ltApproval);
  l.Formel("α_seis", l.Number(FAlphaSeis), ltApproval);
  l.Formel("N_Rk,c", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N", ltTR029, "5.2.2.4 (5.3)");
  l.Formel("N^0_Rk,c", "k_1 * f_ck,cube^0.5 * " + hef + "^1.5", ltTR029, "5.2.2.4a) (5.3a)");
  l.Formel("k_1", l.Number(Fk1), ltTR029, "5.2.2.4a)");
  l.Formel("f_ck,cube", l.Stress(Ffck_cube), ltBeton);
  if (narrow)
    l.Formel(hef, l.Length(Fhef), ltTR029, "5.2.2.4f)");
  else
    l.Formel(hef, l.Length(Fhef), ltApproval);
  l.Formel("N^0_Rk,c", l.Force(FNrkc0), ltGeneral);
  l.Formel("A_c,N", l.Area(FAcn), ltTR029, "5.2.2.4b)");
  l.Formel("A^0_c,N", l.Fmt("s_cr,N² = (%v)² = %v", {Fscr_N, FAcn0}, {TFormatUnit::flu_mm, TFormatUnit::fsu_cm2}),
           ltTR029, "5.2.2.4b) (5.3b)");
  l.Formel("ψ_s,N", "0.7 + 0.3 * c / c_cr,N ≤ 1.0", ltTR029, "5.2.2.4c) (5.3c)");
  l.Formel("", l.Number(FPsisn, 2), ltGeneral);
  l.Formel("ψ_re,N", "0.5 + h_ef / 200 ≤ 1.0", ltTR029, "5.2.2.4d) (5.3d)");
  l.Formel("ψ_re,N", l.Number(FPsiren, 2), ltTR029, "5.2.2.4d) (5.3d)");
  EccentricityLines(l, narrow ? "s'_cr,N" : "s_cr,N", *this);
  SeismicTensionLines(l, {"N_Rk,c", "N_Rk,c,seis", "γ_Mc,N", "N_Rd,c,seis", "N_Rd,c,seis,red", "N_Rd,c", false},
                      *this, FNrkc, FGammaMc);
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
  l.Formel("α_gap", l.Number(FAlphaGap), ltApproval);
  l.Formel("α_seis", l.Number(FAlphaSeis), ltApproval);
  l.Formel("N_Rk,sp", "N^0_Rk,c * A_c,N / A^0_c,N * ψ_s,N * ψ_re,N * ψ_ec,N * ψ_h,sp", ltTR029, "5.2.2.6 (5.4)");
  SplittingLines(l, *this, true);
  // Every force in the display unit (not a fixed "kN" text).
  SeismicTensionLines(l, {"N_Rk,sp", "N_Rk,sp,seis", "γ_Msp,N", "N_Rd,sp", "N_Rd,sp,seis,red", "N_Rd,sp", true},
                      *this, FNrksp, FGammaMsp);
  l.Final("β_N,sp");
}

}  // namespace calc
