#include "core/units/custom_unit.h"

#include <array>

namespace core {
namespace detail {
namespace {

// Decimal literals of the powers, each the nearest extended value (not a product of tens).
constexpr std::array<Extended, 41> kPowersOfTen{
    1e-20L, 1e-19L, 1e-18L, 1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L,
    1e-9L,  1e-8L,  1e-7L,  1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L,  1e0L,   1e1L,
    1e2L,   1e3L,   1e4L,   1e5L,   1e6L,   1e7L,   1e8L,   1e9L,   1e10L,  1e11L,  1e12L,
    1e13L,  1e14L,  1e15L,  1e16L,  1e17L,  1e18L,  1e19L,  1e20L};

// Nearest integer, ties to the even neighbour, whatever the current rounding mode.
Extended RoundHalfEven(Extended x) {
  Extended r = std::round(x);  // ties away from zero
  if (std::fabs(x - r) == 0.5L && std::fmod(r, 2.0L) != 0) r -= std::copysign(1.0L, x);
  return r;
}

// Drops trailing zeros (and then the separator) from a fixed-notation text.
void TrimFraction(std::string& text, const std::string& separator) {
  const std::size_t pos = text.find(separator);
  if (pos == std::string::npos) return;
  while (text.size() > pos + separator.size() && text.back() == '0') text.pop_back();
  if (text.size() == pos + separator.size()) text.resize(pos);
}

// Shortest form with thousands separators: the grouped integer part and, when something
// remains, the fraction's own digits.
std::string ShortestWithSeparators(double v, int decimals, const TFormatSettings& fs) {
  const double sign = Sign(v);
  double integer = std::trunc(v);
  double fraction = RoundToDigit(std::fabs(v - integer), -decimals);
  if (std::fabs(fraction) >= 1) {
    integer += sign;
    fraction = 0;
  }
  std::string text = FormatNumber(integer, 0, fs);
  if (v < 0 && integer == 0) text = "-" + text;

  const std::string separator = Utf8FromChar(fs.DecimalSeparator);
  std::string fractionText;
  if (fraction != 0 && fraction < 1E-5) {
    // General notation would turn to "1E-6" here and lose the digits; keep them positional.
    fractionText = FormatFixed(fraction, decimals, fs);
    TrimFraction(fractionText, separator);
  } else {
    fractionText = FormatGeneral(fraction, fs);
  }
  const std::size_t pos = fractionText.find(separator);
  if (pos != std::string::npos) text.append(fractionText, pos, std::string::npos);
  return text;
}

}  // namespace

Extended PowerOfTen(int aExponent) {
  if (aExponent < -20 || aExponent > 20) throw EArgumentOutOfRangeException();
  return kPowersOfTen[std::size_t(aExponent + 20)];
}

double RoundToDigit(double aValue, int aDigit) {
  if (aDigit < -20 || aDigit > 20) throw EArgumentOutOfRangeException();
  const Extended scaled = static_cast<Extended>(aValue) * PowerOfTen(-aDigit);
  return static_cast<double>(RoundHalfEven(scaled) * PowerOfTen(aDigit));
}

std::string FormatUnitNumber(double aRounded, int aDecimals, const TCustomUnitFormatSettings& aOptions) {
  const TFormatSettings fs = aOptions.EffectiveFormatSettings();
  if (!aOptions.WithSeparator) return aOptions.Shortest ? FormatGeneral(aRounded, fs) : FormatFixed(aRounded, aDecimals, fs);
  return aOptions.Shortest ? ShortestWithSeparators(aRounded, aDecimals, fs) : FormatNumber(aRounded, aDecimals, fs);
}

}  // namespace detail

void TCustomUnit::RegisterType(std::string_view) {}

}  // namespace core
