#include "platform/product_database_key.h"

#include <fstream>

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
  if (!fs::is_regular_file(file, ec))
    throw ESettingsError("The product database key is not set up (" + file.string() + " is missing)");
  const auto size = fs::file_size(file, ec);
  if (!ec && size > kMaxKeyFileSize)
    throw ESettingsError("The product database key file " + file.string() + " is not a key file");
  // An empty file is read without error: it holds no key, which is what is wrong with it.
  if (!ec && size == 0) throw ESettingsError("The product database key file " + file.string() + " is empty");
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line))
    throw ESettingsError("The product database key file " + file.string() + " cannot be read");
  std::string key = Trim(line);
  if (key.empty()) throw ESettingsError("The product database key file " + file.string() + " is empty");
  return key;
}

}  // namespace platform
