#pragma once
// Where straight lines, planes, circles, arcs and bulge segments meet in 3D.
//
// Stateless free routines under snap, hatch and dimensions. A line of the circle family is a
// start point P and the vector D = end - start; circles, arcs and bulge segments are given by
// their centre in the object coordinate system (OCS) of their extrusion N, world directions and
// world result points. Arc angles are radians, counter-clockwise from the OCS X axis; a bulge
// segment runs counter-clockwise from S to E when Ccw is set, else from E to S. Result points
// are appended to a caller-owned list. The tolerances are those of each routine and absolute.

#include "core/base/tolerance.h"
#include "core/geometry/point3d.h"
#include "core/geometry/point3d_list.h"

namespace cad::geometry {

using core::Extended;
using core::TPoint3D;
using core::TPoint3DList;
using core::TPointList;

/// The plane A*x + B*y + C*z + D = 0.
struct TPlaneEquation {
  double A = 0.0;
  double B = 0.0;
  double C = 0.0;
  double D = 0.0;
};

/// a.x * b.y - b.x * a.y.
double Cross2D(const TPoint3D& a, const TPoint3D& b);

/// 0 no intersection, 1 one point (Pt set), 2 the line lies in the plane (Pt = P).
int IntersectLinePlane(const TPoint3D& P, const TPoint3D& Dir, const TPlaneEquation& Plane, TPoint3D& Pt);

/// Single precision; Dir and N unit vectors. Only hits strictly in front of P0 count.
bool IntersectRayPlaneCore(const TPoint3D& P0, const TPoint3D& Dir, const TPoint3D& Q, const TPoint3D& N,
                           TPoint3D& Pt);
/// Normalises Dir and N first; Pt is written only on a hit.
bool IntersectRayPlane(const TPoint3D& P0, const TPoint3D& Dir, const TPoint3D& N, const TPoint3D& Q, TPoint3D& Pt);

/// Closest approach of the lines P1-P2 and P3-P4 in extended precision. Pt is the closest point
/// on the first line; the lines meet when the squared distance to the fourth power is at most
/// 1e-5 (a distance of about 0.237, whatever the scale). With Segments, s and t must also lie
/// within [-Tol, 1 + Tol].
bool ClosestPointsLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                          TPoint3D& Pt, Extended& s, Extended& t, bool Segments, Extended Tol);
bool IntersectLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4, TPoint3D& Pt,
                      bool Segments, Extended Tol);

bool IntersectLineCircle(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                         TPoint3DList& List, bool Segment);
/// The circle's points, then every point of List that is not on the arc is deleted: callers
/// pass a list holding no other points.
bool IntersectLineArc(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                      double StartAngle, double EndAngle, TPoint3DList& List, bool Segment);
bool IntersectLineBulge(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                        const TPoint3D& S, const TPoint3D& E, bool Ccw, TPoint3DList& List, bool Segment);

/// The common line of the planes N1 . x = C1.z and N2 . x = C2.z: a point L0 and direction Ld.
bool IntersectPlanes(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, TPoint3D& L0,
                     TPoint3D& Ld);

bool IntersectCircles(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                      double R2, TPoint3DList& List);
/// True when List holds any point afterwards (points it held before count too).
bool IntersectCircleArc(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                        double R2, double StartAngle2, double EndAngle2, TPoint3DList& List);
bool IntersectCircleBulge(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                          double R2, const TPoint3D& S2, const TPoint3D& E2, bool Ccw2, TPoint3DList& List);
/// Append the points of the two full circles that lie on both curves.
bool IntersectArcs(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                   double R2, double StartAngle1, double EndAngle1, double StartAngle2, double EndAngle2,
                   TPoint3DList& List);
bool IntersectArcBulge(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                       double R2, double StartAngle1, double EndAngle1, const TPoint3D& S2, const TPoint3D& E2,
                       bool Ccw2, TPoint3DList& List);
bool IntersectBulges(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                     double R2, const TPoint3D& S1, const TPoint3D& E1, const TPoint3D& S2, const TPoint3D& E2,
                     bool Ccw1, bool Ccw2, TPoint3DList& List);

/// Empties List, then the points where the line P1-P2 meets the edges of the implicitly closed
/// polygon, each once.
bool IntersectLinePolygon(const TPoint3D& P1, const TPoint3D& P2, const TPointList& Polygon, TPoint3DList& List,
                          bool Segments);

}  // namespace cad::geometry
