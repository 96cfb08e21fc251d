#pragma once
// Whether the data of a European anchor can be calculated with: the values that the design
// calculations divide by or take a root of must be numbers that allow it. The product readers
// leave out an anchor that fails and name it, its field and the value in their error log.

#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/custom_duebel_eu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {

struct TDuebelDataFault {
  std::string Field;  // the database column (or the range and column)
  std::string Value;  // the value as the log shows it
};

/// The faults of the anchor: the embedment depth, the core and drill bit diameters and the
/// stress area not a finite number above 0; for the TR 029 anchors also a partial factor or
/// a bond strength that is negative or no finite number (0 means "not given", which the
/// calculation reports), and a minimum thickness formula that gives no finite number at the
/// anchor's own depth. Empty when the anchor can be calculated.
std::vector<TDuebelDataFault> CalculationFaults(const TCustomDuebelEU& aDuebel);

/// The faults of an ACI 318 anchor, per data set (the field named "metric d", "imperial h_min",
/// ...): the diameter, the drill bit diameter and the stress area not a finite number above 0;
/// the embedment depths of the set (h_ef of a mechanical set, h_ef_min and h_ef_max of an
/// adhesive one) not a finite number above 0; and the formulas c_min, s_min, h_min and k_cp
/// giving no finite number at those depths. A unit system without a data set is not checked.
std::vector<TDuebelDataFault> CalculationFaults(const TCustomDuebel_ACI318& aDuebel);

/// "Anchor ID 17 cannot be calculated: hef = 0." (the log line of one fault).
std::string CalculationFaultText(std::int32_t aDuebelID, const TDuebelDataFault& aFault);

}  // namespace model
