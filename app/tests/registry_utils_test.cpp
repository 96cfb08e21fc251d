#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

#include "app/anchor_registry_utils.h"
#include "app/common_registry_utils.h"
#include "app/supervisor_utils.h"
#include "platform/date_time.h"
#include "platform/directories.h"
#include "test_env.h"

namespace {

using app::TAnchorRegistryUtils;
using app::TCommonRegistryUtils;
using model::TDateType;
using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

class RegistryUtils : public app::test::TSettingsTest {};

TEST_F(RegistryUtils, FreshUserGetsTheDefaults) {
  const TAnchorRegistryUtils reg;
  EXPECT_EQ(reg.GetWindowWidth(), 1024);
  EXPECT_EQ(reg.GetWindowHeight(), 768);
  EXPECT_FALSE(reg.GetWindowMaximized());
  EXPECT_EQ(reg.GetDesignMethod(), TVerfahrenSelect::veACI318);
  EXPECT_EQ(reg.GetDesignMethodACI318(), TDesignMethodACI318Type::dmACI318_11);
  EXPECT_EQ(reg.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_EQ(reg.GetCountryID(), -1);
  EXPECT_EQ(reg.GetPrintOptionsDateType(), TDateType::dtCurrent);
  EXPECT_EQ(reg.GetPrintOptionsDate(), platform::CurrentDate());
  EXPECT_FALSE(reg.GetPrintOptionsPrintProjectInfo());
  EXPECT_EQ(reg.GetLanguageID(), 1033);
  EXPECT_EQ(reg.GetLanguageDll(), "Locale.en_US.so");
  EXPECT_EQ(reg.GetConfigFile(), "");
  EXPECT_EQ(reg.GetOpenProjectPath(), platform::UserDocumentsDirectory().string());
  EXPECT_EQ(reg.GetSaveProjectPath(), platform::UserDocumentsDirectory().string());
  EXPECT_FALSE(reg.HasUserSelectedLanguage());
  EXPECT_FALSE(reg.UserLanguageIDAvailable());
  EXPECT_FALSE(app::TSupervisorUtils().ShowSupervisorAnchors());
  // Reading left no file behind.
  EXPECT_FALSE(std::filesystem::exists(FFiles.User));
}

TEST_F(RegistryUtils, ValuesRoundTripUnderTheirKeys) {
  TAnchorRegistryUtils reg;
  reg.SetLanguageID(1031);
  reg.SetLanguageDll("Locale.de_DE.so");
  reg.SetConfigFile("/opt/velk/Supervisor.xcfg");
  reg.SetOpenProjectPath("/home/u/Projekte");
  reg.SetSaveProjectPath("/home/u/Ablage");
  reg.SetWindowWidth(1600);
  reg.SetWindowHeight(900);
  reg.SetWindowMaximized(true);
  reg.SetPrintOptionsDate(platform::EncodeDate(2024, 2, 29));
  reg.SetPrintOptionsDateType(TDateType::dtSelected);
  reg.SetPrintOptionsPrintProjectInfo(true);
  reg.SetCountryID(276);
  reg.SetDesignMethod(TVerfahrenSelect::veTR029);
  reg.SetDesignMethodACI318(TDesignMethodACI318Type::dmACI318_14);
  reg.SetUnitSystem(TUnitSystem::usMetric);

  const TAnchorRegistryUtils again;
  EXPECT_EQ(again.GetLanguageID(), 1031);
  EXPECT_EQ(again.GetLanguageDll(), "Locale.de_DE.so");
  EXPECT_EQ(again.GetConfigFile(), "/opt/velk/Supervisor.xcfg");
  EXPECT_EQ(again.GetOpenProjectPath(), "/home/u/Projekte");
  EXPECT_EQ(again.GetSaveProjectPath(), "/home/u/Ablage");
  EXPECT_EQ(again.GetWindowWidth(), 1600);
  EXPECT_EQ(again.GetWindowHeight(), 900);
  EXPECT_TRUE(again.GetWindowMaximized());
  EXPECT_EQ(again.GetPrintOptionsDate(), platform::EncodeDate(2024, 2, 29));
  EXPECT_EQ(again.GetPrintOptionsDateType(), TDateType::dtSelected);
  EXPECT_TRUE(again.GetPrintOptionsPrintProjectInfo());
  EXPECT_EQ(again.GetCountryID(), 276);
  EXPECT_EQ(again.GetDesignMethod(), TVerfahrenSelect::veTR029);
  EXPECT_EQ(again.GetDesignMethodACI318(), TDesignMethodACI318Type::dmACI318_14);
  EXPECT_EQ(again.GetUnitSystem(), TUnitSystem::usMetric);
  EXPECT_TRUE(again.HasUserSelectedLanguage());

  // The language values under the suite's key, the program's own under its key, the print
  // options in their sub-key; each with the registry's type.
  const auto file = nlohmann::json::parse(Read(FFiles.User));
  const auto& suite = file.at("Software\\VelkWorld");
  EXPECT_EQ(suite.at("LanguageID"), 1031);
  EXPECT_EQ(suite.at("LanguageDll"), "Locale.de_DE.so");
  EXPECT_EQ(suite.at("ConfigFile"), "/opt/velk/Supervisor.xcfg");
  EXPECT_EQ(suite.size(), 3u);
  const auto& anchor = file.at("Software\\VelkWorld\\AnchorEngine");
  EXPECT_EQ(anchor.at("WindowMaximized"), 1);
  EXPECT_EQ(anchor.at("DesignMethod"), 8);  // veTR029, as its ordinal
  EXPECT_EQ(anchor.at("UnitSystem"), 1);
  EXPECT_EQ(anchor.at("CountryID"), 276);
  const auto& print = file.at("Software\\VelkWorld\\AnchorEngine\\PrintOptions");
  // 2024-02-29 is day 45351: 2000-01-01 is 36526, plus 24 years of 365 days and 6 leap days
  // (2000, 2004, ..., 2020) = 8766 days to 2024-01-01, plus 31 + 28 days.
  EXPECT_EQ(platform::EncodeDate(2024, 2, 29), 45351.0);
  // 45351 = 1.011000100100111 (binary) x 2^15: exponent 1023 + 15 = 0x40E, fraction bits 0110 0010 0100 1110,
  // so the double is 0x40E624E000000000, stored as its eight bytes from the lowest up.
  EXPECT_EQ(print.at("Date"), (nlohmann::json{{"binary", "00000000e024e640"}}));
  EXPECT_EQ(print.at("DateType"), 2);
  EXPECT_EQ(print.at("PrintProjectInfo"), 1);
}

TEST_F(RegistryUtils, CommonInstanceKeepsItsValuesUnderTheSuiteKey) {
  TCommonRegistryUtils common;
  common.SetWindowWidth(1280);
  common.SetPrintOptionsDateType(TDateType::dtNone);
  EXPECT_EQ(TAnchorRegistryUtils().GetWindowWidth(), 1024);
  EXPECT_EQ(TCommonRegistryUtils().GetWindowWidth(), 1280);
  const auto file = nlohmann::json::parse(Read(FFiles.User));
  EXPECT_EQ(file.at("Software\\VelkWorld").at("WindowWidth"), 1280);
  EXPECT_EQ(file.at("Software\\VelkWorld\\PrintOptions").at("DateType"), 0);
}

TEST_F(RegistryUtils, LanguageFallsBackToTheMachineValue) {
  Write(FFiles.Machine, R"({"Software\\VelkWorld\\": {"LanguageID": 1031}})");
  TCommonRegistryUtils reg;
  EXPECT_EQ(reg.GetLanguageID(), 1031);
  EXPECT_FALSE(reg.HasUserSelectedLanguage());
  reg.SetLanguageID(1036);
  EXPECT_EQ(reg.GetLanguageID(), 1036);
  EXPECT_TRUE(reg.HasUserSelectedLanguage());
  // The machine-wide value is never written.
  EXPECT_EQ(Read(FFiles.Machine), R"({"Software\\VelkWorld\\": {"LanguageID": 1031}})");
}

TEST_F(RegistryUtils, EmptyLanguageDllReadsAsTheEnglishLibrary) {
  TCommonRegistryUtils reg;
  reg.SetLanguageDll("");
  EXPECT_EQ(reg.GetLanguageDll(), "Locale.en_US.so");
  EXPECT_FALSE(TCommonRegistryUtils::IsLanguageLibraryName(""));
  // Empty is the default's own value: nothing to report.
  EXPECT_TRUE(FProblems.empty()) << ::testing::PrintToString(FProblems);
}

// The language library is loaded and run, so the setting may only name a file of the program's
// own library folder: any other value is reported and the English library is used.
TEST_F(RegistryUtils, ALanguageLibraryOutsideTheLibraryFolderIsReportedAndTheDefaultUsed) {
  struct TCase {
    std::string Stored;
    bool Taken;  // read as it is; else reported, and the default
  };
  const TCase cases[] = {
      {"Locale.en_US.so", true},
      {"Locale.de_DE.so", true},
      {"Locale.nl_NL.dll", true},  // a name that is no file of the folder falls back when loaded
      {"..so", true},              // a file name that begins with two points is still a file name
      {"Locale en.so", true},
      {"../../x.so", false},
      {"../Locale.en_US.so", false},
      {"lib/Locale.en_US.so", false},
      {"./Locale.en_US.so", false},
      {"/tmp/x.so", false},
      {"/", false},
      {"Locale.en_US.so/", false},
      {"..", false},
      {".", false},
      {"..\\..\\x.dll", false},
      {"C:\\Velk\\Locale.en_US.dll", false},
      {"x\n.so", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored);
    FProblems.clear();
    nlohmann::json file = {{"Software\\VelkWorld", {{"LanguageDll", c.Stored}}}};
    Write(FFiles.User, file.dump());
    const TCommonRegistryUtils reg;
    EXPECT_EQ(TCommonRegistryUtils::IsLanguageLibraryName(c.Stored), c.Taken);
    if (c.Taken) {
      EXPECT_EQ(reg.GetLanguageDll(), c.Stored);
      EXPECT_TRUE(FProblems.empty()) << ::testing::PrintToString(FProblems);
      continue;
    }
    // Reported once, however often the value is read.
    EXPECT_EQ(reg.GetLanguageDll(), "Locale.en_US.so");
    EXPECT_EQ(TAnchorRegistryUtils().GetLanguageDll(), "Locale.en_US.so");
    if (FProblems.size() != 1u) {
      ADD_FAILURE() << ::testing::PrintToString(FProblems);
      continue;
    }
    EXPECT_NE(FProblems[0].find("for \"LanguageDll\" under Software\\VelkWorld, which is no file name in the "
                                "program's library folder; Locale.en_US.so is used"),
              std::string::npos)
        << FProblems[0];
    if (c.Stored.find('\n') == std::string::npos) {
      EXPECT_NE(FProblems[0].find("holds \"" + c.Stored + "\""), std::string::npos) << FProblems[0];
    }
  }
  // The control character is not printed as it is.
  ASSERT_FALSE(FProblems.empty());
  EXPECT_NE(FProblems.back().find("holds \"x?.so\""), std::string::npos) << FProblems.back();
}

// A number beyond the integer type (it once wrapped round: 18446744073709551615 read as -1, so as
// a window of width -1 and as "maximised") reads as the value's default and is reported. An
// ordinal beyond its enumeration but within the type stays silent (see below).
TEST_F(RegistryUtils, NumbersBeyondTheIntegerTypeReadAsTheirDefaultsAndAreReported) {
  Write(FFiles.User, R"({"Software\\VelkWorld\\AnchorEngine": {"WindowWidth": 18446744073709551615,
      "WindowHeight": 18446744071562067968, "WindowMaximized": 18446744073709551615,
      "CountryID": 18446744073709551340, "DesignMethod": 18446744073709551615}})");
  const TAnchorRegistryUtils reg;
  EXPECT_EQ(reg.GetWindowWidth(), 1024);
  EXPECT_EQ(reg.GetWindowHeight(), 768);
  EXPECT_FALSE(reg.GetWindowMaximized());
  EXPECT_EQ(reg.GetCountryID(), -1);  // 2^64 - 276 once read as -276
  EXPECT_EQ(reg.GetDesignMethod(), TVerfahrenSelect::veACI318);
  ASSERT_EQ(FProblems.size(), 5u) << ::testing::PrintToString(FProblems);
  for (const char* name : {"WindowWidth", "WindowHeight", "WindowMaximized", "CountryID", "DesignMethod"}) {
    const std::string text = std::string("holds a value of the wrong type for \"") + name + "\"";
    EXPECT_EQ(std::count_if(FProblems.begin(), FProblems.end(),
                            [&](const std::string& m) { return m.find(text) != std::string::npos; }),
              1)
        << text;
  }
}

TEST_F(RegistryUtils, OrdinalsOutsideTheirEnumerationReadAsTheDefault) {
  Write(FFiles.User, R"({"Software\\VelkWorld\\AnchorEngine": {"DesignMethod": 24, "DesignMethodACI318": -1,
      "UnitSystem": 2, "CountryID": 40},
      "Software\\VelkWorld\\AnchorEngine\\PrintOptions": {"DateType": 3}})");
  const TAnchorRegistryUtils reg;
  EXPECT_EQ(reg.GetDesignMethod(), TVerfahrenSelect::veACI318);
  EXPECT_EQ(reg.GetDesignMethodACI318(), TDesignMethodACI318Type::dmACI318_11);
  EXPECT_EQ(reg.GetUnitSystem(), TUnitSystem::usImperial);
  EXPECT_EQ(reg.GetPrintOptionsDateType(), TDateType::dtCurrent);
  EXPECT_EQ(reg.GetCountryID(), 40);
}

// A value edited by hand into another type than its own reads as the value's default, as a
// missing one does, and is reported once, naming the value; the next write replaces it.
TEST_F(RegistryUtils, ValuesOfAnotherTypeReadAsTheirDefaultsAndAreReportedOnce) {
  Write(FFiles.Machine, R"({"Software\\VelkWorld\\": {"LanguageID": 1031}})");
  Write(FFiles.User, R"({"Software\\VelkWorld\\": {"LanguageID": "de", "LanguageDll": 5, "ConfigFile": [1]},
      "Software\\VelkWorld\\AnchorEngine": {"CountryID": "abc", "DesignMethod": "8", "DesignMethodACI318": 2.5,
        "UnitSystem": {"binary": "01"}, "WindowWidth": "wide", "WindowHeight": true, "WindowMaximized": "yes",
        "OpenProjectPath": 1, "SaveProjectPath": {"binary": "2f"}},
      "Software\\VelkWorld\\AnchorEngine\\PrintOptions": {"Date": 45351, "DateType": "1", "PrintProjectInfo": 1.0},
      "Software\\VelkWorld\\Supervisor": {"EnableScrewAnchors": "1"}})");
  const TAnchorRegistryUtils reg;
  const std::string documents = platform::UserDocumentsDirectory().string();
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(reg.GetLanguageID(), 1031);  // the machine-wide value, as for a missing one
    EXPECT_EQ(reg.GetLanguageDll(), "Locale.en_US.so");
    EXPECT_EQ(reg.GetConfigFile(), "");
    EXPECT_EQ(reg.GetCountryID(), -1);
    EXPECT_EQ(reg.GetDesignMethod(), TVerfahrenSelect::veACI318);
    EXPECT_EQ(reg.GetDesignMethodACI318(), TDesignMethodACI318Type::dmACI318_11);
    EXPECT_EQ(reg.GetUnitSystem(), TUnitSystem::usImperial);
    EXPECT_EQ(reg.GetWindowWidth(), 1024);
    EXPECT_EQ(reg.GetWindowHeight(), 768);
    EXPECT_FALSE(reg.GetWindowMaximized());
    EXPECT_EQ(reg.GetOpenProjectPath(), documents);
    EXPECT_EQ(reg.GetSaveProjectPath(), documents);
    EXPECT_EQ(reg.GetPrintOptionsDate(), platform::CurrentDate());
    EXPECT_EQ(reg.GetPrintOptionsDateType(), TDateType::dtCurrent);
    EXPECT_FALSE(reg.GetPrintOptionsPrintProjectInfo());
    EXPECT_FALSE(app::TSupervisorUtils().ShowSupervisorAnchors());
  }
  // One report per value over both passes, each naming the value and its key.
  const char* const kReported[] = {
      "\"LanguageID\" under Software\\VelkWorld;",
      "\"LanguageDll\" under Software\\VelkWorld;",
      "\"ConfigFile\" under Software\\VelkWorld;",
      "\"CountryID\" under Software\\VelkWorld\\AnchorEngine;",
      "\"DesignMethod\" under Software\\VelkWorld\\AnchorEngine;",
      "\"DesignMethodACI318\" under Software\\VelkWorld\\AnchorEngine;",
      "\"UnitSystem\" under Software\\VelkWorld\\AnchorEngine;",
      "\"WindowWidth\" under Software\\VelkWorld\\AnchorEngine;",
      "\"WindowHeight\" under Software\\VelkWorld\\AnchorEngine;",
      "\"WindowMaximized\" under Software\\VelkWorld\\AnchorEngine;",
      "\"OpenProjectPath\" under Software\\VelkWorld\\AnchorEngine;",
      "\"SaveProjectPath\" under Software\\VelkWorld\\AnchorEngine;",
      "\"Date\" under Software\\VelkWorld\\AnchorEngine\\PrintOptions;",
      "\"DateType\" under Software\\VelkWorld\\AnchorEngine\\PrintOptions;",
      "\"PrintProjectInfo\" under Software\\VelkWorld\\AnchorEngine\\PrintOptions;",
      "\"EnableScrewAnchors\" under Software\\VelkWorld\\Supervisor;",
  };
  ASSERT_EQ(FProblems.size(), std::size(kReported)) << ::testing::PrintToString(FProblems);
  for (const char* value : kReported) {
    const std::string text = std::string("holds a value of the wrong type for ") + value;
    EXPECT_EQ(std::count_if(FProblems.begin(), FProblems.end(),
                            [&](const std::string& m) { return m.find(text) != std::string::npos; }),
              1)
        << text;
  }

  // The next write replaces the value; a value of the wrong type stored again is reported again.
  TAnchorRegistryUtils writer;
  writer.SetLanguageDll("Locale.de_DE.so");
  writer.SetCountryID(276);
  EXPECT_EQ(reg.GetLanguageDll(), "Locale.de_DE.so");
  EXPECT_EQ(reg.GetCountryID(), 276);
  const auto file = nlohmann::json::parse(Read(FFiles.User));
  EXPECT_EQ(file.at("Software\\VelkWorld\\").at("LanguageDll"), "Locale.de_DE.so");
  EXPECT_EQ(file.at("Software\\VelkWorld\\AnchorEngine").at("CountryID"), 276);
  FProblems.clear();
  Write(FFiles.User, R"({"Software\\VelkWorld\\AnchorEngine": {"CountryID": "xyz"}})");
  EXPECT_EQ(reg.GetCountryID(), -1);
  EXPECT_EQ(reg.GetCountryID(), -1);
  ASSERT_EQ(FProblems.size(), 1u);
  EXPECT_NE(FProblems[0].find("wrong type for \"CountryID\""), std::string::npos) << FProblems[0];
}

// A settings file that cannot be read (here a link that loops, which fails even for root) reads
// as the defaults and takes no writes: each write leaves the file alone, and the user hears once
// that the settings are not kept.
TEST_F(RegistryUtils, SettingsThatCannotBeWrittenAreReportedOnce) {
  std::filesystem::create_directories(FFiles.User.parent_path());
  std::filesystem::create_symlink(FFiles.User.filename(), FFiles.User);
  TAnchorRegistryUtils reg;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_NO_THROW(reg.SetLanguageDll("Locale.de_DE.so"));
    EXPECT_NO_THROW(reg.SetCountryID(276));
    EXPECT_NO_THROW(reg.SetWindowMaximized(true));
    EXPECT_NO_THROW(reg.SetPrintOptionsDate(45351));
    EXPECT_EQ(reg.GetCountryID(), -1);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(FFiles.User));
  const auto notKept = std::count_if(FProblems.begin(), FProblems.end(), [](const std::string& m) {
    return m.find("Cannot read the settings file") != std::string::npos &&
           m.find("; the setting is not kept.") != std::string::npos;
  });
  EXPECT_EQ(notKept, 1) << ::testing::PrintToString(FProblems);
}

// A settings file the user made read-only keeps its bytes and its mode: its values are read,
// writes are not kept, and the user hears once, with the reason, that the settings are not kept.
TEST_F(RegistryUtils, AReadOnlySettingsFileIsNotReplacedAndReportedOnce) {
  const std::string text = R"({"Software\\VelkWorld\\AnchorEngine": {"CountryID": 40}})";
  Write(FFiles.User, text);
  std::filesystem::permissions(FFiles.User, std::filesystem::perms(0444));
  TAnchorRegistryUtils reg;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_NO_THROW(reg.SetCountryID(276));
    EXPECT_NO_THROW(reg.SetWindowMaximized(true));
    EXPECT_EQ(reg.GetCountryID(), 40);
  }
  EXPECT_EQ(Read(FFiles.User), text);
  EXPECT_EQ(std::filesystem::status(FFiles.User).permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(FProblems, std::vector<std::string>{"Cannot write the settings file " + FFiles.User.string() +
                                                ": The file is read-only; the setting is not kept."});
  std::filesystem::permissions(FFiles.User, std::filesystem::perms(0644));
}

TEST_F(RegistryUtils, DamagedUserFileMeansDefaultsAndIsNotOverwrittenSilently) {
  Write(FFiles.User, "{\"Software\\\\VelkWorld\\\\AnchorEngine\": {\"WindowWidth\": 1600");
  TAnchorRegistryUtils reg;
  EXPECT_EQ(reg.GetWindowWidth(), 1024);
  EXPECT_EQ(FProblems.size(), 1u);
  reg.SetWindowWidth(1280);
  EXPECT_EQ(reg.GetWindowWidth(), 1280);
  ASSERT_EQ(FProblems.size(), 2u);
  auto kept = FFiles.User;
  kept += ".damaged";
  EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(RegistryUtils, SupervisorSwitch) {
  Write(FFiles.User, R"({"Software\\VelkWorld\\Supervisor": {"EnableScrewAnchors": 1}})");
  EXPECT_TRUE(app::TSupervisorUtils().ShowSupervisorAnchors());
  Write(FFiles.User, R"({"Software\\VelkWorld\\Supervisor": {"EnableScrewAnchors": 0}})");
  EXPECT_FALSE(app::TSupervisorUtils().ShowSupervisorAnchors());
}

TEST(RegistryUtilsRecoding, LanguageIDsWithoutALibrary) {
  const struct {
    int in, out;
  } cases[] = {{2057, 1033}, {4105, 1033}, {3084, 1036}, {1031, 1031}, {1033, 1033}, {1036, 1036}, {0, 0}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(TCommonRegistryUtils::GetRecodedLanguageID(c.in), c.out) << c.in;
}

}  // namespace
