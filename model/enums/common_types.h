#pragma once
// Enumerations shared with the report and project services.
// Members and ordinals are a stored format.

#include "core/base/enums.h"

namespace model {

SUITE_ENUM(TDateType, dtNone, dtCurrent, dtSelected)
SUITE_ENUM(TInfoTyp, itNone, itFirma, itBauherr, itPlaner)
SUITE_ENUM(TLoadProjectStatus, lpSuccess, lpError_TooOld, lpError_TooNew, lpError_InvalidFile)

}  // namespace model
