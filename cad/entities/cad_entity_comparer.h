#pragma once
// Orders entities by their kind's SortOrder: the entities found under a pick point are listed
// with block references first and viewports last.

#include "cad/entities/cad_entity.h"

#include <vector>

namespace cad::entities {

class TCADEntityComparer {
 public:
  /// -1, 0 or 1 as Left's SortOrder is below, equal to or above Right's (Right asked first).
  int Compare(const TCAD_Entity& Left, const TCAD_Entity& Right) const;
};

/// Ascending by SortOrder; entities of equal order keep their order.
void SortBySortOrder(std::vector<TCAD_Entity*>& aEntities);

}  // namespace cad::entities
