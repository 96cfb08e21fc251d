#include "model/anchors/seismic_records.h"

namespace model {

bool IsSeismicKategorie(const TSeismicBetonEC* aSeismic, TErdbebenLeistungskategorieType aErdbebentyp) {
  if (aSeismic == nullptr) return false;
  switch (aErdbebentyp) {
    case TErdbebenLeistungskategorieType::elktC1: return aSeismic->GeeignetFuerSeismicC1();
    case TErdbebenLeistungskategorieType::elktC2: return aSeismic->GeeignetFuerSeismicC2();
  }
  return false;
}

TBohrverfahrenTypeSet SeismicBohrverfahren(const TSeismicBetonEC* aSeismic) {
  return aSeismic == nullptr ? TBohrverfahrenTypeSet{} : aSeismic->Bohrverfahren();
}

void TSeismicTR029::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  const auto* src = dynamic_cast<const TSeismicTR029*>(&aSource);
  if (src == nullptr || src == this) return;
  TSEISMICTR029_FIELDS(MODEL_FIELD_COPY)
  FTemperaturbereicheC1.Assign(src->FTemperaturbereicheC1);
  FTemperaturbereicheC2.Assign(src->FTemperaturbereicheC2);
}

void TSeismicEN1992_4Adhesive::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  const auto* src = dynamic_cast<const TSeismicEN1992_4Adhesive*>(&aSource);
  if (src == nullptr || src == this) return;
  TSEISMICEN1992_4ADHESIVE_FIELDS(MODEL_FIELD_COPY)
  FTemperaturbereicheC1.Assign(src->FTemperaturbereicheC1);
  FTemperaturbereicheC2.Assign(src->FTemperaturbereicheC2);
}

void TSeismicEN1992_4Mechanical::Assign(const TDBObject& aSource) {
  TSeismicBetonEC::Assign(aSource);
  if (const auto* src = dynamic_cast<const TSeismicEN1992_4Mechanical*>(&aSource)) {
    TSEISMICEN1992_4MECHANICAL_FIELDS(MODEL_FIELD_COPY)
  }
}

void TDynamicEN1992_4Mechanical::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  if (const auto* src = dynamic_cast<const TDynamicEN1992_4Mechanical*>(&aSource)) {
    TDYNAMICEN1992_4MECHANICAL_FIELDS(MODEL_FIELD_COPY)
  }
}

}  // namespace model
