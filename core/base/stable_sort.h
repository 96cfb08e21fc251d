#pragma once
// A stable merge sort that stays within its range whatever the comparer answers.
//
// The geometry sorts compare with tolerances, which is not a strict weak ordering; std::sort
// may then run off its range. A merge only ever compares within bounds it has checked.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace core {

template <class RandomIt, class Less>
void SafeStableSort(RandomIt first, RandomIt last, Less less) {
  using T = typename std::iterator_traits<RandomIt>::value_type;
  const auto n = static_cast<std::size_t>(last - first);
  if (n < 2) return;
  std::vector<T> a(std::make_move_iterator(first), std::make_move_iterator(last));
  std::vector<T> b(a.size());
  for (std::size_t width = 1; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) b[k++] = less(a[j], a[i]) ? std::move(a[j++]) : std::move(a[i++]);
      while (i < mid) b[k++] = std::move(a[i++]);
      while (j < hi) b[k++] = std::move(a[j++]);
    }
    a.swap(b);
  }
  std::move(a.begin(), a.end(), first);
}

}  // namespace core
