#pragma once
// The system's 8-bit code page (Windows-1252): Latin-1 with the printable characters of
// 0x80..0x9F. Older stored formats hold their texts in it.

#include <string>
#include <string_view>

namespace persistence {

/// The character of one code-page byte (U+FFFD for the five bytes the code page leaves empty).
char16_t AnsiCharToUtf16(unsigned char aByte);
/// The byte of a UTF-16 code unit; '?' for a character the code page cannot hold.
unsigned char Utf16CharToAnsi(char16_t aChar);

/// Code-page bytes to UTF-8.
std::string AnsiToUtf8(std::string_view aBytes);
/// UTF-8 to code-page bytes, one byte per UTF-16 code unit (so a character outside the basic
/// plane becomes "??"), unmappable characters '?'.
std::string Utf8ToAnsi(std::string_view aText);

}  // namespace persistence
