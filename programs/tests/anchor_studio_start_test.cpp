// AnchorStudio started as the program on a user's settings that it cannot take as they are: a
// value edited by hand into another type, or a settings file that cannot be read. The program
// reports each once, takes the defaults and opens its main window, tells the user in a box over
// it, and its start writes the values back in their own types where it can.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "anchor/ui/main_common.h"
#include "platform/guid.h"
#include "platform/sanitizers.h"
#include "platform/settings_file.h"

extern char** environ;

namespace programs::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CommandOutput(const std::string& aCommand) {
  std::string out;
  if (FILE* pipe = ::popen((aCommand + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

/// The names of the mapped top-level windows of a process on the test's X server (no window
/// manager runs there: top-level windows are the root's children).
std::vector<std::string> MappedWindowNames(pid_t aProcess) {
  std::vector<std::string> names;
  const std::string children = CommandOutput("xwininfo -root -children");
  static const std::regex kChild(R"(^\s+(0x[0-9a-f]+) )");
  std::istringstream lines(children);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, kChild)) continue;
    const std::string id = m[1];
    if (CommandOutput("xwininfo -id " + id).find("Map State: IsViewable") == std::string::npos) continue;
    const std::string properties = CommandOutput("xprop -id " + id + " _NET_WM_PID _NET_WM_NAME");
    static const std::regex kPid(R"(_NET_WM_PID\(CARDINAL\) = (\d+))");
    static const std::regex kName(R"re(_NET_WM_NAME\(UTF8_STRING\) = "(.*)")re");
    std::smatch pid, name;
    if (!std::regex_search(properties, pid, kPid) || std::stol(pid[1]) != aProcess) continue;
    names.push_back(std::regex_search(properties, name, kName) ? name[1].str() : std::string());
  }
  return names;
}

/// The program, started with its standard error into a file; killed if it still runs at the end.
class TProgram {
 public:
  /// aEnvironment: the variables set (to a value) or unset (no value) in the test's own.
  TProgram(const fs::path& aProgram, const std::map<std::string, std::optional<std::string>>& aEnvironment,
           const fs::path& aErrors, std::vector<std::string> aArguments = {}) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!aEnvironment.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : aEnvironment)
      if (value) environment.push_back(name + "=" + *value);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = aProgram.string();
    std::vector<char*> argv{program.data()};
    for (std::string& argument : aArguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, aErrors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = posix_spawn(&FPid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(error);
      FPid = -1;
    }
  }
  ~TProgram() {
    if (Running()) Stop(SIGKILL);
  }
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  pid_t Pid() const { return FPid; }
  bool Running() {
    if (FPid < 0 || FStatus) return false;
    int status = 0;
    if (::waitpid(FPid, &status, WNOHANG) == FPid) FStatus = status;
    return !FStatus;
  }
  /// How it ended: "exit code N" or "signal N".
  std::string HowItEnded() const {
    if (!FStatus) return "still running";
    if (WIFEXITED(*FStatus)) return "exit code " + std::to_string(WEXITSTATUS(*FStatus));
    return "signal " + std::to_string(WTERMSIG(*FStatus));
  }
  /// Sends aSignal and waits for the end.
  void Stop(int aSignal) {
    ::kill(FPid, aSignal);
    int status = 0;
    if (::waitpid(FPid, &status, 0) == FPid) FStatus = status;
  }

 private:
  pid_t FPid = -1;
  std::optional<int> FStatus;
};

class AnchorStudioStart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run -a)";
    FRoot = fs::temp_directory_path() / ("anchor-studio-start-" + platform::CreateGuidText());
    fs::create_directories(UserFile().parent_path());
  }
  void TearDown() override {
    std::error_code ec;
    if (!FRoot.empty()) fs::remove_all(FRoot, ec);
  }

  /// Starts the program on the settings of FRoot and waits for its main window, and then for a
  /// window named aThen (when given) to come up over it. Returns its standard error; fails
  /// when it ends, shows another window first, or aThen does not come.
  std::string StartUntilTheMainWindowShows(const std::string& aThen = {}) {
    const fs::path errors = FRoot / "stderr.txt";
    TProgram program(fs::path(SUITE_BINARY_DIR) / "bin/AnchorStudio",
                     {{"XDG_CONFIG_HOME", (FRoot / "config").string()}, {"QT_QPA_PLATFORM", "xcb"}}, errors);
    if (program.Pid() < 0) return {};
    const std::string title = anchor::ui::detail::ApplicationTitle().toStdString() + " - ";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool shown = false, then = aThen.empty();
    while (!(shown && then) && program.Running() && std::chrono::steady_clock::now() < deadline) {
      const std::vector<std::string> names = MappedWindowNames(program.Pid());
      const bool mainWindow =
          std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(title, 0) == 0; });
      for (const std::string& name : names) {
        if (name.rfind(title, 0) == 0) continue;
        // A window over the main window, seen with it or later, is aThen or an error.
        if ((shown || mainWindow) && !aThen.empty() && name.rfind(aThen, 0) == 0) {
          then = true;
          continue;
        }
        ADD_FAILURE() << "The program shows \"" << name << "\" " << (shown || mainWindow ? "over" : "before")
                      << " its main window:\n" << ReadFile(errors);
        return ReadFile(errors);
      }
      shown = shown || mainWindow;
      if (!(shown && then)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!shown || !then) {
      ADD_FAILURE() << (shown ? "No \"" + aThen + "\" over the main window" : std::string("No main window"))
                    << "; the program has " << program.HowItEnded() << ":\n" << ReadFile(errors);
      return ReadFile(errors);
    }
    program.Stop(SIGTERM);
    EXPECT_EQ(program.HowItEnded(), "signal " + std::to_string(SIGTERM)) << ReadFile(errors);
    return ReadFile(errors);
  }

  /// The caption of the program's warning boxes in its English texts.
  static std::string WarningBox() { return "Warning"; }

  fs::path UserFile() const { return FRoot / "config/VelkWorld/settings.json"; }

  fs::path FRoot;
};

std::size_t Count(const std::string& aText, const std::string& aPart) {
  std::size_t n = 0;
  for (std::size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) ++n;
  return n;
}

// "LanguageDll": 5 once ended every start (the uncaught error of the store), "CountryID": "abc"
// stopped it as a failure to load the product database.
TEST_F(AnchorStudioStart, ValuesOfAnotherTypeTakeTheirDefaultsAndAreWrittenBack) {
  const struct {
    const char* value;
    const char* file;
    const char* report;
  } kCases[] = {
      {"LanguageDll", R"({"Software\\VelkWorld\\": {"LanguageDll": 5}})",
       R"(holds a value of the wrong type for "LanguageDll" under Software\VelkWorld;)"},
      {"CountryID", R"({"Software\\VelkWorld\\AnchorEngine": {"CountryID": "abc"}})",
       R"(holds a value of the wrong type for "CountryID" under Software\VelkWorld\AnchorEngine;)"},
      // Beyond the integer type: it once read as -1, a width of -1 pixels.
      {"WindowWidth", R"({"Software\\VelkWorld\\AnchorEngine": {"WindowWidth": 18446744073709551615}})",
       R"(holds a value of the wrong type for "WindowWidth" under Software\VelkWorld\AnchorEngine;)"},
      // A language library outside the program's library folder is never loaded.
      {"LanguageDll", R"({"Software\\VelkWorld\\": {"LanguageDll": "../../x.so"}})",
       R"(holds "../../x.so" for "LanguageDll" under Software\VelkWorld, which is no file name in the program's library folder;)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    std::ofstream(UserFile(), std::ios::binary | std::ios::trunc) << c.file;
    // Reported on standard error and, once the main window stands, in a box over it.
    const std::string errors = StartUntilTheMainWindowShows(WarningBox());
    EXPECT_EQ(Count(errors, c.report), 1u) << errors;
    EXPECT_EQ(Count(errors, "Invalid data type"), 0u) << errors;
    const auto stored = platform::TSettingsFile(UserFile(), true).Load();
    const auto* language = platform::TSettingsFile::FindValue(stored, "Software\\VelkWorld", "LanguageDll");
    const auto* country = platform::TSettingsFile::FindValue(stored, "Software\\VelkWorld\\AnchorEngine", "CountryID");
    EXPECT_TRUE(language && language->is_string()) << stored.dump();
    EXPECT_TRUE(country && country->is_number_integer()) << stored.dump();
  }
}

// A settings file that cannot be read (a link that loops, which fails even for root) cannot be
// written either: the program starts on the defaults and says once that it keeps no settings.
TEST_F(AnchorStudioStart, SettingsThatCannotBeWrittenDoNotStopIt) {
  fs::create_symlink(UserFile().filename(), UserFile());
  const std::string errors = StartUntilTheMainWindowShows(WarningBox());
  EXPECT_EQ(Count(errors, "cannot be read"), 1u) << errors;
  EXPECT_EQ(Count(errors, "; the setting is not kept."), 1u) << errors;
  EXPECT_TRUE(fs::is_symlink(UserFile()));
}

/// The environment under ThreadSanitizer of a program that loads the GL driver and unloads it
/// again before it ends (none elsewhere). The sanitizer ends a process in which a library that
/// a called_from_lib suppression names is unloaded. The GL driver's rows are for the test
/// processes, which keep the driver loaded (PinGLDrivers) and draw on Mesa's rasteriser
/// threads; a program cannot keep it. Such a program runs with the suppressions of the test
/// run less the rows of the GL drivers, and without those threads: its calls from inside the
/// driver are then seen as those of the libraries without a row are.
std::map<std::string, std::optional<std::string>> EnvironmentOfAProgramThatUnloadsTheGLDriver([[maybe_unused]] const fs::path& aFolder) {
#ifdef SUITE_THREAD_SANITIZER
  const char* found = std::getenv("TSAN_OPTIONS");
  const std::string options = found ? found : "";
  constexpr std::string_view kSuppressions = "suppressions=";
  const std::size_t at = options.rfind(kSuppressions);
  if (at == std::string::npos) return {{"LP_NUM_THREADS", "0"}};
  const std::size_t from = at + kSuppressions.size();
  const std::string file = options.substr(from, options.find_first_of(" :,\t", from) - from);
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read the suppressions " << file;
  const fs::path kept = aFolder / "tsan.supp";
  std::ofstream out(kept);
  for (std::string line; std::getline(in, line);)
    if (line.find("_dri.so") == std::string::npos) out << line << '\n';
  // The last setting of a name counts.
  return {{"TSAN_OPTIONS", options + " suppressions=" + kept.string()}, {"LP_NUM_THREADS", "0"}};
#else
  return {};
#endif
}

// On a platform without OpenGL (here the one that draws into memory) the scene cannot draw, and
// its first paint once ended the program with a segmentation fault: it says why on standard
// error and ends with a status of its own, before it shows or changes anything.
TEST(AnchorStudioWithoutOpenGL, EndsWithItsOwnMessageAndStatus) {
  const fs::path root = fs::temp_directory_path() / ("anchor-studio-no-gl-" + platform::CreateGuidText());
  fs::create_directories(root);
  const fs::path errors = root / "stderr.txt";
  {
    // Without the leak check: on a display the platform's X11 side leaves a block of a module
    // it has unloaded by the end (the program's own allocations are checked by every other run).
    // On a display the platform makes the program's shared context through GLX, which loads
    // Mesa's driver, and unloads it with the display at the end.
    std::map<std::string, std::optional<std::string>> environment = EnvironmentOfAProgramThatUnloadsTheGLDriver(root);
    environment.insert({{"XDG_CONFIG_HOME", (root / "config").string()},
                        {"QT_QPA_PLATFORM", "offscreen"},
                        {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
    TProgram program(fs::path(SUITE_BINARY_DIR) / "bin/AnchorStudio", environment, errors);
    ASSERT_GE(program.Pid(), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (program.Running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // 3: the program's own status, below the 128 + n of a signal.
    EXPECT_EQ(program.HowItEnded(), "exit code 3") << ReadFile(errors);
  }
  const std::string text = ReadFile(errors);
  EXPECT_EQ(Count(text, "AnchorStudio needs an OpenGL display (OpenGL 2.1 or later); none is available here ("), 1u)
      << text;
  // Nothing of the program's own: no settings (the folder of another library's cache aside).
  EXPECT_FALSE(fs::exists(root / "config/VelkWorld")) << "settings were written";
  std::error_code ec;
  fs::remove_all(root, ec);
}

// Without a display to start on (no DISPLAY, or one where no X server runs) Qt once ended the
// program with SIGABRT and its advice to reinstall it: the program says what is missing, on
// standard error alone (there is nothing to show a box on), and ends with a status of its own
// before Qt starts or anything is written. A platform that needs no X server (here the one that
// draws into memory) is not held back by the check: the program goes on to its OpenGL check.
TEST(AnchorStudioWithoutADisplay, EndsWithItsOwnMessageAndStatus) {
  // A display number where no server runs (its socket would be this file).
  ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X987")) << "an X server runs on :987";
  const std::string noDisplay = "AnchorStudio needs a display: DISPLAY is not set.\n";
  const std::string noOpenGL =
      "AnchorStudio needs an OpenGL display (OpenGL 2.1 or later); none is available here (the platform "
      "\"offscreen\" shows no OpenGL views).\n";
  struct TCase {
    const char* Name;
    std::optional<std::string> Display, Platform;
    std::vector<std::string> Arguments;
    std::string Ended;
    std::string Errors;  // the whole of standard error, else a line in it
    bool Whole;
  };
  const TCase cases[] = {
      {"no DISPLAY, Qt's default platform", std::nullopt, std::nullopt, {}, "exit code 4", noDisplay, true},
      {"no DISPLAY, the X platform named", std::nullopt, "xcb", {}, "exit code 4", noDisplay, true},
      {"a DISPLAY where no X server runs", ":987", std::nullopt, {}, "exit code 4",
       "AnchorStudio needs a display: no X server on DISPLAY \":987\" takes a connection (none runs there, or it "
       "turns this user away).\n",
       true},
      // The X platform reads its display from the command line before DISPLAY.
      {"a display argument where no X server runs", std::nullopt, std::nullopt, {"-display", ":987"}, "exit code 4",
       "AnchorStudio needs a display: no X server on -display \":987\" takes a connection (none runs there, or it "
       "turns this user away).\n",
       true},
      {"no DISPLAY, the platform that draws into memory", std::nullopt, "offscreen", {}, "exit code 3", noOpenGL,
       false},
      // The argument wins over the variable, as Qt takes them.
      {"no DISPLAY, the X platform named by the argument", std::nullopt, "offscreen", {"-platform", "xcb"},
       "exit code 4", noDisplay, true},
      {"no DISPLAY, another platform named by the argument", std::nullopt, "xcb", {"--platform", "offscreen"},
       "exit code 3", noOpenGL, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path root = fs::temp_directory_path() / ("anchor-studio-no-display-" + platform::CreateGuidText());
    fs::create_directories(root);
    const fs::path errors = root / "stderr.txt";
    {
      // Nothing else that names a display or a platform comes from the test's environment.
      TProgram program(fs::path(SUITE_BINARY_DIR) / "bin/AnchorStudio",
                       {{"XDG_CONFIG_HOME", (root / "config").string()},
                        {"DISPLAY", c.Display},
                        {"QT_QPA_PLATFORM", c.Platform},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"WAYLAND_SOCKET", std::nullopt},
                        {"XDG_SESSION_TYPE", std::nullopt}},
                       errors, c.Arguments);
      ASSERT_GE(program.Pid(), 0);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (program.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // The program's own status, below the 128 + n of a signal.
      EXPECT_EQ(program.HowItEnded(), c.Ended) << ReadFile(errors);
    }
    const std::string text = ReadFile(errors);
    if (c.Whole)
      EXPECT_EQ(text, c.Errors);
    else
      EXPECT_EQ(Count(text, c.Errors), 1u) << text;
    EXPECT_FALSE(fs::exists(root / "config/VelkWorld")) << "settings were written";
    std::error_code ec;
    fs::remove_all(root, ec);
  }
}

}  // namespace
}  // namespace programs::test
