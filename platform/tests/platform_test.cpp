/*
 * Tests for the platform layer: text conversion between UTF-8 and UTF-16, well-known folders,
 * starting programs, ELF file versions, shared libraries, GUID text and dates. Most cases compare
 * a call with a fixed expected result. Others need real surroundings, so they point HOME and the
 * XDG variables at a temporary folder, start a shell script, or read the running test program
 * itself. Changes to the environment are undone when their scope ends, which keeps one test from
 * influencing the next.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <regex>
#include <thread>

#include "platform/date_time.h"
#include "platform/directories.h"
#include "platform/dynamic_library.h"
#include "platform/file_version.h"
#include "platform/guid.h"
#include "platform/shell.h"
#include "platform/wide_string.h"
#include "temp_folder.h"

// The FileVersion test reads these four numbers back out of the running program, so the two places
// must change together.
SUITE_FILE_VERSION(3, 14, 0, 4711);

namespace {

using platform::test::TTempFolder;

// Sets an environment variable for the lifetime of the object. Objects for the same variable may
// be nested, since each restores the value it found.
class TEnvVar {
 public:
  // The old value is copied before setenv, because the pointer from getenv may no longer be valid
  // once the variable changes.
  TEnvVar(const char* name, const std::string& value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was unset is removed again rather than left empty, as programs can tell the
  // two apart.
  ~TEnvVar() {
    if (FOld) ::setenv(FName, FOld->c_str(), 1);
    else ::unsetenv(FName);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* FName;
  // Empty optional: the variable did not exist before. An existing but empty variable is held as
  // an empty string.
  std::optional<std::string> FOld;
};

TEST(WideString, RoundTripsAndReplacesMalformedInput) {
  const std::string text = "Bestätigen \xF0\x9D\x84\x9E ok";  // with a character outside the BMP
  const std::u16string wide = platform::Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"Bestätigen \U0001D11E ok");
  EXPECT_EQ(platform::Utf16ToUtf8(wide), text);
  // A truncated sequence, an overlong form and an encoded surrogate each become U+FFFD.
  EXPECT_EQ(platform::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  // One replacement per byte: C0 can never begin a valid sequence, and AF is then a continuation
  // byte without a lead.
  EXPECT_EQ(platform::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
  // These bytes would encode D800. After ED only 80 to 9F may follow, so A0 does not continue it
  // and all three bytes are replaced singly.
  EXPECT_EQ(platform::Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
  // The closing 0 is the terminator: WideToUtf8 gets a bare pointer and no length.
  const char16_t lone[] = {u'x', 0xD800, u'y', 0};
  EXPECT_EQ(platform::WideToUtf8(lone), "x\xEF\xBF\xBDy");
  EXPECT_EQ(platform::WideToUtf8(nullptr), "");

  char16_t* copy = platform::AllocWideString(u"Fehler");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::u16string_view(copy), u"Fehler");
  platform::FreeWideString(copy);
}

// The wide text a library boundary receives is the same, code unit for code unit, whether it
// is made directly from UTF-8 or through a UTF-16 string first.
TEST(WideString, AllocatedFromUtf8AsThroughAWideString) {
  const struct {
    std::string Utf8;
    std::u16string Wide;
  } cases[] = {
      {"", u""},
      {"{\"FName\":\"M12\"}", u"{\"FName\":\"M12\"}"},
      {"Bestätigen", u"Bestätigen"},                 // C3 A4: one unit
      {"\xE2\x82\xAC", u"\u20AC"},                    // the euro sign: three bytes, one unit
      {"\xF0\x9D\x84\x9E", u"\U0001D11E"},             // four bytes: a surrogate pair
      {"a\xC3", u"a\uFFFD"},                          // truncated at the end
      {"\xC0\xAFz", u"\uFFFD\uFFFDz"},                 // overlong: each byte replaced
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},          // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xFF", u"\uFFFD"},                            // no lead byte
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(platform::Utf8ToUtf16(c.Utf8), c.Wide);
    char16_t* direct = platform::AllocWideStringFromUtf8(c.Utf8);
    ASSERT_NE(direct, nullptr);
    // The view is given its length, so this compares the units alone and the terminator is checked
    // separately below.
    EXPECT_EQ(std::u16string_view(direct, c.Wide.size()), c.Wide);
    EXPECT_EQ(direct[c.Wide.size()], u'\0');
    platform::FreeWideString(direct);
  }
}

// ASCII goes through the conversions in blocks: a character outside it is converted the same at
// every place against those blocks, in both directions.
TEST(WideString, EveryPlaceAgainstTheAsciiBlocks) {
  const struct {
    std::string Utf8;
    std::u16string Wide;
    std::string Back;  // the UTF-8 of Wide
  } cases[] = {
      {"\xC3\xA4", u"\u00E4", "\xC3\xA4"},
      {"\xE2\x82\xAC", u"\u20AC", "\xE2\x82\xAC"},
      {"\xF0\x9D\x84\x9E", u"\U0001D11E", "\xF0\x9D\x84\x9E"},
      {"\xFF", u"\uFFFD", "\xEF\xBF\xBD"},
      {"\x7F", u"\u007F", "\x7F"},
  };
  for (const auto& c : cases) {
    // Up to 17 leading units put the character at every offset within a block of 4, 8 or 16, and
    // past its end. The trailing counts lie around 4 and 8, so the rest after the character is
    // both shorter and longer than such a block.
    for (std::size_t before = 0; before <= 17; ++before) {
      for (std::size_t after : {0u, 1u, 3u, 4u, 5u, 8u, 9u}) {
        SCOPED_TRACE(testing::Message() << c.Back << ", " << before << " before, " << after << " after");
        const std::string utf8 = std::string(before, 'a') + c.Utf8 + std::string(after, 'b');
        const std::u16string wide = std::u16string(before, u'a') + c.Wide + std::u16string(after, u'b');
        EXPECT_EQ(platform::Utf8ToUtf16(utf8), wide);
        char16_t* direct = platform::AllocWideStringFromUtf8(utf8);
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(std::u16string_view(direct), wide);
        platform::FreeWideString(direct);
        // Back differs from Utf8 only for the byte FF: its replacement U+FFFD comes back as EF BF
        // BD, not as the original byte.
        EXPECT_EQ(platform::Utf16ToUtf8(wide), std::string(before, 'a') + c.Back + std::string(after, 'b'));
      }
    }
  }
  // A lone surrogate and a NUL inside the text, at every place.
  for (std::size_t before = 0; before <= 9; ++before) {
    // The surrogate is followed by y, which cannot complete a pair, so it alone is replaced and yz
    // must survive.
    std::u16string wide = std::u16string(before, u'x') + u'\xD800' + u"yz";
    EXPECT_EQ(platform::Utf16ToUtf8(wide), std::string(before, 'x') + "\xEF\xBF\xBDyz") << before;
    // Passed as a bare pointer, the text ends at the inner NUL: with 3 units before it the result
    // is xxx, and yz is dropped.
    wide = std::u16string(before, u'x') + u'\0' + u"yz";
    EXPECT_EQ(platform::WideToUtf8(wide.c_str()), std::string(before, 'x')) << before;
  }
}

// The length of a wide text is found a word at a time: every start and end within a word, and
// units whose bits look like a zero's neighbours (0x0001, 0x8000, 0xFFFF, 0x0100).
TEST(WideString, LengthAtEveryStartAndEnd) {
  const char16_t units[] = {u'a', 0x0001, 0x8000, 0xFFFF, 0x0100, 0x7FFF, u'\u00E4', 0x8001};
  // With the buffer aligned to 8 bytes, start 0 to 3 is exactly the position of the first 2-byte
  // unit within a word. The furthest terminator is at 3 + 40 = 43, inside the 64 units.
  alignas(8) char16_t buffer[64];
  for (std::size_t start = 0; start < 4; ++start)
    for (std::size_t length = 0; length <= 40; ++length) {
      // As 5 and 8 share no factor, any eight units in a row include all eight patterns, and
      // length shifts where they fall. For length 1 the only unit is units[1], 0x0001.
      for (std::size_t i = 0; i < length; ++i) buffer[start + i] = units[(i * 5 + length) % 8];
      buffer[start + length] = u'\0';
      // Non-zero filler overwrites zeros of earlier rounds, so the terminator just written is the
      // only zero from start onwards.
      for (std::size_t i = start + length + 1; i < 64; ++i) buffer[i] = u'x';
      EXPECT_EQ(platform::WideStringView(buffer + start).size(), length) << start << ", " << length;
    }
  EXPECT_EQ(platform::WideStringView(nullptr).size(), 0u);
}

TEST(Directories, ProgramAndXdgFolders) {
  const std::string dir = platform::ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(std::filesystem::path(dir + platform::ProgramFile().filename().string()), platform::ProgramFile());
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::ProgramFile()));
  EXPECT_EQ(platform::CommonAppDataDirectory(), dir + "var/");

  TTempFolder temp;
  TEnvVar home("HOME", temp.Path().string());
  {
    // The inner scope removes this value again before the absolute one is set below.
    TEnvVar relative("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
    EXPECT_EQ(platform::XdgConfigHome(), temp.Path() / ".config");
    EXPECT_EQ(platform::XdgDataHome(), temp.Path() / ".local" / "share");
    EXPECT_EQ(platform::UserDocumentsDirectory(), temp.Path());  // no Documents folder yet
    std::filesystem::create_directories(temp / "Documents");
    EXPECT_EQ(platform::UserDocumentsDirectory(), temp / "Documents");
  }
  TEnvVar config("XDG_CONFIG_HOME", (temp / "cfg").string());
  TTempFolder::Write(temp / "cfg/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  // The entry in user-dirs.dirs wins over the existing Documents folder, with $HOME expanded,
  // although Dokumente was never created.
  EXPECT_EQ(platform::UserDocumentsDirectory(), std::filesystem::path(temp.Path().string() + "/Dokumente"));
}

TEST(Directories, PrivateTempFolderIsOnlyOurs) {
  const auto dir = platform::PrivateTempDirectory();
  EXPECT_EQ(platform::PrivateTempDirectory(), dir);
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a folder would fail the directory check.
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  EXPECT_EQ(dir.parent_path(), std::filesystem::temp_directory_path());
}

TEST(Shell, SplitsParametersLikeACommandLine) {
  using V = std::vector<std::string>;
  // Backslashes are literal unless they stand before a quote. In a\\"b c" the two become one and
  // the quote still opens, giving a\b c; in \" the quote itself is literal. Quotes join with the
  // text around them, and an empty pair yields one empty argument where empty text yields none.
  const struct {
    const char* text;
    V args;
  } cases[] = {
      {"-started \"/opt/Velk World/AnchorStudio\"", V{"-started", "/opt/Velk World/AnchorStudio"}},
      {"  a   b\t c ", V{"a", "b", "c"}},
      {"\"\"", V{""}},
      {"a\"b c\"d", V{"ab cd"}},
      {"\\\\server\\share", V{"\\\\server\\share"}},
      {"\"a\\\"b\"", V{"a\"b"}},
      {"a\\\\\"b c\"", V{"a\\b c"}},
      {"", V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SplitParameters(c.text), c.args) << c.text;
}

TEST(Shell, StartsTheProgramDetachedWithItsArguments) {
  TTempFolder temp;
  const auto script = temp / "Update Agent";
  const auto out = temp / "args.txt";
  // The script writes to a .tmp name and then renames it, so the args file appears only when
  // complete. The wait below tests mere existence and could otherwise read half the output.
  TTempFolder::Write(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" + out.string() +
                                 ".tmp\"\nmv \"" + out.string() + ".tmp\" \"" + out.string() + "\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  ASSERT_TRUE(platform::ShellOpen(script, "-closed \"/opt/Velk World/AnchorStudio\""));
  // Polls for at most 500 times 10 ms, about 5 seconds, since the test has no handle on the
  // detached process to wait for.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(TTempFolder::Read(out), "[-closed]\n[/opt/Velk World/AnchorStudio]\n");
}

TEST(FileVersion, ReadsTheVersionSectionOfElfFiles) {
  const auto v = platform::ReadFileVersion(platform::ProgramFile());
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(*v, (std::array<std::uint16_t, 4>{3, 14, 0, 4711}));

  TTempFolder temp;
  TTempFolder::Write(temp / "text.txt", "not a program");
  EXPECT_FALSE(platform::ReadFileVersion(temp / "text.txt"));
  EXPECT_FALSE(platform::ReadFileVersion(temp / "missing"));
  // A cut-off copy of this program: the section table is gone.
  std::string head(4096, '\0');
  std::ifstream(platform::ProgramFile(), std::ios::binary).read(head.data(), 4096);
  TTempFolder::Write(temp / "cut", head);
  EXPECT_FALSE(platform::ReadFileVersion(temp / "cut"));
}

TEST(DynamicLibrary, LoadsResolvesAndReportsFailures) {
  platform::TDynamicLibrary lib;
  EXPECT_FALSE(lib.Load("/nonexistent/libnothing.so"));
  EXPECT_FALSE(lib.LastError().empty());
  // After a failed load no library is held, so even a common name resolves to null.
  EXPECT_EQ(lib.Symbol("cos"), nullptr);

  ASSERT_TRUE(lib.Load("libm.so.6")) << lib.LastError();
  auto cosine = lib.Function<double (*)(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(lib.Symbol("NoSuchExport"), nullptr);
  EXPECT_NE(lib.LastError().find("NoSuchExport"), std::string::npos);

  platform::TDynamicLibrary moved(std::move(lib));
  EXPECT_TRUE(moved.IsLoaded());
  // Reading lib after the move is intended: the moved-from object must report that it holds
  // nothing.
  EXPECT_FALSE(lib.IsLoaded());
  moved.Unload();
  EXPECT_FALSE(moved.IsLoaded());
}

TEST(Guid, TextFormAndRandomness) {
  // The fixed 4 is the version digit of a random UUID, and 8, 9, A or B carries its variant bits.
  // Braces and upper case are part of the expected form.
  const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
  const std::string a = platform::CreateGuidText(), b = platform::CreateGuidText();
  EXPECT_TRUE(std::regex_match(a, form)) << a;
  EXPECT_NE(a, b);
}

TEST(DateTime, DaysSinceTheEndOf1899) {
  // Day 0 is 30 December 1899, so the 31st is day 1 and 1 January 1900 is day 2.
  EXPECT_EQ(platform::EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(platform::EncodeDate(1900, 1, 1), 2.0);
  // 1900-01-01 is day 2; 100 years to 2000-01-01 hold 24 leap days (1900 is none): 2 + 36524.
  EXPECT_EQ(platform::EncodeDate(2000, 1, 1), 36526.0);
  const double today = platform::CurrentDate();
  // A whole number means the date carries no time of day, which would show as a fraction.
  EXPECT_EQ(today, std::floor(today));
  EXPECT_GT(today, platform::EncodeDate(2024, 1, 1));
}

}  // namespace
