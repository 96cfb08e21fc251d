/*
 * Builds point lists for arcs, circles, polygons and boxes, and answers questions about points:
 * centres, rotations, containment, distances and angles. The curve generators settle a point count
 * first and then place each point from its index, so rounding does not pile up along the curve.
 * Overloads without a centre, or with 2D points, forward to one 3D version. AngleAtVertex is the
 * base of the angle code: VectorAngleXY calls it, and RotatePoint2D calls that in turn.
 * PolygonSignedDistance takes its sign from PointInPolygon2D.
 */
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace core {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}  // namespace

// The range is checked before the cast, since converting a double that does not fit into int is
// undefined behaviour. A negative count passes through; the generators raise it to their own
// minimum.
std::optional<int> detail::RoundedPointCount(double aCount) {
  if (!std::isfinite(aCount) || std::fabs(aCount) > kMaxArcPoints) return std::nullopt;
  return static_cast<int>(std::nearbyint(aCount));
}

TPointList TPointUtils::GetArcPoints(const TPoint3D& aCenter, double aRadius, double aStartAngle,
                                     double aEndAngle, int aSegments, bool aClockwise) {
  double s = aStartAngle, e = aEndAngle;
  if (CompareValue(e, kTwoPi) > 0 && CompareValue(s, kTwoPi) > 0) {
    s -= kTwoPi;
    e -= kTwoPi;
  }
  // The sign of d carries the direction, so clockwise needs s >= e and counter-clockwise e >= s.
  // Clockwise from 0 to pi/2 lifts s to 2 pi, and d becomes -3/2 pi, the long way round.
  if (aClockwise) {
    if (s < e) s += kTwoPi;
  } else if (e < s) {
    e += kTwoPi;
  }
  const double d = e - s;
  std::optional<int> n;
  // A full turn takes aSegments as the number of points, with first and last coinciding: 32 gives
  // 32 points and 31 steps. A partial sweep takes its share of the segments plus one: a quarter
  // turn at 32 gives 8 + 1 = 9 points.
  if (SameValue(std::fabs(d), kTwoPi, 1e-6)) n = aSegments;
  else if ((n = detail::RoundedPointCount(aSegments * std::fabs(d) / kTwoPi))) *n += 1;
  // The limit is tested here as well because the full-turn branch bypasses RoundedPointCount and
  // the other one has just added 1. The minimum of 2 below keeps count - 1 from being zero.
  if (!n || *n > kMaxArcPoints) return {};
  const int count = std::max(*n, 2);

  TPointList r;
  r.reserve(static_cast<std::size_t>(count));
  const double step = d / (count - 1);
  for (int i = 0; i < count; ++i) {
    const double a = s + i * step;
    r.emplace_back(aCenter.x + aRadius * std::cos(a), aCenter.y + aRadius * std::sin(a), aCenter.z);
  }
  return r;
}

TPointList TPointUtils::GetArcPoints(double aRadius, double aStartAngle, double aEndAngle, int aSegments,
                                     bool aClockwise) {
  return GetArcPoints(ZeroPoint3D, aRadius, aStartAngle, aEndAngle, aSegments, aClockwise);
}

TPointList TPointUtils::GetCirclePoints(const TPoint3D& aCenter, double aRadius, int aSegments) {
  TPointList r;
  if (aSegments <= 0) return r;  // no count to divide the circle by
  r.reserve(static_cast<std::size_t>(aSegments) + 1);
  for (int i = 0; i <= aSegments; ++i) {
    const double a = i * kTwoPi / aSegments;
    r.emplace_back(aCenter.x + aRadius * std::cos(a), aCenter.y + aRadius * std::sin(a), aCenter.z);
  }
  return r;
}

TPointList TPointUtils::GetCirclePoints(double aRadius, int aSegments) {
  return GetCirclePoints(ZeroPoint3D, aRadius, aSegments);
}

TPointList2D TPointUtils::GetCirclePoints(const TPoint2D& aCenter, double aRadius, int aSegments) {
  TPointList2D r;
  for (const TPoint3D& p : GetCirclePoints(TPoint3D(aCenter.x, aCenter.y, 0.0), aRadius, aSegments))
    r.emplace_back(p.x, p.y);
  return r;
}

void TPointUtils::GetCirclePoints(TPoint2DList& aTarget, const TPoint2D& aCenter, double aRadius, int aSegments) {
  aTarget.Clear();
  aTarget.AddRange(GetCirclePoints(aCenter, aRadius, aSegments));
}

TPointList TPointUtils::GetRegularPolygon(int aVertices, double aDiameter, double aStartAngleRad) {
  TPointList r;
  if (aVertices <= 0) return r;
  r.reserve(static_cast<std::size_t>(aVertices));
  const double radius = aDiameter / 2.0;
  for (int i = 0; i < aVertices; ++i) {
    const double a = aStartAngleRad + i * kTwoPi / aVertices;
    r.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0);
  }
  return r;
}

TPointList TPointUtils::GetSquarePoints(const TPoint3D& aCenter, double aLength) {
  const double h = aLength / 2.0;
  const double cx = aCenter.x, cy = aCenter.y, cz = aCenter.z;
  return {{cx - h, cy - h, cz}, {cx + h, cy - h, cz}, {cx + h, cy + h, cz}, {cx - h, cy + h, cz}};
}

// Plain average of the listed points, not an area centroid. A repeated closing point counts twice:
// the square (0,0), (2,0), (2,2), (0,2) gives (1, 1), but with (0,0) repeated at the end it gives
// (0.8, 0.8).
TPoint3D PointListCenter(const TPointList& aList) {
  if (aList.empty()) return ZeroPoint3D;
  TPoint3D sum;
  for (const TPoint3D& p : aList) sum = sum + p;
  return sum / static_cast<double>(aList.size());
}

void PointListMove(TPointList& aList, const TPoint3D& aOffset) {
  for (TPoint3D& p : aList) p = p + aOffset;
}

void PointListMove(TPointList& aList, double aX, double aY, double aZ) {
  PointListMove(aList, TPoint3D(aX, aY, aZ));
}

TPointList PointListRotate(const TPointList& aList, const TPoint3D& aCenter, const TPoint3D& aAxis,
                           double aAngleInDeg) {
  TPointList r;
  r.reserve(aList.size());
  for (const TPoint3D& p : aList) r.push_back(p.Rotate(aCenter, aAxis, aAngleInDeg));
  return r;
}

namespace {

// The crossing test of one non-horizontal edge from its lower end L to its upper end U:
// 0 on the edge, -1 when the rightward ray from P crosses it, 1 otherwise.
int EdgeTest(const TPoint2D& L, const TPoint2D& U, const TPoint2D& P, double aEpsilon) {
  if (IsZero(P.DistanceToLineSegment(L, U), aEpsilon)) return 0;
  // The height range excludes the lower end and includes the upper one, so a ray through a vertex
  // shared by two rising edges is counted once.
  if (CompareValue(P.y, L.y) <= 0 || CompareValue(P.y, U.y) == 1) return 1;
  // Compares cross products, which avoids a division. For L (1,0), U (1,2) and P (0,1), lhs is -1
  // and rhs is 1, so the result is -1: the edge lies to the right of P.
  const Extended lhs = (static_cast<Extended>(L.y) - P.y) * (static_cast<Extended>(U.x) - P.x);
  const Extended rhs = (static_cast<Extended>(L.x) - P.x) * (static_cast<Extended>(U.y) - P.y);
  return CompareValue(lhs, rhs);
}

}  // namespace

// r starts as outside and each crossing flips its sign; a 0 from any edge sticks and ends the
// loop. A repeated closing vertex makes an edge with equal y, which cannot change the parity.
std::int8_t PointInPolygon2D(const TPointList2D& aPolygon, const TPoint2D& aPoint, double aEpsilon) {
  int r = -1;
  const std::size_t n = aPolygon.size();
  for (std::size_t i = 0; i < n && r != 0; ++i) {
    const TPoint2D& pi = aPolygon[i];
    const TPoint2D& pj = aPolygon[(i + n - 1) % n];
    const int cmp = CompareValue(pi.y, pj.y);
    if (cmp < 0) {
      r *= EdgeTest(pi, pj, aPoint, aEpsilon);
    } else if (cmp > 0) {
      r *= EdgeTest(pj, pi, aPoint, aEpsilon);
    } else if (SameValue(pi.y, aPoint.y, aEpsilon)) {
      // A horizontal edge can only put the point on the boundary. Both orders of its ends are
      // tried because the edge may run either way.
      const double x = aPoint.x;
      if ((pi.x - aEpsilon <= x && x <= pj.x + aEpsilon) || (pj.x - aEpsilon <= x && x <= pi.x + aEpsilon)) r = 0;
    }
  }
  return static_cast<std::int8_t>(r);
}

double PolygonSignedDistance(const TPointList2D& aPolygon, const TPoint2D& aPoint) {
  if (aPolygon.empty()) return -std::numeric_limits<double>::max();
  double d = std::numeric_limits<double>::max();
  const std::size_t n = aPolygon.size();
  for (std::size_t i = 0; i < n; ++i)
    d = std::min(d, aPoint.DistanceToLineSegment(aPolygon[(i + n - 1) % n], aPolygon[i]));
  return d * PointInPolygon2D(aPolygon, aPoint, 0.0);
}

bool PointInPolygon(const TPoint3D& aPoint, const TPointList& aPolygon) {
  bool inside = false;
  const std::size_t n = aPolygon.size();
  const double x = aPoint.x, y = aPoint.y;
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint3D& pi = aPolygon[i];
    const TPoint3D& pj = aPolygon[(i + n - 1) % n];
    // Rising and falling edges use the same half-open height range, lower end included, so a
    // vertex passed by the ray is not counted twice. In the square from (0,0) to (2,2), point
    // (1,1) flips only at the right edge, where 2 > 0.
    if (pj.y <= y && y < pi.y) {
      if ((pj.y - pi.y) * (x - pi.x) > (y - pi.y) * (pj.x - pi.x)) inside = !inside;
    } else if (pi.y <= y && y < pj.y) {
      if ((pj.y - pi.y) * (x - pi.x) < (y - pi.y) * (pj.x - pi.x)) inside = !inside;
    }
  }
  return inside;
}

bool SamePoint3D(const TPoint3D& A, const TPoint3D& B, double aTolerance) {
  const Extended tol = aTolerance;
  return IsZero(static_cast<Extended>(A.x) - B.x, tol) && IsZero(static_cast<Extended>(A.y) - B.y, tol) &&
         IsZero(static_cast<Extended>(A.z) - B.z, tol);
}

// fmod keeps the sign, so a reduced negative angle still needs the last loop. -pi/2 becomes 3/2
// pi.
double NormalizeAngleRad(double aAngle) {
  if (!std::isfinite(aAngle)) return aAngle;  // the loops below would never end
  // Far-off angles: reduce in one step first, so the loops stay short.
  if (std::fabs(aAngle) > 1024 * kTwoPi) aAngle = std::fmod(aAngle, kTwoPi);
  while (aAngle > kTwoPi) aAngle -= kTwoPi;
  while (aAngle < 0) aAngle += kTwoPi;
  return aAngle;
}

// Law of cosines on the three side lengths: sides 3 and 4 at P3 with 5 opposite give a cosine of 0
// and 90 degrees. The clamp is needed because rounding can push the cosine just past 1, where acos
// yields NaN.
double AngleAtVertex(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3) {
  const double d1 = P3.Distance(P2), d2 = P3.Distance(P1), d3 = P2.Distance(P1);
  if (IsZero(d1) || IsZero(d2)) return 0.0;
  const double c = std::clamp((d1 * d1 + d2 * d2 - d3 * d3) / (2.0 * d1 * d2), -1.0, 1.0);
  const double a = std::acos(c) * 180.0 / std::numbers::pi;
  if (std::isnan(a)) return (P1.x > P3.x && P2.x > P3.x) ? 0.0 : 180.0;
  return a;
}

double VectorAngleXY(const TPoint3D& aVector) {
  if (std::fabs(aVector.x) < 1e-8 && std::fabs(aVector.y) < 1e-8 && std::fabs(aVector.z) < 1e-8) return 0.0;
  double l = std::sqrt(aVector.x * aVector.x + aVector.y * aVector.y);
  // A vector along z has no length in XY; without this the reference point would fall on the
  // vertex.
  if (l < 1e-5) l = 1.0;
  const double a = AngleAtVertex(TPoint3D(l, 0.0, 0.0), aVector, ZeroPoint3D);
  // AngleAtVertex cannot tell the two sides apart, so a negative y is mirrored: (0,-1) measures 90
  // and becomes 270.
  return aVector.y < 0 ? 360.0 - a : a;
}

void RotatePoint2D(const TPoint3D& aCenter, const TPoint3D& aPoint, TPoint3D& aResult, double aAngleInDeg) {
  if (SamePoint3D(aCenter, aPoint, 1e-10)) {
    aResult = aCenter;
    return;
  }
  // Radius and start angle are both taken before aResult is written, so aResult may be the same
  // object as aPoint.
  const double r = TPoint2D(aPoint.x, aPoint.y).Distance(TPoint2D(aCenter.x, aCenter.y));
  const double a0 = VectorAngleXY(TPoint3D(aPoint.x - aCenter.x, aPoint.y - aCenter.y, 0.0));
  aResult = aCenter.NewPointPolar(r, aAngleInDeg + a0);
}

namespace {
// The shift count of the 32-bit forms: the processor masks it to five bits.
constexpr int BitIndex(int aBit) { return aBit & 31; }

// Going through uint32_t makes the shift unsigned, so bit 31 of a negative int32_t reads
// correctly. aBit 33 means bit 1 and -1 means bit 31.
template <class T>
bool IsBitSetIn(T aFlags, int aBit) {
  const int bit = BitIndex(aBit);
  if (bit >= static_cast<int>(8 * sizeof(T))) return false;
  return (static_cast<std::uint32_t>(aFlags) >> bit) & 1u;
}

template <class T>
void SetBitIn(T& aFlags, int aBit, bool aOn) {
  const int bit = BitIndex(aBit);
  if (bit >= static_cast<int>(8 * sizeof(T))) return;
  std::uint32_t v = static_cast<std::uint32_t>(aFlags);
  v = aOn ? (v | (1u << bit)) : (v & ~(1u << bit));
  aFlags = static_cast<T>(v);
}
}  // namespace

bool IsBitSet(std::uint8_t aFlags, int aBit) { return IsBitSetIn(aFlags, aBit); }
bool IsBitSet(std::int32_t aFlags, int aBit) { return IsBitSetIn(aFlags, aBit); }
bool IsBitSet(std::uint32_t aFlags, int aBit) { return IsBitSetIn(aFlags, aBit); }
void SetBit(std::uint8_t& aFlags, int aBit, bool aOn) { SetBitIn(aFlags, aBit, aOn); }
void SetBit(std::int32_t& aFlags, int aBit, bool aOn) { SetBitIn(aFlags, aBit, aOn); }
void SetBit(std::uint32_t& aFlags, int aBit, bool aOn) { SetBitIn(aFlags, aBit, aOn); }

// Index 0 is B and index 7 is A; index 5 takes x and z from A and y from B. Corners whose indices
// differ in a single bit share a box edge.
TPointList BoxCornersFromPoints(const TPoint3D& A, const TPoint3D& B) {
  TPointList r;
  r.reserve(8);
  for (int i = 0; i < 8; ++i)
    r.emplace_back((i & 1) ? A.x : B.x, (i & 2) ? A.y : B.y, (i & 4) ? A.z : B.z);
  return r;
}

void GetTransformedBoxCorners(const TPoint3D& A, const TPoint3D& B, const Matrix& M, TPointList& aResult) {
  aResult = BoxCornersFromPoints(A, B);
  for (TPoint3D& p : aResult) p = PointTransformHomogeneous(p, M);
}

}  // namespace core
