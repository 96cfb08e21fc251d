// The key file is read only when it is a file holding a key; anything else in its place is
// refused with the file and what is wrong with it, never taken for a file without a key.

#include "db/duebel_db.h"
#include "db/product_db_key.h"
#include "db/tests/test_db.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace db {
namespace {

using testing::TTempDir;

TEST(ProductDBKey, WhatStandsInTheKeyFilesPlaceIsNamedForWhatItIs) {
  TTempDir dir;
  const std::filesystem::path file = dir.Path() / "product-db.key";
  const std::string name = "The product database key file " + file.string();
  const std::string key(64, 'k');
  const struct {
    const char* What;
    std::function<void()> Make;
    std::string Message;  // empty: the key is read
  } cases[] = {
      {"missing", [] {}, name + " is missing."},
      {"a folder", [&] { std::filesystem::create_directory(file); }, name + " is a folder, not a file."},
      // Opened, a FIFO would wait for a writer.
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, name + " is no regular file."},
      {"a short key", [&] { std::ofstream(file) << "abc\n"; }, name + " does not hold a key of 64 characters."},
      {"a key", [&] { std::ofstream(file) << key << "\n"; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove_all(file);
    c.Make();
    try {
      EXPECT_EQ(ReadProductDBKey(file), key);
      EXPECT_EQ(c.Message, "");
    } catch (const EDuebelDBError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  std::filesystem::remove_all(file);
}

}  // namespace
}  // namespace db
