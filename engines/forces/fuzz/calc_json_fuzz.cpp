// libFuzzer target: any bytes as the result JSON of CalcJson, and as the parameter JSON beside
// a small valid result. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.
// CalcJson catches everything itself: a crash, a leak or a hang here is a fault.

#include "calc/calc_duebel_forces.h"
#include "calc/calc_parameter_forces.h"
#include "engines/forces/exports.h"
#include "platform/wide_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Whole texts as the host writes them: a text that leaves a key out is refused before any step.
std::string ParameterText() {
  calc::TCalcParameterForces p;
  p.FGeometry->FAnchorGroup->FPoints->NewPoint(-100, 0, false, 0);
  p.FGeometry->FAnchorGroup->FPoints->NewPoint(100, 0, false, 0);
  p.FEs = 210000;
  p.FEcm = 30000;
  return p.ToJson();
}
std::string AnchorText() {
  calc::TCalcDuebelForces a;
  a.SetCoreDiameter(12);
  return a.ToJson();
}
const std::string kParameter = ParameterText();
const std::string kAnchor = AnchorText();
const char kResult[] = R"({"FLastkombinationen":[]})";

void Run(const std::string& aParameter, const std::string& aAnchor, const std::string& aResult) {
  const std::u16string parameter = platform::Utf8ToUtf16(aParameter);
  const std::u16string anchor = platform::Utf8ToUtf16(aAnchor);
  char16_t* result = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
  CalcJson(parameter.c_str(), anchor.c_str(), &result);
  platform::FreeWideString(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string text(reinterpret_cast<const char*>(aData), aSize);
  Run(kParameter, kAnchor, text);
  Run(text, kAnchor, kResult);
  Run(kParameter, text, kResult);
  return 0;
}
