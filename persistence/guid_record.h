#pragma once
// The GUID record as the persistence layers see it ("System.TGUID"); its persisted form is the
// braced text of the GUID interceptor.

#include <string_view>

#include "core/base/guid.h"
#include "persistence/rtti/declare.h"

namespace persistence {

using TGUID = core::TGUID;

/// As core::TryStringToGUID; raises EConvertError "'text' is not a valid GUID value".
TGUID StringToGUID(std::string_view aText);

PERSIST_RECORD_NAMED(core::TGUID, "System", "TGUID") {
  d.Field("D1", &TGUID::D1);
  d.Field("D2", &TGUID::D2);
  d.Field("D3", &TGUID::D3);
  d.Field("D4", &TGUID::D4);
}

}  // namespace persistence
