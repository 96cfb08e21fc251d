#pragma once
// Run-time binding of shared libraries (dlopen/dlsym), in place of LoadLibrary/GetProcAddress.

#include <string>

namespace platform {

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary();
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;
  TDynamicLibrary(TDynamicLibrary&& other) noexcept;
  TDynamicLibrary& operator=(TDynamicLibrary&& other) noexcept;

  /// Loads the library (unloading the current one first); false with LastError on failure.
  /// With aKeepMapped, Unload lets go of the handle but the code and data stay mapped until the
  /// process exits (a later Load of the same file binds that image again).
  bool Load(const std::string& fileName, bool aKeepMapped = false);
  void Unload();
  bool IsLoaded() const { return FHandle != nullptr; }
  const std::string& FileName() const { return FFileName; }
  const std::string& LastError() const { return FLastError; }

  /// The export's address, null when the library or the export is missing.
  void* Symbol(const char* name) const;

  template <class F>
  F Function(const char* name) const {
    return reinterpret_cast<F>(Symbol(name));
  }

 private:
  void* FHandle = nullptr;
  std::string FFileName;
  mutable std::string FLastError;
};

}  // namespace platform
