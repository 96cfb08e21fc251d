#pragma once
// The driver of the resulting-forces library (unit CalcForces): the anchor diameter, the
// anchor forces of every load combination and the messages of what could not be solved.

#include "calc/calc_duebel_forces.h"
#include "calc/calc_parameter_forces.h"
#include "calc/result.h"
#include "engines/forces/calc_freie_duebel.h"

#include <memory>

namespace engines::forces {

class TCalcForces {
 public:
  TCalcForces() : FFreieDuebelCalc(std::make_unique<TFreieDuebelCalc>()) {}

  /// Replaces the load-case results of every combination of aDuebelResult by its anchor forces
  /// and adds an Error message per problem; true when there was none.
  bool Calc(const calc::TCalcParameterForces& aCalcParameter, const calc::TCalcDuebelForces& aCalcDuebel,
            calc::TDuebelResult& aDuebelResult);

  /// The anchor diameter: from the stress cross-section when asked for and given, else the
  /// core diameter (parameter length unit).
  static double Diameter(const calc::TCalcParameterForces& aCalcParameter, const calc::TCalcDuebelForces& aCalcDuebel);

 private:
  std::unique_ptr<TFreieDuebelCalc> FFreieDuebelCalc;
};

}  // namespace engines::forces
