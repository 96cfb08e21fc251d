#pragma once
// The base of the calculations on concrete (unit CustomCalcBeton); the projected-area routines
// of the concrete failure modes belong here.

#include "engines/common/custom_calc.h"

namespace engines::common {

class TCustomCalcBeton : public TCustomCalc {};

}  // namespace engines::common
