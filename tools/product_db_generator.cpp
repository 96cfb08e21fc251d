/*
 * Builds an encrypted SQLite database from folders of SQL text. GenerateProductDB gathers the
 * schema and the key first, then uses one connection and one transaction to run the schema, each
 * data source, the optional row copying and finally the checks, which need the complete rows. The
 * work happens in a temporary file beside the output, renamed over it after commit and disconnect.
 * Problems are raised as exceptions that name the source, table or anchor concerned, and any of
 * them removes the temporary file.
 */
#include "tools/product_db_generator.h"

#include "db/anchor_data_mappers.h"
#include "db/lite/lite_connection.h"
#include "db/lite/lite_query.h"
#include "db/product_db_key.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/duebel_calc_check.h"
#include "model/anchors/duebel_tr029.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace tools {

namespace fs = std::filesystem;
using db::TLiteConnection;
using db::TLiteQuery;

namespace {

// Folds ASCII letters only, as SQLite's NOCASE does, so names compared here and in SQL agree.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string LowerText(std::string s) {
  for (char& c : s) c = Lower(c);
  return s;
}

// The carriage return counts as blank because sources are read in binary mode and may have CRLF
// line ends.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool PlainName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// Makes an SQL identifier of any name by doubling its quotes: a"b becomes "a""b". Names such as
// those with hyphens need this.
std::string Quoted(const std::string& aName) {
  std::string q = "\"";
  for (char c : aName) {
    q += c;
    if (c == '"') q += '"';
  }
  return q + "\"";
}

std::string ReadText(const fs::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  if (!in) throw EGeneratorError("cannot read " + aFile.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs one query to its end and hands each row to f.
template <class F>
void ForEachRow(TLiteConnection& c, const std::string& aSQL, const db::TDBParams& aParams, F&& f) {
  // The query lives only for this call, so f must copy out what it wants to keep.
  TLiteQuery q(&c);
  q.AddSQL(aSQL);
  q.Prepare();
  q.SetParams(aParams);
  for (q.Execute(); !q.Eof(); q.Next()) f(q);
}

long long Count(TLiteConnection& c, const std::string& aTable) {
  long long n = 0;
  ForEachRow(c, "SELECT count(*) FROM " + Quoted(aTable) + ";", {},
             [&](TLiteQuery& q) { n = q.Fields(0).AsLargeInt(); });
  return n;
}

// The shape of one table, gathered for all tables before the first row is copied, because the
// stride depends on the largest key among them.
struct TScaledTable {
  std::string Name;
  std::vector<std::string> Columns;
  std::set<std::string> Shifted;  // lower-case column names that move with the copy
  std::int64_t LastRowid = 0;
};

// Works in two passes: the first reads the columns, keys and references of each table, the second
// inserts the copies. Copy k adds stride * k to keys and references alike, so a shifted reference
// meets the shifted key it belongs to.
void Scale(TLiteConnection& c, const std::vector<std::string>& aTables, int aScale) {
  // A table named by several directives, or in different case, ends up as one entry and is copied
  // once per pass.
  std::map<std::string, std::string> byLower;  // lower-case name -> name as the schema has it
  for (const auto& t : aTables) {
    bool found = false;
    ForEachRow(c, "SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE;",
               {t}, [&](TLiteQuery& q) {
                 byLower[LowerText(t)] = q.Fields(0).AsString();
                 found = true;
               });
    if (!found) throw EGeneratorError("scale: no table " + t);
  }

  std::vector<TScaledTable> tables;
  std::int64_t maxKey = 0;
  for (const auto& [lower, name] : byLower) {
    TScaledTable st;
    st.Name = name;
    std::vector<std::pair<std::string, bool>> pk;  // column, declared INTEGER
    ForEachRow(c, "PRAGMA table_info(" + Quoted(name) + ");", {}, [&](TLiteQuery& q) {
      std::string col = q.FieldByName("name").AsString();
      st.Columns.push_back(col);
      // The pk field is 0 for ordinary columns and the position within the key, from 1, for key
      // columns.
      if (q.FieldByName("pk").AsInteger() > 0)
        pk.emplace_back(col, LowerText(q.FieldByName("type").AsString()) == "integer");
    });
    // Only a single INTEGER key is shifted as a key. The columns of a composite key move only when
    // they refer to a scaled table: in Gruppe_Bild, Gruppe_ID moves while Bild_ID stays, and the
    // pair is still unique.
    if (pk.size() == 1 && pk[0].second) {
      st.Shifted.insert(LowerText(pk[0].first));
      ForEachRow(c, "SELECT max(" + Quoted(pk[0].first) + ") FROM " + Quoted(name) + ";", {},
                 [&](TLiteQuery& q) { maxKey = std::max(maxKey, q.Fields(0).AsLargeInt()); });
    }
    // References to tables outside the scaled set stay as they are, so the copies share those
    // rows.
    ForEachRow(c, "PRAGMA foreign_key_list(" + Quoted(name) + ");", {}, [&](TLiteQuery& q) {
      if (byLower.count(LowerText(q.FieldByName("table").AsString())))
        st.Shifted.insert(LowerText(q.FieldByName("from").AsString()));
    });
    // Marks the end of the original rows. This needs a table with a rowid; one declared WITHOUT
    // ROWID makes the query fail.
    ForEachRow(c, "SELECT max(rowid) FROM " + Quoted(name) + ";", {},
               [&](TLiteQuery& q) { st.LastRowid = q.Fields(0).AsLargeInt(); });
    tables.push_back(std::move(st));
  }

  // The stride becomes the smallest power of ten, from 10 up, that exceeds the largest key: 13
  // gives 100, and 100 gives 1000. Keys from 0 to the maximum therefore cannot collide between
  // copies. The highest copied key stays below stride * aScale: with 13 and three copies it is
  // 213, below 300.
  std::int64_t stride = 10;
  while (stride <= maxKey) stride *= 10;
  // Keys are read back as 32-bit integers.
  if (stride * aScale > std::numeric_limits<int>::max())
    throw EGeneratorError("scale: " + std::to_string(aScale) + " copies do not fit the key range");

  // Starts at 1 because the original rows count as the first copy; a factor of 3 inserts two more.
  for (int k = 1; k < aScale; ++k) {
    for (const auto& st : tables) {
      std::string cols, exprs;
      for (const auto& col : st.Columns) {
        if (!cols.empty()) {
          cols += ", ";
          exprs += ", ";
        }
        cols += Quoted(col);
        // For copy 1 and a stride of 100, Gruppe selects "ID" + 100, "Name", "Familie_ID" + 100. A
        // NULL reference stays NULL under the addition.
        exprs += st.Shifted.count(LowerText(col))
                     ? Quoted(col) + " + " + std::to_string(stride * k)
                     : Quoted(col);
      }
      TLiteQuery q(&c);
      // The rowid limit keeps earlier copies out of the selection. Without it two rows would grow
      // to four and then eight, instead of six.
      q.AddSQL("INSERT INTO " + Quoted(st.Name) + " (" + cols + ") SELECT " + exprs + " FROM " +
               Quoted(st.Name) + " WHERE rowid <= ?;");
      q.Prepare();
      q.SetParam(0, static_cast<long long>(st.LastRowid));
      q.Execute();
    }
  }
}

// The ACI 318 data sets (one row per anchor and unit system) read as the product readers read
// them, each checked on an anchor of its kind that holds only that set.
template <class TAnchor, class TData>
void ACI318SetFaults(TLiteConnection& c, const std::string& aTable, void (*aFillDepths)(TData&, TLiteQuery&),
                     std::vector<std::string>& aFaults) {
  // The column name contains a hyphen, so it must be quoted wherever the query uses it. The join
  // pairs base data and kind-specific data of the same unit system.
  const std::string unit = "\"" + aTable + "-UnitSystem_UnitSystemID\"";
  ForEachRow(c,
             "SELECT U.UnitSystemValue AS UnitSystem_Value, B.*, T.* FROM BaseAnchorData AS B, " + aTable +
                 " AS T, UnitSystem AS U WHERE T.Duebel_ID = B.Duebel_ID AND T." + unit +
                 " = B.\"BaseAnchorData-UnitSystem_UnitSystemID\" AND U.UnitSystemID = T." + unit +
                 " ORDER BY B.Duebel_ID, U.UnitSystemValue DESC;",
             {}, [&](TLiteQuery& q) {
               // Declared before the anchor that receives its address, so it is still alive when
               // the anchor is destroyed.
               TData data;
               db::FillBaseAnchorData(data, q);
               aFillDepths(data, q);
               TAnchor anchor;
               if (q.FieldByName("UnitSystem_Value").AsInteger() == static_cast<int>(model::TUnitSystem::usMetric))
                 anchor.SetMetric(&data);
               else
                 anchor.SetImperial(&data);
               for (const model::TDuebelDataFault& f : model::CalculationFaults(anchor))
                 aFaults.push_back(model::CalculationFaultText(q.FieldByName("Duebel_ID").AsInteger(), f));
             });
}

void ACI318CalculationFaults(TLiteConnection& c, std::vector<std::string>& aFaults) {
  std::set<std::string> tables;
  ForEachRow(c, "SELECT name FROM sqlite_master WHERE type = 'table';", {},
             [&](TLiteQuery& q) { tables.insert(q.Fields(0).AsString()); });
  for (const char* table : {"BaseAnchorData", "MechanicalAnchorData", "AdhesiveAnchorData", "UnitSystem"})
    if (!tables.count(table)) return;  // another schema: no ACI 318 anchors
  // The two kinds differ in their depth columns: a mechanical anchor has one h_ef and an h_0, an
  // adhesive one a range from h_ef_min to h_ef_max. The lambdas must stay without captures to
  // convert to the function pointer.
  ACI318SetFaults<model::TDuebel_ACI318_Mechanical, model::TAnchorData_ACI318_Mechanical>(
      c, "MechanicalAnchorData",
      [](model::TAnchorData_ACI318_Mechanical& d, TLiteQuery& q) {
        d.Seth_ef(q.FieldByName("MechanicalAnchorData-h_ef").AsFloat());
        d.Seth_0(q.FieldByName("MechanicalAnchorData-h_0").AsFloat());
      },
      aFaults);
  ACI318SetFaults<model::TDuebel_ACI318_Adhesive, model::TAnchorData_ACI318_Adhesive>(
      c, "AdhesiveAnchorData",
      [](model::TAnchorData_ACI318_Adhesive& d, TLiteQuery& q) {
        d.Seth_ef_min(q.FieldByName("AdhesiveAnchorData-h_ef_min").AsFloat());
        d.Seth_ef_max(q.FieldByName("AdhesiveAnchorData-h_ef_max").AsFloat());
      },
      aFaults);
}

// A European anchor (a row with a base material) whose data no calculation can use is refused,
// named as the product readers name it when they leave such an anchor out.
void CheckCalculableAnchors(TLiteConnection& c) {
  std::set<std::string> columns;
  ForEachRow(c, "PRAGMA table_info(Duebel);", {}, [&](TLiteQuery& q) { columns.insert(q.Fields(1).AsString()); });
  for (const char* column : {"ID", "BaseMaterial_ID", "hef", "Kerndurchmesser", "Bohrernenndurchmesser",
                             "Spannungsquerschnitt"})
    if (!columns.count(column)) return;  // another schema: no anchors of that kind
  std::vector<std::string> faults;
  ForEachRow(c,
             "SELECT ID, hef, Kerndurchmesser, Bohrernenndurchmesser, Spannungsquerschnitt FROM Duebel "
             "WHERE BaseMaterial_ID IS NOT NULL ORDER BY ID;",
             {}, [&](TLiteQuery& q) {
               model::TDuebel_TR029 d;
               d.Sethef(q.Fields(1).AsFloat());
               d.SetKerndurchmesser(q.Fields(2).AsFloat());
               d.SetBohrernenndurchmesser(q.Fields(3).AsFloat());
               d.SetSpannungsquerschnitt(q.Fields(4).AsFloat());
               for (const model::TDuebelDataFault& f : model::CalculationFaults(d))
                 faults.push_back(model::CalculationFaultText(q.Fields(0).AsInteger(), f));
             });
  // Adds to the same list, so a single exception names the faulty anchors of both kinds and one
  // run shows them all.
  ACI318CalculationFaults(c, faults);
  if (faults.empty()) return;
  std::string text = "anchors that cannot be calculated:";
  for (const auto& f : faults) text += "\n  " + f;
  throw EGeneratorError(text);
}

// Inspects the rows already stored, whether or not SQLite enforces references while inserting. The
// message stays short: seven dangling rows give five lines and one "...".
void CheckForeignKeys(TLiteConnection& c) {
  std::vector<std::string> faults;
  ForEachRow(c, "PRAGMA foreign_key_check;", {}, [&](TLiteQuery& q) {
    if (faults.size() < 5)
      faults.push_back("table " + q.Fields(0).AsString() + " row " + q.Fields(1).AsString() +
                       " refers to a missing row of " + q.Fields(2).AsString());
    else if (faults.size() == 5)
      faults.push_back("...");
  });
  if (!faults.empty()) {
    std::string text = "dangling references:";
    for (const auto& f : faults) text += "\n  " + f;
    throw EGeneratorError(text);
  }
}

}  // namespace

// Reads the text line by line and passes over comments that do not begin with "scale:", in any
// case. "-- scale: Familie, Gruppe" yields two names; an empty item between two commas is refused.
std::vector<std::string> ScaleDirectives(const std::string& aSource) {
  std::vector<std::string> tables;
  std::istringstream in(aSource);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = Trim(line);
    if (t.rfind("--", 0) != 0) continue;
    t = Trim(t.substr(2));
    if (LowerText(t.substr(0, 6)) != "scale:") continue;
    std::istringstream names(t.substr(6));
    std::string name;
    while (std::getline(names, name, ',')) {
      name = Trim(name);
      if (!PlainName(name)) throw EGeneratorError("scale: '" + name + "' is not a table name");
      tables.push_back(name);
    }
  }
  return tables;
}

// Collects lines until sqlite3_complete accepts them as finished, so a semicolon inside a string,
// a comment or a trigger body does not end a statement. Text is cut only at line ends, so each
// statement must begin on a line of its own.
std::vector<std::string> CreateStatements(const std::string& aSource) {
  std::vector<std::string> statements;
  std::istringstream in(aSource);
  std::string line, pending;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    // Blank and comment lines are dropped only between statements. This keeps the statement's
    // keyword at the front of pending, where the test for "create" looks.
    if (pending.empty() && (t.empty() || t.rfind("--", 0) == 0)) continue;
    pending += line + "\n";
    if (!sqlite3_complete(pending.c_str())) continue;
    if (LowerText(Trim(pending).substr(0, 6)) == "create") statements.push_back(pending);
    pending.clear();
  }
  return statements;
}

namespace {

std::vector<fs::path> SqlSources(const fs::path& aDir) {
  std::vector<fs::path> sources;
  std::error_code ec;
  // With ec a folder that cannot be opened gives an empty loop instead of an exception, and the
  // check after it reports the folder.
  for (const auto& e : fs::directory_iterator(aDir, ec))
    if (e.is_regular_file() && e.path().extension() == ".sql") sources.push_back(e.path());
  if (ec) throw EGeneratorError("cannot read the folder " + aDir.string());
  if (sources.empty()) throw EGeneratorError("no *.sql sources in " + aDir.string());
  // Directory order is unspecified; sorting lets a source rely on tables created by files with
  // earlier names.
  std::sort(sources.begin(), sources.end());
  return sources;
}

}  // namespace

TProductDBSummary GenerateProductDB(const TProductDBOptions& aOptions) {
  if (aOptions.Scale < 1) throw EGeneratorError("the scale factor must be at least 1");
  // Both folders are listed and the schema text is built before the key file or the output folder
  // is touched, so a missing folder leaves nothing behind.
  const std::vector<fs::path> sources = SqlSources(aOptions.DataDir);
  std::string schema;
  if (!aOptions.SchemaDir.empty())
    for (const auto& src : SqlSources(aOptions.SchemaDir)) {
      const std::string text = ReadText(src);
      // A shared source is taken whole, and the newline after it keeps a comment on its last line
      // from swallowing the next source.
      if (std::find(aOptions.SharedSources.begin(), aOptions.SharedSources.end(), src.filename().string()) !=
          aOptions.SharedSources.end())
        schema += text + "\n";
      else
        for (const auto& statement : CreateStatements(text)) schema += statement;
    }
  std::error_code ec;

  db::EnsureProductDBKey(aOptions.KeyFile);
  const std::string key = db::ReadProductDBKey(aOptions.KeyFile);

  TProductDBSummary summary;
  // Lies in the output's own folder, so the final rename does not cross file systems.
  const fs::path temp = aOptions.Output.string() + ".new";
  if (aOptions.Output.has_parent_path()) fs::create_directories(aOptions.Output.parent_path());
  // Remains of an interrupted run must go: the old file would be opened instead of a new one, and
  // SQLite could take a stale journal for the new file's.
  fs::remove(temp, ec);
  fs::remove(temp.string() + "-journal", ec);
  try {
    TLiteConnection c;
    c.SetDatabase(temp.string());
    c.SetEncryptionKey(key);
    c.SetCreateIfMissing(true);
    c.Connect();
    if (!c.Connected()) throw EGeneratorError("cannot create " + temp.string() + ": " + c.LastError());

    c.StartTransaction();
    if (!schema.empty()) {
      try {
        c.ExecuteScript(schema);
      } catch (const std::exception& e) {
        throw EGeneratorError("schema of " + aOptions.SchemaDir.string() + ": " + e.what());
      }
    }
    std::vector<std::string> scaled;
    for (const auto& src : sources) {
      const std::string text = ReadText(src);
      // The directives are parsed inside the try as well, so a bad table name is reported with its
      // file name, like a failing statement.
      try {
        for (auto& t : ScaleDirectives(text)) scaled.push_back(t);
        c.ExecuteScript(text);
      } catch (const std::exception& e) {
        throw EGeneratorError(src.filename().string() + ": " + e.what());
      }
      ++summary.SourceFiles;
    }
    // Runs after the last source, since any source may add rows to a scaled table, and before the
    // checks, so they cover the copies too.
    if (aOptions.Scale > 1 && !scaled.empty()) Scale(c, scaled, aOptions.Scale);
    CheckForeignKeys(c);
    CheckCalculableAnchors(c);
    std::vector<std::string> names;
    ForEachRow(c, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;", {},
               [&](TLiteQuery& q) { names.push_back(q.Fields(0).AsString()); });
    // Counted after scaling, so the total includes the copied rows.
    for (const auto& n : names) summary.Rows += Count(c, n);
    summary.Tables = static_cast<int>(names.size());
    summary.ScaledTables = aOptions.Scale > 1 ? scaled : std::vector<std::string>{};
    c.Commit();
    c.Disconnect();
  } catch (...) {
    // The connection, a local of the try block, is already destroyed here. The overload with ec
    // does not throw, so the caller receives the original error.
    fs::remove(temp, ec);
    throw;
  }
  // The finished file replaces the old one in one step.
  fs::rename(temp, aOptions.Output);
  return summary;
}

}  // namespace tools
