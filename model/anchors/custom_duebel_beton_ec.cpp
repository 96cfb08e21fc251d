/*
 * Copies the concrete data layer by layer: each Assign calls its base class first, then adds its
 * own fields if the source has that layer. A source without it leaves those fields unchanged.
 */
#include "model/anchors/custom_duebel_beton_ec.h"

namespace model {

void TCustomDuebelSimpleConcreteEC::Assign(const TDBObject& aSource) {
  TCustomDuebelEU::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelSimpleConcreteEC*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBELSIMPLECONCRETEEC_FIELDS, *this, *src)
}

void TCustomDuebelBetonEC::Assign(const TDBObject& aSource) {
  TCustomDuebelSimpleConcreteEC::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelBetonEC*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBELBETONEC_FIELDS, *this, *src)
  AssignPsiValues(*src);
}

}  // namespace model
