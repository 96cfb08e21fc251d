#include "platform/json_limits.h"

#include <gtest/gtest.h>

namespace {

constexpr platform::TJsonLimits kSmall{3, 10};

TEST(JsonLimits, CountsNestingOutsideStringsOnly) {
  struct TCase {
    const char* Text;
    bool Passes;
  };
  const TCase cases[] = {
      {R"({"a": [[1]]})", true},            // depth 3
      {R"({"a": [[[1]]]})", false},         // depth 4
      {R"({"a": "[[[[[[[[["})", true},      // brackets inside a string do not nest
      {R"({"a\"[[[[": [1]})", true},        // an escaped quote does not end the string
      {R"({"a\\": [[[1]]]})", false},       // an escaped backslash does: the quote after it closes
      {R"({"a\\\"[[[[\\": [1]})", true},  // escapes one after another
      {R"({"a": "x\)", true},              // an escape at the very end of the text
      {R"({"a": "x\")", true},             // the quote it takes is no end: the text ends inside
      {R"({"a": "[[[[)", true},             // a string never closed
      {R"([[],[],[],[]])", true},           // siblings do not add up
      {"not json at all", true},            // the parser reports that, not the check
  };
  for (const TCase& c : cases) EXPECT_EQ(platform::CheckJsonLimits(c.Text, kSmall).empty(), c.Passes) << c.Text;
  EXPECT_EQ(platform::CheckJsonLimits("[[[[1]]]]", kSmall), "it is nested deeper than 3 levels");
}

TEST(JsonLimits, CountsEveryValueAndKey) {
  // [ + 9 numbers = 10 values; one more breaks the budget. Keys count as values too.
  EXPECT_EQ(platform::CheckJsonLimits("[1,2,3,4,5,6,7,8,9]", kSmall), "");
  EXPECT_EQ(platform::CheckJsonLimits("[1,2,3,4,5,6,7,8,9,10]", kSmall), "it holds more than 10 values");
  EXPECT_EQ(platform::CheckJsonLimits(R"({"a":1,"b":2,"c":3,"d":4,"e":true})", kSmall), "it holds more than 10 values");
  // Multi-character tokens count once.
  EXPECT_EQ(platform::CheckJsonLimits("[-12.5e+3, true, false, null]", kSmall), "");
}

}  // namespace
