#pragma once
// The edge rows of the subgroup method (unit CalcLiHelper), which the TR 029 and the ACI 318
// libraries share: the rows of one edge's shear set by edge distance, with the rules for an
// annular gap, each row of copies of the anchor forces with the parallel loads filtered to
// one sense.

#include "calc/calc_parameter.h"
#include "calc/schnittkraft.h"

namespace engines::common {

/// Appends the rows of aShear (the shear set of one edge) to aRows; the rows own copies of the
/// forces and take aShear's set kind.
void SplitEdgeRows(const calc::TSchnittkraefte& aShear, const calc::TCustomCalcParameter& aParameter,
                   calc::TSchnittkraftList& aRows);

}  // namespace engines::common
