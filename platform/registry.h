#pragma once
// The settings store in place of the Windows registry: the same key paths, value names and
// value types, kept in two settings files (see settings_file.h):
//   HKEY_CURRENT_USER  -> $XDG_CONFIG_HOME/VelkWorld/settings.json (default ~/.config/...)
//   HKEY_LOCAL_MACHINE -> <program directory>etc/settings.json (written by the installation)
//
// A TRegistry is a cursor on one root: open a key, read or write values, close it. Nothing is
// cached: every read looks at the file as it is now. Key paths are absolute from the root.
// A read of a missing value yields nullopt; a value stored with another type than the one
// asked for raises ESettingsError "Invalid data type for '<name>'". Readers that have a default
// read through ReadOrReport instead, which takes such a value for a missing one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_error.h"

namespace platform {

enum class TRootKey { CurrentUser, LocalMachine };

struct TSettingsFiles {
  std::filesystem::path User;
  std::filesystem::path Machine;
};

/// Where the two files are now (after an override, if one is set).
TSettingsFiles CurrentSettingsFiles();
/// The files of the running installation and user, ignoring any override.
TSettingsFiles DefaultSettingsFiles();
/// Points the store at other files (tests, tools); nullopt returns to the defaults.
void OverrideSettingsFiles(std::optional<TSettingsFiles> files);

class TRegistry {
 public:
  explicit TRegistry(TRootKey root = TRootKey::CurrentUser);

  TRootKey RootKey() const { return FRoot; }
  void SetRootKey(TRootKey root);

  /// Opens a key for reading and writing. A missing key opens only with canCreate (it comes
  /// into being with its first value: reading never writes).
  bool OpenKey(std::string_view key, bool canCreate);
  /// Opens an existing key for reading; false when it does not exist.
  bool OpenKeyReadOnly(std::string_view key);
  void CloseKey();
  /// The open key's normalised path; empty when none is open.
  const std::string& CurrentPath() const { return FKey; }

  bool KeyExists(std::string_view key) const;
  bool ValueExists(std::string_view name) const;

  std::optional<std::int32_t> ReadInteger(std::string_view name) const;
  std::optional<std::string> ReadString(std::string_view name) const;
  /// The integer form: any value other than 0 is true.
  std::optional<bool> ReadBool(std::string_view name) const;
  /// Eight raw bytes holding a date-time number (days since 30 December 1899).
  std::optional<double> ReadDateTime(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadBinaryData(std::string_view name) const;

  /// One of the reads above for a caller with a default: a value stored with another type (a
  /// file edited by hand) reads as missing, so the default applies and the next write of the
  /// value replaces it. Such a value is reported through the settings problem handler, once for
  /// as long as it stays as it is.
  template <class T>
  std::optional<T> ReadOrReport(std::optional<T> (TRegistry::*read)(std::string_view) const,
                                std::string_view name) const {
    try {
      return (this->*read)(name);
    } catch (const ESettingsError&) {
      ReportInvalidType(name);
      return std::nullopt;
    }
  }

  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteString(std::string_view name, std::string_view value);
  void WriteBool(std::string_view name, bool value);
  void WriteDateTime(std::string_view name, double value);
  void WriteBinaryData(std::string_view name, const std::vector<std::uint8_t>& data);
  bool DeleteValue(std::string_view name);

 private:
  std::filesystem::path File() const;
  void RequireWritableKey() const;
  void ReportInvalidType(std::string_view name) const;

  TRootKey FRoot;
  std::string FKey;
  bool FOpen = false;
  bool FReadOnly = false;
};

}  // namespace platform
