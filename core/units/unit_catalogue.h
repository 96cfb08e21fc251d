#pragma once
// The unit catalogue: start contents of the 21 table sets (unit_catalogue.cpp) and the
// unit-system switch, the only change made to them after start.

#include "core/units/unit_tables.h"

namespace core {

class TUnitCatalogue {
 public:
  /// Display units of the imperial system: length lu_in, area su_in2, force fu_lbf,
  /// moment mu_lbf_ft, stress su_psi, temperature tu_GradFahrenheit. Every other set keeps
  /// its display unit, the decimal places stay as they are. One write: a concurrent reader
  /// sees the units either all before or all after the switch.
  static void SwitchToImperial();
  /// Display units of the metric system: lu_mm (whose decimal places in the length set
  /// become 1), su_mm2, fu_kN, mu_kNm, su_N_mm2, tu_GradCelsius; also one write.
  static void SwitchToMetric();
  /// Puts every table set back to its start contents and display unit.
  static void RestoreStartState();
};

}  // namespace core
