/*
 * Turns doubles into text: std::to_chars supplies the digits, and the code here lays out sign,
 * separators, zeros and exponent. Fixed and number notation go through Fixed, which rounds at a
 * decimal place; general, exponent and precision-limited fixed notation go through ToDecimal,
 * which rounds to significant digits. For format texts, TFormatScanner finds the conversions,
 * AppendFloatConversion hands them to the same formatters and AppendPadded adds the blanks. The
 * only shared state is the separator pair in gFormatSettings.
 */
#include "core/format/number_format.h"

#include "core/base/errors.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace core {
namespace {

// Both separators in one word, so a reader never sees half of an update.
constexpr std::uint32_t Pack(const TFormatSettings& s) {
  // The decimal separator takes the low 16 bits and the thousands separator the high 16;
  // GetFormatSettings unpacks in the same order. '.' and ',' give 0x002C002E.
  return std::uint32_t(s.DecimalSeparator) | (std::uint32_t(s.ThousandSeparator) << 16);
}
// Constant initialization makes the defaults available even to formatting done by other static
// initializers.
constinit std::atomic<std::uint32_t> gFormatSettings{Pack(TFormatSettings{u'.', u','})};

constexpr std::string_view kInfinity = "\u221E";

// Encodes one UTF-16 unit as one to three bytes: U+00A0 becomes C2 A0 and U+221E becomes E2 88 9E.
// Zero adds nothing, which is how grouping without a visible separator works.
void AppendUtf8(std::string& out, char16_t c) {
  if (c == 0) return;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    // Lone surrogates cannot be a separator; write the replacement character instead.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

bool HasNonZeroDigit(std::string_view digits) {
  for (char c : digits)
    if (c >= '1' && c <= '9') return true;
  return false;
}

// Text for the values that have no digits; empty for finite numbers.
std::string NonFiniteText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? std::string("-\u221E") : std::string(kInfinity);
  return {};
}

// Exact fixed notation with the given separators. The digits come from std::to_chars, which
// rounds the exact binary value correctly and ignores every locale.
std::string Fixed(double v, int decimals, const TFormatSettings& fs, bool grouped) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  // At most 309 integer digits, the point and the decimals.
  char stack[384];
  // Must outlive the views taken below, since digits, intPart and fracPart may point into it.
  std::string heap;
  char* first = stack;
  std::size_t capacity = sizeof stack;
  // With 64 decimals the longest text is 309 + 1 + 64 = 374 characters, which fits the stack
  // buffer; more decimals need the heap.
  if (decimals > 64) {
    heap.resize(320 + std::size_t(decimals));
    first = heap.data();
    capacity = heap.size();
  }
  // Formats the magnitude only, so the sign can be decided once the rounded digits are known.
  auto res = std::to_chars(first, first + capacity, std::fabs(v), std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) throw EConvertError("number too long to format");
  std::string_view digits(first, std::size_t(res.ptr - first));
  std::string_view intPart = digits.substr(0, digits.find('.'));
  // With 0 decimals there is no point in the text, so the fraction stays empty and no separator is
  // written below.
  std::string_view fracPart = intPart.size() < digits.size() ? digits.substr(intPart.size() + 1) : std::string_view{};

  std::string out;
  // Reserves three bytes per group, the longest encoding AppendUtf8 produces, plus room for the
  // sign and the decimal separator.
  out.reserve(digits.size() + (grouped ? intPart.size() / 3 * 3 : 0) + 4);
  // -0.004 with 2 decimals has the digits 0.00 and loses its sign; -0.006 becomes -0.01 and keeps
  // it.
  if (std::signbit(v) && HasNonZeroDigit(digits)) out += '-';
  if (grouped) {
    for (std::size_t i = 0; i < intPart.size(); ++i) {
      // Counts the digits still to come, so groups align from the right: 1234567 gets separators
      // before the 2 and the 5.
      if (i > 0 && (intPart.size() - i) % 3 == 0) AppendUtf8(out, fs.ThousandSeparator);
      out += intPart[i];
    }
  } else {
    out += intPart;
  }
  if (!fracPart.empty()) {
    AppendUtf8(out, fs.DecimalSeparator);
    out += fracPart;
  }
  return out;
}

// The significant digits (without trailing zeros) and the decimal exponent of v rounded to
// `precision` significant digits: v = d1.d2d3... * 10^exponent.
struct Decimal {
  // Holds the 40 digits that EffectivePrecision allows at most; raising that limit means checking
  // this size and the buffer in ToDecimal.
  char digits[48];
  int count = 0;
  int exponent = 0;
  std::string_view Digits() const { return {digits, std::size_t(count)}; }
};

// The shortest digits that read back as a normal number are its digits rounded to any
// precision of at most 15 that holds them all: 15-digit decimals lie further apart than the
// doubles near them, so no other decimal of that precision is as near. The shortest form is
// much cheaper to find than a rounding to a given precision.
std::to_chars_result ScientificDigits(char* aBegin, char* aEnd, double a, int precision) {
  // Subnormal numbers carry fewer significant bits, so the spacing argument above doesn't hold for
  // them and they take the explicit rounding.
  if (precision <= 15 && std::isnormal(a)) {
    const auto res = std::to_chars(aBegin, aEnd, a, std::chars_format::scientific);
    int count = 0;
    // Counts digits without the point. 0.1 gives "1e-01", one digit, and is taken as it is; 0.1 +
    // 0.2 needs 17 digits and is rounded below.
    for (const char* p = aBegin; p != res.ptr && *p != 'e'; ++p) count += *p != '.';
    if (count <= precision) return res;
  }
  // to_chars counts the digits after the point, hence one less than the significant digits.
  return std::to_chars(aBegin, aEnd, a, std::chars_format::scientific, precision - 1);
}

// Drops the sign, so callers add it themselves. 1250 at precision 6 becomes digits "125" and
// exponent 3. Zero keeps a single "0" with exponent 0, because the trimming loop stops at one
// digit.
Decimal ToDecimal(double v, int precision) {
  char buf[96];
  auto res = ScientificDigits(buf, buf + sizeof buf, std::fabs(v), precision);
  std::string_view text(buf, std::size_t(res.ptr - buf));
  std::size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e))
    if (c != '.') d.digits[d.count++] = c;
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  // from_chars accepts a minus but not a plus, so a plus has to be skipped first.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
  return d;
}

// Keeps the precision within 1 to 40, as the fixed buffers and the unsigned length arithmetic of
// the callers require.
int EffectivePrecision(int aPrecision) { return aPrecision < 1 ? 15 : (aPrecision > 40 ? 40 : aPrecision); }

}  // namespace

TFormatSettings GetFormatSettings() {
  // The single load yields a matching pair of separators even while another thread stores a new
  // one.
  std::uint32_t p = gFormatSettings.load(std::memory_order_acquire);
  return TFormatSettings{char16_t(p & 0xFFFF), char16_t(p >> 16)};
}

void SetFormatSettings(const TFormatSettings& aSettings) {
  // AppendUtf8 writes nothing for zero, so as a process-wide separator it would turn 1.5 into
  // "15".
  if (aSettings.DecimalSeparator == 0) throw std::invalid_argument("the decimal separator must not be the zero character");
  gFormatSettings.store(Pack(aSettings), std::memory_order_release);
}

TFormatSettings ResolveFormatSettings(const TFormatSettings& aSettings) {
  // A zero decimal separator discards the whole record, including any thousands separator set in
  // it.
  return aSettings.DecimalSeparator == 0 ? GetFormatSettings() : aSettings;
}

std::string Utf8FromChar(char16_t aChar) {
  std::string s;
  AppendUtf8(s, aChar);
  return s;
}

std::string FormatFixed(double aValue, int aDecimals, const TFormatSettings& aSettings) {
  if (aDecimals < 0) ThrowInvalidFormat("%." + std::to_string(aDecimals) + "f");
  return Fixed(aValue, aDecimals, ResolveFormatSettings(aSettings), false);
}

std::string FormatFixed(double aValue, int aDecimals) { return FormatFixed(aValue, aDecimals, GetFormatSettings()); }

std::string FormatFixedPrecision(double aValue, int aPrecision, int aDecimals, const TFormatSettings& aSettings) {
  if (aDecimals < 0) ThrowInvalidFormat("%." + std::to_string(aDecimals) + "f");
  const TFormatSettings fs = ResolveFormatSettings(aSettings);
  if (!std::isfinite(aValue)) return NonFiniteText(aValue);
  const int precision = EffectivePrecision(aPrecision);
  const Decimal dec = ToDecimal(aValue, precision);
  // The exponent is taken after rounding, so a carry counts: 99999.6 at precision 5 rounds to 1E5,
  // needs six integer digits and goes to general notation.
  if (aValue != 0 && dec.exponent >= precision) return FormatGeneral(aValue, fs, precision);
  // The decimal place of the last significant digit; where the decimals end first, they round.
  if (precision - 1 - dec.exponent >= aDecimals) return Fixed(aValue, aDecimals, fs, false);
  // The rounded digits as they stand, zeros after them: no binary remainder shows in the decimals.
  const std::string_view digits = dec.Digits();
  std::string out;
  if (aValue < 0) out += '-';
  std::size_t used = 0;
  if (dec.exponent >= 0) {
    const std::size_t intDigits = std::size_t(dec.exponent) + 1;
    used = std::min(intDigits, digits.size());
    out.append(digits.substr(0, used));
    // Restores integer zeros that ToDecimal trimmed, as in 1200 with digits "12".
    out.append(intDigits - used, '0');
  } else {
    out += '0';
  }
  AppendUtf8(out, fs.DecimalSeparator);
  // Measured after the separator, which may take several bytes, so only decimals are counted.
  const std::size_t fracStart = out.size();
  if (dec.exponent < 0) out.append(std::size_t(-dec.exponent - 1), '0');
  out.append(digits.substr(used));
  out.append(std::size_t(aDecimals) - (out.size() - fracStart), '0');
  return out;
}

std::string FormatFixedPrecision(double aValue, int aPrecision, int aDecimals) {
  return FormatFixedPrecision(aValue, aPrecision, aDecimals, GetFormatSettings());
}

std::string FormatNumber(double aValue, int aDecimals, const TFormatSettings& aSettings) {
  if (aDecimals < 0) ThrowInvalidFormat("%." + std::to_string(aDecimals) + "n");
  return Fixed(aValue, aDecimals, ResolveFormatSettings(aSettings), true);
}

std::string FormatNumber(double aValue, int aDecimals) { return FormatNumber(aValue, aDecimals, GetFormatSettings()); }

void AppendGeneral(std::string& out, double aValue, const TFormatSettings& aSettings, int aPrecision) {
  if (!std::isfinite(aValue)) {
    out += NonFiniteText(aValue);
    return;
  }
  // Also catches negative zero, which therefore shows no sign.
  if (aValue == 0) {
    out += '0';
    return;
  }
  const int precision = EffectivePrecision(aPrecision);
  // A whole number with no more digits than the precision stands as its digits, which the rules
  // below give as well (no separator, no exponent): written straight, as most stored numbers are.
  if (std::fabs(aValue) < 1e15 && aValue == std::trunc(aValue)) {
    // Below 1e15 the cast to a 64-bit integer is exact. The minus sign doesn't count towards the
    // precision: -123456 has six digits, so at precision 5 it is rounded below to "-1.2346E5".
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(aValue));
    const std::size_t length = static_cast<std::size_t>(end - buffer) - (aValue < 0 ? 1 : 0);
    if (error == std::errc() && length <= static_cast<std::size_t>(precision)) {
      out.append(buffer, end);
      return;
    }
  }
  const TFormatSettings fs = ResolveFormatSettings(aSettings);
  const Decimal dec = ToDecimal(aValue, precision);
  const std::string_view digits = dec.Digits();
  const int n = dec.count;
  const int exponent = dec.exponent;

  if (aValue < 0) out += '-';
  // Uses the exponent after rounding. 0.00001 has exponent -5 and stays positional; 0.000001
  // becomes "1E-6".
  if (exponent >= -5 && exponent < precision) {
    if (exponent >= 0) {
      const int intDigits = exponent + 1;
      // Trimmed zeros return here: 99.97 at precision 3 rounds to digits "1" with exponent 2 and
      // is written "100".
      if (n <= intDigits) {
        out += digits;
        out.append(std::size_t(intDigits - n), '0');
      } else {
        out.append(digits.substr(0, std::size_t(intDigits)));
        AppendUtf8(out, fs.DecimalSeparator);
        out.append(digits.substr(std::size_t(intDigits)));
      }
    } else {
      out += '0';
      AppendUtf8(out, fs.DecimalSeparator);
      out.append(std::size_t(-exponent - 1), '0');
      out += digits;
    }
  } else {
    out += digits[0];
    if (n > 1) {
      AppendUtf8(out, fs.DecimalSeparator);
      out.append(digits.substr(1));
    }
    out += 'E';
    char exp[8];
    const auto r = std::to_chars(exp, exp + sizeof exp, exponent);
    out.append(exp, r.ptr);
  }
}

std::string FormatGeneral(double aValue, const TFormatSettings& aSettings, int aPrecision) {
  std::string out;
  AppendGeneral(out, aValue, aSettings, aPrecision);
  return out;
}

std::string FormatGeneral(double aValue) { return FormatGeneral(aValue, GetFormatSettings()); }

std::string FormatExponent(double aValue, const TFormatSettings& aSettings, int aPrecision) {
  if (!std::isfinite(aValue)) return NonFiniteText(aValue);
  const TFormatSettings fs = ResolveFormatSettings(aSettings);
  const int precision = EffectivePrecision(aPrecision);
  const Decimal dec = ToDecimal(aValue, precision);
  std::string digits(dec.Digits());
  // Puts back the zeros that ToDecimal trimmed, so the digit count always equals the precision:
  // 1234.5 at precision 6 gives "1.23450E+003".
  digits.resize(std::size_t(precision), '0');
  const int exponent = aValue == 0 ? 0 : dec.exponent;

  std::string out;
  if (aValue < 0) out += '-';
  out += digits[0];
  if (precision > 1) {
    AppendUtf8(out, fs.DecimalSeparator);
    out.append(digits, 1, std::string::npos);
  }
  out += exponent < 0 ? "E-" : "E+";
  std::string exp = std::to_string(std::abs(exponent));
  // Three digits cover every double's exponent, so this pads but never has to cut.
  if (exp.size() < 3) out.append(3 - exp.size(), '0');
  out += exp;
  return out;
}

void ThrowInvalidFormat(std::string_view aFormat) {
  throw EConvertError("Format '" + std::string(aFormat) + "' invalid or incompatible with argument");
}

// Returns 0 when no digit follows, so "%.f" asks for precision 0, while "%f" keeps the -1 that
// means none was given.
int TFormatScanner::ReadCount() {
  int count = 0;
  while (fPos < fFormat.size() && fFormat[fPos] >= '0' && fFormat[fPos] <= '9') {
    // Tested before the multiplication, so count can't pass 1000009 and the int never overflows.
    if (count > 100000) ThrowInvalidFormat(fFormat);
    count = count * 10 + (fFormat[fPos++] - '0');
  }
  return count;
}

// Resumes at fPos, so repeated calls walk the text once. Literal text is appended before the
// conversion after it is checked, so aOut may already have grown when an error is raised.
bool TFormatScanner::Next(std::string& aOut, TFormatConversion& aConversion) {
  while (fPos < fFormat.size()) {
    const std::size_t percent = fFormat.find('%', fPos);
    if (percent == std::string_view::npos) {
      aOut.append(fFormat.substr(fPos));
      fPos = fFormat.size();
      return false;
    }
    aOut.append(fFormat.substr(fPos, percent - fPos));
    fPos = percent + 1;
    // Only an immediately following percent sign is an escape; in "%5%" the second one is read as
    // the conversion type.
    if (fPos < fFormat.size() && fFormat[fPos] == '%') {
      aOut += '%';
      ++fPos;
      continue;
    }
    TFormatConversion conversion;
    conversion.Format = fFormat;
    if (fPos < fFormat.size() && fFormat[fPos] == '-') {
      conversion.LeftAlign = true;
      ++fPos;
    }
    conversion.Width = ReadCount();
    if (fPos < fFormat.size() && fFormat[fPos] == '.') {
      ++fPos;
      conversion.Precision = ReadCount();
    }
    // Catches texts such as "%" or "%-8.2", which end before a type letter.
    if (fPos >= fFormat.size()) ThrowInvalidFormat(fFormat);
    const char type = fFormat[fPos++];
    conversion.Type = type >= 'A' && type <= 'Z' ? char(type - 'A' + 'a') : type;
    aConversion = conversion;
    return true;
  }
  return false;
}

void AppendPadded(std::string& aOut, std::string_view aText, const TFormatConversion& aConversion) {
  std::size_t chars = 0;
  // Counts the bytes that aren't UTF-8 continuation bytes: "-∞" takes four bytes but counts as two
  // characters, so width 5 adds three blanks.
  for (unsigned char b : aText) chars += (b & 0xC0) != 0x80;
  // Comparing before subtracting keeps the unsigned difference from wrapping; text wider than the
  // field is written in full.
  const std::size_t fill = std::size_t(aConversion.Width) > chars ? std::size_t(aConversion.Width) - chars : 0;
  if (!aConversion.LeftAlign) aOut.append(fill, ' ');
  aOut.append(aText);
  if (aConversion.LeftAlign) aOut.append(fill, ' ');
}

void AppendFloatConversion(std::string& aOut, const TFormatConversion& aConversion, double aValue,
                           const TFormatSettings& aSettings) {
  const int precision = aConversion.Precision;
  std::string text;
  switch (aConversion.Type) {
    case 'f': text = FormatFixed(aValue, precision < 0 ? 2 : precision, aSettings); break;
    case 'n': text = FormatNumber(aValue, precision < 0 ? 2 : precision, aSettings); break;
    case 'g': text = FormatGeneral(aValue, aSettings, precision < 0 ? 15 : precision); break;
    case 'e': text = FormatExponent(aValue, aSettings, precision < 0 ? 15 : precision); break;
    // Reports the whole format text rather than the single letter, which is why the scanner stores
    // it in each conversion.
    default: ThrowInvalidFormat(aConversion.Format);
  }
  AppendPadded(aOut, text, aConversion);
}

std::string FormatFloat(std::string_view aFormat, double aValue, const TFormatSettings& aSettings) {
  std::string out;
  TFormatScanner scanner(aFormat);
  TFormatConversion conversion;
  // The flag is set only after a pass has finished, so the first conversion is formatted and a
  // second one raises the error before it is written.
  for (bool converted = false; scanner.Next(out, conversion); converted = true) {
    // One number, one conversion.
    if (converted) ThrowInvalidFormat(aFormat);
    AppendFloatConversion(out, conversion, aValue, aSettings);
  }
  return out;
}

std::string FormatFloat(std::string_view aFormat, double aValue) { return FormatFloat(aFormat, aValue, GetFormatSettings()); }

}  // namespace core
