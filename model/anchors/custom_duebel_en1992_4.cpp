/*
 * Assign copies the European base data first, then the EN 1992-4 fields and psi table if the
 * source has them.
 */
#include "model/anchors/custom_duebel_en1992_4.h"

namespace model {

void TCustomDuebelEN1992_4::Assign(const TDBObject& aSource) {
  TCustomDuebelEU::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelEN1992_4*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBELEN1992_4_FIELDS, *this, *src)
  AssignPsiValues(*src);
}

}  // namespace model
