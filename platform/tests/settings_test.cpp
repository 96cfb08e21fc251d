#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/directories.h"
#include "platform/product_database_key.h"
#include "platform/registry.h"
#include "platform/settings_file.h"
#include "temp_folder.h"

namespace {

using platform::ESettingsError;
using platform::TRegistry;
using platform::TRootKey;
using platform::test::TTempFolder;

class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    FFiles = {FTemp / "config/VelkWorld/settings.json", FTemp / "install/etc/settings.json"};
    platform::OverrideSettingsFiles(FFiles);
    FPrevious = platform::SetSettingsProblemHandler([this](const std::string& m) { FProblems.push_back(m); });
  }
  void TearDown() override {
    platform::OverrideSettingsFiles(std::nullopt);
    platform::SetSettingsProblemHandler(FPrevious);
  }
  TTempFolder FTemp;
  platform::TSettingsFiles FFiles;
  std::vector<std::string> FProblems;
  platform::TSettingsProblemHandler FPrevious;
};

TEST_F(SettingsStore, ValuesRoundTripWithTheirTypes) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld\\AnchorEngine", true));
  reg.WriteInteger("WindowWidth", -1280);
  reg.WriteString("OpenProjectPath", "/home/u/Projekte/Brücke");
  reg.WriteBool("WindowMaximized", true);
  reg.WriteDateTime("Date", 45000.75);
  reg.WriteBinaryData("Raw", {0x00, 0xff, 0x10});
  reg.CloseKey();

  // A second cursor reads what is in the file now; key and names are case-insensitive and
  // the trailing delimiter of a key path does not matter.
  TRegistry again;
  ASSERT_TRUE(again.OpenKey("software\\velkworld\\anchorengine\\", false));
  EXPECT_EQ(again.ReadInteger("windowwidth"), -1280);
  EXPECT_EQ(again.ReadString("OpenProjectPath"), "/home/u/Projekte/Brücke");
  EXPECT_EQ(again.ReadBool("WindowMaximized"), true);
  EXPECT_EQ(again.ReadDateTime("Date"), 45000.75);
  EXPECT_EQ(again.ReadBinaryData("Raw"), (std::vector<std::uint8_t>{0x00, 0xff, 0x10}));
  EXPECT_EQ(again.ReadInteger("Missing"), std::nullopt);
  EXPECT_FALSE(again.ValueExists("Missing"));

  // Booleans are the integer form, as the registry keeps them.
  EXPECT_EQ(again.ReadInteger("WindowMaximized"), 1);
  // Rewriting a value keeps the spelling it was first written with.
  again.WriteInteger("WINDOWWIDTH", 800);
  const std::string text = TTempFolder::Read(FFiles.User);
  EXPECT_NE(text.find("\"WindowWidth\": 800"), std::string::npos) << text;
  EXPECT_TRUE(again.DeleteValue("windowWidth"));
  EXPECT_FALSE(again.ValueExists("WindowWidth"));
}

TEST_F(SettingsStore, AValueOfAnotherTypeIsReported) {
  TTempFolder::Write(FFiles.User, R"({"Software\\VelkWorld": {
      "Text": "1024", "Big": 4294967296, "Float": 1.5, "Date": {"binary": "0001"}, "Hex": {"binary": "zz"}}})");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", false));
  EXPECT_THROW(reg.ReadInteger("Text"), ESettingsError);
  EXPECT_THROW(reg.ReadInteger("Big"), ESettingsError);
  EXPECT_THROW(reg.ReadInteger("Float"), ESettingsError);
  EXPECT_THROW(reg.ReadString("Big"), ESettingsError);
  EXPECT_THROW(reg.ReadDateTime("Date"), ESettingsError);  // two bytes, not eight
  EXPECT_THROW(reg.ReadBinaryData("Hex"), ESettingsError);
  try {
    reg.ReadInteger("Text");
  } catch (const ESettingsError& e) {
    EXPECT_STREQ(e.what(), "Invalid data type for 'Text'");
  }
  EXPECT_TRUE(FProblems.empty());

  // A reader with a default takes such a value for a missing one and hears of it once.
  EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadInteger, "Text"), std::nullopt);
  EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadInteger, "Text"), std::nullopt);
  EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadString, "Text"), "1024");
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_NE(FProblems[0].find("holds a value of the wrong type for \"Text\" under Software\\VelkWorld;"),
            std::string::npos)
      << FProblems[0];
  reg.WriteString("Text", "1024");
  EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadInteger, "Text"), std::nullopt);
  EXPECT_EQ(FProblems.size(), 2u);
}

// A name given twice in an object of the file: the first value is taken (as the project files
// take it), not the last that the parser would keep, and the file is named once with each place
// and the value used.
TEST_F(SettingsStore, ANameGivenTwiceTakesTheFirstAndIsReported) {
  TTempFolder::Write(FFiles.User, R"({"Software\\VelkWorld": {"Text": "first", "Number": 1, "Text": "second"},
      "Software\\VelkWorld": {"Other": 2}})");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", false));
  EXPECT_EQ(reg.ReadString("Text"), "first");
  EXPECT_EQ(reg.ReadInteger("Number"), 1);
  EXPECT_FALSE(reg.ValueExists("Other"));
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_EQ(FProblems[0], "The settings file " + FFiles.User.string() +
                              " gives a name more than once; the first is used: \"Software\\VelkWorld\" > \"Text\" = "
                              "\"first\"; \"Software\\VelkWorld\" = {\"Text\":\"first\",\"Number\":1}.");
}

// The store's integers are the registry's 32-bit signed integers (Booleans their integer form). A
// number beyond that type cannot be read: it is of the wrong type, reported, and its reader takes
// its default. The parser keeps numbers above the signed 64-bit range as unsigned; read as signed
// they once wrapped round, so 18446744073709551615 read as -1 and as true.
TEST_F(SettingsStore, NumbersBeyondTheIntegerTypeAreOfTheWrongType) {
  struct TCase {
    const char* Stored;                // the number as written in the file
    std::optional<std::int32_t> Read;  // nullopt: beyond the type
  };
  const TCase cases[] = {
      // The limits of the type and the numbers around zero still read.
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"0", 0},
      {"-1", -1},
      {"1", 1},
      // Beyond the 32-bit signed range, on either side.
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967295", std::nullopt},  // the unsigned 32-bit maximum
      {"4294967296", std::nullopt},
      // The signed 64-bit limits.
      {"9223372036854775807", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      // Unsigned 64-bit numbers that wrapped round into the 32-bit range: to -1, -2 and INT32_MIN.
      {"9223372036854775808", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"18446744073709551614", std::nullopt},
      {"18446744071562067968", std::nullopt},
      // Beyond every integer type: the parser keeps it as a fraction.
      {"18446744073709551616", std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    FProblems.clear();
    TTempFolder::Write(FFiles.User, std::string(R"({"Software\\VelkWorld": {"Number": )") + c.Stored + "}}");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\VelkWorld"));
    if (c.Read) {
      EXPECT_EQ(reg.ReadInteger("Number"), *c.Read);
      EXPECT_EQ(reg.ReadBool("Number"), *c.Read != 0);
      EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadInteger, "Number"), *c.Read);
      EXPECT_TRUE(FProblems.empty()) << ::testing::PrintToString(FProblems);
      continue;
    }
    EXPECT_THROW(reg.ReadInteger("Number"), ESettingsError);
    EXPECT_THROW(reg.ReadBool("Number"), ESettingsError);
    EXPECT_TRUE(FProblems.empty());
    // A reader with a default takes it for a missing value, and the user hears of it.
    EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadInteger, "Number"), std::nullopt);
    EXPECT_EQ(reg.ReadOrReport(&TRegistry::ReadBool, "Number"), std::nullopt);
    if (FProblems.size() != 1u) {
      ADD_FAILURE() << ::testing::PrintToString(FProblems);
      continue;
    }
    EXPECT_NE(FProblems[0].find("holds a value of the wrong type for \"Number\" under Software\\VelkWorld;"),
              std::string::npos)
        << FProblems[0];
  }
}

TEST_F(SettingsStore, ReadingNeverWritesAndKeysOpenOnlyWhenAsked) {
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\VelkWorld", false));
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\VelkWorld"));
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", true));
  EXPECT_EQ(reg.ReadString("LanguageDll"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(FFiles.User));
  EXPECT_FALSE(reg.KeyExists("Software\\VelkWorld"));
}

TEST_F(SettingsStore, ReadOnlyKeysAndClosedCursorsRefuseWrites) {
  TTempFolder::Write(FFiles.Machine, R"({"Software\\VelkWorld": {"LanguageID": 1031}})");
  TRegistry reg(TRootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\VelkWorld\\"));
  EXPECT_EQ(reg.ReadInteger("LanguageID"), 1031);
  EXPECT_THROW(reg.WriteInteger("LanguageID", 1033), ESettingsError);
  reg.CloseKey();
  EXPECT_THROW(reg.WriteInteger("LanguageID", 1033), ESettingsError);
  EXPECT_EQ(TTempFolder::Read(FFiles.Machine), R"({"Software\\VelkWorld": {"LanguageID": 1031}})");

  // A hand-written key path with outer delimiters is the same key.
  TTempFolder::Write(FFiles.Machine, R"({"\\Software\\VelkWorld\\": {"InstallDir": "/opt/velk"}})");
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\VelkWorld"));
  EXPECT_EQ(reg.ReadString("InstallDir"), "/opt/velk");
}

TEST_F(SettingsStore, UserFileIsPrivateAndReplacedAtomically) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", true));
  reg.WriteInteger("LanguageID", 1036);
  struct stat st {};
  ASSERT_EQ(::stat(FFiles.User.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(FFiles.User.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Only the file and its lock remain in the folder: no temporary file is left behind.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(FFiles.User.parent_path()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".settings.json.lock", "settings.json"}));
}

TEST_F(SettingsStore, DamagedFileIsReportedFallsBackAndIsKept) {
  const std::string damaged = R"({"Software\\VelkWorld": {"LanguageID": 1031)";  // cut off
  TTempFolder::Write(FFiles.User, damaged);
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey("Software\\VelkWorld", false));
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", true));
  EXPECT_EQ(reg.ReadInteger("LanguageID"), std::nullopt);
  EXPECT_EQ(reg.ReadInteger("LanguageID"), std::nullopt);
  ASSERT_EQ(FProblems.size(), 1u);  // reported once, not at every read
  EXPECT_NE(FProblems[0].find("is damaged (not valid JSON)"), std::string::npos) << FProblems[0];
  EXPECT_EQ(TTempFolder::Read(FFiles.User), damaged);

  reg.WriteInteger("LanguageID", 1033);
  ASSERT_EQ(FProblems.size(), 2u);
  EXPECT_NE(FProblems[1].find("was kept as"), std::string::npos) << FProblems[1];
  auto kept = FFiles.User;
  kept += ".damaged";
  EXPECT_EQ(TTempFolder::Read(kept), damaged);
  EXPECT_EQ(reg.ReadInteger("LanguageID"), 1033);

  // A second damage keeps the first copy and uses the next free name.
  TTempFolder::Write(FFiles.User, "[1, 2]");
  EXPECT_EQ(reg.ReadInteger("LanguageID"), std::nullopt);
  reg.WriteInteger("LanguageID", 1031);
  auto kept2 = FFiles.User;
  kept2 += ".damaged.1";
  EXPECT_EQ(TTempFolder::Read(kept), damaged);
  EXPECT_EQ(TTempFolder::Read(kept2), "[1, 2]");
  EXPECT_EQ(FProblems.size(), 4u);
}

// A user whose settings file is a link (to a folder of his own settings, say) keeps the link: a
// write replaces the file it leads to, and a damaged file is kept beside that file.
TEST_F(SettingsStore, AWriteThroughALinkedSettingsFileKeepsTheLink) {
  namespace fs = std::filesystem;
  const fs::path target = FTemp / "dotfiles/velk/settings.json";
  TTempFolder::Write(target, R"({"Software\\VelkWorld": {"LanguageID": 1031}})");
  ::chmod(target.c_str(), 0600);
  fs::create_directories(FFiles.User.parent_path());
  fs::create_symlink("../../dotfiles/velk/settings.json", FFiles.User);

  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", false));
  EXPECT_EQ(reg.ReadInteger("LanguageID"), 1031);
  reg.WriteInteger("LanguageID", 1036);
  EXPECT_TRUE(fs::is_symlink(FFiles.User));
  EXPECT_EQ(fs::read_symlink(FFiles.User), "../../dotfiles/velk/settings.json");
  EXPECT_NE(TTempFolder::Read(target).find("\"LanguageID\": 1036"), std::string::npos) << TTempFolder::Read(target);
  EXPECT_EQ(reg.ReadInteger("LanguageID"), 1036);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));

  const std::string damaged = R"({"Software\\VelkWorld": {"LanguageID": 1031)";
  TTempFolder::Write(target, damaged);
  EXPECT_EQ(reg.ReadInteger("LanguageID"), std::nullopt);
  reg.WriteInteger("LanguageID", 1033);
  EXPECT_TRUE(fs::is_symlink(FFiles.User));
  auto kept = fs::canonical(target);
  kept += ".damaged";
  EXPECT_EQ(TTempFolder::Read(kept), damaged);
  EXPECT_EQ(reg.ReadInteger("LanguageID"), 1033);
  ASSERT_EQ(FProblems.size(), 2u) << ::testing::PrintToString(FProblems);
  EXPECT_NE(FProblems[1].find("it was kept as " + kept.string()), std::string::npos) << FProblems[1];
  // Nothing but the link and its lock beside the link; the file and its damaged copy beside it.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(FFiles.User.parent_path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".settings.json.lock", "settings.json"}));
  names.clear();
  for (const auto& e : fs::directory_iterator(target.parent_path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "settings.json.damaged"}));
}

TEST_F(SettingsStore, StructureErrorsCountAsDamage) {
  for (const char* text : {"", "null", "\"text\"", R"({"Software\\VelkWorld": 5})", "{\"a\": {}} trailing"}) {
    FProblems.clear();
    TTempFolder::Write(FFiles.Machine, text);
    TRegistry reg(TRootKey::LocalMachine);
    EXPECT_FALSE(reg.KeyExists("Software\\VelkWorld")) << text;
    EXPECT_EQ(FProblems.size(), 1u) << text;
  }
}

// A value nested 100 000 deep (200 kB, under the size cap) once overflowed the stack of every
// settings read: the file now counts as damaged before any tree is built.
TEST_F(SettingsStore, DeeplyNestedFileIsDamagedNotACrash) {
  const std::string deep = TTempFolder::Read(std::filesystem::path(SUITE_SOURCE_DIR) / "platform/tests/fixtures/deep_settings.json");
  ASSERT_GT(deep.size(), 200000u);
  TTempFolder::Write(FFiles.User, deep);
  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists("Software\\VelkWorld"));
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_NE(FProblems[0].find("is damaged (it is nested deeper than 8 levels)"), std::string::npos) << FProblems[0];

  // Shallow containers where a scalar belongs are of the wrong type, never copied whole.
  TTempFolder::Write(FFiles.User, R"({"Software\\VelkWorld": {"LanguageID": [[[1]]], "Date": {"binary": [1]}}})");
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\VelkWorld"));
  EXPECT_THROW(reg.ReadInteger("LanguageID"), ESettingsError);
  EXPECT_THROW(reg.ReadString("LanguageID"), ESettingsError);
  EXPECT_THROW(reg.ReadBinaryData("Date"), ESettingsError);
}

// Only a file that was read and does not parse is damaged. One that cannot be read (here a
// link that loops, which fails even for root) reads as defaults, and writes fail and leave it.
TEST_F(SettingsStore, UnreadableFileFailsWritesAndIsLeftAlone) {
  std::filesystem::create_directories(FFiles.User.parent_path());
  std::filesystem::create_symlink(FFiles.User.filename(), FFiles.User);
  TRegistry reg;
  EXPECT_FALSE(reg.KeyExists("Software\\VelkWorld"));
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_NE(FProblems[0].find("cannot be read"), std::string::npos) << FProblems[0];
  ASSERT_TRUE(reg.OpenKey("Software\\VelkWorld", true));
  try {
    reg.WriteInteger("LanguageID", 1033);
    FAIL() << "the write must fail";
  } catch (const ESettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot read the settings file"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(FFiles.User));
  auto kept = FFiles.User;
  kept += ".damaged";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(kept)));
}

// The settings files the fuzzer keeps: each reads as values or defaults, and a read of a value of
// another type raises the store's error; nothing else happens.
TEST_F(SettingsStore, FuzzFixturesReadAsValuesOrDefaults) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("fixtures/fuzz/platform_settings_fuzz")) {
    SCOPED_TRACE(entry.path().filename().string());
    TTempFolder::Write(FFiles.User, TTempFolder::Read(entry.path()));
    const platform::TSettingsJson root = platform::TSettingsFile(FFiles.User, true).Load();
    TRegistry reg;
    for (auto it = root.begin(); it != root.end(); ++it) {
      ASSERT_TRUE(reg.OpenKeyReadOnly(it.key()));
      for (auto value = it.value().begin(); value != it.value().end(); ++value) {
        try { reg.ReadInteger(value.key()); } catch (const ESettingsError&) {}
        try { reg.ReadString(value.key()); } catch (const ESettingsError&) {}
        try { reg.ReadBinaryData(value.key()); } catch (const ESettingsError&) {}
      }
    }
    ++files;
  }
  EXPECT_GT(files, 0u);
}

TEST_F(SettingsStore, ProductDatabaseKeyFromSettingOrKeyFile) {
  const std::string key(64, 'a');
  EXPECT_EQ(platform::ProductDatabaseKeyFile(), FFiles.Machine.parent_path() / "product-db.key");
  try {
    platform::GetProductDatabaseKey();
    FAIL() << "no key is set up";
  } catch (const ESettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("product-db.key is missing"), std::string::npos) << e.what();
  }
  TTempFolder::Write(platform::ProductDatabaseKeyFile(), key + "\n");
  EXPECT_EQ(platform::GetProductDatabaseKey(), key);

  const std::string setting(64, 'b');
  TTempFolder::Write(FFiles.Machine, R"({"Software\\VelkWorld": {"ProductDatabaseKey": ")" + setting + "\"}}");
  EXPECT_EQ(platform::GetProductDatabaseKey(), setting);

  // A setting of another type is passed over for the key file, and reported.
  TTempFolder::Write(FFiles.Machine, R"({"Software\\VelkWorld": {"ProductDatabaseKey": 64}})");
  EXPECT_EQ(platform::GetProductDatabaseKey(), key);
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_NE(FProblems[0].find("wrong type for \"ProductDatabaseKey\""), std::string::npos) << FProblems[0];

  // A file without a key says so, in words, whether it holds blanks or nothing at all.
  TTempFolder::Write(FFiles.Machine, "{}");
  for (const char* text : {" \n", ""}) {
    SCOPED_TRACE(::testing::PrintToString(text));
    TTempFolder::Write(platform::ProductDatabaseKeyFile(), text);
    try {
      platform::GetProductDatabaseKey();
      ADD_FAILURE() << "a key from a file that holds none";
    } catch (const ESettingsError& e) {
      EXPECT_EQ(std::string(e.what()),
                "The product database key file " + platform::ProductDatabaseKeyFile().string() + " is empty");
    }
  }
}

// Only a key file that is not there is missing: a folder in its place was reported as missing,
// and the set-up then looked for a file that the folder kept from being written. Each kind of
// thing in its place is named for what it is.
TEST_F(SettingsStore, WhatStandsInTheKeyFilesPlaceIsNamedForWhatItIs) {
  const std::filesystem::path file = platform::ProductDatabaseKeyFile();
  std::filesystem::create_directories(file.parent_path());
  const std::string name = "The product database key file " + file.string();
  const struct {
    const char* What;
    std::function<void()> Make;
    std::string Message;
  } cases[] = {
      {"nothing", [] {}, "The product database key is not set up (" + file.string() + " is missing)"},
      {"a folder", [&] { std::filesystem::create_directory(file); }, name + " is a folder, not a file"},
      // Opened, a FIFO would wait for a writer.
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, name + " is no regular file"},
      {"a file of 4097 bytes", [&] { TTempFolder::Write(file, std::string(4097, 'a')); },
       name + " is not a key file (it is larger than 4096 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove_all(file);
    c.Make();
    try {
      platform::GetProductDatabaseKey();
      ADD_FAILURE() << "a key";
    } catch (const ESettingsError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  std::filesystem::remove_all(file);
}

TEST_F(SettingsStore, EveryCutOffFileReadsAsValidOrDamaged) {
  const std::string good =
      R"({"Software\\VelkWorld": {"LanguageID": 1031, "LanguageDll": "Locale.de_DE.so"},)"
      R"( "Software\\VelkWorld\\AnchorEngine\\PrintOptions": {"Date": {"binary": "00000000e024e640"}}})";
  for (std::size_t n = 0; n <= good.size(); ++n) {
    TTempFolder::Write(FFiles.User, good.substr(0, n));
    TRegistry reg;
    const bool open = reg.OpenKeyReadOnly("Software\\VelkWorld");
    EXPECT_EQ(open, n == good.size()) << n;
    if (open) {
      EXPECT_EQ(reg.ReadInteger("LanguageID"), 1031);
    }
  }
  EXPECT_EQ(FProblems.size(), good.size());  // each cut-off form once
}

TEST(SettingsKeys, Normalisation) {
  EXPECT_EQ(platform::NormalizeSettingsKey("Software\\VelkWorld\\"), "Software\\VelkWorld");
  EXPECT_EQ(platform::NormalizeSettingsKey("\\Software\\\\VelkWorld\\AnchorEngine"), "Software\\VelkWorld\\AnchorEngine");
  EXPECT_EQ(platform::NormalizeSettingsKey(""), "");
}

TEST(SettingsFiles, DefaultsFollowXdgAndTheProgramDirectory) {
  TTempFolder temp;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", temp.Path().c_str(), 1);
  const auto files = platform::DefaultSettingsFiles();
  EXPECT_EQ(files.User, temp.Path() / "VelkWorld" / "settings.json");
  EXPECT_EQ(files.Machine, std::filesystem::path(platform::ProgramDirectory()) / "etc" / "settings.json");
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
