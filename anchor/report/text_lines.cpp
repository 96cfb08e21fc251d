/*
 * Turns file bytes into UTF-8 and cuts text into lines; SplitLines looks for single-byte line
 * ends, so UTF-16 bytes need DecodeTextFile first.
 */
#include "anchor/report/text_lines.h"

#include "persistence/backend/json_reader.h"
#include "platform/wide_string.h"

namespace anchor::report {

std::vector<std::string> SplitLines(const std::string& aText) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < aText.size()) {
    const std::size_t end = aText.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(aText.substr(start));
      break;
    }
    lines.push_back(aText.substr(start, end - start));
    // CR LF is skipped as one line end, so "a\r\n\r\nb" gives "a", "" and "b"; a line end at the
    // very end adds no empty line.
    start = end + (aText[end] == '\r' && end + 1 < aText.size() && aText[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::string DecodeTextFile(const std::string& aBytes) {
  auto starts = [&](const char* aMark, std::size_t aLength) { return aBytes.compare(0, aLength, aMark, aLength) == 0; };
  if (starts("\xEF\xBB\xBF", 3)) return aBytes.substr(3);
  const bool little = starts("\xFF\xFE", 2), big = starts("\xFE\xFF", 2);
  if (little || big) {
    std::u16string units;
    // An odd last byte is dropped, since it makes no full unit.
    for (std::size_t i = 2; i + 1 < aBytes.size(); i += 2) {
      const auto lo = static_cast<unsigned char>(aBytes[little ? i : i + 1]);
      const auto hi = static_cast<unsigned char>(aBytes[little ? i + 1 : i]);
      units += static_cast<char16_t>(lo | hi << 8);
    }
    return platform::Utf16ToUtf8(units);
  }
  // Must come after the marks: UTF-16 with its mark is not valid UTF-8 and would fall through to
  // Latin-1.
  if (persistence::IsValidUtf8(aBytes)) return aBytes;
  std::string text;
  for (const char c : aBytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      // Two bytes for 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
      text += static_cast<char>(0xC0 | b >> 6);
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

}  // namespace anchor::report
