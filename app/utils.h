#pragma once
// Class operations shared by the programs: folders under the program directory, file
// versions, file names, screen scaling and the natural order of the lists shown to the user.

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

class TUtils {
 public:
  TUtils() = delete;

  /// Program directory + "lib/": the language libraries.
  static std::string GetDirectoryLanguage();
  /// The language library aName in that folder; empty when aName is no bare file name (a name
  /// with a folder, "..", control characters): such a library is never loaded, wherever the
  /// name comes from (the settings, the product database's language rows).
  static std::string GetLanguageLibrary(std::string_view aName);
  /// Program directory + "lib/": the print library.
  static std::string GetDirectoryPrintDll();
  /// Program directory + "UpdateAgent" (the update tray client).
  static std::string GetFileUpdateClient();

  /// The four numbers of the file's version; false (out values untouched) when it has none.
  static bool GetFileVersion(const std::string& aFileName, std::uint16_t& aMain, std::uint16_t& aBranch,
                             std::uint16_t& aEdition, std::uint16_t& aCompilation);
  /// "%d.%d.%d.%d" of the version; empty when the file has none.
  static std::string GetFileVersionAsString(const std::string& aFileName);

  /// The name without folder and without everything from its last "."; "" for "".
  static std::string GetFileNameWithoutExtension(const std::string& aFileName);

  /// The value scaled from 96 dots per inch to the screen's, rounded up.
  static int GetResolution(int aValue);
  static int GetResolution(int aValue, int aPixelsPerInch);

  /// -1, 0 or 1: case-insensitive for A-Z, runs of digits compared as numbers (M8 < M10).
  static int CompareNatural(const std::string& s1, const std::string& s2);
};

}  // namespace app
