#pragma once
// Splitting a force set into groups of neighbouring anchors, as the group, the edge-cone and
// the distance splits share it.

#include "calc/schnittkraft.h"

#include <memory>
#include <vector>

namespace engines::common::detail {

// Groups grown depth first from each anchor no earlier group holds; aJoins(b, g) tells whether
// b joins the group through its member g.
template <class Joins, class Finish>
void Split(const calc::TSchnittkraefte& aSet, calc::TSchnittkraftList& aGroups, Joins aJoins, Finish aFinish) {
  const std::vector<calc::TSchnittkraft*>& items = aSet.Items();
  std::vector<bool> grouped(items.size(), false);
  for (std::size_t start = 0; start < items.size(); ++start) {
    if (grouped[start]) continue;
    auto group = std::make_unique<calc::TSchnittkraefte>(false);
    std::vector<std::size_t> pending{start};
    grouped[start] = true;
    group->Add(items[start]);
    while (!pending.empty()) {
      const std::size_t g = pending.back();
      pending.pop_back();
      for (std::size_t b = 0; b < items.size(); ++b) {
        if (grouped[b] || !aJoins(*items[b], *items[g])) continue;
        grouped[b] = true;
        group->Add(items[b]);
        pending.push_back(b);
      }
    }
    aFinish(*group);
    aGroups.Add(std::move(group));
  }
}

}  // namespace engines::common::detail
