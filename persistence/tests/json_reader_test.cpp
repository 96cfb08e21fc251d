// Reading JSON text into the value tree: the one-pass reader against the JSON library's reader
// (the same tree for every text it takes, the library's answer and message for every other),
// and the trees of chosen texts against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "persistence/backend/json_printers.h"
#include "persistence/backend/json_reader.h"
#include "persistence/persist.h"

namespace persistence {
namespace {

using detail::ParseJsonObjectDirect;
using detail::ParseJsonToTreeByLibrary;
using detail::SameValueTree;

constexpr TJsonFlavor kFlavors[] = {TJsonFlavor::jfPlatform, TJsonFlavor::jfLibrary};

std::string Repeat(const std::string& aPart, std::size_t aCount) {
  std::string out;
  out.reserve(aPart.size() * aCount);
  for (std::size_t i = 0; i < aCount; ++i) out += aPart;
  return out;
}

// Texts both readers take: the direct reader must give the library reader's tree.
TEST(JsonReader, TheDirectReaderGivesTheLibraryTree) {
  const std::string texts[] = {
      "{}",
      " \t\r\n{ \t\r\n} \t\r\n",
      R"({"a":1,"b":[],"c":{},"d":[{}],"e":null,"f":true,"g":false})",
      // keys given twice: the later value at the later place, also inside arrays of objects
      R"({"a":1,"b":2,"a":3,"c":[{"x":1,"x":{"y":2}}],"b":null})",
      // a key spelt with an escape is the same key as the plain one
      R"({"a":1,"b":2,"\u0061":3})",
      // members of the same name at other levels are no duplicates
      R"({"a":{"a":{"a":1}},"b":[[["a"]]]})",
      // numbers at the edges of the two integer ranges and of a double
      R"({"i":[0,-0,1,-1,9007199254740993,9223372036854775807,9223372036854775808,-9223372036854775808,)"
      R"(-9223372036854775809,18446744073709551615,18446744073709551616,123456789012345678901234567890]})",
      R"({"f":[0.0,-0.0,0e5,-0E-5,1.5,-1.5e-3,1E+2,1e308,5e-324,2.2250738585072014e-308,1.7976931348623157e308,)"
      R"(0.1,0.30000000000000004,3.141592653589793238462643383279]})",
      // escapes, unicode, surrogate pairs, an escaped NUL, escaped keys, the slash
      R"({"s":"q\"b\\s\/\b\f\n\r\t","u":"\u00e9\u00C4\u20AC\ud83d\ude00\u0000x","k\"ey\u00e9":1,"":2})",
      "{\"raw\":\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\",\"\xC3\xA4\":\"\"}",
      // a text that looks like Base64 becomes binary, one that does not stays text
      R"({"bin":"data:;base64,AQID","nobin":"data:;base64,@@","plain":"AQID"})",
      // a large object gets the index of the value tree; a key given twice there as well
      "{" + Repeat(R"("k":0,)", 3) + R"("a0":0,"a1":1,"a2":2,"a3":3,"a4":4,"a5":5,"a6":6,"a7":7,"a8":8,"a9":9,)"
      R"("b0":0,"b1":1,"b2":2,"b3":3,"b4":4,"b5":5,"b6":6,"b7":7,"a3":33,"k":1})",
      // the deepest nesting the limits allow (the root counts as the first level)
      "{\"a\":" + std::string(511, '[') + std::string(511, ']') + "}",
  };
  for (const std::string& text : texts) {
    for (TJsonFlavor flavor : kFlavors) {
      SCOPED_TRACE(text.substr(0, 120) + (flavor == TJsonFlavor::jfLibrary ? " (library)" : " (platform)"));
      TPersist persist;
      std::unique_ptr<TPersistValue_Object> direct, library;
      std::string error;
      ASSERT_TRUE(ParseJsonObjectDirect(text, &persist, flavor, direct));
      ASSERT_EQ(ParseJsonToTreeByLibrary(text, &persist, flavor, library, error), TJsonParseResult::jprObject) << error;
      EXPECT_TRUE(SameValueTree(direct.get(), library.get()));
    }
  }
}

// Strings are scanned eight bytes at a time: whatever a string holds is read the same at every
// place against those blocks, and the printer escapes it the same at every place.
TEST(JsonReader, StringsAreReadAndEscapedTheSameAtEveryPlace) {
  const struct {
    std::string Raw;      // as it stands between the quotes of a text
    bool Valid;           // whether a JSON text may hold it so
    std::string Printed;  // what the printer writes for the character the text stands for
  } specials[] = {
      {"\\\"", true, "\\\""},     // an escaped quote
      {"\\\\", true, "\\\\"},  // an escaped backslash
      {"\\n", true, "\\n"},
      {"\\u0001", true, "\\u0001"},  // an escaped control character
      {"\\u001f", true, "\\u001F"},
      {"\xC3\xA4", true, "\xC3\xA4"},                  // two bytes of UTF-8: printed as they are
      {"\xE2\x82\xAC", true, "\xE2\x82\xAC"},          // three
      {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},  // four
      {"\x7F", true, "\x7F"},                            // DEL needs no escape
      {"\x01", false, ""},                                // a raw control character
      {"\x1F", false, ""},
      {"\xFF", false, ""},  // no UTF-8
      {"\xC3", false, ""},  // a sequence cut short
  };
  const std::string decoded[] = {"\"", "\\", "\n", "\x01", "\x1F"};  // what the first five stand for
  for (std::size_t s = 0; s < std::size(specials); ++s) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after : {0u, 1u, 7u, 8u, 9u}) {
        const std::string head(before, 'a'), tail(after, 'b');
        const std::string text =
            "{\"s\":\"" + head + specials[s].Raw + tail + "\",\"" + head + specials[s].Raw + "\":1}";
        SCOPED_TRACE(testing::Message() << "special " << s << ", " << before << " before, " << after << " after");
        TPersist persist;
        std::unique_ptr<TPersistValue_Object> direct, library;
        std::string error;
        const bool read = ParseJsonObjectDirect(text, &persist, TJsonFlavor::jfLibrary, direct);
        ASSERT_EQ(read, specials[s].Valid);
        if (!read) continue;
        ASSERT_EQ(ParseJsonToTreeByLibrary(text, &persist, TJsonFlavor::jfLibrary, library, error),
                  TJsonParseResult::jprObject);
        EXPECT_TRUE(SameValueTree(direct.get(), library.get()));
        const std::string value = direct->Get_String("s")->Value();
        const std::string character = s < std::size(decoded) ? decoded[s] : specials[s].Raw;
        EXPECT_EQ(value, head + character + tail);
        std::string printed;
        AppendEscapedString(printed, value);
        EXPECT_EQ(printed, head + specials[s].Printed + tail);
      }
    }
  }
  // An unterminated string ends the text at every place as well.
  for (std::size_t before = 0; before <= 17; ++before) {
    std::unique_ptr<TPersistValue_Object> tree;
    TPersist persist;
    EXPECT_FALSE(ParseJsonObjectDirect("{\"s\":\"" + std::string(before, 'a'), &persist, TJsonFlavor::jfLibrary, tree))
        << before;
  }
}

// What the readers make of chosen texts, worked out by hand.
TEST(JsonReader, TreesOfChosenTexts) {
  TPersist persist;
  std::unique_ptr<TPersistValue_Object> root;
  std::string error;
  auto read = [&](const std::string& aText, TJsonFlavor aFlavor) {
    EXPECT_EQ(ParseJsonToTree(aText, &persist, aFlavor, root, error), TJsonParseResult::jprObject) << aText;
    return root.get();
  };
  auto keys = [](const TPersistValue_Object* aObject) {
    std::vector<std::string> out;
    for (const auto& e : *aObject) out.push_back(e.Key);
    return out;
  };

  // "a" given again goes last with its later value; "b" given again as null.
  const TPersistValue_Object* o = read(R"({"a":1,"b":2,"a":3,"c":4,"b":null})", TJsonFlavor::jfPlatform);
  EXPECT_EQ(keys(o), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(o->Get_Number("a")->Value(), 3.0);
  EXPECT_NE(o->Get_Null("b"), nullptr);

  // Whole numbers go through 64-bit integers: "-0" is +0, "-0.0" keeps its sign. 2^63 is left
  // out by the library back end only; 2^64 no longer fits 64 bits and is a double for both.
  for (TJsonFlavor flavor : kFlavors) {
    const bool library = flavor == TJsonFlavor::jfLibrary;
    o = read(R"({"mz":-0,"mzf":-0.0,"min":-9223372036854775808,"two63":9223372036854775808,)"
             R"("two64":18446744073709551616,"odd":9007199254740993,"max":1.7976931348623157e308,)"
             R"("big":1e308,"tiny":5e-324,"third":0.333333333333333})",
             flavor);
    EXPECT_EQ(o->Get_Number("mz")->Value(), 0.0);
    EXPECT_FALSE(std::signbit(o->Get_Number("mz")->Value()));
    EXPECT_TRUE(std::signbit(o->Get_Number("mzf")->Value()));
    EXPECT_EQ(o->Get_Number("min")->Value(), -9223372036854775808.0);  // -2^63
    EXPECT_EQ(o->HasKey("two63"), !library);
    if (!library) {
      EXPECT_EQ(o->Get_Number("two63")->Value(), 9223372036854775808.0);
    }
    EXPECT_EQ(o->Get_Number("two64")->Value(), 18446744073709551616.0);  // 2^64
    // 2^53 + 1 has no double: the tie goes to the even neighbour 2^53.
    EXPECT_EQ(o->Get_Number("odd")->Value(), 9007199254740992.0);
    EXPECT_EQ(o->Get_Number("max")->Value(), std::numeric_limits<double>::max());
    EXPECT_EQ(o->Get_Number("big")->Value(), 1e308);
    EXPECT_EQ(o->Get_Number("tiny")->Value(), std::numeric_limits<double>::denorm_min());  // 4.94e-324
    EXPECT_EQ(o->Get_Number("third")->Value(), 0.333333333333333);
  }

  // Escapes: \u00e9 is U+00E9 (C3 A9), the pair D83D DE00 is U+1F600 (F0 9F 98 80), \u0000 a NUL.
  o = read(R"({"k\"\u00e9":"a\\b\/\t\u0000\ud83d\ude00"})", TJsonFlavor::jfLibrary);
  ASSERT_EQ(keys(o), (std::vector<std::string>{"k\"\xC3\xA9"}));
  EXPECT_EQ(o->Get_String("k\"\xC3\xA9")->Value(), std::string("a\\b/\t\0\xF0\x9F\x98\x80", 10));

  // Nested values land where they stand.
  o = read(R"({"l":[1,[2,{"m":"x"}],{}],"o":{"p":{"q":false}}})", TJsonFlavor::jfPlatform);
  const TPersistValue_Array* l = o->Get_Array("l");
  ASSERT_EQ(l->Count(), 3u);
  EXPECT_EQ(l->Get_Number(0)->Value(), 1.0);
  EXPECT_EQ(l->Get_Array(1)->Get_Object(1)->Get_String("m")->Value(), "x");
  EXPECT_EQ(l->Get_Object(2)->Count(), 0u);
  EXPECT_FALSE(o->Get_Object("o")->Get_Object("p")->Get_Boolean("q")->Value());
}

// Texts the direct reader leaves to the JSON library: ParseJsonToTree answers what the library
// answers, with its message or its tree, for both back ends. Most are refused; the numbers
// beyond a double's range are read by the library's own conversion.
TEST(JsonReader, TextsLeftToTheLibraryKeepItsAnswerAndMessage) {
  const std::string texts[] = {
      "", " ", "\xEF\xBB\xBF{}", "[]", "[1,2]", "1", "\"x\"", "null", "true",
      "{", "}", "{\"a\"", "{\"a\":", "{\"a\":1", "{\"a\":1,", "{\"a\":1,}", "{,}", "{\"a\" 1}", "{a:1}", "{'a':1}",
      "{\"a\":1}x", "{\"a\":1}{}", "{\"a\":1} ,", std::string("{}\0", 3), std::string("\0{}", 3), "{\"a\":[1,]}", "{\"a\":[,1]}", "{\"a\":[1 2]}",
      "{\"a\":tru}", "{\"a\":truex}", "{\"a\":nul}", "{\"a\":True}", "{\"a\":NaN}", "{\"a\":Infinity}", "{\"a\":-Infinity}",
      // numbers outside the grammar or beyond a double
      "{\"a\":01}", "{\"a\":-}", "{\"a\":+1}", "{\"a\":.5}", "{\"a\":5.}", "{\"a\":1e}", "{\"a\":1e+}", "{\"a\":0x10}",
      "{\"a\":1.5.3}", "{\"a\":--1}", "{\"a\":1e999}", "{\"a\":-1e999}", "{\"a\":1e-400}", "{\"a\":2e-324}",
      "{\"a\":1.7976931348623159e308}",
      // strings: unclosed, control characters, bad escapes, lone or broken surrogates, bad UTF-8
      "{\"a\":\"x}", "{\"a\":\"x\ty\"}", "{\"a\":\"x\ny\"}", "{\"a\":\"\\x\"}", "{\"a\":\"\\u12\"}", "{\"a\":\"\\u12G4\"}",
      "{\"a\":\"\\ud83d\"}", "{\"a\":\"\\ud83dx\"}", "{\"a\":\"\\ud83d\\u0041\"}", "{\"a\":\"\\ude00\"}", "{\"a\":\"\\",
      "{\"a\":\"\xC3\"}", "{\"a\":\"\xC0\xAF\"}", "{\"a\":\"\xED\xA0\x80\"}", "{\"a\":\"\xF4\x90\x80\x80\"}",
      "{\"a\":\"\xFF\"}", "{\"\xC3\":1}", "{\"a\":1,\xC3\xA4:1}",
      // over the limits: nested one level too deep, and more values than allowed
      "{\"a\":" + std::string(512, '[') + std::string(512, ']') + "}",
      "{\"a\":" + std::string(600, '{') + "}",
  };
  for (const std::string& text : texts) {
    for (TJsonFlavor flavor : kFlavors) {
      SCOPED_TRACE(text.substr(0, 80));
      TPersist persist;
      std::unique_ptr<TPersistValue_Object> direct, viaReader, viaLibrary;
      std::string readerError, libraryError;
      EXPECT_FALSE(ParseJsonObjectDirect(text, &persist, flavor, direct));
      const TJsonParseResult expected = ParseJsonToTreeByLibrary(text, &persist, flavor, viaLibrary, libraryError);
      EXPECT_EQ(ParseJsonToTree(text, &persist, flavor, viaReader, readerError), expected);
      EXPECT_EQ(readerError, libraryError);
      EXPECT_TRUE(SameValueTree(viaReader.get(), viaLibrary.get()));
    }
  }
  // The limit messages as the shape check words them.
  TPersist persist;
  std::unique_ptr<TPersistValue_Object> root;
  std::string error;
  ParseJsonToTree("{\"a\":" + std::string(512, '[') + std::string(512, ']') + "}", &persist, TJsonFlavor::jfLibrary,
                  root, error);
  EXPECT_EQ(error, "the JSON text is refused: it is nested deeper than 512 levels");
  // The root, the key "a", the array and 999,998 zeros are 1,000,001 values (read once: the
  // direct reader builds a million nodes before it gives up).
  EXPECT_EQ(ParseJsonToTree("{\"a\":[" + Repeat("0,", 999'997) + "0]}", &persist, TJsonFlavor::jfLibrary, root, error),
            TJsonParseResult::jprInvalid);
  EXPECT_EQ(error, "the JSON text is refused: it holds more than 1000000 values");
}

// One value fewer than the count limit is still read, by the direct reader.
TEST(JsonReader, TheLastValueWithinTheLimitIsRead) {
  // The root, the key, the array and 999,997 zeros are exactly 1,000,000 values.
  const std::string text = "{\"a\":[" + Repeat("0,", 999'996) + "0]}";
  TPersist persist;
  std::unique_ptr<TPersistValue_Object> root;
  ASSERT_TRUE(ParseJsonObjectDirect(text, &persist, TJsonFlavor::jfLibrary, root));
  EXPECT_EQ(root->Get_Array("a")->Count(), 999'997u);
}

}  // namespace
}  // namespace persistence
