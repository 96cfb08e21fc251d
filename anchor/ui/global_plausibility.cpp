#include "anchor/ui/global_plausibility.h"

#include <cmath>

#include "anchor/data/dm_anchor.h"
#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "calc/geometry/geometry_points2d.h"
#include "calc/plausibility.h"
#include "core/geometry/point_utils.h"

namespace anchor::ui {

namespace {

using model::TDuebelBiegungType;
using TPT = model::TDuebelPlausibilityType;
using calc::TSeverityType;

bool IsZero(double aValue) { return std::fabs(aValue) <= 1e-12; }

// A stored component that the calculation ignores: one that cannot act on the anchor layout,
// or a moment without a plate.
constexpr const char* kIgnoredLoad = "%s is not used with this anchor arrangement and is calculated as 0.";
constexpr const char* kIgnoredMoment = "%s is not used without an anchor plate and is calculated as 0.";

std::string IgnoredLoad(const char* aName, bool aWithoutPlate) {
  std::string text = aWithoutPlate ? kIgnoredMoment : kIgnoredLoad;
  text.replace(text.find("%s"), 2, aName);
  return text;
}

// Whether every anchor of the group lies inside the outline (even-odd test).
bool AnchorsInside(const app::TAnchorPosition& aCase, const core::TPointList& aOutline, core::TLengthUnit aUnit) {
  for (const auto& item : aCase.Geometry().AnchorGroup().Positions()) {
    const core::TPoint2D p = item->ToPoint2D(aUnit);
    if (!core::PointInPolygon(core::TPoint3D(p.x, p.y, 0), aOutline)) return false;
  }
  return true;
}

}  // namespace

void TGlobalPlausibility::Check(calc::TDuebelPlausibilityList& aList) {
  aList.Clear();
  app::TdmAnchor* dm = app::dmAnchor();
  const app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr;
  if (position) Check(*position, aList);
}

void TGlobalPlausibility::Check(const app::TAnchorPosition& aCase, calc::TDuebelPlausibilityList& aList) {
  FList = &aList;
  aList.Clear();
  const auto text = [](int aID) { return app::GetLanguageText(aID); };
  const core::TLengthUnit unit = core::TLengthValue::GlobalUnit();
  const app::TGeometry& geometry = aCase.Geometry();
  const app::TAnchorPlate& plate = geometry.AnchorPlate();

  // 1: loads, only the components the calculation takes (those that act on the layout, the
  // moments M_y and M_z only with a plate to bring them in).
  bool allZero = true;
  for (const app::TLoadName& load : app::LoadNames()) {
    const double value = app::PageValueOf(load.Tag)->Get(aCase);
    if (app::IsPageValueUsed(load.Tag, aCase)) allZero = allZero && IsZero(value);
    else if (!IsZero(value))
      aList.AddWarning(IgnoredLoad(load.Component, load.ThroughPlate && !plate.Visible()), TPT::ptNone);
  }
  if (allZero) aList.AddError(text(20000631), TPT::ptAllLoadsZero);

  // 2, 3: anchors inside the plate (when it is shown) and inside the member.
  const core::TPointList plateOutline = plate.GetPoints(unit);
  const core::TPointList memberOutline = geometry.GetConcretePoints(unit);
  if (plate.Visible() && !AnchorsInside(aCase, plateOutline, unit))
    aList.AddError(text(20000595), TPT::ptAnchorOutsideAP);
  if (!AnchorsInside(aCase, memberOutline, unit)) aList.AddError(text(20000840), TPT::ptAnchorOutsideConcrete);

  // 4: every plate corner inside or on the member outline.
  if (plate.Visible()) {
    calc::TGeometryPoints2D<> platePoints, memberPoints;
    platePoints.FromPointList(plateOutline, unit);
    memberPoints.FromPointList(memberOutline, unit);
    for (const auto& p : platePoints) {
      if (!memberPoints.PointInPolygon(*p) && !memberPoints.PointAtPolygon(*p)) {
        aList.AddError(text(20000632), TPT::ptNone);
        break;
      }
    }
  }

  // 5, 6: stand-off without a distance, where the case uses the stand-off (TR 029 with a plate).
  const bool noDistance = IsZero(plate.StandOffDistance().Value());
  if (app::IsPageValueUsed(app::tagStandOffDistance, aCase) && noDistance) {
    if (plate.StandOffType() == TDuebelBiegungType::dbtUnterfuetterung) aList.AddWarning(text(20000842), TPT::ptNone);
    if (plate.StandOffType() == TDuebelBiegungType::dbtAbstandOhneKlemmung ||
        plate.StandOffType() == TDuebelBiegungType::dbtAbstandMitKlemmung)
      aList.AddWarning(text(20000841), TPT::ptNone);
  }

  // 7: member thickness.
  if (IsZero(geometry.Concrete().Thickness().Value())) aList.AddError(text(20000633), TPT::ptNone);

  // 8: seismic categories C to F need cracked concrete under ACI 318.
  using model::TACI_SeismicCategory;
  const TACI_SeismicCategory category = aCase.Seismic().CategoryACI();
  const bool seismic = category == TACI_SeismicCategory::scC || category == TACI_SeismicCategory::scD ||
                       category == TACI_SeismicCategory::scE || category == TACI_SeismicCategory::scF;
  if (aCase.DesignMethod() == model::TVerfahrenSelect::veACI318 && seismic && !aCase.Material().IsCracked())
    aList.AddError(text(20000601), TPT::ptSeismicConcreteCondition);

  aList.Sort();
  FList = nullptr;
}

}  // namespace anchor::ui
