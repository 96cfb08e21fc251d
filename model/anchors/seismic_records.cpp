/*
 * Answers suitability and drilling-method questions for a record that may be absent, and copies
 * the seismic and fatigue records. Each Assign runs its base class first and takes its own fields
 * when the source's dynamic type fits, so a seismic source of a sibling class still passes on the
 * shared seismic fields.
 */
#include "model/anchors/seismic_records.h"

namespace model {

bool IsSeismicKategorie(const TSeismicBetonEC* aSeismic, TErdbebenLeistungskategorieType aErdbebentyp) {
  if (aSeismic == nullptr) return false;
  switch (aErdbebentyp) {
    case TErdbebenLeistungskategorieType::elktC1: return aSeismic->GeeignetFuerSeismicC1();
    case TErdbebenLeistungskategorieType::elktC2: return aSeismic->GeeignetFuerSeismicC2();
  }
  // Reached for a value that is neither C1 nor C2, such as another ordinal cast to the enum.
  return false;
}

TBohrverfahrenTypeSet SeismicBohrverfahren(const TSeismicBetonEC* aSeismic) {
  return aSeismic == nullptr ? TBohrverfahrenTypeSet{} : aSeismic->Bohrverfahren();
}

void TSeismicTR029::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  const auto* src = dynamic_cast<const TSeismicTR029*>(&aSource);
  // A TSeismicEN1992_4Adhesive source ends here: its shared fields are already taken, while the
  // alpha fields and both lists keep their old contents. Self-assignment also ends here, so no
  // list is assigned from itself.
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TSEISMICTR029_FIELDS, *this, *src)
  FTemperaturbereicheC1.Assign(src->FTemperaturbereicheC1);
  FTemperaturbereicheC2.Assign(src->FTemperaturbereicheC2);
}

void TSeismicEN1992_4Adhesive::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  const auto* src = dynamic_cast<const TSeismicEN1992_4Adhesive*>(&aSource);
  if (src == nullptr || src == this) return;
  SUITE_FIELDS_COPY(TSEISMICEN1992_4ADHESIVE_FIELDS, *this, *src)
  FTemperaturbereicheC1.Assign(src->FTemperaturbereicheC1);
  FTemperaturbereicheC2.Assign(src->FTemperaturbereicheC2);
}

void TSeismicEN1992_4Mechanical::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  if (const auto* src = dynamic_cast<const TSeismicEN1992_4Mechanical*>(&aSource)) {
    SUITE_FIELDS_COPY(TSEISMICEN1992_4MECHANICAL_FIELDS, *this, *src)
  }
}

void TDynamicEN1992_4Mechanical::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TDynamicEN1992_4Mechanical*>(&aSource)) {
    SUITE_FIELDS_COPY(TDYNAMICEN1992_4MECHANICAL_FIELDS, *this, *src)
  }
}

}  // namespace model
