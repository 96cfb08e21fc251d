#pragma once
// Colour values: red in the lowest byte, then green, then blue. Negative values (high bit set)
// are system colours whose index is in the low byte; they resolve to the colour currently
// configured for them.

#include <cstdint>

namespace persistence {

struct TColor {
  std::int32_t Value = 0;
  constexpr TColor() = default;
  constexpr explicit TColor(std::int32_t aValue) : Value(aValue) {}
  bool operator==(const TColor&) const = default;
};

constexpr std::int32_t kSystemColorFlag = static_cast<std::int32_t>(0x80000000u);
constexpr TColor SystemColor(int aIndex) { return TColor(kSystemColorFlag | aIndex); }
constexpr TColor RGBColor(int aRed, int aGreen, int aBlue) { return TColor(aRed | (aGreen << 8) | (aBlue << 16)); }

/// The RGB value (0x00BBGGRR) of a colour: system colours through the resolver.
std::int32_t ColorToRGB(TColor aColor);

using TSystemColorResolver = std::int32_t (*)(int aIndex);
/// The user interface installs the resolver of its current system colours; the default one
/// answers the standard colours of a fresh desktop.
void SetSystemColorResolver(TSystemColorResolver aResolver);

}  // namespace persistence
