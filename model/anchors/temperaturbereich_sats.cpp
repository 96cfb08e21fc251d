/*
 * Fills SA TS 101 ranges from their own kind or from European ranges, trying the possible source
 * types in turn after the inherited part is copied.
 */
#include "model/anchors/temperaturbereich_sats.h"

namespace model {

namespace {

// The value of psi_sus,0 that TR 029 does not give.
constexpr double kPsiSus0TR029 = 0.6;

}  // namespace

void TTemperaturbereichSATS_Mech::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  // The parameter is generic so that one field list can be read from unrelated source types; each
  // must offer the readers the list asks for.
  const auto copy = [this](const auto& src) { SUITE_FIELDS(MODEL_PULLOUT_RANGE_FIELDS, MODEL_FIELD_COPY_READER) };
  if (const auto* src = dynamic_cast<const TTemperaturbereichSATS_Mech*>(&aSource))
    copy(*src);
  else if (const auto* en = dynamic_cast<const TTemperaturbereichEN1992_4Mechanical*>(&aSource))
    copy(*en);
}

void TTemperaturbereichSATS_Chem::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  const auto copy = [this](const auto& src) { SUITE_FIELDS(MODEL_BOND_RANGE_FIELDS, MODEL_FIELD_COPY_READER) };
  if (const auto* src = dynamic_cast<const TTemperaturbereichSATS_Chem*>(&aSource)) {
    copy(*src);
    FPsiSus0 = src->PsiSus0();
  } else if (const auto* en = dynamic_cast<const TTemperaturbereichEN1992_4Adhesive*>(&aSource)) {
    copy(*en);
    FPsiSus0 = en->psisus0();
  } else if (const auto* tr = dynamic_cast<const TTemperaturbereichTR029*>(&aSource)) {
    copy(*tr);
    // Set explicitly because a range being reused would otherwise keep the psi_sus,0 of its
    // earlier source.
    FPsiSus0 = kPsiSus0TR029;
  }
}

}  // namespace model
