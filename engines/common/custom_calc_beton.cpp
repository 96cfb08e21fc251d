/*
 * Works out concrete areas and the edge-distance factor for sets of anchor forces, reading the
 * member's outline, edges and thickness from the parameter object that Calc stores, so Calc has to
 * run before any of the non-static methods. Areas in tension come from a grid laid along the sides
 * of the anchors' squares: the group's area adds up covered cells, and a single anchor's share
 * also trims them along bisectors. The edge area comes from a sweep over cones sorted along the
 * edge, each trimmed against the last visible one. Nothing is cached between calls; results go
 * back through return values and reference parameters.
 */
#include "engines/common/custom_calc_beton.h"

#include "core/base/tolerance.h"
#include "core/geometry/polygon.h"
#include "engines/common/group_split.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engines::common {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The comparison is exact. Two nearly equal borders both stay and only make a very thin cell,
// which leaves the summed area right.
void AddOnce(std::vector<double>& aList, double aValue) {
  if (std::find(aList.begin(), aList.end(), aValue) == aList.end()) aList.push_back(aValue);
}

bool InSquare(const TSchnittkraft& aAnchor, double aX, double aY, double aS) {
  return std::fabs(aAnchor.Fx - aX) <= aS / 2.0 && std::fabs(aAnchor.Fy - aY) <= aS / 2.0;
}

// The anchor's square of side aS cut to the rectangle; empty (Left > Right or Bottom > Top)
// when the anchor's square lies outside.
core::TDblRect ClippedSquare(const TSchnittkraft& aAnchor, double aS, const core::TDblRect& aMember) {
  // The order is left, top, right, bottom, with y growing upwards, so Top is the larger y.
  return {std::max(aAnchor.Fx - aS / 2.0, aMember.Left), std::min(aAnchor.Fy + aS / 2.0, aMember.Top),
          std::min(aAnchor.Fx + aS / 2.0, aMember.Right), std::max(aAnchor.Fy - aS / 2.0, aMember.Bottom)};
}

bool IsEmpty(const core::TDblRect& aRect) { return !(aRect.Left < aRect.Right && aRect.Bottom < aRect.Top); }

int CompareLeft(const TAusbruchKegel& a, const TAusbruchKegel& b) { return core::CompareValue(a.FLeft, b.FLeft); }

}  // namespace

const calc::TCalcParameterMember& TCustomCalcBeton::Member() const { return *CalcParameter().FGeometry->FMember; }

// Example with aS = 330 and anchors at (1000, 500) and (1165, 500) well inside the member: xs =
// 835, 1000, 1165, 1330 and ys = 335, 665, so three columns of 165 × 330 give 163 350.
double TCustomCalcBeton::Calc_Acn_ProjectedArea(const TSchnittkraefte& aSet, double aS) const {
  const core::TDblRect member = Member().GetMemberRect(0.0);
  std::vector<double> xs, ys;
  for (const TSchnittkraft* a : aSet) {
    const core::TDblRect r = ClippedSquare(*a, aS, member);
    // Crossed borders would put grid lines outside the member, and cells there could then be
    // counted.
    if (IsEmpty(r)) continue;
    AddOnce(xs, r.Left);
    AddOnce(xs, r.Right);
    AddOnce(ys, r.Bottom);
    AddOnce(ys, r.Top);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  // Every cell of the grid lies wholly inside or wholly outside each clipped square, so its
  // centre decides.
  double area = 0.0;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    const double cx = (xs[i - 1] + xs[i]) / 2.0;
    double height = 0.0;
    for (std::size_t j = 1; j < ys.size(); ++j) {
      const double cy = (ys[j - 1] + ys[j]) / 2.0;
      // The unclipped square is enough for this test because the grid lines already stop at the
      // member. Leaving at the first hit counts a cell once, however many squares cover it.
      for (const TSchnittkraft* a : aSet)
        if (InSquare(*a, cx, cy, aS)) {
          height += ys[j] - ys[j - 1];
          break;
        }
    }
    area += (xs[i] - xs[i - 1]) * height;
  }
  return area;
}

double TCustomCalcBeton::Calc_Acn_SingleAnchor(const TSchnittkraft& aAnchor, const TSchnittkraefte& aSet,
                                               double aS) const {
  const core::TDblRect r = ClippedSquare(aAnchor, aS, Member().GetMemberRect(0.0));
  if (IsEmpty(r)) return 0.0;
  // The neighbours whose squares overlap a's: only they take a part of it.
  std::vector<const TSchnittkraft*> neighbours;
  for (const TSchnittkraft* b : aSet)
    if (b != &aAnchor && std::fabs(b->Fx - aAnchor.Fx) < aS && std::fabs(b->Fy - aAnchor.Fy) < aS)
      neighbours.push_back(b);

  std::vector<double> xs{r.Left, r.Right}, ys{r.Bottom, r.Top};
  // The squares are equally large, so only the side of b that faces the anchor can run through the
  // anchor's square. A neighbour with the same x or y adds no line in that direction.
  for (const TSchnittkraft* b : neighbours) {
    if (aAnchor.Fx < b->Fx && b->Fx - aS / 2.0 > r.Left) AddOnce(xs, b->Fx - aS / 2.0);
    if (aAnchor.Fx > b->Fx && b->Fx + aS / 2.0 < r.Right) AddOnce(xs, b->Fx + aS / 2.0);
    if (aAnchor.Fy < b->Fy && b->Fy - aS / 2.0 > r.Bottom) AddOnce(ys, b->Fy - aS / 2.0);
    if (aAnchor.Fy > b->Fy && b->Fy + aS / 2.0 < r.Top) AddOnce(ys, b->Fy + aS / 2.0);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());

  double area = 0.0;
  for (std::size_t i = 1; i < xs.size(); ++i)
    for (std::size_t j = 1; j < ys.size(); ++j) {
      const double cx = (xs[i - 1] + xs[i]) / 2.0, cy = (ys[j - 1] + ys[j]) / 2.0;
      core::TPolygon cell{{xs[i - 1], ys[j - 1]}, {xs[i], ys[j - 1]}, {xs[i], ys[j]}, {xs[i - 1], ys[j]}};
      for (const TSchnittkraft* b : neighbours) {
        // A neighbour takes nothing outside its own square, even where a point is nearer to it
        // than to the anchor.
        if (!InSquare(*b, cx, cy, aS)) continue;
        // The perpendicular bisector of a and b; the cut keeps a's side (value ≤ 0).
        const double A = b->Fx - aAnchor.Fx, B = b->Fy - aAnchor.Fy;
        // Both values are projections on the direction from a to b, and their mean lies on the
        // bisector. For a = (1000, 500) and b = (1165, 500), A = 165 and the mean is 178 612.5,
        // which is the line x = 1082.5.
        const double va = A * aAnchor.Fx + B * aAnchor.Fy, vb = A * b->Fx + B * b->Fy;
        if (A == 0.0 && B == 0.0) continue;  // two anchors at one point: no bisector
        cell.CutAboveLine(core::TGerade(A, B, -(va + vb) / 2.0));
      }
      area += std::fabs(cell.Flaeche());
    }
  return area;
}

// aCcr must be positive. For an empty set aCmin stays +infinity and the factor is 1; with cmin 75
// and ccr 150 it is 0.85.
double TCustomCalcBeton::Calc_PsiSN(const TSchnittkraefte& aSet, double& aCmin, double aCcr) const {
  const calc::TCalcParameterGeometry& geometry = *CalcParameter().FGeometry;
  aCmin = kInfinity;
  for (const TSchnittkraft* a : aSet)
    aCmin = std::min(aCmin, geometry.GetMinC(calc::TCalcParameterPoint2D(a->Fx, a->Fy)));
  return std::min(1.0, 0.7 + 0.3 * aCmin / aCcr);
}

double TCustomCalcBeton::Calc_Acv_EdgeFailure(const TSchnittkraefte& aRow, double aL, double& aC2Left,
                                              double& aC2Right, double& aC1, bool& aIsSchmalesBauteil) const {
  aIsSchmalesBauteil = true;
  aC2Left = 0.0;
  aC2Right = 0.0;
  aC1 = 0.0;
  if (aRow.IsEmpty()) return 0.0;
  const calc::TCalcParameterMember& member = Member();
  const int edge = aRow.FSKType->FEdgeIndex;
  // Positions run along the edge from 0 to aL. An infinite limit switches off the cut at that end,
  // makes c2 there infinite and rules out the narrow member.
  const double leftLimit = member.FEdges->EdgeIsInfinitLeft(edge) ? -kInfinity : 0.0;
  const double rightLimit = member.FEdges->EdgeIsInfinitRight(edge) ? kInfinity : aL;

  TAusbruchkegelList cones(&CompareLeft);
  double c1all = 0.0;
  for (const TSchnittkraft* a : aRow) {
    auto cone = std::make_unique<TAusbruchKegel>();
    cone->FC1 = a->FAbstandRand;
    // FLeft and FRight keep the full cone, 3 c1 wide, for the sweep and the end checks; only the
    // FCut values bound the area.
    cone->FLeft = a->FAbstandP1 - 1.5 * cone->FC1;
    cone->FRight = a->FAbstandP1 + 1.5 * cone->FC1;
    cone->FCutLeft = std::max(cone->FLeft, leftLimit);
    cone->FCutRight = std::min(cone->FRight, rightLimit);
    c1all = std::max(c1all, cone->FC1);
    cones.Add(std::move(cone));
  }
  // The sweep needs this order: with no later cone starting further left, comparing the right ends
  // is enough to find a hidden one.
  cones.Sort();

  const auto position = [](const TAusbruchKegel& k) { return (k.FLeft + k.FRight) / 2.0; };
  TAusbruchKegel* p = cones[0];
  aC2Left = position(*p) - leftLimit;
  aIsSchmalesBauteil = aIsSchmalesBauteil && p->FLeft < leftLimit;
  // p is the last visible cone and the one reaching furthest right so far. Cones [350, 650] and
  // [400, 1000] meet at 525, the middle of their overlap; a hidden cone leaves p in place for the
  // next comparison.
  for (int i = 1; i < cones.Count(); ++i) {
    TAusbruchKegel* q = cones[i];
    if (p->FRight < q->FRight) {
      if (p->FRight > q->FLeft) {
        const double m = (p->FRight + q->FLeft) / 2.0;
        p->FCutRight = std::min(p->FCutRight, m);
        q->FCutLeft = std::max(q->FCutLeft, m);
      }
      p = q;
    } else {
      q->FC1 = 0.0;  // hidden inside p
    }
  }
  aC2Right = rightLimit - position(*p);
  aIsSchmalesBauteil = aIsSchmalesBauteil && p->FRight > rightLimit;

  const double h = member.FThickness;
  double area = 0.0;
  // The depth stops at the member's thickness, and the clamp to 0 keeps a cone lying wholly past
  // an end of the edge from reducing the sum.
  for (const TAusbruchKegel* k : cones)
    if (k->FC1 != 0.0) area += std::min(1.5 * k->FC1, h) * std::max(0.0, k->FCutRight - k->FCutLeft);

  aIsSchmalesBauteil = aIsSchmalesBauteil && 1.5 * c1all > h;
  aC1 = cones.c1max();
  return area;
}

void TCustomCalcBeton::SplitOverlappingEdgeCones(const TSchnittkraefte& aRow, calc::TSchnittkraftList& aGroups) {
  // Each group needs the row's kind because Calc_Acv_EdgeFailure reads the edge index from it.
  detail::Split(
      aRow, aGroups,
      [](const TSchnittkraft& b, const TSchnittkraft& g) {
        return std::fabs(b.FAbstandP1 - g.FAbstandP1) <= 1.5 * (b.FAbstandRand + g.FAbstandRand);
      },
      [&aRow](TSchnittkraefte& aGroup) { aGroup.FSKType->Assign(*aRow.FSKType); });
}

}  // namespace engines::common
