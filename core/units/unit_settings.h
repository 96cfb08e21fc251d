#pragma once
// TUnitSettings: one display unit per quantity and a decimal separator, taken together at one
// moment, to format numbers for a given choice of units.

#include "core/units/unit_enums.h"

#include <string>

namespace core {

struct TUnitSettings {
  TLengthUnit LengthUnit{};
  TLengthUnit_Large LengthUnit_Large{};
  TLengthUnit_VeryLarge LengthUnit_VeryLarge{};
  TSurfaceUnit AreaUnit{};
  TSurfaceUnit_Large AreaUnit_Large{};
  TSectionModulusUnit SectionModulusUnit{};
  TVolumeUnit VolumeUnit{};
  TAreaMomentOfInertiaUnit AreaMomentOfInertiaUnit{};
  TForceUnit ForceUnit{};
  TMomentUnit MomentUnit{};
  TWeightUnit WeightUnit{};
  TLineLoadUnit LineLoadUnit{};
  TLineMomentUnit LineMomentUnit{};
  TStressUnit StressUnit{};
  TStressUnit_Large StressUnit_Large{};
  TDensityUnit DensityUnit{};
  TSpecificWeightUnit SpecificWeightUnit{};
  TTemperatureUnit TemperatureUnit{};
  TSpeedUnit SpeedUnit{};
  TSpeedUnit_Large SpeedUnit_Large{};
  char16_t DecimalSeparator = u'\0';

  /// The display unit of every scalar table set (read as of one moment, never half before and
  /// half after a unit-system switch) and the process-wide decimal separator.
  static TUnitSettings Make();

  bool operator==(const TUnitSettings&) const = default;
};

// For the field lists that hold unit settings (core/base/field_list.h), found by
// argument-dependent lookup: every display unit that has another value to take gets one, and
// the separator too; the text names every unit and the separator.
void SetDistinct(TUnitSettings& aField, int aSeed);
std::string FieldText(const TUnitSettings& aField);

}  // namespace core
