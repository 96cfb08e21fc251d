#include "cad/object/lzrw1.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <vector>

namespace cad::object {

namespace {

using namespace lzrw1_text;
using TBytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlock = kLzrw1KHBlockSize;
constexpr std::size_t kBufferSize = kBlock + kLzrw1KHBufferSlack;
constexpr std::uint8_t kIdFast[4] = {'W', 'R', 'Z', 'L'};
constexpr std::uint8_t kIdGood[4] = {'!', 'H', 'Z', 'L'};
constexpr std::int64_t kAdviseMinSize = 3 * std::int64_t(kBlock);

[[noreturn]] void Fail(const std::string& aText) { throw ELzrw1Exception(aText); }

// The two working buffers of a call.
struct TBuffers {
  TBytes In, Out;
  TBuffers() {
    try {
      In.resize(kBufferSize);
      Out.resize(kBufferSize);
    } catch (const std::bad_alloc&) {
      Fail(NoMemory);
    }
  }
};

void PutLE(TBytes& aTo, std::uint32_t aValue, int aBytes) {
  for (int i = 0; i < aBytes; ++i) aTo.push_back(std::uint8_t(aValue >> (8 * i)));
}

std::uint32_t GetLE(const std::uint8_t* aFrom, int aBytes) {
  std::uint32_t v = 0;
  for (int i = aBytes - 1; i >= 0; --i) v = v << 8 | aFrom[i];
  return v;
}

// The packed stream is collected first and reaches the output only when the whole call has
// succeeded, so a failure leaves the output as it was. The reservation is capacity only.
class TStaged {
 public:
  explicit TStaged(std::int64_t aReserve) {
    try {
      FBytes.reserve(std::size_t(std::max<std::int64_t>(aReserve, 0)));
    } catch (const std::bad_alloc&) {
      // Growth on demand still works; the reservation only saves copies.
    }
  }
  void Append(const std::uint8_t* aBytes, std::size_t aCount) {
    try {
      FBytes.insert(FBytes.end(), aBytes, aBytes + aCount);
    } catch (const std::bad_alloc&) {
      Fail(Write);
    }
  }
  void AppendLE(std::uint32_t aValue, int aBytes) {
    try {
      PutLE(FBytes, aValue, aBytes);
    } catch (const std::bad_alloc&) {
      Fail(Write);
    }
  }
  /// Writes everything at the output's position and cuts the output behind it.
  std::int64_t Commit(core::TMemoryStream& aOutput) {
    try {
      aOutput.Write(FBytes.data(), FBytes.size());
      aOutput.SetSize(aOutput.Position());
    } catch (const std::exception&) {
      Fail(Write);
    }
    return std::int64_t(FBytes.size());
  }
  std::size_t Size() const { return FBytes.size(); }

 private:
  TBytes FBytes;
};

// Reads from the input stream; any failure of the stream is a read error with aText.
std::size_t ReadSome(core::TMemoryStream& aInput, std::uint8_t* aTo, std::size_t aCount, const std::string& aText) {
  try {
    return aInput.Read(aTo, aCount);
  } catch (const std::exception&) {
    Fail(aText);
  }
}

void ReadExact(core::TMemoryStream& aInput, std::uint8_t* aTo, std::size_t aCount) {
  if (ReadSome(aInput, aTo, aCount, Read) != aCount) Fail(Read);
}

}  // namespace

std::int64_t Tlzrw1::Compress() {
  const TCompressMode mode = CompressMode == TCompressMode::Auto ? Advise() : CompressMode;
  if (!InputStream) Fail(NoInput);
  if (!OutputStream) Fail(NoOutput);
  TBuffers buffers;
  const bool fast = mode == TCompressMode::Fast;
  const std::int64_t size = InputStream->Size();
  // The header holds the size in 32 bits: a larger input cannot be packed faithfully.
  if (size < 0 || size > std::int64_t(std::numeric_limits<std::uint32_t>::max())) Fail(CompressSize);

  TStaged packed(size / 4);
  packed.Append(fast ? kIdFast : kIdGood, 4);
  packed.AppendLE(std::uint32_t(size), 4);
  if (fast) {
    const std::string readError = std::string(Read) + ReadLzrw1KH;
    std::size_t got;
    do {
      got = ReadSome(*InputStream, buffers.In.data(), kBlock, readError);
      const std::size_t m = FLZR.Compression(std::span(buffers.In.data(), got), buffers.Out);
      packed.AppendLE(std::uint32_t(m), 2);
      packed.Append(buffers.Out.data(), m);
    } while (got == kBlock);
  } else {
    const std::string readError = std::string(Read) + ReadLZH;
    std::int64_t bytesRead = 0;
    FLZH.LZHPack(
        bytesRead,
        [&](std::uint8_t* aTo, std::size_t aCount) { return ReadSome(*InputStream, aTo, aCount, readError); },
        [&](const std::uint8_t* aBytes, std::size_t aCount) { packed.Append(aBytes, aCount); });
  }
  return packed.Commit(*OutputStream);
}

std::int64_t Tlzrw1::Decompress() {
  if (!InputStream) Fail(NoInput);
  if (!OutputStream) Fail(NoOutput);
  TBuffers buffers;
  std::uint8_t header[4];
  ReadExact(*InputStream, header, 4);
  const bool fast = std::equal(header, header + 4, kIdFast);
  if (!fast && !std::equal(header, header + 4, kIdGood)) Fail(BadStart);
  ReadExact(*InputStream, header, 4);
  const std::uint32_t size = GetLE(header, 4);

  // Room for three times the packed size, but never more than the size field claims.
  TStaged unpacked(std::min<std::int64_t>(3 * InputStream->Size(), size));
  if (fast) {
    std::size_t got = 0;
    do {
      ReadExact(*InputStream, header, 2);
      const std::size_t m = GetLE(header, 2);
      // A block holds 1..32769 bytes: more does not fit its buffer.
      if (m > kBlock + 1) Fail(Read);
      if (m == 0) Fail(SizeMismatch);
      ReadExact(*InputStream, buffers.In.data(), m);
      // A block may give no more than the size has left: a body that runs past it stops inside
      // that block, before another byte is written or read.
      const std::size_t left = std::min<std::size_t>(kBlock, size - unpacked.Size());
      try {
        got = FLZR.Decompression(std::span(buffers.In.data(), m), std::span(buffers.Out.data(), left));
      } catch (const ELzrw1KHCompressor&) {
        Fail(SizeMismatch);
      }
      unpacked.Append(buffers.Out.data(), got);
    } while (got == kBlock);
  } else {
    try {
      FLZH.LZHUnpack(
          size, [&](std::uint8_t* aTo, std::size_t aCount) { return ReadSome(*InputStream, aTo, aCount, Read); },
          [&](const std::uint8_t* aBytes, std::size_t aCount) { unpacked.Append(aBytes, aCount); });
    } catch (const ELZHError& e) {
      Fail(e.Kind == ELZHError::TKind::Truncated ? Read : SizeMismatch);
    }
  }
  if (unpacked.Size() != size) Fail(SizeMismatch);
  return unpacked.Commit(*OutputStream);
}

TCompressMode Tlzrw1::Advise() {
  if (!InputStream) Fail(AdviseSize);
  const std::int64_t start = InputStream->Position();
  TBuffers buffers;
  const std::int64_t size = InputStream->Size();
  if (size < kAdviseMinSize) return TCompressMode::Good;

  // Two sample blocks, at one and two thirds of the input, packed with LZRW1/KH.
  std::int64_t packed = 0, read = 0;
  try {
    for (const std::int64_t at : {size / 3, 2 * size / 3}) {
      InputStream->SetPosition(at / std::int64_t(kBlock) * std::int64_t(kBlock));
      const std::size_t got = ReadSome(*InputStream, buffers.In.data(), kBlock, AdviseRead);
      packed += std::int64_t(FLZR.Compression(std::span(buffers.In.data(), got), buffers.Out));
      read += std::int64_t(got);
    }
  } catch (...) {
    InputStream->SetPosition(start);
    throw;
  }
  InputStream->SetPosition(start);
  return packed < std::int64_t(Threshold) * read / 100 ? TCompressMode::Fast : TCompressMode::Good;
}

}  // namespace cad::object
