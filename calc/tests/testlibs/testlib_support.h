#pragma once
// What the stand-in libraries share: the JSON round trip of a result through an export.

#include "calc/result.h"
#include "platform/wide_string.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace calc::testlib {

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
