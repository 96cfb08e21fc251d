/*
 * Copies temperature ranges field by field and looks up the bond strengths of ACI 318 ranges. Each
 * Assign runs its base class first, then copies its own field list only if the source has its
 * type, so between different kinds of range just the common base fields pass over. Both bond
 * strength readers hand a table of member pointers to SelectTau, which checks the ordinals and
 * reads the chosen field.
 */
#include "model/records/temperaturbereich.h"

namespace model {

void TCustomTemperaturbereich::Assign(const TDBObject& aSource) {
  TDBObject::Assign(aSource);
  // The pointer form of dynamic_cast yields null instead of throwing, so a record that is no
  // temperature range leaves these fields as they were.
  if (const auto* s = dynamic_cast<const TCustomTemperaturbereich*>(&aSource))
    SUITE_FIELDS_COPY(TCUSTOMTEMPERATURBEREICH_FIELDS, *this, *s)
}

void TTemperaturbereichTR029::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  if (const auto* src = dynamic_cast<const TTemperaturbereichTR029*>(&aSource)) {
    SUITE_FIELDS_COPY(MODEL_BOND_RANGE_FIELDS, *this, *src)
  }
}

void TTemperaturbereichTR029Seismic::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  // The static and seismic ranges are siblings, so neither passes this cast for the other; the
  // bond values here then keep their old contents.
  if (const auto* src = dynamic_cast<const TTemperaturbereichTR029Seismic*>(&aSource)) {
    SUITE_FIELDS_COPY(MODEL_SEISMIC_BOND_RANGE_FIELDS, *this, *src)
  }
}

void TTemperaturbereichACI318::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  if (const auto* src = dynamic_cast<const TTemperaturbereichACI318*>(&aSource))
    SUITE_FIELDS_COPY(TTEMPERATURBEREICH_ACI318_FIELDS, *this, *src)
}

namespace {

using TTauField = double TTemperaturbereichACI318::*;

// The field of a bond strength by concrete condition and inspection (ordinals); 0 outside.
template <std::size_t N>
double SelectTau(const TTemperaturbereichACI318& aRange, const TTauField (&aFields)[N][2],
                 TACI_Inspection aInspection, TACI_ConcreteCondition aCondition) {
  // The unsigned cast turns a negative ordinal into a huge number, so the single upper check below
  // rejects both ends before the table is indexed.
  const auto condition = static_cast<std::size_t>(aCondition);
  const auto inspection = static_cast<std::size_t>(aInspection);
  if (condition >= N || inspection >= 2) return 0.0;
  return aRange.*aFields[condition][inspection];
}

}  // namespace

double TTemperaturbereichACI318::GetTau_Rk_cr(TACI_Inspection aInspection,
                                              TACI_ConcreteCondition aConcreteCondition) const {
  using T = TTemperaturbereichACI318;
  // Rows follow the ordinal of the concrete condition, columns that of the inspection: condition 2
  // with inspection 1 reads FTau_Rk_cr_wf_pi. The field list has sub before wf, the table wf
  // before sub; reordering rows or enumerators would silently return another strength.
  static constexpr TTauField kFields[4][2] = {
      {&T::FTau_Rk_cr_dry_ci, &T::FTau_Rk_cr_dry_pi},  // ccDry
      {&T::FTau_Rk_cr_sat_ci, &T::FTau_Rk_cr_sat_pi},  // ccWaterSaturated
      {&T::FTau_Rk_cr_wf_ci, &T::FTau_Rk_cr_wf_pi},    // ccWaterFilledHoles
      {&T::FTau_Rk_cr_sub_ci, &T::FTau_Rk_cr_sub_pi},  // ccSubmerged
  };
  return SelectTau(*this, kFields, aInspection, aConcreteCondition);
}

double TTemperaturbereichACI318::GetTau_Rk_ucr(TACI_Inspection aInspection,
                                               TACI_ConcreteCondition aConcreteCondition) const {
  using T = TTemperaturbereichACI318;
  // Same layout as the cracked table: condition 3 with inspection 0 reads FTau_Rk_ucr_sub_ci.
  static constexpr TTauField kFields[4][2] = {
      {&T::FTau_Rk_ucr_dry_ci, &T::FTau_Rk_ucr_dry_pi},
      {&T::FTau_Rk_ucr_sat_ci, &T::FTau_Rk_ucr_sat_pi},
      {&T::FTau_Rk_ucr_wf_ci, &T::FTau_Rk_ucr_wf_pi},
      {&T::FTau_Rk_ucr_sub_ci, &T::FTau_Rk_ucr_sub_pi},
  };
  return SelectTau(*this, kFields, aInspection, aConcreteCondition);
}

void TTemperaturbereichEN1992_4Mechanical::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  if (const auto* src = dynamic_cast<const TTemperaturbereichEN1992_4Mechanical*>(&aSource)) {
    SUITE_FIELDS_COPY(MODEL_PULLOUT_RANGE_FIELDS, *this, *src)
  }
}

void TTemperaturbereichEN1992_4Adhesive::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  // A TR029 range fails this cast although its bond fields bear the same names, since the two
  // classes share only the common base.
  if (const auto* src = dynamic_cast<const TTemperaturbereichEN1992_4Adhesive*>(&aSource)) {
    SUITE_FIELDS_COPY(TTEMPERATURBEREICH_EN1992_4_ADHESIVE_FIELDS, *this, *src)
  }
}

void TTemperaturbereichEN1992_4AdhesiveSeismic::Assign(const TDBObject& aSource) {
  TCustomTemperaturbereich::Assign(aSource);
  if (const auto* src = dynamic_cast<const TTemperaturbereichEN1992_4AdhesiveSeismic*>(&aSource)) {
    SUITE_FIELDS_COPY(TTEMPERATURBEREICH_EN1992_4_ADHESIVE_SEISMIC_FIELDS, *this, *src)
  }
}

}  // namespace model
