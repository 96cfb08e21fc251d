#pragma once
// Bob Jenkins' lookup3 hash, little-endian variant (hashlittle), and the text hash of the
// partner keys built on it: the text's UTF-16 code units as little-endian bytes, initial
// value 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace db {

/// hashlittle over aLength bytes; the same value on every platform (bytes are read one by
/// one, so neither alignment nor the machine's byte order matters).
std::uint32_t HashLittle(const void* aKey, std::size_t aLength, std::uint32_t aInitval);

/// hashlittle of the UTF-16 form of a UTF-8 text, two bytes per code unit, low byte first,
/// initial value 0, as a signed 32-bit number. Letter case counts.
std::int32_t TextHash(std::string_view aText);

}  // namespace db
