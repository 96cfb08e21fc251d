#include "app/common_registry_utils.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/date_time.h"
#include "platform/directories.h"
#include "platform/registry.h"
#include "platform/settings_file.h"

namespace app {

namespace {

// Opens the key for one access and closes it however the access ends.
class TOpenKey {
 public:
  TOpenKey(platform::TRegistry& reg, const std::string& key) : FReg(reg) { FReg.OpenKey(key, true); }
  ~TOpenKey() { FReg.CloseKey(); }
  TOpenKey(const TOpenKey&) = delete;
  TOpenKey& operator=(const TOpenKey&) = delete;

 private:
  platform::TRegistry& FReg;
};

// A setting that cannot be written (a settings file that cannot be read, a full disk) is not
// kept: the user hears of each such failure once, and the program goes on.
void WriteOrReport(const std::function<void()>& aWrite) {
  try {
    aWrite();
  } catch (const platform::ESettingsError& e) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::string message = std::string(e.what()) + "; the setting is not kept.";
    {
      std::lock_guard lock(mutex);
      if (!reported.insert(message).second) return;
    }
    platform::ReportSettingsProblem(message);
  }
}

constexpr const char* kLanguageID = "LanguageID";
constexpr const char* kLanguageDll = "LanguageDll";
constexpr const char* kDefaultLanguageDll = "Locale.en_US.so";

// A value from a file edited by hand, as a message can show it: control characters as "?", and
// cut short (at a character's start) when it is long.
std::string ShownText(const std::string& aText) {
  constexpr std::size_t kMaxShown = 200;
  std::string shown;
  for (const char c : aText) {
    if (shown.size() == kMaxShown) {
      while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
      if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
      return shown + "...";
    }
    shown.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  }
  return shown;
}

}  // namespace

TCommonRegistryUtils::TCommonRegistryUtils() : TCommonRegistryUtils(kVelkWorldKey) {}

TCommonRegistryUtils::TCommonRegistryUtils(std::string aKey)
    : FRegistry(platform::TRootKey::CurrentUser), FKey(std::move(aKey)) {}

int TCommonRegistryUtils::ReadInteger(const std::string& aKey, const char* aName, int aDefault) const {
  TOpenKey open(FRegistry, aKey);
  return FRegistry.ReadOrReport(&platform::TRegistry::ReadInteger, aName).value_or(aDefault);
}

std::string TCommonRegistryUtils::ReadString(const std::string& aKey, const char* aName,
                                             const std::string& aDefault) const {
  TOpenKey open(FRegistry, aKey);
  return FRegistry.ReadOrReport(&platform::TRegistry::ReadString, aName).value_or(aDefault);
}

bool TCommonRegistryUtils::ReadBool(const std::string& aKey, const char* aName, bool aDefault) const {
  TOpenKey open(FRegistry, aKey);
  return FRegistry.ReadOrReport(&platform::TRegistry::ReadBool, aName).value_or(aDefault);
}

void TCommonRegistryUtils::WriteInteger(const std::string& aKey, const char* aName, int aValue) {
  TOpenKey open(FRegistry, aKey);
  WriteOrReport([&] { FRegistry.WriteInteger(aName, aValue); });
}

void TCommonRegistryUtils::WriteString(const std::string& aKey, const char* aName, const std::string& aValue) {
  TOpenKey open(FRegistry, aKey);
  WriteOrReport([&] { FRegistry.WriteString(aName, aValue); });
}

void TCommonRegistryUtils::WriteBool(const std::string& aKey, const char* aName, bool aValue) {
  TOpenKey open(FRegistry, aKey);
  WriteOrReport([&] { FRegistry.WriteBool(aName, aValue); });
}

int TCommonRegistryUtils::GetLanguageID() const {
  {
    TOpenKey open(FRegistry, kVelkWorldKey);
    if (auto v = FRegistry.ReadOrReport(&platform::TRegistry::ReadInteger, kLanguageID)) return *v;
  }
  platform::TRegistry machine(platform::TRootKey::LocalMachine);
  if (machine.OpenKeyReadOnly(kVelkWorldKey)) {
    if (auto v = machine.ReadOrReport(&platform::TRegistry::ReadInteger, kLanguageID)) return *v;
  }
  return 1033;
}

void TCommonRegistryUtils::SetLanguageID(int aValue) { WriteInteger(kVelkWorldKey, kLanguageID, aValue); }

bool TCommonRegistryUtils::IsLanguageLibraryName(std::string_view aName) {
  if (aName.empty() || aName == "." || aName == "..") return false;
  // Either separator: a value written for Windows names its folders with backslashes.
  for (const char c : aName)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

std::string TCommonRegistryUtils::GetLanguageDll() const {
  std::optional<std::string> v;
  {
    TOpenKey open(FRegistry, kVelkWorldKey);
    v = FRegistry.ReadOrReport(&platform::TRegistry::ReadString, kLanguageDll);
  }
  // An empty value reads as the default, as a missing one does.
  if (!v || v->empty()) return kDefaultLanguageDll;
  if (IsLanguageLibraryName(*v)) return *v;
  // The library is loaded and run: a name that leads out of the program's library folder would
  // run code from anywhere.
  const std::string file = platform::CurrentSettingsFiles().User.string();
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> reported;
  {
    std::lock_guard lock(mutex);
    if (!reported.emplace(file, *v).second) return kDefaultLanguageDll;
  }
  const std::string what = std::string("\"").append(ShownText(*v)).append("\"");
  platform::ReportSettingsProblem("The settings file " + file + " holds " + what + " for \"" + kLanguageDll +
                                  "\" under " + platform::NormalizeSettingsKey(kVelkWorldKey) +
                                  ", which is no file name in the program's library folder; " +
                                  kDefaultLanguageDll + " is used until the value is written again.");
  return kDefaultLanguageDll;
}

void TCommonRegistryUtils::SetLanguageDll(const std::string& aValue) {
  WriteString(kVelkWorldKey, kLanguageDll, aValue);
}

std::string TCommonRegistryUtils::GetConfigFile() const { return ReadString(kVelkWorldKey, "ConfigFile", ""); }

void TCommonRegistryUtils::SetConfigFile(const std::string& aValue) {
  WriteString(kVelkWorldKey, "ConfigFile", aValue);
}

std::string TCommonRegistryUtils::GetOpenProjectPath() const {
  TOpenKey open(FRegistry, FKey);
  if (auto v = FRegistry.ReadOrReport(&platform::TRegistry::ReadString, "OpenProjectPath")) return *v;
  return platform::UserDocumentsDirectory().string();
}

void TCommonRegistryUtils::SetOpenProjectPath(const std::string& aValue) {
  WriteString(FKey, "OpenProjectPath", aValue);
}

std::string TCommonRegistryUtils::GetSaveProjectPath() const {
  TOpenKey open(FRegistry, FKey);
  if (auto v = FRegistry.ReadOrReport(&platform::TRegistry::ReadString, "SaveProjectPath")) return *v;
  return platform::UserDocumentsDirectory().string();
}

void TCommonRegistryUtils::SetSaveProjectPath(const std::string& aValue) {
  WriteString(FKey, "SaveProjectPath", aValue);
}

int TCommonRegistryUtils::GetWindowWidth() const { return ReadInteger(FKey, "WindowWidth", 1024); }
void TCommonRegistryUtils::SetWindowWidth(int aValue) { WriteInteger(FKey, "WindowWidth", aValue); }
int TCommonRegistryUtils::GetWindowHeight() const { return ReadInteger(FKey, "WindowHeight", 768); }
void TCommonRegistryUtils::SetWindowHeight(int aValue) { WriteInteger(FKey, "WindowHeight", aValue); }
bool TCommonRegistryUtils::GetWindowMaximized() const { return ReadBool(FKey, "WindowMaximized", false); }
void TCommonRegistryUtils::SetWindowMaximized(bool aValue) { WriteBool(FKey, "WindowMaximized", aValue); }

double TCommonRegistryUtils::GetPrintOptionsDate() const {
  TOpenKey open(FRegistry, PrintOptionsKey());
  if (auto v = FRegistry.ReadOrReport(&platform::TRegistry::ReadDateTime, "Date")) return *v;
  return platform::CurrentDate();
}

void TCommonRegistryUtils::SetPrintOptionsDate(double aValue) {
  TOpenKey open(FRegistry, PrintOptionsKey());
  WriteOrReport([&] { FRegistry.WriteDateTime("Date", aValue); });
}

model::TDateType TCommonRegistryUtils::GetPrintOptionsDateType() const {
  return ReadEnum(PrintOptionsKey(), "DateType", model::TDateType::dtCurrent);
}

void TCommonRegistryUtils::SetPrintOptionsDateType(model::TDateType aValue) {
  WriteEnum(PrintOptionsKey(), "DateType", aValue);
}

bool TCommonRegistryUtils::GetPrintOptionsPrintProjectInfo() const {
  return ReadBool(PrintOptionsKey(), "PrintProjectInfo", false);
}

void TCommonRegistryUtils::SetPrintOptionsPrintProjectInfo(bool aValue) {
  WriteBool(PrintOptionsKey(), "PrintProjectInfo", aValue);
}

bool TCommonRegistryUtils::HasUserSelectedLanguage() const {
  TOpenKey open(FRegistry, kVelkWorldKey);
  return FRegistry.ValueExists(kLanguageID);
}

bool TCommonRegistryUtils::UserLanguageIDAvailable() const { return HasUserSelectedLanguage(); }

int TCommonRegistryUtils::GetRecodedLanguageID(int aLanguageID) {
  switch (aLanguageID) {
    case 2057:  // English, United Kingdom
    case 4105:  // English, Canada
      return 1033;
    case 3084:  // French, Canada
      return 1036;
    default:
      return aLanguageID;
  }
}

}  // namespace app
