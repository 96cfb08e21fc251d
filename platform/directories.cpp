#include "platform/directories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path AbsoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return {};
  fs::path p(v);
  return p.is_absolute() ? p : fs::path{};
}

// Owns the private temporary folder; its destructor runs at process exit.
class TPrivateTemp {
 public:
  fs::path Get() {
    std::lock_guard lock(mutex_);
    if (path_.empty()) {
      std::string templ = (fs::temp_directory_path() / "VelkWorld-XXXXXX").string();
      std::vector<char> buf(templ.begin(), templ.end());
      buf.push_back('\0');
      // mkdtemp creates a fresh folder with mode 0700 or fails; it never reuses one.
      if (::mkdtemp(buf.data()) == nullptr)
        throw fs::filesystem_error("cannot create a private temporary folder", fs::path(templ),
                                   std::error_code(errno, std::generic_category()));
      path_ = fs::path(buf.data());
      owner_ = ::getpid();
    }
    return path_;
  }
  ~TPrivateTemp() {
    // A forked child must not remove its parent's folder.
    if (!path_.empty() && owner_ == ::getpid()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }

 private:
  std::mutex mutex_;
  fs::path path_;
  pid_t owner_ = 0;
};

TPrivateTemp& PrivateTemp() {
  static TPrivateTemp instance;
  return instance;
}

// Reads XDG_DOCUMENTS_DIR="$HOME/..." from user-dirs.dirs; empty when absent.
fs::path DocumentsFromUserDirs(const fs::path& home) {
  std::ifstream in(XdgConfigHome() / "user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return {};
    v = v.substr(1, v.size() - 2);
    if (v.compare(0, 5, "$HOME") == 0) return fs::path(home.string() + v.substr(5));
    fs::path p(v);
    return p.is_absolute() ? p : fs::path{};
  }
  return {};
}

}  // namespace

fs::path ProgramFile() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : p;
}

std::string ProgramDirectory() {
  fs::path exe = ProgramFile();
  if (exe.empty()) return IncludeTrailingPathDelimiter(fs::current_path().string());
  return IncludeTrailingPathDelimiter(exe.parent_path().string());
}

fs::path HomeDirectory() {
  fs::path home = AbsoluteEnv("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return fs::path(pw->pw_dir);
  return fs::path("/");
}

fs::path XdgConfigHome() {
  fs::path p = AbsoluteEnv("XDG_CONFIG_HOME");
  return p.empty() ? HomeDirectory() / ".config" : p;
}

fs::path XdgDataHome() {
  fs::path p = AbsoluteEnv("XDG_DATA_HOME");
  return p.empty() ? HomeDirectory() / ".local" / "share" : p;
}

fs::path UserDocumentsDirectory() {
  const fs::path home = HomeDirectory();
  fs::path docs = DocumentsFromUserDirs(home);
  if (!docs.empty()) return docs;
  std::error_code ec;
  if (fs::is_directory(home / "Documents", ec)) return home / "Documents";
  return home;
}

std::string CommonAppDataDirectory() { return ProgramDirectory() + "var/"; }

fs::path PrivateTempDirectory() { return PrivateTemp().Get(); }

std::string IncludeTrailingPathDelimiter(std::string path) {
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path;
}

}  // namespace platform
