#pragma once
#include "cad/document/drawing.h"
#include "tools/generator.h"
