/*
 * Assign hands the source to the base class first and then, only if it is another American anchor,
 * copies the listed fields and the lambda factor.
 */
#include "model/anchors/custom_duebel_america.h"

namespace model {

void TCustomDuebelAmerica::Assign(const TDBObject& aSource) {
  TCustomDuebel::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelAmerica*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TCUSTOMDUEBELAMERICA_FIELDS, *this, *src)
  flambda_concrete = src->flambda_concrete;
}

}  // namespace model
