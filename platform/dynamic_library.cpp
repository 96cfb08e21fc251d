/*
 * Owns one dlopen handle at a time: Load releases the held library before opening another, and the
 * destructor and move assignment release through the same Unload. Symbol looks names up in the
 * held handle, so its addresses are usable only while that library stays mapped.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

TDynamicLibrary::~TDynamicLibrary() { Unload(); }

// Nulling the source's handle leaves one owner, so the two destructors do not both close it.
TDynamicLibrary::TDynamicLibrary(TDynamicLibrary&& other) noexcept
    : FHandle(std::exchange(other.FHandle, nullptr)),
      FFileName(std::move(other.FFileName)),
      FLastError(std::move(other.FLastError)) {}

TDynamicLibrary& TDynamicLibrary::operator=(TDynamicLibrary&& other) noexcept {
  if (this != &other) {
    Unload();
    FHandle = std::exchange(other.FHandle, nullptr);
    FFileName = std::move(other.FFileName);
    FLastError = std::move(other.FLastError);
  }
  return *this;
}

bool TDynamicLibrary::Load(const std::string& fileName, bool aKeepMapped) {
  Unload();
  FLastError.clear();
  // RTLD_LOCAL: the libraries share export names; none may satisfy another's symbols.
  FHandle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | (aKeepMapped ? RTLD_NODELETE : 0));
  if (FHandle == nullptr) {
    const char* err = ::dlerror();
    FLastError = err != nullptr ? err : "cannot load " + fileName;
    return false;
  }
  FFileName = fileName;
  return true;
}

void TDynamicLibrary::Unload() {
  if (FHandle != nullptr) ::dlclose(FHandle);
  FHandle = nullptr;
  FFileName.clear();
}

void* TDynamicLibrary::Symbol(const char* name) const {
  if (FHandle == nullptr) return nullptr;
  ::dlerror();
  // The dlerror call before the lookup drops any older message, so text fetched after a null
  // result belongs to this name.
  void* p = ::dlsym(FHandle, name);
  if (p == nullptr) {
    const char* err = ::dlerror();
    FLastError = err != nullptr ? err : std::string("missing export ") + name;
  }
  return p;
}

}  // namespace platform
