/*
 * Builds the table of start values per country: language, unit system, design method and web
 * address. The constructor expands the compact constant rows into owned objects, deriving units
 * and method from a row's group and reading the web address from the machine-wide settings.
 * Lookups then scan the rows in order and fall back to the first one, so the order of the table
 * matters.
 */
#include "anchor/ui/country_defaults.h"

#include "platform/registry.h"
#include "platform/settings_error.h"

namespace anchor::ui {

namespace {

using model::TDesignMethodACI318Type;
using model::TUnitSystem;
using model::TVerfahrenSelect;

// Joins design method and unit system in one value; the two ACI groups differ only in their units.
enum TGroup { kTR029, kACIMetric, kACIImperial };

// The short form of a row; the constructor derives the remaining values from Group.
struct TRow {
  std::int32_t Country;
  std::int32_t LCID;
  TGroup Group;
};

// In table order; the fallback comes first.
constexpr TRow kRows[] = {
    {1024, 1033, kTR029}, {12, 1036, kTR029},     {24, 2070, kTR029},     {32, 1034, kACIMetric},
    {36, 1033, kTR029},   {40, 1031, kTR029},     {48, 1033, kTR029},     {56, 1036, kTR029},
    {76, 2070, kACIMetric}, {100, 1033, kTR029},  {120, 1036, kTR029},    {124, 1033, kACIMetric},
    {152, 1034, kACIMetric}, {156, 2052, kTR029}, {170, 1034, kACIMetric}, {188, 1034, kACIMetric},
    {191, 1033, kTR029},  {203, 1033, kTR029},    {208, 1033, kTR029},    {218, 1034, kACIMetric},
    {818, 1033, kACIMetric}, {233, 1033, kTR029}, {231, 1033, kTR029},    {246, 1033, kTR029},
    {250, 1036, kTR029},  {276, 1031, kTR029},    {300, 1033, kTR029},    {344, 1033, kTR029},
    {348, 1033, kTR029},  {356, 1033, kACIMetric}, {360, 1033, kTR029},   {368, 1033, kTR029},
    {372, 1033, kTR029},  {376, 1033, kTR029},    {380, 1040, kTR029},    {384, 1036, kTR029},
    {392, 1033, kTR029},  {404, 1033, kTR029},    {414, 1033, kTR029},    {428, 1033, kTR029},
    {440, 1033, kTR029},  {410, 1033, kTR029},    {422, 1033, kTR029},    {458, 1033, kTR029},
    {484, 1034, kACIMetric}, {504, 1033, kTR029}, {508, 2070, kTR029},    {528, 1043, kTR029},
    {554, 1033, kTR029},  {566, 1033, kTR029},    {578, 1033, kTR029},    {591, 1034, kACIMetric},
    {586, 1033, kTR029},  {600, 1034, kTR029},    {604, 1034, kACIMetric}, {608, 1033, kTR029},
    {616, 1045, kTR029},  {620, 2070, kTR029},    {634, 1033, kTR029},    {642, 1033, kTR029},
    {643, 1033, kTR029},  {682, 1033, kTR029},    {686, 1036, kTR029},    {688, 1033, kTR029},
    {702, 1033, kTR029},  {703, 1033, kTR029},    {705, 1040, kTR029},    {729, 1033, kTR029},
    {724, 1034, kTR029},  {756, 1031, kTR029},    {158, 2052, kTR029},    {834, 1033, kTR029},
    {764, 1033, kACIMetric}, {788, 1036, kTR029}, {792, 1055, kTR029},    {804, 1033, kTR029},
    {784, 1033, kTR029},  {826, 1033, kTR029},    {840, 1033, kACIImperial}, {858, 1034, kACIMetric},
    {862, 1034, kACIMetric}, {704, 1033, kTR029},
};

// The installation's web address of a country; empty when none is set or the store is unreadable.
std::string InstalledURL(std::int32_t aCountry) {
  // A store that cannot be read costs only the web address: the exception ends here, so the table
  // is still built in full.
  try {
    platform::TRegistry reg(platform::TRootKey::LocalMachine);
    if (!reg.OpenKeyReadOnly(TCountryDefaults::kURLKey)) return {};
    // The value's name is the country number in decimal without padding, so country 36 is looked
    // up as "36".
    return reg.ReadString(std::to_string(aCountry)).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// Country 840 becomes imperial with ACI 318, 124 metric with ACI 318 and 276 metric with TR 029.
// The ACI edition is set in every row, also where TR 029 is the method. The settings are opened
// once per row.
TCountryDefaults::TCountryDefaults() {
  FItems.reserve(std::size(kRows));
  for (const TRow& r : kRows)
    AddItem(r.Country, r.LCID, r.Group == kACIImperial ? TUnitSystem::usImperial : TUnitSystem::usMetric,
            r.Group == kTR029 ? TVerfahrenSelect::veTR029 : TVerfahrenSelect::veACI318,
            TDesignMethodACI318Type::dmACI318_11, InstalledURL(r.Country));
}

// The list owns the row, and the returned pointer stays valid when the list grows, because the
// vector moves only the owning pointers and not the rows.
TCountryDefault* TCountryDefaults::AddItem() {
  FItems.push_back(std::make_unique<TCountryDefault>());
  return FItems.back().get();
}

// Does not look for an existing row of the same country; a second one would be stored, but
// GetByLandISONumber returns the first.
TCountryDefault* TCountryDefaults::AddItem(std::int32_t aLandISONumber, std::int32_t aSpracheLCID,
                                           TUnitSystem aUnitSystem, TVerfahrenSelect aDesignMethod,
                                           TDesignMethodACI318Type aDesignMethodACI, std::string aURL) {
  TCountryDefault* row = AddItem();
  *row = {aLandISONumber, aSpracheLCID, aUnitSystem, aDesignMethod, aDesignMethodACI, std::move(aURL)};
  return row;
}

// Scans linearly because the rows are not sorted by number: 818 stands between 218 and 233.
const TCountryDefault* TCountryDefaults::GetByLandISONumber(std::int32_t aLandISONumber) const {
  for (const auto& row : FItems)
    if (row->FLandISONumber == aLandISONumber) return row.get();
  // An unknown number such as 999 gets the first row, country 1024, so a caller that must tell a
  // match from the fallback has to compare FLandISONumber. Null comes back only from an empty
  // list.
  return FItems.empty() ? nullptr : FItems.front().get();
}

}  // namespace anchor::ui
