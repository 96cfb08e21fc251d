/*
 * Wraps a PCRE2 pattern: the constructor compiles it and allocates the match data that later
 * searches reuse, and the destructor frees both.
 */
#include "db/text_pattern.h"

// Must precede pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace db {

TTextPattern::TTextPattern(std::string_view aPattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(aPattern.data()), aPattern.size(), PCRE2_UTF, &error,
                                   &offset, nullptr);
  if (code == nullptr) {
    PCRE2_UCHAR text[256];
    pcre2_get_error_message(error, text, sizeof text);
    throw std::invalid_argument(std::string(reinterpret_cast<const char*>(text)) + " at offset " +
                                std::to_string(offset));
  }
  FCode = code;
  FMatchData = pcre2_match_data_create_from_pattern(code, nullptr);
  // The destructor does not run when a constructor throws, so the compiled code is freed here.
  if (FMatchData == nullptr) {
    pcre2_code_free(code);
    throw std::bad_alloc();
  }
}

TTextPattern::~TTextPattern() {
  pcre2_match_data_free(static_cast<pcre2_match_data*>(FMatchData));
  pcre2_code_free(static_cast<pcre2_code*>(FCode));
}

// Writes into the shared FMatchData although const: one object must not match in two threads at
// once.
bool TTextPattern::Matches(std::string_view aText) const {
  const int rc = pcre2_match(static_cast<pcre2_code*>(FCode), reinterpret_cast<PCRE2_SPTR>(aText.data()), aText.size(),
                             0, 0, static_cast<pcre2_match_data*>(FMatchData), nullptr);
  return rc >= 0;
}

}  // namespace db
