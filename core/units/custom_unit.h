#pragma once
// The value-with-unit framework.
//
//   TCustomUnit                 root of every value class (registration hook)
//   TCustomUnitOf<U, V, C>      object state (FValue in FUnit, FOnChange), the table set of
//                               (U, V), conversion and text forms; C is the quantity class,
//                               which supplies the class operations (the "virtual class slots":
//                               ValueToText, IsMetric, ConvertValue, Equal, LessThan,
//                               LessThanOrEqual, GreaterThan, GreaterThanOrEqual, Abs, RoundTo,
//                               Add, Negative, Scale, Divide) as static members
//   TCustomScalarUnit<U, C>     implements every slot but IsMetric for a double value
//
// Value() is always the stored number converted into the set's display unit (GlobalUnit), so
// a switch of the display unit changes what every existing object shows.

#include "core/base/errors.h"
#include "core/base/tolerance.h"
#include "core/format/number_format.h"
#include "core/units/unit_tables.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace core {

/// A parameterless change callback with shared ownership: copies call the same callable.
class TChangeProc {
 public:
  TChangeProc() = default;
  TChangeProc(std::nullptr_t) {}
  template <class F>
    requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, TChangeProc>)
  TChangeProc(F&& aProc) : FProc(std::make_shared<const std::function<void()>>(std::forward<F>(aProc))) {}

  explicit operator bool() const { return FProc && *FProc; }
  void operator()() const {
    if (*this) (*FProc)();
  }
  /// Whether both refer to the same callable (or are both empty).
  bool SameAs(const TChangeProc& aOther) const { return FProc == aOther.FProc; }

 private:
  std::shared_ptr<const std::function<void()>> FProc;
};

/// Options of every text operation of the value classes.
struct TCustomUnitFormatSettings {
  bool WithUnit = false;
  bool Shortest = false;
  bool AbsoluteValue = false;
  bool WithSeparator = false;
  TFormatSettings FFormatSettings{};  // zero decimal separator: the process-wide settings

  /// All flags false, following the process-wide settings at the moment of use.
  TCustomUnitFormatSettings() = default;
  /// The four flags with a copy of the process-wide format settings of now.
  TCustomUnitFormatSettings(bool aWithUnit, bool aShortest, bool aAbsoluteValue, bool aWithSeparator)
      : TCustomUnitFormatSettings(aWithUnit, aShortest, aAbsoluteValue, aWithSeparator, GetFormatSettings()) {}
  /// The four flags with a copy of aFormatSettings.
  TCustomUnitFormatSettings(bool aWithUnit, bool aShortest, bool aAbsoluteValue, bool aWithSeparator,
                            const TFormatSettings& aFormatSettings)
      : WithUnit(aWithUnit),
        Shortest(aShortest),
        AbsoluteValue(aAbsoluteValue),
        WithSeparator(aWithSeparator),
        FFormatSettings(aFormatSettings) {}

  /// FFormatSettings when its decimal separator is set, else the process-wide settings.
  TFormatSettings EffectiveFormatSettings() const { return ResolveFormatSettings(FFormatSettings); }
};

/// Root of the value classes.
class TCustomUnit {
 public:
  virtual ~TCustomUnit() = default;
  virtual std::string_view GetClassName() const = 0;

  /// Passes the sixteen quantity classes, in their fixed order, to RegisterType.
  static void RegisterAllTypes();
  /// Reads the class name and keeps nothing: registration has no observable effect.
  static void RegisterType(std::string_view aClassName);
};

namespace detail {
// 10^k for k = -20..20 as extended constants: RoundTo scales with these, never by repeated tens.
Extended PowerOfTen(int aExponent);

// RoundTo of one number: nearest(v * 10^-digit) * 10^digit in extended, ties to even.
double RoundToDigit(double aValue, int aDigit);

// The number text of the text core for a finite number already rounded to aDecimals.
std::string FormatUnitNumber(double aRounded, int aDecimals, const TCustomUnitFormatSettings& aOptions);

inline double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
}  // namespace detail

template <NamedEnum U, class V, class C>
class TCustomUnitOf : public TCustomUnit, public TUnitTables<U, V> {
 public:
  using TUnit = U;
  using TValue = V;
  using TTables = TUnitTables<U, V>;
  using TTables::GlobalUnit;

  /// 0 in the current display unit.
  explicit TCustomUnitOf(TChangeProc aOnChange = {}) : FValue{}, FUnit(GlobalUnit()), FOnChange(std::move(aOnChange)) {}
  TCustomUnitOf(const V& aValue, U aUnit, TChangeProc aOnChange = {})
      : FValue(aValue), FUnit(aUnit), FOnChange(std::move(aOnChange)) {}
  // Objects have identity; copy state with Assign.
  TCustomUnitOf(const TCustomUnitOf&) = delete;
  TCustomUnitOf& operator=(const TCustomUnitOf&) = delete;

  std::string_view GetClassName() const override { return C::ClassName(); }

  U InternalUnit() const { return FUnit; }
  /// The stored number as given (in InternalUnit).
  const V& StoredValue() const { return FValue; }
  /// The number in the display unit.
  V Value() const { return C::ConvertValue(FValue, FUnit, GlobalUnit()); }
  const TChangeProc& OnChange() const { return FOnChange; }
  void SetOnChange(TChangeProc aOnChange) { FOnChange = std::move(aOnChange); }

  /// Copies number and unit (not the callback, and calls none); nullptr gives 0 in the first unit.
  void Assign(const C* aSource) {
    if (aSource) {
      FValue = aSource->FValue;
      FUnit = aSource->FUnit;
    } else {
      FValue = V{};
      FUnit = U{};
    }
  }
  void Assign(const C& aSource) { Assign(&aSource); }

  V GetValueIn(U aUnit) const { return C::ConvertValue(FValue, FUnit, aUnit); }

  void SetValueAndUnit(const V& aValue, U aUnit, bool aSilent = false) {
    FValue = aValue;
    FUnit = aUnit;
    if (!aSilent) FOnChange();
  }
  void SetValueInGlobalUnit(const V& aValue, bool aSilent = false) { SetValueAndUnit(aValue, GlobalUnit(), aSilent); }

  /// Both Values in the display unit; the result is stored in the display unit and calls back.
  void Add(const C& aValueToAdd) { SetValueInGlobalUnit(C::Add(aValueToAdd.Value(), Value()), false); }
  void Subtract(const C& aValueToSubtract) {
    SetValueInGlobalUnit(C::Subtract(Value(), aValueToSubtract.Value()), false);
  }
  void Negate() { SetValueInGlobalUnit(C::Negative(Value()), false); }
  bool Equal(const C& aValue) const { return C::Equal(Value(), aValue.Value()); }

  // --- conversion (class level) ---
  /// aValue from aFromUnit into the display unit.
  static V ConvertedValue(const V& aValue, U aFromUnit) { return C::ConvertValue(aValue, aFromUnit, GlobalUnit()); }
  /// aValue given in the display unit, expressed in aUnit.
  static V GetValueIn(const V& aValue, U aUnit) { return C::ConvertValue(aValue, GlobalUnit(), aUnit); }
  /// Add of aLeft and the Negative of aRight.
  static V Subtract(const V& aLeft, const V& aRight) { return C::Add(aLeft, C::Negative(aRight)); }

  // --- text ---
  std::string AsString(const TCustomUnitFormatSettings& aFormatOptions, int aAdditionalDecimalPlaces = 0) const {
    const U unit = GlobalUnit();
    return C::ValueToText(C::ConvertValue(FValue, FUnit, unit), unit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  std::string AsString(bool aWithUnit, bool aShortest, bool aAbsoluteValue, int aAdditionalDecimalPlaces) const {
    return AsString(TCustomUnitFormatSettings(aWithUnit, aShortest, aAbsoluteValue, false), aAdditionalDecimalPlaces);
  }
  /// aValue taken to be in the display unit.
  static std::string AsString(const V& aValue, bool aWithUnit, bool aShortest, bool aAbsoluteValue,
                              int aAdditionalDecimalPlaces) {
    return AsString(aValue, TCustomUnitFormatSettings(aWithUnit, aShortest, aAbsoluteValue, false),
                    aAdditionalDecimalPlaces);
  }
  static std::string AsString(const V& aValue, const TCustomUnitFormatSettings& aFormatOptions,
                              int aAdditionalDecimalPlaces = 0) {
    return C::ValueToText(aValue, GlobalUnit(), aFormatOptions, aAdditionalDecimalPlaces);
  }

  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, U aToUnit,
                                            const TCustomUnitFormatSettings& aFormatOptions,
                                            int aAdditionalDecimalPlaces) {
    return C::ValueToText(C::ConvertValue(aValue, aFromUnit, aToUnit), aToUnit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, U aToUnit, bool aWithUnit, bool aShortest,
                                            int aAdditionalDecimalPlaces) {
    return ConvertedValueAsString(aValue, aFromUnit, aToUnit, TCustomUnitFormatSettings(aWithUnit, aShortest, false, false),
                                  aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, const TCustomUnitFormatSettings& aFormatOptions,
                                            int aAdditionalDecimalPlaces) {
    return ConvertedValueAsString(aValue, aFromUnit, GlobalUnit(), aFormatOptions, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, bool aWithUnit, bool aShortest,
                                            int aAdditionalDecimalPlaces) {
    return ConvertedValueAsString(aValue, aFromUnit, GlobalUnit(), aWithUnit, aShortest, aAdditionalDecimalPlaces);
  }
  std::string ConvertedValueAsString(U aToUnit, const TCustomUnitFormatSettings& aFormatOptions,
                                     int aAdditionalDecimalPlaces) const {
    return ConvertedValueAsString(FValue, FUnit, aToUnit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  std::string ConvertedValueAsString(U aToUnit, bool aWithUnit, bool aShortest, int aAdditionalDecimalPlaces) const {
    return ConvertedValueAsString(FValue, FUnit, aToUnit, aWithUnit, aShortest, aAdditionalDecimalPlaces);
  }

  /// "%.<decimals of the display unit>n" with separators, else "...f".
  static std::string GetFormatString(bool aWithSeparator) {
    return "%." + std::to_string(TTables::GetDecimalPlaces()) + (aWithSeparator ? "n" : "f");
  }

 protected:
  ~TCustomUnitOf() override = default;

  V FValue;
  U FUnit;
  TChangeProc FOnChange;
};

/// The framework for a double value: every class slot except IsMetric.
template <NamedEnum U, class C>
class TCustomScalarUnit : public TCustomUnitOf<U, double, C> {
  using Base = TCustomUnitOf<U, double, C>;

 public:
  using Base::Base;
  using Base::Add;
  using Base::Equal;
  using typename Base::TTables;

  /// The text core: "∞" for infinities; otherwise the (absolute) number nudged away from zero
  /// by a relative 1e-12 (at least 1e-12), rounded to the unit's decimals plus
  /// aAdditionalDecimalPlaces, written by the options; then " " and the suffix when WithUnit.
  static std::string ValueToText(double aValue, U aUnit, const TCustomUnitFormatSettings& aFormatOptions,
                                 int aAdditionalDecimalPlaces) {
    const TUnitView unit = TTables::View(aUnit);
    std::string text;
    if (std::isinf(aValue)) {
      text = "\u221E";
    } else {
      double v = aFormatOptions.AbsoluteValue ? C::Abs(aValue) : aValue;
      const int decimals = unit.Decimals + aAdditionalDecimalPlaces;
      v = C::RoundTo(v + detail::Sign(v) * std::max(std::fabs(v * 1E-12), 1E-12), -decimals);
      text = detail::FormatUnitNumber(v, decimals, aFormatOptions);
    }
    if (aFormatOptions.WithUnit) {
      text += ' ';
      text += unit.Suffix;
    }
    return text;
  }

  /// value * factor(from) / factor(to) in extended precision, rounded once to double.
  static double ConvertValue(double aValue, U aFromUnit, U aToUnit) {
    return static_cast<double>(static_cast<Extended>(aValue) * static_cast<Extended>(TTables::GetUnitSIValue(aFromUnit)) /
                               static_cast<Extended>(TTables::GetUnitSIValue(aToUnit)));
  }

  /// |l - r| <= max(min(|l|, |r|) * 1e-12, 1e-12), whatever the unit.
  static bool Equal(double aLeft, double aRight) { return SameValue(aLeft, aRight); }
  static bool LessThan(double aLeft, double aRight) {
    if (std::isinf(aLeft) && std::isinf(aRight)) return detail::Sign(aLeft) < detail::Sign(aRight);
    return Compare(aLeft, aRight) < 0;
  }
  static bool LessThanOrEqual(double aLeft, double aRight) {
    if (std::isinf(aLeft) && std::isinf(aRight)) return detail::Sign(aLeft) <= detail::Sign(aRight);
    return Compare(aLeft, aRight) <= 0;
  }
  static bool GreaterThan(double aLeft, double aRight) {
    if (std::isinf(aLeft) && std::isinf(aRight)) return detail::Sign(aLeft) > detail::Sign(aRight);
    return Compare(aLeft, aRight) > 0;
  }
  static bool GreaterThanOrEqual(double aLeft, double aRight) {
    if (std::isinf(aLeft) && std::isinf(aRight)) return detail::Sign(aLeft) >= detail::Sign(aRight);
    return Compare(aLeft, aRight) >= 0;
  }

  static double Abs(double aValue) { return std::fabs(aValue); }
  /// Rounds to 10^aDigit (aDigit -2 keeps two decimals), ties to even; aDigit outside
  /// -20..20 raises EArgumentOutOfRangeException.
  static double RoundTo(double aValue, int aDigit) { return detail::RoundToDigit(aValue, aDigit); }
  static double Add(double aLeft, double aRight) { return aLeft + aRight; }
  static double Negative(double aValue) { return -aValue; }
  static double Scale(double aValue, double aScale) { return aValue * aScale; }
  static double Divide(double aDivident, double aDivisor) { return aDivident / aDivisor; }

 protected:
  ~TCustomScalarUnit() override = default;

 private:
  // Three-way with the tolerance of Equal.
  static int Compare(double aLeft, double aRight) {
    if (C::Equal(aLeft, aRight)) return 0;
    return aLeft < aRight ? -1 : 1;
  }
};

}  // namespace core
