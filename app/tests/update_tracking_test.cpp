/*
 * Checks how update settings are read and when the tray client is told that the program starts and
 * ends. Settings come from a JSON file, with the autostart flag decided by a registry entry.
 * ShouldNotify judges them, NotifyStarted sets a flag and starts the client, and NotifyClosed
 * clears the flag and starts it again with -closed. A recording launcher takes the place of the
 * real start until the last test puts that back. The started flag outlives a test, so TearDown
 * clears it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "app/update_settings.h"
#include "app/update_tracking.h"
#include "platform/directories.h"
#include "platform/shell.h"
#include "test_env.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
namespace tracking = app::QRTUpdateTracking;
using AC = app::TSettings_AllowCheckForUpdates;
using AD = app::TSettings_AllowDownload;
using AI = app::TSettings_AskInstallOption;
using app::TUpdateSettings;

const fs::path kFixtures = SUITE_SOURCE_DIR "/app/tests/fixtures/update";

class UpdateTracking : public app::test::TSettingsTest {
 protected:
  void SetUp() override {
    // SetLauncher hands back the launcher it replaces, which TearDown needs; the recorder copies
    // the parameters because a string_view does not own its text.
    FPrevious = tracking::SetLauncher([this](const fs::path& program, std::string_view parameters) {
      FStarts.push_back({program, std::string(parameters)});
    });
  }
  void TearDown() override {
    tracking::SetLauncher(FPrevious);
    tracking::NotifyClosed();  // leave no started flag for the next test
  }
  // An installation folder (with blanks) that holds a tray client file, named by InstallDir.
  fs::path InstallTrayClient() {
    const fs::path dir = FRoot / "Velk World";
    Write(dir / "UpdateAgent", "#!/bin/sh\n");
    // This replaces the whole machine file, so a test that adds more entries has to parse it and
    // write it back with InstallDir kept.
    Write(FFiles.Machine, nlohmann::json{{"Software\\VelkWorld", {{"InstallDir", dir.string()}}}}.dump());
    return dir / "UpdateAgent";
  }
  struct TStart {
    fs::path Program;
    std::string Parameters;
  };
  std::vector<TStart> FStarts;
  // Hides the base class's FPrevious, which has another type and is still restored by the base
  // destructor.
  tracking::TLauncher FPrevious;
};

TEST_F(UpdateTracking, SettingsFileKeysAndDefaults) {
  const TUpdateSettings defaults;
  EXPECT_EQ(defaults.AllowCheckForUpdates, AC::acAutoOnSystemStart);
  EXPECT_EQ(defaults.IntervalCheckForUpdates, app::TSettings_IntervalCheckForUpdates::icDaily);
  EXPECT_EQ(defaults.AllowDownload, AD::adAutoAlways);
  EXPECT_EQ(defaults.AskInstall, (app::TSettings_AskInstall{AI::aiOnProgramStart, AI::aiOnProgramEnd}));
  EXPECT_EQ(defaults.NotificationStyle, app::TSettings_NotificationStyle::nsBalloonHint);
  EXPECT_EQ(defaults.TrayVisible, 2);
  EXPECT_TRUE(defaults.ClientAutoStart);

  // Each value checked from this file differs from its default above, so a key that was not read
  // would show.
  const TUpdateSettings s = app::ReadUpdateSettings(kFixtures / "on_request.json");
  EXPECT_EQ(s.AllowCheckForUpdates, AC::acOnRequest);
  EXPECT_EQ(s.IntervalCheckForUpdates, app::TSettings_IntervalCheckForUpdates::icWeekly);
  EXPECT_EQ(s.AllowDownload, AD::adOnRequest);
  EXPECT_TRUE(s.AskInstall.Empty());
  EXPECT_EQ(s.NotificationStyle, app::TSettings_NotificationStyle::nsMessageBox);
  EXPECT_EQ(s.TrayVisible, 1);
  EXPECT_FALSE(s.ClientAutoStart);

  // Keys of the wrong type or range keep their defaults; option numbers 4 to 7 name no option.
  const TUpdateSettings p = app::ReadUpdateSettings(kFixtures / "partial.json");
  EXPECT_EQ(p.AllowCheckForUpdates, AC::acAutoOnSystemStart);
  EXPECT_EQ(p.AllowDownload, AD::adAutoWhileProgramRunning);
  // The stored options replace the default set rather than joining it: aiOnProgramStart and
  // aiOnProgramEnd are gone.
  EXPECT_EQ(p.AskInstall, (app::TSettings_AskInstall{AI::aiOnSystemStart, AI::aiWhenAvailable}));
  EXPECT_EQ(p.IntervalCheckForUpdates, app::TSettings_IntervalCheckForUpdates::icDaily);
  EXPECT_EQ(p.NotificationStyle, app::TSettings_NotificationStyle::nsBalloonHint);
  EXPECT_TRUE(p.ClientAutoStart);

  for (const char* name : {"damaged.json", "missing.json"}) {
    const TUpdateSettings d = app::ReadUpdateSettings(kFixtures / name);
    EXPECT_EQ(d.AllowCheckForUpdates, AC::acAutoOnSystemStart) << name;
    EXPECT_EQ(d.AskInstall, defaults.AskInstall) << name;
    EXPECT_TRUE(d.ClientAutoStart) << name;
  }
}

TEST_F(UpdateTracking, AutostartEntryDecidesClientAutoStart) {
  // ReadUpdateSettings gives true for a missing file, but with no autostart entry in the registry
  // the loaded value is false.
  EXPECT_FALSE(app::LoadUpdateSettingsWithAutostart(kFixtures / "missing.json").ClientAutoStart);
  const fs::path client = InstallTrayClient();
  EXPECT_EQ(app::GetUpdateAgentPath(), client.string());
  EXPECT_EQ(app::UpdateAgentAutostartCommand(), std::string("\"").append(client.string()).append("\" -autostart"));

  auto machine = nlohmann::json::parse(Read(FFiles.Machine));
  machine["Software\\Microsoft\\Windows\\CurrentVersion\\Run"] = {{"UpdateAgent", "\"/elsewhere/UpdateAgent\" -autostart"}};
  Write(FFiles.Machine, machine.dump());
  // partial.json alone reads as true; an entry that starts a client in another folder does not
  // count.
  EXPECT_FALSE(app::LoadUpdateSettingsWithAutostart(kFixtures / "partial.json").ClientAutoStart);

  machine["Software\\Microsoft\\Windows\\CurrentVersion\\Run"]["UpdateAgent"] = app::UpdateAgentAutostartCommand();
  Write(FFiles.Machine, machine.dump());
  // on_request.json alone reads as false; the matching entry turns it to true, so the registry
  // outweighs the file both ways.
  EXPECT_TRUE(app::LoadUpdateSettingsWithAutostart(kFixtures / "on_request.json").ClientAutoStart);
}

// The first case has everything automatic switched off; the next nine each turn on one setting
// from there, which shows that a single one is enough. The last takes the defaults.
TEST_F(UpdateTracking, WhenTheProgramReportsItself) {
  const auto with = [](AC check, AD download, app::TSettings_AskInstall ask, bool autostart) {
    TUpdateSettings s;
    s.AllowCheckForUpdates = check;
    s.AllowDownload = download;
    s.AskInstall = ask;
    s.ClientAutoStart = autostart;
    return s;
  };
  const struct {
    TUpdateSettings settings;
    bool expected;
  } cases[] = {
      {with(AC::acOnRequest, AD::adOnRequest, {}, false), false},
      {with(AC::acAutoOnSystemStart, AD::adOnRequest, {}, false), true},
      {with(AC::acAutoOnProgramStart, AD::adOnRequest, {}, false), true},
      {with(AC::acOnRequest, AD::adAutoAlways, {}, false), true},
      {with(AC::acOnRequest, AD::adAutoWhileProgramRunning, {}, false), true},
      {with(AC::acOnRequest, AD::adOnRequest, {AI::aiOnSystemStart}, false), true},
      {with(AC::acOnRequest, AD::adOnRequest, {AI::aiOnProgramStart}, false), true},
      {with(AC::acOnRequest, AD::adOnRequest, {AI::aiOnProgramEnd}, false), true},
      {with(AC::acOnRequest, AD::adOnRequest, {AI::aiWhenAvailable}, false), true},
      {with(AC::acOnRequest, AD::adOnRequest, {}, true), true},
      {TUpdateSettings{}, true},
  };
  int i = 0;
  for (const auto& c : cases) EXPECT_EQ(tracking::ShouldNotify(c.settings), c.expected) << "case " << i++;
}

TEST_F(UpdateTracking, NothingIsStartedWhenUpdatesRunOnlyOnRequest) {
  // The client file is in place, so an empty FStarts comes from the settings and not from a
  // missing client; without an autostart entry ClientAutoStart is false as well.
  InstallTrayClient();
  tracking::NotifyStarted(app::LoadUpdateSettingsWithAutostart(kFixtures / "on_request.json"));
  EXPECT_FALSE(tracking::Started());
  tracking::NotifyClosed();
  EXPECT_TRUE(FStarts.empty());
}

TEST_F(UpdateTracking, StartedAndClosedInPairsWithTheQuotedProgramPath) {
  const fs::path client = InstallTrayClient();
  tracking::NotifyStarted(app::LoadUpdateSettingsWithAutostart(kFixtures / "program_end.json"));
  EXPECT_TRUE(tracking::Started());
  tracking::NotifyClosed();
  tracking::NotifyClosed();  // a second end sends nothing more
  const std::string self = platform::ProgramFile().string();
  ASSERT_EQ(FStarts.size(), 2u);
  EXPECT_EQ(FStarts[0].Program, client);
  EXPECT_EQ(FStarts[0].Parameters, "-started \"" + self + "\"");
  EXPECT_EQ(FStarts[1].Parameters, "-closed \"" + self + "\"");
  // The client receives the path as one argument, blanks and all.
  EXPECT_EQ(platform::SplitParameters("-started \"/opt/Velk World/AnchorStudio\""),
            (std::vector<std::string>{"-started", "/opt/Velk World/AnchorStudio"}));
}

// The flag records that the start was announced, not that a client ran, so NotifyClosed still has
// a flag to clear. The default settings pass ShouldNotify, so only the lack of a client file holds
// the start back.
TEST_F(UpdateTracking, MissingClientFileMeansNoStartButTheFlagIsSet) {
  // No InstallDir at all, then one that names a folder without the client.
  tracking::NotifyStarted(TUpdateSettings{});
  EXPECT_TRUE(tracking::Started());
  Write(FFiles.Machine, nlohmann::json{{"Software\\VelkWorld", {{"InstallDir", (FRoot / "empty").string()}}}}.dump());
  tracking::NotifyClosed();
  EXPECT_FALSE(tracking::Started());
  EXPECT_TRUE(FStarts.empty());
  EXPECT_EQ(app::GetUpdateAgentPath(), (FRoot / "empty" / "UpdateAgent").string());
}

TEST_F(UpdateTracking, DefaultSettingsFileLiesInTheUpdateServiceFolder) {
  EXPECT_EQ(app::UpdateServiceFolder(), fs::path(platform::ProgramDirectory()) / "var" / "UpdateAgentService");
}

TEST_F(UpdateTracking, ClientIsStartedThroughTheShell) {
  // The real start: a client script records its arguments.
  const fs::path dir = FRoot / "Velk World";
  const fs::path out = FRoot / "args.txt";
  Write(dir / "UpdateAgent", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done >> \"" + out.string() + "\"\n");
  // Write creates a plain file without the execute right, which the script needs to be run.
  fs::permissions(dir / "UpdateAgent", fs::perms::owner_all);
  Write(FFiles.Machine, nlohmann::json{{"Software\\VelkWorld", {{"InstallDir", dir.string()}}}}.dump());
  // A null launcher selects the real start in place of the recorder.
  tracking::SetLauncher(nullptr);
  tracking::RunUpdateAgent("-started");
  // RunUpdateAgent adds the program's path itself: only -started was passed, yet two arguments
  // arrive.
  const std::string expected = "[-started]\n[" + platform::ProgramFile().string() + "]\n";
  // The client runs on its own, so the test polls for up to 500 x 10 ms = 5 s; Read gives an empty
  // string until the script has created the file.
  for (int i = 0; i < 500 && Read(out) != expected; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Read(out), expected);
}

}  // namespace
