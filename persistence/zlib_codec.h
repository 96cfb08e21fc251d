#pragma once
// One zlib stream (RFC 1950: header, deflate data, Adler-32) of a block of bytes, as the
// compressed JSON forms of both persistence layers store it.

#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/stream.h"

namespace persistence {

/// aData deflated at zlib's default level (6), 15-bit window, memory level 8, default strategy.
TBytes ZlibCompress(std::span<const std::uint8_t> aData);

/// Why an inflate failed.
enum class TZlibError { zeNone, zeDamaged, zeIncomplete, zeTooLarge };

/// Inflates the zlib stream at the start of aData into aOut. Fails on damaged data, on data
/// that ends before the stream does, and when the result would exceed aMaxSize bytes (a
/// guard against inflating damaged input into all memory). Bytes after the end of the stream
/// are ignored.
TZlibError ZlibDecompress(std::span<const std::uint8_t> aData, TBytes& aOut,
                          std::size_t aMaxSize = std::size_t(1) << 30);

}  // namespace persistence
