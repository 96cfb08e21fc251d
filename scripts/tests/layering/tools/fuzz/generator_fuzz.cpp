#include "tools/generator.h"
#include "app/case.h"
