#pragma once
// The standard design case of the scene tests and benchmarks: four anchors at (+-50, +-100) mm
// (da4_0, spacings 100 and 200), a visible 200 x 300 x 15 rectangular plate, a 200 mm member
// with its left edge 150 mm from the group and no other edge, the load point at the origin,
// N = +10 kN and no other load, metric units.
#include "app/project/anchor_position.h"
#include "core/units/unit_catalogue.h"

#include <memory>
#include <vector>

namespace anchor::graphics::testing {

inline void SetMm(core::TLengthValue& v, double mm) { v.SetValueAndUnit(mm, core::TLengthUnit::lu_mm, true); }

/// The group's positions, numbered 0, 1, ... in list order (millimetres).
inline void SetAnchors(app::TAnchorPosition& c, const std::vector<core::TPoint2D>& aAnchors) {
  app::TAnchorGroup& g = c.Geometry().AnchorGroup();
  g.Positions().Clear();
  for (std::size_t i = 0; i < aAnchors.size(); ++i) {
    auto item = std::make_unique<app::TAnchorPositionItem>();
    item->SetID(static_cast<int>(i));
    item->SetPoint(aAnchors[i]);
    g.Positions().Add(std::move(item));
  }
}

inline void MakeStandardCase(app::TAnchorPosition& c) {
  c.SetUnitSystem(model::TUnitSystem::usMetric, true);
  c.Init();
  app::TAnchorGroup& g = c.Geometry().AnchorGroup();
  g.SetArrangement(model::TAnchorArrangement::da4_0);
  SetAnchors(c, {{-50, 100}, {50, 100}, {-50, -100}, {50, -100}});
  SetMm(g.Achsabstand_Sy1(), 100);
  SetMm(g.Achsabstand_Sy2(), 0);
  SetMm(g.Achsabstand_Sz1(), 200);
  SetMm(g.Achsabstand_Sz2(), 0);
  g.SetStoredPosition(0, 0, core::TLengthUnit::lu_mm, core::TLengthUnit::lu_mm);
  app::TAnchorPlate& p = c.Geometry().AnchorPlate();
  p.SetShape(model::TAnchorPlateShape::apsViereck);
  SetMm(p.Width(), 200);
  SetMm(p.Length(), 300);
  SetMm(p.Thickness(), 15);
  p.SetVisible(true);
  app::TConcrete& k = c.Geometry().Concrete();
  SetMm(k.Thickness(), 200);
  k.SetEdgeLeft(true);
  k.SetEdgeRight(false);
  k.SetEdgeBottom(false);
  k.SetEdgeTop(false);
  SetMm(k.EdgeDistanceLeft(), 150);
  SetMm(c.Profile().PositionY(), 0);
  SetMm(c.Profile().PositionZ(), 0);
  c.Loads().N_u().SetValueAndUnit(10.0, core::TForceUnit::fu_kN, true);
  for (auto* v : {&c.Loads().V_uy(), &c.Loads().V_uz()}) v->SetValueAndUnit(0.0, core::TForceUnit::fu_kN, true);
  c.SetDesignMethod(model::TVerfahrenSelect::veAll);
}

}  // namespace anchor::graphics::testing
