// Where Advise takes its two samples: at a third and at two thirds of the input, each position
// rounded down to a whole block of 32768 bytes. Inputs are built from blocks that pack well
// (zeros) and blocks that do not (random), so only the sampled blocks decide the advice.

#include <gtest/gtest.h>

#include "cad/object/lzrw1.h"
#include "cad/object/tests/packer_samples.h"

namespace cad::object {
namespace {

using namespace samples;

constexpr std::size_t kBlock = 32768;

// aBlocks blocks (plus aTail random bytes), the blocks named in aZeroBlocks zeros, all others
// random.
TBytes Blocks(std::size_t aBlocks, std::initializer_list<std::size_t> aZeroBlocks, std::size_t aTail = 0) {
  TBytes input = Random(aBlocks * kBlock + aTail, 7);
  for (std::size_t b : aZeroBlocks) std::fill_n(input.begin() + static_cast<std::ptrdiff_t>(b * kBlock), kBlock, 0);
  return input;
}

TEST(PackerAdviceTest, TheSamplesAreTheBlocksAtOneAndTwoThirds) {
  struct TCase {
    const char* Name;
    TBytes Input;
    TCompressMode Advice;
  };
  // Two zero blocks pack to 38 bytes each: 76 < 40 x 65536 div 100 = 26214, Fast. One zero and
  // one random block: 38 + 32769 is not below 26214, Good; two random blocks likewise.
  const std::vector<TCase> cases = {
      // 6 blocks = 196608 bytes: 196608 div 3 = 65536 (block 2), 2 x 196608 div 3 = 131072
      // (block 4).
      {"6 blocks, 2 and 4 zero", Blocks(6, {2, 4}), TCompressMode::Fast},
      {"6 blocks, only 2 zero", Blocks(6, {2}), TCompressMode::Good},
      {"6 blocks, only 4 zero", Blocks(6, {4}), TCompressMode::Good},
      {"6 blocks, all but 2 and 4 zero", Blocks(6, {0, 1, 3, 5}), TCompressMode::Good},
      // 7 blocks + 100 = 229476 bytes: 229476 div 3 = 76492, down to 65536 (block 2);
      // 2 x 229476 div 3 = 152984, down to 131072 (block 4). Unrounded, both samples would
      // reach into the random blocks 3 and 5.
      {"7 blocks and a tail, 2 and 4 zero", Blocks(7, {2, 4}, 100), TCompressMode::Fast},
      // 9 blocks = 294912 bytes: 98304 is block 3 exactly, 196608 block 6.
      {"9 blocks, 3 and 6 zero", Blocks(9, {3, 6}), TCompressMode::Fast},
      {"9 blocks, 2 and 4 zero", Blocks(9, {2, 4}), TCompressMode::Good},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    core::TMemoryStream input(c.Input);
    input.SetPosition(4321);
    Tlzrw1 packer;
    packer.InputStream = &input;
    EXPECT_EQ(packer.Advise(), c.Advice);
    EXPECT_EQ(input.Position(), 4321);
  }
}

}  // namespace
}  // namespace cad::object
