#pragma once
// Process-wide state of the persist engine (internal to the engine's sources).

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "persistence/persist.h"

namespace persistence::detail {

struct TPersistGlobals {
  std::mutex lock;
  std::map<std::string, TRecordInterceptorClass> recordInterceptors;
  std::map<std::string, TInstanceInterceptorClass> instanceInterceptors;
  std::map<std::string, TInterfaceInterceptorClass> interfaceInterceptors;
  std::map<std::string, std::string> typeMap;
  TPersist::TEnumerationMap enumerationMap;
  TPersist::TEnumerationAliasMap enumerationAliasMap;
  TPersist::TOptions options;
  // Whether the enumeration maps hold anything: they normally stay empty, and then no lookup
  // needs the lock.
  std::atomic<bool> hasAliases{false};
  std::atomic<bool> hasRenames{false};
  // Counts the changes of instanceInterceptors, so that answers kept from it know when they
  // are out of date.
  std::atomic<std::uint64_t> instanceInterceptorsVersion{0};

  TPersistGlobals();
};

TPersistGlobals& PersistGlobals();

}  // namespace persistence::detail
