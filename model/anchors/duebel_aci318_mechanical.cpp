/*
 * Copies mechanical ACI 318 anchors and works out their nominal embedment from the current data
 * set, falling back to the embedment depth passed in.
 */
#include "model/anchors/duebel_aci318_mechanical.h"

namespace model {

void TDuebel_ACI318_Mechanical::Assign(const TDBObject& aSource) {
  TCustomDuebel_ACI318::Assign(aSource);
  const auto* src = dynamic_cast<const TDuebel_ACI318_Mechanical*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TDUEBEL_ACI318_MECHANICAL_FIELDS, *this, *src)
}

TLengthCustomValue TDuebel_ACI318_Mechanical::GetHnom(const TLengthCustomValue& aEinbindetiefe,
                                                      const TLengthCustomValue& atfix) const {
  const auto* current = dynamic_cast<const TAnchorData_ACI318_Mechanical*>(&CurrentData());
  if (current == nullptr) throw EAnchorDataMissing("The ACI 318 mechanical anchor has no mechanical data set");
  // A stored 0 means no separate value: the argument goes back with its own unit, while a stored
  // 2.5 is returned as 2.5 in CurrentUnit().
  if (current->h_nom() == 0.0) return aEinbindetiefe;
  TLengthCustomValue result;
  result.SetValueAndUnit(current->h_nom(), CurrentUnit());
  return result;
}

}  // namespace model
