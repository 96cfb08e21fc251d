#pragma once
// Plane points, the 2D/3D conversion strategy and the rectangle record.
//
// Unlike the 3D point, the 2D comparisons are absolute: Equals tests each coordinate
// difference (taken in extended precision) with IsZero, and operator == uses an epsilon of
// 1e-40 rounded to single precision, in effect an exact comparison.

#include "core/base/enums.h"
#include "core/base/tolerance.h"

#include <vector>

namespace core {

/// The coordinate dropped when a 3D point becomes 2D (set to zero the other way round).
SUITE_ENUM(TConversionStategy2D3D, csIgnoreX, csIgnoreY, csIgnoreZ)

struct TPoint3D;

struct TPoint2D {
  double x = 0.0;
  double y = 0.0;

  constexpr TPoint2D() = default;
  constexpr TPoint2D(double aX, double aY) : x(aX), y(aY) {}
  static constexpr TPoint2D Make(double aX, double aY) { return {aX, aY}; }

  void Assign(const TPoint2D& aSource) { *this = aSource; }

  TPoint2D Add(const TPoint2D& aPointToAdd) const { return {x + aPointToAdd.x, y + aPointToAdd.y}; }
  TPoint2D Add(double aX, double aY) const { return {x + aX, y + aY}; }
  TPoint2D Subtract(const TPoint2D& aPointToSubtract) const {
    return {x - aPointToSubtract.x, y - aPointToSubtract.y};
  }
  TPoint2D SubtractFrom(const TPoint2D& aPointToSubtractFrom) const {
    return aPointToSubtractFrom.Subtract(*this);
  }
  TPoint2D VectorTo(const TPoint2D& aDestination) const { return aDestination.Subtract(*this); }
  TPoint2D Middle(const TPoint2D& aDestination) const {
    return {(x + aDestination.x) / 2.0, (y + aDestination.y) / 2.0};
  }
  double Distance(const TPoint2D& aDestination) const { return VectorTo(aDestination).VectorLength(); }

  TPoint2D Scale(double aFactor) const { return {x * aFactor, y * aFactor}; }
  TPoint2D Scale(const TPoint2D& aFactors) const { return {x * aFactors.x, y * aFactors.y}; }

  TPoint2D IncX(double aIncreaseBy) const { return {x + aIncreaseBy, y}; }
  TPoint2D IncY(double aIncreaseBy) const { return {x, y + aIncreaseBy}; }
  TPoint2D DecX(double aDecreaseBy) const { return IncX(-aDecreaseBy); }
  TPoint2D DecY(double aDecreaseBy) const { return IncY(-aDecreaseBy); }
  TPoint2D SetX(double aX) const { return {aX, y}; }
  TPoint2D SetY(double aY) const { return {x, aY}; }
  TPoint2D NegX() const { return {-x, y}; }
  TPoint2D NegY() const { return {x, -y}; }
  TPoint2D Negate() const { return {-x, -y}; }

  /// Self + aNormalizedDirection * aDistance; the direction is used as passed.
  TPoint2D Move(const TPoint2D& aNormalizedDirection, double aDistance) const {
    return Add(aNormalizedDirection.Scale(aDistance));
  }

  double Dot(const TPoint2D& aVectorToDotWith) const { return x * aVectorToDotWith.x + y * aVectorToDotWith.y; }
  /// The z of the 3D cross product: x*b.y - y*b.x.
  double Cross(const TPoint2D& aVectorToCrossWith) const {
    return x * aVectorToCrossWith.y - y * aVectorToCrossWith.x;
  }
  /// The squared length.
  double Norm() const { return x * x + y * y; }
  double VectorLength() const;
  /// Divided by its length; exactly zero length gives the origin.
  TPoint2D Normalize() const;
  /// The origin when the length is zero within 1e-12, else Normalize.
  TPoint2D NormalizeOrOrigin() const;

  /// atan2(y, x) in (-pi, pi]; 0 when both coordinates are zero within 1e-12.
  double AngleInRad() const;
  double AngleInDegree() const;
  TPoint2D NewPointPolar(double aDistance, double aAngleInDegree) const;
  /// Counter-clockwise for positive angles.
  TPoint2D Rotate(const TPoint2D& aCenter, double aAngleInDeg) const;

  TPoint2D PerpendicularToLine(const TPoint2D& L1, const TPoint2D& L2) const;
  double DistanceToLine(const TPoint2D& L1, const TPoint2D& L2) const;
  bool IsOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;
  TPoint2D ClosestPointOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;
  double DistanceToLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;

  /// Each coordinate difference is zero within Epsilon (absolute; 0 means 1e-16).
  bool Equals(const TPoint2D& aCompareTo, float Epsilon = 0.0f) const;

  static TPoint2D FromPoint3D(const TPoint3D& aPoint3D, TConversionStategy2D3D aConversionStrategy);
  TPoint3D ToPoint3D(double z) const;
  TPoint3D ToPoint3D(TConversionStategy2D3D aConversionStrategy) const;

  friend TPoint2D operator+(const TPoint2D& a, const TPoint2D& b) { return a.Add(b); }
  friend TPoint2D operator-(const TPoint2D& a, const TPoint2D& b) { return a.Subtract(b); }
  friend TPoint2D operator*(const TPoint2D& a, double b) { return a.Scale(b); }
  friend TPoint2D operator*(double a, const TPoint2D& b) { return b.Scale(a); }
  /// No test for b = 0: the floating-point rules apply.
  friend TPoint2D operator/(const TPoint2D& a, double b) { return a.Scale(1.0 / b); }
  TPoint2D operator-() const { return Negate(); }
  TPoint2D operator+() const { return *this; }
  friend bool operator==(const TPoint2D& a, const TPoint2D& b);
  friend bool operator!=(const TPoint2D& a, const TPoint2D& b) { return !(a == b); }
};

using TPointList2D = std::vector<TPoint2D>;

inline constexpr TPoint2D ZeroPoint2D{0.0, 0.0};

/// The 2D form of a 3D point by the strategy (the same mapping as TPoint2D::FromPoint3D).
TPoint2D Point3DTo2D(const TPoint3D& P, TConversionStategy2D3D aConversionStrategy);

/// A rectangle with y pointing up: Bottom is the lower and Top the upper y bound.
struct TDblRect {
  double Left = 0.0;
  double Top = 0.0;
  double Right = 0.0;
  double Bottom = 0.0;

  constexpr TDblRect() = default;
  constexpr TDblRect(double aLeft, double aTop, double aRight, double aBottom)
      : Left(aLeft), Top(aTop), Right(aRight), Bottom(aBottom) {}

  // The system reads the same storage as two corner points.
  TPoint2D TopLeft() const { return {Left, Top}; }
  TPoint2D BottomRight() const { return {Right, Bottom}; }
  void SetTopLeft(const TPoint2D& p) { Left = p.x; Top = p.y; }
  void SetBottomRight(const TPoint2D& p) { Right = p.x; Bottom = p.y; }

  /// Left <= x <= Right and Bottom <= y <= Top, inclusive, no tolerance.
  bool IsPoint2DinRect(const TPoint2D& aP) const {
    return Left <= aP.x && aP.x <= Right && Bottom <= aP.y && aP.y <= Top;
  }
};

}  // namespace core
