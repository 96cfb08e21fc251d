#pragma once
// One call of a design library's JSON entry point as the host makes it: the three texts in, the
// answer's code, the result text it leaves and what it said on standard error out.

#include "calc/engine_exports.h"
#include "platform/wide_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engines::aci318::test_support {

struct TAnswer {
  std::int32_t Code;
  std::string Result;
  std::string Reported;  // on the standard error stream
};

inline TAnswer Call(calc::TCalcJsonProc aEntry, const std::string& aParameter, const std::string& aAnchor,
                    const std::string& aResult) {
  const std::u16string parameter = platform::Utf8ToUtf16(aParameter), anchor = platform::Utf8ToUtf16(aAnchor);
  char16_t* text = platform::AllocWideString(platform::Utf8ToUtf16(aResult));
  ::testing::internal::CaptureStderr();
  const std::int32_t code = aEntry(parameter.c_str(), anchor.c_str(), &text);
  TAnswer answer{code, platform::WideToUtf8(text), ::testing::internal::GetCapturedStderr()};
  platform::FreeWideString(text);
  return answer;
}

}  // namespace engines::aci318::test_support
