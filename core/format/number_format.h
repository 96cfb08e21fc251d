#pragma once
// The program's number-to-text rules.
//
// Every number the suite shows, prints or writes as text goes through these functions; nothing
// uses printf, iostreams or the C locale. The separators come from a TFormatSettings record, by
// default the process-wide one of this module (decimal '.', thousands ','), which the
// application may replace at start from its own settings.
//
// Notations (as the run time of the system wrote them):
//   fixed    "%.nf"  optional '-', integer digits, decimal separator and exactly n decimals
//                    (no separator when n is 0); correctly rounded from the exact binary value.
//   number   "%.nn"  the same with the thousands separator between groups of three integer digits.
//   general  "%g"    up to 15 significant digits, trailing zeros and a trailing separator removed;
//                    positional while 0.00001 <= |v| and the integer part has at most 15 digits,
//                    otherwise scientific "d.dddE-7" / "1E20" (no '+', no leading exponent zeros).
//   exponent "%e"    "d.ddddddddddddddE+ddd": precision significant digits, signed exponent of
//                    at least three digits.
// Common rules:
//   - a minus sign is written only when a shown digit is not zero ("-0.00" is never written);
//   - +infinity is "∞", -infinity "-∞", not-a-number "NaN";
//   - a settings record whose DecimalSeparator is the zero character stands for the
//     process-wide settings; a zero ThousandSeparator groups without a separator character.

#include <string>
#include <string_view>

namespace core {

/// The number part of the run time's format settings.
struct TFormatSettings {
  char16_t DecimalSeparator = u'\0';
  char16_t ThousandSeparator = u'\0';

  bool operator==(const TFormatSettings&) const = default;
};

/// The process-wide format settings (a copy; safe to call from any thread).
TFormatSettings GetFormatSettings();
/// Replaces the process-wide format settings; a zero decimal separator is refused
/// (std::invalid_argument), since zero means "the process-wide settings" elsewhere.
void SetFormatSettings(const TFormatSettings& aSettings);
/// aSettings, or the process-wide settings when its decimal separator is the zero character.
TFormatSettings ResolveFormatSettings(const TFormatSettings& aSettings);

/// A UTF-16 code unit as UTF-8 text (empty for the zero character).
std::string Utf8FromChar(char16_t aChar);

/// "%.nf": fixed notation with exactly aDecimals decimals. aDecimals < 0 raises EConvertError.
std::string FormatFixed(double aValue, int aDecimals, const TFormatSettings& aSettings);
std::string FormatFixed(double aValue, int aDecimals);

/// The run time's fixed format with a precision (its float-to-text in fixed format): the value
/// rounded to aPrecision significant digits, or to aDecimals decimals where those end first, in
/// fixed notation with exactly aDecimals decimals (zeros fill what the precision leaves:
/// 1.23456789 with 5 and 8 is "1.23460000"). A value whose integer part needs more than
/// aPrecision digits after that rounding is written in general notation with aPrecision digits
/// instead ("1.2346E5", "1E5"). aPrecision below 1 counts as 15; aDecimals < 0 raises EConvertError.
std::string FormatFixedPrecision(double aValue, int aPrecision, int aDecimals, const TFormatSettings& aSettings);
std::string FormatFixedPrecision(double aValue, int aPrecision, int aDecimals);

/// "%.nn": fixed notation with thousands separators. aDecimals < 0 raises EConvertError.
std::string FormatNumber(double aValue, int aDecimals, const TFormatSettings& aSettings);
std::string FormatNumber(double aValue, int aDecimals);

/// "%g" (aPrecision 15) or "%.pg": general notation with at most aPrecision significant digits
/// (values below 1 count as 15).
std::string FormatGeneral(double aValue, const TFormatSettings& aSettings, int aPrecision = 15);
/// Appends FormatGeneral(aValue, aSettings, aPrecision) to aOut.
void AppendGeneral(std::string& aOut, double aValue, const TFormatSettings& aSettings, int aPrecision = 15);
std::string FormatGeneral(double aValue);

/// "%e" / "%.pe": scientific notation with aPrecision significant digits (below 1: 15).
std::string FormatExponent(double aValue, const TFormatSettings& aSettings, int aPrecision = 15);

/// Formats one number with a format text of the run time: literal text, "%%" for a percent
/// sign and one conversion "%[-][width][.precision]type" with type f, n, g or e (either case);
/// width pads with blanks (left-aligned with '-'). Examples: "%.2f", "%.0n", "%g %%".
/// A text without a conversion is returned as it stands (the argument is unused). A malformed
/// text, an unknown type or a second conversion raise EConvertError with
/// "Format '<text>' invalid or incompatible with argument".
std::string FormatFloat(std::string_view aFormat, double aValue, const TFormatSettings& aSettings);
std::string FormatFloat(std::string_view aFormat, double aValue);

/// Raises EConvertError "Format '<aFormat>' invalid or incompatible with argument".
[[noreturn]] void ThrowInvalidFormat(std::string_view aFormat);

/// One conversion "%[-][width][.precision]type" of a format text.
struct TFormatConversion {
  std::string_view Format;  ///< the whole text it stands in, for the error of a value that does not suit it
  bool LeftAlign = false;
  int Width = 0;
  int Precision = -1;  ///< -1 where the conversion gives none
  char Type = '\0';    ///< in lower case
};

/// Reads a format text of the run time from its start, for every formatter of such texts: the
/// literal text and "%%" (a percent sign) go to the output, the conversions are handed out in
/// turn. A conversion cut off by the end of the text, or a width or precision beyond about a
/// million, raises EConvertError as ThrowInvalidFormat does. Which types a caller takes is its own.
class TFormatScanner {
 public:
  explicit TFormatScanner(std::string_view aFormat) : fFormat(aFormat) {}
  /// Appends the text up to the next conversion to aOut and reads that conversion into
  /// aConversion; false (aConversion untouched) once the text ends without one.
  bool Next(std::string& aOut, TFormatConversion& aConversion);

 private:
  int ReadCount();

  std::string_view fFormat;
  std::size_t fPos = 0;
};

/// Appends the number of a conversion of type f, n, g or e (as FormatFloat writes it) to aOut;
/// another type raises EConvertError.
void AppendFloatConversion(std::string& aOut, const TFormatConversion& aConversion, double aValue,
                           const TFormatSettings& aSettings);
/// Appends aText to aOut, padded with blanks to the conversion's width in characters (not
/// bytes: "∞" and a non-ASCII letter count one each); on the right when it aligns left.
void AppendPadded(std::string& aOut, std::string_view aText, const TFormatConversion& aConversion);

}  // namespace core
