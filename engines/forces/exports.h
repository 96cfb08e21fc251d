#pragma once
// The two entry points of lib/AnchorEngine.ResultingForces.so.
//
// CalcJson takes the parameter (TCalcParameterForces) and the calculation anchor
// (TCalcDuebelForces) as calculation JSON and the result (TDuebelResult) by reference: on
// success it frees the incoming result text and stores the completed one, allocated with
// malloc. Calc does the same on the caller's objects (the anchor taken from the result's
// product anchor). Both answer 0, or 1 when a load could not be distributed (the result then
// carries the Error messages). Any failure (unreadable JSON, a missing object) answers 2, keeps
// the result as it came and reports the message on the standard error stream.

#include "calc/calc_parameter_forces.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "platform/export.h"

#include <cstdint>

namespace engines::forces {

using TCalcForcesProc = std::int32_t (*)(calc::TCalcParameterForces* aParameter, calc::TDuebelResult* aResult);

/// The code of a call that ended in a failure.
inline constexpr std::int32_t kCalcFailed = 2;

}  // namespace engines::forces

SUITE_EXPORT std::int32_t CalcJson(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t Calc(calc::TCalcParameterForces* aParameter, calc::TDuebelResult* aResult);
