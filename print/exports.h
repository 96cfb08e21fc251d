#pragma once
// The exports of lib/Print.so for callers linked with the print library itself (fuzz targets,
// benchmark); the report side binds them at run time through print_abi.h.

#include "print/print_abi.h"

extern "C" {
std::int32_t SetOptions(TPrintStream* aStream);
std::int32_t AssignStaticValues(TPrintStream* aStream);
std::int32_t CreatePipelines(TPrintStream* aStream);
std::int32_t GetReport(TPrintStream* aStream);
}
