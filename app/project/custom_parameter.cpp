#include "app/project/custom_parameter.h"

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "core/units/quantity_values.h"

namespace app {

model::TUnitSystem TCustomParameter::GetUnitSystem() const {
  if (const IAnchorModelHost* host = GetAnchorModelHost())
    if (const TAnchorPosition* position = host->GetCurrentPosition()) return position->GetUnitSystem();
  return core::TLengthValue::GlobalUnit() == core::TLengthUnit::lu_in ? model::TUnitSystem::usImperial
                                                                       : model::TUnitSystem::usMetric;
}

}  // namespace app
