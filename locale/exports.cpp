// The exports of the language library: text and alias by text ID, as wide strings that stay
// valid while the library is loaded. An unknown ID yields "?". The alias of every text is the
// text itself.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "locale/text_table.h"
#include "platform/export.h"
#include "platform/wide_string.h"

namespace {

constexpr char16_t kUnknown[] = u"?";

const std::unordered_map<std::int32_t, std::u16string>& Texts() {
  static const auto texts = [] {
    std::unordered_map<std::int32_t, std::u16string> map;
    for (auto& e : locale::ParseTextTable(locale::EnglishTextTableSource()))
      map.emplace(e.ID, platform::Utf8ToUtf16(e.Text));
    return map;
  }();
  return texts;
}

const char16_t* Lookup(std::int32_t id) noexcept {
  try {
    const auto& texts = Texts();
    const auto it = texts.find(id);
    return it == texts.end() ? kUnknown : it->second.c_str();
  } catch (...) {
    return kUnknown;
  }
}

}  // namespace

SUITE_EXPORT const char16_t* GetRes(std::int32_t aID) noexcept { return Lookup(aID); }

SUITE_EXPORT const char16_t* GetAlias(std::int32_t aID) noexcept { return Lookup(aID); }
