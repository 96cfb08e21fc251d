#pragma once
// Inputs for the packer tests and benchmarks: random (incompressible), zeros, text-like and a
// dump of fixed-layout records, each reproducible from a seed.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cad/object/lzrw1.h"

namespace cad::object::samples {

using TBytes = std::vector<std::uint8_t>;

inline TBytes Random(std::size_t aSize, unsigned aSeed = 1) {
  std::mt19937 rng(aSeed);
  TBytes bytes(aSize);
  for (auto& b : bytes) b = std::uint8_t(rng());
  return bytes;
}

inline TBytes Zeros(std::size_t aSize) { return TBytes(aSize, 0); }

inline TBytes Repeat(std::string_view aText, std::size_t aTimes) {
  TBytes bytes(aText.size() * aTimes);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(aText[i % aText.size()]);
  return bytes;
}

/// Words, numbers and line breaks in the manner of a report or a property dump.
inline TBytes TextLike(std::size_t aSize, unsigned aSeed = 2) {
  static const char* const words[] = {"Bewehrung", "Stab",   "Durchmesser", "Verankerungslänge", "mm",
                                      "Beton",     "C25/30", "Mörtel",      "Übergreifung",      "kN",
                                      "the",       "of",     "length",      "bar",               "design"};
  std::mt19937 rng(aSeed);
  std::string text;
  while (text.size() < aSize) {
    const unsigned pick = rng() % 20;
    if (pick < 15) text += words[pick];
    else text += std::to_string(rng() % 1000) + "," + std::to_string(rng() % 100);
    text += rng() % 9 == 0 ? "\r\n" : " ";
  }
  return TBytes(text.begin(), text.begin() + std::ptrdiff_t(aSize));
}

/// Records of 24 bytes: a running id, a status word, two doubles from a slow series.
inline TBytes RecordDump(std::size_t aSize) {
  TBytes bytes;
  bytes.reserve(aSize + 24);
  for (std::uint32_t id = 1; bytes.size() < aSize; ++id) {
    std::uint8_t record[24] = {};
    const std::uint32_t status = id % 7 == 0 ? 9 : 1;
    const double x = 0.25 * (id % 40), y = 1000.0 + id / 16;
    std::memcpy(record, &id, 4);
    std::memcpy(record + 4, &status, 4);
    std::memcpy(record + 8, &x, 8);
    std::memcpy(record + 16, &y, 8);
    bytes.insert(bytes.end(), record, record + 24);
  }
  bytes.resize(aSize);
  return bytes;
}

/// "40 40 00 61" -> bytes.
inline TBytes Hex(std::string_view aHex) {
  TBytes bytes;
  std::istringstream in{std::string(aHex)};
  std::string token;
  while (in >> token) bytes.push_back(std::uint8_t(std::stoul(token, nullptr, 16)));
  return bytes;
}

inline TBytes Concat(std::initializer_list<TBytes> aParts) {
  TBytes bytes;
  for (const auto& part : aParts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

/// The packer header: identifier and the stated unpacked size (u32 little-endian).
inline TBytes Header(const char* aId, std::uint32_t aSize) {
  TBytes bytes(aId, aId + 4);
  for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(aSize >> (8 * i)));
  return bytes;
}

/// The 38-byte LZRW1/KH block of 32768 zero bytes: flag 40, control word FF 40, eight run tokens
/// 00 0F EF 00 (4095 zeros each), the literal 00 and the match 00 14 (distance 1, length 4 + 3):
/// 8 * 4095 + 1 + 7 = 32768.
inline TBytes ZeroBlock() {
  return Concat({Hex("40 FF 40"), Repeat(std::string_view("\x00\x0F\xEF\x00", 4), 8), Hex("00 00 14")});
}

/// A "WRZL" stream stating aStatedSize whose body is aBlocks copies of the 40-byte block
/// (length 26 00 and the zero block): each copy unpacks to 32768 zero bytes.
inline TBytes ZeroBlocks(std::uint32_t aStatedSize, std::size_t aBlocks) {
  TBytes block = Concat({Hex("26 00"), ZeroBlock()});
  TBytes bytes = Header("WRZL", aStatedSize);
  bytes.reserve(bytes.size() + aBlocks * block.size());
  for (std::size_t i = 0; i < aBlocks; ++i) bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

/// The two files of zero blocks whose body really gives what the header states, far beyond the
/// list stream's cap: 32768 copies (8 + 32768 * 40 = 1310728 bytes, 32768 * 32768 = 2^30
/// unpacked) and 131072 copies stating 2^32 - 1 (8 + 131072 * 40 = 5242888 bytes; the body
/// gives 2^32). Name is the file's name without its extension.
struct TZeroBlockFile {
  const char* Name;
  std::uint32_t Stated;
  std::size_t Blocks;
  std::size_t FileSize;
  const char* StatedText;
};
inline const std::vector<TZeroBlockFile> kGigabyteZeroBlockFiles = {
    {"1GiB", 1u << 30, 32768, 1310728, "1073741824"},
    {"4GiB", 0xFFFFFFFF, 131072, 5242888, "4294967295"},
};

/// Packs aInput with the stream packer into new bytes; aWritten gets Compress's answer.
inline TBytes Pack(const TBytes& aInput, TCompressMode aMode, std::int64_t* aWritten = nullptr) {
  core::TMemoryStream input(aInput), output;
  Tlzrw1 packer;
  packer.InputStream = &input;
  packer.OutputStream = &output;
  packer.CompressMode = aMode;
  const std::int64_t written = packer.Compress();
  if (aWritten) *aWritten = written;
  return output.Bytes();
}

/// Unpacks a packed stream into new bytes; aWritten gets Decompress's answer.
inline TBytes Unpack(const TBytes& aPacked, std::int64_t* aWritten = nullptr) {
  core::TMemoryStream input(aPacked), output;
  Tlzrw1 packer;
  packer.InputStream = &input;
  packer.OutputStream = &output;
  const std::int64_t written = packer.Decompress();
  if (aWritten) *aWritten = written;
  return output.Bytes();
}

}  // namespace cad::object::samples
