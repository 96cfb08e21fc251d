/*
 * Turns concrete classes into display text and compares bar diameters with a tolerance scaled to
 * the smaller one.
 */
#include "rebar/model/rebar_types.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/tolerance.h"

namespace rebar::model {

namespace {
constexpr std::array<std::string_view, 9> kConcreteClassTexts = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                                                 "C35/45", "C40/50", "C45/55", "C50/60"};
constexpr double kDiameterResolution = 1e-15;

// Scales with the smaller magnitude but never drops below 1e-15: 16 and 20 give 1.6e-14, 0 and 20
// give 1e-15.
double DiameterEps(double a, double b) {
  return std::max(std::min(std::fabs(a), std::fabs(b)) * kDiameterResolution, kDiameterResolution);
}
}  // namespace

std::string_view ConcreteClassText(TConcreteClass aClass) {
  const int i = core::EnumOrdinal(aClass);
  // The range check must precede the indexing, as a cast integer could lie outside the nine texts.
  return core::EnumInRange<TConcreteClass>(i) ? kConcreteClassTexts[static_cast<std::size_t>(i)] : std::string_view{};
}

bool SameDiameter(double a, double b) { return core::SameValue(a, b, DiameterEps(a, b)); }

int CompareDiameter(double a, double b) { return core::CompareValue(a, b, DiameterEps(a, b)); }

}  // namespace rebar::model
