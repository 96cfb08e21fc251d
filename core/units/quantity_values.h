/*
 * Gives each scalar quantity its own class on top of a shared base, so that lengths, forces or
 * temperatures are told apart by type. Each class passes itself to the base as a template argument
 * and supplies a name and a test for metric units; the name feeds the type registration. The
 * metric tests share one scheme: the metric units of an enumeration become bits of a mask, and the
 * unit asked about is looked up in it. Force and mass convert into each other through standard
 * gravity, and temperature replaces the inherited conversion with its own. All the functions
 * declared here are static and keep no state.
 */
#pragma once
// The scalar quantity classes: the framework per unit enumeration plus what belongs to the
// quantity itself (which units are metric, temperature offsets, force and mass).
// The 3D position is in position3d_value.h.

#include "core/units/custom_unit.h"

#include <cstdint>
#include <string_view>

namespace core {

/// Standard gravity, m/s², relating force and mass.
inline constexpr Extended kStandardGravity = 9.80665L;

namespace detail {
// Builds a 64-bit set with one bit for each member, at the position of its ordinal: ordinals 0 and
// 2 give 1 | 4 = 5. Ordinals must lie in 0..63, since a wider shift is undefined. At least one
// member is needed, because a fold over | has no value for an empty list.
template <class... M>
constexpr std::uint64_t UnitMask(M... aMembers) {
  return ((std::uint64_t{1} << static_cast<unsigned>(aMembers)) | ...);
}
// Whether aUnit is in the mask; false for an ordinal outside the enumeration.
template <NamedEnum U>
constexpr bool InUnitMask(std::uint64_t aMask, U aUnit) {
  // The unsigned cast turns a negative ordinal into a huge number, so the single upper bound below
  // rejects it as well.
  const auto i = static_cast<std::uint64_t>(aUnit);
  // The bound is tested before the shift so that a stray ordinal never shifts by 64 or more. With
  // mask 5, ordinal 2 gives (5 >> 2) & 1 = 1, metric, and ordinal 1 gives (5 >> 1) & 1 = 0, not
  // metric.
  return i < EnumCount<U>() && ((aMask >> i) & 1) != 0;
}
}  // namespace detail

class TLengthValue final : public TCustomScalarUnit<TLengthUnit, TLengthValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  // RegisterAllTypes registers this text, so renaming the class does not change the registered
  // name unless the literal is changed too.
  static constexpr std::string_view ClassName() { return "TLengthValue"; }
  static bool IsMetric(TLengthUnit aUnit) {
    using enum TLengthUnit;
    // A unit left out of the mask counts as not metric, so a new metric unit must be added here as
    // well as to the enumeration.
    return detail::InUnitMask(detail::UnitMask(lu_mm, lu_cm, lu_m, lu_km), aUnit);
  }
};

class TLengthValue_Large final : public TCustomScalarUnit<TLengthUnit_Large, TLengthValue_Large> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TLengthValue_Large"; }
  // Translates the unit and asks TLengthValue, which keeps a single list of metric lengths for
  // both enumerations.
  static bool IsMetric(TLengthUnit_Large aUnit) { return TLengthValue::IsMetric(UnitCast<TLengthUnit>(aUnit)); }
};

class TSurfaceValue final : public TCustomScalarUnit<TSurfaceUnit, TSurfaceValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TSurfaceValue"; }
  // The enumerations for surface, stress and speed all use the prefix su_, so each using enum
  // stays inside its function, where the names cannot mix.
  static bool IsMetric(TSurfaceUnit aUnit) {
    using enum TSurfaceUnit;
    return detail::InUnitMask(detail::UnitMask(su_mm2, su_cm2, su_m2), aUnit);
  }
};

class TSectionModulusValue final : public TCustomScalarUnit<TSectionModulusUnit, TSectionModulusValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TSectionModulusValue"; }
  static bool IsMetric(TSectionModulusUnit aUnit) {
    using enum TSectionModulusUnit;
    return detail::InUnitMask(detail::UnitMask(smu_mm3, smu_cm3, smu_m3), aUnit);
  }
};

class TAreaMomentOfInertiaValue final : public TCustomScalarUnit<TAreaMomentOfInertiaUnit, TAreaMomentOfInertiaValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TAreaMomentOfInertiaValue"; }
  static bool IsMetric(TAreaMomentOfInertiaUnit aUnit) {
    using enum TAreaMomentOfInertiaUnit;
    return detail::InUnitMask(detail::UnitMask(amu_mm4, amu_cm4, amu_m4), aUnit);
  }
};

class TForceValue final : public TCustomScalarUnit<TForceUnit, TForceValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TForceValue"; }
  static bool IsMetric(TForceUnit aUnit) {
    using enum TForceUnit;
    // Metric is wider than SI here: fu_kgf counts too, as do the kgf members in the moment class.
    return detail::InUnitMask(detail::UnitMask(fu_N, fu_daN, fu_kN, fu_kgf), aUnit);
  }
  /// The mass whose weight under standard gravity is the force: via newtons and kilograms.
  static double ConvertValueToWeightValue(double aValue, TForceUnit aFromUnit, TWeightUnit aToUnit);
};

// Moments have no conversion to another quantity; only force and mass are linked that way.
class TMomentValue final : public TCustomScalarUnit<TMomentUnit, TMomentValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TMomentValue"; }
  static bool IsMetric(TMomentUnit aUnit) {
    using enum TMomentUnit;
    return detail::InUnitMask(detail::UnitMask(mu_kNm, mu_Nm, mu_kgfm, mu_kgfcm, mu_daNm, mu_Nmm), aUnit);
  }
};

class TWeightValue final : public TCustomScalarUnit<TWeightUnit, TWeightValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TWeightValue"; }
  static bool IsMetric(TWeightUnit aUnit) {
    using enum TWeightUnit;
    // Two members only; any other TWeightUnit answers false.
    return detail::InUnitMask(detail::UnitMask(wu_g, wu_kg), aUnit);
  }
  /// The weight force of the mass under standard gravity: via kilograms and newtons.
  static double ConvertValueToForceValue(double aValue, TWeightUnit aFromUnit, TForceUnit aToUnit);
};

/// A line load counts as metric by its force part alone (kN/ft is metric, lbf/m is not).
class TLineLoadValue final : public TCustomScalarUnit<TLineLoadUnit, TLineLoadValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TLineLoadValue"; }
  static bool IsMetric(TLineLoadUnit aUnit) {
    using enum TLineLoadUnit;
    return detail::InUnitMask(detail::UnitMask(llu_kN_m, llu_kg_m, llu_kN_ft, llu_kN_in, llu_kg_ft, llu_kg_in,
                                               llu_daN_m, llu_N_m, llu_N_mm, llu_kN_mm, llu_daN_mm),
                              aUnit);
  }
};

class TLineMomentValue final : public TCustomScalarUnit<TLineMomentUnit, TLineMomentValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TLineMomentValue"; }
  static bool IsMetric(TLineMomentUnit aUnit) {
    // With a single member the mask has one bit, so just this unit is metric.
    return detail::InUnitMask(detail::UnitMask(TLineMomentUnit::lmu_kNm_m), aUnit);
  }
};

class TStressValue final : public TCustomScalarUnit<TStressUnit, TStressValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TStressValue"; }
  static bool IsMetric(TStressUnit aUnit) {
    using enum TStressUnit;
    // Here su_ names are stress units, unlike the surface units of the same prefix above.
    return detail::InUnitMask(
        detail::UnitMask(su_kN_m2, su_N_mm2, su_mpa, su_kg_mm2, su_kg_m2, su_Pa, su_kPa, su_kN_mm2), aUnit);
  }
};

class TDensityValue final : public TCustomScalarUnit<TDensityUnit, TDensityValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TDensityValue"; }
  static bool IsMetric(TDensityUnit aUnit) {
    using enum TDensityUnit;
    return detail::InUnitMask(detail::UnitMask(du_kg_m3, du_kg_dm3), aUnit);
  }
};

class TSpecificWeightValue final : public TCustomScalarUnit<TSpecificWeightUnit, TSpecificWeightValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TSpecificWeightValue"; }
  static bool IsMetric(TSpecificWeightUnit aUnit) {
    return detail::InUnitMask(detail::UnitMask(TSpecificWeightUnit::swu_kN_m3), aUnit);
  }
};

/// Temperatures convert with an offset; the factor table plays no part.
class TTemperatureValue final : public TCustomScalarUnit<TTemperatureUnit, TTemperatureValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TTemperatureValue"; }
  // Celsius alone is metric, so Fahrenheit and any ordinal outside the enumeration both answer
  // false.
  static bool IsMetric(TTemperatureUnit aUnit) {
    return detail::InUnitMask(detail::UnitMask(TTemperatureUnit::tu_GradCelsius), aUnit);
  }
  /// °C -> °F: 1.8 v + 32; °F -> °C: (v - 32) * 5/9; the same unit: v unchanged; any
  /// ordinal outside the enumeration: 0. Extended arithmetic, rounded once to double.
  static double ConvertValue(double aValue, TTemperatureUnit aFromUnit, TTemperatureUnit aToUnit);
};

class TSpeedValue final : public TCustomScalarUnit<TSpeedUnit, TSpeedValue> {
 public:
  using TCustomScalarUnit::TCustomScalarUnit;
  static constexpr std::string_view ClassName() { return "TSpeedValue"; }
  static bool IsMetric(TSpeedUnit aUnit) {
    using enum TSpeedUnit;
    // Speeds in su_m_s and su_km_h are metric; the others are not.
    return detail::InUnitMask(detail::UnitMask(su_m_s, su_km_h), aUnit);
  }
};

}  // namespace core
