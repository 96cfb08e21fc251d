/*
 * Keeps the anchor classes in two maps, type to name and factory, and name to type, which Register
 * holds as exact inverses of each other. Creating by name looks up the type and then goes through
 * the creation by type.
 */
#include "model/anchors/duebel_class_registry.h"

#include "model/anchors/custom_duebel.h"

namespace model {

TDuebelClassRegistry& TDuebelClassRegistry::Instance() {
  // Built once, on the first call. The lambda fills a local registry, because calling Instance()
  // again during this initialisation would be undefined behaviour.
  static TDuebelClassRegistry registry = [] {
    TDuebelClassRegistry r;
    RegisterDuebelClasses(r);
    return r;
  }();
  return registry;
}

void TDuebelClassRegistry::Register(std::type_index aClass, std::string_view aClassName, TFactory aFactory) {
  // Both old links must go first: the class may have had another name, and the name another class.
  // If A holds "X" and B is registered as "X", A is dropped from both maps.
  if (auto old = FByType.find(aClass); old != FByType.end()) FByName.erase(old->second.Name);
  if (auto old = FByName.find(aClassName); old != FByName.end()) {
    FByType.erase(old->second);
    FByName.erase(old);
  }
  FByType.insert_or_assign(aClass, TEntry{std::string(aClassName), aFactory});
  FByName.emplace(std::string(aClassName), aClass);
}

const std::string& TDuebelClassRegistry::ClassName(std::type_index aClass) const {
  auto it = FByType.find(aClass);
  // With no registered name to show, the message uses the type's own name, whose spelling depends
  // on the compiler.
  if (it == FByType.end()) throw EClassNotFound(std::string("Class ") + aClass.name() + " not found");
  return it->second.Name;
}

std::unique_ptr<TCustomDuebel> TDuebelClassRegistry::Create(std::type_index aClass) const {
  auto it = FByType.find(aClass);
  if (it == FByType.end()) throw EClassNotFound(std::string("Class ") + aClass.name() + " not found");
  return it->second.Factory();
}

std::unique_ptr<TCustomDuebel> TDuebelClassRegistry::Create(std::string_view aClassName) const {
  auto it = FByName.find(aClassName);
  if (it == FByName.end()) throw EClassNotFound("Class " + std::string(aClassName) + " not found");
  return Create(it->second);
}

std::vector<std::string> TDuebelClassRegistry::ClassNames() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : FByName) names.push_back(name);
  return names;
}

}  // namespace model
