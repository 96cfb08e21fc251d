#pragma once
// Replacing a file as a whole, for the persistence layers: the platform's atomic writer (temporary
// file, flush, rename, flush of the folder) with the folder made first and the failure raised
// as this layer's file error.

#include <cstdint>
#include <filesystem>
#include <span>

namespace persistence {

/// Creates the folder (and missing parents) and replaces aFile by aData. A file that exists
/// keeps its permissions. Raises EFileError; the target is then unchanged and no temporary
/// file is left behind.
void SaveBytesToFileAtomically(const std::filesystem::path& aFile, std::span<const std::uint8_t> aData);

}  // namespace persistence
