#pragma once
// The rebar program's values in the settings store, per user under
// "Software\VelkWorld\RebarWorks".

#include "app/common_registry_utils.h"

namespace rebar::model {

inline constexpr const char* kRebarRegistryKey = "Software\\VelkWorld\\RebarWorks";

class TRebarRegistryUtils : public app::TCommonRegistryUtils {
 public:
  TRebarRegistryUtils() : TCommonRegistryUtils(kRebarRegistryKey) {}

  /// -1 when the value does not exist.
  int GetCountryID() const { return ReadInteger(Key(), "CountryID", -1); }
  void SetCountryID(int aValue) { WriteInteger(Key(), "CountryID", aValue); }
};

}  // namespace rebar::model
