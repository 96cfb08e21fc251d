#include "core/units/unit_settings.h"

#include "core/base/field_list.h"
#include "core/format/number_format.h"
#include "core/units/unit_tables.h"

#include <type_traits>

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

namespace {
/// Hands every member of the settings to aVisit, in declaration order: the binding names every
/// member, so a member added to the record without being added here does not compile.
template <class S, class F>
void ForEachSetting(S& aSettings, F aVisit) {
  auto& [lengthUnit, lengthUnitLarge, lengthUnitVeryLarge, areaUnit, areaUnitLarge, sectionModulusUnit, volumeUnit,
         areaMomentOfInertiaUnit, forceUnit, momentUnit, weightUnit, lineLoadUnit, lineMomentUnit, stressUnit,
         stressUnitLarge, densityUnit, specificWeightUnit, temperatureUnit, speedUnit, speedUnitLarge,
         decimalSeparator] = aSettings;
  aVisit(lengthUnit);
  aVisit(lengthUnitLarge);
  aVisit(lengthUnitVeryLarge);
  aVisit(areaUnit);
  aVisit(areaUnitLarge);
  aVisit(sectionModulusUnit);
  aVisit(volumeUnit);
  aVisit(areaMomentOfInertiaUnit);
  aVisit(forceUnit);
  aVisit(momentUnit);
  aVisit(weightUnit);
  aVisit(lineLoadUnit);
  aVisit(lineMomentUnit);
  aVisit(stressUnit);
  aVisit(stressUnitLarge);
  aVisit(densityUnit);
  aVisit(specificWeightUnit);
  aVisit(temperatureUnit);
  aVisit(speedUnit);
  aVisit(speedUnitLarge);
  aVisit(decimalSeparator);
}
}  // namespace

void SetDistinct(TUnitSettings& aField, int aSeed) {
  ForEachSetting(aField, [&aSeed]<class F>(F& aSetting) {
    // A quantity with one unit only keeps it.
    if constexpr (std::is_enum_v<F>)
      if (EnumCount<F>() < 2) return;
    fields::SetDistinct(aSetting, aSeed++);
  });
}

std::string FieldText(const TUnitSettings& aField) {
  std::string text = "{";
  ForEachSetting(aField, [&text](const auto& aSetting) { text += fields::FieldText(aSetting) + ";"; });
  return text + "}";
}

}  // namespace core
