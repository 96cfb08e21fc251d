// Opening files that are no sound product database must end in the connection's error text,
// never in a crash, whatever their bytes.

#include "db/duebel_db.h"
#include "db/text_pattern.h"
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
  // A folder in place of the file is named as one, without a try to connect.
  EXPECT_EQ(OpenAndRead(dir.Path().string(), key), "DB File " + dir.Path().string() + " is a folder, not a database file.");
}


// The message stays "Connection Error (DB: path)" for every cause; the database's own reason
// goes with it so that the error log can tell a wrong key from a damaged file. Never the key.
TEST(Robustness, TheConnectionErrorCarriesTheDatabaseReason) {
  testing::TTempDir dir;
  const std::string key = testing::ThrowawayKey();
  const std::string good = dir.File("good.db");
  testing::MakeDatabase(good, key, "CREATE TABLE Land (ID INTEGER PRIMARY KEY, Name TEXT);");
  std::vector<char> bytes = ReadAll(good);
  const std::string bad = dir.File("bad.db");
  WriteAll(bad, std::vector<char>(bytes.begin(), bytes.begin() + 1500));
  auto reasonOf = [](const std::string& aPath, const std::string& aKey) {
    try {
      TLiteConnection c;
      c.SetDatabase(aPath);
      c.SetEncryptionKey(aKey);
      TDuebelDB db(c);
    } catch (const EDuebelDBError& e) {
      EXPECT_EQ(std::string(e.what()), "Connection Error (DB: " + aPath + ")");
      return e.Reason();
    }
    return std::string("(opened)");
  };
  const std::string otherKey = testing::ThrowawayKey();
  const std::string wrongKey = reasonOf(good, otherKey);
  const std::string truncated = reasonOf(bad, key);
  EXPECT_EQ(wrongKey, "file is encrypted or is not a database");
  EXPECT_EQ(truncated, "the database file is truncated");
  for (const std::string& reason : {wrongKey, truncated}) {
    EXPECT_EQ(reason.find(key), std::string::npos);
    EXPECT_EQ(reason.find(otherKey), std::string::npos);
  }
}

// Every page is checked once per state of the file: a reconnect to the unchanged file proves
// the key alone, while a file altered since (same size) is checked, and refused, again.
TEST(Robustness, PagesAreCheckedOncePerStateOfTheFile) {
  testing::TTempDir dir;
  const std::string key = testing::ThrowawayKey();
  const std::string path = dir.File("db.db");
  std::string script = "CREATE TABLE Land (ID INTEGER PRIMARY KEY, Name TEXT);";
  for (int i = 1; i <= 300; ++i) script += "INSERT INTO Land VALUES (" + std::to_string(i) + ", 'Land');";
  testing::MakeDatabase(path, key, script);
  TLiteConnection c;
  c.SetDatabase(path);
  c.SetEncryptionKey(key);
  c.SetReadOnly(true);
  for (int i = 0; i < 3; ++i) {
    c.Connect();
    ASSERT_TRUE(c.Connected()) << c.LastError();
    c.Disconnect();
  }
  EXPECT_EQ(c.ConnectCount(), 3);
  EXPECT_EQ(c.FullCheckCount(), 1);

  std::vector<char> bytes = ReadAll(path);
  bytes[1500] = static_cast<char>(bytes[1500] ^ 0x40);  // inside page 2, which the key check does not read
  WriteAll(path, bytes);
  c.Connect();
  EXPECT_FALSE(c.Connected());
  EXPECT_EQ(c.FullCheckCount(), 1);  // the check ran and failed
  // A new key is a new proof.
  bytes[1500] = static_cast<char>(bytes[1500] ^ 0x40);
  WriteAll(path, bytes);
  c.SetEncryptionKey(key);
  c.Connect();
  ASSERT_TRUE(c.Connected());
  EXPECT_EQ(c.FullCheckCount(), 2);
}

// The name-filter patterns the fuzzer keeps (first line the pattern, the rest the text): each
// compiles or raises std::invalid_argument, and matching never fails.
TEST(Robustness, FuzzFixturesOfTheNameFilters) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("fixtures/fuzz/db_text_pattern_fuzz")) {
    const std::vector<char> bytes = ReadAll(entry.path().string());
    const std::string input(bytes.begin(), bytes.end());
    const std::size_t lineEnd = input.find('\n');
    const std::string pattern = input.substr(0, lineEnd);
    const std::string text = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
    SCOPED_TRACE(entry.path().filename().string());
    try {
      const TTextPattern compiled(pattern);
      compiled.Matches(text);
    } catch (const std::invalid_argument&) {
    }
    ++files;
  }
  EXPECT_GT(files, 0u);
  // The seeds are patterns of the product names: they match their texts.
  EXPECT_TRUE(TTextPattern("(?i)^vim\\s+500\\b").Matches("VIM 500 + VAR A4"));
}

}  // namespace
}  // namespace db
