/*
 * Checks two-dimensional points whose coordinates carry their own length unit, and the list that
 * searches, transforms and copies them. A coordinate keeps the number and unit it was given, while
 * calls without a unit argument answer in the display unit. Because that unit is global, the
 * fixture sets it to metric for each case, and the expected millimetre values depend on it.
 */
#include "calc/geometry/geometry_points2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/units/unit_catalogue.h"

namespace {

using calc::TGeometryPoint2D;
using calc::TGeometryPoints2D;
using core::TLengthUnit;

class GeometryPoints2D : public ::testing::Test {
 protected:
  // Restoring first makes the switch to metric start from the same state, whatever ran earlier in
  // the process.
  GeometryPoints2D() {
    core::TUnitCatalogue::RestoreStartState();
    core::TUnitCatalogue::SwitchToMetric();
  }
  ~GeometryPoints2D() override { core::TUnitCatalogue::RestoreStartState(); }

  static void Fill(TGeometryPoints2D<>& aList, const std::vector<core::TPoint2D>& aPoints,
                   TLengthUnit aUnit = TLengthUnit::lu_mm) {
    // Only appends, so filling a list twice adds up; Square clears first and can therefore reset
    // one list several times within a case.
    for (const core::TPoint2D& p : aPoints) aList.New(p.x, p.y, aUnit);
  }
  static TGeometryPoint2D At(double x, double y) { return TGeometryPoint2D(x, y, TLengthUnit::lu_mm); }

  // The square (0, 0), (100, 0), (100, 100), (0, 100) in mm.
  static void Square(TGeometryPoints2D<>& aList) {
    aList.Clear();
    Fill(aList, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  }
};

TEST_F(GeometryPoints2D, PointConversionsAndMoves) {
  const TGeometryPoint2D origin;
  EXPECT_EQ(origin.X().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(origin.AsPoint2D().x, 0);

  TGeometryPoint2D p(1, 2, TLengthUnit::lu_in);
  EXPECT_DOUBLE_EQ(p.AsPoint2D().x, 25.4);  // display unit mm
  EXPECT_DOUBLE_EQ(p.AsPoint2D(TLengthUnit::lu_in).y, 2);
  // The z value is taken as given and not converted: 1 in and 2 in become 2.54 cm and 5.08 cm, but
  // 7 stays 7.
  const core::TPoint3D q = p.AsPoint3D(TLengthUnit::lu_cm, 7);
  EXPECT_DOUBLE_EQ(q.x, 2.54);
  EXPECT_DOUBLE_EQ(q.y, 5.08);
  EXPECT_EQ(q.z, 7);
  EXPECT_EQ(p.AsPoint3D().z, 0);

  p.Move(10, -10, TLengthUnit::lu_mm);  // 25.4 + 10, 50.8 - 10, now in mm
  EXPECT_EQ(p.X().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_DOUBLE_EQ(p.X().StoredValue(), 35.4);
  EXPECT_DOUBLE_EQ(p.Y().StoredValue(), 40.8);

  // Replaces both number and unit, and the z of 99 is dropped.
  p.FromPoint3D({3, 4, 99}, TLengthUnit::lu_m);
  EXPECT_DOUBLE_EQ(p.AsPoint2D().x, 3000);
  EXPECT_EQ(p.Y().InternalUnit(), TLengthUnit::lu_m);

  TGeometryPoint2D copy;
  // Copies the stored number together with its unit, so 4 m stays 4 and does not become 4000 mm.
  copy.Assign(p);
  EXPECT_EQ(copy.X().InternalUnit(), TLengthUnit::lu_m);
  EXPECT_EQ(copy.Y().StoredValue(), 4);
}

TEST_F(GeometryPoints2D, Extrema) {
  TGeometryPoints2D<> empty;
  EXPECT_EQ(empty.GetMaxX(TLengthUnit::lu_mm), 0);
  EXPECT_EQ(empty.GetMinY(TLengthUnit::lu_mm), 0);
  EXPECT_EQ(empty.GetMaxX(), 0);
  EXPECT_EQ(empty.GetMin_X().Value(), 0);
  EXPECT_EQ(empty.MidPoint(TLengthUnit::lu_mm).x, 0);
  // Starting at 1 makes untouched outputs visible: the sum would be 4 instead of 0.
  double a = 1, b = 1, c = 1, d = 1;
  empty.GetExtrema(TLengthUnit::lu_mm, a, b, c, d);
  EXPECT_EQ(a + b + c + d, 0);

  TGeometryPoints2D<> negative;
  // With all x below zero, a search that started from 0 would wrongly report 0.
  Fill(negative, {{-5, 1}, {-3, 2}});
  EXPECT_EQ(negative.GetMaxX(TLengthUnit::lu_mm), -3);
  EXPECT_EQ(negative.GetMaxX(), -3);  // not the -infinity it starts from

  TGeometryPoints2D<> list;
  Fill(list, {{10, 20}, {30, 5}});
  const core::TDblRect r = list.GetExtrema(TLengthUnit::lu_mm);
  EXPECT_EQ(r.Left, 10);
  // Top is the larger y and Bottom the smaller, so the y axis points upwards here, unlike in
  // screen coordinates.
  EXPECT_EQ(r.Top, 20);
  EXPECT_EQ(r.Right, 30);
  EXPECT_EQ(r.Bottom, 5);
  EXPECT_DOUBLE_EQ(list.GetMaxY(TLengthUnit::lu_cm), 2);
  EXPECT_DOUBLE_EQ(list.MidPoint(TLengthUnit::lu_cm).x, 2);
  EXPECT_DOUBLE_EQ(list.MidPoint(TLengthUnit::lu_mm).y, 12.5);

  // Mixed units: the record forms compare in the display unit and keep the winner's unit.
  list.New(1, 0, TLengthUnit::lu_in);  // 25.4 mm
  // The candidates are 10, 30 and 25.4 mm; comparing the bare numbers would take the inch point
  // for 1.
  EXPECT_EQ(list.GetMax_X().Value(), 30);
  EXPECT_EQ(list.GetMin_Y().InternalUnit(), TLengthUnit::lu_in);
  EXPECT_EQ(list.GetMinY(), 0);
}

// With a second argument, the minimum is sought only among values above that bound, with a
// tolerance: from 5, 10, 12 and 20 the bound 10 leaves 12.
TEST_F(GeometryPoints2D, SmallestAboveAValue) {
  TGeometryPoints2D<> list;
  Fill(list, {{5, 0}, {10, 0}, {12, 0}, {20, 0}});
  EXPECT_EQ(list.GetMinX(TLengthUnit::lu_mm, 10), 12);
  EXPECT_EQ(list.GetMinX(TLengthUnit::lu_mm, 10 - 1e-13), 12);  // 10 counts as the same value
  TGeometryPoints2D<> few;
  Fill(few, {{5, 3}, {10, 7}});
  // No x lies above 10, and the call still returns a number, 10, so the result need not exceed the
  // bound.
  EXPECT_EQ(few.GetMinX(TLengthUnit::lu_mm, 10), 10);
  EXPECT_EQ(few.GetMinY(TLengthUnit::lu_mm, 0), 3);
}

TEST_F(GeometryPoints2D, OnTheOutlineAndInside) {
  TGeometryPoints2D<> square;
  Square(square);
  EXPECT_TRUE(square.PointAtPolygon(At(50, 0)));
  EXPECT_TRUE(square.PointAtPolygon(At(0, 50)));  // on the closing edge
  EXPECT_TRUE(square.PointAtPolygon(At(100, 100)));
  EXPECT_FALSE(square.PointAtPolygon(At(50, 50)));
  EXPECT_FALSE(square.PointAtPolygon(At(50, 1e-9)));
  // The point lies 1e-9 off the edge: too far for the plain test, but well within the tolerance of
  // 1e-6 passed here.
  EXPECT_TRUE(square.PointAtPolygonWithEps(At(50, 1e-9), 1e-6L));
  EXPECT_TRUE(square.PointInPolygon(At(50, 50)));
  EXPECT_FALSE(square.PointInPolygon(At(150, 50)));
  // The test point is read in the display unit, whatever its own unit.
  EXPECT_TRUE(square.PointAtPolygon(TGeometryPoint2D(5, 0, TLengthUnit::lu_cm)));

  TGeometryPoints2D<> one;
  Fill(one, {{0, 0}});
  // A single point forms no edge, so even the identical position is not on the outline.
  EXPECT_FALSE(one.PointAtPolygon(At(0, 0)));
  const TGeometryPoints2D<> none;
  EXPECT_FALSE(none.PointAtPolygon(At(0, 0)));
  EXPECT_FALSE(none.PointInPolygon(At(0, 0)));
  EXPECT_EQ(none.GetPointAt(0, 0), nullptr);
}

TEST_F(GeometryPoints2D, InsertIntoTheNearestEdge) {
  TGeometryPoints2D<> square;
  Square(square);
  TGeometryPoint2D* p = square.InsertPoint({50, -1, 0});  // first edge, distance 1
  ASSERT_EQ(square.Count(), 5u);
  EXPECT_EQ(square[1], p);
  EXPECT_EQ(p->AsPoint2D().y, -1);

  Square(square);
  // The closing edge runs from the last point back to the first, so the new point goes to the end,
  // index 4, and not to the front.
  p = square.InsertPoint({-1, 50, 0});  // closing edge
  EXPECT_EQ(square.IndexOf(p), 4);

  // The line, not the segment, counts: (250, 1) is 1 from the line of the first edge.
  Square(square);
  EXPECT_EQ(square.IndexOf(square.InsertPoint({250, 1, 0})), 1);
  // A tie keeps the earlier edge: (50, 50) is 50 from every line.
  Square(square);
  EXPECT_EQ(square.IndexOf(square.InsertPoint({50, 50, 0})), 1);

  TGeometryPoints2D<> one;
  Fill(one, {{3, 3}});
  // With one point there is no edge to measure, and the new point simply follows it.
  EXPECT_EQ(one.IndexOf(one.InsertPoint({7, 7, 0})), 1);

  TGeometryPoints2D<> none;
  // An empty list offers no place to insert; the call throws and leaves the list empty.
  EXPECT_THROW(none.InsertPoint({0, 0, 0}), persistence::ERangeError);
  EXPECT_EQ(none.Count(), 0u);
}

TEST_F(GeometryPoints2D, TransformsInTheirUnit) {
  TGeometryPoints2D<> square;
  Square(square);
  square.MovePoints(1, 2, TLengthUnit::lu_cm);
  EXPECT_DOUBLE_EQ(square[2]->AsPoint2D().x, 110);
  // A transformation leaves the points in the unit it was called with, so square[2] is now stored
  // in cm.
  EXPECT_EQ(square[2]->X().InternalUnit(), TLengthUnit::lu_cm);

  Square(square);
  // 90 degrees counter-clockwise about (50, 50): (100, 0) -> (100, 100)
  square.RotatePoints(90, {50, 50, 0}, TLengthUnit::lu_mm);
  EXPECT_NEAR(square[1]->AsPoint2D().x, 100, 1e-9);
  EXPECT_NEAR(square[1]->AsPoint2D().y, 100, 1e-9);

  Square(square);
  // Each coordinate becomes centre + factor * (value - centre): 100 + 2 * (0 - 100) = -100 and 100
  // + 0.5 * (0 - 100) = 50.
  square.ScalePoints(2, 0.5, {100, 100, 0}, TLengthUnit::lu_mm);  // (0, 0) -> (-100, 50)
  EXPECT_EQ(square[0]->AsPoint2D().x, -100);
  EXPECT_EQ(square[0]->AsPoint2D().y, 50);

  TGeometryPoints2D<> list;
  Fill(list, {{10, 1}, {1, 1}}, TLengthUnit::lu_cm);  // x 100 mm and 10 mm
  list.New(100 + 1e-11, 2, TLengthUnit::lu_mm);
  // Values are compared after conversion and with a tolerance, so both 10 cm and 100 + 1e-11 mm
  // match 100 mm and are replaced.
  list.SetSpecificX(100, 120, TLengthUnit::lu_mm);
  EXPECT_EQ(list[0]->X().StoredValue(), 120);
  EXPECT_EQ(list[0]->X().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_EQ(list[1]->X().InternalUnit(), TLengthUnit::lu_cm);  // not 100 mm: untouched
  EXPECT_EQ(list[2]->X().StoredValue(), 120);
  list.SetSpecificY(10, 0, TLengthUnit::lu_mm);
  EXPECT_EQ(list[1]->Y().StoredValue(), 0);
  EXPECT_EQ(list[2]->Y().StoredValue(), 2);
  EXPECT_NE(list.GetPointAt(120, 0), nullptr);
  // The tolerance of the point search is narrower than 1e-6 mm.
  EXPECT_EQ(list.GetPointAt(120, 1e-6), nullptr);
}

TEST_F(GeometryPoints2D, RotationsAboutTheCentres) {
  // Mean of (0, 0), (300, 0), (0, 100) is (100, 33.33); the box middle is (150, 50).
  TGeometryPoints2D<> triangle;
  Fill(triangle, {{0, 0}, {300, 0}, {0, 100}});
  triangle.RotateAroundCenter(180);
  // A half turn maps a value to twice the centre minus the value, here 200 - 300 = -100; about the
  // box middle it would be 0.
  EXPECT_NEAR(triangle[1]->AsPoint2D().x, 2 * 100 - 300, 1e-9);
  EXPECT_NEAR(triangle[1]->AsPoint2D().y, 2 * 100.0 / 3, 1e-9);

  TGeometryPoints2D<> other;
  Fill(other, {{0, 0}, {300, 0}, {0, 100}}, TLengthUnit::lu_cm);
  // The box spans 3000 by 1000 mm, so (3000, 0) lands on (0, 1000).
  other.RotateAroundMidPoint(180);  // about (1500, 500) mm
  EXPECT_NEAR(other[1]->AsPoint2D().x, 0, 1e-9);
  EXPECT_NEAR(other[1]->AsPoint2D().y, 1000, 1e-9);
  EXPECT_EQ(other[1]->X().InternalUnit(), TLengthUnit::lu_mm);

  // A zero angle or a single point leaves the very objects in place.
  TGeometryPoints2D<> one;
  Fill(one, {{2, 3}}, TLengthUnit::lu_in);
  const TGeometryPoint2D* before = one[0];
  one.RotateAroundCenter(45);
  one.RotateAroundMidPoint(45);
  EXPECT_EQ(one[0], before);
  EXPECT_EQ(one[0]->X().InternalUnit(), TLengthUnit::lu_in);
  before = triangle[0];
  triangle.RotateAroundCenter(0);
  EXPECT_EQ(triangle[0], before);
}

TEST_F(GeometryPoints2D, CopiesAreNewObjects) {
  TGeometryPoints2D<> source;
  Square(source);
  TGeometryPoints2D<> copy;
  copy.New(9, 9, TLengthUnit::lu_mm);
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 4u);
  EXPECT_NE(copy[0], source[0]);
  copy[2]->Move(1, 1, TLengthUnit::lu_mm);
  EXPECT_EQ(source[2]->AsPoint2D().x, 100);

  // Unlike Assign, Copy converts to the display unit before appending, so 1 in is stored as 25.4
  // mm.
  copy.Copy(TGeometryPoint2D(1, 1, TLengthUnit::lu_in));
  EXPECT_EQ(copy.Last()->X().InternalUnit(), TLengthUnit::lu_mm);
  EXPECT_DOUBLE_EQ(copy.Last()->X().StoredValue(), 25.4);

  // Replaces the whole content and ignores the incoming z; the z in the lists read back is the 7
  // passed to AsPointList.
  copy.FromPointList({{1, 2, 3}, {4, 5, 6}}, TLengthUnit::lu_m);
  ASSERT_EQ(copy.Count(), 2u);
  EXPECT_DOUBLE_EQ(copy.AsPointList(TLengthUnit::lu_mm, 7)[1].x, 4000);
  EXPECT_EQ(copy.AsPointList(TLengthUnit::lu_mm, 7)[1].z, 7);
  EXPECT_EQ(copy.AsPointList2D(TLengthUnit::lu_m)[0].y, 2);
}

}  // namespace
