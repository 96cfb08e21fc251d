#include "platform/product_database_key.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/registry.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxKeyFileSize = 4096;

std::string Trim(std::string s) {
  const char* blanks = " \t\r\n";
  const auto b = s.find_first_not_of(blanks);
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

}  // namespace

fs::path ProductDatabaseKeyFile() { return CurrentSettingsFiles().Machine.parent_path() / "product-db.key"; }

std::string GetProductDatabaseKey() {
  TRegistry reg(TRootKey::LocalMachine);
  if (reg.OpenKeyReadOnly("Software\\VelkWorld\\")) {
    if (auto key = reg.ReadOrReport(&TRegistry::ReadString, "ProductDatabaseKey"); key && !Trim(*key).empty())
      return Trim(*key);
  }
  const fs::path file = ProductDatabaseKeyFile();
  std::error_code ec;
  // What stands in the key file's place is named as it is: only a file that is not there is
  // missing; a folder or a FIFO is the wrong kind of thing, and one that cannot be looked at says
  // why (the system's reason).
  const fs::file_status status = fs::status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw ESettingsError("The product database key file " + file.string() + " cannot be examined: " + ec.message());
  if (!fs::exists(status))
    throw ESettingsError("The product database key is not set up (" + file.string() + " is missing)");
  if (fs::is_directory(status))
    throw ESettingsError("The product database key file " + file.string() + " is a folder, not a file");
  if (!fs::is_regular_file(status))
    throw ESettingsError("The product database key file " + file.string() + " is no regular file");
  const auto size = fs::file_size(file, ec);
  if (!ec && size > kMaxKeyFileSize)
    throw ESettingsError("The product database key file " + file.string() + " is not a key file (it is larger than " +
                         std::to_string(kMaxKeyFileSize) + " bytes)");
  // An empty file is read without error: it holds no key, which is what is wrong with it.
  if (!ec && size == 0) throw ESettingsError("The product database key file " + file.string() + " is empty");
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in) {
    // The stream keeps no reason; the failed open leaves the system's in errno.
    const int error = errno;
    throw ESettingsError("The product database key file " + file.string() + " cannot be read" +
                         (error ? ": " + std::generic_category().message(error) : std::string()));
  }
  if (!std::getline(in, line))
    throw ESettingsError("The product database key file " + file.string() + " cannot be read");
  std::string key = Trim(line);
  if (key.empty()) throw ESettingsError("The product database key file " + file.string() + " is empty");
  return key;
}

}  // namespace platform
