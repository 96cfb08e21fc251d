/*
 * Hashes a byte sequence into 32 bits, and a text by way of its UTF-16 bytes. Three running words
 * start equal, from the length and the initial value, and take in up to 12 bytes per round. A
 * round with more bytes after it ends in Mix, the closing 1 to 12 bytes end in Final, and c is the
 * result.
 */
#include "db/lookup3_hash.h"

#include "platform/wide_string.h"

#include <string>
#include <vector>

namespace db {

namespace {

constexpr std::uint32_t Rot(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  a -= c; a ^= Rot(c, 4);  c += b;
  b -= a; b ^= Rot(a, 6);  a += c;
  c -= b; c ^= Rot(b, 8);  b += a;
  a -= c; a ^= Rot(c, 16); c += b;
  b -= a; b ^= Rot(a, 19); a += c;
  c -= b; c ^= Rot(b, 4);  b += a;
}

void Final(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
  c ^= b; c -= Rot(b, 14);
  a ^= c; a -= Rot(c, 11);
  b ^= a; b -= Rot(a, 25);
  c ^= b; c -= Rot(b, 16);
  a ^= c; a -= Rot(c, 4);
  b ^= a; b -= Rot(a, 14);
  c ^= b; c -= Rot(b, 24);
}

// Up to four bytes from p, little-endian; the missing high bytes count as zero.
std::uint32_t Word(const unsigned char* p, std::size_t aCount) {
  std::uint32_t w = 0;
  // The cast comes before the shift: a byte of 0x80 or more, shifted by 24 as an int, would not
  // fit.
  for (std::size_t i = 0; i < aCount && i < 4; ++i) w |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return w;
}

}  // namespace

std::uint32_t HashLittle(const void* aKey, std::size_t aLength, std::uint32_t aInitval) {
  const auto* k = static_cast<const unsigned char*>(aKey);
  // The length enters modulo 2^32, as the 32-bit original has it.
  std::uint32_t a = 0xdeadbeefu + static_cast<std::uint32_t>(aLength) + aInitval;
  std::uint32_t b = a;
  std::uint32_t c = a;
  // Strictly greater, so a key of 12 bytes skips the loop and one of 24 runs it once, leaving 12
  // for Final.
  while (aLength > 12) {
    a += Word(k, 4);
    b += Word(k + 4, 4);
    c += Word(k + 8, 4);
    Mix(a, b, c);
    aLength -= 12;
    k += 12;
  }
  if (aLength == 0) return c;  // nothing left: no final mixing
  a += Word(k, aLength);
  // aLength is unsigned, so the tests keep the subtractions from wrapping; with 6 bytes left, a
  // takes 4, b takes 2 and c stays.
  if (aLength > 4) b += Word(k + 4, aLength - 4);
  if (aLength > 8) c += Word(k + 8, aLength - 8);
  Final(a, b, c);
  return c;
}

std::int32_t TextHash(std::string_view aText) {
  const std::u16string units = platform::Utf8ToUtf16(aText);
  std::vector<unsigned char> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes.push_back(static_cast<unsigned char>(u & 0xFF));
    bytes.push_back(static_cast<unsigned char>(u >> 8));
  }
  return static_cast<std::int32_t>(HashLittle(bytes.data(), bytes.size(), 0));
}

}  // namespace db
