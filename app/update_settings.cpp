#include "app/update_settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/json_limits.h"
#include "platform/directories.h"
#include "platform/registry.h"

namespace app {
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxSettingsFileSize = 1u << 20;
// An object of scalars and one array of option numbers.
constexpr platform::TJsonLimits kUpdateSettingsJsonLimits{4, 10'000};

using json = nlohmann::json;

std::optional<long long> Integer(const json& root, const char* key) {
  const auto it = root.find(key);
  if (it == root.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<long long>();
}

template <class E>
void ReadEnum(const json& root, const char* key, E& target) {
  if (auto v = Integer(root, key))
    if (auto e = core::EnumFromOrdinal<E>(*v)) target = *e;
}

}  // namespace

fs::path UpdateServiceFolder() { return fs::path(platform::CommonAppDataDirectory()) / "UpdateAgentService"; }

TUpdateSettings ReadUpdateSettings(const fs::path& aFile) {
  TUpdateSettings s;
  std::error_code ec;
  if (!fs::is_regular_file(aFile, ec) || fs::file_size(aFile, ec) > kMaxSettingsFileSize || ec) return s;
  std::ifstream in(aFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  // A file nested or filled beyond any settings file reads as defaults, like damaged text.
  if (!platform::CheckJsonLimits(content, kUpdateSettingsJsonLimits).empty()) return s;
  const json root = json::parse(content, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return s;

  ReadEnum(root, "AllowCheckForUpdates", s.AllowCheckForUpdates);
  ReadEnum(root, "IntervalCheckForUpdates", s.IntervalCheckForUpdates);
  ReadEnum(root, "AllowDownload", s.AllowDownload);
  ReadEnum(root, "NotificationStyle", s.NotificationStyle);
  if (auto v = Integer(root, "TrayVisible"); v && *v >= 0 && *v <= 255) s.TrayVisible = static_cast<std::uint8_t>(*v);
  if (auto it = root.find("ClientAutoStart"); it != root.end() && it->is_boolean()) s.ClientAutoStart = it->get<bool>();

  // The stored set holds option numbers 0 to 7; numbers without an option carry no meaning.
  if (auto it = root.find("AskInstall"); it != root.end() && it->is_array()) {
    TSettings_AskInstall set;
    bool valid = true;
    for (const auto& item : *it) {
      if (!item.is_number_integer() || item.get<long long>() < 0 || item.get<long long>() > 7) {
        valid = false;
        break;
      }
      if (auto option = core::EnumFromOrdinal<TSettings_AskInstallOption>(item.get<long long>())) set.Include(*option);
    }
    if (valid) s.AskInstall = set;
  }
  return s;
}

std::string GetUpdateAgentPath() {
  platform::TRegistry reg(platform::TRootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly("Software\\VelkWorld\\")) return {};
  std::optional<std::string> dir;
  try {
    dir = reg.ReadString("InstallDir");
  } catch (const platform::ESettingsError&) {
    return {};
  }
  if (!dir || dir->empty()) return {};
  return platform::IncludeTrailingPathDelimiter(*dir) + "UpdateAgent";
}

std::string UpdateAgentAutostartCommand() { return std::string("\"").append(GetUpdateAgentPath()).append("\" -autostart"); }

bool UpdateAgentAutostartEntryExists() {
  if (GetUpdateAgentPath().empty()) return false;
  platform::TRegistry reg(platform::TRootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly("Software\\Microsoft\\Windows\\CurrentVersion\\Run")) return false;
  try {
    const auto command = reg.ReadString("UpdateAgent");
    return command && *command == UpdateAgentAutostartCommand();
  } catch (const platform::ESettingsError&) {
    return false;
  }
}

TUpdateSettings LoadUpdateSettingsWithAutostart(const fs::path& aFile) {
  TUpdateSettings s = ReadUpdateSettings(aFile);
  s.ClientAutoStart = UpdateAgentAutostartEntryExists();
  return s;
}

TUpdateSettings LoadUpdateSettingsWithAutostart() {
  return LoadUpdateSettingsWithAutostart(UpdateServiceFolder() / "Settings.json");
}

}  // namespace app
