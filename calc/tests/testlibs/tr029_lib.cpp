// Stand-in for the TR 029 library: works on the host's result in place. It notes its call and
// adds one steel verification to the governing load case with the utilisation 10 % per kN of
// the design tension N (N = 10 kN gives 100 %). A negative N makes the calculation raise
// inside; the export reports that as an error of the result and answers 1. N = 99 kN gives a
// utilisation that is no number and no message, as an older library may hand it back.

#include "calc/calc_parameter_tr029.h"
#include "calc/engine_exports.h"
#include "calc/nachweise_ec.h"
#include "calc/result.h"
#include "platform/export.h"

#include <limits>
#include <stdexcept>

using namespace calc;

namespace {

void Calculate(TCustomCalcParameter& aParameter, TDuebelResult& aResult) {
  if (!dynamic_cast<TCalcParameterTR029*>(&aParameter)) throw std::invalid_argument("no TR 029 parameters");
  aResult.PlausibilityList()->AddNote("Calc", TDuebelPlausibilityType::ptNone);
  TLastKombination* combination = aResult.LastKombinationen()->IsEmpty() ? nullptr : (*aResult.LastKombinationen())[0];
  if (!combination || combination->FLastfallItemList->IsEmpty()) throw std::runtime_error("no load combination");
  const double n = (*combination->FLastfallItemList)[0]->N();
  if (n < 0.0) throw std::runtime_error("compression is not supported");
  TLastfallResult* loadCase = combination->LastfallResult();
  if (!loadCase) throw std::runtime_error("no load-case result");
  auto* steel = loadCase->FNachweise->AddNew<TCustomNachweisStahlVersagen>();
  steel->SetNachweisGefuehrt(true);
  steel->Seteta(n == 99.0 ? std::numeric_limits<double>::quiet_NaN() : 10.0 * n);
}

}  // namespace

SUITE_EXPORT std::int32_t Calc(TCustomCalcParameter* aParameter, TDuebelResult* aResult) {
  if (!aParameter || !aResult) return 2;
  try {
    Calculate(*aParameter, *aResult);
    return 0;
  } catch (const std::exception& e) {
    try {
      aResult->PlausibilityList()->AddError(e.what(), TDuebelPlausibilityType::ptNone);
    } catch (...) {
    }
    return 1;
  } catch (...) {
    return 1;
  }
}
