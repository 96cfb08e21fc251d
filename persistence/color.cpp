/*
 * Turns colour values into plain RGB, looking up system colours through a replaceable function
 * held in an atomic pointer.
 */
#include "persistence/color.h"

#include <atomic>

namespace persistence {

namespace {
std::int32_t DefaultSystemColor(int aIndex) {
  // Standard colours of a fresh desktop, by system colour index (0x00BBGGRR).
  static const std::int32_t kColors[] = {
      0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
      0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
      0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600,
      0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};
  if (aIndex < 0 || aIndex >= static_cast<int>(sizeof kColors / sizeof kColors[0])) return 0;
  return kColors[aIndex];
}

std::atomic<TSystemColorResolver> gResolver{&DefaultSystemColor};
}  // namespace

std::int32_t ColorToRGB(TColor aColor) {
  // The low byte is the index: 0x8000000F asks for index 15, which the default table answers with
  // 0xF0F0F0.
  if (aColor.Value < 0) return gResolver.load()(aColor.Value & 0xFF) & 0xFFFFFF;
  return aColor.Value & 0xFFFFFF;
}

void SetSystemColorResolver(TSystemColorResolver aResolver) {
  // Null brings back the default, so ColorToRGB always has a function to call.
  gResolver.store(aResolver ? aResolver : &DefaultSystemColor);
}

}  // namespace persistence
