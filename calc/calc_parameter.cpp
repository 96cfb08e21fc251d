/*
 * Holds the geometry a calculation starts from (anchor points, plate outline and member outline
 * with its edges), answers spacing and edge-distance questions about it, and reads and writes the
 * whole as JSON. Edges carry no coordinates, only indexes into the member's point list, so
 * distance queries go from edge to point list to segment. The minimum searches start at infinity
 * and return it when there is nothing to measure. The geometry queries compute afresh from the
 * lists on each call, so there is no cached state to refresh after a change. Reading fills the
 * object first and then checks the member outline, because the queries depend on valid indexes.
 */
#include "calc/calc_parameter.h"

#include "calc/anchor_calc_utils.h"
#include "calc/calc_json.h"
#include "core/base/errors.h"
#include "core/base/tolerance.h"
#include "core/geometry/point_utils.h"
#include "persistence/exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace calc {

namespace {

// Start value of the minimum searches and also their answer when no candidate exists, so callers
// must expect infinity as a regular result, for instance for a single anchor or an unbounded
// member.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The distance from aPoint to the segment from aP1 to aP2, through its closest point.
double DistanceToSegment(const core::TPoint2D& aPoint, const core::TPoint2D& aP1, const core::TPoint2D& aP2) {
  // Beyond the ends of the segment the distance runs to the nearer end point: from (130, 40) to
  // the segment (0, 0)-(100, 0) it is 50, measured to (100, 0), and not the perpendicular 40.
  return aPoint.Distance(aPoint.ClosestPointOnLineSegment(aP1, aP2));
}

}  // namespace

// --- points ---

void TCalcParameterPoint2D::Assign(const TCalcParameterPoint2D& aSource) {
  SUITE_FIELDS_COPY(TCalcParameterPoint2D_FIELDS, *this, aSource)
}

// The parameter has the base type, but the source must be an anchor point at run time: a plain
// point has no slot data to copy and raises EInvalidCast.
void TCalcParameterAnchorPoint2D::Assign(const TCalcParameterPoint2D& aSource) {
  TCalcParameterPoint2D::Assign(aSource);
  const auto* anchor = dynamic_cast<const TCalcParameterAnchorPoint2D*>(&aSource);
  if (!anchor) throw persistence::EInvalidCast("Invalid class typecast");
  SUITE_FIELDS_COPY(TCalcParameterAnchorPoint2D_FIELDS, *this, *anchor)
}

// The angle is matched with a tolerance against the multiples of 180 degrees from 0 to 360. Such a
// slot runs along Fx: GetMinsr shifts its test points in that direction.
bool TCalcParameterAnchorPoint2D::IsSlottedHoleDirY() const {
  return FIsSlottedHole &&
         (core::SameValue(FHoleAngle, 0.0) || core::SameValue(FHoleAngle, 180.0) || core::SameValue(FHoleAngle, 360.0));
}

// The counterpart at right angles, for a slot that runs along Fy. A slot at 45 degrees satisfies
// neither this test nor IsSlottedHoleDirY.
bool TCalcParameterAnchorPoint2D::IsSlottedHoleDirZ() const {
  return FIsSlottedHole && (core::SameValue(FHoleAngle, 90.0) || core::SameValue(FHoleAngle, 270.0));
}

// --- point lists ---

void TCalcParameterPoint2DList::Assign(const TCalcParameterPoint2DList& aSource) { AssignCopies(aSource); }

// Replaces the present content and drops the z coordinate. Pointers to the earlier points must not
// be used afterwards.
void TCalcParameterPoint2DList::FromList(const core::TPointList& aList) {
  Clear();
  for (const core::TPoint3D& p : aList) NewPoint(p.x, p.y);
}

void TCalcParameterPoint2DList::ToList2D(core::TPoint2DList& aList) const {
  aList.Clear();
  for (const TCalcParameterPoint2D* p : *this) aList.Add(p->AsPoint2D());
}

core::TPointList2D TCalcParameterPoint2DList::AsPointList2D() const {
  core::TPointList2D result;
  result.reserve(Items().size());
  for (const TCalcParameterPoint2D* p : *this) result.push_back(p->AsPoint2D());
  return result;
}

// The list owns the new point; the returned pointer is for filling or reading it while the list
// holds it.
TCalcParameterPoint2D* TCalcParameterPoint2DList::NewPoint(double x, double y) {
  return Add(std::make_unique<TCalcParameterPoint2D>(x, y));
}

void TCalcParameterPoint2DList::GetExtrema(double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) const {
  aMinX = aMinY = aMaxX = aMaxY = 0.0;
  if (IsEmpty()) return;
  // The search starts at the first point and not at zero; otherwise an outline from x = 100 to x =
  // 300 would report 0 as its minimum. Only an empty list gives four zeros.
  aMinX = aMaxX = First()->Fx;
  aMinY = aMaxY = First()->Fy;
  for (const TCalcParameterPoint2D* p : *this) {
    aMinX = std::min(aMinX, p->Fx);
    aMaxX = std::max(aMaxX, p->Fx);
    aMinY = std::min(aMinY, p->Fy);
    aMaxY = std::max(aMaxY, p->Fy);
  }
}

// Even-odd rule: counts the edges that a ray from (x, y) towards greater x crosses, and an odd
// count means inside. For the square 0..10, the point (5, 5) crosses only the side x = 10 and is
// inside. An empty list answers false.
bool TCalcParameterPoint2DList::PointInside(double x, double y) const {
  const std::vector<TCalcParameterPoint2D*>& points = Items();
  const std::size_t n = points.size();
  bool inside = false;
  // Here j trails i by one and starts at the last point, so the closing edge is tested first. For
  // an empty list n - 1 wraps round, but the loop body never runs.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = points[i]->Fx, yi = points[i]->Fy, xj = points[j]->Fx, yj = points[j]->Fy;
    // Each edge covers its lower y but not its upper one, so a ray through a corner is not counted
    // twice, and a horizontal edge never gets as far as the division by yj - yi. On the square
    // 0..10 this makes (0, 5) inside and (10, 5) outside.
    if (((yi <= y && y < yj) || (yj <= y && y < yi)) && (xj - xi) * (y - yi) / (yj - yi) + xi > x) inside = !inside;
  }
  return inside;
}

void TCalcParameterDuebelPoint2DList::Assign(const TCalcParameterDuebelPoint2DList& aSource) { AssignCopies(aSource); }

TCalcParameterAnchorPoint2D* TCalcParameterDuebelPoint2DList::NewPoint(double x, double y, bool IsSlottedHole,
                                                                       double HoleAngle) {
  return Add(std::make_unique<TCalcParameterAnchorPoint2D>(x, y, IsSlottedHole, HoleAngle));
}

// Points taken over from a plain list carry no slot data, so each becomes an anchor with a round
// hole and angle 0.
void TCalcParameterDuebelPoint2DList::FromList(const core::TPointList& aList) {
  Clear();
  for (const core::TPoint3D& p : aList) NewPoint(p.x, p.y, false, 0.0);
}

core::TPointList2D TCalcParameterDuebelPoint2DList::AsPointList2D() const {
  core::TPointList2D result;
  result.reserve(Items().size());
  for (const TCalcParameterAnchorPoint2D* p : *this) result.push_back(p->AsPoint2D());
  return result;
}

bool TCalcParameterDuebelPoint2DList::HasSlottedHole() const {
  return std::any_of(begin(), end(), [](const TCalcParameterAnchorPoint2D* p) { return p->FIsSlottedHole; });
}

void TCalcParameterPoint2DPolyList::Assign(const TCalcParameterPoint2DPolyList& aSource) { AssignCopies(aSource); }

void TCalcParameterPoint2DPolyList::GetExtrema(double& aMinX, double& aMinY, double& aMaxX, double& aMaxY) const {
  aMinX = aMinY = aMaxX = aMaxY = 0.0;
  bool first = true;
  for (const TCalcParameterPoint2DList* outline : *this) {
    double minX, minY, maxX, maxY;
    outline->GetExtrema(minX, minY, maxX, maxY);
    // The first outline sets the box and later ones only widen it. Merging it with the initial
    // zeros would pull the origin into the box.
    if (first) {
      aMinX = minX, aMinY = minY, aMaxX = maxX, aMaxY = maxY;
      first = false;
      continue;
    }
    aMinX = std::min(aMinX, minX);
    aMinY = std::min(aMinY, minY);
    aMaxX = std::max(aMaxX, maxX);
    aMaxY = std::max(aMaxY, maxY);
  }
}

// A point counts as inside when at least one outline contains it; an outline lying within another
// does not cut a hole.
bool TCalcParameterPoint2DPolyList::PointInside(double x, double y) const {
  return std::any_of(begin(), end(), [&](const TCalcParameterPoint2DList* outline) { return outline->PointInside(x, y); });
}

// --- edges ---

int TCalcEdgeList::New(int aP1, int aP2, bool aIsInfinite) {
  // The two ends are indexes into the member's point list and are stored unchecked here; text that
  // is read gets them checked by CheckMemberOutline. The returned number is the index of the new
  // edge.
  Add(std::make_unique<TCalcEdge>(aP1, aP2, aIsInfinite));
  return Count() - 1;
}

// The previous edge in list order, with the list taken as a ring: among four edges, the left
// neighbour of edge 0 is edge 3. This is the geometric neighbour only while the edges are stored
// in order round the outline.
TCalcEdge* TCalcEdgeList::EdgeLeft(int i) const {
  (void)(*this)[i];  // an index outside the list raises
  return (*this)[i == 0 ? Count() - 1 : i - 1];
}

// The next edge in the same ring: among four edges, the right neighbour of edge 3 is edge 0.
TCalcEdge* TCalcEdgeList::EdgeRight(int i) const {
  (void)(*this)[i];
  return (*this)[i == Count() - 1 ? 0 : i + 1];
}

void TCalcEdgeList::Assign(const TCalcEdgeList& aSource) {
  // Without this test, assigning a list to itself would clear the source before it is copied.
  if (&aSource == this) return;
  Clear();
  for (const TCalcEdge* edge : aSource) New(edge->FP1, edge->FP2, edge->FIsInfinite);
}

// --- anchor group ---

TCalcParameterAnchorGroup::TCalcParameterAnchorGroup() : FPoints(std::make_unique<TCalcParameterDuebelPoint2DList>()) {}

// Smallest distance from aPoint to another anchor of the group, infinity when there is none.
double TCalcParameterAnchorGroup::GetMinS(const TCalcParameterPoint2D& aPoint) const {
  double result = kInfinity;
  for (const TCalcParameterAnchorPoint2D* p : *FPoints) {
    // The point is left out by its address and not by its coordinates. Pass the group's own
    // object: a copy of it would meet its original at distance 0.
    if (p == &aPoint) continue;
    const double s = aPoint.AsPoint2D().Distance(p->AsPoint2D());
    if (s < result) result = s;
  }
  return result;
}

// Looks only at anchors in the same row, that is with equal Fy, and skips those that coincide with
// aPoint. With anchors at (0, 0), (100, 0) and (0, 150), the first one gets 100 here and 150 from
// GetMinSy.
double TCalcParameterAnchorGroup::GetMinSx(const TCalcParameterPoint2D& aPoint) const {
  double result = kInfinity;
  for (const TCalcParameterAnchorPoint2D* p : *FPoints) {
    if (!core::SameValue(p->Fy, aPoint.Fy) || core::SameValue(p->Fx, aPoint.Fx)) continue;
    const double s = std::fabs(p->Fx - aPoint.Fx);
    if (s < result) result = s;
  }
  return result;
}

double TCalcParameterAnchorGroup::GetMinSy(const TCalcParameterPoint2D& aPoint) const {
  double result = kInfinity;
  for (const TCalcParameterAnchorPoint2D* p : *FPoints) {
    if (!core::SameValue(p->Fx, aPoint.Fx) || core::SameValue(p->Fy, aPoint.Fy)) continue;
    const double s = std::fabs(p->Fy - aPoint.Fy);
    if (s < result) result = s;
  }
  return result;
}

// Compares each pair once. Unlike the horizontal and vertical variants below, it does not skip
// coinciding anchors, so two at one place give 0.
double TCalcParameterAnchorGroup::GetMinS() const {
  double result = kInfinity;
  const auto& points = FPoints->Items();
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const double s = points[i]->AsPoint2D().Distance(points[j]->AsPoint2D());
      if (s < result) result = s;
    }
  return result;
}

// Smallest difference in Fx over all pairs, whether or not they share a row: anchors at (0, 0) and
// (30, 100) give 30, while GetMinSx finds no neighbour for either. Pairs with equal Fx are
// skipped, since they would always force 0.
double TCalcParameterAnchorGroup::GetMinS_horizontal() const {
  double result = kInfinity;
  const auto& points = FPoints->Items();
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (core::SameValue(points[i]->Fx, points[j]->Fx)) continue;
      const double s = std::fabs(points[i]->Fx - points[j]->Fx);
      if (s < result) result = s;
    }
  return result;
}

double TCalcParameterAnchorGroup::GetMinS_vertikal() const {
  double result = kInfinity;
  const auto& points = FPoints->Items();
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (core::SameValue(points[i]->Fy, points[j]->Fy)) continue;
      const double s = std::fabs(points[i]->Fy - points[j]->Fy);
      if (s < result) result = s;
    }
  return result;
}

// The plain mean of the anchor positions, each with equal weight. An empty group gives the origin,
// which avoids a division by zero.
core::TPoint2D TCalcParameterAnchorGroup::GetSchwerpunkt() const {
  if (FPoints->IsEmpty()) return {0.0, 0.0};
  double x = 0.0, y = 0.0;
  for (const TCalcParameterAnchorPoint2D* p : *FPoints) {
    x += p->Fx;
    y += p->Fy;
  }
  const double n = FPoints->Count();
  return {x / n, y / n};
}

// --- plate ---

TCalcParameterAnchorPlate::TCalcParameterAnchorPlate()
    : FPoints(std::make_unique<TCalcParameterPoint2DList>()),
      FLastangriffspunkt(std::make_unique<TCalcParameterPoint2D>()) {}

// --- member ---

TCalcParameterMember::TCalcParameterMember()
    : FPoints(std::make_unique<TCalcParameterPoint2DList>()), FEdges(std::make_unique<TCalcEdgeList>()) {}

// Looks the point up by index on every call, so inserting or removing member points shifts what
// existing edges refer to. Point and edge lists must be changed together.
core::TPoint2D TCalcParameterMember::EdgeStart(const TCalcEdge& aEdge) const { return (*FPoints)[aEdge.FP1]->AsPoint2D(); }
core::TPoint2D TCalcParameterMember::EdgeEnd(const TCalcEdge& aEdge) const { return (*FPoints)[aEdge.FP2]->AsPoint2D(); }

// Returns the first edge in list order that aSelect accepts, given its two ends and the extent of
// the outline, or null. The selectors below want both ends on the extreme coordinate, so a member
// that reaches its greatest x only in a corner has no edge there.
template <class Select>
TCalcEdge* TCalcParameterMember::FindEdge(Select aSelect) const {
  double minX, minY, maxX, maxY;
  FPoints->GetExtrema(minX, minY, maxX, maxY);
  for (TCalcEdge* edge : *FEdges) {
    const core::TPoint2D p1 = EdgeStart(*edge), p2 = EdgeEnd(*edge);
    if (aSelect(p1, p2, minX, minY, maxX, maxY)) return edge;
  }
  return nullptr;
}

TCalcEdge* TCalcParameterMember::GetEdgeMaxX() const {
  return FindEdge([](const core::TPoint2D& p1, const core::TPoint2D& p2, double, double, double maxX, double) {
    return core::SameValue(p1.x, maxX) && core::SameValue(p2.x, maxX);
  });
}

TCalcEdge* TCalcParameterMember::GetEdgeMinX() const {
  return FindEdge([](const core::TPoint2D& p1, const core::TPoint2D& p2, double minX, double, double, double) {
    return core::SameValue(p1.x, minX) && core::SameValue(p2.x, minX);
  });
}

TCalcEdge* TCalcParameterMember::GetEdgeMaxY() const {
  return FindEdge([](const core::TPoint2D& p1, const core::TPoint2D& p2, double, double, double, double maxY) {
    return core::SameValue(p1.y, maxY) && core::SameValue(p2.y, maxY);
  });
}

TCalcEdge* TCalcParameterMember::GetEdgeMinY() const {
  return FindEdge([](const core::TPoint2D& p1, const core::TPoint2D& p2, double, double minY, double, double) {
    return core::SameValue(p1.y, minY) && core::SameValue(p2.y, minY);
  });
}

// Counts over the four outer sides, so the result is 0 to 4. A side without an edge counts as
// infinite like one marked so; a member without points and edges therefore gives 4.
int TCalcParameterMember::InifiniteEdgesCount() const {
  int count = 0;
  for (const TCalcEdge* edge : {GetEdgeMaxX(), GetEdgeMinX(), GetEdgeMaxY(), GetEdgeMinY()})
    if (!edge || edge->FIsInfinite) ++count;
  return count;
}

// The region left when each finite, axis-parallel edge is moved inwards by aDistanceToEdge. Sides
// without such an edge stay at infinity, and sloping edges have no influence.
core::TDblRect TCalcParameterMember::GetMemberRect(double aDistanceToEdge) const {
  core::TDblRect r(-kInfinity, kInfinity, kInfinity, -kInfinity);
  for (const TCalcEdge* edge : *FEdges) {
    if (edge->FIsInfinite) continue;
    const core::TPoint2D p1 = EdgeStart(*edge), p2 = EdgeEnd(*edge);
    if (core::SameValue(p1.x, p2.x)) {
      // The direction of an edge tells which side it bounds, which presumes an outline that runs
      // counterclockwise with y upwards. For a member 400 by 300 from the origin and a distance of
      // 50, the edge (400, 0)-(400, 300) sets Right to 350 and the edge (400, 300)-(0, 300) sets
      // Top to 250.
      if (p1.y <= p2.y)
        r.Right = p1.x - aDistanceToEdge;
      else
        r.Left = p1.x + aDistanceToEdge;
    } else if (core::SameValue(p1.y, p2.y)) {
      if (p1.x <= p2.x)
        r.Bottom = p1.y + aDistanceToEdge;
      else
        r.Top = p1.y - aDistanceToEdge;
    }
  }
  return r;
}

// --- geometry ---

TCalcParameterGeometry::TCalcParameterGeometry()
    : FAnchorGroup(std::make_unique<TCalcParameterAnchorGroup>()),
      FAnchorPlate(std::make_unique<TCalcParameterAnchorPlate>()),
      FMember(std::make_unique<TCalcParameterMember>()) {}

// An infinite edge has end points too, but they do not bound the member, so it is answered before
// they are looked up.
double TCalcParameterGeometry::GetMinC(const TCalcParameterPoint2D& aAnchor, const TCalcEdge& aEdge) const {
  if (aEdge.FIsInfinite) return kInfinity;
  return DistanceToSegment(aAnchor.AsPoint2D(), FMember->EdgeStart(aEdge), FMember->EdgeEnd(aEdge));
}

double TCalcParameterGeometry::GetMinC(const TCalcParameterPoint2D& aAnchor) const {
  double result = kInfinity;
  for (const TCalcEdge* edge : *FMember->FEdges) result = std::min(result, GetMinC(aAnchor, *edge));
  return result;
}

double TCalcParameterGeometry::GetMinC() const {
  double result = kInfinity;
  for (const TCalcEdge* edge : *FMember->FEdges) result = std::min(result, GetMinC_Edge(*edge, nullptr));
  return result;
}

// Finds the anchor nearest to the edge. When distances are equal the first anchor in the list
// wins. aResultAnchor may be null; it receives a copy, and keeps its former content when no finite
// distance is found, so check the result before using it.
double TCalcParameterGeometry::GetMinC_Edge(const TCalcEdge& aEdge, TCalcParameterPoint2D* aResultAnchor) const {
  double result = kInfinity;
  for (const TCalcParameterAnchorPoint2D* anchor : *FAnchorGroup->FPoints) {
    const double c = GetMinC(*anchor, aEdge);
    if (c < result) {
      result = c;
      if (aResultAnchor) aResultAnchor->Assign(*anchor);
    }
  }
  return result;
}

// The name refers to the direction of the distance: it is measured to edges of constant y.
// GetMinC_horizontal does the same for edges of constant x. Sloping edges count in neither, only
// in GetMinC.
double TCalcParameterGeometry::GetMinC_vertikal() const {
  double result = kInfinity;
  for (const TCalcEdge* edge : *FMember->FEdges) {
    if (edge->FIsInfinite || !core::SameValue(FMember->EdgeStart(*edge).y, FMember->EdgeEnd(*edge).y)) continue;
    result = std::min(result, GetMinC_Edge(*edge, nullptr));
  }
  return result;
}

double TCalcParameterGeometry::GetMinC_horizontal() const {
  double result = kInfinity;
  for (const TCalcEdge* edge : *FMember->FEdges) {
    if (edge->FIsInfinite || !core::SameValue(FMember->EdgeStart(*edge).x, FMember->EdgeEnd(*edge).x)) continue;
    result = std::min(result, GetMinC_Edge(*edge, nullptr));
  }
  return result;
}

// Distance to the nearest side of the plate outline, with the modulo supplying the side from the
// last point back to the first. The value has no sign, so it does not tell whether the anchor lies
// within the plate; GetMinsr works with a signed distance.
double TCalcParameterGeometry::GetMinSe(const TCalcParameterPoint2D& aAnchorPoint) const {
  const core::TPointList2D outline = FAnchorPlate->FPoints->AsPointList2D();
  const std::size_t n = outline.size();
  double result = kInfinity;
  for (std::size_t i = 0; i < n; ++i)
    result = std::min(result, DistanceToSegment(aAnchorPoint.AsPoint2D(), outline[i], outline[(i + 1) % n]));
  return result;
}

double TCalcParameterGeometry::GetMinSe() const {
  double result = kInfinity;
  for (const TCalcParameterAnchorPoint2D* anchor : *FAnchorGroup->FPoints) result = std::min(result, GetMinSe(*anchor));
  return result;
}

double TCalcParameterGeometry::GetMinsr(const TCalcParameterAnchorPoint2D& aAnchorPoint, double aDf,
                                        double adnom) const {
  // Half the distance between the two end centres of the slot. With 20 between them, a slot along
  // Fx at x = 100 is tested at 90 and 110, and the smaller signed distance to the plate outline
  // decides.
  const double half =
      TAnchorCalcUtils::DistanceSlottedHoleCenters(adnom, aDf, FAnchorGroup->FSlottedHoleSizeType) / 2.0;
  const core::TPoint2D p = aAnchorPoint.AsPoint2D();
  std::vector<core::TPoint2D> tests;
  if (aAnchorPoint.IsSlottedHoleDirY())
    tests = {p.IncX(half), p.IncX(-half)};
  else if (aAnchorPoint.IsSlottedHoleDirZ())
    tests = {p.IncY(half), p.IncY(-half)};
  else
    tests = {p};
  const core::TPointList2D outline = FAnchorPlate->FPoints->AsPointList2D();
  double result = kInfinity;
  for (const core::TPoint2D& t : tests) result = std::min(result, core::PolygonSignedDistance(outline, t));
  return result;
}

// Thickness of all that lies between anchor head and member. With a plate of 15, a mounting
// distance of 30 and a washer of 3 it is 48 for the four bending types listed below and 18 for the
// others. Without a visible plate outline it is 0, and washer and mounting distance are then
// ignored as well.
double TCalcParameterGeometry::GetTfix() const {
  if (!FAnchorPlate->FIsVisible || FAnchorPlate->FPoints->IsEmpty()) return 0.0;
  double result = FAnchorPlate->FThickness;
  using enum model::TDuebelBiegungType;
  switch (FAnchorGroup->FDuebelBiegung) {
    case dbtUnterfuetterung:
    case dbtAbstandOhneKlemmung:
    case dbtAbstandMitKlemmung:
    case dbtBiegung:
      result += FAnchorGroup->FMountingDistance;
      break;
    default:
      break;
  }
  return result + FAnchorGroup->FWasherThickness;
}

int TCalcParameterGeometry::GetAnzahlRaender(double aCLimit) const {
  double maxC;
  return GetAnzahlRaender(aCLimit, maxC);
}

// Counts the finite edges whose nearest anchor is closer than aCLimit and puts the largest of
// those distances into MaxC. Distances of 50, 80 and 200 with a limit of 150 give 2 edges and MaxC
// = 80; with no edge counted MaxC is 0.
int TCalcParameterGeometry::GetAnzahlRaender(double aCLimit, double& MaxC) const {
  MaxC = 0.0;
  int count = 0;
  for (const TCalcEdge* edge : *FMember->FEdges) {
    if (edge->FIsInfinite) continue;
    const double c = GetMinC_Edge(*edge, nullptr);
    // An edge exactly at the limit does not count. The negated form also leaves out a distance
    // that is not a number.
    if (!(c < aCLimit)) continue;
    ++count;
    if (c > MaxC) MaxC = c;
  }
  return count;
}

// --- base of the parameter classes ---

TCustomCalcParameter::TCustomCalcParameter() : FGeometry(std::make_unique<TCalcParameterGeometry>()) {}

TCustomCalcParameter::~TCustomCalcParameter() = default;

std::string TCustomCalcParameter::ToJson() const {
  // The const_cast only serves to obtain the instance handle for writing. FromJson uses this text
  // as its snapshot of the object.
  return CalcJson_Save(persistence::InstanceOf(const_cast<TCustomCalcParameter&>(*this)), TCalcJsonBackEnd::cjbLibrary);
}

namespace {

/// The member outline as the calculation needs it, checked once a text is read: every edge from
/// and to a point the outline has (else every distance to it would stop the calculation with
/// "Argument out of range" and no word of where), the edges running once round the points (an
/// edge left out, or one that skips a point, would calculate a member without that edge) and an
/// outline that encloses an area. Each refusal names its place in the text. The turn of the
/// outline is not judged, and a member without any point or edge is the unbounded member (no
/// edge at all) that the libraries calculate as such.
void CheckMemberOutline(TCustomCalcParameter& aParameter) {
  const TCalcParameterMember& member = *aParameter.FGeometry->FMember;
  // Common tail of the messages: the path begins with the run-time class name, and each refusal
  // appends the list or edge it concerns.
  const std::string root = "\r\nCurrent path: " + persistence::InstanceOf(aParameter).Type->QualifiedName() +
                           ": FGeometry.FMember.";
  const int points = member.FPoints->Count();
  const int edges = member.FEdges->Count();
  for (int i = 0; i < edges; ++i) {
    const TCalcEdge& edge = *(*member.FEdges)[i];
    // The indexes are checked before anything else so that later steps can rely on them. The key
    // goes along with the index to let the message name the faulty end.
    for (const auto& [key, index] : {std::pair{"FP1", edge.FP1}, std::pair{"FP2", edge.FP2}}) {
      if (index >= 0 && index < points) continue;
      throw core::EArgumentOutOfRangeException("Argument out of range: the member outline has no point " +
                                               std::to_string(index) + " (it has " + std::to_string(points) + ")" +
                                               root + "FEdges[" + std::to_string(i) + "]." + key);
    }
  }
  if (points == 0 && edges == 0) return;
  // Points without edges end here too, so the loop below always has at least one point for its
  // modulo.
  if (edges != points)
    throw core::EConvertError("The member outline is not closed: " + std::to_string(edges) + " edges for " +
                              std::to_string(points) + " points (one from each point to the next)" + root + "FEdges");
  for (int i = 0; i < edges; ++i) {
    const TCalcEdge& edge = *(*member.FEdges)[i];
    // The last edge leads back to the first point: with four points, edge 3 must run from 3 to 0.
    const int next = (i + 1) % points;
    if (edge.FP1 == i && edge.FP2 == next) continue;
    throw core::EConvertError("The member outline is not closed: edge " + std::to_string(i) + " runs from point " +
                              std::to_string(edge.FP1) + " to point " + std::to_string(edge.FP2) +
                              ", not from point " + std::to_string(i) + " to point " + std::to_string(next) + root +
                              "FEdges[" + std::to_string(i) + "]");
  }
  // Twice the enclosed area (shoelace), against the square of the outline's extent: points that
  // all coincide or lie on one line enclose none.
  double twiceArea = 0.0, minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  member.FPoints->GetExtrema(minX, minY, maxX, maxY);
  for (int i = 0; i < points; ++i) {
    const TCalcParameterPoint2D& a = *(*member.FPoints)[i];
    const TCalcParameterPoint2D& b = *(*member.FPoints)[(i + 1) % points];
    // Coordinates are taken relative to the lower corner, so an outline far from the origin loses
    // no precision to large products. A rectangle 400 by 300 sums to 240000, or to -240000 when it
    // runs the other way.
    twiceArea += (a.Fx - minX) * (b.Fy - minY) - (b.Fx - minX) * (a.Fy - minY);
  }
  const double extent = std::max(maxX - minX, maxY - minY);
  // The limit grows with the square of the extent and so does not depend on the size or unit of
  // the member. The comparison is negated so that a sum that is not a number is refused, and with
  // coinciding points 0 > 0 fails as well.
  if (!(std::abs(twiceArea) > 1e-12 * extent * extent) || !std::isfinite(twiceArea))
    throw core::EConvertError("The member outline encloses no area (" + std::to_string(points) + " points)" + root +
                              "FPoints");
}

}  // namespace

// Has two stages, and both must leave an existing object as it was: CalcJson_Load undoes its own
// failures, while a refused outline is undone here from the snapshot. For cjtNew no snapshot is
// made, and after an exception the caller must drop the object.
void TCustomCalcParameter::FromJson(std::string_view aValue, TCalcJsonTarget aTargetKind) {
  // The edges are checked once the text is read; an object that existed gets back what it held.
  const std::string before = aTargetKind == TCalcJsonTarget::cjtExisting ? ToJson() : std::string();
  CalcJson_Load(aValue, persistence::InstanceOf(*this), TCalcJsonBackEnd::cjbLibrary, aTargetKind);
  try {
    CheckMemberOutline(*this);
  } catch (...) {
    // By now the read has succeeded and its undo is gone, so the earlier state is read back from
    // the text. It is loaded as cjtNew because this text came from the object itself and a second
    // undo record would serve nothing.
    if (aTargetKind == TCalcJsonTarget::cjtExisting)
      CalcJson_Load(before, persistence::InstanceOf(*this), TCalcJsonBackEnd::cjbLibrary, TCalcJsonTarget::cjtNew);
    // Passes on the original refusal with its place in the text, after the object has been
    // restored.
    throw;
  }
}

}  // namespace calc
