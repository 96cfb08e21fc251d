/*
 * Keeps points in one vector and applies the single-point operations of TPoint3D to the whole
 * list, in place and in list order. Extents, centre and largest distance are computed afresh on
 * each call, so no cached value has to be kept in step with edits. The conversions hand out new
 * arrays and leave the list alone. SaveToStream and LoadFromSream share one fixed record layout,
 * so a change to either must be made in both.
 */
#include "core/geometry/point3d_list.h"

#include "core/base/errors.h"
#include "core/base/stable_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Size of one stream record, 24 bytes. It sizes the stream on saving and bounds the count on
// loading.
constexpr std::int64_t kPointBytes = 3 * sizeof(double);

template <class Get>
double Extreme(const std::vector<TPoint3D>& aList, Get get, bool aMax) {
  // An empty list needs its own answer because the search is seeded with the first point.
  if (aList.empty()) return 0.0;
  double r = get(aList.front());
  for (const TPoint3D& p : aList) r = aMax ? std::max(r, get(p)) : std::min(r, get(p));
  return r;
}

// The extreme of one coordinate over the points whose other coordinate matches.
template <class Get, class Key>
double ExtremeWhere(const std::vector<TPoint3D>& aList, Get get, Key key, double aFixed, bool aMax) {
  // Seeded with the opposite infinity, so the first match replaces it. For the largest x at y = 2
  // among (1,2,0), (5,2,0) and (9,3,0) the result is 5.
  double r = aMax ? -kInf : kInf;
  for (const TPoint3D& p : aList)
    if (SameValue(key(p), aFixed)) r = aMax ? std::max(r, get(p)) : std::min(r, get(p));
  return r;
}

const auto kX = [](const TPoint3D& p) { return p.x; };
const auto kY = [](const TPoint3D& p) { return p.y; };
const auto kZ = [](const TPoint3D& p) { return p.z; };

}  // namespace

void TPoint3DList::SetCapacity(int aCapacity) {
  if (aCapacity < 0) throw EArgumentOutOfRangeException();
  // Truncating first guarantees that the remaining points fit the requested capacity in the
  // branches below. With 5 points and a request for 3, the first three stay.
  if (aCapacity < Count()) FList.resize(static_cast<std::size_t>(aCapacity));
  if (static_cast<std::size_t>(aCapacity) > FList.capacity()) {
    FList.reserve(static_cast<std::size_t>(aCapacity));
  } else if (static_cast<std::size_t>(aCapacity) < FList.capacity()) {
    // reserve never reduces a vector's capacity, so shrinking copies the points into a smaller
    // buffer and swaps it in. Iterators taken from the list earlier must not be used afterwards.
    std::vector<TPoint3D> shrunk;
    shrunk.reserve(static_cast<std::size_t>(aCapacity));
    shrunk.assign(FList.begin(), FList.end());
    FList.swap(shrunk);
  }
}

TPoint3D TPoint3DList::GetItem(int aIndex) const {
  if (aIndex < 0) throw EArgumentOutOfRangeException();
  if (aIndex >= Count()) return ZeroPoint3D;
  return FList[static_cast<std::size_t>(aIndex)];
}

void TPoint3DList::SetItem(int aIndex, const TPoint3D& aItem) {
  // Stricter than GetItem: writing at or beyond Count throws, and the list never grows here.
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  FList[static_cast<std::size_t>(aIndex)] = aItem;
}

TPoint3D TPoint3DList::First() const { return FList.empty() ? ZeroPoint3D : FList.front(); }
TPoint3D TPoint3DList::Last() const { return FList.empty() ? ZeroPoint3D : FList.back(); }

void TPoint3DList::AddList(const TPoint3DList& aList) {
  if (&aList == this) {
    // A vector may not insert a range of its own elements, since the insertion can move them, so
    // appending the list to itself goes through a copy.
    const std::vector<TPoint3D> copy = FList;
    FList.insert(FList.end(), copy.begin(), copy.end());
    return;
  }
  FList.insert(FList.end(), aList.FList.begin(), aList.FList.end());
}

void TPoint3DList::AddList(const TPointList& aList) {
  // Fits the buffer to the new total so that the insert does not have to grow it. Spare capacity
  // beyond that total is given up.
  SetCapacity(Count() + static_cast<int>(aList.size()));
  FList.insert(FList.end(), aList.begin(), aList.end());
}

void TPoint3DList::Assign(const TPoint3DList& aSource) {
  if (&aSource != this) FList = aSource.FList;
}

void TPoint3DList::Delete(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  FList.erase(FList.begin() + aIndex);
}

bool TPoint3DList::Insert(int aIndex, const TPoint3D& aItem) {
  if (aIndex < 0) throw EArgumentOutOfRangeException();
  if (aIndex > Count()) return false;
  FList.insert(FList.begin() + aIndex, aItem);
  return true;
}

int TPoint3DList::IndexOf(const TPoint3D& aValue) const {
  // Runs from the back, so the highest index wins among duplicates.
  for (int i = Count() - 1; i >= 0; --i)
    if (FList[static_cast<std::size_t>(i)] == aValue) return i;
  return -1;
}

void TPoint3DList::Move(const TPoint3D& aVector) {
  for (TPoint3D& p : FList) p = p.Add(aVector);
}

void TPoint3DList::Scale(double aValue) {
  for (TPoint3D& p : FList) p = p.Scale(aValue);
}

void TPoint3DList::SetX(double aValue) {
  for (TPoint3D& p : FList) p.x = aValue;
}
void TPoint3DList::SetY(double aValue) {
  for (TPoint3D& p : FList) p.y = aValue;
}
void TPoint3DList::SetZ(double aValue) {
  for (TPoint3D& p : FList) p.z = aValue;
}

void TPoint3DList::Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg) {
  for (TPoint3D& p : FList) p = p.Rotate(aCenter, aAxis, aAngleInDeg);
}

void TPoint3DList::Transform(const Matrix& aMatrix) {
  for (TPoint3D& p : FList) p = PointTransform(p, aMatrix);
}

void TPoint3DList::Untransform(const Matrix& aMatrix) {
  // Each point goes through UnTransform, which inverts the matrix again, so the cost of an
  // inversion is paid per point.
  for (TPoint3D& p : FList) p = p.UnTransform(aMatrix);
}

void TPoint3DList::FromWcsToOcs(const TPoint3D& aOcsAxis) {
  // The matrix depends only on the axis, so it is built once for the whole list.
  const Matrix m = OcsMatrix(aOcsAxis);
  for (TPoint3D& p : FList) p = p.Transform(m);
}

void TPoint3DList::FromOcsToWcs(const TPoint3D& aOcsAxis) {
  const Matrix m = OcsMatrix(aOcsAxis);
  for (TPoint3D& p : FList) p = p.UnTransform(m);
}

void TPoint3DList::UpdateAll(const TPoint3DFunc& aFunc) {
  // Points are replaced one by one: if aFunc throws, those before the current one keep their new
  // values. A callback that reads this list sees it partly updated.
  for (TPoint3D& p : FList) p = aFunc(p);
}

TPoint3D TPoint3DList::GetCenter() const {
  if (FList.empty()) return ZeroPoint3D;
  TPoint3D sum;
  for (const TPoint3D& p : FList) sum = sum + p;
  return sum / static_cast<double>(FList.size());
}

void TPoint3DList::GrowFromCenter(double aDelta) {
  // The centre is taken before any point moves, so all share the same reference. With (0,0,0),
  // (10,0,0) and aDelta = 1 the results are (-1,0,0) and (11,0,0); a point exactly at the centre
  // stays put.
  const TPoint3D c = GetCenter();
  for (TPoint3D& p : FList) p = p + p.Subtract(c).Normalize() * aDelta;
}

bool TPoint3DList::GetBoundingCube(double& aMinX, double& aMinY, double& aMinZ, double& aMaxX, double& aMaxY,
                                   double& aMaxZ) const {
  // With these seeds the first point sets both the minimum and the maximum of each axis.
  aMinX = aMinY = aMinZ = kInf;
  aMaxX = aMaxY = aMaxZ = -kInf;
  for (const TPoint3D& p : FList) {
    aMinX = std::min(aMinX, p.x);
    aMinY = std::min(aMinY, p.y);
    aMinZ = std::min(aMinZ, p.z);
    aMaxX = std::max(aMaxX, p.x);
    aMaxY = std::max(aMaxY, p.y);
    aMaxZ = std::max(aMaxZ, p.z);
  }
  return !FList.empty();
}

double TPoint3DList::MinX() const { return Extreme(FList, kX, false); }
double TPoint3DList::MaxX() const { return Extreme(FList, kX, true); }
double TPoint3DList::MinY() const { return Extreme(FList, kY, false); }
double TPoint3DList::MaxY() const { return Extreme(FList, kY, true); }
double TPoint3DList::MinZ() const { return Extreme(FList, kZ, false); }
double TPoint3DList::MaxZ() const { return Extreme(FList, kZ, true); }
// A search without a match returns an infinity here, not the 0 that the unfiltered versions give
// for an empty list.
double TPoint3DList::MinX(double aFixedY) const { return ExtremeWhere(FList, kX, kY, aFixedY, false); }
double TPoint3DList::MaxX(double aFixedY) const { return ExtremeWhere(FList, kX, kY, aFixedY, true); }
double TPoint3DList::MinY(double aFixedX) const { return ExtremeWhere(FList, kY, kX, aFixedX, false); }
double TPoint3DList::MaxY(double aFixedX) const { return ExtremeWhere(FList, kY, kX, aFixedX, true); }

double TPoint3DList::MaxDistance() const {
  double r = 0.0;
  // Compares each pair once, so time grows with the square of the count: 1000 points take 499500
  // distances.
  for (std::size_t i = 0; i < FList.size(); ++i)
    for (std::size_t j = i + 1; j < FList.size(); ++j) r = std::max(r, FList[i].Distance(FList[j]));
  return r;
}

void TPoint3DList::SortByVector(const TPoint3D& aVector) {
  SafeStableSort(FList.begin(), FList.end(), [&](const TPoint3D& a, const TPoint3D& b) {
    // The key is the projection onto aVector: (0,0,1) orders by z, and (0,0,-1) by falling z.
    return CompareValue(a.Dot(aVector), b.Dot(aVector)) < 0;
  });
}

void TPoint3DList::SortByAngle(const TPoint3D& aVector) {
  const auto angle = [&](const TPoint3D& p) {
    const TPoint3D d = p.Subtract(aVector);
    // fmod keeps the sign of its first argument, so a negative angle is lifted by a full turn: -90
    // becomes 270. The z difference plays no part.
    double a = std::fmod(TPoint2D(d.x, d.y).AngleInDegree(), 360.0);
    if (a < 0) a += 360.0;
    return a;
  };
  SafeStableSort(FList.begin(), FList.end(),
                 [&](const TPoint3D& a, const TPoint3D& b) { return CompareValue(angle(a), angle(b)) < 0; });
}

TPointList TPoint3DList::ToPointList(int aStartIndex, int aCount) const {
  // The sum is formed in 64 bits because a large start plus a count could overflow int and slip
  // past the check.
  if (aStartIndex < 0 || aCount < 0 || static_cast<std::int64_t>(aStartIndex) + aCount > Count())
    throw EArgumentOutOfRangeException();
  return TPointList(FList.begin() + aStartIndex, FList.begin() + aStartIndex + aCount);
}

TPointList2D TPoint3DList::ToPointList2D(TConversionStategy2D3D aConversionStrategy) const {
  TPointList2D r;
  r.reserve(FList.size());
  for (const TPoint3D& p : FList) r.push_back(TPoint2D::FromPoint3D(p, aConversionStrategy));
  return r;
}

TPointList4D TPoint3DList::ToPointList4D(double aW) const {
  TPointList4D r;
  r.reserve(FList.size());
  for (const TPoint3D& p : FList) r.push_back(p.ToPoint4d(aW));
  return r;
}

void TPoint3DList::SaveToStream(TMemoryStream& aStream, double aFaktor) const {
  // The count is stored as int32. This check comes before the stream is touched, so a refused save
  // leaves its content alone.
  if (FList.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw EArgumentOutOfRangeException();
  // The full size is set up front: two points need 4 + 2 * 24 = 52 bytes.
  aStream.SetSize(4 + kPointBytes * static_cast<std::int64_t>(FList.size()));
  aStream.SetPosition(0);
  WriteLE<std::int32_t>(aStream, static_cast<std::int32_t>(FList.size()));
  for (const TPoint3D& p : FList) {
    // Only the written values are scaled, not the list. Loading applies no factor, so a caller
    // that saved with 1000 gets coordinates 1000 times larger back.
    WriteLE<double>(aStream, p.x * aFaktor);
    WriteLE<double>(aStream, p.y * aFaktor);
    WriteLE<double>(aStream, p.z * aFaktor);
  }
}

void TPoint3DList::LoadFromSream(TMemoryStream& aStream) {
  aStream.SetPosition(0);
  // The count is compared with the number of whole records left: 50 remaining bytes hold 2 points,
  // so a count of 3 is refused. Bytes after the last point are ignored.
  const std::int32_t n = ReadLE<std::int32_t>(aStream);
  // Check the count against the bytes that are there before reserving anything.
  if (n < 0 || aStream.Remaining() / kPointBytes < n) throw EReadError();
  std::vector<TPoint3D> points;
  points.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    // Three separate statements fix the reading order; as arguments of one call, the reads could
    // be evaluated in any order and mix up the coordinates.
    const double x = ReadLE<double>(aStream);
    const double y = ReadLE<double>(aStream);
    const double z = ReadLE<double>(aStream);
    points.emplace_back(x, y, z);
  }
  // The list changes only here, after every read has succeeded, so an exception on the way leaves
  // the old points in place.
  FList.swap(points);
}

}  // namespace core
