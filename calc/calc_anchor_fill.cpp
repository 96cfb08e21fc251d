/*
 * Copies product anchor data into the calculation anchors, unconverted, in layers. The mechanical
 * and adhesive fills first look up the data set of their own kind, then run the common ACI 318
 * fill, which in turn runs the general one, and only then add their own fields. The force fill
 * builds on the general one alone. Nothing is reset beforehand, so whatever a fill skips keeps the
 * value the target already had.
 */
#include "calc/calc_anchor_fill.h"

#include "model/anchors/custom_duebel.h"
#include "model/anchors/duebel_aci318_adhesive.h"
#include "model/anchors/duebel_aci318_mechanical.h"
#include "model/anchors/familie.h"

#include <cmath>

namespace calc {

namespace {

// The current data set in its kind; EAnchorDataMissing when there is none of it.
template <class TData>
const TData& CurrentData(const model::TCustomDuebel_ACI318& aDuebel) {
  // The cast gives null both when no data set is current and when the current one is of another
  // kind, so one check covers both.
  const auto* data = dynamic_cast<const TData*>(aDuebel.Current());
  if (!data) throw model::EAnchorDataMissing("The ACI 318 anchor has no data set for the calculation");
  return *data;
}

}  // namespace

void FillCalcAnchor(const model::TCustomDuebel* aDuebel, TCustomCalcAnchor& aAnchor) {
  if (!aDuebel) return;
  aAnchor.SetMontagearten(aDuebel->Montagearten());
  aAnchor.SetIsBonded(aDuebel->IsAdhesiveAnchor());
  // Without a family the load transfer keeps its earlier value, which is None in a newly made
  // anchor.
  if (const model::TFamilie* familie = aDuebel->Familie()) aAnchor.SetKrafteinleitung(familie->Krafteinleitung());
}

void FillCalcAnchorForces(const model::TCustomDuebel* aDuebel, TCalcDuebelForces& aAnchor) {
  if (!aDuebel) return;
  FillCalcAnchor(aDuebel, aAnchor);
  aAnchor.SetCoreDiameter(aDuebel->GetKerndurchmesser());
  aAnchor.SetCrossSectionStress(aDuebel->GetSpannungsquerschnitt());
}

void FillCalcAnchorACI318(const model::TCustomDuebel_ACI318* aDuebel, TCustomCalcDuebelACI318& aAnchor) {
  if (!aDuebel) return;
  // Fetched before the first setter, so a missing data set raises while the target is still
  // untouched.
  const auto& data = CurrentData<model::TCustomAnchorData_ACI318>(*aDuebel);
  FillCalcAnchor(aDuebel, aAnchor);
  aAnchor.SetfAnchorCategory(aDuebel->AnchorCategory());
  aAnchor.Setd(data.d());
  aAnchor.Setfu(data.fut());
  aAnchor.Setd_bit(data.d_bit());
  aAnchor.Seth_min(data.h_min());
  aAnchor.SetIsPostInstalledAnchor(aDuebel->IsPostInstalledAnchor());
  aAnchor.Setk_cp(data.k_cp());
  aAnchor.Setk_cr(data.k_cr());
  aAnchor.Setk_ucr(data.k_uncr());
  aAnchor.SetLambda_Concrete(aDuebel->Lambda_Concrete());
  aAnchor.SetN_sa(data.N_sa());
  aAnchor.SetSteelDuctility(aDuebel->SteelDuctility());
  aAnchor.SetV_sa(data.V_sa());
}

void FillCalcAnchorACI318Mechanic(const model::TDuebel_ACI318_Mechanical* aDuebel,
                                  TCalcDuebelACI318_Mechanic& aAnchor) {
  if (!aDuebel) return;
  // Asks for the mechanical kind before the common fill runs, because that fill only checks for
  // the general kind and would already have written its fields.
  const auto& data = CurrentData<model::TAnchorData_ACI318_Mechanical>(*aDuebel);
  FillCalcAnchorACI318(aDuebel, aAnchor);
  aAnchor.Setccr(data.c_cr());
  aAnchor.Seth_ef(data.h_ef());
  aAnchor.SetInstallationType(aDuebel->InstallationType());
  aAnchor.Setn_cr(aDuebel->n_cr());
  aAnchor.Setn_uncr(aDuebel->n_uncr());
  aAnchor.SetN_eq(data.N_eq());
  aAnchor.SetN_p_cr(data.N_p_cr());
  aAnchor.SetN_p_uncr(data.N_p_uncr());
  aAnchor.SetV_eq(data.V_eq());
}

void FillCalcAnchorACI318Adhesive(const model::TDuebel_ACI318_Adhesive* aDuebel, TCalcDuebelACI318_Adhesive& aAnchor,
                                  model::TUnitSystem aUnitSystem, model::TACI_Inspection aInspection,
                                  model::TACI_ConcreteCondition aConcreteCondition, double aShortTermTemperature,
                                  double aLongTermTemperature, bool aCracked) {
  if (!aDuebel) return;
  const auto& data = CurrentData<model::TAnchorData_ACI318_Adhesive>(*aDuebel);
  FillCalcAnchorACI318(aDuebel, aAnchor);
  aAnchor.Setfu(data.fut());
  aAnchor.SetAlpha_n_seis(aDuebel->alpha_N_seis());
  aAnchor.SetAlpha_v_seis(aDuebel->alpha_V_seis());
  aAnchor.SetConditionPhi(aDuebel->GetConditionPhi(aInspection, aConcreteCondition));
  aAnchor.Setk_phi_bondstrength(aDuebel->GetConditionKappa(aInspection, aConcreteCondition));
  aAnchor.Seth_ef_min(data.h_ef_min());
  aAnchor.Seth_ef_max(data.h_ef_max());
  aAnchor.SetLambda_BondStrength(aDuebel->Lambda_BondStrength());
  aAnchor.Setn_cr(aDuebel->n_cr());
  aAnchor.Setn_uncr(aDuebel->n_uncr());

  // The short-term temperature goes first here, whereas TTemperatureRangeList::GetByTemperature
  // takes the long-term one first; both are doubles, so the compiler won't notice a swap.
  const model::TTemperaturbereichACI318* range =
      data.Temperaturbereiche().GetTemperaturbereich(aShortTermTemperature, aLongTermTemperature);
  // Leaving here also skips the 1000 psi substitute below, so without a range the uncracked bond
  // stress isn't replaced even in cracked concrete.
  if (!range) return;
  aAnchor.Setk_sust(range->Ksust());
  aAnchor.SetTau_cr(range->GetTau_Rk_cr(aInspection, aConcreteCondition));
  // Must be set before the check below, which reads it back from the target. A stress of 0 with
  // aCracked becomes 6.89476 N/mm² in metric units (1000 psi × 0.00689476) or 1000 psi otherwise;
  // without aCracked it stays 0.
  aAnchor.SetTau_uncr(range->GetTau_Rk_ucr(aInspection, aConcreteCondition));
  // Without an uncracked value in cracked concrete the library still needs one: 1000 psi.
  if (std::fabs(aAnchor.Tau_uncr()) <= 1e-12 && aCracked)
    aAnchor.SetTau_uncr(aUnitSystem == model::TUnitSystem::usMetric ? 6.89476 : 1000.0);
}

}  // namespace calc
