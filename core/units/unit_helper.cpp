/*
 * Converts and formats bare numbers by handing them to the value class of the quantity, and keeps
 * no state of its own. The conversion and suffix methods are direct forwards. Both
 * ConvertedValueAsString overloads meet in Text, which looks up the TFormatUnit in kFormatRows and
 * goes on to PlainText, PercentText or QuantityText; the last picks the value class and the target
 * unit. A null settings pointer on that path means the current display units and the process-wide
 * decimal separator, so the same call can give another text after a unit-system switch.
 */
#include "core/units/unit_helper.h"

#include <array>
#include <cmath>

namespace core {
namespace {

// Selects the formatting path. None and Percent are written right here, while the other kinds name
// the value class that does the work.
enum class TKind { None, Percent, Length, Surface, Force, Moment, Stress, Density };

// What each TFormatUnit member is and the ordinal of its unit in the quantity's enumeration.
struct TFormatRow {
  TKind Kind;
  // For None and Percent this is a 0 that is never read.
  int Unit;
};

// Indexed by the ordinal of TFormatUnit, so both orders must match. The ordinals don't simply run
// on: index 24 (fmu_Nmm) jumps to moment 7 because mu_daNm has no format member, and stress 7
// (su_kg_m2) is left out likewise. A member added without a row would still compile and get a
// zeroed row, which is a plain number.
constexpr std::array<TFormatRow, EnumCount<TFormatUnit>()> kFormatRows{{
    {TKind::None, 0},    {TKind::Percent, 0},  {TKind::Length, 0},  {TKind::Length, 1},  {TKind::Length, 2},
    {TKind::Length, 3},  {TKind::Length, 4},   {TKind::Surface, 0}, {TKind::Surface, 1}, {TKind::Surface, 2},
    {TKind::Surface, 3}, {TKind::Surface, 4},  {TKind::Force, 0},   {TKind::Force, 1},   {TKind::Force, 2},
    {TKind::Force, 3},   {TKind::Force, 4},    {TKind::Force, 5},   {TKind::Moment, 0},  {TKind::Moment, 1},
    {TKind::Moment, 2},  {TKind::Moment, 3},   {TKind::Moment, 4},  {TKind::Moment, 5},  {TKind::Moment, 7},
    {TKind::Stress, 0},  {TKind::Stress, 1},   {TKind::Stress, 2},  {TKind::Stress, 3},  {TKind::Stress, 4},
    {TKind::Stress, 5},  {TKind::Stress, 6},   {TKind::Density, 0}, {TKind::Stress, 8},  {TKind::Stress, 9},
    {TKind::Stress, 10},
}};

// The rows must name the members they stand for.
static_assert(EnumNames<TFormatUnit>()[24] == "fmu_Nmm" && EnumNames<TMomentUnit>()[7] == "mu_Nmm");
// Guards the place where density interrupts the stresses: index 32 is density and index 33 goes on
// with stress ordinal 8. The regular runs aren't checked.
static_assert(EnumNames<TFormatUnit>()[32] == "fdu_kg_m3" && EnumNames<TFormatUnit>()[33] == "fsu_Pa" &&
              EnumNames<TStressUnit>()[8] == "su_Pa");

// Plain number: shortest rounds half away from zero to the extra decimals and writes "%g";
// otherwise "%.<2 + extra>f" without rounding first.
std::string PlainText(double aValue, bool aShortest, int aAdditionalDecimalPlaces, const TFormatSettings& fs) {
  // With one additional place the text gets three decimals.
  if (!aShortest) return FormatFixed(aValue, aAdditionalDecimalPlaces + 2, fs);
  // The size of the last kept place: 2 additional places give 0.01, and -2 gives 100, which rounds
  // to hundreds. Exponents beyond 20 either way go through std::pow.
  const Extended step = (aAdditionalDecimalPlaces >= -20 && aAdditionalDecimalPlaces <= 20)
                            ? detail::PowerOfTen(-aAdditionalDecimalPlaces)
                            : std::pow(10.0L, -aAdditionalDecimalPlaces);
  // The calculation stays in Extended up to the final cast, so dividing and multiplying by the
  // step adds less rounding error than it would in double.
  const Extended scaled = static_cast<Extended>(aValue) / step;
  // Adding or subtracting a half before truncation rounds halves away from zero: 2.5 with 0 places
  // gives 3 and -2.5 gives -3. With -2 places, 1250 becomes 12.5 steps, then 13, then 1300.
  const Extended rounded = std::trunc(aValue >= 0 ? scaled + 0.5L : scaled - 0.5L) * step;
  return FormatGeneral(static_cast<double>(rounded), fs);
}

// Percentage: with the unit the number itself and " %", without it the fraction.
std::string PercentText(double aValue, bool aWithUnit, bool aShortest, const TFormatSettings& fs) {
  // For 25 the fixed form is "25.00 %" with the unit and "0.25" without it, given a point as
  // separator. The caller's additional decimal places aren't passed in, so they have no effect on
  // percentages.
  if (aWithUnit) return (aShortest ? FormatGeneral(aValue, fs) : FormatFixed(aValue, 2, fs)) + " %";
  const double fraction = aValue / 100;
  return aShortest ? FormatGeneral(fraction, fs) : FormatFixed(fraction, 2, fs);
}

// Turns the plain ordinal of a format row back into the unit type of value class C. The cast
// checks nothing, so the ordinal must come from a row whose kind belongs to C.
template <class C>
std::string Quantity(double aValue, int aFromOrdinal, typename C::TUnit aToUnit,
                     const TCustomUnitFormatSettings& aOptions, int aAdditionalDecimalPlaces) {
  return C::ConvertedValueAsString(aValue, static_cast<typename C::TUnit>(aFromOrdinal), aToUnit, aOptions,
                                   aAdditionalDecimalPlaces);
}

// The text of a quantity row, in the units of aSettings or, without it, in the display units.
std::string QuantityText(double aValue, const TFormatRow& aRow, const TUnitSettings* aSettings,
                         const TCustomUnitFormatSettings& aOptions, int aAdditionalDecimalPlaces) {
  const int from = aRow.Unit;
  const int add = aAdditionalDecimalPlaces;
  // Each case pairs a value class with the matching field of the settings. GlobalUnit() is
  // evaluated only when there are no settings, and then anew on each call.
  switch (aRow.Kind) {
    case TKind::Length:
      return Quantity<TLengthValue>(aValue, from, aSettings ? aSettings->LengthUnit : TLengthValue::GlobalUnit(),
                                    aOptions, add);
    case TKind::Surface:
      return Quantity<TSurfaceValue>(aValue, from, aSettings ? aSettings->AreaUnit : TSurfaceValue::GlobalUnit(),
                                     aOptions, add);
    case TKind::Force:
      return Quantity<TForceValue>(aValue, from, aSettings ? aSettings->ForceUnit : TForceValue::GlobalUnit(),
                                   aOptions, add);
    case TKind::Moment:
      return Quantity<TMomentValue>(aValue, from, aSettings ? aSettings->MomentUnit : TMomentValue::GlobalUnit(),
                                    aOptions, add);
    case TKind::Stress:
      return Quantity<TStressValue>(aValue, from, aSettings ? aSettings->StressUnit : TStressValue::GlobalUnit(),
                                    aOptions, add);
    case TKind::Density:
      return Quantity<TDensityValue>(aValue, from, aSettings ? aSettings->DensityUnit : TDensityValue::GlobalUnit(),
                                     aOptions, add);
    // Text deals with these two before it gets here; they are listed so that the switch names
    // every kind.
    case TKind::None:
    case TKind::Percent:
      break;
  }
  return {};
}

// Common end of both public overloads; aSettings may be null and is used only during the call.
std::string Text(double aValue, TFormatUnit aFromUnit, const TUnitSettings* aSettings, bool aWithUnit, bool aShortest,
                 int aAdditionalDecimalPlaces) {
  const auto index = static_cast<std::size_t>(aFromUnit);
  // Converting to an unsigned index turns a negative ordinal into a huge one, so this one
  // comparison rejects values on both sides of the table and gives an empty text.
  if (index >= kFormatRows.size()) return {};
  // A local copy, so the separator set below doesn't reach the process-wide settings.
  TFormatSettings fs = GetFormatSettings();
  // Copied even when it is zero; the fallback that the header describes is not made at this point.
  if (aSettings) fs.DecimalSeparator = aSettings->DecimalSeparator;
  const TFormatRow& row = kFormatRows[index];
  switch (row.Kind) {
    case TKind::None:
      return PlainText(aValue, aShortest, aAdditionalDecimalPlaces, fs);
    case TKind::Percent:
      return PercentText(aValue, aWithUnit, aShortest, fs);
    default:
      // Passes on the same fs, so quantities get the same separator as plain numbers and
      // percentages.
      return QuantityText(aValue, row, aSettings, TCustomUnitFormatSettings(aWithUnit, aShortest, false, false, fs),
                          aAdditionalDecimalPlaces);
  }
}

}  // namespace

// Both units come from the caller, unlike ConvertLengthToGlobal. By the start factors 1 lu_in is
// 0.0254 / 0.001 = 25.4 lu_mm.
double TUnitHelper::ConvertLength(double aValue, TLengthUnit aFromUnit, TLengthUnit aToUnit) {
  return TLengthValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertSurface(double aValue, TSurfaceUnit aFromUnit, TSurfaceUnit aToUnit) {
  return TSurfaceValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertSectionModulus(double aValue, TSectionModulusUnit aFromUnit, TSectionModulusUnit aToUnit) {
  return TSectionModulusValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
// By the start factors 1 amu_in4 is 0.0000004162314256 / 0.00000001 = 41.62314256 amu_cm4.
double TUnitHelper::ConvertAreaMomentOfInertia(double aValue, TAreaMomentOfInertiaUnit aFromUnit,
                                               TAreaMomentOfInertiaUnit aToUnit) {
  return TAreaMomentOfInertiaValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
// A point load is a plain force here and shares the table and display unit of TForceValue.
double TUnitHelper::ConvertPointLoad(double aValue, TForceUnit aFromUnit, TForceUnit aToUnit) {
  return TForceValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertMoment(double aValue, TMomentUnit aFromUnit, TMomentUnit aToUnit) {
  return TMomentValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertWeight(double aValue, TWeightUnit aFromUnit, TWeightUnit aToUnit) {
  return TWeightValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertLineLoad(double aValue, TLineLoadUnit aFromUnit, TLineLoadUnit aToUnit) {
  return TLineLoadValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
// By the start factors 1 su_N_mm2 is 101971.62129779282 / 703.0695796391593, about 145.04 su_psi.
double TUnitHelper::ConvertStress(double aValue, TStressUnit aFromUnit, TStressUnit aToUnit) {
  return TStressValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertDensity(double aValue, TDensityUnit aFromUnit, TDensityUnit aToUnit) {
  return TDensityValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
double TUnitHelper::ConvertSpecificWeight(double aValue, TSpecificWeightUnit aFromUnit, TSpecificWeightUnit aToUnit) {
  return TSpecificWeightValue::ConvertValue(aValue, aFromUnit, aToUnit);
}
// A factor alone can't do this, as the two scales have different zero points: 100 °C is 212 °F,
// not 180.
double TUnitHelper::ConvertTemperature(double aValue, TTemperatureUnit aFromUnit, TTemperatureUnit aToUnit) {
  return TTemperatureValue::ConvertValue(aValue, aFromUnit, aToUnit);
}

// No target unit is passed, so the result follows the display unit: 25.4 mm stays 25.4 while that
// is lu_mm and becomes 1 once it is lu_in. Don't keep the number across a switch.
double TUnitHelper::ConvertLengthToGlobal(double aValue, TLengthUnit aFromUnit) {
  return TLengthValue::ConvertedValue(aValue, aFromUnit);
}
// Crosses from force to mass, which have separate unit types. 1 kN is about 101.97 kgf, so it
// corresponds to about 101.97 kg.
double TUnitHelper::ConvertPointLoadToWeight(double aValue, TForceUnit aFromUnit, TWeightUnit aToUnit) {
  return TForceValue::ConvertValueToWeightValue(aValue, aFromUnit, aToUnit);
}
// The way back: 1 kg gives 1 kgf, which is 9.80665 N.
double TUnitHelper::ConvertWeightToPointLoad(double aValue, TWeightUnit aFromUnit, TForceUnit aToUnit) {
  return TWeightValue::ConvertValueToForceValue(aValue, aFromUnit, aToUnit);
}

std::string TUnitHelper::GetLengthSuffix(TLengthUnit aUnit) { return TLengthValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetSurfaceSuffix(TSurfaceUnit aUnit) { return TSurfaceValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetSectionModulusSuffix(TSectionModulusUnit aUnit) {
  return TSectionModulusValue::GetUnitSuffix(aUnit);
}
std::string TUnitHelper::GetAreaMomentOfInertiaSuffix(TAreaMomentOfInertiaUnit aUnit) {
  return TAreaMomentOfInertiaValue::GetUnitSuffix(aUnit);
}
std::string TUnitHelper::GetPointLoadSuffix(TForceUnit aUnit) { return TForceValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetMomentSuffix(TMomentUnit aUnit) { return TMomentValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetWeightSuffix(TWeightUnit aUnit) { return TWeightValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetLineLoadSuffix(TLineLoadUnit aUnit) { return TLineLoadValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetStressSuffix(TStressUnit aUnit) { return TStressValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetDensitySuffix(TDensityUnit aUnit) { return TDensityValue::GetUnitSuffix(aUnit); }
std::string TUnitHelper::GetSpecificWeightSuffix(TSpecificWeightUnit aUnit) {
  return TSpecificWeightValue::GetUnitSuffix(aUnit);
}
std::string TUnitHelper::GetTemperatureSuffix(TTemperatureUnit aUnit) {
  return TTemperatureValue::GetUnitSuffix(aUnit);
}

// The source unit is fixed by the method, the target is the temperature display unit; after
// SwitchToImperial the same argument is written in °F.
std::string TUnitHelper::GradCelsiusValueToString(double aValueInGradCelsius, bool aWithUnit) {
  return TTemperatureValue::ConvertedValueAsString(aValueInGradCelsius, TTemperatureUnit::tu_GradCelsius, aWithUnit,
                                                   false, 0);
}
std::string TUnitHelper::KNMValueToString(double aValueInKNM, bool aWithUnit) {
  return TMomentValue::ConvertedValueAsString(aValueInKNM, TMomentUnit::mu_kNm, aWithUnit, false, 0);
}
std::string TUnitHelper::KNValueToString(double aValueInKN, bool aWithUnit) {
  return TForceValue::ConvertedValueAsString(aValueInKN, TForceUnit::fu_kN, aWithUnit, false, 0);
}
// Passes true for the shortest form, where the kN, kNm and °C methods pass false and use the
// unit's decimals.
std::string TUnitHelper::MMValueToString(double aValueInMM, bool aWithUnit) {
  return TLengthValue::ConvertedValueAsString(aValueInMM, TLengthUnit::lu_mm, aWithUnit, true, 0);
}
// NMM stands for N/mm², a stress, and not for the moment unit mu_Nmm; a moment passed here would
// be written as a stress.
std::string TUnitHelper::NMMValueToString(double aValueInNMM, bool aWithUnit) {
  return TStressValue::ConvertedValueAsString(aValueInNMM, TStressUnit::su_N_mm2, aWithUnit, true, 0);
}

std::string TUnitHelper::ConvertedValueAsString(double aValue, TFormatUnit aFromUnit, bool aWithUnit, bool aShortest,
                                                int aAdditionalDecimalPlaces) {
  // The null pointer selects the display units and the process-wide separator.
  return Text(aValue, aFromUnit, nullptr, aWithUnit, aShortest, aAdditionalDecimalPlaces);
}

std::string TUnitHelper::ConvertedValueAsString(double aValue, TFormatUnit aFromUnit,
                                                const TUnitSettings& aUnitSettings, bool aWithUnit, bool aShortest,
                                                int aAdditionalDecimalPlaces) {
  // The address of a reference is never null, so this overload takes its units from aUnitSettings
  // and doesn't consult the display units.
  return Text(aValue, aFromUnit, &aUnitSettings, aWithUnit, aShortest, aAdditionalDecimalPlaces);
}

}  // namespace core
