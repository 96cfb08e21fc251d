#pragma once
// The version of a program or library file, in place of the fixed version resource.
//
// A program states its version once with SUITE_FILE_VERSION in one of its own sources; the
// four numbers land in the ELF section ".suite_version", which ReadFileVersion finds in any
// program or library file without loading it.
//
//   SUITE_FILE_VERSION(3, 1, 0, 412)   // main, branch, edition, compilation

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#define SUITE_FILE_VERSION(main, branch, edition, compilation)                           \
  extern "C" __attribute__((section(".suite_version"), used, visibility("hidden")))      \
  const std::uint16_t SuiteFileVersion[4] = {(main), (branch), (edition), (compilation)}

namespace platform {

/// main, branch, edition, compilation; nullopt when the file is no ELF file, cannot be read
/// or carries no version section.
std::optional<std::array<std::uint16_t, 4>> ReadFileVersion(const std::filesystem::path& file);

}  // namespace platform
