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

 private:
  TCustomNachweis& n;
};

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

}  // namespace calc
