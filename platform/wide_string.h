#pragma once
// UTF-8 inside, UTF-16 at the exported wide-string entry points.
//
// A wide string crossing a library boundary is a NUL-terminated const char16_t*. A result
// that a library hands over for the caller to own is allocated with malloc
// (AllocWideString) and released with free (FreeWideString).

#include <cstring>
#include <string>
#include <string_view>

namespace platform {

/// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

/// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

/// The text up to the first NUL; an empty string for a null pointer.
std::u16string_view WideStringView(const char16_t* text);

/// UTF-8 of a NUL-terminated wide string; empty for a null pointer.
std::string WideToUtf8(const char16_t* text);

/// A malloc'ed NUL-terminated copy for the receiver to free; null when memory is exhausted.
char16_t* AllocWideString(std::u16string_view text);

/// AllocWideString(Utf8ToUtf16(text)) without the intermediate string: the same code units.
char16_t* AllocWideStringFromUtf8(std::string_view text);

void FreeWideString(char16_t* text);

/// Whether two wide texts hold the same code units, compared as bytes: the texts handed to the
/// libraries run to kilobytes, where the character-wise comparison of wide strings takes several
/// instructions a unit.
inline bool SameWideText(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace platform
