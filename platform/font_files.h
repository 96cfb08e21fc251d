#pragma once
// Font files by family name: fontconfig picks the outline face for a name, weight and slant,
// with its substitutions (so "Arial" finds its metric-compatible face).

#include <optional>
#include <string>

namespace platform {

struct TFontFile {
  std::string Path;
  int Index = 0;       // the face inside the file
  std::string Family;  // the family name inside the file
  std::string Style;
};

/// The file fontconfig matches; nothing when it knows no font at all. Raises
/// std::runtime_error "fontconfig could not be initialised." when it cannot start.
std::optional<TFontFile> MatchFontFile(const std::string& aFamily, bool aBold, bool aItalic);

}  // namespace platform
