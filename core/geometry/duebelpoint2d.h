#pragma once
// The plane position of an anchor as the calculation libraries exchange it.

namespace core {

struct TDuebelpoint2d {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace core
