#pragma once
// One settings file of the settings store (the stand-in for one registry hive).
//
// The file is a JSON object whose members are key paths ("Software\\VelkWorld\\AnchorEngine")
// holding objects of named values. A value is a JSON integer (the registry's integer type), a
// JSON string (string type) or {"binary": "<hex bytes>"} (raw-bytes type). Key paths and value
// names compare ASCII case-insensitively, as the registry does.
//
// Reading never writes. A file that was read but is no such object (or is nested deeper than a
// settings file ever is) is reported once through the settings problem handler and reads as
// empty, so every value falls back to its default; the next write keeps the damaged file beside
// the new one under a ".damaged" name and reports that too. A file that cannot be read at all
// (permissions, I/O error) reads as empty as well, but writes then fail with ESettingsError and
// leave it alone. Writes replace the file atomically (temp file in the same folder, then rename;
// a settings file that is a link keeps the link and replaces the file it leads to) under an
// advisory lock, so concurrent programs never see a half-written file.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

using TSettingsJson = nlohmann::ordered_json;

/// Receives the texts about damaged settings files; the default handler writes to stderr.
using TSettingsProblemHandler = std::function<void(const std::string& message)>;
/// Installs a handler (an empty one restores the default) and returns the previous one.
TSettingsProblemHandler SetSettingsProblemHandler(TSettingsProblemHandler handler);
/// Hands one text to the installed handler.
void ReportSettingsProblem(const std::string& message);

/// "Software\\VelkWorld\\" -> "Software\\VelkWorld": no empty parts, no outer delimiters.
std::string NormalizeSettingsKey(std::string_view key);

class TSettingsFile {
 public:
  /// ownerOnly: new files get mode 0600 and a new folder 0700 (the per-user file).
  TSettingsFile(std::filesystem::path file, bool ownerOnly);

  const std::filesystem::path& Path() const { return FPath; }

  /// The current contents; empty for a missing or damaged file (damage is reported).
  TSettingsJson Load() const;

  /// Reads the current contents under an exclusive lock, lets change modify them and writes
  /// the result atomically. Throws ESettingsError when the file cannot be read or written.
  void Update(const std::function<void(TSettingsJson& root)>& change) const;

  /// Lookups in a loaded tree (case-insensitive); null when absent.
  static const TSettingsJson* FindKey(const TSettingsJson& root, std::string_view key);
  static TSettingsJson* FindKey(TSettingsJson& root, std::string_view key);
  static const TSettingsJson* FindValue(const TSettingsJson& root, std::string_view key,
                                        std::string_view name);
  /// Sets a value, creating its key; keeps the spelling of an existing key or value name.
  static void SetValue(TSettingsJson& root, std::string_view key, std::string_view name,
                       TSettingsJson value);
  static bool DeleteValue(TSettingsJson& root, std::string_view key, std::string_view name);

 private:
  enum class TState { Missing, Valid, Damaged, Unreadable };
  TState Read(TSettingsJson& root, std::string& reason) const;

  std::filesystem::path FPath;
  bool FOwnerOnly;
};

}  // namespace platform
