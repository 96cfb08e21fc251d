#pragma once
// Temperature ranges of the SA TS 101 anchors. They can be derived from the ranges of the
// European anchors they were converted from.

#include "model/records/temperaturbereich.h"

namespace model {

class TTemperaturbereichSATS_Mech : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichSATS_Mech, MODEL_PULLOUT_RANGE_FIELDS)

 public:
  /// The inherited fields from any range; the pull-out resistances from an SA TS 101 or an
  /// EN 1992-4 mechanical range.
  void Assign(const TDBObject& aSource) override;
};

class TTemperaturbereichSATS_Chem : public TCustomTemperaturbereich {
  MODEL_FIELD_MEMBERS(TTemperaturbereichSATS_Chem, MODEL_BOND_RANGE_FIELDS)
  MODEL_PROPERTY(double, PsiSus0, 0.0);

 public:
  /// The inherited fields from any range; bond strengths, displacements and psi_sus,0 from an
  /// SA TS 101 or an EN 1992-4 bonded range; from a TR 029 range the same with psi_sus,0 0.6.
  void Assign(const TDBObject& aSource) override;
};

using TTemperaturbereichSATS_MechList = TCustomTemperaturbereichList<TTemperaturbereichSATS_Mech>;
using TTemperaturbereichSATS_ChemList = TCustomTemperaturbereichList<TTemperaturbereichSATS_Chem>;

}  // namespace model
