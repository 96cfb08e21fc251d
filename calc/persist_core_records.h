#pragma once
// How the calculation data persists the records of core: a plane point as {"x", "y"}, the unit
// settings as one key per display unit and the decimal separator, a length record as {"FValue",
// "FUnit"} (read silently: a value read back is no edit; the change handler is not persisted).

#include "core/geometry/point2d.h"
#include "core/units/custom_value.h"
#include "core/units/quantity_values.h"
#include "core/units/unit_settings.h"
#include "persistence/rtti/declare.h"

namespace persistence {

PERSIST_RECORD_NAMED(core::TPoint2D, "GeometryTypes", "TPoint2D") {
  d.Field("x", &core::TPoint2D::x);
  d.Field("y", &core::TPoint2D::y);
}

PERSIST_RECORD_NAMED(core::TUnitSettings, "UnitHelper", "TUnitSettings") {
  using S = core::TUnitSettings;
  d.Field("LengthUnit", &S::LengthUnit);
  d.Field("LengthUnit_Large", &S::LengthUnit_Large);
  d.Field("LengthUnit_VeryLarge", &S::LengthUnit_VeryLarge);
  d.Field("AreaUnit", &S::AreaUnit);
  d.Field("AreaUnit_Large", &S::AreaUnit_Large);
  d.Field("SectionModulusUnit", &S::SectionModulusUnit);
  d.Field("VolumeUnit", &S::VolumeUnit);
  d.Field("AreaMomentOfInertiaUnit", &S::AreaMomentOfInertiaUnit);
  d.Field("ForceUnit", &S::ForceUnit);
  d.Field("MomentUnit", &S::MomentUnit);
  d.Field("WeightUnit", &S::WeightUnit);
  d.Field("LineLoadUnit", &S::LineLoadUnit);
  d.Field("LineMomentUnit", &S::LineMomentUnit);
  d.Field("StressUnit", &S::StressUnit);
  d.Field("StressUnit_Large", &S::StressUnit_Large);
  d.Field("DensityUnit", &S::DensityUnit);
  d.Field("SpecificWeightUnit", &S::SpecificWeightUnit);
  d.Field("TemperatureUnit", &S::TemperatureUnit);
  d.Field("SpeedUnit", &S::SpeedUnit);
  d.Field("SpeedUnit_Large", &S::SpeedUnit_Large);
  d.Field("DecimalSeparator", &S::DecimalSeparator);
}

using TCalcLengthCustomValue = core::CustomValue<core::TLengthUnit, double, core::TLengthValue>;
PERSIST_RECORD_NAMED(TCalcLengthCustomValue, "CustomUnit", "KCustomValue<TLengthUnit,Double,TLengthValue>") {
  using V = TCalcLengthCustomValue;
  d.template Field<double>(
      "FValue", [](const V& v) { return v.StoredValue(); },
      [](V& v, double aValue) { v.SetValueAndUnit(aValue, v.InternalUnit(), true); });
  d.template Field<core::TLengthUnit>(
      "FUnit", [](const V& v) { return v.InternalUnit(); },
      [](V& v, core::TLengthUnit aUnit) { v.SetValueAndUnit(v.StoredValue(), aUnit, true); });
}

}  // namespace persistence
