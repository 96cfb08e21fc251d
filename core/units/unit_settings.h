#pragma once
// TUnitSettings: one display unit per quantity and a decimal separator, taken together at one
// moment, to format numbers for a given choice of units.

#include "core/base/field_list.h"
#include "core/units/unit_enums.h"

#include <string>

namespace core {

// The members, in their stored order (calc/persist_core_records.h): the rows of
// core/base/field_list.h, stored under their own names.
#define TUnitSettings_FIELDS(X, X_PLAIN, ...)                   \
  X_PLAIN(, TLengthUnit, LengthUnit, )                          \
  X_PLAIN(, TLengthUnit_Large, LengthUnit_Large, )              \
  X_PLAIN(, TLengthUnit_VeryLarge, LengthUnit_VeryLarge, )      \
  X_PLAIN(, TSurfaceUnit, AreaUnit, )                           \
  X_PLAIN(, TSurfaceUnit_Large, AreaUnit_Large, )               \
  X_PLAIN(, TSectionModulusUnit, SectionModulusUnit, )          \
  X_PLAIN(, TVolumeUnit, VolumeUnit, )                          \
  X_PLAIN(, TAreaMomentOfInertiaUnit, AreaMomentOfInertiaUnit, ) \
  X_PLAIN(, TForceUnit, ForceUnit, )                            \
  X_PLAIN(, TMomentUnit, MomentUnit, )                          \
  X_PLAIN(, TWeightUnit, WeightUnit, )                          \
  X_PLAIN(, TLineLoadUnit, LineLoadUnit, )                      \
  X_PLAIN(, TLineMomentUnit, LineMomentUnit, )                  \
  X_PLAIN(, TStressUnit, StressUnit, )                          \
  X_PLAIN(, TStressUnit_Large, StressUnit_Large, )              \
  X_PLAIN(, TDensityUnit, DensityUnit, )                        \
  X_PLAIN(, TSpecificWeightUnit, SpecificWeightUnit, )          \
  X_PLAIN(, TTemperatureUnit, TemperatureUnit, )                \
  X_PLAIN(, TSpeedUnit, SpeedUnit, )                            \
  X_PLAIN(, TSpeedUnit_Large, SpeedUnit_Large, )                \
  X_PLAIN(, char16_t, DecimalSeparator, u'\0')

struct TUnitSettings {
  TUnitSettings_FIELDS(SUITE_FIELD_DECL, SUITE_FIELD_DECL)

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
