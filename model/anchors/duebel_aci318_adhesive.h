#pragma once
// Bonded anchors (threaded rods and rebars in mortar) designed to ACI 318.

#include "model/anchors/custom_duebel_aci318.h"

namespace model {

// phi and kappa per concrete condition (dry, water-saturated, water-filled hole, submerged),
// first for continuous, then for periodic inspection.
#define TDUEBEL_ACI318_ADHESIVE_FIELDS(X, ...) \
  X(f, double, alpha_N_seis, 0.0)         \
  X(f, double, alpha_V_seis, 0.0)         \
  X(f, double, n_cr, 0.0)                 \
  X(f, double, n_uncr, 0.0)               \
  X(f, double, Phi_dry_ci, 0.0)           \
  X(f, double, kappa_dry_ci, 0.0)         \
  X(f, double, Phi_sat_ci, 0.0)           \
  X(f, double, kappa_sat_ci, 0.0)         \
  X(f, double, Phi_wf_ci, 0.0)            \
  X(f, double, kappa_wf_ci, 0.0)          \
  X(f, double, Phi_sub_ci, 0.0)           \
  X(f, double, kappa_sub_ci, 0.0)         \
  X(f, double, Phi_dry_pi, 0.0)           \
  X(f, double, kappa_dry_pi, 0.0)         \
  X(f, double, Phi_sat_pi, 0.0)           \
  X(f, double, kappa_sat_pi, 0.0)         \
  X(f, double, Phi_wf_pi, 0.0)            \
  X(f, double, kappa_wf_pi, 0.0)          \
  X(f, double, Phi_sub_pi, 0.0)           \
  X(f, double, kappa_sub_pi, 0.0)

class TDuebel_ACI318_Adhesive : public TCustomDuebel_ACI318 {
  MODEL_FIELD_MEMBERS(TDuebel_ACI318_Adhesive, TDUEBEL_ACI318_ADHESIVE_FIELDS)

 public:
  double Lambda_BondStrength() const { return flambda_BondStrength; }
  void SetLambda_BondStrength(double aValue) { flambda_BondStrength = aValue; }

  // The data sets as the bonded kind (nullptr for a set of another kind).
  TAnchorData_ACI318_Adhesive* Imperial() const { return dynamic_cast<TAnchorData_ACI318_Adhesive*>(fImperialData); }
  void SetImperial(TAnchorData_ACI318_Adhesive* aValue) { TCustomDuebel_ACI318::SetImperial(aValue); }
  TAnchorData_ACI318_Adhesive* Metric() const { return dynamic_cast<TAnchorData_ACI318_Adhesive*>(fMetricData); }
  void SetMetric(TAnchorData_ACI318_Adhesive* aValue) { TCustomDuebel_ACI318::SetMetric(aValue); }
  TAnchorData_ACI318_Adhesive* Current() const { return dynamic_cast<TAnchorData_ACI318_Adhesive*>(fCurrentData); }

  void Assign(const TDBObject& aSource) override;
  /// Steel material of a reinforcing bar.
  bool IsRebar() const override;
  /// The range of the current set for the short-term temperature.
  const TTemperaturbereichACI318* GetTemperaturbereich(double aKurzzeit) const override;

  /// The factor for the inspection and concrete condition; 0 outside the enumerations.
  double GetConditionPhi(TACI_Inspection aInspection, TACI_ConcreteCondition aConcreteCondition) const;
  double GetConditionKappa(TACI_Inspection aInspection, TACI_ConcreteCondition aConcreteCondition) const;

 protected:
  std::unique_ptr<TCustomAnchorData_ACI318> NewAnchorData() const override {
    return std::make_unique<TAnchorData_ACI318_Adhesive>();
  }

  double flambda_BondStrength = 0.0;
};

}  // namespace model
