#include "persistence/ansi_code_page.h"

#include "persistence/rtti/declare.h"
#include "platform/wide_string.h"

namespace persistence {

namespace {

constexpr char16_t k1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

char16_t AnsiCharToUtf16(unsigned char aByte) {
  return aByte >= 0x80 && aByte < 0xA0 ? k1252[aByte - 0x80] : char16_t(aByte);
}

unsigned char Utf16CharToAnsi(char16_t aChar) {
  if (aChar < 0x80 || (aChar >= 0xA0 && aChar <= 0xFF)) return static_cast<unsigned char>(aChar);
  if (aChar != 0xFFFD)
    for (int i = 0; i < 32; ++i)
      if (k1252[i] == aChar) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string AnsiToUtf8(std::string_view aBytes) {
  std::string out;
  out.reserve(aBytes.size());
  for (char ch : aBytes) out += detail::EncodeUtf8(AnsiCharToUtf16(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToAnsi(std::string_view aText) {
  const std::u16string wide = platform::Utf8ToUtf16(aText);
  std::string out;
  out.reserve(wide.size());
  for (char16_t c : wide) out += static_cast<char>(Utf16CharToAnsi(c));
  return out;
}

}  // namespace persistence
