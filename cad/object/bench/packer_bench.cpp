// Packing and unpacking speed of the stream packer's two methods beside zlib level 1, on the same
// 1 MiB inputs; "ratio" is packed size / input size.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <stdexcept>

#include "cad/object/tests/packer_samples.h"

namespace {

using namespace cad::object;
using samples::TBytes;

constexpr std::size_t kSize = 1 << 20;

// All four inputs are built on the first call and kept for the process. Callers fetch theirs
// before the timing loop, so generating the data is never timed. aKind is not checked and must be
// 0 to 3.
const TBytes& Input(int aKind) {
  static const TBytes inputs[] = {samples::TextLike(kSize), samples::RecordDump(kSize), samples::Random(kSize),
                                  samples::Zeros(kSize)};
  return inputs[aKind];
}

// Must keep the order of the array in Input, or results are reported under the wrong label.
const char* KindName(int aKind) {
  static const char* const names[] = {"text", "records", "random", "zeros"};
  return names[aKind];
}

void PackerCompress(benchmark::State& aState, TCompressMode aMode) {
  const TBytes& input = Input(int(aState.range(0)));
  std::size_t packed = 0;
  for (auto _ : aState) packed = samples::Pack(input, aMode).size();
  // Counts input bytes, not packed ones. The decompressing runs do the same, so the rates of both
  // directions and of both libraries compare directly.
  aState.SetBytesProcessed(std::int64_t(aState.iterations() * input.size()));
  // 262144 packed bytes from 1048576 would give 0.25; above 1 the data grew.
  aState.counters["ratio"] = double(packed) / double(input.size());
  aState.SetLabel(KindName(int(aState.range(0))));
}

void PackerDecompress(benchmark::State& aState, TCompressMode aMode) {
  const TBytes& input = Input(int(aState.range(0)));
  // Packed once outside the loop, so only unpacking is timed.
  const TBytes packed = samples::Pack(input, aMode);
  for (auto _ : aState) benchmark::DoNotOptimize(samples::Unpack(packed).data());
  aState.SetBytesProcessed(std::int64_t(aState.iterations() * input.size()));
  aState.counters["ratio"] = double(packed.size()) / double(input.size());
  aState.SetLabel(KindName(int(aState.range(0))));
}

TBytes ZlibPack(const TBytes& aInput) {
  // Goes in as the buffer's capacity and comes back as the bytes written. compressBound gives the
  // worst case, so even incompressible input fits.
  uLongf length = compressBound(uLong(aInput.size()));
  TBytes packed(length);
  if (compress2(packed.data(), &length, aInput.data(), uLong(aInput.size()), 1) != Z_OK) throw std::runtime_error("compress2");
  // Callers take size() as the packed size, so the unused tail has to go.
  packed.resize(length);
  return packed;
}

void ZlibCompress(benchmark::State& aState) {
  const TBytes& input = Input(int(aState.range(0)));
  std::size_t packed = 0;
  for (auto _ : aState) packed = ZlibPack(input).size();
  aState.SetBytesProcessed(std::int64_t(aState.iterations() * input.size()));
  aState.counters["ratio"] = double(packed) / double(input.size());
  aState.SetLabel(KindName(int(aState.range(0))));
}

void ZlibDecompress(benchmark::State& aState) {
  const TBytes& input = Input(int(aState.range(0)));
  const TBytes packed = ZlibPack(input);
  // uncompress needs a buffer large enough for the whole result, and the input's size is known
  // here. Allocated once, it stays out of the timing.
  TBytes output(input.size());
  for (auto _ : aState) {
    // Set anew each time because uncompress overwrites it with the length it produced.
    uLongf length = uLongf(output.size());
    if (uncompress(output.data(), &length, packed.data(), uLong(packed.size())) != Z_OK) aState.SkipWithError("uncompress");
    benchmark::DoNotOptimize(output.data());
  }
  aState.SetBytesProcessed(std::int64_t(aState.iterations() * input.size()));
  aState.counters["ratio"] = double(packed.size()) / double(input.size());
  aState.SetLabel(KindName(int(aState.range(0))));
}

// DenseRange includes both ends, so 0 to 3 runs each input once. Another input needs an entry in
// both arrays and a higher end in all six registrations.
BENCHMARK_CAPTURE(PackerCompress, Fast, TCompressMode::Fast)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PackerCompress, Good, TCompressMode::Good)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibCompress)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PackerDecompress, Fast, TCompressMode::Fast)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PackerDecompress, Good, TCompressMode::Good)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(ZlibDecompress)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
