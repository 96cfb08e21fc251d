#include "platform/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::atomic<TWriteCall> gWriteCall{nullptr};

thread_local TAtomicWriteWarnings* tWarnings = nullptr;

// A group as the user knows it: its name, else its number.
std::string GroupText(gid_t aGroup) {
  std::vector<char> buffer(1024);
  struct group entry {};
  struct group* found = nullptr;
  int error;
  while ((error = ::getgrgid_r(aGroup, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (error == 0 && found) {
    // Appended in turn: GCC 12's optimiser misreads "\"" + std::string as an overlapping copy.
    std::string text(1, '"');
    text += found->gr_name;
    text += '"';
    return text;
  }
  return std::to_string(aGroup);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Some file systems cannot flush a folder; the rename has happened by then either way.
void SyncFolder(const fs::path& aFolder) {
  const int fd = ::open(aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The temporary file until it has replaced the target: removed on every way out before that.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const fs::path& aTarget, const fs::path& aShownName) {
    std::string pattern = (aTarget.parent_path() / std::string(".").append(aTarget.filename().string()).append(".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FFd = ::mkostemp(name.data(), O_CLOEXEC);
    if (FFd < 0) throw EAtomicWriteError("Cannot create file", aShownName, errno);
    FPath = name.data();
  }
  ~TTemporaryFile() {
    if (FFd >= 0) ::close(FFd);
    if (!FPath.empty()) ::unlink(FPath.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  int Fd() const { return FFd; }
  const fs::path& Path() const { return FPath; }
  /// Closes the file; the errno of a failed close, else 0.
  int Close() {
    const int result = ::close(FFd);
    FFd = -1;
    return result == 0 ? 0 : errno;
  }
  /// The file is the target now: nothing to remove.
  void Keep() { FPath.clear(); }

 private:
  int FFd = -1;
  fs::path FPath;
};

// As many links as the system follows in one path (SYMLOOP_MAX on Linux).
constexpr int kMaxLinks = 40;

// Whether the file at aPath (described by aStat, not followed) is one the user may not write.
// The rename would replace it all the same, since that takes only the folder's permission. The
// system decides whom it lets write (owner, group, others, access lists); root it lets write
// whatever the bits, so for root the owner's write bit decides: a file made read-only stays as
// it is, as an editor leaves it.
bool IsReadOnlyFile(const fs::path& aPath, const struct stat& aStat) {
  if (!S_ISREG(aStat.st_mode)) return false;
  if (::geteuid() == 0) return (aStat.st_mode & S_IWUSR) == 0;
  return ::faccessat(AT_FDCWD, aPath.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

}  // namespace

EAtomicWriteError::EAtomicWriteError(const std::string& aStep, const fs::path& aFile, int aErrno)
    : EAtomicWriteError(aStep, aFile, aErrno, std::strerror(aErrno)) {}

EAtomicWriteError::EAtomicWriteError(const std::string& aStep, const fs::path& aFile, int aErrno,
                                     const std::string& aReason)
    : std::runtime_error(aStep + " \"" + aFile.string() + "\". " + aReason), FErrno(aErrno), FReason(aReason) {}

TWriteCall SetWriteCallForTests(TWriteCall aCall) { return gWriteCall.exchange(aCall); }

TAtomicWriteWarnings::TAtomicWriteWarnings() : FOuter(tWarnings) { tWarnings = this; }

TAtomicWriteWarnings::~TAtomicWriteWarnings() { tWarnings = FOuter; }

void TAtomicWriteWarnings::Report(const std::string& aText) {
  if (tWarnings)
    tWarnings->FTexts.push_back(aText);
  else
    std::cerr << aText << std::endl;
}

fs::path ReplacedFile(const fs::path& aFile) {
  fs::path file = fs::absolute(aFile);
  for (int links = 0;; ++links) {
    struct stat st {};
    // A path that is missing or cannot be looked at is the file itself: creating or replacing
    // it names the reason.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    if (links == kMaxLinks) throw EAtomicWriteError("Cannot create file", aFile, ELOOP);
    std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n;
    // The link may change between the two looks; a text that fills the buffer is read again.
    while ((n = ::readlink(file.c_str(), text.data(), text.size())) >= static_cast<ssize_t>(text.size()))
      text.resize(text.size() * 2);
    if (n < 0) throw EAtomicWriteError("Cannot create file", aFile, errno);
    const fs::path next(std::string(text.data(), static_cast<std::size_t>(n)));
    file = next.is_absolute() ? next : file.parent_path() / next;
    // The folder as the system resolves it (".." after a linked folder leads out of the folder
    // the link names, not back up the path), so that messages name the real place.
    std::error_code ec;
    if (fs::path folder = fs::canonical(file.parent_path(), ec); !ec) file = folder / file.filename();
  }
}

void WriteFileAtomically(const fs::path& aFile, std::span<const std::uint8_t> aData,
                         const TAtomicWriteOptions& aOptions) {
  const fs::path target = aOptions.FollowLinks ? ReplacedFile(aFile) : fs::absolute(aFile);
  mode_t mode = aOptions.Mode.value_or(0666 & ~CurrentUmask());
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw EAtomicWriteError("Cannot create file", aFile, EISDIR);
    if (!aOptions.Mode) mode = st.st_mode & 07777;
  }
  // The group of the file replaced (not of a link put in its place, which is replaced itself).
  std::optional<gid_t> group;
  if (::lstat(target.c_str(), &st) == 0) {
    if (IsReadOnlyFile(target, st))
      throw EAtomicWriteError("Cannot create file", aFile, EACCES, "The file is read-only");
    if (S_ISREG(st.st_mode)) group = st.st_gid;
  }

  TTemporaryFile temp(target, aFile);
  const TWriteCall writeCall = gWriteCall.load();
  const std::uint8_t* p = aData.data();
  std::size_t left = aData.size();
  while (left > 0) {
    const ssize_t n = writeCall ? writeCall(temp.Fd(), p, left) : ::write(temp.Fd(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EAtomicWriteError("Stream write error", aFile, errno);
    }
    // A write that takes nothing and names no reason would loop for ever.
    if (n == 0) throw EAtomicWriteError("Stream write error", aFile, EIO);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The new file is the saver's group's (or the folder's); the old file's group comes first,
  // since a change of group may clear the set-group-ID bit that the mode then sets again. A
  // user who is no member of that group may not give it: the save goes on in the group the
  // file has, and says so once it is done.
  std::string groupWarning;
  struct stat made {};
  if (group && ::fstat(temp.Fd(), &made) == 0 && made.st_gid != *group &&
      ::fchown(temp.Fd(), static_cast<uid_t>(-1), *group) != 0) {
    const std::string reason = std::strerror(errno);
    groupWarning = "The file \"" + aFile.string() + "\" was saved in the group " + GroupText(made.st_gid) +
                   ": its group " + GroupText(*group) + " could not be kept (" + reason + ").";
  }
  // A full disk may show only here, when the file system allocates the blocks it delayed.
  if (::fchmod(temp.Fd(), mode) != 0 || ::fsync(temp.Fd()) != 0)
    throw EAtomicWriteError("Stream write error", aFile, errno);
  if (const int err = temp.Close()) throw EAtomicWriteError("Stream write error", aFile, err);
  if (aOptions.BeforeReplace) aOptions.BeforeReplace();
  if (::rename(temp.Path().c_str(), target.c_str()) != 0) throw EAtomicWriteError("Cannot create file", aFile, errno);
  temp.Keep();
  SyncFolder(target.parent_path());
  if (!groupWarning.empty()) TAtomicWriteWarnings::Report(groupWarning);
}

void WriteFileAtomically(const fs::path& aFile, std::string_view aText, const TAtomicWriteOptions& aOptions) {
  WriteFileAtomically(aFile, std::span(reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()), aOptions);
}

}  // namespace platform
