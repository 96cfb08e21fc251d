#include "app/project/anchor_model_host.h"

#include <atomic>

namespace app {

namespace {
// The calculation thread reads the unit system through the host while the main thread owns it.
std::atomic<IAnchorModelHost*> gHost{nullptr};
}  // namespace

IAnchorModelHost* GetAnchorModelHost() { return gHost.load(std::memory_order_acquire); }

IAnchorModelHost* SetAnchorModelHost(IAnchorModelHost* aHost) {
  return gHost.exchange(aHost, std::memory_order_acq_rel);
}

}  // namespace app
