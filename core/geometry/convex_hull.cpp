#include "core/geometry/convex_hull.h"

#include "core/base/stable_sort.h"
#include "core/base/tolerance.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

bool Before(const TPoint2D& a, const TPoint2D& b) {
  const int cx = CompareValue(a.x, b.x);
  return cx < 0 || (cx == 0 && CompareValue(a.y, b.y) < 0);
}

bool Same(const TPoint2D& a, const TPoint2D& b) {
  return CompareValue(a.x, b.x) == 0 && CompareValue(a.y, b.y) == 0;
}

// The sign of the turn O -> A -> B; |cross| <= 1e-6 counts as collinear.
int Turn(const TPoint2D& O, const TPoint2D& A, const TPoint2D& B) {
  const double cross = (A.x - O.x) * (B.y - O.y) - (A.y - O.y) * (B.x - O.x);
  return CompareValue(cross, 0.0, 1e-6);
}

}  // namespace

void ConvexHull2D(const TPointList2D& aPoints, bool aKeepCollinear, TPointList2D& aResult) {
  std::vector<TPoint2D> pts;
  for (const TPoint2D& p : aPoints)
    if (std::none_of(pts.begin(), pts.end(), [&](const TPoint2D& q) { return Same(p, q); })) pts.push_back(p);
  if (pts.size() <= 1) {
    aResult = pts;
    return;
  }
  SafeStableSort(pts.begin(), pts.end(), Before);

  const int threshold = aKeepCollinear ? -1 : 0;
  // Chains hold indices into pts, so a vertex passed on the way out and back is seen once.
  const auto chain = [&](auto first, auto last) {
    std::vector<std::size_t> c;
    for (auto it = first; it != last; ++it) {
      const std::size_t i = *it;
      while (c.size() >= 2 && Turn(pts[c[c.size() - 2]], pts[c.back()], pts[i]) <= threshold) c.pop_back();
      c.push_back(i);
    }
    return c;
  };
  std::vector<std::size_t> order(pts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const std::vector<std::size_t> lower = chain(order.begin(), order.end());
  const std::vector<std::size_t> upper = chain(order.rbegin(), order.rend());

  // With collinear points kept, a degenerate hull (all points on one line) would walk the
  // middle points out and back again; each vertex goes in once.
  std::vector<bool> used(pts.size(), false);
  TPointList2D result;
  const auto take = [&](const std::vector<std::size_t>& c) {
    for (std::size_t k = 0; k + 1 < c.size(); ++k)
      if (!used[c[k]]) {
        used[c[k]] = true;
        result.push_back(pts[c[k]]);
      }
  };
  take(lower);
  take(upper);
  aResult.swap(result);
}

}  // namespace core
