// libFuzzer target: any bytes as the update service's settings file. Whatever it holds, the
// reader answers settings (the defaults where the file says nothing usable) and never crashes.

#include <cstddef>
#include <cstdint>

#include "app/update_settings.h"
#include "platform/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const app::TUpdateSettings settings = app::ReadUpdateSettings(platform::fuzz::WriteInput("Settings.json", aData, aSize));
  platform::fuzz::Check(settings.AskInstall.ToInteger() < (1u << settings.AskInstall.kSize));
  return 0;
}
