// Growth of the object list: building a flat list with Add, and loading a list stream whose
// count field says 1 while it holds all the objects (so every object beyond the reservation
// grows the list). Linear growth shows as the same time per object at 200k and at 2M.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "cad/object/tests/list_samples.h"

namespace {

using namespace cad::object;

void ObjectListAdd(benchmark::State& aState) {
  const int objects = int(aState.range(0));
  for (auto _ : aState) {
    TUniversalList list;
    samples::AddObjects(list, objects);
    benchmark::DoNotOptimize(list.Capacity());
  }
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

void ObjectListLoadUnderstatedCount(benchmark::State& aState) {
  const int objects = int(aState.range(0));
  const std::vector<std::uint8_t> stream = samples::ListWithStatedCount(objects, 1);
  for (auto _ : aState) {
    TUniversalList list;
    if (list.LoadFrom_OleVariant(stream, "") != 0 || list.Count() != objects) throw std::runtime_error("load failed");
  }
  aState.SetItemsProcessed(aState.iterations() * aState.range(0));
}

BENCHMARK(ObjectListAdd)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectListLoadUnderstatedCount)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond);

}  // namespace
