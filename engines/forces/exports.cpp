/*
 * Wraps the force calculation as two plain functions that answer with a return code. CalcJson
 * reads three JSON texts into objects, runs the calculation and swaps the caller's result text for
 * the new one; Calc runs it directly on the caller's objects and builds the calculation anchor
 * from the product anchor. Both run inside Guarded, so an exception thrown on the way ends as a
 * message on standard error and the code kCalcFailed.
 */
#include "engines/forces/exports.h"

#include "calc/calc_duebel_forces.h"
#include "calc/calc_json.h"
#include "calc/parameter_cache.h"
#include "engines/forces/calc_forces.h"
#include "model/anchors/custom_duebel.h"
#include "model/anchors/familie.h"
#include "platform/wide_string.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

using engines::forces::kCalcFailed;

void Report(const char* aEntryPoint, const char* aMessage) {
  std::fprintf(stderr, "%s %s: %s\n", calc::ResultingForcesLibraryName, aEntryPoint, aMessage);
}

// Runs aWork; nothing leaves the library: every exception is reported and answers kCalcFailed.
template <class Work>
std::int32_t Guarded(const char* aEntryPoint, Work aWork) noexcept {
  try {
    return aWork();
  } catch (const std::exception& e) {
    Report(aEntryPoint, e.what());
  } catch (...) {
    Report(aEntryPoint, "unknown failure");
  }
  return kCalcFailed;
}

}  // namespace

std::int32_t CalcJson(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson) {
  return Guarded(calc::CalcJsonName, [&]() -> std::int32_t {
    // The result is input and output at once: the slot must already hold a text, since that text
    // is read first and freed later.
    if (!aParamJson || !aAnchorJson || !aResultJson || !*aResultJson) throw std::invalid_argument("no JSON text");
    const calc::TCalcParameterForces& parameter = calc::TParameterCache<calc::TCalcParameterForces>::Read(aParamJson);
    calc::TCalcDuebelForces anchor;
    anchor.FromJson(platform::WideToUtf8(aAnchorJson), calc::TCalcJsonTarget::cjtNew);
    calc::TDuebelResult result;
    const std::string resultText = platform::WideToUtf8(*aResultJson);
    if (!result.FromJson(resultText, calc::TCalcJsonTarget::cjtNew)) {
      // The read only answers that it found no object: why, and where, the caller is told.
      const std::string why = calc::CalcJson_ObjectRefusal(resultText);
      throw std::invalid_argument("the result text is refused: " + (why.empty() ? "it holds no JSON object" : why));
    }
    const bool solved = engines::forces::TCalcForces().Calc(parameter, anchor, result);
    // The new text is allocated before the old one is freed, so a failed conversion or allocation
    // leaves the caller's pointer and text as they were.
    char16_t* text = platform::AllocWideStringFromUtf8(result.ToJson());
    if (!text) throw std::bad_alloc();
    platform::FreeWideString(*aResultJson);
    *aResultJson = text;
    return solved ? 0 : 1;
  });
}

std::int32_t Calc(calc::TCalcParameterForces* aParameter, calc::TDuebelResult* aResult) {
  return Guarded(calc::CalcTR029Name, [&]() -> std::int32_t {
    if (!aParameter || !aResult || !aResult->CustomDuebel()) throw std::invalid_argument("no parameter, result or anchor");
    const model::TCustomDuebel& duebel = *aResult->CustomDuebel();
    calc::TCalcDuebelForces anchor;
    anchor.SetCoreDiameter(duebel.GetKerndurchmesser());
    // An anchor without a family counts as not bonded.
    anchor.SetIsBonded(duebel.Familie() && duebel.Familie()->IsVerbund());
    return engines::forces::TCalcForces().Calc(*aParameter, anchor, *aResult) ? 0 : 1;
  });
}
