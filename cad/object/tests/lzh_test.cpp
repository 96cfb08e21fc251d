// LZH bodies: golden bit streams worked out by hand from the start tree and the position code,
// the tree rebuild, round trips and damaged bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cad/object/lzh.h"
#include "cad/object/lzrw1.h"
#include "cad/object/tests/packer_samples.h"
#include "cad/object/tests/sha256.h"

namespace cad::object {
namespace {

using namespace samples;

// Feeds the coder in pieces of aChunk bytes, so chunk borders are crossed.
TLZH::TReadProc Reader(const TBytes& aInput, std::size_t& aPos, std::size_t aChunk = 7) {
  return [&aInput, &aPos, aChunk](std::uint8_t* aTo, std::size_t aCount) {
    const std::size_t n = std::min({aCount, aChunk, aInput.size() - aPos});
    std::copy_n(aInput.begin() + std::ptrdiff_t(aPos), n, aTo);
    aPos += n;
    return n;
  };
}

TLZH::TWriteProc Writer(TBytes& aOutput) {
  return [&aOutput](const std::uint8_t* aBytes, std::size_t aCount) { aOutput.insert(aOutput.end(), aBytes, aBytes + aCount); };
}

TBytes Pack(const TBytes& aInput, std::size_t aChunk = 7) {
  TLZH coder;
  TBytes body;
  std::size_t pos = 0;
  std::int64_t read = -1;
  coder.LZHPack(read, Reader(aInput, pos, aChunk), Writer(body));
  EXPECT_EQ(read, std::int64_t(aInput.size()));
  return body;
}

TBytes Unpack(const TBytes& aBody, std::int64_t aSize) {
  TLZH coder;
  TBytes output;
  std::size_t pos = 0;
  coder.LZHUnpack(aSize, Reader(aBody, pos), Writer(output));
  return output;
}

// Start tree: leaves 0..313 are nodes 0..313, node 314 + k joins nodes 2k and 2k + 1, up to the
// root 626; a node's bit is 1 when its number is odd, sent from the root down.
// - empty: one literal, the ring byte 0x20 at 4036: leaf 32 up to the root's child gives
//   110101100 -> 1101 0110 0(0000000) = D6 00.
// - b, a x61: literal b 111101110, literal a 111101101, then a match of 60 at distance 1: symbol
//   313 = 111101110 (its leaf took b's node in the first update), position 0 = 000 000000;
//   36 bits and 4 pad bits.
// - 120 spaces: the ring holds spaces, the last string inserted before the input is at 3976, so
//   the first 60 bytes match it at position 4036 - 3976 - 1 = 59: symbol 313 = leaf 313, nodes
//   470, 549, 588, 608, 618, 623, 625 -> 11000101 (no update moves it), then 000 111011; the next
//   60 match the string just before them: 11000101 000 000000. 34 bits + 6 pad bits.
TEST(LZHTest, GoldenBodies) {
  struct TCase {
    const char* Name;
    TBytes Input;
    TBytes Body;
  };
  const std::vector<TCase> cases = {
      {"empty", {}, Hex("D6 00")},
      {"b then a x61", Concat({Repeat("b", 1), Repeat("a", 61)}), Hex("F7 7B 7D C0 00")},
      {"120 spaces", Repeat(" ", 120), Hex("C5 1D E2 80 00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Pack(c.Input), c.Body);
    EXPECT_EQ(Unpack(c.Body, std::int64_t(c.Input.size())), c.Input);
  }
}

std::string PositionBits(unsigned aPosition) {
  const auto code = lzh::EncodePosition(aPosition);
  std::string bits;
  for (unsigned i = code.Count; i-- > 0;) {
    bits += (code.Bits >> i) & 1 ? '1' : '0';
    if (i == 6) bits += ' ';
  }
  return bits;
}

// Prefix code lengths 3 (u = 0), 4 (1..3), 5 (4..11), 6 (12..23), 7 (24..47), 8 (48..63); each code
// is the previous plus one, shifted left when the length grows: u = 1 is 0010, u = 63 is 11111111.
TEST(LZHTest, PositionCodeIsTheCanonicalCodeOfLengths3To8) {
  EXPECT_EQ(PositionBits(0), "000 000000");
  EXPECT_EQ(PositionBits(63), "000 111111");
  EXPECT_EQ(PositionBits(64), "0010 000000");
  EXPECT_EQ(PositionBits(4032), "11111111 000000");
  EXPECT_EQ(PositionBits(4095), "11111111 111111");
  // The decoder reads back every position from its bits (followed by zero bits), using all of them.
  for (unsigned p = 0; p < 4096; ++p) {
    const auto code = lzh::EncodePosition(p);
    unsigned used = 0;
    const unsigned decoded = lzh::DecodePosition([&] {
      const unsigned bit = used < code.Count ? (code.Bits >> (code.Count - 1 - used)) & 1 : 0;
      ++used;
      return bit;
    });
    ASSERT_EQ(decoded, p);
    ASSERT_EQ(used, code.Count) << p;
  }
}

TEST(LZHTest, MatchPositionsAcrossTheWindowRoundTrip) {
  // A 60-byte random motif repeated at distances from 61 to 4096 reaches every position code length.
  TBytes input;
  const TBytes filler = Random(4096, 11);
  for (std::size_t d = 61; d <= 4096; d += 97) {
    const TBytes motif = Random(60, unsigned(d));
    input.insert(input.end(), motif.begin(), motif.end());
    input.insert(input.end(), filler.begin(), filler.begin() + std::ptrdiff_t(d - 60));
    input.insert(input.end(), motif.begin(), motif.end());
  }
  EXPECT_EQ(Unpack(Pack(input, 32768), std::int64_t(input.size())), input);
}

void ExpectSoundTree(const lzh::THuffmanTree& aTree) {
  using namespace lzh;
  for (int i = 0; i + 1 < T; ++i) ASSERT_LE(aTree.freq[i], aTree.freq[i + 1]) << i;
  for (int i = 0; i < T; ++i) {
    const int child = aTree.son[i];
    if (child >= T) {
      ASSERT_EQ(aTree.prnt[child], i);
    } else {
      ASSERT_EQ(aTree.freq[i], aTree.freq[child] + aTree.freq[child + 1]) << i;
      ASSERT_EQ(aTree.prnt[child], i);
      ASSERT_EQ(aTree.prnt[child + 1], i);
    }
  }
}

TEST(LZHTest, TreeRebuildsFirstInTheUpdateOfSymbol32455) {
  // The root starts at 314 and gains one per symbol: after 32454 symbols it is 0x8000.
  lzh::THuffmanTree tree;
  tree.Start();
  std::mt19937 rng(5);
  auto symbol = [&rng] { return int(rng() % 4 == 0 ? rng() % lzh::NChar : rng() % 12); };
  for (int n = 1; n <= 32454; ++n) tree.Update(symbol());
  EXPECT_EQ(tree.Rebuilds, 0);
  EXPECT_EQ(tree.freq[lzh::R], lzh::MaxFreq);
  tree.Update(symbol());
  EXPECT_EQ(tree.Rebuilds, 1);
  ExpectSoundTree(tree);
  // Each rebuild halves the counts; the tree stays sound through the later ones too.
  while (tree.Rebuilds < 4) {
    const int before = tree.Rebuilds;
    tree.Update(symbol());
    if (tree.Rebuilds != before) ExpectSoundTree(tree);
  }
}

TEST(LZHTest, RoundTrips) {
  // 98304 random bytes are about as many literal symbols: the tree is rebuilt several times.
  const std::vector<TBytes> inputs = {TBytes{}, Repeat("a", 1), Repeat("ab", 1), Repeat("   ", 1), Repeat(" ", 59),
                                      Random(98304), Zeros(70000), TextLike(65536), RecordDump(40000),
                                      Concat({Repeat(" ", 4100), Random(200)})};
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.size());
    const TBytes body = Pack(input);
    EXPECT_EQ(Unpack(body, std::int64_t(input.size())), input);
  }
}

// The published test values of SHA-256 (FIPS 180-2): the empty text, "abc", and the 56-byte
// text that needs a second block for its padding.
TEST(LZHTest, TheDigestOfThePinsIsSha256) {
  struct TCase {
    std::string Text, Digest;
  };
  for (const TCase& c :
       {TCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        TCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        TCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(testing::Sha256(TBytes(c.Text.begin(), c.Text.end())), c.Digest);
  }
}

// 98304 random bytes are about 98,000 symbols, nearly all literals: the tree is rebuilt in the
// update of symbol 32455 and, with the counts halved each time, several times more. A rebuild
// that differs from the specified one changes the bits that follow it; when it differs alike on
// both sides every round trip still passes, so the bytes are pinned here, the body and the
// "!HZL" container ("!HZL", the size 98304 = 00 80 01 00 little-endian, then the body).
TEST(LZHTest, ABodyThroughSeveralRebuildsKeepsItsBytes) {
  const TBytes input = Random(98304);
  const TBytes body = Pack(input);
  EXPECT_EQ(body.size(), 98475u);
  EXPECT_EQ(testing::Sha256(body), "2d198a1078cb0040263e369f2612e7b77e96d810ba8804473870fd986913222f");
  EXPECT_EQ(Unpack(body, std::int64_t(input.size())), input);

  const TBytes container = samples::Pack(input, TCompressMode::Good);
  ASSERT_GT(container.size(), 8u);
  EXPECT_EQ(TBytes(container.begin(), container.begin() + 8), Hex("21 48 5A 4C 00 80 01 00"));
  EXPECT_EQ(TBytes(container.begin() + 8, container.end()), body);
  EXPECT_EQ(testing::Sha256(container), "2c99aa7fc7045a8517ea80129a91eaeebe6eda0c4192494bb2a9f41ce8933674");
  EXPECT_EQ(samples::Unpack(container), input);
}

TEST(LZHTest, DamagedBodiesRaise) {
  const TBytes input = TextLike(5000);
  const TBytes body = Pack(input);
  struct TCase {
    const char* Name;
    TBytes Body;
    std::int64_t Size;
    ELZHError::TKind Kind;
  };
  const std::vector<TCase> cases = {
      {"no body", {}, 1, ELZHError::TKind::Truncated},
      {"body cut short", TBytes(body.begin(), body.begin() + std::ptrdiff_t(body.size() / 2)), 5000,
       ELZHError::TKind::Truncated},
      {"size beyond what the body holds", body, 5001, ELZHError::TKind::Truncated},
      {"gigabytes from a few bytes", Hex("00 00 00"), 4000000000, ELZHError::TKind::Truncated},
      // b, a and a 60-byte match give 62 bytes: a size of 61 ends inside the match.
      {"match past the size", Hex("F7 7B 7D C0 00"), 61, ELZHError::TKind::Overrun},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      Unpack(c.Body, c.Size);
      ADD_FAILURE() << "no error";
    } catch (const ELZHError& e) {
      EXPECT_EQ(e.Kind, c.Kind);
      EXPECT_STREQ(e.what(), c.Kind == ELZHError::TKind::Truncated ? kLZHTruncatedText : kLZHOverrunText);
    }
  }
  EXPECT_TRUE(Unpack({}, 0).empty());
}

}  // namespace
}  // namespace cad::object
