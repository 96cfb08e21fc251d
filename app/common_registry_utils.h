#pragma once
// The suite's per-user settings (language, last folders, window size, print options), kept
// in the settings store under "Software\VelkWorld\". Every accessor opens its key, reads or
// writes one value and closes the key again; nothing is cached. A value stored with another type
// (edited by hand) reads as its default and is reported once, and so is a value that cannot be
// written: no setting ends the program.

#include <string>
#include <string_view>

#include "core/base/enums.h"
#include "model/enums/common_types.h"
#include "platform/registry.h"

namespace app {

/// The key shared by the programs of the suite.
inline constexpr const char* kVelkWorldKey = "Software\\VelkWorld\\";

class TCommonRegistryUtils {
 public:
  TCommonRegistryUtils();
  virtual ~TCommonRegistryUtils() = default;

  /// Per-user value, else the machine-wide one (read-only), else 1033.
  int GetLanguageID() const;
  void SetLanguageID(int aValue);
  /// The file name of the language library in the program's library folder; "Locale.en_US.so"
  /// when missing, or when the value is no such name (empty, a path, ".."), which is reported
  /// through the settings problem handler.
  std::string GetLanguageDll() const;
  void SetLanguageDll(const std::string& aValue);
  std::string GetConfigFile() const;
  void SetConfigFile(const std::string& aValue);

  /// The user's documents folder when missing.
  std::string GetOpenProjectPath() const;
  void SetOpenProjectPath(const std::string& aValue);
  std::string GetSaveProjectPath() const;
  void SetSaveProjectPath(const std::string& aValue);
  int GetWindowWidth() const;
  void SetWindowWidth(int aValue);
  int GetWindowHeight() const;
  void SetWindowHeight(int aValue);
  bool GetWindowMaximized() const;
  void SetWindowMaximized(bool aValue);

  /// Date-time number (days since 30 December 1899); today's date when missing.
  double GetPrintOptionsDate() const;
  void SetPrintOptionsDate(double aValue);
  /// dtCurrent when missing or outside the enumeration.
  model::TDateType GetPrintOptionsDateType() const;
  void SetPrintOptionsDateType(model::TDateType aValue);
  bool GetPrintOptionsPrintProjectInfo() const;
  void SetPrintOptionsPrintProjectInfo(bool aValue);

  /// Whether the user has a "LanguageID" of his own (the two answer the same question).
  bool HasUserSelectedLanguage() const;
  bool UserLanguageIDAvailable() const;

  /// Whether aName can name a language library: a bare file name of the program's library
  /// folder, no path (no "/" or "\\"), not "." or "..", not empty, no control character.
  static bool IsLanguageLibraryName(std::string_view aName);

  /// Windows language ids without a language library of their own mapped to one that has:
  /// 2057 and 4105 (English) to 1033, 3084 (French, Canada) to 1036; others unchanged.
  static int GetRecodedLanguageID(int aLanguageID);

 protected:
  explicit TCommonRegistryUtils(std::string aKey);

  /// Integer value of a key, or aDefault when it is missing or of another type.
  int ReadInteger(const std::string& aKey, const char* aName, int aDefault) const;
  /// An enumeration stored as its ordinal: aDefault when missing or outside the enumeration,
  /// so that a value stored by hand or by a later version never becomes an invalid member.
  template <class E>
  E ReadEnum(const std::string& aKey, const char* aName, E aDefault) const {
    return core::EnumFromOrdinal<E>(ReadInteger(aKey, aName, core::EnumOrdinal(aDefault))).value_or(aDefault);
  }
  template <class E>
  void WriteEnum(const std::string& aKey, const char* aName, E aValue) {
    WriteInteger(aKey, aName, core::EnumOrdinal(aValue));
  }
  std::string ReadString(const std::string& aKey, const char* aName, const std::string& aDefault) const;
  bool ReadBool(const std::string& aKey, const char* aName, bool aDefault) const;
  void WriteInteger(const std::string& aKey, const char* aName, int aValue);
  void WriteString(const std::string& aKey, const char* aName, const std::string& aValue);
  void WriteBool(const std::string& aKey, const char* aName, bool aValue);

  const std::string& Key() const { return FKey; }
  std::string PrintOptionsKey() const { return FKey + "\\PrintOptions"; }

  mutable platform::TRegistry FRegistry;
  std::string FKey;
};

}  // namespace app
