#include "app/update_tracking.h"

#include <atomic>
#include <mutex>

#include "platform/directories.h"
#include "platform/shell.h"

namespace app::QRTUpdateTracking {
namespace {

std::atomic<bool> gStarted{false};
std::mutex gLauncherMutex;
TLauncher gLauncher;

void Launch(const std::filesystem::path& aProgram, std::string_view aParameters) {
  TLauncher launcher;
  {
    std::lock_guard lock(gLauncherMutex);
    launcher = gLauncher;
  }
  if (launcher) launcher(aProgram, aParameters);
  else platform::ShellOpen(aProgram, aParameters);
}

}  // namespace

bool ShouldNotify(const TUpdateSettings& s) {
  using AC = TSettings_AllowCheckForUpdates;
  using AD = TSettings_AllowDownload;
  using AI = TSettings_AskInstallOption;
  const bool background = s.AllowCheckForUpdates == AC::acAutoOnSystemStart || s.AllowDownload == AD::adAutoAlways ||
                          s.AskInstall.Contains(AI::aiOnSystemStart) || s.AskInstall.Contains(AI::aiWhenAvailable);
  const bool withPrograms = s.AllowCheckForUpdates == AC::acAutoOnProgramStart ||
                            s.AllowDownload == AD::adAutoWhileProgramRunning ||
                            s.AskInstall.Contains(AI::aiOnProgramStart) || s.AskInstall.Contains(AI::aiOnProgramEnd);
  return background || withPrograms || s.ClientAutoStart;
}

void RunUpdateAgent(const std::string& aArgument) {
  const std::string agent = GetUpdateAgentPath();
  std::error_code ec;
  if (agent.empty() || !std::filesystem::is_regular_file(agent, ec)) return;
  const std::string parameters = aArgument + " \"" + platform::ProgramFile().string() + "\"";
  Launch(agent, parameters);
}

void NotifyStarted(const TUpdateSettings& aSettings) {
  gStarted = false;
  if (!ShouldNotify(aSettings)) return;
  RunUpdateAgent("-started");
  gStarted = true;
}

void NotifyStarted() { NotifyStarted(LoadUpdateSettingsWithAutostart()); }

void NotifyClosed() {
  // Once per "-started", so the tray client sees the two in pairs.
  if (gStarted.exchange(false)) RunUpdateAgent("-closed");
}

bool Started() { return gStarted; }

TLauncher SetLauncher(TLauncher aLauncher) {
  std::lock_guard lock(gLauncherMutex);
  std::swap(aLauncher, gLauncher);
  return aLauncher;
}

}  // namespace app::QRTUpdateTracking
