#pragma once
// The 3D point/vector record, the homogeneous point and the point arrays.
//
// Records are plain values: every method returns a new value and leaves Self unchanged,
// except Assign and Swap. Comparisons are relative (SameValue with the default tolerance
// when the epsilon is 0).

#include "core/base/tolerance.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point2d.h"

#include <vector>

namespace core {

struct TPoint4D {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 0.0;

  constexpr TPoint4D() = default;
  constexpr TPoint4D(double aX, double aY, double aZ, double aW) : x(aX), y(aY), z(aZ), w(aW) {}
  static constexpr TPoint4D Make(double aX, double aY, double aZ, double aW) { return {aX, aY, aZ, aW}; }
};

struct TPoint3D {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr TPoint3D() = default;
  constexpr TPoint3D(double aX, double aY, double aZ) : x(aX), y(aY), z(aZ) {}
  static constexpr TPoint3D Make(double aX, double aY, double aZ) { return {aX, aY, aZ}; }

  void Assign(const TPoint3D& aSource) { *this = aSource; }
  static void Swap(TPoint3D& A, TPoint3D& B) {
    const TPoint3D t = A;
    A = B;
    B = t;
  }

  TPoint3D Add(const TPoint3D& aPointToAdd) const {
    return {x + aPointToAdd.x, y + aPointToAdd.y, z + aPointToAdd.z};
  }
  TPoint3D Add(double aX, double aY, double aZ) const { return {x + aX, y + aY, z + aZ}; }
  TPoint3D Subtract(const TPoint3D& aPointToSubtract) const {
    return {x - aPointToSubtract.x, y - aPointToSubtract.y, z - aPointToSubtract.z};
  }
  TPoint3D SubtractFrom(const TPoint3D& aPointToSubtractFrom) const {
    return aPointToSubtractFrom.Subtract(*this);
  }
  TPoint3D VectorTo(const TPoint3D& aDestination) const { return aDestination.Subtract(*this); }
  TPoint3D NormalizedDirection(const TPoint3D& aDestination) const { return VectorTo(aDestination).Normalize(); }
  TPoint3D Middle(const TPoint3D& aDestination) const {
    return {(x + aDestination.x) / 2.0, (y + aDestination.y) / 2.0, (z + aDestination.z) / 2.0};
  }
  double Distance(const TPoint3D& aDestination) const { return VectorTo(aDestination).VectorLength(); }
  /// Both points reduced to 2D by the strategy, then the plane distance.
  double Distance2D(const TPoint3D& aDestination, TConversionStategy2D3D aConversionStrategy) const;

  TPoint3D Scale(double aFactor) const { return {x * aFactor, y * aFactor, z * aFactor}; }
  TPoint3D Scale(double aFactorX, double aFactorY, double aFactorZ) const {
    return {x * aFactorX, y * aFactorY, z * aFactorZ};
  }
  TPoint3D Scale(const TPoint3D& aFactors) const { return Scale(aFactors.x, aFactors.y, aFactors.z); }

  TPoint3D IncX(double aIncreaseBy) const { return {x + aIncreaseBy, y, z}; }
  TPoint3D IncY(double aIncreaseBy) const { return {x, y + aIncreaseBy, z}; }
  TPoint3D IncZ(double aIncreaseBy) const { return {x, y, z + aIncreaseBy}; }
  TPoint3D DecX(double aDecreaseBy) const { return IncX(-aDecreaseBy); }
  TPoint3D DecY(double aDecreaseBy) const { return IncY(-aDecreaseBy); }
  TPoint3D DecZ(double aDecreaseBy) const { return IncZ(-aDecreaseBy); }
  TPoint3D SetX(double aX) const { return {aX, y, z}; }
  TPoint3D SetY(double aY) const { return {x, aY, z}; }
  TPoint3D SetZ(double aZ) const { return {x, y, aZ}; }
  TPoint3D NegX() const { return {-x, y, z}; }
  TPoint3D NegY() const { return {x, -y, z}; }
  TPoint3D NegZ() const { return {x, y, -z}; }
  TPoint3D Negate() const { return {-x, -y, -z}; }
  /// Each coordinate to the nearest whole number, halves to the even neighbour.
  TPoint3D Round() const;

  /// Self + aNormalizedDirection * aDistance; the direction is used as passed.
  TPoint3D Move(const TPoint3D& aNormalizedDirection, double aDistance) const {
    return Add(aNormalizedDirection.Scale(aDistance));
  }

  TPoint3D Cross(const TPoint3D& b) const {
    return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
  }
  /// The extended-precision dot product rounded to double.
  double Dot(const TPoint3D& aVectorToDotWith) const { return static_cast<double>(Dot80(aVectorToDotWith)); }
  Extended Dot80(const TPoint3D& b) const {
    return static_cast<Extended>(x) * b.x + static_cast<Extended>(y) * b.y + static_cast<Extended>(z) * b.z;
  }
  /// The squared length.
  double Norm() const { return x * x + y * y + z * z; }
  double VectorLength() const;
  /// Divided by its length; exactly zero length gives the origin.
  TPoint3D Normalize() const;
  /// The origin when the length is zero within 1e-12, else Normalize.
  TPoint3D NormalizeOrOrigin() const;

  /// The angle to the positive x axis in [0, pi], blind to the signs of y and z.
  double AngleInRad() const;
  double AngleInDegree() const;
  /// (x + cos(a) * d, y + sin(a) * d, z), a in degrees.
  TPoint3D NewPointPolar(double aDistance, double aAngleInDeg) const;

  TPoint3D PerpendicularToLine(const TPoint3D& L1, const TPoint3D& L2) const;
  double DistanceToLine(const TPoint3D& L1, const TPoint3D& L2) const;
  /// True at either end, or when the ends lie in opposite directions; never off the line.
  bool IsOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;
  TPoint3D ClosestPointOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;
  double DistanceToLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;

  /// Rodrigues' rotation about the axis through aCenter; counter-clockwise seen from the tip.
  TPoint3D Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg) const;

  /// World to object coordinates of the extrusion direction aOcsAxis (used as passed).
  TPoint3D FromWcsToOcs(const TPoint3D& aOcsAxis) const;
  /// Object to world coordinates; the inverse of FromWcsToOcs.
  TPoint3D FromOcsToWcs(const TPoint3D& aOcsAxis) const;

  TPoint3D Transform(const Matrix& aMatrix) const;
  TPoint3D TransformUnscaled(const Matrix& aMatrix) const;
  /// By the inverse of aMatrix (CADInvert, epsilon 1e-40); the identity when it is singular.
  TPoint3D UnTransform(const Matrix& aMatrix) const;
  TPoint3D UnTransformUnscaled(const Matrix& aMatrix) const;

  TPoint4D ToPoint4d(double w) const { return {x, y, z, w}; }

  /// Each coordinate the same value within Epsilon (0 means the relative default).
  bool Equals(const TPoint3D& aCompareTo, float Epsilon = 0.0f) const {
    const double eps = Epsilon;
    return SameValue(x, aCompareTo.x, eps) && SameValue(y, aCompareTo.y, eps) && SameValue(z, aCompareTo.z, eps);
  }

  friend TPoint3D operator+(const TPoint3D& a, const TPoint3D& b) { return a.Add(b); }
  friend TPoint3D operator-(const TPoint3D& a, const TPoint3D& b) { return a.Subtract(b); }
  friend TPoint3D operator*(const TPoint3D& a, double b) { return a.Scale(b); }
  friend TPoint3D operator*(double a, const TPoint3D& b) { return b.Scale(a); }
  /// No test for b = 0: the floating-point rules apply.
  friend TPoint3D operator/(const TPoint3D& a, double b) { return a.Scale(1.0 / b); }
  TPoint3D operator-() const { return Negate(); }
  TPoint3D operator+() const { return *this; }
  friend bool operator==(const TPoint3D& a, const TPoint3D& b) { return a.Equals(b, 0.0f); }
  friend bool operator!=(const TPoint3D& a, const TPoint3D& b) { return !a.Equals(b, 0.0f); }
};

using TPointList = std::vector<TPoint3D>;
using TPointList4D = std::vector<TPoint4D>;
using TDoubleArray = std::vector<double>;

inline constexpr TPoint3D ZeroPoint3D{0.0, 0.0, 0.0};
inline constexpr TPoint3D UnitX3D{1.0, 0.0, 0.0};
inline constexpr TPoint3D UnitY3D{0.0, 1.0, 0.0};
inline constexpr TPoint3D UnitZ3D{0.0, 0.0, 1.0};
inline constexpr TPoint3D NegUnitX3D{-1.0, 0.0, 0.0};
inline constexpr TPoint3D NegUnitY3D{0.0, -1.0, 0.0};
inline constexpr TPoint3D NegUnitZ3D{0.0, 0.0, -1.0};
inline constexpr TPoint3D MaxPoint3D{2147483647.0, 2147483647.0, 2147483647.0};
inline constexpr TPoint3D MinPoint3D{-2147483647.0, -2147483647.0, -2147483647.0};

/// (x, y, z, 1) * M, first three components; no division.
TPoint3D PointTransform(const TPoint3D& P, const Matrix& M);
/// (x, y, z, 1) * M divided by the resulting w (no test for w = 0).
TPoint3D PointTransformHomogeneous(const TPoint3D& P, const Matrix& M);

/// The matrix of the object coordinate system of an extrusion direction: the arbitrary-axis
/// rule (x axis from Y x N when N is within 1/64 of the z axis in x and y, else from Z x N).
/// Applied with PointTransform it maps world to object coordinates.
Matrix OcsMatrix(const TPoint3D& aOcsAxis);

}  // namespace core
