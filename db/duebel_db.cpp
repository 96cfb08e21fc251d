#include "db/duebel_db.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace db {

// ---- TQueryList ------------------------------------------------------------------------------

std::string TQueryList::KeyOf(const TLiteQuery& aQuery) {
  return aQuery.SQL().empty() ? std::string() : aQuery.SQL().front();
}

TLiteQuery& TQueryList::addQuery(std::unique_ptr<TLiteQuery> aQuery) {
  std::string key = KeyOf(*aQuery);
  auto& slot = FItems[key];
  slot = std::move(aQuery);
  return *slot;
}

void TQueryList::ReleaseQuery(const TLiteQuery* aQuery) {
  if (!aQuery) return;
  auto it = FItems.find(KeyOf(*aQuery));
  if (it != FItems.end() && it->second.get() == aQuery) FItems.erase(it);
}

TLiteQuery* TQueryList::Find(const std::string& aKey) const {
  auto it = FItems.find(aKey);
  return it == FItems.end() ? nullptr : it->second.get();
}

bool TQueryList::Contains(const TLiteQuery* aQuery) const {
  if (!aQuery) return false;
  return Find(KeyOf(*aQuery)) == aQuery;
}

// ---- TDuebelDB -------------------------------------------------------------------------------

namespace {

// The conversion of a column value to an integer as the value queries make it: null and
// values without an integer meaning are errors, floats round to the nearest (ties to even).
int ValueToInteger(const TDBValue& aValue) {
  auto fail = [](const char* aFrom) -> int {
    throw EConvertError(std::string("Could not convert variant of type (") + aFrom +
                        ") into type (Integer)");
  };
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  switch (aValue.GetKind()) {
    case TDBValue::Kind::Null: return fail("Null");
    case TDBValue::Kind::Integer:
      if (aValue.Integer() < kMin || aValue.Integer() > kMax) return fail("Int64");
      return static_cast<int>(aValue.Integer());
    case TDBValue::Kind::Float: {
      double r = std::nearbyint(aValue.Float());
      if (!std::isfinite(r) || r < kMin || r > kMax) return fail("Double");
      return static_cast<int>(r);
    }
    case TDBValue::Kind::Text: {
      const std::string& t = aValue.Text();
      std::size_t used = 0;
      long long v = 0;
      try {
        v = std::stoll(t, &used, 10);
      } catch (const std::exception&) {
        return fail("UnicodeString");
      }
      if (used != t.size() || v < kMin || v > kMax) return fail("UnicodeString");
      return static_cast<int>(v);
    }
    case TDBValue::Kind::Blob: return fail("Array Byte");
  }
  return 0;
}

// A table name that stands in SQL text as it is: ASCII letters, digits and underscores, not
// beginning with a digit. Anything else (blanks, quotes, semicolons, dots naming another schema)
// could change what the statement does.
bool IsPlainTableName(std::string_view aName) {
  if (aName.empty() || (aName.front() >= '0' && aName.front() <= '9')) return false;
  for (char c : aName)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

TDuebelDB::TDuebelDB(TLiteConnection& aConnection) : FConnection(&aConnection) { Open(); }

TDuebelDB::TDuebelDB(std::unique_ptr<TLiteConnection> aOwnConnection)
    : FOwnedConnection(std::move(aOwnConnection)), FOwnConnection(true),
      FConnection(FOwnedConnection.get()) {
  Open();
}

std::unique_ptr<TDuebelDB> TDuebelDB::CreateOwnConnection(const std::string& aDatabase,
                                                          const std::string& aPassword) {
  auto connection = std::make_unique<TLiteConnection>();
  connection->SetDatabase(aDatabase);
  connection->SetEncryptionKey(aPassword);
  return std::unique_ptr<TDuebelDB>(new TDuebelDB(std::move(connection)));
}

TDuebelDB::~TDuebelDB() {
  FQueryList.Clear();
  if (FOwnConnection && FOwnedConnection) FOwnedConnection->Disconnect();
}

std::string DatabaseFileProblem(const std::string& aPath) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(aPath, ec);
  if (std::filesystem::is_regular_file(status)) return {};
  if (std::filesystem::is_directory(status)) return "DB File " + aPath + " is a folder, not a database file.";
  if (std::filesystem::exists(status)) return "DB File " + aPath + " is no regular file.";
  return "DB File " + aPath + " not found.";
}

void TDuebelDB::Open() {
  const std::string path = FConnection->GetDatabase();
  if (std::string problem = DatabaseFileProblem(path); !problem.empty()) throw EDuebelDBError(problem);
  if (FConnection->Connected()) return;
  FConnection->Connect();
  if (!FConnection->Connected())
    throw EDuebelDBError("Connection Error (DB: " + path + ")", FConnection->LastError());
}

std::string DatabaseReasonLine(const std::exception& aError) {
  const auto* db = dynamic_cast<const EDuebelDBError*>(&aError);
  return db && !db->Reason().empty() ? "\tDatabase: " + db->Reason() : std::string();
}

void TDuebelDB::AddErrorLog(const std::exception& aError, const std::string& aWhere) {
  FErrorLog.emplace_back(aError.what());
  if (!aWhere.empty()) FErrorLog.push_back(aWhere);
  if (std::string reason = DatabaseReasonLine(aError); !reason.empty()) FErrorLog.push_back(std::move(reason));
}

TLiteQuery& TDuebelDB::GetQuery(const std::string& aQueryString, const TDBParams& aParams) {
  TLiteQuery* query = FQueryList.Find(aQueryString);
  if (!query) {
    auto fresh = std::make_unique<TLiteQuery>(FConnection);
    fresh->AddSQL(aQueryString);
    // Prepared before it is cached: a text that does not compile never enters the cache.
    fresh->Prepare();
    query = &FQueryList.addQuery(std::move(fresh));
  } else if (!query->Prepared()) {
    // The connection was closed and opened again since the query was cached.
    query->Prepare();
  } else {
    // New bindings make the rows of the last run stale.
    query->Close();
  }
  query->SetParams(aParams);
  return *query;
}

void TDuebelDB::ClearQueries() {
  FLiteQueryValue = nullptr;
  FQueryList.Clear();
}

void TDuebelDB::ReleaseQuery(const TLiteQuery* aQuery) {
  if (!FQueryList.Contains(aQuery)) return;
  if (FLiteQueryValue == aQuery) FLiteQueryValue = nullptr;
  FQueryList.ReleaseQuery(aQuery);
}

bool TDuebelDB::ExecuteQuery(const std::string& aSQL, const TDBParams& aParams) {
  bool ok = false;
  try {
    GetQuery(aSQL, aParams).Execute();
    ok = true;
  } catch (const std::exception& e) {
    FErrorLog.emplace_back(e.what());
  }
  // The statement text only: a bound value may be a key or other private data and never
  // reaches the log.
  if (!ok) FErrorLog.push_back("\tExecute-Query: " + aSQL);
  return ok;
}

bool TDuebelDB::ExecuteValueQuery(const std::string& aSQL, const TDBParams& aParams) {
  bool ok = false;
  try {
    TLiteQuery& query = GetQuery(aSQL, aParams);
    FLiteQueryValue = &query;
    query.Execute();
    ok = true;
  } catch (const std::exception& e) {
    FErrorLog.emplace_back(e.what());
  }
  if (!ok) FErrorLog.push_back("\tExecuteValue-Query: " + aSQL);
  return ok;
}

void TDuebelDB::DeleteTables() {
  // One statement per table, spelt by the engine from its schema table.
  static const std::string kStatements =
      "SELECT 'DELETE FROM ' || name || ';' FROM sqlite_master WHERE type = 'table';";
  static constexpr std::string_view kPrefix = "DELETE FROM ";
  static constexpr std::string_view kSuffix = ";";
  if (!ExecuteValueQuery(kStatements)) return;
  // All statements are read before the first runs: no read of the schema stays open while the
  // tables change.
  std::vector<std::string> statements;
  try {
    for (; FLiteQueryValue && !FLiteQueryValue->Eof(); FLiteQueryValue->Next())
      statements.push_back(FLiteQueryValue->Fields(0).AsString());
  } catch (const std::exception& e) {
    AddErrorLog(e, "\tExecuteValue-Query: " + kStatements);
    statements.clear();
  }
  ReleaseQuery(QueryList().Find(kStatements));
  for (const std::string& statement : statements) {
    const std::string_view text(statement);
    const bool framed = text.size() > kPrefix.size() + kSuffix.size() && text.starts_with(kPrefix) &&
                        text.ends_with(kSuffix);
    const std::string_view name =
        framed ? text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size()) : text;
    if (!framed || !IsPlainTableName(name)) {
      AddErrorLog("Invalid name in SQL text: " + std::string(name));
      continue;
    }
    ExecuteQuery(statement);
    // Each statement runs once: the cache keeps none of them.
    ReleaseQuery(QueryList().Find(statement));
  }
}

int TDuebelDB::GetValue(const std::string& aQuery, const TDBParams& aParams) {
  if (!ExecuteValueQuery(aQuery, aParams) || !FLiteQueryValue || FLiteQueryValue->Eof() ||
      FLiteQueryValue->FieldCount() == 0)
    return 0;
  TDBValue v = FLiteQueryValue->Fields(0).Value();
  FLiteQueryValue->Close();
  return ValueToInteger(v);
}

std::string TDuebelDB::GetValueAsString(const std::string& aQuery) {
  if (!ExecuteValueQuery(aQuery) || !FLiteQueryValue || FLiteQueryValue->Eof() ||
      FLiteQueryValue->FieldCount() == 0)
    return {};
  std::string s = FLiteQueryValue->Fields(0).AsString();
  FLiteQueryValue->Close();
  return s;
}

}  // namespace db
