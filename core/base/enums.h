#pragma once
// Enumerations with their member names.
//
// Member names and ordinals are a stored format: persistence writes members by name,
// the product database stores ordinals and compares its lookup tables with the names.
// SUITE_ENUM declares the enum class and, next to it, a constexpr name table found by
// argument-dependent lookup, so the enum can live in any namespace.
//
//   namespace model { SUITE_ENUM(TSteelClass, scGalvanized, scStainless, scHCR) }
//   core::EnumName(model::TSteelClass::scHCR)        -> "scHCR"
//   core::EnumFromName<model::TSteelClass>("schcr")  -> scHCR (ASCII case-insensitive)
//   core::EnumSet<model::TSteelClass>                -> bit n = ordinal n

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {
namespace detail {

constexpr bool IsNameSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::size_t CountEnumNames(std::string_view list) {
  std::size_t n = 0;
  bool any = false;
  for (char c : list) {
    if (c == ',') ++n;
    else if (!IsNameSpace(c)) any = true;
  }
  return any ? n + 1 : 0;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitEnumNames(std::string_view list) {
  std::array<std::string_view, N> names{};
  std::size_t index = 0, pos = 0;
  while (index < N) {
    std::size_t end = list.find(',', pos);
    if (end == std::string_view::npos) end = list.size();
    std::size_t b = pos, e = end;
    while (b < e && IsNameSpace(list[b])) ++b;
    while (e > b && IsNameSpace(list[e - 1])) --e;
    names[index++] = list.substr(b, e - b);
    pos = end + 1;
  }
  return names;
}

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

constexpr bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { SuiteEnumNames(e); };

template <NamedEnum E>
inline constexpr auto kEnumNames = SuiteEnumNames(E{});

/// The member names of E in ordinal order.
template <NamedEnum E>
constexpr const auto& EnumNames() { return kEnumNames<E>; }

template <NamedEnum E>
constexpr std::size_t EnumCount() { return EnumNames<E>().size(); }

template <NamedEnum E>
constexpr int EnumOrdinal(E e) { return static_cast<int>(e); }

template <NamedEnum E>
constexpr bool EnumInRange(long long ordinal) {
  return ordinal >= 0 && ordinal < static_cast<long long>(EnumCount<E>());
}

/// The member of the given ordinal; nullopt when the ordinal is outside the enumeration.
template <NamedEnum E>
constexpr std::optional<E> EnumFromOrdinal(long long ordinal) {
  if (!EnumInRange<E>(ordinal)) return std::nullopt;
  return static_cast<E>(ordinal);
}

/// The member's name; an empty view for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E e) {
  auto i = static_cast<long long>(e);
  return EnumInRange<E>(i) ? EnumNames<E>()[static_cast<std::size_t>(i)] : std::string_view{};
}

/// Name to member, ASCII case-insensitive.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (detail::SameTextAscii(names[i], name)) return static_cast<E>(i);
  return std::nullopt;
}

/// A set over an enumeration's ordinals: bit n stands for ordinal n.
template <NamedEnum E>
class EnumSet {
 public:
  static constexpr std::size_t kSize = EnumCount<E>();

  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }

  /// The set from the integer the database stores; bits beyond the enumeration are an error.
  static EnumSet FromInteger(std::uint64_t value) {
    if (kSize < 64 && (value >> kSize) != 0)
      throw std::out_of_range("set value has members outside the enumeration");
    EnumSet s;
    for (std::size_t i = 0; i < kSize && i < 64; ++i)
      if (value & (std::uint64_t{1} << i)) s.bits_.set(i);
    return s;
  }
  /// The integer form; only for enumerations of at most 64 members.
  std::uint64_t ToInteger() const {
    static_assert(kSize <= 64, "set too large for an integer");
    return static_cast<std::uint64_t>(bits_.to_ullong());
  }

  bool Contains(E m) const { return InRange(m) && bits_.test(Index(m)); }
  EnumSet& Include(E m) { if (InRange(m)) bits_.set(Index(m)); return *this; }
  EnumSet& Exclude(E m) { if (InRange(m)) bits_.reset(Index(m)); return *this; }
  bool Empty() const { return bits_.none(); }
  std::size_t Count() const { return bits_.count(); }

  EnumSet operator+(const EnumSet& o) const { EnumSet r; r.bits_ = bits_ | o.bits_; return r; }
  EnumSet operator*(const EnumSet& o) const { EnumSet r; r.bits_ = bits_ & o.bits_; return r; }
  EnumSet operator-(const EnumSet& o) const { EnumSet r; r.bits_ = bits_ & ~o.bits_; return r; }
  bool operator==(const EnumSet&) const = default;

  /// Calls f for each member in ordinal order.
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < kSize; ++i)
      if (bits_.test(i)) f(static_cast<E>(i));
  }

 private:
  static bool InRange(E m) { return EnumInRange<E>(static_cast<long long>(m)); }
  static std::size_t Index(E m) { return static_cast<std::size_t>(m); }
  std::bitset<kSize == 0 ? 1 : kSize> bits_;
};

}  // namespace core

#define SUITE_ENUM_NAMES_(Name, ...)                                                         \
  constexpr auto SuiteEnumNames(Name) {                                                      \
    return ::core::detail::SplitEnumNames<::core::detail::CountEnumNames(#__VA_ARGS__)>(     \
        #__VA_ARGS__);                                                                       \
  }

/// Declares `enum class Name { members... }` with its name table (namespace scope).
#define SUITE_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] SUITE_ENUM_NAMES_(Name, __VA_ARGS__)

/// The same inside a class body.
#define SUITE_NESTED_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  friend SUITE_ENUM_NAMES_(Name, __VA_ARGS__)
