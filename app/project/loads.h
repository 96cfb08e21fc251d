#pragma once
// Design loads on the anchor plate.

#include "app/project/custom_parameter.h"
#include "core/units/quantity_values.h"

namespace app {

class TLoads : public TCustomParameter {
  MODEL_PROPERTY(model::TAmerica_LoadFactors, ACI_LoadFactor, model::TAmerica_LoadFactors::lfACI318_Section_9_2);
  MODEL_PROPERTY(bool, BuiltUpGroutPads, false);
  MODEL_PROPERTY(bool, SustainedLoad, false);
  MODEL_PROPERTY(bool, ThroughHoleOk, true);
  APP_VALUE_PROPERTY(core::TForceValue, N_u);
  APP_VALUE_PROPERTY(core::TForceValue, V_uy);
  APP_VALUE_PROPERTY(core::TForceValue, V_uz);
  APP_VALUE_PROPERTY(core::TMomentValue, M_ux);
  APP_VALUE_PROPERTY(core::TMomentValue, M_uy);
  APP_VALUE_PROPERTY(core::TMomentValue, M_uz);

 public:
  void Init() override;
};

}  // namespace app
