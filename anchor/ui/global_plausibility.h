#pragma once
// TGlobalPlausibility: the checks of the whole design case that decide whether a calculation
// may run: loads, anchors inside plate and member, plate inside the member, stand-off
// distance, member thickness, seismic loading on uncracked concrete under ACI 318.
//
// The checks only read the case. A stored load component that cannot act on the anchor layout
// stays as it is: the calculation takes it as 0, and a warning names it.

namespace app {
class TAnchorPosition;
}
namespace calc {
class TDuebelPlausibilityList;
}

namespace anchor::ui {

class TGlobalPlausibility {
 public:
  /// Empties aList, checks the data module's current design case into it and sorts it.
  void Check(calc::TDuebelPlausibilityList& aList);
  /// The same for a given case.
  void Check(const app::TAnchorPosition& aCase, calc::TDuebelPlausibilityList& aList);

 private:
  calc::TDuebelPlausibilityList* FList = nullptr;
};

}  // namespace anchor::ui
