// The export of lib/AnchorEngine.TR029.so: whatever the calculation raises stays inside, the
// calculation object is freed and the result carries the message as an error.

#include "engines/tr029/exports.h"

#include "engines/tr029/calc_tr029_li.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace {

void MarkFailed(calc::TDuebelResult& aResult, const char* aMessage) noexcept {
  try {
    aResult.PlausibilityList()->AddError(aMessage, model::TDuebelPlausibilityType::ptNone);
  } catch (...) {
  }
}

}  // namespace

SUITE_EXPORT std::int32_t Calc(calc::TCustomCalcParameter* aParameter, calc::TDuebelResult* aResult) {
  if (!aParameter || !aResult) return 2;
  try {
    {
      const auto calculation = engines::tr029::NewCalcTR029(*aParameter);
      calculation->Calc(*aParameter, *aResult);
    }
    return aResult->PlausibilityList()->HasError() ? 1 : 0;
  } catch (const std::exception& e) {
    MarkFailed(*aResult, e.what());
  } catch (...) {
    MarkFailed(*aResult, "The TR 029 calculation failed.");
  }
  return 1;
}
