/*
 * Keeps help records in buckets by group name; every insertion goes through AddDescription, so
 * groups stay in first-use order and records in insertion order.
 */
#include "anchor/equation/literal_descriptions.h"

#include <algorithm>

namespace anchor::equation {

void TTokenClassDescriptions::AddDescription(const TTokenDescription& aLiteralDescription) {
  auto group = std::find_if(FGroups.begin(), FGroups.end(),
                            [&](const TGroup& g) { return g.first == aLiteralDescription.Group; });
  // insert returns an iterator to the new element, so group stays valid even when the vector
  // reallocates.
  if (group == FGroups.end()) group = FGroups.insert(FGroups.end(), TGroup{aLiteralDescription.Group, {}});
  group->second.push_back(aLiteralDescription);
}

void TTokenClassDescriptions::AddDescriptions(const TTokenClassDescriptions& aTokenClassDescription) {
  // GetItems returns a copy, so merging a catalogue into itself terminates and doubles its
  // records.
  for (const auto& item : aTokenClassDescription.GetItems()) AddDescription(item);
}

std::vector<std::string> TTokenClassDescriptions::GetGroupNames() const {
  std::vector<std::string> names;
  for (const auto& group : FGroups) names.push_back(group.first);
  // Byte order of UTF-8 is code point order, the same as code-unit order for these names.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<TTokenDescription> TTokenClassDescriptions::GetItems() const {
  std::vector<TTokenDescription> items;
  for (const auto& group : FGroups) items.insert(items.end(), group.second.begin(), group.second.end());
  return items;
}

}  // namespace anchor::equation
