/*
 * Packs a block of bytes into tokens behind a flag byte and unpacks it again. Compression walks
 * the input once and codes a run, a back reference or a literal byte, noting the choice as one bit
 * of a control word that stands before up to sixteen tokens. When the output outgrows the input,
 * it falls back to a plain copy. Decompression mirrors this and checks lengths and distances
 * before it copies. The hash table belongs to the object, so one TLZR must not pack two blocks at
 * the same time.
 */
#include "cad/object/lzrw1_kh.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/base/errors.h"

namespace cad::object {

namespace {

constexpr std::size_t kHashSize = 4096;
constexpr std::size_t kWindow = 4095;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;

[[noreturn]] void Damaged() { throw ELzrw1KHCompressor(kLzrw1KHDamagedBlockText); }

}  // namespace

TLZR::TLZR() {
  try {
    Hash = std::make_unique<std::int16_t[]>(kHashSize);
  } catch (const std::bad_alloc&) {
    throw ELzrw1KHCompressor(kLzrw1KHHashTableText);
  }
}

TLZR::~TLZR() = default;

std::size_t TLZR::Compression(std::span<const std::uint8_t> Source, std::span<std::uint8_t> Dest) {
  const std::size_t n = Source.size();
  if (n > kLzrw1KHBlockSize || Dest.size() < n + kLzrw1KHBufferSlack) throw core::EArgumentOutOfRangeException();
  const std::uint8_t* S = Source.data();
  std::uint8_t* D = Dest.data();
  // The hash looks two bytes ahead; bytes beyond the block count as 0 (they never change the output,
  // since no match can reach past the end).
  auto at = [&](std::size_t i) -> std::uint32_t { return i < n ? S[i] : 0u; };

  // Positions left from an earlier block would point into other data, so the table starts empty.
  // -1 can mark that because positions stay at or below 32767.
  std::fill_n(Hash.get(), kHashSize, std::int16_t(-1));
  D[0] = kLzrw1KHPacked;
  std::size_t X = 0, Y = 3, Z = 1;
  unsigned B = 0;
  std::uint16_t C = 0;
  while (X < n && Y <= n) {
    // The control word is written into its reserved place once its sixteen bits are known. The
    // next one is reserved only when another token follows, which Decompression relies on.
    if (B > 15) {
      D[Z] = std::uint8_t(C >> 8);
      D[Z + 1] = std::uint8_t(C);
      Z = Y;
      Y += 2;
      B = 0;
    }
    std::size_t r = 1;
    while (r < kMaxRun && X + r < n && S[X + r] == S[X]) ++r;
    if (r >= kMinRun) {
      // The zero byte reads as distance 0, which no match can have. A run of 300 stores 284 as 01
      // 1C; the largest, 4079, is 0F EF, so the distance bits stay zero.
      D[Y] = 0;
      D[Y + 1] = std::uint8_t((r - kMinRun) >> 8);
      D[Y + 2] = std::uint8_t(r - kMinRun);
      D[Y + 3] = S[X];
      Y += 4;
      X += r;
      C = std::uint16_t(C * 2 + 1);
    } else {
      const std::uint32_t h = ((((at(X) << 4) ^ at(X + 1)) << 4 ^ at(X + 2)) * 40543u >> 4) & 0x0FFF;
      const std::int16_t c = Hash[h];
      Hash[h] = std::int16_t(X);
      std::size_t L = 0;
      if (c != -1 && X - std::size_t(c) <= kWindow)
        while (L < kMaxMatch && X + L < n && S[X + L] == S[std::size_t(c) + L]) ++L;
      if (L >= 3) {
        // Twelve bits of distance, four of length: distance 5 with length 7 gives 0x0054.
        const std::uint16_t v = std::uint16_t(((X - std::size_t(c)) << 4) + (L - 3));
        D[Y] = std::uint8_t(v >> 8);
        D[Y + 1] = std::uint8_t(v);
        Y += 2;
        X += L;
        C = std::uint16_t(C * 2 + 1);
      } else {
        D[Y++] = S[X++];
        C = std::uint16_t(C * 2);
      }
    }
    ++B;
  }
  // Shifts a partly filled word up to the top bit, where reading starts: token bits 0, 0, 1 become
  // 0x2000.
  C = std::uint16_t(C << (16 - B));
  D[Z] = std::uint8_t(C >> 8);
  D[Z + 1] = std::uint8_t(C);
  if (Y > n) {
    D[0] = kLzrw1KHStored;
    if (n > 0) std::memcpy(D + 1, S, n);
    return n + 1;
  }
  return Y;
}

std::size_t TLZR::Decompression(std::span<const std::uint8_t> Source, std::span<std::uint8_t> Dest) {
  const std::size_t m = Source.size();
  const std::size_t limit = std::min(Dest.size(), kLzrw1KHBlockSize);
  // A lone flag byte is the stored form of an empty block.
  if (m < 2) return 0;
  const std::uint8_t* S = Source.data();
  std::uint8_t* D = Dest.data();
  if (S[0] == kLzrw1KHStored) {
    if (m - 1 > limit) Damaged();
    std::memcpy(D, S + 1, m - 1);
    return m - 1;
  }
  if (m < 3) Damaged();
  std::uint16_t control = std::uint16_t(S[1] << 8 | S[2]);
  std::size_t X = 3, Y = 0;
  unsigned bits = 16;
  while (X < m) {
    if (bits == 0) {
      // A control word always has a token behind it.
      if (X + 2 >= m) Damaged();
      control = std::uint16_t(S[X] << 8 | S[X + 1]);
      X += 2;
      bits = 16;
    }
    if ((control & 0x8000) == 0) {
      if (Y >= limit) Damaged();
      D[Y++] = S[X++];
    } else {
      if (X + 1 >= m) Damaged();
      const std::size_t d = std::size_t(S[X]) << 4 | S[X + 1] >> 4;
      if (d == 0) {
        if (X + 3 >= m) Damaged();
        const std::size_t count = (std::size_t(S[X + 1]) << 8 | S[X + 2]) + kMinRun;
        if (count > limit - Y) Damaged();
        std::memset(D + Y, S[X + 3], count);
        Y += count;
        X += 4;
      } else {
        const std::size_t count = (S[X + 1] & 0x0F) + 3u;
        if (d > Y || count > limit - Y) Damaged();
        // Byte by byte: a distance shorter than the length repeats the copied bytes.
        for (std::size_t k = 0; k < count; ++k, ++Y) D[Y] = D[Y - d];
        X += 2;
      }
    }
    control = std::uint16_t(control << 1);
    --bits;
  }
  return Y;
}

}  // namespace cad::object
