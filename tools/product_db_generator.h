#pragma once
// Writes the encrypted sample product database from its readable SQL sources.
//
// Every "*.sql" file of the data folder is run, in file-name order, inside one transaction on
// a new file encrypted with the installation's key; every foreign key the schema declares must
// then resolve. The result replaces the output file only when all of that succeeded.
//
// Scaling (for benchmarks): a source file may name tables whose rows form repeatable families,
// in a comment line of its own:
//     -- scale: Familie, Gruppe, Gruppe_Bild
// With a scale factor N every row of those tables is copied N-1 times; each copy shifts the
// table's integer key and every column that refers to one of those tables by a fixed stride,
// so the copies are families of the same shapes that link only among themselves.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

class EGeneratorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TProductDBOptions {
  std::filesystem::path DataDir;
  /// When set, the CREATE statements of this folder's sources run first (their rows do not):
  /// a database with the same schema and rows of its own.
  std::filesystem::path SchemaDir;
  /// Sources of SchemaDir (file names) that run whole, rows included: the lookup tables that
  /// every product database shares.
  std::vector<std::string> SharedSources;
  std::filesystem::path Output;
  std::filesystem::path KeyFile;
  int Scale = 1;
};

struct TProductDBSummary {
  int SourceFiles = 0;
  int Tables = 0;
  long long Rows = 0;
  std::vector<std::string> ScaledTables;
};

/// Writes the database; a missing key file gets a new random key first.
TProductDBSummary GenerateProductDB(const TProductDBOptions& aOptions);

/// The CREATE statements of one source text, in order, each with its ";".
std::vector<std::string> CreateStatements(const std::string& aSource);

/// The table names of the "-- scale:" lines of one source text, in order.
std::vector<std::string> ScaleDirectives(const std::string& aSource);

}  // namespace tools
