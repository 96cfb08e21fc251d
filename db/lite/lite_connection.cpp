#include "db/lite/lite_connection.h"

#include "db/lite/lite_query.h"
#include "db/lite/sqlcipher_api.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace db {

namespace {

bool IsRawKey(const std::string& aKey) {
  return aKey.size() == 64 && aKey.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Wipes a copy of the key material whatever happens.
struct TWipedText {
  std::string FText;
  ~TWipedText() {
    volatile char* p = FText.data();
    for (std::size_t i = 0; i < FText.size(); ++i) p[i] = 0;
  }
};

// Frees the engine's error text whatever happens.
struct TEngineText {
  char* FText = nullptr;
  ~TEngineText() { sqlite3_free(FText); }
};

}  // namespace

TLiteConnection::~TLiteConnection() {
  Disconnect();
  std::vector<TLiteQuery*> queries(FQueries.begin(), FQueries.end());
  for (TLiteQuery* q : queries) q->ConnectionGone();
  WipeKey();
}

void TLiteConnection::WipeKey() {
  if (!FKey.empty()) {
    volatile char* p = FKey.data();
    for (std::size_t i = 0; i < FKey.size(); ++i) p[i] = 0;
  }
  FKey.clear();
}

void TLiteConnection::SetEncryptionKey(std::string_view aKey) {
  WipeKey();
  FKey.assign(aKey.data(), aKey.size());
  FProved.reset();
}

void TLiteConnection::Connect() {
  if (FHandle) return;
  FLastError.clear();
  if (FDatabase.empty()) {
    FLastError = "no database file is set";
    return;
  }

  namespace fs = std::filesystem;
  std::error_code ec;
  const bool exists = fs::exists(FDatabase, ec);
  bool hasContent = false;
  if (exists) {
    if (!fs::is_regular_file(FDatabase, ec)) {
      FLastError = "the database path is not a file";
      return;
    }
    auto size = fs::file_size(FDatabase, ec);
    hasContent = !ec && size > 0;
    // An empty file would open as a new, empty database: for an existing database that is
    // damage, not a database.
    if (!hasContent && !FCreateIfMissing) {
      FLastError = "the database file is empty";
      return;
    }
  } else if (!FCreateIfMissing) {
    FLastError = "the database file does not exist";
    return;
  }

  int flags = SQLITE_OPEN_NOMUTEX | (FReadOnly ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READWRITE | (FCreateIfMissing ? SQLITE_OPEN_CREATE : 0));
  sqlite3* h = nullptr;
  int rc = sqlite3_open_v2(FDatabase.c_str(), &h, flags, nullptr);
  auto fail = [&](std::string aText) {
    FLastError = std::move(aText);
    sqlite3_close_v2(h);
  };
  if (rc != SQLITE_OK) {
    fail(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
    return;
  }
  sqlite3_extended_result_codes(h, 1);
  if (!FKey.empty()) {
    // The engine's raw-key form: x'<64 hex digits>' is used as the AES key as it stands.
    TWipedText key;
    key.FText = IsRawKey(FKey) ? "x'" + FKey + "'" : FKey;
    rc = sqlite3_key(h, key.FText.data(), static_cast<int>(key.FText.size()));
    if (rc != SQLITE_OK) {
      fail(sqlite3_errmsg(h));
      return;
    }
  }

  // The key is only proven by reading: a wrong key or a file that is no database fails here.
  {
    TEngineText err;
    rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &err.FText);
    if (rc != SQLITE_OK) {
      fail(err.FText ? err.FText : sqlite3_errstr(rc));
      return;
    }
  }
  // The file as it is now; a file proved in full with this key and unchanged since needs no
  // second reading of its pages.
  std::optional<TFileState> state;
  if (hasContent) {
    struct stat st {};
    if (::stat(FDatabase.c_str(), &st) == 0)
      state = TFileState{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                         static_cast<std::int64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec,
                         st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
  }
  const bool proved = state && FProved && *state == *FProved;
  if (hasContent && !proved) {
    FProved.reset();
    // A file cut short inside a page reads as if it were shorter still; every page must be
    // there in full.
    {
      std::int64_t pages = -1, pageSize = -1;
      auto pragma = [&](const char* aSQL, std::int64_t& aValue) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, aSQL, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
          aValue = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
      };
      pragma("PRAGMA page_count;", pages);
      pragma("PRAGMA page_size;", pageSize);
      std::error_code sizeError;
      const auto fileSize = static_cast<std::int64_t>(fs::file_size(FDatabase, sizeError));
      if (pages < 1 || pageSize < 512 || sizeError || pages * pageSize > fileSize) {
        fail("the database file is truncated");
        return;
      }
    }
    // Every page carries its own authentication code: reading each b-tree once finds truncated
    // and altered files before any table is loaded.
    {
      sqlite3_stmt* st = nullptr;
      rc = sqlite3_prepare_v2(h, "PRAGMA quick_check;", -1, &st, nullptr);
      std::string verdict;
      if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
          const unsigned char* t = sqlite3_column_text(st, 0);
          verdict = t ? reinterpret_cast<const char*>(t) : "";
        } else {
          verdict = sqlite3_errmsg(h);
        }
      } else {
        verdict = sqlite3_errmsg(h);
      }
      sqlite3_finalize(st);
      if (verdict != "ok") {
        fail(verdict.empty() ? "the database file failed its check" : verdict);
        return;
      }
    }
    ++FFullCheckCount;
    FProved = state;
  }
  ++FConnectCount;
  FHandle = h;
}

void TLiteConnection::Disconnect() {
  if (!FHandle) return;
  std::vector<TLiteQuery*> queries(FQueries.begin(), FQueries.end());
  for (TLiteQuery* q : queries) q->Unprepare();
  // Closing rolls back an open transaction.
  sqlite3_close_v2(FHandle);
  FHandle = nullptr;
}

void TLiteConnection::RequireConnected() const {
  if (!FHandle) throw ELiteError("The connection to the database is not open");
}

void TLiteConnection::Exec(const char* aSQL) {
  RequireConnected();
  TEngineText err;
  int rc = sqlite3_exec(FHandle, aSQL, nullptr, nullptr, &err.FText);
  if (rc != SQLITE_OK) throw ELiteError(err.FText ? err.FText : sqlite3_errstr(rc), rc);
}

void TLiteConnection::StartTransaction() { Exec("BEGIN;"); }
void TLiteConnection::Commit() { Exec("COMMIT;"); }
void TLiteConnection::Rollback() { Exec("ROLLBACK;"); }

bool TLiteConnection::InTransaction() const {
  return FHandle && sqlite3_get_autocommit(FHandle) == 0;
}

void TLiteConnection::ExecuteScript(const std::string& aSQL) {
  RequireConnected();
  const char* begin = aSQL.c_str();
  const char* p = begin;
  // Statement by statement, so that a failure names the line where its statement starts.
  auto lineOf = [&](const char* at) {
    while (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r') ++at;
    int line = 1;
    for (const char* q = begin; q < at; ++q)
      if (*q == '\n') ++line;
    return line;
  };
  while (*p) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(FHandle, p, -1, &st, &tail);
    if (rc != SQLITE_OK)
      throw ELiteError("line " + std::to_string(lineOf(p)) + ": " + sqlite3_errmsg(FHandle), rc);
    if (!st) break;  // only blanks and comments were left
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
      std::string msg = "line " + std::to_string(lineOf(p)) + ": " + sqlite3_errmsg(FHandle);
      sqlite3_finalize(st);
      throw ELiteError(msg, rc);
    }
    sqlite3_finalize(st);
    p = tail;
  }
}

}  // namespace db
