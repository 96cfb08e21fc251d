/*
 * Holds the factored forces, moments and load options of one design case and registers them for
 * persistence. Init sets them to the defaults, and PERSIST_CLASS lists the same ten fields by
 * name.
 */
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
  // The quantities name no default here, unlike the options above; Init gives them their zero and
  // unit.
  APP_VALUE_PROPERTY(core::TForceValue, N_u);
  APP_VALUE_PROPERTY(core::TForceValue, V_uy);
  APP_VALUE_PROPERTY(core::TForceValue, V_uz);
  APP_VALUE_PROPERTY(core::TMomentValue, M_ux);
  APP_VALUE_PROPERTY(core::TMomentValue, M_uy);
  APP_VALUE_PROPERTY(core::TMomentValue, M_uz);

 public:
  void Init() override;

  PERSIST_FRIEND(TLoads);
};
PERSIST_CLASS(TLoads, APP_PROJECT_UNIT, TCustomParameter) {
  // The strings are stored keys: a field can be renamed in C++, but its key has to stay.
  d.Field("FACI_LoadFactor", &TLoads::FACI_LoadFactor);
  d.Field("FBuiltUpGroutPads", &TLoads::FBuiltUpGroutPads);
  d.Field("FSustainedLoad", &TLoads::FSustainedLoad);
  d.Field("FThroughHoleOk", &TLoads::FThroughHoleOk);
  d.Field("FN_u", &TLoads::FN_u);
  d.Field("FV_uy", &TLoads::FV_uy);
  d.Field("FV_uz", &TLoads::FV_uz);
  d.Field("FM_ux", &TLoads::FM_ux);
  d.Field("FM_uy", &TLoads::FM_uy);
  d.Field("FM_uz", &TLoads::FM_uz);
}

}  // namespace app
