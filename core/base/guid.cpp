/*
 * Converts a TGUID to and from its 38-character text: braces around 32 hex digits, grouped
 * 8-4-4-4-12. Writing gives uppercase digits while reading takes either case, so a round trip
 * normalises the text. Reading checks the length and separators before the digits, and throws
 * EConvertError quoting the input on a mismatch.
 */
#include "core/base/guid.h"

#include "core/base/errors.h"

namespace core {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes the highest digit first and keeps leading zeros: 0x1F with 4 digits gives "001F".
void PutHex(std::string& aText, std::uint64_t aValue, int aDigits) {
  for (int i = aDigits - 1; i >= 0; --i) aText += kHex[(aValue >> (4 * i)) & 0xF];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string GUIDToString(const TGUID& aGUID) {
  std::string text;
  text.reserve(38);
  text += '{';
  PutHex(text, aGUID.D1, 8);
  text += '-';
  PutHex(text, aGUID.D2, 4);
  text += '-';
  PutHex(text, aGUID.D3, 4);
  text += '-';
  for (int i = 0; i < 8; ++i) {
    // The first two bytes of D4 form the fourth group, the other six the last.
    if (i == 2) text += '-';
    PutHex(text, aGUID.D4[static_cast<std::size_t>(i)], 2);
  }
  text += '}';
  return text;
}

TGUID StringToGUID(std::string_view aText) {
  const auto fail = [aText]() { return EConvertError("'" + std::string(aText) + "' is not a valid GUID value"); };
  // Positions of the braces and dashes in the 38-character form.
  if (aText.size() != 38 || aText.front() != '{' || aText.back() != '}' || aText[9] != '-' || aText[14] != '-' ||
      aText[19] != '-' || aText[24] != '-')
    throw fail();
  std::size_t pos = 1;
  const auto read = [&](int aDigits) {
    std::uint64_t value = 0;
    for (int i = 0; i < aDigits; ++i, ++pos) {
      // D1 takes positions 1 to 8, so D2 starts at 9 and moves on to 10.
      if (pos == 9 || pos == 14 || pos == 19 || pos == 24) ++pos;  // the checked dashes
      const int digit = HexValue(aText[pos]);
      if (digit < 0) throw fail();
      value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
  };
  TGUID guid;
  // The reads share pos, so they must follow the text order.
  guid.D1 = static_cast<std::uint32_t>(read(8));
  guid.D2 = static_cast<std::uint16_t>(read(4));
  guid.D3 = static_cast<std::uint16_t>(read(4));
  for (auto& byte : guid.D4) byte = static_cast<std::uint8_t>(read(2));
  return guid;
}

}  // namespace core
