/*
 * Copies bonded ACI 318 anchors and answers three questions about them: whether the steel is a
 * rebar grade, which temperature range applies, and which phi or kappa belongs to an inspection
 * and concrete condition. The factor getters first pick the inspection group, then let ByCondition
 * pick one of its four values.
 */
#include "model/anchors/duebel_aci318_adhesive.h"

namespace model {

void TDuebel_ACI318_Adhesive::Assign(const TDBObject& aSource) {
  TCustomDuebel_ACI318::Assign(aSource);
  // The base class has already taken its part from the source, so another kind of anchor ends here
  // with this class's own fields unchanged.
  const auto* src = dynamic_cast<const TDuebel_ACI318_Adhesive*>(&aSource);
  if (src == nullptr || src == this) return;
  // The bond strength lambda is not in the field list and needs its own copy line below.
  SUITE_FIELDS_COPY(TDUEBEL_ACI318_ADHESIVE_FIELDS, *this, *src)
  flambda_BondStrength = src->flambda_BondStrength;
}

bool TDuebel_ACI318_Adhesive::IsRebar() const {
  using enum TMaterialType;
  return FMaterial == matBSt || FMaterial == matCarbonSteel_ASTM_A_615 || FMaterial == matCAN_CSA_G30_18;
}

const TTemperaturbereichACI318* TDuebel_ACI318_Adhesive::GetTemperaturbereich(double aKurzzeit) const {
  const auto* current = dynamic_cast<const TAnchorData_ACI318_Adhesive*>(&CurrentData());
  // The current set may be of another kind; the cast then gives nullptr, and the call ends in an
  // exception instead of a null range.
  if (current == nullptr) throw EAnchorDataMissing("The ACI 318 bonded anchor has no bonded data set");
  return current->Temperaturbereiche().GetTemperaturbereich(aKurzzeit);
}

namespace {

// Callers must pass the values in the order dry, saturated, water-filled, submerged; as they share
// one type, a swap would still compile.
template <class T>
double ByCondition(TACI_ConcreteCondition aCondition, const T& aDry, const T& aSat, const T& aWf, const T& aSub) {
  switch (aCondition) {
    case TACI_ConcreteCondition::ccDry: return aDry;
    case TACI_ConcreteCondition::ccWaterSaturated: return aSat;
    case TACI_ConcreteCondition::ccWaterFilledHoles: return aWf;
    case TACI_ConcreteCondition::ccSubmerged: return aSub;
  }
  // Reached only by a value outside the four enumerators.
  return 0.0;
}

}  // namespace

// Continuous inspection with ccSubmerged, for example, gives fPhi_sub_ci.
double TDuebel_ACI318_Adhesive::GetConditionPhi(TACI_Inspection aInspection,
                                                TACI_ConcreteCondition aConcreteCondition) const {
  switch (aInspection) {
    case TACI_Inspection::inContinuous:
      return ByCondition(aConcreteCondition, fPhi_dry_ci, fPhi_sat_ci, fPhi_wf_ci, fPhi_sub_ci);
    case TACI_Inspection::inPeriodic:
      return ByCondition(aConcreteCondition, fPhi_dry_pi, fPhi_sat_pi, fPhi_wf_pi, fPhi_sub_pi);
  }
  return 0.0;
}

double TDuebel_ACI318_Adhesive::GetConditionKappa(TACI_Inspection aInspection,
                                                  TACI_ConcreteCondition aConcreteCondition) const {
  switch (aInspection) {
    case TACI_Inspection::inContinuous:
      return ByCondition(aConcreteCondition, fkappa_dry_ci, fkappa_sat_ci, fkappa_wf_ci, fkappa_sub_ci);
    case TACI_Inspection::inPeriodic:
      return ByCondition(aConcreteCondition, fkappa_dry_pi, fkappa_sat_pi, fkappa_wf_pi, fkappa_sub_pi);
  }
  return 0.0;
}

}  // namespace model
