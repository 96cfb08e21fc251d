// Opening files that are no sound product database must end in the connection's error text,
// never in a crash, whatever their bytes.

#include "db/duebel_db.h"
#include "db/tests/test_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace db {
namespace {

std::vector<char> ReadAll(const std::string& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& aPath, const std::vector<char>& aBytes) {
  std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
  out.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
}

// Opens the file and reads a table the way a mapper would.
std::string OpenAndRead(const std::string& aPath, const std::string& aKey) {
  try {
    TLiteConnection c;
    c.SetDatabase(aPath);
    c.SetEncryptionKey(aKey);
    TDuebelDB db(c);
    TLiteQuery& q = db.GetQuery("SELECT * FROM Land;");
    for (q.Execute(); !q.Eof(); q.Next()) q.FieldByName("Name").AsString();
    return "opened";
  } catch (const EDuebelDBError& e) {
    return e.what();
  }
}

TEST(Robustness, DamagedFilesGiveTheConnectionError) {
  testing::TTempDir dir;
  const std::string key = testing::ThrowawayKey();
  const std::string good = dir.File("good.db");
  std::string script = "CREATE TABLE Land (ID INTEGER PRIMARY KEY, Name TEXT);";
  for (int i = 1; i <= 300; ++i)
    script += "INSERT INTO Land VALUES (" + std::to_string(i) + ", 'Land number " + std::to_string(i) + "');";
  testing::MakeDatabase(good, key, script);
  ASSERT_EQ(OpenAndRead(good, key), "opened");
  const std::vector<char> bytes = ReadAll(good);
  ASSERT_GT(bytes.size(), 4096u);  // several pages

  const std::string bad = dir.File("bad.db");
  const std::string expected = "Connection Error (DB: " + bad + ")";
  std::mt19937 random(20240611);
  std::vector<std::vector<char>> variants;
  for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(15), std::size_t(100),
                           std::size_t(1023), std::size_t(1024), std::size_t(1025), bytes.size() / 2,
                           bytes.size() - 1024, bytes.size() - 1})
    variants.emplace_back(bytes.begin(), bytes.begin() + static_cast<long>(size));
  for (std::size_t at : {std::size_t(0), std::size_t(20), std::size_t(1500), bytes.size() - 600}) {
    auto v = bytes;
    // One altered bit in page 1, page 2 and the last page (inside its data: the padding at the
    // very end of a page is not authenticated and holds nothing).
    v[at] = static_cast<char>(v[at] ^ 0x40);
    variants.push_back(v);
  }
  for (int i = 0; i < 8; ++i) {
    std::vector<char> garbage(static_cast<std::size_t>(512 + 1024 * i));
    for (char& c : garbage) c = static_cast<char>(random());
    variants.push_back(garbage);
  }
  {
    // A plain SQLite header in front of garbage.
    std::vector<char> fake(4096, 0);
    const char header[] = "SQLite format 3";
    std::copy(header, header + sizeof header, fake.begin());
    variants.push_back(fake);
  }
  for (std::size_t i = 0; i < variants.size(); ++i) {
    WriteAll(bad, variants[i]);
    EXPECT_EQ(OpenAndRead(bad, key), expected) << "variant " << i;
  }
  // A sound file with another key, and an unencrypted database opened with a key.
  EXPECT_EQ(OpenAndRead(good, testing::ThrowawayKey()), "Connection Error (DB: " + good + ")");
  const std::string plain = dir.File("plain.db");
  testing::MakeDatabase(plain, "", "CREATE TABLE Land (ID INTEGER PRIMARY KEY, Name TEXT);");
  EXPECT_EQ(OpenAndRead(plain, key), "Connection Error (DB: " + plain + ")");
  // A folder in place of the file.
  EXPECT_EQ(OpenAndRead(dir.Path().string(), key), "Connection Error (DB: " + dir.Path().string() + ")");
}

}  // namespace
}  // namespace db
