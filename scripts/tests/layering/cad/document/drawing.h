#pragma once
#include "cad/entities/line.h"
