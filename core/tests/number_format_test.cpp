#include "core/format/number_format.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
      {1e15, "1E15"},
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
}

TEST(NumberFormat, ExponentNotation) {
  EXPECT_EQ(core::FormatExponent(1234.5, kPoint), "1.23450000000000E+003");
  EXPECT_EQ(core::FormatExponent(-0.000123, kPoint, 3), "-1.23E-004");
  EXPECT_EQ(core::FormatExponent(0.0, kPoint, 2), "0.0E+000");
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
