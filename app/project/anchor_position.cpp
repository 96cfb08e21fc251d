/*
 * Builds the parameter objects of one design case, resets them together and applies its unit
 * system and country. The constructor leaves the unit-dependent defaults to Init, so the unit
 * system has to be settled before Init runs.
 */
#include "app/project/anchor_position.h"

#include "app/anchor_registry_utils.h"
#include "app/project/anchor_model_host.h"
#include "core/units/unit_catalogue.h"
#include "model/records/land.h"

namespace app {

using model::TUnitSystem;

TAnchorPosition::TAnchorPosition()
    : FMaterial(std::make_unique<TMaterial>()),
      FGeometry(std::make_unique<TGeometry>()),
      FProfile(std::make_unique<TProfile>()),
      FLoads(std::make_unique<TLoads>()),
      FSeismic(std::make_unique<TSeismic>()),
      FFilter(std::make_unique<TFilter>()) {}

void TAnchorPosition::Init() {
  // The plate and concrete inside the geometry take their defaults from the unit system of the
  // host's current case, whichever case is being initialised here.
  FMaterial->Init();
  FGeometry->Init();
  FProfile->Init();
  FLoads->Init();
  FSeismic->Init();
  FFilter->Init();
}

void TAnchorPosition::SetUnitSystem(TUnitSystem aValue, bool aSetDiameterUnitSystem) {
  FUnitSystem = aValue;
  switch (aValue) {
    case TUnitSystem::usImperial:
      core::TUnitCatalogue::SwitchToImperial();
      if (aSetDiameterUnitSystem) FFilter->SetDiameterType(model::TAnchorDiameterType::adFractional);
      break;
    case TUnitSystem::usMetric:
      core::TUnitCatalogue::SwitchToMetric();
      if (aSetDiameterUnitSystem) FFilter->SetDiameterType(model::TAnchorDiameterType::adMetric);
      break;
  }
}

void TAnchorPosition::SetCountry(std::int32_t aCountryID) {
  const IAnchorModelHost* host = GetAnchorModelHost();
  const model::TLandList* laender = host ? host->GetLaender() : nullptr;
  if (!laender) return;  // no product reader: nothing to look up, the country stays
  // A case without a country is saved as 0, which skips this lookup and goes straight to the
  // fallbacks below; they run only while FCountry is still null.
  if (aCountryID > 0)
    if (model::TLand* country = laender->GetByISONumber(aCountryID)) FCountry = country;
  if (!FCountry) FCountry = laender->GetByISONumber(TAnchorRegistryUtils().GetCountryID());
  if (!FCountry) FCountry = laender->FirstOrDefault();
}

}  // namespace app
