#pragma once
// Connection to one SQLite database file, encrypted page by page with AES-256 (SQLCipher).
//
// Connect() never throws for a file that cannot be used (missing, empty, not a database,
// damaged, wrong key): the connection then reports that it is not connected and LastError()
// says why. The caller turns that into its own message. The key can be set but never read back.

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace db {

/// A failure reported by the database engine.
class ELiteError : public std::runtime_error {
 public:
  explicit ELiteError(const std::string& aMessage, int aCode = 0)
      : std::runtime_error(aMessage), FCode(aCode) {}
  int Code() const { return FCode; }

 private:
  int FCode;
};

class TLiteQuery;

/// A connection and its queries are used by one thread at a time (the data modules load and
/// read on the user interface's thread): the engine opens them without a lock of its own.
class TLiteConnection {
 public:
  TLiteConnection() = default;
  ~TLiteConnection();
  TLiteConnection(const TLiteConnection&) = delete;
  TLiteConnection& operator=(const TLiteConnection&) = delete;

  /// Full path of the database file.
  void SetDatabase(std::string aPath) {
    FDatabase = std::move(aPath);
    FProved.reset();
  }
  const std::string& GetDatabase() const { return FDatabase; }

  /// The page encryption key (any text; the product database uses 64 characters). An empty
  /// key opens the file unencrypted. Takes effect at the next Connect. A key of exactly 64
  /// hexadecimal digits (the installation key: 256 random bits) is the AES key itself, so the
  /// engine skips its key derivation; any other text is a passphrase and is derived.
  void SetEncryptionKey(std::string_view aKey);
  bool HasEncryptionKey() const { return !FKey.empty(); }

  void SetReadOnly(bool aReadOnly) { FReadOnly = aReadOnly; }
  bool GetReadOnly() const { return FReadOnly; }
  /// Lets Connect create a new database file (the generator and test fixtures need it).
  void SetCreateIfMissing(bool aCreate) { FCreateIfMissing = aCreate; }

  /// Opens the file and proves the key and the file's structure by reading every page once.
  /// A reconnect to the file last proved, unchanged since (same file, size and time), proves
  /// the key alone: the pages were checked already.
  void Connect();
  /// Closes the file; queries on this connection lose their prepared statements.
  void Disconnect();
  bool Connected() const { return FHandle != nullptr; }
  /// Why the last Connect failed (engine text, never the key).
  const std::string& LastError() const { return FLastError; }

  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

  /// Runs a script of statements that return no rows (schema and data sources, fixtures).
  void ExecuteScript(const std::string& aSQL);

  /// Number of query statements (TLiteQuery::Prepare) compiled on this connection so far.
  std::int64_t PrepareCount() const { return FPrepareCount; }
  /// Number of successful Connects so far, and how many of them checked every page.
  std::int64_t ConnectCount() const { return FConnectCount; }
  std::int64_t FullCheckCount() const { return FFullCheckCount; }

  sqlite3* Handle() const { return FHandle; }

 private:
  friend class TLiteQuery;
  void Attach(TLiteQuery* aQuery) { FQueries.insert(aQuery); }
  void Detach(TLiteQuery* aQuery) { FQueries.erase(aQuery); }
  void CountPrepare() { ++FPrepareCount; }
  void RequireConnected() const;
  void Exec(const char* aSQL);
  void WipeKey();

  std::string FDatabase;
  std::string FKey;
  bool FReadOnly = false;
  bool FCreateIfMissing = false;
  sqlite3* FHandle = nullptr;
  std::string FLastError;
  std::int64_t FPrepareCount = 0;
  std::int64_t FConnectCount = 0;
  std::int64_t FFullCheckCount = 0;
  // The file whose every page was proved with the current key, as it was then.
  struct TFileState {
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = 0, ModifiedSec = 0, ModifiedNsec = 0, ChangedSec = 0, ChangedNsec = 0;
    bool operator==(const TFileState&) const = default;
  };
  std::optional<TFileState> FProved;
  std::set<TLiteQuery*> FQueries;
};

}  // namespace db
