#include "core/units/unit_settings.h"

#include "core/format/number_format.h"
#include "core/units/unit_tables.h"

namespace core {

TUnitSettings TUnitSettings::Make() {
  TUnitSettings s = detail::ReadUnitTables([] {
    TUnitSettings r;
    r.LengthUnit = TUnitTables<TLengthUnit, double>::GlobalUnit();
    r.LengthUnit_Large = TUnitTables<TLengthUnit_Large, double>::GlobalUnit();
    r.LengthUnit_VeryLarge = TUnitTables<TLengthUnit_VeryLarge, double>::GlobalUnit();
    r.AreaUnit = TUnitTables<TSurfaceUnit, double>::GlobalUnit();
    r.AreaUnit_Large = TUnitTables<TSurfaceUnit_Large, double>::GlobalUnit();
    r.SectionModulusUnit = TUnitTables<TSectionModulusUnit, double>::GlobalUnit();
    r.VolumeUnit = TUnitTables<TVolumeUnit, double>::GlobalUnit();
    r.AreaMomentOfInertiaUnit = TUnitTables<TAreaMomentOfInertiaUnit, double>::GlobalUnit();
    r.ForceUnit = TUnitTables<TForceUnit, double>::GlobalUnit();
    r.MomentUnit = TUnitTables<TMomentUnit, double>::GlobalUnit();
    r.WeightUnit = TUnitTables<TWeightUnit, double>::GlobalUnit();
    r.LineLoadUnit = TUnitTables<TLineLoadUnit, double>::GlobalUnit();
    r.LineMomentUnit = TUnitTables<TLineMomentUnit, double>::GlobalUnit();
    r.StressUnit = TUnitTables<TStressUnit, double>::GlobalUnit();
    r.StressUnit_Large = TUnitTables<TStressUnit_Large, double>::GlobalUnit();
    r.DensityUnit = TUnitTables<TDensityUnit, double>::GlobalUnit();
    r.SpecificWeightUnit = TUnitTables<TSpecificWeightUnit, double>::GlobalUnit();
    r.TemperatureUnit = TUnitTables<TTemperatureUnit, double>::GlobalUnit();
    r.SpeedUnit = TUnitTables<TSpeedUnit, double>::GlobalUnit();
    r.SpeedUnit_Large = TUnitTables<TSpeedUnit_Large, double>::GlobalUnit();
    return r;
  });
  s.DecimalSeparator = GetFormatSettings().DecimalSeparator;
  return s;
}

}  // namespace core
