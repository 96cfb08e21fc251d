#include "core/units/custom_value.h"

#include <cmath>

namespace core {
namespace {
// The value classes register once when the module of the records starts.
[[maybe_unused]] const bool gValueTypesRegistered = (TCustomUnit::RegisterAllTypes(), true);
}  // namespace

using TLengthRecord = CustomValue<TLengthUnit, double, TLengthValue>;

TLengthRecord MaxValue(const TLengthRecord& A, const TLengthRecord& B) { return A >= B ? A : B; }

TLengthRecord MinValue(const TLengthRecord& A, const TLengthRecord& B) { return A <= B ? A : B; }

Extended AbsValue(Extended x) { return std::fabs(x); }

}  // namespace core
