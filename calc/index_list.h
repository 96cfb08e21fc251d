#pragma once
// TIndexList (unit CustomCalc): numbers of anchors, as the verifications name the decisive and
// the fully bearing anchors in their reports.

#include "persistence/generic_lists.h"

#include <string>

namespace calc {

class TIndexList : public persistence::TList<int> {
 public:
  /// The source's indices in order, replacing the list's own.
  void Assign(const TIndexList& aSource) { FItems = aSource.FItems; }
  /// "1, 2, 4"; empty for an empty list.
  std::string AsString() const {
    std::string text;
    for (int i : FItems) {
      if (!text.empty()) text += ", ";
      text += std::to_string(i);
    }
    return text;
  }
};
PERSIST_CLASS(TIndexList, "CustomCalc", persistence::TList<int>) {}

}  // namespace calc
