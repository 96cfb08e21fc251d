#pragma once
// One design case ("position") of a project, and the project's list of them.

#include <cstdint>
#include <memory>

#include "app/project/custom_parameter.h"
#include "app/project/filter.h"
#include "app/project/geometry.h"
#include "app/project/loads.h"
#include "app/project/material.h"
#include "persistence/generic_lists.h"
#include "app/project/profile.h"
#include "app/project/seismic.h"
#include "model/enums/anchor_types.h"
#include "model/records/land.h"

namespace app {

class TAnchorPosition : public TCustomParameter {
 public:
  TAnchorPosition();

 protected:
  MODEL_PROPERTY(model::TVerfahrenSelect, DesignMethod, model::TVerfahrenSelect::veAll);
  MODEL_PROPERTY(model::TDesignMethodACI318Type, DesignMethodACI318, model::TDesignMethodACI318Type::dmACI318_None);
  model::TLand* FCountry = nullptr;  // the product reader's record, referred to
  model::TUnitSystem FUnitSystem = model::TUnitSystem::usImperial;
  std::unique_ptr<TMaterial> FMaterial;
  std::unique_ptr<TGeometry> FGeometry;
  std::unique_ptr<TProfile> FProfile;
  std::unique_ptr<TLoads> FLoads;
  std::unique_ptr<TSeismic> FSeismic;
  std::unique_ptr<TFilter> FFilter;
  MODEL_PROPERTY(std::int32_t, AnchorID, 0);  // the selected anchor's unique ID

 public:
  model::TLand* Country() const { return FCountry; }
  TMaterial& Material() const { return *FMaterial; }
  TGeometry& Geometry() const { return *FGeometry; }
  TProfile& Profile() const { return *FProfile; }
  TLoads& Loads() const { return *FLoads; }
  TSeismic& Seismic() const { return *FSeismic; }
  TFilter& Filter() const { return *FFilter; }

  /// The case's own unit system.
  model::TUnitSystem GetUnitSystem() const override { return FUnitSystem; }

  /// Initialises material, geometry, profile, loads, seismic and filter, in this order;
  /// design method, country, unit system and anchor stay.
  void Init() override;

  /// Stores the unit system and switches the program-wide display units to it (every value
  /// object of every case then reads in those units); with aSetDiameterUnitSystem the
  /// filter's diameter type follows (fractional for imperial, metric for metric). Any other
  /// value is only stored.
  void SetUnitSystem(model::TUnitSystem aValue, bool aSetDiameterUnitSystem);

  /// The country of the ISO 3166 number from the product reader's list. A number that is not
  /// there keeps the previous country; without one the registered country is taken, and
  /// without that the list's first country. A country once set is never cleared.
  void SetCountry(std::int32_t aCountryID);

  PERSIST_FRIEND(TAnchorPosition);
};
PERSIST_CLASS(TAnchorPosition, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FDesignMethod", &TAnchorPosition::FDesignMethod);
  d.Field("FDesignMethodACI318", &TAnchorPosition::FDesignMethodACI318);
  // The country belongs to the product reader: written as its ISO number, looked up on loading.
  d.Field<std::int32_t>(
      "FCountry", [](const TAnchorPosition& p) { return p.FCountry ? p.FCountry->ISONumber() : 0; },
      [](TAnchorPosition& p, std::int32_t aISONumber) { p.SetCountry(aISONumber); });
  d.Field("FUnitSystem", &TAnchorPosition::FUnitSystem);
  d.Field("FMaterial", &TAnchorPosition::FMaterial);
  d.Field("FGeometry", &TAnchorPosition::FGeometry);
  d.Field("FProfile", &TAnchorPosition::FProfile);
  d.Field("FLoads", &TAnchorPosition::FLoads);
  d.Field("FSeismic", &TAnchorPosition::FSeismic);
  d.Field("FFilter", &TAnchorPosition::FFilter);
  d.Field("FAnchorID", &TAnchorPosition::FAnchorID);
}

/// Owns its design cases.
class TAnchorPositionList : public persistence::TObjectList<TAnchorPosition> {
 public:
  /// A new design case, appended and returned without initialising it.
  TAnchorPosition* AddPosition() { return Add(std::make_unique<TAnchorPosition>()); }
};

}  // namespace app
