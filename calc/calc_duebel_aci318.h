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

#define TCustomCalcDuebelACI318_FIELDS(X, X_FIELD, ...) \
  X(F, double, k_ucr, 0.0) \
  X(F, double, k_cr, 0.0) \
  X(F, double, d, 0.0) \
  X(F, model::TACI_AnchorCategory, fAnchorCategory, model::TACI_AnchorCategory::acPostInstalled_Cat1) \
  X(F, model::TSteelDuctility, SteelDuctility, model::TSteelDuctility::sdDuctile) \
  X(F, double, V_sa, 0.0) \
  X(F, double, N_sa, 0.0) \
  X(F, std::string, k_cp, "0") /* formula in hef */ \
  X(F, double, Lambda_Concrete, 0.0) /* 0 or less: not given */ \
  X(F, double, d_bit, 0.0) \
  X(F, std::string, h_min, "0") /* formula in hef and d0 */ \
  X(F, bool, IsPostInstalledAnchor, true) \
  X(F, double, fu, 0.0)

class TCustomCalcDuebelACI318 : public TCustomCalcAnchor {
 public:
  CALC_FIELD_MEMBERS(TCustomCalcDuebelACI318_FIELDS)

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

#define TCalcDuebelACI318_Mechanic_FIELDS(X, X_FIELD, ...) \
  X(F, double, n_cr, 0.0) \
  X(F, double, n_uncr, 0.0) \
  X(F, double, N_eq, 0.0) \
  X(F, double, N_p_cr, 0.0) \
  X(F, double, N_p_uncr, 0.0) \
  X(F, model::TInstallationType, InstallationType, model::TInstallationType::itOther) \
  X(F, double, h_ef, 0.0) \
  X(F, double, V_eq, 0.0) \
  X(F, double, ccr, 0.0)

class TCalcDuebelACI318_Mechanic : public TCustomCalcDuebelACI318 {
 public:
  CALC_FIELD_MEMBERS(TCalcDuebelACI318_Mechanic_FIELDS)
};

#define TCalcDuebelACI318_Adhesive_FIELDS(X, X_FIELD, ...) \
  X(F, double, Tau_uncr, 0.0) \
  X(F, double, Lambda_BondStrength, 0.0) /* 0 or less: not given */ \
  X(F, double, h_ef_min, 0.0) \
  X(F, double, k_sust, 0.0) \
  X(F, double, k_phi_bondstrength, 0.0) \
  X(F, double, h_ef_max, 0.0) \
  X(F, double, ConditionPhi, 0.0) \
  X(F, double, Tau_cr, 0.0) \
  X(F, double, Alpha_v_seis, 0.0) \
  X(F, double, Alpha_n_seis, 0.0) \
  X(F, double, n_cr, 0.0) \
  X(F, double, n_uncr, 0.0)

class TCalcDuebelACI318_Adhesive : public TCustomCalcDuebelACI318 {
 public:
  CALC_FIELD_MEMBERS(TCalcDuebelACI318_Adhesive_FIELDS)
};

// --- persisted form ---

CALC_FIELDS_DESCRIBE(TCustomCalcDuebelACI318, "CalcDuebelACI318", TCustomCalcAnchor, TCustomCalcDuebelACI318_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcDuebelACI318_Mechanic, "CalcDuebelACI318", TCustomCalcDuebelACI318, TCalcDuebelACI318_Mechanic_FIELDS)

CALC_FIELDS_DESCRIBE(TCalcDuebelACI318_Adhesive, "CalcDuebelACI318", TCustomCalcDuebelACI318, TCalcDuebelACI318_Adhesive_FIELDS)

}  // namespace calc
