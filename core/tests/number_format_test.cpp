#include "core/format/number_format.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using core::TFormatSettings;

const TFormatSettings kPoint{u'.', u','};
const TFormatSettings kComma{u',', u'.'};
constexpr double kInf = std::numeric_limits<double>::infinity();

// Restores the process-wide settings a test changed.
struct ProcessSettingsGuard {
  TFormatSettings saved = core::GetFormatSettings();
  ~ProcessSettingsGuard() { core::SetFormatSettings(saved); }
};

TEST(NumberFormat, FixedNotation) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1234.5678, 2, "1234.57"},
      {1234.5678, 0, "1235"},
      {0.5, 3, "0.500"},
      {-12.25, 1, "-12.2"},   // 12.25 is exact: the tie goes to the even digit
      {0.125, 2, "0.12"},     // exact tie
      {1.005, 2, "1.00"},     // 1.00499999999999989... in binary
      {-0.001, 2, "0.00"},    // no minus sign in front of zero digits
      {-0.0, 1, "0.0"},
      {1e21, 1, "1000000000000000000000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::FormatFixed(c.value, c.decimals, kPoint), c.text) << c.value;
  EXPECT_EQ(core::FormatFixed(2.5, 2, kComma), "2,50");
}

TEST(NumberFormat, GroupedNotation) {
  EXPECT_EQ(core::FormatNumber(1234567.891, 2, kPoint), "1,234,567.89");
  EXPECT_EQ(core::FormatNumber(1234567.891, 2, kComma), "1.234.567,89");
  EXPECT_EQ(core::FormatNumber(-1234.5, 1, kPoint), "-1,234.5");
  EXPECT_EQ(core::FormatNumber(999, 0, kPoint), "999");
  EXPECT_EQ(core::FormatNumber(100000, 0, kPoint), "100,000");
  EXPECT_EQ(core::FormatNumber(-100000, 0, kPoint), "-100,000");
  // A no-break space as thousands separator is written as UTF-8.
  EXPECT_EQ(core::FormatNumber(1234, 0, TFormatSettings{u',', u'\u00A0'}), "1\u00A0234");
  // No thousands separator character: no grouping.
  EXPECT_EQ(core::FormatNumber(1234, 0, TFormatSettings{u'.', u'\0'}), "1234");
}

TEST(NumberFormat, GeneralNotationSwitchesToScientific) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {12.0, "12"},
      {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary error
      {1.0 / 3.0, "0.333333333333333"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {0.00001, "0.00001"},              // the smallest positional magnitude
      {0.0000099999, "9.9999E-6"},
      {std::nextafter(0.00001, 0.0), "0.00001"},  // rounds up to 1E-5 first
      {1e-7, "1E-7"},
      {-2.5e-8, "-2.5E-8"},
      {123456789012345.0, "123456789012345"},  // 15 integer digits
      {-123456789012345.0, "-123456789012345"},
      {-42.0, "-42"},
      {1e15, "1E15"},
      {-1e15, "-1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {999999999999999.9, "1E15"},
      {1e300, "1E300"},
      {kInf, "\u221E"},
      {-kInf, "-\u221E"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::FormatGeneral(c.value, kPoint), c.text) << c.value;
  EXPECT_EQ(core::FormatGeneral(2.5, kComma), "2,5");
  EXPECT_EQ(core::FormatGeneral(0.000123, kComma), "0,000123");
  EXPECT_EQ(core::FormatGeneral(1.5e-9, kComma), "1,5E-9");
  EXPECT_EQ(core::FormatGeneral(3.14159, kPoint, 3), "3.14");
  // A whole number as its digits while they fit the precision, else rounded like any other.
  EXPECT_EQ(core::FormatGeneral(1234, kPoint, 4), "1234");
  EXPECT_EQ(core::FormatGeneral(12345, kPoint, 4), "1.234E4");  // the tie to the even digit
  EXPECT_EQ(core::FormatGeneral(-1236, kPoint, 3), "-1.24E3");
  EXPECT_EQ(core::FormatGeneral(1000, kComma, 1), "1E3");
}

// Fixed notation under a precision, as a matrix shows its elements (precision 5, 8 decimals).
// Worked by hand: round to 5 significant digits, or to 8 decimals where those end first
// (magnitudes below 1E-4); write 8 decimals, zeros after the significant ones; an integer part
// of more than 5 digits after the rounding goes to general notation with 5 digits.
TEST(NumberFormat, FixedNotationUnderAPrecision) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.23456789, "1.23460000"},        // 1.2345|6789: the sixth digit 6 rounds up
      {0.0, "0.00000000"},
      {-0.0, "0.00000000"},
      {-2.5, "-2.50000000"},
      {0.1 + 0.2, "0.30000000"},         // 0.30000|000000000004: no binary remainder shows
      {12345.678, "12346.00000000"},     // five integer digits: still fixed, no decimal is significant
      {99999.4, "99999.00000000"},
      {99999.6, "1E5"},                  // rounds to 100000: six integer digits
      {100000.0, "1E5"},
      {123456.789, "1.2346E5"},          // 1.2345|6789E5
      {-123456.789, "-1.2346E5"},
      {1e300, "1E300"},
      {0.00123456, "0.00123460"},        // 5 significant digits end at the 7th decimal
      {0.000123456, "0.00012346"},       // ... at the 8th: both rules agree
      {0.0000123456, "0.00001235"},      // the 8 decimals end first: 0.00001234|56
      {0.000000004, "0.00000000"},
      {-0.000000004, "0.00000000"},      // no minus sign in front of zero digits
      {-0.000000006, "-0.00000001"},
      {kInf, "\u221E"},
      {-kInf, "-\u221E"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::FormatFixedPrecision(c.value, 5, 8, kPoint), c.text) << c.value;
  // The separator is the settings' own, in both notations.
  EXPECT_EQ(core::FormatFixedPrecision(1.23456789, 5, 8, kComma), "1,23460000");
  EXPECT_EQ(core::FormatFixedPrecision(123456.789, 5, 8, kComma), "1,2346E5");
  // No decimals: the integer digits alone; a precision of 2 sends 123 to general notation.
  EXPECT_EQ(core::FormatFixedPrecision(42.6, 5, 0, kPoint), "43");
  EXPECT_EQ(core::FormatFixedPrecision(123.0, 2, 3, kPoint), "1.2E2");
  EXPECT_EQ(core::FormatFixedPrecision(12.34, 2, 3, kPoint), "12.000");
  EXPECT_THROW(core::FormatFixedPrecision(1.0, 5, -1, kPoint), core::EConvertError);
}

TEST(NumberFormat, ExponentNotation) {
  EXPECT_EQ(core::FormatExponent(1234.5, kPoint), "1.23450000000000E+003");
  EXPECT_EQ(core::FormatExponent(-0.000123, kPoint, 3), "-1.23E-004");
  EXPECT_EQ(core::FormatExponent(0.0, kPoint, 2), "0.0E+000");
}

// The significant digits of a number's text (without the zeros at either end) and the power of
// ten before the first of them: "0.00120" and "1.2E-3" both give {"12", -2}.
std::pair<std::string, int> SignificantDigits(std::string_view aText) {
  if (!aText.empty() && aText[0] == '-') aText.remove_prefix(1);
  int exponent = 0;
  if (const std::size_t e = aText.find_first_of("eE"); e != std::string_view::npos) {
    exponent = std::atoi(std::string(aText.substr(e + 1)).c_str());
    aText = aText.substr(0, e);
  }
  std::string digits;
  int integerDigits = 0;
  bool point = false;
  for (char c : aText) {
    if (c == '.') point = true;
    else {
      digits += c;
      if (!point) ++integerDigits;
    }
  }
  std::size_t lead = 0;
  while (lead + 1 < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, integerDigits - static_cast<int>(lead) + exponent};
}

// Every precision rounds as printf does (the correctly rounded decimal of the double), for
// numbers of every kind: few digits and many, integers, at the ends of a decade, halves, the
// smallest normal and subnormal ones.
TEST(NumberFormat, EveryPrecisionRoundsAsPrintf) {
  std::vector<double> values = {0.1, 0.2, 0.30000000000000004, 1.0 / 3, 2.0 / 3, 123456789012345.0,
                                999999999999999.0, 9.5, 0.125, 0.375, 1e15, 1e16, 9.999999999999999e22, 5e-324,
                                2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308,
                                224.80894309971, 562.022357749275, 899.235772398842, 42.0, 1e-5, 9.99999e-6};
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 4000; ++i) {
    // random bits over the whole range, and short decimals of every magnitude
    std::uint64_t bits = next();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    const int digits = 1 + static_cast<int>(next() % 17);
    const double mantissa = static_cast<double>(next() % 100000000000000000ull) / std::pow(10.0, 17 - digits);
    values.push_back(std::trunc(mantissa) * std::pow(10.0, static_cast<int>(next() % 60) - 30));
  }
  for (double v : values) {
    for (int precision = 1; precision <= 17; ++precision) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*g", precision, v);
      const std::string text = core::FormatGeneral(v, kPoint, precision);
      ASSERT_EQ(SignificantDigits(text), SignificantDigits(expected))
          << std::hexfloat << v << " at " << precision << ": " << text << " against " << expected;
    }
  }
}

TEST(NumberFormat, FormatTexts) {
  EXPECT_EQ(core::FormatFloat("%.2f", 3.14159, kPoint), "3.14");
  EXPECT_EQ(core::FormatFloat("%f", 3.14159, kPoint), "3.14");
  EXPECT_EQ(core::FormatFloat("%.0n", 1234567, kPoint), "1,234,567");
  EXPECT_EQ(core::FormatFloat("%g %%", 12.5, kPoint), "12.5 %");
  EXPECT_EQ(core::FormatFloat("%.2F", 2.5, kComma), "2,50");
  EXPECT_EQ(core::FormatFloat("%8.2f|", 3.14159, kPoint), "    3.14|");
  EXPECT_EQ(core::FormatFloat("%-8.2f|", 3.14159, kPoint), "3.14    |");
  EXPECT_EQ(core::FormatFloat("%3g|", kInf, kPoint), "  \u221E|");  // width counts characters
  EXPECT_EQ(core::FormatFloat("x = %.2e", 1500, kPoint), "x = 1.5E+003");
  EXPECT_EQ(core::FormatFloat("no number", 1, kPoint), "no number");

  for (const char* bad : {"%d", "%.2f %.2f", "%", "%.-1f", "%.2", "%s"}) {
    try {
      core::FormatFloat(bad, 1.0, kPoint);
      ADD_FAILURE() << bad;
    } catch (const core::EConvertError& e) {
      EXPECT_EQ(e.what(), "Format '" + std::string(bad) + "' invalid or incompatible with argument");
    }
  }
  EXPECT_THROW(core::FormatFixed(1.0, -1, kPoint), core::EConvertError);
  EXPECT_THROW(core::FormatNumber(1.0, -2, kPoint), core::EConvertError);
}

// The scanner every formatter of format texts reads them with: literal text and "%%" go out as
// they stand, each conversion comes with its flag, width, precision and type in lower case, in
// the order of the text, and the text after the last one goes out at the end.
TEST(NumberFormat, TheScannerHandsOutTheConversionsInTurn) {
  const struct {
    bool leftAlign;
    int width, precision;
    char type;
    const char* before;  // the output when the conversion is handed out
  } kConversions[] = {{true, 8, 3, 'f', "a%b"}, {false, 5, -1, 's', "a%bc"}, {false, 0, 0, 'x', "a%bcd"}};
  const std::string_view format = "a%%b%-8.3Fc%5sd%.Xe";
  core::TFormatScanner scanner(format);
  std::string out;
  core::TFormatConversion conversion;
  for (const auto& c : kConversions) {
    ASSERT_TRUE(scanner.Next(out, conversion)) << c.before;
    EXPECT_EQ(out, c.before);
    EXPECT_EQ(conversion.LeftAlign, c.leftAlign) << c.before;
    EXPECT_EQ(conversion.Width, c.width) << c.before;
    EXPECT_EQ(conversion.Precision, c.precision) << c.before;
    EXPECT_EQ(conversion.Type, c.type) << c.before;
    EXPECT_EQ(conversion.Format, format);
  }
  EXPECT_FALSE(scanner.Next(out, conversion));
  EXPECT_EQ(out, "a%bcde");

  // Cut off by the end of the text, or a width of eight digits (beyond about a million).
  for (const char* bad : {"x %", "%-", "%5", "%.3", "%12345678f"}) {
    core::TFormatScanner cut(bad);
    std::string text;
    try {
      cut.Next(text, conversion);
      ADD_FAILURE() << bad;
    } catch (const core::EConvertError& e) {
      EXPECT_EQ(e.what(), "Format '" + std::string(bad) + "' invalid or incompatible with argument");
    }
  }

  // The width counts characters: "Größe" is five of them in seven bytes, so two blanks make 7.
  core::TFormatConversion seven;
  seven.Width = 7;
  std::string padded;
  core::AppendPadded(padded, "Größe", seven);
  EXPECT_EQ(padded, "  Größe");
  seven.LeftAlign = true;
  padded.clear();
  core::AppendPadded(padded, "Größe", seven);
  EXPECT_EQ(padded, "Größe  ");
}

TEST(NumberFormat, ProcessWideSettings) {
  ProcessSettingsGuard guard;
  EXPECT_EQ(core::GetFormatSettings(), kPoint);
  EXPECT_EQ(core::FormatFixed(1.5, 1), "1.5");

  core::SetFormatSettings(kComma);
  EXPECT_EQ(core::FormatFixed(1234.5, 1), "1234,5");
  EXPECT_EQ(core::FormatNumber(1234.5, 1), "1.234,5");
  EXPECT_EQ(core::FormatGeneral(0.25), "0,25");
  // A record with a zero decimal separator stands for the process-wide settings.
  EXPECT_EQ(core::FormatFixed(1.5, 1, TFormatSettings{}), "1,5");
  EXPECT_EQ(core::ResolveFormatSettings(TFormatSettings{}), kComma);
  EXPECT_EQ(core::ResolveFormatSettings(kPoint), kPoint);

  EXPECT_THROW(core::SetFormatSettings(TFormatSettings{u'\0', u','}), std::invalid_argument);
  EXPECT_EQ(core::GetFormatSettings(), kComma);
}

}  // namespace
