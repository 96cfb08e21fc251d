/*
 * Holds the messages of a design case in one list and answers questions about them by splitting
 * their four kinds two ways, by severity in IsError and by scope in IsLocal.
 */
#include "rebar/model/rebar_plausibility.h"

#include <algorithm>

namespace rebar::model {

namespace {
bool IsError(TRebarPlausibilityTyp aType) {
  return aType == TRebarPlausibilityTyp::ptLocalError || aType == TRebarPlausibilityTyp::ptGlobalError;
}
bool IsLocal(TRebarPlausibilityTyp aType) {
  return aType == TRebarPlausibilityTyp::ptLocalMessage || aType == TRebarPlausibilityTyp::ptLocalError;
}
}  // namespace

TRebarPlausibility* TRebarPlausibilityList::GetItem(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(aIndex)].get();
}

TRebarPlausibility* TRebarPlausibilityList::NewItem(const std::string& aDescription, TRebarPlausibilityTyp aType) {
  auto item = std::make_unique<TRebarPlausibility>();
  item->Description = aDescription;
  item->PlausibilityType = aType;
  FItems.push_back(std::move(item));
  // Each item is allocated on its own, so this pointer stays valid while the vector grows or other
  // items go; it dies with Clear or, for a local item, with DeleteLocalPlausibilities.
  return FItems.back().get();
}

bool TRebarPlausibilityList::HasGlobalErrors() const {
  // An empty list has no errors, since any_of is false there.
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto& i) { return i->PlausibilityType == TRebarPlausibilityTyp::ptGlobalError; });
}

bool TRebarPlausibilityList::HasErrors() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const auto& i) { return IsError(i->PlausibilityType); });
}

void TRebarPlausibilityList::DeleteLocalPlausibilities() {
  std::erase_if(FItems, [](const auto& i) { return IsLocal(i->PlausibilityType); });
}

}  // namespace rebar::model
