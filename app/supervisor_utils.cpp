/*
 * Reads one per-user registry switch, opening and closing the key within each query, so a changed
 * value counts from the next call.
 */
#include "app/supervisor_utils.h"

namespace app {

TSupervisorUtils::TSupervisorUtils()
    : FRegistry(platform::TRootKey::CurrentUser), FRegistryKey("Software\\VelkWorld\\Supervisor") {}

bool TSupervisorUtils::ShowSupervisorAnchors() const {
  FRegistry.OpenKey(FRegistryKey, true);
  const bool result = FRegistry.ReadOrReport(&platform::TRegistry::ReadBool, "EnableScrewAnchors").value_or(false);
  FRegistry.CloseKey();
  return result;
}

}  // namespace app
