/*
 * Creates a uniquely named directory under the system's temp path on construction and deletes it
 * with its contents on destruction; the static helpers write and read files in binary mode, so
 * bytes round-trip unchanged.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/guid.h"

namespace platform::test {

class TTempFolder {
 public:
  TTempFolder() {
    FPath = std::filesystem::temp_directory_path() / ("platform-test-" + platform::CreateGuidText());
    std::filesystem::create_directories(FPath);
  }
  ~TTempFolder() {
    // The error_code overload reports failure instead of throwing, which from a destructor would
    // end the process.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
  }
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path FPath;
};

}  // namespace platform::test
