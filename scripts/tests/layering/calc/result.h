#pragma once
#include "app/case.h"
// #include "tools/generator.h" is only a comment
#include "cad/document/drawing.h"
