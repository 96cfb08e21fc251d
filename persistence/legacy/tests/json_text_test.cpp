// The layer's text form of a document, and parsing a text into one.

#include <gtest/gtest.h>

#include "persistence/legacy/json_dom.h"

namespace persistence::legacy {
namespace {

// Builds the tree that several tests share. It holds an empty object inside an array, an empty
// array inside an object, and all three literals. The order of the AddPair calls matters, because
// the expected texts of the compact and pretty tests list the pairs in that order, so a change
// here has to be carried into both.
std::unique_ptr<TJSONObject> Sample() {
  auto root = std::make_unique<TJSONObject>();
  root->AddPair("a", std::make_unique<TJSONNumber>(1));
  auto list = std::make_unique<TJSONArray>();
  list->Add(std::make_unique<TJSONNumber>(0.5));
  list->Add(std::make_unique<TJSONTrue>());
  list->Add(std::make_unique<TJSONObject>());
  root->AddPair("b", std::move(list));
  auto inner = std::make_unique<TJSONObject>();
  inner->AddPair("c", std::make_unique<TJSONNull>());
  inner->AddPair("d", std::make_unique<TJSONArray>());
  root->AddPair("o", std::move(inner));
  root->AddPair("e", std::make_unique<TJSONFalse>());
  return root;
}

TEST(JsonToText, CompactHasNoWhiteSpace) {
  EXPECT_EQ(JsonToText(Sample().get(), false), R"({"a":1,"b":[0.5,true,{}],"o":{"c":null,"d":[]},"e":false})");
}

TEST(JsonToText, PrettyIndentsTwoBlanksWithCrLfAndSpacedColons) {
  // Empty containers stay on one line as {} and [] even in the pretty form, and no line break
  // follows the last brace.
  const std::string expected =
      "{\r\n"
      "  \"a\" : 1,\r\n"
      "  \"b\" : [\r\n"
      "    0.5,\r\n"
      "    true,\r\n"
      "    {}\r\n"
      "  ],\r\n"
      "  \"o\" : {\r\n"
      "    \"c\" : null,\r\n"
      "    \"d\" : []\r\n"
      "  },\r\n"
      "  \"e\" : false\r\n"
      "}";
  EXPECT_EQ(JsonToText(Sample().get(), true), expected);
}

TEST(JsonToText, EmptyRootsAndNone) {
  TJSONObject object;
  TJSONArray array;
  EXPECT_EQ(JsonToText(&object, true), "{}");
  EXPECT_EQ(JsonToText(&array, true), "[]");
  // No value at all gives an empty text, not the word null, which is kept for TJSONNull.
  EXPECT_EQ(JsonToText(nullptr, true), "");
  array.Add(std::make_unique<TJSONString>("x"));
  EXPECT_EQ(JsonToText(&array, true), "[\r\n  \"x\"\r\n]");
}

TEST(JsonToText, StringsEscapeSolidusAndControlsNamesStayAsTheyAre) {
  TJSONObject o;
  o.AddPair("a/b\"c", std::make_unique<TJSONString>("\\ \" / \b \f \n \r \t \x01 \xC3\xA4"));
  EXPECT_EQ(JsonToText(&o, false), "{\"a/b\"c\":\"\\\\ \\\" \\/ \\b \\f \\n \\r \\t \\u0001 \xC3\xA4\"}");
}

TEST(JsonToText, NumbersKeepTheirText) {
  struct Case {
    std::unique_ptr<TJSONNumber> number;
    const char* text;
  };
  // Doubles are written with at most 15 significant digits, so 1/3 ends after fifteen threes.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this case fails if integers ever
  // take the route through double. A number made from text keeps its spelling, including the
  // trailing zero.
  Case cases[] = {
      {std::make_unique<TJSONNumber>(0.1), "0.1"},
      {std::make_unique<TJSONNumber>(2.0), "2"},
      {std::make_unique<TJSONNumber>(1.0 / 3.0), "0.333333333333333"},
      {std::make_unique<TJSONNumber>(1e-7), "1E-7"},
      {std::make_unique<TJSONNumber>(-1.5e20), "-1.5E20"},
      {std::make_unique<TJSONNumber>(std::int64_t(9007199254740993)), "9007199254740993"},
      {TJSONNumber::FromText("1.50e3"), "1.50e3"},
  };
  for (auto& c : cases) EXPECT_EQ(JsonToText(c.number.get(), false), c.text);
  EXPECT_DOUBLE_EQ(TJSONNumber::FromText("1.50e3")->AsDouble(), 1500.0);
}

TEST(ParseJSONValue, KeepsPairOrderDuplicatesAndCase) {
  // Duplicates are all stored, so Count is 4 and not 3. Lookup by name is case-sensitive, and a
  // name that is not there gives nullptr.
  auto v = ParseJSONValue(R"({"b":1,"a":2,"b":3,"B":4})");
  auto* o = AsObject(v.get());
  ASSERT_TRUE(o);
  ASSERT_EQ(o->Count(), 4u);
  EXPECT_EQ(o->Pairs(0).Name, "b");
  EXPECT_EQ(o->Pairs(2).Name, "b");
  EXPECT_EQ(AsString(o->GetValue("b"))->Value(), "1");  // the first pair wins
  EXPECT_EQ(AsString(o->GetValue("B"))->Value(), "4");
  EXPECT_EQ(o->GetValue("c"), nullptr);
}

TEST(ParseJSONValue, ReadsItsOwnTextBack) {
  // Comparing text with text avoids a tree comparison. The pretty form is used so that the parser
  // also has to skip line breaks and indentation.
  const std::string text = JsonToText(Sample().get(), true);
  auto v = ParseJSONValue(text);
  ASSERT_TRUE(v);
  EXPECT_EQ(JsonToText(v.get(), true), text);
  auto s = ParseJSONValue(R"("a\/b\u00e4")");
  EXPECT_EQ(AsString(s.get())->Value(), "a/b\xC3\xA4");
}

TEST(ParseJSONValue, RefusesInvalidTextWithAReason) {
  for (const char* text : {"", "{", "{\"a\":}", "[1,2", "{} x", "{\"a\":1,}", "tru"}) {
    std::string error;
    EXPECT_EQ(ParseJSONValue(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
    // The reason has to be the layer's own wording, without the prefix that nlohmann's exception
    // messages carry.
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
  }
}

TEST(ParseJSONValue, RefusesNestingBeyondTheLimit) {
  // The brackets are balanced, so depth is the only ground for refusal. The limit is inclusive:
  // kMaxJsonNesting arrays parse, one more does not.
  std::string deep(kMaxJsonNesting + 1, '[');
  deep += std::string(kMaxJsonNesting + 1, ']');
  std::string error;
  EXPECT_EQ(ParseJSONValue(deep, &error), nullptr);
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
  std::string ok(kMaxJsonNesting, '[');
  ok += std::string(kMaxJsonNesting, ']');
  EXPECT_NE(ParseJSONValue(ok), nullptr);
}

}  // namespace
}  // namespace persistence::legacy
