/*
 * Runs one SQL statement on a TLiteConnection and hands out its current row through typed fields.
 * Execute compiles the text when needed, binds the stored parameters and steps to the first row;
 * Next moves on until no row is left. A field holds no value of its own but asks the query for the
 * current row at every read. Changing the SQL or the connection goes through Unprepare, which
 * destroys the fields; Reset keeps statement and fields for another run.
 */
#include "db/lite/lite_query.h"

#include "db/lite/lite_connection.h"
#include "db/lite/sqlcipher_api.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace db {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Only ASCII letters are folded; other bytes, such as UTF-8 umlauts, must match exactly. TNameHash
// folds with the same Lower, because names equal here must hash alike or the field index would
// miss them.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole text must be the number: " +42 " gives 42, while "12a", "1.5" and a value beyond 64
// bits give false. The plus sign is removed by hand because std::from_chars takes only a minus.
bool ParseInt(std::string_view s, std::int64_t& v) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseFloat(std::string_view s, double& v) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // std::from_chars also reads "inf" and "nan", which the last test turns away. A decimal comma
  // fails too: "1,5" stops after the 1.
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before. 1970-01-01 becomes year 1969 with doy 306, and 4 * 146097 + 135080
  // - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // For months after February the unsigned addition of -3 wraps round to m - 3, so March is month
  // 0 and February month 11.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool ParseDigits(std::string_view s, std::size_t pos, std::size_t n, int& v) {
  if (pos + n > s.size()) return false;
  v = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  return true;
}

// Accepts YYYY-MM-DD, then optionally a blank or T with HH:MM, then :SS, then a point with at
// least one digit. Anything left over fails, a zone mark such as Z included. The result counts
// days from 1899-12-30 with the time as a fraction: 1900-01-01 12:00 gives 2.5.
bool ParseDateTime(std::string_view s, double& v) {
  s = Trim(s);
  int y, mo, d, h = 0, mi = 0, sec = 0;
  if (!ParseDigits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !ParseDigits(s, 5, 2, mo) ||
      s[7] != '-' || !ParseDigits(s, 8, 2, d))
    return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1]) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return false;
  double fraction = 0;
  std::size_t p = 10;
  if (p < s.size()) {
    if ((s[p] != ' ' && s[p] != 'T') || !ParseDigits(s, p + 1, 2, h) || p + 3 >= s.size() ||
        s[p + 3] != ':' || !ParseDigits(s, p + 4, 2, mi))
      return false;
    p += 6;
    if (p < s.size()) {
      if (s[p] != ':' || !ParseDigits(s, p + 1, 2, sec)) return false;
      p += 3;
      if (p < s.size()) {
        if (s[p] != '.' || p + 1 >= s.size()) return false;
        double scale = 0.1;
        for (std::size_t i = p + 1; i < s.size(); ++i, scale /= 10) {
          if (s[i] < '0' || s[i] > '9') return false;
          fraction += (s[i] - '0') * scale;
        }
      }
    }
    if (h > 23 || mi > 59 || sec > 59) return false;
  }
  const std::int64_t days = DaysFromCivil(y, unsigned(mo), unsigned(d)) - DaysFromCivil(1899, 12, 30);
  v = static_cast<double>(days) + (h * 3600.0 + mi * 60.0 + sec + fraction) / 86400.0;
  return true;
}

}  // namespace

// ---- TLiteField ------------------------------------------------------------------------------

TDBValue::Kind TLiteField::DataKind() const {
  // Without a current row the field reads as null, so the converters answer 0, false or an empty
  // value instead of raising an error.
  sqlite3_stmt* st = FQuery->CurrentRow();
  if (!st) return TDBValue::Kind::Null;
  switch (sqlite3_column_type(st, FIndex)) {
    case SQLITE_INTEGER: return TDBValue::Kind::Integer;
    case SQLITE_FLOAT: return TDBValue::Kind::Float;
    case SQLITE_TEXT: return TDBValue::Kind::Text;
    case SQLITE_BLOB: return TDBValue::Kind::Blob;
    default: return TDBValue::Kind::Null;
  }
}

bool TLiteField::IsNull() const { return DataKind() == TDBValue::Kind::Null; }

TDBValue TLiteField::Value() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  switch (DataKind()) {
    case TDBValue::Kind::Null: return TDBValue();
    case TDBValue::Kind::Integer: return TDBValue(static_cast<long long>(sqlite3_column_int64(st, FIndex)));
    case TDBValue::Kind::Float: return TDBValue(sqlite3_column_double(st, FIndex));
    case TDBValue::Kind::Text: {
      // The text is fetched before its length, because fetching may convert the value and change
      // the byte count. The count also keeps zero bytes inside the text.
      const unsigned char* t = sqlite3_column_text(st, FIndex);
      int n = sqlite3_column_bytes(st, FIndex);
      return TDBValue(std::string(t ? reinterpret_cast<const char*>(t) : "", t ? std::size_t(n) : 0));
    }
    case TDBValue::Kind::Blob: {
      const auto* b = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, FIndex));
      int n = sqlite3_column_bytes(st, FIndex);
      return TDBValue(b ? TBlob(b, b + n) : TBlob());
    }
  }
  return TDBValue();
}

// The view points into memory the engine owns and ends with the next step, reset or finalize, so
// callers parse or copy it at once.
std::string_view TLiteField::ColumnText() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  const unsigned char* t = st ? sqlite3_column_text(st, FIndex) : nullptr;
  if (!t) return {};
  return {reinterpret_cast<const char*>(t), std::size_t(sqlite3_column_bytes(st, FIndex))};
}

// Null gives 0. A whole float converts but its text does not: the float 3.0 gives 3, while the
// text "3.0" raises EConvertError, as ParseInt stops at the point.
std::int64_t TLiteField::AsLargeInt() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  switch (DataKind()) {
    case TDBValue::Kind::Null: return 0;
    case TDBValue::Kind::Integer: return sqlite3_column_int64(st, FIndex);
    case TDBValue::Kind::Float: {
      // The bounds tested below lie just inside the 64-bit range of about 9.22e18, which keeps the
      // cast defined.
      double f = sqlite3_column_double(st, FIndex);
      // Only whole numbers inside the range convert: a fraction here is damaged data.
      if (std::isfinite(f) && f == std::trunc(f) && f >= -9.2e18 && f <= 9.2e18)
        return static_cast<std::int64_t>(f);
      break;
    }
    case TDBValue::Kind::Text: {
      std::int64_t i;
      if (ParseInt(ColumnText(), i)) return i;
      break;
    }
    case TDBValue::Kind::Blob: break;
  }
  throw EConvertError("'" + AsString() + "' is not a valid integer value (field '" + FName + "')");
}

// Raises an error instead of cutting bits: 3000000000 passes AsLargeInt but fails here.
int TLiteField::AsInteger() const {
  std::int64_t v = AsLargeInt();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw EConvertError("'" + AsString() + "' is not a valid integer value (field '" + FName + "')");
  return static_cast<int>(v);
}

double TLiteField::AsFloat() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  switch (DataKind()) {
    case TDBValue::Kind::Null: return 0.0;
    case TDBValue::Kind::Integer: return static_cast<double>(sqlite3_column_int64(st, FIndex));
    case TDBValue::Kind::Float: return sqlite3_column_double(st, FIndex);
    case TDBValue::Kind::Text: {
      double d;
      if (ParseFloat(ColumnText(), d)) return d;
      break;
    }
    case TDBValue::Kind::Blob: break;
  }
  throw EConvertError("'" + AsString() + "' is not a valid floating point value (field '" + FName + "')");
}

// Any number other than zero is true, but text must be true or false in either case, 1 or 0; "yes"
// raises EConvertError.
bool TLiteField::AsBoolean() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  switch (DataKind()) {
    case TDBValue::Kind::Null: return false;
    case TDBValue::Kind::Integer: return sqlite3_column_int64(st, FIndex) != 0;
    case TDBValue::Kind::Float: return sqlite3_column_double(st, FIndex) != 0.0;
    case TDBValue::Kind::Text: {
      std::string_view t = Trim(ColumnText());
      if (SameName(t, "true") || t == "1") return true;
      if (SameName(t, "false") || t == "0") return false;
      break;
    }
    case TDBValue::Kind::Blob: break;
  }
  throw EConvertError("'" + AsString() + "' is not a valid boolean value (field '" + FName + "')");
}

std::string TLiteField::AsString() const {
  sqlite3_stmt* st = FQuery->CurrentRow();
  switch (DataKind()) {
    case TDBValue::Kind::Null: return {};
    case TDBValue::Kind::Integer: return std::to_string(sqlite3_column_int64(st, FIndex));
    case TDBValue::Kind::Float: return FloatToText(sqlite3_column_double(st, FIndex));
    case TDBValue::Kind::Text: return std::string(ColumnText());
    case TDBValue::Kind::Blob: {
      const TDBValue v = Value();
      return std::string(v.Blob().begin(), v.Blob().end());
    }
  }
  return {};
}

TBlob TLiteField::AsBytes() const {
  TDBValue v = Value();
  if (v.GetKind() == TDBValue::Kind::Blob) return v.Blob();
  if (v.IsNull()) return {};
  std::string s = AsString();
  return TBlob(s.begin(), s.end());
}

// Numbers pass through unchanged, so they must already be in the day count that ParseDateTime
// produces for text.
double TLiteField::AsDateTime() const {
  TDBValue v = Value();
  switch (v.GetKind()) {
    case TDBValue::Kind::Null: return 0.0;
    case TDBValue::Kind::Integer: return static_cast<double>(v.Integer());
    case TDBValue::Kind::Float: return v.Float();
    case TDBValue::Kind::Text: {
      double d;
      if (ParseDateTime(v.Text(), d)) return d;
      break;
    }
    case TDBValue::Kind::Blob: break;
  }
  throw EConvertError("'" + AsString() + "' is not a valid date and time (field '" + FName + "')");
}

// ---- TLiteQuery ------------------------------------------------------------------------------

TLiteQuery::TLiteQuery(TLiteConnection* aConnection) { SetConnection(aConnection); }

TLiteQuery::~TLiteQuery() {
  Unprepare();
  if (FConnection) FConnection->Detach(this);
}

// The statement belongs to the old connection, so it is finalized before the query signs off
// there. Being attached is what lets Disconnect unprepare this query.
void TLiteQuery::SetConnection(TLiteConnection* aConnection) {
  if (aConnection == FConnection) return;
  Unprepare();
  if (FConnection) FConnection->Detach(this);
  FConnection = aConnection;
  if (FConnection) FConnection->Attach(this);
}

// Called from the connection's destructor. Dropping the pointer keeps the query's own destructor
// from calling Detach on a connection that no longer exists.
void TLiteQuery::ConnectionGone() {
  Unprepare();
  FConnection = nullptr;
}

void TLiteQuery::AddSQL(std::string aLine) {
  Unprepare();
  FSQL.push_back(std::move(aLine));
}

void TLiteQuery::ClearSQL() {
  Unprepare();
  FSQL.clear();
}

std::string TLiteQuery::SQLText() const {
  std::string text;
  for (std::size_t i = 0; i < FSQL.size(); ++i) {
    // The line break makes a -- comment end with its own line instead of swallowing the next one.
    if (i) text += '\n';
    text += FSQL[i];
  }
  return text;
}

void TLiteQuery::Prepare() {
  if (FStatement) return;
  if (!FConnection || !FConnection->Connected())
    throw ELiteError("The connection to the database is not open");
  const std::string text = SQLText();
  sqlite3* h = FConnection->Handle();
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(h, text.c_str(), static_cast<int>(text.size()) + 1, &st, &tail);
  if (rc != SQLITE_OK) {
    std::string msg = sqlite3_errmsg(h);
    sqlite3_finalize(st);
    throw ELiteError(msg, rc);
  }
  if (!st) throw ELiteError("The query holds no statement");
  // A second statement after the first would silently be ignored: refuse it.
  while (tail && *tail) {
    // Blanks, comments and lone semicolons compile to no statement and pass, so "SELECT 1; --
    // note" is accepted while "SELECT 1; SELECT 2" is refused.
    sqlite3_stmt* more = nullptr;
    const char* next = nullptr;
    rc = sqlite3_prepare_v2(h, tail, -1, &more, &next);
    sqlite3_finalize(more);
    if (rc != SQLITE_OK || more) {
      sqlite3_finalize(st);
      throw ELiteError("A query holds exactly one statement");
    }
    tail = next;
  }
  FConnection->CountPrepare();
  FStatement = st;

  const int n = sqlite3_column_count(st);
  ForgetFields();
  // Plain names stay as they are; a repeated name takes the next number that no column of
  // the result carries already.
  std::vector<std::string> plain, names;
  for (int i = 0; i < n; ++i) {
    const char* cn = sqlite3_column_name(st, i);
    plain.emplace_back(cn ? cn : "");
  }
  auto among = [](const std::vector<std::string>& list, const std::string& name) {
    for (const auto& t : list)
      if (SameName(t, name)) return true;
    return false;
  };
  for (int i = 0; i < n; ++i) {
    const std::string& base = plain[std::size_t(i)];
    std::string name = base;
    // A new name must miss both the names given so far and every plain name: for ID, ID, ID_1 the
    // second column skips ID_1 and becomes ID_2, so "ID_1" still finds the third.
    if (among(names, name)) {
      int k = 1;
      do {
        name = base + "_" + std::to_string(k++);
      } while (among(plain, name) || among(names, name));
    }
    names.push_back(name);
    FFields.push_back(std::make_unique<TLiteField>(*this, i, name));
    FFieldIndex.emplace(name, FFields.back().get());
  }
}

void TLiteQuery::Unprepare() {
  FActive = false;
  FHasRow = false;
  FEmpty = true;
  ForgetFields();
  if (FStatement) {
    sqlite3_finalize(FStatement);
    FStatement = nullptr;
  }
}

int TLiteQuery::ParamCount() const {
  return FStatement ? sqlite3_bind_parameter_count(FStatement) : 0;
}

// Indexes start at 0. Before Prepare the number of parameters is unknown, so only a negative index
// is refused and Execute checks the count later. Gaps are filled with nulls: setting index 2 first
// leaves 0 and 1 null.
void TLiteQuery::SetParam(int aIndex, const TDBValue& aValue) {
  if (aIndex < 0 || (FStatement && aIndex >= ParamCount()))
    throw ELiteError("Parameter index " + std::to_string(aIndex) + " out of range");
  if (static_cast<std::size_t>(aIndex) >= FParams.size()) FParams.resize(std::size_t(aIndex) + 1);
  FParams[std::size_t(aIndex)] = aValue;
}

void TLiteQuery::SetParams(const TDBParams& aParams) {
  for (std::size_t i = 0; i < aParams.size(); ++i) SetParam(static_cast<int>(i), aParams[i]);
}

void TLiteQuery::ClearParams() {
  for (auto& p : FParams) p = TDBValue();
}

// Keeps the compiled statement, so the next Execute only binds and steps. It also ends an
// unfinished read, which would otherwise keep its lock on the database.
void TLiteQuery::Reset() {
  FActive = false;
  FHasRow = false;
  FEmpty = true;
  if (FStatement) sqlite3_reset(FStatement);
}

void TLiteQuery::Close() { Reset(); }

void TLiteQuery::Execute() {
  Prepare();
  // SQLite refuses new bindings on a statement that is still running, so the reset comes first.
  // Clearing the bindings then makes parameters that were not given null rather than left over
  // from the previous run.
  Reset();
  sqlite3_clear_bindings(FStatement);
  const int count = ParamCount();
  if (static_cast<int>(FParams.size()) > count)
    throw ELiteError("The query has " + std::to_string(count) + " parameters, " +
                     std::to_string(FParams.size()) + " were given");
  for (int i = 0; i < static_cast<int>(FParams.size()); ++i) {
    const TDBValue& v = FParams[std::size_t(i)];
    int rc = SQLITE_OK;
    switch (v.GetKind()) {
      case TDBValue::Kind::Null: rc = sqlite3_bind_null(FStatement, i + 1); break;
      case TDBValue::Kind::Integer: rc = sqlite3_bind_int64(FStatement, i + 1, v.Integer()); break;
      case TDBValue::Kind::Float: rc = sqlite3_bind_double(FStatement, i + 1, v.Float()); break;
      case TDBValue::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so FParams may change while rows are still
        // being read.
        rc = sqlite3_bind_text64(FStatement, i + 1, v.Text().data(), v.Text().size(),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
      case TDBValue::Kind::Blob:
        rc = sqlite3_bind_blob64(FStatement, i + 1, v.Blob().data(), v.Blob().size(), SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) throw ELiteError(sqlite3_errmsg(FConnection->Handle()), rc);
  }
  FActive = true;
  Step();
  // Set from the first step alone, so FEmpty stays false when Next later passes the last row.
  FEmpty = !FHasRow;
  // A statement without result columns has done its work; nothing stays open.
  if (FFields.empty()) Reset();
}

void TLiteQuery::Step() {
  int rc = sqlite3_step(FStatement);
  if (rc == SQLITE_ROW) {
    FHasRow = true;
    return;
  }
  FHasRow = false;
  if (rc == SQLITE_DONE) {
    // The reset at the end of the rows gives up the read at once, without waiting for Close.
    sqlite3_reset(FStatement);
    return;
  }
  std::string msg = sqlite3_errmsg(FConnection->Handle());
  sqlite3_reset(FStatement);
  FActive = false;
  throw ELiteError(msg, rc);
}

void TLiteQuery::Next() {
  // After the last row the statement has been reset, and another step would run the query again
  // from the start; this test prevents that.
  if (!FActive || !FHasRow) return;
  Step();
}

TLiteField& TLiteQuery::Fields(int aIndex) {
  if (aIndex < 0 || aIndex >= FieldCount())
    throw ELiteError("Field index " + std::to_string(aIndex) + " out of range");
  return *FFields[std::size_t(aIndex)];
}

std::size_t TLiteQuery::TNameHash::operator()(std::string_view aName) const {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a over the folded letters
  for (char c : aName) hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
  return hash;
}

bool TLiteQuery::TNameEqual::operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }

void TLiteQuery::ForgetFields() {
  // The remembered names point at fields that are about to be destroyed, so they are invalidated
  // with them.
  for (TAskedName& asked : FAskedNames) asked.FUsed = false;
  FFieldIndex.clear();
  FFields.clear();
}

// A small cache in front of the map helps callers that ask for the same names on every row.
// Address and length of the name only pick the slot; its bytes decide a hit, so names sharing a
// slot merely replace each other. A missing name is remembered too, as nullptr.
TLiteField* TLiteQuery::FindField(std::string_view aName) {
  const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(aName.data()) + aName.size()) * 0x9E3779B97F4A7C15ull;
  TAskedName& asked = FAskedNames[(key >> 57) % FAskedNames.size()];
  // The same bytes name the same column, wherever they lie.
  if (asked.FUsed && asked.FName == aName) return asked.FField;
  const auto it = FFieldIndex.find(aName);
  TLiteField* field = it == FFieldIndex.end() ? nullptr : it->second;
  asked.FName.assign(aName);
  asked.FField = field;
  asked.FUsed = true;
  return field;
}

TLiteField& TLiteQuery::FieldByName(std::string_view aName) {
  if (TLiteField* f = FindField(aName)) return *f;
  throw ELiteError("Field '" + std::string(aName) + "' not found");
}

}  // namespace db
