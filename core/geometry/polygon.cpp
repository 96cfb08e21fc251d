/*
 * Computes area integrals of a polygon as sums over its edges, and clips it by half planes.
 * ForEachEdge feeds the integral methods with edges relative to a chosen origin, each adding a
 * signed term, so clockwise outlines give negated integrals. CutOutsideRect is four successive
 * CutAboveLine calls, and the in-place overloads pass the polygon as its own target.
 */
#include "core/geometry/polygon.h"

#include "core/base/stable_sort.h"

#include <cmath>

namespace core {

namespace {

// Calls f(x1, y1, x2, y2) for every edge, coordinates relative to aOrigin.
template <class F>
void ForEachEdge(const std::vector<TPoint2D>& aPoints, const TPoint2D& aOrigin, F&& f) {
  const std::size_t n = aPoints.size();
  for (std::size_t i = 0; i < n; ++i) {
    // For i = 0 this wraps to the last vertex. A repeated closing point only adds an edge of zero
    // length, whose terms are zero, so the integrals are the same with or without it.
    const TPoint2D& p1 = aPoints[(i + n - 1) % n];
    const TPoint2D& p2 = aPoints[i];
    f(p1.x - aOrigin.x, p1.y - aOrigin.y, p2.x - aOrigin.x, p2.y - aOrigin.y);
  }
}

}  // namespace

// Shoelace sum: the square from (0,0) to (2,2) gets 4 from its right edge and 4 from its top edge,
// and half of 8 is 4.
double TPolygon::Flaeche() const {
  double s = 0.0;
  ForEachEdge(*this, ZeroPoint2D, [&](double x1, double y1, double x2, double y2) { s += x1 * y2 - x2 * y1; });
  return s / 2.0;
}

TPoint2D TPolygon::Schwerpunkt() const {
  const double area = Flaeche();
  if (IsZero(area)) return ZeroPoint2D;
  double sx = 0.0, sy = 0.0;
  ForEachEdge(*this, ZeroPoint2D, [&](double x1, double y1, double x2, double y2) {
    const double c = x1 * y2 - x2 * y1;
    sx += (x1 + x2) * c;
    sy += (y1 + y2) * c;
  });
  // The sums carry the same sign as the area, so the division cancels the orientation. For the
  // square from (0,0) to (2,2), sx is 24 and 24 / (6 * 4) = 1.
  return {sx / (6.0 * area), sy / (6.0 * area)};
}

// Integral of y squared about the horizontal through APoint. The square from (0,0) to (2,2) about
// the origin sums to 64, and 64 / 12 = 5.33.
double TPolygon::Ix(const TPoint2D& APoint) const {
  double s = 0.0;
  ForEachEdge(*this, APoint, [&](double x1, double y1, double x2, double y2) {
    s += (y1 * y1 + y1 * y2 + y2 * y2) * (x1 * y2 - x2 * y1);
  });
  return s / 12.0;
}

double TPolygon::Iy(const TPoint2D& APoint) const {
  double s = 0.0;
  ForEachEdge(*this, APoint, [&](double x1, double y1, double x2, double y2) {
    s += (x1 * x1 + x1 * x2 + x2 * x2) * (x1 * y2 - x2 * y1);
  });
  return s / 12.0;
}

double TPolygon::Ixy(const TPoint2D& APoint) const {
  double s = 0.0;
  ForEachEdge(*this, APoint, [&](double x1, double y1, double x2, double y2) {
    s += (x1 * y2 - x2 * y1) * (x1 * y2 + 2 * x1 * y1 + 2 * x2 * y2 + x2 * y1);
  });
  return s / 24.0;
}

// INTxpyq is the integral of x^p * y^q relative to APoint, gathered in one pass with the constant
// divisors applied after it. About the same point INTx0y2 matches Ix, INTx2y0 matches Iy and
// INTx1y1 matches Ixy.
TMomentValues TPolygon::AllMomentValues(const TPoint2D& APoint) const {
  TMomentValues m;
  if (empty()) return m;
  ForEachEdge(*this, APoint, [&](double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, c = x1 * y2 - x2 * y1;
    const double sx = x1 + x2, sy = y1 + y2;
    m.INTx0y0 += sx * dy;
    m.INTx1y0 += (x1 * x1 + x1 * x2 + x2 * x2) * dy;
    m.INTx0y1 -= (y1 * y1 + y1 * y2 + y2 * y2) * dx;
    m.INTx2y0 += (x1 * x1 * x1 + x1 * x1 * x2 + x1 * x2 * x2 + x2 * x2 * x2) * dy;
    m.INTx1y1 += (x1 * y1 + x2 * y2 + sx * sy) * c;
    m.INTx0y2 -= (y1 * y1 * y1 + y1 * y1 * y2 + y1 * y2 * y2 + y2 * y2 * y2) * dx;
    m.INTx3y0 += (x1 * x1 * x1 * x1 + x1 * x1 * x1 * x2 + x1 * x1 * x2 * x2 + x1 * x2 * x2 * x2 +
                  x2 * x2 * x2 * x2) * dy;
    m.INTx2y1 += ((2 * x1 * x1 + sx * sx) * y1 + (2 * x2 * x2 + sx * sx) * y2) * c;
    m.INTx1y2 += ((2 * y1 * y1 + sy * sy) * x1 + (2 * y2 * y2 + sy * sy) * x2) * c;
    m.INTx0y3 -= (y1 * y1 * y1 * y1 + y1 * y1 * y1 * y2 + y1 * y1 * y2 * y2 + y1 * y2 * y2 * y2 +
                  y2 * y2 * y2 * y2) * dx;
  });
  m.INTx0y0 /= 2;
  m.INTx1y0 /= 6;
  m.INTx0y1 /= 6;
  m.INTx2y0 /= 12;
  m.INTx1y1 /= 24;
  m.INTx0y2 /= 12;
  m.INTx3y0 /= 20;
  m.INTx2y1 /= 60;
  m.INTx1y2 /= 60;
  m.INTx0y3 /= 20;
  // The quotients are relative to APoint, so it is added back. With zero area SchwerPunkt keeps
  // its default.
  if (!IsZero(m.INTx0y0))
    m.SchwerPunkt = APoint + TPoint2D(m.INTx1y0 / m.INTx0y0, m.INTx0y1 / m.INTx0y0);
  return m;
}

// The edge test comes before the crossing test, so a boundary point returns at once and the parity
// only decides between inside and outside.
TPointInPolygonRelationship TPolygon::IsPointInPolygon(const TPoint2D& aPoint) const {
  int r = 1;
  const std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint2D& pi = (*this)[i];
    const TPoint2D& pj = (*this)[(i + n - 1) % n];
    if (aPoint.IsOnLineSegment(pj, pi)) return TPointInPolygonRelationship::piOnEdge;
    const double x = aPoint.x, y = aPoint.y;
    if ((pj.y <= y && y < pi.y && (pj.y - pi.y) * (x - pi.x) > (y - pi.y) * (pj.x - pi.x)) ||
        (pi.y <= y && y < pj.y && (pj.y - pi.y) * (x - pi.x) < (y - pi.y) * (pj.x - pi.x)))
      r = -r;
  }
  return r == -1 ? TPointInPolygonRelationship::piInside : TPointInPolygonRelationship::piOutside;
}

void TPolygon::CutAboveLine(const TGerade& ALine, TPolygon& aTarget) const {
  // Clearing the target would wipe the source, so the cut goes to a temporary and is swapped in.
  if (&aTarget == this) {
    TPolygon result;
    CutAboveLine(ALine, result);
    aTarget.swap(result);
    return;
  }
  aTarget.clear();
  if (empty()) return;
  const std::size_t n = size();
  aTarget.reserve(n + 2);  // a convex polygon gains at most one corner, and the closing one
  // Starting with the value at the last vertex matches the first edge, which runs from last to
  // first.
  double fPrev = ALine.Value(back());
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint2D& p = (*this)[i];
    const TPoint2D& q = (*this)[(i + n - 1) % n];
    const double f = ALine.Value(p);
    // Strictly negative, so a vertex lying on the line makes no crossing point; the f <= 0 test
    // below adds it once.
    if (fPrev * f < 0) {
      const double a = std::fabs(f), b = std::fabs(fPrev);
      // Each end is weighted by the other's distance: values -1 at q and 3 at p give (3q + p) / 4,
      // a quarter of the way from q.
      aTarget.push_back((q * a + p * b) / (a + b));
    }
    if (f <= 0) aTarget.push_back(p);
    fPrev = f;
  }
  if (!aTarget.empty() && IsZero(front().Distance(back())) && !IsZero(aTarget.front().Distance(aTarget.back())))
    aTarget.push_back(aTarget.front());
}

void TPolygon::CutAboveLine(const TGerade& ALine) { CutAboveLine(ALine, *this); }

// Only the first cut reads this polygon; the others narrow aTarget in place, so their order after
// it is free.
void TPolygon::CutOutsideRect(const TDblRect& ARect, TPolygon& aTarget) const {
  CutAboveLine(TGerade(-1, 0, ARect.Left), aTarget);  // keeps x >= Left
  aTarget.CutAboveLine(TGerade(1, 0, -ARect.Right));  // x <= Right
  aTarget.CutAboveLine(TGerade(0, -1, ARect.Bottom)); // y >= Bottom
  aTarget.CutAboveLine(TGerade(0, 1, -ARect.Top));    // y <= Top
}

void TPolygon::CutOutsideRect(const TDblRect& ARect) { CutOutsideRect(ARect, *this); }

void TPolygon::Rotate(const TPoint2D& aCenter, double aAngleInDeg) {
  for (TPoint2D& p : *this) p = p.Rotate(aCenter, aAngleInDeg);
}

// Vertex order is the outline, so sorting generally changes the shape the other methods see.
// Equality within a tolerance is not transitive, so this comparison is not the strict weak order
// std::sort requires.
void TPolygon::SortByVector(const TPoint2D& aVector) {
  SafeStableSort(begin(), end(), [&](const TPoint2D& a, const TPoint2D& b) {
    return CompareValue(a.Dot(aVector), b.Dot(aVector)) < 0;
  });
}

}  // namespace core
