#pragma once
// TUnitHelper: conversions, suffixes and texts for bare numbers, with the same tables, display
// units and text rules as the value classes (which do all the work).

#include "core/units/quantity_values.h"
#include "core/units/unit_settings.h"

#include <string>

namespace core {

/// What kind of number a text is made of and the unit it is given in. The order is stored by
/// callers; the quantity members map by name (the density member sits between the stresses).
SUITE_ENUM(TFormatUnit, fu_None, fu_Percent, flu_mm, flu_cm, flu_m, flu_in, flu_ft, fsu_mm2, fsu_cm2, fsu_m2,
           fsu_in2, fsu_ft2, ffu_N, ffu_daN, ffu_kN, ffu_lbf, ffu_kipf, ffu_kgf, fmu_kNm, fmu_Nm, fmu_kgfm,
           fmu_kgfcm, fmu_lbf_in, fmu_lbf_ft, fmu_Nmm, fsu_kN_m2, fsu_N_mm2, fsu_psi, fsu_ksi, fsu_mpa,
           fsu_kg_mm2, fsu_psf, fdu_kg_m3, fsu_Pa, fsu_kPa, fsu_kN_mm2)

class TUnitHelper {
 public:
  TUnitHelper() = delete;

  static double ConvertLength(double aValue, TLengthUnit aFromUnit, TLengthUnit aToUnit);
  static double ConvertSurface(double aValue, TSurfaceUnit aFromUnit, TSurfaceUnit aToUnit);
  static double ConvertSectionModulus(double aValue, TSectionModulusUnit aFromUnit, TSectionModulusUnit aToUnit);
  static double ConvertAreaMomentOfInertia(double aValue, TAreaMomentOfInertiaUnit aFromUnit,
                                           TAreaMomentOfInertiaUnit aToUnit);
  static double ConvertPointLoad(double aValue, TForceUnit aFromUnit, TForceUnit aToUnit);
  static double ConvertMoment(double aValue, TMomentUnit aFromUnit, TMomentUnit aToUnit);
  static double ConvertWeight(double aValue, TWeightUnit aFromUnit, TWeightUnit aToUnit);
  static double ConvertLineLoad(double aValue, TLineLoadUnit aFromUnit, TLineLoadUnit aToUnit);
  static double ConvertStress(double aValue, TStressUnit aFromUnit, TStressUnit aToUnit);
  static double ConvertDensity(double aValue, TDensityUnit aFromUnit, TDensityUnit aToUnit);
  static double ConvertSpecificWeight(double aValue, TSpecificWeightUnit aFromUnit, TSpecificWeightUnit aToUnit);
  /// The offset rule of TTemperatureValue.
  static double ConvertTemperature(double aValue, TTemperatureUnit aFromUnit, TTemperatureUnit aToUnit);

  /// Into the length display unit of the moment of the call.
  static double ConvertLengthToGlobal(double aValue, TLengthUnit aFromUnit);
  /// The mass the force weighs under standard gravity.
  static double ConvertPointLoadToWeight(double aValue, TForceUnit aFromUnit, TWeightUnit aToUnit);
  /// The weight force of the mass under standard gravity.
  static double ConvertWeightToPointLoad(double aValue, TWeightUnit aFromUnit, TForceUnit aToUnit);

  // The suffix of the unit, whatever the display unit.
  static std::string GetLengthSuffix(TLengthUnit aUnit);
  static std::string GetSurfaceSuffix(TSurfaceUnit aUnit);
  static std::string GetSectionModulusSuffix(TSectionModulusUnit aUnit);
  static std::string GetAreaMomentOfInertiaSuffix(TAreaMomentOfInertiaUnit aUnit);
  static std::string GetPointLoadSuffix(TForceUnit aUnit);
  static std::string GetMomentSuffix(TMomentUnit aUnit);
  static std::string GetWeightSuffix(TWeightUnit aUnit);
  static std::string GetLineLoadSuffix(TLineLoadUnit aUnit);
  static std::string GetStressSuffix(TStressUnit aUnit);
  static std::string GetDensitySuffix(TDensityUnit aUnit);
  static std::string GetSpecificWeightSuffix(TSpecificWeightUnit aUnit);
  static std::string GetTemperatureSuffix(TTemperatureUnit aUnit);

  // A number given in the unit of the name, written in the quantity's display unit
  // (mm and N/mm² in the shortest form, the others with the unit's decimals).
  static std::string GradCelsiusValueToString(double aValueInGradCelsius, bool aWithUnit);
  static std::string KNMValueToString(double aValueInKNM, bool aWithUnit);
  static std::string KNValueToString(double aValueInKN, bool aWithUnit);
  static std::string MMValueToString(double aValueInMM, bool aWithUnit);
  static std::string NMMValueToString(double aValueInNMM, bool aWithUnit);

  /// The number as aFromUnit says: a plain number (shortest: rounded half away from zero to
  /// aAdditionalDecimalPlaces decimals, "%g"; else "%.<2 + extra>f"), a percentage (with unit:
  /// the number and " %"; without: the fraction; "%g" or "%.2f") or a quantity, written in its
  /// display unit with the process-wide number format. An unknown aFromUnit gives "".
  static std::string ConvertedValueAsString(double aValue, TFormatUnit aFromUnit, bool aWithUnit, bool aShortest,
                                            int aAdditionalDecimalPlaces);
  /// The same in the units of aUnitSettings and with its decimal separator (a zero separator
  /// falls back to the process-wide one, for quantities and plain numbers alike).
  static std::string ConvertedValueAsString(double aValue, TFormatUnit aFromUnit, const TUnitSettings& aUnitSettings,
                                            bool aWithUnit, bool aShortest, int aAdditionalDecimalPlaces);
};

}  // namespace core
