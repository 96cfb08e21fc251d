/*
 * Hands the source to the base class first, then copies the listed fields and temperature ranges
 * only from an anchor of this class.
 */
#include "model/anchors/duebel_en1992_4_adhesive.h"

namespace model {

void TDuebel_EN1992_4Adhesive::Assign(const TDBObject& aSource) {
  TCustomDuebelEN1992_4::Assign(aSource);
  const auto* src = dynamic_cast<const TDuebel_EN1992_4Adhesive*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TDUEBEL_EN1992_4ADHESIVE_FIELDS, *this, *src)
  FTemperaturbereiche.AssignReferences(src->FTemperaturbereiche);
}

}  // namespace model
