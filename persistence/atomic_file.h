#pragma once
// Replacing a file as a whole: the bytes go to a temporary file in the same folder, which is
// flushed to the disk and then renamed over the target, so a save that fails at any point
// leaves the previous file as it was.

#include <cstdint>
#include <filesystem>
#include <span>

namespace persistence {

/// Creates the folder (and missing parents) and replaces aFile by aData. A file that exists
/// keeps its permissions. Raises EFileError; the target is then unchanged and no temporary
/// file is left behind.
void SaveBytesToFileAtomically(const std::filesystem::path& aFile, std::span<const std::uint8_t> aData);

}  // namespace persistence
