/*
 * Manages the imperial and the metric data set of an ACI 318 anchor and answers from the one that
 * is current. fCurrentData owns nothing and points at one of the two slots; ReplaceData and
 * SetUnitSystem keep it in step with them. A set put into an empty slot does not become current by
 * itself, so SetUnitSystem has to run after the sets are in place; until then CurrentData throws.
 */
#include "model/anchors/custom_duebel_aci318.h"

#include "model/anchors/duebel_list.h"
#include "model/formula/calc_formula.h"
#include "model/formula/parse_expr.h"

#include <algorithm>
#include <string>
#include <vector>

namespace model {

using core::TLengthUnit;

// The list exists from the start because Assign clears and refills it without a test.
TCustomDuebel_ACI318::TCustomDuebel_ACI318()
    : FPartnerDuebelVerankerungstiefe(std::make_shared<TDuebelList<TCustomDuebel_ACI318>>()) {}

TCustomDuebel_ACI318::~TCustomDuebel_ACI318() = default;

void TCustomDuebel_ACI318::ReplaceData(TCustomAnchorData_ACI318*& aSlot,
                                       std::unique_ptr<TCustomAnchorData_ACI318>& aOwn,
                                       TCustomAnchorData_ACI318* aValue) {
  if (aSlot == aValue) return;
  // Has to come before the slot is overwritten, because the old pointer shows whether this set was
  // the current one. Replacing the current set by nullptr leaves the anchor without a current set.
  if (aSlot != nullptr && fCurrentData == aSlot) fCurrentData = aValue;
  aSlot = aValue;
  // Freed last, when neither the slot nor fCurrentData points at the set any more. A set given by
  // a caller is never in aOwn and so is not deleted.
  if (aOwn != nullptr && aOwn.get() != aValue) aOwn.reset();
}

void TCustomDuebel_ACI318::CreateAnchorData() {
  // The sets made before by this anchor are freed once replaced; nothing leaks.
  std::unique_ptr<TCustomAnchorData_ACI318> imperial = NewAnchorData();
  std::unique_ptr<TCustomAnchorData_ACI318> metric = NewAnchorData();
  // The slots change before the owners: assigning FOwnImperial first would free the old set while
  // the slot and perhaps fCurrentData still point at it.
  SetImperial(imperial.get());
  SetMetric(metric.get());
  FOwnImperial = std::move(imperial);
  FOwnMetric = std::move(metric);
}

void TCustomDuebel_ACI318::SetupParser(TExpressionParser& aParser) { TCalcFormulaClass::SetupDataSetParser(aParser); }

double TCustomDuebel_ACI318::EvaluateFormula(std::string_view aFormula,
                                             std::initializer_list<TFormulaVariable> aVariables) {
  // Every candidate and depth step evaluates the same few texts: they are compiled once per
  // thread, beside the approval formulas.
  return GetCalcFormula().DataSetACI318(aFormula, aVariables);
}

void TCustomDuebel_ACI318::Assign(const TDBObject& aSource) {
  TCustomDuebelAmerica::Assign(aSource);
  const auto* src = dynamic_cast<const TCustomDuebel_ACI318*>(&aSource);
  if (src == nullptr || src == this) return;
  const auto assignData = [this](TCustomAnchorData_ACI318*& aSlot, std::unique_ptr<TCustomAnchorData_ACI318>& aOwn,
                                 const TCustomAnchorData_ACI318* aSourceData) {
    // Without source data the target's set stays as it is.
    if (aSourceData == nullptr) return;
    if (aSlot == nullptr) {
      // A target without a set of its own gets one it owns, if its class makes them.
      std::unique_ptr<TCustomAnchorData_ACI318> made = NewAnchorData();
      if (made == nullptr) return;
      ReplaceData(aSlot, aOwn, made.get());
      aOwn = std::move(made);
    }
    // Copies values into the target's object and does not take over the source's pointer.
    aSlot->Assign(*aSourceData);
  };
  assignData(fImperialData, FOwnImperial, src->fImperialData);
  assignData(fMetricData, FOwnMetric, src->fMetricData);
  // Must follow the two calls above, since it picks the current set from the slots they may just
  // have filled.
  SetUnitSystem(src->fUnitSystem);
  SUITE_FIELDS_COPY(TCUSTOMDUEBEL_ACI318_FIELDS, *this, *src)
  FPartnerDuebelVerankerungstiefe->Clear();
  FPartnerDuebelVerankerungstiefe->AddRange(*src->FPartnerDuebelVerankerungstiefe);
}

const TCustomAnchorData_ACI318& TCustomDuebel_ACI318::CurrentData() const {
  if (fCurrentData == nullptr)
    throw EAnchorDataMissing("The ACI 318 anchor has no data set for the unit system " +
                             std::string(core::EnumName(fUnitSystem)));
  return *fCurrentData;
}

TLengthUnit TCustomDuebel_ACI318::CurrentUnit() const {
  // Decided by which set is current, not by fUnitSystem. CurrentData throws first if there is
  // none, so a missing metric set cannot match.
  return &CurrentData() == fMetricData ? TLengthUnit::lu_mm : TLengthUnit::lu_in;
}

double TCustomDuebel_ACI318::GetDurchmesserMetricAsFloat() const {
  if (fMetricData == nullptr) throw EAnchorDataMissing("The ACI 318 anchor has no metric data set");
  return fMetricData->d();
}

std::string TCustomDuebel_ACI318::GetName(std::string_view aName) const {
  return BuildName(aName, CurrentData().DiameterName());
}

TLengthCustomValue TCustomDuebel_ACI318::GetHmin(const TLengthCustomValue& aEinbindetiefe,
                                                 const TLengthCustomValue& atfix) const {
  // Evaluated by the data set, so that this answer and Get_h_min read a formula alike.
  const TLengthUnit unit = CurrentUnit();
  TLengthCustomValue result;
  // The depth goes in and h_min comes out in the set's own unit: 101.6 mm reaches an imperial set
  // as 4 inches.
  result.SetValueAndUnit(CurrentData().Get_h_min(aEinbindetiefe.GetValueIn(unit)), unit);
  return result;
}

void TCustomDuebel_ACI318::SetUnitSystem(TUnitSystem aValue) {
  TCustomDuebelAmerica::SetUnitSystem(aValue);
  switch (aValue) {
    case TUnitSystem::usImperial: fCurrentData = fImperialData; break;
    case TUnitSystem::usMetric: fCurrentData = fMetricData; break;
    // Any other value leaves no current set, and the dimensional answers that use CurrentData then
    // throw.
    default: fCurrentData = nullptr; break;
  }
}

}  // namespace model
