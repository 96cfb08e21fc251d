#include "persistence/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "persistence/exceptions.h"

namespace persistence {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& aWhat, const fs::path& aFile, int aErrno) {
  throw EFileError(aWhat + " \"" + aFile.string() + "\". " + std::strerror(aErrno));
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void SyncFolder(const fs::path& aFolder) {
  const int fd = ::open(aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SaveBytesToFileAtomically(const fs::path& aFile, std::span<const std::uint8_t> aData) {
  const fs::path target = fs::absolute(aFile);
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Fail("Cannot create the folder of file", aFile, ec.value());

  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) Fail("Cannot create file", aFile, EISDIR);
    mode = st.st_mode & 07777;
  }

  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) Fail("Cannot create file", aFile, errno);
  const fs::path temp(name.data());

  auto abandon = [&](int aErrno) {
    ::close(fd);
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("Stream write error", aFile, aErrno);
  };
  const std::uint8_t* p = aData.data();
  std::size_t left = aData.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("Stream write error", aFile, err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("Cannot create file", aFile, err);
  }
  SyncFolder(folder);
}

}  // namespace persistence
