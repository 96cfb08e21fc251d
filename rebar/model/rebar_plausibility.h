#pragma once
// Messages about a rebar design case: global items concern the input as a whole and are
// written before a calculation, local ones come from the check of one bar diameter of one
// layer. Errors block, messages inform.

#include <memory>
#include <string>
#include <vector>

#include "core/base/enums.h"

namespace rebar::model {

SUITE_ENUM(TRebarPlausibilityTyp, ptLocalMessage, ptGlobalMessage, ptLocalError, ptGlobalError)

class TRebarPlausibility {
 public:
  std::string Description;
  TRebarPlausibilityTyp PlausibilityType = TRebarPlausibilityTyp::ptLocalMessage;
};

/// Owns its items, in insertion order.
class TRebarPlausibilityList {
 public:
  class TEnumerator {
   public:
    using Inner = std::vector<std::unique_ptr<TRebarPlausibility>>::const_iterator;
    explicit TEnumerator(Inner aIt) : FIt(aIt) {}
    TRebarPlausibility* operator*() const { return FIt->get(); }
    TEnumerator& operator++() { ++FIt; return *this; }
    bool operator!=(const TEnumerator& aOther) const { return FIt != aOther.FIt; }
   private:
    Inner FIt;
  };

  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  /// Null for an index outside 0..Count-1.
  TRebarPlausibility* GetItem(int aIndex) const;
  /// Appends a new item; the list keeps it.
  TRebarPlausibility* NewItem(const std::string& aDescription, TRebarPlausibilityTyp aType);
  bool HasGlobalErrors() const;
  /// A local or a global error.
  bool HasErrors() const;
  /// Removes every local message and local error; the global items keep their order.
  void DeleteLocalPlausibilities();

  TEnumerator begin() const { return TEnumerator(FItems.begin()); }
  TEnumerator end() const { return TEnumerator(FItems.end()); }

 private:
  std::vector<std::unique_ptr<TRebarPlausibility>> FItems;
};

}  // namespace rebar::model
