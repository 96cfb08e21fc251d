#pragma once
// A growable in-memory byte stream with a position, and little-endian readers and writers
// for the binary forms stored in it.

#include "core/base/errors.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace core {

class TMemoryStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> aBytes) : FData(std::move(aBytes)) {}

  std::int64_t Size() const { return static_cast<std::int64_t>(FData.size()); }
  /// Grows with zero bytes or truncates; the position stays where it was.
  void SetSize(std::int64_t aSize);
  std::int64_t Position() const { return FPosition; }
  /// Any position from 0 on; reading beyond the end reads nothing.
  void SetPosition(std::int64_t aPosition);
  void Clear() {
    FData.clear();
    FPosition = 0;
  }

  /// Reads up to aCount bytes at the position; answers how many were read.
  std::size_t Read(void* aBuffer, std::size_t aCount);
  /// Reads exactly aCount bytes or raises EReadError (and then reads nothing).
  void ReadBuffer(void* aBuffer, std::size_t aCount);
  /// Writes at the position, growing the stream as needed.
  void Write(const void* aBuffer, std::size_t aCount);
  /// Bytes left between the position and the end.
  std::int64_t Remaining() const { return FPosition < Size() ? Size() - FPosition : 0; }

  const std::vector<std::uint8_t>& Bytes() const { return FData; }

 private:
  std::vector<std::uint8_t> FData;
  std::int64_t FPosition = 0;
};

/// Writes an integer or floating-point value in little-endian byte order.
template <class T>
void WriteLE(TMemoryStream& aStream, T aValue) {
  static_assert(std::is_arithmetic_v<T>);
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &aValue, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  aStream.Write(bytes, sizeof(T));
}

/// Reads a little-endian value; EReadError when the stream ends first.
template <class T>
T ReadLE(TMemoryStream& aStream) {
  static_assert(std::is_arithmetic_v<T>);
  std::uint8_t bytes[sizeof(T)];
  aStream.ReadBuffer(bytes, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

}  // namespace core
