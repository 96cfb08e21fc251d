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

// Decodes UTF-8 into UTF-16 code units handed to aPut, one by one: malformed bytes become
// U+FFFD each, and decoding resynchronises on the next byte.
template <class Put>
void DecodeUtf8(std::string_view text, Put&& aPut) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      aPut(static_cast<char16_t>(b0));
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
      aPut(static_cast<char16_t>(kReplacement));
      ++i;
      continue;
    }
    if (cp < 0x10000) {
      aPut(static_cast<char16_t>(cp));
    } else {
      cp -= 0x10000;
      aPut(static_cast<char16_t>(0xD800 + (cp >> 10)));
      aPut(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
    i += len;
  }
}

}  // namespace

// Every byte of UTF-8 gives at most one UTF-16 code unit (four bytes give two), so a buffer of
// as many units as there are bytes always holds the text: written in place, in one pass.
std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  char16_t* end = out.data();
  DecodeUtf8(text, [&end](char16_t c) { *end++ = c; });
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

char16_t* AllocWideStringFromUtf8(std::string_view text) {
  // One allocation, no intermediate string; for the ASCII texts of the calculation it is
  // exactly as large as the text.
  auto* p = static_cast<char16_t*>(std::malloc((text.size() + 1) * sizeof(char16_t)));
  if (p == nullptr) return nullptr;
  char16_t* out = p;
  DecodeUtf8(text, [&out](char16_t c) { *out++ = c; });
  *out = u'\0';
  return p;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A run of ASCII, as nearly all of a calculation text is, is copied in one go.
    std::size_t run = i;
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

std::u16string_view WideStringView(const char16_t* text) {
  if (text == nullptr) return {};
  return std::u16string_view(text);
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
