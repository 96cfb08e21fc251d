#include "model/anchors/custom_duebel_america.h"

namespace model {

void TCustomDuebelAmerica::Assign(const TDBObject& aSource) {
  TCustomDuebel::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebelAmerica*>(&aSource);
  if (src == nullptr || src == this) return;
  TCUSTOMDUEBELAMERICA_FIELDS(MODEL_FIELD_COPY)
  flambda_concrete = src->flambda_concrete;
}

}  // namespace model
