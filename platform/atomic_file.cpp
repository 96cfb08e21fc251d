#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::atomic<TWriteCall> gWriteCall{nullptr};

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
  if (::lstat(target.c_str(), &st) == 0 && IsReadOnlyFile(target, st))
    throw EAtomicWriteError("Cannot create file", aFile, EACCES, "The file is read-only");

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
  // A full disk may show only here, when the file system allocates the blocks it delayed.
  if (::fchmod(temp.Fd(), mode) != 0 || ::fsync(temp.Fd()) != 0)
    throw EAtomicWriteError("Stream write error", aFile, errno);
  if (const int err = temp.Close()) throw EAtomicWriteError("Stream write error", aFile, err);
  if (aOptions.BeforeReplace) aOptions.BeforeReplace();
  if (::rename(temp.Path().c_str(), target.c_str()) != 0) throw EAtomicWriteError("Cannot create file", aFile, errno);
  temp.Keep();
  SyncFolder(target.parent_path());
}

void WriteFileAtomically(const fs::path& aFile, std::string_view aText, const TAtomicWriteOptions& aOptions) {
  WriteFileAtomically(aFile, std::span(reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size()), aOptions);
}

}  // namespace platform
