#pragma once
// The one connection to the product database and its cache of prepared queries.
//
// Every table mapper takes its queries from here and hands the main query back when it has
// read it. A query is cached under its SQL text only once it has been prepared, and every
// value reaches the engine as a bound parameter.

#include "db/lite/db_value.h"
#include "db/lite/lite_connection.h"
#include "db/lite/lite_query.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace db {

/// A failure of the product database access, carrying the system's message text.
class EDuebelDBError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  EDuebelDBError(const std::string& aMessage, std::string aReason)
      : std::runtime_error(aMessage), FReason(std::move(aReason)) {}
  /// The database engine's own reason behind the message (never the key); may be empty.
  const std::string& Reason() const { return FReason; }

 private:
  std::string FReason;
};

/// The error log's line with the database's own reason behind an error ("\tDatabase: ..."),
/// empty when the error carries none: a wrong key and a damaged file then log apart.
std::string DatabaseReasonLine(const std::exception& aError);

/// Why aPath cannot be opened as the database file, in words ("DB File ... not found.", "... is
/// a folder, not a database file."); empty when it names a file.
std::string DatabaseFileProblem(const std::string& aPath);

/// Prepared queries by their SQL text (the text's first line); owns the queries.
class TQueryList {
 public:
  /// Enters the query under its key, replacing (and freeing) an entry of the same key.
  TLiteQuery& addQuery(std::unique_ptr<TLiteQuery> aQuery);
  /// Removes and frees the entry under the query's key when it is that very query.
  void ReleaseQuery(const TLiteQuery* aQuery);
  TLiteQuery* Find(const std::string& aKey) const;
  bool Contains(const TLiteQuery* aQuery) const;
  std::size_t Count() const { return FItems.size(); }
  void Clear() { FItems.clear(); }

  static std::string KeyOf(const TLiteQuery& aQuery);

 private:
  std::map<std::string, std::unique_ptr<TLiteQuery>> FItems;
};

class TDuebelDB {
 public:
  /// Takes the caller's connection (it stays the caller's) and connects it. Throws
  /// "DB File %s not found." when the file is missing (without trying to connect) and
  /// "Connection Error (DB: %s)" when the file cannot be opened with the connection's key.
  explicit TDuebelDB(TLiteConnection& aConnection);
  /// A wrapper with a connection of its own on that file and key; it closes it on destruction.
  static std::unique_ptr<TDuebelDB> CreateOwnConnection(const std::string& aDatabase,
                                                        const std::string& aPassword);
  virtual ~TDuebelDB();
  TDuebelDB(const TDuebelDB&) = delete;
  TDuebelDB& operator=(const TDuebelDB&) = delete;

  TLiteConnection& Connection() { return *FConnection; }
  bool OwnConnection() const { return FOwnConnection; }
  const std::vector<std::string>& ErrorLog() const { return FErrorLog; }
  /// Adds one line to the failure log (a message text, or a tab and where it happened).
  void AddErrorLog(std::string aLine) { FErrorLog.push_back(std::move(aLine)); }
  /// Adds a failure: its message, where it happened (unless aWhere is empty), and the
  /// database's own reason when the failure carries one.
  void AddErrorLog(const std::exception& aError, const std::string& aWhere);
  TQueryList& QueryList() { return FQueryList; }

  /// The prepared query for this SQL text with the parameters bound (in the order of the
  /// statement's parameters), not executed. The query stays the cache's; a second request for
  /// the same text returns the same object, rebound, without preparing again.
  TLiteQuery& GetQuery(const std::string& aQueryString, const TDBParams& aParams = {});
  /// Removes the query from the cache and frees it; a query not in the cache is left alone.
  void ReleaseQuery(const TLiteQuery* aQuery);

  /// First column of the first row as integer; 0 when the statement fails or yields no row.
  int GetValue(const std::string& aQuery, const TDBParams& aParams = {});
  /// First column of the first row as text; empty when the statement fails or yields no row.
  std::string GetValueAsString(const std::string& aQuery);

  /// Empties the query cache (every cached query is freed).
  void ClearQueries();

  /// Deletes every row of every table, through the statements the schema table yields for its
  /// tables ("DELETE FROM <table>;"). A statement whose table name is no plain SQL name (letters,
  /// digits, underscores) is not run: the name comes from the file and would become SQL text.
  /// Nothing is thrown; each failure and each refused name is only visible in ErrorLog.
  void DeleteTables();

  void StartTransaction() { FConnection->StartTransaction(); }
  void Commit() { FConnection->Commit(); }
  void Rollback() { FConnection->Rollback(); }

 protected:
  explicit TDuebelDB(std::unique_ptr<TLiteConnection> aOwnConnection);
  /// Connects unless connected: "DB File %s not found." when the file is missing (without
  /// trying to connect), "Connection Error (DB: %s)" when it cannot be opened with the key;
  /// that error carries the engine's reason (wrong key, truncated, damaged).
  void Open();
  /// Run a statement; a failure is logged (message, SQL text, parameters), never thrown.
  bool ExecuteQuery(const std::string& aSQL, const TDBParams& aParams = {});
  /// The same for a value query; the query is kept for reading its first row.
  bool ExecuteValueQuery(const std::string& aSQL, const TDBParams& aParams = {});

 private:
  std::unique_ptr<TLiteConnection> FOwnedConnection;
  bool FOwnConnection = false;
  TLiteConnection* FConnection = nullptr;
  TLiteQuery* FLiteQueryValue = nullptr;  // belongs to the cache
  std::vector<std::string> FErrorLog;
  TQueryList FQueryList;
};

}  // namespace db
