#pragma once
// The six entry points of lib/AnchorEngine.ACI318.so, one per edition and anchor kind.
//
// Each takes the parameter and the calculation anchor as calculation JSON and the result by
// reference: on success it frees the incoming result text and stores the completed one,
// allocated with malloc. 0: at least one load combination was evaluated; 1: none. Any failure
// (unreadable JSON, an unknown "@Type", a failure while calculating) answers 2 and reports the
// message on the standard error stream; the result comes back as it came in, with the message
// as an error item when the incoming result could be read, else as the text that came.

#include "calc/engine_exports.h"
#include "platform/export.h"

#include <cstdint>

namespace engines::aci318 {

/// The code of a call that ended in a failure.
inline constexpr std::int32_t kCalcFailed = calc::kCalcJsonFailed;

}  // namespace engines::aci318

SUITE_EXPORT std::int32_t CalcACI318_08_Mech(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t CalcACI318_11_Mech(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t CalcACI318_14_Mech(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t CalcACI318_08_Chem(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t CalcACI318_11_Chem(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
SUITE_EXPORT std::int32_t CalcACI318_14_Chem(const char16_t* aParamJson, const char16_t* aAnchorJson, char16_t** aResultJson);
