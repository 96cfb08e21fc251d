#pragma once
// TUnitSettings: one display unit per quantity and a decimal separator, taken together at one
// moment, to format numbers for a given choice of units.

#include "core/base/field_list.h"
#include "core/units/unit_enums.h"

#include <string>

namespace core {

// The members, in their stored order (calc/persist_core_records.h): the rows of
// core/base/field_list.h, stored under their own names.
#define TUnitSettings_FIELDS(X, X_FIELD, ...)                   \
  X_FIELD(, TLengthUnit, LengthUnit, )                          \
  X_FIELD(, TLengthUnit_Large, LengthUnit_Large, )              \
  X_FIELD(, TLengthUnit_VeryLarge, LengthUnit_VeryLarge, )      \
  X_FIELD(, TSurfaceUnit, AreaUnit, )                           \
  X_FIELD(, TSurfaceUnit_Large, AreaUnit_Large, )               \
  X_FIELD(, TSectionModulusUnit, SectionModulusUnit, )          \
  X_FIELD(, TVolumeUnit, VolumeUnit, )                          \
  X_FIELD(, TAreaMomentOfInertiaUnit, AreaMomentOfInertiaUnit, ) \
  X_FIELD(, TForceUnit, ForceUnit, )                            \
  X_FIELD(, TMomentUnit, MomentUnit, )                          \
  X_FIELD(, TWeightUnit, WeightUnit, )                          \
  X_FIELD(, TLineLoadUnit, LineLoadUnit, )                      \
  X_FIELD(, TLineMomentUnit, LineMomentUnit, )                  \
  X_FIELD(, TStressUnit, StressUnit, )                          \
  X_FIELD(, TStressUnit_Large, StressUnit_Large, )              \
  X_FIELD(, TDensityUnit, DensityUnit, )                        \
  X_FIELD(, TSpecificWeightUnit, SpecificWeightUnit, )          \
  X_FIELD(, TTemperatureUnit, TemperatureUnit, )                \
  X_FIELD(, TSpeedUnit, SpeedUnit, )                            \
  X_FIELD(, TSpeedUnit_Large, SpeedUnit_Large, )                \
  X_FIELD(, char16_t, DecimalSeparator, u'\0')

struct TUnitSettings {
  SUITE_FIELDS(TUnitSettings_FIELDS, SUITE_FIELD_DECL)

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
