#pragma once
// A 16-byte globally unique identifier in the field layout of the platform's GUID record.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  bool operator==(const TGUID&) const = default;
  /// All sixteen bytes zero (the GUID of nothing).
  bool IsEmpty() const { return *this == TGUID{}; }
};

/// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hex digits.
std::string GUIDToString(const TGUID& aGUID);
/// The inverse of GUIDToString (either case of hex digit); any other text raises
/// EConvertError "'<text>' is not a valid GUID value".
TGUID StringToGUID(std::string_view aText);

}  // namespace core
