/*
 * Writes a double as decimal text with at most 15 significant digits. AppendFloatGeneral15 rounds
 * through scientific notation, splits the result into digits and exponent, and lays them out again
 * in plain or exponent form; FloatToStrGeneral15 wraps it for callers that want a new string.
 */
#include "persistence/float_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace persistence {

void AppendFloatGeneral15(std::string& out, double v) {
  if (std::isnan(v)) { out += "NAN"; return; }
  if (std::isinf(v)) { out += v > 0 ? "INF" : "-INF"; return; }
  // Catches negative zero too, which therefore loses its sign.
  if (v == 0) { out += '0'; return; }
  // 15 significant digits, correctly rounded: d.dddddddddddddde±x
  char buf[64];
  // One digit before the point and 14 after it make 15: 0.1 gives 1.00000000000000e-01, cut down
  // below to digit 1 and exponent -1.
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  bool negative = false;
  if (s.front() == '-') { negative = true; s.remove_prefix(1); }
  std::size_t epos = s.find('e');
  std::string digits;
  digits += s[0];
  digits.append(s.substr(2, epos - 2));
  int exponent = std::atoi(std::string(s.substr(epos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  if (negative) out += '-';
  // The exponent is the one after rounding, so 999999999999999.9 has exponent 15 and becomes 1E15,
  // while 1E14 is written out with 14 zeros.
  if (exponent >= -5 && exponent <= 14) {
    if (exponent >= 0) {
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
      } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits, std::string::npos);
      }
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1, std::string::npos);
  }
  out += 'E';
  if (exponent < 0) out += '-';
  out += std::to_string(std::abs(exponent));
}

std::string FloatToStrGeneral15(double aValue) {
  std::string s;
  AppendFloatGeneral15(s, aValue);
  return s;
}

}  // namespace persistence
