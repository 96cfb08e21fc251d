// The ACI 318 verification steps in shear: steel (with its seismic forms and the lever arm),
// concrete breakout towards an edge per row (row-wise for the Li classes), pry-out of single
// anchors and groups, the pruning of a redundant pry-out result and the tension-shear
// interaction. Values are in the unit system of the call (kN, mm or lbf, in).

#include "engines/aci318/calc_aci318.h"
#include "engines/aci318/calc_aci318_steps.h"
#include "engines/common/calc_li_helper.h"

#include "core/base/tolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engines::aci318 {

using calc::TSchnittkraefte;
using calc::TSchnittkraft;

// Each edition suffix is pasted into the class names, so one list serves three editions. The
// entries are positional and have to follow the member order of TShearClassesACI318. The Li edge
// classes and the lever arm are separate arguments because the 2008 edition fills those slots
// differently.
#define ACI318_SHEAR_CLASSES(Ed, EdgeLi, EdgeLiSeismic, LeverArm)                                        \
  TShearClassesACI318 {                                                                                  \
    &calc::TSteelFailureShear_ACI318_##Ed::StaticClass(),                                                \
        &calc::TSteelFailure_Mechanic_SeismicShear_ACI318_##Ed::StaticClass(),                           \
        &calc::TSteelFailure_Adhesive_SeismicShear_ACI318_##Ed::StaticClass(), LeverArm,                 \
        &calc::TConcreteEdgeFailure_ACI318_##Ed::StaticClass(),                                          \
        &calc::TConcreteEdgeFailure_Seismic_ACI318_##Ed::StaticClass(), &EdgeLi::StaticClass(),         \
        &EdgeLiSeismic::StaticClass(), &calc::TPryoutFailure_Anchor_Mechanical_ACI318_##Ed::StaticClass(), \
        &calc::TPryoutFailure_Anchor_Mechanical_Seismic_ACI318_##Ed::StaticClass(),                      \
        &calc::TPryoutFailure_Group_Mechanical_ACI318_##Ed::StaticClass(),                               \
        &calc::TPryoutFailure_Group_Mechanical_Seismic_ACI318_##Ed::StaticClass(),                       \
        &calc::TPryoutFailure_Anchor_Adhesive_ACI318_##Ed::StaticClass(),                                \
        &calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_##Ed::StaticClass(),                        \
        &calc::TPryoutFailure_Group_Adhesive_ACI318_##Ed::StaticClass(),                                 \
        &calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_##Ed::StaticClass(),                         \
        &calc::TInteraktionACI318::StaticClass(), &calc::TInteraktionSeismicACI318::StaticClass()        \
  }

// Maps an edition to its set of verification classes. The tables are function-local statics, built
// when control first reaches them, so the returned reference stays valid after the call and
// callers can keep pointers into it.
const TShearClassesACI318& ShearClassesACI318(TEditionACI318 aEdition) {
  // 2008 puts its ordinary edge classes into the Li slots, so those slots can be used without a
  // null test. The lever arm slot is null and has to be tested before use.
  static const TShearClassesACI318 k08 = ACI318_SHEAR_CLASSES(
      08, calc::TConcreteEdgeFailure_ACI318_08, calc::TConcreteEdgeFailure_Seismic_ACI318_08, nullptr);
  static const TShearClassesACI318 k11 =
      ACI318_SHEAR_CLASSES(11, calc::TConcreteEdgeFailure_Li_ACI318_11, calc::TConcreteEdgeFailure_Li_Seismic_ACI318_11,
                           &calc::TSteelFailureLeverArmShear_ACI318_11::StaticClass());
  static const TShearClassesACI318 k14 =
      ACI318_SHEAR_CLASSES(14, calc::TConcreteEdgeFailure_Li_ACI318_14, calc::TConcreteEdgeFailure_Li_Seismic_ACI318_14,
                           &calc::TSteelFailureLeverArmShear_ACI318_14::StaticClass());
  switch (aEdition) {
    case TEditionACI318::ed2008: return k08;
    case TEditionACI318::ed2011: return k11;
    case TEditionACI318::ed2014: return k14;
  }
  // Reached only with an enum value that has no case above; a new edition needs both a table and a
  // case.
  throw std::invalid_argument("unknown ACI 318 edition");
}

#undef ACI318_SHEAR_CLASSES

// Reduces the candidates of one verification to a single entry of the current result list. The
// last entry after sorting is taken as governing, so the list has to carry a comparer that puts
// the decisive candidate at the end. An empty list adds no entry.
void TCustomCalcACI318::AddGoverning(calc::TNachweisList& aLocal, const calc::TNachweisClassInfo& aClass) {
  if (aLocal.IsEmpty()) return;
  aLocal.Sort();
  FCurNachweisList->AddNew(aClass)->Assign(*aLocal.Last());
}

// --- the blocks ---

void TCustomCalcACI318::CalcStaticShear(const TSchnittkraefte& aSet, const calc::TSchnittkraftList& aForces) {
  CalcSteelFailureShear(aSet);
  CalcSteelFailureLeverArmShear(aSet);
  CalcConcreteEdgeFailure(aForces);
  CalcPryoutFailureAnchor(aSet);
  CalcPryoutFailureGroup(aSet);
}

// Mirrors the static block without the lever arm step. As there, the edge check takes the whole
// list of force sets, while the other steps take the one set passed beside it.
void TCustomCalcACI318::CalcSeismicShear(const TSchnittkraefte& aSet, const calc::TSchnittkraftList& aForces) {
  CalcSteelFailureSeismicShear(aSet);
  CalcConcreteEdgeFailureSeismic(aForces);
  CalcPryoutFailureAnchorSeismic(aSet);
  CalcPryoutFailureGroupSeismic(aSet);
}

// --- steel ---

void TCustomCalcACI318::CalcSteelFailureShear(const TSchnittkraefte& aSet) { CalcSteelShear(aSet, false); }
void TCustomCalcACI318::CalcSteelFailureSeismicShear(const TSchnittkraefte& aSet) { CalcSteelShear(aSet, true); }

// Compares the largest shear force of any one anchor with the steel strength of one anchor. The
// seismic reduction depends on the anchor type: adhesive anchors multiply V_sa by a factor,
// mechanical ones replace V_sa by their own seismic value.
void TCustomCalcACI318::CalcSteelShear(const TSchnittkraefte& aSet, bool aSeismic) {
  const auto* mechanic = dynamic_cast<const calc::TCalcDuebelACI318_Mechanic*>(FDuebel);
  const auto* adhesive = dynamic_cast<const calc::TCalcDuebelACI318_Adhesive*>(FDuebel);
  // The adhesive type is asked first; a seismic check of an anchor that is not adhesive gets the
  // mechanical class.
  const calc::TNachweisClassInfo& cls = !aSeismic ? *FShear.SteelShear
                                        : adhesive ? *FShear.SteelSeismicShearAdhesive
                                                   : *FShear.SteelSeismicShearMechanical;
  auto& v = AddVerification<calc::TSteelFailureShear_ACI318>(cls);
  for (const TSchnittkraft* s : aSet) v.FV_ua = std::max(v.FV_ua, s->V());
  // Without a relevant shear force the entry stays in the result list with its load, but without
  // strength and utilisation.
  if (!(v.FV_ua > kLoadLimit)) return;
  const TFactorsACI318 f = Factors();
  v.FV_sa = FDuebel->FV_sa;
  v.FPhi = f.GetPhiSteelShear();
  v.Fgrout = f.GetGroutFactor();
  double factor = 1.0;
  if (!aSeismic) {
    v.FLoadFactor = Parameter().FLoads->FLoadFactors;
  } else {
    if (adhesive) {
      // The unchecked cast relies on the class chosen above: the same adhesive and aSeismic
      // conditions selected the adhesive seismic class. Changing one selection without the other
      // would make this cast invalid.
      auto& s = static_cast<calc::TSteelFailure_Adhesive_SeismicShear_ACI318&>(v);
      s.FAlpha_V_seis = adhesive->FAlpha_v_seis;
      factor = s.FAlpha_V_seis;
    } else if (mechanic) {
      // The seismic strength takes the place of V_sa in the record, so factor stays 1.0 here and
      // the reduction is not applied twice.
      v.FV_sa = mechanic->FV_eq;
    }
    // ACI 318-08 D.3.3.3: 0.75 phi in the high seismic design categories, as in tension.
    if (FEdition == TEditionACI318::ed2008) v.FPhi *= f.GetSeismicStrengthFactor();
  }
  // For adhesive anchors the recorded V_sa stays unreduced and the seismic factor enters only
  // here. With V_sa = 50, factor 0.8, phi 0.6 and grout factor 1.0 the capacity is 24.
  v.FCapacity = v.FV_sa * factor * v.FPhi * v.Fgrout;
  TFactorsACI318::SetUtilisation(v, v.FV_ua);
}

namespace {

// Selects the mounting kinds for which bending of the anchor is considered at all. A grout pad,
// dbtUnterfuetterung, passes here but still has to exceed the thickness limits in the caller.
bool HasLeverArm(model::TDuebelBiegungType aKind) {
  using model::TDuebelBiegungType;
  return aKind == TDuebelBiegungType::dbtUnterfuetterung || aKind == TDuebelBiegungType::dbtAbstandOhneKlemmung ||
         aKind == TDuebelBiegungType::dbtAbstandMitKlemmung || aKind == TDuebelBiegungType::dbtOhneUnterfuetterung ||
         aKind == TDuebelBiegungType::dbtBiegung;
}

}  // namespace

// Checks each anchor on its own, because tension uses up part of the bending strength and both
// forces differ from anchor to anchor. The worst result goes into the current list through
// AddGoverning.
void TCustomCalcACI318::CalcSteelFailureLeverArmShear(const TSchnittkraefte& aSet) {
  if (!FShear.LeverArm) return;  // ACI 318-08 has no such verification
  const calc::TCalcParameterAnchorGroup& group = *CalcParameter().FGeometry->FAnchorGroup;
  if (!HasLeverArm(group.FDuebelBiegung)) return;
  const TFactorsACI318 f = Factors();
  const bool metric = f.IsMetric();
  const double da = FDuebel->Fd;
  if (group.FDuebelBiegung == model::TDuebelBiegungType::dbtUnterfuetterung) {
    // A grout pad counts only above 3 mm, or 1/8 in in imperial calculations (lengths in in).
    const double threshold = metric ? 3.0 : 0.125;
    // Both limits have to be exceeded. For a 16 mm anchor half the diameter is 8 mm: a pad of 5 mm
    // is above 3 mm but gives no lever arm check, a pad of 10 mm does.
    if (!(group.FMountingDistance > threshold && group.FMountingDistance > 0.5 * da)) return;
  }
  calc::TNachweisList local(std::make_shared<calc::TNachweisComparer>());
  bool notPossible = false;
  for (const TSchnittkraft* a : aSet) {
    // The entry joins the local list before the load is tested, so an unloaded anchor leaves a
    // candidate not marked as performed. The local list is therefore empty only if the set has no
    // anchors.
    auto* v = dynamic_cast<calc::TSteelFailureLeverArmShear_ACI318*>(local.AddNew(*FShear.LeverArm));
    v->FUnitSystem = Parameter().FUnitSystem;
    v->FV_ua = a->V();
    if (!(v->FV_ua > kLoadLimit)) continue;
    v->FNachweisGefuehrt = true;
    v->FLoadFactor = Parameter().FLoads->FLoadFactors;
    v->Fd = da;
    v->Ffu = FDuebel->Ffu;
    // In metric calculations 1e-6 turns N mm into kN m, which fits the lever arm divided by 1000
    // below and yields V_sa in kN. Imperial values need no conversion.
    v->FMs0 = common::M0Rks(da, v->Ffu) * (metric ? 1e-6 : 1.0);
    v->FN_ua = a->FN;
    v->FN_sa = FDuebel->FN_sa;
    v->FPhi_Tension = f.GetPhiSteelTension();
    // Starting from infinity sends a zero tension strength into the branch for exceeded tension
    // below, without a division by zero.
    double ratio = std::numeric_limits<double>::infinity();
    if (core::IsZero(v->FN_sa * v->FPhi_Tension)) {
      SetHasError(true);
      v->FCapacityTension = 0.0;
    } else {
      v->FCapacityTension = v->FN_sa * v->FPhi_Tension;
      // The sign of the axial force is dropped, so a force in either direction reduces the bending
      // strength.
      ratio = std::abs(v->FN_ua) / v->FCapacityTension;
    }
    v->FPhi = f.GetPhiSteelShear();
    v->FAlphaM = group.FAlphaM;
    v->Fe = GetHebelarm(da);
    // A ratio of exactly 1.0 does not enter here; it continues with M_s = 0 and ends with a
    // capacity of zero.
    if (ratio > 1.0) {
      // The tension alone exceeds the steel: no bending strength is left.
      v->FMs = v->FV_sa = v->FCapacity = 0.0;
      v->FEta = std::numeric_limits<double>::infinity();
      continue;
    }
    // With N_ua = 20 and a tension capacity of 50 the ratio is 0.4, so 60 % of M_s0 remains.
    v->FMs = (1.0 - ratio) * v->FMs0;
    // Metric example: alpha_M = 2, M_s = 0.06 kN m and e = 30 mm give 2 * 0.06 / 0.03 = 4 kN. A
    // lever arm that is not positive gives zero instead of a division.
    v->FV_sa = v->Fe > 0.0 ? v->FAlphaM * v->FMs / (metric ? v->Fe / 1000.0 : v->Fe) : 0.0;
    v->FCapacity = v->FPhi * v->FV_sa;
    if (!v->HasCapacity()) {
      // No strength to compare with: the verification is not possible, not passed.
      SetHasError(true);
      notPossible = true;
    }
    TFactorsACI318::SetUtilisation(*v, std::abs(v->FV_ua));
  }
  AddGoverning(local, *FShear.LeverArm);
  // Reported after the loop, so the message appears once however many anchors are affected.
  if (notPossible)
    AddError("Not possible: the steel strength in shear with lever arm V_sa is zero for this anchor.");
}

// --- concrete breakout towards an edge ---

void TCustomCalcACI318::CalcConcreteEdgeFailure(const calc::TSchnittkraftList& aForces) { CalcEdge(aForces, false); }
void TCustomCalcACI318::CalcConcreteEdgeFailureSeismic(const calc::TSchnittkraftList& aForces) {
  CalcEdge(aForces, true);
}

// Fills one edge record for one row or group of anchors. The steps build on each other: the
// geometry fixes c_a1, from which V_b, A_Vc0 and the psi factors follow, and the load angle has to
// be known before the capacity. aShear and aMoreRows are used only for the load transfer.
void TCustomCalcACI318::CalcEdgeRow(const TSchnittkraefte& aShear, const TSchnittkraefte& aEdge,
                                    TSchnittkraefte& aRow, bool aTransfer, bool aMoreRows,
                                    calc::TCustomConcreteEdgeFailure_ACI318& v, bool aSeismic) const {
  const TFactorsACI318 f = Factors();
  const calc::TCalcParameterMember& member = *CalcParameter().FGeometry->FMember;
  v.FUnitSystem = Parameter().FUnitSystem;
  // These indices come from the whole edge set, whereas the governing anchors stored below are
  // those of the row alone.
  for (const TSchnittkraft* s : aEdge)
    if (s->FVollTragfaehig) v.FVollTragendeDuebelIndizes->Add(s->FDuebelIndex);
  v.FEdgeIndex = aRow.SKType()->EdgeIndex();
  // The count is held in eight bits; without the cap a row of 256 anchors would be stored as 0.
  if (!aSeismic) v.fn = static_cast<std::uint8_t>(std::min(aRow.Count(), 255));
  // Geometry: the projected area of the row along its edge, cut at the edge's ends.
  const calc::TCalcEdge& edge = *(*member.FEdges)[v.FEdgeIndex];
  const double length = member.EdgeStart(edge).Distance(member.EdgeEnd(edge));
  v.FMassgebendeDuebelIndizes->Clear();
  for (const TSchnittkraft* a : aRow) v.FMassgebendeDuebelIndizes->Add(a->FDuebelIndex);
  double cLeft = 0.0, cRight = 0.0, c1max = 0.0;
  bool narrow = false;
  // Also sets the two side distances, c1max and the narrow flag, which the next lines need. In the
  // narrow case, sides of 150 and 120, a thickness of 200 and a largest spacing of 300 give c_a1 =
  // max(100, 133.3, 100) = 133.3.
  v.FA_Vc = Calc_Acv_EdgeFailure(aRow, length, cLeft, cRight, c1max, narrow);
  // A narrow thin member: c_a1 from the edge distances, the thickness and the spacing.
  v.Fc_a1 = narrow ? std::max({std::max(cLeft, cRight) / 1.5, member.FThickness / 1.5, GetSmax(aRow, c1max) / 3.0})
                   : c1max;
  v.Fc_a2 = std::min(cLeft, cRight);
  v.FNachweisGefuehrt = true;
  // Has to run before the summation below, which reads the perpendicular and parallel components
  // of the row's anchors.
  if (aTransfer) UebertrageSenkrechteLasten(aShear, aRow, aMoreRows);
  // The load and its angle to the perpendicular of the edge.
  double perpendicular = 0.0, parallel = 0.0;
  for (const TSchnittkraft* a : aRow) {
    perpendicular += a->FVsenkRand;
    parallel += a->FVparRand;
  }
  // A perpendicular sum of 3 and a parallel sum of 4 give about 53.1 degrees and a load of 5. A
  // negative perpendicular sum makes the angle negative, which leaves the capacity unchanged
  // because sine and cosine are squared there. The separate branch avoids dividing by zero for a
  // purely parallel load.
  if (perpendicular != 0.0) v.FAlpha_V = std::atan(std::abs(parallel) / perpendicular);
  else v.FAlpha_V = parallel != 0.0 ? std::numbers::pi / 2.0 : 0.0;
  v.FV_ua = std::hypot(parallel, perpendicular);
  v.Fd = FDuebel->Fd;
  v.Fh_ef = std::min(FEinschraubtiefe, 8.0 * v.Fd);  // load-bearing length l_e
  v.Ff_c = f.Get_f_c();
  const TFactorsACI318::TVb vb = f.Get_V_b(v.Fh_ef, v.Fd, v.Ff_c, v.Fc_a1);
  v.FV_b = vb.V_b * Newton(f.IsMetric());
  v.Fk1 = vb.k1;
  v.Flambda = vb.lambda;
  // Only the records of the 2011 and 2014 editions have a k2 field; for others the cast yields
  // null and the value is not kept.
  if (auto* e = dynamic_cast<calc::TCustomConcreteEdgeFailure_ACI318_11_14*>(&v)) e->Fk2 = vb.k2;
  // This is the area of an undisturbed breakout body, 3 c_a1 wide and 1.5 c_a1 deep: c_a1 = 100
  // gives 45000.
  v.FA_Vc0 = 4.5 * v.Fc_a1 * v.Fc_a1;
  v.FPsi_ecV = TFactorsACI318::Get_psi_ec_V(aRow, v);
  v.FPsi_edV = TFactorsACI318::Get_psi_ed_V(v.Fc_a2, v.Fc_a1);
  v.FPsi_hV = TFactorsACI318::Get_psi_h_V(v.Fc_a1, member.FThickness);
  v.FPsi_cV = f.Get_psi_c_V();
  // A zero reference area gives zero strength here, and the capacity below then becomes zero
  // without a division.
  v.FV_cb = v.FA_Vc0 > 0.0 ? v.FA_Vc / v.FA_Vc0 * v.FPsi_ecV * v.FPsi_edV * v.FPsi_cV * v.FPsi_hV * v.FV_b : 0.0;
  if (!aSeismic) v.FLoadFactor = Parameter().FLoads->FLoadFactors;
  v.FPhi = FDuebel->Get_phi_Concrete_Shear(Parameter().FLoads->FLoadFactors,
                                           Parameter().FMaterial->FReinforcementShear);
  // ACI 318-08 D.3.3.3: 0.75 phi in the high seismic design categories, as in tension.
  if (aSeismic && FEdition == TEditionACI318::ed2008) v.FPhi *= f.GetSeismicStrengthFactor();
  // Parallel to the edge the capacity is twice the perpendicular one taken with psi_ed,V = 1.0
  // (ACI 318-14 17.5.2.1 (c), -11/-08 D.6.2.1 (c)), elliptic in between.
  const double phiV = v.FPhi * v.FV_cb;
  // Dividing by psi_ed,V takes the side edge influence out again: 10 / 0.8 = 12.5, hence 25
  // parallel to the edge after doubling.
  const double phiVParallel = v.FPsi_edV > 0.0 ? phiV / v.FPsi_edV : 0.0;
  // With these numbers the capacity is 10 at 0 degrees, about 13.1 at 45 degrees and 25 at 90
  // degrees.
  v.FCapacity = phiV > 0.0 ? 1.0 / std::hypot(std::cos(v.FAlpha_V) / phiV,
                                              std::sin(v.FAlpha_V) / (2.0 * phiVParallel))
                           : 0.0;
  TFactorsACI318::SetUtilisation(v, std::abs(v.FV_ua));
}

// Checks each row of each edge and reports one governing result over all edges. The rows come from
// splitting the shear set by edge distance, and each may receive transferred loads.
void TCustomCalcACI318::CalcEdge(const calc::TSchnittkraftList& aForces, bool aSeismic) {
  if (Parameter().FProofs->FDoNotEvaluateConcreteShear) return;
  const calc::TNachweisClassInfo& cls = aSeismic ? *FShear.EdgeSeismic : *FShear.Edge;
  // Static rows are owned by the combination's edge list, seismic ones by the local list.
  calc::TNachweisList local(std::make_shared<calc::TNachweisComparer>(), aSeismic);
  for (const TSchnittkraefte* edge : aForces) {
    // The list may hold force sets of other kinds; only those belonging to an edge are used.
    if (edge->SKType()->SKNachweisType() != calc::TSKNachweisType::skEdge) continue;
    const std::unique_ptr<TSchnittkraefte> shear = GetSchnittkraefteQuer(*edge);
    calc::TSchnittkraftList rows;
    SplitRowsByEdgeDistance(*shear, rows);
    for (TSchnittkraefte* row : rows) {
      std::unique_ptr<calc::TCustomNachweis> created = cls.Create();
      auto& v = dynamic_cast<calc::TCustomConcreteEdgeFailure_ACI318&>(*created);
      CalcEdgeRow(*shear, *edge, *row, true, rows.Count() > 1, v, aSeismic);
      // The raw pointer is added before ownership moves on, since created is empty afterwards. In
      // a seismic run the local list deletes its entries, so release prevents a second deletion.
      // In a static run the edge list becomes the owner and keeps the record alive for
      // AddGoverning below.
      local.Add(created.get());
      if (aSeismic) created.release();
      else FCurrentBetonkantenList->Add(std::move(created));
    }
  }
  AddGoverning(local, cls);
}

// Differs from CalcEdge in dividing rows further into groups with overlapping breakout cones and
// in moving no loads between rows.
void TCustomCalcACI318::CalcEdgeLi(const calc::TSchnittkraftList& aForces, bool aSeismic) {
  if (Parameter().FProofs->FDoNotEvaluateConcreteShear) return;
  const calc::TNachweisClassInfo& cls = aSeismic ? *FShear.EdgeLiSeismic : *FShear.EdgeLi;
  // Not owning in either design situation, because static and seismic records alike are handed to
  // the combination's edge list.
  calc::TNachweisList local(std::make_shared<calc::TNachweisComparer>(), false);
  for (const TSchnittkraefte* edge : aForces) {
    if (edge->SKType()->SKNachweisType() != calc::TSKNachweisType::skEdge) continue;
    const std::unique_ptr<TSchnittkraefte> shear = GetSchnittkraefteQuer(*edge);
    calc::TSchnittkraftList rows;
    common::SplitEdgeRows(*shear, CalcParameter(), rows);
    for (const TSchnittkraefte* row : rows) {
      calc::TSchnittkraftList groups;
      SplitOverlappingEdgeCones(*row, groups);
      for (TSchnittkraefte* group : groups) {
        std::unique_ptr<calc::TCustomNachweis> created = cls.Create();
        auto& v = dynamic_cast<calc::TCustomConcreteEdgeFailure_ACI318&>(*created);
        // Without transfer each group is checked for the loads of its own anchors, so the flag for
        // further rows has no effect.
        CalcEdgeRow(*shear, *edge, *group, false, false, v, false);  // both slots set n and the load factors
        local.Add(created.get());
        FCurrentBetonkantenList->Add(std::move(created));
      }
    }
  }
  AddGoverning(local, cls);
}

// --- pry-out ---

double TCustomCalcACI318::Get_k_cp(double aHef) const { return FDuebel->Get_k_cp(aHef); }

// Fills the concrete fields shared by the single anchor and group records and returns the nominal
// breakout strength, without eccentricity, k_cp or phi. It also stores k_cp and phi, so callers
// have to run it before they form the capacity.
double TCustomCalcACI318::FillPryoutConcrete(const TSchnittkraefte& aCone, calc::TCustomPryoutFailure_ACI318& v,
                                             double aHef, double aA_Nc, double aSide) const {
  const TFactorsACI318 f = Factors();
  v.Fk_c = f.Get_k_c();
  v.Ff_c = f.Get_f_c();
  v.Fh_ef = aHef;
  // k_cp by the anchor's embedment depth, also that of a bond part (h_ef,Na): a narrow member
  // reduces the depth of the breakout body only.
  v.Fk_cp = Get_k_cp(FEinschraubtiefe);
  v.FLambda_c = f.Get_lambda_a(true);
  // Depth enters with the power 1.5: a depth of 100 contributes a factor of 1000, a depth of 50
  // only about 354.
  v.FN_b = v.Fk_c * v.FLambda_c * std::sqrt(v.Ff_c) * std::pow(aHef, 1.5) * Newton(f.IsMetric());
  v.FA_Nc = aA_Nc;
  v.FA_Nc0 = aSide * aSide;
  v.Fcamin = Get_c_a_min(aCone);
  v.Fpsi_edN = TFactorsACI318::Get_psi_ed_N(v.Fcamin, 1.5 * aHef);
  v.Fpsi_cN = TFactorsACI318::Get_psi_c_N();
  // The splitting terms use the full embedment depth, while the edge factor above uses the
  // possibly reduced depth aHef.
  v.Fcac = f.Get_c_ac(MemberThickness(), FEinschraubtiefe);
  v.Fpsi_cpN = f.Get_psi_cp_N(v.Fcac, v.Fcamin, FEinschraubtiefe);
  v.Fphi = f.GetPhiConcreteShear();
  // For a depth of 100 the side is 300 and A_Nc0 is 90000, so a projected area of 135000 gives a
  // ratio of 1.5. A zero side length returns zero strength.
  return v.FA_Nc0 > 0.0 ? v.FA_Nc / v.FA_Nc0 * v.Fpsi_edN * v.Fpsi_cN * v.Fpsi_cpN * v.FN_b : 0.0;
}

namespace {

// The seismic factor of a pry-out verification, whichever field its class names it with.
void SetPryoutSeismic(calc::TCustomPryoutFailure_ACI318& v, double aFactor) {
  // The casts only record the factor; the capacity is multiplied by it in the callers. A record
  // matching none of these types is left as it is, so a new seismic class needs its own line here
  // for its factor to show.
  if (auto* s = dynamic_cast<calc::TCustomPryoutFailure_Anchor_Mechanical_Seismic_ACI318*>(&v)) s->Fphi_Seismic = aFactor;
  if (auto* s = dynamic_cast<calc::TCustomPryoutFailure_Group_Mechanical_Seismic_ACI318*>(&v)) s->Fphi_Seismic = aFactor;
  if (auto* s = dynamic_cast<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08*>(&v)) s->FPsi_Seismic = aFactor;
  if (auto* s = dynamic_cast<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08*>(&v)) s->FPhi_Seismic = aFactor;
  if (auto* s = dynamic_cast<calc::TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14*>(&v))
    s->FPhi_Seismic = aFactor;
  if (auto* s = dynamic_cast<calc::TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14*>(&v))
    s->FPhi_Seismic = aFactor;
}

}  // namespace

// Checks groups of anchors whose breakout bodies interact, each for its resultant shear.
// PryoutStrength supplies the governing strength, so concrete and bond share the same path.
void TCustomCalcACI318::CalcPryoutGroup(const TSchnittkraefte& aSet, bool aSeismic) {
  const TFactorsACI318 f = Factors();
  const bool adhesive = IsAdhesiveCalc();
  const calc::TNachweisClassInfo& cls =
      adhesive ? (aSeismic ? *FShear.PryoutGroupAdhesiveSeismic : *FShear.PryoutGroupAdhesive)
               : (aSeismic ? *FShear.PryoutGroupMechanicalSeismic : *FShear.PryoutGroupMechanical);
  // Grouping uses three times the full embedment depth, whereas inside the callback areas and
  // eccentricity use the depth of the individual group.
  ForEachGroup<calc::TCustomPryoutFailure_Group_ACI318>(
      aSet, 3.0 * FEinschraubtiefe, cls, [&](const TSchnittkraefte& g, calc::TCustomPryoutFailure_Group_ACI318& v) {
        double vy = 0.0, vz = 0.0;
        for (const TSchnittkraft* s : g) {
          vy += s->Vy();
          vz += s->Vz();
        }
        // Components are added with their signs, so opposing shears cancel: +5 and -5 in y leave
        // no load on the group. CalcPryoutAnchor deals with such sets anchor by anchor.
        v.FV_ua = std::hypot(vy, vz);
        // Leaves only the callback for this group; it does not end the whole verification.
        if (!(v.FV_ua > kLoadLimit)) return;
        const double hef = Get_h_ef_Group(g);
        v.FPsi_ecN = TFactorsACI318::Get_psi_ec_Shear(g, 3.0 * hef);
        // The eccentricity is multiplied in here because the shared helper leaves it out. The call
        // also sets the k_cp and phi needed further down.
        v.FN_cbg = FillPryoutConcrete(g, v, hef, Calc_Acn_ProjectedArea(g, 3.0 * hef), 3.0 * hef) * v.FPsi_ecN;
        const double n = PryoutStrength(aSet, g, nullptr, v, v.FN_cbg, aSeismic);
        if (!adhesive || FEdition != TEditionACI318::ed2008) v.FN_cpg = n;  // 2008 adhesive: not kept
        v.FV_cpg = v.Fk_cp * n;
        const double seismic = aSeismic ? f.GetSeismicShearFactor() : 1.0;
        if (aSeismic) SetPryoutSeismic(v, seismic);
        // With n = 40, k_cp = 2, phi = 0.7 and a seismic factor of 0.75 the capacity is 0.7 * 0.75
        // * 80 = 42.
        v.FCapacity = v.Fphi * seismic * v.FV_cpg;
        TFactorsACI318::SetUtilisation(v, v.FV_ua);
      });
}

void TCustomCalcACI318::CalcPryoutAnchor(const TSchnittkraefte& aSet, bool aSeismic) {
  // Single anchors are checked only if the set reports alternating shear, where the resultant of a
  // group can hide the load on its anchors.
  if (!aSet.GetIsShearAlternating()) return;
  const TFactorsACI318 f = Factors();
  const bool adhesive = IsAdhesiveCalc();
  const calc::TNachweisClassInfo& cls =
      adhesive ? (aSeismic ? *FShear.PryoutAnchorAdhesiveSeismic : *FShear.PryoutAnchorAdhesive)
               : (aSeismic ? *FShear.PryoutAnchorMechanicalSeismic : *FShear.PryoutAnchorMechanical);
  calc::TNachweisList local(std::make_shared<calc::TNachweisComparer>());
  // One depth is determined for the whole set and applied to each of its anchors.
  const double hef = Get_h_ef_Group(aSet);
  for (const TSchnittkraft* a : aSet) {
    auto* v = dynamic_cast<calc::TCustomPryoutFailure_Anchor_ACI318*>(local.AddNew(cls));
    v->FUnitSystem = Parameter().FUnitSystem;
    v->FV_ua = a->V();
    if (!(v->FV_ua > kLoadLimit)) continue;
    // A narrow member's reduced depth holds for the whole breakout body: N_b, A_Nc and A_Nc0.
    const double side = 3.0 * hef;
    // The area is the anchor's own share, but the smallest edge distance is that of the whole set,
    // since aSet is what the helper receives.
    v->FN_cb = FillPryoutConcrete(aSet, *v, hef, Calc_Acn_SingleAnchor(*a, aSet, side), side);
    const double n = PryoutStrength(aSet, aSet, a, *v, v->FN_cb, aSeismic);
    if (!adhesive || FEdition != TEditionACI318::ed2008) v->FN_cp = n;
    v->FV_cp = v->Fk_cp * n;
    const double seismic = aSeismic ? f.GetSeismicShearFactor() : 1.0;
    if (aSeismic) SetPryoutSeismic(*v, seismic);
    v->FCapacity = v->Fphi * seismic * v->FV_cp;
    TFactorsACI318::SetUtilisation(*v, v->FV_ua);
  }
  AddGoverning(local, cls);
}

// Adhesive anchors: the concrete part as above, then the bond part; the smaller governs.

double TCalcACI318_Adhesive::PryoutBond(const TSchnittkraefte& aCaSet, calc::TCustomPryoutFailure_ACI318& v,
                                        double aA_Na, double aPsi_ec, bool aSeismic, bool aGroup) const {
  // Computes the nominal bond strength first and then copies the intermediate values into the
  // fields that the record type offers. Neither phi nor k_cp is included. For a single anchor
  // aCaSet is the whole set and only aA_Na is specific to the anchor.
  const TFactorsACI318 f = Factors();
  const bool ed2008 = FEdition == TEditionACI318::ed2008;
  // Acts on the bond stress alone and is neutral in static design.
  const double alpha = aSeismic ? Adhesive().FAlpha_n_seis : 1.0;
  const double hef = FEinschraubtiefe, kappa = f.Get_kappa(), tau = f.GetTau();
  // The critical edge distance is half the critical spacing: s = 300 gives c = 150 and a reference
  // area of 90000.
  const double s = f.Get_s_Na(hef), c = s / 2.0, d = FDuebel->Fd;
  const double caMin = Get_c_a_min(aCaSet);
  const double psiEd = TFactorsACI318::Get_psi_ed_N(caMin, c);
  const double psiCp = f.Get_psi_cp_Na(caMin, c, MemberThickness(), hef);
  const double area0 = s * s;
  double basic = 0.0, psiG = 1.0;
  double lambda = 0.0, ksust = 0.0;
  // The editions differ in the basic strength: 2008 has a group factor psi_g,Na, the later ones a
  // lightweight concrete factor and a sustained load factor instead.
  if (ed2008) {
    basic = hef * d * alpha * tau * kappa * std::numbers::pi * Newton(f.IsMetric());
    // Skipped for a single anchor, because the count and spacing of aCaSet would then describe the
    // whole set.
    if (aGroup) psiG = f.Get_psi_g_Na(aCaSet.Count(), GetSmax(aCaSet, s), s, hef);
  } else {
    lambda = f.Get_lambda_a(false);
    ksust = f.Get_k_sust();
    basic = hef * d * alpha * tau * kappa * lambda * ksust * std::numbers::pi * Newton(f.IsMetric());
  }
  // With a bond area of 135000, a reference area of 90000, a basic strength of 20 and all factors
  // at 1.0 the result is 30.
  const double value = area0 > 0.0 ? aA_Na / area0 * psiEd * psiG * aPsi_ec * psiCp * basic : 0.0;
  // The casts decide which fields exist for this edition and design situation; the numbers
  // themselves are already final, so a cast that fails changes only what is recorded.
  if (auto* g = dynamic_cast<calc::TCustomPryoutFailure_Group_Adhesive_ACI318*>(&v)) {
    g->FA_Na0 = area0;
    g->FA_Na = aA_Na;
    g->Fc_crNa = c;
    g->Fs_crNa = s;
    g->Fd = d;
    g->Fh_efNA = hef;
    g->FN_ag = value;
    g->Fpsi_ecNa = aPsi_ec;
    g->Fpsi_edNa = psiEd;
    g->Fpsi_cpNa = psiCp;
    // The stored bond stress already contains the seismic reduction; the seismic records of the
    // later editions also keep the unreduced value as FTau_Bondstrength.
    g->FTau = alpha * tau;
    g->FKappa = kappa;
    if (!ed2008) g->Fc_ac = f.Get_c_ac(MemberThickness(), hef);
    if (auto* e = dynamic_cast<calc::TPryoutFailure_Group_Adhesive_ACI318_08*>(&v)) {
      e->FN_a0 = basic;
      e->Fpsi_gNa = psiG;
    }
    if (auto* e = dynamic_cast<calc::TCustomPryoutFailure_Group_Adhesive_ACI318_11_14*>(&v)) {
      e->FLambda_b = lambda;
      e->FKsust = ksust;
      e->FN_ba = basic;
    }
    if (auto* e = dynamic_cast<calc::TPryoutFailure_Group_Adhesive_Seismic_ACI318_08*>(&v)) e->FAlpha_N_Seis = alpha;
    if (auto* e = dynamic_cast<calc::TCustomPryoutFailure_Group_Adhesive_Seismic_ACI318_11_14*>(&v)) {
      e->FAlpha_N_Seis = alpha;
      e->FTau_Bondstrength = tau;
    }
  }
  if (auto* a = dynamic_cast<calc::TCustomPryoutFailure_Anchor_Adehsive_ACI318*>(&v)) {
    a->FA_Na0 = area0;
    a->FA_Na = aA_Na;
    a->Fc_crNa = c;
    a->Fs_crNa = s;
    a->Fd = d;
    a->Fh_ef_Na = hef;
    a->FN_a = value;
    a->Fpsi_edNa = psiEd;
    a->FTau = alpha * tau;
    a->Fkappa = kappa;
    if (!ed2008) a->Fc_ac = f.Get_c_ac(MemberThickness(), hef);
    // In the 2008 edition this stores the initial 0, as the factor has no part in that basic
    // strength.
    a->FKsust = ksust;
    if (auto* e = dynamic_cast<calc::TPryoutFailure_Anchor_Adhesive_ACI318_08*>(&v)) {
      e->FN_a0 = basic;
      e->Fpsi_pNa = psiCp;
    }
    if (auto* e = dynamic_cast<calc::TCustomPryoutFailure_Anchor_Adhesive_ACI318_11_14*>(&v)) {
      e->FLambda_b = lambda;
      e->FN_ba = basic;
      e->Fpsi_cpNa = psiCp;
    }
    if (auto* e = dynamic_cast<calc::TPryoutFailure_Anchor_Adhesive_Seismic_ACI318_08*>(&v)) e->FAlpha_N_seis = alpha;
    if (auto* e = dynamic_cast<calc::TCustomPryoutFailure_Anchor_Adhesive_Seismic_ACI318_11_14*>(&v)) {
      e->FAlpha_N_seis = alpha;
      e->FTau_Bondstrength = tau;
    }
  }
  return value;
}


// Returns the strength that k_cp multiplies. A null aAnchor means that aGroup is checked as a
// group; otherwise the anchor is checked within aSet.
double TCalcACI318_Adhesive::PryoutStrength(const TSchnittkraefte& aSet, const TSchnittkraefte& aGroup,
                                            const TSchnittkraft* aAnchor, calc::TCustomPryoutFailure_ACI318& v,
                                            double aConcrete, bool aSeismic) const {
  const TFactorsACI318 f = Factors();
  const double s = f.Get_s_Na(FEinschraubtiefe);
  double bond = 0.0;
  if (aAnchor) {
    // A single anchor's bond strength is that of its own share of the bond area of the set,
    // in every edition and design situation (not the area of the whole set).
    bond = PryoutBond(aSet, v, Calc_Acn_SingleAnchor(*aAnchor, aSet, s), 1.0, aSeismic, false);
  } else {
    // A group's pry-out is that of its own anchors in every edition: its bond area, c_a,min and
    // psi_g,Na; the bond area of another group of the set is no resistance of this one.
    // Pry-out is a shear check: the eccentricity is the group's shear's, also in a seismic
    // combination (the seismic design changes the strength factor, not the eccentricity).
    const double psiEc = TFactorsACI318::Get_psi_ec_Shear(aGroup, s);
    bond = PryoutBond(aGroup, v, Calc_Acn_ProjectedArea(aGroup, s), psiEc, aSeismic, true);
  }
  // The smaller of the concrete and the bond value, the larger where the smaller is not
  // positive; either takes the k_cp of the anchor's depth.
  double n = std::min(aConcrete, bond);
  // Concrete 40 and bond 25 give 25, while concrete 40 and bond 0 give 40. If neither is positive
  // the result is not positive either.
  if (!(n > 0.0)) n = std::max(aConcrete, bond);
  return n;
}

// --- pruning and interaction ---

void TCustomCalcACI318::EntferneNichtMassgebende(model::TLoadType) {
  calc::TNachweisList& list = *FCurNachweisList;
  // Without any shear utilisation there is no pry-out result worth comparing.
  if (!(list.betaV() > 0.0)) return;
  const bool adhesive = IsAdhesiveCalc();
  // Deletes the single anchor result if the group result has the same utilisation within
  // tolerance. The group entry stays, so the highest shear utilisation is not lost. If either
  // result is absent nothing is removed.
  auto prune = [&list](const calc::TNachweisClassInfo* aGroup, const calc::TNachweisClassInfo* aSingle) {
    const calc::TCustomNachweis* group = nullptr;
    int single = -1;
    for (int i = 0; i < list.Count(); ++i) {
      // Class descriptors are compared by address, so only the exact class matches, not one
      // derived from it.
      if (&list[i]->ClassType() == aGroup) group = list[i];
      if (&list[i]->ClassType() == aSingle) single = i;
    }
    // Deletion waits until the loop has ended, so the stored index is still valid and no entry is
    // skipped.
    if (group && single >= 0 && core::SameValue(group->FEta, list[single]->FEta)) list.Delete(single);
  };
  prune(adhesive ? FShear.PryoutGroupAdhesive : FShear.PryoutGroupMechanical,
        adhesive ? FShear.PryoutAnchorAdhesive : FShear.PryoutAnchorMechanical);
  prune(adhesive ? FShear.PryoutGroupAdhesiveSeismic : FShear.PryoutGroupMechanicalSeismic,
        adhesive ? FShear.PryoutAnchorAdhesiveSeismic : FShear.PryoutAnchorMechanicalSeismic);
}

// Reads the highest tension and shear utilisations from the current list, so it has to run after
// the verifications that fill that list.
void TCustomCalcACI318::Interaktion(bool aSeismic) {
  auto& v = AddVerification<calc::TInteraktionACI318>(aSeismic ? *FShear.InteractionSeismic : *FShear.Interaction);
  v.FNachweisGefuehrt = false;
  // A utilisation of -1 marks the interaction as not determinable, so that it cannot be mistaken
  // for a computed value.
  if (FCurNachweisList->NachweisNichtMoeglich()) {
    v.FEta = -1.0;
    return;
  }
  v.FBetaN = FCurNachweisList->betaN();
  v.FBetaV = FCurNachweisList->betaV();
  // Utilisations are in percent. If either is 20 or less the entry stays marked as not performed.
  // Tension 60 and shear 50 give 110 / 1.2 = 91.7, whereas 80 and 70 give 125 and exceed the
  // limit.
  if (v.FBetaN > 20.0 && v.FBetaV > 20.0) {
    v.FEta = (v.FBetaN + v.FBetaV) / 1.2;
    v.FNachweisGefuehrt = true;
    if (!aSeismic) v.SetInteraktion120Prozent(true);
  }
}

}  // namespace engines::aci318
