// LZRW1/KH blocks: golden bytes worked out by hand from the block format, round trips and
// damaged blocks.

#include <gtest/gtest.h>

#include "cad/object/lzrw1_kh.h"
#include "cad/object/tests/packer_samples.h"

namespace cad::object {
namespace {

using namespace samples;

TBytes Pack(TLZR& aCoder, const TBytes& aInput) {
  TBytes dest(aInput.size() + kLzrw1KHBufferSlack);
  dest.resize(aCoder.Compression(aInput, dest));
  return dest;
}

TBytes Unpack(TLZR& aCoder, const TBytes& aBlock) {
  TBytes dest(kLzrw1KHBlockSize);
  dest.resize(aCoder.Decompression(aBlock, dest));
  return dest;
}

TBytes Ascending16ThenA16() {
  TBytes input;
  for (int i = 0; i < 16; ++i) input.push_back(std::uint8_t(i));
  input.insert(input.end(), 16, 'A');
  return input;
}

TBytes AbcAroundZ(std::size_t aZ) { return Concat({Repeat("abc", 1), TBytes(aZ, 'z'), Repeat("abc", 1)}); }

struct TGolden {
  const char* Name;
  TBytes Input;
  TBytes Block;
};

// Derivations (flag, control word big-endian, then tokens; bit 15 = first token, 1 = copy):
// - n <= 3: the loop stops once the output position 3 + literals passes n, so the block is
//   stored: 80 and the bytes.
// - a x15: literal a (hash slot of "aaa" := 0), then at X=1 the run test finds 14 < 16 and the hash
//   gives c = 0: match d 1, L 14 -> (1 << 4) + 11 = 00 1B; control 01 << 14 = 40 00.
// - a x16: run of 16 -> 00, count 16-16 = 00 00, 61; control 1 << 15 = 80 00.
// - "abc" x4: literals a b c, then at X=3 "abc" hits c = 0, L = 9 (stops at n) -> 00 36; 0001 << 12.
// - "ab" x12: literals a b; X=2 hits 0 with L capped at 18 -> (2 << 4) + 15 = 00 2F; X=20 hits 2
//   (distance 18), L = 4 -> (18 << 4) + 1 = 01 21; 0011 << 12 = 30 00.
// - 00..0F then A x16: 16 literals fill control word 00 00; the 17th token (run of 16 A) opens the
//   next word: 1 << 15 = 80 00.
// - a x4096: run 4095 (count 4079 = 0F EF), then one literal a (the hash of a,0,0 is empty); 10 << 14.
// - "abc" z x4092 "abc": literals a b c, run 4092 (0F EC), "abc" at 4095 hits 0 at distance 4095:
//   (4095 << 4) + 0 = FF F0; 00011 << 11 = 18 00.
// - z x4093: the distance would be 4096 > 4095, so a b c stay literals; 0001000 << 9 = 10 00.
// - 00 x32768: eight runs of 4095 (32760 bytes), then 8 left < 16: literal 00 (runs do not enter
//   the hash), then match d 1, L 7 -> 00 14; control 11111111 0 1 << 6 = FF 40; 1 + 2 + 32 + 1 + 2 = 38.
const std::vector<TGolden>& GoldenBlocks() {
  static const std::vector<TGolden> table = {
      {"empty", {}, Hex("80")},
      {"x", Repeat("x", 1), Hex("80 78")},
      {"abc", Repeat("abc", 1), Hex("80 61 62 63")},
      {"a15", Repeat("a", 15), Hex("40 40 00 61 00 1B")},
      {"a16", Repeat("a", 16), Hex("40 80 00 00 00 00 61")},
      {"abc4", Repeat("abc", 4), Hex("40 10 00 61 62 63 00 36")},
      {"ab12", Repeat("ab", 12), Hex("40 30 00 61 62 00 2F 01 21")},
      {"token17", Ascending16ThenA16(),
       Concat({Hex("40 00 00"), Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"), Hex("80 00 00 00 00 41")})},
      {"a4096", Repeat("a", 4096), Hex("40 80 00 00 0F EF 61 61")},
      {"distance4095", AbcAroundZ(4092), Hex("40 18 00 61 62 63 00 0F EC 7A FF F0")},
      {"distance4096", AbcAroundZ(4093), Hex("40 10 00 61 62 63 00 0F ED 7A 61 62 63")},
      {"zeros32768", Zeros(32768),
       Concat({Hex("40 FF 40"), Hex("00 0F EF 00 00 0F EF 00 00 0F EF 00 00 0F EF 00"),
               Hex("00 0F EF 00 00 0F EF 00 00 0F EF 00 00 0F EF 00"), Hex("00 00 14")})},
  };
  return table;
}

TEST(Lzrw1KHTest, GoldenBlocksPackAndUnpack) {
  TLZR coder;
  for (const auto& golden : GoldenBlocks()) {
    SCOPED_TRACE(golden.Name);
    EXPECT_EQ(Pack(coder, golden.Input), golden.Block);
    EXPECT_EQ(Unpack(coder, golden.Block), golden.Input);
  }
}

TEST(Lzrw1KHTest, BlocksThatDoNotShrinkAreStored) {
  TLZR coder;
  for (const std::size_t size : {std::size_t(4), std::size_t(1000), kLzrw1KHBlockSize}) {
    const TBytes input = Random(size, unsigned(size));
    const TBytes block = Pack(coder, input);
    ASSERT_EQ(block.size(), size + 1);
    EXPECT_EQ(block[0], kLzrw1KHStored);
    EXPECT_EQ(TBytes(block.begin() + 1, block.end()), input);
  }
}

TEST(Lzrw1KHTest, RoundTripsAndIsReproducible) {
  TLZR coder;
  const std::vector<TBytes> inputs = {TextLike(32768), RecordDump(32768), TextLike(20000, 7),
                                      Concat({Random(3000), Random(3000)}), Repeat("ab", 9000), Zeros(17)};
  for (const auto& input : inputs) {
    const TBytes block = Pack(coder, input);
    EXPECT_LE(block.size(), input.size() + 1);
    EXPECT_EQ(Unpack(coder, block), input);
    // Nothing passes from one block to the next.
    EXPECT_EQ(Pack(coder, input), block);
  }
}

TEST(Lzrw1KHTest, DamagedBlocksRaiseWithoutTouchingMemoryOutside) {
  struct TCase {
    const char* Name;
    TBytes Block;
  };
  const std::vector<TCase> cases = {
      {"packed block without a whole control word", Hex("40 00")},
      {"first token reaches before the block start", Hex("40 80 00 00 13")},
      {"distance 2 after one byte", Hex("40 40 00 61 00 20")},
      {"match token cut after one byte", Hex("40 80 00 00")},
      {"run token cut after three bytes", Hex("40 80 00 00 00 00")},
      {"control word with no token behind it", Concat({Hex("40 00 00"), Random(16), Hex("80 00")})},
      {"nine runs of 4095 pass 32768", Concat({Hex("40 FF 80"), Repeat(std::string_view("\x00\x0F\xEF\x00", 4), 9)})},
      {"run count beyond any block", Hex("40 80 00 00 FF FF 00")},
      {"stored block of 32769 bytes", Concat({Hex("80"), Zeros(32769)})},
  };
  TLZR coder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Exactly sized areas: ASan reports any access outside them.
    TBytes dest(kLzrw1KHBlockSize);
    try {
      coder.Decompression(c.Block, dest);
      ADD_FAILURE() << "no error";
    } catch (const ELzrw1KHCompressor& e) {
      EXPECT_STREQ(e.what(), kLzrw1KHDamagedBlockText);
    }
  }
}

TEST(Lzrw1KHTest, ShortBlocksUnpackToNothing) {
  TLZR coder;
  TBytes dest(kLzrw1KHBlockSize);
  EXPECT_EQ(coder.Decompression({}, dest), 0u);
  EXPECT_EQ(coder.Decompression(Hex("80"), dest), 0u);
  // A packed block that is just its control word.
  EXPECT_EQ(coder.Decompression(Hex("40 00 00"), dest), 0u);
}

}  // namespace
}  // namespace cad::object
