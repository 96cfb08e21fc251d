/*
 * Turns a family, weight and slant into a fontconfig pattern, lets fontconfig choose the nearest
 * font and copies the answer into a TFontFile. Both patterns belong to MatchFontFile, which
 * destroys each one once it is done with it.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

// Takes the first value of the property, or an empty string when there is none. The returned copy
// outlives the pattern, which owns the original text.
std::string Text(FcPattern* aPattern, const char* aObject) {
  FcChar8* text = nullptr;
  if (FcPatternGetString(aPattern, aObject, 0, &text) != FcResultMatch || !text) return {};
  return reinterpret_cast<const char*>(text);
}

}  // namespace

std::optional<TFontFile> MatchFontFile(const std::string& aFamily, bool aBold, bool aItalic) {
  // Runs once, even with concurrent first callers; a failure is remembered, so later calls throw
  // too.
  static const bool initialised = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);  // gives fontconfig's configuration back before the leak check
    return true;
  }();
  if (!initialised) throw std::runtime_error("fontconfig could not be initialised.");
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(aFamily.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, aBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, aItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitution steps to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<TFontFile> file;
  if (std::string path = Text(match, FC_FILE); !path.empty()) {
    file.emplace();
    file->Path = std::move(path);
    // Index keeps its 0 when the match names no face.
    FcPatternGetInteger(match, FC_INDEX, 0, &file->Index);
    file->Family = Text(match, FC_FAMILY);
    file->Style = Text(match, FC_STYLE);
  }
  FcPatternDestroy(match);
  return file;
}

}  // namespace platform
