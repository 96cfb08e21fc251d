#pragma once
// The concrete member of a design case: thickness and the edges around the anchor group.

#include <vector>

#include "app/project/custom_parameter.h"
#include "core/units/quantity_values.h"

namespace app {

class TConcrete : public TCustomParameter {
  APP_VALUE_PROPERTY(core::TLengthValue, Thickness);
  // Measured from the outermost anchor on that side.
  APP_VALUE_PROPERTY(core::TLengthValue, EdgeDistanceLeft);
  APP_VALUE_PROPERTY(core::TLengthValue, EdgeDistanceRight);
  APP_VALUE_PROPERTY(core::TLengthValue, EdgeDistanceBottom);
  APP_VALUE_PROPERTY(core::TLengthValue, EdgeDistanceTop);
  MODEL_PROPERTY(bool, EdgeLeft, false);
  MODEL_PROPERTY(bool, EdgeRight, false);
  MODEL_PROPERTY(bool, EdgeBottom, false);
  MODEL_PROPERTY(bool, EdgeTop, false);

 public:
  void Init() override;

  /// The edge-distance objects of the sides that have an edge: left, right, bottom, top.
  std::vector<core::TLengthValue*> EdgeDistances();
  bool HasEdges() const { return FEdgeLeft || FEdgeRight || FEdgeBottom || FEdgeTop; }

  PERSIST_FRIEND(TConcrete);
};
PERSIST_CLASS(TConcrete, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FThickness", &TConcrete::FThickness);
  d.Field("FEdgeDistanceLeft", &TConcrete::FEdgeDistanceLeft);
  d.Field("FEdgeDistanceRight", &TConcrete::FEdgeDistanceRight);
  d.Field("FEdgeDistanceBottom", &TConcrete::FEdgeDistanceBottom);
  d.Field("FEdgeDistanceTop", &TConcrete::FEdgeDistanceTop);
  d.Field("FEdgeLeft", &TConcrete::FEdgeLeft);
  d.Field("FEdgeRight", &TConcrete::FEdgeRight);
  d.Field("FEdgeBottom", &TConcrete::FEdgeBottom);
  d.Field("FEdgeTop", &TConcrete::FEdgeTop);
}

}  // namespace app
