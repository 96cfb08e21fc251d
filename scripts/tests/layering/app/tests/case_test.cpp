#include "app/case.h"
#include "core/base/value.h"
#include "calc/result.h"
