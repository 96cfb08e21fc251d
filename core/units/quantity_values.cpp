/*
 * Converts between force and mass through newtons and kilograms, and between temperature scales
 * with their offset. The two force and mass functions mirror each other, so one undoes the other
 * up to rounding.
 */
#include "core/units/quantity_values.h"

namespace core {

double TForceValue::ConvertValueToWeightValue(double aValue, TForceUnit aFromUnit, TWeightUnit aToUnit) {
  const double newton = ConvertValue(aValue, aFromUnit, TForceUnit::fu_N);
  // For example, 19.6133 N / 9.80665 gives 2 kg.
  const double kilogram = static_cast<double>(static_cast<Extended>(newton) / kStandardGravity);
  return TWeightValue::ConvertValue(kilogram, TWeightUnit::wu_kg, aToUnit);
}

double TWeightValue::ConvertValueToForceValue(double aValue, TWeightUnit aFromUnit, TForceUnit aToUnit) {
  const double kilogram = ConvertValue(aValue, aFromUnit, TWeightUnit::wu_kg);
  const double newton = static_cast<double>(static_cast<Extended>(kilogram) * kStandardGravity);
  return TForceValue::ConvertValue(newton, TForceUnit::fu_N, aToUnit);
}

double TTemperatureValue::ConvertValue(double aValue, TTemperatureUnit aFromUnit, TTemperatureUnit aToUnit) {
  using enum TTemperatureUnit;
  constexpr Extended kFahrenheitPerCelsius = 1.8L;
  constexpr Extended kCelsiusPerFahrenheit = 5.0L / 9.0L;
  // Both pairs are named instead of testing aFromUnit == aToUnit, so two equal ordinals outside
  // the enumeration still reach the final 0.
  if ((aFromUnit == tu_GradCelsius && aToUnit == tu_GradCelsius) ||
      (aFromUnit == tu_GradFahrenheit && aToUnit == tu_GradFahrenheit))
    return aValue;
  if (aFromUnit == tu_GradCelsius && aToUnit == tu_GradFahrenheit)
    return static_cast<double>(kFahrenheitPerCelsius * static_cast<Extended>(aValue) + 32.0L);
  // The offset comes off before scaling: 212 °F gives (212 - 32) * 5/9 = 100 °C.
  if (aFromUnit == tu_GradFahrenheit && aToUnit == tu_GradCelsius)
    return static_cast<double>((static_cast<Extended>(aValue) - 32.0L) * kCelsiusPerFahrenheit);
  return 0;
}

}  // namespace core
