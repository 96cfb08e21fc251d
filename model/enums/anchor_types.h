#pragma once
// Enumerations of the anchor layout and the ACI 318 edition.
// Members and ordinals are a stored format.

#include "core/base/enums.h"

namespace model {

SUITE_ENUM(TLangloch, llNone, llHorizontal, llVertical)
SUITE_ENUM(TAnchorArrangement,
  da1_0, da2_0, da2_1, da2_2, da3_0, da3_1, da3_2, da4_0, da4_2, da4_4, da6_0, da6_2, da6_3, da6_4,
  da8_0)
SUITE_ENUM(TDesignMethodACI318Type, dmACI318_None, dmACI318_08, dmACI318_11, dmACI318_14)

}  // namespace model
