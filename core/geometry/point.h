#pragma once
// An integer point in pixels: what a world-to-screen projection answers.

#include <cstdint>

namespace core {

struct TPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
};

}  // namespace core
