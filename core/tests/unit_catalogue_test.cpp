/*
 * Pins down the unit tables (suffix, decimal places, factor to a base unit and current unit, held
 * per enumeration) and the conversions of the value classes that read them. A plain conversion
 * multiplies by the source unit's factor and divides by the target's; temperature alone uses an
 * offset rule, and mass to force goes through standard gravity. The tables are process-wide state
 * that setters and the metric and imperial switches change, so the fixture puts the start state
 * back around every test. TUnitSettings::Make reads the current units into a record that does not
 * follow later switches. Two template helpers walk an enumeration by ordinal, one expecting blank
 * entries and the other one row of literals per member.
 */
#include "core/units/unit_catalogue.h"

#include "core/units/quantity_values.h"
#include "core/units/unit_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace core;

// Every test here uses this fixture, because the setters and unit system switches write static
// tables that outlive the test that called them.
class UnitCatalogue : public ::testing::Test {
 protected:
  // Resetting before the test makes the expected values independent of whatever ran earlier in the
  // same process.
  void SetUp() override { TUnitCatalogue::RestoreStartState(); }
  // Resetting again afterwards keeps a switched system or a changed suffix from leaking into other
  // suites of the same binary, which may not use this fixture.
  void TearDown() override { TUnitCatalogue::RestoreStartState(); }
};

// Names and ordinals are both fixed here. The loops below cast a running index to a unit, so
// inserting or reordering a member would silently pair it with another unit's data.
TEST_F(UnitCatalogue, EnumerationsKeepTheirStoredNames) {
  EXPECT_EQ(EnumCount<TLengthUnit>(), 7u);
  EXPECT_EQ(EnumName(TLengthUnit_Large::lu_mi), "lu_mi");
  EXPECT_EQ(EnumName(TMomentUnit::mu_kipfft), "mu_kipfft");
  EXPECT_EQ(EnumOrdinal(TMomentUnit::mu_Nmm), 7);
  EXPECT_EQ(EnumOrdinal(TLineLoadUnit::llu_daN_mm), 15);
  EXPECT_EQ(EnumOrdinal(TStressUnit::su_kN_mm2), 10);
  // The lookup ignores case: the upper-case text still finds tu_GradFahrenheit.
  EXPECT_EQ(EnumFromName<TTemperatureUnit>("TU_GRADFAHRENHEIT"), TTemperatureUnit::tu_GradFahrenheit);
  EXPECT_EQ(EnumCount<TVolumeUnit>(), 6u);
  // The large and the normal length units are distinct types, so crossing between them takes an
  // explicit cast, which must land on the member of the same name.
  EXPECT_EQ(UnitCast<TLengthUnit>(TLengthUnit_Large::lu_ft), TLengthUnit::lu_ft);
}

// Factors are compared with EXPECT_EQ where the result must match to the last bit, and with a
// tolerance where multiplying and dividing by two rounded factors may leave a small error.
TEST_F(UnitCatalogue, FactorsAreTheCatalogueLiterals) {
  // Exact: one unit into the base unit is its factor (x * f / 1).
  EXPECT_EQ(TForceValue::ConvertValue(1, TForceUnit::fu_kN, TForceUnit::fu_kgf), 101.97162129779282);
  EXPECT_EQ(TForceValue::ConvertValue(1, TForceUnit::fu_lbf, TForceUnit::fu_kgf), 0.45359237);
  // Neither unit is the base here, so both factors take part: 1 * 453.59237 / 0.45359237 must
  // still come out as exactly 1000.
  EXPECT_EQ(TForceValue::ConvertValue(1, TForceUnit::fu_kipf, TForceUnit::fu_lbf), 1000);
  EXPECT_EQ(TForceValue::GetUnitSIValue(TForceUnit::fu_N), 0.10197162129779283);
  EXPECT_EQ(TForceValue::GetUnitSIValue(TForceUnit::fu_daN), 1.0197162129779282);
  EXPECT_EQ(TStressValue::GetUnitSIValue(TStressUnit::su_psi), 703.0695796391593);
  // The literal, not 1000 / 9.80665 computed at run time (differs in the last digit).
  EXPECT_NE(TForceValue::GetUnitSIValue(TForceUnit::fu_kN), 1000 / 9.80665);
  // These pairs are different members for the same physical unit, such as 1 N/mm² = 1 MPa and 1
  // N/mm = 1 kN/m. Their factors must be identical, not just close, so that converting between
  // them cannot shift a number.
  EXPECT_EQ(TStressValue::GetUnitSIValue(TStressUnit::su_N_mm2), TStressValue::GetUnitSIValue(TStressUnit::su_mpa));
  EXPECT_EQ(TStressValue::GetUnitSIValue(TStressUnit::su_kN_m2), TStressValue::GetUnitSIValue(TStressUnit::su_kPa));
  EXPECT_EQ(TLineLoadValue::GetUnitSIValue(TLineLoadUnit::llu_N_mm),
            TLineLoadValue::GetUnitSIValue(TLineLoadUnit::llu_kN_m));

  // 1 in = 25.4 mm; 1 N/mm² = 1e6 Pa = 1e6 / 6894.757293 psi = 145.0377377 psi.
  EXPECT_EQ(TLengthValue::ConvertValue(1, TLengthUnit::lu_in, TLengthUnit::lu_mm), 25.4);
  EXPECT_NEAR(TStressValue::ConvertValue(1, TStressUnit::su_N_mm2, TStressUnit::su_psi), 145.0377377, 1e-7);
  // 1 mi = 1.609344 km; 1 ft² = 0.09290304 m² = 92903.04 mm².
  EXPECT_EQ(TLengthValue::ConvertValue(1, TLengthUnit::lu_mi, TLengthUnit::lu_km), 1.609344);
  // The factors give 0.09290304 / 0.000001 = 92903.04, and the division may round, hence the
  // tolerance.
  EXPECT_NEAR(TSurfaceValue::ConvertValue(1, TSurfaceUnit::su_ft2, TSurfaceUnit::su_mm2), 92903.04, 1e-9);
  // 1 kNm = 1000 Nm = 1e6 Nmm; 1 kipf·ft = 1000 lbf·ft = 12000 lbf·in.
  EXPECT_NEAR(TMomentValue::ConvertValue(1, TMomentUnit::mu_kNm, TMomentUnit::mu_Nmm), 1e6, 1e-6);
  // 138.254954376 / 0.011521246198 = 12000, that is 1000 for the kip times 12 inches per foot.
  EXPECT_NEAR(TMomentValue::ConvertValue(1, TMomentUnit::mu_kipfft, TMomentUnit::mu_lbf_in), 12000, 1e-6);
  // A conversion into the same unit still multiplies and divides, and returns the number.
  EXPECT_EQ(TLengthValue::ConvertValue(0.1 + 0.2, TLengthUnit::lu_in, TLengthUnit::lu_in), 0.1 + 0.2);
}

// Squares, the middle dot and the degree sign are written as Unicode characters, while the fourth
// power uses a caret. Compound metric moments such as kNm carry no dot, but lbf·ft does.
TEST_F(UnitCatalogue, SuffixesAndDecimals) {
  EXPECT_EQ(TAreaMomentOfInertiaValue::GetUnitSuffix(TAreaMomentOfInertiaUnit::amu_mm4), "mm^4");
  EXPECT_EQ(TSurfaceValue::GetUnitSuffix(TSurfaceUnit::su_mm2), "mm\u00B2");
  EXPECT_EQ(TMomentValue::GetUnitSuffix(TMomentUnit::mu_lbf_ft), "lbf\u00B7ft");
  EXPECT_EQ(TMomentValue::GetUnitSuffix(TMomentUnit::mu_kNm), "kNm");
  EXPECT_EQ(TStressValue::GetUnitSuffix(TStressUnit::su_psf), "lb/ft\u00B2");
  EXPECT_EQ(TTemperatureValue::GetUnitSuffix(TTemperatureUnit::tu_GradCelsius), "\u00B0C");
  // Without an argument the getters use the current unit of the set, which is fu_kN after a reset,
  // so the decimals on the next line are the 2 of kN.
  EXPECT_EQ(TForceValue::GetUnitSuffix(), "kN");
  EXPECT_EQ(TForceValue::GetDecimalPlaces(), 2);
  EXPECT_EQ(TForceValue::GetDecimalPlaces(TForceUnit::fu_lbf), 0);
  EXPECT_EQ(TMomentValue::GetDecimalPlaces(TMomentUnit::mu_lbf_ft), 1);
  EXPECT_EQ(TSpeedValue::GetDecimalPlaces(TSpeedUnit::su_km_h), 0);
}

// Three table sets describe lengths: the normal one, the large one and the one for positions. The
// latter two must agree with the normal set except for the differences spelled out in the loop.
TEST_F(UnitCatalogue, LargeLengthAndPositionSets) {
  using Length = TUnitTables<TLengthUnit, double>;
  using Large = TUnitTables<TLengthUnit_Large, double>;
  using Position = TUnitTables<TLengthUnit, TPoint3D>;
  for (std::size_t i = 0; i < EnumCount<TLengthUnit>(); ++i) {
    // One index serves both enumerations, which works only while their members stand in the same
    // order.
    const auto u = static_cast<TLengthUnit>(i);
    const auto l = static_cast<TLengthUnit_Large>(i);
    SCOPED_TRACE(std::string(EnumName(u)));
    EXPECT_EQ(Large::GetUnitSuffix(l), Length::GetUnitSuffix(u));
    EXPECT_EQ(Large::GetUnitSIValue(l), Length::GetUnitSIValue(u));
    // Metres are the one exception in the large set: 2 decimals instead of the 3 of the normal
    // set.
    EXPECT_EQ(Large::GetDecimalPlaces(l), u == TLengthUnit::lu_m ? 2 : Length::GetDecimalPlaces(u));
    // The position set has no entries for kilometres and miles. They read as an empty suffix,
    // factor 0 and 0 decimals, so a factor read from there cannot serve as a divisor.
    const bool filled = u != TLengthUnit::lu_km && u != TLengthUnit::lu_mi;
    EXPECT_EQ(Position::GetUnitSuffix(u), filled ? Length::GetUnitSuffix(u) : "");
    EXPECT_EQ(Position::GetUnitSIValue(u), filled ? Length::GetUnitSIValue(u) : 0.0);
    EXPECT_EQ(Position::GetDecimalPlaces(u), filled ? Length::GetDecimalPlaces(u) : 0);
  }
  // The sets keep separate current units: large lengths start in metres, positions in millimetres.
  EXPECT_EQ(Large::GlobalUnit(), TLengthUnit_Large::lu_m);
  EXPECT_EQ(Position::GlobalUnit(), TLengthUnit::lu_mm);
  // The copy is taken once: a later change of the length set does not reach it.
  Length::SetDecimalPlaces(TLengthUnit::lu_cm, 4);
  // Still the 1 decimal that centimetres have at start, although the normal set now holds 4.
  EXPECT_EQ(Large::GetDecimalPlaces(TLengthUnit_Large::lu_cm), 1);
}

// Expects a table set that nobody has filled: the current unit is the first member, and every
// member reads as an empty suffix, 0 decimals and factor 0. The members must be numbered from 0
// without gaps, since the loop casts its index to the unit.
template <class Tables>
void ExpectUnfilled() {
  using U = typename Tables::TUnit;
  EXPECT_EQ(Tables::GlobalUnit(), U{});
  for (std::size_t i = 0; i < EnumCount<U>(); ++i) {
    EXPECT_EQ(Tables::GetUnitSuffix(static_cast<U>(i)), "");
    EXPECT_EQ(Tables::GetDecimalPlaces(static_cast<U>(i)), 0);
    EXPECT_EQ(Tables::GetUnitSIValue(static_cast<U>(i)), 0.0);
  }
}

// These enumerations have tables but no entries in them. Filling one of them later means moving it
// from here to the row-by-row check at the end.
TEST_F(UnitCatalogue, SetsWithoutValueClassStayUnfilled) {
  ExpectUnfilled<TUnitTables<TLengthUnit_VeryLarge, double>>();
  ExpectUnfilled<TUnitTables<TSurfaceUnit_Large, double>>();
  ExpectUnfilled<TUnitTables<TVolumeUnit, double>>();
  ExpectUnfilled<TUnitTables<TStressUnit_Large, double>>();
  ExpectUnfilled<TUnitTables<TSpeedUnit_Large, double>>();
}

TEST_F(UnitCatalogue, UnitsOutsideTheEnumeration) {
  // TForceUnit has six members with ordinals 0 to 5, so 6 is the first value past the end.
  const auto bad = static_cast<TForceUnit>(6);
  // Reading an unknown unit is tolerated and gives the same blanks as an unfilled entry, whereas
  // writing one throws, because there is no slot to store into.
  EXPECT_EQ(TForceValue::GetUnitSuffix(bad), "");
  EXPECT_EQ(TForceValue::GetDecimalPlaces(bad), 0);
  EXPECT_EQ(TForceValue::GetUnitSIValue(bad), 0.0);
  EXPECT_FALSE(TForceValue::IsMetric(bad));
  EXPECT_THROW(TForceValue::SetDecimalPlaces(bad, 1), std::out_of_range);
  EXPECT_THROW(TForceValue::SetUnitSuffix(bad, "x"), std::out_of_range);
}

// A value object keeps its number and its unit but no copy of the table entries, so a change in
// the tables shows at once in objects that already exist.
TEST_F(UnitCatalogue, SettersChangeEveryObjectAtOnce) {
  TLengthValue v(1.25, TLengthUnit::lu_mm);
  // 1.25 is printed as 1 because millimetres start with 0 decimals. The same arguments give 1.25
  // below, so the digit count comes from the table.
  EXPECT_EQ(v.AsString(true, false, false, 0), "1 mm");
  TLengthValue::SetDecimalPlaces(TLengthUnit::lu_mm, 2);
  TLengthValue::SetUnitSuffix(TLengthUnit::lu_mm, "Millimeter");
  EXPECT_EQ(v.AsString(true, false, false, 0), "1.25 Millimeter");
  TLengthValue::SetUnitSIValue(TLengthUnit::lu_mm, 0.002);
  // With the new factor, 1.25 * 0.002 / 1 = 0.0025. Had the object stored metres when it was
  // built, this would still be 0.00125.
  EXPECT_EQ(v.GetValueIn(TLengthUnit::lu_m), 0.0025);
}

// Follows the current units through start state, imperial and metric in that order. The order
// matters, since a switch changes only some sets and leaves the others as they were.
TEST_F(UnitCatalogue, UnitSystemSwitch) {
  using Length = TUnitTables<TLengthUnit, double>;
  EXPECT_EQ(Length::GetDecimalPlaces(TLengthUnit::lu_mm), 0);

  TUnitCatalogue::SwitchToImperial();
  // The record is a snapshot, so it has to be made again after every switch.
  TUnitSettings s = TUnitSettings::Make();
  EXPECT_EQ(s.LengthUnit, TLengthUnit::lu_in);
  EXPECT_EQ(s.AreaUnit, TSurfaceUnit::su_in2);
  EXPECT_EQ(s.ForceUnit, TForceUnit::fu_lbf);
  EXPECT_EQ(s.MomentUnit, TMomentUnit::mu_lbf_ft);
  EXPECT_EQ(s.StressUnit, TStressUnit::su_psi);
  EXPECT_EQ(s.TemperatureUnit, TTemperatureUnit::tu_GradFahrenheit);
  // Large lengths stay in metres even in the imperial system.
  EXPECT_EQ(s.LengthUnit_Large, TLengthUnit_Large::lu_m);
  EXPECT_EQ(s.DecimalSeparator, u'.');
  EXPECT_EQ(Length::GetDecimalPlaces(TLengthUnit::lu_mm), 0);  // imperial leaves it alone

  TUnitCatalogue::SwitchToMetric();
  s = TUnitSettings::Make();
  EXPECT_EQ(s.LengthUnit, TLengthUnit::lu_mm);
  EXPECT_EQ(s.AreaUnit, TSurfaceUnit::su_mm2);
  EXPECT_EQ(s.ForceUnit, TForceUnit::fu_kN);
  EXPECT_EQ(s.MomentUnit, TMomentUnit::mu_kNm);
  EXPECT_EQ(s.StressUnit, TStressUnit::su_N_mm2);
  EXPECT_EQ(s.TemperatureUnit, TTemperatureUnit::tu_GradCelsius);
  // Switching to metric gives millimetres 1 decimal where the start state has 0, so the switch is
  // not a substitute for RestoreStartState.
  EXPECT_EQ(Length::GetDecimalPlaces(TLengthUnit::lu_mm), 1);
  // The extra decimal reaches only the normal length set, not its large and position counterparts.
  // The inner parentheses are needed because the comma between the template arguments would
  // otherwise split the macro's arguments.
  EXPECT_EQ((TUnitTables<TLengthUnit_Large, double>::GetDecimalPlaces(TLengthUnit_Large::lu_mm)), 0);
  EXPECT_EQ((TUnitTables<TLengthUnit, TPoint3D>::GetDecimalPlaces(TLengthUnit::lu_mm)), 0);

  // Untouched by both systems.
  const TUnitSettings start = [] {
    // The reference must come from a clean state; taken after the switches above, it would already
    // contain anything they had wrongly changed.
    TUnitCatalogue::RestoreStartState();
    return TUnitSettings::Make();
  }();
  // Round 0 checks imperial and round 1 metric. There is no reset in between, so metric is entered
  // from the imperial state.
  for (int round = 0; round < 2; ++round) {
    round == 0 ? TUnitCatalogue::SwitchToImperial() : TUnitCatalogue::SwitchToMetric();
    s = TUnitSettings::Make();
    EXPECT_EQ(s.WeightUnit, start.WeightUnit);
    EXPECT_EQ(s.LineLoadUnit, start.LineLoadUnit);
    EXPECT_EQ(s.LineMomentUnit, start.LineMomentUnit);
    EXPECT_EQ(s.DensityUnit, start.DensityUnit);
    EXPECT_EQ(s.SpecificWeightUnit, start.SpecificWeightUnit);
    EXPECT_EQ(s.SpeedUnit, start.SpeedUnit);
    EXPECT_EQ(s.SectionModulusUnit, start.SectionModulusUnit);
    EXPECT_EQ(s.StressUnit_Large, TStressUnit_Large::su_kN_m2);
    EXPECT_EQ((TUnitTables<TLengthUnit, TPoint3D>::GlobalUnit()), TLengthUnit::lu_mm);
  }
}

// The units in force after a reset. Sets without entries, such as the very large lengths, volumes
// and large speeds, report their first member.
TEST_F(UnitCatalogue, SnapshotAtStart) {
  const TUnitSettings s = TUnitSettings::Make();
  EXPECT_EQ(s.LengthUnit, TLengthUnit::lu_mm);
  EXPECT_EQ(s.LengthUnit_VeryLarge, TLengthUnit_VeryLarge::lu_mm);
  EXPECT_EQ(s.VolumeUnit, TVolumeUnit::vu_mm3);
  EXPECT_EQ(s.AreaMomentOfInertiaUnit, TAreaMomentOfInertiaUnit::amu_mm4);
  EXPECT_EQ(s.WeightUnit, TWeightUnit::wu_kg);
  EXPECT_EQ(s.LineLoadUnit, TLineLoadUnit::llu_kN_m);
  EXPECT_EQ(s.SpecificWeightUnit, TSpecificWeightUnit::swu_kN_m3);
  EXPECT_EQ(s.SpeedUnit_Large, TSpeedUnit_Large::su_m_s);
}

// The scales have different zero points, so a factor is not enough: C to F is c * 9 / 5 + 32, F to
// C is (f - 32) * 5 / 9.
TEST_F(UnitCatalogue, TemperatureConvertsWithAnOffset) {
  using enum TTemperatureUnit;
  // The expected numbers are compared exactly. -40 is the point where both scales agree, so it is
  // tested in both directions: -40 * 9 / 5 + 32 = -72 + 32 = -40.
  struct Case {
    double value;
    TTemperatureUnit from, to;
    double expected;
  } cases[] = {
      {0, tu_GradCelsius, tu_GradFahrenheit, 32},
      {100, tu_GradCelsius, tu_GradFahrenheit, 212},
      {-40, tu_GradCelsius, tu_GradFahrenheit, -40},
      {-40, tu_GradFahrenheit, tu_GradCelsius, -40},
      {212, tu_GradFahrenheit, tu_GradCelsius, 100},  // exact: 180 * 5/9 in extended
      {98.6, tu_GradFahrenheit, tu_GradCelsius, 37},  // 66.6 * 5/9 rounds to exactly 37
      {20, tu_GradCelsius, tu_GradFahrenheit, 68},
  };
  for (const Case& c : cases) EXPECT_EQ(TTemperatureValue::ConvertValue(c.value, c.from, c.to), c.expected) << c.value;
  const double odd = 0.1 + 0.2;
  // Fahrenheit to Fahrenheit must return the very same double, with nothing lost by going through
  // Celsius and back.
  EXPECT_EQ(TTemperatureValue::ConvertValue(odd, tu_GradFahrenheit, tu_GradFahrenheit), odd);
  // Ordinal 2 lies past the two temperature units, and a conversion from it yields 0.
  EXPECT_EQ(TTemperatureValue::ConvertValue(5, static_cast<TTemperatureUnit>(2), tu_GradCelsius), 0);
  // An unknown unit gives 0 even when source and target are equal, so the same-unit case must not
  // simply hand back the 5.
  EXPECT_EQ(TTemperatureValue::ConvertValue(5, static_cast<TTemperatureUnit>(2), static_cast<TTemperatureUnit>(2)), 0);

  // Every converting operation goes through the offset rule.
  TUnitCatalogue::SwitchToImperial();
  // Fahrenheit is now the current unit, so 20 °C reads as 20 * 9 / 5 + 32 = 68. Dividing by the
  // table factor alone would give 20 / 0.5556 = 36.
  TTemperatureValue t(20, tu_GradCelsius);
  EXPECT_EQ(t.Value(), 68);
  EXPECT_EQ(t.AsString(true, false, false, 0), "68 \u00B0F");
  // The target is not passed but taken from the current unit: 100 * 9 / 5 + 32 = 212.
  EXPECT_EQ(TTemperatureValue::ConvertedValue(100, tu_GradCelsius), 212);
}

// Mass and force are separate unit sets; standard gravity, 9.80665 m/s², links them in both
// directions.
TEST_F(UnitCatalogue, ForceAndMassUnderStandardGravity) {
  // 1 kg weighs 9.80665 N = 1 kgf.
  EXPECT_EQ(TWeightValue::ConvertValueToForceValue(1, TWeightUnit::wu_kg, TForceUnit::fu_N), 9.80665);
  // A kilogram-force is by definition the weight of one kilogram, so the number carries over
  // unchanged.
  EXPECT_EQ(TWeightValue::ConvertValueToForceValue(1, TWeightUnit::wu_kg, TForceUnit::fu_kgf), 1);
  // The mass is scaled to kilograms as well: 1000 g = 1 kg, which weighs 9.80665 N.
  EXPECT_EQ(TWeightValue::ConvertValueToForceValue(1000, TWeightUnit::wu_g, TForceUnit::fu_N), 9.80665);
  // 1 kN / 9.80665 m/s² = 101.97162129779283 kg.
  EXPECT_NEAR(TForceValue::ConvertValueToWeightValue(1, TForceUnit::fu_kN, TWeightUnit::wu_kg), 101.9716213, 1e-7);
  // The double 9.80665 and the extended constant differ below the last digit of a double.
  EXPECT_NEAR(TForceValue::ConvertValueToWeightValue(9.80665, TForceUnit::fu_N, TWeightUnit::wu_kg), 1, 2.3e-16);
  // 1 lbf = 4.4482216152605 N is the weight of 1 lb = 0.45359237 kg.
  EXPECT_NEAR(TForceValue::ConvertValueToWeightValue(1, TForceUnit::fu_lbf, TWeightUnit::wu_lb), 1, 1e-15);
}

// Mixed units are the cases to watch: the classification of a line load follows its force part,
// not its length part.
TEST_F(UnitCatalogue, MetricUnits) {
  // Metric in spite of the foot, because the force is in kN; likewise kg per inch.
  EXPECT_TRUE(TLineLoadValue::IsMetric(TLineLoadUnit::llu_kN_ft));
  EXPECT_TRUE(TLineLoadValue::IsMetric(TLineLoadUnit::llu_kg_in));
  // Not metric in spite of the metre, because the force is in kipf; likewise lbf per metre.
  EXPECT_FALSE(TLineLoadValue::IsMetric(TLineLoadUnit::llu_kipf_m));
  EXPECT_FALSE(TLineLoadValue::IsMetric(TLineLoadUnit::llu_lbf_m));
  EXPECT_TRUE(TMomentValue::IsMetric(TMomentUnit::mu_kgfcm));
  EXPECT_FALSE(TMomentValue::IsMetric(TMomentUnit::mu_kipfft));
  EXPECT_TRUE(TStressValue::IsMetric(TStressUnit::su_kg_mm2));
  EXPECT_FALSE(TStressValue::IsMetric(TStressUnit::su_psf));
  EXPECT_TRUE(TSpeedValue::IsMetric(TSpeedUnit::su_km_h));
  EXPECT_FALSE(TSpeedValue::IsMetric(TSpeedUnit::su_mi_h));
  EXPECT_TRUE(TLengthValue_Large::IsMetric(TLengthUnit_Large::lu_km));
  EXPECT_FALSE(TLengthValue_Large::IsMetric(TLengthUnit_Large::lu_mi));
  EXPECT_TRUE(TDensityValue::IsMetric(TDensityUnit::du_kg_dm3));
  EXPECT_FALSE(TTemperatureValue::IsMetric(TTemperatureUnit::tu_GradFahrenheit));
  // The length units have ordinals 0 to 6, so 7 is unknown, and an unknown unit counts as not
  // metric.
  EXPECT_FALSE(TLengthValue::IsMetric(static_cast<TLengthUnit>(7)));
}

// One row of the catalogue as the unit tables must hold it after start.
struct TCatalogueRow {
  // The enumerator's own name. Comparing it exposes a swapped or inserted member even if the
  // numbers happen to fit.
  const char* Member;
  const char* Suffix;
  double Factor;  // the literal: compared exactly
  // Decimals in the start state; switching to metric changes the one for millimetres.
  int Decimals;
  bool Metric;
};

// Every member of the value class's enumeration, in ordinal order, against its row; a row
// count other than the enumeration's fails too.
template <class Value>
void ExpectCatalogue(std::initializer_list<TCatalogueRow> aRows) {
  using U = typename Value::TUnit;
  // A wrong row count leaves this helper at once, before the index could run past the enumeration,
  // but the calling test goes on with its next set. No trace is active yet, so the message names
  // the set by its first member.
  ASSERT_EQ(aRows.size(), EnumCount<U>()) << EnumName(U{});
  std::size_t i = 0;
  for (const TCatalogueRow& row : aRows) {
    // The position of a row is its ordinal, so rows must be listed in the order of the
    // enumeration.
    const auto unit = static_cast<U>(i++);
    SCOPED_TRACE(row.Member);
    EXPECT_EQ(EnumName(unit), row.Member);
    EXPECT_EQ(Value::GetUnitSuffix(unit), row.Suffix);
    // Exact on purpose: a factor recomputed at run time may differ from the literal in its last
    // digit.
    EXPECT_EQ(Value::GetUnitSIValue(unit), row.Factor);
    EXPECT_EQ(Value::GetDecimalPlaces(unit), row.Decimals);
    EXPECT_EQ(Value::IsMetric(unit), row.Metric);
  }
}

// Relies on the start state restored by the fixture. The row with factor 1 is the base unit of its
// set, and the others follow from it: 1 lbf·in = 0.45359237 * 0.0254 = 0.011521246198 kgf·m, 1 psi
// = 0.45359237 / 0.0254² = 703.0696 kgf/m², 1 km/h = 1000 / 3600 = 0.2778 m/s. Some sets, such as
// specific weight, have no such row, as their only unit is kN/m³ with the factor of 1 kN in kgf. A
// new enumerator needs a row here, at its ordinal position.
TEST_F(UnitCatalogue, EveryRowOfTheCatalogue) {
  // Metres per unit.
  ExpectCatalogue<TLengthValue>({{"lu_mm", "mm", 0.001, 0, true},
                                 {"lu_cm", "cm", 0.01, 1, true},
                                 {"lu_m", "m", 1, 3, true},
                                 {"lu_in", "in", 0.0254, 3, false},
                                 {"lu_ft", "ft", 0.3048, 3, false},
                                 {"lu_km", "km", 1000, 1, true},
                                 {"lu_mi", "mi", 1609.344, 1, false}});
  // Square metres per unit.
  ExpectCatalogue<TSurfaceValue>({{"su_mm2", "mm\u00B2", 0.000001, 0, true},
                                  {"su_cm2", "cm\u00B2", 0.0001, 2, true},
                                  {"su_m2", "m\u00B2", 1, 2, true},
                                  {"su_in2", "in\u00B2", 0.00064516, 3, false},
                                  {"su_ft2", "ft\u00B2", 0.09290304, 3, false}});
  // Cubic metres per unit.
  ExpectCatalogue<TSectionModulusValue>({{"smu_mm3", "mm\u00B3", 0.000000001, 0, true},
                                         {"smu_cm3", "cm\u00B3", 0.000001, 1, true},
                                         {"smu_m3", "m\u00B3", 1, 3, true},
                                         {"smu_in3", "in\u00B3", 0.000016387064, 1, false}});
  // Metres to the fourth power per unit.
  ExpectCatalogue<TAreaMomentOfInertiaValue>({{"amu_mm4", "mm^4", 0.000000000001, 0, true},
                                              {"amu_cm4", "cm^4", 0.00000001, 1, true},
                                              {"amu_m4", "m^4", 1, 3, true},
                                              {"amu_in4", "in^4", 0.0000004162314256, 1, false}});
  // Kilogram-force per unit.
  ExpectCatalogue<TForceValue>({{"fu_N", "N", 0.10197162129779283, 1, true},
                                {"fu_daN", "daN", 1.0197162129779282, 1, true},
                                {"fu_kN", "kN", 101.97162129779282, 2, true},
                                {"fu_lbf", "lbf", 0.45359237, 0, false},
                                {"fu_kipf", "kipf", 453.59237, 2, false},
                                {"fu_kgf", "kgf", 1, 1, true}});
  // Kilogram-force metres per unit.
  ExpectCatalogue<TMomentValue>({{"mu_kNm", "kNm", 101.97162129779282, 2, true},
                                 {"mu_Nm", "Nm", 0.10197162129779283, 2, true},
                                 {"mu_kgfm", "kgf\u00B7m", 1, 2, true},
                                 {"mu_kgfcm", "kgf\u00B7cm", 0.01, 2, true},
                                 {"mu_lbf_in", "lbf\u00B7in", 0.011521246198, 0, false},
                                 {"mu_lbf_ft", "lbf\u00B7ft", 0.138254954376, 1, false},
                                 {"mu_daNm", "daNm", 1.0197162129779282, 2, true},
                                 {"mu_Nmm", "Nmm", 0.00010197162129779283, 0, true},
                                 {"mu_kipfft", "kipf\u00B7ft", 138.254954376, 1, false}});
  // Kilograms per unit.
  ExpectCatalogue<TWeightValue>({{"wu_g", "g", 0.001, 0, true},
                                 {"wu_kg", "kg", 1, 2, true},
                                 {"wu_lb", "lb", 0.45359237, 1, false}});
  // Kilogram-force per metre per unit.
  ExpectCatalogue<TLineLoadValue>({{"llu_kN_m", "kN/m", 101.97162129779282, 2, true},
                                   {"llu_kg_m", "kg/m", 1, 1, true},
                                   {"llu_lbf_m", "lbf/m", 0.45359237, 1, false},
                                   {"llu_lbf_ft", "lbf/ft", 1.4881639435695537, 1, false},
                                   {"llu_lbf_in", "lbf/in", 17.857967322834646, 1, false},
                                   {"llu_kN_ft", "kN/ft", 334.5525633129686, 1, true},
                                   {"llu_kN_in", "kN/in", 4014.630759755623, 1, true},
                                   {"llu_kg_ft", "kg/ft", 3.2808398950131235, 1, true},
                                   {"llu_kg_in", "kg/in", 39.37007874015748, 1, true},
                                   {"llu_daN_m", "daN/m", 1.0197162129779282, 1, true},
                                   {"llu_N_m", "N/m", 0.10197162129779283, 1, true},
                                   {"llu_kipf_m", "kipf/m", 453.59237, 1, false},
                                   {"llu_kipf_ft", "kipf/ft", 1488.1639435695538, 1, false},
                                   {"llu_N_mm", "N/mm", 101.97162129779282, 2, true},
                                   {"llu_kN_mm", "kN/mm", 101971.62129779282, 3, true},
                                   {"llu_daN_mm", "daN/mm", 1019.7162129779282, 3, true}});
  // Kilogram-force metres per metre per unit.
  ExpectCatalogue<TLineMomentValue>({{"lmu_kNm_m", "kNm/m", 101.97162129779282, 0, true}});
  // Kilogram-force per square metre per unit.
  ExpectCatalogue<TStressValue>({{"su_kN_m2", "kN/m\u00B2", 101.97162129779282, 2, true},
                                 {"su_N_mm2", "N/mm\u00B2", 101971.62129779282, 2, true},
                                 {"su_psi", "psi", 703.0695796391593, 2, false},
                                 {"su_ksi", "ksi", 703069.5796391593, 2, false},
                                 {"su_mpa", "MPa", 101971.62129779282, 2, true},
                                 {"su_kg_mm2", "kg/mm\u00B2", 1000000, 2, true},
                                 {"su_psf", "lb/ft\u00B2", 4.88242763638305, 2, false},
                                 {"su_kg_m2", "kg/m\u00B2", 1, 2, true},
                                 {"su_Pa", "Pa", 0.10197162129779283, 2, true},
                                 {"su_kPa", "kPa", 101.97162129779282, 2, true},
                                 {"su_kN_mm2", "kN/mm\u00B2", 101971621.29779282, 2, true}});
  // Kilograms per cubic metre per unit.
  ExpectCatalogue<TDensityValue>({{"du_kg_m3", "kg/m\u00B3", 1, 0, true}, {"du_kg_dm3", "kg/dm\u00B3", 1000, 0, true}});
  // Kilogram-force per cubic metre per unit.
  ExpectCatalogue<TSpecificWeightValue>({{"swu_kN_m3", "kN/m\u00B3", 101.97162129779282, 2, true}});
  // Degrees Celsius per unit (temperatures convert with the offset rule, not with these).
  ExpectCatalogue<TTemperatureValue>({{"tu_GradCelsius", "\u00B0C", 1, 0, true},
                                      {"tu_GradFahrenheit", "\u00B0F", 0.5555555555555556, 0, false}});
  // Metres per second per unit.
  ExpectCatalogue<TSpeedValue>({{"su_m_s", "m/s", 1, 0, true},
                                {"su_mi_h", "mi/h", 0.44704, 0, false},
                                {"su_km_h", "km/h", 0.2777777777777778, 0, true}});
}

}  // namespace
