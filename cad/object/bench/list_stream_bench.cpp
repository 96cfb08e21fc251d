// Save and load speed of the list stream: 1000 objects with 100 short properties each (text,
// long integer, double and Boolean in turn, by ID) beside one type object holding the 100
// definitions, unpacked and packed. Reports bytes/s of the stream and properties/s.
//
// Recorded (Release, shared machine at load average ~28): stream 3.34 MB unpacked, 0.94 MB
// packed; save 80 MB/s, 2.5 M properties/s unpacked, 20 MB/s, 2.2 M/s packed; load 136 MB/s,
// 4.3 M properties/s unpacked, 24 MB/s, 2.7 M/s packed.

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "cad/object/universal_object.h"

namespace {

using namespace cad::object;
using K = TPropertyKind;

constexpr int kObjects = 1000;
constexpr int kProperties = 100;

void BuildList(TUniversalList& aList) {
  const K kinds[] = {K::pkText, K::pkLongInt, K::pkDouble, K::pkBoolean};
  TUniversalObject* typ = aList.NewItem(-1, 0, 1, "Typ");
  TPropertyList* defs = typ->PreparePropertyList();
  for (int p = 0; p < kProperties; ++p) defs->NewItem(p + 1, "Eigenschaft " + std::to_string(p), kinds[p % 4]);
  for (int i = 0; i < kObjects; ++i) {
    TUniversalObject* o = aList.NewItem(-2 - i, 0, 2, "Objekt " + std::to_string(i));
    for (int p = 0; p < kProperties; ++p) {
      const std::int32_t id = p + 1;
      switch (p % 4) {
        case 0: o->SetPropertyShort_Text("Wert " + std::to_string(i * p), id); break;
        case 1: o->SetPropertyShort_LongInt(i * p, id); break;
        case 2: o->SetPropertyShort_Double(i * 0.5 + p, id); break;
        default: o->SetPropertyShort_Boolean((i + p) % 2 == 0, id); break;
      }
    }
  }
}

TUniversalList& Sample() {
  static TUniversalList list;
  if (list.Count() == 0) BuildList(list);
  return list;
}

void Counters(benchmark::State& aState, std::size_t aBytes) {
  aState.SetBytesProcessed(std::int64_t(aState.iterations() * aBytes));
  aState.counters["properties/s"] =
      benchmark::Counter(double(kObjects) * kProperties, benchmark::Counter::kIsIterationInvariantRate);
  aState.counters["bytes"] = double(aBytes);
}

void ListStreamSave(benchmark::State& aState) {
  const bool packed = aState.range(0) != 0;
  TUniversalList& list = Sample();
  std::size_t size = 0;
  for (auto _ : aState) {
    core::TMemoryStream s;
    if (!list.SaveTo_ExternMemoryStream(s, packed, "", 0)) throw std::runtime_error("save failed");
    size = std::size_t(s.Size());
  }
  Counters(aState, size);
  aState.SetLabel(packed ? "packed" : "unpacked");
}

void ListStreamLoad(benchmark::State& aState) {
  const bool packed = aState.range(0) != 0;
  core::TMemoryStream saved;
  if (!Sample().SaveTo_ExternMemoryStream(saved, packed, "", 0)) throw std::runtime_error("save failed");
  for (auto _ : aState) {
    TUniversalList back;
    if (back.LoadFrom_OleVariant(saved.Bytes(), "") != 0) throw std::runtime_error("load failed");
  }
  Counters(aState, std::size_t(saved.Size()));
  aState.SetLabel(packed ? "packed" : "unpacked");
}

BENCHMARK(ListStreamSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ListStreamLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
