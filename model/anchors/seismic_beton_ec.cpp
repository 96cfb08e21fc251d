/*
 * Copies seismic and fire records: the TDBObject part from any source, the listed fields when the
 * source is of the same class or derives from it.
 */
#include "model/anchors/seismic_beton_ec.h"

namespace model {

void TSeismicBetonEC::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TSeismicBetonEC*>(&aSource)) {
    SUITE_FIELDS_COPY(TSEISMICBETONEC_FIELDS, *this, *src)
  }
}

void TBrandbeanspruchungEC::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TBrandbeanspruchungEC*>(&aSource)) {
    SUITE_FIELDS_COPY(TBRANDBEANSPRUCHUNGEC_FIELDS, *this, *src)
  }
}

}  // namespace model
