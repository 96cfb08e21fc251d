/*
 * Decides whether points, segments and the edge nets of cylinders, disks and tori meet or lie in a
 * screen rectangle. Cylinder and disk queries go through RectTest, which wraps an edge test in a
 * projecting visitor and hands it to an edge walker; the walker generates model-space edges and
 * stops once the visitor answers true. The torus query runs its own loop with the same kind of
 * visitor. Nothing is kept between calls, but tests and visitors hold references to their
 * arguments and must not outlive them.
 */
#include "cad/entities/cad_entity_utils.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace cad::entities {

namespace {

using core::Matrix;
using core::TPoint3D;

// A count that makes a step a division by zero: the floating-point error of the drawing code.
void RequireCount(int aCount) {
  // Only zero is refused. A negative count passes, and the loops bounded by it then run no steps,
  // so no edge is found.
  if (aCount == 0) throw std::domain_error("Invalid floating point operation");
}

// One projected edge decides: true ends a touch test, false ends an inside test.
using TEdgeTest = std::function<bool(const TPoint&, const TPoint&)>;

TEdgeTest TouchEdge(const TPoint& RectP1, const TPoint& RectP2) {
  return [&](const TPoint& S1, const TPoint& S2) {
    return TCADEntityUtils::IsTouchRect_Line(S1, S2, RectP1, RectP2);
  };
}

TEdgeTest InsideEdge(const TPoint& RectP1, const TPoint& RectP2) {
  // IsLineInRect takes the corners as they stand, so this test fails for every edge unless RectP1
  // is the upper left one. Unlike the touch queries, the inside queries therefore depend on the
  // order of the corners.
  return [&](const TPoint& S1, const TPoint& S2) {
    return TCADEntityUtils::IsLineInRect(S1, S2, RectP1, RectP2);
  };
}

// Walks the edges of a shape: the visitor answers true to stop at an edge.
using TEdgeVisitor = std::function<bool(const TPoint3D&, const TPoint3D&)>;

// The visitor that projects both ends afresh and stops where the edge test answers `aStopOn`.
TEdgeVisitor Projecting(const coord_convert& mapfn, const Matrix& aMatrix, const TEdgeTest& aTest,
                        bool aStopOn) {
  return [&mapfn, &aMatrix, &aTest, aStopOn](const TPoint3D& V1, const TPoint3D& V2) {
    // mapfn gets a pointer and could write through it. The copy is renewed before the second
    // vertex so that both ends start from the caller's matrix.
    Matrix M = aMatrix;
    const TPoint S1 = mapfn(V1, &M);
    M = aMatrix;
    const TPoint S2 = mapfn(V2, &M);
    return aTest(S1, S2) == aStopOn;
  };
}

// Answers true when the visitor stopped at an edge.
bool CylinderEdges(double baseRadius, double topRadius, double Height, int Slices, int Stacks,
                   const TEdgeVisitor& aVisit) {
  // Leaving early keeps a zero Stacks from becoming a divisor below. With no edge visited, the
  // touch query answers false and the inside query true.
  if (Stacks <= 0) return false;
  // A slice count of zero or less leaves one table entry with sine and cosine 0, so the only edges
  // left are pieces of the axis from z 0 to Height.
  const int n = std::max(Slices, 0);
  std::vector<double> s(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> c(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 0; i < n; ++i) {
    const double a = i * 2.0 * std::numbers::pi / n;
    s[i] = std::sin(a);
    c[i] = std::cos(a);
  }
  s[n] = s[0];
  c[n] = c[0];
  const auto vertex = [&](int i, int j) {
    const double z = j * Height / Stacks;
    const double r = baseRadius - (static_cast<double>(j) / Stacks) * (baseRadius - topRadius);
    return TPoint3D{r * s[i], r * c[i], z};
  };
  for (int j = 1; j <= Stacks - 1; ++j)
    for (int i = 1; i <= n; ++i)
      if (aVisit(vertex(i - 1, j), vertex(i, j))) return true;
  for (int i = 0; i <= n; ++i)
    for (int j = 1; j <= Stacks; ++j)
      if (aVisit(vertex(i, j - 1), vertex(i, j))) return true;
  return false;
}

bool DiskEdges(double innerRadius, double outerRadius, double startAngle, double sweepAngle,
               int Slices, int loops, const TEdgeVisitor& aVisit) {
  // Sweeps beyond a full turn either way become exactly 360, which lets the comparison below be
  // exact. A negative sweep is measured from its other end: start 90 with sweep -30 becomes start
  // 60 with sweep 30.
  if (sweepAngle < -360.0) sweepAngle = 360.0;
  if (sweepAngle > 360.0) sweepAngle = 360.0;
  if (sweepAngle < 0.0) {
    startAngle += sweepAngle;
    sweepAngle = std::abs(sweepAngle);
  }
  const bool full = sweepAngle == 360.0;
  const int n = std::max(Slices, 0);
  // On a full turn spoke n would fall on spoke 0 and is left out; an open sector of 4 slices needs
  // 5 spokes.
  const int spokes = full ? n : n + 1;
  std::vector<double> s(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> c(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 0; i <= n; ++i) {
    const double step = n == 0 ? 0.0 : (std::numbers::pi * sweepAngle / 180.0) * i / n;
    const double a = startAngle * std::numbers::pi / 180.0 + step;
    s[i] = std::sin(a);
    c[i] = std::cos(a);
  }
  if (full) {
    s[n] = s[0];
    c[n] = c[0];
  }
  const auto vertex = [&](int i, double r) { return TPoint3D{r * s[i], r * c[i], 0.0}; };
  // Equal radii reduce the shape to one arc. This case returns before loops is checked, so a loop
  // count of 0 throws only when the radii differ.
  if (innerRadius == outerRadius) {
    for (int i = 1; i <= n; ++i)
      if (aVisit(vertex(i - 1, innerRadius), vertex(i, innerRadius))) return true;
    return false;
  }
  RequireCount(loops);
  const auto radius = [&](int j) {
    return outerRadius - (static_cast<double>(j) / loops) * (outerRadius - innerRadius);
  };
  for (int j = 0; j <= loops; ++j)
    for (int i = 1; i <= n; ++i)
      if (aVisit(vertex(i - 1, radius(j)), vertex(i, radius(j)))) return true;
  for (int i = 0; i < spokes; ++i)
    for (int j = 1; j <= loops; ++j)
      if (aVisit(vertex(i, radius(j - 1)), vertex(i, radius(j)))) return true;
  return false;
}

// The touch test holds at the first edge that meets the rectangle, the inside test fails at
// the first edge that leaves it; aWalk walks the shape's edges and answers whether it stopped.
bool RectTest(bool aTouch, const TPoint& RectP1, const TPoint& RectP2, const coord_convert& mapfn,
              const Matrix& aMatrix, const std::function<bool(const TEdgeVisitor&)>& aWalk) {
  const TEdgeTest test = aTouch ? TouchEdge(RectP1, RectP2) : InsideEdge(RectP1, RectP2);
  // The visitor keeps a reference to test, so that has to be a named local lasting for the whole
  // walk. A walk that ends without stopping answers false, which equals aTouch only for the inside
  // test.
  return aWalk(Projecting(mapfn, aMatrix, test, aTouch)) == aTouch;
}

}  // namespace

core::TDblRect TCADEntityUtils::NormalizedRect(const TPoint& aRectP1, const TPoint& aRectP2) {
  core::TDblRect r;
  r.Left = std::min(aRectP1.x, aRectP2.x);
  r.Right = std::max(aRectP1.x, aRectP2.x);
  r.Top = std::min(aRectP1.y, aRectP2.y);
  r.Bottom = std::max(aRectP1.y, aRectP2.y);
  return r;
}

bool TCADEntityUtils::IsPointInRect(const core::TPoint2D& aP, const core::TDblRect& aRect) {
  return aRect.Left <= aP.x && aP.x <= aRect.Right && aRect.Top <= aP.y && aP.y <= aRect.Bottom;
}

bool TCADEntityUtils::IsTouchRect_Point(const TPoint& aPointP1, const TPoint& aRectP1,
                                        const TPoint& aRectP2) {
  // std::minmax returns references to its arguments. They stay valid here because they are fields
  // of the corner parameters; computed temporaries would leave L and R dangling.
  const auto [L, R] = std::minmax(aRectP1.x, aRectP2.x);
  const auto [T, B] = std::minmax(aRectP1.y, aRectP2.y);
  return L <= aPointP1.x && aPointP1.x <= R && T <= aPointP1.y && aPointP1.y <= B;
}

bool TCADEntityUtils::IsLineInRect(const TPoint& aLineP1, const TPoint& aLineP2,
                                   const TPoint& aRectP1, const TPoint& aRectP2) {
  const auto inside = [&](const TPoint& P) {
    // Lower bounds count as inside and upper ones do not: for corners (0, 0) and (10, 10) the
    // point (0, 9) passes and (10, 9) fails.
    return aRectP1.x <= P.x && P.x < aRectP2.x && aRectP1.y <= P.y && P.y < aRectP2.y;
  };
  return inside(aLineP1) && inside(aLineP2);
}

bool TCADEntityUtils::IsTouchRect_Line(const TPoint& aLineP1, const TPoint& aLineP2,
                                       const TPoint& aRectP1, const TPoint& aRectP2) {
  const auto [L, R] = std::minmax(aRectP1.x, aRectP2.x);
  const auto [T, B] = std::minmax(aRectP1.y, aRectP2.y);
  const std::int32_t x1 = aLineP1.x, y1 = aLineP1.y, x2 = aLineP2.x, y2 = aLineP2.y;
  // Extents first: most segments are far from the rectangle.
  if (x1 < x2) {
    if (x1 > R || x2 < L) return false;
  } else if (x1 < L || x2 > R) {
    return false;
  }
  if (y1 < y2) {
    if (y1 > B || y2 < T) return false;
  } else if (y1 < T || y2 > B) {
    return false;
  }
  // Differences in double: integer ones overflow for points far off screen.
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double dT = static_cast<double>(T) - y1;
  const double dB = static_cast<double>(B) - y1;
  const double dL = static_cast<double>(L) - x1;
  const double dR = static_cast<double>(R) - x1;
  // Once the extents overlap on both axes, the segment meets the rectangle just when its infinite
  // line does. The line is cut with the left, top and right sides; the bottom needs no test,
  // because a line entering there also meets another side. For the rectangle 0 to 10, the segment
  // (-8, 5) to (5, 18) gives y = 8 on the left against a limit dB = 5 and misses the other two
  // sides as well, so the answer is false.
  if (dx != 0.0) {
    const double y = dy / dx * dL;
    if (dT <= y && y <= dB) return true;
  }
  if (dy != 0.0) {
    const double x = dx / dy * dT;
    if (dL <= x && x <= dR) return true;
  }
  if (dx != 0.0) {
    const double y = dy / dx * dR;
    if (dT <= y && y <= dB) return true;
  }
  if (dx == 0.0 && dy == 0.0) return L <= x1 && x1 <= R && T <= y1 && y1 <= B;
  return false;
}

bool TCADEntityUtils::IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height,
                                           int Slices, int Stacks, const TPoint& RectP1,
                                           const TPoint& RectP2, const coord_convert& mapfn,
                                           const core::Matrix& Matrix) {
  return RectTest(true, RectP1, RectP2, mapfn, Matrix, [&](const TEdgeVisitor& aVisit) {
    return CylinderEdges(baseRadius, topRadius, Height, Slices, Stacks, aVisit);
  });
}

bool TCADEntityUtils::IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height,
                                            int Slices, int Stacks, const TPoint& RectP1,
                                            const TPoint& RectP2, const coord_convert& mapfn,
                                            const core::Matrix& Matrix) {
  return RectTest(false, RectP1, RectP2, mapfn, Matrix, [&](const TEdgeVisitor& aVisit) {
    return CylinderEdges(baseRadius, topRadius, Height, Slices, Stacks, aVisit);
  });
}

bool TCADEntityUtils::IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                       double sweepAngle, int Slices, int loops,
                                       const TPoint& RectP1, const TPoint& RectP2,
                                       const coord_convert& mapfn, const core::Matrix& Matrix) {
  return RectTest(true, RectP1, RectP2, mapfn, Matrix, [&](const TEdgeVisitor& aVisit) {
    return DiskEdges(innerRadius, outerRadius, startAngle, sweepAngle, Slices, loops, aVisit);
  });
}

bool TCADEntityUtils::IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                        double sweepAngle, int Slices, int loops,
                                        const TPoint& RectP1, const TPoint& RectP2,
                                        const coord_convert& mapfn, const core::Matrix& Matrix) {
  return RectTest(false, RectP1, RectP2, mapfn, Matrix, [&](const TEdgeVisitor& aVisit) {
    return DiskEdges(innerRadius, outerRadius, startAngle, sweepAngle, Slices, loops, aVisit);
  });
}

bool TCADEntityUtils::IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle,
                                        double EndAngle, int Rings, int Sides,
                                        const TPoint& RectP1, const TPoint& RectP2,
                                        const coord_convert& mapfn, const core::Matrix& Matrix) {
  RequireCount(Rings);
  RequireCount(Sides);
  // Single precision, as the torus is drawn.
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  const float a = static_cast<float>(startAngle) * std::numbers::pi_v<float> / 180.0f;
  float b = static_cast<float>(EndAngle) * std::numbers::pi_v<float> / 180.0f;
  // An end below the start means the sector passes through 0 degrees: from 350 to 10 the end
  // becomes 370, a sweep of 20 degrees.
  if (EndAngle < startAngle) b += kTwoPi;
  float theta = kTwoPi - a;
  // theta counts down from 2 pi - a while y takes the negated sine, so the points still run
  // counter-clockwise. For 350 to 10 with 4 rings each step is -5 degrees.
  const float dTheta = ((kTwoPi - b) - (kTwoPi - a)) / static_cast<float>(Rings);
  const float dPhi = kTwoPi / static_cast<float>(Sides);
  const TEdgeTest test = TouchEdge(RectP1, RectP2);
  const TEdgeVisitor visit = Projecting(mapfn, Matrix, test, true);
  const float minor = static_cast<float>(minorRadius);
  const float major = static_cast<float>(majorRadius);
  for (int ring = 0; ring < Rings; ++ring) {
    const float theta1 = theta + dTheta;
    const float c0 = std::cos(theta), s0 = std::sin(theta);
    const float c1 = std::cos(theta1), s1 = std::sin(theta1);
    float phi = 0.0f;
    for (int side = 0; side <= Sides; ++side) {
      // phi advances before use, so with 4 sides the angles are 90, 180, 270, 360 and 450 degrees;
      // the last repeats the first.
      phi += dPhi;
      const float d = major + minor * std::cos(phi);
      const float z = minor * std::sin(phi);
      if (visit(TPoint3D{c1 * d, -s1 * d, z}, TPoint3D{c0 * d, -s0 * d, z})) return true;
    }
    theta = theta1;
  }
  return false;
}

}  // namespace cad::entities
