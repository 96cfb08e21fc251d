#pragma once
// Tolerance helpers used wherever floating-point numbers are compared.
//
//   SameValue(a, b, eps): |a - b| <= eps; eps 0 means max(min(|a|,|b|) * 1e-12, 1e-12)
//                         (1e-16 for long double operands).
//   IsZero(a, eps):       |a| <= eps; eps 0 means 1e-12 (1e-16 for long double).
//   CompareValue(a,b,eps): 0 when SameValue, else -1 when a < b, else 1.

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

// Extended precision is the 80-bit x87 type; the unit conversions rely on its 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended type");

using Extended = long double;

constexpr double kDoubleResolution = 1e-12;
constexpr Extended kExtendedResolution = 1e-16L;

inline bool SameValue(double a, double b, double eps = 0.0) {
  if (eps == 0.0) eps = std::max(std::min(std::fabs(a), std::fabs(b)) * kDoubleResolution, kDoubleResolution);
  if (a > b) return (a - b) <= eps;
  return (b - a) <= eps;
}

inline bool SameValue(Extended a, Extended b, Extended eps = 0.0L) {
  if (eps == 0.0L) eps = std::max(std::min(std::fabs(a), std::fabs(b)) * kExtendedResolution, kExtendedResolution);
  if (a > b) return (a - b) <= eps;
  return (b - a) <= eps;
}

inline bool IsZero(double a, double eps = 0.0) {
  if (eps == 0.0) eps = kDoubleResolution;
  return std::fabs(a) <= eps;
}

inline bool IsZero(Extended a, Extended eps = 0.0L) {
  if (eps == 0.0L) eps = kExtendedResolution;
  return std::fabs(a) <= eps;
}

inline int CompareValue(double a, double b, double eps = 0.0) {
  if (SameValue(a, b, eps)) return 0;
  return a < b ? -1 : 1;
}

inline int CompareValue(Extended a, Extended b, Extended eps = 0.0L) {
  if (SameValue(a, b, eps)) return 0;
  return a < b ? -1 : 1;
}

}  // namespace core
