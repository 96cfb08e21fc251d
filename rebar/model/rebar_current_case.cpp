/*
 * Keeps one file-local copy of the case pointers and answers queries from it. Only the pointers
 * are copied, so the objects behind them must outlive the setting.
 */
#include "rebar/model/rebar_current_case.h"

#include "rebar/model/rebar_parameter.h"

namespace rebar::model {

namespace {
// The rebar program works on its main thread only.
TRebarCurrentCase gCurrentCase;
}  // namespace

void SetRebarCurrentCase(const TRebarCurrentCase& aCase) { gCurrentCase = aCase; }

const TRebarCurrentCase& GetRebarCurrentCase() { return gCurrentCase; }

TConcreteClass CurrentConcreteClass() {
  return gCurrentCase.Material ? gCurrentCase.Material->GetBaustoffguete() : TConcreteClass::C12_15;
}

bool CurrentCombinationIsAccidental() {
  // Without a parameter object this is false, which means the basic combination.
  return gCurrentCase.Parameter &&
         gCurrentCase.Parameter->GetKombination() == TKombination::koAuszergewoehnlicheKombination;
}

}  // namespace rebar::model
