#pragma once
// How the calculation data persists the records of core: a plane point as {"x", "y"}, the unit
// settings as one key per display unit and the decimal separator.

#include "core/geometry/point2d.h"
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

}  // namespace persistence
