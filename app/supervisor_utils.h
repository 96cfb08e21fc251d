#pragma once

#include <string>

#include "platform/registry.h"

namespace app {

/// The switch that lets anchors reserved for supervisors into the anchor lists.
class TSupervisorUtils {
 public:
  TSupervisorUtils();

  /// The Boolean "EnableScrewAnchors" under "Software\VelkWorld\Supervisor"; false when missing or of
  /// another type.
  bool ShowSupervisorAnchors() const;

 private:
  mutable platform::TRegistry FRegistry;
  std::string FRegistryKey;
};

}  // namespace app
