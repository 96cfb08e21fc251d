/*
 * Computes anchor forces in fixed internal units (mm for the shear side, cm for the plate model,
 * kN and kNm) and divides them back into the parameter's units at the end. InitPosition must run
 * first: it fills the anchor group, edges, plate model and scale factors that each later
 * combination reads. CalcSchnittkraefte builds one starting set with the tensions, and the shear
 * steps then work on that set or on copies of it, so the edge and subset sets inherit the
 * tensions. Failures along the way set flags that last until the next InitPosition, while the
 * calculation carries on.
 */
#include "engines/forces/calc_freie_duebel.h"

#include "core/base/tolerance.h"
#include "core/units/unit_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engines::forces {

using calc::TDuebelPlausibilityType;
using calc::TLastfallItemType;

// FDefaultKombi and the subset search keep a raw pointer to the group, so FDuebelGruppe has to be
// declared, and thus built, before FDefaultKombi.
TFreieDuebelCalc::TFreieDuebelCalc()
    : FDuebelGruppe(std::make_unique<calc::TCalcParameterDuebelPoint2DList>()),
      FDefaultKombi(std::make_unique<TFreieDuebelAnordnung>(FDuebelGruppe.get())),
      FAP(std::make_unique<TAP>()) {}

double TFreieDuebelCalc::RoundCoordinate(double aValue) {
  // std::round takes halves away from zero.
  return std::round(aValue * 1e6) / 1e6;
}

// The order matters: geometry and plate model use the unit factors, the edge set-up reads
// FCalcAsSchraubAnker, and InitAP takes the load point that InitGeometry has stored.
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
    // Any other unit system keeps the factors already held; on a fresh object these are the metric
    // ones from the member initialisers.
    default:
      return;
  }
  // Each factor is the size of one parameter unit in the internal unit, so multiplying goes in and
  // dividing comes back: for inches 2.54 to cm and 25.4 to mm.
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

  // The profile angle comes in degrees; its sine and cosine are kept because several load pairs
  // per combination are turned by it.
  const double angle = aParameter.FProfile->FAngle * std::numbers::pi / 180;
  FWinkelCos = std::cos(angle);
  FWinkelSin = std::sin(angle);

  // Emptied in place, not replaced, because FDefaultKombi points to this very list. The order of
  // the anchors here fixes the index used in the force sets.
  FDuebelGruppe->Clear();
  for (const calc::TCalcParameterAnchorPoint2D* p : *group.FPoints)
    FDuebelGruppe->NewPoint(RoundCoordinate(p->Fx * FScaleToMM), RoundCoordinate(p->Fy * FScaleToMM),
                            p->FIsSlottedHole, p->FHoleAngle);

  // Without an annular gap a slotted hole takes shear like a round one.
  FDefaultKombi->SetupAll(!group.FRingspalt);

  // The annular gap counts for the edge distribution only when a design method other than Default
  // is chosen. FRandnahExtra therefore implies FRingspalt.
  const bool method = aParameter.FBemessungsmethode != model::TBemessungsmethodeType::Default;
  FRingspalt = method && group.FRingspalt;
  FRandnahExtra = FRingspalt && aParameter.FBemessungsmethode == model::TBemessungsmethodeType::Buhler;

  // Replaced, not appended: a second set-up of the same object must not double the edges.
  FRaender.clear();
  const calc::TCalcParameterMember& member = *geometry.FMember;
  // The edge keeps its index i in the member's list, not its place in FRaender: if edges 0 and 2
  // are finite, FRaender holds two entries with the indices 0 and 2.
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
    // The first corner is added again so that the outline ends where it began: four corners give
    // five points.
    const calc::TCalcParameterPoint2D* first = plate.FPoints->First();
    ap.AddPoint(first->Fx * FScaleToCM, first->Fy * FScaleToCM);
  }

  ap.ClearDuebel();
  // Two flags are set, since the missing diameter also spoils the tension result. The set-up still
  // runs to its end.
  if (core::IsZero(aDiameter)) {
    Raise(TDuebelPlausibilityType::ptAnchorKerndurchmesser);
    Raise(TDuebelPlausibilityType::ptCalcSchnittkraftZug);
  }
  // Same order as in InitGeometry, so anchor i of the plate model is entry i of a force set;
  // CalcTension relies on this.
  for (const calc::TCalcParameterAnchorPoint2D* p : *geometry.FAnchorGroup->FPoints)
    ap.AddDuebel(p->Fx * FScaleToCM, p->Fy * FScaleToCM, aDiameter * FScaleToCM);

  // Ratio of the steel to the concrete modulus, for example 210000 / 30000 = 7.
  ap.SetEsdurchEb(aParameter.FEs / aParameter.FEcm);
  // The load point is already in mm, so it is divided by 10 to reach cm instead of being
  // multiplied by FScaleToCM.
  ap.SetExzentizitaet_cm({FLastangriffspunkt.x / 10, FLastangriffspunkt.y / 10});
  ap.SetDuebelCanDruck(aParameter.FDuebelCanDruck);
  const core::TDblRect r = geometry.FMember->GetMemberRect(geometry.FMember->FBevelWidth);
  ap.SetAuflageflaeche({r.Left * FScaleToCM, r.Top * FScaleToCM, r.Right * FScaleToCM, r.Bottom * FScaleToCM});

  // Kept in metres so that kN times lever arm gives kNm: a height of 20 mm and an upward
  // eccentricity of 30 mm give 40 mm, or 0.04.
  FHebelQuerkraft = (plate.FHeight / 2 + plate.FEccentricityUp) * FScaleToMM / 1000;
}

// Plain rotation by the profile angle: at 90 degrees the pair (1, 0) becomes (0, 1). The first
// result acts along plate x, the second along plate y.
core::TPoint2D TFreieDuebelCalc::RotateToPlate(double a1, double a2) const {
  return {FWinkelCos * a1 - FWinkelSin * a2, FWinkelSin * a1 + FWinkelCos * a2};
}

// Makes one entry per anchor in group order, with anchor numbers from 1. Edge index -1 marks a set
// that belongs to no edge.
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
  // Tension goes first because all later sets are copies of this one; a tension written afterwards
  // would not reach them.
  CalcTension(aLastKombination, *start);
  CalcTensionSustained(aLastKombination, *start);

  // Anchor numbers (from 1) whose slotted hole frees them from the shear along it.
  std::vector<int> slotY, slotZ;
  for (int i = 0; i < FDuebelGruppe->Count(); ++i) {
    if ((*FDuebelGruppe)[i]->IsSlottedHoleDirY()) slotY.push_back(i + 1);
    if ((*FDuebelGruppe)[i]->IsSlottedHoleDirZ()) slotZ.push_back(i + 1);
  }

  const auto addStartingSet = [&] {
    auto result = std::make_unique<calc::TLastfallResult>();
    auto set = std::make_unique<calc::TSchnittkraefte>();
    set->Assign(*start);
    result->FSchnittkraftList->Add(std::move(set));
    aLastKombination.FLastfallResultList->Add(std::move(result));
  };
  if (FCalcAsSchraubAnker) {
    CalcShearScrewAnchors(aLastKombination, *start, slotY, slotZ);
    // The search leaves no result when there is no shear or when no subset carries it. The
    // tensions must still be reported, so the starting set is stored alone.
    if (aLastKombination.FLastfallResultList->IsEmpty()) addStartingSet();
  } else {
    // The stored set itself is passed on, so the group's shear shares land in the result. It also
    // has to exist before AddEdgeCase, which appends to the first result.
    addStartingSet();
    CalcShearWithEdges(aLastKombination, *(*aLastKombination.FLastfallResultList->First()->FSchnittkraftList)[0],
                       slotY, slotZ);
  }

  // Converted once at the very end: the steps before compare and divide in mm and kN, and a second
  // pass would scale the values again.
  for (calc::TLastfallResult* r : *aLastKombination.FLastfallResultList)
    for (calc::TSchnittkraefte* s : *r->FSchnittkraftList) ConvertToParameterUnits(*s);
}

// Vy and Vz turn with the profile; Mx acts about the axis of that rotation and stays as it is.
TFreieDuebelCalc::TShear TFreieDuebelCalc::ShearLoads(const calc::TLastKombination& LK) const {
  const core::TPoint2D v = RotateToPlate(LK.CalcLoad(TLastfallItemType::litVy) * FScaleToKN,
                                         LK.CalcLoad(TLastfallItemType::litVz) * FScaleToKN);
  return {v.x, v.y, LK.CalcLoad(TLastfallItemType::litMx) * FScaleToKNM};
}

namespace {

bool Contains(const std::vector<int>& aList, int aValue) {
  return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

std::unique_ptr<calc::TSchnittkraefte> CopyOf(const calc::TSchnittkraefte& aSet) {
  auto copy = std::make_unique<calc::TSchnittkraefte>();
  copy->Assign(aSet);
  return copy;
}

std::unique_ptr<calc::TSchnittkraefte> EdgeSetOf(const calc::TSchnittkraefte& aSet, const TFreieDuebelEdge& aEdge) {
  auto S = CopyOf(aSet);
  S->SKType()->SetSKNachweisType(calc::TSKNachweisType::skEdge);
  S->SKType()->SetEdgeIndex(aEdge.Index());
  return S;
}

}  // namespace

// Spreads shear and torsion over the whole group first, then derives a copy per edge arrangement
// from it. A failure sets a flag but does not stop the edge sets, which start from whatever shares
// the group set then holds.
void TFreieDuebelCalc::CalcShearWithEdges(calc::TLastKombination& LK, calc::TSchnittkraefte& Set,
                                          const std::vector<int>& SlotY, const std::vector<int>& SlotZ) {
  const TShear shear = ShearLoads(LK);
  if (!FDefaultKombi->DistributeShear(FLastangriffspunkt, Set, shear.Vy, shear.Vz))
    Raise(TDuebelPlausibilityType::ptCalcSchnittkraftQuer);
  if (!FDefaultKombi->DistributeTorsion(Set, shear.Mx)) Raise(TDuebelPlausibilityType::ptCalcSchnittkraftQuer);

  for (const std::unique_ptr<TFreieDuebelEdge>& edge : FRaender) {
    const core::TPoint2D& n = edge->Normale();
    for (const std::unique_ptr<TFreieDuebelAnordnung>& A : edge->DuebelAnordnungen()) {
      // A fresh copy per arrangement, so that moving the shear to one front row does not affect
      // the next.
      const std::unique_ptr<calc::TSchnittkraefte> S = EdgeSetOf(Set, *edge);
      // Only the front row takes the shear towards the edge; the torsion shares stay those of
      // the whole group. An oblique edge's arrangement has no anchors of its own and keeps the
      // group's shares; a front row that cannot carry the shear would leave them stale.
      if (FRingspalt && !A->DistributeShear(FLastangriffspunkt, *S, shear.Vy, shear.Vz) && A->VRandIntList())
        Raise(TDuebelPlausibilityType::ptCalcSchnittkraftQuer);
      // Vy acts along plate x and Vz along plate y. For an edge along x, a slot in z therefore
      // frees the anchor perpendicular to the edge and a slot in y parallel to it. An oblique edge
      // keeps the flags of the group set.
      if (core::IsZero(n.x) || core::IsZero(n.y)) {
        const bool edgeAlongX = core::IsZero(n.x);
        for (calc::TSchnittkraft* f : *S) {
          const bool inY = Contains(SlotY, f->FDuebelIndex), inZ = Contains(SlotZ, f->FDuebelIndex);
          f->FIsSlottedHoleVertical = edgeAlongX ? inZ : inY;
          f->FIsSlottedHoleParallel = edgeAlongX ? inY : inZ;
        }
      }
      edge->AssignEdgeForces(*S, A->VRandIntList());
      // The near-edge share of the torsion needs the group's polar moment; without one the
      // torsion could not be distributed at all (flag 36), and there is nothing to share.
      const TFreieDuebelAnordnung& group = *FDefaultKombi;
      // The last argument is the part of Mx handed to the pair: with Mx = 2 kNm and a quarter of
      // IP on the side of this edge it is 0.5 kNm. These cases come before the plain edge set in
      // the result.
      if (FRandnahExtra && !core::IsZero(group.IP()))
        RandnahExtraCases(LK, *S, *edge, shear.Mx * (core::IsZero(n.y) ? group.IPy() : group.IPz()) / group.IP());
      AddEdgeCase(LK, *S);
    }
  }
}

// Takes the group's torsion share out of the forces perpendicular to the edge and puts t back as a
// couple on two anchors. The pair is the first two anchors marked FVollTragfaehig, or the single
// marked one with each suitable partner in turn. It works on a copy, because the caller still
// stores S unchanged.
void TFreieDuebelCalc::RandnahExtraCases(calc::TLastKombination& LK, const calc::TSchnittkraefte& S,
                                         const TFreieDuebelEdge& Edge, double t) const {
  const std::unique_ptr<calc::TSchnittkraefte> S2 = CopyOf(S);
  S2->SKType()->SetForRandnahOnly(true);
  const core::TPoint2D& n = Edge.Normale();
  int A = -1, B = -1;
  for (int i = 0; i < S2->Count(); ++i) {
    calc::TSchnittkraft& f = *(*S2)[i];
    // The torsion share projected on the edge normal is removed here, so that the couple added
    // below does not count it twice.
    f.FVsenkRand -= n.x * f.FVyiMx + n.y * f.FVziMx;
    if (f.FVollTragfaehig) {
      if (A < 0)
        A = i;
      else if (B < 0)
        B = i;
    }
  }
  // Without a marked anchor there is no pair to form, and without torsion nothing to move.
  if (A < 0 || core::IsZero(t)) return;
  if (B < 0) {
    const int sign = t > 0 ? 1 : -1;
    const double pA = (*S2)[A]->FAbstandP1;
    for (int k = 0; k < S2->Count(); ++k) {
      if (k == A) continue;
      const int order = core::CompareValue((*S2)[k]->FAbstandP1, pA, 0.001);
      // Partners level with A along the edge (within 0.001 mm) or on the side given by the sign of
      // t are kept. With t > 0 and A at 100 mm, partners at 100 and 200 pass and one at 0 is
      // skipped. On that side the couple adds a positive FVsenkRand to A.
      if (order != 0 && order != sign) continue;
      // Each partner starts from S2 again; otherwise the couples of earlier partners would add up.
      const std::unique_ptr<calc::TSchnittkraefte> S3 = CopyOf(*S2);
      DistributePairTorsion(*S3, A, k, t);
      AddEdgeCase(LK, *S3);
    }
  } else {
    DistributePairTorsion(*S2, A, B, t);
    AddEdgeCase(LK, *S2);
  }
}

void TFreieDuebelCalc::DistributePairTorsion(calc::TSchnittkraefte& Set, int A, int B, double t) {
  calc::TSchnittkraft* pair[] = {Set[A], Set[B]};
  double pm = 0, cm = 0;
  int np = 0, nc = 0;
  for (const calc::TSchnittkraft* f : pair) {
    // A slot leaves the anchor without resistance in that direction, so it counts neither in the
    // centre nor in g there. The means are divided only when at least one anchor is left.
    if (!f->FIsSlottedHoleVertical) pm += f->FAbstandP1, ++np;
    if (!f->FIsSlottedHoleParallel) cm += f->FAbstandRand, ++nc;
  }
  if (np > 0) pm /= np;
  if (nc > 0) cm /= nc;
  double g = 0;
  for (const calc::TSchnittkraft* f : pair) {
    if (!f->FIsSlottedHoleVertical) g += (f->FAbstandP1 - pm) * (f->FAbstandP1 - pm);
    if (!f->FIsSlottedHoleParallel) g += (f->FAbstandRand - cm) * (f->FAbstandRand - cm);
  }
  // Coinciding anchors, or slots that leave no lever arm, cannot take a couple; the set then stays
  // as it was.
  if (core::IsZero(g)) return;
  const double m = g / 1000;  // t in kNm, distances in mm: shares in kN
  for (calc::TSchnittkraft* f : pair) {
    if (!f->FIsSlottedHoleParallel) f->FVparRand -= t * (f->FAbstandRand - cm) / m;
    if (!f->FIsSlottedHoleVertical) f->FVsenkRand -= t * (f->FAbstandP1 - pm) / m;
  }
}

void TFreieDuebelCalc::AddEdgeCase(calc::TLastKombination& LK, const calc::TSchnittkraefte& S) {
  if (!TFreieDuebelEdge::IsLoaded(S)) return;
  LK.FLastfallResultList->First()->FSchnittkraftList->Add(CopyOf(S));
}

// Tries single anchors and pairs, then larger subsets only as long as nothing carries the shear.
// Each subset that carries it becomes a load-case result of its own.
void TFreieDuebelCalc::CalcShearScrewAnchors(calc::TLastKombination& LK, const calc::TSchnittkraefte& Set,
                                             const std::vector<int>& SlotY, const std::vector<int>& SlotZ) {
  // Reset before the early return, so that a combination without shear reports 0 and not the count
  // of the one before.
  FEvaluatedArrangements = 0;
  const TShear shear = ShearLoads(LK);
  if (core::IsZero(shear.Vy) && core::IsZero(shear.Vz) && core::IsZero(shear.Mx)) return;

  const int n = FDuebelGruppe->Count();
  TFreieDuebelAnordnung arrangement(FDuebelGruppe.get());
  std::vector<int> subset;
  int evaluated = 0;
  // Subsets in lexicographic order of their anchor indices.
  const auto evaluateAll = [&](int aSize) {
    subset.resize(static_cast<std::size_t>(aSize));
    for (int k = 0; k < aSize; ++k) subset[static_cast<std::size_t>(k)] = k;
    for (;;) {
      // The cap never cuts singles or pairs short, yet they use it up: 100 anchors spend 100 +
      // 4950 evaluations, which leaves 14950 for subsets of three.
      if (aSize > 2 && evaluated >= kMaxSubsetArrangements) return false;
      ++evaluated;
      arrangement.VyIntList().clear();
      arrangement.VzIntList().clear();
      for (int j : subset) {
        // The slot lists hold anchor numbers from 1, while the subset holds indices from 0.
        if (!Contains(SlotY, j + 1)) arrangement.VyIntList().push_back(j);
        if (!Contains(SlotZ, j + 1)) arrangement.VzIntList().push_back(j);
      }
      EvaluateArrangement(LK, Set, arrangement, shear);
      // Finds the rightmost position not yet at its highest index, raises it and resets those
      // after it. With n = 4 and pairs, {0, 3} has its second place at the limit of 3, so the
      // first rises to 1 and the next pair is {1, 2}.
      int k = aSize - 1;
      while (k >= 0 && subset[static_cast<std::size_t>(k)] == n - aSize + k) --k;
      if (k < 0) return true;
      ++subset[static_cast<std::size_t>(k)];
      for (int j = k + 1; j < aSize; ++j) subset[static_cast<std::size_t>(j)] = subset[static_cast<std::size_t>(j - 1)] + 1;
    }
  };
  // Pairs are looked at even when single anchors carry the shear already.
  for (int size = 1; size <= n; ++size) {
    // A size is always entered whole, so once one triple carries the shear the other triples are
    // still tried, up to the cap, but no subsets of four.
    if (size > 2 && (!LK.FLastfallResultList->IsEmpty() || size > kMaxSubsetSize)) break;
    if (!evaluateAll(size)) break;
  }
  FEvaluatedArrangements = evaluated;
  if (LK.FLastfallResultList->IsEmpty()) Raise(TDuebelPlausibilityType::ptCalcSchnittkraftQuer);
}

void TFreieDuebelCalc::EvaluateArrangement(calc::TLastKombination& LK, const calc::TSchnittkraefte& Set,
                                           TFreieDuebelAnordnung& Arrangement, const TShear& aShear) const {
  // The arrangement object is reused with new index lists, so its derived values have to be
  // renewed before it distributes anything.
  Arrangement.Update();
  std::unique_ptr<calc::TSchnittkraefte> S = CopyOf(Set);
  // A subset that cannot carry the load is dropped without a flag, as another may; the caller
  // raises one only when all fail.
  if (!Arrangement.DistributeShear(FLastangriffspunkt, *S, aShear.Vy, aShear.Vz) ||
      !Arrangement.DistributeTorsion(*S, aShear.Mx))
    return;
  auto result = std::make_unique<calc::TLastfallResult>();
  // Numbered from 1 by success, not by subset: the third subset that carries the load gets 3.
  result->SetKombinationsindex(LK.FLastfallResultList->Count() + 1);
  const calc::TSchnittkraefte& first = *result->FSchnittkraftList->Add(std::move(S));
  // Every edge set is kept, loaded or not: the design checks look at each subset as a whole.
  for (const std::unique_ptr<TFreieDuebelEdge>& edge : FRaender) {
    // Copied from the set with this subset's shares, so the edge forces rest on these and not on
    // those of the whole group.
    std::unique_ptr<calc::TSchnittkraefte> E = EdgeSetOf(first, *edge);
    edge->AssignEdgeForces(*E, core::IsZero(edge->Normale().x) ? &Arrangement.VzIntList() : &Arrangement.VyIntList());
    result->FSchnittkraftList->Add(std::move(E));
  }
  LK.FLastfallResultList->Add(std::move(result));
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
    // With a lever arm of 0.04 m, a shear of 10 kN along plate y lowers My by 0.4 kNm; the same
    // shear along plate x raises Mz by 0.4 kNm.
    My -= FHebelQuerkraft * v.y;
    Mz += FHebelQuerkraft * v.x;
  }

  TAP& ap = *FAP;
  // The plate model is shared with the sustained calculation and keeps its loads, so all three are
  // set anew each time.
  ap.SetN(N);
  ap.SetMy(My);
  ap.SetMz(Mz);
  // Anything but 0 means no solution: the tensions stay as NewSchnittkraefte left them, and the
  // shear is still calculated.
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
  // The plate model answers in cm, and the factor 10 gives the mm that ConvertToParameterUnits
  // expects.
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
  // The concrete takes what the anchors leave over: with N = 10 kN and anchor forces adding up to
  // 35 kN it is -25 kN, a compression.
  aSet.SetBetonkraft(N - sum);
}

// Has to follow CalcTension, because it solves the same plate model again and replaces the state
// that CalcTension reads its centroids and neutral axis from. Here the moments get no share from
// the shear's lever arm.
void TFreieDuebelCalc::CalcTensionSustained(const calc::TLastKombination& aLastKombination,
                                            calc::TSchnittkraefte& aSet) {
  const double N = aLastKombination.CalcLoad(TLastfallItemType::litN_sus) * FScaleToKN;
  const core::TPoint2D m = RotateToPlate(aLastKombination.CalcLoad(TLastfallItemType::litMy_sus) * FScaleToKNM,
                                         aLastKombination.CalcLoad(TLastfallItemType::litMz_sus) * FScaleToKNM);
  // With no sustained load the tensions are plainly zero, and the solver is not run.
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

// Divides by the factors that brought the input in: with inches 25.4 mm become 1, and with lbf 1
// kN becomes about 224.8.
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
