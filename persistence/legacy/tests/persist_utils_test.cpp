// Persistence files and streams of the older JSON layer: plain and compressed forms, damaged
// and truncated input, atomic saving, Base64.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "persistence/legacy/persist_utils.h"
#include "persistence/legacy/tests/test_classes.h"

namespace persistence::legacy {
namespace {

namespace fs = std::filesystem;
using namespace legacytest;

// Gives each test its own folder below the system's temporary directory and removes it with
// everything in it afterwards. A test may therefore count the folder's entries or reuse a file
// name without meeting another test's files.
class PersistFiles : public ::testing::Test {
 protected:
  PersistFiles() {
    std::random_device rd;
    fFolder = fs::temp_directory_path() / ("legacy-persist-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(fFolder);
  }
  ~PersistFiles() override {
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test run.
    std::error_code ec;
    fs::remove_all(fFolder, ec);
  }

  // The stream buffer iterators copy every byte, white space included. A file that cannot be
  // opened gives an empty result, not an error.
  static TBytes ReadBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteBytes(const fs::path& f, const TBytes& b) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the caller reads it.
    std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static void WriteText(const fs::path& f, std::string_view s) { WriteBytes(f, TBytes(s.begin(), s.end())); }

  fs::path fFolder;
};

// Serves as the equality test for object graphs: two graphs count as equal when their nested plain
// texts match. A field that the nested options do not write would go unnoticed.
std::string Text(TInstance aObject) {
  return TPersistUtils::Object_ToJson(aObject, cPersistOptionsNested, cSaveOptionsText);
}

// Builds a graph with the awkward cases in it: quotes and a slash in a string, an enumeration, a
// set, and a list of TPart that also holds a derived TBolt, whose class has to survive saving and
// loading.
std::unique_ptr<TAssembly> SampleAssembly() {
  auto a = std::make_unique<TAssembly>();
  a->FMain->FName = "main \"quoted\" / slashed";
  a->FMain->FKind = TColorKind::ckGreen;
  a->FMain->FCodes = {5, 6};
  a->FParts.Add(std::make_unique<TPart>())->FWeight = 0.1;
  auto bolt = std::make_unique<TBolt>();
  bolt->FDiameter = 16;
  bolt->FKinds = {TColorKind::ckBlue};
  a->FParts.Add(std::move(bolt));
  a->FLoads.Add(2.5);
  a->FRenamed = 4;
  return a;
}

TEST_F(PersistFiles, ObjectGraphsRoundTripThroughPlainAndCompressedFiles) {
  const auto source = SampleAssembly();
  for (TPersistSaveOptions options : {cSaveOptionsText, cSaveOptionsCompressed,
                                      TPersistSaveOptions{TPersistSaveCompressed::pscCompressed,
                                                          TPersistSaveOutput::psoPrettyPrint}}) {
    // The folders sub/dir do not exist on the first pass, so saving has to create them. Later
    // passes save over the same file, which also covers replacing plain text by the compressed
    // form.
    const fs::path file = fFolder / "sub" / "dir" / "project.tqp";
    TPersistUtils::Object_SaveToFile(InstanceOf(*source), file, cPersistOptionsNested, options);
    EXPECT_EQ(TPersistUtils::_IsCompressed(file), options.Compression == TPersistSaveCompressed::pscCompressed);

    TAssembly target;
    std::string error;
    ASSERT_TRUE(TPersistUtils::Object_LoadFromFile(file, InstanceOf(target), cPersistOptionsNestedCreate,
                                                   TPersistInstanceBehavior::pibObject, &error))
        << error;
    EXPECT_EQ(Text(InstanceOf(target)), Text(InstanceOf(*source)));
    ASSERT_EQ(target.FParts.Count(), 2u);
    // The cast gives a pointer only if the second element came back as a TBolt and not as a plain
    // TPart.
    EXPECT_EQ(dynamic_cast<TBolt*>(target.FParts[1])->FDiameter, 16);
    EXPECT_EQ(target.FMain->FName, "main \"quoted\" / slashed");
  }
}

TEST_F(PersistFiles, CompressedFormIsMarkerThenOneZlibStream) {
  TJSONObject json;
  json.AddPair("a", std::make_unique<TJSONNumber>(1));
  TMemoryStream compressed, plain;
  TPersistUtils::Json_SaveToStream(&json, &compressed, cSaveOptionsCompressed);
  TPersistUtils::Json_SaveToStream(&json, &plain, cSaveOptionsText);
  const TBytes& b = compressed.Bytes();
  ASSERT_GE(b.size(), 6u);
  // Four marker bytes come first, then 78 9C, the usual zlib header for a 32 KB window and default
  // compression. A changed marker or container would make files already saved unreadable.
  EXPECT_EQ(TBytes(b.begin(), b.begin() + 6), (TBytes{0xDC, 0x7F, 0x41, 0x02, 0x78, 0x9C}));
  EXPECT_EQ(plain.Bytes(), (TBytes{'{', '"', 'a', '"', ':', '1', '}'}));

  for (TMemoryStream* s : {&compressed, &plain}) {
    std::unique_ptr<TJSONObject> back;
    // The marker is looked for at the current position, so the compressed stream has to be rewound
    // before loading.
    s->SetPosition(0);
    ASSERT_TRUE(TPersistUtils::Json_LoadFromStream(s, back));
    EXPECT_EQ(JsonToText(back.get(), false), R"({"a":1})");
  }
  // The text routine never compresses.
  const auto a = SampleAssembly();
  EXPECT_EQ(TPersistUtils::Object_ToJson(InstanceOf(*a), cPersistOptionsNested, cSaveOptionsCompressed).front(), '{');
}

TEST_F(PersistFiles, MarkerTestAndStreamPositions) {
  // One call of the marker test: the stream's content and start position, the reset argument, the
  // expected answer and the position afterwards. With reset the position becomes 0, not the
  // earlier start. Without it, a marker found at 2 leaves the stream at 2 + 4 = 6, where the
  // compressed data begins. Five bytes without the marker still end at 4, because the first four
  // were read.
  struct Case {
    TBytes bytes;
    std::int64_t start;
    bool reset;
    bool compressed;
    std::int64_t after;
  };
  const TBytes marked{0xDC, 0x7F, 0x41, 0x02, 0x78};
  const Case cases[] = {
      {marked, 0, false, true, 4},
      {marked, 0, true, true, 0},
      {{0xDC, 0x7F, 0x41, 0x02}, 0, false, false, 0},  // four bytes are never compressed
      {{1, 2, 0xDC, 0x7F, 0x41, 0x02, 0}, 2, true, true, 0},
      {{1, 2, 0xDC, 0x7F, 0x41, 0x02, 0}, 2, false, true, 6},
      {{'{', '}', ' ', ' ', ' '}, 0, false, false, 4},
  };
  for (const Case& c : cases) {
    TMemoryStream s(c.bytes);
    s.SetPosition(c.start);
    EXPECT_EQ(TPersistUtils::_IsCompressed(&s, c.reset), c.compressed);
    EXPECT_EQ(s.Position(), c.after);
  }
  // A missing stream or file simply counts as not compressed; neither call throws.
  EXPECT_FALSE(TPersistUtils::_IsCompressed(nullptr, true));
  EXPECT_FALSE(TPersistUtils::_IsCompressed(fFolder / "missing.tqp"));

  // Plain text is read from the start, whatever the position.
  TMemoryStream plain(TBytes{'{', '"', 'k', '"', ':', '2', '}'});
  plain.SetPosition(3);
  EXPECT_EQ(TPersistUtils::_LoadJsonString(&plain), R"({"k":2})");
}

TEST_F(PersistFiles, DamagedTruncatedAndForeignFilesAreRefusedWithAReason) {
  const auto source = SampleAssembly();
  const fs::path good = fFolder / "good.tqp";
  TPersistUtils::Object_SaveToFile(InstanceOf(*source), good, cPersistOptionsNested, cSaveOptionsCompressed);
  const TBytes bytes = ReadBytes(good);

  // Bytes 0 to 3 are the marker and 4 to 5 the zlib header, so changing bytes 8 and 9 hits the
  // deflated data while both headers stay valid.
  TBytes damaged = bytes;
  damaged[8] ^= 0xFF;
  damaged[9] ^= 0x55;
  // The marker is right but what follows is no zlib header. zlib wants the first two bytes, read
  // as a big-endian number, to be divisible by 31: "no" is 28271, which leaves 30, whereas 78 9C
  // is 30876 = 31 * 996.
  TBytes markerOnlyGarbage{0xDC, 0x7F, 0x41, 0x02, 'n', 'o', ' ', 'z', 'l', 'i', 'b'};
  // "" deflated: a zlib stream of no text.
  TBytes emptyText{0xDC, 0x7F, 0x41, 0x02, 0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
  // The reason is only the start of the expected message, so cases whose detail may vary can leave
  // it open.
  struct Case {
    const char* name;
    TBytes content;
    const char* reason;
  };
  // Each case is stopped at a different stage: inflating, finding any text, checking UTF-8,
  // parsing, and asking for an object at the top. Taking 9 bytes off the end removes zlib's 4-byte
  // checksum and 5 bytes of deflated data. In "latin1" the byte E4 would need continuation bytes
  // after it, but a quote follows.
  const Case cases[] = {
      {"truncated", TBytes(bytes.begin(), bytes.end() - 9), "its compressed data cannot be inflated (unexpected end of compressed data)"},
      {"halved", TBytes(bytes.begin(), bytes.begin() + bytes.size() / 2), "its compressed data cannot be inflated"},
      {"damaged", damaged, "its compressed data cannot be inflated ("},
      {"garbage", markerOnlyGarbage, "its compressed data cannot be inflated (incorrect header check)"},
      {"empty text", emptyText, "its compressed data holds no text"},
      {"empty", {}, "it is empty"},
      {"array", {'[', '1', ']'}, "its top-level value is no JSON object"},
      {"latin1", {'{', '"', 0xE4, '"', ':', '1', '}'}, "it is not UTF-8 text"},
      {"cut text", {'{', '"', 'a', '"', ':'}, "it is not valid JSON"},
  };
  for (const Case& c : cases) {
    const fs::path file = fFolder / (std::string(c.name) + ".tqp");
    WriteBytes(file, c.content);
    auto target = SampleAssembly();
    // The target otherwise equals the saved source, so this name is what would reveal a load that
    // went through in spite of the error.
    target->FMain->FName = "unchanged";
    const std::string before = Text(InstanceOf(*target));
    std::string error;
    EXPECT_FALSE(TPersistUtils::Object_LoadFromFile(file, InstanceOf(*target), cPersistOptionsNestedCreate,
                                                    TPersistInstanceBehavior::pibObject, &error))
        << c.name;
    // Calling rfind with position 0 tests for a prefix: the result is 0 only if the message starts
    // with this text.
    EXPECT_EQ(error.rfind("Cannot read the file \"" + file.string() + "\": " + c.reason, 0), 0u) << c.name << ": " << error;
    EXPECT_EQ(Text(InstanceOf(*target)), before) << c.name;
    std::unique_ptr<TJSONObject> json;
    EXPECT_FALSE(TPersistUtils::Json_LoadFromFile(file, json)) << c.name;
  }
  std::string error;
  TAssembly target;
  EXPECT_FALSE(TPersistUtils::Object_LoadFromFile(fFolder / "missing.tqp", InstanceOf(target),
                                                  cPersistOptionsNestedCreate, TPersistInstanceBehavior::pibObject,
                                                  &error));
  EXPECT_NE(error.find("it does not exist"), std::string::npos) << error;
  // A folder given as the file is refused with false, and the error argument may be left out.
  EXPECT_FALSE(TPersistUtils::Object_LoadFromFile(fFolder, InstanceOf(target), cPersistOptionsNestedCreate));
}

TEST_F(PersistFiles, ContentThatFailsToConvertLeavesTheTargetUnchanged) {
  const fs::path file = fFolder / "bad-kind.tqp";
  TJSONObject json;
  json.AddPair("FRenamed", std::make_unique<TJSONNumber>(99));
  auto main = std::make_unique<TJSONObject>();
  main->AddPair("FName", std::make_unique<TJSONString>("changed"));
  // 3000000000 exceeds 2147483647, the largest 32-bit signed value. FName stands before it, so a
  // loader that assigned values as it met them would leave "changed" in the target.
  main->AddPair("FCount", std::make_unique<TJSONNumber>(std::int64_t{3000000000}));  // beyond Integer
  json.AddPair("FMain", std::move(main));
  TPersistUtils::Json_SaveToFile(&json, file, cSaveOptionsCompressed);

  auto target = SampleAssembly();
  const std::string before = Text(InstanceOf(*target));
  // Unlike an unreadable file, which returns false, readable JSON with a value that does not fit
  // raises EConvertError.
  EXPECT_THROW(TPersistUtils::Object_LoadFromFile(file, InstanceOf(*target), cPersistOptionsNestedCreate), EConvertError);
  EXPECT_EQ(Text(InstanceOf(*target)), before);
}

TEST_F(PersistFiles, SavingReplacesTheFileAtomically) {
  const fs::path file = fFolder / "keep.xcfg";
  TJSONObject small;
  small.AddPair("v", std::make_unique<TJSONNumber>(1));
  TPersistUtils::Json_SaveToFile(&small, file, cSaveOptionsText);
  ::chmod(file.c_str(), 0600);
  const TBytes previous = ReadBytes(file);

  // A save that fails while writing (the file size limit is reached) leaves the previous file.
  TJSONObject big;
  big.AddPair("v", std::make_unique<TJSONString>(std::string(20000, 'x')));
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that the saving code can report.
  auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary process
  // could not raise it again and the old state could not be restored. The text of 20008 bytes is
  // well above 4096.
  struct rlimit limit = old;
  limit.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  // The outcome is kept in a flag and checked only after the limit and the handler are restored,
  // because both apply to the whole process and would disturb later writes.
  bool failed = false;
  try {
    TPersistUtils::Json_SaveToFile(&big, file, cSaveOptionsText);
  } catch (const EFileError& e) {
    failed = true;
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadBytes(file), previous);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(fFolder)) ++entries;
  EXPECT_EQ(entries, 1u);  // no temporary file left behind

  // A successful save replaces the content and keeps the permissions.
  TPersistUtils::Json_SaveToFile(&big, file, cSaveOptionsText);
  // The 8 extra bytes are the characters of {"v":""} around the 20000 letters.
  EXPECT_EQ(ReadBytes(file).size(), 20000u + 8u);
  struct stat st {};
  ::stat(file.c_str(), &st);
  // The mask drops the file type bits, leaving the permissions set by chmod above. A save that
  // puts a new file in place has to carry them over.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A folder in the way is an error, not a lost folder.
  fs::create_directories(fFolder / "folder.xcfg");
  EXPECT_THROW(TPersistUtils::Json_SaveToFile(&small, fFolder / "folder.xcfg", cSaveOptionsText), EFileError);
  EXPECT_TRUE(fs::is_directory(fFolder / "folder.xcfg"));
}

TEST_F(PersistFiles, DocumentsLoadedWithAnEngineBelongToIt) {
  const fs::path file = fFolder / "doc.json";
  WriteText(file, R"({"FName":"n","FKind":"ckBlue"})");
  TJsonPersist persist;
  // A plain pointer that is not deleted here: the proxy belongs to the engine, so it may be used
  // only while persist exists.
  TJsonObjectProxy* proxy = nullptr;
  ASSERT_TRUE(TPersistUtils::Json_LoadFromFile(file, &persist, proxy));
  EXPECT_EQ(proxy->GetValueOrDefault("FName", ""), "n");
  EXPECT_EQ(proxy->GetValueOrDefault("FKind", TypeOf<TColorKind>()).As<TColorKind>(), TColorKind::ckBlue);
  // The given default comes back only because the pair is missing; for the pairs that exist, the
  // stored text is converted to the requested type.
  EXPECT_EQ(proxy->GetValueOrDefault("FMissing", TypeOf<int>(), TValue::From(-1)).As<int>(), -1);
  // Without an engine there is nothing to own the document, so loading fails and also clears the
  // pointer left from the earlier call.
  EXPECT_FALSE(TPersistUtils::Json_LoadFromFile(file, nullptr, proxy));
  EXPECT_EQ(proxy, nullptr);
}

TEST_F(PersistFiles, CutOrScrambledFilesNeverCrashTheReader) {
  const auto source = SampleAssembly();
  for (TPersistSaveOptions options : {cSaveOptionsText, cSaveOptionsCompressed}) {
    TMemoryStream whole;
    TPersistUtils::Object_SaveToStream(InstanceOf(*source), &whole, cPersistOptionsNested, options);
    const TBytes bytes = whole.Bytes();
    // The seed is fixed and the sequence of mt19937 is laid down by the C++ standard, so every run
    // tries the same inputs and a failure can be repeated.
    std::mt19937 random(17);
    for (int round = 0; round < 400; ++round) {
      TBytes input = bytes;
      if (round < 200) {
        // The remainder is at most size - 1, so the input is always shorter than the whole and may
        // be empty.
        input.resize(random() % bytes.size());  // cut anywhere
      } else {
        // Between one and four bytes are overwritten with random values; the length stays the
        // same.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
          input[random() % input.size()] = static_cast<std::uint8_t>(random());
      }
      TMemoryStream stream(input);
      TAssembly target;
      try {
        // The result is ignored on purpose, since some changed inputs still load. The test fails
        // only on a crash or an exception outside the two types caught below.
        TPersistUtils::Object_LoadFromStream(&stream, InstanceOf(target), cPersistOptionsNestedCreate);
      } catch (const EConvertError&) {
        // a value that does not convert is refused with its error
      } catch (const persistence::Exception&) {
      }
    }
  }
}

TEST(PersistUtilsBase64, WholeStreamInLinesOf76) {
  TBytes bytes(60);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  TMemoryStream source(bytes);
  // The position is put at the end to show that the whole stream is encoded, wherever it stands.
  source.SetPosition(source.Size());
  const std::string text = TPersistUtils::Stream_SaveToBase64String(&source);
  // 60 / 3 * 4 = 80 characters without padding. The one break after 76 adds two, and no break
  // follows the last 4 characters.
  ASSERT_EQ(text.size(), 80u + 2u);  // 60 bytes are 80 characters, broken after 76
  EXPECT_EQ(text.substr(76, 2), "\r\n");
  EXPECT_EQ(TPersistUtils::Stream_SaveToBase64String(nullptr), "");
  TMemoryStream empty;
  EXPECT_EQ(TPersistUtils::Stream_SaveToBase64String(&empty), "");

  TMemoryStream target;
  // The two bytes written first show that decoding continues at the target's position and does not
  // clear it. Decoding also has to skip the line break in the text.
  target.Write("ab", 2);
  ASSERT_TRUE(TPersistUtils::Stream_LoadFromBase64String(text, &target));
  TBytes expected{'a', 'b'};
  expected.insert(expected.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(target.Bytes(), expected);
  EXPECT_FALSE(TPersistUtils::Stream_LoadFromBase64String(text, nullptr));
  // The blank and the exclamation mark are not in the Base64 alphabet, so the text is refused with
  // false.
  EXPECT_FALSE(TPersistUtils::Stream_LoadFromBase64String("no base64!", &target));
}

}  // namespace
}  // namespace persistence::legacy
