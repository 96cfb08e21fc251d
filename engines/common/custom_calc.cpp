/*
 * Supplies the steps a design calculation is put together from: picking the loaded anchors out of
 * a force set, grouping them, finding resultants and centroids, measuring spacing and lever arm,
 * and forming rows along an edge. Calc only stores the addresses of the parameter and the result,
 * and GetSmax and GetHebelarm read that parameter, so Calc has to run before them. The filtered
 * subsets point at the anchor forces of the set they came from, while the edge rows own copies,
 * which lets UebertrageSenkrechteLasten change a row's loads without touching its source.
 */
#include "engines/common/custom_calc.h"

#include "engines/common/calc_shared.h"
#include "engines/common/group_split.h"

#include "core/base/tolerance.h"
#include "core/geometry/convex_hull.h"
#include "model/formula/calc_formula.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engines::common {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;
using calc::TSchnittkraftList;

namespace {

constexpr double kGroupScale = 1000.0;   // integer coordinates of the square test per mm
// The literal is 2^62 - 1, which a double rounds to 2^62; that still fits a long long, so the cast
// in ToPathCoordinate cannot overflow.
constexpr double kPathRange = 4611686018427387903.0;  // largest coordinate of a clipping path

template <class Keep>
std::unique_ptr<TSchnittkraefte> Filter(const TSchnittkraefte& aSet, Keep aKeep) {
  // The subset is created non-owning and takes the same pointers, so aSet's forces must outlive it
  // and a change made through it shows in aSet.
  auto result = std::make_unique<TSchnittkraefte>(false);
  for (TSchnittkraft* s : aSet)
    if (aKeep(*s)) result->Add(s);
  return result;
}

core::TPointList2D Positions(const TSchnittkraefte& aSet) {
  core::TPointList2D points;
  points.reserve(aSet.Count());
  for (const TSchnittkraft* s : aSet) points.push_back({s->Fx, s->Fy});
  return points;
}

// The hull's vertices; its sides run from each vertex to the next and back to the first.
core::TPointList2D Hull(const TSchnittkraefte& aSet) {
  core::TPointList2D hull;
  core::ConvexHull2D(Positions(aSet), false, hull);
  return hull;
}

// An interval of the square test in integer coordinates, rounded as the clipper's paths are.
struct TInterval {
  long long Lo;
  long long Hi;
};
long long ToPathCoordinate(double aValue) {
  // The negated comparison below also rejects NaN, which would pass a plain "greater than" test
  // and then reach the cast.
  const double scaled = std::nearbyint(aValue * kGroupScale);
  // The clipper's own range: a coordinate it cannot hold is a path it rejects.
  if (!(std::fabs(scaled) <= kPathRange)) throw std::runtime_error("Clipper: Invalid Paths");
  return static_cast<long long>(scaled);
}
TInterval SquareSide(double aCentre, double aD) {
  return {ToPathCoordinate(aCentre - aD / 2.0), ToPathCoordinate(aCentre + aD / 2.0)};
}
// The strict comparison keeps touching squares apart. With side 50, anchors at 0 and 50 meet at
// 25000 and do not overlap; at 0 and 49.999 the test is 24999 < 25000 and they do. A side of 0
// overlaps nothing, not even itself.
bool Overlap(const TInterval& a, const TInterval& b) { return std::max(a.Lo, b.Lo) < std::min(a.Hi, b.Hi); }

// The two squares of side aD around a and b overlap with an area (touching ones do not).
bool SquaresOverlap(const TSchnittkraft& a, const TSchnittkraft& b, double aD) {
  return Overlap(SquareSide(a.Fx, aD), SquareSide(b.Fx, aD)) && Overlap(SquareSide(a.Fy, aD), SquareSide(b.Fy, aD));
}

}  // namespace

// ---------------------------------------------------------------- cones

double TAusbruchkegelList::c1max() const {
  // Cones with FC1 = 0 are passed over here and in c1min. When no cone counts, this returns 0 but
  // c1min returns infinity, so a caller must expect both.
  double result = 0.0;
  for (const TAusbruchKegel* k : *this)
    if (k->FC1 != 0.0 && k->FC1 > result) result = k->FC1;
  return result;
}

double TAusbruchkegelList::c1min() const {
  double result = std::numeric_limits<double>::infinity();
  for (const TAusbruchKegel* k : *this)
    if (k->FC1 != 0.0 && k->FC1 < result) result = k->FC1;
  return result;
}

void TAusbruchkegelList::Sort() {
  // Without a comparer the list keeps its order. With one, a negative result puts the first cone
  // ahead, and cones that compare equal stay in their present order because the sort is stable.
  if (!FComparer) return;
  Reorder([this](std::vector<TAusbruchKegel*>& aItems) {
    std::stable_sort(aItems.begin(), aItems.end(),
                     [this](const TAusbruchKegel* a, const TAusbruchKegel* b) { return FComparer(*a, *b) < 0; });
  });
}

// ---------------------------------------------------------------- the calculation base

TCustomCalc::TCustomCalc() = default;

TCustomCalc::~TCustomCalc() { model::FreeCalcFormula(); }

bool TCustomCalc::Calc(const calc::TCustomCalcParameter& aCalcParameter, calc::TDuebelResult& aDuebelResult) {
  // Only addresses are kept, so both objects must live as long as later methods use them.
  // FHasError is not cleared here: an error set earlier still makes the call return false.
  FCalcParameter = &aCalcParameter;
  FDuebelResult = &aDuebelResult;
  return !FHasError;
}

void TCustomCalc::SplitGroupsXY(const TSchnittkraefte& aSet, TSchnittkraftList& aGroups, double aLimitX,
                                double aLimitY) {
  detail::Split(
      aSet, aGroups,
      [aLimitX, aLimitY](const TSchnittkraft& b, const TSchnittkraft& g) {
        // Each axis has its own inclusive limit, so with limits of 100 two anchors 100 apart in
        // both x and y still match, although they are 141 apart diagonally. Unlike SplitGroups,
        // these groups get no resultant geometry.
        return std::fabs(b.Fx - g.Fx) <= aLimitX && std::fabs(b.Fy - g.Fy) <= aLimitY;
      },
      [](TSchnittkraefte&) {});
}

void TCustomCalc::SplitGroups(const TSchnittkraefte& aSet, TSchnittkraftList& aGroups, double aD) {
  detail::Split(
      aSet, aGroups, [aD](const TSchnittkraft& b, const TSchnittkraft& g) { return SquaresOverlap(b, g, aD); },
      [&aSet](TSchnittkraefte& aGroup) { AssignResultantGeometry(aSet, aGroup); });
}

// ---------------------------------------------------------------- subsets

void TCustomCalc::AssignResultantGeometry(const TSchnittkraefte& aSource, TSchnittkraefte& aTarget) {
  // The subset takes over the values of the whole source set; nothing is recomputed from the
  // anchors that remain. FSKType is not among the copied fields, so a caller that needs it must
  // assign it separately, as GetSchnittkraefteQuer does.
  aTarget.FHasSchwerpunktDruck = aSource.FHasSchwerpunktDruck;
  aTarget.FSchwerpunktDruck = aSource.FSchwerpunktDruck;
  aTarget.FNulllinienPunkt1 = aSource.FNulllinienPunkt1;
  aTarget.FNulllinienPunkt2 = aSource.FNulllinienPunkt2;
  aTarget.SetBetonkraft(aSource);
  aTarget.FHasSchwerpunktZug = aSource.FHasSchwerpunktZug;
  aTarget.FSchwerpunktZug = aSource.FSchwerpunktZug;
}

std::unique_ptr<TSchnittkraefte> TCustomCalc::GetSchnittkraefteAxial(const TSchnittkraefte& aSet) {
  // Tension and compression both stay: an anchor with FN = -5 is kept here but dropped by
  // GetSchnittkraefteZug.
  auto result = Filter(aSet, [](const TSchnittkraft& s) { return !core::SameValue(s.FN, 0.0, kLoadLimit); });
  AssignResultantGeometry(aSet, *result);
  return result;
}

std::unique_ptr<TSchnittkraefte> TCustomCalc::GetSchnittkraefteZug(const TSchnittkraefte& aSet) {
  auto result = Filter(aSet, [](const TSchnittkraft& s) { return core::CompareValue(s.FN, 0.0, kLoadLimit) > 0; });
  AssignResultantGeometry(aSet, *result);
  return result;
}

std::unique_ptr<TSchnittkraefte> TCustomCalc::GetSchnittkraefteQuer(const TSchnittkraefte& aSet) {
  auto result = Filter(aSet, [](const TSchnittkraft& s) { return !core::SameValue(s.V(), 0.0, kLoadLimit); });
  result->FSKType->Assign(*aSet.FSKType);
  return result;
}

// ---------------------------------------------------------------- resultants and centroids

core::TPoint2D TCustomCalc::GetQuerkraftSchwerpunkt(const TSchnittkraefte& aSet, double& aSumVy, double& aSumVz) {
  // Vz is weighted with x and Vy with y. Vz of 10 at x = 0 and 30 at x = 100 gives 3000 / 40 = 75.
  // A sum of exactly 0 yields coordinate 0, so the returned sums tell a real position at 0 from a
  // missing one.
  double vzx = 0.0, vyy = 0.0;
  aSumVy = 0.0;
  aSumVz = 0.0;
  for (const TSchnittkraft* s : aSet) {
    vzx += s->Vz() * s->Fx;
    vyy += s->Vy() * s->Fy;
    aSumVy += s->Vy();
    aSumVz += s->Vz();
  }
  return {aSumVz != 0.0 ? vzx / aSumVz : 0.0, aSumVy != 0.0 ? vyy / aSumVy : 0.0};
}

core::TPoint2D TCustomCalc::GetQuerkraftDuebelSchwerpunkt(const TSchnittkraefte& aSet) {
  core::TPoint2D sum{0.0, 0.0};
  int n = 0;
  for (const TSchnittkraft* s : aSet) {
    // Each loaded anchor counts once whatever its load, so loads of 10 at x = 0 and 30 at x = 100
    // give 50, not 75. The test is against exact zero, not kLoadLimit.
    if (s->V() == 0.0) continue;
    sum = sum + core::TPoint2D{s->Fx, s->Fy};
    ++n;
  }
  return n > 0 ? sum / n : core::TPoint2D{0.0, 0.0};
}

core::TPoint2D TCustomCalc::GetZugResultierende(const TSchnittkraefte& aSet) {
  const double nsdg = aSet.Nsdg();
  // Returning early avoids dividing by a vanishing tension sum; the origin then stands for "no
  // resultant". Compressed anchors are left out of the moments below.
  if (std::fabs(nsdg) <= 1e-8) return {0.0, 0.0};
  double nx = 0.0, ny = 0.0;
  for (const TSchnittkraft* s : aSet) {
    if (s->FN <= 0.0) continue;
    nx += s->FN * s->Fx;
    ny += s->FN * s->Fy;
  }
  return {nx / nsdg, ny / nsdg};
}

core::TPoint2D TCustomCalc::GetZugDuebelSchwerpunkt(const TSchnittkraefte& aSet) {
  core::TPoint2D sum{0.0, 0.0};
  int n = 0;
  for (const TSchnittkraft* s : aSet) {
    if (s->FN <= 0.0) continue;
    sum = sum + core::TPoint2D{s->Fx, s->Fy};
    ++n;
  }
  return n > 0 ? sum / n : core::TPoint2D{0.0, 0.0};
}

// ---------------------------------------------------------------- spacing and lever arm

double TCustomCalc::GetSmax(const TSchnittkraefte& aSet, double aS) const {
  if (aSet.IsEmpty()) return 0.0;
  const core::TDblRect extents = aSet.GetExtents();
  const double dx = extents.Right - extents.Left;
  const double dy = extents.Top - extents.Bottom;
  const calc::TCalcParameterMember& member = *FCalcParameter->FGeometry->FMember;
  // A missing edge counts as infinite. With three finite edges the extent across the unbounded
  // direction is taken: if a 200 by 300 group has its infinite edge at minimum or maximum x, the
  // result is dy = 300. Only the default case is capped by aS.
  const auto isInfinite = [](const calc::TCalcEdge* e) { return !e || e->FIsInfinite; };
  switch (member.FiniteEdgesCount()) {
    case 3:
      return isInfinite(member.GetEdgeMaxX()) || isInfinite(member.GetEdgeMinX()) ? dy : dx;
    case 4:
      return std::max(dx, dy);
    default: {
      const core::TPointList2D hull = Hull(aSet);
      double longest = 0.0;
      for (std::size_t i = 0; i < hull.size(); ++i)
        longest = std::max(longest, hull[i].Distance(hull[(i + 1) % hull.size()]));
      return std::min(longest, aS);
    }
  }
}

double TCustomCalc::GetSMittel(const TSchnittkraefte& aSet, double aS) {
  if (aSet.Count() < 2) return 0.0;
  // Anchors inside the hull do not affect the mean. A 200 by 300 rectangle gives 1000 / 4 = 250,
  // and two separate anchors give their distance, since the side is counted out and back and
  // divided by 2.
  const core::TPointList2D hull = Hull(aSet);
  if (hull.size() < 2) return 0.0;  // every anchor at one point
  double perimeter = 0.0;
  for (std::size_t i = 0; i < hull.size(); ++i) perimeter += hull[i].Distance(hull[(i + 1) % hull.size()]);
  return std::min(aS, perimeter / static_cast<double>(hull.size()));
}

double TCustomCalc::GetHebelarm(double aD) const {
  using model::TDuebelBiegungType;
  const calc::TCalcParameterGeometry& geometry = *FCalcParameter->FGeometry;
  const calc::TCalcParameterAnchorGroup& group = *geometry.FAnchorGroup;
  const calc::TCalcParameterAnchorPlate& plate = *geometry.FAnchorPlate;
  // The order decides: constructive measures remove the term even when a user-defined arm is set,
  // and half the plate thickness is used only when neither applies.
  const double plateTerm = group.FConstructiveMeasures      ? 0.0
                           : plate.FIsUserDefinedLeverArm ? plate.FUserDefinedLeverArmValue
                                                          : plate.FThickness / 2.0;
  switch (group.FDuebelBiegung) {
    case TDuebelBiegungType::dbtNichttragendeZwischenschicht:
      return std::numeric_limits<double>::infinity();
    case TDuebelBiegungType::dbtUnterfuetterung:
    case TDuebelBiegungType::dbtAbstandOhneKlemmung:
    case TDuebelBiegungType::dbtBiegung:
      // With aD = 16, a mounting distance of 20 and a plate term of 5 the arm is 8 + 20 + 5 = 33;
      // the clamped case below drops aD / 2 and gives 25.
      return aD / 2.0 + group.FMountingDistance + plateTerm;
    case TDuebelBiegungType::dbtAbstandMitKlemmung:
      return group.FMountingDistance + plateTerm;
    case TDuebelBiegungType::dbtOhneUnterfuetterung:
      return plateTerm;
    default:  // dbtNone, dbtAbstandOhneBiegung
      return 0.0;
  }
}

// ---------------------------------------------------------------- rows along an edge

void TCustomCalc::SplitRowsByEdgeDistance(const TSchnittkraefte& aSet, TSchnittkraftList& aRows) {
  const std::vector<double> distances = DistinctEdgeDistances(aSet);
  if (distances.empty()) return;  // no anchor carries shear at this edge: no row to verify

  // Rows own copies because the same anchor can stand in several rows and its loads may later be
  // changed for one row alone.
  const auto newRow = [&aSet]() {
    auto row = std::make_unique<TSchnittkraefte>(true);
    row->FSKType->Assign(*aSet.FSKType);
    return row;
  };
  const auto addCopy = [](TSchnittkraefte& aRow, const TSchnittkraft& aSource) {
    auto copy = std::make_unique<TSchnittkraft>();
    copy->Assign(aSource);
    aRow.Add(std::move(copy));
  };

  const double d0 = distances.front();
  auto first = newRow();
  for (const TSchnittkraft* s : aSet)
    if (InRow(s->FAbstandRand, d0)) addCopy(*first, *s);
  const bool slotted =
      std::any_of(first->begin(), first->end(), [](const TSchnittkraft* s) { return s->FIsSlottedHoleVertical; });
  aRows.Add(std::move(first));
  // One slotted anchor in the front row is enough to go on. Distances 50, 150 and 250 then give
  // the rows {50}, {50, 150} and {50, 150, 250}; otherwise only {50} is returned.
  if (!slotted) return;

  // A slotted hole frees the front row from shear towards the edge: the rows behind it take
  // the load together with every anchor in front of them.
  for (std::size_t i = 1; i < distances.size(); ++i) {
    const double di = distances[i];
    if (core::SameValue(di, d0)) continue;
    auto row = newRow();
    for (const TSchnittkraft* s : aSet)
      if (core::CompareValue(s->FAbstandRand, di) <= 0) addCopy(*row, *s);
    aRows.Add(std::move(row));
  }
}

void TCustomCalc::UebertrageSenkrechteLasten(const TSchnittkraefte& aSet, TSchnittkraefte& aRow,
                                             bool aMehrereReihen) {
  if (!aMehrereReihen) {
    for (TSchnittkraft* r : aRow) {
      double added = 0.0;
      for (const TSchnittkraft* s : aSet) {
        // The row may hold copies, so an anchor is recognised by index and position instead of by
        // address. Others at the same FAbstandP1 hand over their load: 5 in the row and 3 behind
        // it become 8.
        const bool same = s->FDuebelIndex == r->FDuebelIndex && s->Fx == r->Fx && s->Fy == r->Fy;
        if (!same && core::SameValue(s->FAbstandP1, r->FAbstandP1)) added += s->FVsenkRand;
      }
      r->FVsenkRand += added;
    }
  }
  // Negative loads are cut only after the transfer, so they still offset others: -2 with 5 added
  // leaves 3, whereas cutting first would leave 5.
  for (TSchnittkraft* r : aRow)
    if (r->FVsenkRand < 0.0) r->FVsenkRand = 0.0;
}

double TCustomCalc::GetEdgeShearEccentricity(const TSchnittkraefte& aRow) {
  double sumVs = 0.0, sumVp = 0.0, sumP1 = 0.0, sumC = 0.0, momentP1 = 0.0, momentC = 0.0;
  for (const TSchnittkraft* a : aRow) {
    sumVs += a->FVsenkRand;
    sumVp += a->FVparRand;
    sumP1 += a->FAbstandP1;
    sumC += a->FAbstandRand;
    momentP1 += a->FVsenkRand * a->FAbstandP1;
    momentC += a->FVparRand * a->FAbstandRand;
  }
  // Taking 1 for an empty row avoids 0 / 0; all sums are then 0 and so is the eccentricity.
  const double n = aRow.IsEmpty() ? 1.0 : static_cast<double>(aRow.Count());
  const double meanP1 = sumP1 / n, meanC = sumC / n;
  // The weighted positions of the perpendicular and the parallel shear.
  const double pV = sumVs == 0.0 ? 0.0 : momentP1 / sumVs;
  const double cV = sumVp == 0.0 ? 0.0 : momentC / sumVp;
  // This is the moment of the edge shear about the mean anchor position. Perpendicular loads of 10
  // at 0 and 30 at 100, without parallel load, give pV = 75, m = 40 · (50 - 75) = -1000 and an
  // eccentricity of 1000 / 40 = 25.
  const double m = sumVs * (meanP1 - pV) - sumVp * (cV - meanC);
  // Each term of m has a load sum as factor, so when both sums are 0 this returns before the
  // division by their resultant.
  if (core::SameValue(m, 0.0)) return 0.0;
  return std::fabs(m) / std::sqrt(sumVs * sumVs + sumVp * sumVp);
}

// ---------------------------------------------------------------- formulas

void TCustomCalc::InitParser(model::TExpressionParser& aParser) {
  // The settings are changed in a local copy, so formulas are parsed with a decimal point while
  // the program's own number format stays as it is.
  core::TFormatSettings settings = core::GetFormatSettings();
  settings.DecimalSeparator = u'.';
  aParser.SetFormatSettings(settings);
}

const char* TCustomCalc::LoadTypeText(model::TLoadType aLoadType) {
  switch (aLoadType) {
    case model::TLoadType::ltFire: return "fire";
    case model::TLoadType::ltDynamic: return "dynamic";
    case model::TLoadType::ltAussergewoehnlich: return "accidental";
    default: return "these";
  }
}

}  // namespace engines::common
