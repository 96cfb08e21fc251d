// Growth of the object list: building a flat list with Add, and loading a list stream whose
// count field says 1 while it holds all the objects (so every object beyond the reservation
// grows the list). Linear growth shows as the same time per object at 200k and at 2M.
//
// Beside them the floor: a plain loop that allocates as many blocks of the object's size and
// writes each once. "faults/object" counts the minor page faults of the timed loop per object,
// and the processor time per object is split into user space and kernel: where the time per
// object rises with the size while the user part stays, what rises is the kernel's, not the list's.
// glibc keeps the memory a 200k list freed for the next iteration but gives a 2M list's back, so
// the "warm" forms compare a 200k run without page faults to a 2M run with them. The "fresh"
// forms hand all free memory back before each iteration (malloc_trim): every size then pays its
// page faults as the first load of a process does.
//
// Recorded (Release, shared machine at load average 7-10, medians of 3, 200k -> 2M): Add 49.7 ->
// 532 ms; understated load warm 61.9 -> 821 ms (no page faults at 200k, 0.054 per object at 2M),
// fresh 78.7 -> 886 ms (0.058 per object at every size); floor fresh 39.4 -> 507 ms. The load's
// user time per object stays at 220-310 ns; its kernel time (about 0.058 faults of 4 KiB per
// object: the 176-byte object block, 55 bytes of the stream's copy, the slot array) is what the
// 200k warm run does not pay.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstring>
#include <stdexcept>

#include "cad/object/tests/list_samples.h"

namespace {

using namespace cad::object;

constexpr std::int64_t kSizes[] = {200000, 500000, 1000000, 2000000};

/// The process's minor page faults and its user and system processor seconds so far.
struct TUsage {
  long Faults = 0;
  double User = 0, System = 0;

  static TUsage Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return {usage.ru_minflt, seconds(usage.ru_utime), seconds(usage.ru_stime)};
  }
  TUsage operator-(const TUsage& aOther) const {
    return {Faults - aOther.Faults, User - aOther.User, System - aOther.System};
  }
  TUsage& operator+=(const TUsage& aOther) {
    Faults += aOther.Faults;
    User += aOther.User;
    System += aOther.System;
    return *this;
  }
};

/// Times aBody once per iteration and reports objects/s, page faults per object and the
/// processor time per object in user space (the code) and in the kernel (mostly the page
/// faults); with aFresh, the free memory goes back to the system before each iteration, untimed.
template <class Body>
void PerObject(benchmark::State& aState, Body&& aBody, bool aFresh = false) {
  TUsage untimed;
  const TUsage start = TUsage::Now();
  for (auto _ : aState) {
    if (aFresh) {
      aState.PauseTiming();
      const TUsage before = TUsage::Now();
      malloc_trim(0);
      untimed += TUsage::Now() - before;
      aState.ResumeTiming();
    }
    aBody();
  }
  const TUsage used = TUsage::Now() - start - untimed;
  const double objects = double(aState.iterations()) * double(aState.range(0));
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
  aState.counters["faults/object"] = double(used.Faults) / objects;
  aState.counters["user ns/object"] = used.User * 1e9 / objects;
  aState.counters["system ns/object"] = used.System * 1e9 / objects;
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
