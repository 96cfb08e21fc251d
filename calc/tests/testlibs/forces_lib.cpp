// Stand-in for the resulting-forces library: notes its call, and answers 1 with the
// core-diameter message for an anchor without core diameter. A negative core diameter makes it
// hand back text that is no result (for the host's failure handling).

#include "calc/calc_duebel_forces.h"
#include "calc/calc_parameter_forces.h"
#include "calc/engine_exports.h"
#include "calc/tests/testlibs/testlib_support.h"
#include "platform/export.h"

using namespace calc;

SUITE_EXPORT std::int32_t CalcJson(const char16_t* aParameterJson, const char16_t* aAnchorJson,
                                   char16_t** aResultJson) {
  testlib::Receive(aParameterJson);
  try {
    TCalcParameterForces parameter;
    parameter.FromJson(platform::WideToUtf8(aParameterJson));
    TCalcDuebelForces anchor;
    anchor.FromJson(platform::WideToUtf8(aAnchorJson));
    if (anchor.CoreDiameter() < 0.0) {
      testlib::StoreResult(aResultJson, "no result");
      return 0;
    }
    return testlib::OnResult(aResultJson, [&](TDuebelResult& aResult) -> std::int32_t {
      aResult.PlausibilityList()->AddNote("CalcJson", TDuebelPlausibilityType::ptNone);
      if (anchor.CoreDiameter() == 0.0) {
        aResult.PlausibilityList()->AddError("", TDuebelPlausibilityType::ptAnchorKerndurchmesser);
        return 1;
      }
      return 0;
    });
  } catch (...) {
    return 2;
  }
}

SUITE_EXPORT const char16_t* ReceivedParameterText(std::int32_t aIndex) {
  return testlib::ReceivedParameterText(aIndex);
}
