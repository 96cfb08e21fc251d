// The stream packer: golden containers, Advise, round trips in both modes and damaged streams.

#include <gtest/gtest.h>

#include <functional>

#include "cad/object/lzrw1.h"
#include "cad/object/tests/packer_samples.h"

namespace cad::object {
namespace {

using namespace samples;
using namespace lzrw1_text;

// The count that the packer reports through the pointer must equal the bytes it put out; starting
// it at -1 makes a count that was not set show up as a mismatch.
TBytes Compress(const TBytes& aInput, TCompressMode aMode) {
  std::int64_t written = -1;
  TBytes packed = Pack(aInput, aMode, &written);
  EXPECT_EQ(written, std::int64_t(packed.size()));
  return packed;
}

// For an empty result the right count is 0, so the start value -1 still tells a reported 0 from no
// report.
TBytes Decompress(const TBytes& aPacked) {
  std::int64_t written = -1;
  TBytes unpacked = Unpack(aPacked, &written);
  EXPECT_EQ(written, std::int64_t(unpacked.size()));
  return unpacked;
}

struct TGolden {
  const char* Name;
  TCompressMode Mode;
  TBytes Input;
  TBytes Packed;
};

// Header: identifier, size u32 LE; "WRZL" blocks: u16 LE length, block; a size that is a multiple of
// 32768 ends with the empty block 01 00 80. "!HZL": the LZH body (D6 00 for the empty input).
const std::vector<TGolden>& GoldenContainers() {
  // BadStreams takes entries 1, 2 and 4 by index and cuts every entry at each length, expecting
  // the Read text, so a new entry belongs at the end and its cuts must fail the same way. Size
  // fields: 62 = 3E 00 00 00 for b and 61 a, 32768 = 00 80 00 00. The block length 26 00 is 38,
  // the size of the packed zero block.
  static const std::vector<TGolden> table = {
      {"empty Fast", TCompressMode::Fast, {}, Hex("57 52 5A 4C 00 00 00 00 01 00 80")},
      {"x Fast", TCompressMode::Fast, Repeat("x", 1), Hex("57 52 5A 4C 01 00 00 00 02 00 80 78")},
      {"zeros32768 Fast", TCompressMode::Fast, Zeros(32768),
       Concat({Hex("57 52 5A 4C 00 80 00 00 26 00"), ZeroBlock(), Hex("01 00 80")})},
      {"empty Good", TCompressMode::Good, {}, Hex("21 48 5A 4C 00 00 00 00 D6 00")},
      {"b a61 Good", TCompressMode::Good, Concat({Repeat("b", 1), Repeat("a", 61)}),
       Hex("21 48 5A 4C 3E 00 00 00 F7 7B 7D C0 00")},
  };
  return table;
}

// Both directions are held against fixed bytes, so a change made alike in packer and unpacker is
// still noticed, which a round trip would miss.
TEST(Lzrw1Test, GoldenContainers) {
  for (const auto& golden : GoldenContainers()) {
    SCOPED_TRACE(golden.Name);
    EXPECT_EQ(Compress(golden.Input, golden.Mode), golden.Packed);
    EXPECT_EQ(Decompress(golden.Packed), golden.Input);
  }
}

TEST(Lzrw1Test, AdviseSamplesTwoBlocksOfLargeInputs) {
  struct TCase {
    const char* Name;
    TBytes Input;
    TCompressMode Advice;
  };
  // 00 x98304: samples at 32768 and 65536 pack to 38 bytes each: 76 < 40 * 65536 div 100 = 26214.
  // Random: two stored blocks of 32769 bytes. Below 98304 bytes nothing is sampled: Good even for
  // zeros.
  const std::vector<TCase> cases = {
      {"98303 zeros", Zeros(98303), TCompressMode::Good},
      {"98304 zeros", Zeros(98304), TCompressMode::Fast},
      {"98304 random", Random(98304), TCompressMode::Good},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    core::TMemoryStream input(c.Input);
    // Off the start on purpose: from 1234 just 97070 of the 98304 bytes remain, so the Fast answer
    // also shows that the whole stream's size is compared with the limit, not the rest behind the
    // position.
    input.SetPosition(1234);
    Tlzrw1 packer;
    packer.InputStream = &input;
    EXPECT_EQ(packer.Advise(), c.Advice);
    EXPECT_EQ(input.Position(), 1234);
  }
  // The threshold is the percentage: 38 + 38 < 1 * 65536 div 100 = 655, but not below 0.
  core::TMemoryStream zeros(Zeros(98304));
  Tlzrw1 packer;
  packer.InputStream = &zeros;
  packer.Threshold = 1;
  EXPECT_EQ(packer.Advise(), TCompressMode::Fast);
  packer.Threshold = 0;
  EXPECT_EQ(packer.Advise(), TCompressMode::Good);
}

// The first byte of the container tells the method: 'W' of "WRZL" for Fast, '!' of "!HZL" for
// Good. The two sizes lie on either side of the 98304-byte limit for sampling.
TEST(Lzrw1Test, AutoPacksWithTheAdvisedMethod) {
  EXPECT_EQ(Compress(Zeros(98304), TCompressMode::Auto)[0], 'W');
  EXPECT_EQ(Compress(Zeros(98303), TCompressMode::Auto)[0], '!');
}

TEST(Lzrw1Test, BlocksOf32768WithAnEmptyLastBlock) {
  // 65536 bytes: two full blocks and the empty one; 32769: a full one and a one-byte block.
  const TBytes two = Compress(Zeros(65536), TCompressMode::Fast);
  EXPECT_EQ(two, Concat({Header("WRZL", 65536), Hex("26 00"), ZeroBlock(), Hex("26 00"), ZeroBlock(), Hex("01 00 80")}));
  const TBytes more = Compress(Zeros(32769), TCompressMode::Fast);
  // The last block has length 2: the stored flag 80 and one zero. Being shorter than 32768 bytes
  // unpacked, it ends the stream itself, so no 01 00 80 follows.
  EXPECT_EQ(more, Concat({Header("WRZL", 32769), Hex("26 00"), ZeroBlock(), Hex("02 00 80 00")}));
}

TEST(Lzrw1Test, ReadsFromThePositionAndStopsAfterTheLastBlock) {
  const TBytes packed = Compress(Repeat("abc", 20000), TCompressMode::Fast);
  // The 60000 bytes make one full block and one of 27232, which is the last. If the unpacker went
  // on, it would take FF FF as another block length, so the position checked below would differ.
  core::TMemoryStream input(Concat({Hex("01 02 03"), packed, Hex("FF FF FF")}));
  input.SetPosition(3);
  core::TMemoryStream output(Repeat("keep", 1));
  output.SetPosition(2);
  Tlzrw1 packer;
  packer.InputStream = &input;
  packer.OutputStream = &output;
  EXPECT_EQ(packer.Decompress(), 60000);
  EXPECT_EQ(input.Position(), std::int64_t(3 + packed.size()));
  // Written at the output's position and cut behind the written bytes.
  EXPECT_EQ(output.Bytes(), Concat({Repeat("ke", 1), Repeat("abc", 20000)}));
}

struct TRoundTrip {
  TCompressMode Mode;
  const char* Kind;
  std::function<TBytes(std::size_t)> Make;
  bool Huge;  // also at 1 MiB
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRoundTrip; without it a failing case is printed as raw bytes.
void PrintTo(const TRoundTrip& aCase, std::ostream* aOut) { *aOut << core::EnumName(aCase.Mode) << " " << aCase.Kind; }

class Lzrw1RoundTripTest : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(Lzrw1RoundTripTest, UnpacksToTheInput) {
  const auto& p = GetParam();
  // The sizes sit on the borders: inputs of up to 3 bytes, which a block stores, one byte around a
  // full block, two full blocks, and both sides of the limit in Advise.
  std::vector<std::size_t> sizes = {0, 1, 2, 3, 32767, 32768, 32769, 65536, 98303, 98304};
  if (p.Huge) sizes.push_back(1 << 20);
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    const TBytes input = p.Make(size);
    const TBytes packed = Compress(input, p.Mode);
    EXPECT_EQ(Decompress(packed), input);
    // Packing the same input a second time must give identical bytes: the container may depend on
    // nothing but input and mode.
    EXPECT_EQ(Compress(input, p.Mode), packed);
  }
}

std::vector<TRoundTrip> RoundTrips() {
  std::vector<TRoundTrip> cases;
  const std::pair<const char*, std::function<TBytes(std::size_t)>> kinds[] = {
      {"random", [](std::size_t n) { return Random(n, 3); }},
      {"zeros", [](std::size_t n) { return Zeros(n); }},
      {"text", [](std::size_t n) { return TextLike(n); }},
      {"records", [](std::size_t n) { return RecordDump(n); }}};
  for (const auto mode : {TCompressMode::Fast, TCompressMode::Good})
    for (const auto& [kind, make] : kinds) {
      // These two kinds skip the 1 MiB size in Good mode but still run the ten smaller ones. The
      // string_view matters: comparing the const char* values would compare addresses, not text.
      const bool slow = mode == TCompressMode::Good && (std::string_view(kind) == "zeros" || std::string_view(kind) == "records");
      cases.push_back({mode, kind, make, !slow});
    }
  return cases;
}

// The suffix becomes part of the test name, so it must be unique and hold just letters, digits and
// underscores; a kind with a space or hyphen would be refused.
INSTANTIATE_TEST_SUITE_P(Modes, Lzrw1RoundTripTest, ::testing::ValuesIn(RoundTrips()), [](const auto& info) {
  return std::string(core::EnumName(info.param.Mode)) + "_" + info.param.Kind;
});

TBytes Cut(const TBytes& aBytes, std::size_t aLength) { return TBytes(aBytes.begin(), aBytes.begin() + std::ptrdiff_t(aLength)); }

// Overwrites the size field in bytes 4 to 7, low byte first: 32769 = 0x8001 becomes 01 80 00 00.
// The container is taken by value, so the shared golden entry stays as it is; it must hold at
// least 8 bytes.
TBytes WithSize(TBytes aPacked, std::uint32_t aSize) {
  for (int i = 0; i < 4; ++i) aPacked[4 + i] = std::uint8_t(aSize >> (8 * i));
  return aPacked;
}

struct TBad {
  std::string Name;
  TBytes Packed;
  const char* Text;
};

std::vector<TBad> BadStreams() {
  std::vector<TBad> cases;
  // Every cut of the golden containers fails, but for the empty "!HZL" body, which a size of 0
  // never reads.
  for (const auto& golden : GoldenContainers())
    for (std::size_t n = 0; n < golden.Packed.size(); ++n) {
      // Cuts at 8 and 9 leave this header whole, and with size 0 that is enough to unpack to
      // nothing.
      if (golden.Mode == TCompressMode::Good && golden.Input.empty() && n >= 8) continue;
      cases.push_back({std::string(golden.Name) + " cut to " + std::to_string(n), Cut(golden.Packed, n), Read});
    }
  const auto& g = GoldenContainers();
  const TBytes& x = g[1].Packed;
  const TBytes& zeros = g[2].Packed;
  const TBytes& ba = g[4].Packed;
  cases.push_back({"identifier WRZl", Concat({Repeat("WRZl", 1), TBytes(x.begin() + 4, x.end())}), BadStart});
  cases.push_back({"identifier !HZM", Concat({Repeat("!HZM", 1), TBytes(ba.begin() + 4, ba.end())}), BadStart});
  cases.push_back({"a list stream", Hex("01 4C 49 53 54 11 00 00 00 00 00 00"), BadStart});
  // The block gives one byte: too many for size 0, and for size 2 too few, since a block this
  // short is the last.
  cases.push_back({"x size 0", WithSize(x, 0), SizeMismatch});
  cases.push_back({"x size 2", WithSize(x, 2), SizeMismatch});
  cases.push_back({"zeros size 32767", WithSize(zeros, 32767), SizeMismatch});
  // After the full block the empty one ends the stream at 32768, one byte short of the stated
  // size.
  cases.push_back({"zeros size 32769", WithSize(zeros, 32769), SizeMismatch});
  cases.push_back({"b a61 size 61 ends inside the match", WithSize(ba, 61), SizeMismatch});
  // The 62 bytes take 36 of the body's 40 bits; the 4 pad bits left are too few for another
  // symbol.
  cases.push_back({"b a61 size 63 needs bits past the body", WithSize(ba, 63), Read});
  cases.push_back({"block length 0", Concat({Header("WRZL", 0), Hex("00 00")}), SizeMismatch});
  // 02 80 is 32770, one more than the largest block, the flag and 32768 bytes. All 32770 bytes are
  // present, so the error comes from the length itself and not from a short stream.
  cases.push_back({"block length 32770", Concat({Header("WRZL", 32769), Hex("02 80 80"), Zeros(32769)}), Read});
  cases.push_back({"first token reaches before the block", Concat({Header("WRZL", 3), Hex("05 00 40 80 00 00 13")}), SizeMismatch});
  // Nine runs of 4095 give 36855 bytes, which is below the stated 40000, so it is the block limit
  // of 32768 that is hit and not the stream size. The length 27 00 is 39: flag, control word and
  // nine tokens of 4 bytes.
  cases.push_back({"block past 32768 bytes",
                   Concat({Header("WRZL", 40000), Hex("27 00 40 FF 80"), Repeat(std::string_view("\x00\x0F\xEF\x00", 4), 9)}),
                   SizeMismatch});
  cases.push_back({"4 GiB claimed by one block", Concat({Header("WRZL", 0xFFFFFFFF), Hex("26 00"), ZeroBlock()}), Read});
  cases.push_back({"4 GiB claimed by an LZH body", Concat({Header("!HZL", 0xFFFFFFFF), Hex("00 00 00 00")}), Read});
  return cases;
}

// Some of these streams fail after a block has already unpacked well, such as the zeros with size
// 32769, yet neither the output's bytes nor its position may show it. An unrelated exception type
// is not caught here and fails the test.
TEST(Lzrw1Test, DamagedStreamsRaiseAndLeaveTheOutputAlone) {
  for (const auto& c : BadStreams()) {
    SCOPED_TRACE(c.Name);
    core::TMemoryStream input(c.Packed);
    core::TMemoryStream output(Repeat("unchanged", 1));
    output.SetPosition(3);
    Tlzrw1 packer;
    packer.InputStream = &input;
    packer.OutputStream = &output;
    try {
      packer.Decompress();
      ADD_FAILURE() << "no error";
    } catch (const ELzrw1Exception& e) {
      EXPECT_STREQ(e.what(), c.Text);
    }
    EXPECT_EQ(output.Bytes(), Repeat("unchanged", 1));
    EXPECT_EQ(output.Position(), 3);
  }
}

// A "WRZL" body that gives more than its header states stops inside the block that runs past
// the size: the input stands right behind that block, nothing after it is read (a cut there, or
// a thousand more blocks, change nothing) and the output is left alone. Header 8 bytes; the
// zero block 40 bytes (26 00 and 38 bytes giving 32768 zeros).
TEST(Lzrw1Test, BodyRunningPastItsSizeStopsInThatBlock) {
  const TBytes zero = Concat({Hex("26 00"), ZeroBlock()});
  struct TCase {
    const char* Name;
    TBytes Packed;
    std::int64_t StopsAt;
  };
  // The trailing 26 is half a block length: reading it would raise the Read text instead of
  // SizeMismatch. With size 32768 the first block fits exactly, but a full block is not the last,
  // so the second is read and runs over; hence 8 + 80. The stored block takes 5 bytes: length 03
  // 00, flag and two x.
  const std::vector<TCase> cases = {
      {"size 100, a zero block, then a cut", Concat({Header("WRZL", 100), zero, Hex("26")}), 8 + 40},
      {"size 1, a stored block of 2 bytes, then a cut", Concat({Header("WRZL", 1), Hex("03 00 80 78 78 26")}), 8 + 5},
      {"size 32768, two zero blocks, then a cut", Concat({Header("WRZL", 32768), zero, zero, Hex("26")}), 8 + 80},
      {"size 32769, two zero blocks, then a cut", Concat({Header("WRZL", 32769), zero, zero, Hex("26")}), 8 + 80},
      {"size 65535 of 1024 zero blocks", ZeroBlocks(65535, 1024), 8 + 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    core::TMemoryStream input(c.Packed);
    core::TMemoryStream output(Repeat("unchanged", 1));
    Tlzrw1 packer;
    packer.InputStream = &input;
    packer.OutputStream = &output;
    try {
      packer.Decompress();
      ADD_FAILURE() << "no error";
    } catch (const ELzrw1Exception& e) {
      EXPECT_STREQ(e.what(), SizeMismatch);
    }
    EXPECT_EQ(input.Position(), c.StopsAt);
    EXPECT_EQ(output.Bytes(), Repeat("unchanged", 1));
  }
}

TEST(Lzrw1Test, MissingStreams) {
  core::TMemoryStream stream;
  const auto expect = [](const std::function<void()>& aCall, const char* aText) {
    try {
      aCall();
      ADD_FAILURE() << "no error";
    } catch (const ELzrw1Exception& e) {
      EXPECT_STREQ(e.what(), aText);
    }
  };
  Tlzrw1 packer;
  packer.OutputStream = &stream;
  expect([&] { packer.Compress(); }, NoInput);
  expect([&] { packer.Decompress(); }, NoInput);
  expect([&] { packer.Advise(); }, AdviseSize);
  // Auto has to ask Advise for the method, so a missing input now gives the text of Advise, where
  // the default mode above gave NoInput.
  packer.CompressMode = TCompressMode::Auto;
  expect([&] { packer.Compress(); }, AdviseSize);
  // The mode is still Auto; with an input in place the missing output is what gets reported.
  packer.InputStream = &stream;
  packer.OutputStream = nullptr;
  expect([&] { packer.Compress(); }, NoOutput);
  expect([&] { packer.Decompress(); }, NoOutput);
}

TEST(Lzrw1Test, CreateDefaults) {
  const Tlzrw1 packer;
  EXPECT_EQ(packer.CompressMode, TCompressMode::Good);
  EXPECT_EQ(packer.Threshold, 40);
  // Pins the numeric value as well, so reordering the enumerators shows up here.
  EXPECT_EQ(core::EnumOrdinal(TCompressMode::Fast), 1);
}

}  // namespace
}  // namespace cad::object
