/*
 * Keeps a GUID as typed fields and converts it to and from its braced text. GUIDToString writes
 * the fields in order through AppendGuidHex, and TryStringToGUID checks the fixed punctuation
 * before ReadGuidHex picks digits from fixed offsets. Both directions rely on the same
 * 38-character layout, so a change to one needs the matching change in the other.
 */
#pragma once
// The GUID record: a 32-bit part, two 16-bit parts and eight bytes, with its braced text form
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} (upper-case digits; either case is read).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  bool operator==(const TGUID&) const = default;
  bool IsEmpty() const { return *this == TGUID{}; }
};

namespace detail {
// Writes the highest digit first and pads with zeros: 0x1A with 4 digits gives "001A". Bits above
// the requested digits are dropped.
inline void AppendGuidHex(std::string& s, std::uint64_t v, int digits) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (int i = digits - 1; i >= 0; --i) s += kHex[(v >> (4 * i)) & 0xF];
}

// Does no bounds check, so the caller must ensure that pos + digits lies within s. On failure v
// holds only the digits read so far.
inline bool ReadGuidHex(std::string_view s, std::size_t pos, int digits, std::uint64_t& v) {
  v = 0;
  for (int i = 0; i < digits; ++i) {
    char c = s[pos + i];
    int h = (c >= '0' && c <= '9') ? c - '0'
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                     : -1;
    if (h < 0) return false;
    v = (v << 4) | static_cast<std::uint64_t>(h);
  }
  return true;
}
}  // namespace detail

/// The braced text form, 38 characters.
inline std::string GUIDToString(const TGUID& g) {
  std::string s;
  s.reserve(38);
  s += '{';
  detail::AppendGuidHex(s, g.D1, 8);
  s += '-';
  detail::AppendGuidHex(s, g.D2, 4);
  s += '-';
  detail::AppendGuidHex(s, g.D3, 4);
  s += '-';
  detail::AppendGuidHex(s, g.D4[0], 2);
  detail::AppendGuidHex(s, g.D4[1], 2);
  s += '-';
  for (int i = 2; i < 8; ++i) detail::AppendGuidHex(s, g.D4[i], 2);
  s += '}';
  return s;
}

/// Parses the braced form; nullopt for any other text.
inline std::optional<TGUID> TryStringToGUID(std::string_view s) {
  // The length test comes first, as it makes every index below valid.
  if (s.size() != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-' ||
      s[24] != '-')
    return std::nullopt;
  TGUID g;
  std::uint64_t v;
  if (!detail::ReadGuidHex(s, 1, 8, v)) return std::nullopt;
  g.D1 = static_cast<std::uint32_t>(v);
  if (!detail::ReadGuidHex(s, 10, 4, v)) return std::nullopt;
  g.D2 = static_cast<std::uint16_t>(v);
  if (!detail::ReadGuidHex(s, 15, 4, v)) return std::nullopt;
  g.D3 = static_cast<std::uint16_t>(v);
  // The step from 22 to 25 jumps the dash at 24, which separates the first two bytes from the last
  // six.
  constexpr std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!detail::ReadGuidHex(s, kBytePos[i], 2, v)) return std::nullopt;
    g.D4[i] = static_cast<std::uint8_t>(v);
  }
  return g;
}

}  // namespace core
