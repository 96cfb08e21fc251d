#pragma once
// Descriptions of the value-with-unit classes of core (which cannot include persistence):
// each is an object {"FValue": number, "FUnit": unit member name}; the change handler is not
// persisted. Loading sets value and unit silently: a value read back is no edit, so it must
// not run the handler of its owner (an anchor group would regenerate its anchors).

#include "core/units/quantity_values.h"
#include "persistence/rtti/declare.h"

namespace persistence {
namespace detail {

template <class C>
void DescribeUnitValue(TClassBuilder<C>& d) {
  using U = typename C::TUnit;
  d.template Field<double>(
      "FValue", [](const C& v) { return v.StoredValue(); },
      [](C& v, double aValue) { v.SetValueAndUnit(aValue, v.InternalUnit(), true); });
  d.template Field<U>(
      "FUnit", [](const C& v) { return v.InternalUnit(); },
      [](C& v, U aUnit) { v.SetValueAndUnit(v.StoredValue(), aUnit, true); });
}

}  // namespace detail

#define PERSIST_UNIT_VALUE(Class) \
  PERSIST_CLASS_NAMED(core::Class, "CustomUnit", #Class, TObject) { detail::DescribeUnitValue(d); }

PERSIST_UNIT_VALUE(TLengthValue)
PERSIST_UNIT_VALUE(TLengthValue_Large)
PERSIST_UNIT_VALUE(TSurfaceValue)
PERSIST_UNIT_VALUE(TSectionModulusValue)
PERSIST_UNIT_VALUE(TAreaMomentOfInertiaValue)
PERSIST_UNIT_VALUE(TForceValue)
PERSIST_UNIT_VALUE(TMomentValue)
PERSIST_UNIT_VALUE(TWeightValue)
PERSIST_UNIT_VALUE(TLineLoadValue)
PERSIST_UNIT_VALUE(TLineMomentValue)
PERSIST_UNIT_VALUE(TStressValue)
PERSIST_UNIT_VALUE(TDensityValue)
PERSIST_UNIT_VALUE(TSpecificWeightValue)
PERSIST_UNIT_VALUE(TTemperatureValue)
PERSIST_UNIT_VALUE(TSpeedValue)

#undef PERSIST_UNIT_VALUE

}  // namespace persistence
