#pragma once
// A compiled regular expression (PCRE syntax, through PCRE2) for the name filters of the
// anchor lists. Texts are UTF-8; the pattern works on characters, not bytes.

#include <string>
#include <string_view>

namespace db {

class TTextPattern {
 public:
  /// std::invalid_argument naming the error and its position when the pattern does not compile.
  explicit TTextPattern(std::string_view aPattern);
  ~TTextPattern();
  TTextPattern(const TTextPattern&) = delete;
  TTextPattern& operator=(const TTextPattern&) = delete;

  /// A match anywhere in the text. A text that is not valid UTF-8 does not match.
  bool Matches(std::string_view aText) const;

 private:
  void* FCode = nullptr;       // pcre2_code
  void* FMatchData = nullptr;  // pcre2_match_data
};

}  // namespace db
