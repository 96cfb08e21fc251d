// libFuzzer target: an LZH body whose size is the first two bytes (little-endian), and the same
// bytes packed and unpacked again. Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/object/lzh.h"

namespace {

cad::object::TLZH::TReadProc Reader(const std::uint8_t* aData, std::size_t aSize, std::size_t& aPos) {
  return [=, &aPos](std::uint8_t* aTo, std::size_t aCount) {
    const std::size_t n = std::min(aCount, aSize - aPos);
    std::copy_n(aData + aPos, n, aTo);
    aPos += n;
    return n;
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace cad::object;
  TLZH coder;
  std::vector<std::uint8_t> out;
  const auto writer = [&out](const std::uint8_t* aBytes, std::size_t aCount) { out.insert(out.end(), aBytes, aBytes + aCount); };
  if (aSize >= 2) {
    const std::int64_t size = aData[0] | aData[1] << 8;
    std::size_t pos = 0;
    try {
      coder.LZHUnpack(size, Reader(aData + 2, aSize - 2, pos), writer);
      if (std::int64_t(out.size()) != size) std::abort();
    } catch (const ELZHError&) {
      if (std::int64_t(out.size()) > size) std::abort();
    }
  }

  std::vector<std::uint8_t> body;
  std::size_t pos = 0;
  std::int64_t read = 0;
  coder.LZHPack(read, Reader(aData, aSize, pos), [&body](const std::uint8_t* aBytes, std::size_t aCount) {
    body.insert(body.end(), aBytes, aBytes + aCount);
  });
  out.clear();
  pos = 0;
  coder.LZHUnpack(read, Reader(body.data(), body.size(), pos), writer);
  if (read != std::int64_t(aSize) || !std::equal(out.begin(), out.end(), aData, aData + aSize)) std::abort();
  return 0;
}
