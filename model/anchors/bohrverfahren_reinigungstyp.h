#pragma once
// One admissible combination of drilling method and hole cleaning for an anchor, with the
// partial safety factors that apply with it (dry and water-filled hole).

#include "model/anchors/anchor_lists.h"
#include "model/records/record_fields.h"
#include "model/enums/duebel_types.h"

namespace model {

#define TBOHRVERFAHREN_REINIGUNGSTYP_FIELDS(X, ...)                  \
  X(F, TBohrverfahrenType, BohrverfahrenTyp, TBohrverfahrenType{}) \
  X(F, TReinigungsType, ReinigungsTyp, TReinigungsType::rtStandard) \
  X(F, double, Gamma_instN, 0.0)                                    \
  X(F, double, Gamma_Mc, 0.0)                                       \
  X(F, double, Gamma_Mp, 0.0)                                       \
  X(F, double, Gamma_Msp, 0.0)                                      \
  X(F, double, Gamma_instNWaterfilled, 0.0)                         \
  X(F, double, Gamma_McWaterfilled, 0.0)                            \
  X(F, double, Gamma_MpWaterfilled, 0.0)                            \
  X(F, double, Gamma_MspWaterfilled, 0.0)

class TBohrverfahren_Reinigungstyp : public TDBObject {
  MODEL_FIELD_MEMBERS(TBohrverfahren_Reinigungstyp, TBOHRVERFAHREN_REINIGUNGSTYP_FIELDS)

 public:
  /// Every field, when the source is a drilling method with its cleaning.
  void Assign(const TDBObject& aSource) override {
    TDBObject::Assign(aSource);
    if (const auto* src = dynamic_cast<const TBohrverfahren_Reinigungstyp*>(&aSource)) {
      SUITE_FIELDS_COPY(TBOHRVERFAHREN_REINIGUNGSTYP_FIELDS, *this, *src)
    }
  }
};

}  // namespace model
