/*
 * Keeps one process-wide pixel density in an atomic; a zero or negative value leaves it unchanged.
 */
#include "platform/screen.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<int> gPixelsPerInch{96};
}

int ScreenPixelsPerInch() { return gPixelsPerInch.load(); }

void SetScreenPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch > 0) gPixelsPerInch.store(pixelsPerInch);
}

}  // namespace platform
