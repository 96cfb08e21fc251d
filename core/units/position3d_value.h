#pragma once
// TPosition3DValue: a point in space with a length unit. Converted with the factors of the
// position table set, written coordinate by coordinate with the length set's decimals and
// suffixes.

#include "core/geometry/point3d.h"
#include "core/units/custom_unit.h"
#include "core/units/quantity_values.h"

#include <string>
#include <string_view>

namespace core {

class TPosition3DValue final : public TCustomUnitOf<TLengthUnit, TPoint3D, TPosition3DValue> {
  using Base = TCustomUnitOf<TLengthUnit, TPoint3D, TPosition3DValue>;

 public:
  using Base::Base;
  using Base::Add;
  using Base::Equal;

  static constexpr std::string_view ClassName() { return "TPosition3DValue"; }

  /// "x = <x> ;y = <y> ;z = <z> ;", each coordinate as a length of aUnit with the options.
  static std::string ValueToText(const TPoint3D& aValue, TLengthUnit aUnit,
                                 const TCustomUnitFormatSettings& aFormatOptions, int aAdditionalDecimalPlaces);
  static bool IsMetric(TLengthUnit aUnit) { return TLengthValue::IsMetric(aUnit); }
  /// Every coordinate scaled by factor(from) / factor(to), the ratio taken once as a double.
  static TPoint3D ConvertValue(const TPoint3D& aValue, TLengthUnit aFromUnit, TLengthUnit aToUnit);

  /// Each coordinate the same value (relative default tolerance).
  static bool Equal(const TPoint3D& aLeft, const TPoint3D& aRight) { return aLeft.Equals(aRight, 0.0f); }
  // The orderings compare the squared distances from the origin, so two distinct points at the
  // same distance are neither less nor greater, and still not Equal.
  static bool LessThan(const TPoint3D& aLeft, const TPoint3D& aRight) { return CompareNorm(aLeft, aRight) < 0; }
  static bool LessThanOrEqual(const TPoint3D& aLeft, const TPoint3D& aRight) { return CompareNorm(aLeft, aRight) <= 0; }
  static bool GreaterThan(const TPoint3D& aLeft, const TPoint3D& aRight) { return CompareNorm(aLeft, aRight) > 0; }
  static bool GreaterThanOrEqual(const TPoint3D& aLeft, const TPoint3D& aRight) {
    return CompareNorm(aLeft, aRight) >= 0;
  }

  static TPoint3D Abs(const TPoint3D& aValue);
  /// Each coordinate as the scalar RoundTo (ties to even); aDigit outside -20..20 raises
  /// EArgumentOutOfRangeException before any coordinate is touched.
  static TPoint3D RoundTo(const TPoint3D& aValue, int aDigit);
  static TPoint3D Add(const TPoint3D& aLeft, const TPoint3D& aRight) { return aLeft.Add(aRight); }
  static TPoint3D Negative(const TPoint3D& aValue) { return aValue.Negate(); }
  static TPoint3D Scale(const TPoint3D& aValue, double aScale) { return aValue.Scale(aScale); }
  /// Not supported: always raises ENotImplemented.
  [[noreturn]] static double Divide(const TPoint3D& aDivident, const TPoint3D& aDivisor);

 private:
  static int CompareNorm(const TPoint3D& aLeft, const TPoint3D& aRight) {
    return CompareValue(aLeft.Norm(), aRight.Norm());
  }
};

}  // namespace core
