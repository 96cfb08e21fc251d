#pragma once
// What the programs read of the update service's settings: the settings record, its file
// "Settings.json" in the update service's folder, the tray client's file and its autostart
// entry.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/base/enums.h"

namespace app {

SUITE_ENUM(TSettings_AllowCheckForUpdates, acOnRequest, acAutoOnProgramStart, acAutoOnSystemStart)
SUITE_ENUM(TSettings_IntervalCheckForUpdates, icWeekly, icMonthly, icDaily, icAlways)
SUITE_ENUM(TSettings_AllowDownload, adOnRequest, adAutoWhileProgramRunning, adAutoAlways)
SUITE_ENUM(TSettings_AskInstallOption, aiOnSystemStart, aiOnProgramStart, aiOnProgramEnd, aiWhenAvailable)
using TSettings_AskInstall = core::EnumSet<TSettings_AskInstallOption>;
SUITE_ENUM(TSettings_NotificationStyle, nsBalloonHint, nsMessageBox)

/// The update service's settings with its defaults.
struct TUpdateSettings {
  TSettings_AllowCheckForUpdates AllowCheckForUpdates = TSettings_AllowCheckForUpdates::acAutoOnSystemStart;
  TSettings_IntervalCheckForUpdates IntervalCheckForUpdates = TSettings_IntervalCheckForUpdates::icDaily;
  TSettings_AllowDownload AllowDownload = TSettings_AllowDownload::adAutoAlways;
  TSettings_AskInstall AskInstall{TSettings_AskInstallOption::aiOnProgramStart,
                                  TSettings_AskInstallOption::aiOnProgramEnd};
  TSettings_NotificationStyle NotificationStyle = TSettings_NotificationStyle::nsBalloonHint;
  std::uint8_t TrayVisible = 2;
  bool ClientAutoStart = true;
};

/// The update service's folder: "UpdateAgentService/" in the machine-wide data folder.
std::filesystem::path UpdateServiceFolder();

/// The settings of a "Settings.json". A missing or unreadable file leaves every default; a
/// missing key, or one whose value is not of its type or range, leaves that default.
TUpdateSettings ReadUpdateSettings(const std::filesystem::path& aFile);

/// The tray client: the machine-wide "InstallDir" under "Software\VelkWorld\" followed by
/// "UpdateAgent"; empty when the installation names no folder.
std::string GetUpdateAgentPath();

/// The command the tray client's autostart entry must hold: its quoted path and "-autostart".
std::string UpdateAgentAutostartCommand();

/// Whether the machine-wide autostart entry of the tray client (value "UpdateAgent" under
/// "Software\Microsoft\Windows\CurrentVersion\Run") exists and holds the expected command.
bool UpdateAgentAutostartEntryExists();

/// ReadUpdateSettings of the service's "Settings.json" (or of aFile), with ClientAutoStart
/// set exactly when the autostart entry exists.
TUpdateSettings LoadUpdateSettingsWithAutostart();
TUpdateSettings LoadUpdateSettingsWithAutostart(const std::filesystem::path& aFile);

}  // namespace app
