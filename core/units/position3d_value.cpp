/*
 * Works on a point one coordinate at a time: magnitude, rounding and text treat x, y and z
 * separately, while conversion applies one factor to the whole point. Text output takes the
 * magnitudes first if asked, then lets TLengthValue format each number.
 */
#include "core/units/position3d_value.h"

#include <cmath>

namespace core {

std::string TPosition3DValue::ValueToText(const TPoint3D& aValue, TLengthUnit aUnit,
                                          const TCustomUnitFormatSettings& aFormatOptions,
                                          int aAdditionalDecimalPlaces) {
  const TPoint3D p = aFormatOptions.AbsoluteValue ? Abs(aValue) : aValue;
  auto coordinate = [&](double c) {
    // The source and target units are both aUnit because the caller has already converted the
    // point; this call only formats.
    return TLengthValue::ConvertedValueAsString(c, aUnit, aUnit, aFormatOptions, aAdditionalDecimalPlaces);
  };
  return "x = " + coordinate(p.x) + " ;" + "y = " + coordinate(p.y) + " ;" + "z = " + coordinate(p.z) + " ;";
}

TPoint3D TPosition3DValue::ConvertValue(const TPoint3D& aValue, TLengthUnit aFromUnit, TLengthUnit aToUnit) {
  const double factor = GetUnitSIValue(aFromUnit) / GetUnitSIValue(aToUnit);
  return aValue.Scale(factor);
}

TPoint3D TPosition3DValue::Abs(const TPoint3D& aValue) {
  return {std::fabs(aValue.x), std::fabs(aValue.y), std::fabs(aValue.z)};
}

TPoint3D TPosition3DValue::RoundTo(const TPoint3D& aValue, int aDigit) {
  if (aDigit < -20 || aDigit > 20) throw EArgumentOutOfRangeException();
  return {detail::RoundToDigit(aValue.x, aDigit), detail::RoundToDigit(aValue.y, aDigit),
          detail::RoundToDigit(aValue.z, aDigit)};
}

double TPosition3DValue::Divide(const TPoint3D&, const TPoint3D&) {
  // Dividing one record of points by another therefore compiles and fails only when it runs.
  throw ENotImplemented("TPosition3DValue.Divide not implemented for some reasons");
}

}  // namespace core
