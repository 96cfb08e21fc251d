// The configuration file: its keys, the compressed form, which file of the program folder is
// loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/config_parameters.h"
#include "persistence/legacy/persist_utils.h"
#include "persistence/backend/zlib_codec.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using persistence::legacy::TPersistUtils;

// Saves configuration objects to files, loads them back and checks which file of a folder gets
// loaded. Each test works in a temporary folder of its own, filled through SaveToFile or with
// hand-written text, and then calls LoadFromFile for one file or LoadConfigFile for a folder.
// Whole objects are compared by their JSON text, so a difference in any persisted field shows up.
// Tests of failing loads first give the object a version of its own or keep its text, to prove
// that nothing was changed.
class ConfigFile : public ::testing::Test {
 protected:
  ConfigFile() {
    std::random_device rd;
    // Two random numbers keep folders of parallel runs apart; create_directories would silently
    // accept a folder that already exists.
    FFolder = fs::temp_directory_path() / ("config-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(FFolder);
  }
  ~ConfigFile() override {
    // With an error_code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the test program.
    std::error_code ec;
    fs::remove_all(FFolder, ec);
  }

  // FRebarWorksAvailable and FRebarWorksProducts stay unset, so the saved text also shows a false
  // flag and an empty list. The expected text of the first test spells these values out and must
  // change with them.
  static TConfigParameters Sample() {
    TConfigParameters c;
    c.SetVersion(3);
    c.AvailableLanguages().Add(1031);
    c.AvailableLanguages().Add(1033);
    c.SetDefaultLanguage(1033);
    c.SetHelpAvailable(true);
    c.SetAnchorEngineAvailable(true);
    c.AnchorEngineMethods().Add(8);
    c.AnchorEngineMethods().Add(14);
    c.AnchorEngineMethodsACI().Add(3);
    c.AnchorEngineProducts().Add(17);
    c.RebarWorksMethods().Add(1);
    return c;
  }
  // A file holding only the version, so that tests can tell the files apart.
  void WriteVersion(const std::string& aName, int aVersion) {
    TConfigParameters c;
    c.SetVersion(aVersion);
    c.SaveToFile((FFolder / aName).string());
  }
  static std::string Text(const TConfigParameters& c) {
    return TPersistUtils::Object_ToJson(persistence::InstanceOf(c), persistence::legacy::cPersistOptionsNested,
                                        persistence::legacy::cSaveOptionsText);
  }

  fs::path FFolder;
};

TEST_F(ConfigFile, SavedCompressedWithTheMemberNamesAsKeys) {
  const fs::path file = FFolder / "etc" / "Anchor.xcfg";
  // The fixture has not created "etc", so saving has to create the folder.
  Sample().SaveToFile(file.string());

  std::ifstream in(file, std::ios::binary);
  const persistence::TBytes bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(bytes.size(), 4u);
  // Four fixed bytes precede the zlib stream, which is why decompression starts at offset 4. The
  // size assertion above keeps begin() + 4 inside the data.
  EXPECT_EQ(persistence::TBytes(bytes.begin(), bytes.begin() + 4), (persistence::TBytes{0xDC, 0x7F, 0x41, 0x02}));
  std::string text, error;
  ASSERT_TRUE(persistence::ZlibDecompress(bytes.data() + 4, bytes.size() - 4, text, error)) << error;
  EXPECT_EQ(text,
            R"({"FVersion":3,"FAvailableLanguages":{"@Items":[1031,1033]},"FDefaultLanguage":1033,)"
            R"("FHelpAvailable":true,"FAnchorEngineAvailable":true,"FAnchorEngineMethods":{"@Items":[8,14]},)"
            R"("FAnchorEngineMethodsACI":{"@Items":[3]},"FAnchorEngineProducts":{"@Items":[17]},)"
            R"("FRebarWorksAvailable":false,"FRebarWorksMethods":{"@Items":[1]},"FRebarWorksProducts":{"@Items":[]}})");

  TConfigParameters loaded;
  ASSERT_TRUE(loaded.LoadFromFile(file.string()));
  EXPECT_EQ(Text(loaded), Text(Sample()));
}

TEST_F(ConfigFile, ListsAreReplacedMissingKeysKeepTheirValuesPlainTextLoadsToo) {
  const fs::path file = FFolder / "plain.xcfg";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(file) << R"({"FAvailableLanguages":{"@Items":[1036,1040]},"FHelpAvailable":true,"FUnknown":1})";
  TConfigParameters c = Sample();
  // Two languages from Sample plus three make five. After the load exactly two remain; appending
  // would give seven.
  for (int lcid : {1, 2, 3}) c.AvailableLanguages().Add(lcid);
  ASSERT_EQ(c.AvailableLanguages().Count(), 5u);
  ASSERT_TRUE(c.LoadFromFile(file.string()));
  EXPECT_EQ(c.AvailableLanguages().FItems, (std::vector<int>{1036, 1040}));
  EXPECT_EQ(c.Version(), 3);
  EXPECT_EQ(c.AnchorEngineMethods().FItems, (std::vector<int>{8, 14}));
}

TEST_F(ConfigFile, DamagedOrMissingFilesLeaveTheObjectUnchanged) {
  const fs::path file = FFolder / "Anchor.xcfg";
  Sample().SaveToFile(file.string());
  // The header stays intact. A zlib stream ends in a four-byte checksum, so six bytes less also
  // cut into the compressed data.
  fs::resize_file(file, fs::file_size(file) - 6);
  TConfigParameters c;
  c.SetVersion(42);
  std::string error;
  EXPECT_FALSE(c.LoadFromFile(file.string(), &error));
  EXPECT_NE(error.find("unexpected end of compressed data"), std::string::npos) << error;
  EXPECT_FALSE(c.LoadFromFile((FFolder / "none.xcfg").string()));
  EXPECT_EQ(Text(c), Text([] { TConfigParameters x; x.SetVersion(42); return x; }()));
}

// The configuration files the fuzzer keeps: each loads, or is refused with a reason and the
// object as it was.
TEST_F(ConfigFile, FuzzFixturesLoadOrAreRefusedWithAReason) {
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator("fixtures/fuzz/app_config_file_fuzz")) {
    SCOPED_TRACE(entry.path().filename().string());
    TConfigParameters c;
    const std::string before = Text(c);
    std::string error;
    try {
      if (!c.LoadFromFile(entry.path().string(), &error)) {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Text(c), before);
      }
    } catch (const std::exception&) {
      // A load may also throw, but the object must be unchanged then too.
      EXPECT_EQ(Text(c), before);
    }
    ++files;
  }
  // An empty folder would otherwise pass without testing anything.
  EXPECT_GT(files, 0u);
}

TEST_F(ConfigFile, TheSupervisorFileWinsOverAnyOther) {
  // By name Supervisor lies between the other two, so neither the first nor the last file gives
  // version 2.
  WriteVersion("Alpha.xcfg", 1);
  WriteVersion("Supervisor.xcfg", 2);
  WriteVersion("Zulu.xcfg", 3);
  TConfigParameters c;
  ASSERT_TRUE(c.LoadConfigFile(FFolder.string() + "/"));
  EXPECT_EQ(c.Version(), 2);
}

TEST_F(ConfigFile, ADamagedSupervisorFileIsNotReplacedByAnother) {
  WriteVersion("Alpha.xcfg", 1);
  // Alpha is valid, so falling back to it would return true and set version 1.
  std::ofstream(FFolder / "Supervisor.xcfg") << "{\"FVersion\":";
  TConfigParameters c;
  c.SetVersion(9);
  EXPECT_FALSE(c.LoadConfigFile(FFolder.string()));
  EXPECT_EQ(c.Version(), 9);
}

TEST_F(ConfigFile, OtherwiseTheFirstConfigurationFileOfTheProgramFolder) {
  const fs::path previous = fs::current_path();
  fs::create_directories(FFolder / "elsewhere");
  WriteVersion("elsewhere/Supervisor.xcfg", 5);  // not in the program folder
  WriteVersion("Site.XCFG", 7);
  std::ofstream(FFolder / "notes.txt") << "{}";
  fs::create_directories(FFolder / "a.xcfg");  // a folder is no configuration file
  // A lookup relative to the working folder would now find version 5 instead of 7.
  fs::current_path(FFolder / "elsewhere");
  TConfigParameters c;
  const bool loaded = c.LoadConfigFile(FFolder.string());
  // Restored before the assertion, which leaves the test on failure and would keep later tests in
  // a folder that is about to be deleted.
  fs::current_path(previous);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(c.Version(), 7);

  TConfigParameters none;
  none.SetVersion(-1);
  EXPECT_FALSE(none.LoadConfigFile((FFolder / "elsewhere" / "empty").string()));
  EXPECT_EQ(none.Version(), -1);
}

}  // namespace
}  // namespace app
