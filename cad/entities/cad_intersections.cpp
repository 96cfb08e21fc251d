/*
 * Finds the world points where two drawing entities meet by reducing each one to TPiece values or,
 * for an ellipse, to a TEllipseFrame. For members that are entities, PlacementOf settles the block
 * matrix first. The builders then apply it, so the later steps see placed geometry: straight ends
 * in world coordinates, curve centres in the OCS of the carried normal. MeetAll pairs the pieces
 * and passes each pair by kind to a core routine, while MeetEllipse solves ellipse pairs here,
 * with a quadratic for straight pieces and a root search for curved ones. Line-line and line-plane
 * pairs skip both and call one core routine directly. Lists are appended to and not cleared, so
 * one list can collect the hits of several calls.
 */
#include "cad/entities/cad_intersections.h"

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_ellipse.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_face.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_lwpolyline.h"
#include "cad/entities/cad_polyline.h"
#include "cad/geometry/intersections.h"
#include "core/geometry/vertex_list.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace cad::entities {

using core::Matrix;
using core::TPoint3DList;
namespace geo = cad::geometry;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Serves two purposes: the tolerance handed to IntersectLines3D, and the slack on the line
// parameter in MeetEllipseStraight, where it is a fraction of the segment's length and not a
// distance.
constexpr double kLineTol = 1e-10;
// At or below this size a bulge counts as straight. The radius of a bulge arc grows without bound
// as the bulge nears zero, so such a segment must not reach BulgeToArc.
constexpr double kZeroBulge = 1e-12;

// Compared with zero tolerance, so a normal that is merely close to world Z still goes through the
// full OCS conversion. ToWcs and ToOcs undo each other only when both are given the same normal.
bool IsWorldZ(const TPoint3D& N) { return N.Equals(core::UnitZ3D, 0.0f); }
TPoint3D ToWcs(const TPoint3D& P, const TPoint3D& N) { return IsWorldZ(N) ? P : P.FromOcsToWcs(N); }
TPoint3D ToOcs(const TPoint3D& P, const TPoint3D& N) { return IsWorldZ(N) ? P : P.FromWcsToOcs(N); }

// The extrusion carried through a placement as the difference of two transformed points.
TPoint3D CarriedNormal(const TPoint3D& N, const Matrix& M) {
  // Transforming the origin as well and subtracting it cancels the translation of M. Without that,
  // a block inserted far from the origin would tilt the normal towards its insertion point.
  return core::PointTransformHomogeneous(N, M).Subtract(core::PointTransformHomogeneous({}, M)).Normalize();
}

// An OCS point of normal N placed by M, as an OCS point of the carried normal Nb.
TPoint3D PlaceOcs(const TPoint3D& P, const TPoint3D& N, const Matrix& M, const TPoint3D& Nb) {
  // The point goes from the OCS of N to world, through M, and into the OCS of Nb. Nb has to be
  // CarriedNormal(N, M), because the result is later read back with that normal.
  return ToOcs(core::PointTransformHomogeneous(ToWcs(P, N), M), Nb);
}

TPoint3D PlaceWcs(const TPoint3D& P, const std::optional<Matrix>& M) {
  return M ? core::PointTransformHomogeneous(P, *M) : P;
}

// One piece of a curve: a straight segment between world points, or a circle, an arc or a bulge
// arc with its centre in the OCS of its normal N.
struct TPiece {
  // The order of the enumerators matters: MeetCurves compares them to put the simpler curve first,
  // and its last branch relies on Bulge being the highest.
  enum TKind { Straight, Circle, Arc, Bulge } Kind = Straight;
  TPoint3D A, B;     // Straight: the world ends
  bool Bounded = true;  // Straight: only between its ends
  TPoint3D C, N;     // the circle family: centre (OCS) and normal
  double R = 0.0;
  double S = 0.0, E = 0.0;  // Arc: angles in radians
  TPoint3D CS, CE;          // Bulge: the chord ends in the OCS of N
  // Tells whether the bulge arc runs counter-clockwise from CS to CE. Chord swaps the ends when it
  // does not.
  bool Ccw = true;

  bool IsCurve() const { return Kind != Straight; }
  // The chord the curve runs counter-clockwise over, in its OCS (a full circle has none).
  void Chord(TPoint3D& aS, TPoint3D& aE) const {
    if (Kind == Arc) {
      // NewPointPolar is given degrees here while S and E are kept in radians, so a start angle of
      // pi/2 goes in as 90.
      aS = C.NewPointPolar(R, S * 180.0 / std::numbers::pi);
      aE = C.NewPointPolar(R, E * 180.0 / std::numbers::pi);
    } else if (Kind == Bulge) {
      // A clockwise arc from CS to CE covers the same points as a counter-clockwise one from CE to
      // CS, so after the swap Holds needs a single side test for both directions.
      aS = Ccw ? CS : CE;
      aE = Ccw ? CE : CS;
    } else {
      aS = aE = C;
    }
  }
  // A world point of the piece's circle lies on the piece (the core routines' side test).
  bool Holds(const TPoint3D& aWorld) const {
    if (Kind == Circle) return true;
    TPoint3D s, e;
    Chord(s, e);
    // The point is brought into the piece's own OCS, so the caller may have found it in a plane
    // frame with another normal, even an opposite one.
    const TPoint3D q = ToOcs(aWorld, N);
    // A counter-clockwise arc lies to the right of its chord. For a unit quarter arc from (1,0) to
    // (0,1), the point (0.707,0.707) gives about 0.414 and is held, while (-1,0) gives -2 and is
    // not. The test says nothing about the distance to the centre, so the point must already lie
    // on the circle. The 1e-10 slack keeps the arc's ends.
    const double c = geo::Cross2D(q.Subtract(s), e.Subtract(s));
    return c > 0.0 || std::fabs(c) <= 1e-10;
  }
};

using TPieces = std::vector<TPiece>;

TPiece StraightPiece(const TPoint3D& A, const TPoint3D& B, bool aBounded) {
  TPiece p;
  p.A = A;
  p.B = B;
  p.Bounded = aBounded;
  return p;
}

// Line ends are taken as world points, so no extrusion is applied before the placement. The result
// holds exactly one piece, which is why callers may take front() of it.
TPieces LinePieces(const TLine_& L, const std::optional<Matrix>& M, bool aSegment) {
  return {StraightPiece(PlaceWcs(L.P1(), M), PlaceWcs(L.P2(), M), aSegment)};
}

// A circle: the centre and normal carried through the placement, the radius as stored.
TPiece CirclePiece(const TPoint3D& C, const TPoint3D& N, double R, const std::optional<Matrix>& M) {
  TPiece p;
  p.Kind = TPiece::Circle;
  p.C = C;
  p.N = N;
  p.R = R;
  if (M) {
    const TPoint3D nb = CarriedNormal(p.N, *M);
    // The centre has to be converted while p.N is still the stored normal. Setting p.N first would
    // read the stored centre in the wrong OCS.
    p.C = PlaceOcs(p.C, p.N, *M, nb);
    p.N = nb;
  }
  return p;
}

// A circle or an arc; the angles as stored.
TPiece CirclePiece(const TCircle_& K, const std::optional<Matrix>& M, bool aAsArc) {
  TPiece p = CirclePiece(K.P1(), K.Extrusion(), K.Radius(), M);
  const auto* arc = dynamic_cast<const TArc_*>(&K);
  // With aAsArc false an arc is treated as its whole circle. An arc that closes fully also stays a
  // Circle piece, since its start and end would coincide and leave no chord for a side test.
  if (aAsArc && arc && !arc->IsFullCircle()) {
    p.Kind = TPiece::Arc;
    p.S = arc->Angle();
    p.E = arc->EndAngle();
  }
  return p;
}

struct TChainVertex {
  TPoint3D P;
  double Bulge;
};

// A chain of OCS vertices walked segment by segment (the closing one last when closed):
// straight pieces between the world vertices, bulge arcs resolved in the OCS and carried
// through the placement with the carried normal.
TPieces ChainPieces(const std::vector<TChainVertex>& V, bool aClosed, const TPoint3D& N,
                    const std::optional<Matrix>& M) {
  TPieces pieces;
  const int n = static_cast<int>(V.size());
  if (n == 0) return pieces;
  const TPoint3D nb = M ? CarriedNormal(N, *M) : N;
  std::vector<TPoint3D> pts;
  pts.reserve(V.size());
  for (const TChainVertex& v : V) pts.push_back(PlaceWcs(ToWcs(v.P, N), M));
  // Four vertices give three segments when open and four when closed. In the closed case the last
  // one has i = 3 and j = (3 + 1) % 4 = 0, which leads back to the first vertex.
  const int segments = aClosed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % n;
    // A bulge belongs to the segment that starts at its vertex, so the bulge of an open chain's
    // last vertex is not read.
    const double bulge = V[i].Bulge;
    if (std::fabs(bulge) <= kZeroBulge) {
      pieces.push_back(StraightPiece(pts[i], pts[j], true));
      continue;
    }
    TPiece p;
    p.Kind = TPiece::Bulge;
    // The arc is resolved from the stored OCS vertices, not from pts, which are already in world
    // coordinates. As an example, the chord (0,0) to (2,0) with bulge 1 is a half circle with
    // centre (1,0) and radius 1, running counter-clockwise below the chord.
    core::BulgeToArc(V[i].P, V[j].P, p.C, p.R, bulge);
    p.CS = V[i].P;
    p.CE = V[j].P;
    if (M) {
      p.C = PlaceOcs(p.C, N, *M, nb);
      p.CS = PlaceOcs(p.CS, N, *M, nb);
      p.CE = PlaceOcs(p.CE, N, *M, nb);
    }
    // Set for placed and unplaced chains alike, as nb equals N without a matrix. Centre and chord
    // ends must be in the OCS of this normal by now.
    p.N = nb;
    p.Ccw = bulge > 0.0;
    pieces.push_back(p);
  }
  return pieces;
}

// A null aElevation keeps each vertex's own z; otherwise the pointed-to value replaces it. The
// pointer is read only during the call, so the address of a local is enough.
std::vector<TChainVertex> ChainOf(const core::TVertexList& aVertices, const double* aElevation) {
  std::vector<TChainVertex> chain;
  chain.reserve(static_cast<std::size_t>(aVertices.Count()));
  for (int i = 0; i < aVertices.Count(); ++i) {
    const core::TZTVertex& v = aVertices.Items(i);
    TPoint3D p = v.P();
    if (aElevation) p.z = *aElevation;
    chain.push_back({p, v.Bulge()});
  }
  return chain;
}

TPieces PolylinePieces(const TPolyline_& P, const std::optional<Matrix>& M) {
  return ChainPieces(ChainOf(P.VertexList(), nullptr), P.Closed(), P.Extrusion(), M);
}

// With aElevation the chain lies at its elevation, else at its vertices' own z.
TPieces LWPolylinePieces(const TLWPolyline_& P, const std::optional<Matrix>& M, bool aElevation) {
  const double elevation = P.Flag38();
  return ChainPieces(ChainOf(P.VertexList(), aElevation ? &elevation : nullptr), P.Closed(), P.Extrusion(), M);
}

// The four edges P1-P2, P2-P3, P3-P4, P4-P1 of the world corners.
TPieces FacePieces(const T3DFace_& F, const std::optional<Matrix>& M) {
  std::array<TPoint3D, 4> c = F.PolyPoints();
  // Corners are read in the face's OCS and then placed, so the edges built from them are world
  // segments and need no normal of their own.
  for (TPoint3D& p : c) p = PlaceWcs(ToWcs(p, F.Extrusion()), M);
  TPieces pieces;
  for (int i = 0; i < 4; ++i) pieces.push_back(StraightPiece(c[i], c[(i + 1) % 4], true));
  return pieces;
}

void Append(TPoint3DList& aTarget, const TPoint3DList& aSource) {
  for (int i = 0; i < aSource.Count(); ++i) aTarget.Add(aSource[i]);
}

// A straight piece with a curve piece.
void MeetStraightCurve(const TPiece& L, const TPiece& K, TPoint3DList& List) {
  // The core routine fills a fresh list, so hits already in the caller's list do not depend on how
  // that routine treats its output argument.
  TPoint3DList found;
  // Left at full length and not normalized, so that A and d together still fix the far end B for
  // the bounded case.
  const TPoint3D d = L.B.Subtract(L.A);
  switch (K.Kind) {
    case TPiece::Circle: geo::IntersectLineCircle(L.A, d, K.C, K.N, K.R, found, L.Bounded); break;
    case TPiece::Arc: geo::IntersectLineArc(L.A, d, K.C, K.N, K.R, K.S, K.E, found, L.Bounded); break;
    case TPiece::Bulge: geo::IntersectLineBulge(L.A, d, K.C, K.N, K.R, K.CS, K.CE, K.Ccw, found, L.Bounded); break;
    case TPiece::Straight: break;
  }
  Append(List, found);
}

// Two curve pieces, the simpler kind first.
void MeetCurves(const TPiece& P, const TPiece& Q, TPoint3DList& List) {
  // Ordering the pair reduces nine combinations to the six handled below. The swapped call cannot
  // swap again, since its first kind is then the lower one. The intersection of two curves is
  // symmetric, so the exchange does not change which points are shared.
  if (P.Kind > Q.Kind) return MeetCurves(Q, P, List);
  TPoint3DList found;
  if (P.Kind == TPiece::Circle) {
    if (Q.Kind == TPiece::Circle) geo::IntersectCircles(P.C, P.N, Q.C, Q.N, P.R, Q.R, found);
    if (Q.Kind == TPiece::Arc) geo::IntersectCircleArc(P.C, P.N, Q.C, Q.N, P.R, Q.R, Q.S, Q.E, found);
    if (Q.Kind == TPiece::Bulge) geo::IntersectCircleBulge(P.C, P.N, Q.C, Q.N, P.R, Q.R, Q.CS, Q.CE, Q.Ccw, found);
  } else if (P.Kind == TPiece::Arc) {
    if (Q.Kind == TPiece::Arc) geo::IntersectArcs(P.C, P.N, Q.C, Q.N, P.R, Q.R, P.S, P.E, Q.S, Q.E, found);
    if (Q.Kind == TPiece::Bulge)
      geo::IntersectArcBulge(P.C, P.N, Q.C, Q.N, P.R, Q.R, P.S, P.E, Q.CS, Q.CE, Q.Ccw, found);
  } else {
    // Reached only when both pieces are bulge arcs: P is neither a circle nor an arc, and Q is not
    // of a lower kind.
    geo::IntersectBulges(P.C, P.N, Q.C, Q.N, P.R, Q.R, P.CS, P.CE, Q.CS, Q.CE, P.Ccw, Q.Ccw, found);
  }
  Append(List, found);
}

// Two bounded segments whose boxes, widened by the core routine's meeting distance (the fourth
// power of the squared distance at most 1e-5: below 0.24), do not overlap cannot meet.
bool BoxesApart(const TPiece& P, const TPiece& Q) {
  // Must stay above the meeting distance of IntersectLines3D; if that tolerance grows, this value
  // has to grow with it or real hits are dropped.
  constexpr double kReach = 0.25;
  const auto apart = [](double a0, double a1, double b0, double b1) {
    // With spans 0 to 1 and 1.3 to 2, 1.25 < 1.3 holds and the pair is apart; with 1.2 to 2 it is
    // not. fmin and fmax allow the ends in either order, and a gap on one axis is enough to rule
    // the pair out.
    return std::fmax(a0, a1) + kReach < std::fmin(b0, b1) || std::fmax(b0, b1) + kReach < std::fmin(a0, a1);
  };
  return apart(P.A.x, P.B.x, Q.A.x, Q.B.x) || apart(P.A.y, P.B.y, Q.A.y, Q.B.y) || apart(P.A.z, P.B.z, Q.A.z, Q.B.z);
}

void MeetPieces(const TPiece& P, const TPiece& Q, TPoint3DList& List) {
  if (!P.IsCurve() && !Q.IsCurve()) {
    // Skips the core call for distant segments, which matters when two long polylines are paired
    // segment by segment. An unbounded line has no box, so the shortcut needs both pieces bounded.
    if (P.Bounded && Q.Bounded && BoxesApart(P, Q)) return;
    TPoint3D pt;
    if (geo::IntersectLines3D(P.A, P.B, Q.A, Q.B, pt, P.Bounded && Q.Bounded, kLineTol)) List.Add(pt);
  } else if (!P.IsCurve()) {
    MeetStraightCurve(P, Q, List);
  } else if (!Q.IsCurve()) {
    MeetStraightCurve(Q, P, List);
  } else {
    MeetCurves(P, Q, List);
  }
}

// Every piece of the first curve against every piece of the second, in walk order.
bool MeetAll(const TPieces& A, const TPieces& B, TPoint3DList& List) {
  // Counting from the current size keeps hits of earlier calls out of the answer. Duplicates are
  // not filtered at this level: a vertex shared by two segments can be reported by both.
  const int before = List.Count();
  for (const TPiece& p : A)
    for (const TPiece& q : B) MeetPieces(p, q, List);
  return List.Count() > before;
}

// The ellipse in its plane: centre c (OCS), unit axes u and v, semi-axes a and b, and the
// parameter range t of c + a cos t u + b sin t v.
struct TEllipseFrame {
  TPoint3D N, c, u, v;
  double a = 0.0, b = 0.0;
  bool UseRange = false;
  bool Full = true;
  double S = 0.0, E = kTwoPi;

  // The semi-axes are divisors in EllipseFrame and MeetEllipseStraight, so a collapsed ellipse has
  // to be turned away before either division.
  bool Valid() const { return a > 1e-12 && b > 1e-12; }
  TPoint3D At(double x, double y) const {  // x, y on the unit circle of the frame
    // At(1, 0) is the tip of the major axis and At(0, 1) the end of the minor one. The sum is
    // formed in the OCS and converted to world last.
    return ToWcs(c.Add(u.Scale(a * x)).Add(v.Scale(b * y)), N);
  }
  bool InRange(double t) const {
    if (!UseRange || Full) return true;
    // The parameter is shifted by whole turns into the one starting at S before it is compared
    // with E. With S = 3pi/2 and E = 5pi/2, t = 0 becomes 2pi and is inside, while t = pi becomes
    // 3pi and is outside. The small slack keeps a hit on either end of the range.
    double tt = t;
    while (tt < S - 1e-10) tt += kTwoPi;
    while (tt > S + kTwoPi - 1e-10) tt -= kTwoPi;
    return tt <= E + 1e-10;
  }
};

TEllipseFrame EllipseFrame(const TEllipse_& El, const std::optional<Matrix>& M, bool aUseRange) {
  TEllipseFrame f;
  f.N = El.Extrusion();
  f.c = El.P1();
  // The major axis end is stored as a vector from the centre in world directions, so it is turned
  // into the OCS without adding the centre.
  TPoint3D major = El.P2().FromWcsToOcs(f.N);
  if (M) {
    const TPoint3D nb = CarriedNormal(f.N, *M);
    // The axis is placed as a point, centre plus axis, and the placed centre is subtracted
    // afterwards, so the translation of the matrix drops out. This has to happen before f.c and
    // f.N are overwritten, as it needs the stored ones.
    const TPoint3D tip = PlaceOcs(f.c.Add({major.x, major.y, 0.0}), f.N, *M, nb);
    f.c = PlaceOcs(f.c, f.N, *M, nb);
    major = tip.Subtract(f.c);
    f.N = nb;
  }
  major.z = 0.0;
  f.a = major.VectorLength();
  // Radius() of an ellipse is used as the ratio of minor to major axis: a major semi-axis of 4
  // with a ratio of 0.5 gives b = 2.
  f.b = El.Radius() * f.a;
  // Returns before the division by f.a. The axes u and v are then unset, which is why both meeting
  // routines test Valid() before they use the frame.
  if (!f.Valid()) return f;
  f.u = major.Scale(1.0 / f.a);
  // The major direction turned by 90 degrees counter-clockwise within the OCS: u = (0.6, 0.8)
  // gives v = (-0.8, 0.6).
  f.v = {-f.u.y, f.u.x, 0.0};
  f.UseRange = aUseRange;
  f.Full = El.IsFullCircle();
  f.S = El.Angle();
  f.E = El.EndAngle();
  // InRange needs E at or above S. A range from 3pi/2 to pi/2 crosses zero and becomes 3pi/2 to
  // 5pi/2.
  if (f.E < f.S) f.E += kTwoPi;
  return f;
}

// A straight piece projected onto the ellipse's plane: in the frame where the ellipse is the
// unit circle the line stays a line with the same parameter.
bool MeetEllipseStraight(const TEllipseFrame& F, const TPiece& L, TPoint3DList& List) {
  if (!F.Valid()) return false;
  // From here on only x and y in the ellipse's OCS are used, which is the projection. A line that
  // passes above or below the ellipse can therefore meet it, and the points reported lie in the
  // ellipse's plane.
  const TPoint3D p = ToOcs(L.A, F.N).Subtract(F.c);
  const TPoint3D d = ToOcs(L.B, F.N).Subtract(ToOcs(L.A, F.N));
  const double x = (p.x * F.u.x + p.y * F.u.y) / F.a, y = (p.x * F.v.x + p.y * F.v.y) / F.b;
  const double dx = (d.x * F.u.x + d.y * F.u.y) / F.a, dy = (d.x * F.v.x + d.y * F.v.y) / F.b;
  const double qa = dx * dx + dy * dy;
  // The projected direction vanishes for a zero-length piece or one perpendicular to the plane,
  // and qa is the divisor below.
  if (qa <= 1e-24) return false;
  const double qb = x * dx + y * dy;
  // qb is half the usual linear coefficient, so the factors 4 and 2 drop out. With a = 2, b = 1
  // and a line along the major axis from -4 to 4, x = -2 and dx = 4 give qa = 16, qb = -8 and disc
  // = 64 - 48 = 16. The roots are s = 0.75 and 0.25, hence the unit points 1 and -1 and the axis
  // tips at 2 and -2.
  const double disc = qb * qb - qa * (x * x + y * y - 1.0);
  if (disc < -1e-12) return false;
  // A tangent line can give a slightly negative disc through rounding. It passes the test above
  // and is clamped here, so the square root stays defined.
  const double root = std::sqrt(std::fmax(disc, 0.0));
  const int before = List.Count();
  for (const double s : {(-qb + root) / qa, (-qb - root) / qa}) {
    if (L.Bounded && (s < -kLineTol || s > 1.0 + kLineTol)) continue;
    const double px = x + s * dx, py = y + s * dy;
    // On the unit circle px and py are cos t and sin t, so atan2 yields the ellipse parameter that
    // S and E are measured in, not the geometric angle seen from the centre.
    if (!F.InRange(std::atan2(py, px))) continue;
    const TPoint3D q = F.At(px, py);
    if (List.Count() > before && List.Contains(q)) continue;  // a tangent gives one point
    List.Add(q);
  }
  return List.Count() > before;
}

// A curve piece in the ellipse's plane: the roots of the squared distance to the piece's centre
// minus its squared radius over the ellipse's parameter, found by sampling and bisection, each
// kept when it lies on both ranges.
bool MeetEllipseCurve(const TEllipseFrame& F, const TPiece& K, TPoint3DList& List) {
  if (!F.Valid()) return false;
  // With unit normals the length is the sine of the angle between them. Opposite normals pass as
  // well: the centre is converted to the ellipse's OCS next, and Holds tests points in the piece's
  // own OCS.
  if (K.N.Cross(F.N).VectorLength() > 1e-9) return false;
  const TPoint3D centre = ToOcs(ToWcs(K.C, K.N), F.N);
  if (std::fabs(centre.z - F.c.z) > 1e-5) return false;
  const TPoint3D q = centre.Subtract(F.c);
  // Negative where the ellipse runs inside the piece's circle and positive outside, so a crossing
  // shows as a change of sign. Arcs are treated as full circles here and limited in take.
  const auto g = [&](double t) {
    const double x = F.a * std::cos(t) * F.u.x + F.b * std::sin(t) * F.v.x - q.x;
    const double y = F.a * std::cos(t) * F.u.y + F.b * std::sin(t) * F.v.y - q.y;
    return x * x + y * y - K.R * K.R;
  };
  const int before = List.Count();
  // Gathers the checks for every root found below. The duplicate test starts at before, so it
  // covers points of this call and leaves out those of earlier pieces; its distance grows with the
  // ellipse's size.
  const auto take = [&](double t) {
    if (!F.InRange(t)) return;
    const TPoint3D p = F.At(std::cos(t), std::sin(t));
    if (!K.Holds(p)) return;
    for (int i = before; i < List.Count(); ++i)
      if (List[i].Subtract(p).VectorLength() <= 1e-7 * (1.0 + F.a)) return;
    List.Add(p);
  };
  constexpr int kSamples = 720;
  const double h = kTwoPi / kSamples;
  // g measures squared lengths, so the tolerance grows with the squared radius: R = 10 gives about
  // 1e-8.
  const double tangentTol = 1e-10 * (1.0 + K.R * K.R);
  for (int i = 0; i < kSamples; ++i) {
    double t0 = i * h, t1 = (i + 1) * h;
    double g0 = g(t0), g1 = g(t1);
    // A root exactly on a sample is taken by the interval that starts there. The interval ending
    // there has a product of zero and does not bisect, and the last interval ends where the first
    // one starts.
    if (g0 == 0.0) {
      take(t0);
    } else if (g0 * g1 < 0.0) {
      // A fixed number of halvings takes the half-degree interval below double precision, so no
      // stopping test is needed.
      for (int k = 0; k < 80; ++k) {
        const double tm = 0.5 * (t0 + t1), gm = g(tm);
        // The half whose ends still differ in sign is kept. g0 moves with t0 but keeps its sign,
        // so the comparison stays valid on each pass.
        if ((gm < 0.0) == (g0 < 0.0)) {
          t0 = tm;
          g0 = gm;
        } else {
          t1 = tm;
        }
      }
      take(0.5 * (t0 + t1));
    } else {
      // A touching point: |g| has a minimum near zero inside the interval without a sign change.
      const double gp = g(t0 - h);
      // The search runs only around a sample that is no larger in |g| than its two neighbours. Its
      // window spans both adjacent intervals, as the minimum may lie on either side of t0.
      if (std::fabs(g0) <= std::fabs(gp) && std::fabs(g0) <= std::fabs(g1)) {
        double lo = t0 - h, hi = t1;
        // Each pass keeps two thirds of the window, so 100 passes shrink it by a factor of about
        // 1e-17.
        for (int k = 0; k < 100; ++k) {
          const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
          if (std::fabs(g(m1)) < std::fabs(g(m2))) hi = m2;
          else lo = m1;
        }
        const double tm = 0.5 * (lo + hi);
        // A minimum away from zero is just the closest approach and is dropped. If the window
        // covers a crossing that was already taken, the search can land on it again, and the
        // duplicate test in take discards it.
        if (std::fabs(g(tm)) <= tangentTol) take(tm);
      }
    }
  }
  return List.Count() > before;
}

// The individual answers are ignored because the growth of the list already covers them. Points
// found for two adjoining pieces are not merged across curve pieces.
bool MeetEllipse(const TEllipseFrame& F, const TPieces& B, TPoint3DList& List) {
  const int before = List.Count();
  for (const TPiece& p : B) {
    if (p.IsCurve()) MeetEllipseCurve(F, p, List);
    else MeetEllipseStraight(F, p, List);
  }
  return List.Count() > before;
}

}  // namespace

std::optional<Matrix> PlacementOf(const TCAD_Entity& aEntity, const std::optional<Matrix>& aOverride) {
  // An explicit matrix replaces the block matrix of the list and is not combined with it, so a
  // caller with nested blocks has to pass the complete placement.
  if (aOverride) return aOverride;
  const TCAD_EntityList* list = aEntity.ParentEntityList();
  if (list && list->ListType() == TEntityListType::eltBlock) return list->parentMatrix();
  return std::nullopt;
}

// Calls the core routine directly, since the result goes into Pt and not into a list. The box
// shortcut of MeetPieces is therefore not used here.
bool Intersect_Line_Line(const TLine_& A, const TLine_& B, TPoint3D& Pt, bool Segment, const TPairPlacement& aPlace) {
  const TPiece p = LinePieces(A, PlacementOf(A, aPlace.First), Segment).front();
  const TPiece q = LinePieces(B, PlacementOf(B, aPlace.Second), Segment).front();
  return geo::IntersectLines3D(p.A, p.B, q.A, q.B, Pt, Segment, kLineTol);
}

bool Intersect_Line_Circle(const TLine_& A, const TCircle_& B, TPoint3DList& List, bool Segment,
                           const TPairPlacement& aPlace) {
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment),
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), false)}, List);
}

bool Intersect_Line_Arc(const TLine_& A, const TArc_& B, TPoint3DList& List, bool Segment,
                        const TPairPlacement& aPlace) {
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment),
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), true)}, List);
}

bool Intersect_Circle_Circle(const TCircle_& A, const TCircle_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), false)},
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), false)}, List);
}

bool Intersect_Circle_Arc(const TCircle_& A, const TArc_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), false)},
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), true)}, List);
}

bool Intersect_Arc_Arc(const TArc_& A, const TArc_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), true)},
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), true)}, List);
}

bool Intersect_Line_Plane(const TLine_& A, const TPlaneFields& B, TPoint3DList& List, bool Segment,
                          const TPairPlacement& aPlace) {
  const TPiece L = LinePieces(A, PlacementOf(A, aPlace.First), Segment).front();
  const TPoint3D n = B.Normal;
  const TPoint3D q = ToWcs(B.P1, n);
  // The plane is n.x*x + n.y*y + n.z*z + d = 0 with d chosen so that q fulfils it. A normal of
  // (0,0,1) through a point at z = 5 gives {0, 0, 1, -5}.
  const geo::TPlaneEquation plane{n.x, n.y, n.z, -(n.x * q.x + n.y * q.y + n.z * q.z)};
  TPoint3D pt;
  // The direction is normalized, so the segment's length is lost to the core routine. The ends are
  // checked afterwards against L.A and L.B.
  switch (geo::IntersectLinePlane(L.A, L.B.Subtract(L.A).NormalizeOrOrigin(), plane, pt)) {
    case 1:
      if (!Segment || pt.IsOnLineSegment(L.A, L.B)) List.Add(pt);
      break;
    case 2:
      List.Add(L.A);
      break;
    default:
      break;
  }
  return List.Count() > 0;
}

bool Intersect_Line_LWCircle(const TLine_& A, const TCircleFields& B, TPoint3DList& List, bool Segment,
                             const TPairPlacement& aPlace) {
  // The fields carry no entity whose list could be asked for a matrix, so aPlace.Second is used as
  // it is; a caller that leaves it empty gets the circle unplaced.
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment),
                 {CirclePiece(B.P1, B.Extrusion, B.Radius, aPlace.Second)}, List);
}

bool Intersect_Line_Disc(const TLine_& A, const TCircleFields& B, TPoint3DList& List, bool Segment,
                         const TPairPlacement& aPlace) {
  const TPieces line = LinePieces(A, PlacementOf(A, aPlace.First), Segment);
  // The short-circuit of || is what keeps the inner circle out once the outer one has added a
  // point. Evaluating both sides would append the hits of both.
  return MeetAll(line, {CirclePiece(B.P1, B.Extrusion, B.Radius, aPlace.Second)}, List) ||
         MeetAll(line, {CirclePiece(B.P1, B.Extrusion, B.InnerRadius, aPlace.Second)}, List);
}

bool Intersect_LWCircle_LWCircle(const TCircleFields& A, const TCircleFields& B, TPoint3DList& List,
                                 const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A.P1, A.Extrusion, A.Radius, aPlace.First)},
                 {CirclePiece(B.P1, B.Extrusion, B.Radius, aPlace.Second)}, List);
}

bool Intersect_LWCircle_Circle(const TCircleFields& A, const TCircle_& B, TPoint3DList& List,
                               const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A.P1, A.Extrusion, A.Radius, aPlace.First)},
                 {CirclePiece(B, PlacementOf(B, aPlace.Second), false)}, List);
}

bool Intersect_Line_LWPolyline(const TLine_& A, const TLWPolyline_& B, TPoint3DList& List, bool Segment,
                               const TPairPlacement& aPlace) {
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment),
                 LWPolylinePieces(B, PlacementOf(B, aPlace.Second), true), List);
}

bool Intersect_Line_Polyline(const TLine_& A, const TPolyline_& B, TPoint3DList& List, bool Segment,
                             const TPairPlacement& aPlace) {
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment),
                 PolylinePieces(B, PlacementOf(B, aPlace.Second)), List);
}

bool Intersect_Line_3DFace(const TLine_& A, const T3DFace_& B, TPoint3DList& List, bool Segment,
                           const TPairPlacement& aPlace) {
  return MeetAll(LinePieces(A, PlacementOf(A, aPlace.First), Segment), FacePieces(B, PlacementOf(B, aPlace.Second)),
                 List);
}

bool Intersect_Circle_LWPolyline(const TCircle_& A, const TLWPolyline_& B, TPoint3DList& List,
                                 const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), false)},
                 LWPolylinePieces(B, PlacementOf(B, aPlace.Second), true), List);
}

bool Intersect_Circle_Polyline(const TCircle_& A, const TPolyline_& B, TPoint3DList& List,
                               const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), false)},
                 PolylinePieces(B, PlacementOf(B, aPlace.Second)), List);
}

bool Intersect_Circle_3DFace(const TCircle_& A, const T3DFace_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), false)}, FacePieces(B, PlacementOf(B, aPlace.Second)),
                 List);
}

bool Intersect_Arc_Polyline(const TArc_& A, const TPolyline_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), true)},
                 PolylinePieces(B, PlacementOf(B, aPlace.Second)), List);
}

bool Intersect_Arc_3DFace(const TArc_& A, const T3DFace_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll({CirclePiece(A, PlacementOf(A, aPlace.First), true)}, FacePieces(B, PlacementOf(B, aPlace.Second)),
                 List);
}

bool Intersect_3DFace_3DFace(const T3DFace_& A, const T3DFace_& B, TPoint3DList& List, const TPairPlacement& aPlace) {
  return MeetAll(FacePieces(A, PlacementOf(A, aPlace.First)), FacePieces(B, PlacementOf(B, aPlace.Second)), List);
}

// For every polyline segment the four face edges.
bool Intersect_3DFace_LWPolyline(const T3DFace_& A, const TLWPolyline_& B, TPoint3DList& List,
                                 const TPairPlacement& aPlace) {
  // The polyline is passed first so that its segments form the outer loop of MeetAll and the hits
  // come in walk order. The placements keep their parameter order: First still belongs to the
  // face.
  return MeetAll(LWPolylinePieces(B, PlacementOf(B, aPlace.Second), true), FacePieces(A, PlacementOf(A, aPlace.First)),
                 List);
}

bool Intersect_3DFace_Polyline(const T3DFace_& A, const TPolyline_& B, TPoint3DList& List,
                               const TPairPlacement& aPlace) {
  return MeetAll(PolylinePieces(B, PlacementOf(B, aPlace.Second)), FacePieces(A, PlacementOf(A, aPlace.First)), List);
}

bool Intersect_Polyline_Polyline(const TPolyline_& A, const TPolyline_& B, TPoint3DList& List,
                                 const TPairPlacement& aPlace) {
  return MeetAll(PolylinePieces(A, PlacementOf(A, aPlace.First)), PolylinePieces(B, PlacementOf(B, aPlace.Second)),
                 List);
}

bool Intersect_LWPolyline_LWPolyline(const TLWPolyline_& A, const TLWPolyline_& B, TPoint3DList& List,
                                     const TPairPlacement& aPlace) {
  return MeetAll(LWPolylinePieces(A, PlacementOf(A, aPlace.First), false),
                 LWPolylinePieces(B, PlacementOf(B, aPlace.Second), false), List);
}

bool Intersect_Line_Ellipse(const TLine_& A, const TEllipse_& B, TPoint3DList& List, bool Segment,
                            const TPairPlacement& aPlace) {
  return MeetEllipse(EllipseFrame(B, PlacementOf(B, aPlace.Second), false),
                     LinePieces(A, PlacementOf(A, aPlace.First), Segment), List);
}

bool Intersect_Ellipse_Polyline(const TEllipse_& A, const TPolyline_& B, TPoint3DList& List,
                                const TPairPlacement& aPlace) {
  return MeetEllipse(EllipseFrame(A, PlacementOf(A, aPlace.First), true),
                     PolylinePieces(B, PlacementOf(B, aPlace.Second)), List);
}

bool Intersect_Ellipse_3DFace(const TEllipse_& A, const T3DFace_& B, TPoint3DList& List,
                              const TPairPlacement& aPlace) {
  return MeetEllipse(EllipseFrame(A, PlacementOf(A, aPlace.First), true), FacePieces(B, PlacementOf(B, aPlace.Second)),
                     List);
}

bool Intersect_Circle_Ellipse(const TCircle_& A, const TEllipse_& B, TPoint3DList& List,
                              const TPairPlacement& aPlace) {
  // The ellipse is the second member, so its frame takes aPlace.Second. The circle is built with
  // aAsArc true, so an arc passed as a TCircle_ is limited to its own range, unlike in the
  // routines that pass false.
  return MeetEllipse(EllipseFrame(B, PlacementOf(B, aPlace.Second), true),
                     {CirclePiece(A, PlacementOf(A, aPlace.First), true)}, List);
}

}  // namespace cad::entities
