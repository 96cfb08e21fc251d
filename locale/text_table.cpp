#include "locale/text_table.h"

#include <unordered_set>

#include "platform/wide_string.h"

namespace locale {
namespace {

bool ParseID(std::string_view s, std::int32_t& id) {
  if (s.size() != 8) return false;
  std::int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < kFirstTextID) return false;
  id = v;
  return true;
}

bool Unescape(std::string_view s, std::string& out, std::string& error) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (++i == s.size()) {
      error = "backslash at the end of the text";
      return false;
    }
    switch (s[i]) {
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 's': out.push_back(' '); break;
      case '\\': out.push_back('\\'); break;
      default:
        error = std::string("unknown escape \\") + s[i];
        return false;
    }
  }
  return true;
}

bool ValidUtf8(std::string_view s) {
  return platform::Utf16ToUtf8(platform::Utf8ToUtf16(s)) == s;
}

}  // namespace

std::vector<TTextEntry> ParseTextTable(std::string_view source, std::vector<TTextTableError>* errors) {
  std::vector<TTextEntry> entries;
  std::unordered_set<std::int32_t> seen;
  auto fail = [&](int line, std::string message) {
    if (errors != nullptr) errors->push_back({line, std::move(message)});
  };
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < source.size()) {
    std::size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      fail(lineNo, "no tab after the text ID");
      continue;
    }
    TTextEntry e;
    if (!ParseID(line.substr(0, tab), e.ID)) {
      fail(lineNo, "the text ID is not an eight-digit number from 20000000 up");
      continue;
    }
    std::string error;
    if (!Unescape(line.substr(tab + 1), e.Text, error)) {
      fail(lineNo, error);
      continue;
    }
    if (!ValidUtf8(e.Text)) {
      fail(lineNo, "the text is not valid UTF-8");
      continue;
    }
    if (!seen.insert(e.ID).second) {
      fail(lineNo, "second text for ID " + std::to_string(e.ID));
      continue;
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace locale
