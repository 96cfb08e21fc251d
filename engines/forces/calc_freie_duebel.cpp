#include "engines/forces/calc_freie_duebel.h"

#include "core/base/tolerance.h"
#include "core/units/unit_helper.h"

#include <cmath>
#include <numbers>

namespace engines::forces {

using calc::TDuebelPlausibilityType;
using calc::TLastfallItemType;

TFreieDuebelCalc::TFreieDuebelCalc()
    : FDuebelGruppe(std::make_unique<calc::TCalcParameterDuebelPoint2DList>()),
      FDefaultKombi(std::make_unique<TFreieDuebelAnordnung>(FDuebelGruppe.get())),
      FAP(std::make_unique<TAP>()) {}

double TFreieDuebelCalc::RoundCoordinate(double aValue) {
  // std::round takes halves away from zero.
  return std::round(aValue * 1e6) / 1e6;
}

void TFreieDuebelCalc::InitPosition(const calc::TCalcParameterForces& CalcParameterForces, double aDiameter) {
  FPlausibilities = {};
  FCalcAsSchraubAnker = CalcParameterForces.FAbweichungQuerkraftUnguenstigsteDuebel;
  InitUnits(CalcParameterForces.FUnitSystem);
  InitGeometry(CalcParameterForces);
  InitAP(CalcParameterForces, aDiameter);
}

void TFreieDuebelCalc::InitUnits(model::TUnitSystem aUnitSystem) {
  using core::TUnitHelper;
  core::TLengthUnit length;
  core::TForceUnit force;
  core::TMomentUnit moment;
  switch (aUnitSystem) {
    case model::TUnitSystem::usMetric:
      length = core::TLengthUnit::lu_mm;
      force = core::TForceUnit::fu_kN;
      moment = core::TMomentUnit::mu_kNm;
      break;
    case model::TUnitSystem::usImperial:
      length = core::TLengthUnit::lu_in;
      force = core::TForceUnit::fu_lbf;
      moment = core::TMomentUnit::mu_lbf_in;
      break;
    default:
      return;
  }
  FScaleToCM = TUnitHelper::ConvertLength(1.0, length, core::TLengthUnit::lu_cm);
  FScaleToMM = TUnitHelper::ConvertLength(1.0, length, core::TLengthUnit::lu_mm);
  FScaleToKN = TUnitHelper::ConvertPointLoad(1.0, force, core::TForceUnit::fu_kN);
  FScaleToKNM = TUnitHelper::ConvertMoment(1.0, moment, core::TMomentUnit::mu_kNm);
}

void TFreieDuebelCalc::InitGeometry(const calc::TCalcParameterForces& aParameter) {
  const calc::TCalcParameterGeometry& geometry = *aParameter.FGeometry;
  const calc::TCalcParameterAnchorGroup& group = *geometry.FAnchorGroup;
  const calc::TCalcParameterPoint2D& load = *geometry.FAnchorPlate->FLastangriffspunkt;
  FLastangriffspunkt.x = RoundCoordinate(load.Fx * FScaleToMM);
  FLastangriffspunkt.y = RoundCoordinate(load.Fy * FScaleToMM);

  const double angle = aParameter.FProfile->FAngle * std::numbers::pi / 180;
  FWinkelCos = std::cos(angle);
  FWinkelSin = std::sin(angle);

  FDuebelGruppe->Clear();
  for (const calc::TCalcParameterAnchorPoint2D* p : *group.FPoints)
    FDuebelGruppe->NewPoint(RoundCoordinate(p->Fx * FScaleToMM), RoundCoordinate(p->Fy * FScaleToMM),
                            p->FIsSlottedHole, p->FHoleAngle);

  // Without an annular gap a slotted hole takes shear like a round one.
  FDefaultKombi->SetupAll(!group.FRingspalt);

  const bool method = aParameter.FBemessungsmethode != model::TBemessungsmethodeType::Default;
  FRingspalt = method && group.FRingspalt;
  FRandnahExtra = FRingspalt && aParameter.FBemessungsmethode == model::TBemessungsmethodeType::Buhler;

  // Replaced, not appended: a second set-up of the same object must not double the edges.
  FRaender.clear();
  const calc::TCalcParameterMember& member = *geometry.FMember;
  for (int i = 0; i < member.FEdges->Count(); ++i) {
    const calc::TCalcEdge& edge = *(*member.FEdges)[i];
    if (edge.FIsInfinite) continue;
    auto rand = std::make_unique<TFreieDuebelEdge>(i);
    rand->FindFrontAnchors(member.EdgeStart(edge) * FScaleToMM, member.EdgeEnd(edge) * FScaleToMM,
                           FRingspalt && !FCalcAsSchraubAnker, *FDuebelGruppe);
    FRaender.push_back(std::move(rand));
  }
}

void TFreieDuebelCalc::InitAP(const calc::TCalcParameterForces& aParameter, double aDiameter) {
  using model::TDuebelBiegungType;
  const calc::TCalcParameterGeometry& geometry = *aParameter.FGeometry;
  const calc::TCalcParameterAnchorPlate& plate = *geometry.FAnchorPlate;
  TAP& ap = *FAP;

  // A stand-off plate does not bear on the concrete: all compression goes through the anchors.
  ap.ClearPoints();
  const TDuebelBiegungType biegung = geometry.FAnchorGroup->FDuebelBiegung;
  const bool standOff = biegung == TDuebelBiegungType::dbtAbstandOhneKlemmung ||
                        biegung == TDuebelBiegungType::dbtAbstandMitKlemmung ||
                        biegung == TDuebelBiegungType::dbtAbstandOhneBiegung;
  if (!standOff && !plate.FPoints->IsEmpty()) {
    for (const calc::TCalcParameterPoint2D* p : *plate.FPoints) ap.AddPoint(p->Fx * FScaleToCM, p->Fy * FScaleToCM);
    const calc::TCalcParameterPoint2D* first = plate.FPoints->First();
    ap.AddPoint(first->Fx * FScaleToCM, first->Fy * FScaleToCM);
  }

  ap.ClearDuebel();
  if (core::IsZero(aDiameter)) {
    Raise(TDuebelPlausibilityType::ptAnchorKerndurchmesser);
    Raise(TDuebelPlausibilityType::ptCalcSchnittkraftZug);
  }
  for (const calc::TCalcParameterAnchorPoint2D* p : *geometry.FAnchorGroup->FPoints)
    ap.AddDuebel(p->Fx * FScaleToCM, p->Fy * FScaleToCM, aDiameter * FScaleToCM);

  ap.SetEsdurchEb(aParameter.FEs / aParameter.FEcm);
  ap.SetExzentizitaet_cm({FLastangriffspunkt.x / 10, FLastangriffspunkt.y / 10});
  ap.SetDuebelCanDruck(aParameter.FDuebelCanDruck);
  const core::TDblRect r = geometry.FMember->GetMemberRect(geometry.FMember->FBevelWidth);
  ap.SetAuflageflaeche({r.Left * FScaleToCM, r.Top * FScaleToCM, r.Right * FScaleToCM, r.Bottom * FScaleToCM});

  FHebelQuerkraft = (plate.FHeight / 2 + plate.FEccentricityUp) * FScaleToMM / 1000;
}

core::TPoint2D TFreieDuebelCalc::RotateToPlate(double a1, double a2) const {
  return {FWinkelCos * a1 - FWinkelSin * a2, FWinkelSin * a1 + FWinkelCos * a2};
}

std::unique_ptr<calc::TSchnittkraefte> TFreieDuebelCalc::NewSchnittkraefte() const {
  auto set = std::make_unique<calc::TSchnittkraefte>();
  set->SKType()->SetSKNachweisType(calc::TSKNachweisType::skDefault);
  set->SKType()->SetEdgeIndex(-1);
  for (int i = 0; i < FDuebelGruppe->Count(); ++i) {
    auto force = std::make_unique<calc::TSchnittkraft>();
    force->Setx((*FDuebelGruppe)[i]->Fx);
    force->Sety((*FDuebelGruppe)[i]->Fy);
    force->SetDuebelIndex(i + 1);
    set->Add(std::move(force));
  }
  return set;
}

void TFreieDuebelCalc::CalcSchnittkraefte(calc::TLastKombination& aLastKombination) {
  aLastKombination.FLastfallResultList->Clear();
  const std::unique_ptr<calc::TSchnittkraefte> start = NewSchnittkraefte();
  CalcTension(aLastKombination, *start);
  CalcTensionSustained(aLastKombination, *start);

  // The load-case result of the combination holds a copy of the starting set; the shear
  // distribution works on that copy.
  auto result = std::make_unique<calc::TLastfallResult>();
  auto set = std::make_unique<calc::TSchnittkraefte>();
  set->Assign(*start);
  result->FSchnittkraftList->Add(std::move(set));
  aLastKombination.FLastfallResultList->Add(std::move(result));

  for (calc::TLastfallResult* r : *aLastKombination.FLastfallResultList)
    for (calc::TSchnittkraefte* s : *r->FSchnittkraftList) ConvertToParameterUnits(*s);
}

void TFreieDuebelCalc::CalcTension(const calc::TLastKombination& aLastKombination, calc::TSchnittkraefte& aSet) {
  const double N = aLastKombination.CalcLoad(TLastfallItemType::litN) * FScaleToKN;
  const core::TPoint2D m = RotateToPlate(aLastKombination.CalcLoad(TLastfallItemType::litMy) * FScaleToKNM,
                                         aLastKombination.CalcLoad(TLastfallItemType::litMz) * FScaleToKNM);
  double My = m.x, Mz = m.y;
  if (!core::IsZero(FHebelQuerkraft)) {
    // The shear acts above the concrete surface: its lever arm bends the plate.
    const core::TPoint2D v = RotateToPlate(aLastKombination.CalcLoad(TLastfallItemType::litVy) * FScaleToKN,
                                           aLastKombination.CalcLoad(TLastfallItemType::litVz) * FScaleToKN);
    My -= FHebelQuerkraft * v.y;
    Mz += FHebelQuerkraft * v.x;
  }

  TAP& ap = *FAP;
  ap.SetN(N);
  ap.SetMy(My);
  ap.SetMz(Mz);
  if (ap.iterate(TZustand::Zustand2) != 0) {
    Raise(TDuebelPlausibilityType::ptCalcSchnittkraftZug);
    return;
  }

  double sum = 0;
  for (int i = 0; i < aSet.Count(); ++i) {
    const double f = ap.Duebelkraft(i, false);
    aSet[i]->SetN(f);
    sum += f;
  }
  core::TPoint2D p;
  aSet.SetHasSchwerpunktDruck(ap.HasSchwerpunktDruck(p));
  aSet.SetSchwerpunktDruck(p * 10);
  aSet.SetHasSchwerpunktZug(ap.HasSchwerpunktSog(p));
  aSet.SetSchwerpunktZug(p * 10);

  core::TPolygon compressed;
  ap.PlattenInPoints(compressed);
  aSet.InPointsDruck()->FItems.clear();
  for (const core::TPoint2D& q : compressed) aSet.InPointsDruck()->FItems.push_back(q * 10);
  core::TPoint2D p1, p2;
  ap.NulllinienPunkte(p1, p2);
  aSet.SetNulllinienPunkt1(p1 * 10);
  aSet.SetNulllinienPunkt2(p2 * 10);

  aSet.SetSigmaB(ap.GetMaxSigmaB());
  aSet.SetBetonkraft(N - sum);
}

void TFreieDuebelCalc::CalcTensionSustained(const calc::TLastKombination& aLastKombination,
                                            calc::TSchnittkraefte& aSet) {
  const double N = aLastKombination.CalcLoad(TLastfallItemType::litN_sus) * FScaleToKN;
  const core::TPoint2D m = RotateToPlate(aLastKombination.CalcLoad(TLastfallItemType::litMy_sus) * FScaleToKNM,
                                         aLastKombination.CalcLoad(TLastfallItemType::litMz_sus) * FScaleToKNM);
  if (core::IsZero(N) && core::IsZero(m.x) && core::IsZero(m.y)) {
    for (calc::TSchnittkraft* f : aSet) f->SetN_sus(0.0);
    return;
  }
  TAP& ap = *FAP;
  ap.SetN(N);
  ap.SetMy(m.x);
  ap.SetMz(m.y);
  if (ap.iterate(TZustand::Zustand2) != 0) {
    Raise(TDuebelPlausibilityType::ptCalcSchnittkraftZug_Sus);
    return;
  }
  for (int i = 0; i < aSet.Count(); ++i) aSet[i]->SetN_sus(ap.Duebelkraft(i, false));
}

void TFreieDuebelCalc::ConvertToParameterUnits(calc::TSchnittkraefte& aSet) const {
  const double mm = FScaleToMM, kN = FScaleToKN;
  const auto point = [mm](const core::TPoint2D& p) { return core::TPoint2D(p.x / mm, p.y / mm); };
  aSet.SetSchwerpunktDruck(point(aSet.SchwerpunktDruck()));
  aSet.SetSchwerpunktZug(point(aSet.SchwerpunktZug()));
  aSet.SetNulllinienPunkt1(point(aSet.NulllinienPunkt1()));
  aSet.SetNulllinienPunkt2(point(aSet.NulllinienPunkt2()));
  for (core::TPoint2D& q : aSet.InPointsDruck()->FItems) q = point(q);
  for (calc::TSchnittkraft* f : aSet) {
    for (double* v : {&f->FVziMx, &f->FVyiMx, &f->FVziVz, &f->FVyiVy, &f->FVziEx, &f->FVyiEx, &f->FN, &f->FN_sus,
                      &f->FVsenkRand, &f->FVparRand})
      *v /= kN;
    for (double* v : {&f->Fx, &f->Fy, &f->FAbstandRand, &f->FAbstandP1}) *v /= mm;
  }
  // FSigmaB stays in kN/cm² and the concrete force in kN in every unit system.
}

}  // namespace engines::forces
