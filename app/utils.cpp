#include "app/utils.h"

#include <charconv>
#include <cstdio>

#include "app/common_registry_utils.h"
#include "platform/directories.h"
#include "platform/file_version.h"
#include "platform/screen.h"
#include "platform/wide_string.h"

namespace app {

std::string TUtils::GetDirectoryLanguage() { return platform::ProgramDirectory() + "lib/"; }

std::string TUtils::GetLanguageLibrary(std::string_view aName) {
  if (!TCommonRegistryUtils::IsLanguageLibraryName(aName)) return {};
  return GetDirectoryLanguage() + std::string(aName);
}

std::string TUtils::GetDirectoryPrintDll() { return platform::ProgramDirectory() + "lib/"; }

std::string TUtils::GetFileUpdateClient() { return platform::ProgramDirectory() + "UpdateAgent"; }

bool TUtils::GetFileVersion(const std::string& aFileName, std::uint16_t& aMain, std::uint16_t& aBranch,
                            std::uint16_t& aEdition, std::uint16_t& aCompilation) {
  const auto v = platform::ReadFileVersion(aFileName);
  if (!v) return false;
  aMain = (*v)[0];
  aBranch = (*v)[1];
  aEdition = (*v)[2];
  aCompilation = (*v)[3];
  return true;
}

std::string TUtils::GetFileVersionAsString(const std::string& aFileName) {
  std::uint16_t a = 0, b = 0, c = 0, d = 0;
  if (!GetFileVersion(aFileName, a, b, c, d)) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", a, b, c, d);
  return text;
}

std::string TUtils::GetFileNameWithoutExtension(const std::string& aFileName) {
  const auto slash = aFileName.find_last_of('/');
  std::string name = slash == std::string::npos ? aFileName : aFileName.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

int TUtils::GetResolution(int aValue) { return GetResolution(aValue, platform::ScreenPixelsPerInch()); }

int TUtils::GetResolution(int aValue, int aPixelsPerInch) {
  // The product in integers first, then the smallest integer not below product / 96.
  const long long product = static_cast<long long>(aPixelsPerInch) * aValue;
  const long long q = product >= 0 ? (product + 95) / 96 : product / 96;  // '/' truncates towards 0
  return static_cast<int>(q);
}

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int Sign(long long v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Takes the run of leading digits off s; a run that does not fit a 64-bit integer counts as 0.
long long TakeNumber(std::u16string_view& s) {
  std::size_t n = 0;
  while (n < s.size() && IsDigit(s[n])) ++n;
  std::string digits(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  s.remove_prefix(n);
  long long v = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return r.ec == std::errc{} ? v : 0;
}

}  // namespace

int TUtils::CompareNatural(const std::string& s1, const std::string& s2) {
  // On UTF-16 code units, so that characters order as in the lists of the other programs.
  std::u16string c1 = platform::Utf8ToUtf16(s1), c2 = platform::Utf8ToUtf16(s2);
  for (auto* c : {&c1, &c2})
    for (char16_t& ch : *c)
      if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');

  std::u16string_view a(c1), b(c2);
  int result = 0;
  if (!(a == b || a.empty() || b.empty())) {
    for (;;) {
      if (IsDigit(a.front()) && IsDigit(b.front())) {
        const long long na = TakeNumber(a), nb = TakeNumber(b);
        result = na < nb ? -1 : (na > nb ? 1 : 0);
        // Equal numbers: the characters right behind them are compared next, not skipped.
        if (result != 0 || a.empty() || b.empty()) break;
        continue;
      }
      result = Sign(static_cast<long long>(a.front()) - static_cast<long long>(b.front()));
      if (result != 0 || a.size() < 2 || b.size() < 2) break;
      a.remove_prefix(1);
      b.remove_prefix(1);
    }
  }
  if (result == 0) {
    if (a.size() == 1 && b.size() == 1)
      result = Sign(static_cast<long long>(a.front()) - static_cast<long long>(b.front()));
    else
      result = Sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
  }
  return result;
}

}  // namespace app
