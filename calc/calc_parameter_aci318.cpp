/*
 * Decides from the concrete type alone whether an ACI 318 material counts as lightweight.
 */
#include "calc/calc_parameter_aci318.h"

namespace calc {

bool TCalcParameterMaterial::IsLightWeightConcrete() const {
  return FConcreteType == model::TACI_ConcreteType::Sand_lightweightConcrete ||
         FConcreteType == model::TACI_ConcreteType::All_lightweightConcrete;
}

}  // namespace calc
