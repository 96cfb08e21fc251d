#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/json_limits.h"
#include "platform/settings_error.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Settings files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxSettingsFileSize = 4u << 20;
// A settings file is a key, a value and at most a binary object below its root: anything nested
// deeper is no file of ours (and would overflow the stack of code that copies the tree).
constexpr TJsonLimits kSettingsJsonLimits{8, 1'000'000};

std::mutex gProblemMutex;
TSettingsProblemHandler gProblemHandler;
// Damaged files already reported, by path, with the size and time they had then.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> gReported;

// Reports a problem with the file once for as long as the file keeps its size and time.
void ReportOnce(const fs::path& file, const std::string& message) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  const auto time = fs::last_write_time(file, ec);
  {
    std::lock_guard lock(gProblemMutex);
    auto [it, inserted] = gReported.try_emplace(file.string(), size, time);
    if (!inserted) {
      if (it->second == std::make_pair(size, time)) return;
      it->second = {size, time};
    }
  }
  ReportSettingsProblem(message);
}

void ForgetReported(const fs::path& file) {
  std::lock_guard lock(gProblemMutex);
  gReported.erase(file.string());
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <class Json>
auto FindMember(Json& object, std::string_view name) -> decltype(&object.begin().value()) {
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameTextAscii(it.key(), name)) return &it.value();
  return nullptr;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// An advisory lock on a companion file, so that two programs do not interleave their
// read-modify-write cycles.
class TFileLock {
 public:
  explicit TFileLock(const fs::path& file) {
    const fs::path lock = file.parent_path() / ("." + file.filename().string() + ".lock");
    FFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FFd >= 0) {
      while (::flock(FFd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~TFileLock() {
    if (FFd >= 0) ::close(FFd);  // closing releases the lock
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

 private:
  int FFd = -1;
};

// Keeps a damaged file under the first free name "<name>.damaged", "<name>.damaged.1", ...
fs::path KeepDamaged(const fs::path& file) {
  std::error_code ec;
  for (int i = 0; i < 1000; ++i) {
    fs::path target = file;
    target += i == 0 ? std::string(".damaged") : ".damaged." + std::to_string(i);
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    if (ec)
      throw ESettingsError("Cannot keep the damaged settings file " + file.string() + ": " + ec.message());
    return target;
  }
  throw ESettingsError("Cannot keep the damaged settings file " + file.string());
}

}  // namespace

TSettingsProblemHandler SetSettingsProblemHandler(TSettingsProblemHandler handler) {
  std::lock_guard lock(gProblemMutex);
  std::swap(handler, gProblemHandler);
  return handler;
}

void ReportSettingsProblem(const std::string& message) {
  TSettingsProblemHandler handler;
  {
    std::lock_guard lock(gProblemMutex);
    handler = gProblemHandler;
  }
  if (handler) handler(message);
  else std::cerr << message << '\n';
}

std::string NormalizeSettingsKey(std::string_view key) {
  std::string out;
  std::size_t pos = 0;
  while (pos <= key.size()) {
    std::size_t end = key.find('\\', pos);
    if (end == std::string_view::npos) end = key.size();
    if (end > pos) {
      if (!out.empty()) out.push_back('\\');
      out.append(key.substr(pos, end - pos));
    }
    pos = end + 1;
  }
  return out;
}

TSettingsFile::TSettingsFile(fs::path file, bool ownerOnly) : FPath(std::move(file)), FOwnerOnly(ownerOnly) {}

TSettingsFile::TState TSettingsFile::Read(TSettingsJson& root, std::string& reason) const {
  root = TSettingsJson::object();
  std::error_code ec;
  const auto status = fs::status(FPath, ec);
  if (status.type() == fs::file_type::not_found) return TState::Missing;
  // Only a file that was read and does not parse is damaged; one that cannot be read may
  // hold good values and is left alone.
  if (ec) {
    reason = ec.message();
    return TState::Unreadable;
  }
  if (status.type() != fs::file_type::regular) {
    reason = "not a regular file";
    return TState::Damaged;
  }
  const auto size = fs::file_size(FPath, ec);
  if (ec) {
    reason = ec.message();
    return TState::Unreadable;
  }
  if (size > kMaxSettingsFileSize) {
    reason = "larger than " + std::to_string(kMaxSettingsFileSize) + " bytes";
    return TState::Damaged;
  }
  const int fd = ::open(FPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return TState::Unreadable;
  }
  std::string text;
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = ErrnoText(errno);
      ::close(fd);
      return TState::Unreadable;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > kMaxSettingsFileSize) {
      ::close(fd);
      reason = "larger than " + std::to_string(kMaxSettingsFileSize) + " bytes";
      return TState::Damaged;
    }
  }
  ::close(fd);

  if (std::string shape = CheckJsonLimits(text, kSettingsJsonLimits); !shape.empty()) {
    reason = std::move(shape);
    return TState::Damaged;
  }
  // A name given twice in one object: the first pair is taken, as the project files take it, and
  // the file is named with each place and the value used (the parser would keep the last).
  struct TOpen {
    std::string Name;
    std::vector<std::string> Keys;  // of an object
  };
  std::vector<TOpen> open;
  std::string pending;
  std::vector<std::vector<std::string>> twice;  // the names leading to each pair left out
  const auto callback = [&](int, TSettingsJson::parse_event_t event, TSettingsJson& parsed) {
    using E = TSettingsJson::parse_event_t;
    switch (event) {
      case E::object_start: case E::array_start: open.push_back({std::move(pending), {}}); pending.clear(); break;
      case E::object_end: case E::array_end: open.pop_back(); break;
      case E::key: {
        pending = parsed.get<std::string>();
        std::vector<std::string>& keys = open.back().Keys;
        if (std::find(keys.begin(), keys.end(), pending) == keys.end()) {
          keys.push_back(pending);
          break;
        }
        std::vector<std::string> place;
        for (std::size_t i = 1; i < open.size(); ++i) place.push_back(open[i].Name);
        place.push_back(pending);
        twice.push_back(std::move(place));
        return false;  // the pair is left out
      }
      case E::value: break;
    }
    return true;
  };
  TSettingsJson parsed = TSettingsJson::parse(text, callback, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    reason = "not valid JSON";
    return TState::Damaged;
  }
  if (!parsed.is_object()) {
    reason = "not a JSON object";
    return TState::Damaged;
  }
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (!it.value().is_object()) {
      reason = "key \"" + it.key() + "\" does not hold an object of values";
      return TState::Damaged;
    }
  }
  if (!twice.empty()) {
    std::string message = "The settings file " + FPath.string() + " gives a name more than once; the first is used:";
    for (const std::vector<std::string>& place : twice) {
      const TSettingsJson* taken = &parsed;
      std::string where;
      for (const std::string& name : place) {
        where += (where.empty() ? "\"" : " > \"") + name + "\"";
        taken = taken && taken->is_object() && taken->contains(name) ? &(*taken)[name] : nullptr;
      }
      message += " " + where + " = " + (taken ? taken->dump() : std::string("?")) + ";";
    }
    message.back() = '.';
    ReportOnce(FPath, message);
  }
  root = std::move(parsed);
  return TState::Valid;
}

TSettingsJson TSettingsFile::Load() const {
  TSettingsJson root;
  std::string reason;
  switch (Read(root, reason)) {
    case TState::Damaged:
      ReportOnce(FPath, "The settings file " + FPath.string() + " is damaged (" + reason +
                            "); its values are not used and the defaults apply.");
      break;
    case TState::Unreadable:
      ReportOnce(FPath, "The settings file " + FPath.string() + " cannot be read (" + reason +
                            "); its values are not used and the defaults apply.");
      break;
    default: break;
  }
  return root;
}

void TSettingsFile::Update(const std::function<void(TSettingsJson& root)>& change) const {
  const fs::path folder = FPath.parent_path().empty() ? fs::path(".") : FPath.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) throw ESettingsError("Cannot create the settings folder " + folder.string() + ": " + ec.message());
    if (FOwnerOnly) fs::permissions(folder, fs::perms::owner_all, ec);
  }
  TFileLock lock(FPath);

  TSettingsJson root;
  std::string reason;
  const TState state = Read(root, reason);
  if (state == TState::Unreadable)
    throw ESettingsError("Cannot read the settings file " + FPath.string() + ": " + reason);
  mode_t mode = FOwnerOnly ? 0600 : 0644;
  if (state == TState::Valid) {
    struct stat st {};
    if (::stat(FPath.c_str(), &st) == 0) mode = st.st_mode & 07777;
  }
  change(root);

  const std::string data = root.dump(2) + "\n";
  TAtomicWriteOptions options;
  options.Mode = mode;
  // The damaged file is kept aside only once its successor is safely on the disk.
  fs::path kept;
  // Beside the file itself when the settings file is a link to it: the writer replaces that file.
  if (state == TState::Damaged) options.BeforeReplace = [&] { kept = KeepDamaged(ReplacedFile(FPath)); };
  try {
    WriteFileAtomically(FPath, data, options);
  } catch (const EAtomicWriteError& e) {
    throw ESettingsError("Cannot write the settings file " + FPath.string() + ": " + e.Reason());
  }
  if (state == TState::Damaged) {
    ForgetReported(FPath);
    ReportSettingsProblem("The settings file " + FPath.string() + " was damaged (" + reason + "); it was kept as " +
           kept.string() + " and a new file was written.");
  }
}

namespace {

// Key paths as written by hand may carry outer or doubled delimiters.
template <class Json>
auto FindKeyMember(Json& root, std::string_view key) -> decltype(&root.begin().value()) {
  if (!root.is_object()) return nullptr;
  const std::string wanted = NormalizeSettingsKey(key);
  for (auto it = root.begin(); it != root.end(); ++it)
    if (SameTextAscii(NormalizeSettingsKey(it.key()), wanted)) return &it.value();
  return nullptr;
}

}  // namespace

const TSettingsJson* TSettingsFile::FindKey(const TSettingsJson& root, std::string_view key) {
  return FindKeyMember(root, key);
}

TSettingsJson* TSettingsFile::FindKey(TSettingsJson& root, std::string_view key) { return FindKeyMember(root, key); }

const TSettingsJson* TSettingsFile::FindValue(const TSettingsJson& root, std::string_view key,
                                              std::string_view name) {
  const TSettingsJson* k = FindKey(root, key);
  return k == nullptr ? nullptr : FindMember(*k, name);
}

void TSettingsFile::SetValue(TSettingsJson& root, std::string_view key, std::string_view name,
                             TSettingsJson value) {
  TSettingsJson* k = FindKey(root, key);
  if (k == nullptr) {
    root[NormalizeSettingsKey(key)] = TSettingsJson::object();
    k = FindKey(root, key);
  }
  if (TSettingsJson* v = FindMember(*k, name)) *v = std::move(value);
  else (*k)[std::string(name)] = std::move(value);
}

bool TSettingsFile::DeleteValue(TSettingsJson& root, std::string_view key, std::string_view name) {
  TSettingsJson* k = FindKey(root, key);
  if (k == nullptr) return false;
  for (auto it = k->begin(); it != k->end(); ++it) {
    if (SameTextAscii(it.key(), name)) {
      k->erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace platform
