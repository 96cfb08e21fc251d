#pragma once
// Class operations of the anchor program: its folders and the ACI 318 concrete strengths.

#include <string>

#include "model/enums/duebel_types.h"

namespace app {

class TAnchorUtils {
 public:
  TAnchorUtils() = delete;

  /// Program directory + "doc/": the product documents.
  static std::string GetDirectoryDoc();
  /// Program directory + "lib/": the calculation libraries.
  static std::string GetDLLDirectoryACI318();
  static std::string GetDLLDirectoryResultingForces();
  static std::string GetDLLDirectoryTR029();
  /// Program directory + "data/": the product database.
  static std::string GetDLLDirectoryData();

  /// 2500 + 500 x ordinal psi for ccs2500 .. ccs8500; NaN for a value outside the enumeration.
  static double GetCompressiveStrengthPsiValue(model::TACI_ConcreteCompressiveStrength aConcreteQuality);
};

}  // namespace app
