#pragma once
#include "calc/result.h"
