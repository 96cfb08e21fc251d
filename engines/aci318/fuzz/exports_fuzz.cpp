// libFuzzer target: any bytes as each of the three JSON texts of the six ACI 318 entry points,
// the other two valid. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.
// The entry points catch everything themselves: a crash, a leak or a hang here is a fault.

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_parameter_aci318.h"
#include "engines/aci318/exports.h"
#include "platform/wide_string.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using TEntry = std::int32_t (*)(const char16_t*, const char16_t*, char16_t**);
const TEntry kEntries[] = {CalcACI318_08_Mech, CalcACI318_11_Mech, CalcACI318_14_Mech,
                           CalcACI318_08_Chem, CalcACI318_11_Chem, CalcACI318_14_Chem};

// Whole texts as the host writes them: a text that leaves a key out is refused before any step.
std::string ParameterText() {
  calc::TCalcParameterACI318_14 p;
  p.FGeometry->FMember->FThickness = 200;
  return p.ToJson();
}
std::string AnchorText(bool aAdhesive) {
  if (aAdhesive) {
    calc::TCalcDuebelACI318_Adhesive a;
    a.Seth_ef_min(60);
    a.Seth_ef_max(120);
    return a.ToJson();
  }
  calc::TCalcDuebelACI318_Mechanic a;
  a.Seth_ef(100);
  return a.ToJson();
}
const std::string kParameter = ParameterText();
const std::string kAnchors[] = {AnchorText(false), AnchorText(true)};
const char kResult[] = R"({"FLastkombinationen":[]})";

void Run(TEntry aEntry, const std::string& aParameter, const std::string& aAnchor, const std::string& aResult) {
  const std::u16string parameter = platform::Utf8ToUtf16(aParameter);
  const std::u16string anchor = platform::Utf8ToUtf16(aAnchor);
  char16_t* result = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
  aEntry(parameter.c_str(), anchor.c_str(), &result);
  platform::FreeWideString(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string text(reinterpret_cast<const char*>(aData), aSize);
  const std::size_t index = aSize % 6;
  const TEntry entry = kEntries[index];
  const std::string& anchor = kAnchors[index >= 3 ? 1 : 0];
  Run(entry, kParameter, anchor, text);
  Run(entry, text, anchor, kResult);
  Run(entry, kParameter, text, kResult);
  return 0;
}
