#pragma once
// Filter of a design case on the product range.

#include "app/project/custom_parameter.h"

namespace app {

class TFilter : public TCustomParameter {
  MODEL_PROPERTY(bool, IsMechanical, true);
  MODEL_PROPERTY(bool, IsAdhesive, true);
  MODEL_PROPERTY(bool, IsRebar, true);
  MODEL_PROPERTY(bool, IsThreadedRod, true);
  MODEL_PROPERTY(model::TAnchorDiameterType, DiameterType, model::TAnchorDiameterType::adFractional);

 public:
  void Init() override;
  /// False only when every product kind is offered and the diameters are fractional.
  bool GetFiltered() const;
  bool Filtered() const { return GetFiltered(); }

  PERSIST_FRIEND(TFilter);
};
PERSIST_CLASS(TFilter, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FIsMechanical", &TFilter::FIsMechanical);
  d.Field("FIsAdhesive", &TFilter::FIsAdhesive);
  d.Field("FIsRebar", &TFilter::FIsRebar);
  d.Field("FIsThreadedRod", &TFilter::FIsThreadedRod);
  d.Field("FDiameterType", &TFilter::FDiameterType);
}

}  // namespace app
