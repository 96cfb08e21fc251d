#pragma once
// The entry points of the three calculation libraries as host and libraries both declare them.
//
// JSON entry points take the parameter and the calculation anchor as read-only UTF-16 texts
// and the result as a text by reference: the library frees the incoming result with free and
// stores a new one allocated with malloc, which the caller frees. The TR 029 entry point works
// on the host's objects themselves. Every entry point catches every exception and answers a
// non-zero code; nothing unwinds across it.

#include <cstdint>

namespace calc {

class TCustomCalcParameter;
class TDuebelResult;

using TCalcJsonProc = std::int32_t (*)(const char16_t* aParameterJson, const char16_t* aAnchorJson,
                                       char16_t** aResultJson);
using TCalcTR029Proc = std::int32_t (*)(TCustomCalcParameter* aParameter, TDuebelResult* aResult);

/// What a JSON entry point answers when its call failed inside (an exception).
inline constexpr std::int32_t kCalcJsonFailed = 2;

inline constexpr const char* CalcJsonName = "CalcJson";
inline constexpr const char* CalcTR029Name = "Calc";
inline constexpr const char* CalcACI318_08_MechName = "CalcACI318_08_Mech";
inline constexpr const char* CalcACI318_11_MechName = "CalcACI318_11_Mech";
inline constexpr const char* CalcACI318_14_MechName = "CalcACI318_14_Mech";
inline constexpr const char* CalcACI318_08_ChemName = "CalcACI318_08_Chem";
inline constexpr const char* CalcACI318_11_ChemName = "CalcACI318_11_Chem";
inline constexpr const char* CalcACI318_14_ChemName = "CalcACI318_14_Chem";

inline constexpr const char* ResultingForcesLibraryName = "AnchorEngine.ResultingForces.so";
inline constexpr const char* ACI318LibraryName = "AnchorEngine.ACI318.so";
inline constexpr const char* TR029LibraryName = "AnchorEngine.TR029.so";

}  // namespace calc
