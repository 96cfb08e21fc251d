// The JSON back ends: the printed text character for character, both reading policies, the
// compressed stream, files, documents, and loads that fail without changing the target.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "persistence/backend/persist_json.h"
#include "persistence/backend/zlib_codec.h"
#include "test_classes.h"

namespace testunit {

// Base item of the object list in TGolden. Its class name is written as "@Type", which lets it
// share a list with its descendant.
class TItem : public TObject {
 public:
  int FX = 0;
};
PERSIST_CLASS(TItem, "TestUnit", TObject) { d.Field("FX", &TItem::FX); }

// Declares its own field on top of TItem's. Own fields come before inherited ones, so it is
// written as FY, then FX.
class TItemEx : public TItem {
 public:
  bool FY = false;
};
PERSIST_CLASS(TItemEx, "TestUnit", TItem) { d.Field("FY", &TItemEx::FY); }

// Holds one member for each kind of value the golden text covers. The initial values are part of
// that text, so changing one here means changing kGoldenCompact too. A default-constructed object
// already carries them, which matters to tests that load into one.
class TGolden : public TObject {
 public:
  // The four numbers cover different printing cases: 0.1 stays "0.1", 1.0 / 3 is cut to 15 digits,
  // and 1e20 becomes "1E20".
  double FA = 0.1;
  int FB = 2;
  double FC = 1.0 / 3;
  double FD = 1e20;
  // Holds a quote, a backslash followed by the letter t, a real tab, a slash and a two-byte UTF-8
  // character. In the golden text the backslash is doubled and the tab becomes \t, while the slash
  // and the UTF-8 bytes stay as they are.
  std::string FS = "q\"b\\t\t/\xC3\xA4";
  persistence::TList<int> FL;
  persistence::TObjectList<TItem> FItems;
  TShapeKind FK = TShapeKind::skArc;
  bool FOk = true;
  std::unique_ptr<TItem> FNil;
  std::vector<double> FEmpty;
};
// The order of these calls is the order of the keys in the written text, so moving a line breaks
// the golden comparison.
PERSIST_CLASS(TGolden, "TestUnit", TObject) {
  d.Field("FA", &TGolden::FA);
  d.Field("FB", &TGolden::FB);
  d.Field("FC", &TGolden::FC);
  d.Field("FD", &TGolden::FD);
  d.Field("FS", &TGolden::FS);
  d.Field("FL", &TGolden::FL);
  d.Field("FItems", &TGolden::FItems);
  d.Field("FK", &TGolden::FK);
  d.Field("FOk", &TGolden::FOk);
  d.Field("FNil", &TGolden::FNil);
  d.Field("FEmpty", &TGolden::FEmpty);
}

// Fills the two lists and leaves FNil null and FEmpty empty, so the text also shows how absent and
// empty members are written. The TItemEx is filled before the move, because the list owns it
// afterwards.
TGolden MakeGolden() {
  TGolden g;
  for (int v : {3, 1, 2}) g.FL.Add(v);
  g.FItems.Add(std::make_unique<TItem>())->FX = 5;
  auto ex = std::make_unique<TItemEx>();
  ex->FX = 6;
  ex->FY = true;
  g.FItems.Add(std::move(ex));
  return g;
}

}  // namespace testunit

namespace persistence {
namespace {

using namespace testunit;

// The exact text of MakeGolden(). Lists are objects with an "@Items" array, "@Type" follows the
// item's own members, the enumeration is written by name, a null pointer as null and an empty
// vector as [].
const char kGoldenCompact[] =
    "{\"FA\":0.1,\"FB\":2,\"FC\":0.333333333333333,\"FD\":1E20,\"FS\":\"q\\\"b\\\\t\\t/\xC3\xA4\","
    "\"FL\":{\"@Items\":[3,1,2]},"
    "\"FItems\":{\"@Items\":[{\"FX\":5,\"@Type\":\"TestUnit.TItem\"},{\"FY\":true,\"FX\":6,\"@Type\":\"TestUnit.TItemEx\"}]},"
    "\"FK\":\"skArc\",\"FOk\":true,\"FNil\":null,\"FEmpty\":[]}";

TEST(Printers, GoldenCompactText) {
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(MakeGolden()), kGoldenCompact);
  // Writing never depends on the back end.
  EXPECT_EQ(TPersist_Json_Jdo().Object_SaveToJsonString(MakeGolden()), kGoldenCompact);
}

// Pretty printing uses CRLF, two spaces for each level and " : " after a key, while empty arrays
// and objects stay on one line. The tree is printed once with "b" empty and again after filling
// it, so both forms of an array are covered.
TEST(Printers, GoldenPrettyText) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Number("a", 1);
  root->Add_Array("b");
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root, {TPersistSaveCompressed::pscUncompressed,
                                                                           TPersistSaveOutput::psoPrettyPrint}),
            "{\r\n  \"a\" : 1,\r\n  \"b\" : []\r\n}");
  auto* b = root->Get_Array("b");
  b->Add_Number(1);
  b->Add_Object()->Add_Null("z");
  root->Add_Object("c");
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root, {TPersistSaveCompressed::pscUncompressed,
                                                                           TPersistSaveOutput::psoPrettyPrint}),
            "{\r\n  \"a\" : 1,\r\n  \"b\" : [\r\n    1,\r\n    {\r\n      \"z\" : null\r\n    }\r\n  ],\r\n"
            "  \"c\" : {}\r\n}");
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root), "{\"a\":1,\"b\":[1,{\"z\":null}],\"c\":{}}");
  // A null root yields empty text, not the word null.
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(nullptr), "");
}

TEST(Printers, EscapingAndKeyOrder) {
  EXPECT_EQ(_TPersist_Json_Abstract::EscapeString("\"\\\t/\b\f\n\r\xC3\xA4"), "\\\"\\\\\\t/\\b\\f\\n\\r\xC3\xA4");
  EXPECT_EQ(_TPersist_Json_Abstract::EscapeString(std::string("\x01\x1F", 2)), "\\u0001\\u001F");
  TPersist p;
  auto* root = p.CreateRootObject();
  for (const char* k : {"10", "9", "b\"", "1"}) root->Add_Number(k, 0);
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root), "{\"10\":0,\"9\":0,\"b\\\"\":0,\"1\":0}");
  // Without this meta entry the keys keep the order in which they were added. With it, numeric
  // keys are ordered by value ahead of the others: 9 comes before 10, which a plain text
  // comparison would reverse.
  root->Meta_Add("SortObjectKeys", "");
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root), "{\"1\":0,\"9\":0,\"10\":0,\"b\\\"\":0}");
}

TEST(Printers, BinaryAsDataUriWithEscapedLineBreaks) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Binary("b", TBytes(60, 0));
  // 60 zero bytes are 80 "A"s: 76, a line break, then 4.
  EXPECT_EQ(_TPersist_Json_Abstract::PersistObject_SaveToJsonString(root),
            "{\"b\":\"data:;base64," + std::string(76, 'A') + "\\r\\n" + std::string(4, 'A') + "\"}");
}

// JSON has no literal for infinity or NaN, so they are written as quoted words. The text is
// written by one back end and loaded by the other, which shows that both agree on the words.
TEST(Printers, NonFiniteNumbersAsTextByDefault) {
  TGolden g;
  g.FA = std::numeric_limits<double>::infinity();
  g.FC = std::nan("");
  std::string text = TPersist_Json().Object_SaveToJsonString(g);
  EXPECT_NE(text.find("\"FA\":\"Infinity\""), std::string::npos);
  EXPECT_NE(text.find("\"FC\":\"NaN\""), std::string::npos);
  TGolden back;
  ASSERT_TRUE(TPersist_Json_Jdo().Object_LoadFromJsonString(text, back));
  EXPECT_EQ(back.FA, std::numeric_limits<double>::infinity());
  // NaN is unequal to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(back.FC));
}

TEST(Reading, RoundTripThroughBothBackEnds) {
  const TGolden g = MakeGolden();
  for (const _TPersist_Json_Abstract* backend :
       std::initializer_list<const _TPersist_Json_Abstract*>{new TPersist_Json(), new TPersist_Json_Jdo()}) {
    // Takes ownership before any assertion can leave the test early.
    std::unique_ptr<const _TPersist_Json_Abstract> owner(backend);
    TGolden back;
    // FA and FS start out with the expected values, so they are changed first; otherwise the
    // checks would pass even if nothing had been loaded.
    back.FA = 0;
    back.FS.clear();
    ASSERT_TRUE(backend->Object_LoadFromJsonString(kGoldenCompact, back));
    EXPECT_EQ(back.FA, 0.1);
    EXPECT_EQ(back.FS, g.FS);
    EXPECT_EQ(back.FL.FItems, g.FL.FItems);
    ASSERT_EQ(back.FItems.Count(), 2u);
    // The list is declared for TItem, so getting a TItemEx back proves that "@Type" chose the
    // class.
    ASSERT_NE(dynamic_cast<TItemEx*>(back.FItems[1]), nullptr);
    EXPECT_TRUE(dynamic_cast<TItemEx*>(back.FItems[1])->FY);
    EXPECT_EQ(backend->Object_SaveToJsonString(back), kGoldenCompact);
  }
}

TEST(Reading, TheTwoErrorPolicies) {
  // In order: a missing value, a trailing comma, an unquoted key, empty text, text after the root,
  // a byte order mark, and a cut-off UTF-8 sequence. For each of them TPersist_Json returns false
  // and TPersist_Json_Jdo throws, and the target must still print the golden text after both
  // attempts.
  const char* invalid[] = {"{\"FA\":", "{\"FA\":1,}", "{FA:1}", "", "{\"FA\":1} x", "\xEF\xBB\xBF{}", "{\"FS\":\"\xC3\"}"};
  for (const char* text : invalid) {
    TGolden g = MakeGolden();
    EXPECT_FALSE(TPersist_Json().Object_LoadFromJsonString(text, g)) << text;
    EXPECT_THROW(TPersist_Json_Jdo().Object_LoadFromJsonString(text, g), EJsonParserException) << text;
    EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(g), kGoldenCompact) << text;
  }
  // These are valid JSON with a root that is not an object. That is no parse error, so here both
  // back ends return false.
  for (const char* notAnObject : {"[1,2]", "1", "\"x\"", "null"}) {
    TGolden g;
    EXPECT_FALSE(TPersist_Json().Object_LoadFromJsonString(notAnObject, g)) << notAnObject;
    EXPECT_FALSE(TPersist_Json_Jdo().Object_LoadFromJsonString(notAnObject, g)) << notAnObject;
  }
  try {
    TGolden g;
    TPersist_Json_Jdo().Object_LoadFromJsonString("{\"FA\":1,", g);
    FAIL();
  } catch (const EJsonParserException& e) {
    // The text has eight characters, so column 9 is the position just after its end, where the
    // next key was expected.
    EXPECT_TRUE(std::string(e.what()).starts_with("parse error at line 1, column 9")) << e.what();
  }
}

TEST(Reading, DocumentMappingRules) {
  TPersist p;
  TPersistValue_Object* root = nullptr;
  const char* text = "{\"a\":1,\"bin\":\"data:;base64,AQID\",\"b\":2,\"a\":3,\"big\":18446744073709551615,\"neg\":-5}";
  ASSERT_TRUE(TPersist_Json().PersistObject_LoadFromJsonString(text, &p, root));
  // The key "a" occurs twice. The last value wins and the key takes the place of its last
  // occurrence, so "a" moves from the front to behind "b".
  EXPECT_EQ(testing::Keys(root), (std::vector<std::string>{"bin", "b", "a", "big", "neg"}));
  EXPECT_EQ(root->Get_Number("a")->Value(), 3);
  ASSERT_NE(root->Get_Binary("bin"), nullptr);
  EXPECT_EQ(root->Get_Binary("bin")->Value().Bytes(), (TBytes{1, 2, 3}));
  // The number is 2^64 - 1, which a double cannot hold exactly. The expected literal is rounded in
  // the same way, so the comparison is exact.
  EXPECT_EQ(root->Get_Number("big")->Value(), 18446744073709551615.0);
  // The library back end leaves out unsigned values beyond the signed 64-bit range.
  ASSERT_TRUE(TPersist_Json_Jdo().PersistObject_LoadFromJsonString(text, &p, root));
  EXPECT_FALSE(root->HasKey("big"));
  EXPECT_EQ(root->Get_Number("neg")->Value(), -5);
  // The same through the document operations.
  TJsonDocument document;
  ASSERT_TRUE(TPersist_Json().Json_LoadFromString(text, document));
  EXPECT_EQ(document.begin().key(), "bin");
  EXPECT_FALSE(TPersist_Json().Json_LoadFromString("", document));
}

// Arrays nested 600 deep are refused according to each back end's error policy, while 100 levels
// load. The exact limit is not pinned down. TGolden registers no field named "a", and the accepted
// load still returns true.
TEST(Reading, NestingDeeperThanTheLimitIsRefused) {
  std::string deep = "{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}";
  TGolden g;
  EXPECT_FALSE(TPersist_Json().Object_LoadFromJsonString(deep, g));
  EXPECT_THROW(TPersist_Json_Jdo().Object_LoadFromJsonString(deep, g), EJsonParserException);
  std::string fine = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
  EXPECT_TRUE(TPersist_Json().Object_LoadFromJsonString(fine, g));
}

TEST(Reading, FailedLoadLeavesTheTargetAsItWas) {
  // Valid JSON whose last value cannot be stored: every member read before it is undone, the
  // lists get their items back and an instance made for the load goes again.
  const std::string text =
      "{\"FA\":5,\"FS\":\"changed\",\"FL\":{\"@Items\":[9]},\"FItems\":{\"@Items\":[{\"FX\":1}]},"
      "\"FNil\":{\"FX\":3},\"FK\":99}";
  TPersistInstanceOptions create = DefaultInstanceOptions;
  // FNil is null in the target, so this option is what makes the load create an object for it,
  // which the rollback then has to remove again.
  create.PersistInstanceCreate = TPersistInstanceCreate::picCreateIfNil;
  for (const _TPersist_Json_Abstract* backend :
       std::initializer_list<const _TPersist_Json_Abstract*>{new TPersist_Json(), new TPersist_Json_Jdo()}) {
    std::unique_ptr<const _TPersist_Json_Abstract> owner(backend);
    TGolden g = MakeGolden();
    TItem* firstItem = g.FItems[0];
    try {
      backend->Object_LoadFromJsonString(text, g, create);
      FAIL();
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "TPersist.ToEnumerationDirect: Invalid value 99 for TShapeKind\r\n"
                             "Current path: TestUnit.TGolden: FK");
    }
    EXPECT_EQ(backend->Object_SaveToJsonString(g), kGoldenCompact);
    // Compares addresses, because the equal text above would also be produced by copies. Callers
    // may hold pointers to list items, so the same object must come back.
    EXPECT_EQ(g.FItems[0], firstItem);
    EXPECT_EQ(g.FNil, nullptr);
  }
}

// The picture's image data would be replaced by this load, which then fails on a value that cannot
// be converted. Afterwards the graphic must hold its old bytes and FIds must be empty again. Only
// the bytes are compared, not the address of the graphic.
TEST(Reading, FailedLoadRestoresPictures) {
  TDrawing d;
  auto graphic = std::make_unique<TRawGraphic>();
  graphic->FData = {1, 2};
  d.FPicture.Graphic = std::move(graphic);
  const std::string text = "{\"FPicture\":{\"ImageData\":\"data:;base64,CQkJ\"},\"FIds\":[1,\"x\"],\"FMain\":{\"FKind\":7}}";
  EXPECT_THROW(TPersist_Json().Object_LoadFromJsonString(text, d), EConvertError);
  EXPECT_EQ(static_cast<TRawGraphic*>(d.FPicture.Graphic.get())->FData, (TBytes{1, 2}));
  EXPECT_TRUE(d.FIds.empty());
}

// Copies the whole content, whatever the position. Building the string from iterators keeps zero
// bytes, so binary content can be compared.
std::string Bytes(const TMemoryStream& s) { return std::string(s.Bytes().begin(), s.Bytes().end()); }

TEST(Compressed, MarkerThenZlibStream) {
  const TGolden g = MakeGolden();
  TMemoryStream stream;
  TPersist_Json().Object_SaveToStream(g, stream, DefaultInstanceOptions,
                                      {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoCompact});
  const std::string bytes = Bytes(stream);
  ASSERT_GE(bytes.size(), 6u);
  // The first four bytes are the marker; 78 9C is the usual two-byte header of a zlib stream.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\xDC\x7F\x41\x02\x78\x9C", 6));
  std::string inflated, error;
  // Skips the four marker bytes, which are not part of the zlib stream.
  ASSERT_TRUE(ZlibDecompress(stream.Bytes().data() + 4, stream.Bytes().size() - 4, inflated, error));
  EXPECT_EQ(inflated, kGoldenCompact);

  for (const TPersist_Abstract* backend :
       std::initializer_list<const TPersist_Abstract*>{new TPersist_Json(), new TPersist_Json_Jdo()}) {
    std::unique_ptr<const TPersist_Abstract> owner(backend);
    // Saving, and later the previous pass of the loop, moved the position, so it is reset before
    // each load.
    stream.SetPosition(0);
    TGolden back;
    ASSERT_TRUE(backend->Object_LoadFromStream(stream, back));
    EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(back), kGoldenCompact);
  }
}

TEST(Compressed, PlainAndCompressedReadByTheSameOperation) {
  TMemoryStream plain;
  TPersist_Json().Object_SaveToStream(MakeGolden(), plain);
  EXPECT_EQ(Bytes(plain), kGoldenCompact);
  EXPECT_FALSE(_TPersist_Json_Abstract::IsCompressed(&plain, true));
  plain.SetPosition(0);
  TGolden back;
  EXPECT_TRUE(TPersist_Json_Jdo().Object_LoadFromStream(plain, back));
}

// The second argument decides whether the position is kept. With true, a found marker leaves it at
// 2; with false, it moves past the marker to 6. When no marker is found the position stays put, as
// the check at 8 shows, where only two of the ten bytes are left.
TEST(Compressed, MarkerTest) {
  TMemoryStream s(std::string_view("xx\xDC\x7F\x41\x02rest").data(), 10);
  s.SetPosition(2);
  EXPECT_TRUE(_TPersist_Json_Abstract::IsCompressed(&s, true));
  EXPECT_EQ(s.Position(), 2);
  EXPECT_TRUE(_TPersist_Json_Abstract::IsCompressed(&s, false));
  EXPECT_EQ(s.Position(), 6);
  s.SetPosition(8);
  EXPECT_FALSE(_TPersist_Json_Abstract::IsCompressed(&s, false));  // fewer than four bytes left
  EXPECT_EQ(s.Position(), 8);
  EXPECT_FALSE(_TPersist_Json_Abstract::IsCompressed(nullptr, false));
}

TEST(Compressed, DamagedOrTruncatedDataIsRejected) {
  TMemoryStream good;
  TPersist_Json().Object_SaveToStream(MakeGolden(), good, DefaultInstanceOptions,
                                      {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoCompact});
  const TBytes bytes = good.Bytes();
  std::vector<TBytes> damaged;
  damaged.push_back(TBytes(bytes.begin(), bytes.begin() + 4));                     // the marker alone
  damaged.push_back(TBytes(bytes.begin(), bytes.begin() + bytes.size() / 2));      // truncated
  damaged.push_back(TBytes(bytes.begin(), bytes.end() - 1));                       // the checksum cut
  TBytes flipped = bytes;
  // XOR with a nonzero value is certain to change the byte, whatever it was.
  flipped[bytes.size() / 2] ^= 0x55;
  damaged.push_back(flipped);                                                       // corrupted
  TBytes checksum = bytes;
  // A zlib stream ends with its Adler-32 checksum, so changing the last byte leaves the compressed
  // data intact and only the checksum wrong.
  checksum.back() ^= 1;
  damaged.push_back(checksum);                                                      // wrong Adler-32
  damaged.push_back({0xDC, 0x7F, 0x41, 0x02, 'n', 'o', ' ', 'z', 'l', 'i', 'b'});   // no zlib data

  for (const TBytes& b : damaged) {
    TGolden g = MakeGolden();
    TMemoryStream s(b);
    EXPECT_FALSE(TPersist_Json().Object_LoadFromStream(s, g));
    // The first attempt has read from the stream, so it is rewound for the second back end.
    s.SetPosition(0);
    try {
      TPersist_Json_Jdo().Object_LoadFromStream(s, g);
      // Records the failure without leaving the test, so the remaining damaged inputs are still
      // tried.
      ADD_FAILURE() << "no error for " << b.size() << " bytes";
    } catch (const EJsonParserException& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Compressed JSON data is damaged or incomplete (")) << e.what();
    }
    EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(g), kGoldenCompact);
  }
}

TEST(Compressed, LargeTextThroughManyBlocks) {
  TGolden g;
  // Gives varied, repeatable values. The largest product, 49999 * 7919 = 395942081, fits in a
  // 32-bit int, and no value repeats because 100003 is prime and larger than the count.
  for (int i = 0; i < 50000; ++i) g.FL.Add(i * 7919 % 100003);
  TMemoryStream s;
  TPersist_Json().Object_SaveToStream(g, s, DefaultInstanceOptions,
                                      {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoPrettyPrint});
  s.SetPosition(0);
  TGolden back;
  ASSERT_TRUE(TPersist_Json().Object_LoadFromStream(s, back));
  EXPECT_EQ(back.FL.FItems, g.FL.FItems);
}

TEST(Files, SaveAndLoad) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("persist_files_test_" + std::to_string(::getpid()));
  // Neither directory has been created at this point, so the save below must create the missing
  // parents itself.
  const auto file = dir / "sub" / "golden.json";
  TPersist_Json().Object_SaveToFile(MakeGolden(), file, DefaultInstanceOptions,
                                    {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoCompact});
  EXPECT_TRUE(_TPersist_Json_Abstract::IsCompressed(file));
  TGolden back;
  EXPECT_TRUE(TPersist_Json_Jdo().Object_LoadFromFile(file, back));
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(back), kGoldenCompact);
  EXPECT_FALSE(TPersist_Json().Object_LoadFromFile(dir / "missing.json", back));
  EXPECT_FALSE(_TPersist_Json_Abstract::IsCompressed(dir / "missing.json"));

  TPersist_Abstract::SaveStringToFile(dir / "text.txt", "\xC3\xA4");
  EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(dir / "text.txt"), "\xC3\xA4");
  // These two bytes are not valid UTF-8, so they are read as Windows-1252: E4 becomes U+00E4 and
  // 80 becomes the euro sign, both returned as UTF-8.
  TPersist_Abstract::SaveStringToFile(dir / "latin.txt", "\xE4\x80");
  EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(dir / "latin.txt"), "\xC3\xA4\xE2\x82\xAC");
  // FF FE is the byte order mark of little-endian UTF-16, and E4 00 is U+00E4. The explicit length
  // of 4 is needed because the last byte is zero.
  TPersist_Abstract::SaveStringToFile(dir / "utf16.txt", std::string("\xFF\xFE\xE4\x00", 4));
  EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(dir / "utf16.txt"), "\xC3\xA4");
  EXPECT_EQ(TPersist_Abstract::LoadStringFromFile(dir / "missing.txt"), "");
  std::filesystem::remove_all(dir);
}

TEST(Documents, SaveAndLoadThroughADocument) {
  TJsonDocument document;
  TPersist_Json().Object_SaveToJsonObject(MakeGolden(), document);
  EXPECT_EQ(TPersist_Json().Json_SaveToString(&document), kGoldenCompact);
  // TPersist_Json prints a document in its own golden format, whereas TPersist_Json_Jdo returns
  // exactly what the document's dump() gives.
  EXPECT_EQ(TPersist_Json_Jdo().Json_SaveToString(&document), document.dump());
  TGolden back;
  ASSERT_TRUE(TPersist_Json().Object_LoadFromJsonObject(document, back));
  EXPECT_EQ(TPersist_Json().Object_SaveToJsonString(back), kGoldenCompact);

  TMemoryStream s;
  TPersist_Json().Json_SaveToStream(&document, &s, {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoCompact});
  s.SetPosition(0);
  TJsonDocument again;
  ASSERT_TRUE(TPersist_Json_Jdo().Json_LoadFromStream(&s, again));
  EXPECT_EQ(TPersist_Json().Json_SaveToString(&again), kGoldenCompact);  // 15 digits, as written
  // A valid array gives nullptr because it is not an object. Malformed text gives nullptr here
  // too, but throws in the other back end.
  EXPECT_EQ(TPersist_Json().TryParseJsonObject("[1]"), nullptr);
  EXPECT_EQ(TPersist_Json().TryParseJsonObject("{"), nullptr);
  EXPECT_THROW(TPersist_Json_Jdo().TryParseJsonObject("{"), EJsonParserException);
}

}  // namespace
}  // namespace persistence
