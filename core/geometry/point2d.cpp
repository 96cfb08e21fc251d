#include "core/geometry/point2d.h"

#include "core/geometry/point3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {
// 1e-40 as the single-precision epsilon the exact 2D comparisons use.
constexpr float kExactEpsilon = 1e-40f;

bool WithinSpan(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }
}  // namespace

double TPoint2D::VectorLength() const { return std::sqrt(Norm()); }

TPoint2D TPoint2D::Normalize() const {
  const double len = VectorLength();
  if (len == 0.0) return ZeroPoint2D;
  return {x / len, y / len};
}

TPoint2D TPoint2D::NormalizeOrOrigin() const {
  if (IsZero(VectorLength())) return ZeroPoint2D;
  return Normalize();
}

double TPoint2D::AngleInRad() const {
  if (IsZero(x) && IsZero(y)) return 0.0;
  return std::atan2(y, x);
}

double TPoint2D::AngleInDegree() const { return AngleInRad() * 180.0 / std::numbers::pi; }

TPoint2D TPoint2D::NewPointPolar(double aDistance, double aAngleInDegree) const {
  const double a = aAngleInDegree / 180.0 * std::numbers::pi;
  return {x + std::cos(a) * aDistance, y + std::sin(a) * aDistance};
}

TPoint2D TPoint2D::Rotate(const TPoint2D& aCenter, double aAngleInDeg) const {
  const double a = aAngleInDeg * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const TPoint2D p = Subtract(aCenter);
  return aCenter.Add(p.x * c - p.y * s, p.x * s + p.y * c);
}

TPoint2D TPoint2D::PerpendicularToLine(const TPoint2D& L1, const TPoint2D& L2) const {
  if (L1.Equals(L2, kExactEpsilon)) return *this;
  const TPoint2D u = L2.Subtract(L1).Normalize();
  const double t = u.Dot(Subtract(L1));
  return L1.Add(u.Scale(t));
}

double TPoint2D::DistanceToLine(const TPoint2D& L1, const TPoint2D& L2) const {
  return Distance(PerpendicularToLine(L1, L2));
}

bool TPoint2D::IsOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  const TPoint2D a = L1.Subtract(*this);
  const TPoint2D b = L2.Subtract(*this);
  const double la = a.VectorLength(), lb = b.VectorLength();
  if (IsZero(la) || IsZero(lb)) return true;
  return SameValue(a.Dot(b) / (la * lb), -1.0);
}

TPoint2D TPoint2D::ClosestPointOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  const TPoint2D f = PerpendicularToLine(L1, L2);
  if (f.IsOnLineSegment(L1, L2)) return f;
  return Distance(L2) < Distance(L1) ? L2 : L1;
}

double TPoint2D::DistanceToLineSegment(const TPoint2D& L1, const TPoint2D& L2) const {
  const TPoint2D f = PerpendicularToLine(L1, L2);
  if (WithinSpan(f.x, L1.x, L2.x) && WithinSpan(f.y, L1.y, L2.y)) return f.Distance(*this);
  return std::min(Distance(L1), Distance(L2));
}

bool TPoint2D::Equals(const TPoint2D& aCompareTo, float Epsilon) const {
  const Extended eps = Epsilon;
  return IsZero(static_cast<Extended>(x) - static_cast<Extended>(aCompareTo.x), eps) &&
         IsZero(static_cast<Extended>(y) - static_cast<Extended>(aCompareTo.y), eps);
}

bool operator==(const TPoint2D& a, const TPoint2D& b) { return a.Equals(b, kExactEpsilon); }

TPoint2D TPoint2D::FromPoint3D(const TPoint3D& aPoint3D, TConversionStategy2D3D aConversionStrategy) {
  switch (aConversionStrategy) {
    case TConversionStategy2D3D::csIgnoreX: return {aPoint3D.y, aPoint3D.z};
    case TConversionStategy2D3D::csIgnoreY: return {aPoint3D.x, aPoint3D.z};
    case TConversionStategy2D3D::csIgnoreZ: return {aPoint3D.x, aPoint3D.y};
  }
  return ZeroPoint2D;
}

TPoint3D TPoint2D::ToPoint3D(double z) const { return {x, y, z}; }

TPoint3D TPoint2D::ToPoint3D(TConversionStategy2D3D aConversionStrategy) const {
  switch (aConversionStrategy) {
    case TConversionStategy2D3D::csIgnoreX: return {0.0, x, y};
    case TConversionStategy2D3D::csIgnoreY: return {x, 0.0, y};
    case TConversionStategy2D3D::csIgnoreZ: return {x, y, 0.0};
  }
  return ZeroPoint3D;
}

TPoint2D Point3DTo2D(const TPoint3D& P, TConversionStategy2D3D aConversionStrategy) {
  return TPoint2D::FromPoint3D(P, aConversionStrategy);
}

}  // namespace core
