#pragma once
// A prepared statement with positional parameters and a forward cursor over its rows.
//
// Columns are found by position or by name (ASCII case-insensitive). Where several columns
// of the result carry the same name (joined tables selected with their star), the first keeps
// its name and the later ones get "_1", "_2", ... appended, in the order of the select list.

#include "db/lite/db_value.h"

#include <array>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

class TLiteConnection;
class TLiteQuery;

/// A value of the current row that does not convert to the type asked for.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One column of a query's result, read from the current row.
class TLiteField {
 public:
  TLiteField(TLiteQuery& aQuery, int aIndex, std::string aName)
      : FQuery(&aQuery), FIndex(aIndex), FName(std::move(aName)) {}

  const std::string& FieldName() const { return FName; }
  int Index() const { return FIndex; }

  /// True for a null value, and when there is no current row.
  bool IsNull() const;
  TDBValue::Kind DataKind() const;

  // Null reads as 0, false, empty text or empty bytes; text that is no number is an error.
  int AsInteger() const;
  std::int64_t AsLargeInt() const;
  double AsFloat() const;
  bool AsBoolean() const;
  std::string AsString() const;
  TBlob AsBytes() const;
  /// Days since 1899-12-30 (the day count the product data use): a stored number, or an ISO
  /// text "yyyy-mm-dd" with an optional time "hh:nn[:ss[.zzz]]".
  double AsDateTime() const;
  /// The value as stored.
  TDBValue Value() const;

 private:
  // The current row's text of this column, valid until the row moves (the readers below take
  // numbers and texts straight from the row, without a TDBValue in between).
  std::string_view ColumnText() const;
  TLiteQuery* FQuery;
  int FIndex;
  std::string FName;
};

class TLiteQuery {
 public:
  explicit TLiteQuery(TLiteConnection* aConnection = nullptr);
  ~TLiteQuery();
  TLiteQuery(const TLiteQuery&) = delete;
  TLiteQuery& operator=(const TLiteQuery&) = delete;

  void SetConnection(TLiteConnection* aConnection);
  TLiteConnection* GetConnection() const { return FConnection; }

  /// The SQL text as lines; changing it unprepares the query.
  void AddSQL(std::string aLine);
  void ClearSQL();
  const std::vector<std::string>& SQL() const { return FSQL; }
  std::string SQLText() const;

  /// Compiles the text (exactly one statement). Throws ELiteError when it does not compile.
  void Prepare();
  void Unprepare();
  bool Prepared() const { return FStatement != nullptr; }

  /// Parameters of the prepared statement, counted from 0 in the order of the statement.
  int ParamCount() const;
  void SetParam(int aIndex, const TDBValue& aValue);
  void SetParams(const TDBParams& aParams);
  /// Sets every parameter to null.
  void ClearParams();

  /// Binds the parameters and runs the statement; a query with a result stands on its first row.
  void Execute();
  /// Ends reading (releases the engine's read lock); parameters stay.
  void Close();
  bool Active() const { return FActive; }
  bool Eof() const { return !FHasRow; }
  /// True when the last Execute found no row.
  bool IsEmpty() const { return FEmpty; }
  void Next();
  /// Runs the statement again and stands on its first row.
  void First() { Execute(); }

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  TLiteField& Fields(int aIndex);
  /// The column of that name, nullptr when the result has none.
  TLiteField* FindField(std::string_view aName);
  /// The column of that name; throws when the result has none.
  TLiteField& FieldByName(std::string_view aName);

 private:
  friend class TLiteField;
  friend class TLiteConnection;
  void ConnectionGone();
  void Step();
  void Reset();
  sqlite3_stmt* CurrentRow() const { return FHasRow ? FStatement : nullptr; }

  TLiteConnection* FConnection = nullptr;
  std::vector<std::string> FSQL;
  sqlite3_stmt* FStatement = nullptr;
  TDBParams FParams;
  std::vector<std::unique_ptr<TLiteField>> FFields;
  // The columns by name, letter case of A to Z aside (names are unique so): a row's lookups
  // cost the same however many columns a joined result has.
  struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view aName) const;
  };
  struct TNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::unordered_map<std::string, TLiteField*, TNameHash, TNameEqual> FFieldIndex;
  // The names asked for lately, each in the slot its text's address picks: a mapper asks for
  // the same names (mostly literals) on every row, and a slot whose bytes match answers without
  // folding and hashing the name again. Cleared with the index.
  struct TAskedName {
    std::string FName;
    TLiteField* FField = nullptr;
    bool FUsed = false;
  };
  std::array<TAskedName, 128> FAskedNames;
  void ForgetFields();
  bool FActive = false;
  bool FHasRow = false;
  bool FEmpty = true;
};

}  // namespace db
