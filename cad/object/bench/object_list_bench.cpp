// Growth of the object list: building a flat list with Add, and loading a list stream whose
// count field says 1 while it holds all the objects (so every object beyond the reservation
// grows the list). Linear growth shows as the same time per object at 200k and at 2M.
//
// Beside them the floor: a plain loop that allocates as many blocks of the object's size and
// writes each once. "faults/object" counts the minor page faults of the timed loop per object;
// where it rises with the size, the time that rises with it is the kernel's, not the list's.
// glibc keeps the memory a 200k list freed for the next iteration but gives a 2M list's back, so
// the "warm" forms compare a 200k run without page faults to a 2M run with them. The "fresh"
// forms hand all free memory back before each iteration (malloc_trim): every size then pays its
// page faults as the first load of a process does.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstring>
#include <stdexcept>

#include "cad/object/tests/list_samples.h"

namespace {

using namespace cad::object;

constexpr std::int64_t kSizes[] = {200000, 500000, 1000000, 2000000};

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

/// Times aBody once per iteration and reports objects/s and page faults per object; with
/// aFresh, the free memory goes back to the system before each iteration, untimed.
template <class Body>
void PerObject(benchmark::State& aState, Body&& aBody, bool aFresh = false) {
  long faults = MinorFaults();
  for (auto _ : aState) {
    if (aFresh) {
      aState.PauseTiming();
      const long before = MinorFaults();
      malloc_trim(0);
      faults += MinorFaults() - before;
      aState.ResumeTiming();
    }
    aBody();
  }
  const double objects = double(aState.iterations()) * double(aState.range(0));
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
  aState.counters["faults/object"] = double(MinorFaults() - faults) / objects;
}

void ObjectListAdd(benchmark::State& aState) {
  const int objects = int(aState.range(0));
  PerObject(aState, [&] {
    TUniversalList list;
    samples::AddObjects(list, objects);
    benchmark::DoNotOptimize(list.Capacity());
  });
}

void ObjectListLoadUnderstatedCount(benchmark::State& aState, bool aFresh) {
  const int objects = int(aState.range(0));
  const std::vector<std::uint8_t> stream = samples::ListWithStatedCount(objects, 1);
  PerObject(
      aState,
      [&] {
        TUniversalList list;
        if (list.LoadFrom_OleVariant(stream, "") != 0 || list.Count() != objects) throw std::runtime_error("load failed");
      },
      aFresh);
}

void ObjectAllocationFloor(benchmark::State& aState, bool aFresh) {
  const auto objects = std::size_t(aState.range(0));
  PerObject(
      aState,
      [&] {
        std::vector<std::unique_ptr<char[]>> blocks;
        blocks.reserve(objects);
        for (std::size_t i = 0; i < objects; ++i) {
          blocks.push_back(std::make_unique_for_overwrite<char[]>(sizeof(TUniversalObject)));
          std::memset(blocks.back().get(), 0, sizeof(TUniversalObject));
        }
        benchmark::DoNotOptimize(blocks.data());
      },
      aFresh);
}

void Sizes(benchmark::internal::Benchmark* aBenchmark) {
  for (const std::int64_t size : kSizes) aBenchmark->Arg(size);
  aBenchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(ObjectListAdd)->Apply(Sizes);
BENCHMARK_CAPTURE(ObjectListLoadUnderstatedCount, warm, false)->Apply(Sizes);
BENCHMARK_CAPTURE(ObjectListLoadUnderstatedCount, fresh, true)->Apply(Sizes);
BENCHMARK_CAPTURE(ObjectAllocationFloor, warm, false)->Apply(Sizes);
BENCHMARK_CAPTURE(ObjectAllocationFloor, fresh, true)->Apply(Sizes);

}  // namespace
