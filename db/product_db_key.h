#pragma once
// The installation's product database key file: one line of 64 characters, readable by the
// owner only. The key is never written to a log, a message or the console.

#include <filesystem>
#include <string>

namespace db {

inline constexpr std::size_t kProductDBKeyLength = 64;

/// The key held in the file (a trailing line break is dropped). Throws EDuebelDBError, naming
/// the file and what is wrong, when it is missing, is a folder or no regular file, cannot be
/// read (the system's reason) or does not hold exactly 64 printable characters.
std::string ReadProductDBKey(const std::filesystem::path& aKeyFile);

/// Writes a new random key (64 hexadecimal digits from the system's random source) with mode
/// 0600 when the file does not exist yet; an existing file is left as it is. Returns true when
/// it wrote a key.
bool EnsureProductDBKey(const std::filesystem::path& aKeyFile);

}  // namespace db
