#include "app/anchor_registry_utils.h"

namespace app {

TAnchorRegistryUtils::TAnchorRegistryUtils() : TCommonRegistryUtils(kAnchorEngineKey) {}

int TAnchorRegistryUtils::GetCountryID() const { return ReadInteger(Key(), "CountryID", -1); }
void TAnchorRegistryUtils::SetCountryID(int aValue) { WriteInteger(Key(), "CountryID", aValue); }

model::TVerfahrenSelect TAnchorRegistryUtils::GetDesignMethod() const {
  return ReadEnum(Key(), "DesignMethod", model::TVerfahrenSelect::veACI318);
}
void TAnchorRegistryUtils::SetDesignMethod(model::TVerfahrenSelect aValue) { WriteEnum(Key(), "DesignMethod", aValue); }

model::TDesignMethodACI318Type TAnchorRegistryUtils::GetDesignMethodACI318() const {
  return ReadEnum(Key(), "DesignMethodACI318", model::TDesignMethodACI318Type::dmACI318_11);
}
void TAnchorRegistryUtils::SetDesignMethodACI318(model::TDesignMethodACI318Type aValue) {
  WriteEnum(Key(), "DesignMethodACI318", aValue);
}

model::TUnitSystem TAnchorRegistryUtils::GetUnitSystem() const {
  return ReadEnum(Key(), "UnitSystem", model::TUnitSystem::usImperial);
}
void TAnchorRegistryUtils::SetUnitSystem(model::TUnitSystem aValue) { WriteEnum(Key(), "UnitSystem", aValue); }

}  // namespace app
