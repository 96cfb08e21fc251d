#pragma once
// Scanning the inside of a JSON string eight bytes at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace persistence::detail {

/// How many bytes from aBegin (up to aEnd) a JSON string holds as they stand: up to the first
/// quote, backslash or control character, and with aStopAtNonAscii also up to the first byte
/// of 0x80 or above. The caller looks at the byte it stops at itself.
inline std::size_t PlainStringRun(const char* aBegin, const char* aEnd, bool aStopAtNonAscii) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  const char* p = aBegin;
  while (aEnd - p >= 8) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    // Each test is nonzero exactly when some byte meets it: a zero byte after the xor (a quote,
    // a backslash), a byte below 0x20, a byte with its high bit.
    const std::uint64_t q = v ^ (kOnes * '"'), b = v ^ (kOnes * '\\');
    std::uint64_t hit = ((q - kOnes) & ~q) | ((b - kOnes) & ~b) | ((v - kOnes * 0x20) & ~v);
    hit &= kHigh;
    if (aStopAtNonAscii) hit |= v & kHigh;
    // A test can only mark a byte wrongly after a byte it marks rightly (the borrows run toward
    // the later bytes), so the lowest mark is the first byte that stops the run.
    if (hit) {
      if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(p - aBegin) + static_cast<std::size_t>(std::countr_zero(hit) >> 3);
      break;
    }
    p += 8;
  }
  for (; p != aEnd; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\' || c < 0x20 || (aStopAtNonAscii && c >= 0x80)) break;
  }
  return static_cast<std::size_t>(p - aBegin);
}

}  // namespace persistence::detail
