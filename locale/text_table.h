#pragma once
// The text table of a language library: text ID to text.
//
// Source form (texts/<language>.tsv): one text a line, the eight-digit ID (from 20000000 up),
// a tab, the text in UTF-8. Escapes in the text: \t tab, \n line feed, \r carriage return,
// \s blank (for a text that ends with one), \\ backslash. Lines starting with # and empty
// lines are comments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace locale {

struct TTextEntry {
  std::int32_t ID = 0;
  std::string Text;
};

struct TTextTableError {
  int Line = 0;
  std::string Message;
};

constexpr std::int32_t kFirstTextID = 20000000;

/// The entries in source order. A malformed line, or a second line for an ID, is skipped and
/// listed in errors (when given).
std::vector<TTextEntry> ParseTextTable(std::string_view source, std::vector<TTextTableError>* errors = nullptr);

/// The English table as compiled into the library.
std::string_view EnglishTextTableSource();

}  // namespace locale
