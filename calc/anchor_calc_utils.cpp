/*
 * Decides whether anchor points form a regular grid, and gives the centre distance of slotted
 * holes. The layout test reduces the points to their distinct x and y values, sorts these and
 * looks for a point at each border position. The two narrower tests run it and then limit the
 * counts.
 */
#include "calc/anchor_calc_utils.h"

#include "core/base/stable_sort.h"
#include "core/base/tolerance.h"

#include <algorithm>
#include <vector>

namespace calc {

// Points that differ by less than the tolerance share one grid line, so rounding noise adds no row
// or column.
int TAnchorPositionComparer::Compare(double aLeft, double aRight) const { return core::CompareValue(aLeft, aRight); }

namespace {

void AddDistinct(std::vector<double>& aValues, double aValue, const TAnchorPositionComparer& aComparer) {
  for (double v : aValues)
    if (aComparer.Compare(v, aValue) == 0) return;
  aValues.push_back(aValue);
}

bool HasPointAt(const core::TPointList2D& aPoints, double aX, double aY) {
  return std::any_of(aPoints.begin(), aPoints.end(),
                     [&](const core::TPoint2D& p) { return core::SameValue(p.x, aX) && core::SameValue(p.y, aY); });
}

}  // namespace

// Inner positions are not looked at: a 3 x 3 grid without its centre passes with 8 points, and a
// single point passes with counts 1 and 1.
bool TAnchorCalcUtils::IsStandardizedConfiguration(const core::TPointList2D& aAnchorPoints, int& aCountX,
                                                   int& aCountY) {
  const TAnchorPositionComparer comparer;
  std::vector<double> xs, ys;
  for (const core::TPoint2D& p : aAnchorPoints) {
    AddDistinct(xs, p.x, comparer);
    AddDistinct(ys, p.y, comparer);
  }
  aCountX = static_cast<int>(xs.size());
  aCountY = static_cast<int>(ys.size());
  // The counts are set before this exit, so an empty list reports 0 and 0; front() and back()
  // below need at least one value.
  if (xs.empty() || ys.empty()) return false;

  auto less = [&](double a, double b) { return comparer.Compare(a, b) < 0; };
  core::SafeStableSort(xs.begin(), xs.end(), less);
  core::SafeStableSort(ys.begin(), ys.end(), less);
  const double xmin = xs.front(), xmax = xs.back(), ymin = ys.front(), ymax = ys.back();

  for (double y : ys)
    if (!HasPointAt(aAnchorPoints, xmin, y) || !HasPointAt(aAnchorPoints, xmax, y)) return false;
  for (double x : xs)
    if (!HasPointAt(aAnchorPoints, x, ymin) || !HasPointAt(aAnchorPoints, x, ymax)) return false;
  return true;
}

bool TAnchorCalcUtils::IsStandardConfiguration(const core::TPointList2D& aAnchorPoints) {
  int countX = 0, countY = 0;
  return IsStandardizedConfiguration(aAnchorPoints, countX, countY) && countX <= 3 && countY <= 3;
}

bool TAnchorCalcUtils::IsStandardConfigurationEdge(const core::TPointList2D& aAnchorPoints) {
  int countX = 0, countY = 0;
  return IsStandardizedConfiguration(aAnchorPoints, countX, countY) && countX <= 2 && countY <= 2;
}

// The limits of shtshort are exclusive: adnom 16 gives 6, not 4. For sht2 and sht3 one adf is
// taken off a multiple of it, so adf 18 gives 18 and 36. A type outside the four cases gives 0.
double TAnchorCalcUtils::DistanceSlottedHoleCenters(double adnom, double adf, model::TSlottedHoleSizeType aType) {
  switch (aType) {
    case model::TSlottedHoleSizeType::shtshort:
      if (adnom < 16.0) return 4.0;
      if (adnom < 24.0) return 6.0;
      if (adnom < 27.0) return 8.0;
      return 10.0;
    case model::TSlottedHoleSizeType::sht2:
      return 2.0 * adf - adf;
    case model::TSlottedHoleSizeType::sht3:
      return 3.0 * adf - adf;
    case model::TSlottedHoleSizeType::shtlarge:
      return 1.5 * adnom;
  }
  return 0.0;
}

}  // namespace calc
