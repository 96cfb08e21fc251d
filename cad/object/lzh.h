#pragma once
// LZH (LZHUF): LZSS over a 4096-byte ring with binary search trees, adaptive Huffman coding of
// literals and match lengths, and a fixed prefix code for the upper six bits of match positions.
// The bit stream is LZHUF's with N 4096, F 60 and threshold 2; there is no header: the caller
// records the unpacked length and the unpacker stops after that many bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace cad::object {

/// A packed LZH body that cannot give the size asked for: it ends before that many bytes are
/// decoded (Truncated), or a match runs past the size (Overrun).
class ELZHError : public std::runtime_error {
 public:
  enum class TKind { Truncated, Overrun };
  ELZHError(TKind aKind, const std::string& aMessage) : std::runtime_error(aMessage), Kind(aKind) {}
  TKind Kind;
};

inline constexpr const char* kLZHTruncatedText = "Packer - Die gepackten LZH-Daten enden vorzeitig!";
inline constexpr const char* kLZHOverrunText = "Packer - Die gepackten LZH-Daten gehen über die Originalgröße hinaus!";

namespace lzh {

inline constexpr int N = 4096;
inline constexpr int F = 60;
inline constexpr int Threshold = 2;
inline constexpr int NChar = 256 - Threshold + F;  // 314 symbols
inline constexpr int T = NChar * 2 - 1;            // 627 tree nodes
inline constexpr int R = T - 1;                    // root
inline constexpr unsigned MaxFreq = 0x8000;

/// The adaptive Huffman tree shared by both directions. Internal nodes have the children
/// son[i] and son[i] + 1; a leaf holds T + symbol; prnt[T + symbol] is the leaf of a symbol.
struct THuffmanTree {
  std::array<std::uint32_t, T + 1> freq{};
  std::array<int, T> son{};
  std::array<int, T + NChar> prnt{};
  /// How often the tree was rebuilt (the root reached MaxFreq).
  int Rebuilds = 0;

  void Start();
  /// Counts one more occurrence of symbol c, rebuilding first when the root is full.
  void Update(int c);
  void Rebuild();
};

/// Upper six bits of a match position: code and length of its prefix code, left-aligned in a byte.
struct TPositionCode {
  std::uint8_t Code;
  std::uint8_t Length;
};
TPositionCode PositionCode(unsigned aUpper);
/// Inverse over a byte b whose top bits hold a code: the upper bits and the code length.
TPositionCode PositionDecode(std::uint8_t aByte);

/// The bits of a match position (0..4095), sent most significant first: prefix code of the upper
/// six bits, then the lower six bits as they are.
struct TPositionBits {
  unsigned Bits;
  unsigned Count;
};
TPositionBits EncodePosition(unsigned aPosition);

/// Reads a position bit by bit from aNextBit (answers 0 or 1): eight bits select the prefix code,
/// then as many more bits as the code is longer than two.
template <class TNextBit>
unsigned DecodePosition(TNextBit&& aNextBit) {
  unsigned b = 0;
  for (int i = 0; i < 8; ++i) b = (b << 1) | aNextBit();
  const TPositionCode code = PositionDecode(std::uint8_t(b));
  for (int j = code.Length - 2; j > 0; --j) b = (b << 1) | aNextBit();
  return unsigned(code.Code) << 6 | (b & 0x3F);
}

}  // namespace lzh

class TLZH {
 public:
  /// Delivers up to aCount bytes into aBuffer and answers how many; 0 means end of input.
  using TReadProc = std::function<std::size_t(std::uint8_t* aBuffer, std::size_t aCount)>;
  /// Takes aCount bytes.
  using TWriteProc = std::function<void(const std::uint8_t* aBytes, std::size_t aCount)>;

  /// Packs everything GetBytes delivers; Bytes_Written answers the number of input bytes read.
  void LZHPack(std::int64_t& Bytes_Written, const TReadProc& GetBytes, const TWriteProc& PutBytes);
  /// Decodes exactly TextSize bytes (nothing for TextSize <= 0). A body that ends before the last
  /// bit needed, or a match past TextSize, raises ELZHError; only decoded bytes reach PutBytes.
  void LZHUnpack(std::int64_t TextSize, const TReadProc& GetBytes, const TWriteProc& PutBytes);
};

}  // namespace cad::object
