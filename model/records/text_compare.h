#pragma once
// Text comparisons of the product lists. Texts are UTF-8 inside; the system compares them
// by UTF-16 code units, so characters are walked one at a time and ranked in UTF-16 order
// (which differs from code point order only between the supplementary planes and U+E000 to
// U+FFFF).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace model {

/// The rank of the character at aPos in UTF-16 code unit order; advances aPos past it. A byte
/// that does not start a valid UTF-8 sequence counts as one character of its own.
std::uint32_t NextCharRank(std::string_view aText, std::size_t& aPos);

constexpr char AsciiLowerChar(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
constexpr char AsciiUpperChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

/// Equality with the ASCII letters folded, nothing else.
bool SameTextAscii(std::string_view a, std::string_view b);

/// -1, 0 or +1: character by character after folding a to z to A to Z (no other folding);
/// a text that is a prefix of the other sorts first.
int CompareTextAsciiUpper(std::string_view a, std::string_view b);

}  // namespace model
