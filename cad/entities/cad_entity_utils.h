#pragma once
// Rectangle hit tests of the entities' screen images. A shape is cut into straight edges the
// way it is drawn, each vertex is projected through the caller's conversion, and the decision
// is made on the projected edges: a touch test (crossing selection) holds at the first edge
// that meets the rectangle, an inside test (window selection) only when every edge lies in it.

#include "core/geometry/cube_points.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"

namespace cad::entities {

using core::coord_convert;
using core::TPoint;

class TCADEntityUtils {
 public:
  TCADEntityUtils() = delete;

  /// The rectangle spanned by two corners in either order (Left/Top the smaller values).
  static core::TDblRect NormalizedRect(const TPoint& aRectP1, const TPoint& aRectP2);
  /// Left <= x <= Right and Top <= y <= Bottom, all bounds included; not normalised.
  static bool IsPointInRect(const core::TPoint2D& aP, const core::TDblRect& aRect);
  /// The point lies in the rectangle spanned by the corners (either order), edges included.
  static bool IsTouchRect_Point(const TPoint& aPointP1, const TPoint& aRectP1, const TPoint& aRectP2);
  /// Both ends lie in [aRectP1.x, aRectP2.x) x [aRectP1.y, aRectP2.y): the corners are taken
  /// as top-left and bottom-right as they stand, the caller normalises.
  static bool IsLineInRect(const TPoint& aLineP1, const TPoint& aLineP2, const TPoint& aRectP1,
                           const TPoint& aRectP2);
  /// The closed segment meets the closed rectangle spanned by the corners (either order).
  static bool IsTouchRect_Line(const TPoint& aLineP1, const TPoint& aLineP2, const TPoint& aRectP1,
                               const TPoint& aRectP2);

  /// A cylinder or cone on +z (angles measured from +y towards +x).
  static bool IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                   int Stacks, const TPoint& RectP1, const TPoint& RectP2,
                                   const coord_convert& mapfn, const core::Matrix& Matrix);
  static bool IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height, int Slices,
                                    int Stacks, const TPoint& RectP1, const TPoint& RectP2,
                                    const coord_convert& mapfn, const core::Matrix& Matrix);

  /// A disk or ring sector in the xy plane; angles in degrees.
  static bool IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle,
                               double sweepAngle, int Slices, int loops, const TPoint& RectP1,
                               const TPoint& RectP2, const coord_convert& mapfn,
                               const core::Matrix& Matrix);
  static bool IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                double sweepAngle, int Slices, int loops, const TPoint& RectP1,
                                const TPoint& RectP2, const coord_convert& mapfn,
                                const core::Matrix& Matrix);

  /// A torus sector counter-clockwise from startAngle to EndAngle about +z; only the edges
  /// between neighbouring rings are tested.
  static bool IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle,
                                double EndAngle, int Rings, int Sides, const TPoint& RectP1,
                                const TPoint& RectP2, const coord_convert& mapfn,
                                const core::Matrix& Matrix);
};

}  // namespace cad::entities
