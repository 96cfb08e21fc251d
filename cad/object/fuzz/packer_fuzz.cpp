// libFuzzer target: any bytes through the stream packer's Decompress ("WRZL" and "!HZL").
// Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/object/lzrw1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace cad::object;
  core::TMemoryStream input(std::vector<std::uint8_t>(aData, aData + aSize));
  const std::vector<std::uint8_t> before = {1, 2, 3};
  core::TMemoryStream output(before);
  Tlzrw1 packer;
  packer.InputStream = &input;
  packer.OutputStream = &output;
  try {
    const std::int64_t written = packer.Decompress();
    // The header's size is what comes out.
    if (aSize < 8 || written != std::int64_t(aData[4] | aData[5] << 8 | aData[6] << 16 | std::uint32_t(aData[7]) << 24))
      std::abort();
  } catch (const ELzrw1Exception&) {
    if (output.Bytes() != before) std::abort();
  }
  return 0;
}
