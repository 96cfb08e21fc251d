/*
 * Gives each database test its own files: a temporary folder owns what is put in it, MakeDatabase
 * builds an encrypted database from a script, and TSampleCopy copies the generated product
 * database before a script changes it. The generated file itself is therefore never modified here.
 */
#include "db/tests/test_db.h"

#include "db/product_db_key.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace db::testing {

TTempDir::TTempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // create_directory returns false for a name already taken and for an error alike, so both lead
  // to a new random name, up to 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto p = base / ("db_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec)) {
      FPath = p;
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

TTempDir::~TTempDir() {
  // With the error code a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

std::string ThrowawayKey() {
  static const char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device rd;
  std::string key;
  // sizeof counts the terminating null, so 63 - 1 leaves the 62 usable characters.
  for (int i = 0; i < 64; ++i) key += kChars[rd() % (sizeof kChars - 1)];
  return key;
}

void MakeDatabase(const std::string& aPath, const std::string& aKey, const std::string& aScript) {
  TLiteConnection c;
  c.SetDatabase(aPath);
  c.SetEncryptionKey(aKey);
  c.SetCreateIfMissing(true);
  c.Connect();
  if (!c.Connected()) throw std::runtime_error("cannot create " + aPath + ": " + c.LastError());
  c.ExecuteScript(aScript);
}

std::string ProductDBPath() { return std::string(SUITE_BINARY_DIR) + "/bin/data/VelkAnchor.db"; }

std::string ProductDBKey() {
  return ReadProductDBKey(std::string(SUITE_BINARY_DIR) + "/bin/etc/product-db.key");
}

TSampleCopy::TSampleCopy(const std::string& aScript) : FPath(FDir.File("VelkAnchor.db")) {
  std::filesystem::copy_file(ProductDBPath(), FPath);
  if (aScript.empty()) return;
  TLiteConnection c;
  c.SetDatabase(FPath);
  c.SetEncryptionKey(ProductDBKey());
  c.Connect();
  if (!c.Connected()) throw std::runtime_error(c.LastError());
  c.ExecuteScript(aScript);
}

}  // namespace db::testing
