#pragma once
// What the products and the steel grades read of the current design case: its concrete class,
// its load combination, its grade references and the selected product. The rebar data module
// points this at its current design case; with nothing set the readers take C12/15, the basic
// combination and no selected product.

#include "rebar/model/rebar_types.h"

namespace rebar::model {

class TRebarParameter;
class TRebarMaterial;
class TRebarProducts;

struct TRebarCurrentCase {
  TRebarParameter* Parameter = nullptr;
  TRebarMaterial* Material = nullptr;
  TRebarProducts* Products = nullptr;
};

void SetRebarCurrentCase(const TRebarCurrentCase& aCase);
const TRebarCurrentCase& GetRebarCurrentCase();

TConcreteClass CurrentConcreteClass();
bool CurrentCombinationIsAccidental();

/// Sets the current case for its lifetime and puts the previous one back.
class TRebarCurrentCaseScope {
 public:
  explicit TRebarCurrentCaseScope(const TRebarCurrentCase& aCase) : FPrevious(GetRebarCurrentCase()) {
    SetRebarCurrentCase(aCase);
  }
  ~TRebarCurrentCaseScope() { SetRebarCurrentCase(FPrevious); }
  TRebarCurrentCaseScope(const TRebarCurrentCaseScope&) = delete;
  TRebarCurrentCaseScope& operator=(const TRebarCurrentCaseScope&) = delete;

 private:
  TRebarCurrentCase FPrevious;
};

}  // namespace rebar::model
