/*
 * Keeps the project host in one atomic pointer, so each swap returns exactly the host it replaced,
 * even between threads.
 */
#include "app/project/anchor_project_host.h"

#include <atomic>

namespace app {

namespace {
std::atomic<IAnchorProjectHost*> gHost{nullptr};
}  // namespace

IAnchorProjectHost* GetAnchorProjectHost() { return gHost.load(std::memory_order_acquire); }

IAnchorProjectHost* SetAnchorProjectHost(IAnchorProjectHost* aHost) {
  return gHost.exchange(aHost, std::memory_order_acq_rel);
}

}  // namespace app
