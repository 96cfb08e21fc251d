/*
 * Keeps an owned list of polyline vertices and turns it, with the bulges stored on them, into
 * plain points. GetPolylinePoints walks the vertex pairs through AppendSegment, which for a curved
 * segment calls BulgeToArc for centre and radius, GetArcAngles for the sweep and ArcPointList for
 * the points, in that order. The ellipse functions sample their curve separately, at a fixed
 * density, and PointListBounds2D measures a finished list.
 */
#include "core/geometry/vertex_list.h"

#include "core/base/errors.h"
#include "core/geometry/matrix_utils.h"
#include "core/geometry/point_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace core {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Appends the points of the segment from aFrom to aTo: the end point when straight, else
// the arc points (which start near aFrom and end at aTo, standing in for it).
void AppendSegment(TPointList& aOut, const TZTVertex& aFrom, const TZTVertex& aTo, std::uint8_t aSegments,
                   bool aExactZero) {
  // The bulge belongs to the vertex where the segment starts; its sign gives the direction,
  // positive being counter-clockwise.
  const double b = aFrom.Bulge();
  if (aExactZero ? b == 0.0 : IsZero(b)) {
    aOut.push_back(aTo.P());
    return;
  }
  TPoint3D c;
  double r = 0.0, s = 0.0, e = 0.0;
  BulgeToArc(aFrom.P(), aTo.P(), c, r, b);
  TPointList arc;
  if (b > 0) {
    GetArcAngles(c, aFrom.P(), aTo.P(), s, e);
    ArcPointList(c, aSegments, r, s, e, arc);
    aOut.insert(aOut.end(), arc.begin(), arc.end());
  } else {
    // Clockwise: the counter-clockwise arc from the far end, walked backwards.
    GetArcAngles(c, aTo.P(), aFrom.P(), s, e);
    ArcPointList(c, aSegments, r, s, e, arc);
    aOut.insert(aOut.end(), arc.rbegin(), arc.rend());
  }
}

}  // namespace

TZTVertex& TVertexList::Items(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  return *FItems[static_cast<std::size_t>(aIndex)];
}

const TZTVertex& TVertexList::Items(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) throw EArgumentOutOfRangeException();
  return *FItems[static_cast<std::size_t>(aIndex)];
}

// Vertices live on the heap, so the returned reference stays valid when the list grows, until that
// vertex is deleted or the list is reassigned.
TZTVertex& TVertexList::NewItem() {
  auto v = std::make_unique<TZTVertex>();
  v->SetExtrusion(UnitZ3D);
  FItems.push_back(std::move(v));
  return *FItems.back();
}

bool TVertexList::AddPoint(const TPoint3D& P, double Bulge) {
  TZTVertex& v = NewItem();
  v.SetP(P);
  v.SetBulge(Bulge);
  return true;
}

// Index equal to Count() appends. A null vertex is refused because the loops here dereference
// entries unchecked. The list takes ownership, and on a throw the passed vertex is destroyed.
void TVertexList::Insert(int Index, std::unique_ptr<TZTVertex> Vertex) {
  if (Index < 0 || Index > Count() || !Vertex) throw EArgumentOutOfRangeException();
  FItems.insert(FItems.begin() + Index, std::move(Vertex));
}

void TVertexList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EArgumentOutOfRangeException();
  FItems.erase(FItems.begin() + Index);
}

// Deep copy: the two lists share no vertices afterwards. A null source empties this list, and the
// old vertices are freed when copies goes out of scope.
void TVertexList::Assign(const TVertexList* aSource) {
  if (aSource == this) return;
  // Copy first, so a failure leaves the list as it was.
  std::vector<std::unique_ptr<TZTVertex>> copies;
  if (aSource) {
    copies.reserve(aSource->FItems.size());
    for (const auto& v : aSource->FItems) copies.push_back(std::make_unique<TZTVertex>(*v));
  }
  FItems.swap(copies);
}

void TVertexList::Move(const TPoint3D& aVector) {
  for (auto& v : FItems) v->SetP(v->P() + aVector);
}

// Turns positions about the z axis through the origin. Bulges need no change, since a rotation in
// the plane keeps the shape of each arc.
void TVertexList::Rotate(double angleInDeg) {
  const Matrix m = TMatrixUtils::RotateMatrix(angleInDeg * kPi / 180.0, UnitZ3D);
  for (auto& v : FItems) v->SetP(PointTransformHomogeneous(v->P(), m));
}

void TVertexList::FromWcsToOcs(const TPoint3D& aOcsAxis) {
  for (auto& v : FItems) v->SetP(v->P().FromWcsToOcs(aOcsAxis));
}

void TVertexList::FromOcsToWcs(const TPoint3D& aOcsAxis) {
  for (auto& v : FItems) v->SetP(v->P().FromOcsToWcs(aOcsAxis));
}

TPointList TVertexList::ToPointList() const {
  TPointList r;
  r.reserve(FItems.size());
  for (const auto& v : FItems) r.push_back(v->P());
  return r;
}

TBulgeList TVertexList::ToBulgeList() const {
  TBulgeList r;
  r.reserve(FItems.size());
  for (const auto& v : FItems) r.push_back(v->Bulge());
  return r;
}

TPointList TVertexList::GetPolylinePoints(std::int32_t Flag70, std::uint8_t Segments) const {
  if (FItems.empty()) throw EArgumentOutOfRangeException("GetPolylinePoints: the vertex list is empty");
  TPointList r;
  r.push_back(FItems.front()->P());
  for (std::size_t i = 0; i + 1 < FItems.size(); ++i) AppendSegment(r, *FItems[i], *FItems[i + 1], Segments, false);
  // Bit 0 of Flag70 marks a closed polyline. The closing segment uses the last vertex's bulge,
  // which is otherwise ignored. Four straight vertices give 4 points open and 5 closed, the first
  // repeated.
  if (Flag70 & 1) AppendSegment(r, *FItems.back(), *FItems.front(), Segments, false);
  return r;
}

// Unlike the other overload, a bulge counts as straight here only when it is exactly 0, and spline
// frame points are left out unless SPLFrame is set.
TPointList TVertexList::GetPolylinePoints(std::uint8_t Flag70, bool SPLFrame, std::uint8_t Segments) const {
  if (FItems.empty()) throw EArgumentOutOfRangeException("GetPolylinePoints: the vertex list is empty");
  TPointList r;
  const TZTVertex& first = *FItems.front();
  if (!first.IsSplineFrameControlPoint() || SPLFrame) r.push_back(first.P());
  // A segment ending at a frame point is that point alone, and only when frames are wanted.
  const auto segment = [&](const TZTVertex& from, const TZTVertex& to) {
    if (to.IsSplineFrameControlPoint()) {
      if (SPLFrame) r.push_back(to.P());
    } else {
      AppendSegment(r, from, to, Segments, true);
    }
  };
  for (std::size_t i = 0; i + 1 < FItems.size(); ++i) segment(*FItems[i], *FItems[i + 1]);
  if (Flag70 & 1) segment(*FItems.back(), first);
  return r;
}

// The bulge is the tangent of a quarter of the arc's angle, so the arc's height over the chord is
// chord * bulge / 2. From (0,0) to (2,0) with bulge 1 the height is 1, the arc's middle (1,-1),
// the radius 1 and the centre (1,0). A bulge of 0 leaves both outputs untouched, so callers must
// set them beforehand.
void BulgeToArc(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& aCenter, double& aRadius, double aBulge) {
  if (aBulge == 0.0) return;
  const double chord = P1.Distance(P2);
  const double sagitta = chord * aBulge / 2.0;
  const TPoint3D mid = P1.Middle(P2);
  double a = AngleAtVertex(TPoint3D(P1.x + chord, P1.y, P1.z), P2, P1);
  // AngleAtVertex gives at most 180, so a chord that points down is mirrored. A level chord is
  // unaffected in direction: 0 becomes 360 and 180 stays 180.
  if (P2.y <= P1.y) a = 360.0 - a;
  const double normal = a + 90.0;  // to the left of the chord
  const TPoint3D arcMid = mid.NewPointPolar(-sagitta, normal);
  aRadius = CircleRadiusFrom3Points(P1, P2, arcMid);
  aCenter = arcMid.NewPointPolar(aBulge > 0 ? aRadius : -aRadius, normal);
}

// Law of sines: the chord P1-P2 over twice the sine of the angle at P3. A chord of 2 seen at 90
// degrees gives radius 1. An angle of 0 returns 0 instead of dividing by zero.
double CircleRadiusFrom3Points(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3) {
  const double alpha = AngleAtVertex(P1, P2, P3);
  if (IsZero(alpha)) return 0.0;
  return std::fabs(P2.Distance(P1) / (2.0 * std::sin(alpha * kPi / 180.0)));
}

// ref lies to the right of the centre, so both angles are measured from the x axis. The end is
// lifted by a turn when it falls before the start: 270 to 90 degrees becomes 270 to 450, a
// counter-clockwise sweep of 180.
void GetArcAngles(const TPoint3D& aCenter, const TPoint3D& A, const TPoint3D& B, double& aStart, double& aEnd) {
  const double d = B.Distance(A);
  const TPoint3D ref(aCenter.x + d, aCenter.y, aCenter.z);
  aStart = AngleAtVertex(ref, A, aCenter) * kPi / 180.0;
  if (A.y < aCenter.y) aStart = kTwoPi - aStart;
  aEnd = AngleAtVertex(ref, B, aCenter) * kPi / 180.0;
  if (B.y < aCenter.y) aEnd = kTwoPi - aEnd;
  if (aEnd < aStart) aEnd += kTwoPi;
}

// The count is the sweep's share of aSegments without an extra point, and at least 4: a quarter
// turn at 32 gives 8 points, a tenth gives 4 instead of 3. aResult stays empty when the count is
// refused.
void ArcPointList(const TPoint3D& aCenter, int aSegments, double aRadius, double aStart, double aEnd,
                  TPointList& aResult) {
  aResult.clear();
  const double d = aEnd - aStart;
  std::optional<int> n = std::fabs(d - kTwoPi) < 1e-6 ? std::optional<int>(aSegments)
                                                       : detail::RoundedPointCount(d / kTwoPi * aSegments);
  // RoundedPointCount already applies the limit; the second test is for the full-turn case, which
  // takes aSegments directly.
  if (!n || *n > kMaxArcPoints) return;
  const int count = std::max(*n, 4);
  aResult.reserve(static_cast<std::size_t>(count));
  const double step = d / (count - 1);
  for (int i = 0; i < count; ++i) {
    const double a = aStart + i * step;
    aResult.push_back(aCenter + TPoint3D(aRadius * std::cos(a), aRadius * std::sin(a), 0.0));
  }
}

// Parameters are shifted back by a quarter turn and the axis angle by 270 degrees; the two cancel,
// so parameter 0 falls on the tip of the major axis. With axis (5,0,0), the point (0,-5) is turned
// by -270 degrees to (5,0). Changing one shift without the other rotates the whole arc.
void EllipseArcPointsAtOrigin(const TPoint3D& aMajorAxis, double aRatio, double aStartParam, double aEndParam,
                              TPointList& aResult) {
  aResult.clear();
  double t1 = aStartParam - kPi / 2.0, t2 = aEndParam - kPi / 2.0;
  if (t1 > kTwoPi && t2 > kTwoPi) {
    t1 -= kTwoPi;
    t2 -= kTwoPi;
  }
  const double d = t2 - t1;
  // A full turn takes 33 points, which makes 32 equal steps and a closed curve. Other sweeps take
  // 32 per turn: half an ellipse gets 16.
  const std::optional<int> n =
      std::fabs(d - kTwoPi) < 1e-5 ? std::optional<int>(33) : detail::RoundedPointCount(d / kTwoPi * 32.0);
  if (!n) return;
  const int count = std::max(*n, 4);
  const double major = aMajorAxis.VectorLength();
  const double minor = aRatio * major;
  const double turn = (VectorAngleXY(aMajorAxis) - 270.0) * kPi / 180.0;
  const double c = std::cos(turn), s = std::sin(turn);
  aResult.reserve(static_cast<std::size_t>(count));
  const double step = d / (count - 1);
  for (int i = 0; i < count; ++i) {
    const double t = t1 + i * step;
    const double qx = minor * std::cos(t), qy = major * std::sin(t);
    aResult.emplace_back(qx * c - qy * s, qx * s + qy * c, aMajorAxis.z);
  }
}

void EllipseArcPoints(const TPoint3D& aCenter, const TPoint3D& aMajorAxis, double aRatio, double aStartParam,
                      double aEndParam, TPointList& aResult) {
  EllipseArcPointsAtOrigin(aMajorAxis, aRatio, aStartParam, aEndParam, aResult);
  for (TPoint3D& p : aResult) p = p + aCenter;
}

void PointListBounds2D(const TPointList& aList, double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) {
  aMinX = aMinY = aMaxX = aMaxY = 0.0;
  if (aList.empty()) return;
  // Starting from the first point, not from 0, keeps the origin out of the box. An empty list
  // gives four zeros, the same result as a single point at the origin.
  aMinX = aMaxX = aList.front().x;
  aMinY = aMaxY = aList.front().y;
  for (const TPoint3D& p : aList) {
    aMinX = std::min(aMinX, p.x);
    aMaxX = std::max(aMaxX, p.x);
    aMinY = std::min(aMinY, p.y);
    aMaxY = std::max(aMaxY, p.y);
  }
}

}  // namespace core
