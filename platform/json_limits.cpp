#include "platform/json_limits.h"

namespace platform {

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
      for (++i; i < aText.size() && aText[i] != '"'; ++i)
        if (aText[i] == '\\') ++i;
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

}  // namespace platform
