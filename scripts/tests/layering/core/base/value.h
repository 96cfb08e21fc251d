#pragma once
#include <string>
#include "value_helper.h"
