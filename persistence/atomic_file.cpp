#include "persistence/atomic_file.h"

#include <cstring>

#include "persistence/exceptions.h"
#include "platform/atomic_file.h"

namespace persistence {

namespace fs = std::filesystem;

void SaveBytesToFileAtomically(const fs::path& aFile, std::span<const std::uint8_t> aData) {
  std::error_code ec;
  fs::create_directories(fs::absolute(aFile).parent_path(), ec);
  if (ec) throw EFileError("Cannot create the folder of file \"" + aFile.string() + "\". " + std::strerror(ec.value()));
  try {
    platform::WriteFileAtomically(aFile, aData);
  } catch (const platform::EAtomicWriteError& e) {
    throw EFileError(e.what());
  }
}

}  // namespace persistence
