#include "platform/json_limits.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The position of the quote that closes the string whose text begins at aFrom (aText's size
// when it is not closed): found with memchr, since strings are most of a text.
std::size_t EndOfString(std::string_view aText, std::size_t aFrom) {
  const char* const begin = aText.data();
  const char* const end = begin + aText.size();
  const char* p = begin + aFrom;
  while (p < end) {
    const auto* quote = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
    const char* stop = quote ? quote : end;
    const auto* escape = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(stop - p)));
    if (!escape) return static_cast<std::size_t>(stop - begin);
    if (end - escape <= 2) break;  // the escape ends the text
    p = escape + 2;                // the escaped character, whatever it is, belongs to the string
  }
  return aText.size();
}

}  // namespace

std::string CheckJsonLimits(std::string_view aText, const TJsonLimits& aLimits) {
  std::size_t depth = 0, nodes = 0;
  bool inToken = false;  // inside a number or a literal
  const auto count = [&]() { return ++nodes > aLimits.MaxNodes; };
  const auto tooMany = [&]() { return "it holds more than " + std::to_string(aLimits.MaxNodes) + " values"; };
  for (std::size_t i = 0; i < aText.size(); ++i) {
    const char c = aText[i];
    if (c == '"') {
      inToken = false;
      if (count()) return tooMany();
      // Skip to the closing quote; an escape takes the next character with it.
      i = EndOfString(aText, i + 1);
      continue;
    }
    if (c == '[' || c == '{') {
      inToken = false;
      if (count()) return tooMany();
      if (++depth > aLimits.MaxDepth)
        return "it is nested deeper than " + std::to_string(aLimits.MaxDepth) + " levels";
    } else if (c == ']' || c == '}') {
      inToken = false;
      if (depth > 0) --depth;
    } else if (c == ',' || c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      inToken = false;
    } else if (!inToken) {
      inToken = true;
      if (count()) return tooMany();
    }
  }
  return {};
}

std::string JsonErrorWithPlace(std::string aMessage, std::size_t aCharsRead, std::string_view aText) {
  if (aCharsRead == std::string::npos || aMessage.starts_with("parse error at ")) return aMessage;
  const std::string_view read = aText.substr(0, std::min(aCharsRead, aText.size()));
  std::size_t line = 1;
  for (const char c : read)
    if (c == '\n') ++line;
  const std::size_t lineStart = read.rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? read.size() : read.size() - lineStart - 1;
  return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + aMessage;
}

}  // namespace platform
