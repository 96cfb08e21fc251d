#include "core/units/custom_unit.h"

#include "core/units/quantity_values.h"
#include "core/units/unit_catalogue.h"
#include "core/units/unit_settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace core;
constexpr double kInf = std::numeric_limits<double>::infinity();

class CustomUnit : public ::testing::Test {
 protected:
  void SetUp() override { TUnitCatalogue::RestoreStartState(); }
  void TearDown() override {
    TUnitCatalogue::RestoreStartState();
    SetFormatSettings(TFormatSettings{u'.', u','});
  }
};

TEST_F(CustomUnit, TolerantEqualityAndOrder) {
  struct Case {
    double left, right;
    bool equal, less, lessOrEqual, greater, greaterOrEqual;
  } cases[] = {
      {1, 1 + 1E-13, true, false, true, false, true},
      {0, 5E-13, true, false, true, false, true},  // absolute floor 1e-12
      {0, 2E-12, false, true, true, false, false},
      {1E6, 1E6 + 5E-7, true, false, true, false, true},  // tolerance 1e-6 at this magnitude
      {1E6, 1E6 + 2E-6, false, true, true, false, false},
      {-3, 2, false, true, true, false, false},
      {1, kInf, false, true, true, false, false},  // one infinite: plain order
      {kInf, 1E308, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " vs " << c.right);
    EXPECT_EQ(TLengthValue::Equal(c.left, c.right), c.equal);
    EXPECT_EQ(TLengthValue::LessThan(c.left, c.right), c.less);
    EXPECT_EQ(TLengthValue::LessThanOrEqual(c.left, c.right), c.lessOrEqual);
    EXPECT_EQ(TLengthValue::GreaterThan(c.left, c.right), c.greater);
    EXPECT_EQ(TLengthValue::GreaterThanOrEqual(c.left, c.right), c.greaterOrEqual);
  }
  // Both infinite: the signs decide.
  EXPECT_TRUE(TForceValue::LessThan(-kInf, kInf));
  EXPECT_TRUE(TForceValue::GreaterThan(kInf, -kInf));
  EXPECT_FALSE(TForceValue::LessThan(kInf, kInf));
  EXPECT_FALSE(TForceValue::GreaterThan(kInf, kInf));
  EXPECT_TRUE(TForceValue::LessThanOrEqual(kInf, kInf));
  EXPECT_TRUE(TForceValue::GreaterThanOrEqual(-kInf, -kInf));
  EXPECT_FALSE(TForceValue::GreaterThanOrEqual(-kInf, kInf));
}

TEST_F(CustomUnit, RoundToGoesToEvenOnTies) {
  struct Case {
    double value;
    int digit;
    double expected;
  } cases[] = {
      {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, -2, 0.12},  // 12.5 is exact in binary
      {0.375, -2, 0.38}, {1.2345, -2, 1.23}, {1234.5, 1, 1230}, {-1.35, -1, -1.4},
  };
  for (const Case& c : cases) EXPECT_EQ(TLengthValue::RoundTo(c.value, c.digit), c.expected) << c.value;
  EXPECT_EQ(TLengthValue::RoundTo(1.5, 20), 0);
  EXPECT_THROW(TLengthValue::RoundTo(1, 21), EArgumentOutOfRangeException);
  EXPECT_THROW(TLengthValue::RoundTo(1, -21), EArgumentOutOfRangeException);
}

TEST_F(CustomUnit, ArithmeticSlots) {
  EXPECT_EQ(TLengthValue::Subtract(5, 3), 2);
  EXPECT_EQ(TLengthValue::Add(1.5, 2), 3.5);
  EXPECT_EQ(TLengthValue::Negative(2), -2);
  EXPECT_EQ(TLengthValue::Abs(-2), 2);
  EXPECT_EQ(TLengthValue::Scale(3, 0.25), 0.75);
  EXPECT_EQ(TLengthValue::Divide(3, 4), 0.75);
}

// Texts through the weight set: wu_g has 0 decimal places, wu_kg 2.
std::string Text(double v, TWeightUnit unit, TCustomUnitFormatSettings options, int extra = 0) {
  return TWeightValue::ConvertedValueAsString(v, unit, unit, options, extra);
}

TEST_F(CustomUnit, TextCore) {
  using enum TWeightUnit;
  const TCustomUnitFormatSettings plain(false, false, false, false);
  const TCustomUnitFormatSettings shortest(false, true, false, false);
  const TCustomUnitFormatSettings grouped(false, false, false, true);
  const TCustomUnitFormatSettings groupedShortest(false, true, false, true);
  struct Case {
    double value;
    TWeightUnit unit;
    const TCustomUnitFormatSettings& options;
    const char* text;
  } cases[] = {
      // The nudge rounds halves away from zero.
      {2.5, wu_g, plain, "3"},
      {-2.5, wu_g, plain, "-3"},
      {0.125, wu_kg, plain, "0.13"},
      {1.005, wu_kg, plain, "1.01"},
      {-0.001, wu_kg, plain, "0.00"},
      {-0.001, wu_kg, shortest, "0"},
      {12.5, wu_kg, shortest, "12.5"},
      {12, wu_kg, shortest, "12"},
      {12.5, wu_kg, plain, "12.50"},
      {12, wu_kg, plain, "12.00"},
      {1234.5678, wu_kg, shortest, "1234.57"},
      {1234567.891, wu_kg, grouped, "1,234,567.89"},
      {1234567.5, wu_kg, groupedShortest, "1,234,567.5"},
      {-1234.5, wu_kg, groupedShortest, "-1,234.5"},
      {-0.5, wu_kg, groupedShortest, "-0.5"},
      {2.999, wu_kg, groupedShortest, "3"},
      {-2.999, wu_kg, groupedShortest, "-3"},
      {1234567.891, wu_kg, groupedShortest, "1,234,567.89"},
      {kInf, wu_kg, plain, "\u221E"},
      {-kInf, wu_kg, groupedShortest, "\u221E"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.unit, c.options), c.text) << c.value;

  EXPECT_EQ(Text(-kInf, wu_kg, TCustomUnitFormatSettings(true, false, false, false)), "\u221E kg");
  EXPECT_EQ(Text(1.5, wu_kg, TCustomUnitFormatSettings(true, false, false, false)), "1.50 kg");
  EXPECT_EQ(Text(-3.25, wu_kg, TCustomUnitFormatSettings(false, false, true, false)), "3.25");
  EXPECT_EQ(Text(-3.25, wu_kg, TCustomUnitFormatSettings(false, false, true, false), 1), "3.250");
  EXPECT_EQ(Text(1500, wu_g, TCustomUnitFormatSettings(true, false, false, true)), "1,500 g");
}

TEST_F(CustomUnit, ShortestGroupedKeepsSmallFractions) {
  // Six decimals (2 + 4 extra): the fraction 0.000001 stays positional, not "1E-6".
  const TCustomUnitFormatSettings groupedShortest(false, true, false, true);
  EXPECT_EQ(Text(5.000001, TWeightUnit::wu_kg, groupedShortest, 4), "5.000001");
  EXPECT_EQ(Text(1234.0000015, TWeightUnit::wu_kg, groupedShortest, 5), "1,234.0000015");
}

TEST_F(CustomUnit, TextDecimalsOutOfRange) {
  const TCustomUnitFormatSettings plain(false, false, false, false);
  // 20 decimals are allowed (they show the 1e-12 nudge of the text core).
  EXPECT_EQ(Text(1, TWeightUnit::wu_kg, plain, 18).size(), 22u);
  EXPECT_THROW(Text(1, TWeightUnit::wu_kg, plain, 19), EArgumentOutOfRangeException);  // 21 decimals
  EXPECT_THROW(Text(1, TWeightUnit::wu_kg, plain, -3), EConvertError);                 // -1 decimals
}

TEST_F(CustomUnit, TextSeparatorsComeFromTheOptions) {
  const TFormatSettings comma{u',', u'.'};
  EXPECT_EQ(Text(1234.5, TWeightUnit::wu_kg, TCustomUnitFormatSettings(false, false, false, true, comma)), "1.234,50");
  EXPECT_EQ(Text(-0.5, TWeightUnit::wu_kg, TCustomUnitFormatSettings(false, true, false, true, comma)), "-0,5");

  // A zero-initialised record follows the process settings when used; the constructors copy them.
  const TCustomUnitFormatSettings copied(false, false, false, false);
  SetFormatSettings(comma);
  EXPECT_EQ(Text(1.5, TWeightUnit::wu_kg, TCustomUnitFormatSettings{}), "1,50");
  EXPECT_EQ(Text(1.5, TWeightUnit::wu_kg, copied), "1.50");
  EXPECT_EQ(copied.EffectiveFormatSettings().DecimalSeparator, u'.');
}

TEST_F(CustomUnit, FormatString) {
  EXPECT_EQ(TWeightValue::GetFormatString(true), "%.2n");
  EXPECT_EQ(TWeightValue::GetFormatString(false), "%.2f");
  EXPECT_EQ(TLengthValue::GetFormatString(false), "%.0f");
}

TEST_F(CustomUnit, ObjectFollowsTheDisplayUnit) {
  int calls = 0;
  TLengthValue created([&] { ++calls; });
  EXPECT_EQ(created.Value(), 0);
  EXPECT_EQ(created.InternalUnit(), TLengthUnit::lu_mm);

  TLengthValue inch(25.4, TLengthUnit::lu_mm, [&] { ++calls; });
  EXPECT_EQ(inch.Value(), 25.4);
  EXPECT_EQ(inch.AsString(true, false, false, 0), "25 mm");
  TUnitCatalogue::SwitchToImperial();
  EXPECT_EQ(inch.Value(), 1);  // 25.4 * 0.001 / 0.0254
  EXPECT_EQ(inch.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(inch.AsString(true, false, false, 0), "1.000 in");
  EXPECT_EQ(inch.GetValueIn(TLengthUnit::lu_cm), 2.54);
  EXPECT_EQ(inch.ConvertedValueAsString(TLengthUnit::lu_cm, true, false, 0), "2.5 cm");
  EXPECT_EQ(calls, 0);  // a switch calls nobody

  TLengthValue afterSwitch;
  EXPECT_EQ(afterSwitch.InternalUnit(), TLengthUnit::lu_in);
}

TEST_F(CustomUnit, SettersCallBackUnlessSilent) {
  int calls = 0;
  TLengthValue v([&] { ++calls; });
  v.SetValueAndUnit(5, TLengthUnit::lu_cm, true);
  EXPECT_EQ(calls, 0);
  v.SetValueAndUnit(5, TLengthUnit::lu_cm, false);
  v.SetValueAndUnit(5, TLengthUnit::lu_cm, false);  // same value: still called
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(v.StoredValue(), 5);
  EXPECT_EQ(v.Value(), 50);
  v.SetValueInGlobalUnit(7, false);
  EXPECT_EQ(v.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(calls, 3);
}

TEST_F(CustomUnit, ObjectArithmeticStoresInTheDisplayUnit) {
  int calls = 0;
  TLengthValue target(1, TLengthUnit::lu_cm, [&] { ++calls; });
  TLengthValue other(10, TLengthUnit::lu_mm);
  target.Add(other);  // 10 mm + 10 mm
  EXPECT_EQ(target.StoredValue(), 20);
  EXPECT_EQ(target.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(calls, 1);

  TLengthValue metre(1, TLengthUnit::lu_m);
  target.Subtract(metre);  // 20 mm - 1000 mm
  EXPECT_EQ(target.StoredValue(), -980);
  target.Negate();
  EXPECT_EQ(target.StoredValue(), 980);
  EXPECT_EQ(calls, 3);

  TLengthValue same(98, TLengthUnit::lu_cm);
  EXPECT_TRUE(target.Equal(same));
  EXPECT_FALSE(target.Equal(metre));
}

TEST_F(CustomUnit, AssignCopiesNumberAndUnitOnly) {
  int sourceCalls = 0, targetCalls = 0;
  TLengthValue source(3, TLengthUnit::lu_ft, [&] { ++sourceCalls; });
  TLengthValue target([&] { ++targetCalls; });
  target.Assign(source);
  EXPECT_EQ(target.StoredValue(), 3);
  EXPECT_EQ(target.InternalUnit(), TLengthUnit::lu_ft);
  EXPECT_FALSE(target.OnChange().SameAs(source.OnChange()));

  TUnitCatalogue::SwitchToImperial();
  target.Assign(nullptr);  // the first unit, not the display unit
  EXPECT_EQ(target.StoredValue(), 0);
  EXPECT_EQ(target.InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(sourceCalls + targetCalls, 0);
}

TEST_F(CustomUnit, ClassLevelTextForms) {
  // The class forms take their number in the display unit or convert it there.
  EXPECT_EQ(TLengthValue::AsString(1500.4, true, false, false, 0), "1500 mm");
  EXPECT_EQ(TLengthValue::AsString(1500.4, TCustomUnitFormatSettings(false, false, false, true)), "1,500");
  EXPECT_EQ(TLengthValue::ConvertedValueAsString(1.5, TLengthUnit::lu_m, true, false, 0), "1500 mm");
  EXPECT_EQ(TLengthValue::ConvertedValueAsString(1.5, TLengthUnit::lu_m, TCustomUnitFormatSettings(true, false, false, false), 1),
            "1500.0 mm");
  EXPECT_EQ(TLengthValue::ConvertedValue(2, TLengthUnit::lu_cm), 20);
  EXPECT_EQ(TLengthValue::GetValueIn(20, TLengthUnit::lu_cm), 2);
}

// A calculation thread formats and snapshots while the user interface switches units.
TEST_F(CustomUnit, UnitSystemSwitchIsSafeForConcurrentReaders) {
  std::atomic<bool> stop{false};
  std::atomic<int> mixedSnapshots{0}, unexpectedTexts{0};
  const std::set<std::string> texts{"1500 mm", "1500.0 mm", "59.055 in"};
  TLengthValue value(1500, TLengthUnit::lu_mm);

  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t)
    readers.emplace_back([&] {
      while (!stop.load()) {
        const TUnitSettings s = TUnitSettings::Make();
        const bool imperial = s.LengthUnit == TLengthUnit::lu_in;
        if (imperial != (s.ForceUnit == TForceUnit::fu_lbf) || imperial != (s.StressUnit == TStressUnit::su_psi) ||
            imperial != (s.TemperatureUnit == TTemperatureUnit::tu_GradFahrenheit) ||
            s.LengthUnit_Large != TLengthUnit_Large::lu_m)
          ++mixedSnapshots;
        if (!texts.contains(value.AsString(true, false, false, 0))) ++unexpectedTexts;
      }
    });
  for (int i = 0; i < 2000; ++i) {
    TUnitCatalogue::SwitchToImperial();
    TUnitCatalogue::SwitchToMetric();
  }
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(mixedSnapshots.load(), 0);
  EXPECT_EQ(unexpectedTexts.load(), 0);
}

}  // namespace
