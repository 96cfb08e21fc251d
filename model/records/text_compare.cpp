/*
 * Compares UTF-8 texts in UTF-16 order without converting them: the ordering walks both texts by
 * decoded rank and stops at the first difference, while the equality test works on plain bytes.
 */
#include "model/records/text_compare.h"

namespace model {

namespace {

// Code points of U+E000..U+FFFF follow the supplementary planes in UTF-16 order, because
// those are written with surrogates (U+D800..U+DFFF).
std::uint32_t Utf16Rank(std::uint32_t aCodePoint) {
  // U+FF21 becomes 0x20FF21 and so ranks above U+1F600, whose lead surrogate 0xD83D is the smaller
  // unit.
  return (aCodePoint >= 0xE000 && aCodePoint <= 0xFFFF) ? aCodePoint + 0x200000 : aCodePoint;
}

}  // namespace

// aPos must be below the text's size; each call advances it by at least one byte, so walks end.
std::uint32_t NextCharRank(std::string_view aText, std::size_t& aPos) {
  const auto lead = static_cast<unsigned char>(aText[aPos]);
  std::size_t length = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80) {
    ++aPos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07u;
  }
  // Length is still 0 for bytes that cannot lead a sequence.
  bool valid = length != 0 && aPos + length <= aText.size();
  for (std::size_t i = 1; valid && i < length; ++i) {
    const auto next = static_cast<unsigned char>(aText[aPos + i]);
    if ((next & 0xC0u) != 0x80u) valid = false;
    // E2 82 AC gives 0x2, 0x82, then 0x20AC.
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
  if (valid && ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
    valid = false;
  if (!valid) {
    // Only the lead byte is skipped; the next call tries the following byte afresh.
    ++aPos;
    return 0xD800u + lead;  // a stray byte ranks like a lone surrogate
  }
  aPos += length;
  return Utf16Rank(cp);
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  // ASCII folding keeps the byte count, so unequal sizes settle it.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLowerChar(a[i]) != AsciiLowerChar(b[i])) return false;
  return true;
}

int CompareTextAsciiUpper(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    std::uint32_t ca = NextCharRank(a, i), cb = NextCharRank(b, j);
    // Folding upward puts letters before the underscore (0x5F).
    if (ca < 0x80) ca = static_cast<unsigned char>(AsciiUpperChar(static_cast<char>(ca)));
    if (cb < 0x80) cb = static_cast<unsigned char>(AsciiUpperChar(static_cast<char>(cb)));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  const bool aLeft = i < a.size(), bLeft = j < b.size();
  return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

}  // namespace model
