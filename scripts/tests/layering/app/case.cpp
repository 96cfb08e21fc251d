#include "app/case.h"

  #  include "calc/result.h"
