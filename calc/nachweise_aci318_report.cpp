// The report lines of the ACI 318-11 and -14 verifications: each writer empties the line list
// and adds the utilisation, the design action, the strength reduction factor, the equations
// with the clauses of its edition, the approval and intermediate values, the design strength
// and the final utilisation. Values are held in the internal units of the case's unit system
// and written in the display units of the verification's unit settings.

#include "calc/nachweise_aci318.h"
#include "calc/report_lines.h"
#include "core/base/tolerance.h"

#include <optional>
#include <string>

namespace calc {

std::string PhiClause(TAmerica_LoadFactors aLoadFactor, TReportEditionACI318 aEdition) {
  if (aEdition == TReportEditionACI318::re2014) return "17.3.3";
  switch (aLoadFactor) {
    case TAmerica_LoadFactors::lfACI318_Section_9_2:
      return "D.4.3";
    case TAmerica_LoadFactors::lfACI318_Appendix_C:
      return "D.4.4";
    default:
      return {};
  }
}

namespace {

using enum TLineType;
using Edition = TReportEditionACI318;

// The lines of one writer of one edition; values in the units of the case's unit system.
class TLines : public TReportLines {
 public:
  TLines(TCustomNachweis& aNachweis, TReportFormat aReportFormat, Edition aEdition)
      : TReportLines(aNachweis, aReportFormat), fEdition(aEdition) {}

  bool Is2014() const { return fEdition == Edition::re2014; }
  // The text of the edition: a 2011 and a 2014 one.
  const char* Ed(const char* a2011, const char* a2014) const { return Is2014() ? a2014 : a2011; }
  TLineType EdKind() const { return Is2014() ? ltACI318_14 : ltACI318_11; }

  // A line of the edition's kind quoting its clause, with a formula or value, or with the result.
  void Clause(const std::string& aZeichen, const std::string& aFormel, const char* a2011, const char* a2014) {
    Formel(aZeichen, aFormel, EdKind(), Ed(a2011, a2014));
  }
  void ClauseResult(const std::string& aZeichen, const std::string& aErgebnis, const char* a2011,
                    const char* a2014) {
    Result(aZeichen, aErgebnis, EdKind(), Ed(a2011, a2014));
  }
  // The ϕ of a mechanical-type verification, with the clause of its load-factor set.
  void Phi(double aPhi, TAmerica_LoadFactors aLoadFactor) {
    Formel("ϕ", Number(aPhi), EdKind(), PhiClause(aLoadFactor, fEdition));
  }
  void Approval(const std::string& aZeichen, const std::string& aFormel) { Formel(aZeichen, aFormel, ltApprovalACI); }
  void General(const std::string& aZeichen, const std::string& aFormel) { Formel(aZeichen, aFormel, ltGeneral); }
  // The seismic strength factor ϕ_seis (0.75 or 1.0) and its clause.
  void PhiSeismic(const std::string& aZeichen, double aFactor) {
    Clause(aZeichen, Number(aFactor), "D.3.3.4.4", "17.2.3.4.4");
  }
  // "%.2f" or "%.1f" of a factor, in the program's number format.
  std::string Fixed(const char* aFormat, double v) const { return Plain(aFormat, {v}); }

  std::string Force(double v) const { return n.ValueStrForce(v); }
  std::string Length(double v) const { return n.ValueStrLength(v); }
  std::string Area(double v) const { return n.ValueStrArea(v); }
  std::string Stress(double v) const { return n.ValueStrStress(v); }
  std::string Moment(double v) const { return n.ValueStrMoment(v); }

  // The bond stress used: the approval's, or in a seismic verification the reduction factor
  // times the unreduced stress.
  void Tau(double aTau, double aKsust, const std::optional<double>& aAlphaSeis, double aTauUnreduced) {
    if (aAlphaSeis)
      Approval("τ", Plain("%.2f * %s = %s", {*aAlphaSeis, Stress(aTauUnreduced * aKsust), Stress(aTau * aKsust)}));
    else
      Approval("τ", Stress(aTau * aKsust));
  }

 private:
  Edition fEdition;
};

// a > b and a ≥ b with the default tolerance of equality.
bool Greater(double a, double b) { return core::CompareValue(a, b) > 0; }
bool AtLeast(double a, double b) { return core::CompareValue(a, b) >= 0; }

// "ϕ * " or "ϕ * ϕ_seis * ".
std::string PhiProduct(bool aSeismic) { return aSeismic ? "ϕ * ϕ_seis * " : "ϕ * "; }

// The first two lines of a verification of one anchor or of a group: the utilisation aBeta
// (aBeta + "g" for a group) over the action and the strength (both ",g" for a group), and the
// action. Answers the utilisation's symbol.
std::string UtilisationHead(TLines& l, bool aSingle, const std::string& aBeta, const std::string& aAction,
                            const std::string& aPhi, const std::string& aStrength, double aLoad) {
  const std::string group = aSingle ? "" : ",g";
  const std::string beta = aSingle ? aBeta : aBeta + "g";
  l.Formel(beta, aAction + group + " / (" + aPhi + aStrength + group + ")", ltAuslastung);
  l.Result(aAction + group, l.Force(aLoad), ltBemessungswert);
  return beta;
}

// ---------------------------------------------------------------- steel

void SteelTensionLines(TLines& l, const TSteelFailureTension_ACI318& v, const std::optional<double>& aPhiSteel) {
  l.Formel("β_N,s", aPhiSteel ? "N_ua / (ϕ_steel * ϕ * N_sa)" : "N_ua / (ϕ * N_sa)", ltAuslastung);
  l.Result("N_ua", l.Force(v.FN_ua), ltBemessungswert);
  if (aPhiSteel) l.Clause("ϕ_steel", l.Number(*aPhiSteel), "D.3.3.4.3 (a)", "17.2.3.4.3 (a)");
  l.Phi(v.FPhi, v.FLoadFactor);
  l.Approval("N_sa", l.Force(v.FN_sa));
  l.ClauseResult("ϕ * N_sa", l.Force(v.FCapacity), "D.5.1", "17.4.1");
  l.Final("β_N,s");
}

void SteelTension(TLines& l, const TSteelFailureTension_ACI318& v) { SteelTensionLines(l, v, std::nullopt); }

// The steel factor is the one in the design strength: the calculation no longer raises the
// steel strength by 1.2 (that factor is the ductility limit the concrete strengths must
// exceed), and a stored result that did shows its own factor.
void SeismicSteelTension(TLines& l, const TSteelFailureSeismicTension_ACI318& v) {
  std::optional<double> phiSteel;
  if (v.FConsiderPhiSteel) {
    const double plain = v.FPhi * v.FN_sa;
    phiSteel = core::IsZero(plain) ? 1.0 : v.FCapacity / plain;
  }
  SteelTensionLines(l, v, phiSteel);
}

void SteelShear(TLines& l, const TSteelFailureShear_ACI318& v) {
  l.Formel("β_V,s", "V_ua / (ϕ * ϕ_grout * V_sa)", ltAuslastung);
  l.Result("V_ua", l.Force(v.FV_ua), ltBemessungswert);
  l.Phi(v.FPhi, v.FLoadFactor);
  l.Clause("ϕ_grout", l.Number(v.Fgrout), "D.6.1.3", "17.5.1.3");
  l.Approval("V_sa", l.Force(v.FV_sa));
  l.ClauseResult("ϕ * ϕ_grout * V_sa", l.Force(v.FCapacity), "D.6.1", "17.5.1");
  l.Final("β_V,s");
}

void SteelLeverArm(TLines& l, const TSteelFailureLeverArmShear_ACI318& v) {
  l.Formel("β^M_V,s", "V^h_ua / (ϕ * V^M_sa)", ltAuslastung);
  l.Result("V^h_ua", l.Force(v.FV_ua), ltBemessungswert);
  l.Phi(v.FPhi, v.FLoadFactor);
  l.General("V^M_sa", "α_M * M_s / l");
  l.Formel("α_M", l.Number(v.FAlphaM), ltInput);
  l.General("M_s", "M^0_s * (1 - N_ua / (ϕ * N_sa))");
  l.General("M^0_s", l.Moment(v.FMs0));
  l.General("N_ua", l.Force(v.FN_ua));
  l.General("ϕ * N_sa", l.Force(v.FCapacityTension));
  l.General("M_s", l.Moment(v.FMs));
  l.General("l", l.Length(v.Fe));
  l.General("ϕ * V^M_sa", l.Force(v.FCapacity));
  l.Final("β^M_V,s");
}

// ---------------------------------------------------------------- concrete breakout and pull-out

// The projected areas, the factors and the basic strength of a breakout body in tension, from
// A_Nc to N_b; the pry-out writers restate them and show both factors with two decimals.
struct TBreakoutBody {
  double A_Nc, A_Nc0;
  std::optional<double> PsiEcN;  // a group
  double PsiEdN, PsiCN, PsiCpN, Hef, Camin, Cac, Kc, Lambda, Fc, Nb;
};

void BreakoutBodyLines(TLines& l, const TBreakoutBody& b, bool aTwoDecimals, const char* aLambda) {
  l.Clause("A_Nc", l.Area(b.A_Nc), "D.5.2.1", "17.4.2.1");
  l.Clause("A_Nc0", l.Area(b.A_Nc0), "D.5.2.1 (D-5)", "17.4.2.1 (17.4.2.1c)");
  if (b.PsiEcN) l.Clause("ψ_ec,N", l.Fixed("%.2f", *b.PsiEcN), "D.5.2.4 (D-8)", "17.4.2.4 (17.4.2.4)");
  // The tests choose the equation shown; the factors are the calculation's.
  if (Greater(1.5 * b.Hef, b.Camin))
    l.Clause("ψ_ed,N", l.Fixed("%.2f", b.PsiEdN), "D.5.2.5 (D-10)", "17.4.2.5 (17.4.2.5b)");
  else
    l.Clause("ψ_ed,N", l.Fixed(aTwoDecimals ? "%.2f" : "%.1f", b.PsiEdN), "D.5.2.5 (D-9)", "17.4.2.5 (17.4.2.5a)");
  l.Clause("ψ_c,N", l.Fixed("%.2f", b.PsiCN), "D.5.2.6", "17.4.2.6");
  if (AtLeast(b.Camin, b.Cac))
    l.Clause("ψ_cp,N", l.Fixed(aTwoDecimals ? "%.2f" : "%.1f", b.PsiCpN), "D.5.2.7 (D-11)", "17.4.2.7 (17.4.2.7a)");
  else
    l.Clause("ψ_cp,N", l.Fixed("%.2f", b.PsiCpN), "D.5.2.7 (D-12)", "17.4.2.7 (17.4.2.7b)");
  const std::string lambda = aLambda;
  l.Clause("N_b", l.Plain(("k_c * " + lambda + " * √(f_c^') * h_ef^%.1f").c_str(), {1.5}), "D.5.2.2 (D-6)",
           "17.4.2.2 (17.4.2.2a)");
  l.Clause("k_c", l.Number(b.Kc), "D.5.2.2", "17.4.2.2");
  l.Clause(lambda, l.Number(b.Lambda), "D.3.6", "17.2.6");
  l.Formel("f_c'", l.Stress(b.Fc), ltInput);
  l.General("h_ef", l.Length(b.Hef));
  l.General("N_b", l.Force(b.Nb));
}

void BreakoutLines(TLines& l, const TConcreteBreakout_ACI318& v, const std::optional<double>& aPhiSeismic) {
  const bool single = v.Fn == 1;
  const std::string phi = PhiProduct(aPhiSeismic.has_value());
  const std::string beta = UtilisationHead(l, single, "β_N,cb", "N_ua", phi, "N_cb", v.FN_ua);
  l.Phi(v.FPhi, v.FLoadFactor);
  if (aPhiSeismic) l.PhiSeismic("ϕ_seis", *aPhiSeismic);
  if (single)
    l.Clause("N_cb", "A_Nc / A_Nc0 * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b", "D.5.2.1 (D-3)", "17.4.2.1 (17.4.2.1a)");
  else
    l.Clause("N_cb,g", "A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b", "D.5.2.1 (D-4)",
             "17.4.2.1 (17.4.2.1b)");
  std::optional<double> psiEc;
  if (v.Fn > 1) psiEc = v.Fpsi_ecN;
  BreakoutBodyLines(l,
                    {v.FA_Nc, v.FA_Nc0, psiEc, v.Fpsi_edN, v.Fpsi_cN, v.Fpsi_cpN, v.Fh_ef_, v.Fcamin, v.Fcac, v.Fk_c,
                     v.FLambda, v.Ff_c, v.FN_b},
                    false, "λ_a");
  const std::string ncb = single ? "N_cb" : "N_cbg";
  l.General(ncb, l.Force(v.FN_cb));
  l.ClauseResult(phi + ncb, l.Force(v.FCapacity), "D.5.2", "17.4.2");
  l.Final(beta);
}

void Breakout(TLines& l, const TConcreteBreakout_ACI318& v) { BreakoutLines(l, v, std::nullopt); }
void SeismicBreakout(TLines& l, const TConcreteBreakout_Seismic_ACI318& v) { BreakoutLines(l, v, v.FPhi_Seismic); }

void PulloutLines(TLines& l, const TPulloutFailure_ACI318& v, const std::optional<double>& aPhiSeismic) {
  const std::string phi = PhiProduct(aPhiSeismic.has_value());
  l.Formel("β_N,p", "N_ua / (" + phi + "N_pn)", ltAuslastung);
  l.Result("N_ua", l.Force(v.FN_ua), ltBemessungswert);
  l.Phi(v.FPhi, v.FLoadFactor);
  // The clause that defines the seismic factor, as for breakout and bond.
  if (aPhiSeismic) l.PhiSeismic(l.Ed("ϕ_seis", "ϕ_seismic"), *aPhiSeismic);
  l.Clause("N_pn", "ϕ_c,P * N_p,fc", "D.5.3 (D-13)", "17.4.3.1 (17.4.3.1)");
  l.Formel("ϕ_c,P", l.Number(v.FPsiCp), l.EdKind());
  l.Approval("N_p,fc", l.Numbers("N_p * (f_c' / %v)^n", {v.FMinStrength}));
  l.Approval("N_p", l.Force(v.FN_p));
  l.Formel("fc'", l.Stress(v.Ff_c), ltInput);
  l.Approval("n", l.Number(v.Fn));
  l.Approval("N_p,fc", l.Force(v.FNp_fc));
  l.Approval("N_pn", l.Force(v.FPsiCp * v.FNp_fc));
  l.ClauseResult(phi + "N_p,fc", l.Force(v.FCapacity), "D.5.3", "17.4.3");
  l.Final("β_N,p");
}

void Pullout(TLines& l, const TPulloutFailure_ACI318& v) { PulloutLines(l, v, std::nullopt); }
void SeismicPullout(TLines& l, const TPulloutFailure_Seismic_ACI318& v) { PulloutLines(l, v, v.FPhi_Seismic); }

// ---------------------------------------------------------------- bond strength and sustained bond

// The seismic values of a bond stress: the strength factor, the reduction factor and the
// unreduced stress.
struct TSeismicBond {
  double Phi, Alpha, TauUnreduced;
};

void BondLines(TLines& l, const TCustomBondStrengthFailure_ACI318_11_14& v, const std::optional<TSeismicBond>& s) {
  const bool single = v.Fn == 1;
  const std::string phi = PhiProduct(s.has_value());
  const std::string beta = UtilisationHead(l, single, "β_N,a", "N_ua", phi, "N_a", v.FN_ua);
  l.Approval("ϕ", l.Number(v.Fphi));
  if (s) l.PhiSeismic("ϕ_seis", s->Phi);
  if (single)
    l.Clause("N_a", "A_Na / A_Na0 * ψ_ed,Na * ψ_cp,Na * N_ba", "D.5.5.1 (D-18)", "17.4.5.1 (17.4.5.1a)");
  else
    l.Clause("N_a,g", "A_Na / A_Na0 * ψ_ec,Na * ψ_ed,Na * ψ_cp,Na * N_ba", "D.5.5.1 (D-19)", "17.4.5.1 (17.4.5.1b)");
  l.Clause("A_Na", l.Area(v.FA_Na), "D.5.5.1", "17.4.5.1");
  l.Clause("A_Na0", l.Area(v.FA_Na0), "D.5.5.1 (D-20)", "17.4.5.1 (17.4.5.1c)");
  if (v.Fn > 1) l.Clause("ψ_ec,Na", l.Fixed("%.2f", v.Fpsi_ecNa), "D.5.5.3 (D-23)", "17.4.5.3 (17.4.5.3)");
  if (Greater(v.Fc_Na, v.Fcamin))
    l.Clause("ψ_ed,Na", l.Fixed("%.2f", v.Fpsi_edNa), "D.5.5.4 (D-25)", "17.4.5.4 (17.4.5.4b)");
  else
    l.Clause("ψ_ed,Na", l.Fixed("%.1f", v.Fpsi_edNa), "D.5.5.4 (D-24)", "17.4.5.4 (17.4.5.4a)");
  if (AtLeast(v.Fcamin, v.Fc_ac))
    l.Clause("ψ_cp,Na", l.Fixed("%.1f", v.Fpsi_cpNa), "D.5.5.5 (D-26)", "17.4.5.5 (17.4.5.5a)");
  else
    l.Clause("ψ_cp,Na", l.Fixed("%.2f", v.Fpsi_cpNa), "D.5.5.5 (D-27)", "17.4.5.5 (17.4.5.5b)");
  l.Clause("N_ba", "κ * λ_a * τ * π * d_a * h_ef", "D.5.5.2 (D-22)", "17.4.5.2 (17.4.5.2)");
  l.Approval("κ", l.Number(v.FKappa));
  l.Clause("λ_a", l.Number(v.FLambda), "D.3.6", "17.2.6");
  l.Tau(v.FTau, v.Fksust, s ? std::optional<double>(s->Alpha) : std::nullopt, s ? s->TauUnreduced : 0.0);
  l.Approval("d_a", l.Length(v.Fd));
  l.General("h_ef", l.Length(v.Fh_ef));
  l.General("N_ba", l.Force(v.FN_ba));
  const std::string na = single ? "N_a" : "N_ag";
  l.General(na, l.Force(v.FN_a));
  l.ClauseResult(phi + na, l.Force(v.FCapacity), "D.5.5", "17.4.5");
  l.Final(beta);
}

void Bond(TLines& l, const TCustomBondStrengthFailure_ACI318_11_14& v) { BondLines(l, v, std::nullopt); }
void SeismicBond(TLines& l, const TCustomBondStrengthFailure_Seismic_ACI318_11_14& v) {
  BondLines(l, v, TSeismicBond{v.Fphi_seismic, v.FAlpha_N_seis, v.FTau_BondStrength});
}

// The sustained-load factor is the record's (0.55 in both editions); the check and its
// strength are those of the sustained-tension clause.
void SustainedLines(TLines& l, const TCustomBondStrengthSustainedFailure_ACI318_11_14& v, bool aSeismic) {
  l.Add("β_N,as", l.Plain("N_ua,s / (%.2f * ϕ * N_ba)", {v.FFactor_Sustained}), {}, ltAuslastung,
        l.Ed("D.4.1.2 (D-1)", "17.3.1.2 (17.3.1.2)"));
  l.Result("N_ua,s", l.Force(v.FN_ua), ltBemessungswert);
  l.Approval("ϕ", l.Number(v.FPhi));
  l.Clause("N_ba", "κ * λ_a * τ * π * d_a * h_ef", "D.5.5.2 (D-22)", "17.4.5.2 (17.4.5.2)");
  l.Approval("κ", l.Number(v.FKappa));
  l.Clause("λ_a", l.Number(v.FLambda), "D.3.6", "17.2.6");
  l.Tau(v.FTau, v.Fksust, aSeismic ? std::optional<double>(v.FAlpha_N_seis) : std::nullopt, v.FTau_BondStrength);
  l.Approval("d_a", l.Length(v.Fd));
  l.General("h_ef", l.Length(v.Fh_ef));
  l.General("N_ba", l.Force(v.FN_ba));
  l.ClauseResult(l.Plain("%.2f * ϕ * N_ba", {v.FFactor_Sustained}), l.Force(v.FCapacity), "D.4.1.2 (D-1)",
                 "17.3.1.2 (17.3.1.2)");
  l.Final("β_N,as");
}

void Sustained(TLines& l, const TCustomBondStrengthSustainedFailure_ACI318_11_14& v) { SustainedLines(l, v, false); }
void SeismicSustained(TLines& l, const TCustomBondStrengthSustainedFailure_Seismic_ACI318_11_14& v) {
  SustainedLines(l, v, true);
}

// ---------------------------------------------------------------- concrete edge failure

// The seismic classes write the same lines.
void Edge(TLines& l, const TCustomConcreteEdgeFailure_ACI318_11_14& v) {
  const bool single = v.fn == 1;
  const std::string beta = UtilisationHead(l, single, "β_V,cb", "V_ua", "ϕ * ", "V_cb", v.FV_ua);
  l.Phi(v.FPhi, v.FLoadFactor);
  if (single)
    l.Clause("V_cb", "A_Vc / A_Vc0 * ψ_ed,V * ψ_c,V * ψ_h,V * V_b", "D.6.2.1 (D-30)", "17.5.2.1 (17.5.2.1a)");
  else
    l.Clause("V_cb,g", "A_Vc / A_Vc0 * ψ_ec,V * ψ_ed,V * ψ_c,V * ψ_h,V * V_b", "D.6.2.1 (D-31)",
             "17.5.2.1 (17.5.2.1b)");
  l.Clause("A_Vc", l.Area(v.FA_Vc), "D.6.2.1", "17.5.2.1");
  l.Clause("A_Vc0", l.Area(v.FA_Vc0), "D.6.2.1 (D-32)", "17.5.2.1 (17.5.2.1c)");
  // Wherever the group formula is written, which holds ψ_ec,V: also a seismic row, whose
  // anchor count is not kept.
  if (!single) l.Clause("ψ_ec,V", l.Fixed("%.2f", v.FPsi_ecV), "D.6.2.5 (D-36)", "17.5.2.5 (17.5.2.5)");
  if (Greater(1.5 * v.Fc_a1, v.Fc_a2))
    l.Clause("ψ_ed,V", l.Fixed("%.2f", v.FPsi_edV), "D.6.2.6 (D-38)", "17.5.2.6 (17.5.2.6b)");
  else
    l.Clause("ψ_ed,V", l.Fixed("%.2f", v.FPsi_edV), "D.6.2.6 (D-37)", "17.5.2.6 (17.5.2.6a)");
  l.Clause("ψ_c,V", l.Fixed("%.2f", v.FPsi_cV), "D.6.2.7", "17.5.2.7");
  l.Clause("ψ_h,V", l.Fixed("%.2f", v.FPsi_hV), "D.6.2.8 (D-39)", "17.5.2.8 (17.5.2.8)");
  // V_b: the smaller of its two equations, over two lines.
  l.Clause("V_b", l.Plain("min(%.1f * (l_e / d_a)^%.1f * √(d_a) * λ_a * √(f_c^') * c_a1^%.1f;", {v.Fk1, 0.2, 1.5}),
           "D.6.2.2 (D-33)", "17.5.2.2 (17.5.2.2a)");
  l.Clause("", l.Plain("%.1f * λ_a * √(f_c^') * c_a1^%.1f)", {v.Fk2, 1.5}), "D.6.2.2 (D-34)",
           "17.5.2.2 (17.5.2.2b)");
  l.Clause("l_e", l.Length(v.Fh_ef), "D.6.2.2", "17.5.2.2");
  l.Clause("d_a", l.Length(v.Fd), "D.6.2.2", "17.5.2.2");
  l.Clause("λ_a", l.Number(v.Flambda), "D.3.6", "17.2.6");
  l.Formel("f_c'", l.Stress(v.Ff_c), ltInput);
  l.General("V_b", l.Force(v.FV_b));
  l.General(single ? "V_cb" : "V_cbg", l.Force(v.FV_cb));
  // Along the edge twice V_cb with psi_ed,V = 1.0: the parallel term takes psi_ed,V back out.
  const std::string vcb = single ? "V_cb" : "V_cb,g";
  l.Clause("ϕ * V_cb",
           "√(1 / ((cos(α) / (ϕ * " + vcb + "))^2 + (sin(α) * ψ_ed,V / ( 2 * ϕ * " + vcb + "))^2))",
           "D.6.2.1 (RD.6.2.1 (c))", "17.5.2.1 (R17.5.2.1 (c))");
  l.Formel("α", l.Numbers("%v°", {v.FAlpha_V * 57.295779513082320877}), single ? ltInput : ltGeneral);
  l.ClauseResult(single ? "ϕ * V_cb" : "ϕ * V_cbg", l.Force(v.FCapacity), "D.6.2", "17.5.2");
  l.Final(beta);
}

// ---------------------------------------------------------------- pry-out

// What a pry-out writer reads besides the common fields: the concrete breakout of the anchor
// or the group, and for adhesive anchors the bond strength.
struct TPryoutBond {
  double A_Na, A_Na0;
  std::optional<double> PsiEcNa;  // a group
  double PsiEdNa, CcrNa, Cac, PsiCpNa, Kappa, Tau, Ksust, LambdaB, D, Hef, Nba, Na;
  std::optional<double> AlphaSeis;  // seismic
  double TauUnreduced;
};

struct TPryout {
  bool Group;
  std::optional<double> PsiEcN;  // a group
  double Ncb, Ncp, Vcp;
  std::optional<double> PhiSeismic;
  std::optional<TPryoutBond> Bond;  // adhesive anchors
};

TPryout AnchorPart(const TCustomPryoutFailure_Anchor_ACI318& v) {
  return {false, std::nullopt, v.FN_cb, v.FN_cp, v.FV_cp, std::nullopt, std::nullopt};
}
TPryout GroupPart(const TCustomPryoutFailure_Group_ACI318& v) {
  return {true, v.FPsi_ecN, v.FN_cbg, v.FN_cpg, v.FV_cpg, std::nullopt, std::nullopt};
}

void PryoutLines(TLines& l, const TCustomPryoutFailure_ACI318& v, const TPryout& p) {
  const bool group = p.Group, adhesive = p.Bond.has_value(), seismic = p.PhiSeismic.has_value();
  // The labels of the adhesive group differ between the editions.
  const bool gAdh11 = group && adhesive && !l.Is2014();
  const std::string phi = PhiProduct(seismic);
  const std::string beta = group ? "β_V,cpg" : "β_V,cp";
  const std::string load = group && !adhesive ? "V_ua,g" : "V_ua";
  const std::string strength = !group ? "V_cp" : !adhesive && seismic ? "V_cpg,g" : "V_cp,g";
  l.Formel(beta, load + " / (" + phi + strength + ")", ltAuslastung);
  l.Result(load, l.Force(v.FV_ua), ltBemessungswert);
  l.Approval("ϕ", l.Number(v.Fphi));
  if (seismic) l.PhiSeismic("ϕ_seis", *p.PhiSeismic);
  l.Clause(group ? "V_cp,g" : "V_cp", group ? "k_cp * N_cp,g" : "k_cp * N_cp", group ? "D.6.3.1 (D-41)" : "D.6.3.1 (D-40)",
           group ? "17.5.3.1 (17.5.3.1b)" : "17.5.3.1 (17.5.3.1a)");
  if (adhesive) {
    if (!group)
      l.Clause("N_cp", "min(N_cb ; N_a)", "D.6.3.1", "17.5.3.1");
    else
      l.Clause(l.Ed("N_cp", "N_cp,g"), l.Ed("min(N_cb ; N_ag)", "min(N_cb,g ; N_a,g)"), "D.6.3.1", "17.5.3.1");
  }
  l.Approval("k_cp", l.Number(v.Fk_cp));
  const std::string ncb = group && !gAdh11 ? "N_cb,g" : "N_cb";
  l.Clause(ncb,
           group ? "A_Nc / A_Nc0 * ψ_ec,N * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b"
                 : "A_Nc / A_Nc0 * ψ_ed,N * ψ_c,N * ψ_cp,N * N_b",
           group ? "D.5.2.1 (D-4)" : "D.5.2.1 (D-3)", group ? "17.4.2.1 (17.4.2.1b)" : "17.4.2.1 (17.4.2.1a)");
  BreakoutBodyLines(l,
                    {v.FA_Nc, v.FA_Nc0, p.PsiEcN, v.Fpsi_edN, v.Fpsi_cN, v.Fpsi_cpN, v.Fh_ef, v.Fcamin, v.Fcac,
                     v.Fk_c, v.FLambda_c, v.Ff_c, v.FN_b},
                    true, "λ_c");
  l.General(ncb, l.Force(p.Ncb));
  if (const auto& b = p.Bond) {
    const std::string na = group ? l.Ed("N_a", "N_a,g") : "N_a";
    l.Clause(na,
             group ? "A_Na / A_Na0 * ψ_ec,Na * ψ_ed,Na * ψ_cp,Na * N_ba" : "A_Na / A_Na0 * ψ_ed,Na * ψ_cp,Na * N_ba",
             group ? "D.5.5.1 (D-19)" : "D.5.5.1 (D-18)", group ? "17.4.5.1 (17.4.5.1b)" : "17.4.5.1 (17.4.5.1a)");
    l.Clause("A_Na", l.Area(b->A_Na), "D.5.5.1", "17.4.5.1");
    l.Clause("A_Na0", l.Area(b->A_Na0), "D.5.5.1 (D-20)", "17.4.5.1 (17.4.5.1c)");
    if (b->PsiEcNa) l.Clause("ψ_ec,Na", l.Fixed("%.2f", *b->PsiEcNa), "D.5.5.3 (D-23)", "17.4.5.3 (17.4.5.3)");
    if (Greater(b->CcrNa, v.Fcamin))
      l.Clause("ψ_ed,Na", l.Fixed("%.2f", b->PsiEdNa), "D.5.5.4 (D-25)", "17.4.5.4 (17.4.5.4b)");
    else
      l.Clause("ψ_ed,Na", l.Fixed("%.1f", b->PsiEdNa), "D.5.5.4 (D-24)", "17.4.5.4 (17.4.5.4a)");
    if (AtLeast(v.Fcamin, b->Cac))
      l.Clause("ψ_cp,Na", l.Fixed("%.1f", b->PsiCpNa), "D.5.5.5 (D-26)", "17.4.5.5 (17.4.5.5a)");
    else
      l.Clause("ψ_cp,Na", l.Fixed("%.2f", b->PsiCpNa), "D.5.5.5 (D-27)", "17.4.5.5 (17.4.5.5b)");
    l.Clause("N_ba", "κ * τ * λ_b * π * d_a * h_ef", "D.5.5.2 (D-22)", "17.4.5.2 (17.4.5.2)");
    l.Approval("κ", l.Number(b->Kappa));
    l.Tau(b->Tau, b->Ksust, b->AlphaSeis, b->TauUnreduced);
    l.Clause("λ_b", l.Number(b->LambdaB), "D.3.6", "17.2.6");
    l.Approval("d_a", l.Length(b->D));
    l.General("h_ef", l.Length(b->Hef));
    l.General("N_ba", l.Force(b->Nba));
    l.General(group ? l.Ed("N_ag", "N_a,g") : "N_a", l.Force(b->Na));
  }
  l.General(group ? "N_cp,g" : "N_cp", l.Force(p.Ncp));
  l.General(group ? "V_cp,g" : "V_cp", l.Force(p.Vcp));
  l.ClauseResult(phi + (gAdh11 ? "V_cpg" : group ? "V_cp,g" : "V_cp"), l.Force(v.FCapacity), "D.6.3", "17.5.3");
  l.Final(beta);
}

// The seismic form of a pry-out: with ϕ_seis.
TPryout Seismic(TPryout p, double aPhiSeismic) {
  p.PhiSeismic = aPhiSeismic;
  return p;
}

void MechanicalAnchorPryout(TLines& l, const TCustomPryoutFailure_Anchor_Mechanical_ACI318& v) {
  PryoutLines(l, v, AnchorPart(v));
}
void MechanicalAnchorSeismicPryout(TLines& l, const TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318& v) {
  PryoutLines(l, v, Seismic(AnchorPart(v), v.Fphi_Seismic));
}
void MechanicalGroupPryout(TLines& l, const TCustomPryoutFailure_Group_Mechanical_ACI318& v) {
  PryoutLines(l, v, GroupPart(v));
}
void MechanicalGroupSeismicPryout(TLines& l, const TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318& v) {
  PryoutLines(l, v, Seismic(GroupPart(v), v.Fphi_Seismic));
}

TPryoutBond AnchorBond(const TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14& v) {
  return {v.FA_Na, v.FA_Na0, std::nullopt, v.Fpsi_edNa, v.Fc_crNa, v.Fc_ac, v.Fpsi_cpNa, v.Fkappa, v.FTau,
          v.FKsust, v.FLambda_b, v.Fd, v.Fh_ef, v.FN_ba, v.FN_a, std::nullopt, 0.0};
}
// The 2014 static group shows the depth of its bond body.
TPryoutBond GroupBond(const TCustomPryoutFailure_Group_Adhesive_ACI318_11_14& v, double aHef) {
  return {v.FA_Na, v.FA_Na0, v.Fpsi_ecNa, v.Fpsi_edNa, v.Fc_crNa, v.Fc_ac, v.Fpsi_cpNa, v.FKappa, v.FTau,
          v.FKsust, v.FLambda_b, v.Fd, aHef, v.FN_ba, v.FN_ag, std::nullopt, 0.0};
}

void AdhesiveAnchorPryout(TLines& l, const TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14& v) {
  TPryout p = AnchorPart(v);
  p.Bond = AnchorBond(v);
  PryoutLines(l, v, p);
}
void AdhesiveAnchorSeismicPryout(TLines& l, const TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14& v) {
  TPryout p = Seismic(AnchorPart(v), v.FPhi_Seismic);
  p.Bond = AnchorBond(v);
  p.Bond->AlphaSeis = v.FAlpha_N_seis;
  p.Bond->TauUnreduced = v.FTau_Bondstrength;
  PryoutLines(l, v, p);
}
void AdhesiveGroupPryout(TLines& l, const TCustomPryoutFailure_Group_Adhesive_ACI318_11_14& v) {
  TPryout p = GroupPart(v);
  p.Bond = GroupBond(v, l.Is2014() ? v.Fh_efNA : v.Fh_ef);
  PryoutLines(l, v, p);
}
void AdhesiveGroupSeismicPryout(TLines& l, const TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14& v) {
  TPryout p = Seismic(GroupPart(v), v.FPhi_Seismic);
  p.Bond = GroupBond(v, v.Fh_ef);
  p.Bond->AlphaSeis = v.FAlpha_N_Seis;
  p.Bond->TauUnreduced = v.FTau_Bondstrength;
  PryoutLines(l, v, p);
}

}  // namespace

// ---------------------------------------------------------------- the classes of both editions

#define CALC_ACI318_REPORT_EDITION(Class, Edition, Writer)                \
  void Class::UpdateReport(TReportFormat aReportFormat) {                 \
    TLines l(*this, aReportFormat, TReportEditionACI318::Edition);        \
    Writer(l, *this);                                                     \
  }
#define CALC_ACI318_REPORT(Prefix, Writer)                          \
  CALC_ACI318_REPORT_EDITION(Prefix##_ACI318_11, re2011, Writer)    \
  CALC_ACI318_REPORT_EDITION(Prefix##_ACI318_14, re2014, Writer)

CALC_ACI318_REPORT(TSteelFailureTension, SteelTension)
CALC_ACI318_REPORT(TSteelFailureSeismicTension, SeismicSteelTension)
CALC_ACI318_REPORT(TSteelFailureShear, SteelShear)
CALC_ACI318_REPORT(TSteelFailure_Mechanic_SeismicShear, SteelShear)
CALC_ACI318_REPORT(TSteelFailure_Adhesive_SeismicShear, SteelShear)
CALC_ACI318_REPORT(TSteelFailureLeverArmShear, SteelLeverArm)
CALC_ACI318_REPORT(TConcreteBreakoutTension, Breakout)
CALC_ACI318_REPORT(TConcreteBreakoutSeismicTension, SeismicBreakout)
CALC_ACI318_REPORT(TPulloutFailureTension, Pullout)
CALC_ACI318_REPORT(TPulloutFailure_Seismic, SeismicPullout)
CALC_ACI318_REPORT(TBondStrengthFailure, Bond)
CALC_ACI318_REPORT(TBondStrengthFailure_Seismic, SeismicBond)
CALC_ACI318_REPORT(TBondStrengthSustainedFailure, Sustained)
CALC_ACI318_REPORT(TBondStrengthSustainedFailure_Seismic, SeismicSustained)
CALC_ACI318_REPORT(TConcreteEdgeFailure, Edge)
CALC_ACI318_REPORT(TConcreteEdgeFailure_Seismic, Edge)
CALC_ACI318_REPORT(TPryoutFailure_Anchor_Mechanical, MechanicalAnchorPryout)
CALC_ACI318_REPORT(TPryoutFailure_Anchor_Mechanical_Seismic, MechanicalAnchorSeismicPryout)
CALC_ACI318_REPORT(TPryoutFailure_Group_Mechanical, MechanicalGroupPryout)
CALC_ACI318_REPORT(TPryoutFailure_Group_Mechanical_Seismic, MechanicalGroupSeismicPryout)
CALC_ACI318_REPORT(TPryoutFailure_Anchor_Adhesive, AdhesiveAnchorPryout)
CALC_ACI318_REPORT(TPryoutFailure_Anchor_Adhesive_Seismic, AdhesiveAnchorSeismicPryout)
CALC_ACI318_REPORT(TPryoutFailure_Group_Adhesive, AdhesiveGroupPryout)
CALC_ACI318_REPORT(TPryoutFailure_Group_Adhesive_Seismic, AdhesiveGroupSeismicPryout)

}  // namespace calc
