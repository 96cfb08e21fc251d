#pragma once
// The anchor program's own settings (country, design method, unit system) under
// "Software\VelkWorld\AnchorEngine"; the shared values of TCommonRegistryUtils move there too,
// except the language values, which stay under the suite's key.

#include "app/common_registry_utils.h"
#include "model/enums/anchor_types.h"
#include "model/enums/duebel_types.h"

namespace app {

inline constexpr const char* kAnchorEngineKey = "Software\\VelkWorld\\AnchorEngine";

class TAnchorRegistryUtils : public TCommonRegistryUtils {
 public:
  TAnchorRegistryUtils();

  /// ISO number of the chosen country; -1 when none was chosen.
  int GetCountryID() const;
  void SetCountryID(int aValue);
  /// Enumerations are stored as their ordinals; a missing value, or one outside the
  /// enumeration, reads as the default: veACI318, dmACI318_11, usImperial.
  model::TVerfahrenSelect GetDesignMethod() const;
  void SetDesignMethod(model::TVerfahrenSelect aValue);
  model::TDesignMethodACI318Type GetDesignMethodACI318() const;
  void SetDesignMethodACI318(model::TDesignMethodACI318Type aValue);
  model::TUnitSystem GetUnitSystem() const;
  void SetUnitSystem(model::TUnitSystem aValue);
};

}  // namespace app
