/*
 * Carries out the point arithmetic that needs more than one expression: projection onto lines,
 * rotation and matrix transforms. The distance and closest-point queries start from
 * PerpendicularToLine and then decide whether its foot point or an end of the segment counts.
 * FromWcsToOcs applies the matrix built by OcsMatrix, and FromOcsToWcs applies its inverse. Points
 * are row vectors, so a matrix holds its translation in row 3.
 */
#include "core/geometry/point3d.h"

#include "core/geometry/matrix_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {
constexpr float kInvertEpsilon = 1e-40f;
// The arbitrary-axis rule: an extrusion this close to the world z axis takes its x axis
// from the world y axis instead.
constexpr double kArbitraryAxisLimit = 0.015625;  // 1/64

// Bounds are inclusive, compared exactly and accepted in either order: v = 2 with a = 5, b = 1 is
// inside.
bool WithinSpan(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

Matrix Inverted(const Matrix& aMatrix) {
  // CADInvert works in place, so the copy keeps the caller's matrix intact.
  Matrix inverse = aMatrix;
  inverse.CADInvert(kInvertEpsilon);  // a singular matrix leaves the identity
  return inverse;
}
}  // namespace

double TPoint3D::Distance2D(const TPoint3D& aDestination, TConversionStategy2D3D aConversionStrategy) const {
  return Point3DTo2D(*this, aConversionStrategy).Distance(Point3DTo2D(aDestination, aConversionStrategy));
}

TPoint3D TPoint3D::Round() const { return {std::nearbyint(x), std::nearbyint(y), std::nearbyint(z)}; }

double TPoint3D::VectorLength() const { return std::sqrt(Norm()); }

TPoint3D TPoint3D::Normalize() const {
  const double len = VectorLength();
  // Catches an exact zero only, which avoids 0/0; a tiny nonzero length is still divided out.
  if (len == 0.0) return ZeroPoint3D;
  return {x / len, y / len, z / len};
}

TPoint3D TPoint3D::NormalizeOrOrigin() const {
  if (IsZero(VectorLength())) return ZeroPoint3D;
  return Normalize();
}

// Rounding can leave the normalized x just outside [-1, 1], where acos gives NaN, hence the clamp.
// A zero vector has x = 0 and so yields pi/2.
double TPoint3D::AngleInRad() const { return std::acos(std::clamp(Normalize().x, -1.0, 1.0)); }

double TPoint3D::AngleInDegree() const { return AngleInRad() * 180.0 / std::numbers::pi; }

TPoint3D TPoint3D::NewPointPolar(double aDistance, double aAngleInDeg) const {
  const double a = aAngleInDeg * std::numbers::pi / 180.0;
  return {x + std::cos(a) * aDistance, y + std::sin(a) * aDistance, z};
}

TPoint3D TPoint3D::PerpendicularToLine(const TPoint3D& L1, const TPoint3D& L2) const {
  // Coinciding ends define no direction, so the point itself comes back.
  if (L1.Equals(L2, 0.0f)) return *this;
  const TPoint3D u = L2.Subtract(L1).Normalize();
  // Signed distance of the foot from L1. For the line (0,0,0) to (10,0,0) and the point (3,4,0), t
  // = 3 and the foot is (3,0,0).
  const double t = u.Dot(Subtract(L1));
  return L1.Add(u.Scale(t));
}

double TPoint3D::DistanceToLine(const TPoint3D& L1, const TPoint3D& L2) const {
  return Distance(PerpendicularToLine(L1, L2));
}

bool TPoint3D::IsOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  const TPoint3D a = L1.Subtract(*this);
  const TPoint3D b = L2.Subtract(*this);
  const double la = a.VectorLength(), lb = b.VectorLength();
  if (IsZero(la) || IsZero(lb)) return true;
  // Cosine between the directions to both ends. For x = 3 between 0 and 10 it is -21 / (3 * 7) =
  // -1.
  return SameValue(a.Dot(b) / (la * lb), -1.0);
}

TPoint3D TPoint3D::ClosestPointOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  const TPoint3D f = PerpendicularToLine(L1, L2);
  if (f.IsOnLineSegment(L1, L2)) return f;
  return Distance(L2) < Distance(L1) ? L2 : L1;
}

double TPoint3D::DistanceToLineSegment(const TPoint3D& L1, const TPoint3D& L2) const {
  const TPoint3D f = PerpendicularToLine(L1, L2);
  if (WithinSpan(f.x, L1.x, L2.x) && WithinSpan(f.y, L1.y, L2.y) && WithinSpan(f.z, L1.z, L2.z))
    return f.Distance(*this);
  return std::min(Distance(L1), Distance(L2));
}

TPoint3D TPoint3D::Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg) const {
  const double a = aAngleInDeg * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const TPoint3D k = aAxis.Normalize();
  const TPoint3D v = Subtract(aCenter);
  // Turning (1,0,0) by 90 degrees about z through the origin leaves only the cross term, (0,1,0).
  return aCenter + v * c + k.Cross(v) * s + k * (k.Dot(v) * (1.0 - c));
}

Matrix OcsMatrix(const TPoint3D& aOcsAxis) {
  const TPoint3D& N = aOcsAxis;
  if (N.Equals(UnitZ3D, 0.0f)) return IdentityMatrix;
  // Z x N vanishes as N nears the z axis, so Y takes over there. N = (0,0,-1) gives ax = (-1,0,0)
  // and ay = (0,1,0).
  const TPoint3D ax = (std::fabs(N.x) < kArbitraryAxisLimit && std::fabs(N.y) < kArbitraryAxisLimit)
                          ? UnitY3D.Cross(N).Normalize()
                          : UnitZ3D.Cross(N).Normalize();
  const TPoint3D ay = N.Cross(ax).Normalize();
  return TMatrixUtils::TransformationMatrix(ax, ay, N);
}

TPoint3D TPoint3D::FromWcsToOcs(const TPoint3D& aOcsAxis) const { return Transform(OcsMatrix(aOcsAxis)); }

TPoint3D TPoint3D::FromOcsToWcs(const TPoint3D& aOcsAxis) const { return UnTransform(OcsMatrix(aOcsAxis)); }

TPoint3D TPoint3D::Transform(const Matrix& aMatrix) const { return PointTransform(*this, aMatrix); }

TPoint3D TPoint3D::TransformUnscaled(const Matrix& aMatrix) const {
  return PointTransformHomogeneous(*this, aMatrix);
}

TPoint3D TPoint3D::UnTransform(const Matrix& aMatrix) const { return PointTransform(*this, Inverted(aMatrix)); }

TPoint3D TPoint3D::UnTransformUnscaled(const Matrix& aMatrix) const {
  return PointTransformHomogeneous(*this, Inverted(aMatrix));
}

TPoint3D PointTransform(const TPoint3D& P, const Matrix& M) {
  const auto& m = M.val;
  return {P.x * m[0][0] + P.y * m[1][0] + P.z * m[2][0] + m[3][0],
          P.x * m[0][1] + P.y * m[1][1] + P.z * m[2][1] + m[3][1],
          P.x * m[0][2] + P.y * m[1][2] + P.z * m[2][2] + m[3][2]};
}

TPoint3D PointTransformHomogeneous(const TPoint3D& P, const Matrix& M) {
  const TPoint3D p = PointTransform(P, M);
  const auto& m = M.val;
  // Column 3 supplies w; when it holds (0,0,0,1), w is 1 and the result equals PointTransform.
  const double w = P.x * m[0][3] + P.y * m[1][3] + P.z * m[2][3] + m[3][3];
  return {p.x / w, p.y / w, p.z / w};
}

}  // namespace core
