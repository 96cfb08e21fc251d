#pragma once
// Which pass of the two-pass (opaque, then blended) drawing runs.

#include "core/base/enums.h"

namespace core {

SUITE_ENUM(TRenderMode, rmAll, rmSolidOnly, rmTransparentOnly)

}  // namespace core
