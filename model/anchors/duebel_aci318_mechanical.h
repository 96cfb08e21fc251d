#pragma once
// Mechanical anchors (expansion, undercut, ...) designed to ACI 318.

#include "model/anchors/custom_duebel_aci318.h"

namespace model {

// FHasVariableVerankerungstiefe hides the anchor's field of the same name
// (TCustomDuebel::HasVariableVerankerungstiefe()).
#define TDUEBEL_ACI318_MECHANICAL_FIELDS(X, ...)                        \
  X(f, bool, PullOutUsesConcreteFactor, false)                          \
  X(f, bool, AllowedOverhead, false)                                    \
  X(f, bool, AllowedInWall, false)                                      \
  X(f, TInstallationType, InstallationType, TInstallationType::itOther) \
  X(f, double, n_cr, 0.0)                                               \
  X(f, double, n_uncr, 0.0)                                             \
  X(F, bool, HasVariableVerankerungstiefe, false)

class TDuebel_ACI318_Mechanical : public TCustomDuebel_ACI318 {
  MODEL_FIELD_MEMBERS(TDuebel_ACI318_Mechanical, TDUEBEL_ACI318_MECHANICAL_FIELDS)

 public:
  // The data sets as the mechanical kind (nullptr for a set of another kind).
  TAnchorData_ACI318_Mechanical* Imperial() const {
    return dynamic_cast<TAnchorData_ACI318_Mechanical*>(fImperialData);
  }
  void SetImperial(TAnchorData_ACI318_Mechanical* aValue) { TCustomDuebel_ACI318::SetImperial(aValue); }
  TAnchorData_ACI318_Mechanical* Metric() const { return dynamic_cast<TAnchorData_ACI318_Mechanical*>(fMetricData); }
  void SetMetric(TAnchorData_ACI318_Mechanical* aValue) { TCustomDuebel_ACI318::SetMetric(aValue); }
  TAnchorData_ACI318_Mechanical* Current() const {
    return dynamic_cast<TAnchorData_ACI318_Mechanical*>(fCurrentData);
  }

  void Assign(const TDBObject& aSource) override;
  /// h_nom of the current set in its unit (inches unless it is the metric set); the
  /// embedment depth when h_nom is 0.
  TLengthCustomValue GetHnom(const TLengthCustomValue& aEinbindetiefe, const TLengthCustomValue& atfix) const override;

 protected:
  std::unique_ptr<TCustomAnchorData_ACI318> NewAnchorData() const override {
    return std::make_unique<TAnchorData_ACI318_Mechanical>();
  }
};

}  // namespace model
