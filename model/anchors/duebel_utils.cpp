/*
 * Reads the first number out of a diameter text by collecting its characters into a buffer with a
 * decimal point, whatever separator the text uses.
 */
#include "model/anchors/duebel_utils.h"

#include <charconv>
#include <string>

namespace model {

namespace {

// A plain comparison is independent of the locale and also valid for negative char values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '.' || c == ','; }

}  // namespace

double TDuebelUtils::DiameterToFloat(std::string_view aDiameter) {
  std::size_t start = 0;
  while (start < aDiameter.size() && !IsDigit(aDiameter[start])) ++start;
  if (start == aDiameter.size()) return 0.0;
  if (start > 0 && IsSeparator(aDiameter[start - 1])) --start;  // ".5" reads as 0.5

  // Only the first number counts: "M8x80" is a diameter of 8 with a length of 80, not 880.
  std::string number = "0";
  int separators = 0;
  for (std::size_t i = start; i < aDiameter.size(); ++i) {
    const char c = aDiameter[i];
    if (IsDigit(c)) {
      number += c;
    } else if (IsSeparator(c)) {
      number += '.';
      ++separators;
    } else {
      break;
    }
  }
  // Without this test from_chars would stop at the second point and turn "12.5.3" into 12.5.
  if (separators > 1) return 0.0;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number outside the range of double also gives 0.
  return error == std::errc() ? value : 0.0;
}

}  // namespace model
