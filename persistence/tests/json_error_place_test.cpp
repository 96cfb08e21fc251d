// A number beyond the range of a double was refused as "number overflow parsing '1e400'": the
// JSON library names the line and column of a syntax error, but none for that. Each reader now
// names the place of both, in the library's form, and says why a text is no object.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/backend/json_reader.h"
#include "persistence/backend/persist_json.h"
#include "persistence/persist.h"

namespace {

using persistence::TJsonParseResult;

struct TCase {
  const char* What;
  const char* Text;
  const char* Message;
};

// The columns are those of the number's last character (characters read, counted from the last
// line break), the library's count for the character it stopped at.
const TCase kCases[] = {
    // {"a":1e400}: the number ends with character 10.
    {"on the first line", R"({"a":1e400})", "parse error at line 1, column 10: number overflow parsing '1e400'"},
    // Line 3 holds "  -2e999]}": the number ends with its 8th character.
    {"on the third line", "{\n  \"a\": [1,\n  -2e999]}", "parse error at line 3, column 8: number overflow parsing '-2e999'"},
    // A syntax error keeps the library's own words and place.
    {"a syntax error", R"({"a":1,})",
     "parse error at line 1, column 8: syntax error while parsing object key - unexpected '}'; expected string literal"},
};

TEST(JsonErrorPlace, EveryReaderNamesThePlaceOfANumberBeyondADouble) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.What);
    for (const persistence::TJsonFlavor flavor : {persistence::TJsonFlavor::jfPlatform, persistence::TJsonFlavor::jfLibrary}) {
      persistence::TPersist persist;
      std::unique_ptr<persistence::TPersistValue_Object> root;
      std::string error;
      EXPECT_EQ(persistence::ParseJsonToTree(c.Text, &persist, flavor, root, error), TJsonParseResult::jprInvalid);
      EXPECT_EQ(error, c.Message);
    }
    persistence::TJsonDocument document;
    std::string error;
    EXPECT_EQ(persistence::ParseJsonToDocument(c.Text, document, error), TJsonParseResult::jprInvalid);
    EXPECT_EQ(error, c.Message);
    EXPECT_EQ(persistence::JsonObjectRefusal(c.Text), c.Message);
    // The library back end raises it.
    try {
      persistence::TJsonDocument target;
      persistence::TPersist_Json_Jdo().Json_LoadFromString(c.Text, target);
      ADD_FAILURE() << "read";
    } catch (const persistence::EJsonParserException& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

// Why a text is no object, for a caller whose read only answered false.
TEST(JsonErrorPlace, TheRefusalOfATextThatIsNoObjectSaysWhy) {
  std::string many = "{\"a\":[0";
  for (int i = 0; i < 1'000'000; ++i) many += ",0";
  many += "]}";
  const struct {
    const char* What;
    std::string Text;
    const char* Refusal;
  } cases[] = {
      {"an object", R"({"a":[1,2]})", ""},
      {"an array", "[1,2]", "its top-level value is no JSON object"},
      // The object, its key and the array count as three values, then 1 000 001 numbers.
      {"more values than the limit", many, "it holds more than 1000000 values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(persistence::JsonObjectRefusal(c.Text), c.Refusal);
  }
}

}  // namespace
