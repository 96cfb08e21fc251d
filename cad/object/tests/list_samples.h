#pragma once
// Large flat lists for the tests and benchmarks of the object array: built with Add, and saved
// with the count field of the list record set to another figure.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "cad/object/universal_object.h"

namespace cad::object::samples {

/// Offset of the object count in an unpacked list stream: header 12 bytes (flag, signature,
/// password flag, check value, version), then tag 01, LastUpdate 8, UpdateNr 2, protection 1,
/// ZuordnungNr 4: 12 + 1 + 8 + 2 + 1 + 4 = 28.
inline constexpr std::size_t kListCountOffset = 28;

/// aList with aCount plain objects appended by Add (IDs -1, -2, ...).
inline void AddObjects(TUniversalList& aList, int aCount) {
  for (int i = 0; i < aCount; ++i)
    if (!aList.Add(std::make_unique<TUniversalObject>(-1 - i, 0, 1, 0, 0, std::string(), nullptr)))
      throw std::runtime_error("Add failed");
}

/// The unpacked stream of aList whose top count field says aStatedCount.
inline std::vector<std::uint8_t> StreamWithStatedCount(TUniversalList& aList, std::int32_t aStatedCount) {
  core::TMemoryStream stream;
  if (!aList.SaveTo_ExternMemoryStream(stream, false, "", 0)) throw std::runtime_error("save failed");
  std::vector<std::uint8_t> bytes = stream.Bytes();
  for (int i = 0; i < 4; ++i) bytes[kListCountOffset + std::size_t(i)] = std::uint8_t(std::uint32_t(aStatedCount) >> (8 * i));
  return bytes;
}

/// The unpacked stream of aObjects plain objects whose count field says aStatedCount.
inline std::vector<std::uint8_t> ListWithStatedCount(int aObjects, std::int32_t aStatedCount) {
  TUniversalList list;
  AddObjects(list, aObjects);
  return StreamWithStatedCount(list, aStatedCount);
}

}  // namespace cad::object::samples
