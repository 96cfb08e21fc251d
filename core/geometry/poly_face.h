#pragma once
// A face of a polyface mesh: the numbers of its four corner vertices (1-based).

#include <array>
#include <cstdint>
#include <vector>

namespace core {

struct TPolyFace {
  std::array<std::int32_t, 4> nf{};
};

using TFaceList = std::vector<TPolyFace>;

}  // namespace core
