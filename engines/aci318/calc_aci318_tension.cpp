// The ACI 318 verification steps in tension: steel, concrete breakout, pull-out of mechanical
// anchors, bond and bond under sustained tension of adhesive anchors, each in its static and
// seismic form. Values are in the unit system of the call; the basic strengths N_b, N_a0 and
// N_ba come out of their formulas in N and are taken as kN in metric (factor 0.001).

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/calc_aci318_steps.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace engines::aci318 {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

namespace {

// Stands in for "no finite edge" in either unit system. It is a finite number, so it can be stored
// in a verification, and it is large enough that Get_psi_ed_N and Get_psi_cp_N reach their upper
// bound of 1.0.
constexpr double kNoEdge = 10000.0;  // c_a,min of a member without edges

// The search starts at 0.0, so an empty set or one with negative values throughout gives 0.0,
// which the steps below take as no load. With forces of -12 and 8, AbsN yields 12 and N yields 8.
double Largest(const TSchnittkraefte& aSet, double (*aValue)(const TSchnittkraft&)) {
  double result = 0.0;
  for (const TSchnittkraft* s : aSet) result = std::max(result, aValue(*s));
  return result;
}
// Steel is checked with the magnitude, so an anchor in compression counts as well; pull-out and
// the 2008 sustained bond step use N and ignore compression.
double AbsN(const TSchnittkraft& s) { return std::abs(s.FN); }
double N(const TSchnittkraft& s) { return s.FN; }
double N_sus(const TSchnittkraft& s) { return s.FN_sus; }

}  // namespace

// The braces fill TTensionClassesACI318 by position, so the order here must follow the order of
// its members. Ed is only pasted into a class name, which is why 08 can be written with its
// leading zero.
#define ACI318_TENSION_CLASSES(Ed)                                                                          \
  TTensionClassesACI318 {                                                                                   \
    &calc::TSteelFailureTension_ACI318_##Ed::StaticClass(),                                                 \
        &calc::TSteelFailureSeismicTension_ACI318_##Ed::StaticClass(),                                      \
        &calc::TConcreteBreakoutTension_ACI318_##Ed::StaticClass(),                                         \
        &calc::TConcreteBreakoutSeismicTension_ACI318_##Ed::StaticClass(),                                  \
        &calc::TPulloutFailureTension_ACI318_##Ed::StaticClass(),                                           \
        &calc::TPulloutFailure_Seismic_ACI318_##Ed::StaticClass(),                                          \
        &calc::TBondStrengthFailure_ACI318_##Ed::StaticClass(),                                             \
        &calc::TBondStrengthFailure_Seismic_ACI318_##Ed::StaticClass(),                                     \
        &calc::TBondStrengthSustainedFailure_ACI318_##Ed::StaticClass(),                                    \
        &calc::TBondStrengthSustainedFailure_Seismic_ACI318_##Ed::StaticClass()                             \
  }

// The three tables are built once, on the first call, and live until the program ends, so the
// returned reference can be kept. An edition outside the enumeration throws instead of falling
// back to another edition's classes.
const TTensionClassesACI318& TensionClassesACI318(TEditionACI318 aEdition) {
  static const TTensionClassesACI318 k08 = ACI318_TENSION_CLASSES(08);
  static const TTensionClassesACI318 k11 = ACI318_TENSION_CLASSES(11);
  static const TTensionClassesACI318 k14 = ACI318_TENSION_CLASSES(14);
  switch (aEdition) {
    case TEditionACI318::ed2008: return k08;
    case TEditionACI318::ed2011: return k11;
    case TEditionACI318::ed2014: return k14;
  }
  throw std::invalid_argument("unknown ACI 318 edition");
}

#undef ACI318_TENSION_CLASSES

// --- frame ---

double TCustomCalcACI318::MemberThickness() const { return CalcParameter().FGeometry->FMember->FThickness; }

// Takes the smallest distance from any anchor of the set to any finite edge. Infinite edges are
// skipped; if no finite edge remains, or the set is empty, the result is still infinity and
// becomes kNoEdge.
double TCustomCalcACI318::Get_c_a_min(const TSchnittkraefte& aSet) const {
  const calc::TCalcParameterGeometry& geometry = *CalcParameter().FGeometry;
  double result = std::numeric_limits<double>::infinity();
  for (const calc::TCalcEdge* edge : *geometry.FMember->FEdges) {
    if (edge->FIsInfinite) continue;
    for (const TSchnittkraft* a : aSet)
      result = std::min(result, geometry.GetMinC(calc::TCalcParameterPoint2D(a->Fx, a->Fy), *edge));
  }
  return std::isfinite(result) ? result : kNoEdge;
}

// With three or more edges closer than 1.5 h_ef the breakout cone cannot develop fully, so the
// depth is replaced by the larger of c_max / 1.5 and s_max / 3. For h_ef = 5, c_max = 4 and s_max
// = 9 that is max(2.67, 3) = 3. With fewer such edges the embedment depth itself is returned and
// cmax goes unused.
double TCustomCalcACI318::Get_h_ef_Group(const TSchnittkraefte& aSet) const {
  const double hef = FEinschraubtiefe;
  double cmax = 0.0;
  if (aSet.GetAnzahlRaender(1.5 * hef, CalcParameter().FGeometry->FMember->GetMemberRect(0.0), cmax) < 3) return hef;
  return std::max(cmax / 1.5, GetSmax(aSet, 3.0 * hef) / 3.0);
}

// --- steel ---

void TCustomCalcACI318::CalcSteelFailureTension(const TSchnittkraefte& aSet) {
  CalcSteel(aSet, *FClasses.SteelTension, false);
}

void TCustomCalcACI318::CalcSteelFailureSeismicTension(const TSchnittkraefte& aSet) {
  CalcSteel(aSet, *FClasses.SteelSeismicTension, true);
}

// Checks the most heavily loaded single anchor, without forming groups. The entry is added before
// the load is looked at, so a set without load still leaves an entry, with neither capacity nor
// utilisation set. aSeismic and aClass must agree: the cast to the seismic type below is
// unchecked.
void TCustomCalcACI318::CalcSteel(const TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass, bool aSeismic) {
  auto& v = AddVerification<calc::TSteelFailureTension_ACI318>(aClass);
  v.FN_ua = Largest(aSet, AbsN);
  if (!(v.FN_ua > kLoadLimit)) return;
  const TFactorsACI318 f = Factors();
  v.FN_sa = FDuebel->FN_sa;
  v.FPhi = f.GetPhiSteelTension();
  if (aSeismic) {
    // The 1.2 N_sa of ACI 318-11 D.3.3.4.3 (a) and 318-14 17.2.3.4.3 (a) is what the concrete
    // strengths must exceed for a ductile steel design, not the steel's design strength: the
    // capacity stays phi N_sa, and the verification says that no steel factor was applied.
    auto& s = static_cast<calc::TSteelFailureSeismicTension_ACI318&>(v);
    s.FConsiderPhiSteel = false;
    // ACI 318-08 D.3.3.3: 0.75 phi in the high seismic design categories, steel included.
    if (FEdition == TEditionACI318::ed2008) v.FPhi *= f.GetSeismicStrengthFactor();
  } else {
    // The load factors are noted in the static form only; the seismic form records its own flag
    // instead.
    v.FLoadFactor = Parameter().FLoads->FLoadFactors;
  }
  // The capacity must be complete before SetUtilisation, which divides by it.
  v.FCapacity = v.FPhi * v.FN_sa;
  TFactorsACI318::SetUtilisation(v, v.FN_ua);
}

// --- concrete breakout ---

void TCustomCalcACI318::CalcConcreteBreakout(const TSchnittkraefte& aSet) {
  CalcBreakout(aSet, *FClasses.Breakout, false);
}

void TCustomCalcACI318::CalcConcreteBreakoutSeismic(const TSchnittkraefte& aSet) {
  CalcBreakout(aSet, *FClasses.BreakoutSeismic, true);
}

// Each anchor group gets its own trial entry in a local list, filled by the lambda; ForEachGroup
// then hands that list to AddGoverning. The lambda must therefore write to v alone and leave the
// current list untouched. As in CalcSteel, aSeismic has to match aClass.
void TCustomCalcACI318::CalcBreakout(const TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass,
                                     bool aSeismic) {
  // Leaving here adds no entry at all, unlike a step that runs and finds no load.
  if (Parameter().FProofs->FDoNotEvaluateConcreteTension) return;
  const TFactorsACI318 f = Factors();
  // Anchors are grouped with 3 h_ef of the full embedment depth; the reduced depth is known only
  // once a group exists.
  ForEachGroup<calc::TConcreteBreakout_ACI318>(
      aSet, 3.0 * FEinschraubtiefe, aClass, [&](const TSchnittkraefte& g, calc::TConcreteBreakout_ACI318& v) {
        v.FN_ua = g.Nsdg();
        // The count is stored in one byte. Without the cap, 256 anchors would be stored as 0.
        v.Fn = static_cast<std::uint8_t>(std::min(g.Count(), 255));
        v.Fk_c = f.Get_k_c();
        v.Ff_c = f.Get_f_c();
        // The effective depth may be smaller than the embedment depth, and it drives N_b, both
        // areas, the eccentricity factor and the edge factor. It must be set before them.
        v.Fh_ef_ = Get_h_ef_Group(g);
        v.FLambda = f.Get_lambda_a(true);
        const double hef = v.Fh_ef_;
        // For example, in metric with k_c = 10, lambda = 1, f_c = 25 and h_ef = 100: 10 * 5 * 1000
        // = 50000 N, which Newton turns into 50 kN.
        v.FN_b = v.Fk_c * v.FLambda * std::sqrt(v.Ff_c) * std::pow(hef, 1.5) * Newton(f.IsMetric());
        v.FA_Nc = Calc_Acn_ProjectedArea(g, 3.0 * hef);
        // The full area of one anchor is a square of side 3 h_ef. With h_ef = 100 it is 90000, so
        // a group area of 160000 raises the strength by a ratio of 1.78.
        v.FA_Nc0 = 9.0 * hef * hef;
        v.Fpsi_ecN = TFactorsACI318::Get_psi_ec_N(g, 3.0 * hef);
        v.Fcamin = Get_c_a_min(g);
        v.Fpsi_edN = TFactorsACI318::Get_psi_ed_N(v.Fcamin, 1.5 * hef);
        v.Fpsi_cN = TFactorsACI318::Get_psi_c_N();
        // c_ac and the splitting factor take the full embedment depth, not the reduced h_ef of the
        // lines above.
        v.Fcac = f.Get_c_ac(MemberThickness(), FEinschraubtiefe);
        v.Fpsi_cpN = f.Get_psi_cp_N(v.Fcac, v.Fcamin, FEinschraubtiefe);
        v.FN_cb = v.FA_Nc / v.FA_Nc0 * v.Fpsi_ecN * v.Fpsi_edN * v.Fpsi_cN * v.Fpsi_cpN * v.FN_b;
        v.FPhi = f.GetPhiConcreteTension();
        if (aSeismic) {
          // The cast relies on aClass being the seismic class of the edition, which derives from
          // the type ForEachGroup has checked.
          auto& s = static_cast<calc::TConcreteBreakout_Seismic_ACI318&>(v);
          s.FPhi_Seismic = f.GetSeismicTensionFactor();
          v.FCapacity = v.FPhi * s.FPhi_Seismic * v.FN_cb;
        } else {
          v.FLoadFactor = Parameter().FLoads->FLoadFactors;
          v.FCapacity = v.FPhi * v.FN_cb;
        }
        TFactorsACI318::SetUtilisation(v, v.FN_ua);
      });
}

// --- pull-out (mechanical anchors) ---

const calc::TCalcDuebelACI318_Mechanic& TCalcACI318_Mechanical::Mechanic() const {
  // The unchecked cast holds because Run in exports.cpp derives the choice of calculation class
  // and the anchor type from the same template argument.
  return static_cast<const calc::TCalcDuebelACI318_Mechanic&>(*FDuebel);
}

// In a seismic design the seismic value replaces the static ones even in the static step. The 2008
// edition also takes it in the seismic step when just the category is high and no seismic tension
// type is chosen. Otherwise the cracked state of the concrete decides.
double TCalcACI318_Mechanical::Get_N_p(bool aSeismic) const {
  const calc::TCalcDuebelACI318_Mechanic& d = Mechanic();
  const TFactorsACI318 f = Factors();
  if (f.IsSeismicDesign() || (aSeismic && f.IsSeismicCategory08())) return d.FN_eq;
  return Parameter().FMaterial->FCracked ? d.FN_p_cr : d.FN_p_uncr;
}

void TCalcACI318_Mechanical::CalcPulloutFailure(const TSchnittkraefte& aSet) {
  CalcPullout(aSet, *FClasses.Pullout, false);
}

void TCalcACI318_Mechanical::CalcPulloutFailureSeismic(const TSchnittkraefte& aSet) {
  CalcPullout(aSet, *FClasses.PulloutSeismic, true);
}

// Pull-out concerns one anchor at a time, so the largest tension is set against the strength of a
// single anchor.
void TCalcACI318_Mechanical::CalcPullout(const TSchnittkraefte& aSet, const calc::TNachweisClassInfo& aClass,
                                         bool aSeismic) {
  auto& v = AddVerification<calc::TPulloutFailure_ACI318>(aClass);
  v.FN_ua = Largest(aSet, N);
  const double np = Get_N_p(aSeismic);
  // An anchor without a pull-out value, or a set without tension, leaves the entry as added, not
  // marked as performed. This must come before SetUtilisation, which would report a missing
  // capacity as a verification that is not possible.
  if (core::IsZero(np) || core::IsZero(v.FN_ua)) return;
  const TFactorsACI318 f = Factors();
  v.FN_p = np;
  v.FNachweisGefuehrt = true;
  v.FPhi = f.GetPhiPullout();
  v.FPsiCp = 1.0;
  v.Ff_c = f.Get_f_c();
  v.Fn = Parameter().FMaterial->FCracked ? Mechanic().Fn_cr : Mechanic().Fn_uncr;
  v.FMinStrength = f.GetMinStrength();
  // Scales the pull-out value from the 2500 psi reference to the actual concrete. With f_c = 4000
  // psi and an exponent of 0.5 the factor is 1.6^0.5 = 1.26; an exponent of 0 switches the scaling
  // off.
  v.Ff_c_Factor = std::pow(v.Ff_c / v.FMinStrength, v.Fn);
  v.FNp_fc = v.Ff_c_Factor * v.FN_p;
  if (aSeismic) {
    auto& s = static_cast<calc::TPulloutFailure_Seismic_ACI318&>(v);
    s.FPhi_Seismic = f.GetSeismicTensionFactor();
    v.FCapacity = v.FPhi * s.FPhi_Seismic * v.FNp_fc;
  } else {
    v.FLoadFactor = Parameter().FLoads->FLoadFactors;
    v.FCapacity = v.FPhi * v.FNp_fc;
  }
  TFactorsACI318::SetUtilisation(v, v.FN_ua);
}

// --- bond (adhesive anchors) ---

double TCalcACI318_Adhesive::FillBond(const TSchnittkraefte& aGroup, calc::TCustomBondStrengthFailure_ACI318& v,
                                      double aTau, double aAlpha, double aSNa) const {
  // Fills what the editions have in common and hands back c_a,min, which the callers need for
  // their splitting factor. FTau, Fd, FKappa, the areas and the factors must be set here before a
  // caller multiplies them. aAlpha is 1.0 in the static form.
  const TFactorsACI318 f = Factors();
  v.FN_ua = aGroup.Nsdg();
  v.FTau = aAlpha * aTau;
  v.FKappa = f.Get_kappa();
  v.Fd = FDuebel->Fd;
  v.Fh_ef = FEinschraubtiefe;
  // s_Na is the side of one anchor's bond area and c_Na half of it: 10 gives a c_Na of 5 and a
  // reference area of 100.
  v.Fs_Na = aSNa;
  v.Fc_Na = aSNa / 2.0;
  v.FA_Na0 = aSNa * aSNa;
  v.FA_Na = Calc_Acn_ProjectedArea(aGroup, aSNa);
  v.Fpsi_ecNa = TFactorsACI318::Get_psi_ec_N(aGroup, aSNa);
  const double caMin = Get_c_a_min(aGroup);
  v.Fpsi_edNa = TFactorsACI318::Get_psi_ed_N(caMin, v.Fc_Na);
  v.Fphi = f.GetConditionPhi();
  return caMin;
}

// s_Na and tau depend on the anchor and the concrete, not on the group, so they are computed once;
// s_Na also decides which anchors are grouped together.
void TCalcACI318_Adhesive_08::CalcBond(const TSchnittkraefte& aSet, bool aSeismic) {
  const TFactorsACI318 f = Factors();
  const double alpha = aSeismic ? Adhesive().FAlpha_n_seis : 1.0;
  const double hef = FEinschraubtiefe, sNa = f.Get_s_Na(hef), tau = f.GetTau();
  ForEachGroup<calc::TBondStrengthFailure_ACI318_08>(
      aSet, sNa, aSeismic ? *FClasses.BondSeismic : *FClasses.Bond,
      [&](const TSchnittkraefte& g, calc::TBondStrengthFailure_ACI318_08& v) {
        const double caMin = FillBond(g, v, tau, alpha, sNa);
        // Bond stress over the surface of the embedded cylinder. With h_ef = 100 mm, d = 12 mm,
        // tau = 10 N/mm² and kappa = 1 it is 37699 N, or 37.7 kN.
        v.FN_a0 = hef * v.Fd * v.FTau * v.FKappa * std::numbers::pi * Newton(f.IsMetric());
        v.Fpsi_gNa = f.Get_psi_g_Na(g.Count(), GetSmax(g, sNa), sNa, hef);
        v.Fpsi_pNa = f.Get_psi_cp_Na(caMin, v.Fc_Na, MemberThickness(), hef);
        v.FN_a = v.FA_Na / v.FA_Na0 * v.Fpsi_edNa * v.Fpsi_gNa * v.Fpsi_ecNa * v.Fpsi_pNa * v.FN_a0;
        v.FCapacity = v.Fphi * v.FN_a;
        if (aSeismic) {
          auto& s = static_cast<calc::TBondStrengthFailure_Seismic_ACI318_08&>(v);
          // FTau already contains alpha; the unreduced stress and alpha are kept beside it so that
          // the result shows both.
          s.FTau_BondStrength = tau;
          s.FAlpha_N_Seis = alpha;
          s.Fphi_seismic = f.GetSeismicTensionFactor();
          v.FCapacity *= s.Fphi_seismic;
        }
        TFactorsACI318::SetUtilisation(v, v.FN_ua);
      });
}

// Differs from the 2008 form in that the group factor psi_g,Na is gone, while k_sust and the
// lightweight factor for bond enter the basic strength N_ba.
void TCustomCalcACI318_Adhesive_11_14::CalcBond(const TSchnittkraefte& aSet, bool aSeismic) {
  const TFactorsACI318 f = Factors();
  const double alpha = aSeismic ? Adhesive().FAlpha_n_seis : 1.0;
  const double hef = FEinschraubtiefe, sNa = f.Get_s_Na(hef), tau = f.GetTau();
  ForEachGroup<calc::TCustomBondStrengthFailure_ACI318_11_14>(
      aSet, sNa, aSeismic ? *FClasses.BondSeismic : *FClasses.Bond,
      [&](const TSchnittkraefte& g, calc::TCustomBondStrengthFailure_ACI318_11_14& v) {
        v.Fcamin = FillBond(g, v, tau, alpha, sNa);
        v.Fn = static_cast<std::uint8_t>(std::min(g.Count(), 255));
        // This is 1.0 unless a sustained load is set, so the short-term strength is then
        // unchanged.
        v.Fksust = f.Get_k_sust();
        v.FLambda = f.Get_lambda_a(false);
        v.FN_ba = hef * v.Fd * v.FTau * v.FKappa * v.Fksust * v.FLambda * std::numbers::pi * Newton(f.IsMetric());
        // Stored for the result; Get_psi_cp_Na works out the same distance again from the same
        // thickness and depth.
        v.Fc_ac = f.Get_c_ac(MemberThickness(), hef);
        v.Fpsi_cpNa = f.Get_psi_cp_Na(v.Fcamin, v.Fc_Na, MemberThickness(), hef);
        v.FN_a = v.FA_Na / v.FA_Na0 * v.Fpsi_edNa * v.Fpsi_ecNa * v.Fpsi_cpNa * v.FN_ba;
        v.FCapacity = v.Fphi * v.FN_a;
        if (aSeismic) {
          auto& s = static_cast<calc::TCustomBondStrengthFailure_Seismic_ACI318_11_14&>(v);
          s.FTau_BondStrength = tau;
          s.FAlpha_N_seis = alpha;
          s.Fphi_seismic = f.GetSeismicTensionFactor();
          v.FCapacity *= s.Fphi_seismic;
        }
        TFactorsACI318::SetUtilisation(v, v.FN_ua);
      });
}

// --- bond under sustained tension ---

void TCalcACI318_Adhesive::FillSustained(calc::TCustomBonsdStrengthSustained_ACI318& v, double aFactor) const {
  // Sets the inputs of a single anchor's basic bond strength. The sustained steps use no group
  // areas or edge factors. FTau is the static stress here, and a caller that needs a seismic
  // reduction applies it afterwards.
  const TFactorsACI318 f = Factors();
  v.FTau = f.GetTau();
  v.FKappa = f.Get_kappa();
  v.Fd = FDuebel->Fd;
  v.Fh_ef = FEinschraubtiefe;
  v.FPhi = f.GetConditionPhi();
  v.FFactor_Sustained = aFactor;
}

void TCalcACI318_Adhesive_08::CalcSustained(const TSchnittkraefte& aSet, bool aSeismic) {
  // Without a sustained load no entry is added.
  if (!Parameter().FLoads->FSustainedLoad) return;
  auto& v = AddVerification<calc::TBondStrengthSustainedFailure_ACI318_08>(
      aSeismic ? *FClasses.SustainedSeismic : *FClasses.Sustained);
  // The largest total tension against 0.75 phi N_a0, seismic or not.
  v.FN_ua = Largest(aSet, N);
  if (!(v.FN_ua > kLoadLimit)) return;
  FillSustained(v, 0.75);
  v.FN_a0 = v.Fh_ef * v.Fd * v.FTau * v.FKappa * std::numbers::pi * Newton(Factors().IsMetric());
  v.FCapacity = v.FPhi * v.FFactor_Sustained * v.FN_a0;
  TFactorsACI318::SetUtilisation(v, v.FN_ua);
}

void TCustomCalcACI318_Adhesive_11_14::CalcSustained(const TSchnittkraefte& aSet, bool aSeismic) {
  if (!Parameter().FLoads->FSustainedLoad) return;
  auto& v = AddVerification<calc::TCustomBondStrengthSustainedFailure_ACI318_11_14>(
      aSeismic ? *FClasses.SustainedSeismic : *FClasses.Sustained);
  v.FN_ua = Largest(aSet, N_sus);
  if (!(v.FN_ua > kLoadLimit)) return;
  FillSustained(v, 0.55);  // ACI 318-11 D.5.5.2, 318-14 17.3.1.2
  if (aSeismic) {
    // The order matters: the static stress is saved first, then FTau is reduced, and N_ba below
    // reads the reduced value. With tau = 10 and alpha = 0.8 it works with 8.
    v.FTau_BondStrength = v.FTau;
    v.FAlpha_N_seis = Adhesive().FAlpha_n_seis;
    v.FTau *= v.FAlpha_N_seis;
  }
  const TFactorsACI318 f = Factors();
  v.Fksust = f.Get_k_sust();
  v.FLambda = f.Get_lambda_a(false);
  v.FN_ba = v.Fh_ef * v.Fd * v.Fksust * v.FTau * v.FKappa * v.FLambda * std::numbers::pi * Newton(f.IsMetric());
  v.FCapacity = v.FPhi * v.FFactor_Sustained * v.FN_ba;
  TFactorsACI318::SetUtilisation(v, v.FN_ua);
}

}  // namespace engines::aci318
