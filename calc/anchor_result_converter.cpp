/*
 * Fills the parameter objects of the force, TR 029 and ACI 318 calculations from an anchor case.
 * Each conversion first writes the shared geometry in the working unit of the case and then adds
 * the values of its own method. Inputs that are not taken from the case get fixed values. The
 * overloads without a case look up the current one through the model host and do nothing if there
 * is none.
 */
#include "calc/anchor_result_converter.h"

#include "app/project/anchor_model_host.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "calc/calc_parameter_aci318.h"
#include "calc/calc_parameter_forces.h"
#include "calc/calc_parameter_tr029.h"

namespace calc {

using model::TAnchorArrangement;
using model::TAnchorGroupLayout;
using model::TDuebelBiegungType;

namespace {

// Null when no host is registered or the host has no current position; the callers test for it.
const app::TAnchorPosition* CurrentCase() {
  app::IAnchorModelHost* host = app::GetAnchorModelHost();
  return host ? host->GetCurrentPosition() : nullptr;
}

// Millimetres for usMetric, inches for any other system. Lengths of the shared geometry must be
// read in this one unit, because anchors, plate and member are set against each other.
core::TLengthUnit WorkingUnit(const app::TAnchorPosition& aCase) {
  return aCase.GetUnitSystem() == model::TUnitSystem::usMetric ? core::TLengthUnit::lu_mm
                                                                 : core::TLengthUnit::lu_in;
}

// The variants of an arrangement differ only in how the anchors are placed, so they fall together
// by anchor count: da4_0, da4_2 and da4_4 all give agl_4. An arrangement not listed becomes
// agl_Custom.
TAnchorGroupLayout LayoutOf(TAnchorArrangement aArrangement) {
  switch (aArrangement) {
    case TAnchorArrangement::da1_0:
      return TAnchorGroupLayout::agl_1;
    case TAnchorArrangement::da2_0:
    case TAnchorArrangement::da2_1:
    case TAnchorArrangement::da2_2:
      return TAnchorGroupLayout::agl_2;
    case TAnchorArrangement::da3_0:
    case TAnchorArrangement::da3_1:
    case TAnchorArrangement::da3_2:
      return TAnchorGroupLayout::agl_3;
    case TAnchorArrangement::da4_0:
    case TAnchorArrangement::da4_2:
    case TAnchorArrangement::da4_4:
      return TAnchorGroupLayout::agl_4;
    case TAnchorArrangement::da6_0:
    case TAnchorArrangement::da6_2:
    case TAnchorArrangement::da6_3:
    case TAnchorArrangement::da6_4:
      return TAnchorGroupLayout::agl_6;
    case TAnchorArrangement::da8_0:
      return TAnchorGroupLayout::agl_8;
  }
  return TAnchorGroupLayout::agl_Custom;
}

// ccDry leaves the switch and shares the final return with any value not listed, so bltTrocken is
// the fallback.
model::TBohrlochType BohrlochOf(model::TACI_ConcreteCondition aCondition) {
  switch (aCondition) {
    case model::TACI_ConcreteCondition::ccWaterSaturated:
      return model::TBohrlochType::bltFeucht;
    case model::TACI_ConcreteCondition::ccWaterFilledHoles:
      return model::TBohrlochType::bltWassergefuellt;
    case model::TACI_ConcreteCondition::ccSubmerged:
      return model::TBohrlochType::bltUnterWasser;
    case model::TACI_ConcreteCondition::ccDry:
      break;
  }
  return model::TBohrlochType::bltTrocken;
}

bool IsStandOff(TDuebelBiegungType aType) {
  return aType == TDuebelBiegungType::dbtAbstandOhneKlemmung || aType == TDuebelBiegungType::dbtAbstandMitKlemmung;
}

}  // namespace

// The geometry, anchor group, plate and member objects of aParameter must exist, as they are
// dereferenced without a test. The point and edge lists are emptied before filling, so the same
// object can be converted repeatedly without collecting old points.
void TAnchorResultConverter::ConvertCommon(const app::TAnchorPosition& aCase, TCustomCalcParameter& aParameter) {
  const core::TLengthUnit unit = WorkingUnit(aCase);
  const app::TGeometry& geometry = aCase.Geometry();
  const app::TAnchorGroup& group = geometry.AnchorGroup();
  const app::TAnchorPlate& plate = geometry.AnchorPlate();
  const app::TConcrete& concrete = geometry.Concrete();
  TCalcParameterGeometry& g = *aParameter.FGeometry;
  TCalcParameterAnchorGroup& g_group = *g.FAnchorGroup;

  aParameter.FUnitSystem = aCase.GetUnitSystem();
  aParameter.FBemessungsmethode = model::TBemessungsmethodeType::Default;
  aParameter.FConsiderDisplacement = false;

  // Without a plate the case shows no group or profile position: the anchors stand at the
  // origin under the load, and the member moves with them, so the edge distances stay as shown.
  const bool withPlate = plate.Visible();
  // Example without a plate: group position 50, anchor at 50 and left edge at -200. The anchor
  // goes to 0 and the edge to -250, so the distance stays 250. With a plate both offsets are 0 and
  // the coordinates pass unchanged.
  const double dy = withPlate ? 0.0 : group.PositionY().GetValueIn(unit);
  const double dz = withPlate ? 0.0 : group.PositionZ().GetValueIn(unit);
  g_group.FPoints->Clear();
  // Any slot type other than llNone marks the point as slotted; the kind of slot is not passed on
  // here, only the flag and the angle in degrees.
  for (const auto& item : group.Positions())
    g_group.FPoints->NewPoint(item->Y().GetValueIn(unit) - dy, item->Z().GetValueIn(unit) - dz,
                              item->Langloch() != model::TLangloch::llNone, item->LanglochAngleInDeg());

  // The stand-off bends the anchors only where the case uses it (TR 029 with a plate); the
  // ACI 318 library knows no bending: no stand-off, fixed restraint.
  if (app::IsPageValueUsed(app::tagStandOffType, aCase)) {
    g_group.FDuebelBiegung = plate.StandOffType();
    g_group.FMountingDistance = plate.StandOffDistance().GetValueIn(unit);
    g_group.FAlphaM = plate.StandOffRestraint();
  } else {
    // Written out rather than skipped, so that an object used before does not keep the stand-off
    // of an earlier case. Convert_Forces reads FDuebelBiegung afterwards.
    g_group.FDuebelBiegung = TDuebelBiegungType::dbtNone;
    g_group.FMountingDistance = 0.0;
    g_group.FAlphaM = 2.0;
  }
  g_group.FRingspalt = true;
  g_group.FIsUserEinbindetiefe = false;
  g_group.FHefNutzerdefiniert = 0.0;

  // A hidden plate keeps its outline: with no moment and no eccentricity it bears only a
  // compressive N, whatever its size.
  TCalcParameterAnchorPlate& g_plate = *g.FAnchorPlate;
  g_plate.FPoints->Clear();
  for (const core::TPoint3D& p : plate.GetPoints(unit)) g_plate.FPoints->NewPoint(p.x, p.y);
  g_plate.FThickness = plate.Thickness().GetValueIn(unit);
  g_plate.FIsVisible = withPlate;
  g_plate.FHeight = 0.0;
  g_plate.FEccentricityUp = 0.0;
  // The load point follows the profile only with a visible plate. Without one it is the origin, to
  // which the anchors were shifted above.
  g_plate.FLastangriffspunkt->Fx = withPlate ? aCase.Profile().PositionY().GetValueIn(unit) : 0.0;
  g_plate.FLastangriffspunkt->Fy = withPlate ? aCase.Profile().PositionZ().GetValueIn(unit) : 0.0;

  g_group.FLayout = LayoutOf(group.Arrangement());

  TCalcParameterMember& member = *g.FMember;
  member.FPoints->Clear();
  // The corners in the order bottom-left, bottom-right, top-right, top-left; a side without an
  // edge lies far out where it is, a side with one moves with the anchors.
  const core::TPointList corners = geometry.GetConcretePoints(unit);
  // One flag per corner, in the corner order given above: x follows the left or right side, y the
  // bottom or top side. With only a left edge, corners 0 and 3 move in x and no corner moves in y.
  const bool movesX[] = {concrete.EdgeLeft(), concrete.EdgeRight(), concrete.EdgeRight(), concrete.EdgeLeft()};
  const bool movesY[] = {concrete.EdgeBottom(), concrete.EdgeBottom(), concrete.EdgeTop(), concrete.EdgeTop()};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const core::TPoint3D& p = corners[i];
    // Guards the flag arrays, which hold four entries; points after the fourth are copied without
    // a shift.
    const bool corner = i < std::size(movesX);
    member.FPoints->NewPoint(p.x - (corner && movesX[i] ? dy : 0.0), p.y - (corner && movesY[i] ? dz : 0.0));
  }
  member.FEdges->Clear();
  // The indices refer to the corner order above: 0-1 is the bottom, 1-2 the right, 2-3 the top and
  // 3-0 the left side. The last argument is true where the side has no edge. A change of the
  // corner order must be repeated here and in the flag arrays.
  member.FEdges->New(0, 1, !concrete.EdgeBottom());
  member.FEdges->New(1, 2, !concrete.EdgeRight());
  member.FEdges->New(2, 3, !concrete.EdgeTop());
  member.FEdges->New(3, 0, !concrete.EdgeLeft());
  member.FThickness = concrete.Thickness().GetValueIn(unit);
  member.FBevelWidth = 0.0;
}

// Runs the shared conversion and adds loads, installation, concrete and reinforcement.
// Convert_TR029 builds on it and only has the temperatures left to set.
void TAnchorResultConverter::ConvertBetonEC(const app::TAnchorPosition& aCase, TCalcParameterBetonEC& aParameter) {
  ConvertCommon(aCase, aParameter);
  const app::TMaterial& material = aCase.Material();
  const app::TSeismic& seismic = aCase.Seismic();

  aParameter.FBelastung->FBemessungslasten = true;
  TCalcParameterFire& fire = *aParameter.FBelastung->FFire;
  fire.FFeuerwiderstandsklasse = model::TFeuerwiderstandsklasseType::fwtR30;
  // Fire is switched off for each case converted here; the class and kind beside it are fixed and
  // do not come from the case.
  fire.FIsFire = false;
  fire.FFeuerart = model::TFeuerArtType::fatEinseitig;

  TCalcParameterSeismic& s = *aParameter.FBelastung->FSeismic;
  s.FIsSeismic = seismic.IsSeismicEU();
  s.FLeistungskategorie = seismic.PerformanceCategoryEU();
  s.FLastanteilKleiner20Prozent = seismic.LoadLessThan20PercentEU();
  s.FErdbebenVerfahren = seismic.SourceOfDLSValuesEU();
  // Derived from the same source value as FErdbebenVerfahren, so the flag and the method cannot
  // disagree.
  s.FIsVerschiebungBenutzerdefiniert = seismic.SourceOfDLSValuesEU() == model::TErdbebenVerfahrenType::evtCustom;
  // The displacement limits are millimetres in both unit systems.
  s.FDLSZugkraft = seismic.DLSTensionEU().GetValueIn(core::TLengthUnit::lu_mm);
  s.FDLSQuerkraft = seismic.DLSShearEU().GetValueIn(core::TLengthUnit::lu_mm);

  TCalcParameterInstallationsbedingung& inst = *aParameter.FInst;
  // The installation condition is stored once in the case, in ACI terms, and translated here:
  // ccSubmerged, for example, gives bltUnterWasser.
  inst.FBohrlochType = BohrlochOf(material.ACI_ConcreteCondition());
  inst.FDrillingKind = model::TBohrverfahrenType::bvtHammerbohren;
  inst.FInstallDirection = model::TAnchorInstallDirection::aid_Down;

  TCalcParameterConcrete& c = *aParameter.FConcrete;
  c.FTyp = material.IsCracked() ? model::TBetonType::btGerissen : model::TBetonType::btUngerissen;
  c.FFestigkeitsklasse = material.EC_CompressiveStrength();
  c.FWuerfelZylinderGroesse = model::TWuerfelZylinderType::wzt150_150_150;
  // Moduli and strengths are taken as the material returns them; the working unit applies to
  // lengths only.
  c.FEcm = material.GetEcm();
  c.FEs = material.GetEs();
  c.FFck = material.Getfck();
  c.FFck_cube = material.Getfck_cube();

  TCalcParameterReinforcement& r = *aParameter.FReinforcement;
  r.FAreaReinforcement = material.ConcreteReinforcement();
  r.FEdgeReinforcement = material.EdgeReinforcement();
  r.FSuppReinforcement = model::TZusatzbewehrungType::zbt_None;
  r.FReinforcementSplitting = material.IsReinforcementSplitting();
}

// A null aParameter is ignored. The shared conversion has to come first, because the compression
// flag below is derived from its result.
void TAnchorResultConverter::Convert_Forces(const app::TAnchorPosition& aCase, TCalcParameterForces* aParameter) const {
  if (!aParameter) return;
  ConvertCommon(aCase, *aParameter);
  aParameter->FEcm = aCase.Material().GetEcm();
  aParameter->FEs = aCase.Material().GetEs();
  // Uses the converted bending type, not the plate's own setting. If the case does not use the
  // stand-off, the type is dbtNone and the flag is false, even if the plate still stores a
  // stand-off.
  aParameter->FDuebelCanDruck = IsStandOff(aParameter->FGeometry->FAnchorGroup->FDuebelBiegung);
  aParameter->FProfile->FAngle = 0.0;
  aParameter->FProfile->FIsVisible = false;
}

void TAnchorResultConverter::Convert_TR029(const app::TAnchorPosition& aCase, TCalcParameterTR029* aParameter) const {
  if (!aParameter) return;
  ConvertBetonEC(aCase, *aParameter);
  // In the display temperature unit, as the case shows them.
  aParameter->FShortTimeTemperature = aCase.Material().MaxShortTermTemperature().Value();
  aParameter->FLongTimeTemperature = aCase.Material().MaxLongTermTemperature().Value();
}

// Takes the shared geometry but none of the BetonEC values; loads, material and proof switches are
// filled directly from the case. A null aParameter is ignored.
void TAnchorResultConverter::Convert_ACI318(const app::TAnchorPosition& aCase,
                                            TCustomCalcParameterACI318* aParameter) const {
  if (!aParameter) return;
  ConvertCommon(aCase, *aParameter);
  const app::TMaterial& material = aCase.Material();
  const app::TLoads& loads = aCase.Loads();
  aParameter->FShortTimeTemperature = material.MaxShortTermTemperature().Value();
  aParameter->FLongTimeTemperature = material.MaxLongTermTemperature().Value();

  TCalcParameterLoads& l = *aParameter->FLoads;
  l.FLoadFactors = loads.ACI_LoadFactor();
  l.FACI_SeismicCategory = aCase.Seismic().CategoryACI();
  l.FBuiltUpGroutPads = loads.BuiltUpGroutPads();
  l.FSustainedLoad = loads.SustainedLoad();
  // Both seismic types are fixed to the legacy kind; only the category above comes from the case.
  l.FSeismicTensionType = model::TACI_SeismicTensionType::stLegacy;
  l.FSeismicShearType = model::TACI_SeismicShearType::ssLegacy;

  TCalcParameterMaterial& m = *aParameter->FMaterial;
  m.FConcreteType = model::TACI_ConcreteType::Normalbeton;
  // The position in the enumeration is turned into a strength, starting at 2500 psi in steps of
  // 500: 0 gives 2500, 3 gives 4000 and 12 gives 8500. The enumerators must keep this order and
  // spacing, or the formula gives wrong strengths.
  const int strength = static_cast<int>(material.ACI_CompressiveStrength());
  // A value outside the range leaves FCompressiveStrength as it was before the call.
  if (strength >= 0 && strength <= static_cast<int>(model::TACI_ConcreteCompressiveStrength::ccs8500))
    m.FCompressiveStrength.SetValueAndUnit(2500.0 + 500.0 * strength, core::TStressUnit::su_psi);
  m.FCracked = material.IsCracked();
  m.FReinforcementTension = material.IsReinforcementTension();
  m.FReinforcementShear = material.IsReinforcementShear();
  m.FReinforcementShearStirrups = material.IsReinforcementShearStirrups();
  m.FReinforcementSplitting = material.IsReinforcementSplitting();
  m.FInspection = material.ACI_Inspection();
  m.FConcreteCondition = material.ACI_ConcreteCondition();
  m.FInstallDirection = material.InstallDirection();

  // Passes on the choice to leave out the concrete proofs, separately for tension and shear.
  aParameter->FProofs->FDoNotEvaluateConcreteTension = material.DoNotEvaluateConcreteTension();
  aParameter->FProofs->FDoNotEvaluateConcreteShear = material.DoNotEvaluateConcreteShear();
}

// With no current case aParameter stays untouched and the caller gets no sign of it; the same
// holds for the two overloads below.
void TAnchorResultConverter::Convert_Forces(TCalcParameterForces* aParameter) const {
  if (const app::TAnchorPosition* c = CurrentCase()) Convert_Forces(*c, aParameter);
}
void TAnchorResultConverter::Convert_TR029(TCalcParameterTR029* aParameter) const {
  if (const app::TAnchorPosition* c = CurrentCase()) Convert_TR029(*c, aParameter);
}
void TAnchorResultConverter::Convert_ACI318(TCustomCalcParameterACI318* aParameter) const {
  if (const app::TAnchorPosition* c = CurrentCase()) Convert_ACI318(*c, aParameter);
}

}  // namespace calc
