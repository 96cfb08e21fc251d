// libFuzzer target: any bytes as one LZRW1/KH block, and the same bytes packed and unpacked again.
// Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "cad/object/lzrw1_kh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace cad::object;
  static TLZR coder;
  // Exactly sized areas, so the sanitizer sees any access outside them.
  std::vector<std::uint8_t> packed(aData, aData + aSize);
  std::vector<std::uint8_t> unpacked(kLzrw1KHBlockSize);
  try {
    coder.Decompression(packed, unpacked);
  } catch (const ELzrw1KHCompressor&) {
  }

  const std::span<const std::uint8_t> block(aData, std::min(aSize, kLzrw1KHBlockSize));
  std::vector<std::uint8_t> dest(block.size() + kLzrw1KHBufferSlack);
  const std::size_t m = coder.Compression(block, dest);
  if (m > block.size() + 1) std::abort();
  dest.resize(m);
  const std::size_t n = coder.Decompression(dest, unpacked);
  if (n != block.size() || !std::equal(block.begin(), block.end(), unpacked.begin())) std::abort();
  return 0;
}
