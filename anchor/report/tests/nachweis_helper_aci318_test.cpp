// The ACI 318 verification writers: every writer and branch from hand-filled verification
// objects, as golden block dumps (fixtures/aci318_blocks.txt, one table of cases) and as
// targeted checks of the hand-worked cells; in metric and imperial units and under a decimal
// comma. The stored numbers are worked out by hand from the ACI 318 formulas in the comments.

#include "anchor/report/nachweis_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "anchor/report/tests/nachweis_test_support.h"
#include "anchor/report/tests/report_test_support.h"
#include "app/language_resources.h"
#include "app/tests/project_env.h"
#include "calc/nachweise_aci318.h"
#include "core/format/number_format.h"
#include "core/units/unit_catalogue.h"

namespace anchor::report {
namespace {

using calc::TNachweisKind;
using model::TDesignMethodACI318Type;
using model::TUnitSystem;
constexpr TUnitSystem kMetric = TUnitSystem::usMetric;
constexpr TUnitSystem kImperial = TUnitSystem::usImperial;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class C>
std::unique_ptr<C> Make(TUnitSystem aUnits = kMetric) {
  auto n = std::make_unique<C>();
  n->FUnitSystem = aUnits;
  n->FNachweisGefuehrt = true;
  return n;
}

// ---------------------------------------------------------------- tension

// Steel: N_sa 40 kN, Φ 0.75: Φ N_sa = 30 kN; N_ua 12.5 kN -> 41.67 %. The 318-08 seismic form
// in category D reduces the capacity by 0.75 more: 0.75 · 30 = 22.5 kN -> 55.56 %.
template <class C = calc::TSteelFailureTension_ACI318_14>
std::unique_ptr<calc::TCustomNachweis> Steel(double aCapacity = 30.0, double aEta = 41.67) {
  auto n = Make<C>();
  n->FN_ua = 12.5;
  n->FPhi = 0.75;
  n->FN_sa = 40.0;
  n->FCapacity = aCapacity;
  n->FEta = aEta;
  return n;
}
// Imperial: N_sa 9000 lbf, Φ 0.75 -> 6750 lbf; N_ua 2810 lbf -> 41.63 %.
std::unique_ptr<calc::TCustomNachweis> SteelImperial() {
  auto n = Make<calc::TSteelFailureTension_ACI318_14>(kImperial);
  n->FN_ua = 2810.0;
  n->FPhi = 0.75;
  n->FN_sa = 9000.0;
  n->FCapacity = 6750.0;
  n->FEta = 41.63;
  return n;
}

// Breakout: k_c 10, λ 1, f'c 27.58 N/mm², h_ef 100 mm: N_b = 10 · √27.58 · 100^1.5 N =
// 52.517 kN; A_Nc = A_Nc0 = 90000 mm², ψ_ed 0.95, the others 1: N_cb = 49.891 kN; Φ 0.65:
// 32.429 kN; N_ua 16.2 kN -> 49.96 %. Seismic Φ_seismic 0.75: 24.322 kN -> 66.61 %.
template <class C = calc::TConcreteBreakoutTension_ACI318_14>
std::unique_ptr<C> Breakout(const std::string& aAnchors = "1, 2") {
  auto n = Make<C>();
  n->FMassgebendeDuebel = aAnchors;
  n->Fk_c = 10.0;
  n->FLambda = 1.0;
  n->Ff_c = 27.58;
  n->Fh_ef_ = 100.0;
  n->FN_b = 52.517;
  n->FA_Nc = n->FA_Nc0 = 90000.0;
  n->Fpsi_ecN = n->Fpsi_cN = n->Fpsi_cpN = 1.0;
  n->Fpsi_edN = 0.95;
  n->FN_cb = 49.891;
  n->FPhi = 0.65;
  n->FN_ua = 16.2;
  n->FCapacity = 32.429;
  n->FEta = 49.96;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> BreakoutSeismic() {
  auto n = Breakout<calc::TConcreteBreakoutSeismicTension_ACI318_14>("3");
  n->FPhi_Seismic = 0.75;
  n->FCapacity = 24.322;
  n->FEta = 66.61;
  return n;
}

// Pull-out: N_p 20 kN, f'c factor 1.2 (N_p shown 24 kN), ψ_c,P 1.4, Φ 0.65: capacity
// 0.65 · 24 · 1.4 = 21.84 kN; N_ua 10.92 kN -> 50 %. Power variant: n 0.5, the same capacity.
// Seismic Φ_seismic 0.75: 16.38 kN -> 66.67 %.
template <class C = calc::TPulloutFailureTension_ACI318_14>
std::unique_ptr<C> Pullout() {
  auto n = Make<C>();
  n->Ff_c = 27.58;
  n->FN_ua = 10.92;
  n->FPhi = 0.65;
  n->FN_p = 20.0;
  n->Fn = 0.5;
  n->Ff_c_Factor = 1.2;
  n->FPsiCp = 1.4;
  n->FCapacity = 21.84;
  n->FEta = 50.0;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> PulloutSeismic() {
  auto n = Pullout<calc::TPulloutFailure_Seismic_ACI318_14>();
  n->FPhi_Seismic = 0.75;
  n->FCapacity = 16.38;
  n->FEta = 66.67;
  return n;
}

// ---------------------------------------------------------------- bond

// τ 7 N/mm², d 12 mm, h_ef 100 mm: N_a0 = N_ba (λ_a = k_sust = 1) = 7 π 12 · 100 N = 26.389 kN;
// A_Na = A_Na0 = 40000 mm², every ψ 1: N_a = 26.389 kN; Φ 0.65: 17.153 kN; N_ua 8.58 kN
// -> 50.02 %. Seismic α_N,seis 0.8: N_a 21.112 kN, Φ_seismic 0.75: 0.65 · 0.75 · 21.112 =
// 10.292 kN -> 83.37 %.
template <class C>
std::unique_ptr<C> Bond(double aKappa = 1.0) {
  auto n = Make<C>();
  n->FMassgebendeDuebel = "12";
  n->FA_Na = n->FA_Na0 = 40000.0;
  n->Fd = 12.0;
  n->Fh_ef = 100.0;
  n->FKappa = aKappa;
  n->FN_a = 26.389;
  n->FN_ua = 8.58;
  n->Fphi = 0.65;
  n->Fpsi_ecNa = n->Fpsi_edNa = 1.0;
  n->FTau = 7.0;
  n->FCapacity = 17.153;
  n->FEta = 50.02;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> Bond08(double aKappa = 1.0) {
  auto n = Bond<calc::TBondStrengthFailure_ACI318_08>(aKappa);
  n->Fpsi_gNa = n->Fpsi_pNa = 1.0;
  n->FN_a0 = 26.389;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> BondSeismic08(double aKappa = 1.0) {
  auto n = Bond<calc::TBondStrengthFailure_Seismic_ACI318_08>(aKappa);
  n->Fpsi_gNa = n->Fpsi_pNa = 1.0;
  n->FTau_BondStrength = 7.0;
  n->FTau = 5.6;
  n->FAlpha_N_Seis = 0.8;
  n->FN_a0 = n->FN_a = 21.112;
  n->Fphi_seismic = 0.75;
  n->FCapacity = 10.292;
  n->FEta = 83.37;
  return n;
}
template <class C = calc::TBondStrengthFailure_ACI318_14>
std::unique_ptr<C> Bond11_14(double aKappa = 1.0) {
  auto n = Bond<C>(aKappa);
  n->FLambda = 1.0;
  n->Fksust = 1.0;
  n->FN_ba = 26.389;
  n->Fpsi_cpNa = 1.0;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> BondSeismic11_14(double aKappa = 1.0) {
  auto n = Bond11_14<calc::TBondStrengthFailure_Seismic_ACI318_14>(aKappa);
  n->FTau_BondStrength = 7.0;
  n->FTau = 5.6;
  n->FAlpha_N_seis = 0.8;
  n->FN_ba = n->FN_a = 21.112;
  n->Fphi_seismic = 0.75;
  n->FCapacity = 10.292;
  n->FEta = 83.37;
  return n;
}
// Sustained: 0.6 · Φ 0.65 · N_a0 26.389 kN = 10.292 kN; N_ua 5.15 kN -> 50.04 %.
template <class C>
std::unique_ptr<C> Sustained(double aKappa = 1.0) {
  auto n = Make<C>();
  n->FTau = 7.0;
  n->Fd = 12.0;
  n->Fh_ef = 100.0;
  n->FPhi = 0.65;
  n->FFactor_Sustained = 0.6;
  n->FN_ua = 5.15;
  n->FKappa = aKappa;
  n->FCapacity = 10.292;
  n->FEta = 50.04;
  return n;
}
template <class C = calc::TBondStrengthSustainedFailure_ACI318_08>
std::unique_ptr<calc::TCustomNachweis> Sustained08() {
  auto n = Sustained<C>();
  n->FN_a0 = 26.389;
  n->FCapacity = n->FPhi * n->FFactor_Sustained * n->FN_a0;  // as the calculation forms it
  return n;
}
std::unique_ptr<calc::TCustomNachweis> Sustained11_14() {
  auto n = Sustained<calc::TBondStrengthSustainedFailure_ACI318_14>();
  n->FN_ba = 26.389;
  n->Fksust = 1.0;
  n->FLambda = 1.0;
  n->FCapacity = n->FPhi * n->FFactor_Sustained * n->FN_ba;
  return n;
}

// ---------------------------------------------------------------- shear

// Steel: V_sa 20 kN, Φ 0.65: 13 kN; V_ua 5 kN -> 38.46 %. Grout 0.8: 10.4 kN -> 48.08 %.
// 318-08 seismic (category D) 0.75 · 13 = 9.75 kN -> 51.28 %.
template <class C = calc::TSteelFailureShear_ACI318_14>
std::unique_ptr<calc::TCustomNachweis> SteelShear(double aGrout = 1.0, double aCapacity = 13.0, double aEta = 38.46) {
  auto n = Make<C>();
  n->FV_ua = 5.0;
  n->FPhi = 0.65;
  n->FV_sa = 20.0;
  n->Fgrout = aGrout;
  n->FCapacity = aCapacity;
  n->FEta = aEta;
  return n;
}
// Adhesive seismic steel: α_V,seis 0.7: 0.7 · 0.65 · 20 = 9.1 kN -> 54.95 %; grout 0.8: 7.28 kN
// -> 68.68 %.
std::unique_ptr<calc::TCustomNachweis> SteelShearAdhesive(double aGrout) {
  auto n = Make<calc::TSteelFailure_Adhesive_SeismicShear_ACI318_14>();
  n->FV_ua = 5.0;
  n->FPhi = 0.65;
  n->FV_sa = 20.0;
  n->Fgrout = aGrout;
  n->FAlpha_V_seis = 0.7;
  n->FCapacity = aGrout == 1.0 ? 9.1 : 7.28;
  n->FEta = aGrout == 1.0 ? 54.95 : 68.68;
  return n;
}

// Edge: k1 0.6, l_e 100 mm, d_a 12 mm, λ_a 1, f'c 27.58 N/mm², c_a1 100 mm: V_b = 0.6 ·
// (100/12)^0.2 · √12 · √27.58 · 100^1.5 N = 16.680 kN; A_Vc = A_Vc0 = 4.5 · 100² = 45000 mm²,
// every ψ 1: V_cb = 16.680 kN; Φ 0.70: Φ V_cb 11.676 kN; at α = 45° the capacity is
// 11.676 / √(0.5 + 0.5/4) = 14.769 kN; V_ua 7.4 kN -> 50.10 %.
template <class C = calc::TConcreteEdgeFailure_ACI318_14>
std::unique_ptr<C> Edge(int aEdge = 0, std::vector<int> aAnchors = {1, 2}, TUnitSystem aUnits = kMetric) {
  auto n = Make<C>(aUnits);
  for (const int a : aAnchors) n->FMassgebendeDuebelIndizes->Add(a);
  n->FEdgeIndex = aEdge;
  n->Fk1 = 0.6;
  n->Fh_ef = 100.0;
  n->Fd = 12.0;
  n->Flambda = 1.0;
  n->Ff_c = 27.58;
  n->Fc_a1 = 100.0;
  n->FV_b = n->FV_cb = 16.680;
  n->FA_Vc = n->FA_Vc0 = 45000.0;
  n->FPsi_ecV = n->FPsi_edV = n->FPsi_cV = n->FPsi_hV = 1.0;
  n->FPhi = 0.7;
  n->FAlpha_V = std::numbers::pi / 4;
  n->FV_ua = 7.4;
  n->FCapacity = 14.769;
  n->FEta = 50.10;
  return n;
}
// Imperial: k1 7, l_e = c_a1 4 in, d_a 0.5 in, f'c 4000 psi: V_b = 7 · 8^0.2 · √0.5 · √4000 ·
// 4^1.5 = 3795.95 lbf, A_Vc = A_Vc0 72 in², Φ 0.70; perpendicular (α 0): 2657.17 lbf; V_ua 2000
// lbf -> 75.27 %.
std::unique_ptr<calc::TCustomNachweis> EdgeImperial() {
  auto n = Edge(0, {1}, kImperial);
  n->Fk1 = 7.0;
  n->Fh_ef = n->Fc_a1 = 4.0;
  n->Fd = 0.5;
  n->Ff_c = 4000.0;
  n->FV_b = n->FV_cb = 3795.95;
  n->FA_Vc = n->FA_Vc0 = 72.0;
  n->FAlpha_V = 0.0;
  n->FV_ua = 2000.0;
  n->FCapacity = 2657.17;
  n->FEta = 75.27;
  return n;
}

template <class C = calc::TInteraktionACI318>
std::unique_ptr<calc::TCustomNachweis> Interaction(double aBetaN = 60.0) {
  auto n = Make<C>();
  n->FBetaN = aBetaN;
  n->FBetaV = 40.0;
  n->FEta = (aBetaN + 40.0) / 1.2;
  return n;
}

// ---------------------------------------------------------------- pry-out

// Concrete part: k_c 10, λ 1, f'c 27.58, h_ef 100: N_b 52.517 kN. Anchor: A_Nc 67500 of 90000
// mm², ψ 1: N_cb = 0.75 N_b = 39.387 kN, k_cp 2: V_cp 78.775 kN, Φ 0.70: 55.142 kN; V_ua 27.57 kN
// -> 50.00 %; seismic 0.75: 41.357 kN -> 66.66 %. Group: A_Nc = A_Nc0, ψ_ec 1: N_cbg = N_b,
// V_cpg 105.033 kN, Φ 0.70: 73.523 kN; V_ua 36.76 kN -> 50.00 %; seismic 0.75: 55.142 kN.
template <class C>
void PryoutConcrete(C& n) {
  n.Fk_c = 10.0;
  n.FLambda_c = 1.0;
  n.Ff_c = 27.58;
  n.Fh_ef = 100.0;
  n.FN_b = 52.517;
  n.FA_Nc0 = 90000.0;
  n.Fpsi_edN = n.Fpsi_cN = n.Fpsi_cpN = 1.0;
  n.Fk_cp = 2.0;
  n.Fphi = 0.7;
}
template <class C>
std::unique_ptr<C> PryoutAnchor() {
  auto n = Make<C>();
  PryoutConcrete(*n);
  n->FA_Nc = 67500.0;
  n->FN_cb = 39.387;
  n->FV_cp = 78.775;
  n->FV_ua = 27.57;
  n->FCapacity = 55.142;
  n->FEta = 50.0;
  return n;
}
template <class C>
std::unique_ptr<C> PryoutAnchorSeismic() {
  auto n = PryoutAnchor<C>();
  n->Fphi_Seismic = 0.75;
  n->FCapacity = 41.357;
  n->FEta = 66.66;
  return n;
}
template <class C>
std::unique_ptr<C> PryoutGroup(const std::string& aAnchors = "1, 2, 3") {
  auto n = Make<C>();
  PryoutConcrete(*n);
  n->FMassgebendeDuebel = aAnchors;
  n->FA_Nc = 90000.0;
  n->FPsi_ecN = 1.0;
  n->FN_cbg = 52.517;
  n->FV_cpg = 105.033;
  n->FV_ua = 36.76;
  n->FCapacity = 73.523;
  n->FEta = 50.0;
  return n;
}
// Adhesive anchor: bond N_a0 = N_ba 26.389 kN (as above), A_Na 30000 of 40000 mm², ψ_ed 1,
// ψ_p (ψ_cp) 1: N_a = 19.792 kN < N_cb 39.387 kN, so V_cp = 2 · 19.792 = 39.584 kN; Φ 0.70:
// 27.709 kN; V_ua 13.85 kN -> 49.98 %; seismic 0.75: 20.782 kN -> 66.64 %. The 318-08 seismic
// form stores the bond stress as the calculation does, with α_N,seis 0.8 in it (5.6 N/mm²):
// N_a0 = 0.8 · 26.389 = 21.111 kN, N_a = 0.75 · 21.111 = 15.833 kN, V_cp = 31.667 kN,
// 0.70 · 0.75 · 31.667 = 16.625 kN -> 83.31 %.
template <class C>
std::unique_ptr<C> PryoutAnchorAdhesive() {
  auto n = PryoutAnchor<C>();
  n->FA_Na = 30000.0;
  n->FA_Na0 = 40000.0;
  n->Fd = 12.0;
  n->FTau = 7.0;
  n->Fkappa = 1.0;
  n->Fpsi_edNa = 1.0;
  n->FN_a = 19.792;
  n->FV_cp = 39.584;
  n->FV_ua = 13.85;
  n->FCapacity = 27.709;
  n->FEta = 49.98;
  return n;
}
std::unique_ptr<calc::TCustomNachweis> PryoutAnchorAdhesive08(bool aSeismic) {
  auto n = aSeismic ? std::unique_ptr<calc::TPryoutFailure_Anchor_Adhesive_ACI318_08>(
                          PryoutAnchorAdhesive<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08>())
                    : PryoutAnchorAdhesive<calc::TPryoutFailure_Anchor_Adhesive_ACI318_08>();
  n->FN_a0 = 26.389;
  n->Fpsi_pNa = 1.0;
  if (auto* s = dynamic_cast<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08*>(n.get())) {
    s->FAlpha_N_seis = 0.8;
    s->FTau = 0.8 * 7.0;
    s->FN_a0 = 21.111;
    s->FN_a = 15.833;
    s->FV_cp = 31.667;
    s->FPsi_Seismic = 0.75;
    s->FCapacity = 16.625;
    s->FEta = 83.31;
  }
  return n;
}
template <class C>
std::unique_ptr<calc::TCustomNachweis> PryoutAnchorAdhesive11_14(double aKappa = 1.0) {
  auto n = PryoutAnchorAdhesive<C>();
  n->Fkappa = aKappa;
  n->FLambda_b = 1.0;
  n->FN_ba = 26.389;
  n->Fpsi_cpNa = 1.0;
  if constexpr (std::is_base_of_v<calc::TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14, C>) {
    n->FPhi_Seismic = 0.75;
    n->FCapacity = 20.782;
    n->FEta = 66.64;
  }
  return n;
}
// Adhesive group: A_Na = A_Na0 = 40000 mm², ψ_ed 1, ψ_g 1, ψ_ec 1, ψ_p (318-08, kept in the
// ψ_cp field) or ψ_cp 0.9: N_ag = 0.9 · 26.389 = 23.750 kN < N_cbg 52.517 kN; k_cp 2: V_cpg
// 47.500 kN; Φ 0.70: 33.250 kN; V_ua 16.63 kN -> 50.02 %; seismic 0.75: 24.938 kN -> 66.69 %.
// The 318-08 seismic form with α_N,seis 0.8 in the stored bond stress (5.6 N/mm²): N_a0 =
// 21.111 kN, N_ag = 0.9 · 21.111 = 19.000 kN, V_cpg = 38.000 kN, 0.70 · 0.75 · 38.000 = 19.950 kN
// -> 83.36 %.
template <class C>
std::unique_ptr<C> PryoutGroupAdhesive(double aKappa = 1.0) {
  auto n = PryoutGroup<C>("1, 2");
  n->FA_Na = n->FA_Na0 = 40000.0;
  n->Fd = 12.0;
  n->FTau = 7.0;
  n->FKappa = aKappa;
  n->Fpsi_edNa = n->Fpsi_ecNa = 1.0;
  n->Fpsi_cpNa = 0.9;
  n->FN_ag = 23.75;
  n->FV_cpg = 47.5;
  n->FV_ua = 16.63;
  n->FCapacity = 33.25;
  n->FEta = 50.02;
  if constexpr (requires { n->FN_a0; }) {
    n->FN_a0 = 26.389;
    n->Fpsi_gNa = 1.0;
  } else {
    n->FLambda_b = 1.0;
    n->FN_ba = 26.389;
  }
  if constexpr (requires { n->FPhi_Seismic; }) {
    n->FPhi_Seismic = 0.75;
    n->FCapacity = 24.938;
    n->FEta = 66.69;
  }
  if constexpr (std::is_base_of_v<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08, C>) {
    n->FAlpha_N_Seis = 0.8;
    n->FTau = 0.8 * 7.0;
    n->FN_a0 = 21.111;
    n->FN_ag = 19.0;
    n->FV_cpg = 38.0;
    n->FCapacity = 19.95;
    n->FEta = 83.36;
  }
  return n;
}

// ---------------------------------------------------------------- the table of cases

struct TAciCase {
  const char* Name;
  TUnitSystem Units;
  bool DecimalComma;
  TNachweisReportContext Context;
  std::function<std::unique_ptr<calc::TCustomNachweis>()> Make;
};

TNachweisReportContext Context(TDesignMethodACI318Type aEdition = TDesignMethodACI318Type::dmACI318_14,
                               bool aCracked = true) {
  TNachweisReportContext c;
  c.FDesignMethodACI318 = aEdition;
  c.FIsCracked = aCracked;
  return c;
}
TNachweisReportContext MechanicalContext(bool aConcreteFactor) {
  TNachweisReportContext c = Context();
  c.FIsMechanicalAnchor = true;
  c.FPullOutUsesConcreteFactor = aConcreteFactor;
  return c;
}
TNachweisReportContext NoBreakout() {
  TNachweisReportContext c = Context();
  c.FDoNotEvaluateConcreteTension = true;
  return c;
}

template <class C>
std::unique_ptr<calc::TCustomNachweis> Up(std::unique_ptr<C> aNachweis) {
  return aNachweis;
}

using TED = TDesignMethodACI318Type;
const std::vector<TAciCase> kCases = {
    {"steel 259", kMetric, false, Context(), [] { return Steel(); }},
    {"steel 261 seismic 0.75", kMetric, false, Context(),
     [] { return Steel<calc::TSteelFailureSeismicTension_ACI318_08>(22.5, 55.56); }},
    // A factor near 1 shows too: 0.95 · 30 = 28.5 kN -> 43.86 %.
    {"steel 261 seismic 0.95", kMetric, false, Context(),
     [] { return Steel<calc::TSteelFailureSeismicTension_ACI318_08>(28.5, 43.86); }},
    {"steel 262 seismic, no factor", kMetric, false, Context(),
     [] { return Steel<calc::TSteelFailureSeismicTension_ACI318_11>(); }},
    {"steel imperial", kImperial, false, Context(), [] { return SteelImperial(); }},
    {"breakout 14", kMetric, false, Context(), [] { return Up(Breakout()); }},
    {"breakout 14 in a 318-08 case", kMetric, false, Context(TED::dmACI318_08), [] { return Up(Breakout()); }},
    {"breakout comma", kMetric, true, Context(), [] { return Up(Breakout()); }},
    {"breakout seismic", kMetric, false, Context(), [] { return BreakoutSeismic(); }},
    {"pullout factor", kMetric, false, MechanicalContext(true), [] { return Up(Pullout()); }},
    {"pullout power, mechanical", kMetric, false, MechanicalContext(false), [] { return Up(Pullout()); }},
    {"pullout power, adhesive", kMetric, false, Context(), [] { return Up(Pullout()); }},
    // f´c in its shortest form in the formula and the head, with the unit's decimals in the cell.
    {"pullout power, f´c 27.5", kMetric, false, Context(),
     [] {
       auto n = Pullout();
       n->Ff_c = 27.5;
       return Up(std::move(n));
     }},
    {"pullout seismic factor", kMetric, false, MechanicalContext(true), [] { return PulloutSeismic(); }},
    {"pullout seismic power", kMetric, false, MechanicalContext(false), [] { return PulloutSeismic(); }},
    {"bond 08 kappa 1", kMetric, false, Context(), [] { return Bond08(); }},
    {"bond 08 kappa 1.0000000000001", kMetric, false, Context(), [] { return Bond08(1.0000000000001); }},
    {"bond 08 kappa 1.001 uncracked", kMetric, false, Context(TED::dmACI318_08, false), [] { return Bond08(1.001); }},
    {"bond seismic 08 kappa 1", kMetric, false, Context(), [] { return BondSeismic08(); }},
    {"bond seismic 08 kappa 1.001", kMetric, false, Context(), [] { return BondSeismic08(1.001); }},
    {"bond 14", kMetric, false, Context(), [] { return Up(Bond11_14()); }},
    {"bond 14 kappa 1.001", kMetric, false, Context(), [] { return Up(Bond11_14(1.001)); }},
    {"bond seismic 14", kMetric, false, Context(), [] { return BondSeismic11_14(); }},
    {"bond seismic 14 kappa 1.001", kMetric, false, Context(), [] { return BondSeismic11_14(1.001); }},
    {"sustained 08", kMetric, false, Context(), [] { return Sustained08(); }},
    {"sustained 14", kMetric, false, Context(), [] { return Sustained11_14(); }},
    // 318-08 seismic in category D: 0.75 · 10.292 = 7.719 kN -> 66.72 %.
    {"sustained 296 seismic 0.75", kMetric, false, Context(),
     [] {
       auto n = Sustained08<calc::TBondStrengthSustainedFailure_Seismic_ACI318_08>();
       n->FCapacity *= 0.75;
       n->FEta = 66.72;
       return n;
     }},
    {"steel shear grout 1.0", kMetric, false, Context(), [] { return SteelShear(); }},
    {"steel shear grout 0.8", kMetric, false, Context(), [] { return SteelShear(0.8, 10.4, 48.08); }},
    {"steel shear 304 seismic 0.75", kMetric, false, Context(),
     [] { return SteelShear<calc::TSteelFailure_Mechanic_SeismicShear_ACI318_08>(1.0, 9.75, 51.28); }},
    {"steel shear adhesive seismic grout 1.0", kMetric, false, Context(), [] { return SteelShearAdhesive(1.0); }},
    {"steel shear adhesive seismic grout 0.8", kMetric, false, Context(), [] { return SteelShearAdhesive(0.8); }},
    // 318-08 in category D: 0.75 · 9.1 = 6.825 kN beyond α_V,seis Φ V_sa -> 73.26 %.
    {"steel shear adhesive seismic 08 0.75", kMetric, false, Context(),
     [] {
       auto n = SteelShearAdhesive(1.0);
       n->FCapacity = 0.75 * 9.1;
       n->FEta = 73.26;
       return n;
     }},
    {"edge 14 bottom", kMetric, false, Context(), [] { return Up(Edge()); }},
    {"edge 14 right", kMetric, false, Context(), [] { return Up(Edge(1, {3})); }},
    {"edge 14 top", kMetric, false, Context(), [] { return Up(Edge(2, {12})); }},
    {"edge 14 left", kMetric, false, Context(), [] { return Up(Edge(3, {})); }},
    {"edge 14 index 7", kMetric, false, Context(), [] { return Up(Edge(7)); }},
    {"edge 08", kMetric, false, Context(), [] { return Up(Edge<calc::TConcreteEdgeFailure_ACI318_08>()); }},
    {"edge 08 comma", kMetric, true, Context(), [] { return Up(Edge<calc::TConcreteEdgeFailure_ACI318_08>()); }},
    {"edge imperial", kImperial, false, Context(), [] { return EdgeImperial(); }},
    {"interaction", kMetric, false, Context(), [] { return Interaction(); }},
    {"interaction comma, infinite tension", kMetric, true, Context(), [] { return Interaction(kInf); }},
    {"interaction seismic", kMetric, false, Context(), [] { return Interaction<calc::TInteraktionSeismicACI318>(); }},
    {"pryout anchor 336", kMetric, false, Context(),
     [] { return Up(PryoutAnchor<calc::TPryoutFailure_Anchor_Mechanical_ACI318_08>()); }},
    {"pryout anchor 338", kMetric, false, Context(),
     [] { return Up(PryoutAnchor<calc::TPryoutFailure_Anchor_Mechanical_ACI318_14>()); }},
    {"pryout anchor 340 seismic", kMetric, false, Context(),
     [] { return Up(PryoutAnchorSeismic<calc::TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_08>()); }},
    {"pryout anchor 342 seismic", kMetric, false, Context(),
     [] { return Up(PryoutAnchorSeismic<calc::TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14>()); }},
    {"pryout anchor 344 adhesive", kMetric, false, Context(), [] { return PryoutAnchorAdhesive08(false); }},
    {"pryout anchor 344 adhesive, no breakout", kMetric, false, NoBreakout(),
     [] { return PryoutAnchorAdhesive08(false); }},
    {"pryout anchor 348 adhesive seismic", kMetric, false, Context(), [] { return PryoutAnchorAdhesive08(true); }},
    {"pryout anchor 346 adhesive", kMetric, false, Context(),
     [] { return PryoutAnchorAdhesive11_14<calc::TPryoutFailure_Anchor_Adhesive_ACI318_14>(); }},
    {"pryout anchor 346 adhesive kappa 1.001, no breakout", kMetric, false, NoBreakout(),
     [] { return PryoutAnchorAdhesive11_14<calc::TPryoutFailure_Anchor_Adhesive_ACI318_14>(1.001); }},
    {"pryout anchor 350 adhesive seismic", kMetric, false, Context(),
     [] { return PryoutAnchorAdhesive11_14<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_14>(); }},
    {"pryout group 320", kMetric, false, Context(),
     [] { return Up(PryoutGroup<calc::TPryoutFailure_Group_Mechanical_ACI318_08>()); }},
    {"pryout group 322", kMetric, false, Context(),
     [] { return Up(PryoutGroup<calc::TPryoutFailure_Group_Mechanical_ACI318_14>()); }},
    {"pryout group 324 seismic", kMetric, false, Context(),
     [] {
       auto n = PryoutGroup<calc::TPryoutFailure_Group_Mechanical_Seismic_ACI318_08>();
       n->Fphi_Seismic = 0.75;
       n->FCapacity = 55.142;
       n->FEta = 66.66;
       return Up(std::move(n));
     }},
    {"pryout group 328 adhesive", kMetric, false, Context(),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_ACI318_08>()); }},
    {"pryout group 328 adhesive, no breakout", kMetric, false, NoBreakout(),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_ACI318_08>()); }},
    {"pryout group 332 adhesive seismic", kMetric, false, Context(),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08>()); }},
    {"pryout group 330 adhesive", kMetric, false, Context(),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_ACI318_14>()); }},
    {"pryout group 334 adhesive seismic kappa 1.001", kMetric, false, Context(),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_14>(1.001)); }},
};

class NachweisHelperACI318Test : public app::test::TProjectTest {
 protected:
  void SetUp() override { FSettings = core::GetFormatSettings(); }
  void TearDown() override { core::SetFormatSettings(FSettings); }
  void Use(TUnitSystem aUnits, bool aDecimalComma) {
    InitCase(aUnits);
    if (aUnits == kMetric) core::TUnitCatalogue::SwitchToMetric();
    else core::TUnitCatalogue::SwitchToImperial();
    core::SetFormatSettings(aDecimalComma ? core::TFormatSettings{u',', u'.'} : core::TFormatSettings{u'.', u','});
  }
  std::string Dump(const calc::TCustomNachweis& aNachweis, const TNachweisReportContext& aContext = Context()) {
    test::TRecordingSink sink;
    TCustomNachweisHelper::FillReport(aNachweis, sink, aContext);
    return sink.Text();
  }
  std::string Dump(const TAciCase& aCase) {
    Use(aCase.Units, aCase.DecimalComma);
    return Dump(*aCase.Make(), aCase.Context);
  }
  const TAciCase& Case(const std::string& aName) {
    for (const TAciCase& c : kCases)
      if (aName == c.Name) return c;
    ADD_FAILURE() << aName;
    return kCases.front();
  }
  // The lines of a dump that start with aPrefix ("F ", "T ", "R ", "H2 ").
  static std::vector<std::string> Lines(const std::string& aDump, const std::string& aPrefix) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = aDump.find('\n', start)) != std::string::npos; start = end + 1)
      if (aDump.compare(start, aPrefix.size(), aPrefix) == 0) lines.push_back(aDump.substr(start, end - start));
    return lines;
  }
  app::TLanguageResources FTexts{app::TLanguageResources::DefaultLibrary()};
  core::TFormatSettings FSettings;
};

// A reader who works the printed edge formula with the printed cells gets the printed β_V: the
// parallel term takes V_cb with ψ_ed,V = 1.0 (ACI 318-14 17.5.2.1 (c), -11/-08 D.6.2.1 (c)), and
// printed V_cb holds ψ_ed,V, so the formula carries ψ_ed,V of the V_cb table into that term; the
// cell "Φ V_cb" is Φ times V_cb. The rows: the edge of Edge() (V_b 16.680 kN) alone (every ψ 1,
// V_cb 16.680) or with a side edge (A_Vc / A_Vc0 0.75, ψ_ed,V 0.85: V_cb 10.6335 kN), V_ua 7.4 kN
// at 0°, 45° and 90°, Φ 0.70, in 318-08 seismic (SDC D) 0.75 · 0.70 = 0.525; the capacity and β_V
// as the calculation has them: Φ V_cb / √(cos² α + (sin α ψ_ed,V / 2)²). At 90° with the side
// edge: 7.4 · 0.85 / (2 · 0.70 · 10.6335) = 42.25 % (ψ_ed,V in both terms would give 49.71 %).
TEST_F(NachweisHelperACI318Test, EdgeBetaFollowsFromThePrintedFormulaAndCells) {
  Use(kMetric, false);
  using TMake = std::function<std::unique_ptr<calc::TCustomConcreteEdgeFailure_ACI318>()>;
  struct TKind { const char* name; TMake make; double phi; };
  const TKind kinds[] = {
      {"14", [] { return Edge<calc::TConcreteEdgeFailure_ACI318_14>(); }, 0.70},
      {"14 seismic", [] { return Edge<calc::TConcreteEdgeFailure_Seismic_ACI318_14>(); }, 0.70},
      {"08", [] { return Edge<calc::TConcreteEdgeFailure_ACI318_08>(); }, 0.70},
      {"08 seismic", [] { return Edge<calc::TConcreteEdgeFailure_Seismic_ACI318_08>(); }, 0.525},
  };
  const auto cells = [](const std::string& aRow) {
    std::vector<double> values;
    std::size_t start = 2;  // after "R "
    for (std::size_t end; start <= aRow.size(); start = end + 3) {
      end = aRow.find(" | ", start);
      if (end == std::string::npos) end = aRow.size();
      values.push_back(std::stod(aRow.substr(start, end - start)));
    }
    return values;
  };
  for (const TKind& k : kinds)
    for (const double psiEd : {1.0, 0.85})
      for (const double degrees : {0.0, 45.0, 90.0}) {
        SCOPED_TRACE(std::string(k.name) + " psi_ed,V " + std::to_string(psiEd) + " at " + std::to_string(degrees));
        auto n = k.make();
        n->FPhi = k.phi;
        n->FPsi_edV = psiEd;
        n->FA_Vc = psiEd < 1.0 ? 33750.0 : 45000.0;
        n->FV_cb = n->FA_Vc / n->FA_Vc0 * psiEd * n->FV_b;
        n->FAlpha_V = degrees * std::numbers::pi / 180.0;
        const double phiV = n->FPhi * n->FV_cb;
        n->FCapacity = 1.0 / std::hypot(std::cos(n->FAlpha_V) / phiV, std::sin(n->FAlpha_V) * psiEd / (2.0 * phiV));
        n->FEta = n->FV_ua * 100.0 / n->FCapacity;
        const std::string dump = Dump(*n);
        EXPECT_NE(dump.find("F β_V \\; = \\sqrt{(V_{ua} * \\cos α / Φ V_{cb})^2 +\\; "
                            "(V_{ua} * \\sin α * ψ_{ed,V} / 2 Φ V_{cb})^2}\n"),
                  std::string::npos)
            << dump;
        const std::vector<std::string> rows = Lines(dump, "R ");
        ASSERT_GE(rows.size(), 2u) << dump;
        // ψ_ed,V from the first V_cb table (A_Vc, A_Vc0, ψ_ec,V, ψ_ed,V, ...), the β table last.
        const std::vector<std::string> heads = Lines(dump, "T ");
        std::size_t vcbRow = 0;
        while (vcbRow < heads.size() && heads[vcbRow].find("ψ_{ed,V}") == std::string::npos) ++vcbRow;
        ASSERT_LT(vcbRow, rows.size()) << dump;
        const double printedPsi = cells(rows[vcbRow])[3];
        const std::vector<double> beta = cells(rows.back());
        ASSERT_EQ(beta.size(), 6u) << rows.back();
        const double vua = beta[0], alpha = beta[1], phi = beta[2], vcb = beta[3], phiVcb = beta[4], eta = beta[5];
        EXPECT_NEAR(printedPsi, psiEd, 0.0005);
        // "Φ V_cb" is Φ times V_cb, within the cells' two decimals.
        EXPECT_NEAR(phiVcb, phi * vcb, 0.005 * (phi + vcb) + 0.005) << rows.back();
        // The formula over every corner of the printed cells' rounding.
        double low = kInf, high = -kInf;
        for (int corner = 0; corner < 16; ++corner) {
          const auto at = [corner](double aValue, int aBit, double aHalf) {
            return aValue + ((corner >> aBit) & 1 ? aHalf : -aHalf);
          };
          const double a = at(alpha, 0, 0.005) * std::numbers::pi / 180.0, v = at(vua, 1, 0.005),
                       r = at(phiVcb, 2, 0.005), psi = at(printedPsi, 3, 0.0005);
          const double b = 100.0 * std::hypot(v * std::cos(a) / r, v * std::sin(a) * psi / (2.0 * r));
          low = std::min(low, b);
          high = std::max(high, b);
        }
        EXPECT_GE(eta, low - 0.005) << rows.back();
        EXPECT_LE(eta, high + 0.005) << rows.back();
      }
}

// ---------------------------------------------------------------- printed products

// The products of the ACI 318 blocks as a reader forms them from the printed cells (metric:
// N/mm², mm, kN; the basic strengths in N).
using test::TCellReader;
const std::vector<test::TProductRule> kAciProducts = {
    {{"ΦN_sa"}, [](TCellReader& r) { return r("Φ") * r("N_sa"); }},
    {{"Φ*Φ_seismic*N_sa"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_sa"); }},
    {{"N_b"}, [](TCellReader& r) { return r("k_c") * r("λ") * std::sqrt(r("f'c")) * std::pow(r("h_ef"), 1.5) / 1000.0; }},
    {{"N_cb", "N_cbg"},
     [](TCellReader& r) {
       return r("A_Nc") / r("A_Nc0") * r.Or("ψ_ec,N", 1.0) * r("ψ_ed,N") * r("ψ_c,N") * r("ψ_cp,N") * r("N_b");
     }},
    {{"ΦN_cb"}, [](TCellReader& r) { return r("Φ") * r("N_cb"); }},
    {{"Φ*Φ_seismic*N_cb"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_cb"); }},
    {{"ΦN_p"}, [](TCellReader& r) { return r("Φ") * r("N_p") * r.Or("ψ_c,P", 1.0); }},
    {{"Φ*Φ_seismic*N_p"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_p"); }},
    {{"N_a0"},
     [](TCellReader& r) {
       return r.First({"τ_k,cr", "τ_k,uncr"}) * r.Or("κ", 1.0) * r.Or("α_n", 1.0) * std::numbers::pi * r("d") *
              r("h_ef") / 1000.0;
     }},
    {{"N_ba"},
     [](TCellReader& r) {
       return r("λ") * r.Or("k_sust", 1.0) * r.First({"τ_k,cr", "τ_k,uncr"}) * r.Or("κ", 1.0) * r.Or("α_n", 1.0) *
              std::numbers::pi * r("d") * r("h_ef") / 1000.0;
     }},
    {{"N_a", "N_ag"},
     [](TCellReader& r) {
       return r("A_Na") / r.First({"A_Na0", "A_N0"}) * r("ψ_ed,Na") * r.Or("ψ_g,Na", 1.0) * r.Or("ψ_ec,Na", 1.0) *
              r.Or("ψ_p,Na", 1.0) * r.Or("ψ_cp,Na", 1.0) * r.First({"N_a0", "N_ba"});
     }},
    {{"ΦN_a"}, [](TCellReader& r) { return r("Φ") * r("N_a"); }},
    {{"Φ*Φ_seismic*N_a"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_a"); }},
    // The sustained part: the factor stands in the head.
    {{"ΦN_a0"}, [](TCellReader& r) { return r("Φ") * r("N_a0"); }},
    {{"Φ*Φ_seismic*N_a0"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_a0"); }},
    {{"ΦN_ba"}, [](TCellReader& r) { return r("Φ") * r("N_ba"); }},
    {{"Φ*Φ_seismic*N_ba"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("N_ba"); }},
    // Steel in shear: the grout factor stands in the head.
    {{"ΦV_sa", "Φ*V_sa"}, [](TCellReader& r) { return r("Φ") * r("V_sa"); }},
    {{"Φ*Φ_seismic*V_sa"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("V_sa"); }},
    {{"α_V,seisΦV_sa", "α_V,seis*Φ*V_sa"}, [](TCellReader& r) { return r("α_V,seis") * r("Φ") * r("V_sa"); }},
    {{"α_V,seis*Φ*Φ_seismic*V_sa"},
     [](TCellReader& r) { return r("α_V,seis") * r("Φ") * r("Φ_seismic") * r("V_sa"); }},
    {{"V_b"},
     [](TCellReader& r) {
       return r("k_1") * std::pow(r("h_ef") / r("d"), 0.2) * r("λ") * std::sqrt(r("d")) * std::sqrt(r("f'c")) *
              std::pow(r("c_a1"), 1.5) / 1000.0;
     }},
    {{"V_cb"},
     [](TCellReader& r) {
       return r("A_Vc") / r("A_Vc0") * r("ψ_ec,V") * r("ψ_ed,V") * r("ψ_c,V") * r("ψ_h,V") * r("V_b");
     }},
    {{"ΦV_cb"}, [](TCellReader& r) { return r("Φ") * r("V_cb"); }},
    {{"V_cp"},
     [](TCellReader& r) {
       if (!r.Has("N_cb") && !r.Has("N_a")) return r("N_cb");
       return r("k_cp") * std::min(r.Or("N_cb", kInf), r.Or("N_a", kInf));
     }},
    {{"V_cpg"},
     [](TCellReader& r) {
       if (!r.Has("N_cbg") && !r.Has("N_ag")) return r("N_cbg");
       return r("k_cp") * std::min(r.Or("N_cbg", kInf), r.Or("N_ag", kInf));
     }},
    {{"ΦV_cp"}, [](TCellReader& r) { return r("Φ") * r("V_cp"); }},
    {{"Φ*Φ_seismic*V_cp"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("V_cp"); }},
    {{"ΦV_cpg"}, [](TCellReader& r) { return r("Φ") * r("V_cpg"); }},
    {{"Φ*Φ_seismic*V_cpg"}, [](TCellReader& r) { return r("Φ") * r("Φ_seismic") * r("V_cpg"); }},
};

// A 318-08 adhesive anchor in SDC D as the calculation stores it: τ_k,cr 7.1 N/mm² (the bond
// block's FTau_BondStrength), α_N,seis 0.75, κ 1, d 9.5 mm, h_ef 120.3 mm. The bond block keeps τ
// and α apart, the pry-out block holds α τ = 5.325 N/mm² in FTau; both N_a0 = 7.1 · 0.75 · π · 9.5 ·
// 120.3 N = 19.119 kN (printed with τ 5.325 as 5.32 it would give 5.32 · π · 9.5 · 120.3 = 19.10).
// Bond: A_Na = A_Na0, every ψ 1: N_a = 19.119 kN, Φ 0.65 · Φ_seismic 0.75 · 19.119 = 9.320 kN; N_ua
// 5 kN -> 53.65 %. Pry-out, with the breakout in tension not evaluated (the concrete cells of the
// hand case stand for h_ef 100 mm): V_cp = k_cp N_a = 2 · 19.119 = 38.237 kN, 0.70 · 0.75 · 38.237 =
// 20.075 kN; V_ua 13.85 kN -> 68.99 %.
TNachweisReportContext SeismicPryoutContext08() {
  TNachweisReportContext c = Context(TED::dmACI318_08);
  c.FDoNotEvaluateConcreteTension = true;
  return c;
}
std::unique_ptr<calc::TBondStrengthFailure_Seismic_ACI318_08> SeismicBond08() {
  auto n = Bond<calc::TBondStrengthFailure_Seismic_ACI318_08>();
  n->Fd = 9.5;
  n->Fh_ef = 120.3;
  n->Fpsi_gNa = n->Fpsi_pNa = 1.0;
  n->FTau_BondStrength = 7.1;
  n->FTau = 7.1 * 0.75;
  n->FAlpha_N_Seis = 0.75;
  n->FN_a0 = n->FN_a = 19.119;
  n->FN_ua = 5.0;
  n->Fphi_seismic = 0.75;
  n->FCapacity = 9.320;
  n->FEta = 53.65;
  return n;
}
std::unique_ptr<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08> SeismicPryoutAnchor08() {
  auto n = PryoutAnchorAdhesive<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08>();
  n->FA_Na = n->FA_Na0;
  n->Fd = 9.5;
  n->Fh_ef = 120.3;
  n->FTau = 7.1 * 0.75;
  n->FAlpha_N_seis = 0.75;
  n->FN_a0 = n->FN_a = 19.119;
  n->Fpsi_pNa = 1.0;
  n->FV_cp = 38.237;
  n->FPsi_Seismic = 0.75;
  n->FCapacity = 20.075;
  n->FEta = 68.99;
  return n;
}

// Cases whose factors have more digits than two decimals show: in ACI 318-08 the seismic
// design categories C to F fold 0.75 into Φ (D.3.3.3), the product data give k_c 7.1, and ψ
// factors of an eccentric group or a near edge do not stop at the third decimal.
struct TProductCase {
  const char* Name;
  TNachweisReportContext Context;
  std::function<std::unique_ptr<calc::TCustomNachweis>()> Make;
  std::vector<std::string> Products;  // the products the block must show
};
const std::vector<TProductCase> kProductCases = {
    // Φ 0.75 · 0.75 = 0.5625: Φ N_sa = 0.5625 · 40 = 22.50 kN (0.56 · 40 would be 22.40); N_ua
    // 12.5 kN -> 55.56 %.
    {"318-08 SDC D steel tension, mechanical", Context(TED::dmACI318_08),
     [] {
       auto n = Steel<calc::TSteelFailureSeismicTension_ACI318_08>(22.5, 55.56);
       static_cast<calc::TSteelFailureTension_ACI318&>(*n).FPhi = 0.5625;
       return n;
     },
     {"ΦN_sa"}},
    // Φ 0.65 · 0.75 = 0.4875: Φ V_sa = 0.4875 · 20 = 9.75 kN (0.49 · 20 = 9.80); 5 kN -> 51.28 %.
    {"318-08 SDC D steel shear, mechanical", Context(TED::dmACI318_08),
     [] {
       auto n = SteelShear<calc::TSteelFailure_Mechanic_SeismicShear_ACI318_08>(1.0, 9.75, 51.28);
       static_cast<calc::TSteelFailureShear_ACI318&>(*n).FPhi = 0.4875;
       return n;
     },
     {"ΦV_sa"}},
    // α_V,seis 0.7 · Φ 0.4875 · 20 = 6.825 kN; 5 kN -> 73.26 %.
    {"318-08 SDC D steel shear, adhesive", Context(TED::dmACI318_08),
     [] {
       auto n = Make<calc::TSteelFailure_Adhesive_SeismicShear_ACI318_08>();
       n->FV_ua = 5.0;
       n->FPhi = 0.4875;
       n->FV_sa = 20.0;
       n->Fgrout = 1.0;
       n->FAlpha_V_seis = 0.7;
       n->FCapacity = 6.825;
       n->FEta = 73.26;
       return Up(std::move(n));
     },
     {"α_V,seisΦV_sa"}},
    // The edge of Edge() with Φ 0.70 · 0.75 = 0.525: Φ V_cb = 0.525 · 16.680 = 8.757 kN (0.53 ·
    // 16.68 = 8.84); at 45° 8.757 / √(0.5 + 0.5/4) = 11.077 kN; 7.4 kN -> 66.81 %.
    {"318-08 SDC D edge", Context(TED::dmACI318_08),
     [] {
       auto n = Edge<calc::TConcreteEdgeFailure_Seismic_ACI318_08>();
       n->FPhi = 0.525;
       n->FCapacity = 11.077;
       n->FEta = 66.81;
       return Up(std::move(n));
     },
     {"V_b", "V_cb", "ΦV_cb"}},
    {"318-08 SDC D bond, adhesive", Context(TED::dmACI318_08), [] { return BondSeismic08(); },
     {"N_a0", "N_a", "Φ*Φ_seismic*N_a"}},
    {"318-08 SDC D pry-out group, adhesive", Context(TED::dmACI318_08),
     [] { return Up(PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08>()); },
     {"N_b", "N_cbg", "N_a0", "N_ag", "V_cpg", "Φ*Φ_seismic*V_cpg"}},
    {"318-08 SDC D pry-out anchor, adhesive, τ 7.1 α_n 0.75", SeismicPryoutContext08(),
     [] { return Up(SeismicPryoutAnchor08()); }, {"N_a0", "N_a", "V_cp", "Φ*Φ_seismic*V_cp"}},
    // k_c 7.1: N_b = 7.1 · √27.58 · 100^1.5 N = 37.287 kN (k_c 7 would give 36.762). Two anchors
    // 150 mm apart, no edge: A_Nc = 450 · 300 = 135000 mm², A_Nc0 = 9 · 100² = 90000 mm²; e'_N 20 mm:
    // ψ_ec,N = 1 / (1 + 2 · 20 / 300) = 0.882353 (0.882 would give 49.331 kN); N_cb = 1.5 ·
    // 0.882353 · 37.2868 = 49.350 kN; Φ 0.65: 32.078 kN; 20 kN -> 62.35 %.
    {"318-11 breakout k_c 7.1, mechanical", Context(TED::dmACI318_11),
     [] {
       auto n = Breakout<calc::TConcreteBreakoutTension_ACI318_11>();
       n->Fk_c = 7.1;
       n->FN_b = 37.2868;
       n->FA_Nc = 135000.0;
       n->Fpsi_edN = 1.0;
       n->Fpsi_ecN = 1.0 / (1.0 + 2.0 * 20.0 / 300.0);
       n->FN_cb = 49.3502;
       n->FN_ua = 20.0;
       n->FCapacity = 32.0776;
       n->FEta = 62.35;
       return Up(std::move(n));
     },
     {"N_b", "N_cb", "ΦN_cb"}},
    {"318-14 pry-out anchor seismic, mechanical", Context(),
     [] { return Up(PryoutAnchorSeismic<calc::TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_14>()); },
     {"N_b", "N_cb", "V_cp", "Φ*Φ_seismic*V_cp"}},
    // An edge at 100 mm, c_Na 140 mm: A_Na = 240 · 280 = 67200 mm², A_Na0 = 280² = 78400 mm², ψ_ed,Na
    // = 0.7 + 0.3 · 100 / 140 = 0.914286; N_ba = 7 π 12 · 100 N = 26.389 kN; N_a = 67200 / 78400 ·
    // 0.914286 · 26.3894 = 20.681 kN; Φ 0.65: 13.442 kN; 8.58 kN -> 63.83 %.
    {"318-14 bond near an edge, adhesive", Context(),
     [] {
       auto n = Bond11_14();
       n->FA_Na = 67200.0;
       n->FA_Na0 = 78400.0;
       n->Fpsi_edNa = 0.7 + 0.3 * 100.0 / 140.0;
       n->FN_a = 20.6807;
       n->FCapacity = 13.4424;
       n->FEta = 63.83;
       return Up(std::move(n));
     },
     {"N_ba", "N_a", "ΦN_a"}},
};

// A checking engineer multiplies what is printed: in every block, the printed factors times the
// printed quantities (over the quantities' rounding) give the printed product within one unit
// of its last digit: half of it for the factors' rounding (the rule), half for the product's
// own. Every metric case of the golden table and the cases above.
TEST_F(NachweisHelperACI318Test, PrintedFactorsGiveThePrintedProducts) {
  for (const TAciCase& c : kCases) {
    const std::string name = c.Name;
    // The seismic pull-out's hand capacity carries ψ_c,P 1.4, which that block does not print
    // (the calculation takes ψ_c,P = 1 there).
    if (c.Units != kMetric || name == "pullout seismic factor") continue;
    SCOPED_TRACE(name);
    const std::vector<std::string> checked = test::ExpectPrintedProducts(Dump(c), kAciProducts);
    // The interaction has no factor; the pull-out power form prints f´c over its own value.
    if (name.find("interaction") == std::string::npos && name.find("power") == std::string::npos) {
      EXPECT_FALSE(checked.empty());
    }
  }
  // The same cases with German separators: the factors' digits follow a product printed with a
  // decimal comma as they follow one with a point.
  for (const bool comma : {false, true})
    for (const TProductCase& c : kProductCases) {
      SCOPED_TRACE(std::string(c.Name) + (comma ? ", decimal comma" : ""));
      Use(kMetric, comma);
      const std::vector<std::string> checked = test::ExpectPrintedProducts(Dump(*c.Make(), c.Context), kAciProducts);
      for (const std::string& product : c.Products)
        EXPECT_NE(std::find(checked.begin(), checked.end(), product), checked.end()) << product;
    }
}

// One symbol, one value: the seismic 318-08 pry-out prints the bond stress, α_n, the bond area
// and N_a0 as the bond block of the same case does (τ 7.1 beside α_n 0.75, not the 5.32 that
// holds both), and its row multiplies out to N_a0 (above).
TEST_F(NachweisHelperACI318Test, TheSeismicPryoutPrintsTheBondBlocksBondStrength) {
  Use(kMetric, false);
  const TNachweisReportContext context = SeismicPryoutContext08();
  const std::string bond = Dump(*SeismicBond08(), context), pryout = Dump(*SeismicPryoutAnchor08(), context);
  test::ExpectSymbolsPrintedAlike({bond, pryout}, {"τ_k,cr", "α_n", "d", "h_ef", "N_a0", "A_Na0"});
  EXPECT_NE(pryout.find("F N_{a0}= τ_{k,cr} * \\alpha_n * π * d * h_{ef}\n"
                        "T τ_{k,cr} \\Quad \\Text{[N/mm²]} | \\alpha_n | d \\Quad \\Text{[mm]} | "
                        "h_{ef} \\Quad \\Text{[mm]} | N_{a0} \\Quad \\Text{[kN]}\n"
                        "R 7.1 | 0.75 | 9.5 | 120.3 | 19.12\n"),
            std::string::npos)
      << pryout;
  // The group form alike: τ 7 beside α_n 0.80, N_a0 = 7 · 0.8 · π · 12 · 100 N = 21.11 kN.
  const std::string group =
      Dump(*PryoutGroupAdhesive<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08>(), context);
  EXPECT_NE(group.find("R 7 | 0.80 | 12.0 | 100.0 | 21.11\n"), std::string::npos) << group;
  // The static form has no α_n.
  const std::string plain = Dump(*PryoutAnchorAdhesive08(false), context);
  EXPECT_NE(plain.find("F N_{a0}= τ_{k,cr} * π * d * h_{ef}\n"), std::string::npos) << plain;
}

// Every case as one golden file: "== name" and the block.
TEST_F(NachweisHelperACI318Test, GoldenBlocks) {
  std::string all;
  for (const TAciCase& c : kCases) {
    const auto n = c.Make();
    EXPECT_TRUE(TCustomNachweisHelper::HasWriter(n->FNachweisKind)) << c.Name;
    const std::string dump = Dump(c);
    EXPECT_FALSE(dump.empty()) << c.Name;
    EXPECT_EQ(dump.find("nan"), std::string::npos) << c.Name;
    EXPECT_EQ(dump.find("inf"), std::string::npos) << c.Name;
    EXPECT_EQ(dump.find("-1.00"), std::string::npos) << c.Name;
    all += "== " + std::string(c.Name) + "\n" + dump;
  }
  test::ExpectFixture("aci318_blocks.txt", all);
}

TEST_F(NachweisHelperACI318Test, SteelTensionAndTheSeismicFactorTheCapacityCarries) {
  // Static: no Φ_seismic column; Φ 0.75 · N_sa 40 = 30 kN is the capacity cell.
  const std::string plain = Dump(Case("steel 259"));
  EXPECT_EQ(plain,
            "H2 Total capacity due to steel failure\n"
            "F {\\beta_N={N_{ua}/\\Phi N_{sa}}= {\\Text{12.50 kN} / \\Text{30.00 kN}}\n"
            "T N_{ua} \\quad [\\Text{kN}] | Φ | N_{sa} \\quad \\Text{[kN]} | \\Phi N_{sa} \\quad \\Text{[kN]} | "
            "β_N \\quad \\Text{[%]}\n"
            "R 12.50 | 0.75 | 40.00 | 30.00 | 41.67\n");
  // 318-08 seismic with the capacity 0.75 · Φ · N_sa = 22.5 kN: Φ_seismic = 22.5 / 30 = 0.75,
  // and 0.75 · 0.75 · 40 = 22.50 is the product cell.
  EXPECT_EQ(Dump(Case("steel 261 seismic 0.75")),
            "H2 Total capacity due to steel failure\n"
            "F {\\beta_N={N_{ua}/\\Phi * Φ_{seismic} * N_{sa}}= {\\Text{12.50 kN} / \\Text{22.50 kN}}\n"
            "T N_{ua} \\quad [\\Text{kN}] | Φ | Φ_{seismic} | N_{sa} \\quad \\Text{[kN]} | "
            "\\Phi * Φ_{seismic} * N_{sa} \\quad \\Text{[kN]}\n"
            "R 12.50 | 0.75 | 0.75 | 40.00 | 22.50\n"
            "T β_N \\quad \\Text{[%]}\n"
            "R 55.56\n");
  // A seismic kind whose capacity is the product prints as the static kind (262 as 258).
  auto k258 = Steel<calc::TSteelFailureTension_ACI318_11>();
  EXPECT_EQ(Dump(Case("steel 262 seismic, no factor")), Dump(*k258));
  // Imperial: the same rows with lbf.
  EXPECT_EQ(Lines(Dump(Case("steel imperial")), "R "), std::vector<std::string>{"R 2810 | 0.75 | 9000 | 6750 | 41.63"});
}

TEST_F(NachweisHelperACI318Test, LambdaOfTheEditionAndTheDecimalSeparator) {
  const std::string d14 = Dump(Case("breakout 14"));
  EXPECT_NE(d14.find("F N_b=k_c * \\lambda_a * \\sqrt{\\,f\\´_{\\!\\!\\!\\!\\!\\!c}} * h_{ef}^{1.5}\n"), std::string::npos);
  EXPECT_NE(d14.find("T k_c | \\lambda_a | "), std::string::npos);
  // N_b 52.517 kN, N_cb 49.891 kN, Φ N_cb 32.429 kN.
  EXPECT_NE(d14.find("R 10 | 1.00 | 27.58 | 100.0 | 52.52\n"), std::string::npos) << d14;
  EXPECT_NE(d14.find("R 16.20 | 0.65 | 49.89 | 32.43 | 49.96\n"), std::string::npos) << d14;
  EXPECT_NE(d14.find("H2 Total capacity due to concrete failure (Controlling anchors: 1, 2)\n"), std::string::npos);
  const std::string d08 = Dump(Case("breakout 14 in a 318-08 case"));
  EXPECT_NE(d08.find("F N_b=k_c * \\lambda * \\sqrt"), std::string::npos);
  EXPECT_NE(d08.find("T k_c | \\lambda | "), std::string::npos);
  EXPECT_NE(Dump(Case("breakout comma")).find("h_{ef}^{1,5}\n"), std::string::npos);
  // The interaction divisor and the edge exponents follow the separator too.
  EXPECT_NE(Dump(Case("interaction comma, infinite tension")).find("F β = { β_{N,max} + β_{V,max} / 1,2}\n"),
            std::string::npos);
  EXPECT_NE(Dump(Case("edge 08 comma")).find("(h_{ef} / d)^{0,2} * \\lambda * \\sqrt{d}"), std::string::npos);
}

TEST_F(NachweisHelperACI318Test, PulloutVariants) {
  // The factor variant shows N_p · f'c factor = 20 · 1.2 = 24 kN.
  const std::string factor = Dump(Case("pullout factor"));
  EXPECT_NE(factor.find("R 10.92 | 0.65 | 24.00 | 21.84 | 1.400 | 50.00\n"), std::string::npos) << factor;
  // Without the flag and for an adhesive anchor: the power variant, n 0.5 as "0.5".
  const std::string power = Dump(Case("pullout power, mechanical"));
  EXPECT_EQ(power, Dump(Case("pullout power, adhesive")));
  EXPECT_NE(power.find("F β_N={N_{ua} / Φ * (f\\´_{\\!\\!\\!\\!\\!\\!c} / \\Text{27.58})^{0.5} * N_p}= "
                       "{ \\Text{10.92 kN} / \\Text{21.84 kN} }\n"),
            std::string::npos)
      << power;
  const std::string seismic = Dump(Case("pullout seismic power"));
  // 0.65 · 0.75 · 20 · 1.2 · 1.4 = 16.38 kN beside the empty column 2.
  EXPECT_NE(seismic.find("R 16.38 |  | 66.67\n"), std::string::npos) << seismic;
}

TEST_F(NachweisHelperACI318Test, BondKappaAndTauSymbol) {
  // κ = 1 and 1.0000000000001 (within the default tolerance) leave κ out; 1.001 keeps it.
  const std::string one = Dump(Case("bond 08 kappa 1"));
  EXPECT_EQ(one, Dump(Case("bond 08 kappa 1.0000000000001")));
  EXPECT_NE(one.find("F N_{a0}= τ_{k,cr} * π * d * h_{ef}\n"), std::string::npos) << one;
  // N_a0 = 7 π 12 · 100 N = 26.39 kN.
  EXPECT_NE(one.find("R 7 | 12.0 | 100.0 | 26.39\n"), std::string::npos) << one;
  const std::string kappa = Dump(Case("bond 08 kappa 1.001 uncracked"));
  EXPECT_NE(kappa.find("F N_{a0}= τ_{k,uncr} * \\kappa * π * d * h_{ef}\n"), std::string::npos) << kappa;
  // κ with the digits it has.
  EXPECT_NE(kappa.find("R 7 | 1.001 | 12.0 | 100.0 | 26.39\n"), std::string::npos) << kappa;
  // The seismic 318-08 form carries α_n 0.8 whatever κ is.
  EXPECT_NE(Dump(Case("bond seismic 08 kappa 1")).find("F N_{a0}= τ_{k,cr} * \\alpha_n * π * d * h_{ef}\n"),
            std::string::npos);
  // Φ · Φ_seismic · N_a = 0.65 · 0.75 · 21.112 = 10.29 kN.
  EXPECT_NE(Dump(Case("bond seismic 14")).find("R 10.29 |  | 83.37\n"), std::string::npos);
  // Kinds 285 and 286 share the writer.
  auto k285 = Bond11_14<calc::TBondStrengthFailure_ACI318_11>();
  EXPECT_EQ(Dump(*k285), Dump(Case("bond 14")));
  // The sustained factor 0.6 as "0.60" in formula and head; 292 and 296 alike.
  const std::string sustained = Dump(Case("sustained 08"));
  EXPECT_NE(sustained.find("F β_N = {N_{ua} / 0.60 * Φ N_{a0}} = {\\Text{5.15 kN} / \\Text{10.29 kN} }\n"),
            std::string::npos)
      << sustained;
  EXPECT_NE(sustained.find("0.60 * Φ N_{a0} \\Quad \\Text{[kN]} |  | β_N \\Quad [\\%]\n"), std::string::npos);
  EXPECT_EQ(Dump(*Sustained08<calc::TBondStrengthSustainedFailure_Seismic_ACI318_08>()), sustained);
  // With the 0.75 of 318-08 seismic in the capacity: 0.60 · 0.65 · 0.75 · 26.389 = 7.72 kN.
  const std::string reduced = Dump(Case("sustained 296 seismic 0.75"));
  EXPECT_NE(reduced.find("F β_N = {N_{ua} / 0.60 * Φ * Φ_{seismic} * N_{a0}} = {\\Text{5.15 kN} / \\Text{7.72 kN} }\n"),
            std::string::npos)
      << reduced;
  EXPECT_NE(reduced.find("R 5.15 | 0.65 | 0.75 | 26.39 | 7.72\n"), std::string::npos) << reduced;
  auto k298 = Sustained<calc::TBondStrengthSustainedFailure_Seismic_ACI318_14>();
  k298->FN_ba = 26.389;
  k298->Fksust = k298->FLambda = 1.0;
  k298->FCapacity = k298->FPhi * k298->FFactor_Sustained * k298->FN_ba;
  EXPECT_EQ(Dump(*k298), Dump(Case("sustained 14")));
}

TEST_F(NachweisHelperACI318Test, ShearSteelEdgeAndInteraction) {
  EXPECT_NE(Dump(Case("steel shear grout 1.0")).find("F β_V = { V_{ua} / Φ V_{sa} }= { \\Text{5.00 kN} / \\Text{13.00 kN} }\n"),
            std::string::npos);
  const std::string grout = Dump(Case("steel shear grout 0.8"));
  EXPECT_NE(grout.find("F β_V = { V_{ua} / 0.80 * Φ * V_{sa} }="), std::string::npos) << grout;
  EXPECT_NE(grout.find("| 0.80 * Φ * V_{sa} \\Quad \\Text{[kN]} |  | β_V \\Quad [\\%]\n"), std::string::npos) << grout;
  // 318-08 mechanical seismic in category D: 9.75 = 0.75 · 13 kN.
  EXPECT_NE(Dump(Case("steel shear 304 seismic 0.75")).find("R 5.00 | 0.65 | 0.75 | 20.00 | 9.75\n"), std::string::npos);
  // Adhesive, 318-08 seismic: Φ_seismic 6.825 / 9.1 = 0.75 beside α_V,seis 0.70.
  EXPECT_NE(Dump(Case("steel shear adhesive seismic 08 0.75")).find("R 5.00 | 0.65 | 0.75 | 20.00 | 0.70 | 6.83\n"),
            std::string::npos);
  // The edge: headings by index, 45.00°, Φ · V_cb in the resistance cell (0.70 · 16.68).
  const std::string edge = Dump(Case("edge 14 bottom"));
  EXPECT_NE(edge.find("H2 Total capacity due to concrete edge failure - Edge bottom (Controlling anchors: 1, 2)\n"),
            std::string::npos)
      << edge;
  EXPECT_NE(edge.find("R 7.40 | 45.00 | 0.70 | 16.68 | 11.68 | 50.10\n"), std::string::npos) << edge;
  EXPECT_NE(edge.find("F V_b = 0.6 * (h_{ef} / d)^{0.2} * \\lambda_a * \\sqrt{d}"), std::string::npos) << edge;
  EXPECT_EQ(Lines(Dump(Case("edge 14 right")), "H2 ")[0],
            "H2 Total capacity due to concrete edge failure - Edge right (Controlling anchor: 3)");
  EXPECT_EQ(Lines(Dump(Case("edge 14 top")), "H2 ")[0],
            "H2 Total capacity due to concrete edge failure - Edge top (Controlling anchor: 12)");
  EXPECT_EQ(Lines(Dump(Case("edge 14 left")), "H2 ")[0], "H2 Total capacity due to concrete edge failure - Edge left");
  EXPECT_EQ(Lines(Dump(Case("edge 14 index 7")), "H2 ")[0],
            "H2 Total capacity due to concrete edge failure -  (Controlling anchors: 1, 2)");
  // The seismic kinds print as their static twins.
  auto seismicEdge = Edge<calc::TConcreteEdgeFailure_Seismic_ACI318_14>();
  EXPECT_EQ(Dump(*seismicEdge), edge);
  EXPECT_EQ(Dump(*Edge<calc::TConcreteEdgeFailure_Seismic_ACI318_08>()),
            Dump(*Edge<calc::TConcreteEdgeFailure_ACI318_08>()));
  // Imperial: 3795.95 lbf, 72 in², 2657.17 lbf.
  const std::string imperial = Dump(Case("edge imperial"));
  EXPECT_NE(imperial.find("\\Text{[lbf]}"), std::string::npos) << imperial;
  EXPECT_NE(imperial.find("\\Text{[in²]}"), std::string::npos) << imperial;
  EXPECT_EQ(imperial.find("kN"), std::string::npos) << imperial;
  // The same rows as in metric: only the numbers and the unit suffixes differ.
  const auto heads = [](std::string aDump) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"[lbf]", "[kN]"}, {"[in²]", "[mm²]"}, {"[in]", "[mm]"}, {"[psi]", "[N/mm²]"}, {"= 7 *", "= 0.6 *"}})
      for (std::size_t at; (at = aDump.find(from)) != std::string::npos;) aDump.replace(at, from.size(), to);
    std::vector<std::string> lines = Lines(aDump, "T ");
    for (const std::string& f : Lines(aDump, "F ")) lines.push_back(f);
    return lines;
  };
  Use(kMetric, false);
  EXPECT_EQ(heads(imperial), heads(Dump(*Edge(0, {1}))));
  EXPECT_EQ(Dump(Case("interaction")),
            "H2 Total capacity due to interaction of combined tension and shear loads\n"
            "F β = { β_{N,max} + β_{V,max} / 1.2}\n"
            "T β_{N,max} \\Quad [\\%] | β_{V,max} \\Quad [\\%] | β \\Quad [\\%]\n"
            "R 60.00 | 40.00 | 83.33\n");
  EXPECT_NE(Dump(Case("interaction comma, infinite tension")).find("R ∞ | 40,00 | ∞\n"), std::string::npos);
  EXPECT_EQ(Dump(Case("interaction seismic")), Dump(Case("interaction")));
}

TEST_F(NachweisHelperACI318Test, PryoutFamily) {
  // Pry-out is a shear check: β_V, the value unchanged.
  for (const TAciCase& c : kCases) {
    if (std::string(c.Name).rfind("pryout", 0) != 0) continue;
    const std::string dump = Dump(c);
    EXPECT_EQ(dump.find("β_N"), std::string::npos) << c.Name;
    EXPECT_NE(dump.find("F β_V={V_{ua} / Φ"), std::string::npos) << c.Name;
  }
  // 320: N_b with \lambda, N_cbg, V_cpg with k_cp "2.00", then the utilisation.
  const std::string g320 = Dump(Case("pryout group 320"));
  EXPECT_EQ(Lines(g320, "F "),
            (std::vector<std::string>{
                "F N_b=k_c * \\lambda * \\sqrt{\\,f\\´_{\\!\\!\\!\\!\\!\\!c}} * h_{ef}^{1.5}",
                "F N_{cbg}={A_{Nc} / A_{Nc0}} * ψ_{ec,N} * ψ_{ed,N} * ψ_{c,N} * ψ_{cp,N} * N_b",
                "F V_{cpg}=k_{cp}*N_{cbg}",
                "F β_V={V_{ua} / Φ V_{cpg}}={\\Text{36.76 kN} / \\Text{73.52 kN}}"}));
  EXPECT_NE(g320.find("R 2.00 | 52.52 | 105.03\n"), std::string::npos) << g320;
  EXPECT_NE(g320.find(" (Controlling anchors: 1, 2, 3)\n"), std::string::npos);
  // The anchor tables: k_cp "2"; the heading has no suffix.
  const std::string a336 = Dump(Case("pryout anchor 336"));
  EXPECT_NE(a336.find("R 2 | 39.39 | 78.78\n"), std::string::npos) << a336;
  EXPECT_EQ(Lines(a336, "H2 ")[0], "H2 Concrete pryout failure - Shear - Single Anchor");
  // The seismic mechanical groups: heading and utilisation only.
  const std::string g324 = Dump(Case("pryout group 324 seismic"));
  EXPECT_EQ(Lines(g324, "F ").size(), 1u) << g324;
  EXPECT_NE(g324.find("R 36.76 | 0.70 | 0.75 | 105.03 | 55.14\n"), std::string::npos) << g324;
  // Without the breakout evaluated: no N_b and N_cb tables, V_cp = k_cp · N_a.
  const std::string noBreakout = Dump(Case("pryout anchor 344 adhesive, no breakout"));
  EXPECT_EQ(noBreakout.find("N_b="), std::string::npos);
  EXPECT_EQ(noBreakout.find("N_{cb}="), std::string::npos);
  EXPECT_NE(noBreakout.find("F V_{cp}=k_{cp} * N_a\nT k_{cp} | N_a \\Quad \\Text{[kN]} | V_{cp} \\Quad \\Text{[kN]}\n"
                            "R 2 | 19.79 | 39.58\n"),
            std::string::npos)
      << noBreakout;
  const std::string groupNoBreakout = Dump(Case("pryout group 328 adhesive, no breakout"));
  EXPECT_NE(groupNoBreakout.find("F V_{cpg}=k_{cp} * N_{ag}\n"), std::string::npos);
  EXPECT_EQ(groupNoBreakout.find("N_{cbg}="), std::string::npos);
  // 318-08 groups keep ψ_p,Na in the ψ_cp,Na field: its 0.9 is the ψ_p,Na cell.
  // Its bond area and factors carry the bond block's symbols.
  const std::string g328 = Dump(Case("pryout group 328 adhesive"));
  EXPECT_NE(g328.find("F N_{ag} = {A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{g,Na} * ψ_{ec,Na} * ψ_{p,Na} * N_{a0}\n"
                      "T A_{Na} \\Quad \\Text{[mm²]} | A_{Na0} \\Quad \\Text{[mm²]} | ψ_{ed,Na} | ψ_{g,Na} | "
                      "ψ_{ec,Na} | ψ_{p,Na}\nR 40000 | 40000 | 1.000 | 1.000 | 1.000 | 0.900\n"),
            std::string::npos)
      << g328;
  const std::string a344 = Dump(Case("pryout anchor 344 adhesive"));
  EXPECT_NE(a344.find("F N_{a} = {A_{Na} / A_{Na0}} * ψ_{ed,Na} * ψ_{p,Na} * N_{a0}\n"
                      "T A_{Na} \\Quad \\Text{[mm²]} | A_{Na0} \\Quad \\Text{[mm²]} | ψ_{ed,Na} | ψ_{p,Na} | "),
            std::string::npos)
      << a344;
  // The seismic anchor formula shows the capacity shortest: 20.782 kN.
  const std::string a348 = Dump(Case("pryout anchor 348 adhesive seismic"));
  EXPECT_NE(a348.find("F β_V={V_{ua} / Φ * Φ _{seismic} * V_{cp}}={\\Text{13.85 kN} / \\Text{"), std::string::npos);
  // Kinds sharing a writer: 337 and 338.
  EXPECT_EQ(Dump(*PryoutAnchor<calc::TPryoutFailure_Anchor_Mechanical_ACI318_11>()), Dump(Case("pryout anchor 338")));
}

TEST_F(NachweisHelperACI318Test, NoNumberThatCannotBeFormedIsPrinted) {
  // A derived cell that is not finite shows "–"; undetermined and infinite utilisations "∞".
  Use(kMetric, false);
  auto pullout = Pullout();
  pullout->FN_p = kInf;
  pullout->FEta = -1.0;
  const std::string dump = Dump(*pullout, MechanicalContext(true));
  EXPECT_NE(dump.find("R 10.92 | 0.65 | – | 21.84 | 1.400 | ∞\n"), std::string::npos) << dump;
  auto steel = Make<calc::TSteelFailureSeismicTension_ACI318_08>();
  steel->FN_ua = 12.5;
  steel->FPhi = 0.75;
  steel->FCapacity = 22.5;
  steel->FEta = kNaN;  // no product to divide by: the factor cannot be formed
  const std::string s = Dump(*steel);
  EXPECT_NE(s.find("R 12.50 | 0.75 | – | 0.00 | 22.50\n"), std::string::npos) << s;
  EXPECT_NE(s.find("R ∞\n"), std::string::npos) << s;
}

// Every formula and head the ACI 318 writers write is one of the report's formula fixture,
// parses and typesets; the mended texts (β_V of the pry-out, the Φ_seismic forms) are new.
TEST_F(NachweisHelperACI318Test, FormulasParseAndTypeset) {
  std::set<std::string> formulas, mended;
  for (const TAciCase& c : kCases) {
    if (c.Units != kMetric || c.DecimalComma) continue;
    Use(kMetric, false);
    test::TRecordingSink sink;
    TCustomNachweisHelper::FillReport(*c.Make(), sink, c.Context);
    formulas.insert(sink.FFormulas.begin(), sink.FFormulas.end());
  }
  for (const std::string& f : formulas)
    if (f.find("β_V={V_{ua}") != std::string::npos || f.find("β_V  \\Quad") != std::string::npos ||
        (f.find("Φ_{seismic}") != std::string::npos &&
         (f.find("N_{sa}") != std::string::npos || f.find("V_{sa}") != std::string::npos ||
          f.find("N_{a0}") != std::string::npos || f.find("N_{ba}") != std::string::npos)))
      mended.insert(f);
  EXPECT_FALSE(mended.empty());
  // The fixture lists the bond formulas with the cracked symbol.
  for (const std::string& f : formulas)
    if (f.find("τ_{k,uncr}") != std::string::npos) mended.insert(f);
  test::ExpectFixtureFormulasTypeset(formulas, mended);
}

}  // namespace
}  // namespace anchor::report
