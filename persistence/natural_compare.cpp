/*
 * Compares two texts in a single pass with one index into each, taking a pair of digit runs as
 * whole numbers and all else character by character. The first difference decides. Numbers are
 * never converted, so a run of any length cannot overflow.
 */
#include "persistence/natural_compare.h"

#include "core/base/enums.h"

namespace persistence {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}

int CompareLogical(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::size_t si = i, sj = j;
      while (si < a.size() && a[si] == '0') ++si;
      while (sj < b.size() && b[sj] == '0') ++sj;
      std::size_t ei = si, ej = sj;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      // Without leading zeros, a longer run is the larger number.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      // Runs of equal length differ in value at their first differing digit. A run of zeros alone
      // is empty by now, so "0" and "00" are equal.
      for (std::size_t k = 0; k < ei - si; ++k)
        if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k] ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    char x = core::detail::AsciiLower(a[i]), y = core::detail::AsciiLower(b[j]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    ++i;
    ++j;
  }
  // With no difference so far, the longer text is the larger: "item" sorts before "item1".
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace persistence
