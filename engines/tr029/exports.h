#pragma once
// The entry point of lib/AnchorEngine.TR029.so.
//
// Calc works on the caller's own parameter and result objects (host and library are built from
// the same model sources). 0: calculated; 1: the calculation raised inside, or the result
// carries an error (a combination or a step not verified); 2: no objects. Whatever the
// calculation raises stays inside: the result carries the message as an error.

#include "calc/calc_parameter.h"
#include "calc/engine_exports.h"
#include "calc/result.h"
#include "platform/export.h"

#include <cstdint>

SUITE_EXPORT std::int32_t Calc(calc::TCustomCalcParameter* aParameter, calc::TDuebelResult* aResult);
