#pragma once
// The subgroup method variant of the TR 029 calculation (unit CalcTR029_Li_class), chosen for
// the design methods Li and Buhler: concrete failure is verified per subgroup of neighbouring
// anchors and the governing subgroup kept.

#include "engines/tr029/calc_tr029.h"

#include <memory>

namespace engines::tr029 {

class TCalcTR029Li : public TCalcTR029 {};

/// The calculation class the parameter's design method asks for: the subgroup variant for Li
/// and Buhler, the plain one for Default and any other value.
std::unique_ptr<TCalcTR029> NewCalcTR029(const calc::TCustomCalcParameter& aParameter);

}  // namespace engines::tr029
