#pragma once
#include "tools/generator.h"
