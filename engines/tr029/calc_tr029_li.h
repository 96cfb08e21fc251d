#pragma once
// The subgroup method variant of the TR 029 calculation (unit CalcTR029_Li_class), chosen for
// the design methods Li and Buhler: concrete failure is verified per subgroup of neighbouring
// anchors and the governing subgroup kept.

#include "engines/tr029/calc_tr029.h"

namespace engines::tr029 {

class TCalcTR029Li : public TCalcTR029 {};

}  // namespace engines::tr029
