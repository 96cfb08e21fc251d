#include "db/product_db_key.h"

#include "db/duebel_db.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace db {

namespace {

// Overwrites a buffer that held key material before it is given back.
void Wipe(std::string& s) {
  volatile char* p = s.data();
  for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

}  // namespace

std::string ReadProductDBKey(const std::filesystem::path& aKeyFile) {
  const std::string name = "The product database key file " + aKeyFile.string();
  // What stands in the file's place is named as it is: a folder opens as a stream that reads
  // nothing, and would be taken for a file without a key.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(aKeyFile, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw EDuebelDBError(name + " cannot be examined: " + ec.message() + ".");
  if (!std::filesystem::exists(status)) throw EDuebelDBError(name + " is missing.");
  if (std::filesystem::is_directory(status)) throw EDuebelDBError(name + " is a folder, not a file.");
  if (!std::filesystem::is_regular_file(status)) throw EDuebelDBError(name + " is no regular file.");
  errno = 0;
  std::ifstream in(aKeyFile, std::ios::binary);
  if (!in) {
    // The stream keeps no reason; the failed open leaves the system's in errno.
    const int error = errno;
    throw EDuebelDBError(name + " cannot be read" + (error ? ": " + std::generic_category().message(error) : "") + ".");
  }
  std::string text;
  char buf[256];
  // A key file is one short line; anything much longer is not a key file.
  in.read(buf, sizeof buf);
  text.assign(buf, static_cast<std::size_t>(in.gcount()));
  std::memset(buf, 0, sizeof buf);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  bool printable = true;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) printable = false;
  if (text.size() != kProductDBKeyLength || !printable) {
    Wipe(text);
    throw EDuebelDBError("The product database key file " + aKeyFile.string() +
                         " does not hold a key of 64 characters.");
  }
  return text;
}

bool EnsureProductDBKey(const std::filesystem::path& aKeyFile) {
  std::error_code ec;
  if (std::filesystem::exists(aKeyFile, ec)) return false;
  if (aKeyFile.has_parent_path()) std::filesystem::create_directories(aKeyFile.parent_path(), ec);

  unsigned char raw[kProductDBKeyLength / 2];
  {
    std::ifstream random("/dev/urandom", std::ios::binary);
    if (!random.read(reinterpret_cast<char*>(raw), sizeof raw))
      throw EDuebelDBError("No random source for a new product database key.");
  }
  static const char kHex[] = "0123456789abcdef";
  std::string key;
  for (unsigned char b : raw) {
    key += kHex[b >> 4];
    key += kHex[b & 15];
  }
  std::memset(raw, 0, sizeof raw);
  key += '\n';

  // Created with mode 0600 from the start, and exclusively: a file that appeared meanwhile
  // (another build) is kept.
  const std::string path = aKeyFile.string();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    Wipe(key);
    if (errno == EEXIST) return false;
    throw EDuebelDBError("The product database key file " + path + " cannot be written.");
  }
  const char* p = key.data();
  std::size_t left = key.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  Wipe(key);
  if (!ok) {
    ::unlink(path.c_str());
    throw EDuebelDBError("The product database key file " + path + " cannot be written.");
  }
  return true;
}

}  // namespace db
