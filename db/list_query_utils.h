#pragma once
// Small helpers shared by the anchor-list queries.

#include "model/anchors/bohrverfahren_reinigungstyp.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/familie.h"
#include "model/records/text_compare.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace db::list_query {

using namespace model;

// Code unit by code unit, as the system compares texts.
inline int CompareCodeUnits(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ra = NextCharRank(a, i);
    const auto rb = NextCharRank(b, j);
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

inline int CompareInt(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

inline bool HasCombinations(const TCustomDuebel& d) {
  return d.Bohrverfahren_Reinigungstyp() != nullptr && !d.Bohrverfahren_Reinigungstyp()->IsEmpty();
}

inline bool NonEmpty(const auto& aList) { return aList != nullptr && !aList->IsEmpty(); }

inline std::optional<std::int32_t> FamilySortOrder(const TCustomDuebel& d, const TProduktpalette* aPalette) {
  const TFamilie* f = d.Familie();
  return f ? f->GetSortOrder(aPalette) : std::nullopt;
}

inline std::optional<std::int32_t> MortarSortOrder(const TCustomDuebel& d, const TProduktpalette* aPalette) {
  const TMoertelFamilie* m = d.MoertelFamilie();
  return m ? m->GetSortOrder(aPalette) : std::nullopt;
}

inline bool BeginsWithA(std::string_view aText) { return !aText.empty() && AsciiUpperChar(aText.front()) == 'A'; }

inline std::int32_t IdOr(const TDBObject* aObject) { return aObject ? aObject->ID() : -1; }

/// b's head forms fit a's: a has no head-form list, or the lists are both empty or share one.
inline bool HeadFormsFit(const TCustomDuebel& a, const TCustomDuebel& b) {
  return a.DuebelKopfformen() == nullptr || a.DuebelKopfformen()->IntersectionOrEmpty(b.DuebelKopfformen());
}

}  // namespace db::list_query
