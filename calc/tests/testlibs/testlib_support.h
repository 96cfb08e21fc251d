#pragma once
// What the stand-in libraries share: the JSON round trip of a result through an export.

#include "calc/result.h"
#include "platform/wide_string.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace calc::testlib {

/// Every parameter text this stand-in's JSON entry points received, in call order, as they
/// came (ReceivedParameterText hands them to the tests).
inline std::vector<std::u16string>& ReceivedParameterTexts() {
  static std::vector<std::u16string> texts;
  return texts;
}

inline void Receive(const char16_t* aParameterJson) {
  ReceivedParameterTexts().emplace_back(platform::WideStringView(aParameterJson));
}

/// The received text aIndex, or null beyond the last; a negative index forgets them all.
inline const char16_t* ReceivedParameterText(std::int32_t aIndex) {
  std::vector<std::u16string>& texts = ReceivedParameterTexts();
  if (aIndex < 0) texts.clear();
  if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= texts.size()) return nullptr;
  return texts[static_cast<std::size_t>(aIndex)].c_str();
}

/// Replaces *aResultJson (freed) by aText (malloc'ed for the caller).
inline void StoreResult(char16_t** aResultJson, const std::string& aText) {
  platform::FreeWideString(*aResultJson);
  *aResultJson = platform::AllocWideString(platform::Utf8ToUtf16(aText));
}

/// Reads the result, lets aWork change it and returns its code, writes the result back; every
/// exception becomes code 2 with the result unchanged.
template <class Work>
std::int32_t OnResult(char16_t** aResultJson, Work aWork) {
  try {
    TDuebelResult result;
    if (!result.FromJson(platform::WideToUtf8(*aResultJson))) return 3;
    const std::int32_t rc = aWork(result);
    StoreResult(aResultJson, result.ToJson());
    return rc;
  } catch (...) {
    return 2;
  }
}

}  // namespace calc::testlib
