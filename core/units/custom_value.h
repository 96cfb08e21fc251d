#pragma once
// CustomValue<U, V, C>: a value type holding a number, its unit and a shared change callback,
// with arithmetic and comparison operators. The quantity class C supplies conversion,
// comparison, rounding and formatting, so a record and an object of C show a quantity alike.
//
// Unit rules of the operators:
//   ==, !=, <, <=, >, >=   both sides converted into the display unit, C's tolerant comparison
//                          (all six by one rule, so a > b and a <= b never hold together)
//   a + b, a - b           in a's unit (b converted into it); the result has no callback
//   -a, a * k, k * a, a / k   in a's unit; the result keeps a's callback (a / k is a * (1 / k))
//   a / b                  a plain number: a's number over b converted into a's unit
// MaxValue and MinValue decide with the same display-unit comparison.
//
// Persisted as {"FValue", "FUnit"}: StoredValue() and InternalUnit() read the two fields.

#include "core/units/custom_unit.h"
#include "core/units/quantity_values.h"

#include <memory>
#include <string>

namespace core {

template <NamedEnum U, class V, class C>
class CustomValue {
 public:
  using TUnit = U;
  using TValue = V;
  using TValueClass = C;

  /// 0 in the current display unit, no callback.
  CustomValue() : FValue{}, FUnit(GetGlobalUnit()) {}
  /// 0 in the current display unit with the callback.
  explicit CustomValue(TChangeProc aOnChange) : FValue{}, FUnit(GetGlobalUnit()), FOnChange(std::move(aOnChange)) {}
  CustomValue(const V& aValue, U aUnit, TChangeProc aOnChange = {})
      : FValue(aValue), FUnit(aUnit), FOnChange(std::move(aOnChange)) {}
  /// Number, unit and callback of the object (implicit: an object of C converts to a record).
  CustomValue(const C& aCustomUnit)
      : FValue(aCustomUnit.StoredValue()), FUnit(aCustomUnit.InternalUnit()), FOnChange(aCustomUnit.OnChange()) {}
  /// The same for an object that may be absent; without one, 0 in the display unit.
  explicit CustomValue(const C* aCustomUnit) : CustomValue() {
    if (aCustomUnit) *this = CustomValue(*aCustomUnit);
  }

  /// Takes number and unit of the object with SetValueAndUnit (calling the callback this
  /// record held), then the object's callback. Without an object nothing changes.
  void CreateFromCustomUnit(const C* aCustomUnit) {
    if (!aCustomUnit) return;
    SetValueAndUnit(aCustomUnit->StoredValue(), aCustomUnit->InternalUnit(), false);
    FOnChange = aCustomUnit->OnChange();
  }

  static CustomValue Empty() { return CustomValue(); }

  /// Copies all three fields, the callback included.
  void Assign(const CustomValue& aSource) { *this = aSource; }

  V Value() const { return C::ConvertValue(FValue, FUnit, GetGlobalUnit()); }
  const V& StoredValue() const { return FValue; }
  U InternalUnit() const { return FUnit; }
  const TChangeProc& OnChange() const { return FOnChange; }
  void SetOnChange(TChangeProc aOnChange) { FOnChange = std::move(aOnChange); }

  V GetValueIn(U aUnit) const { return C::ConvertValue(FValue, FUnit, aUnit); }
  void SetValueAndUnit(const V& aValue, U aUnit, bool aSilent = false) {
    FValue = aValue;
    FUnit = aUnit;
    if (!aSilent) FOnChange();
  }
  void SetValueInGlobalUnit(const V& aValue, bool aSilent = false) { SetValueAndUnit(aValue, GetGlobalUnit(), aSilent); }

  /// A new object of C with the number and unit, without the callback; the caller owns it.
  std::unique_ptr<C> GetAsCustomUnitValue() const { return std::make_unique<C>(FValue, FUnit); }

  static bool IsMetric(U aUnit) { return C::IsMetric(aUnit); }

  // --- forwarders to C ---
  static V ConvertValue(const V& aValue, U aFromUnit, U aToUnit) { return C::ConvertValue(aValue, aFromUnit, aToUnit); }
  static V ConvertedValue(const V& aValue, U aFromUnit) { return C::ConvertedValue(aValue, aFromUnit); }
  static V GetValueIn(const V& aValue, U aUnit) { return C::GetValueIn(aValue, aUnit); }
  static std::string GetFormatString(bool aWithSeparator) { return C::GetFormatString(aWithSeparator); }
  static std::string GetUnitSuffix() { return C::GetUnitSuffix(); }
  static std::string GetUnitSuffix(U aUnit) { return C::GetUnitSuffix(aUnit); }
  static std::int32_t GetDecimalPlaces() { return C::GetDecimalPlaces(); }
  static std::int32_t GetDecimalPlaces(U aUnit) { return C::GetDecimalPlaces(aUnit); }
  static void SetDecimalPlaces(U aUnit, std::int32_t aValue) { C::SetDecimalPlaces(aUnit, aValue); }

  std::string AsString(const TCustomUnitFormatSettings& aFormatOptions, int aAdditionalDecimalPlaces = 0) const {
    const U unit = GetGlobalUnit();
    return C::ValueToText(C::ConvertValue(FValue, FUnit, unit), unit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  std::string AsString(bool aWithUnit, bool aShortest, bool aAbsoluteValue, int aAdditionalDecimalPlaces) const {
    return AsString(TCustomUnitFormatSettings(aWithUnit, aShortest, aAbsoluteValue, false), aAdditionalDecimalPlaces);
  }
  static std::string AsString(const V& aValue, bool aWithUnit, bool aShortest, bool aAbsoluteValue,
                              int aAdditionalDecimalPlaces) {
    return C::AsString(aValue, aWithUnit, aShortest, aAbsoluteValue, aAdditionalDecimalPlaces);
  }
  static std::string AsString(const V& aValue, const TCustomUnitFormatSettings& aFormatOptions,
                              int aAdditionalDecimalPlaces = 0) {
    return C::AsString(aValue, aFormatOptions, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, U aToUnit,
                                            const TCustomUnitFormatSettings& aFormatOptions,
                                            int aAdditionalDecimalPlaces) {
    return C::ConvertedValueAsString(aValue, aFromUnit, aToUnit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, U aToUnit, bool aWithUnit, bool aShortest,
                                            int aAdditionalDecimalPlaces) {
    return C::ConvertedValueAsString(aValue, aFromUnit, aToUnit, aWithUnit, aShortest, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, const TCustomUnitFormatSettings& aFormatOptions,
                                            int aAdditionalDecimalPlaces) {
    return C::ConvertedValueAsString(aValue, aFromUnit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  static std::string ConvertedValueAsString(const V& aValue, U aFromUnit, bool aWithUnit, bool aShortest,
                                            int aAdditionalDecimalPlaces) {
    return C::ConvertedValueAsString(aValue, aFromUnit, aWithUnit, aShortest, aAdditionalDecimalPlaces);
  }
  std::string ConvertedValueAsString(U aToUnit, const TCustomUnitFormatSettings& aFormatOptions,
                                     int aAdditionalDecimalPlaces) const {
    return C::ConvertedValueAsString(FValue, FUnit, aToUnit, aFormatOptions, aAdditionalDecimalPlaces);
  }
  std::string ConvertedValueAsString(U aToUnit, bool aWithUnit, bool aShortest, int aAdditionalDecimalPlaces) const {
    return C::ConvertedValueAsString(FValue, FUnit, aToUnit, aWithUnit, aShortest, aAdditionalDecimalPlaces);
  }

  // --- rounding and magnitude: new records in the operand's unit, with its callback ---
  static CustomValue Abs(const CustomValue& aValue) { return aValue.WithNumber(C::Abs(aValue.FValue)); }
  CustomValue Abs() const { return Abs(*this); }
  /// Rounds the stored number in its own unit (ties to even); aDigit outside -20..20 raises
  /// EArgumentOutOfRangeException.
  static CustomValue RoundTo(const CustomValue& aValue, int aDigit) {
    return aValue.WithNumber(C::RoundTo(aValue.FValue, aDigit));
  }
  CustomValue RoundTo(int aDigit) const { return RoundTo(*this, aDigit); }

  // --- operators ---
  friend bool operator==(const CustomValue& a, const CustomValue& b) { return C::Equal(a.Value(), b.Value()); }
  friend bool operator!=(const CustomValue& a, const CustomValue& b) { return !C::Equal(a.Value(), b.Value()); }
  friend bool operator<(const CustomValue& a, const CustomValue& b) { return C::LessThan(a.Value(), b.Value()); }
  friend bool operator<=(const CustomValue& a, const CustomValue& b) { return C::LessThanOrEqual(a.Value(), b.Value()); }
  friend bool operator>(const CustomValue& a, const CustomValue& b) { return C::GreaterThan(a.Value(), b.Value()); }
  friend bool operator>=(const CustomValue& a, const CustomValue& b) {
    return C::GreaterThanOrEqual(a.Value(), b.Value());
  }

  friend CustomValue operator+(const CustomValue& a, const CustomValue& b) {
    return CustomValue(C::Add(a.FValue, b.GetValueIn(a.FUnit)), a.FUnit);
  }
  friend CustomValue operator-(const CustomValue& a, const CustomValue& b) {
    return CustomValue(C::Subtract(a.FValue, b.GetValueIn(a.FUnit)), a.FUnit);
  }
  friend CustomValue operator-(const CustomValue& a) { return a.WithNumber(C::Negative(a.FValue)); }
  friend CustomValue operator*(const CustomValue& a, double aFactor) { return a.WithNumber(C::Scale(a.FValue, aFactor)); }
  friend CustomValue operator*(double aFactor, const CustomValue& a) { return a.WithNumber(C::Scale(a.FValue, aFactor)); }
  friend CustomValue operator/(const CustomValue& a, double aDivisor) {
    const double reciprocal = 1.0 / aDivisor;
    return a.WithNumber(C::Scale(a.FValue, reciprocal));
  }
  friend auto operator/(const CustomValue& a, const CustomValue& b) { return C::Divide(a.FValue, b.GetValueIn(a.FUnit)); }

  /// The number in the display unit, shortest form, a blank and the suffix.
  operator std::string() const { return AsString(true, true, false, 0); }
  explicit operator V() const { return Value(); }

 private:
  static U GetGlobalUnit() { return C::GlobalUnit(); }
  CustomValue WithNumber(const V& aValue) const { return CustomValue(aValue, FUnit, FOnChange); }

  V FValue;
  U FUnit;
  TChangeProc FOnChange;
};

/// The same record under its other name.
template <NamedEnum U, class V, class C>
using KCustomValue = CustomValue<U, V, C>;

/// The larger of two lengths (A on a tie), compared in the display unit like the operators.
CustomValue<TLengthUnit, double, TLengthValue> MaxValue(const CustomValue<TLengthUnit, double, TLengthValue>& A,
                                                        const CustomValue<TLengthUnit, double, TLengthValue>& B);
/// The smaller of two lengths (A on a tie).
CustomValue<TLengthUnit, double, TLengthValue> MinValue(const CustomValue<TLengthUnit, double, TLengthValue>& A,
                                                        const CustomValue<TLengthUnit, double, TLengthValue>& B);
/// The magnitude, in extended precision.
Extended AbsValue(Extended x);

}  // namespace core
