#pragma once
// The built-in table of what a user of a country starts with: unit system, design method,
// ACI 318 edition, the country's language and its web address. A country that is not in the
// table gets the first row, the fallback 1024.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"

namespace anchor::ui {

struct TCountryDefault {
  std::int32_t FLandISONumber = 0;
  std::int32_t FSpracheLCID = 0;
  model::TUnitSystem FUnitSystem = model::TUnitSystem::usImperial;
  model::TVerfahrenSelect FDesignMethod = model::TVerfahrenSelect::veTR029;
  model::TDesignMethodACI318Type FDesignMethodACI = model::TDesignMethodACI318Type::dmACI318_None;
  /// A host name without scheme; empty when the installation gives none.
  std::string FURL;
};

class TCountryDefaults {
 public:
  /// The 82 rows, the web addresses from the installation's settings.
  TCountryDefaults();

  TCountryDefault* AddItem();
  TCountryDefault* AddItem(std::int32_t aLandISONumber, std::int32_t aSpracheLCID, model::TUnitSystem aUnitSystem,
                           model::TVerfahrenSelect aDesignMethod, model::TDesignMethodACI318Type aDesignMethodACI,
                           std::string aURL);
  /// The first row of that country, else the first row; nullptr only for an empty table.
  /// The table keeps the row.
  const TCountryDefault* GetByLandISONumber(std::int32_t aLandISONumber) const;

  std::size_t Count() const { return FItems.size(); }
  const TCountryDefault& operator[](std::size_t aIndex) const { return *FItems[aIndex]; }

  /// The machine-wide settings key whose string values, named by country number, are the
  /// countries' web addresses.
  static constexpr const char* kURLKey = "Software\\VelkWorld\\Anchor\\CountryURL";

 private:
  std::vector<std::unique_ptr<TCountryDefault>> FItems;
};

}  // namespace anchor::ui
