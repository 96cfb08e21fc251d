/*
 * Gives calculation anchors their JSON form and answers the questions put to their data: remaining
 * fixture thickness, matching temperature range, stainless material.
 */
#include "calc/calc_duebel.h"

#include "calc/calc_json.h"
#include "core/base/tolerance.h"

namespace calc {

// --- TCustomCalcAnchor ---

std::string TCustomCalcAnchor::ToJson() const {
  // Uses the same back end as FromJson, so the text can be read back there.
  return CalcJson_Save(persistence::InstanceOf(const_cast<TCustomCalcAnchor&>(*this)), TCalcJsonBackEnd::cjbPlatform);
}

void TCustomCalcAnchor::FromJson(std::string_view aValue, TCalcJsonTarget aTargetKind) {
  CalcJson_Load(aValue, persistence::InstanceOf(*this), TCalcJsonBackEnd::cjbPlatform, aTargetKind);
}

double TCustomCalcAnchor::GetTfixmax(double ahef) const {
  // Zero means derived: length 100, unusable 5 and ahef 60 leave 35. The infinite default isn't
  // zero and is returned as it is.
  if (!core::IsZero(FLaenge_Befestigung)) return FLaenge_Befestigung;
  return FLaenge - FLaenge_Unbenutzbar - ahef;
}

// --- TTemperatureRangeList ---

TTemperatureRange* TTemperatureRangeList::GetByTemperature(double aLongTermTemperature,
                                                           double aShortTermTemperature) const {
  TTemperatureRange* result = nullptr;
  for (TTemperatureRange* range : *this) {
    if (core::CompareValue(range->FLongTermTemperature, aLongTermTemperature) < 0 ||
        core::CompareValue(range->FShortTermTemperature, aShortTermTemperature) < 0)
      continue;
    // For 43 long-term and 60 short-term, ranges 50/80 and 72/120 both cover; 80 is smaller, so
    // 50/80 wins.
    if (!result || core::CompareValue(range->FShortTermTemperature, result->FShortTermTemperature) < 0) result = range;
  }
  return result;
}

// --- TCalcAnchorEN ---

bool TCalcAnchorEN::ISEdelstahl() const {
  using enum model::TMaterialType;
  // A new stainless material needs its own case here, otherwise it counts as not stainless.
  switch (FMaterial) {
    case matR:
    case matHCR:
    case matStainlessSteel_F593:
    case matA2:
      return true;
    default:
      return false;
  }
}

}  // namespace calc
