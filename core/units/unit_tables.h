#pragma once
// The class-level unit tables: one table set per instantiation (unit enumeration U, value
// type V), holding per unit its decimal places, suffix and factor, and the display unit
// (GlobalUnit) of the set.
//
// The sets are process-wide and constant-initialised with the catalogue's start contents
// (unit_catalogue.cpp), so they are filled before any code runs. A calculation thread reads
// them while the user interface may switch the unit system; to keep that sound every entry is
// an atomic, writers are serialised and bump one process-wide sequence counter around their
// change, and readers that need several entries of one moment (TUnitSettings::Make, unit and
// suffix of a text) retry while a write was in progress (a sequence lock). Single reads are
// plain atomic loads and never wait.
//
// A unit outside its enumeration reads as an unfilled entry (0 decimals, empty suffix,
// factor 0.0); writing one raises std::out_of_range.

#include "core/base/enums.h"
#include "core/units/unit_enums.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace core {

struct TPoint3D;

namespace detail {

struct TUnitEntry {
  std::atomic<std::int32_t> Decimals;
  std::atomic<double> Factor;
  std::atomic<const char*> Suffix;  // UTF-8, NUL-terminated, never freed; nullptr is empty
};

template <std::size_t N>
struct TUnitTableStorage {
  std::array<TUnitEntry, N> Entries;
  std::atomic<int> Global;
};

// Odd while a writer changes any table set.
extern constinit std::atomic<std::uint64_t> gUnitTableSequence;

/// Holds the writer lock and marks a write in progress for its lifetime.
class TUnitTableWrite {
 public:
  TUnitTableWrite();
  ~TUnitTableWrite();
  TUnitTableWrite(const TUnitTableWrite&) = delete;
  TUnitTableWrite& operator=(const TUnitTableWrite&) = delete;

 private:
  std::uint64_t FSequence;
};

/// Calls f (which may only read table entries) until it ran without a concurrent write.
template <class F>
auto ReadUnitTables(F&& f) {
  for (;;) {
    const std::uint64_t before = gUnitTableSequence.load(std::memory_order_acquire);
    if (before & 1) {
      std::this_thread::yield();
      continue;
    }
    auto result = f();
    std::atomic_thread_fence(std::memory_order_acquire);
    if (gUnitTableSequence.load(std::memory_order_relaxed) == before) return result;
  }
}

/// A stable copy of aSuffix for the tables (equal texts share one copy).
const char* InternUnitSuffix(std::string_view aSuffix);

}  // namespace detail

/// Decimal places and suffix of one unit, read together.
struct TUnitView {
  std::int32_t Decimals = 0;
  const char* Suffix = "";
};

template <NamedEnum U, class V>
class TUnitTables {
 public:
  using TUnit = U;
  static constexpr std::size_t kUnitCount = EnumCount<U>();

  /// The display unit of the set.
  static U GlobalUnit() { return static_cast<U>(FTables.Global.load(std::memory_order_acquire)); }
  /// Written at start and by the unit-system switch only (TUnitCatalogue).
  static void SetGlobalUnit(U aUnit) {
    const std::size_t i = CheckedIndex(aUnit);
    detail::TUnitTableWrite write;
    FTables.Global.store(int(i), std::memory_order_relaxed);
  }

  static std::int32_t GetDecimalPlaces() { return GetDecimalPlaces(GlobalUnit()); }
  static std::int32_t GetDecimalPlaces(U aUnit) {
    const TUnitEntry* e = Entry(aUnit);
    return e ? e->Decimals.load(std::memory_order_relaxed) : 0;
  }
  static void SetDecimalPlaces(U aUnit, std::int32_t aValue) {
    const std::size_t i = CheckedIndex(aUnit);
    detail::TUnitTableWrite write;
    FTables.Entries[i].Decimals.store(aValue, std::memory_order_relaxed);
  }

  static std::string GetUnitSuffix() { return GetUnitSuffix(GlobalUnit()); }
  static std::string GetUnitSuffix(U aUnit) { return UnitSuffixText(aUnit); }
  /// The suffix without a copy; the text lives as long as the process.
  static const char* UnitSuffixText(U aUnit) {
    const TUnitEntry* e = Entry(aUnit);
    const char* s = e ? e->Suffix.load(std::memory_order_acquire) : nullptr;
    return s ? s : "";
  }
  static void SetUnitSuffix(U aUnit, std::string_view aSuffix) {
    const std::size_t i = CheckedIndex(aUnit);
    const char* text = detail::InternUnitSuffix(aSuffix);
    detail::TUnitTableWrite write;
    FTables.Entries[i].Suffix.store(text, std::memory_order_release);
  }

  static double GetUnitSIValue(U aUnit) {
    const TUnitEntry* e = Entry(aUnit);
    return e ? e->Factor.load(std::memory_order_relaxed) : 0.0;
  }
  static void SetUnitSIValue(U aUnit, double aValue) {
    const std::size_t i = CheckedIndex(aUnit);
    detail::TUnitTableWrite write;
    FTables.Entries[i].Factor.store(aValue, std::memory_order_relaxed);
  }

  /// Decimal places and suffix of aUnit as of one moment.
  static TUnitView View(U aUnit) {
    return detail::ReadUnitTables([aUnit] { return TUnitView{GetDecimalPlaces(aUnit), UnitSuffixText(aUnit)}; });
  }

 private:
  using TUnitEntry = detail::TUnitEntry;

  static const TUnitEntry* Entry(U aUnit) {
    const auto i = static_cast<std::size_t>(aUnit);
    return i < kUnitCount ? &FTables.Entries[i] : nullptr;
  }
  static std::size_t CheckedIndex(U aUnit);

  // Defined, constant-initialised, for each of the 21 sets in unit_catalogue.cpp.
  static detail::TUnitTableStorage<kUnitCount> FTables;

  friend class TUnitCatalogue;
};

template <NamedEnum U, class V>
std::size_t TUnitTables<U, V>::CheckedIndex(U aUnit) {
  const auto i = static_cast<std::size_t>(aUnit);
  if (i >= kUnitCount) throw std::out_of_range("unit outside its enumeration");
  return i;
}

// The 21 table sets.
#define SUITE_DECLARE_UNIT_TABLES(U, V) \
  template <>                           \
  detail::TUnitTableStorage<EnumCount<U>()> TUnitTables<U, V>::FTables;

SUITE_DECLARE_UNIT_TABLES(TLengthUnit, double)
SUITE_DECLARE_UNIT_TABLES(TLengthUnit_Large, double)
SUITE_DECLARE_UNIT_TABLES(TLengthUnit_VeryLarge, double)
SUITE_DECLARE_UNIT_TABLES(TLengthUnit, TPoint3D)
SUITE_DECLARE_UNIT_TABLES(TSurfaceUnit, double)
SUITE_DECLARE_UNIT_TABLES(TSurfaceUnit_Large, double)
SUITE_DECLARE_UNIT_TABLES(TSectionModulusUnit, double)
SUITE_DECLARE_UNIT_TABLES(TVolumeUnit, double)
SUITE_DECLARE_UNIT_TABLES(TAreaMomentOfInertiaUnit, double)
SUITE_DECLARE_UNIT_TABLES(TForceUnit, double)
SUITE_DECLARE_UNIT_TABLES(TMomentUnit, double)
SUITE_DECLARE_UNIT_TABLES(TWeightUnit, double)
SUITE_DECLARE_UNIT_TABLES(TLineLoadUnit, double)
SUITE_DECLARE_UNIT_TABLES(TLineMomentUnit, double)
SUITE_DECLARE_UNIT_TABLES(TStressUnit, double)
SUITE_DECLARE_UNIT_TABLES(TStressUnit_Large, double)
SUITE_DECLARE_UNIT_TABLES(TDensityUnit, double)
SUITE_DECLARE_UNIT_TABLES(TSpecificWeightUnit, double)
SUITE_DECLARE_UNIT_TABLES(TTemperatureUnit, double)
SUITE_DECLARE_UNIT_TABLES(TSpeedUnit, double)
SUITE_DECLARE_UNIT_TABLES(TSpeedUnit_Large, double)

#undef SUITE_DECLARE_UNIT_TABLES

}  // namespace core
