// Conversion and formatting of a million values: the hot path of reports and result tables.

#include "core/format/number_format.h"
#include "core/units/quantity_values.h"
#include "core/units/unit_settings.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr std::size_t kCount = 1'000'000;

// Builds the shared input on the first call and returns the same vector afterwards. The fixed seed
// repeats the same numbers on each run of a build, so timings of two runs compare like with like.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> dist(-5000.0, 5000.0);
    std::vector<double> v(kCount);
    for (double& x : v) x = dist(random);
    return v;
  }();
  return values;
}

void ConvertLength(benchmark::State& state) {
  // Fetched before the timed loop, so generating the numbers isn't measured.
  const auto& values = Values();
  for (auto _ : state) {
    double sum = 0;
    for (double v : values) sum += core::TLengthValue::ConvertValue(v, core::TLengthUnit::lu_mm, core::TLengthUnit::lu_in);
    // Makes the sum count as used; otherwise the optimizer could drop the conversions along with
    // it.
    benchmark::DoNotOptimize(sum);
  }
  // One iteration handles the whole vector, so the item count is iterations times kCount and the
  // reported rate is per value.
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ConvertLength)->Unit(benchmark::kMillisecond);

// Same loop as ConvertLength, for a unit pair whose zero points differ: 0 °C is 32 °F, so a factor
// alone can't convert it.
void ConvertTemperature(benchmark::State& state) {
  const auto& values = Values();
  for (auto _ : state) {
    double sum = 0;
    for (double v : values)
      sum += core::TTemperatureValue::ConvertValue(v, core::TTemperatureUnit::tu_GradCelsius,
                                                   core::TTemperatureUnit::tu_GradFahrenheit);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ConvertTemperature)->Unit(benchmark::kMillisecond);

void ObjectValueInDisplayUnit(benchmark::State& state) {
  const auto& values = Values();
  // One object is reused for all values, so its construction stays outside the measurement and
  // only the set and get pair is timed.
  core::TForceValue force(0, core::TForceUnit::fu_N);
  for (auto _ : state) {
    double sum = 0;
    for (double v : values) {
      force.SetValueAndUnit(v, core::TForceUnit::fu_N, true);
      sum += force.Value();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(ObjectValueInDisplayUnit)->Unit(benchmark::kMillisecond);

// The template flags pick the formatting options at compile time; the registrations below give
// each instance a readable name.
template <bool Shortest, bool WithSeparator>
void FormatLength(benchmark::State& state) {
  const auto& values = Values();
  const core::TCustomUnitFormatSettings options(true, Shortest, false, WithSeparator);
  for (auto _ : state) {
    std::size_t chars = 0;
    for (double v : values)
      chars += core::TLengthValue::ConvertedValueAsString(v, core::TLengthUnit::lu_mm, core::TLengthUnit::lu_m, options, 0)
                   .size();
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(FormatLength<false, false>)->Name("FormatLengthFixed")->Unit(benchmark::kMillisecond);
BENCHMARK(FormatLength<true, false>)->Name("FormatLengthShortest")->Unit(benchmark::kMillisecond);
BENCHMARK(FormatLength<true, true>)->Name("FormatLengthShortestGrouped")->Unit(benchmark::kMillisecond);

void FormatFixedPlain(benchmark::State& state) {
  const auto& values = Values();
  // Read once up front, so the loop times formatting with settings already at hand, not the atomic
  // load behind GetFormatSettings.
  const core::TFormatSettings fs = core::GetFormatSettings();
  for (auto _ : state) {
    std::size_t chars = 0;
    for (double v : values) chars += core::FormatFixed(v, 3, fs).size();
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(FormatFixedPlain)->Unit(benchmark::kMillisecond);

// Random doubles are rarely whole, so this mainly times the digit-rounding path of AppendGeneral,
// not its shortcut for whole numbers.
void FormatGeneralPlain(benchmark::State& state) {
  const auto& values = Values();
  const core::TFormatSettings fs = core::GetFormatSettings();
  for (auto _ : state) {
    std::size_t chars = 0;
    for (double v : values) chars += core::FormatGeneral(v, fs).size();
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(FormatGeneralPlain)->Unit(benchmark::kMillisecond);

// Sets no item count: one iteration is one Make call, so the time per iteration is the figure to
// read.
void UnitSettingsSnapshot(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::TUnitSettings::Make());
}
BENCHMARK(UnitSettingsSnapshot);

}  // namespace
