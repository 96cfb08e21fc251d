#pragma once
// The anchor classes by class: each concrete anchor class registers a factory under its type
// and its class name, and the database mappers create anchors through it (the stand-in for
// the system's class references and virtual constructors).
//
// The built-in classes are registered on first use of Instance(); further registrations
// (tests, plug-ins) belong to start-up, before other threads use the registry.

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace model {

class TCustomDuebel;

/// A class that is not registered; the message is the run time's "Class <name> not found".
class EClassNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDuebelClassRegistry {
 public:
  using TFactory = std::unique_ptr<TCustomDuebel> (*)();

  /// The process-wide registry with the built-in anchor classes.
  static TDuebelClassRegistry& Instance();

  /// Registers T under its type and aClassName; a second registration replaces the first.
  template <std::derived_from<TCustomDuebel> T>
  void Register(std::string_view aClassName) {
    Register(typeid(T), aClassName, []() -> std::unique_ptr<TCustomDuebel> { return std::make_unique<T>(); });
  }
  void Register(std::type_index aClass, std::string_view aClassName, TFactory aFactory);

  bool IsRegistered(std::type_index aClass) const { return FByType.count(aClass) != 0; }
  /// The registered name of the class; EClassNotFound when it is not registered.
  const std::string& ClassName(std::type_index aClass) const;
  /// A new anchor of the class; EClassNotFound when it is not registered.
  std::unique_ptr<TCustomDuebel> Create(std::type_index aClass) const;
  /// A new anchor of the class registered under that name (exact spelling).
  std::unique_ptr<TCustomDuebel> Create(std::string_view aClassName) const;
  template <std::derived_from<TCustomDuebel> T>
  std::unique_ptr<T> Create() const {
    auto duebel = Create(typeid(T));
    return std::unique_ptr<T>(static_cast<T*>(duebel.release()));
  }
  /// The registered class names in alphabetical order.
  std::vector<std::string> ClassNames() const;

 private:
  struct TEntry {
    std::string Name;
    TFactory Factory;
  };
  std::map<std::type_index, TEntry> FByType;
  std::map<std::string, std::type_index, std::less<>> FByName;
};

/// Registers the anchor classes of the design methods (called once by Instance()).
void RegisterDuebelClasses(TDuebelClassRegistry& aRegistry);

}  // namespace model
