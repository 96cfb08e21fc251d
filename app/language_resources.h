#pragma once
// Texts of the user interface by text ID, from the language library of the chosen language
// (lib/Locale.<language>.so, exports "GetRes" and "GetAlias").
//
// The most recently created TLanguageResources is the program-wide language source that
// GetLanguageText reads; its owner (the data module) keeps it alive and destroying it ends
// its role. After a library is loaded, the message dialogs' texts are taken from it
// (dialog_texts.h).

#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <string>

#include "platform/dynamic_library.h"

namespace app {

class TLanguageResources {
 public:
  /// The library lookups: text ID in, NUL-terminated UTF-16 text out, owned by the library.
  using TGetLanguageResources = const char16_t* (*)(std::int32_t aID);

  /// Becomes the program-wide instance, then Initialize(aFileName).
  explicit TLanguageResources(const std::string& aFileName);
  /// Unloads the library and deletes a temporary copy.
  ~TLanguageResources();
  TLanguageResources(const TLanguageResources&) = delete;
  TLanguageResources& operator=(const TLanguageResources&) = delete;

  /// Loads aFileName, or lib/Locale.en_US.so of the program directory when aFileName names
  /// no existing file; when that is missing too, the library in use stays.
  void Initialize(const std::string& aFileName);

  /// The library's text; "?" while no library is loaded.
  std::string GetRes(int aID) const;
  /// The text itself, for callers that already hold one.
  std::string GetRes(const std::string& aText) const { return aText; }
  /// The library's alias of the text; "?" while no library is loaded.
  std::string GetAlias(int aID) const;

  /// Moves to a copy of the library in the process's private temporary folder, so the file in
  /// the program folder can be replaced while texts are needed.
  void MakeCopy();
  /// Drops the copy and loads the default library.
  void DeleteCopy();

  bool GetShowAlias() const { return FShowAlias.load(); }
  void SetShowAlias(bool aValue) { FShowAlias.store(aValue); }
  std::string DllName() const;
  bool IsCopy() const;
  bool IsLoaded() const;
  /// Why the last library that was found could not be used; empty when it could.
  std::string LastError() const;

  /// The program-wide instance, or null.
  static TLanguageResources* ProgramWide();
  /// lib/Locale.en_US.so under the program directory.
  static std::string DefaultLibrary();

 private:
  void Unload();  // FLock held
  bool Load(const std::string& aFileName);  // FLock held
  void DeleteCopyFile();  // FLock held

  mutable std::shared_mutex FLock;
  platform::TDynamicLibrary FDll;
  TGetLanguageResources FGetres = nullptr;
  TGetLanguageResources FGetAlias = nullptr;
  std::string FDllName;
  std::string FCopyName;  // the temporary copy while FIsCopy
  std::string FLastError;
  std::atomic<bool> FShowAlias{false};
  bool FIsCopy = false;
};

/// The program-wide instance's text, "[alias] text" while ShowAlias is set; "?" without one.
std::string GetLanguageText(int aID);

/// Whether the command line holds the switch "-L" (either case) that shows every text with its
/// alias; argv[0], the program, is not looked at.
bool HasShowAliasSwitch(int argc, const char* const* argv);

}  // namespace app
