// The older layer's reader names the place of a number beyond the range of a double as the JSON
// library names that of a syntax error: a project file holding one says where.

#include <gtest/gtest.h>

#include <string>

#include "persistence/legacy/json_dom.h"

namespace persistence::legacy {
namespace {

TEST(LegacyJsonErrorPlace, ANumberBeyondADoubleIsNamedWithItsLineAndColumn) {
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {
      // {"a":1e400}: the number ends with character 10.
      {R"({"a":1e400})", "parse error at line 1, column 10: number overflow parsing '1e400'"},
      // Line 2 is "\"fThickness\":1E999}": the number ends with its 18th character.
      {"{\n\"fThickness\":1E999}", "parse error at line 2, column 18: number overflow parsing '1E999'"},
      {R"({"a":1,})",
       "parse error at line 1, column 8: syntax error while parsing object key - unexpected '}'; expected string literal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string error;
    EXPECT_EQ(ParseJSONValue(c.Text, &error), nullptr);
    EXPECT_EQ(error, c.Message);
  }
}

}  // namespace
}  // namespace persistence::legacy
