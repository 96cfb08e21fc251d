#pragma once
// LZRW1/KH: one block of at most 32768 bytes, packed with a 4096-entry hash table (one earlier
// position per hash, window 4095), 16-bit control words, two-byte match tokens (3..18 bytes),
// four-byte run tokens (16..4095 bytes) and a stored form for blocks that do not shrink.
// Every choice of the encoder is fixed, so a block always packs to the same bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace cad::object {

/// Failures of the LZRW1/KH coder: the table allocation and damaged packed blocks.
class ELzrw1KHCompressor : public std::runtime_error {
 public:
  explicit ELzrw1KHCompressor(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

inline constexpr const char* kLzrw1KHHashTableText =
    "Packer - Für das Erstellen der HASH - Tabelle steht nicht genügend Speicher zur Verfügung";
inline constexpr const char* kLzrw1KHDamagedBlockText = "Packer - Der gepackte LZRW1/KH-Block ist beschädigt!";

/// Largest unpacked block.
inline constexpr std::size_t kLzrw1KHBlockSize = 32768;
/// Room a destination needs beyond the block length: the encoder writes up to six bytes past the
/// length before it falls back to the stored form.
inline constexpr std::size_t kLzrw1KHBufferSlack = 16;
/// Flag bytes at the start of a block.
inline constexpr std::uint8_t kLzrw1KHPacked = 0x40;
inline constexpr std::uint8_t kLzrw1KHStored = 0x80;

class TLZR {
 public:
  /// Allocates the hash table (ELzrw1KHCompressor when there is no memory for it).
  TLZR();
  ~TLZR();
  TLZR(const TLZR&) = delete;
  TLZR& operator=(const TLZR&) = delete;

  /// Packs Source (0..32768 bytes) into Dest, which holds at least Source.size() + 16 bytes;
  /// returns the packed length (at most Source.size() + 1).
  std::size_t Compression(std::span<const std::uint8_t> Source, std::span<std::uint8_t> Dest);
  /// Unpacks the packed block Source into Dest (at most min(Dest.size(), 32768) bytes) and returns
  /// the unpacked length. A damaged block (a distance before the block start, output beyond the
  /// limit, a token past the packed length) raises ELzrw1KHCompressor; nothing outside the two
  /// areas is read or written.
  std::size_t Decompression(std::span<const std::uint8_t> Source, std::span<std::uint8_t> Dest);

 private:
  std::unique_ptr<std::int16_t[]> Hash;
};

}  // namespace cad::object
