// libFuzzer target: any bytes as the per-user settings file, read through the store and through
// every typed read of the registry layer. A damaged file reads as defaults; a read of a value of
// another type raises ESettingsError; nothing crashes and reading never writes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/fuzz/fuzz_support.h"
#include "platform/registry.h"
#include "platform/settings_error.h"
#include "platform/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace platform;
  static const bool kQuiet = (SetSettingsProblemHandler([](const std::string&) {}), true);
  (void)kQuiet;
  const std::filesystem::path user = platform::fuzz::WriteInput("settings.json", aData, aSize);
  OverrideSettingsFiles(TSettingsFiles{user, platform::fuzz::WorkFolder() / "machine.json"});

  const TSettingsJson root = TSettingsFile(user, true).Load();
  platform::fuzz::Check(root.is_object());
  TRegistry reg;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (!reg.OpenKeyReadOnly(it.key())) continue;
    for (auto value = it.value().begin(); value != it.value().end(); ++value) {
      const std::string& name = value.key();
      try { reg.ReadInteger(name); } catch (const ESettingsError&) {}
      try { reg.ReadString(name); } catch (const ESettingsError&) {}
      try { reg.ReadBool(name); } catch (const ESettingsError&) {}
      try { reg.ReadBinaryData(name); } catch (const ESettingsError&) {}
      try { reg.ReadDateTime(name); } catch (const ESettingsError&) {}
    }
  }
  std::error_code ec;
  platform::fuzz::Check(std::filesystem::file_size(user, ec) == aSize);  // reading never writes
  return 0;
}
