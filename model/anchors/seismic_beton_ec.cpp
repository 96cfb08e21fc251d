#include "model/anchors/seismic_beton_ec.h"

namespace model {

void TSeismicBetonEC::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TSeismicBetonEC*>(&aSource)) {
    TSEISMICBETONEC_FIELDS(MODEL_FIELD_COPY)
  }
}

void TBrandbeanspruchungEC::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TBrandbeanspruchungEC*>(&aSource)) {
    TBRANDBEANSPRUCHUNGEC_FIELDS(MODEL_FIELD_COPY)
  }
}

}  // namespace model
