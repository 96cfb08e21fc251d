#pragma once
// The eight corners of an axis-aligned box, to be transformed as a whole and measured
// afterwards: fitting a drawing into a viewport.
//
// Corner order: corner i takes x from the maximum when bit 0 of i is set (else from the
// minimum), y by bit 1 and z by bit 2: corner 0 is the minimum, corner 7 the maximum.

#include "core/geometry/matrix.h"
#include "core/geometry/point.h"
#include "core/geometry/point3d.h"

#include <array>
#include <functional>

namespace core {

/// A view's world-to-screen projection.
using coord_convert = std::function<TPoint(const TPoint3D& P, pMatrix OCS)>;

/// The large-coordinate limit the extremes start from.
inline constexpr std::int32_t kCubeCoordinateLimit = 2147483647;
/// The margin, in percent, kept around a fitted drawing.
inline constexpr double kCubeZoomMargin = 5.0;

class TCubePoints {
 public:
  TCubePoints() = default;

  void Initialize(const TPoint3D& emin, const TPoint3D& emax);
  /// An index outside 0 .. 7 is an EArgumentOutOfRangeException.
  const TPoint3D& GetItem(int Index) const;
  void SetItem(int Index, const TPoint3D& Value);
  /// PointTransform of every corner (no homogeneous division).
  void Transform(const Matrix& M);

  // The extremes over the corners, never beyond the large-coordinate limit.
  double MinX() const;
  double MinY() const;
  double MinZ() const;
  double MaxX() const;
  double MaxY() const;
  double MaxZ() const;

  /// The zoom scale at which the corner extents fill a Width x Height viewport along its
  /// longer side (that extent maps to 100 units); 1 for a box without x and y extent.
  double CalculateScaleFromCubePoints(int Width, int Height) const;
  /// The factor fitting the corners projected by CAD2Screen into the viewport, less the
  /// zoom margin; 1 for a box without x and y extent.
  double CalculateScaleFromCubePointsPerspective(int Width, int Height, const coord_convert& CAD2Screen,
                                                 const Matrix& OCS) const;

 private:
  std::array<TPoint3D, 8> FPoints{};
};

/// The eight corners of the box from aMin to aMax, in the corner order above.
TPointList BoxCornerPoints(const TPoint3D& aMin, const TPoint3D& aMax);

}  // namespace core
