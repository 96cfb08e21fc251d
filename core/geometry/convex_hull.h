#pragma once
// The convex hull of plane points by the monotone chain (Andrew's algorithm).

#include "core/geometry/point2d.h"

namespace core {

/// aResult := the hull's vertices counter-clockwise from the smallest x (smallest y among
/// equal x), the first not repeated, each vertex once. Points closer than the tolerances
/// count as one; with aKeepCollinear, points on a hull edge are kept.
void ConvexHull2D(const TPointList2D& aPoints, bool aKeepCollinear, TPointList2D& aResult);

}  // namespace core
