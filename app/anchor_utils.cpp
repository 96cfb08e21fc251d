#include "app/anchor_utils.h"

#include <limits>

#include "platform/directories.h"

namespace app {

std::string TAnchorUtils::GetDirectoryDoc() { return platform::ProgramDirectory() + "doc/"; }
std::string TAnchorUtils::GetDLLDirectoryACI318() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryResultingForces() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryTR029() { return platform::ProgramDirectory() + "lib/"; }
std::string TAnchorUtils::GetDLLDirectoryData() { return platform::ProgramDirectory() + "data/"; }

double TAnchorUtils::GetCompressiveStrengthPsiValue(model::TACI_ConcreteCompressiveStrength aConcreteQuality) {
  const int ordinal = static_cast<int>(aConcreteQuality);
  if (!core::EnumInRange<model::TACI_ConcreteCompressiveStrength>(ordinal))
    return std::numeric_limits<double>::quiet_NaN();
  return 2500.0 + 500.0 * ordinal;
}

}  // namespace app
