#include "platform/wide_string.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

namespace {

// Decodes UTF-8 into UTF-16 code units written from aOut on, returning the end: malformed
// bytes become U+FFFD each, and decoding resynchronises on the next byte. Every byte gives at
// most one code unit (four bytes give two), so room for as many units as there are bytes always
// holds the text. Runs of ASCII, nearly all of a calculation text, go eight bytes at a time.
char16_t* DecodeUtf8(std::string_view text, char16_t* aOut) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    while (n - i >= 8) {
      std::uint64_t block;
      std::memcpy(&block, text.data() + i, 8);
      if (block & 0x8080808080808080ull) break;
      for (int k = 0; k < 8; ++k) aOut[k] = static_cast<char16_t>(static_cast<unsigned char>(text[i + k]));
      aOut += 8;
      i += 8;
    }
    if (i == n) break;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      *aOut++ = static_cast<char16_t>(b0);
      ++i;
      continue;
    }
    std::size_t len = 0;
    char32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    bool ok = len != 0 && i + len <= n;
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (b & 0x3F);
    }
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      *aOut++ = static_cast<char16_t>(kReplacement);
      ++i;
      continue;
    }
    if (cp < 0x10000) {
      *aOut++ = static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      *aOut++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *aOut++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    i += len;
  }
  return aOut;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  out.resize(static_cast<std::size_t>(DecodeUtf8(text, out.data()) - out.data()));
  return out;
}

char16_t* AllocWideStringFromUtf8(std::string_view text) {
  // One allocation, no intermediate string; for the ASCII texts of the calculation it is
  // exactly as large as the text.
  auto* p = static_cast<char16_t*>(std::malloc((text.size() + 1) * sizeof(char16_t)));
  if (p == nullptr) return nullptr;
  *DecodeUtf8(text, p) = u'\0';
  return p;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A run of ASCII, as nearly all of a calculation text is, is copied in one go.
    std::size_t run = i;
    while (text.size() - run >= 4) {
      std::uint64_t block;
      std::memcpy(&block, text.data() + run, 8);
      if (block & 0xFF80FF80FF80FF80ull) break;
      run += 4;
    }
    while (run < text.size() && text[run] < 0x80) ++run;
    if (run > i) {
      const std::size_t at = out.size();
      out.resize(at + (run - i));
      for (char* p = out.data() + at; i < run; ++i) *p++ = static_cast<char>(text[i]);
      if (i == text.size()) break;
    }
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kReplacement;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

namespace {

// The length of a text ended by a zero unit, four units at a time: the texts a library hands
// over run to kilobytes. Reads only whole aligned words, which never cross into a page the text
// does not touch; the last may reach past the terminator, so the address checker, which cannot
// know that, is not asked.
__attribute__((no_sanitize("address")))
std::size_t WideLength(const char16_t* text) {
  const char16_t* p = text;
  while (reinterpret_cast<std::uintptr_t>(p) % 8 != 0) {
    if (*p == u'\0') return static_cast<std::size_t>(p - text);
    ++p;
  }
  using TWord = std::uint64_t __attribute__((may_alias));
  constexpr std::uint64_t kOnes = 0x0001000100010001ull, kHigh = 0x8000800080008000ull;
  for (;; p += 4) {
    const std::uint64_t v = *reinterpret_cast<const TWord*>(p);  // a plain load, also unoptimised
    if (((v - kOnes) & ~v & kHigh) != 0) break;  // some unit is zero
  }
  while (*p != u'\0') ++p;
  return static_cast<std::size_t>(p - text);
}

}  // namespace

std::u16string_view WideStringView(const char16_t* text) {
  if (text == nullptr) return {};
  return std::u16string_view(text, WideLength(text));
}

std::string WideToUtf8(const char16_t* text) { return Utf16ToUtf8(WideStringView(text)); }

char16_t* AllocWideString(std::u16string_view text) {
  auto* p = static_cast<char16_t*>(std::malloc((text.size() + 1) * sizeof(char16_t)));
  if (p == nullptr) return nullptr;
  if (!text.empty()) std::memcpy(p, text.data(), text.size() * sizeof(char16_t));
  p[text.size()] = u'\0';
  return p;
}

void FreeWideString(char16_t* text) { std::free(text); }

}  // namespace platform
