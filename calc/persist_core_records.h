#pragma once
// How the calculation data persists the records of core: a plane point as {"x", "y"}, the unit
// settings as one key per display unit and the decimal separator, a value-with-unit record as
// {"FValue", "FUnit"} (its change handler is not written; loading sets both silently).

#include "calc/calc_fields.h"
#include "core/base/field_list.h"
#include "core/geometry/point2d.h"
#include "core/units/custom_value.h"
#include "core/units/quantity_values.h"
#include "core/units/unit_settings.h"
#include "persistence/rtti/declare.h"

namespace core {
// The values with a unit in the calculation's field lists (calc/calc_fields.h): the stored
// number and unit, found by argument-dependent lookup.
template <NamedEnum U, class V, class C>
void SetDistinct(CustomValue<U, V, C>& aField, int aSeed) {
  V value = aField.StoredValue();
  U unit = aField.InternalUnit();
  fields::SetDistinct(value, aSeed);
  if constexpr (EnumCount<U>() > 1) fields::SetDistinct(unit, aSeed);
  aField.SetValueAndUnit(value, unit, true);
}

template <NamedEnum U, class V, class C>
std::string FieldText(const CustomValue<U, V, C>& aField) {
  return fields::FieldText(aField.StoredValue()) + " " + fields::FieldText(aField.InternalUnit());
}
}  // namespace core

namespace calc {
/// A stress with its unit, as the ACI 318 parameters hold the concrete strength.
using TStressRecord = core::CustomValue<core::TStressUnit, double, core::TStressValue>;
/// A length with its unit, as the results hold the embedment depths.
using TLengthCustomValue = core::CustomValue<core::TLengthUnit, double, core::TLengthValue>;
}  // namespace calc

namespace persistence {

PERSIST_RECORD_NAMED(core::TPoint2D, "GeometryTypes", "TPoint2D") {
  d.Field("x", &core::TPoint2D::x);
  d.Field("y", &core::TPoint2D::y);
}

PERSIST_RECORD_NAMED(core::TUnitSettings, "UnitHelper", "TUnitSettings") {
  CALC_FIELDS_PERSIST_(core::TUnitSettings, TUnitSettings_FIELDS, CALC_FIELD_PERSIST_)
}

namespace detail {

template <class R>
void DescribeUnitRecord(TRecordBuilder<R>& d) {
  using U = typename R::TUnit;
  using V = typename R::TValue;
  d.template Field<V>(
      "FValue", [](const R& r) { return r.StoredValue(); },
      [](R& r, V aValue) { r.SetValueAndUnit(aValue, r.InternalUnit(), true); });
  d.template Field<U>(
      "FUnit", [](const R& r) { return r.InternalUnit(); },
      [](R& r, U aUnit) { r.SetValueAndUnit(r.StoredValue(), aUnit, true); });
}

}  // namespace detail

PERSIST_RECORD_NAMED(calc::TStressRecord, "CustomUnit",
                      "CustomValue<CustomUnit.TStressUnit,System.Double,CustomUnit.TStressValue>") {
  detail::DescribeUnitRecord(d);
}

PERSIST_RECORD_NAMED(calc::TLengthCustomValue, "CustomUnit",
                     "CustomValue<CustomUnit.TLengthUnit,System.Double,CustomUnit.TLengthValue>") {
  detail::DescribeUnitRecord(d);
}

}  // namespace persistence
