/*
 * Builds the unit tables at compile time and changes them at run time under one writer protocol.
 * The contents start as plain constexpr rows in enumeration order, MakeStorage turns them into
 * atomic entries, and one macro list pairs each set with its rows and display unit for both the
 * definition and the restore. Each TUnitCatalogue method opens a TUnitTableWrite before it touches
 * an entry; the constructor makes the shared sequence number odd and the destructor makes it even
 * again, which brackets the change for concurrent readers. InternUnitSuffix stands apart, with a
 * pool and a lock of its own.
 */
#include "core/units/unit_catalogue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace core {
namespace detail {

// Even while the tables are at rest, odd while a write is open; one complete write takes it from 0
// over 1 to 2. A reader that finds the same even number before and after its loads has seen no
// half-made change.
constinit std::atomic<std::uint64_t> gUnitTableSequence{0};

namespace {
// Held for the whole life of a TUnitTableWrite, so two writers can't both count from the same
// sequence number.
std::mutex gUnitTableWriter;
}

// Opens a write. The mutex isn't recursive, so a thread that already has one of these objects open
// must not create a second one.
TUnitTableWrite::TUnitTableWrite() {
  gUnitTableWriter.lock();
  // Relaxed is enough here, because taking the mutex already orders this load after the previous
  // writer's final store.
  FSequence = gUnitTableSequence.load(std::memory_order_relaxed);
  gUnitTableSequence.store(FSequence + 1, std::memory_order_relaxed);
  // Keeps the table stores that follow from becoming visible ahead of the odd number. Without the
  // fence a reader could pick up a new value and still find the old even number.
  std::atomic_thread_fence(std::memory_order_release);
}

// Closes the write by publishing the next even number, which also covers the relaxed table stores
// made since the constructor.
TUnitTableWrite::~TUnitTableWrite() {
  // Release order makes the changes visible to a reader that acquires this number. It has to come
  // before the unlock: a writer let in earlier would load the odd number and turn the parity
  // round.
  gUnitTableSequence.store(FSequence + 2, std::memory_order_release);
  gUnitTableWriter.unlock();
}

// Gives back one lasting pointer for each distinct text: an equal suffix finds the string already
// in the pool, a new one is appended. The search is linear and runs under the lock, which suits a
// small number of different suffixes.
const char* InternUnitSuffix(std::string_view aSuffix) {
  // Readers may hold a suffix pointer at any time, so texts are kept for the whole process.
  static std::mutex lock;
  // A deque doesn't move its elements when it grows at the end, so earlier c_str() pointers stay
  // valid; a vector would move short strings and their characters with them. The pool is never
  // deleted, so the pointers also outlast static destruction.
  static auto* pool = new std::deque<std::string>;
  std::lock_guard guard(lock);
  for (const std::string& s : *pool)
    if (s == aSuffix) return s.c_str();
  return pool->emplace_back(aSuffix).c_str();
}

}  // namespace detail

namespace {

// One table row as a plain copyable value. The atomic entries can't be copied, so the start
// contents are kept in this form and serve both the definition and the restore. A null Suffix with
// Factor 0.0 marks a unit that the set doesn't have.
struct TUnitRow {
  const char* Suffix;
  double Factor;
  // Decimal places for the unit's text, as in {"cm", 0.01, 1} with one.
  std::int32_t Decimals;
};

// The position of a row is the ordinal of its unit: in kLength, index 1 is "cm" because lu_cm is
// the second member of TLengthUnit. The compiler checks the number of rows against the enumeration
// but not their order, so a swapped pair would go unnoticed.
template <std::size_t N>
using TRows = std::array<TUnitRow, N>;

template <std::size_t N, std::size_t... I>
constexpr detail::TUnitTableStorage<N> MakeStorage(const TRows<N>& rows, int global, std::index_sequence<I...>) {
  // Each atomic is initialised in place by the pack expansion, since atomics can be neither copied
  // nor assigned from one another. The entry takes Decimals, Factor, Suffix, which is a different
  // order from that of TUnitRow.
  return detail::TUnitTableStorage<N>{
      {{detail::TUnitEntry{{rows[I].Decimals}, {rows[I].Factor}, {rows[I].Suffix}}...}}, {global}};
}

// Turns the display unit into its ordinal and supplies the index sequence, so the macro list can
// name the enumeration member itself.
template <std::size_t N, class U>
constexpr detail::TUnitTableStorage<N> MakeStorage(const TRows<N>& rows, U global) {
  return MakeStorage(rows, static_cast<int>(global), std::make_index_sequence<N>{});
}

// Factors are the catalogue's literals (size of one unit in the base unit of the quantity);
// the kilogram-force based ones are not recomputed from standard gravity.

// metre
constexpr TRows<7> kLength{{{"mm", 0.001, 0},
                            {"cm", 0.01, 1},
                            {"m", 1, 3},
                            {"in", 0.0254, 3},
                            {"ft", 0.3048, 3},
                            {"km", 1000, 1},
                            {"mi", 1609.344, 1}}};

// The large-length set is a copy of the length set with two decimals for metres.
constexpr TRows<7> MakeLargeLength() {
  // Works on a copy, so kLength keeps its three decimals for metres.
  TRows<7> rows = kLength;
  // The index comes from TLengthUnit although the rows serve TLengthUnit_Large; both give lu_m the
  // ordinal 2.
  rows[static_cast<std::size_t>(TLengthUnit::lu_m)].Decimals = 2;
  return rows;
}
constexpr TRows<7> kLengthLarge = MakeLargeLength();

// Positions have no kilometres or miles.
constexpr TRows<7> MakePosition() {
  // The array keeps seven rows, as the position set is also indexed by TLengthUnit; the two units
  // are blanked rather than removed, so no ordinal shifts.
  TRows<7> rows = kLength;
  rows[static_cast<std::size_t>(TLengthUnit::lu_km)] = {nullptr, 0.0, 0};
  rows[static_cast<std::size_t>(TLengthUnit::lu_mi)] = {nullptr, 0.0, 0};
  return rows;
}
constexpr TRows<7> kPosition = MakePosition();

// square metre
constexpr TRows<5> kSurface{{{"mm²", 0.000001, 0},
                             {"cm²", 0.0001, 2},
                             {"m²", 1, 2},
                             {"in²", 0.00064516, 3},
                             {"ft²", 0.09290304, 3}}};

// cubic metre
constexpr TRows<4> kSectionModulus{{{"mm³", 0.000000001, 0},
                                    {"cm³", 0.000001, 1},
                                    {"m³", 1, 3},
                                    {"in³", 0.000016387064, 1}}};

// metre to the fourth power
constexpr TRows<4> kAreaMomentOfInertia{{{"mm^4", 0.000000000001, 0},
                                         {"cm^4", 0.00000001, 1},
                                         {"m^4", 1, 3},
                                         {"in^4", 0.0000004162314256, 1}}};

// kilogram-force
constexpr TRows<6> kForce{{{"N", 0.10197162129779283, 1},
                           {"daN", 1.0197162129779282, 1},
                           {"kN", 101.97162129779282, 2},
                           {"lbf", 0.45359237, 0},
                           {"kipf", 453.59237, 2},
                           {"kgf", 1, 1}}};

// kilogram-force metre
constexpr TRows<9> kMoment{{{"kNm", 101.97162129779282, 2},
                            {"Nm", 0.10197162129779283, 2},
                            {"kgf·m", 1, 2},
                            {"kgf·cm", 0.01, 2},
                            {"lbf·in", 0.011521246198, 0},
                            {"lbf·ft", 0.138254954376, 1},
                            {"daNm", 1.0197162129779282, 2},
                            {"Nmm", 0.00010197162129779283, 0},
                            {"kipf·ft", 138.254954376, 1}}};

// kilogram
constexpr TRows<3> kWeight{{{"g", 0.001, 0}, {"kg", 1, 2}, {"lb", 0.45359237, 1}}};

// kilogram-force per metre
constexpr TRows<16> kLineLoad{{{"kN/m", 101.97162129779282, 2},
                               {"kg/m", 1, 1},
                               {"lbf/m", 0.45359237, 1},
                               {"lbf/ft", 1.4881639435695537, 1},
                               {"lbf/in", 17.857967322834646, 1},
                               {"kN/ft", 334.5525633129686, 1},
                               {"kN/in", 4014.630759755623, 1},
                               {"kg/ft", 3.2808398950131235, 1},
                               {"kg/in", 39.37007874015748, 1},
                               {"daN/m", 1.0197162129779282, 1},
                               {"N/m", 0.10197162129779283, 1},
                               {"kipf/m", 453.59237, 1},
                               {"kipf/ft", 1488.1639435695538, 1},
                               {"N/mm", 101.97162129779282, 2},
                               {"kN/mm", 101971.62129779282, 3},
                               {"daN/mm", 1019.7162129779282, 3}}};

// kilogram-force metre per metre
constexpr TRows<1> kLineMoment{{{"kNm/m", 101.97162129779282, 0}}};

// kilogram-force per square metre
constexpr TRows<11> kStress{{{"kN/m²", 101.97162129779282, 2},
                             {"N/mm²", 101971.62129779282, 2},
                             {"psi", 703.0695796391593, 2},
                             {"ksi", 703069.5796391593, 2},
                             {"MPa", 101971.62129779282, 2},
                             {"kg/mm²", 1000000, 2},
                             {"lb/ft²", 4.88242763638305, 2},
                             {"kg/m²", 1, 2},
                             {"Pa", 0.10197162129779283, 2},
                             {"kPa", 101.97162129779282, 2},
                             {"kN/mm²", 101971621.29779282, 2}}};

// kilogram per cubic metre
constexpr TRows<2> kDensity{{{"kg/m³", 1, 0}, {"kg/dm³", 1000, 0}}};

// kilogram-force per cubic metre
constexpr TRows<1> kSpecificWeight{{{"kN/m³", 101.97162129779282, 2}}};

// degree Celsius (temperatures convert with an offset, not with these factors)
constexpr TRows<2> kTemperature{{{"°C", 1, 0}, {"°F", 0.5555555555555556, 0}}};

// metre per second
constexpr TRows<3> kSpeed{{{"m/s", 1, 0}, {"mi/h", 0.44704, 0}, {"km/h", 0.2777777777777778, 0}}};

// Value-initialised rows: null suffix, factor 0.0 and no decimals in each.
template <std::size_t N>
constexpr TRows<N> kUnfilled{};

// Stores rows and display unit without taking the writer lock (the caller holds it).
template <std::size_t N, class U>
void Store(detail::TUnitTableStorage<N>& tables, const TRows<N>& rows, U global) {
  // Both arguments must agree on N, so rows of the wrong length don't compile.
  for (std::size_t i = 0; i < N; ++i) {
    tables.Entries[i].Decimals.store(rows[i].Decimals, std::memory_order_relaxed);
    tables.Entries[i].Factor.store(rows[i].Factor, std::memory_order_relaxed);
    // The suffix goes last and with release order: whoever acquires the new pointer also sees the
    // decimals and the factor stored just before it.
    tables.Entries[i].Suffix.store(rows[i].Suffix, std::memory_order_release);
  }
  tables.Global.store(static_cast<int>(global), std::memory_order_relaxed);
}

}  // namespace

// The 21 sets with their start contents; sets without a value class stay unfilled, with
// their first member as display unit.
#define SUITE_UNIT_TABLE_SETS(X)                                                                      \
  X(TLengthUnit, double, kLength, TLengthUnit::lu_mm)                                                 \
  X(TLengthUnit_Large, double, kLengthLarge, TLengthUnit_Large::lu_m)                                 \
  X(TLengthUnit_VeryLarge, double, kUnfilled<7>, TLengthUnit_VeryLarge::lu_mm)                        \
  X(TLengthUnit, TPoint3D, kPosition, TLengthUnit::lu_mm)                                             \
  X(TSurfaceUnit, double, kSurface, TSurfaceUnit::su_mm2)                                             \
  X(TSurfaceUnit_Large, double, kUnfilled<5>, TSurfaceUnit_Large::su_mm2)                             \
  X(TSectionModulusUnit, double, kSectionModulus, TSectionModulusUnit::smu_mm3)                       \
  X(TVolumeUnit, double, kUnfilled<6>, TVolumeUnit::vu_mm3)                                           \
  X(TAreaMomentOfInertiaUnit, double, kAreaMomentOfInertia, TAreaMomentOfInertiaUnit::amu_mm4)        \
  X(TForceUnit, double, kForce, TForceUnit::fu_kN)                                                    \
  X(TMomentUnit, double, kMoment, TMomentUnit::mu_kNm)                                                \
  X(TWeightUnit, double, kWeight, TWeightUnit::wu_kg)                                                 \
  X(TLineLoadUnit, double, kLineLoad, TLineLoadUnit::llu_kN_m)                                        \
  X(TLineMomentUnit, double, kLineMoment, TLineMomentUnit::lmu_kNm_m)                                 \
  X(TStressUnit, double, kStress, TStressUnit::su_N_mm2)                                              \
  X(TStressUnit_Large, double, kUnfilled<11>, TStressUnit_Large::su_kN_m2)                            \
  X(TDensityUnit, double, kDensity, TDensityUnit::du_kg_m3)                                           \
  X(TSpecificWeightUnit, double, kSpecificWeight, TSpecificWeightUnit::swu_kN_m3)                     \
  X(TTemperatureUnit, double, kTemperature, TTemperatureUnit::tu_GradCelsius)                         \
  X(TSpeedUnit, double, kSpeed, TSpeedUnit::su_m_s)                                                   \
  X(TSpeedUnit_Large, double, kUnfilled<3>, TSpeedUnit_Large::su_m_s)

// Constant-initialised, so the tables are filled before any code of the program runs.
#define SUITE_DEFINE_UNIT_TABLES(U, V, ROWS, GLOBAL) \
  template <>                                        \
  constinit detail::TUnitTableStorage<EnumCount<U>()> TUnitTables<U, V>::FTables = MakeStorage(ROWS, GLOBAL);
// Expands to one definition for each line of the list. RestoreStartState expands the same list, so
// a set added there is defined and restored together. A type or row expression containing a bare
// comma would split into two macro arguments.
SUITE_UNIT_TABLE_SETS(SUITE_DEFINE_UNIT_TABLES)
#undef SUITE_DEFINE_UNIT_TABLES

void TUnitCatalogue::SwitchToImperial() {
  // Lives to the end of the function, so the six stores form one write, and its destructor
  // publishes them; that is why they can be relaxed.
  detail::TUnitTableWrite write;
  // Changes the length set for double alone. The position set shares TLengthUnit but has a display
  // unit of its own, which stays as it was.
  TUnitTables<TLengthUnit, double>::FTables.Global.store(int(TLengthUnit::lu_in), std::memory_order_relaxed);
  TUnitTables<TSurfaceUnit, double>::FTables.Global.store(int(TSurfaceUnit::su_in2), std::memory_order_relaxed);
  TUnitTables<TForceUnit, double>::FTables.Global.store(int(TForceUnit::fu_lbf), std::memory_order_relaxed);
  TUnitTables<TMomentUnit, double>::FTables.Global.store(int(TMomentUnit::mu_lbf_ft), std::memory_order_relaxed);
  TUnitTables<TStressUnit, double>::FTables.Global.store(int(TStressUnit::su_psi), std::memory_order_relaxed);
  TUnitTables<TTemperatureUnit, double>::FTables.Global.store(int(TTemperatureUnit::tu_GradFahrenheit),
                                                              std::memory_order_relaxed);
}

// The six display units are the same as those in the start contents, but this isn't a full
// restore: decimals, factors and suffixes changed elsewhere are left alone, apart from the
// millimetre decimals.
void TUnitCatalogue::SwitchToMetric() {
  detail::TUnitTableWrite write;
  auto& length = TUnitTables<TLengthUnit, double>::FTables;
  length.Global.store(int(TLengthUnit::lu_mm), std::memory_order_relaxed);
  // The start contents give millimetres 0 decimals, so calling this on untouched tables already
  // changes them. The 1 also survives a later SwitchToImperial; RestoreStartState brings back the
  // 0.
  length.Entries[std::size_t(TLengthUnit::lu_mm)].Decimals.store(1, std::memory_order_relaxed);
  TUnitTables<TSurfaceUnit, double>::FTables.Global.store(int(TSurfaceUnit::su_mm2), std::memory_order_relaxed);
  TUnitTables<TForceUnit, double>::FTables.Global.store(int(TForceUnit::fu_kN), std::memory_order_relaxed);
  TUnitTables<TMomentUnit, double>::FTables.Global.store(int(TMomentUnit::mu_kNm), std::memory_order_relaxed);
  TUnitTables<TStressUnit, double>::FTables.Global.store(int(TStressUnit::su_N_mm2), std::memory_order_relaxed);
  TUnitTables<TTemperatureUnit, double>::FTables.Global.store(int(TTemperatureUnit::tu_GradCelsius),
                                                              std::memory_order_relaxed);
}

void TUnitCatalogue::RestoreStartState() {
  // One write spans the whole list. Store therefore takes no lock itself; opening another
  // TUnitTableWrite inside it would lock the same mutex twice on one thread.
  detail::TUnitTableWrite write;
#define SUITE_RESTORE_UNIT_TABLES(U, V, ROWS, GLOBAL) Store(TUnitTables<U, V>::FTables, ROWS, GLOBAL);
  // Rewrites suffix, factor and decimals of every entry as well as the display unit, so the
  // blanked position rows and the unfilled sets become empty again too.
  SUITE_UNIT_TABLE_SETS(SUITE_RESTORE_UNIT_TABLES)
#undef SUITE_RESTORE_UNIT_TABLES
}

}  // namespace core
