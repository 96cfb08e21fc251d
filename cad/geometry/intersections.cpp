/*
 * Computes the common points of lines, planes, circles, arcs and bulge segments in closed form,
 * with no state kept between calls. The arc and bulge routines first intersect the full circles,
 * then keep the points that pass the side test of TChord, so an arc and a bulge segment differ
 * only in how their chord is built. Circles in crossing planes are reduced to the line both planes
 * share, which is cut with each circle in turn. Centres and chord ends are OCS values while lines
 * and results are world values, so points pass through ToOcs before a test and through ToWcs
 * before they are stored.
 */
#include "cad/geometry/intersections.h"

#include <cmath>
#include <exception>

namespace cad::geometry {

namespace {

// Arc angles arrive in radians, but NewPointPolar is handed degrees.
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
// The side test of the line-arc filter; every other arc and bulge filter takes kArcEps.
constexpr double kLineArcEps = 1e-5;
constexpr double kArcEps = 1e-10;

// For the world Z extrusion the OCS and the world system coincide, so both conversions below
// return the point unchanged and add no rounding.
bool IsWorldZ(const TPoint3D& N) { return N.Equals(core::UnitZ3D, 0.0f); }

TPoint3D ToOcs(const TPoint3D& P, const TPoint3D& N) { return IsWorldZ(N) ? P : P.FromWcsToOcs(N); }
TPoint3D ToWcs(const TPoint3D& P, const TPoint3D& N) { return IsWorldZ(N) ? P : P.FromOcsToWcs(N); }

// The chord of an arc or bulge segment, ordered so that the curve runs counter-clockwise from S
// to E in its OCS.
struct TChord {
  TPoint3D S;
  TPoint3D E;

  // C is the OCS centre, so both chord ends are OCS points too and may be compared with the output
  // of ToOcs without further conversion.
  static TChord OfArc(const TPoint3D& C, double R, double StartAngle, double EndAngle) {
    return {C.NewPointPolar(R, StartAngle * kRadToDeg), C.NewPointPolar(R, EndAngle * kRadToDeg)};
  }
  // A clockwise segment from S to E covers the same points as a counter-clockwise one from E to S,
  // so swapping the ends leaves Holds a single case to handle.
  static TChord OfBulge(const TPoint3D& S, const TPoint3D& E, bool Ccw) { return Ccw ? TChord{S, E} : TChord{E, S}; }

  // Q, a point of the curve's circle in its OCS, lies on the curve. A chord of length 0 (a
  // full circle) keeps every point.
  bool Holds(const TPoint3D& Q, double aEps) const {
    // A curve running counter-clockwise from S to E lies to the right of its chord, where this
    // product is positive. On the unit circle with S = (1,0) and E = (0,1), the point
    // (0.707,0.707) gives about 0.414 and stays, while (-1,0) gives -2 and goes. The end points
    // give 0, which is why the tolerance is needed. Only the side is tested: Q must already be on
    // the circle.
    const double c = Cross2D(Q.Subtract(S), E.Subtract(S));
    return c > 0.0 || std::fabs(c) <= aEps;
  }
};

// Rounds to 8 decimal places, halves away from zero.
double RoundTo8(double aValue) { return std::round(aValue * 1e8) / 1e8; }

bool LineChord(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
               const TChord& aChord, double aEps, TPoint3DList& List, bool Segment) {
  if (!IntersectLineCircle(P, D, C, N, R, List, Segment)) return false;
  // Runs backwards so that a deletion does not shift the indices still to be visited.
  for (int i = List.Count() - 1; i >= 0; --i)
    if (!aChord.Holds(ToOcs(List[i], N), aEps)) List.Delete(i);
  return List.Count() > 0;
}

bool CircleChord(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1, double R2,
                 const TChord& aChord2, TPoint3DList& List) {
  // The circle's points go into a list of their own, so the arc filter never touches points the
  // caller already had.
  TPoint3DList found;
  IntersectCircles(C1, N1, C2, N2, R1, R2, found);
  for (const TPoint3D& p : found)
    if (aChord2.Holds(ToOcs(p, N2), kArcEps)) List.Add(p);
  return List.Count() > 0;
}

// The points of both full circles that lie on both curves are appended; the caller's points
// stay.
bool ChordChord(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1, double R2,
                const TChord& aChord1, const TChord& aChord2, TPoint3DList& List) {
  TPoint3DList found;
  if (!IntersectCircles(C1, N1, C2, N2, R1, R2, found)) return false;
  bool any = false;
  for (const TPoint3D& p : found) {
    // The two curves may have different extrusions, so the world point is converted once into the
    // OCS of each.
    if (aChord1.Holds(ToOcs(p, N1), kArcEps) && aChord2.Holds(ToOcs(p, N2), kArcEps)) {
      List.Add(p);
      any = true;
    }
  }
  return any;
}

}  // namespace

// Uses x and y only. The result is positive when b lies counter-clockwise from a, and 0 when they
// are parallel in the XY plane.
double Cross2D(const TPoint3D& a, const TPoint3D& b) { return a.x * b.y - b.x * a.y; }

int IntersectLinePlane(const TPoint3D& P, const TPoint3D& Dir, const TPlaneEquation& Plane, TPoint3D& Pt) {
  // An exception from the vector operations is answered as no intersection, not passed on.
  try {
    const TPoint3D dir = Dir.Normalize();
    const TPoint3D normal(Plane.A, Plane.B, Plane.C);
    const double den = dir.Dot(normal.Normalize());
    const double value = Plane.A * P.x + Plane.B * P.y + Plane.C * P.z + Plane.D;
    // Both vectors are normalised, so den is the cosine between line and normal, and a value near
    // 0 means the line runs parallel to the plane. P itself then decides between a line in the
    // plane and no contact.
    if (std::fabs(den) <= 1e-12) {
      if (std::fabs(value) <= 1e-16) {
        Pt = P;
        return 2;
      }
      return 0;
    }
    // value still carries the length of the normal, so it is divided out here and t becomes a
    // distance along the unit direction. For the plane 2z - 10 = 0, P at the origin and Dir =
    // (0,0,1): value = -10, den = 1, t = 10 / (2 * 1) = 5, so Pt = (0,0,5).
    const double t = -value / (normal.VectorLength() * den);
    if (!std::isfinite(t)) return 0;
    Pt = P.Add(dir.Scale(t));
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

bool IntersectRayPlaneCore(const TPoint3D& P0, const TPoint3D& Dir, const TPoint3D& Q, const TPoint3D& N,
                           TPoint3D& Pt) {
  const float den = static_cast<float>(Dir.Dot(N));
  // A ray parallel to the plane is no hit, even when it lies in the plane.
  if (den >= -1e-30f && den <= 1e-30f) return false;
  const float inverse = 1.0f / den;
  const float t = static_cast<float>(Q.Subtract(P0).Dot(N)) * inverse;
  // A start point in the plane gives t = 0 and does not count. From (0,0,10) towards (0,0,-1) onto
  // z = 0, den = -1 and t = 10; with the direction reversed t = -10 and there is no hit.
  if (t <= 0.0f) return false;
  Pt = P0.Add(Dir.Scale(t));
  return true;
}

bool IntersectRayPlane(const TPoint3D& P0, const TPoint3D& Dir, const TPoint3D& N, const TPoint3D& Q, TPoint3D& Pt) {
  TPoint3D hit;
  // The core takes Q before N, the reverse of this routine's order. Both are TPoint3D, so the
  // compiler does not notice a swap.
  if (!IntersectRayPlaneCore(P0, Dir.Normalize(), Q, N.Normalize(), hit)) return false;
  Pt = hit;
  return true;
}

bool ClosestPointsLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4,
                          TPoint3D& Pt, Extended& s, Extended& t, bool Segments, Extended Tol) {
  // A line given by two equal points has no direction; this also keeps a, the divisor of the
  // parallel case, from being 0.
  if (P1.Equals(P2, 0.0f) || P3.Equals(P4, 0.0f)) return false;
  const TPoint3D u = P2.Subtract(P1);
  const TPoint3D v = P4.Subtract(P3);
  const TPoint3D w = P1.Subtract(P3);
  const Extended a = u.Dot80(u);
  const Extended b = -u.Dot80(v);
  const Extended c = v.Dot80(v);
  const Extended d = u.Dot80(w);
  const Extended e = w.Dot80(w);
  const Extended det = std::fabs(a * c - b * b);
  Extended ss;
  Extended tt;
  Extended q;
  bool ok;
  // Minimises the squared distance q between P1 + s*u and P3 + t*v by solving a*s + b*t = -d and
  // b*s + c*t = -f. For (0,0,0)-(4,0,0) and (1,-1,0)-(1,1,0): a = 16, b = 0, c = 4, d = -4, f =
  // -2, det = 64, so s = 0.25, t = 0.5, q = 0 and Pt = (1,0,0).
  if (det >= 1e-5L) {
    const Extended f = -w.Dot80(v);
    ss = (b * f - c * d) / det;
    tt = (b * d - a * f) / det;
    q = (a * ss + b * tt + 2 * d) * ss + (b * ss + c * tt + 2 * f) * tt + e;
    ok = true;
  } else {
    // Nearly parallel lines have no single closest pair, so t is fixed at 0 and P3 is projected
    // onto the first line. The lines count as meeting only when P3 practically lies on it.
    ss = -d / a;
    tt = 0;
    q = d * ss + e;
    ok = std::fabs(q) <= 1e-16L;
  }
  if (q * q * q * q > 1e-5L) return false;
  // Pt, s and t are written before the last checks, so they can change although the answer is
  // false.
  Pt = {static_cast<double>(P1.x + u.x * ss), static_cast<double>(P1.y + u.y * ss),
        static_cast<double>(P1.z + u.z * ss)};
  s = ss;
  t = tt;
  if (!Segments) return ok;
  return ok && ss >= -Tol && ss <= 1 + Tol && tt >= -Tol && tt <= 1 + Tol;
}

bool IntersectLines3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, const TPoint3D& P4, TPoint3D& Pt,
                      bool Segments, Extended Tol) {
  Extended s;
  Extended t;
  return ClosestPointsLines3D(P1, P2, P3, P4, Pt, s, t, Segments, Tol);
}

bool IntersectLineCircle(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                         TPoint3DList& List, bool Segment) {
  const TPoint3D p = ToOcs(P, N);
  const TPoint3D d = ToOcs(D, N);
  // The in-plane case: start point and direction both keep to the circle's elevation in its OCS.
  if (std::fabs(p.z - C.z) <= 1e-5 && std::fabs(d.z) <= 1e-5) {
    const TPoint3D v = p.Subtract(C);
    const double a = d.Norm();
    if (a == 0.0) return false;  // a line of one point has no direction
    const double dv = d.Dot(v);
    // Quarter discriminant of a*t^2 + 2*dv*t + (|v|^2 - R^2) = 0; Norm() serves as the squared
    // length here. For P = (-2,0), D = (4,0) and the unit circle at the origin: a = 16, dv = -8,
    // disc = 16, so t1 = 0.75 and t2 = 0.25, the points (1,0) and (-1,0).
    const double disc = dv * dv - (v.Norm() - R * R) * a;
    if (std::fabs(disc) > 1e-12 && disc <= 0.0) return false;
    // A discriminant within rounding of 0, on either side, becomes exactly 0, so a tangent yields
    // two equal parameters and the Contains test below drops the second point.
    const double root = std::sqrt(std::fabs(RoundTo8(disc)));
    const double t1 = (-dv + root) / a;
    const double t2 = (-dv - root) / a;
    const TPoint3D q1 = ToWcs(p.Add(d.Scale(t1)), N);
    const TPoint3D q2 = ToWcs(p.Add(d.Scale(t2)), N);
    // t runs from 0 at P to 1 at P + D, so the margin is a fraction of the segment's length.
    const bool ok1 = !Segment || (t1 >= -1e-5 && t1 <= 1.00001);
    const bool ok2 = !Segment || (t2 >= -1e-5 && t2 <= 1.00001);
    if (ok1) List.Add(q1);
    if (ok2 && !List.Contains(q2)) List.Add(q2);  // a tangent gives one point
    return ok1 || ok2;
  }
  // A line that leaves the plane can meet the circle only where it pierces that plane, so the hit
  // counts when its distance from the centre matches R.
  TPoint3D hit;
  if (!IntersectRayPlane(p, d.Normalize(), core::UnitZ3D, C, hit)) return false;
  if (std::fabs(C.Subtract(hit).VectorLength() - R) > 1e-5) return false;
  List.Add(ToWcs(hit, N));
  return true;
}

bool IntersectLineArc(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                      double StartAngle, double EndAngle, TPoint3DList& List, bool Segment) {
  return LineChord(P, D, C, N, R, TChord::OfArc(C, R, StartAngle, EndAngle), kLineArcEps, List, Segment);
}

bool IntersectLineBulge(const TPoint3D& P, const TPoint3D& D, const TPoint3D& C, const TPoint3D& N, double R,
                        const TPoint3D& S, const TPoint3D& E, bool Ccw, TPoint3DList& List, bool Segment) {
  return LineChord(P, D, C, N, R, TChord::OfBulge(S, E, Ccw), kArcEps, List, Segment);
}

bool IntersectPlanes(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, TPoint3D& L0,
                     TPoint3D& Ld) {
  if (N1.Equals(N2, 0.0f)) return false;
  const double d1 = C1.z;
  const double d2 = C2.z;
  const double m11 = N1.Dot(N1);
  const double m22 = N2.Dot(N2);
  const double m12 = N1.Dot(N2);
  const double det = m11 * m22 - m12 * m12;
  // Opposite normals leave det 0: a division by zero, which answers false.
  if (det == 0.0) return false;
  // Solves for the point k1*N1 + k2*N2 that satisfies both plane equations. With N1 = (0,0,1),
  // C1.z = 2 and N2 = (1,0,0), C2.z = 3: det = 1, k1 = 2, k2 = 3, so L0 = (3,0,2) and Ld =
  // (0,1,0).
  const double k1 = (d1 * m22 - d2 * m12) / det;
  const double k2 = (d2 * m11 - d1 * m12) / det;
  if (!std::isfinite(k1) || !std::isfinite(k2)) return false;
  Ld = N1.Cross(N2);
  L0 = N1.Scale(k1).Add(N2.Scale(k2));
  return true;
}

bool IntersectCircles(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                      double R2, TPoint3DList& List) {
  if (N1.Equals(N2, 0.0f) || N2.Equals(N1.Negate(), 0.0f)) {
    const bool sameNormal = N2.Equals(N1, 0.0f);
    const TPoint3D c2 = sameNormal ? C2 : ToOcs(ToWcs(C2, N2), N1);
    // Parallel planes at different elevations have no common point. With the same normal both
    // elevations are stored numbers; opposite normals go through an OCS round trip that is
    // exact only to about 1e-7, so they take the tolerance a line takes to lie in a plane.
    if (std::fabs(c2.z - C1.z) > (sameNormal ? 1e-10 : 1e-5)) return false;
    const TPoint3D V = c2.Subtract(C1);
    const double dist = V.VectorLength();
    if (std::fabs(dist - R1 - R2) <= 1e-10) {
      // Touching from outside: the point divides the centre line in the ratio of the radii.
      List.Add(ToWcs(C1.Add(V.Scale(R1 / (R1 + R2))), N1));
      return true;
    }
    if (std::fabs(dist - std::fabs(R1 - R2)) <= 1e-10) {
      // Equal centres at this stage mean equal radii, so the circles coincide and have no single
      // common point; the division by R1 - R2 below would also be by 0.
      if (C1.Equals(c2, 0.0f)) return false;
      // Touching from inside. R1 = 3, R2 = 1 and distance 2 give the factor 1.5, 3 units from C1
      // beyond C2; with R1 < R2 the factor is negative and the point lies on the far side of C1.
      List.Add(ToWcs(C1.Add(V.Scale(R1 / (R1 - R2))), N1));
      return true;
    }
    if (std::fabs(R1 - R2) <= dist && dist <= R1 + R2) {
      // k locates the common chord along V and h is half its length, both as fractions of dist. R1
      // = R2 = 5 with centres (0,0) and (6,0) give k = 1/2 and h = 2/3, hence (3,-4) and (3,4).
      const double k = ((R1 * R1 - R2 * R2) / (dist * dist) + 1.0) * 0.5;
      // Rounding may leave the radicand a hair below 0 next to the touching cases.
      const double h = std::sqrt(std::max(0.0, R1 * R1 / (dist * dist) - k * k));
      const TPoint3D W(V.y, -V.x, 0.0);
      const TPoint3D base = C1.Add(V.Scale(k));
      List.Add(ToWcs(base.Add(W.Scale(h)), N1));
      List.Add(ToWcs(base.Subtract(W.Scale(h)), N1));
      return true;
    }
    return false;
  }
  TPoint3D L0;
  TPoint3D Ld;
  if (!IntersectPlanes(C1, N1, C2, N2, L0, Ld)) return false;
  TPoint3DList L1;
  TPoint3DList L2;
  // The line through L0 is unbounded, so the segment limits are switched off.
  if (!IntersectLineCircle(L0, Ld, C1, N1, R1, L1, false)) return false;
  if (!IntersectLineCircle(L0, Ld, C2, N2, R2, L2, false)) return false;
  const auto same = [](const TPoint3D& a, const TPoint3D& b) { return a.Equals(b, 1e-5f); };
  // Only points added from here on count for the answer, unlike in the circle-arc routines.
  const int before = List.Count();
  if (L1.Count() == 2 && L2.Count() == 2) {
    if (same(L1[0], L2[0]) || same(L1[0], L2[1])) List.Add(L1[0]);
    if (same(L1[1], L2[0]) || same(L1[1], L2[1])) List.Add(L1[1]);
  } else if (L1.Count() == 2 && L2.Count() == 1) {
    if (same(L1[0], L2[0])) List.Add(L1[0]);
    if (same(L1[1], L2[0])) List.Add(L1[1]);
  } else if (L1.Count() == 1 && L2.Count() == 2) {
    if (same(L1[0], L2[0])) List.Add(L1[0]);
    if (same(L1[0], L2[1])) List.Add(L1[0]);
  } else if (L1.Count() == 1 && L2.Count() == 1) {
    if (same(L1[0], L2[0])) List.Add(L1[0]);
  }
  return List.Count() > before;
}

bool IntersectCircleArc(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                        double R2, double StartAngle2, double EndAngle2, TPoint3DList& List) {
  return CircleChord(C1, N1, C2, N2, R1, R2, TChord::OfArc(C2, R2, StartAngle2, EndAngle2), List);
}

bool IntersectCircleBulge(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                          double R2, const TPoint3D& S2, const TPoint3D& E2, bool Ccw2, TPoint3DList& List) {
  // S2 and E2 must be OCS points, and C2 and R2 must describe the circle through them; nothing
  // here checks that.
  return CircleChord(C1, N1, C2, N2, R1, R2, TChord::OfBulge(S2, E2, Ccw2), List);
}

bool IntersectArcs(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                   double R2, double StartAngle1, double EndAngle1, double StartAngle2, double EndAngle2,
                   TPoint3DList& List) {
  return ChordChord(C1, N1, C2, N2, R1, R2, TChord::OfArc(C1, R1, StartAngle1, EndAngle1),
                    TChord::OfArc(C2, R2, StartAngle2, EndAngle2), List);
}

bool IntersectArcBulge(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                       double R2, double StartAngle1, double EndAngle1, const TPoint3D& S2, const TPoint3D& E2,
                       bool Ccw2, TPoint3DList& List) {
  return ChordChord(C1, N1, C2, N2, R1, R2, TChord::OfArc(C1, R1, StartAngle1, EndAngle1),
                    TChord::OfBulge(S2, E2, Ccw2), List);
}

bool IntersectBulges(const TPoint3D& C1, const TPoint3D& N1, const TPoint3D& C2, const TPoint3D& N2, double R1,
                     double R2, const TPoint3D& S1, const TPoint3D& E1, const TPoint3D& S2, const TPoint3D& E2,
                     bool Ccw1, bool Ccw2, TPoint3DList& List) {
  return ChordChord(C1, N1, C2, N2, R1, R2, TChord::OfBulge(S1, E1, Ccw1), TChord::OfBulge(S2, E2, Ccw2), List);
}

bool IntersectLinePolygon(const TPoint3D& P1, const TPoint3D& P2, const TPointList& Polygon, TPoint3DList& List,
                          bool Segments) {
  List.Clear();
  const std::size_t n = Polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint3D& a = Polygon[i];
    const TPoint3D& b = Polygon[(i + 1) % n];  // the last edge closes the loop
    TPoint3D pt;
    Extended s;
    Extended t;
    // The test on t keeps each polygon edge bounded even when Segments is false and P1-P2 counts
    // as an endless line. IndexOf drops the second find of a corner shared by two edges. Repeated
    // neighbouring vertices form an edge without length, which contributes nothing.
    if (ClosestPointsLines3D(P1, P2, a, b, pt, s, t, Segments, 1e-10L) && t >= -1e-8L && t <= 1.00000001L &&
        List.IndexOf(pt) == -1)
      List.Add(pt);
  }
  return List.Count() > 0;
}

}  // namespace cad::geometry
