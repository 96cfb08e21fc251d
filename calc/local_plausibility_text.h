#pragma once
// The record of a built-in check text, apart from the checks, so that the table of translated
// texts (calc/check_texts.h) and the checks that write them need not include each other.

namespace calc {

/// A built-in message text with the language text that replaces it (0: stays German).
struct TLocalPlausibilityText {
  const char* Text;
  int TextID;
};

}  // namespace calc
