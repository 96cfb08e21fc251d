#pragma once
// The small rules every ACI 318 verification step shares: strength reduction factors by
// load-factor set, the concrete strength and its limits, k1/k2, the lightweight factor lambda_a,
// the modification factors psi, c_ac, V_b and the bond-stress rules of adhesive anchors.
// Lengths, forces and stresses are in the unit system of the call (mm, N, N/mm² or in, lbf,
// psi); factors are plain numbers. 0 marks a load-factor set, category or unit system the
// rules do not cover: the steps must then report the verification as not possible.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/custom_nachweis.h"
#include "calc/nachweise_aci318.h"
#include "calc/schnittkraft.h"

#include <string>

namespace engines::aci318 {

enum class TEditionACI318 { ed2008, ed2011, ed2014 };

class TFactorsACI318 {
 public:
  TFactorsACI318(const calc::TCustomCalcParameterACI318& aParameter, const calc::TCustomCalcDuebelACI318& aDuebel,
                 TEditionACI318 aEdition);

  bool IsMetric() const;
  bool IsAdhesive() const { return FAdhesive != nullptr; }
  /// The load-factor set has strength reduction factors (CSA A23.3 has none here).
  bool HasPhiFactors() const;

  double Get_k_c() const;
  double Get_k_c(bool aCracked) const;
  /// f'c limited to 8000 psi (post-installed) or 10000 psi (cast-in).
  double Get_f_c() const;
  double GetMinStrength() const;
  double Get_k1() const;
  double Get_k2() const;
  double GetGroutFactor() const;

  double GetPhiSteelTension() const;
  double GetPhiSteelShear() const;
  double GetPhiConcreteTension() const;
  double GetPhiConcreteShear() const;
  double GetPhiPullout() const;
  /// 2011/2014: by the seismic tension type; 2008: GetSeismicStrengthFactor.
  double GetSeismicTensionFactor() const;
  /// 2008: GetSeismicStrengthFactor. 2011/2014: 1.0, whatever the shear type: ACI 318-11 D.3.3.5
  /// and 318-14 17.2.3.5 reduce no shear strength; their 0.75 is for concrete-governed tension.
  double GetSeismicShearFactor() const;
  /// ACI 318-08 D.3.3.3: in the seismic design categories C to F every design strength (steel,
  /// breakout, pull-out, bond, edge, pry-out) is taken as 0.75 phi, whatever the seismic tension
  /// type; 1.0 otherwise. The 2011 and 2014 editions replaced this by the per-mode rules above.
  double GetSeismicStrengthFactor() const;
  /// Seismic design category C, D, E or F.
  bool IsHighSeismicCategory() const;
  /// A high seismic design category with a seismic tension type other than none.
  bool IsSeismicDesign() const;
  /// ACI 318-08 in a high seismic design category: D.3.3 governs a seismic combination by the
  /// design category alone, so it takes the seismic steps (0.75 phi, N_eq) even when the tension
  /// or shear type is none.
  bool IsSeismicCategory08() const;

  /// The utilisation rule of every step: load * 100 / capacity, carried out. A capacity of
  /// zero (no phi for the load-factor set, no strength) makes the verification not possible
  /// (utilisation -1, not carried out), so a candidate never passes on it.
  static void SetUtilisation(calc::TCustomNachweis& aNachweis, double aLoad);
  /// The plausibility text for a load-factor set without strength reduction factors.
  std::string UnsupportedLoadFactorsText() const;

  double Get_lambda_a(bool aConcrete) const;

  static double Get_psi_c_N() { return 1.0; }
  /// e'_x, e'_y: eccentricities of the tension resultant; x = 3 h_ef (cone) or s_Na (bond).
  static double Get_psi_ec_N(double aEx, double aEy, double aX);
  /// The same from a force set: e' between the tension resultant and the centroid of the
  /// anchors in tension.
  static double Get_psi_ec_N(const calc::TSchnittkraefte& aSet, double aX);
  static double Get_psi_ec_Shear(double aE, double aX);
  /// The same from a force set: e is the distance from the centroid of the shear anchors to the
  /// line of the summed shear (ΣVy, ΣVz) through the shear centre.
  static double Get_psi_ec_Shear(const calc::TSchnittkraefte& aSet, double aX);
  static double Get_psi_ed_N(double aCaMin, double aX);
  double Get_psi_cp_N(double aCac, double aCaMin, double aHef) const;
  static double Get_psi_ed_V(double aCa2, double aCa1);
  /// aH: member thickness.
  static double Get_psi_h_V(double aCa1, double aH);
  double Get_psi_c_V() const;
  /// ψ_ec,V of an edge row: 1 / (1 + 2 e_V / (3 c_a1)), e_V from the moment of the row's shear
  /// towards and along the edge about its mean position (stored in FeV); c_a1 is v's.
  static double Get_psi_ec_V(const calc::TSchnittkraefte& aRow, calc::TCustomConcreteEdgeFailure_ACI318& v);

  /// Critical edge distance for member thickness aH and embedment aDepth.
  double Get_c_ac(double aH, double aDepth) const;

  /// Basic edge breakout strength (N or lbf); also gives lambda and k1, k2 used.
  struct TVb { double V_b, lambda, k1, k2; };
  TVb Get_V_b(double aLe, double aDa, double aFc, double aCa1) const;

  // Bond (adhesive anchors only; 0 for a mechanical anchor).
  /// f'c for bond: FCompressiveStrength limited to 55 N/mm² or 8000 psi.
  double GetBondStrength_f_c() const;
  double GetTau_uncr() const;
  double GetTau_cr() const;
  double GetTau() const;
  double GetTau_max(bool aCracked, double aDepth) const;
  double Get_kappa() const;
  double GetConditionPhi() const;
  double Get_k_sust() const;
  /// s_Na = 2 c_Na from the unreduced bond stress κ τ_uncr' (ACI 318-11 D-21, 318-14
  /// 17.4.5.1d): the seismic α_N,seis and k_sust reduce the bond strength, not the critical
  /// distance. aHef: the embedment depth (upper limit 3 h_ef of the 2008 edition).
  double Get_s_Na(double aHef) const;
  double Get_c_Na(double aHef) const { return Get_s_Na(aHef) / 2.0; }
  double Get_psi_cp_Na(double aCaMin, double aCNa, double aH, double aDepth) const;
  /// 2008: group factor for n anchors with largest spacing aS (taken as s_Na where larger).
  double Get_psi_g_Na(int aN, double aS, double aSNa, double aDepth) const;

  double GetHefStep() const { return IsMetric() ? 1.0 : 0.125; }
  double GetHefMaxStep() const { return IsMetric() ? 1.0 : 0.03125; }

 private:
  double Convert_psi(double aPsi) const;  // psi to the unit of the call

  const calc::TCustomCalcParameterACI318& FParameter;
  const calc::TCustomCalcDuebelACI318& FDuebel;
  const calc::TCalcDuebelACI318_Mechanic* FMechanic;
  const calc::TCalcDuebelACI318_Adhesive* FAdhesive;
  TEditionACI318 FEdition;
};

}  // namespace engines::aci318
