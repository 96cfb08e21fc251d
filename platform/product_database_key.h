#pragma once
// The key of the encrypted product databases: an installation setting, never in the
// repository, never logged or shown. No text this unit produces contains it.

#include <filesystem>
#include <string>

namespace platform {

/// The file the set-up writes the key into: "product-db.key" beside the machine-wide
/// settings file (<program directory>etc/), mode 0600.
std::filesystem::path ProductDatabaseKeyFile();

/// The machine-wide value "ProductDatabaseKey" under "Software\VelkWorld\", else the first
/// line of ProductDatabaseKeyFile() without surrounding blanks. Throws ESettingsError when
/// neither holds a key, naming the file and what is wrong with it (missing, a folder, no
/// regular file, too large, empty, unreadable with the system's reason).
std::string GetProductDatabaseKey();

}  // namespace platform
