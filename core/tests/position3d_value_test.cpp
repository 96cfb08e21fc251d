/*
 * Checks 3D positions with length units: static comparison, arithmetic, conversion and text, then
 * an object that stores a value and reports changes. Several tests switch the measuring system in
 * TUnitCatalogue, which is static state shared by all tests, so the fixture resets it around each
 * one. Conversions and text are read against whatever system is active at that step.
 */
#include "core/units/position3d_value.h"

#include "core/units/unit_catalogue.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace core;

class Position3DValue : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps a test independent of state left by code outside this
  // fixture.
  void SetUp() override { TUnitCatalogue::RestoreStartState(); }
  void TearDown() override { TUnitCatalogue::RestoreStartState(); }
};

// Compares exactly, so expected values must be the very doubles the code yields, not close ones.
void ExpectPoint(const TPoint3D& p, double x, double y, double z) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(p.z, z);
}

TEST_F(Position3DValue, EqualityIsPerCoordinateOrderIsByDistance) {
  // sqrt(9 + 16 + 0) = 5, so the points tie in order yet are not Equal: "<=" and ">=" both holding
  // does not imply equality here.
  const TPoint3D a{3, 4, 0}, b{0, 0, 5};  // both at distance 5
  EXPECT_TRUE(TPosition3DValue::LessThanOrEqual(a, b));
  EXPECT_TRUE(TPosition3DValue::GreaterThanOrEqual(a, b));
  EXPECT_FALSE(TPosition3DValue::LessThan(a, b));
  EXPECT_FALSE(TPosition3DValue::GreaterThan(a, b));
  EXPECT_FALSE(TPosition3DValue::Equal(a, b));
  EXPECT_TRUE(TPosition3DValue::LessThan({1, 1, 1}, b));

  EXPECT_TRUE(TPosition3DValue::Equal({1, 0, 0}, {1 + 1E-13, 0, 0}));
  // Near zero the tolerance is absolute: 5E-13 still counts as equal, 2E-12 does not.
  EXPECT_TRUE(TPosition3DValue::Equal({0, 0, 0}, {5E-13, 0, 0}));
  EXPECT_FALSE(TPosition3DValue::Equal({0, 0, 0}, {2E-12, 0, 0}));
  EXPECT_FALSE(TPosition3DValue::Equal({0, 0, 0}, {0, 0, 2E-12}));
}

TEST_F(Position3DValue, ArithmeticPerCoordinate) {
  // The digit is a power of ten, so -1 keeps one decimal. Ties go to the even digit: 1.25 gives
  // 1.2, and 2.5 gives 2 in the next line.
  ExpectPoint(TPosition3DValue::RoundTo({1.25, -1.35, 2.5}, -1), 1.2, -1.4, 2.5);
  ExpectPoint(TPosition3DValue::RoundTo({1.25, -1.35, 2.5}, 0), 1, -1, 2);
  EXPECT_THROW(TPosition3DValue::RoundTo({1, 2, 3}, 21), EArgumentOutOfRangeException);
  ExpectPoint(TPosition3DValue::Abs({-1, 2, -3}), 1, 2, 3);
  ExpectPoint(TPosition3DValue::Subtract({5, 5, 5}, {1, 2, 3}), 4, 3, 2);
  ExpectPoint(TPosition3DValue::Scale({1, -2, 3}, 0.5), 0.5, -1, 1.5);
  // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
  // is thrown.
  try {
    TPosition3DValue::Divide({1, 1, 1}, {0, 0, 0});
    ADD_FAILURE();
  } catch (const ENotImplemented& e) {
    EXPECT_STREQ(e.what(), "TPosition3DValue.Divide not implemented for some reasons");
  }
}

TEST_F(Position3DValue, ConvertsWithThePositionFactors) {
  // The ratio 0.0254 / 0.001 is taken once as a double, then scales every coordinate.
  const double inToMm = 0.0254 / 0.001;
  const TPoint3D p = TPosition3DValue::ConvertValue({1, 2, -3}, TLengthUnit::lu_in, TLengthUnit::lu_mm);
  ExpectPoint(p, inToMm, 2 * inToMm, -3 * inToMm);
  // The quotient may differ from 25.4 in its last bits, hence a tolerance here and exact
  // comparison above.
  EXPECT_NEAR(p.x, 25.4, 1e-13);
  EXPECT_TRUE(TPosition3DValue::IsMetric(TLengthUnit::lu_cm));
  EXPECT_FALSE(TPosition3DValue::IsMetric(TLengthUnit::lu_ft));
}

TEST_F(Position3DValue, TextShowsEachCoordinateAsALength) {
  const TCustomUnitFormatSettings withUnit(true, false, false, false);
  EXPECT_EQ(TPosition3DValue::ConvertedValueAsString({1.5, -5, 2000}, TLengthUnit::lu_mm, TLengthUnit::lu_mm, withUnit, 0),
            "x = 2 mm ;y = -5 mm ;z = 2000 mm ;");
  const TCustomUnitFormatSettings absolute(false, false, true, false);
  // The third flag drops the sign, so -5 is shown as 5.00.
  EXPECT_EQ(TPosition3DValue::ConvertedValueAsString({1, -5, 0}, TLengthUnit::lu_cm, TLengthUnit::lu_cm, absolute, 1),
            "x = 1.00 ;y = 5.00 ;z = 0.00 ;");
  // The length set's decimals, not the position set's: after the metric switch mm has one.
  TUnitCatalogue::SwitchToMetric();
  TPosition3DValue v(TPoint3D{1, 2, 3}, TLengthUnit::lu_cm);
  EXPECT_EQ(v.AsString(true, false, false, 0), "x = 10.0 mm ;y = 20.0 mm ;z = 30.0 mm ;");
  const double inf = std::numeric_limits<double>::infinity();
  // The second flag removes the trailing zeros, giving "0 mm" where the line above it kept "10.0
  // mm".
  EXPECT_EQ(TPosition3DValue::AsString(TPoint3D{inf, 0, 0}, true, true, false, 0), "x = \u221E mm ;y = 0 mm ;z = 0 mm ;");
}

TEST_F(Position3DValue, ObjectKeepsItsOwnDisplayUnit) {
  int calls = 0;
  TPosition3DValue v(TPoint3D{1, 2, 3}, TLengthUnit::lu_cm, [&] { ++calls; });
  TUnitCatalogue::SwitchToImperial();  // the position set stays in millimetres
  // The centimetres given to the constructor come back as millimetres, 1 cm as 10.
  ExpectPoint(v.Value(), 10, 20, 30);
  TPosition3DValue other(TPoint3D{1, 1, 1}, TLengthUnit::lu_mm);
  v.Add(other);
  ExpectPoint(v.StoredValue(), 11, 21, 31);
  EXPECT_EQ(v.InternalUnit(), TLengthUnit::lu_mm);
  // Only Add has notified so far; construction did not.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(v.Equal(other));
  v.Assign(nullptr);
  ExpectPoint(v.StoredValue(), 0, 0, 0);
  // Assigning null zeroes the value without calling the handler, so the count stays at 1.
  EXPECT_EQ(calls, 1);
}

}  // namespace
