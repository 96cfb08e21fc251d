#pragma once
// The length record in which the product model exchanges lengths with its callers.

#include "core/units/custom_value.h"

namespace model {

using TLengthCustomValue = core::CustomValue<core::TLengthUnit, double, core::TLengthValue>;

/// A length of aValue millimetres.
inline TLengthCustomValue LengthInMM(double aValue) {
  return TLengthCustomValue(aValue, core::TLengthUnit::lu_mm);
}

}  // namespace model
