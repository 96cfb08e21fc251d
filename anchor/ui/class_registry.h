#pragma once
// TClassRegistry: lets a module replace a class that other code creates. The creating code asks
// for a base type T; whatever was registered for T last is built. Keyed by type; the table is
// written while the program starts and read on the main thread only.

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace anchor::ui {

/// The constructor arguments of a construction.
using TValueArray = std::vector<std::any>;

class TClassRegistry {
 public:
  TClassRegistry() = delete;

  /// What is registered for a type; one of the three is set.
  struct TRegistration {
    /// The class to construct by its parameterless constructor.
    std::function<void*()> DescendantClass;
    std::function<void*()> ConstructFunc;
    std::function<void*(const TValueArray&)> ConstructFuncWithArgs;
  };

  /// Registers a factory with arguments for T; an existing registration for T is replaced.
  template <class T, class F>
  static void Register(F aFactory) {
    TRegistration r;
    r.ConstructFuncWithArgs = [f = std::move(aFactory)](const TValueArray& aArgs) -> void* {
      std::unique_ptr<T> object = f(aArgs);
      return object.release();
    };
    Table()[std::type_index(typeid(T))] = std::move(r);
  }

  /// Removes the registration for T (a registering module at its end).
  template <class T>
  static void Unregister() {
    Table().erase(std::type_index(typeid(T)));
  }

  /// A new T, or what is registered for T, owned by the caller. Arguments for a type without a
  /// registration, or for a registration without arguments, raise std::logic_error with
  /// "TClassRegistry.Construct: No type registered for <T>"; nothing is constructed then.
  template <class T>
  static std::unique_ptr<T> Construct(const TValueArray& aArgs = {}) {
    const auto it = Table().find(std::type_index(typeid(T)));
    if (it == Table().end()) {
      if (!aArgs.empty()) NoTypeRegistered(typeid(T));
      if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
      } else {
        NoTypeRegistered(typeid(T));
      }
    }
    const TRegistration& r = it->second;
    void* object = nullptr;
    if (r.ConstructFunc) {
      if (!aArgs.empty()) NoTypeRegistered(typeid(T));
      object = r.ConstructFunc();
    } else if (r.ConstructFuncWithArgs) {
      object = r.ConstructFuncWithArgs(aArgs);
    } else if (r.DescendantClass) {
      if (!aArgs.empty()) NoTypeRegistered(typeid(T));
      object = r.DescendantClass();
    }
    // Every factory was registered for T and returned a T (or a descendant held as T*).
    return std::unique_ptr<T>(static_cast<T*>(object));
  }

  /// The readable name of a type ("anchor::ui::TfrmResult").
  static std::string QualifiedName(const std::type_info& aType);

 private:
  static std::unordered_map<std::type_index, TRegistration>& Table();
  [[noreturn]] static void NoTypeRegistered(const std::type_info& aType);
};

}  // namespace anchor::ui
