#include "core/units/custom_value.h"

#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using TLength = CustomValue<TLengthUnit, double, TLengthValue>;
using TStress = KCustomValue<TStressUnit, double, TStressValue>;
using enum TLengthUnit;

class CustomValueRecord : public ::testing::Test {
 protected:
  void SetUp() override { TUnitCatalogue::RestoreStartState(); }
  void TearDown() override { TUnitCatalogue::RestoreStartState(); }

  int calls = 0;
  TChangeProc counter = [this] { ++calls; };
};

void ExpectRecord(const TLength& r, double value, TLengthUnit unit) {
  EXPECT_EQ(r.StoredValue(), value);
  EXPECT_EQ(r.InternalUnit(), unit);
}

TEST_F(CustomValueRecord, CreateStartsAtZeroInTheDisplayUnit) {
  ExpectRecord(TLength(counter), 0, lu_mm);
  ExpectRecord(TLength(static_cast<const TLengthValue*>(nullptr)), 0, lu_mm);
  ExpectRecord(TLength::Empty(), 0, lu_mm);
  EXPECT_FALSE(TLength::Empty().OnChange());
  TUnitCatalogue::SwitchToImperial();
  ExpectRecord(TLength(counter), 0, lu_in);
  ExpectRecord(TLength::Empty(), 0, lu_in);
  ExpectRecord(TLength(), 0, lu_in);
  EXPECT_EQ(calls, 0);
}

TEST_F(CustomValueRecord, CopiesShareTheCallback) {
  TLength r(5, lu_cm, counter);
  TLength copy = r;
  r.SetValueAndUnit(7, lu_m, true);  // silent
  EXPECT_EQ(calls, 0);
  ExpectRecord(copy, 5, lu_cm);
  copy.SetValueAndUnit(6, lu_cm);
  r.SetValueInGlobalUnit(3);
  EXPECT_EQ(calls, 2);
  ExpectRecord(r, 3, lu_mm);
  EXPECT_TRUE(copy.OnChange().SameAs(r.OnChange()));

  TLength other;
  other.Assign(r);
  EXPECT_TRUE(other.OnChange().SameAs(r.OnChange()));
}

TEST_F(CustomValueRecord, ObjectsAndRecords) {
  int objectCalls = 0;
  TLengthValue object(2.5, lu_ft, [&] { ++objectCalls; });
  const TLength converted = object;  // implicit
  ExpectRecord(converted, 2.5, lu_ft);
  EXPECT_TRUE(converted.OnChange().SameAs(object.OnChange()));

  // In place: the record's own callback sees the change, then the object's is taken.
  TLength r(1, lu_mm, counter);
  r.CreateFromCustomUnit(&object);
  EXPECT_EQ(calls, 1);
  ExpectRecord(r, 2.5, lu_ft);
  r.CreateFromCustomUnit(nullptr);  // untouched
  ExpectRecord(r, 2.5, lu_ft);
  r.SetValueAndUnit(1, lu_m);
  EXPECT_EQ(objectCalls, 1);

  TLength withCallback(4, lu_cm, counter);
  std::unique_ptr<TLengthValue> made = withCallback.GetAsCustomUnitValue();
  EXPECT_EQ(made->StoredValue(), 4);
  EXPECT_EQ(made->InternalUnit(), lu_cm);
  EXPECT_FALSE(made->OnChange());
}

TEST_F(CustomValueRecord, Arithmetic) {
  const TLength cm3(3, lu_cm, counter);
  // 10 cm + 5 mm = 10.5 cm, without callback; 5 mm - 1 cm = -5 mm.
  TLength sum = TLength(10, lu_cm, counter) + TLength(5, lu_mm);
  ExpectRecord(sum, 10.5, lu_cm);
  EXPECT_FALSE(sum.OnChange());
  ExpectRecord(TLength(5, lu_mm) - TLength(1, lu_cm), -5, lu_mm);
  EXPECT_FALSE((cm3 - cm3).OnChange());

  for (const TLength& r : {-cm3, 2.0 * cm3, cm3 * 2.0, cm3 / 4.0}) EXPECT_TRUE(r.OnChange().SameAs(cm3.OnChange()));
  ExpectRecord(-cm3, -3, lu_cm);
  ExpectRecord(2.0 * cm3, 6, lu_cm);
  ExpectRecord(cm3 * 2.0, 6, lu_cm);
  ExpectRecord(cm3 / 4.0, 0.75, lu_cm);  // 3 * 0.25
  EXPECT_EQ(TLength(1, lu_m) / 3.0, TLength(1, lu_m) * (1.0 / 3.0));
  EXPECT_EQ((TLength(1, lu_m) / 3.0).StoredValue(), 1 * (1.0 / 3.0));
  EXPECT_EQ(cm3 / TLength(10, lu_mm), 3);  // 3 cm over 1 cm
  EXPECT_EQ(calls, 0);                     // operators never call back
}

TEST_F(CustomValueRecord, RoundingAndMagnitudeKeepTheUnit) {
  const TLength r(1.2345, lu_m, counter);
  ExpectRecord(r.RoundTo(-2), 1.23, lu_m);  // rounded in metres, not in the display unit
  ExpectRecord(TLength::RoundTo(TLength(0.125, lu_m), -2), 0.12, lu_m);  // ties to even
  EXPECT_TRUE(r.RoundTo(-2).OnChange().SameAs(r.OnChange()));
  ExpectRecord(TLength(-4, lu_ft).Abs(), 4, lu_ft);
  EXPECT_THROW(r.RoundTo(21), EArgumentOutOfRangeException);
  EXPECT_EQ(AbsValue(-2.5L), 2.5L);
}

TEST_F(CustomValueRecord, ComparisonsUseTheDisplayUnit) {
  const TLength metre(1, lu_m), thousand(1000, lu_mm);
  EXPECT_TRUE(metre == thousand);
  EXPECT_FALSE(metre != thousand);
  EXPECT_FALSE(metre < thousand);
  EXPECT_FALSE(metre > thousand);
  EXPECT_TRUE(metre <= thousand);
  EXPECT_TRUE(metre >= thousand);
  ExpectRecord(MaxValue(metre, thousand), 1, lu_m);  // ties give the first
  ExpectRecord(MinValue(thousand, metre), 1000, lu_mm);
  ExpectRecord(MaxValue(TLength(2, lu_cm), thousand), 1000, lu_mm);
  ExpectRecord(MinValue(TLength(2, lu_cm), thousand), 2, lu_cm);

  // Near zero the unit of the comparison matters: 1e-12 m is 1e-9 mm. In the display unit (mm)
  // the two differ, so exactly one of > and <= holds, for every order of the operands.
  const TLength tiny(1E-12, lu_m), zero(0, lu_m);
  for (const auto& [a, b] : {std::pair{tiny, zero}, std::pair{zero, tiny}}) {
    EXPECT_NE(a > b, a <= b);
    EXPECT_NE(a >= b, a < b);
    EXPECT_EQ(a == b, a <= b && a >= b);
  }
  EXPECT_TRUE(tiny > zero);
  EXPECT_FALSE(tiny == zero);
  ExpectRecord(MaxValue(zero, tiny), 1E-12, lu_m);
}

TEST_F(CustomValueRecord, TextsAndNumbers) {
  const TLength r(1, lu_m);
  EXPECT_EQ(static_cast<double>(r), 1000);
  EXPECT_EQ(std::string(r), "1000 mm");
  EXPECT_EQ(r.AsString(true, false, false, 0), "1000 mm");
  EXPECT_EQ(r.ConvertedValueAsString(lu_cm, true, false, 0), "100.0 cm");
  TUnitCatalogue::SwitchToImperial();
  EXPECT_NEAR(static_cast<double>(r), 39.37007874015748, 1e-12);  // 1 / 0.0254
  const std::string text = r;
  EXPECT_EQ(text, "39.37 in");
  EXPECT_EQ(TLength::GetUnitSuffix(), "in");
  EXPECT_EQ(TLength::GetFormatString(false), "%.3f");
  EXPECT_TRUE(TLength::IsMetric(lu_km));
  EXPECT_FALSE(TLength::IsMetric(lu_mi));
}

TEST_F(CustomValueRecord, StressRecordFollowsTheStressSet) {
  const TStress fy(500, TStressUnit::su_N_mm2);
  EXPECT_EQ(fy, TStress(500, TStressUnit::su_mpa));
  EXPECT_TRUE(fy > TStress(400000, TStressUnit::su_kN_m2));  // 400 N/mm²
  EXPECT_EQ(std::string(fy), "500 N/mm\u00B2");
  TUnitCatalogue::SwitchToImperial();
  // 500 N/mm² = 500 * 145.0377377 psi = 72518.87 psi.
  EXPECT_EQ(std::string(fy), "72518.87 psi");
  EXPECT_EQ(fy.StoredValue(), 500);
  TStress::SetDecimalPlaces(TStressUnit::su_psi, 0);
  EXPECT_EQ(std::string(fy), "72519 psi");
}

}  // namespace
