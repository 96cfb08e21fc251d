#pragma once
// The anchor program's own settings (country, design method, unit system) under
// "Software\VelkWorld\AnchorEngine"; the shared values of TCommonRegistryUtils move there too,
// except the language values, which stay under the suite's key.

#include "app/common_registry_utils.h"

namespace app {

inline constexpr const char* kAnchorEngineKey = "Software\\VelkWorld\\AnchorEngine";

/// Ordinals of the product model's enumerations as stored:
/// TVerfahrenSelect (veAll .. veA23_3, veACI318 = 14), TDesignMethodACI318Type
/// (dmACI318_None .. dmACI318_14, dmACI318_11 = 2), TUnitSystem (usImperial = 0, usMetric = 1).
inline constexpr int kDesignMethodCount = 24;
inline constexpr int kDesignMethodACI318 = 14;
inline constexpr int kDesignMethodACI318TypeCount = 4;
inline constexpr int kDesignMethodACI318_11 = 2;
inline constexpr int kUnitSystemCount = 2;
inline constexpr int kUnitSystemImperial = 0;

class TAnchorRegistryUtils : public TCommonRegistryUtils {
 public:
  TAnchorRegistryUtils();

  /// ISO number of the chosen country; -1 when none was chosen.
  int GetCountryID() const;
  void SetCountryID(int aValue);
  /// TVerfahrenSelect ordinal; veACI318 when missing or outside the enumeration.
  int GetDesignMethod() const;
  void SetDesignMethod(int aValue);
  /// TDesignMethodACI318Type ordinal; dmACI318_11 when missing or outside the enumeration.
  int GetDesignMethodACI318() const;
  void SetDesignMethodACI318(int aValue);
  /// TUnitSystem ordinal; usImperial when missing or outside the enumeration.
  int GetUnitSystem() const;
  void SetUnitSystem(int aValue);
};

}  // namespace app
