#pragma once
// Outline generators (arcs, circles, polygons, squares) and free routines over points:
// centres, moves, rotations, polygon tests, angles, bit flags and box corners.
// Angles are in radians unless a name ends in Deg or Degree.

#include "core/geometry/point2d.h"
#include "core/geometry/point2d_list.h"
#include "core/geometry/point3d.h"

#include <cstdint>
#include <optional>

namespace core {

/// The most points an arc or ellipse generator makes.
inline constexpr int kMaxArcPoints = 1000000;

namespace detail {
/// The nearest whole number (halves to even) of a point count worked out from a sweep;
/// nothing when that is not finite or beyond kMaxArcPoints.
std::optional<int> RoundedPointCount(double aCount);
}  // namespace detail

class TPointUtils {
 public:
  TPointUtils() = delete;

  /// A circular arc from aStartAngle to aEndAngle (both included), at least two points, every
  /// one at aCenter.z. A sweep that is not finite, or would need more than kMaxArcPoints,
  /// gives no points.
  static TPointList GetArcPoints(const TPoint3D& aCenter, double aRadius, double aStartAngle, double aEndAngle,
                                 int aSegments, bool aClockwise);
  static TPointList GetArcPoints(double aRadius, double aStartAngle, double aEndAngle, int aSegments,
                                 bool aClockwise);
  /// aSegments + 1 points counter-clockwise from angle 0, the last repeating the first;
  /// no points for aSegments <= 0.
  static TPointList GetCirclePoints(const TPoint3D& aCenter, double aRadius, int aSegments);
  static TPointList GetCirclePoints(double aRadius, int aSegments);
  static TPointList2D GetCirclePoints(const TPoint2D& aCenter, double aRadius, int aSegments);
  static void GetCirclePoints(TPoint2DList& aTarget, const TPoint2D& aCenter, double aRadius, int aSegments);
  /// aVertices points (not closed) on the circle of diameter aDiameter about the origin;
  /// none for aVertices <= 0.
  static TPointList GetRegularPolygon(int aVertices, double aDiameter, double aStartAngleRad);
  /// Four corners counter-clockwise from the lower left, not closed.
  static TPointList GetSquarePoints(const TPoint3D& aCenter, double aLength);
};

TPoint3D PointListCenter(const TPointList& aList);
void PointListMove(TPointList& aList, const TPoint3D& aOffset);
void PointListMove(TPointList& aList, double aX, double aY, double aZ);
TPointList PointListRotate(const TPointList& aList, const TPoint3D& aCenter, const TPoint3D& aAxis,
                           double aAngleInDeg);

/// +1 inside, -1 outside, 0 on the boundary (within aEpsilon; 0 means the defaults).
std::int8_t PointInPolygon2D(const TPointList2D& aPolygon, const TPoint2D& aPoint, double aEpsilon);
/// The distance to the nearest edge, positive inside, negative outside, 0 on an edge;
/// minus the largest double for an empty polygon.
double PolygonSignedDistance(const TPointList2D& aPolygon, const TPoint2D& aPoint);
/// Even-odd test in the XY plane (z ignored, no tolerance).
bool PointInPolygon(const TPoint3D& aPoint, const TPointList& aPolygon);

/// Each coordinate difference within aTolerance (absolute; 0 means 1e-16).
bool SamePoint3D(const TPoint3D& A, const TPoint3D& B, double aTolerance);
/// Into [0, 2 pi]; exactly 2 pi stays.
double NormalizeAngleRad(double aAngle);
/// The angle at P3 between the directions to P1 and P2, in degrees (0 .. 180).
double AngleAtVertex(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3);
/// The direction angle of a vector in degrees, 0 .. 360.
double VectorAngleXY(const TPoint3D& aVector);
/// aPoint rotated about aCenter in the XY plane; the result takes the centre's z.
void RotatePoint2D(const TPoint3D& aCenter, const TPoint3D& aPoint, TPoint3D& aResult, double aAngleInDeg);

// Bit aBit mod 32; in the 8-bit forms bits of 8 or more are never set and never change.
bool IsBitSet(std::uint8_t aFlags, int aBit);
bool IsBitSet(std::int32_t aFlags, int aBit);
bool IsBitSet(std::uint32_t aFlags, int aBit);
void SetBit(std::uint8_t& aFlags, int aBit, bool aOn);
void SetBit(std::int32_t& aFlags, int aBit, bool aOn);
void SetBit(std::uint32_t& aFlags, int aBit, bool aOn);

/// Point i takes x from A when bit 0 of i is set (else from B), y by bit 1, z by bit 2.
TPointList BoxCornersFromPoints(const TPoint3D& A, const TPoint3D& B);
/// The corners of BoxCornersFromPoints, each through PointTransformHomogeneous with M.
void GetTransformedBoxCorners(const TPoint3D& A, const TPoint3D& B, const Matrix& M, TPointList& aResult);

}  // namespace core
