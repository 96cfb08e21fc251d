#pragma once
// What the libFuzzer harnesses share: a private folder for the readers that take a file, and the
// check that turns a broken promise into a crash the fuzzer keeps. Only harnesses include this.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform::fuzz {

/// Aborts when a reader broke its promise (a failed load changed its target, ...).
inline void Check(bool aCondition) {
  if (!aCondition) std::abort();
}

/// A folder of this process's own below the temporary folder, made on first use and removed
/// when the process ends normally.
inline const std::filesystem::path& WorkFolder() {
  struct TFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("suite-fuzz-" + std::to_string(::getpid()));
    TFolder() { std::filesystem::create_directories(Path); }
    ~TFolder() {
      std::error_code ec;
      std::filesystem::remove_all(Path, ec);
    }
  };
  static const TFolder folder;
  return folder.Path;
}

/// Writes the input to aName in the work folder and returns its path.
inline std::filesystem::path WriteInput(const std::string& aName, const std::uint8_t* aData, std::size_t aSize) {
  const std::filesystem::path file = WorkFolder() / aName;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(aData), static_cast<std::streamsize>(aSize));
  return file;
}

inline std::string_view AsText(const std::uint8_t* aData, std::size_t aSize) {
  return {reinterpret_cast<const char*>(aData), aSize};
}

}  // namespace platform::fuzz
