#pragma once
// Calculation anchors of the ACI 318 library (unit CalcDuebelACI318): the extract of an ACI 318
// product anchor and its current data set. Same JSON form as every calculation anchor (own
// fields first, then the base classes'). Formula data travel as their texts (decimal comma);
// the library evaluates them.

#include "calc/calc_duebel.h"

#include <string>

namespace model {
class TExpressionParser;
}

namespace calc {

class TCustomCalcDuebelACI318 : public TCustomCalcAnchor {
 public:
  CALC_PROPERTY(double, k_ucr, 0.0);
  CALC_PROPERTY(double, k_cr, 0.0);
  CALC_PROPERTY(double, d, 0.0);
  CALC_PROPERTY(model::TACI_AnchorCategory, fAnchorCategory, model::TACI_AnchorCategory::acPostInstalled_Cat1);
  CALC_PROPERTY(model::TSteelDuctility, SteelDuctility, model::TSteelDuctility::sdDuctile);
  CALC_PROPERTY(double, V_sa, 0.0);
  CALC_PROPERTY(double, N_sa, 0.0);
  CALC_PROPERTY(std::string, k_cp, "0");  // formula in hef
  CALC_PROPERTY(double, Lambda_Concrete, 0.0);  // 0 or less: not given
  CALC_PROPERTY(double, d_bit, 0.0);
  CALC_PROPERTY(std::string, h_min, "0");  // formula in hef and d0
  CALC_PROPERTY(bool, IsPostInstalledAnchor, true);
  CALC_PROPERTY(double, fu, 0.0);

 public:
  /// Minimum member thickness at depth h_ef (formula Fh_min in "hef" and "d0" = Fd_bit).
  double Get_h_min(double h_ef) const;
  /// Pry-out factor k_cp at depth h_ef (formula Fk_cp in "hef").
  double Get_k_cp(double h_ef) const;
  /// The number format of the product formulas: decimal comma, "." grouping, ";" between
  /// arguments, whatever the locale.
  static void SetupParser(model::TExpressionParser& aParser);

  // Strength reduction factors by load-factor set; 0 where the set has none (CSA A23.3 and
  // values outside the enumeration), which the steps must treat as "not possible".
  double Get_phi_Steel_Tension(model::TAmerica_LoadFactors aLoadFactors) const;
  double Get_phi_Steel_Shear(model::TAmerica_LoadFactors aLoadFactors) const;
  double Get_phi_Concrete_Tension(model::TAmerica_LoadFactors aLoadFactors, bool aSupplementaryReinforcement) const;
  double Get_phi_Concrete_Shear(model::TAmerica_LoadFactors aLoadFactors, bool aSupplementaryReinforcement) const;
};

class TCalcDuebelACI318_Mechanic : public TCustomCalcDuebelACI318 {
 public:
  CALC_PROPERTY(double, n_cr, 0.0);
  CALC_PROPERTY(double, n_uncr, 0.0);
  CALC_PROPERTY(double, N_eq, 0.0);
  CALC_PROPERTY(double, N_p_cr, 0.0);
  CALC_PROPERTY(double, N_p_uncr, 0.0);
  CALC_PROPERTY(model::TInstallationType, InstallationType, model::TInstallationType::itOther);
  CALC_PROPERTY(double, h_ef, 0.0);
  CALC_PROPERTY(double, V_eq, 0.0);
  CALC_PROPERTY(double, ccr, 0.0);
};

class TCalcDuebelACI318_Adhesive : public TCustomCalcDuebelACI318 {
 public:
  CALC_PROPERTY(double, Tau_uncr, 0.0);
  CALC_PROPERTY(double, Lambda_BondStrength, 0.0);  // 0 or less: not given
  CALC_PROPERTY(double, h_ef_min, 0.0);
  CALC_PROPERTY(double, k_sust, 0.0);
  CALC_PROPERTY(double, k_phi_bondstrength, 0.0);
  CALC_PROPERTY(double, h_ef_max, 0.0);
  CALC_PROPERTY(double, ConditionPhi, 0.0);
  CALC_PROPERTY(double, Tau_cr, 0.0);
  CALC_PROPERTY(double, Alpha_v_seis, 0.0);
  CALC_PROPERTY(double, Alpha_n_seis, 0.0);
  CALC_PROPERTY(double, n_cr, 0.0);
  CALC_PROPERTY(double, n_uncr, 0.0);
};

// --- persisted form ---

PERSIST_CLASS(TCustomCalcDuebelACI318, "CalcDuebelACI318", TCustomCalcAnchor) {
  using T = TCustomCalcDuebelACI318;
  d.Field("Fk_ucr", &T::Fk_ucr);
  d.Field("Fk_cr", &T::Fk_cr);
  d.Field("Fd", &T::Fd);
  d.Field("FfAnchorCategory", &T::FfAnchorCategory);
  d.Field("FSteelDuctility", &T::FSteelDuctility);
  d.Field("FV_sa", &T::FV_sa);
  d.Field("FN_sa", &T::FN_sa);
  d.Field("Fk_cp", &T::Fk_cp);
  d.Field("FLambda_Concrete", &T::FLambda_Concrete);
  d.Field("Fd_bit", &T::Fd_bit);
  d.Field("Fh_min", &T::Fh_min);
  d.Field("FIsPostInstalledAnchor", &T::FIsPostInstalledAnchor);
  d.Field("Ffu", &T::Ffu);
}

PERSIST_CLASS(TCalcDuebelACI318_Mechanic, "CalcDuebelACI318", TCustomCalcDuebelACI318) {
  using T = TCalcDuebelACI318_Mechanic;
  d.Field("Fn_cr", &T::Fn_cr);
  d.Field("Fn_uncr", &T::Fn_uncr);
  d.Field("FN_eq", &T::FN_eq);
  d.Field("FN_p_cr", &T::FN_p_cr);
  d.Field("FN_p_uncr", &T::FN_p_uncr);
  d.Field("FInstallationType", &T::FInstallationType);
  d.Field("Fh_ef", &T::Fh_ef);
  d.Field("FV_eq", &T::FV_eq);
  d.Field("Fccr", &T::Fccr);
}

PERSIST_CLASS(TCalcDuebelACI318_Adhesive, "CalcDuebelACI318", TCustomCalcDuebelACI318) {
  using T = TCalcDuebelACI318_Adhesive;
  d.Field("FTau_uncr", &T::FTau_uncr);
  d.Field("FLambda_BondStrength", &T::FLambda_BondStrength);
  d.Field("Fh_ef_min", &T::Fh_ef_min);
  d.Field("Fk_sust", &T::Fk_sust);
  d.Field("Fk_phi_bondstrength", &T::Fk_phi_bondstrength);
  d.Field("Fh_ef_max", &T::Fh_ef_max);
  d.Field("FConditionPhi", &T::FConditionPhi);
  d.Field("FTau_cr", &T::FTau_cr);
  d.Field("FAlpha_v_seis", &T::FAlpha_v_seis);
  d.Field("FAlpha_n_seis", &T::FAlpha_n_seis);
  d.Field("Fn_cr", &T::Fn_cr);
  d.Field("Fn_uncr", &T::Fn_uncr);
}

}  // namespace calc
