#pragma once
// One zlib stream (RFC 1950) of a byte string: deflated at the default level (6), 15-bit
// window, memory level 8, default strategy, in 32768-byte blocks; inflated with its end and
// checksum verified.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/stream.h"

namespace persistence {

/// Writes the zlib stream of aData at aTarget's position.
void ZlibCompress(std::string_view aData, TStream& aTarget);

/// Inflates one zlib stream from aData. False, with the reason in aError, for data that is
/// damaged, ends before the stream is complete, or would inflate beyond aMaxSize bytes.
bool ZlibDecompress(const std::uint8_t* aData, std::size_t aSize, std::string& aOutput, std::string& aError,
                    std::size_t aMaxSize = std::size_t{1} << 30);

}  // namespace persistence
