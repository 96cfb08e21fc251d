#pragma once
#include "core/base/value.h"
#include "app/case_helper.h"
