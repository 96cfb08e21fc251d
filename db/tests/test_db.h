#pragma once
// Helpers of the database tests: throwaway encrypted databases in a temporary folder and
// the sample product database that the build generated.

#include "db/lite/lite_connection.h"

#include <filesystem>
#include <string>

namespace db::testing {

/// A fresh folder below the system's temporary folder, removed with its contents.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::string File(const std::string& aName) const { return (FPath / aName).string(); }

 private:
  std::filesystem::path FPath;
};

/// A random key of 64 characters for a test database.
std::string ThrowawayKey();

/// Creates an encrypted database file holding what the script makes.
void MakeDatabase(const std::string& aPath, const std::string& aKey, const std::string& aScript);

/// The generated sample product database and its key (from the build tree).
std::string ProductDBPath();
std::string ProductDBKey();

/// A copy of the sample database, changed by a script, in a folder of its own.
class TSampleCopy {
 public:
  explicit TSampleCopy(const std::string& aScript = "");
  const std::string& Path() const { return FPath; }

 private:
  TTempDir FDir;
  std::string FPath;
};

}  // namespace db::testing
