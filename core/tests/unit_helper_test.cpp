/*
 * Pins down the text output and unit conversions of TUnitHelper with literal expected strings and
 * numbers. One group of calls formats in the display units, which TUnitCatalogue holds as
 * process-wide state, while another takes a TUnitSettings object and depends on that instead. Many
 * tests switch the catalogue halfway through, so the order of statements inside a test matters:
 * each expectation holds for the most recent switch. The fixture puts the start state back around
 * each test.
 */
#include "core/units/unit_helper.h"

#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using enum TFormatUnit;

class UnitHelper : public ::testing::Test {
 protected:
  // Resetting before as well as after means a test neither inherits units switched elsewhere in
  // the process nor leaves its own switch behind.
  void SetUp() override { TUnitCatalogue::RestoreStartState(); }
  void TearDown() override { TUnitCatalogue::RestoreStartState(); }

  static std::string Text(double v, TFormatUnit u, bool withUnit, bool shortest, int extra = 0) {
    return TUnitHelper::ConvertedValueAsString(v, u, withUnit, shortest, extra);
  }
};

TEST_F(UnitHelper, PlainNumbersAndPercentages) {
  struct Case {
    double value;
    TFormatUnit unit;
    bool withUnit, shortest;
    int extra;
    const char* text;
  } cases[] = {
      {2.74, fu_None, false, false, 0, "2.74"},
      {2.74, fu_None, false, true, 0, "3"},  // shortest rounds to the extra decimals only
      {2.74, fu_None, true, true, 1, "2.7"},
      {-2.6, fu_None, false, true, 0, "-3"},
      {-2.5, fu_None, false, true, 0, "-3"},  // half away from zero
      {2.5, fu_None, false, true, 0, "3"},
      {2.74, fu_None, false, false, 1, "2.740"},
      {12.5, fu_Percent, true, false, 0, "12.50 %"},
      {12.5, fu_Percent, true, true, 0, "12.5 %"},
      {12.34, fu_Percent, false, false, 0, "0.12"},
      {12.34, fu_Percent, false, true, 0, "0.1234"},
      {12.34, fu_Percent, false, true, 3, "0.1234"},  // extra decimals change nothing
      {12.5, fu_Percent, true, false, 3, "12.50 %"},
  };
  // The value is streamed into the failure message because a loop failure would otherwise not tell
  // which row broke.
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.unit, c.withUnit, c.shortest, c.extra), c.text) << c.value;
  // Plain numbers carry two decimals here, so an extra of -3 leaves -1, and a negative count
  // raises instead of being clamped.
  EXPECT_THROW(Text(1, fu_None, false, false, -3), EConvertError);
  // An ordinal without a matching unit gives an empty text, with no number and no suffix even
  // though the unit was asked for.
  EXPECT_EQ(Text(1, static_cast<TFormatUnit>(36), true, false), "");
}

TEST_F(UnitHelper, QuantitiesInTheDisplayUnits) {
  EXPECT_EQ(Text(1, ffu_kN, true, false), "1.00 kN");
  EXPECT_EQ(Text(1000, fmu_Nmm, true, false), "0.00 kNm");  // mu_Nmm, not mu_daNm (10.00 kNm)
  EXPECT_EQ(Text(2400, fdu_kg_m3, true, false), "2400 kg/m\u00B3");
  EXPECT_EQ(Text(1E6, fsu_Pa, true, false), "1.00 N/mm\u00B2");     // ordinal 33 is a stress again
  EXPECT_EQ(Text(1E5, fsu_psf, true, false), "4.79 N/mm\u00B2");    // 1e5 * 47.88026 Pa
  // 2.5 m is 2500 mm; the extra decimal only raises the rounding precision, and the shortest form
  // then drops the trailing zero.
  EXPECT_EQ(Text(2.5, flu_m, false, true, 1), "2500");
  EXPECT_EQ(Text(1, fsu_cm2, true, false), "100 mm\u00B2");

  TUnitCatalogue::SwitchToImperial();
  EXPECT_EQ(Text(1, ffu_kN, true, false), "225 lbf");  // 224.808943 lbf, no decimals
  // Leaving out the unit removes only the suffix; the number is still converted to pounds.
  EXPECT_EQ(Text(1, ffu_kN, false, false), "225");
}

TEST_F(UnitHelper, FixedUnitFormatters) {
  EXPECT_EQ(TUnitHelper::KNValueToString(1, true), "1.00 kN");
  EXPECT_EQ(TUnitHelper::GradCelsiusValueToString(20, true), "20 \u00B0C");
  EXPECT_EQ(TUnitHelper::MMValueToString(1500, true), "1500 mm");
  EXPECT_EQ(TUnitHelper::NMMValueToString(25, true), "25 N/mm\u00B2");
  EXPECT_EQ(TUnitHelper::KNMValueToString(1, false), "1.00");

  TUnitCatalogue::SwitchToImperial();
  EXPECT_EQ(TUnitHelper::KNValueToString(1, true), "225 lbf");
  // Temperature needs an offset as well as a factor: 20 * 9 / 5 + 32 = 68.
  EXPECT_EQ(TUnitHelper::GradCelsiusValueToString(20, true), "68 \u00B0F");
  EXPECT_EQ(TUnitHelper::MMValueToString(1500, true), "59.055 in");     // 1500 / 25.4 = 59.0551
  EXPECT_EQ(TUnitHelper::NMMValueToString(25, true), "3625.94 psi");    // 25 * 145.0377377
  EXPECT_EQ(TUnitHelper::KNMValueToString(1, true), "737.6 lbf\u00B7ft");  // 1000 / 1.3558179

  TUnitCatalogue::SwitchToMetric();  // millimetres now with one decimal; shortest drops it
  EXPECT_EQ(TUnitHelper::MMValueToString(1500, true), "1500 mm");
  EXPECT_EQ(TUnitHelper::MMValueToString(12.34, true), "12.3 mm");
}

TEST_F(UnitHelper, SettingsForm) {
  TUnitSettings settings = TUnitSettings::Make();
  settings.DecimalSeparator = u',';
  settings.LengthUnit = TLengthUnit::lu_cm;
  // The lambda captures settings by reference, so the later change of LengthUnit to inches reaches
  // its calls; a copy would keep writing centimetres.
  auto text = [&](double v, TFormatUnit u, bool withUnit, bool shortest, int extra = 0) {
    return TUnitHelper::ConvertedValueAsString(v, u, settings, withUnit, shortest, extra);
  };
  EXPECT_EQ(text(2.5, fu_None, false, false), "2,50");
  EXPECT_EQ(text(2.74, fu_None, false, true, 1), "2,7");
  EXPECT_EQ(text(12.5, fu_Percent, true, true), "12,5 %");
  EXPECT_EQ(text(1234, flu_mm, true, false), "123,4 cm");  // the settings' unit, not the display unit
  EXPECT_EQ(text(1, ffu_kN, true, false), "1,00 kN");

  // The display units play no part.
  TUnitCatalogue::SwitchToImperial();
  EXPECT_EQ(text(1234, flu_mm, true, true), "123,4 cm");
  EXPECT_EQ(text(25, fsu_N_mm2, true, false), "25,00 N/mm\u00B2");
  settings.LengthUnit = TLengthUnit::lu_in;
  EXPECT_EQ(text(25.4, flu_mm, true, false), "1,000 in");

  // A snapshot taken in imperial units writes imperial units.
  const TUnitSettings imperial = TUnitSettings::Make();
  // Going back to metric first proves the point: the pounds expected next can come only from the
  // snapshot, not from the display units.
  TUnitCatalogue::SwitchToMetric();
  EXPECT_EQ(TUnitHelper::ConvertedValueAsString(1, ffu_kN, imperial, true, false, 0), "225 lbf");

  // A zero separator falls back to the process-wide one for every kind.
  const TUnitSettings zero{};
  EXPECT_EQ(TUnitHelper::ConvertedValueAsString(2.5, fu_None, zero, false, false, 0), "2.50");
  EXPECT_EQ(TUnitHelper::ConvertedValueAsString(2.5, flu_m, zero, true, false, 0), "2500.0 mm");  // metric: mm has 1
  EXPECT_EQ(TUnitHelper::ConvertedValueAsString(1, static_cast<TFormatUnit>(40), zero, true, false, 0), "");
}

TEST_F(UnitHelper, ConversionsAndSuffixes) {
  // Exact comparison is deliberate where the result must be the very double of the literal;
  // EXPECT_NEAR serves the cases whose expected value is a shortened decimal, such as 1000 /
  // 9.80665 = 101.9716213.
  EXPECT_EQ(TUnitHelper::ConvertWeightToPointLoad(1, TWeightUnit::wu_kg, TForceUnit::fu_N), 9.80665);
  EXPECT_EQ(TUnitHelper::ConvertWeightToPointLoad(1, TWeightUnit::wu_kg, TForceUnit::fu_kgf), 1);
  EXPECT_NEAR(TUnitHelper::ConvertPointLoadToWeight(1, TForceUnit::fu_kN, TWeightUnit::wu_kg), 101.9716213, 1e-7);
  EXPECT_EQ(TUnitHelper::ConvertLengthToGlobal(1, TLengthUnit::lu_in), 25.4);
  EXPECT_EQ(TUnitHelper::ConvertPointLoad(1, TForceUnit::fu_kipf, TForceUnit::fu_lbf), 1000);
  // (212 - 32) * 5 / 9 = 100, the offset being removed before scaling.
  EXPECT_EQ(TUnitHelper::ConvertTemperature(212, TTemperatureUnit::tu_GradFahrenheit, TTemperatureUnit::tu_GradCelsius),
            100);
  EXPECT_NEAR(TUnitHelper::ConvertStress(1, TStressUnit::su_N_mm2, TStressUnit::su_psi), 145.0377377, 1e-7);
  EXPECT_EQ(TUnitHelper::ConvertWeight(1500, TWeightUnit::wu_g, TWeightUnit::wu_kg), 1.5);
  EXPECT_EQ(TUnitHelper::GetPointLoadSuffix(TForceUnit::fu_lbf), "lbf");
  EXPECT_EQ(TUnitHelper::GetTemperatureSuffix(TTemperatureUnit::tu_GradFahrenheit), "\u00B0F");
  EXPECT_EQ(TUnitHelper::GetAreaMomentOfInertiaSuffix(TAreaMomentOfInertiaUnit::amu_in4), "in^4");

  TUnitCatalogue::SwitchToImperial();
  // The target is the display unit, now inches, so the same call that gave 25.4 gives 1.
  EXPECT_EQ(TUnitHelper::ConvertLengthToGlobal(1, TLengthUnit::lu_in), 1);
  EXPECT_EQ(TUnitHelper::GetPointLoadSuffix(TForceUnit::fu_lbf), "lbf");
  // Suffix lookups follow the unit passed in, so millimetres keep their suffix in imperial mode.
  EXPECT_EQ(TUnitHelper::GetLengthSuffix(TLengthUnit::lu_mm), "mm");
}

}  // namespace
