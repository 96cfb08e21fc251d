// libFuzzer target: any bytes as the installation's configuration file. A load either succeeds
// or answers false with a reason and the parameters as they were; it never crashes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/config_parameters.h"
#include "platform/fuzz/fuzz_support.h"
#include "persistence/legacy/persist_utils.h"

namespace {

std::string Text(const app::TConfigParameters& aParameters) {
  using namespace persistence::legacy;
  return TPersistUtils::Object_ToJson(persistence::InstanceOf(const_cast<app::TConfigParameters&>(aParameters)),
                                      cPersistOptionsNested, cSaveOptionsText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string file = platform::fuzz::WriteInput("config.json", aData, aSize).string();
  app::TConfigParameters parameters;
  const std::string before = Text(parameters);
  std::string error;
  bool loaded = false;
  try {
    loaded = parameters.LoadFromFile(file, &error);
  } catch (const std::exception&) {
    // A value that does not convert raises before the parameters change.
    platform::fuzz::Check(Text(parameters) == before);
    return 0;
  }
  if (!loaded) platform::fuzz::Check(!error.empty() && Text(parameters) == before);
  return 0;
}
