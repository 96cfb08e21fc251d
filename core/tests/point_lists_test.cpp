/*
 * Checks the 3D and 2D point lists and the memory stream they are saved to. Points go from brace
 * lists through List3D or List2D into a list, a method changes or queries it, and the outcome is
 * compared with values worked out by hand. The stream tests build their bytes with Int32LE and
 * DoubleLE, so the layout is checked independently of the code that writes it. Many tests run
 * their steps in order on one list, so inserting or moving a step changes what the later
 * expectations see.
 */
#include "core/base/errors.h"
#include "core/base/memory_stream.h"
#include "core/geometry/point2d_list.h"
#include "core/geometry/point3d_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using namespace core;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Non-fatal checks, so a wrong x still lets y and z be reported. A tolerance of 0 demands equal
// values, though -0.0 still passes for 0.0.
void ExpectNear(const TPoint3D& a, const TPoint3D& e, double tol = 1e-12) {
  EXPECT_NEAR(a.x, e.x, tol);
  EXPECT_NEAR(a.y, e.y, tol);
  EXPECT_NEAR(a.z, e.z, tol);
}

TPoint3DList List3D(std::initializer_list<TPoint3D> points) {
  TPoint3DList l;
  for (const TPoint3D& p : points) l.Add(p);
  return l;
}

// Going through the unsigned type gives negative counts their two's complement bytes: -1 becomes
// FF FF FF FF.
std::vector<std::uint8_t> Int32LE(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// Little-endian bytes of a double whose IEEE pattern has only the top two bytes set.
std::vector<std::uint8_t> DoubleLE(std::uint8_t b7, std::uint8_t b6) { return {0, 0, 0, 0, 0, 0, b6, b7}; }

TEST(Point3DListStream, SavesCountAndScaledCoordinatesLittleEndian) {
  const TPoint3DList list = List3D({{1, 2, 3}, {4, 5, 6}});
  TMemoryStream stream(std::vector<std::uint8_t>(100, 0xAB));  // old content is replaced
  // A position in the middle of the old 100 bytes shows that saving neither starts there nor
  // leaves a tail behind.
  stream.SetPosition(37);
  list.SaveToStream(stream, 2.0);

  // 2, 4, 6, 8, 10, 12 as IEEE doubles: 0x4000.., 0x4010.., 0x4018.., 0x4020.., 0x4024.., 0x4028..
  std::vector<std::uint8_t> expected = Int32LE(2);
  // Naming std::pair in the first element settles the element type for the plain brace pairs that
  // follow.
  for (auto [b7, b6] : {std::pair{0x40, 0x00}, {0x40, 0x10}, {0x40, 0x18}, {0x40, 0x20}, {0x40, 0x24}, {0x40, 0x28}}) {
    const auto d = DoubleLE(std::uint8_t(b7), std::uint8_t(b6));
    expected.insert(expected.end(), d.begin(), d.end());
  }
  // A 4-byte count plus 2 points of 3 doubles: 4 + 2 * 24 = 52.
  EXPECT_EQ(stream.Size(), 52);
  EXPECT_EQ(stream.Bytes(), expected);

  // Loading reads from offset 0 whatever the position, and undoes no factor.
  TPoint3DList loaded = List3D({{9, 9, 9}});
  stream.SetPosition(20);
  loaded.LoadFromSream(stream);
  // Fatal, because GetItem answers the origin past the end and the checks below would then compare
  // the wrong thing.
  ASSERT_EQ(loaded.Count(), 2);
  ExpectNear(loaded.GetItem(0), {2, 4, 6}, 0);
  ExpectNear(loaded.GetItem(1), {8, 10, 12}, 0);
}

// A failed load must leave the old point in place, so the list may be replaced only once the whole
// input has proved readable.
TEST(Point3DListStream, DamagedStreamsRaiseAndKeepTheList) {
  // The count in the header and the number of zero bytes after it are chosen separately, so they
  // can disagree: bytes(3, 48) announces 72 bytes of points but holds 48.
  const auto bytes = [](std::int32_t count, std::size_t pointBytes) {
    std::vector<std::uint8_t> b(4 + pointBytes, 0);
    const std::vector<std::uint8_t> head = Int32LE(count);
    for (std::size_t i = 0; i < head.size(); ++i) b[i] = head[i];
    return b;
  };
  // The huge count matters for the size arithmetic: 0x7fffffff * 24 wraps to -24 in 32 bits, which
  // a plain "needed <= available" comparison would accept.
  const struct {
    const char* what;
    std::vector<std::uint8_t> data;
  } cases[] = {
      {"count 3, two points", bytes(3, 48)},
      {"count 1, half a point", bytes(1, 12)},
      {"negative count", bytes(-1, 24)},
      {"huge count", bytes(0x7fffffff, 24)},
      {"no count", {1, 0, 0}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    TPoint3DList list = List3D({{1, 2, 3}});
    TMemoryStream stream(c.data);
    EXPECT_THROW(list.LoadFromSream(stream), EReadError) << c.what;
    ASSERT_EQ(list.Count(), 1) << c.what;
    ExpectNear(list.GetItem(0), {1, 2, 3}, 0);
  }

  // Count 0 empties the list; bytes beyond the last point are not read.
  TPoint3DList list = List3D({{1, 2, 3}});
  TMemoryStream zero(bytes(0, 0));
  list.LoadFromSream(zero);
  EXPECT_EQ(list.Count(), 0);
  TMemoryStream trailing(bytes(1, 30));
  list.LoadFromSream(trailing);
  EXPECT_EQ(list.Count(), 1);
  // 4 + 24 = 28 of the 34 bytes are consumed.
  EXPECT_EQ(trailing.Position(), 28);
}

TEST(Point3DList, IndexingInsertAndSearch) {
  TPoint3DList l = List3D({{1, 1, 1}, {2, 2, 2}, {1, 1, 1}});
  EXPECT_EQ(l.IndexOf({1, 1, 1}), 2);  // the last match
  EXPECT_EQ(l.IndexOf({1, 1, 1 + 1e-13}), 2);  // relative tolerance
  EXPECT_EQ(l.IndexOf({3, 3, 3}), -1);
  EXPECT_TRUE(l.Contains({2, 2, 2}));

  ExpectNear(l.GetItem(3), ZeroPoint3D, 0);  // beyond the end: the origin
  EXPECT_THROW(l.GetItem(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(l.SetItem(3, UnitX3D), EArgumentOutOfRangeException);
  EXPECT_THROW(l.Delete(3), EArgumentOutOfRangeException);

  EXPECT_TRUE(l.Insert(l.Count(), {7, 7, 7}));  // appends
  ExpectNear(l.Last(), {7, 7, 7}, 0);
  // Insert reports a bad index by returning false, while SetItem and Delete throw; the count stays
  // at 4.
  EXPECT_FALSE(l.Insert(l.Count() + 1, {8, 8, 8}));
  EXPECT_EQ(l.Count(), 4);
  EXPECT_TRUE(l.Insert(0, {0, 0, 5}));
  ExpectNear(l.First(), {0, 0, 5}, 0);
  l.Delete(0);
  ExpectNear(l.First(), {1, 1, 1}, 0);

  const TPoint3DList empty;
  ExpectNear(empty.First(), ZeroPoint3D, 0);
  ExpectNear(empty.Last(), ZeroPoint3D, 0);

  EXPECT_EQ(l.ToPointList(1, 2).size(), 2u);
  EXPECT_THROW(l.ToPointList(3, 2), EArgumentOutOfRangeException);
  EXPECT_THROW(l.ToPointList(-1, 1), EArgumentOutOfRangeException);

  l.SetCapacity(2);  // below Count: truncates
  EXPECT_EQ(l.Count(), 2);
  EXPECT_GE(l.Capacity(), 2);
  l.AddList(TPointList{{5, 5, 5}});
  // Source and target are the same list, so appending has to survive its own growth: 2 points plus
  // 1 make 3, doubled to 6.
  l.AddList(l);
  EXPECT_EQ(l.Count(), 6);
}

TEST(Point3DList, ExtentsOfEmptyAndFilteredLists) {
  const TPoint3DList empty;
  double a, b, c, d, e, f;
  // With no points the minima stay at +infinity and the maxima at -infinity, and the false result
  // is what marks them as unusable. MinX and its siblings without an argument answer 0 instead.
  EXPECT_FALSE(empty.GetBoundingCube(a, b, c, d, e, f));
  EXPECT_EQ(a, kInf);
  EXPECT_EQ(c, kInf);
  EXPECT_EQ(d, -kInf);
  EXPECT_EQ(f, -kInf);
  EXPECT_EQ(empty.MinX(), 0.0);
  EXPECT_EQ(empty.MaxZ(), 0.0);
  EXPECT_EQ(empty.MaxDistance(), 0.0);
  ExpectNear(empty.GetCenter(), ZeroPoint3D, 0);

  const TPoint3DList l = List3D({{1, 0, -2}, {4, 0, 3}, {-1, 2, 0}, {6, 2, 1}});
  EXPECT_TRUE(l.GetBoundingCube(a, b, c, d, e, f));
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, -2);
  EXPECT_EQ(d, 6);
  EXPECT_EQ(e, 2);
  EXPECT_EQ(f, 3);
  EXPECT_EQ(l.MaxX(5), -kInf);  // no point has y = 5
  EXPECT_EQ(l.MinX(5), kInf);
  // The argument selects points by the other coordinate: y = 0 leaves x values 1 and 4. MaxY(4)
  // likewise looks only at the point with x = 4.
  EXPECT_EQ(l.MinX(0), 1);
  EXPECT_EQ(l.MaxX(2 + 1e-13), 6);
  EXPECT_EQ(l.MaxY(4), 0);
  EXPECT_EQ(l.MinY(7), kInf);
  // The farthest pair: (-1, 2, 0) and (6, 2, 1): sqrt(49 + 0 + 1); the next is sqrt(38).
  EXPECT_DOUBLE_EQ(l.MaxDistance(), std::sqrt(50.0));
  // Both the mean of the points (10/4, 4/4, 2/4) and the middle of their extents give this point.
  ExpectNear(l.GetCenter(), {2.5, 1, 0.5});
}

TEST(Point3DList, GrowSortAndTransform) {
  TPoint3DList sq = List3D({{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 0}});
  // Corner (1, 1) moves by 1 along (0.7071, 0.7071) to about (1.7071, 1.7071). The point at the
  // centre has no direction, so it must not be divided by its zero length.
  sq.GrowFromCenter(1);  // each corner 1 along its diagonal; the centre point stays
  const double g = 1 + 1 / std::sqrt(2.0);
  ExpectNear(sq.GetItem(0), {g, g, 0});
  ExpectNear(sq.GetItem(2), {-g, -g, 0});
  ExpectNear(sq.GetItem(4), ZeroPoint3D, 0);

  TPoint3DList l = List3D({{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
  // The angles in input order are 270, 0, 90 and 180 degrees; sorting makes them ascend from 0.
  l.SortByAngle(ZeroPoint3D);
  ExpectNear(l.GetItem(0), {1, 0, 0}, 0);
  ExpectNear(l.GetItem(1), {0, 1, 0}, 0);
  ExpectNear(l.GetItem(2), {-1, 0, 0}, 0);
  ExpectNear(l.GetItem(3), {0, -1, 0}, 0);
  l.SortByAngle({0, 2, 0});  // seen from (0, 2) every point lies below: 225 .. 315 degrees
  // (-1, 0) is seen at about 243.4 degrees and (1, 0) at about 296.6. The two points between them
  // tie at 270, so only the ends are checked.
  ExpectNear(l.GetItem(0), {-1, 0, 0}, 0);
  ExpectNear(l.GetItem(3), {1, 0, 0}, 0);

  l.SortByVector({1, 1, 0});  // projections -1, -1, 1, 1: the pairs come in order
  // Compares across the boundary between the pairs, since the order inside a pair of equal
  // projections is not fixed.
  EXPECT_LT(l.GetItem(1).Dot({1, 1, 0}), l.GetItem(2).Dot({1, 1, 0}));

  TPoint3DList t = List3D({{1, 2, 3}});
  Matrix m = IdentityMatrix;
  // Points are row vectors, so the translation sits in row 3: x becomes 1 + 10.
  m.val[3][0] = 10;
  t.Transform(m);
  ExpectNear(t.First(), {11, 2, 3}, 0);
  t.Untransform(m);
  ExpectNear(t.First(), {1, 2, 3}, 0);
  // The angle is in degrees, and a quarter turn about z takes (x, y) to (-y, x).
  t.Rotate(ZeroPoint3D, UnitZ3D, 90);
  ExpectNear(t.First(), {-2, 1, 3});
  t.UpdateAll([](const TPoint3D& p) { return p.Scale(2); });
  ExpectNear(t.First(), {-4, 2, 6});
  // The order matters: (-4, 2, 0) moves to (-3, 3, 1) and is then halved.
  t.SetZ(0);
  t.Move(1, 1, 1);
  t.Scale(0.5);
  ExpectNear(t.First(), {-1.5, 1.5, 0.5});
  // The direction has length 2 and is not normalised first, so z doubles from 0.5 to 1.0; the way
  // back halves it again.
  t.FromWcsToOcs({0, 0, 2});
  ExpectNear(t.First(), {-1.5, 1.5, 1.0});
  t.FromOcsToWcs({0, 0, 2});
  ExpectNear(t.First(), {-1.5, 1.5, 0.5}, 1e-7);
  EXPECT_NEAR(t.ToPointList2D(TConversionStategy2D3D::csIgnoreX).front().x, 1.5, 1e-7);
  EXPECT_NEAR(t.ToPointList2D(TConversionStategy2D3D::csIgnoreX).front().y, 0.5, 1e-7);
  EXPECT_EQ(t.ToPointList4D(3).front().w, 3);
}

TPoint2DList List2D(std::initializer_list<TPoint2D> points) {
  TPoint2DList l;
  for (const TPoint2D& p : points) l.Add(p);
  return l;
}

TEST(Point2DList, AreaOrientationAndCentroid) {
  const TPoint2DList ccw = List2D({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  TPoint2DList cw = ccw;
  cw.Reverse();
  EXPECT_DOUBLE_EQ(ccw.Area(), 1.0);
  EXPECT_DOUBLE_EQ(cw.Area(), -1.0);
  EXPECT_TRUE(ccw.IsPositiveArrangement());
  EXPECT_FALSE(cw.IsPositiveArrangement());
  // The centroid is the same for both directions although the area changes sign.
  EXPECT_EQ(ccw.CenterOfGravity(), TPoint2D(0.5, 0.5));
  EXPECT_EQ(cw.CenterOfGravity(), TPoint2D(0.5, 0.5));
  // Triangle (0,0), (3,0), (0,3): area 4.5, centroid at the mean of the corners (1, 1).
  EXPECT_DOUBLE_EQ(List2D({{0, 0}, {3, 0}, {0, 3}}).Area(), 4.5);
  EXPECT_EQ(List2D({{0, 0}, {3, 0}, {0, 3}}).CenterOfGravity(), TPoint2D(1, 1));
  // Zero area leaves nothing to divide by, so the answer falls back to the origin.
  EXPECT_EQ(List2D({{0, 0}, {1, 1}, {2, 2}}).CenterOfGravity(), ZeroPoint2D);  // collinear
  EXPECT_EQ(List2D({{0, 0}, {1, 1}}).Area(), 0.0);
  // An area within 1e-12 of 0 is not positive.
  EXPECT_FALSE(List2D({{0, 0}, {1, 0}, {0, 1e-13}}).IsPositiveArrangement());
}

TEST(Point2DList, ListOperations) {
  TPoint2DList l = List2D({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
  // Doubles just above 1 are about 2.2e-16 apart, so 1 + 1e-17 is exactly 1 while 1 + 1e-15 is a
  // different number.
  EXPECT_TRUE(l.Contains({1, 1 + 1e-17}, 0));
  EXPECT_FALSE(l.Contains({1, 1 + 1e-15}, 0));
  EXPECT_TRUE(l.Contains({1.05, 0.95}, 0.1));
  EXPECT_EQ(l.GetItem(9), ZeroPoint2D);
  EXPECT_THROW(l.GetItem(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(l.SetItem(4, ZeroPoint2D), EArgumentOutOfRangeException);
  EXPECT_EQ(l.MinX(), -1);
  EXPECT_EQ(l.MaxY(), 1);
  EXPECT_EQ(TPoint2DList().MaxX(), 0.0);

  l.GrowFromCenter(std::sqrt(2.0));  // each corner sqrt(2) along its diagonal
  EXPECT_NEAR(l.GetItem(0).x, 2.0, 1e-12);
  EXPECT_NEAR(l.GetItem(2).y, -2.0, 1e-12);
  l.Move({1, 0});
  l.Scale(0.5);
  EXPECT_NEAR(l.GetItem(0).x, 1.5, 1e-12);

  l.List().push_back({9, 9});  // the inner list itself
  EXPECT_EQ(l.Count(), 5);
  // The arguments are a start and a count: index 4 with one point is the last of five, and two
  // points would run past the end.
  EXPECT_EQ(l.ToPointList2D(4, 1).front(), TPoint2D(9, 9));
  EXPECT_THROW(l.ToPointList2D(4, 2), EArgumentOutOfRangeException);
  EXPECT_EQ(l.ToPointList(TConversionStategy2D3D::csIgnoreY).back().y, 0.0);
  // Appends the list's own storage to itself, so 5 points become 10.
  l.AddRange(l.List());
  EXPECT_EQ(l.Count(), 10);

  TPoint2DList copy;
  copy.Assign(&l);
  EXPECT_EQ(copy.Count(), 10);
  // A null source empties the list rather than failing.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);
  copy.FromPointList({{1, 2, 3}}, TConversionStategy2D3D::csIgnoreX);
  EXPECT_EQ(copy.First(), TPoint2D(2, 3));
  copy.FromPointList2D({{4, 5}, {6, 7}});
  EXPECT_EQ(copy.Last(), TPoint2D(6, 7));
}

}  // namespace

namespace {

using namespace core;

TEST(MemoryStream, ReadsWritesAndRefusesShortReads) {
  TMemoryStream s;
  WriteLE<std::int32_t>(s, -2);
  WriteLE<double>(s, 0.5);
  EXPECT_EQ(s.Size(), 12);
  EXPECT_EQ(s.Bytes()[0], 0xFE);  // little-endian -2
  s.SetPosition(0);
  EXPECT_EQ(ReadLE<std::int32_t>(s), -2);
  EXPECT_EQ(ReadLE<double>(s), 0.5);
  EXPECT_THROW(ReadLE<std::int32_t>(s), EReadError);
  EXPECT_EQ(s.Position(), 12);  // a refused read moves nothing
  s.SetPosition(10);
  std::uint8_t buf[4] = {};
  // Read delivers what is left, 12 - 10 = 2 bytes, and says so, whereas ReadLE throws when its
  // value does not fit.
  EXPECT_EQ(s.Read(buf, 4), 2u);
  s.SetPosition(20);  // beyond the end: reads nothing, writes grow the stream
  EXPECT_EQ(s.Read(buf, 1), 0u);
  s.Write(buf, 1);
  EXPECT_EQ(s.Size(), 21);
  s.SetSize(4);
  // The cut leaves no bytes ahead of the position, and the answer is 0 rather than a negative
  // number.
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_THROW(s.SetSize(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(s.SetPosition(-1), EArgumentOutOfRangeException);
}

TEST(Point3DList, TolerantSortsStayWithinTheList) {
  // Projections spaced below the comparison tolerance make the comparer inconsistent
  // (a ~ b, b ~ c, a < c); the sort must still only permute the points.
  TPoint3DList l;
  // 7919 shares no factor with 2000, so the remainders run through 0 to 1999 once each in
  // scrambled order.
  for (int i = 0; i < 2000; ++i) l.Add((i * 7919) % 2000 * 4e-13, 0, 0);
  l.SortByVector(UnitX3D);
  EXPECT_EQ(l.Count(), 2000);
  // Dividing by the spacing recovers the integers 0 to 1999, whose sum is 1999000. Overwriting one
  // point with another would shift it by at least 1, far beyond the 1e-3 allowed.
  double sum = 0;
  for (const TPoint3D& p : l) sum += p.x / 4e-13;
  EXPECT_NEAR(sum, 1999.0 * 2000 / 2, 1e-3);
  // Points far apart (beyond the tolerance) are in order.
  EXPECT_LT(l.First().x, l.Last().x);
}

}  // namespace
