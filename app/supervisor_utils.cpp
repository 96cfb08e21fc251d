#include "app/supervisor_utils.h"

namespace app {

TSupervisorUtils::TSupervisorUtils()
    : FRegistry(platform::TRootKey::CurrentUser), FRegistryKey("Software\\VelkWorld\\Supervisor") {}

bool TSupervisorUtils::ShowSupervisorAnchors() const {
  FRegistry.OpenKey(FRegistryKey, true);
  bool result = false;
  try {
    result = FRegistry.ReadBool("EnableScrewAnchors").value_or(false);
  } catch (...) {
    FRegistry.CloseKey();
    throw;
  }
  FRegistry.CloseKey();
  return result;
}

}  // namespace app
