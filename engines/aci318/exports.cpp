#include "engines/aci318/exports.h"

#include "calc/calc_duebel_aci318.h"
#include "calc/calc_json.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/engine_exports.h"
#include "calc/parameter_cache.h"
#include "calc/result.h"
#include "engines/aci318/calc_aci318.h"
#include "platform/wide_string.h"

#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using engines::aci318::TEditionACI318;

// The reason of a failed call goes to the standard error stream and, when the incoming result
// can be read, into that result as an error item, so that the host can show it with the
// candidate; otherwise the result text stays as it came.
void Report(const char* aEntryPoint, const char* aMessage, char16_t** aResultJson) noexcept {
  std::fprintf(stderr, "%s %s: %s\n", calc::ACI318LibraryName, aEntryPoint, aMessage);
  if (!aResultJson || !*aResultJson) return;
  try {
    calc::TDuebelResult result;
    if (!result.FromJson(platform::WideToUtf8(*aResultJson), calc::TCalcJsonTarget::cjtNew)) return;
    result.PlausibilityList()->AddError(std::string(aEntryPoint) + ": " + aMessage,
                                        model::TDuebelPlausibilityType::ptNone);
    char16_t* text = platform::AllocWideStringFromUtf8(result.ToJson());
    if (!text) return;
    platform::FreeWideString(*aResultJson);
    *aResultJson = text;
  } catch (...) {
  }
}

// One call: read the three objects, calculate, write the result. Nothing leaves the library;
// the result text is replaced only when everything succeeded.
template <class Parameter, class Anchor>
std::int32_t Run(const char* aEntryPoint, TEditionACI318 aEdition, const char16_t* aParamJson,
                 const char16_t* aAnchorJson, char16_t** aResultJson) noexcept {
  try {
    if (!aParamJson || !aAnchorJson || !aResultJson || !*aResultJson) throw std::invalid_argument("no JSON text");
    const Parameter& parameter = calc::TParameterCache<Parameter>::Read(aParamJson);
    Anchor anchor;
    anchor.FromJson(platform::WideToUtf8(aAnchorJson), calc::TCalcJsonTarget::cjtNew);
    calc::TDuebelResult result;
    const std::string resultText = platform::WideToUtf8(*aResultJson);
    if (!result.FromJson(resultText, calc::TCalcJsonTarget::cjtNew)) {
      // The read only answers that it found no object: why, and where, the caller is told.
      const std::string why = calc::CalcJson_ObjectRefusal(resultText);
      throw std::invalid_argument("the result text is refused: " + (why.empty() ? "it holds no JSON object" : why));
    }
    constexpr bool adhesive = std::is_same_v<Anchor, calc::TCalcDuebelACI318_Adhesive>;
    // The design methods Li and Buhler (1 and 2) choose the row-wise edge classes.
    const auto method = static_cast<int>(parameter.FBemessungsmethode);
    const bool li = method == 1 || method == 2;
    const bool evaluated =
        engines::aci318::CreateCalcACI318(aEdition, adhesive, li)->Calc(parameter, anchor, result);
    char16_t* text = platform::AllocWideStringFromUtf8(result.ToJson());
    if (!text) throw std::bad_alloc();
    platform::FreeWideString(*aResultJson);
    *aResultJson = text;
    return evaluated ? 0 : 1;
  } catch (const std::exception& e) {
    Report(aEntryPoint, e.what(), aResultJson);
  } catch (...) {
    Report(aEntryPoint, "unknown failure", aResultJson);
  }
  return engines::aci318::kCalcFailed;
}

using calc::TCalcDuebelACI318_Adhesive;
using calc::TCalcDuebelACI318_Mechanic;

}  // namespace

#define ACI318_ENTRY(Name, Parameter, Anchor, Edition)                                                  \
  std::int32_t Name(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson) { \
    return Run<calc::Parameter, Anchor>(#Name, TEditionACI318::Edition, aParamJson, aAnchorJson, \
                                        aResultJson);                                                   \
  }

ACI318_ENTRY(CalcACI318_08_Mech, TCalcParameterACI318_08, TCalcDuebelACI318_Mechanic, ed2008)
ACI318_ENTRY(CalcACI318_11_Mech, TCalcParameterACI318_11, TCalcDuebelACI318_Mechanic, ed2011)
ACI318_ENTRY(CalcACI318_14_Mech, TCalcParameterACI318_14, TCalcDuebelACI318_Mechanic, ed2014)
ACI318_ENTRY(CalcACI318_08_Chem, TCalcParameterACI318_08, TCalcDuebelACI318_Adhesive, ed2008)
ACI318_ENTRY(CalcACI318_11_Chem, TCalcParameterACI318_11, TCalcDuebelACI318_Adhesive, ed2011)
ACI318_ENTRY(CalcACI318_14_Chem, TCalcParameterACI318_14, TCalcDuebelACI318_Adhesive, ed2014)
