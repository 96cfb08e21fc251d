/*
 * Compares texts in natural or fixed material order and keeps text lists that search and sort by
 * such an order. The natural comparison lowers ASCII case, then walks both texts in step so that
 * digit runs meet as numbers. The comparer classes add an equality and a hash for keyed
 * containers. A text list uses one optional comparison for both searching and its own sorting.
 */
#include "model/records/duebel_db_utils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "model/records/text_compare.h"

namespace model {

namespace {

int Sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

std::string AsciiLower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiLowerChar(c);
  return r;
}

// The value of the digit run starting at aPos; 0 when it does not fit. Advances aPos.
std::int64_t ReadDigitRun(std::string_view s, std::size_t& aPos) {
  std::int64_t value = 0;
  bool fits = true;
  for (; aPos < s.size() && IsAsciiDigit(s[aPos]); ++aPos) {
    const int digit = s[aPos] - '0';
    // Tested before multiplying, since signed overflow is undefined. With 922337203685477580 read
    // so far, a 7 still fits, but an 8 lowers the limit to 922337203685477579 and does not. The
    // loop runs on regardless, so aPos ends behind the whole run.
    if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) fits = false;
    if (fits) value = value * 10 + digit;
  }
  return fits ? value : 0;
}

constexpr std::array<std::string_view, 8> kMaterialOrder = {"./S",    "./A4",   "./F",    "./HCR",
                                                            "Bst400", "Bst500", "Bst550", ""};

int MaterialIndex(std::string_view s) {
  for (std::size_t i = 0; i < kMaterialOrder.size(); ++i)
    if (SameTextAscii(kMaterialOrder[i], s)) return static_cast<int>(i);
  return -1;
}

}  // namespace

int TDuebelDBUtils::CompareNatural(std::string_view s1, std::string_view s2) {
  const std::string a = AsciiLower(s1), b = AsciiLower(s2);
  if (a == b) return 0;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
      const std::int64_t va = ReadDigitRun(a, i), vb = ReadDigitRun(b, j);
      // Equal values go on to the next part, so leading zeros do not count: "a7" and "a007" both
      // read 7 and end level, while "M8" sorts before "M10" because 8 < 10.
      if (va != vb) return va < vb ? -1 : 1;
    } else {
      const std::uint32_t ca = NextCharRank(a, i), cb = NextCharRank(b, j);
      if (ca != cb) return ca < cb ? -1 : 1;
    }
  }
  // At least one text is used up here; a text with characters left sorts after the one that ended.
  return Sign(static_cast<long long>(a.size() - i) - static_cast<long long>(b.size() - j));
}

int TDuebelDBUtils::CompareMaterial(std::string_view s1, std::string_view s2) {
  return Sign(MaterialIndex(s1) - MaterialIndex(s2));
}

int TDurchmesserComparer::CompareResult(std::string_view Left, std::string_view Right) const {
  return TDuebelDBUtils::CompareNatural(Left, Right);
}

bool TDurchmesserComparer::Equals(std::string_view Left, std::string_view Right) const {
  return CompareResult(Left, Right) == 0;
}

std::size_t TDurchmesserComparer::GetHashCode(std::string_view Value) const {
  // The hash of the text as the natural order sees it: ASCII lowercased, each digit run by
  // its value, so that texts comparing as 0 hash alike.
  const std::string lower = AsciiLower(Value);
  std::string key;
  for (std::size_t i = 0; i < lower.size();) {
    if (IsAsciiDigit(lower[i])) {
      const std::uint64_t value = static_cast<std::uint64_t>(ReadDigitRun(lower, i));
      // A marker and eight bytes, lowest first, stand for the run: "M10" becomes m, 1, 10 and
      // seven zero bytes. The fixed width keeps the number apart from what follows it.
      key += '\x01';
      for (int shift = 0; shift < 64; shift += 8) key += static_cast<char>((value >> shift) & 0xFF);
    } else {
      key += lower[i++];
    }
  }
  return std::hash<std::string>{}(key);
}

int TMaterialComparer::CompareResult(std::string_view left, std::string_view right) const {
  return TDuebelDBUtils::CompareMaterial(left, right);
}

// Stricter than CompareResult: "bst500" and "Bst500" compare as 0 but are different keys, and
// GetHashCode hashes the exact text to match.
bool TMaterialComparer::Equals(std::string_view left, std::string_view right) const {
  return left == right;
}

std::size_t TMaterialComparer::GetHashCode(std::string_view Value) const {
  return std::hash<std::string_view>{}(Value);
}

bool TTextList::Same(std::string_view a, std::string_view b) const {
  return FComparison ? FComparison(a, b) == 0 : a == b;
}

std::ptrdiff_t TTextList::IndexOf(std::string_view aText) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (Same(FItems[i], aText)) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

bool TTextList::Remove(std::string_view aText) {
  const std::ptrdiff_t i = IndexOf(aText);
  if (i < 0) return false;
  FItems.erase(FItems.begin() + i);
  return true;
}

const std::string& TTextList::operator[](std::size_t aIndex) const {
  if (aIndex >= FItems.size()) throw std::out_of_range("List index out of bounds");
  return FItems[aIndex];
}

void TTextList::Sort() {
  if (FComparison)
    Sort(FComparison);
  else
    std::stable_sort(FItems.begin(), FItems.end());
}

// Stable, so texts that compare as 0 keep their order in the list. An empty aComparison throws
// std::bad_function_call as soon as two texts are compared.
void TTextList::Sort(const TComparison& aComparison) {
  std::stable_sort(
      FItems.begin(), FItems.end(),
      [&aComparison](const std::string& a, const std::string& b) { return aComparison(a, b) < 0; });
}

TDurchmesserList::TDurchmesserList()
    : TTextList([](std::string_view a, std::string_view b) {
        return TDurchmesserComparer().CompareResult(a, b);
      }) {}

}  // namespace model
