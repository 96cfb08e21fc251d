#include "core/geometry/cube_points.h"

#include "core/base/errors.h"
#include "core/base/tolerance.h"

#include <algorithm>

namespace core {

namespace {

constexpr double kLimit = kCubeCoordinateLimit;

TPoint3D Corner(int i, const TPoint3D& emin, const TPoint3D& emax) {
  return {(i & 1) ? emax.x : emin.x, (i & 2) ? emax.y : emin.y, (i & 4) ? emax.z : emin.z};
}

template <class Get>
double Extreme(const std::array<TPoint3D, 8>& aPoints, Get get, bool aMax) {
  double r = aMax ? -kLimit : kLimit;
  for (const TPoint3D& p : aPoints) r = aMax ? std::max(r, get(p)) : std::min(r, get(p));
  return r;
}

}  // namespace

void TCubePoints::Initialize(const TPoint3D& emin, const TPoint3D& emax) {
  for (int i = 0; i < 8; ++i) FPoints[static_cast<std::size_t>(i)] = Corner(i, emin, emax);
}

const TPoint3D& TCubePoints::GetItem(int Index) const {
  if (Index < 0 || Index > 7) throw EArgumentOutOfRangeException();
  return FPoints[static_cast<std::size_t>(Index)];
}

void TCubePoints::SetItem(int Index, const TPoint3D& Value) {
  if (Index < 0 || Index > 7) throw EArgumentOutOfRangeException();
  FPoints[static_cast<std::size_t>(Index)] = Value;
}

void TCubePoints::Transform(const Matrix& M) {
  for (TPoint3D& p : FPoints) p = PointTransform(p, M);
}

double TCubePoints::MinX() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.x; }, false); }
double TCubePoints::MinY() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.y; }, false); }
double TCubePoints::MinZ() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.z; }, false); }
double TCubePoints::MaxX() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.x; }, true); }
double TCubePoints::MaxY() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.y; }, true); }
double TCubePoints::MaxZ() const { return Extreme(FPoints, [](const TPoint3D& p) { return p.z; }, true); }

double TCubePoints::CalculateScaleFromCubePoints(int Width, int Height) const {
  const double dx = MaxX() - MinX(), dy = MaxY() - MinY();
  if (IsZero(static_cast<Extended>(dx)) && IsZero(static_cast<Extended>(dy))) return 1.0;
  const double w = dx * Height / dy;  // the width in pixels when the height fills the viewport
  const double ratio = static_cast<double>(Width) / Height;
  double e;
  if (Width >= w) e = ratio > 1 ? dy * ratio : dy;
  else e = ratio > 1 ? dx : dx * Height / Width;
  return 100.0 / e;
}

double TCubePoints::CalculateScaleFromCubePointsPerspective(int Width, int Height, const coord_convert& CAD2Screen,
                                                            const Matrix& OCS) const {
  const double dx = MaxX() - MinX(), dy = MaxY() - MinY();
  if (IsZero(static_cast<Extended>(dx)) && IsZero(static_cast<Extended>(dy))) return 1.0;
  double minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
  Matrix ocs = OCS;
  for (const TPoint3D& p : FPoints) {
    const TPoint s = CAD2Screen(p, &ocs);
    minX = std::min(minX, static_cast<double>(s.x));
    maxX = std::max(maxX, static_cast<double>(s.x));
    minY = std::min(minY, static_cast<double>(s.y));
    maxY = std::max(maxY, static_cast<double>(s.y));
  }
  const double sx = maxX == minX ? Width : Width / (maxX - minX);
  const double sy = maxY == minY ? Height : Height / (maxY - minY);
  return std::min(sx, sy) * (1.0 - kCubeZoomMargin / 100.0);
}

TPointList BoxCornerPoints(const TPoint3D& aMin, const TPoint3D& aMax) {
  TPointList r;
  r.reserve(8);
  for (int i = 0; i < 8; ++i) r.push_back(Corner(i, aMin, aMax));
  return r;
}

}  // namespace core
