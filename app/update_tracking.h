#pragma once
// Reports the running program to the update tray client, so that it holds back an
// installation while a program of the suite is open: "-started" at start, "-closed" at exit,
// each with the program's quoted path, and "-closed" only after a "-started".
//
// main() creates a TUpdateTrackingScope before the main window and lets it end after the
// main window has gone.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/update_settings.h"

namespace app {

namespace QRTUpdateTracking {

/// Whether the settings tie the tray client to the running programs: background checking or
/// downloading, checking, downloading or installing tied to program start or end, or the
/// client's autostart.
bool ShouldNotify(const TUpdateSettings& aSettings);

/// Starts the tray client with aArgument, a blank and the running program's quoted path,
/// when the client's file exists; nothing otherwise. The start's outcome is not examined.
void RunUpdateAgent(const std::string& aArgument);

/// Loads the update settings and sends "-started" when they ask for it.
void NotifyStarted();
void NotifyStarted(const TUpdateSettings& aSettings);
/// Sends "-closed" when "-started" was sent.
void NotifyClosed();

/// Whether "-started" was sent.
bool Started();

/// How the client is started; the default starts it through platform::ShellOpen.
using TLauncher = std::function<void(const std::filesystem::path& aProgram, std::string_view aParameters)>;
/// Installs a launcher (an empty one restores the default) and returns the previous one.
TLauncher SetLauncher(TLauncher aLauncher);

}  // namespace QRTUpdateTracking

class TUpdateTrackingScope {
 public:
  // Failures to reach the tray client never stop the program.
  TUpdateTrackingScope() {
    try {
      QRTUpdateTracking::NotifyStarted();
    } catch (...) {
    }
  }
  ~TUpdateTrackingScope() {
    try {
      QRTUpdateTracking::NotifyClosed();
    } catch (...) {
    }
  }
  TUpdateTrackingScope(const TUpdateTrackingScope&) = delete;
  TUpdateTrackingScope& operator=(const TUpdateTrackingScope&) = delete;
};

}  // namespace app
