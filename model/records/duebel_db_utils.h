#pragma once
// Text orders of the product lists (natural order of names and diameters, fixed order of
// material designations) and the lists of texts that use them.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace model {

class TDuebelDBUtils {
 public:
  TDuebelDBUtils() = delete;

  /// -1, 0 or +1. ASCII case is ignored, runs of digits compare by their value (a run that
  /// does not fit a 64-bit integer counts as 0), everything else by character.
  static int CompareNatural(std::string_view s1, std::string_view s2);

  /// -1, 0 or +1 by the position in the fixed material order "./S", "./A4", "./F", "./HCR",
  /// "Bst400", "Bst500", "Bst550", "" (case ignored); texts outside it sort first, as equals.
  static int CompareMaterial(std::string_view s1, std::string_view s2);
};

/// Orders diameter texts naturally. Equality and hash follow the same rule, so texts that
/// the order puts level ("M10", "m10"; "a7", "a007") are one key in sets and maps.
class TDurchmesserComparer {
 public:
  int CompareResult(std::string_view Left, std::string_view Right) const;
  bool Equals(std::string_view Left, std::string_view Right) const;
  std::size_t GetHashCode(std::string_view Value) const;
};

/// Orders material texts by the fixed material order; equality and hash are exact.
class TMaterialComparer {
 public:
  int CompareResult(std::string_view left, std::string_view right) const;
  bool Equals(std::string_view left, std::string_view right) const;
  std::size_t GetHashCode(std::string_view Value) const;
};

/// A plain list of texts with an optional ordering of its own: without one, texts are equal
/// when exactly equal and sort by code unit; with one, equality is "compares as 0".
class TTextList {
 public:
  using TComparison = std::function<int(std::string_view, std::string_view)>;

  TTextList() = default;
  explicit TTextList(TComparison aComparison) : FComparison(std::move(aComparison)) {}
  virtual ~TTextList() = default;

  void Add(std::string aText) { FItems.push_back(std::move(aText)); }
  /// Removes the first equal text; false when there is none.
  bool Remove(std::string_view aText);
  void Clear() { FItems.clear(); }
  std::size_t Count() const { return FItems.size(); }
  bool IsEmpty() const { return FItems.empty(); }
  bool Contains(std::string_view aText) const { return IndexOf(aText) >= 0; }
  std::ptrdiff_t IndexOf(std::string_view aText) const;
  const std::string& operator[](std::size_t aIndex) const;
  /// Sorts by the list's own ordering.
  void Sort();
  /// Sorts by a three-way comparison.
  void Sort(const TComparison& aComparison);

  std::vector<std::string>::const_iterator begin() const { return FItems.begin(); }
  std::vector<std::string>::const_iterator end() const { return FItems.end(); }
  const std::vector<std::string>& Items() const { return FItems; }

 protected:
  bool Same(std::string_view a, std::string_view b) const;

  TComparison FComparison;
  std::vector<std::string> FItems;
};

/// Diameter designations, ordered by diameter.
class TDurchmesserList : public TTextList {
 public:
  TDurchmesserList();
};

/// Names of design programmes; exact comparison.
class TProgramList : public TTextList {};

using IDurchmesserList = std::shared_ptr<TDurchmesserList>;
using IProgrammList = std::shared_ptr<TProgramList>;

}  // namespace model
