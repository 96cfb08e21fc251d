#pragma once
// Section polygons and straight lines: cuts by a line (a neutral axis) or a rectangle, and
// the area integrals of what remains (area, centroid, second and third moments).
//
// Edges run from the previous vertex (x1, y1) to the current one (x2, y2), starting with the
// edge from the last vertex to the first; signs are those of a counter-clockwise polygon.

#include "core/base/enums.h"
#include "core/geometry/point2d.h"

#include <vector>

namespace core {

/// The straight line A*x + B*y + C = 0.
class TGerade {
 public:
  TGerade() = default;
  TGerade(double aA, double aB, double aC) : FA(aA), FB(aB), FC(aC) {}

  double A() const { return FA; }
  void SetA(double aValue) { FA = aValue; }
  double B() const { return FB; }
  void SetB(double aValue) { FB = aValue; }
  double C() const { return FC; }
  void SetC(double aValue) { FC = aValue; }

  /// A*x + B*y + C: its sign tells the side of the line, 0 on it.
  double Value(double x, double y) const { return FA * x + FB * y + FC; }
  double Value(const TPoint2D& P) const { return Value(P.x, P.y); }
  void SetKonstanten(double aA, double aB, double aC) {
    FA = aA;
    FB = aB;
    FC = aC;
  }
  void Clear() { SetKonstanten(0.0, 0.0, 0.0); }

 private:
  double FA = 0.0;
  double FB = 0.0;
  double FC = 0.0;
};

/// The area integrals of a polygon about a reference point.
struct TMomentValues {
  double INTx0y0 = 0.0;  // signed area
  double INTx1y0 = 0.0;
  double INTx0y1 = 0.0;
  double INTx2y0 = 0.0;
  double INTx1y1 = 0.0;
  double INTx0y2 = 0.0;
  double INTx3y0 = 0.0;
  double INTx2y1 = 0.0;
  double INTx1y2 = 0.0;
  double INTx0y3 = 0.0;
  TPoint2D SchwerPunkt;  // the centroid, absolute

  void ClearValues() { *this = TMomentValues(); }
};

SUITE_ENUM(TPointInPolygonRelationship, piInside, piOnEdge, piOutside)

/// A plane polygon, closed implicitly; it is the point list itself with all list operations.
class TPolygon : public std::vector<TPoint2D> {
 public:
  using std::vector<TPoint2D>::vector;

  /// Signed area: positive counter-clockwise, 0 when empty.
  double Flaeche() const;
  /// The centroid, for either orientation; (0, 0) when the area is zero.
  TPoint2D Schwerpunkt() const;
  /// Second moments about the horizontal and vertical through APoint, and the product moment.
  double Ix(const TPoint2D& APoint) const;
  double Iy(const TPoint2D& APoint) const;
  double Ixy(const TPoint2D& APoint) const;
  TMomentValues AllMomentValues(const TPoint2D& APoint) const;

  TPointInPolygonRelationship IsPointInPolygon(const TPoint2D& aPoint) const;

  /// aTarget := the part where ALine's value is at most 0, with crossing points where the
  /// value changes sign; an explicitly closed polygon gives an explicitly closed result.
  void CutAboveLine(const TGerade& ALine, TPolygon& aTarget) const;
  void CutAboveLine(const TGerade& ALine);
  /// aTarget := the part inside the rectangle (Bottom the lower y bound).
  void CutOutsideRect(const TDblRect& ARect, TPolygon& aTarget) const;
  void CutOutsideRect(const TDblRect& ARect);

  void Rotate(const TPoint2D& aCenter, double aAngleInDeg);
  /// Ascending by p . aVector (relative tolerance; ties in no defined order).
  void SortByVector(const TPoint2D& aVector);
};

}  // namespace core
