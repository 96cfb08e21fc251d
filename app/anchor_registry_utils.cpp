#include "app/anchor_registry_utils.h"

namespace app {

TAnchorRegistryUtils::TAnchorRegistryUtils() : TCommonRegistryUtils(kAnchorEngineKey) {}

int TAnchorRegistryUtils::GetCountryID() const { return ReadInteger(Key(), "CountryID", -1); }
void TAnchorRegistryUtils::SetCountryID(int aValue) { WriteInteger(Key(), "CountryID", aValue); }

int TAnchorRegistryUtils::GetDesignMethod() const {
  return ReadOrdinal(Key(), "DesignMethod", kDesignMethodCount, kDesignMethodACI318);
}
void TAnchorRegistryUtils::SetDesignMethod(int aValue) { WriteInteger(Key(), "DesignMethod", aValue); }

int TAnchorRegistryUtils::GetDesignMethodACI318() const {
  return ReadOrdinal(Key(), "DesignMethodACI318", kDesignMethodACI318TypeCount, kDesignMethodACI318_11);
}
void TAnchorRegistryUtils::SetDesignMethodACI318(int aValue) { WriteInteger(Key(), "DesignMethodACI318", aValue); }

int TAnchorRegistryUtils::GetUnitSystem() const {
  return ReadOrdinal(Key(), "UnitSystem", kUnitSystemCount, kUnitSystemImperial);
}
void TAnchorRegistryUtils::SetUnitSystem(int aValue) { WriteInteger(Key(), "UnitSystem", aValue); }

}  // namespace app
