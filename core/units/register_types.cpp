/*
 * Registers the class names of all the quantities, scalar and point, in one pass. The records'
 * source file triggers it from a static initializer, so it runs during program start-up.
 */
#include "core/units/custom_unit.h"

#include "core/units/position3d_value.h"
#include "core/units/quantity_values.h"

namespace core {

void TCustomUnit::RegisterAllTypes() {
  // A new quantity class must be added to this list by hand; nothing else here collects it.
  for (std::string_view name :
       {TLengthValue::ClassName(), TLengthValue_Large::ClassName(), TPosition3DValue::ClassName(),
        TSurfaceValue::ClassName(), TSectionModulusValue::ClassName(), TAreaMomentOfInertiaValue::ClassName(),
        TForceValue::ClassName(), TMomentValue::ClassName(), TWeightValue::ClassName(), TLineLoadValue::ClassName(),
        TLineMomentValue::ClassName(), TStressValue::ClassName(), TDensityValue::ClassName(),
        TSpecificWeightValue::ClassName(), TTemperatureValue::ClassName(), TSpeedValue::ClassName()})
    RegisterType(name);
}

}  // namespace core
