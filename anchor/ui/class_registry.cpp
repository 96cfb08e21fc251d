/*
 * Holds the one table behind the registry's templates and words its errors.
 */
#include "anchor/ui/class_registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace anchor::ui {

// Built on first use, so a registration during static initialisation finds a ready table.
std::unordered_map<std::type_index, TClassRegistry::TRegistration>& TClassRegistry::Table() {
  static std::unordered_map<std::type_index, TRegistration> table;
  return table;
}

std::string TClassRegistry::QualifiedName(const std::type_info& aType) {
  int status = 0;
  // The demangled name is allocated with malloc, hence the free below; on failure the raw name is
  // returned.
  char* name = abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : aType.name();
  std::free(name);
  return result;
}

void TClassRegistry::NoTypeRegistered(const std::type_info& aType) {
  throw std::logic_error("TClassRegistry.Construct: No type registered for " + QualifiedName(aType));
}

}  // namespace anchor::ui
