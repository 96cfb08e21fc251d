/*
 * Sorts entity pointers in place by the integer SortOrder each kind supplies, turning Compare's
 * three-way result into the strict less-than that std::stable_sort requires.
 */
#include "cad/entities/cad_entity_comparer.h"

#include <algorithm>

namespace cad::entities {

int TCADEntityComparer::Compare(const TCAD_Entity& Left, const TCAD_Entity& Right) const {
  const int right = Right.SortOrder();
  const int left = Left.SortOrder();
  return left < right ? -1 : (left > right ? 1 : 0);
}

void SortBySortOrder(std::vector<TCAD_Entity*>& aEntities) {
  const TCADEntityComparer comparer;
  // The pointers are dereferenced unchecked, so the vector must hold no null.
  std::stable_sort(aEntities.begin(), aEntities.end(),
                   [&comparer](const TCAD_Entity* a, const TCAD_Entity* b) { return comparer.Compare(*a, *b) < 0; });
}

}  // namespace cad::entities
